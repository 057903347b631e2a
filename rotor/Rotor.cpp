#include "rotor/Rotor.h"

#include "core/FlightState.h"
#include "core/Interpolation.h"
#include "core/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace Velmar {

Rotor::Rotor() = default;

Rotor::~Rotor() {
    ReleaseBlades();
}

void Rotor::ReleaseBlades() {
    // A blade normally sits both in a place and in the list; each is deleted
    // once.
    std::vector<RotorBlade*> owned;
    for (RotorBlade* blade : blades) {
        if (blade != nullptr && std::find(owned.begin(), owned.end(), blade) == owned.end()) {
            owned.push_back(blade);
        }
    }
    for (RotorBlade*& place : bladePlaces) {
        if (place != nullptr && std::find(owned.begin(), owned.end(), place) == owned.end()) {
            owned.push_back(place);
        }
        place = nullptr;
    }
    blades.clear();
    for (RotorBlade* blade : owned) {
        delete blade;
    }
}

std::vector<RotorBlade*> Rotor::GetBlades() {
    return blades;
}

void Rotor::Initialize() {
    flightState = FlightState::GetInstance();
    ClearForcePoints();
    inducedVelocity = 20.0f;
    // The blades of an earlier configuration are replaced, not kept.
    ReleaseBlades();
    CreateBlades();

    const std::vector<RotorBlade*> list = GetBlades();
    const int32_t n = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < n; ++i) {
        RotorBlade* blade = list[i];
        blade->SetDihedral(bladeDihedral);
        blade->rootChord = rootChord;
        blade->tipChord = tipChord;
        blade->SetLength(radius);
        blade->liftModifier = liftModifier;
        blade->azimuth = static_cast<double>(i) * 360.0 / static_cast<double>(n);
        blade->frameAzimuth = blade->azimuth + 90.0;
        blade->CreateSegments();
    }
}

void Rotor::SetInputs(double collectiveInput, double lateralInput, double longitudinalInput) {
    if (flightState == nullptr) {
        flightState = FlightState::GetInstance();
    }
    MoveToward(collective, collectiveInput, 3.0 * dt);
    MoveToward(lateralCyclic, lateralInput, 3.0 * dt);
    MoveToward(longitudinalCyclic, longitudinalInput, 3.0 * dt);
}

void Rotor::ClearForcePoints() {
    forcePoints.clear();
}

void Rotor::UpdateRotorSpeed() {
    ClearForcePoints();
    bladeCount = static_cast<int32_t>(blades.size());

    if (driven) {
        rpm = targetRpm;
    } else if (targetRpm > rpm) {
        rpm = targetRpm;
    } else {
        // At or above the target the rotor runs down against its load; the
        // resistance is largest at low speed.
        const double r = rpm / nominalRpm;
        const double k = ClampBetween(2.0 * (1.0 - r * r), 0.1, 1.0) * resistanceTorque;
        const double load = totalTorque * r + k;
        if (load > 0.0) {
            if (rpm < 40.0 && targetRpm == 0.0) {
                rpm = rpm - Max(load * rotorInertiaCoefficientDec * dt, 2.0 * dt);
            } else {
                rpm = rpm - load * rotorInertiaCoefficientDec * dt;
            }
        } else {
            rpm = rpm - load * rotorInertiaCoefficientInc * dt;
        }
    }
    // A frame with a non-finite load (non-finite rates or density) must not
    // stop the rotor for good: NaN compares false with every target, so the
    // speed would never come back. Such a speed resumes at the target.
    if (!std::isfinite(rpm)) {
        rpm = std::isfinite(targetRpm) ? targetRpm : 0.0;
    }
    if (rpm < 0.0) {
        rpm = 0.0;
    }

    animationPhase = static_cast<float>(animationPhase + rpm * dt / 60.0);
    if (animationPhase > 1.0f) {
        animationPhase = animationPhase - 1.0f;
    }
    // One turn taken off keeps an ordinary frame within 0..1; a step of more
    // than one extra turn (a long frame) or a negative step would walk the
    // phase away for good, so such a phase is brought back into one turn.
    if (!std::isfinite(animationPhase)) {
        animationPhase = 0.0f;
    } else if (animationPhase > 1.0f || animationPhase < 0.0f) {
        animationPhase = animationPhase - std::floor(animationPhase);
        // A tiny negative phase plus one turn rounds up to a whole turn.
        if (animationPhase >= 1.0f) {
            animationPhase = 0.0f;
        }
    }

    SolveInflow();

    rotorSpeedPercent = static_cast<float>(rpm / nominalRpm * 100.0);
}

