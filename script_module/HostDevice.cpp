/*
 * Maps script-supplied link addresses to host device objects by fixed byte offsets and fetches a
 * radio's power setter from its operation table.
 */
#include "script_module/HostDevice.h"

namespace HostDevice {

void* FromLinkAddress(void* link) {
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(link);
    if (address < kLinkOffset) {
        return nullptr;
    }
    return reinterpret_cast<void*>(address - kLinkOffset);
}

void* ElectricInterfaceOf(void* radio) {
    return static_cast<unsigned char*>(radio) + kElectricInterfaceOffset;
}

SetElecPowerFn SetElecPowerOf(void* electricInterface) {
    // A null operation table gives a null function instead of a read through it.
    void* const* operations = *static_cast<void* const* const*>(electricInterface);
    return operations != nullptr ? reinterpret_cast<SetElecPowerFn>(operations[0]) : nullptr;
}

} // namespace HostDevice
