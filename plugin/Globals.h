#pragma once

// The plug-in's global objects, all defined in Globals.cpp in the order in
// which they are built when the library loads; they are destroyed in reverse
// order when it unloads.

#include "core/CockpitApiTable.h"
#include "core/FlightState.h"
#include "debug/DebugHandler.h"
#include "devices/BaseRadio.h"
#include "devices/FactoryRegistration.h"
#include "devices/Intercom2.h"
#include "helicopter/HelicopterModel.h"
#include "systems/Afcs.h"
#include "systems/Apu.h"
#include "systems/BladeSlapSound.h"
#include "systems/DamageModel.h"
#include "systems/DoorGunner.h"
#include "systems/ElectricalSystem.h"
#include "systems/Engine.h"
#include "systems/FuelSystem.h"
#include "systems/MassProperties.h"
#include "systems/NetworkLink.h"
#include "systems/PilotControls.h"
#include "systems/PowerRequiredChart.h"
#include "systems/Stabilator.h"
#include "systems/Transmission.h"

// The registrations of the radio and intercom device factories with the
// host's registry, from load to unload.
extern FactoryRegistration baseRadioRegistration;
extern FactoryRegistration intercomRegistration;

// 180 / pi, fixed at load.
extern double radToDeg;

extern Engine engine1;
extern Engine engine2;
extern Transmission transmission;
extern PowerRequiredChart powerRequiredChart;
extern BladeSlapSound bladeSlapSound;
extern FuelSystem fuelSystem;
extern DamageModel damageModel;
extern MassProperties massProperties;
extern ElectricalSystem electricalSystem;
extern Stabilator stabilator;
extern Apu apu;
extern Afcs afcsSystem;
extern NetworkLink networkLink;
extern PilotControls pilotControls;
extern DoorGunner rightDoorGunner;
extern DoorGunner leftDoorGunner;
extern DebugHandler debugHandler;

// The model and the flight state, created through their getters at load.
extern HelicopterModel* helicopterModel;
extern FlightState* flightState;
// The plug-in core's own copy of the host cockpit functions, bound last.
extern CockpitApiTable cockpitApi;

// Plug-in core state used by the frame loop, the commands and the outputs.
extern double parkingBrake;         // parking brake, 0..1
extern double wheelBrakeLeft;       // left wheel brake, 0..1
extern double wheelBrakeRight;      // right wheel brake, 0..1
extern double wheelBrakesBoth;      // both-wheel brake value, 0..1, reported by ed_fm_get_param only
extern bool gunnerRoe;              // door gunners' weapons-free flag
extern double rightGunnerAnimation; // right gun azimuth animation value (azimuth / 90, scaled)
extern double leftGunnerAnimation;  // left gun azimuth animation value (azimuth / 90, scaled)