double Rotor::GetThrustCoefficient(double lambda, double mu, double a) {
    const double inPlane = mu * std::tan(a) + lambda;
    return 2.0 * lambda * std::sqrt(mu * mu + inPlane * inPlane);
}

void Rotor::SolveInflow() {
    if (flightState == nullptr) {
        flightState = FlightState::GetInstance();
    }
    diskArea = pi * (radius * radius);
    tipSpeed = radius * (rpm * 2.0 * pi / 60.0 + flightState->body.omega.y);

    const double thrustCoefficient =
        std::fabs(totalLift) / (flightState->density * diskArea * (tipSpeed * tipSpeed));

    Vec3 v = flightState->airspeedState.velocity;
    v.RotateX(DegToRad(shaftTiltX));
    v.RotateZ(DegToRad(shaftTiltZ));

    // At rest in still air the quotient is 0/0; the plane then lies level,
    // which is the hover case of momentum theory.
    if (v.x == 0.0 && v.y == 0.0) {
        tipPathAngle = 0.0f;
    } else {
        tipPathAngle = static_cast<float>(std::atan(v.y / v.x));
    }
    advanceRatio = Vec3::Length(v) * static_cast<double>(std::cos(tipPathAngle)) / tipSpeed;

    double lambda = 0.0;
    if (inducedVelocity > 0.0f) {
        lambda = inducedVelocity / tipSpeed - 0.1;
    }
    if (lambda < 0.0) {
        lambda = 0.0;
    }

    // Three passes of a stepping search, each finer than the last; each pass
    // walks lambda up until the error grows or is small enough.
    const double steps[3] = {0.01, 0.001, 0.0001};
    const double stepBacks[3] = {0.01, 0.001, 0.0};
    const double pathAngle = std::fabs(static_cast<double>(tipPathAngle));
    for (int pass = 0; pass < 3; ++pass) {
        double previousError = 1.0;
        for (int32_t count = 0; count < inflowIterations; ++count) {
            const double error = thrustCoefficient - GetThrustCoefficient(lambda, advanceRatio, pathAngle);
            if (std::fabs(error) > std::fabs(previousError)) {
                break;
            }
            if (std::fabs(error) < 0.0001) {
                break;
            }
            lambda = lambda + steps[pass];
            previousError = error;
        }
        lambda = lambda - stepBacks[pass];
    }

    if (totalThrust <= 0.0 && lambda > 0.0) {
        lambda = 0.0;
    }

    // A target that is not finite (a tip speed of 0 with thrust left from the
    // last frame gives infinity times 0), an air velocity that is not finite
    // or totals that are not numbers leave no inflow to aim at.
    double target = lambda * tipSpeed;
    if (!std::isfinite(advanceRatio) || std::isnan(thrustCoefficient) || !std::isfinite(target)) {
        target = 0.0;
    }
    const float previous = inducedVelocity;
    MoveToward(inducedVelocity, target, 3.0 * dt);
    if (!std::isfinite(inducedVelocity)) {
        inducedVelocity = previous;
    }

    UpdateBlades();
}

void Rotor::UpdateBlades() {
    const std::vector<RotorBlade*>& list = blades;
    const double yawRate = flightState->body.omega.y;
    // Every blade's air velocity turns by the same shaft tilts; their sines
    // and cosines are taken once.
    const Vec3 xAxis(1.0, 0.0, 0.0);
    const Vec3 zAxis(0.0, 0.0, 1.0);
    const double tiltXAngle = DegToRad(shaftTiltX);
    const double tiltZAngle = DegToRad(shaftTiltZ);
    const double sinTiltX = std::sin(tiltXAngle);
    const double cosTiltX = std::cos(tiltXAngle);
    const double sinTiltZ = std::sin(tiltZAngle);
    const double cosTiltZ = std::cos(tiltZAngle);
    // bladeCount matches the list after UpdateRotorSpeed; a count that was
    // never refreshed must not spread the blades over an undefined angle.
    const double spreadCount =
        bladeCount > 0 ? static_cast<double>(bladeCount) : static_cast<double>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        RotorBlade* blade = list[i];
        blade->liftModifier = liftModifier;
        blade->dragModifier = dragModifier;
        blade->shaftTiltX = shaftTiltX;
        blade->inducedVelocity = inducedVelocity;
        blade->SetMass(bladeMass);
        blade->etlInflowModifier = etlInflowModifier;

        const double psi = DegToRad(360.0 / spreadCount * static_cast<double>(i));
        Vec3 a = flightState->airspeedState.velocity;
        // The yaw rate moves the hub sideways.
        a.z = a.z - hubPosition.x * yawRate;
        a.x = a.x * inflowModifierX;
        a.y = a.y * inflowModifierY;
        a.z = a.z * inflowModifierZ;
        a.Rotate(xAxis, sinTiltX, cosTiltX);
        a.Rotate(zAxis, sinTiltZ, cosTiltZ);
        const double c = std::cos(psi);
        const double s = std::sin(psi);
        blade->SetAirflow(Vec3(a.x * c + a.z * s, a.y, a.z * c + a.x * s));
    }
}

