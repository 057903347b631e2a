// Pilot controls: axis commands, key steps, the three trim types with and
// without force feedback, the published parameters and model inputs, and the
// handling of values that are not finite numbers.
//
// The controls read and write cockpit parameters through their own table of
// host functions. The fixture points that table's parameter slots at a small
// in-test parameter store, so every case sets exactly the cockpit settings it
// needs and sees every value the controls publish, in order.

#include "systems/PilotControls.h"
#include "core/MathUtil.h"
#include "helicopter/HelicopterModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <dlfcn.h>
#include <limits>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Parameter store standing in for the host's cockpit library: one entry per
// name, a parameter never written has no number and leaves the caller's
// output untouched.
struct FakeParameter {
    std::string name;
    bool hasNumber = false;
    double number = 0.0;
};

std::map<std::string, FakeParameter>& Store() {
    static std::map<std::string, FakeParameter> store;
    return store;
}

// Names written, in the order of the writes.
std::vector<std::string>& Writes() {
    static std::vector<std::string> writes;
    return writes;
}

void* FakeHandle(const char* name) {
    FakeParameter& p = Store()[name];
    p.name = name;
    return &p;
}

void FakeSetNumber(void* handle, double value) {
    auto* p = static_cast<FakeParameter*>(handle);
    p->hasNumber = true;
    p->number = value;
    Writes().push_back(p->name);
}

bool FakeToNumber(void* handle, double* value, bool) {
    auto* p = static_cast<FakeParameter*>(handle);
    if (!p->hasNumber) {
        return false;
    }
    *value = p->number;
    return true;
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

class PilotControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Store().clear();
        Writes().clear();
        controls.api.slots[CockpitApiTable::kGetParameterHandleSlot] = reinterpret_cast<void*>(&FakeHandle);
        controls.api.slots[CockpitApiTable::kUpdateWithNumberSlot] = reinterpret_cast<void*>(&FakeSetNumber);
        controls.api.slots[CockpitApiTable::kValueToNumberSlot] = reinterpret_cast<void*>(&FakeToNumber);
        controls.Reset();
    }

    static void Set(const char* name, double value) { FakeSetNumber(FakeHandle(name), value); }
    static double Get(const char* name) { return static_cast<FakeParameter*>(FakeHandle(name))->number; }

    // Cockpit settings of the trim, then one frame so the controls read them.
    void Configure(int cyclicType, int pedalType, bool ffb) {
        Set("CYCLIC_TRIM_TYPE", cyclicType);
        Set("PEDAL_TRIM_TYPE", pedalType);
        Set("FFB_ENABLED", ffb ? 1.0 : 0.0);
        controls.Update();
    }

    void Stick(float pitch, float roll) {
        controls.HandleCommand(2001, pitch);
        controls.HandleCommand(2002, roll);
    }

    void PressAndReleaseTrim() {
        controls.HandleCommand(4025, 1.0f);
        controls.HandleCommand(4026, 1.0f);
    }

    PilotControls controls;
};

TEST_F(PilotControlsTest, AxisCommandsSetAxesDeltasAndCollective) {
    controls.HandleCommand(2001, 0.25f);
    controls.HandleCommand(2001, 0.1f);
    // The delta is the single-precision difference of the two floats.
    EXPECT_EQ(controls.pitchDelta, static_cast<double>(0.1f - 0.25f));
    EXPECT_EQ(controls.pitchAxis, 0.1f);

    controls.HandleCommand(2002, -0.7f);
    EXPECT_EQ(controls.rollDelta, static_cast<double>(-0.7f));
    EXPECT_EQ(controls.rollAxis, -0.7f);

    controls.HandleCommand(2003, 0.4f);
    EXPECT_EQ(controls.pedalAxis, 0.4f);

    // The host's collective axis: +1 fully down, −1 fully up.
    const struct {
        float value, collective;
    } collectiveCases[] = {{1.0f, 0.0f}, {-1.0f, 1.0f}, {0.0f, 0.5f}, {0.5f, 0.25f}};
    for (const auto& c : collectiveCases) {
        controls.HandleCommand(2087, c.value);
        EXPECT_EQ(controls.collective, c.collective) << c.value;
    }

    // Numbers the controls do not handle change nothing.
    for (int command : {4021, 4022, 4023, 4024, 2004, 3104, 0, -1}) {
        controls.HandleCommand(command, 1.0f);
    }
    EXPECT_EQ(controls.pitchAxis, 0.1f);
    EXPECT_EQ(controls.collective, 0.25f);
    EXPECT_EQ(controls.pitchTrim, 0.0);
}

