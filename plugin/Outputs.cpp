// ed_fm_get_param and ed_fm_set_draw_args: the values the host reads by its
// parameter index and the animation arguments of the aircraft's 3-D model.
//
// Parameter units: rotor speeds in rev/min (8, 108), control inputs in their
// own ranges (collective 0..1, pedals −1..1), brakes 0..1, cyclic feel (2123,
// 2127) in stick units. Animation values are the host's argument scale: blade
// pitch in degrees / 20, blade flapping in degrees / 10, rotor phase as a
// fraction of a revolution, the stabilator its position (−1..1 by the slews,
// up to 1.2 by the schedule).

#include "plugin/Exports.h"

#include "core/MathUtil.h"
#include "helicopter/BladeDrawValue.h"
#include "plugin/CockpitAccess.h"
#include "plugin/Globals.h"

#include <vector>

namespace {
// Force-feel value of one cyclic axis: the stick position (the trim while
// trim is active) less the last axis change scaled by the cyclic strength and
// limited to the model's maximum; with boost on the change is not felt.
double CyclicFeel(double position, double delta, const HelicopterModel& model) {
    const double feel = afcsSystem.boost ? 0.0
                                         : Clamp(model.cyclicStrength * delta, -model.cyclicMaxStrength,
                                                 model.cyclicMaxStrength);
    return position - feel;
}
} // namespace

extern "C" double ed_fm_get_param(unsigned index) {
    if (helicopterModel == nullptr) {
        return 0.0;
    }
    const HelicopterModel& model = *helicopterModel;
    switch (index) {
    case 8: // main rotor speed, rev/min
        return model.mainRotor.rpm;
    case 9: // collective, 0..1
        return static_cast<double>(model.collectiveInput);
    case 10:
        return 0.0;
    case 11:
        return 1.0;
    case 101: // engine 1 power turbine speed, fraction
        return engine1.np / 100.0;
    case 103: // engine 1 gas generator speed, fraction
        return engine1.GetNgFraction();
    case 108: // tail rotor speed, rev/min
        return model.tailRotor.rpm;
    case 109: // pedals, −1..1
        return static_cast<double>(model.pedalInput);
    case 110:
        return 0.0;
    case 111:
        return 1.0;
    case 203: // engine 2 gas generator speed, fraction
        return engine2.GetNgFraction();
    case 303: // governed rotor speed, fraction of nominal
        return transmission.GetRotorSpeedFraction();
    case 403: // APU speed, fraction
        return apu.rpm / 100.0;
    case 2002:
        return 1.0;
    case 2006: // 0 once command 3052 has set the stabilator's flag
        return stabilator.command3052Flag ? 0.0 : 1.0;
    case 2011: // left wheel brake
        return Max(Max(parkingBrake, wheelBrakeLeft), wheelBrakesBoth);
    case 2012:
        return 1.0;
    case 2021: // right wheel brake
        return Max(Max(parkingBrake, wheelBrakeRight), wheelBrakesBoth);
    case 2022:
        return 1.0;
    case 2103: // main rotor speed in percent of nominal, times 0.3
        return static_cast<double>(model.mainRotor.rotorSpeedPercent) * 0.3;
    case 2104: // refuelling probe: switched on and extended
        return damageModel.GetProbeSwitch() && damageModel.IsProbeExtended() ? 1.0 : 0.0;
    case 2123: // cyclic pitch feel
        return CyclicFeel(afcsSystem.trimActive ? pilotControls.pitchTrim
                                                : static_cast<double>(pilotControls.pitchAxis),
                          pilotControls.pitchDelta, model);
    case 2124: // force-feedback strength, pitch
        return static_cast<double>(pilotControls.GetStickForceFactor());
    case 2125:
    case 2126:
        return 0.0;
    case 2127: // cyclic roll feel
        return CyclicFeel(afcsSystem.trimActive ? pilotControls.rollTrim
                                                : static_cast<double>(pilotControls.rollAxis),
                          pilotControls.rollDelta, model);
    case 2128: // force-feedback strength, roll
        return static_cast<double>(pilotControls.GetStickForceFactor());
    case 2129:
    case 2130:
        return 0.0;
    default: // not a parameter of this aircraft
        return 0.0;
    }
}

namespace {
// Writes one argument as a float into the element's first 4 bytes, only when
// the host's array holds it; the element's other 4 bytes are left alone.
void WriteDrawArgument(EdDrawArgument* array, std::size_t size, std::size_t argument, double value) {
    if (argument < size) {
        array[argument].f = static_cast<float>(value);
    }
}

// The main rotor's blade indices drawn by the blade pitch (274..277) and
// flapping (280..283) arguments, in argument order.
constexpr int kDrawnBladeIndex[4] = {2, 3, 0, 1};
} // namespace

extern "C" void ed_fm_set_draw_args(EdDrawArgument* array, std::size_t size) {
    if (helicopterModel == nullptr || array == nullptr) {
        return;
    }
    HelicopterModel& model = *helicopterModel;
    Velmar::Rotor& mainRotor = model.mainRotor;
    // Before the first configure the main rotor has no blades; the blade
    // arguments are then left as they are.
    const std::vector<Velmar::RotorBlade*>& blades = mainRotor.blades;
    const bool hasBlades = !blades.empty();

    WriteDrawArgument(array, size, 9, model.collectiveInput);
    WriteDrawArgument(array, size, 11, model.rollInput);
    WriteDrawArgument(array, size, 15, model.pitchInput);
    WriteDrawArgument(array, size, 14, stabilator.position);
    WriteDrawArgument(array, size, 37, mainRotor.animationPhase);
    WriteDrawArgument(array, size, 42, model.tailRotor.animationPhase);
    if (hasBlades) {
        for (int i = 0; i < 4; ++i) {
            WriteDrawArgument(array, size, 274 + static_cast<std::size_t>(i),
                              static_cast<double>(mainRotor.GetBladePitch(kDrawnBladeIndex[i])) / 20.0);
        }
    }
    WriteDrawArgument(array, size, 374, mainRotor.collective * 15.5 / 20.0);
    if (hasBlades) {
        for (int i = 0; i < 4; ++i) {
            WriteDrawArgument(array, size, 280 + static_cast<std::size_t>(i),
                              static_cast<double>(mainRotor.GetFlappingAngle(kDrawnBladeIndex[i])) / 10.0);
        }
    }
    for (std::size_t i = 0; i < 4 && i < blades.size(); ++i) {
        WriteDrawArgument(array, size, 326 + i, BladeDrawValue(blades[i]));
    }
    WriteDrawArgument(array, size, 501, Max(parkingBrake, wheelBrakeLeft));
    WriteDrawArgument(array, size, 502, Max(parkingBrake, wheelBrakeRight));
    // Gun elevations are drawn without the model's factor on the armed variant.
    const double elevationScale =
        ReadCockpitNumber("IS_QEX") > 0.5 ? 1.0 : static_cast<double>(model.gunnerElCoeff);
    WriteDrawArgument(array, size, 700, rightGunnerAnimation);
    WriteDrawArgument(array, size, 701, rightDoorGunner.elevation / 90.0 * elevationScale);
    WriteDrawArgument(array, size, 702, leftGunnerAnimation);
    WriteDrawArgument(array, size, 703, leftDoorGunner.elevation / 90.0 * elevationScale);
}
