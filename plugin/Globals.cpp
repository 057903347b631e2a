// Every global object of the plug-in, in one translation unit so that they
// are built in the order written here when the library loads and destroyed in
// the reverse order when it unloads. Several constructors call into the host's
// cockpit library (a load-time dependency, so already present), and the last
// three globals are filled from getters.

#include "plugin/Globals.h"

#include <cmath>

namespace {

// Frees the model and the flight state when the library unloads. It is built
// before every other global, so it is destroyed after all of them: while the
// library is loaded the two objects live on, and a host that loads and
// unloads the plug-in repeatedly does not lose them each time.
struct SingletonRelease {
    ~SingletonRelease();
} singletonRelease;

} // namespace

// 1. The radio and intercom device-factory registrations come first: the radio's
// is added first and removed last.
FactoryRegistration baseRadioRegistration(&getRegistry, new WorldFactory<cockpit::BaseRadio>());
FactoryRegistration intercomRegistration(&getRegistry, new WorldFactory<cockpit::avIntercom2>());

// 2. Constants. pi itself is fixed with the math helpers; no constructor
// below reads either.
double radToDeg = 180.0 / std::acos(-1.0);

double parkingBrake = 0.0;
double wheelBrakeLeft = 0.0;
double wheelBrakeRight = 0.0;
double wheelBrakesBoth = 0.0;
bool gunnerRoe = false;
double rightGunnerAnimation = 0.0;
double leftGunnerAnimation = 0.0;

// 3. The aircraft systems, each taking its own copy of the cockpit functions.
Engine engine1;
Engine engine2;
Transmission transmission;
PowerRequiredChart powerRequiredChart;
BladeSlapSound bladeSlapSound;
FuelSystem fuelSystem;
DamageModel damageModel;
MassProperties massProperties;
ElectricalSystem electricalSystem;
Stabilator stabilator;
Apu apu;
Afcs afcsSystem;
NetworkLink networkLink;
PilotControls pilotControls;
DoorGunner rightDoorGunner;
DoorGunner leftDoorGunner;
DebugHandler debugHandler;

// 4.-6. The model, the flight state and the plug-in core's cockpit table.
HelicopterModel* helicopterModel = HelicopterModel::GetInstance();
FlightState* flightState = FlightState::GetInstance();
CockpitApiTable cockpitApi = GetCockpitApi();

namespace {
SingletonRelease::~SingletonRelease() {
    delete flightState;
    flightState = nullptr;
    delete helicopterModel;
    helicopterModel = nullptr;
}
} // namespace
