#include "script_module/HostDevice.h"

#include <cstdio>

namespace HostDevice {

void* FromLinkAddress(void* link) {
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(link);
    if (address < kLinkOffset) {
        return nullptr;
    }
    return reinterpret_cast<void*>(address - kLinkOffset);
}

void* FromLinkText(const char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    void* link = nullptr;
    if (std::sscanf(text, "%p.0", &link) != 1) {
        return nullptr;
    }
    return FromLinkAddress(link);
}

void* ElectricInterfaceOf(void* radio) {
    return static_cast<unsigned char*>(radio) + kElectricInterfaceOffset;
}

SetElecPowerFn SetElecPowerOf(void* electricInterface) {
    void* const* operations = *static_cast<void* const* const*>(electricInterface);
    return operations != nullptr ? reinterpret_cast<SetElecPowerFn>(operations[0]) : nullptr;
}

} // namespace HostDevice
