#include "systems/PilotControls.h"

#include <cmath>

#include "core/MathUtil.h"
#include "helicopter/HelicopterModel.h"

namespace {

// Key step per frame, in axis units (collective: lever fraction).
constexpr double kKeyStep = 0.005;

// One key step: the limit is tested before the step only, and the step is
// added in double precision and stored back in single precision.
void StepAxis(float& axis, bool up, bool down, float lower, float upper) {
    if (up && axis < upper) {
        axis = static_cast<float>(static_cast<double>(axis) + kKeyStep);
    }
    if (down && axis > lower) {
        axis = static_cast<float>(static_cast<double>(axis) - kKeyStep);
    }
}

// An axis value the host sent. NaN has no position and is reported as such
// (the caller keeps the axis as it was); an infinite value is full
// deflection on its side.
bool SanitizeAxisValue(float& value) {
    if (std::isnan(value)) {
        return false;
    }
    if (std::isinf(value)) {
        value = value > 0.0f ? 1.0f : -1.0f;
    }
    return true;
}

// One trim hat step, limited on the side it moves toward only. A NaN step is
// dropped; an infinite one runs the trim to that side's stop, so the trim
// never leaves the finite range.
void StepTrimUp(double& trim, float step) {
    if (!std::isnan(step)) {
        trim += step;
        if (trim > 1.0 || std::isinf(trim)) {
            trim = trim > 0.0 ? 1.0 : -1.0;
        }
    }
}

void StepTrimDown(double& trim, float step) {
    if (!std::isnan(step)) {
        trim -= step;
        if (trim < -1.0 || std::isinf(trim)) {
            trim = trim < 0.0 ? -1.0 : 1.0;
        }
    }
}

// Trim types come in as doubles and are truncated toward zero. A value with
// no int32 counterpart (NaN, infinite, out of range) selects no trim action.
int32_t TrimTypeFrom(double value) {
    if (!(value > -2147483649.0 && value < 2147483648.0)) {
        return 0;
    }
    return static_cast<int32_t>(value);
}

} // namespace

PilotControls::PilotControls() : api(GetCockpitApi()) {}

void PilotControls::HandleCommand(int32_t command, float value) {
    switch (command) {
    case 2001:
        if (SanitizeAxisValue(value)) {
            pitchDelta = value - pitchAxis;
            pitchAxis = value;
        }
        break;
    case 2002:
        if (SanitizeAxisValue(value)) {
            rollDelta = value - rollAxis;
            rollAxis = value;
        }
        break;
    case 2003:
        if (SanitizeAxisValue(value)) {
            pedalAxis = value;
        }
        break;
    case 2087:
        // The host's collective axis runs +1 (down) .. −1 (up).
        if (SanitizeAxisValue(value)) {
            collective = (1 - value) / 2;
        }
        break;
    case 3105:
        keyFlags[KeyCollectiveUp] = (value == 1.0f);
        break;
    case 3106:
        keyFlags[KeyCollectiveDown] = (value == 1.0f);
        break;
    case 3107:
        keyFlags[KeyPitchUp] = (value == 1.0f);
        break;
    case 3108:
        keyFlags[KeyPitchDown] = (value == 1.0f);
        break;
    case 3109:
        keyFlags[KeyRollUp] = (value == 1.0f);
        break;
    case 3110:
        keyFlags[KeyRollDown] = (value == 1.0f);
        break;
    case 3111:
        keyFlags[KeyPedalUp] = (value == 1.0f);
        break;
    case 3112:
        keyFlags[KeyPedalDown] = (value == 1.0f);
        break;
    // Trim hat steps.
    case 4017:
        StepTrimUp(pitchTrim, value);
        break;
    case 4018:
        StepTrimDown(pitchTrim, value);
        break;
    case 4019:
        StepTrimDown(rollTrim, value);
        break;
    case 4020:
        StepTrimUp(rollTrim, value);
        break;
    case 4025:
        trimButtonHeld = true;
        break;
    case 4026:
        ReleaseTrim();
        trimButtonHeld = false;
        break;
    case 4027:
        pitchTrim = 0.0;
        rollTrim = 0.0;
        pedalTrim = 0.0;
        pitchTrimTarget = 0.0;
        rollTrimTarget = 0.0;
        pedalTrimTarget = 0.0;
        cyclicHold = false;
        pedalHold = false;
        break;
    default:
        break;
    }
}

void PilotControls::ReleaseTrim() {
    if (!trimButtonHeld) {
        return;
    }

    // With force feedback the host holds the stick where it was released,
    // so that position becomes the trim; without it the release adds the
    // stick's offset to the trim.
    const double pitchValue =
        ffbEnabled ? static_cast<double>(pitchAxis) : ClampBetween(pitchTrim + pitchAxis, -1.0, 1.0);
    const double rollValue =
        ffbEnabled ? static_cast<double>(rollAxis) : ClampBetween(rollTrim + rollAxis, -1.0, 1.0);
    switch (cyclicTrimType) {
    case 1:
        pitchTrim = pitchValue;
        rollTrim = rollValue;
        break;
    case 2:
        pitchTrimTarget = pitchValue;
        rollTrimTarget = rollValue;
        break;
    case 3:
        if (!cyclicHold) {
            pitchTrim = pitchValue;
            rollTrim = rollValue;
            if (!ffbEnabled) {
                pitchHeld = 0.0f;
                rollHeld = 0.0f;
            }
            cyclicHold = true;
        }
        break;
    default:
        break;
    }

    const double pedalValue = ClampBetween(pedalTrim + pedalAxis, -1.0, 1.0);
    switch (pedalTrimType) {
    case 1:
        pedalTrim = pedalValue;
        break;
    case 2:
        pedalTrimTarget = pedalValue;
        break;
    case 3:
        pedalTrim = pedalValue;
        pedalHold = true;
        break;
    default:
        break;
    }
}

