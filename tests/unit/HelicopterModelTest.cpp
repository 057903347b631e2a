// The helicopter model aggregate: configuration, the frame step, the force
// list and its robustness against whatever state the host hands in.

#include "helicopter/HelicopterModel.h"
#include "core/FlightState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One frame step in seconds: twenty frames make a second, so the start-up clamp test expects about
// a hundred clamped frames to use up its five seconds.
constexpr float kDt = 0.05f; // s

// True only when all three components are finite; a NaN or an infinity in any one of them fails
// the check.
bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A configured model in a hover-like state: still air, sea-level density, a
// plausible mass state, well out of ground effect.
class HelicopterModelTest : public ::testing::Test {
protected:
    // The flight state is a shared singleton, so each test first resets it to a
    // default-constructed value and then sets sound inputs. Only after that is a fresh model built
    // and configured. Configure binds the model to this state and leaves it uninitialised, so the
    // first Frame of every test only initialises.
    void SetUp() override {
        state = FlightState::GetInstance();
        *state = FlightState();
        SetSoundState();
        model = std::make_unique<HelicopterModel>();
        model->Configure();
    }

    // Sea-level temperature and density, 100 m above ground and a default kinematic state. The
    // bad-input test calls this again to restore sound values after corrupting them.
    void SetSoundState() {
        state->temperature = 288.15;
        state->density = 1.225;
        state->radarAltitude = 100.0;
        state->worldPosition = Vec3(0.0, 100.0, 0.0);
        state->body = KinematicState();
        state->massState.mass = 7500.0;
        state->massState.momentOfInertia = Vec3(7000.0, 45000.0, 40000.0);
        // Every leg's load is zeroed because the leg loads reduce the rotor moments, as the
        // gear-load test shows; a load left from an earlier test would change the totals.
        for (GearFeedback& leg : state->gear) {
            leg.actingForce = Vec3(0.0, 0.0, 0.0);
        }
    }

    // Rotors at their nominal speeds and targets, as a hot start leaves them.
    void HotStart() { SetRotorSpeeds(model->mainRotor.nominalRpm, model->tailRotor.nominalRpm); }

    // Each target is set to the same value as its speed, so the rotors start from a steady demand
    // instead of being pulled toward a target left at zero.
    void SetRotorSpeeds(double mainRpm, double tailRpm) {
        model->mainRotor.rpm = mainRpm;
        model->mainRotor.targetRpm = mainRpm;
        model->tailRotor.rpm = tailRpm;
        model->tailRotor.targetRpm = tailRpm;
    }

    // What the frame loop does around the model's step.
    void Frame(float dt = kDt) {
        // This mirrors the host's frame loop. Airspeed is taken as the length of the
        // airspeed-state velocity once UpdateDerived has run. ClearForces comes before Simulate so
        // that the component list and the totals hold only this frame's output.
        state->UpdateDerived();
        state->airspeed = state->airspeedState.velocity.Length();
        model->ClearForces();
        model->Simulate(dt);
    }

    // The frame loop's hand-over of the rotor targets: the main rotor toward
    // its nominal speed, the tail rotor after the main rotor's speed.
    void FrameWithRotorTargets(float dt) {
        // The tail target follows the main rotor's actual speed in the ratio of the nominal
        // speeds. For example, at 258 rpm the tail target is 258 / 2.58 × 33.19 = 3319 rpm, the
        // tail rotor's nominal speed.
        model->mainRotor.targetRpm = 258.0;
        model->tailRotor.targetRpm = model->mainRotor.rpm / 2.58 * 33.19;
        Frame(dt);
    }

    // Runs the given number of frames, all with the same step.
    void Frames(int count, float dt = kDt) {
        for (int i = 0; i < count; ++i) {
            Frame(dt);
        }
    }