TEST_F(PilotControlsTest, KeyFlagSetOnlyByExactlyOne) {
    const struct {
        int command;
        int flag;
    } keys[] = {
        {3105, PilotControls::KeyCollectiveUp}, {3106, PilotControls::KeyCollectiveDown},
        {3107, PilotControls::KeyPitchUp},      {3108, PilotControls::KeyPitchDown},
        {3109, PilotControls::KeyRollUp},       {3110, PilotControls::KeyRollDown},
        {3111, PilotControls::KeyPedalUp},      {3112, PilotControls::KeyPedalDown},
    };
    for (const auto& k : keys) {
        controls.HandleCommand(k.command, 1.0f);
        EXPECT_TRUE(controls.keyFlags[k.flag]) << k.command;
        controls.HandleCommand(k.command, 0.5f);
        EXPECT_FALSE(controls.keyFlags[k.flag]) << k.command;
        controls.HandleCommand(k.command, std::nextafter(1.0f, 2.0f));
        EXPECT_FALSE(controls.keyFlags[k.flag]) << k.command;
        controls.HandleCommand(k.command, kNaN);
        EXPECT_FALSE(controls.keyFlags[k.flag]) << k.command;
    }
}

TEST_F(PilotControlsTest, KeysStepEachAxisAndStopPastTheLimit) {
    // Pitch up from 0 in float steps of 0.005: stops after the first step
    // that reaches or passes 1, at most one step beyond it.
    controls.HandleCommand(3107, 1.0f);
    float previous = controls.pitchAxis;
    int frames = 0;
    for (; frames < 400; ++frames) {
        controls.Update();
        if (controls.pitchAxis == previous) {
            break;
        }
        EXPECT_LT(previous, 1.0f);
        previous = controls.pitchAxis;
    }
    EXPECT_GE(controls.pitchAxis, 1.0f);
    EXPECT_LT(controls.pitchAxis, 1.005f);
    EXPECT_GE(frames, 200);
    EXPECT_LE(frames, 201);
    // The output is limited even though the axis lies past 1.
    EXPECT_EQ(controls.pitchOutput, 1.0);

    // Collective down from 0.003 takes one step to about −0.002 and stops.
    controls.collective = 0.003f;
    controls.HandleCommand(3106, 1.0f);
    controls.Update();
    EXPECT_EQ(controls.collective, static_cast<float>(static_cast<double>(0.003f) - 0.005));
    EXPECT_NEAR(controls.collective, -0.002f, 1e-7);
    controls.Update();
    EXPECT_NEAR(controls.collective, -0.002f, 1e-7);

    // The other keys move their own axes one step per frame.
    const struct {
        int command;
        float PilotControls::*axis;
        float step;
    } keys[] = {
        {3108, &PilotControls::pitchAxis, -0.005f}, {3109, &PilotControls::rollAxis, 0.005f},
        {3110, &PilotControls::rollAxis, -0.005f},  {3111, &PilotControls::pedalAxis, 0.005f},
        {3112, &PilotControls::pedalAxis, -0.005f}, {3105, &PilotControls::collective, 0.005f},
    };
    for (const auto& k : keys) {
        controls.Reset();
        controls.HandleCommand(k.command, 1.0f);
        controls.Update();
        EXPECT_EQ(controls.*k.axis, k.step) << k.command;
    }
}

