#include "script_module/HostDevice.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace HostDevice {

void* FromLinkAddress(void* link) {
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(link);
    if (address < kLinkOffset) {
        return nullptr;
    }
    return reinterpret_cast<void*>(address - kLinkOffset);
}

void* FromLinkText(const char* text, std::size_t length) {
    if (text == nullptr || length < 2 || text[0] != ' ') {
        return nullptr;
    }
    const std::string_view rest(text + 1, length - 1);
    const bool prefixed = rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X');
    const std::string_view digits = rest.substr(prefixed ? 2 : 0);
    const std::size_t count = std::min(digits.find_first_not_of("0123456789abcdefABCDEF"), digits.size());
    constexpr std::size_t kWidth = 2 * sizeof(void*);
    const bool wellFormed = count > 0 && count <= kWidth && (prefixed || count == kWidth);
    const std::string_view after = digits.substr(count);
    if (!wellFormed || !(after.empty() || after == ".0")) {
        return nullptr;
    }
    // The digits alone, so the conversion reads exactly what was checked.
    const std::string hex(digits.substr(0, count));
    const unsigned long long value = std::strtoull(hex.c_str(), nullptr, 16);
    return FromLinkAddress(reinterpret_cast<void*>(static_cast<std::uintptr_t>(value)));
}

void* ElectricInterfaceOf(void* radio) {
    return static_cast<unsigned char*>(radio) + kElectricInterfaceOffset;
}

SetElecPowerFn SetElecPowerOf(void* electricInterface) {
    void* const* operations = *static_cast<void* const* const*>(electricInterface);
    return operations != nullptr ? reinterpret_cast<SetElecPowerFn>(operations[0]) : nullptr;
}

} // namespace HostDevice