    // Every force and point the host would receive is a finite number.
    ::testing::AssertionResult OutputsFinite() const {
        // The checks run in order: total force, then total moment, then each component's force and
        // point. The first failure is returned with its name or index so the test message says
        // where the non-finite value came from.
        if (!IsFinite(model->totalForce)) {
            return ::testing::AssertionFailure() << "total force not finite";
        }
        if (!IsFinite(model->totalMoment)) {
            return ::testing::AssertionFailure() << "total moment not finite";
        }
        for (size_t i = 0; i < model->forceComponents.size(); ++i) {
            const Velmar::ForcePoint& entry = model->forceComponents[i];
            if (!IsFinite(entry.force) || !IsFinite(entry.point)) {
                return ::testing::AssertionFailure() << "component " << i << " not finite";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // One entry for the main rotor's thrust at the hub, plus every force point of the tail rotor
    // and of both stabilator halves. In forward flight that is 1 + 40 + 10 + 10 = 61.
    size_t ExpectedComponentCount() const {
        return 1 + model->tailRotor.forcePoints.size() + model->rightStabilator.forcePoints.size() +
               model->leftStabilator.forcePoints.size();
    }

    // Points at the singleton and is reset by SetUp; the model holds the same pointer once
    // configured.
    FlightState* state = nullptr;
    // Held by pointer so SetUp can replace the model; the downwash test calls SetUp again for each
    // case.
    std::unique_ptr<HelicopterModel> model;
};

// --- Configuration --------------------------------------------------------

TEST_F(HelicopterModelTest, ConfigureSetsRotorsStabilatorAndCells) {
    // Configure binds the state but does not initialise; initialisation waits for the first
    // Simulate.
    EXPECT_EQ(model->flightState, state);
    EXPECT_FALSE(model->initialized);
    // All 137 cells start intact at 1.0. The integrity cases below read only cells 64 to 75 and
    // cell 136.
    ASSERT_EQ(model->damageCells.size(), 137u);
    for (float cell : model->damageCells) {
        EXPECT_EQ(cell, 1.0f);
    }

    const Helicopter::Tarvok_MainRotor& main = model->mainRotor;
    EXPECT_DOUBLE_EQ(main.radius, 8.177784);
    EXPECT_DOUBLE_EQ(main.rootChord, 0.527304);
    EXPECT_EQ(main.shaftTiltZ, 3.0f);
    EXPECT_EQ(main.shaftTiltX, 0.0f);
    EXPECT_EQ(main.nominalRpm, 258.0);
    EXPECT_EQ(main.etlInflowModifier, 6.9f);
    EXPECT_EQ(main.hubPosition.x, 0.413);
    EXPECT_EQ(main.hubPosition.y, 1.032);
    EXPECT_DOUBLE_EQ(main.tipChord, 0.527304);
    EXPECT_EQ(main.collectiveForceModifier, 0.8f);
    EXPECT_EQ(main.cyclicForceModifier, 0.1f);
    EXPECT_EQ(main.liftModifier, 0.803f);
    EXPECT_EQ(main.bladeMass, 50000.0f);
    EXPECT_EQ(main.inflowModifierX, 0.7f);
    EXPECT_EQ(main.inflowModifierZ, 0.7f);
    EXPECT_EQ(main.rotorInertiaCoefficientInc, 0.003f);
    EXPECT_EQ(main.rotorInertiaCoefficientDec, 0.02f);
    // The main rotor is not driven, so its speed evolves toward its target. The tail rotor is
    // driven, and its speed becomes its target, which the clamp test relies on.
    EXPECT_FALSE(main.driven);
    ASSERT_EQ(main.blades.size(), 4u);
    // The main blades carry the aircraft's own polar: zero lift at −0.75°.
    EXPECT_EQ(main.blades[0]->airfoil.GetLiftCoefficient(-0.75), 0.0);
    // Every segment of every main blade uses the model's main-rotor polar, compared here by the
    // size of its angle table.
    EXPECT_EQ(main.blades[3]->segments[9].airfoil.alpha.size(), model->mainRotorAirfoil.alpha.size());

    const Helicopter::Tarvok_TailRotor& tail = model->tailRotor;
    EXPECT_TRUE(tail.driven);
    EXPECT_EQ(tail.shaftTiltX, -70.0f);
    EXPECT_DOUBLE_EQ(tail.radius, 1.6764);
    EXPECT_NEAR(tail.bladeDihedral, 0.7500, 1e-4);
    EXPECT_EQ(tail.shaftTiltZ, 0.0f);
    EXPECT_EQ(tail.hubPosition.x, -9.624);
    EXPECT_EQ(tail.hubPosition.y, 1.075);
    EXPECT_EQ(tail.hubPosition.z, 0.521);
    EXPECT_DOUBLE_EQ(tail.rootChord, 0.246888);
    EXPECT_DOUBLE_EQ(tail.tipChord, 0.246888);
    EXPECT_EQ(tail.bladeMass, 10000.0f);
    EXPECT_EQ(tail.nominalRpm, 3319.0);
    EXPECT_EQ(tail.liftModifier, 0.5f);
    ASSERT_EQ(tail.blades.size(), 4u);
    // The tail blades keep the built-in polar.
    EXPECT_EQ(tail.blades[0]->airfoil.alpha.size(), Velmar::AirfoilTable().alpha.size());

    // The two halves share every dimension and differ only in this side flag, which sets the
    // direction in which they span.
    EXPECT_FALSE(model->rightStabilator.leftSide);
    EXPECT_TRUE(model->leftStabilator.leftSide);
    for (const Velmar::Wing* half : {&model->rightStabilator, &model->leftStabilator}) {
        EXPECT_EQ(half->length, 2.2f);
        EXPECT_EQ(half->rootChord, 1.0);
        EXPECT_EQ(half->tipChord, 0.75);
        EXPECT_EQ(half->rootPosition.x, -9.135f);
        EXPECT_EQ(half->rootPosition.y, -0.962f);
        EXPECT_EQ(half->segments.size(), 10u);
        EXPECT_EQ(half->airfoil.alpha.size(), 9u);
    }
    // The speeds are the start functions' business.
    EXPECT_EQ(main.rpm, 0.0);
    EXPECT_EQ(tail.rpm, 0.0);
}

TEST_F(HelicopterModelTest, SecondConfigureGivesTheSameConfiguredState) {
    // Before the second Configure, the model is made dirty on purpose: augmentation enabled,
    // inputs set, two cells damaged, the aircraft pitched and twenty frames run. The assertions
    // confirm that the state really changed, so the reset checks after Configure mean something.
    HotStart();
    model->mainRotor.sas1Enabled = true;
    model->tailRotor.fpsEnabled = true;
    model->tailRotor.headingHoldEnabled = true;
    model->tailRotor.headingHoldAngle = 10.0f;
    model->SetControlInputs(0.6, 0.2, -0.3, 0.4);
    model->damageCells[64] = 0.0f;
    model->damageCells[136] = 0.5f;
    state->body.pitch = 0.1;
    Frames(20);
    ASSERT_TRUE(model->initialized);
    ASSERT_NE(model->mainRotor.pitchSasTerm, 0.0);
    ASSERT_NE(model->tailRotor.afcs, 0.0);
    // A factor of 0.25 shows that the damage to cell 64 took effect during those frames.
    ASSERT_EQ(model->mainRotorIntegrityFactor, 0.25);
    // Settings are never reset by Configure.
    model->cyclicStrength = 123.0f;
    model->rightGunnerAzOffset = 1.0f;
    const double rpmBefore = model->mainRotor.rpm;

    // This is the second Configure. It must rebuild the blades and reset inputs, timers, factors
    // and augmentation terms, and it must also make the next step an initialising one.
    model->Configure();

    EXPECT_FALSE(model->initialized);
    ASSERT_EQ(model->damageCells.size(), 137u);
    for (float cell : model->damageCells) {
        EXPECT_EQ(cell, 1.0f);
    }
    EXPECT_EQ(model->collectiveInput, 0.0f);
    EXPECT_EQ(model->rollInput, 0.0f);
    EXPECT_EQ(model->pitchInput, 0.0f);
    EXPECT_EQ(model->pedalInput, 0.0f);
    EXPECT_EQ(model->rotorSpeedClampTimer, 0.0f);
    EXPECT_EQ(model->mainRotorIntegrityFactor, 1.0);
    EXPECT_EQ(model->tailRotorIntegrityFactor, 1.0);
    EXPECT_EQ(model->mainRotor.pitchSasTerm, 0.0);
    EXPECT_EQ(model->mainRotor.rollSasTerm, 0.0);
    EXPECT_EQ(model->tailRotor.afcs, 0.0);
    // Fresh blades with no flap state left from the earlier flight.
    ASSERT_EQ(model->mainRotor.blades.size(), 4u);
    ASSERT_EQ(model->tailRotor.blades.size(), 4u);
    // Both rotors are visited through the common rotor base so that the same checks on the blades
    // apply to each.
    for (Velmar::Rotor* rotor :
         {static_cast<Velmar::Rotor*>(&model->mainRotor), static_cast<Velmar::Rotor*>(&model->tailRotor)}) {
        for (const Velmar::RotorBlade* blade : rotor->blades) {
            EXPECT_EQ(blade->flapAngle, 0.0f);
            EXPECT_EQ(blade->segments.size(), 10u);
        }
    }
    EXPECT_EQ(model->mainRotor.blades[1]->airfoil.GetLiftCoefficient(-0.75), 0.0);
    EXPECT_DOUBLE_EQ(model->mainRotor.radius, 8.177784);
    EXPECT_EQ(model->rightStabilator.segments.size(), 10u);
    EXPECT_EQ(model->leftStabilator.segments.size(), 10u);
    EXPECT_EQ(model->cyclicStrength, 123.0f);
    EXPECT_EQ(model->rightGunnerAzOffset, 1.0f);
    EXPECT_EQ(model->mainRotor.rpm, rpmBefore);
}

TEST_F(HelicopterModelTest, ControlInputsAreStoredInSinglePrecision) {
    // Inputs arrive as doubles and are stored as floats. The expectations use float literals, and
    // the float cast of one third, so the rounding matches exactly.
    model->SetControlInputs(0.1, -0.2, 0.3, 1.0 / 3.0);
    EXPECT_EQ(model->collectiveInput, 0.1f);
    EXPECT_EQ(model->rollInput, -0.2f);
    EXPECT_EQ(model->pitchInput, 0.3f);
    EXPECT_EQ(model->pedalInput, static_cast<float>(1.0 / 3.0));
}

// --- The step -------------------------------------------------------------

TEST_F(HelicopterModelTest, SimulateBeforeAnyConfigureDoesNothing) {
    // This model is never configured: its fuselage stays unbound and Simulate leaves everything as
    // it was. That includes a 300 rpm speed, which stays untouched.
    HelicopterModel fresh;
    fresh.mainRotor.rpm = 300.0;
    fresh.ClearForces();
    fresh.Simulate(kDt);
    fresh.Simulate(kDt);
    EXPECT_FALSE(fresh.initialized);
    EXPECT_EQ(fresh.forceComponentCount, 0);
    EXPECT_TRUE(fresh.forceComponents.empty());
    EXPECT_EQ(fresh.mainRotor.rpm, 300.0);
    EXPECT_EQ(fresh.fuselage.flightState, nullptr);
}

TEST_F(HelicopterModelTest, FirstStepAfterConfigureOnlyInitialises) {
    // A 270 rpm speed is above nominal and would be clamped on a computing step. Because it is
    // still 270 after the frame, the clamp did not run on this first step.
    SetRotorSpeeds(270.0, 3400.0);
    model->SetControlInputs(0.5, 0.0, 0.0, 0.0);
    state->body.omega = Vec3(0.1, 0.1, 0.1); // would give a fuselage moment
    // This first frame only initialises: it binds the fuselage to the state and sets its force
    // scale, but lists no components. The totals stay at zero even though the body rates would
    // give a fuselage moment.
    Frame();

    EXPECT_TRUE(model->initialized);
    EXPECT_EQ(model->fuselage.forceScale, 7438.9149);
    EXPECT_EQ(model->fuselage.flightState, state);
    EXPECT_EQ(model->forceComponentCount, 0);
    EXPECT_TRUE(model->forceComponents.empty());
    EXPECT_EQ(model->totalForce.x, 0.0);
    EXPECT_EQ(model->totalForce.y, 0.0);
    EXPECT_EQ(model->totalForce.z, 0.0);
    EXPECT_EQ(model->totalMoment.x, 0.0);
    EXPECT_EQ(model->totalMoment.y, 0.0);
    EXPECT_EQ(model->totalMoment.z, 0.0);
    // Neither the clamp nor the rotors ran.
    EXPECT_EQ(model->mainRotor.rpm, 270.0);
    EXPECT_EQ(model->tailRotor.rpm, 3400.0);
    EXPECT_EQ(model->rotorSpeedClampTimer, 0.0f);

    // A second Configure makes the next step an initialising one again.
    Frame();
    ASSERT_GT(model->forceComponentCount, 0);
    model->Configure();
    Frame();
    EXPECT_EQ(model->forceComponentCount, 0);
}

TEST_F(HelicopterModelTest, ComputingStepListsMainTailRightLeftInThatOrder) {
    HotStart();
    model->SetControlInputs(0.6, 0.1, 0.1, 0.2);
    // A forward speed of 20 m/s gives the fuselage drag checked below and gives the stabilators
    // airflow to act on.
    state->body.velocity = Vec3(20.0, 0.0, 0.0);
    Frames(10);

    const std::vector<Velmar::ForcePoint>& list = model->forceComponents;
    const Velmar::Rotor& tail = model->tailRotor;
    const Velmar::Wing& right = model->rightStabilator;
    const Velmar::Wing& left = model->leftStabilator;
    // The tail rotor lists 40 points, one for each segment of its four ten-segment blades; each
    // stabilator half lists one point per segment.
    ASSERT_EQ(tail.forcePoints.size(), 40u);
    ASSERT_EQ(right.forcePoints.size(), 10u);
    ASSERT_EQ(left.forcePoints.size(), 10u);
    ASSERT_EQ(list.size(), ExpectedComponentCount());
    EXPECT_EQ(model->forceComponentCount, static_cast<int32_t>(list.size()));

    // The main rotor: thrust vector at the hub.
    EXPECT_EQ(list[0].force.x, model->mainRotor.thrustVector.x);
    EXPECT_EQ(list[0].force.y, model->mainRotor.thrustVector.y);
    EXPECT_EQ(list[0].force.z, model->mainRotor.thrustVector.z);
    EXPECT_GT(list[0].force.y, 10000.0);
    EXPECT_EQ(list[0].point.x, 0.413);
    EXPECT_EQ(list[0].point.y, 1.032);
    EXPECT_EQ(list[0].point.z, 0.0);

    size_t index = 1;
    // After the main entry, the list copies the tail rotor's points, then the right half's, then
    // the left half's, value for value and point for point.
    for (const std::vector<Velmar::ForcePoint>* part :
         {&tail.forcePoints, &right.forcePoints, &left.forcePoints}) {
        for (const Velmar::ForcePoint& expected : *part) {
            ASSERT_LT(index, list.size());
            EXPECT_EQ(list[index].force.x, expected.force.x) << index;
            EXPECT_EQ(list[index].force.y, expected.force.y) << index;
            EXPECT_EQ(list[index].force.z, expected.force.z) << index;
            EXPECT_EQ(list[index].point.x, expected.point.x) << index;
            EXPECT_EQ(list[index].point.y, expected.point.y) << index;
            EXPECT_EQ(list[index].point.z, expected.point.z) << index;
            ++index;
        }
    }
    // The right half spans toward +z, the left toward −z.
    EXPECT_GT(list[1 + 40 + 9].point.z, 0.0);
    EXPECT_LT(list[1 + 40 + 10 + 9].point.z, 0.0);

    // The total force is the fuselage's alone.
    EXPECT_EQ(model->totalForce.x, model->fuselage.force.x);
    EXPECT_EQ(model->totalForce.y, model->fuselage.force.y);
    EXPECT_EQ(model->totalForce.z, model->fuselage.force.z);
    EXPECT_LT(model->totalForce.x, 0.0); // drag at 20 m/s

    // ClearForces drops what the host did not collect.
    model->forceComponentCount = 5;
    model->ClearForces();
    EXPECT_EQ(model->forceComponentCount, 0);
    EXPECT_TRUE(model->forceComponents.empty());
    EXPECT_EQ(model->totalForce.x, 0.0);
    EXPECT_EQ(model->totalMoment.x, 0.0);
}

// Damage cells to set (cell, health) and the integrity factors they give.
struct IntegrityCase {
    std::string name;
    std::vector<std::pair<int, float>> cells;
    double mainFactor;
    double tailFactor;
};

// This lets gtest print a case by its name instead of by its bytes.
void PrintTo(const IntegrityCase& c, std::ostream* os) {
    *os << c.name;
}

class HelicopterModelIntegrityTest : public HelicopterModelTest,
                                     public ::testing::WithParamInterface<IntegrityCase> {};

TEST_P(HelicopterModelIntegrityTest, FactorsFollowTheDamageCells) {
    const IntegrityCase& c = GetParam();
    HotStart();
    model->SetControlInputs(0.5, 0.0, 0.0, 0.0);
    for (const auto& cell : c.cells) {
        model->damageCells[static_cast<size_t>(cell.first)] = cell.second;
    }
    // Three frames are run because the first only initialises, so the factors are computed on the
    // later frames.
    Frames(3);

    EXPECT_DOUBLE_EQ(model->mainRotorIntegrityFactor, c.mainFactor);
    EXPECT_DOUBLE_EQ(model->tailRotorIntegrityFactor, c.tailFactor);
    EXPECT_TRUE(OutputsFinite());
    // The factors scale the main thrust and every tail-rotor component; the
    // components stay in the list even at zero.
    const std::vector<Velmar::ForcePoint>& list = model->forceComponents;
    ASSERT_EQ(list.size(), ExpectedComponentCount());
    // The main factor scales the thrust entry's y force. The tail factor scales the z force of
    // every tail-rotor entry, and all of those entries stay in the list even when the factor is 0.
    EXPECT_EQ(list[0].force.y, c.mainFactor * model->mainRotor.thrustVector.y);
    for (size_t i = 0; i < model->tailRotor.forcePoints.size(); ++i) {
        EXPECT_EQ(list[1 + i].force.z, c.tailFactor * model->tailRotor.forcePoints[i].force.z);
    }
}

// Each test is named after its case's name, so every name must be a distinct valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Cells, HelicopterModelIntegrityTest,
    ::testing::Values(
        IntegrityCase{"AllIntact", {}, 1.0, 1.0},
        IntegrityCase{"AllInnerSectionsGone", {{64, 0.f}, {67, 0.f}, {70, 0.f}, {73, 0.f}}, 0.0, 1.0},
        IntegrityCase{"OuterSectionOfBladeOne", {{66, 0.f}}, 0.95, 1.0},
        IntegrityCase{"CentreSectionHalf", {{65, 0.5f}}, 0.875, 1.0},
        IntegrityCase{"OneInnerOneCentre", {{70, 0.f}, {74, 0.f}}, 0.0, 1.0},
        IntegrityCase{"OneInnerOneOuter", {{73, 0.f}, {75, 0.f}}, 0.2, 1.0},
        IntegrityCase{"TailRotorGone", {{136, 0.f}}, 1.0, 0.0},
        IntegrityCase{"TailRotorHalf", {{136, 0.5f}}, 1.0, 0.5},
        IntegrityCase{"OtherCellsIgnored", {{63, 0.f}, {76, 0.f}, {135, 0.f}, {0, 0.f}}, 1.0, 1.0},
        // Host values outside 0..1 are held at the ends; one that is no number
        // counts as intact.
        IntegrityCase{"OutOfRangeHeldAtTheEnds", {{64, 2.0f}, {65, -1.0f}, {136, 7.0f}}, 0.75, 1.0},
        IntegrityCase{"NegativeTailCell", {{136, -3.0f}}, 1.0, 0.0},
        IntegrityCase{
            "NotANumberCountsAsIntact",
            {{64, std::numeric_limits<float>::quiet_NaN()}, {136, std::numeric_limits<float>::infinity()}},
            1.0,
            1.0}),
    [](const ::testing::TestParamInfo<IntegrityCase>& info) { return info.param.name; });

// Each rotor moment reaching the total is 0.2 times the main rotor's moment about that axis. The y
// moment is the fuselage's alone.
TEST_F(HelicopterModelTest, RotorMomentsAreFifthOfTheRotorsAndReducedByGearLoad) {
    HotStart();
    model->SetControlInputs(0.5, 0.8, -0.8, 0.0);
    Frames(10);
    const double mx = 0.2 * model->mainRotor.totalMomentX;
    const double mz = 0.2 * model->mainRotor.totalMomentZ;
    // These assertions make sure both moments are large enough that the gear-load reduction below
    // can be seen.
    ASSERT_GT(std::fabs(mx), 100.0);
    ASSERT_GT(std::fabs(mz), 100.0);
    EXPECT_EQ(model->totalMoment.x, mx + model->fuselage.moment.x);
    EXPECT_EQ(model->totalMoment.y, model->fuselage.moment.y);
    EXPECT_EQ(model->totalMoment.z, mz + model->fuselage.moment.z);

    // Legs 1 and 2 carry g / 10; leg 0 and 3 do not count here.
    const double smaller = std::fmin(std::fabs(mx), std::fabs(mz));
    // The leg load is chosen so that g = 10 × (2 × smaller / 40) = smaller / 2. That is below both
    // moments, so each moment is reduced but neither reaches zero.
    const double legLoad = smaller / 40.0; // g = 10 × 2 × legLoad = smaller / 2
    // Legs 0 and 3 get loads large enough to cancel both moments if they counted, so equal totals
    // show that only legs 1 and 2 are read.
    state->gear[0].actingForce.y = 1.0e6;
    state->gear[1].actingForce.y = legLoad;
    state->gear[2].actingForce.y = legLoad;
    state->gear[3].actingForce.y = 1.0e6;
    Frame();
    const double g = 10.0 * (legLoad + legLoad);
    const double rx = 0.2 * model->mainRotor.totalMomentX;
    const double rz = 0.2 * model->mainRotor.totalMomentZ;
    // Each moment moves toward zero by g and stops at zero without crossing it. For example, with
    // g = 100, 300 becomes 200 and −50 becomes 0.
    auto reduced = [g](double m) { return m > 0.0 ? std::fmax(m - g, 0.0) : std::fmin(m + g, 0.0); };
    EXPECT_EQ(model->totalMoment.x, reduced(rx) + model->fuselage.moment.x);
    EXPECT_EQ(model->totalMoment.z, reduced(rz) + model->fuselage.moment.z);
    EXPECT_NE(reduced(rx), 0.0);

    // Legs pulled downward carry no load: the moments are not pushed away
    // from zero.
    state->gear[1].actingForce.y = -5.0;
    state->gear[2].actingForce.y = -5.0;
    Frame();
    EXPECT_EQ(model->totalMoment.x, 0.2 * model->mainRotor.totalMomentX + model->fuselage.moment.x);
    EXPECT_EQ(model->totalMoment.z, 0.2 * model->mainRotor.totalMomentZ + model->fuselage.moment.z);

    // A gear load beyond both moments leaves only the fuselage moment.
    state->gear[1].actingForce.y = 1.0e6;
    state->gear[2].actingForce.y = 1.0e6;
    Frame();
    EXPECT_EQ(model->totalMoment.x, model->fuselage.moment.x);
    EXPECT_EQ(model->totalMoment.y, model->fuselage.moment.y);
    EXPECT_EQ(model->totalMoment.z, model->fuselage.moment.z);
}

TEST_F(HelicopterModelTest, StartUpClampHoldsOverspeedForFiveSecondsOfActing) {
    // Below nominal speed the clamp does not act and its time is not used up.
    SetRotorSpeeds(250.0, 3216.0);
    model->SetControlInputs(0.5, 0.0, 0.0, 0.0);
    Frames(21);
    EXPECT_LT(model->mainRotor.rpm, 258.0);
    EXPECT_EQ(model->rotorSpeedClampTimer, 0.0f);

    // An overspeed is set back to nominal (the rotor then runs on from there).
    // The clamp sets the tail rotor to its nominal speed as well, but the tail
    // rotor is driven: its speed becomes its target right after, whatever the
    // clamp left, so no output shows that part.
    model->mainRotor.targetRpm = 258.0;
    model->tailRotor.targetRpm = 3319.0;
    model->mainRotor.rpm = 270.0;
    // Forcing 270 rpm for one frame brings the speed back near nominal and adds one step to the
    // timer.
    Frame();
    EXPECT_EQ(model->rotorSpeedClampTimer, kDt);
    EXPECT_LT(model->mainRotor.rpm, 260.0);

    // Overspeed again every frame: clamped until 5 s of clamping are used.
    int clamped = 1;
    // The clamped count allows one frame either way because the timer accumulates float steps. The
    // cap of 200 stops the loop if the timer never reaches the clamp time.
    while (model->rotorSpeedClampTimer < model->rotorSpeedClampTime && clamped < 200) {
        model->mainRotor.rpm = 270.0;
        Frame();
        EXPECT_LT(model->mainRotor.rpm, 260.0);
        ++clamped;
    }
    EXPECT_GE(clamped, 100);
    EXPECT_LE(clamped, 101);

    // With the clamping time used up, the overspeed is no longer pulled back.
    model->mainRotor.rpm = 270.0;
    Frame();
    EXPECT_GT(model->mainRotor.rpm, 260.0);

    // Configure re-arms it.
    model->Configure();
    Frame();
    model->mainRotor.rpm = 270.0;
    Frame();
    EXPECT_LT(model->mainRotor.rpm, 260.0);
}

TEST_F(HelicopterModelTest, StabilatorDownwashFollowsCollectiveAndRotorSpeed) {
    struct Case {
        double collective;
        double rpm; // main rotor
        // The expected values follow collective × −30 × rpm / 258. For example, a collective of
        // 0.5 at 129 rpm gives 0.5 × −30 × 0.5 = −7.5, and a collective of zero gives no downwash
        // at any speed.
        double downwashY;
    };
    // Computed in double from the float input: 0.6 as a float gives
    // −18.0000007…, not the −18 of a single-precision product.
    const Case cases[] = {{0.0, 258.0, 0.0},
                          {0.0, 400.0, 0.0},
                          {1.0, 258.0, -30.0},
                          {0.5, 129.0, -7.5},
                          {0.6, 258.0, static_cast<double>(0.6f) * -30.0},
                          {0.35, 258.0, static_cast<double>(0.35f) * -30.0}};
    for (const Case& c : cases) {
        // SetUp is run again so that each case starts from a freshly configured model and a reset
        // state.
        SetUp();
        SetRotorSpeeds(c.rpm, 3319.0);
        // A driven rotor's speed becomes its target. Together with a used-up clamp timer, this
        // keeps 400 rpm from being pulled back to 258.
        model->mainRotor.driven = true;                           // hold the speed exactly
        model->rotorSpeedClampTimer = model->rotorSpeedClampTime; // keep 400 rpm
        model->SetControlInputs(c.collective, 0.0, 0.0, 0.0);
        Frames(2);
        for (const Velmar::Wing* half : {&model->rightStabilator, &model->leftStabilator}) {
            EXPECT_EQ(half->downwash.x, 0.0);
            EXPECT_EQ(half->downwash.y, c.downwashY) << c.collective << " " << c.rpm;
            EXPECT_EQ(half->downwash.z, 0.0);
            // Both halves carry lift and drag modifiers of 0.25 on these steps.
            EXPECT_EQ(half->liftModifier, 0.25f);
            EXPECT_EQ(half->dragModifier, 0.25f);
        }
    }
}

// --- Robustness -----------------------------------------------------------

TEST_F(HelicopterModelTest, ColdStartAtRestThenSpunUpStaysFinite) {
    // Exactly at rest in still air, collective 0, both rotors stopped.
    SetRotorSpeeds(0.0, 0.0);
    // Zero radar altitude places the aircraft on the surface with both rotors stopped, the hardest
    // start for the rotor's inflow and speed terms.
    state->radarAltitude = 0.0;
    for (int i = 0; i < 40; ++i) {
        Frame();
        ASSERT_TRUE(OutputsFinite()) << "stopped, frame " << i;
    }
    // Spin up to nominal over 10 s, then lift the collective.
    for (int i = 0; i <= 200; ++i) {
        // The main target ramps linearly over 201 frames, about ten seconds, from 0 to 258 rpm.
        // The tail target follows the main rotor's actual speed, as the frame loop sets it.
        model->mainRotor.targetRpm = 258.0 * i / 200.0;
        model->tailRotor.targetRpm = model->mainRotor.rpm / 2.58 * 33.19;
        Frame();
        ASSERT_TRUE(OutputsFinite()) << "spin-up, frame " << i;
    }
    EXPECT_NEAR(model->mainRotor.rpm, 258.0, 1.0);
    model->SetControlInputs(0.6, 0.0, 0.0, 0.0);
    for (int i = 0; i < 60; ++i) {
        Frame();
        ASSERT_TRUE(OutputsFinite()) << "collective up, frame " << i;
    }
    // Sixty frames at 0.6 collective must build more than 10 kN of main thrust, which shows the
    // spun-up model produces lift.
    EXPECT_GT(model->forceComponents[0].force.y, 10000.0);
}

TEST_F(HelicopterModelTest, AtRestInStillAirWithRotorsTurningStaysFinite) {
    HotStart();
    // 0.5 m above ground, with rotors at nominal speed and no motion, stays finite, including the
    // main rotor's induced velocity.
    state->radarAltitude = 0.5;
    for (int i = 0; i < 100; ++i) {
        Frame();
        ASSERT_TRUE(OutputsFinite()) << "frame " << i;
    }
    EXPECT_TRUE(std::isfinite(model->mainRotor.inducedVelocity));
}

// A host state held for a few frames before sound input returns.
struct BadInputCase {
    std::string name;
    // A capture-less lambda converts to this pointer. It may change the state, the step, or both,
    // for one frame.
    void (*apply)(FlightState& state, float& dt);
};

void PrintTo(const BadInputCase& c, std::ostream* os) {
    *os << c.name;
}

class HelicopterModelBadInputTest : public HelicopterModelTest,
                                    public ::testing::WithParamInterface<BadInputCase> {};

TEST_P(HelicopterModelBadInputTest, SoundInputAfterwardsGivesFiniteForces) {
    HotStart();
    model->SetControlInputs(0.5, 0.1, -0.1, 0.1);
    state->body.velocity = Vec3(15.0, 0.0, 0.0);
    // Twenty sound frames at 15 m/s set up a flying state before the bad input, and the assertion
    // shows that state was already finite.
    Frames(20);
    ASSERT_TRUE(OutputsFinite());

    // The rotor speeds are left to the model; only the targets are handed in
    // every frame, as the frame loop does.
    for (int i = 0; i < 5; ++i) {
        // The step is local to each frame, so a bad step lasts only the five corrupted frames.
        float dt = kDt;
        GetParam().apply(*state, dt);
        FrameWithRotorTargets(dt);
    }

    // The body is replaced by a default kinematic state, which clears bad velocity, wind, rates
    // and attitude. The forward speed is then set again.
    SetSoundState();
    state->body.velocity = Vec3(15.0, 0.0, 0.0);
    for (int i = 0; i < 40; ++i) {
        FrameWithRotorTargets(kDt);
    }
    EXPECT_TRUE(OutputsFinite());
    // The rotor speed, thrust and forces must recover, so the model must not keep a NaN or
    // infinity from the bad frames.
    EXPECT_TRUE(std::isfinite(model->mainRotor.rpm));
    EXPECT_GT(model->forceComponents[0].force.y, 10000.0);
}

// Named constants keep the case list short; both are constant expressions, so the lambdas can use
// them without captures.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    States, HelicopterModelBadInputTest,
    ::testing::Values(
        BadInputCase{"NaNVelocity", [](FlightState& s, float&) { s.body.velocity = Vec3(kNaN, kNaN, kNaN); }},
        BadInputCase{"InfiniteVelocity",
                     [](FlightState& s, float&) { s.body.velocity = Vec3(kInf, -kInf, kInf); }},
        BadInputCase{"NaNWind", [](FlightState& s, float&) { s.body.wind = Vec3(kNaN, 0.0, 0.0); }},
        BadInputCase{"NaNRates", [](FlightState& s, float&) { s.body.omega = Vec3(kNaN, kNaN, kNaN); }},
        BadInputCase{"InfiniteYawRate", [](FlightState& s, float&) { s.body.omega = Vec3(0.0, kInf, 0.0); }},
        BadInputCase{"NaNAttitude",
                     [](FlightState& s, float&) {
                         s.body.pitch = kNaN;
                         s.body.roll = kNaN;
                         s.body.attitude = Vec3(kNaN, kNaN, kNaN);
                     }},
        BadInputCase{"NaNDensity", [](FlightState& s, float&) { s.density = kNaN; }},
        BadInputCase{"ZeroDensity", [](FlightState& s, float&) { s.density = 0.0; }},
        BadInputCase{"NaNAltitude", [](FlightState& s, float&) { s.radarAltitude = kNaN; }},
        BadInputCase{"BelowSurface", [](FlightState& s, float&) { s.radarAltitude = -100.0; }},
        BadInputCase{"NaNGearLoad", [](FlightState& s, float&) { s.gear[1].actingForce.y = kNaN; }},
        BadInputCase{"NaNInertia",
                     [](FlightState& s, float&) { s.massState.momentOfInertia = Vec3(kNaN, kNaN, kNaN); }},
        BadInputCase{"ZeroStep", [](FlightState&, float& dt) { dt = 0.0f; }},
        BadInputCase{"NegativeStep", [](FlightState&, float& dt) { dt = -0.05f; }},
        BadInputCase{"NaNStep",
                     [](FlightState&, float& dt) { dt = std::numeric_limits<float>::quiet_NaN(); }},
        BadInputCase{"InfiniteStep",
                     [](FlightState&, float& dt) { dt = std::numeric_limits<float>::infinity(); }}),
    [](const ::testing::TestParamInfo<BadInputCase>& info) { return info.param.name; });

TEST_F(HelicopterModelTest, RotorSpeedNotANumberRecoversOnceTheSpeedIsSound) {
    HotStart();
    model->SetControlInputs(0.5, 0.0, 0.0, 0.0);
    Frames(10);
    // Speeds and targets are set to NaN directly for three frames, then restored to nominal. After
    // forty frames the outputs must be finite again with thrust back above 10 kN.
    SetRotorSpeeds(kNaN, kNaN);
    Frames(3);
    SetRotorSpeeds(258.0, 3319.0);
    Frames(40);
    EXPECT_TRUE(OutputsFinite());
    EXPECT_GT(model->forceComponents[0].force.y, 10000.0);
}

} // namespace