std::vector<ForcePoint> Rotor::Simulate(double timeStep, bool /*record*/) {
    SimulateStep(timeStep);
    return forcePoints;
}

void Rotor::SimulateStep(double timeStep) {
    dt = timeStep;
    totalLift = 0.0;
    totalThrust = 0.0;
    totalTorque = 0.0;
    totalMomentX = 0.0;
    totalMomentZ = 0.0;
    thrustVector = Vec3(0.0, 0.0, 0.0);
    if (std::isnan(rpm)) {
        return;
    }
    if (flightState == nullptr) {
        flightState = FlightState::GetInstance();
    }

    // The vertical gear forces pull the cyclic lift differences toward 0.
    double gearLoad = 0.0;
    for (int leg = 0; leg < 3; ++leg) {
        gearLoad += flightState->gear[leg].actingForce.y;
    }

    // The shaft tilts turn every force point back into body axes by the same
    // angles; their sines and cosines are taken once.
    const Vec3 xAxis(1.0, 0.0, 0.0);
    const Vec3 yAxis(0.0, 1.0, 0.0);
    const Vec3 zAxis(0.0, 0.0, 1.0);
    const double tiltXAngle = DegToRad(-shaftTiltX);
    const double tiltZAngle = DegToRad(-shaftTiltZ);
    const double sinTiltX = std::sin(tiltXAngle);
    const double cosTiltX = std::cos(tiltXAngle);
    const double sinTiltZ = std::sin(tiltZAngle);
    const double cosTiltZ = std::cos(tiltZAngle);

    const std::vector<RotorBlade*>& list = blades;
    for (size_t i = 0; i < list.size(); ++i) {
        RotorBlade* blade = list[i];
        double pitch = GetCollectivePitch();

        // Collective pass: the base forces, kept while the blade runs its
        // other passes.
        blade->wingPitch = pitch;
        blade->rpm = rpm;
        blade->ClearForceSamples();
        blade->CalculatePass(true);
        collectivePass.assign(blade->forceSamples.begin(), blade->forceSamples.end());

        // Second collective pass: the totals.
        blade->wingPitch = pitch;
        blade->rpm = rpm;
        blade->ClearForceSamples();
        if (rpm != 0.0) {
            blade->CalculatePass(true);
            totalLift += blade->totalLift;
            totalThrust += blade->totalThrust;
            totalTorque += blade->totalTorque;
        }

        pitch = pitch + GetLateralCyclicPitch(blade->wingPitch, blade->azimuth);
        pitch = pitch + GetLongitudinalCyclicPitch(blade->wingPitch, blade->azimuth);

        // Full pass with the cyclic pitch.
        blade->wingPitch = pitch;
        blade->rpm = rpm;
        blade->ClearForceSamples();
        if (rpm == 0.0) {
            continue;
        }
        blade->CalculatePass(true);
        const std::vector<BladeForceSample>& fullPass = blade->forceSamples;

        const size_t count = std::min(collectivePass.size(), fullPass.size());
        const double phi = DegToRad(blade->frameAzimuth);
        const double sinPhi = std::sin(phi);
        const double cosPhi = std::cos(phi);
        totalMomentX += blade->totalMoment * -cosPhi;
        totalMomentZ += blade->totalMoment * sinPhi;

        for (size_t j = 0; j < count; ++j) {
            Vec3 difference = fullPass[j].force - collectivePass[j].force;
            if (difference.y > 0.0) {
                difference.y = difference.y - gearLoad;
                if (difference.y < 0.0) {
                    difference.y = 0.0;
                }
            } else if (difference.y < 0.0) {
                difference.y = difference.y + gearLoad;
                if (difference.y > 0.0) {
                    difference.y = 0.0;
                }
            }

            const Vec3& base = collectivePass[j].force;
            Vec3 force(base.x * collectiveForceModifier + difference.x * cyclicForceModifier,
                       base.y * collectiveForceModifier + difference.y * cyclicForceModifier,
                       base.z * collectiveForceModifier + difference.z * cyclicForceModifier);
            force.Rotate(yAxis, sinPhi, cosPhi);
            force.Rotate(xAxis, sinTiltX, cosTiltX);
            force.Rotate(zAxis, sinTiltZ, cosTiltZ);

            Vec3 point = collectivePass[j].point;
            RotateAboutPoint(point, Vec3(0.0, 0.0, 0.0), yAxis, sinPhi, cosPhi);
            point.Rotate(xAxis, sinTiltX, cosTiltX);
            point.Rotate(zAxis, sinTiltZ, cosTiltZ);
            point = hubPosition + point;

            ForcePoint entry;
            entry.force = force;
            entry.point = point;
            forcePoints.push_back(entry);
        }
    }

    // Tilt of the tip-path plane from the flapping of opposite blades; only
    // a four-blade rotor has the two opposite pairs this reads.
    double tiltA = 0.0;
    double tiltB = 0.0;
    if (list.size() == 4) {
        tiltA = (list[0]->GetFlappingAngle() - list[2]->GetFlappingAngle()) / 2.0;
        tiltB = (list[1]->GetFlappingAngle() - list[3]->GetFlappingAngle()) / 2.0;
    }

    // The inner cosine takes the x tilt in degrees as it stands.
    const double thrust = totalThrust * liftModifier;
    const double tiltZ = -shaftTiltZ + tiltA;
    const double tiltX = shaftTiltX + tiltB;
    thrustVector.y = thrust * std::cos(DegToRad(tiltZ) * std::cos(tiltX));
    thrustVector.x = -thrust * std::sin(DegToRad(tiltZ));
    thrustVector.z = thrust * std::sin(DegToRad(tiltX));
}

