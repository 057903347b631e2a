#include "systems/Apu.h"

#include "core/MathUtil.h"
#include "systems/SystemHelpers.h"

namespace {
constexpr double kSpoolUpRate = 13.0;   // %/s
constexpr double kSpoolDownRate = 10.0; // %/s
constexpr double kRunningSound = 98.0;  // %, the running sound plays above this
constexpr double kLightOn = 85.0;       // %, "CAP_APU" is lit above this
} // namespace

Apu::Apu() : api(GetCockpitApi()) {}

void Apu::Update(double dt, bool powered) {
    // A frame time that is no finite number advances nothing (a speed that is
    // no number would never spool again); nor does a negative one, which
    // would spool the wrong way.
    if (!IsUsableFrameTime(dt)) {
        return;
    }
    void* const start = api.GetParameterHandle("SND_INST_APU_START");
    void* const shutoff = api.GetParameterHandle("SND_INST_APU_SHUTOFF");
    void* const running = api.GetParameterHandle("SND_CONT_APU");

    if (controlSwitch && powered) {
        // At full speed the start trigger is left as it is.
        if (rpm < 100.0) {
            SpoolUp(dt);
            TriggerOn(api, start);
            TriggerOff(api, shutoff);
        }
        if (rpm > kRunningSound) {
            TriggerOn(api, running);
        } else {
            TriggerOff(api, running);
        }
    } else if (rpm > 0.0) {
        SpoolDown(dt);
        TriggerOff(api, start);
        TriggerOff(api, running);
        TriggerOn(api, shutoff);
    }

    capApuHandle = api.GetParameterHandle("CAP_APU");
    api.SetParameterNumber(capApuHandle, rpm > kLightOn ? 1.0 : 0.0);
}

void Apu::SpoolUp(double dt) {
    rpm = Clamp(rpm + kSpoolUpRate * dt, 0.0, 100.0);
}

void Apu::SpoolDown(double dt) {
    rpm = Clamp(rpm - kSpoolDownRate * dt, 0.0, 100.0);
}

void Apu::SetControlSwitch(bool on) {
    controlSwitch = on;
}

double Apu::GetRpmFraction() const {
    return rpm / 100.0;
}
