#include "systems/Afcs.h"

Afcs::Afcs() : api(GetCockpitApi()) {}

void Afcs::BindParameters() {
    boostHandle = api.GetParameterHandle("AFCS_BOOST");
    sas1Handle = api.GetParameterHandle("AFCS_SAS1");
    sas2Handle = api.GetParameterHandle("AFCS_SAS2");
    trimHandle = api.GetParameterHandle("AFCS_TRIM");
    fpsHandle = api.GetParameterHandle("AFCS_FPS");
}

void Afcs::ColdStart() {
    BindParameters();
    UpdateTrimActive();
    UpdateFpsActive();
}

void Afcs::HotStart() {
    BindParameters();
    UpdateTrimActive();
    UpdateFpsActive();
}

void Afcs::SetTrimRelease(bool value) {
    trimRelease = value;
}

void Afcs::Update(double /*dt*/, bool /*powered*/) {
    boost = SwitchOn(boostHandle);
    sas1 = SwitchOn(sas1Handle);
    sas2 = SwitchOn(sas2Handle);
    trimSwitch = SwitchOn(trimHandle);
    fpsSwitch = SwitchOn(fpsHandle);
    UpdateTrimActive();
    UpdateFpsActive();
}

void Afcs::UpdateTrimActive() {
    trimActive = trimSwitch && !trimRelease;
}

void Afcs::UpdateFpsActive() {
    fpsActive = fpsSwitch && trimActive && (sas1 || sas2);
}

bool Afcs::SwitchOn(void* handle) const {
    // Before the first start the handles are not bound yet; an unbound
    // switch reads as off rather than handing the host a null handle.
    if (handle == nullptr) {
        return false;
    }
    return api.GetParameterNumber(handle) > 0;
}