TEST_F(PilotControlsTest, CyclicTrimTypeOneWithAndWithoutForceFeedback) {
    // With force feedback the stick position becomes the trim and the outputs
    // stay the held axes.
    Configure(1, 0, true);
    Stick(0.3f, -0.2f);
    PressAndReleaseTrim();
    EXPECT_EQ(controls.pitchTrim, static_cast<double>(0.3f));
    EXPECT_EQ(controls.rollTrim, static_cast<double>(-0.2f));
    controls.Update();
    EXPECT_EQ(controls.pitchOutput, static_cast<double>(0.3f));
    EXPECT_EQ(controls.rollOutput, static_cast<double>(-0.2f));

    // Without it the stick offset is added to the trim, limited to −1..1.
    controls.Reset();
    Configure(1, 0, false);
    controls.pitchTrim = 0.5;
    controls.rollTrim = -0.1;
    Stick(0.8f, -0.2f);
    PressAndReleaseTrim();
    EXPECT_EQ(controls.pitchTrim, 1.0);
    EXPECT_EQ(controls.rollTrim, ClampBetween(-0.1 + -0.2f, -1.0, 1.0));
    controls.Update();
    EXPECT_EQ(controls.pitchOutput, 1.0);
    EXPECT_EQ(controls.rollOutput, ClampBetween(controls.rollTrim + -0.2f, -1.0, 1.0));
}

TEST_F(PilotControlsTest, CyclicTrimTypeTwoMovesTheTrimTowardTheTarget) {
    for (bool ffb : {false, true}) {
        controls.Reset();
        Configure(2, 0, ffb);
        controls.pitchTrim = 0.1;
        Stick(0.05f, -0.03f);
        PressAndReleaseTrim();
        const double pitchTarget = ffb ? 0.05f : ClampBetween(0.1 + 0.05f, -1.0, 1.0);
        const double rollTarget = ffb ? -0.03f : ClampBetween(0.0 + -0.03f, -1.0, 1.0);
        EXPECT_EQ(controls.pitchTrimTarget, pitchTarget) << ffb;
        EXPECT_EQ(controls.rollTrimTarget, rollTarget) << ffb;
        // The trims themselves move only in the frame, 0.015 at most.
        EXPECT_EQ(controls.pitchTrim, 0.1) << ffb;
        controls.Update();
        EXPECT_NEAR(controls.rollTrim, -0.015, 1e-7) << ffb;
        EXPECT_NEAR(controls.pitchTrim, ffb ? 0.085 : 0.115, 1e-7) << ffb;
        // 0.05 away: four frames of 0.015, the last one lands on the target.
        for (int frame = 0; frame < 3; ++frame) {
            controls.Update();
        }
        EXPECT_EQ(controls.pitchTrim, static_cast<double>(static_cast<float>(pitchTarget))) << ffb;
        EXPECT_EQ(controls.rollTrim, static_cast<double>(static_cast<float>(rollTarget))) << ffb;
    }
}

TEST_F(PilotControlsTest, CyclicTrimTypeThreeHoldsUntilTheStickCentres) {
    // Without force feedback: trim takes the stick offset, the held values
    // drop to 0 and stay there while the stick is off centre.
    Configure(3, 0, false);
    Stick(0.3f, -0.2f);
    controls.Update();
    PressAndReleaseTrim();
    EXPECT_TRUE(controls.cyclicHold);
    EXPECT_EQ(controls.pitchHeld, 0.0f);
    EXPECT_EQ(controls.pitchTrim, ClampBetween(0.3f, -1.0, 1.0));
    Stick(0.6f, -0.2f);
    controls.Update();
    EXPECT_TRUE(controls.cyclicHold);
    EXPECT_EQ(controls.pitchOutput, ClampBetween(controls.pitchTrim + 0.0f, -1.0, 1.0));

    // A second release during the hold leaves the trims alone.
    const double heldPitchTrim = controls.pitchTrim;
    PressAndReleaseTrim();
    EXPECT_EQ(controls.pitchTrim, heldPitchTrim);

    // Only both axes inside the dead band end the hold.
    Stick(0.04f, 0.06f);
    controls.Update();
    EXPECT_TRUE(controls.cyclicHold);
    Stick(0.04f, -0.049f);
    controls.Update();
    EXPECT_FALSE(controls.cyclicHold);
    EXPECT_EQ(controls.pitchHeld, 0.04f);
    EXPECT_EQ(controls.rollHeld, -0.049f);

    // With force feedback the trim is the stick and the held values stay.
    controls.Reset();
    Configure(3, 0, true);
    Stick(0.3f, -0.2f);
    controls.Update();
    PressAndReleaseTrim();
    EXPECT_TRUE(controls.cyclicHold);
    EXPECT_EQ(controls.pitchTrim, static_cast<double>(0.3f));
    EXPECT_EQ(controls.pitchHeld, 0.3f);
    Stick(0.5f, 0.5f);
    controls.Update();
    EXPECT_EQ(controls.pitchOutput, static_cast<double>(0.3f));
    EXPECT_EQ(controls.rollOutput, static_cast<double>(-0.2f));
}

