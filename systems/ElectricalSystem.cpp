#include "systems/ElectricalSystem.h"

#include "systems/SystemHelpers.h"

namespace {

constexpr double kFullBatteryVoltage = 24.0; // V
constexpr double kBatteryEmptyTime = 1320.0; // s for a full battery to drain while switched on
constexpr double kBatteryChargeTime = 10.0;  // s per volt of charge while a converter runs
// Below this voltage the battery no longer counts as a source. The product is
// taken in double precision (8.399999999999999), so exactly 8.4 V still counts.
constexpr double kBatteryMinimumVoltage = 0.35 * kFullBatteryVoltage;
constexpr double kGeneratorThresholdGround = 0.95; // rotor speed fraction for the generators, on the ground
constexpr double kGeneratorThresholdAir = 0.85;    // the same in the air
constexpr double kApuGeneratorThreshold = 90.0;    // APU speed, %

} // namespace

ElectricalSystem::ElectricalSystem() : api(GetCockpitApi()) {
    dcEssBusHandle = api.GetParameterHandle("DC_ESS_BUS_ON");
    dcBus1Handle = api.GetParameterHandle("DC_BUS1_ON");
    dcBus2Handle = api.GetParameterHandle("DC_BUS2_ON");
    externalPowerHandle = api.GetParameterHandle("EXTERNAL_POWER");
    acBus1Handle = api.GetParameterHandle("AC_BUS1_ON");
    acBus2Handle = api.GetParameterHandle("AC_BUS2_ON");
    acEssBusHandle = api.GetParameterHandle("AC_ESS_BUS_ON");
    generator1Handle = api.GetParameterHandle("GEN1_ON");
    generator2Handle = api.GetParameterHandle("GEN2_ON");
    apuGeneratorHandle = api.GetParameterHandle("APU_GEN_ON");
    converter1Handle = api.GetParameterHandle("CONV_1_ON");
    converter2Handle = api.GetParameterHandle("CONV_2_ON");
    batteryChargeHandle = api.GetParameterHandle("BATTERY_CHARGE");
    acSoundHandle = api.GetParameterHandle("SND_CONT_AC");
    dcSoundHandle = api.GetParameterHandle("SND_CONT_DC");
}

void ElectricalSystem::ColdStart() {
    batterySwitch = false;
    externalPowerSwitch = false;
    externalPowerOn = false;
    generator1Switch = false;
    generator2Switch = false;
    apuGeneratorSwitch = false;
    acBus1 = false;
    acBus2 = false;
    acEssBus = false;
    dcBus1 = false;
    dcBus2 = false;
    dcEssBus = false;
    batteryCharge = kFullBatteryVoltage;
}

void ElectricalSystem::HotStart() {
    batterySwitch = true;
    generator1Switch = true;
    generator2Switch = true;
    externalPowerSwitch = false;
    externalPowerOn = false;
    apuGeneratorSwitch = false;
    acBus1 = true;
    acBus2 = true;
    acEssBus = true;
    dcBus1 = true;
    dcBus2 = true;
    dcEssBus = true;
    batteryCharge = kFullBatteryVoltage;
    Update(1e-7, 1.0, 0.0, false);
}

void ElectricalSystem::SetBatterySwitch(float value) {
    batterySwitch = value > 0;
}

void ElectricalSystem::SetExternalPowerSwitch(double value) {
    externalPowerSwitch = value > 0;
}

void ElectricalSystem::SetApuGeneratorSwitch(float value) {
    apuGeneratorSwitch = value > 0;
}

void ElectricalSystem::SetGenerator1Switch(float value) {
    generator1Switch = value > 0;
}

void ElectricalSystem::SetGenerator2Switch(float value) {
    generator2Switch = value > 0;
}

void ElectricalSystem::Update(double dt, double rotorSpeedFraction, double apuSpeed, bool onGround) {
    // A frame time that is no number would leave the battery voltage NaN for
    // good, and a negative one would charge a draining battery; such a frame
    // passes no time for the battery.
    const double step = UsableFrameTimeOrZero(dt);

    externalPowerOn = externalPowerSwitch && api.GetParameterNumber(externalPowerHandle) > 0;

    if (batterySwitch) {
        batteryCharge -= (step / kBatteryEmptyTime) * kFullBatteryVoltage;
    }

    const double threshold = onGround ? kGeneratorThresholdGround : kGeneratorThresholdAir;
    const bool generator1On = rotorSpeedFraction >= threshold && generator1Switch;
    const bool generator2On = rotorSpeedFraction >= threshold && generator2Switch;
    const bool apuGeneratorOn = apuSpeed >= kApuGeneratorThreshold && apuGeneratorSwitch;

    acBus2 = generator2On || apuGeneratorOn || externalPowerOn;
    acBus1 = generator1On || acBus2;
    acEssBus = acBus1;
    const bool converter1 = acBus1;
    const bool converter2 = acBus2;

    const bool batteryAvailable = batterySwitch && batteryCharge > kBatteryMinimumVoltage;
    // The DC buses as the previous update left them: the essential bus
    // follows them one frame late, the battery at once.
    dcEssBus = dcBus1 || dcBus2 || batteryAvailable;
    dcBus1 = converter1 || batteryAvailable;
    dcBus2 = converter2 || dcBus1;

    // No upper clamp: the last charging step may pass 24 V slightly.
    if (batteryCharge < kFullBatteryVoltage && (converter1 || converter2)) {
        batteryCharge += step / kBatteryChargeTime;
    }

    Publish(dcEssBusHandle, dcEssBus);
    Publish(dcBus1Handle, dcBus1);
    Publish(dcBus2Handle, dcBus2);
    Publish(acEssBusHandle, acEssBus);
    Publish(acBus1Handle, acBus1);
    Publish(acBus2Handle, acBus2);
    Publish(generator1Handle, generator1On);
    Publish(generator2Handle, generator2On);
    Publish(apuGeneratorHandle, apuGeneratorOn);
    Publish(converter1Handle, converter1);
    Publish(converter2Handle, converter2);
    api.SetParameterNumber(batteryChargeHandle, batteryCharge);
    Publish(acSoundHandle, acEssBus);
    Publish(dcSoundHandle, dcEssBus);
}

void ElectricalSystem::Publish(void* handle, bool value) const {
    api.SetParameterNumber(handle, value ? 1.0 : 0.0);
}
