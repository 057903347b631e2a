#pragma once

// Stand-in host devices for the radio-setup script module: radios, an
// intercom and an electric system, and the host methods that the module calls
// on them by decorated name (connect_electric, getCommunicator, setAsCurrent,
// getDCbus, pushToTalk, setOnOff, setReceiverOnOff, setTransmitterOnOff) plus
// a radio's setElecPower, reached through its electric-power interface.
//
// A device object has the host's layout where the module looks: its link
// (the address the cockpit scripts see as `.link`) lies 32 bytes into the
// object, and the electric-power interface, whose table of operations starts
// with setElecPower(bool), 184 bytes in. A radio may have a communicator and
// an electric system may have a DC bus 2 wire.
//
// Every method called on a device is appended to a log, one line per call:
// the method, the object's label and the arguments, e.g.
//   "getDCbus elec 2", "connect_electric uhf elec.dc2", "setOnOff uhf.comm 1",
//   "setElecPower uhf 0", "pushToTalk ics 1".
// A radio's communicator is labelled "<radio>.comm", an electric system's
// wire "<system>.dc2"; an object the stand-in did not make shows as "?". A
// call with a null object only records the method as the last call, like the
// other stand-in methods, and is not logged.

#include "host/CockpitBase.h"

extern "C" {

// Kinds of stand-in device.
enum StandInDeviceKind {
    STANDIN_RADIO = 0,
    STANDIN_INTERCOM = 1,
    STANDIN_ELECTRIC_SYSTEM = 2,
};

// Makes a device and returns its link address. `withPart` gives a radio its
// communicator and an electric system its DC bus 2 wire. The device lives as
// long as the library.
COCKPITBASE_EXPORT void* standin_create_device(int kind, const char* label, bool withPart);
// The calls on devices since the last clear, one line each.
COCKPITBASE_EXPORT const char* standin_device_log();
COCKPITBASE_EXPORT void standin_clear_device_log();
}