TEST_F(PilotControlsTest, PedalTrimTypes) {
    // Type 1 adds the pedals to the trim; force feedback makes no difference.
    for (bool ffb : {false, true}) {
        controls.Reset();
        Configure(0, 1, ffb);
        controls.HandleCommand(2003, 0.25f);
        PressAndReleaseTrim();
        PressAndReleaseTrim();
        EXPECT_EQ(controls.pedalTrim, ClampBetween(static_cast<double>(0.25f) + 0.25f, -1.0, 1.0)) << ffb;
        controls.Update();
        EXPECT_EQ(controls.pedalOutput, ClampBetween(controls.pedalTrim + 0.25f, -1.0, 1.0)) << ffb;
    }

    // Type 2 moves the trim toward the target by 0.015 a frame.
    controls.Reset();
    Configure(0, 2, false);
    controls.HandleCommand(2003, -0.02f);
    PressAndReleaseTrim();
    EXPECT_EQ(controls.pedalTrim, 0.0);
    EXPECT_EQ(controls.pedalTrimTarget, ClampBetween(-0.02f, -1.0, 1.0));
    controls.Update();
    EXPECT_NEAR(controls.pedalTrim, -0.015, 1e-7);
    controls.Update();
    EXPECT_EQ(controls.pedalTrim, static_cast<double>(-0.02f));

    // Type 3: the output is the trim alone while the hold lasts; a second
    // release adds the pedals again even though the hold is active.
    controls.Reset();
    Configure(0, 3, false);
    controls.HandleCommand(2003, 0.3f);
    PressAndReleaseTrim();
    EXPECT_TRUE(controls.pedalHold);
    controls.Update();
    EXPECT_EQ(controls.pedalOutput, controls.pedalTrim);
    PressAndReleaseTrim();
    EXPECT_EQ(controls.pedalTrim, ClampBetween(ClampBetween(0.3f, -1.0, 1.0) + 0.3f, -1.0, 1.0));
    controls.HandleCommand(2003, 0.01f);
    controls.Update();
    EXPECT_FALSE(controls.pedalHold);
    EXPECT_EQ(controls.pedalHeld, 0.01f);
}

// One release acts on the cyclic and the pedals alike: a cyclic hold that
// blocks the cyclic part does not stop the pedal part from adding again.
TEST_F(PilotControlsTest, BothTypesThreeSecondReleaseAddsOnlyThePedals) {
    Configure(3, 3, false);
    Stick(0.3f, -0.2f);
    controls.HandleCommand(2003, 0.25f);
    PressAndReleaseTrim();
    ASSERT_TRUE(controls.cyclicHold);
    ASSERT_TRUE(controls.pedalHold);
    const double pitchTrim = controls.pitchTrim;
    const double rollTrim = controls.rollTrim;
    const double pedalTrim = controls.pedalTrim;

    PressAndReleaseTrim();
    EXPECT_EQ(controls.pitchTrim, pitchTrim);
    EXPECT_EQ(controls.rollTrim, rollTrim);
    EXPECT_EQ(controls.pedalTrim, ClampBetween(pedalTrim + 0.25f, -1.0, 1.0));
    EXPECT_EQ(controls.pedalTrim, 0.5);
    EXPECT_TRUE(controls.pedalHold);
}

