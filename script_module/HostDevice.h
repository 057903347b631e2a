#pragma once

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

// The radio's electric-power interface.
void* ElectricInterfaceOf(void* radio);

// The setElecPower operation from the interface's table of virtual operations.
SetElecPowerFn SetElecPowerOf(void* electricInterface);

} // namespace HostDevice