void PilotControls::ApplyKeyCommands() {
    StepAxis(pitchAxis, keyFlags[KeyPitchUp], keyFlags[KeyPitchDown], -1.0f, 1.0f);
    StepAxis(rollAxis, keyFlags[KeyRollUp], keyFlags[KeyRollDown], -1.0f, 1.0f);
    StepAxis(pedalAxis, keyFlags[KeyPedalUp], keyFlags[KeyPedalDown], -1.0f, 1.0f);
    StepAxis(collective, keyFlags[KeyCollectiveUp], keyFlags[KeyCollectiveDown], 0.0f, 1.0f);
}

void PilotControls::Update() {
    model = HelicopterModel::GetInstance();

    ffbEnabled = api.ReadNumber("FFB_ENABLED") != 0.0;
    cyclicTrimType = TrimTypeFrom(api.ReadNumber("CYCLIC_TRIM_TYPE"));
    pedalTrimType = TrimTypeFrom(api.ReadNumber("PEDAL_TRIM_TYPE"));
    const double boostForce = api.ReadNumber("CYCLIC_BOOST_FORCE");
    if (model != nullptr) {
        model->cyclicMaxStrength = static_cast<float>(boostForce / 50.0);
    }

    ApplyKeyCommands();

    const double trimStep = 0.3 * trimRate;
    if (cyclicTrimType == 2) {
        MoveToward(pitchTrim, pitchTrimTarget, trimStep);
        MoveToward(rollTrim, rollTrimTarget, trimStep);
    }
    if (cyclicTrimType == 3 && std::fabs(pitchAxis) < holdDeadband && std::fabs(rollAxis) < holdDeadband) {
        cyclicHold = false;
    }
    if (pedalTrimType == 2) {
        MoveToward(pedalTrim, pedalTrimTarget, trimStep);
    }
    if (pedalTrimType == 3 && std::fabs(pedalAxis) < holdDeadband) {
        pedalHold = false;
    }

    if (!cyclicHold) {
        pitchHeld = pitchAxis;
        rollHeld = rollAxis;
    }
    if (!pedalHold) {
        pedalHeld = pedalAxis;
    }

    // With force feedback the host moves the stick to the trim itself, so
    // the trim is already in the stick position.
    if (ffbEnabled) {
        rollOutput = ClampBetween(rollHeld, -1.0, 1.0);
        pitchOutput = ClampBetween(pitchHeld, -1.0, 1.0);
    } else {
        rollOutput = ClampBetween(rollTrim + rollHeld, -1.0, 1.0);
        pitchOutput = ClampBetween(pitchTrim + pitchHeld, -1.0, 1.0);
    }
    if (!pedalHold) {
        pedalOutput = ClampBetween(pedalTrim + pedalHeld, -1.0, 1.0);
    } else {
        pedalOutput = pedalTrim;
    }

    api.WriteNumber("ROLL_INPUT", rollOutput);
    api.WriteNumber("PITCH_INPUT", pitchOutput);
    api.WriteNumber("COLLECTIVE_INPUT", collective);
    api.WriteNumber("PEDAL_INPUT", pedalOutput);
    api.WriteNumber("PITCH_TRIM", pitchTrim);
    api.WriteNumber("ROLL_TRIM", rollTrim);
    api.WriteNumber("PEDAL_TRIM", pedalTrim);

    if (model != nullptr) {
        model->SetControlInputs(collective, rollOutput, pitchOutput, pedalOutput);
    }
}

void PilotControls::Reset() {
    collective = 0.0f;
    pitchAxis = 0.0f;
    rollAxis = 0.0f;
    pedalAxis = 0.0f;
    pitchHeld = 0.0f;
    rollHeld = 0.0f;
    pedalHeld = 0.0f;
    pitchOutput = 0.0;
    rollOutput = 0.0;
    pedalOutput = 0.0;
    pitchTrim = 0.0;
    rollTrim = 0.0;
    pitchDelta = 0.0;
    rollDelta = 0.0;
    pitchTrimTarget = 0.0;
    rollTrimTarget = 0.0;
    pedalTrimTarget = 0.0;
    pedalTrim = 0.0;
    trimButtonHeld = false;
    cyclicHold = false;
    pedalHold = false;
    for (bool& flag : keyFlags) {
        flag = false;
    }
    stickForceFactor = 1.0;
}

float PilotControls::GetStickForceFactor() const {
    return static_cast<float>(stickForceFactor * (trimButtonHeld ? 0.0 : 1.0));
}