TEST_F(PilotControlsTest, TrimTypeIsTruncatedAndOddValuesMeanNoTrim) {
    const struct {
        double parameter;
        int type;
    } cases[] = {
        {2.9, 2}, {-0.5, 0}, {3.0, 3}, {-1.7, -1}, {std::nan(""), 0}, {1e12, 0}, {-1e12, 0},
    };
    for (const auto& c : cases) {
        Set("CYCLIC_TRIM_TYPE", c.parameter);
        Set("PEDAL_TRIM_TYPE", c.parameter);
        controls.Update();
        EXPECT_EQ(controls.cyclicTrimType, c.type) << c.parameter;
        EXPECT_EQ(controls.pedalTrimType, c.type) << c.parameter;
    }

    // A type outside 1..3 releases the button and nothing else.
    for (int type : {0, 4, -1}) {
        controls.Reset();
        Configure(type, type, false);
        Stick(0.3f, 0.3f);
        controls.HandleCommand(2003, 0.3f);
        PressAndReleaseTrim();
        EXPECT_EQ(controls.pitchTrim, 0.0) << type;
        EXPECT_EQ(controls.pitchTrimTarget, 0.0) << type;
        EXPECT_EQ(controls.pedalTrim, 0.0) << type;
        EXPECT_FALSE(controls.cyclicHold || controls.pedalHold) << type;
    }
}

TEST_F(PilotControlsTest, TrimStepsAreLimitedOnTheSideTheyMoveTowardOnly) {
    const struct {
        int command;
        double start;
        float value;
        double PilotControls::*trim;
        double expected;
    } cases[] = {
        {4017, 0.9, 0.3f, &PilotControls::pitchTrim, 1.0},
        {4017, -0.9, -0.3f, &PilotControls::pitchTrim, -0.9 + -0.3f}, // no lower limit
        {4018, -0.9, 0.3f, &PilotControls::pitchTrim, -1.0},
        {4018, 0.9, -0.3f, &PilotControls::pitchTrim, 0.9 - -0.3f}, // no upper limit
        {4019, -0.9, 0.3f, &PilotControls::rollTrim, -1.0},
        {4019, 0.9, -0.3f, &PilotControls::rollTrim, 0.9 - -0.3f},
        {4020, 0.9, 0.3f, &PilotControls::rollTrim, 1.0},
        {4020, -0.9, -0.3f, &PilotControls::rollTrim, -0.9 + -0.3f},
        {4017, 0.2, 0.01f, &PilotControls::pitchTrim, 0.2 + 0.01f},
    };
    for (const auto& c : cases) {
        controls.*c.trim = c.start;
        controls.HandleCommand(c.command, c.value);
        EXPECT_EQ(controls.*c.trim, c.expected) << c.command << " " << c.start << " " << c.value;
    }
}

TEST_F(PilotControlsTest, ReleaseWithoutPressAndTrimResetCommand) {
    Configure(1, 3, false);
    Stick(0.3f, 0.3f);
    controls.HandleCommand(2003, 0.3f);
    // 4026 without 4025: only the button flag.
    controls.HandleCommand(4026, 1.0f);
    EXPECT_EQ(controls.pitchTrim, 0.0);
    EXPECT_EQ(controls.pedalTrim, 0.0);
    EXPECT_FALSE(controls.pedalHold);
    EXPECT_FALSE(controls.trimButtonHeld);

    // 4027 clears trims, targets and holds.
    PressAndReleaseTrim();
    controls.pitchTrimTarget = 0.4;
    controls.rollTrimTarget = 0.4;
    controls.pedalTrimTarget = 0.4;
    controls.cyclicHold = true;
    controls.HandleCommand(4027, 1.0f);
    EXPECT_EQ(controls.pitchTrim, 0.0);
    EXPECT_EQ(controls.rollTrim, 0.0);
    EXPECT_EQ(controls.pedalTrim, 0.0);
    EXPECT_EQ(controls.pitchTrimTarget + controls.rollTrimTarget + controls.pedalTrimTarget, 0.0);
    EXPECT_FALSE(controls.cyclicHold || controls.pedalHold);
}