template <typename Value> float Rotor::SampleDisc(int32_t k, Value value) {
    const std::vector<RotorBlade*>& list = blades;
    if (list.empty()) {
        return 0.0f;
    }
    // Only blades that exist are sampled, whatever bladeCount holds.
    const int32_t n = static_cast<int32_t>(list.size());
    const double spacing = 360.0 / static_cast<double>(n);

    // Round the disc against the order of the blade azimuths, closing on
    // blade 0 at a full turn. A rotor of up to kStackSamples - 1 blades
    // samples into arrays on the stack; a larger one into the heap.
    constexpr size_t kStackSamples = 16;
    const size_t sampleCount = static_cast<size_t>(n) + 1;
    double angleStack[kStackSamples];
    double valueStack[kStackSamples];
    std::vector<double> angleHeap;
    std::vector<double> valueHeap;
    double* angles = angleStack;
    double* values = valueStack;
    if (sampleCount > kStackSamples) {
        angleHeap.resize(sampleCount);
        valueHeap.resize(sampleCount);
        angles = angleHeap.data();
        values = valueHeap.data();
    }
    angles[0] = DegToRad(0.0);
    values[0] = value(list[0]);
    for (int32_t m = 1; m < n; ++m) {
        angles[m] = DegToRad(static_cast<double>(m) * spacing);
        values[m] = value(list[n - m]);
    }
    angles[n] = DegToRad(360.0);
    values[n] = value(list[0]);

    const double psi = WrapDegrees((1.0 - animationPhase) * 360.0 + spacing -
                                   static_cast<double>(k) * spacing + animationOffset);
    return static_cast<float>(Interpolate(values, angles, n + 1, DegToRad(psi)));
}

float Rotor::GetFlappingAngle(int32_t k) {
    return SampleDisc(k, [](RotorBlade* blade) { return blade->GetFlappingAngle(); });
}

float Rotor::GetBladePitch(int32_t k) {
    return SampleDisc(k, [](RotorBlade* blade) { return blade->wingPitch; });
}

} // namespace Velmar
