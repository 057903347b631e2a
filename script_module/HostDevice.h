#pragma once

#include <cstddef>
#include <cstdint>

// How the module reaches host device objects from what the cockpit scripts
// hand it.
//
// A device's link value (the `.link` field of what GetDevice and GetSelf
// return) is the address of the device's script-registration part, which
// lies kLinkOffset bytes into the host device object. A host radio keeps its
// electric-power interface kElectricInterfaceOffset bytes into the object;
// the first entry of that interface's table of virtual operations is
// setElecPower(bool), called with the interface as its object.
namespace HostDevice {

constexpr std::uintptr_t kLinkOffset = 32;
constexpr std::uintptr_t kElectricInterfaceOffset = 184;

// A radio's setElecPower(bool), called with the electric-power interface first.
using SetElecPowerFn = void (*)(void* electricInterface, bool on);

// The device object of a link address; null for a null link, and for an
// address below kLinkOffset, which no device object could have.
void* FromLinkAddress(void* link);

// The device object of a link in the text form that the module's chunk makes
// of it (the tail of tostring(link) from its tenth character): one blank, then
// the address as printf's "%p" writes it, optionally followed by ".0", and
// nothing else. The address is hexadecimal: "0x" and 1 to 2*sizeof(void*)
// digits (the GNU C library's form) or exactly 2*sizeof(void*) digits (the
// Microsoft C library's). Null for any other text (an error message, say),
// for a null text, and when the address is not a device link.
void* FromLinkText(const char* text, std::size_t length);

// The radio's electric-power interface.
void* ElectricInterfaceOf(void* radio);

// The setElecPower operation from the interface's table of virtual operations.
SetElecPowerFn SetElecPowerOf(void* electricInterface);

} // namespace HostDevice