TEST(PilotControlsStickForce, FactorBeforeStartAfterResetAndWhileTrimHeld) {
    PilotControls controls;
    EXPECT_EQ(controls.GetStickForceFactor(), 100.0f);
    controls.HandleCommand(4025, 1.0f);
    EXPECT_EQ(controls.GetStickForceFactor(), 0.0f);
    controls.HandleCommand(4026, 1.0f);
    EXPECT_EQ(controls.GetStickForceFactor(), 100.0f);
    controls.Reset();
    EXPECT_EQ(controls.GetStickForceFactor(), 1.0f);
    controls.HandleCommand(4025, 1.0f);
    EXPECT_EQ(controls.GetStickForceFactor(), 0.0f);
    // Reset releases the button.
    controls.Reset();
    EXPECT_EQ(controls.GetStickForceFactor(), 1.0f);
}

TEST_F(PilotControlsTest, PublishesOutputsAndHandsThemToTheModel) {
    Set("CYCLIC_BOOST_FORCE", 75.0);
    Configure(0, 0, false);
    controls.pitchTrim = 0.25;
    controls.rollTrim = -0.5;
    controls.pedalTrim = 0.125;
    Stick(0.5f, -0.75f);
    controls.HandleCommand(2003, 0.25f);
    controls.HandleCommand(2087, 0.2f);
    Writes().clear();
    controls.Update();

    EXPECT_EQ(controls.pitchOutput, 0.75);
    EXPECT_EQ(controls.rollOutput, -1.0);
    EXPECT_EQ(controls.pedalOutput, 0.375);
    const std::vector<std::string> order = {"ROLL_INPUT", "PITCH_INPUT", "COLLECTIVE_INPUT", "PEDAL_INPUT",
                                            "PITCH_TRIM", "ROLL_TRIM",   "PEDAL_TRIM"};
    EXPECT_EQ(Writes(), order);
    EXPECT_EQ(Get("ROLL_INPUT"), -1.0);
    EXPECT_EQ(Get("PITCH_INPUT"), 0.75);
    EXPECT_EQ(Get("COLLECTIVE_INPUT"), static_cast<double>(0.4f));
    EXPECT_EQ(Get("PEDAL_INPUT"), 0.375);
    EXPECT_EQ(Get("PITCH_TRIM"), 0.25);
    EXPECT_EQ(Get("ROLL_TRIM"), -0.5);
    EXPECT_EQ(Get("PEDAL_TRIM"), 0.125);

    HelicopterModel* model = HelicopterModel::GetInstance();
    EXPECT_EQ(controls.model, model);
    EXPECT_EQ(model->collectiveInput, 0.4f);
    EXPECT_EQ(model->rollInput, -1.0f);
    EXPECT_EQ(model->pitchInput, 0.75f);
    EXPECT_EQ(model->pedalInput, 0.375f);
    EXPECT_EQ(model->cyclicMaxStrength, 1.5f);
}

TEST_F(PilotControlsTest, UnsetParametersMeanNoFeedbackNoTrimAndNoForceLimit) {
    controls.Update();
    EXPECT_FALSE(controls.ffbEnabled);
    EXPECT_EQ(controls.cyclicTrimType, 0);
    EXPECT_EQ(controls.pedalTrimType, 0);
    EXPECT_EQ(HelicopterModel::GetInstance()->cyclicMaxStrength, 0.0f);
}

TEST_F(PilotControlsTest, NonFiniteCommandValuesLeaveNoNaNInTheOutputs) {
    // A NaN axis value leaves the axis as it was.
    Stick(0.3f, -0.2f);
    controls.HandleCommand(2003, 0.1f);
    controls.HandleCommand(2087, 0.0f);
    for (int command : {2001, 2002, 2003, 2087}) {
        controls.HandleCommand(command, kNaN);
    }
    EXPECT_EQ(controls.pitchAxis, 0.3f);
    EXPECT_EQ(controls.rollAxis, -0.2f);
    EXPECT_EQ(controls.pedalAxis, 0.1f);
    EXPECT_EQ(controls.collective, 0.5f);
    EXPECT_EQ(controls.pitchDelta, static_cast<double>(0.3f));

    // An infinite axis value is full deflection on its side.
    controls.HandleCommand(2001, kInf);
    controls.HandleCommand(2002, -kInf);
    controls.HandleCommand(2087, -kInf);
    EXPECT_EQ(controls.pitchAxis, 1.0f);
    EXPECT_EQ(controls.rollAxis, -1.0f);
    EXPECT_EQ(controls.collective, 1.0f);

    // Every command the controls take, with every non-finite value, in both
    // trim modes, followed by trim releases and frames.
    for (bool ffb : {false, true}) {
        for (int type : {1, 2, 3}) {
            controls.Reset();
            Configure(type, type, ffb);
            for (float value : {kNaN, kInf, -kInf}) {
                for (int command : {2001, 2002, 2003, 2087, 3105, 3107, 3109, 3111, 4017, 4018, 4019, 4020}) {
                    controls.HandleCommand(command, value);
                }
                PressAndReleaseTrim();
                controls.Update();
                controls.Update();
                for (double v :
                     {controls.pitchOutput, controls.rollOutput, controls.pedalOutput,
                      static_cast<double>(controls.collective), controls.pitchTrim, controls.rollTrim,
                      controls.pedalTrim, Get("PITCH_INPUT"), Get("COLLECTIVE_INPUT")}) {
                    EXPECT_TRUE(std::isfinite(v)) << ffb << " " << type << " " << value;
                }
                EXPECT_LE(std::fabs(controls.pitchTrim), 1.0);
                EXPECT_LE(std::fabs(controls.rollTrim), 1.0);
            }
        }
    }

    // An infinite trim step runs the trim to the stop on its side, whatever
    // the one-sided limit of the command.
    controls.Reset();
    controls.HandleCommand(4017, -kInf);
    EXPECT_EQ(controls.pitchTrim, -1.0);
    controls.HandleCommand(4019, -kInf);
    EXPECT_EQ(controls.rollTrim, 1.0);
    controls.HandleCommand(4018, kNaN);
    EXPECT_EQ(controls.pitchTrim, -1.0);
}

} // namespace

namespace {

// The same controls bound to the stand-in host cockpit library itself, which
// the build puts beside this test program: parameters the scripts never wrote
// read as 0, and what the controls publish is what the scripts read.
TEST(PilotControlsStandInCockpit, ReadsUnsetDefaultsAndPublishesToTheHostLibrary) {
    char exe[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    ASSERT_GT(n, 0);
    std::string path(exe, static_cast<std::size_t>(n));
    path = path.substr(0, path.rfind('/') + 1) + "libCockpitBase.so";
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << "stand-in cockpit library not built: " << path;

    using HandleFn = void* (*)(const char*);
    using ToNumberFn = bool (*)(void*, double*, bool);
    using WithNumberFn = void (*)(void*, double);
    auto handle = reinterpret_cast<HandleFn>(dlsym(library, "ed_cockpit_get_parameter_handle"));
    auto toNumber = reinterpret_cast<ToNumberFn>(dlsym(library, "ed_cockpit_parameter_value_to_number"));
    auto withNumber =
        reinterpret_cast<WithNumberFn>(dlsym(library, "ed_cockpit_update_parameter_with_number"));
    ASSERT_TRUE(handle && toNumber && withNumber);

    PilotControls controls; // binds its table now that the host library is loaded
    controls.Reset();
    controls.HandleCommand(2001, 0.5f);
    controls.HandleCommand(2087, 0.0f);
    controls.Update();
    EXPECT_FALSE(controls.ffbEnabled);
    EXPECT_EQ(controls.cyclicTrimType, 0);
    EXPECT_EQ(HelicopterModel::GetInstance()->cyclicMaxStrength, 0.0f);
    double value = -1.0;
    EXPECT_TRUE(toNumber(handle("PITCH_INPUT"), &value, false));
    EXPECT_EQ(value, 0.5);
    EXPECT_TRUE(toNumber(handle("COLLECTIVE_INPUT"), &value, false));
    EXPECT_EQ(value, 0.5);

    withNumber(handle("CYCLIC_TRIM_TYPE"), 1.0);
    withNumber(handle("FFB_ENABLED"), 1.0);
    controls.Update();
    controls.HandleCommand(4025, 1.0f);
    controls.HandleCommand(4026, 1.0f);
    controls.Update();
    EXPECT_TRUE(toNumber(handle("PITCH_TRIM"), &value, false));
    EXPECT_EQ(value, 0.5);
}

} // namespace
