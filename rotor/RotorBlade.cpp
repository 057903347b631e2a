#include "rotor/RotorBlade.h"

#include "core/FlightState.h"
#include "core/Interpolation.h"
#include "core/MathUtil.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace Velmar {

namespace {

// Ground-effect speed factor against horizontal airspeed in knots: full in
// the hover and at low speed, gone from 30 knots.
const double kGroundEffectSpeeds[3] = {0.0, 16.0, 30.0};
const double kGroundEffectShares[3] = {1.0, 1.0, 0.0};

} // namespace

RotorBlade::RotorBlade() = default;

void RotorBlade::SetAirfoil(AirfoilTable table) {
    airfoil = std::move(table);
    for (BladeSegment& segment : segments) {
        segment.SetAirfoil(airfoil);
    }
}

double RotorBlade::GetLength() {
    return length;
}

double RotorBlade::GetChord(double r) {
    if (tipChord > 0.0) {
        return Lerp(rootChord, tipChord, r / length);
    }
    return rootChord;
}

double RotorBlade::GetTwist(double) {
    return 0.0;
}

double RotorBlade::GetDihedral() {
    return dihedral;
}

double RotorBlade::GetFlappingAngle() {
    return flappingAngle;
}

void RotorBlade::SetFlappingAngle(double angle) {
    flappingAngle = static_cast<float>(angle);
}

void RotorBlade::SetLength(double newLength) {
    length = newLength;
}

void RotorBlade::SetDihedral(double angle) {
    dihedral = angle;
}

void RotorBlade::SetAirflow(const Vec3& newAirflow) {
    airflow = newAirflow;
}

void RotorBlade::CreateSegments() {
    flightState = FlightState::GetInstance();
    // Tops the list up to segmentCount, so a repeated call never grows the
    // blade beyond its segment count.
    while (static_cast<int64_t>(segments.size()) < static_cast<int64_t>(segmentCount)) {
        BladeSegment segment;
        segment.Init();
        segments.push_back(std::move(segment));
    }
}

void RotorBlade::SetMass(double newMass) {
    mass = newMass;
}

void RotorBlade::ClearForceSamples() {
    sampleCount = 0;
    forceSamples.clear();
}

void RotorBlade::UpdateTangentialSpeed(double r) {
    const double yawRate = flightState != nullptr ? flightState->body.omega.y : 0.0;
    tangentialSpeed = r * (rpm * 2.0 * pi / 60.0 + yawRate);
}

std::vector<BladeForceSample> RotorBlade::Calculate(double /*dt*/, bool recordSamples) {
    CalculatePass(recordSamples);
    return forceSamples;
}

void RotorBlade::CalculatePass(bool recordSamples) {
    totalLift = 0.0;
    totalThrust = 0.0;
    totalTorque = 0.0;
    totalMoment = 0.0;
    const double dr = GetLength() / segmentCount;
    const double groundEffect = GetGroundEffectCoefficient();
    const double omega = RpmToRadPerSec(rpm);

    // Only segments that exist take part, should the list be shorter than
    // segmentCount (CreateSegments not yet called).
    int32_t count = segmentCount;
    if (static_cast<int64_t>(segments.size()) < static_cast<int64_t>(count)) {
        count = static_cast<int32_t>(segments.size());
    }

    // The ETL terms that do not depend on the segment.
    const EtlTerms etl = GetEtlTerms();
    // The flap angle is held in degrees yet is scaled by 180/π once more
    // here; the cone angle is therefore not dihedral + flapAngle. The angle
    // stays the same over a pass, and from one pass to the next while the
    // flap angle does: coneTrig keeps its sine and cosine and redoes them
    // whenever it is not the angle last taken, to the bit.
    const double cone = GetDihedral() + RadToDeg(flapAngle);
    coneTrig.Update(cone);

    double stiffness = 0.0; // centrifugal flap stiffness of the outermost segment
    for (int32_t i = 0; i < count; ++i) {
        BladeSegment& segment = segments[static_cast<std::size_t>(i)];
        const double r = (dr / 2.0) * (2 * i + 1);
        const double chord = static_cast<float>(GetChord(r));
        UpdateTangentialSpeed(r);
        const double uT = tangentialSpeed;

        segment.pitch = DegToRad(wingPitch + GetTwist(r));
        segment.airflow = Vec2(airflow.x + uT, -airflow.y);
        segment.chord = chord;
        segment.v = uT;
        segment.station = r;
        segment.tipRadius = length;
        segment.width = dr;
        segment.inducedVelocity = inducedVelocity + EtlEffect(etl, i) * etlInflowModifier;
        segment.Calculate();

        const double sampleLift = segment.lift * liftModifier;
        const double scaledDrag = segment.drag * dragModifier;
        // Only the part of the in-plane force that drives the blade goes into
        // the sample; the resisting part reaches the rotor through totalTorque.
        const double sampleDrag = scaledDrag < 0.0 ? scaledDrag : 0.0;

        Vec3 force(sampleDrag, sampleLift, 0.0);
        force.Rotate(Vec3(1.0, 0.0, 0.0), coneTrig.sinDown, coneTrig.cosDown);
        const Vec3 point(0.0, i * dr * coneTrig.sinUp, i * dr * coneTrig.cosUp);

        force.y += std::fabs(force.y) * groundEffect;
        force.x += std::fabs(force.x) * groundEffect;
        force.z += std::fabs(force.z) * groundEffect;

        if (recordSamples) {
            forceSamples.push_back(BladeForceSample{force, point});
            sampleCount += 1;
        }

        totalLift += segment.liftVector.Length();
        totalThrust += segment.lift + segment.lift * groundEffect;
        totalTorque += segment.drag;
        totalMoment += r * segment.lift;

        stiffness = (mass / segmentCount) * r * r * omega * omega;
    }

    // Quasi-static flapping: flap moment against centrifugal stiffness. A
    // stopped or massless blade has no stiffness and does not flap; a ratio
    // that is not a number (a non-finite flap moment) leaves no flap either.
    // An infinite ratio is bounded by the flap limit like any other.
    const double ratio = totalMoment / stiffness;
    if (stiffness == 0.0 || std::isnan(ratio)) {
        flapAngle = 0.0f;
    } else {
        const double beta = ClampBetween(ratio, -flapLimit, flapLimit);
        flapAngle = static_cast<float>(RadToDeg(beta));
    }
    double coneAngle = GetDihedral() + RadToDeg(flapAngle);
    if (std::fabs(totalMoment) < 1.0) {
        coneAngle = 0.0;
    }
    if (rpm < 100.0 && coneAngle < 0.0) {
        coneAngle = 0.0;
    }
    SetFlappingAngle(coneAngle);
}

double RotorBlade::GetGroundEffectCoefficient() {
    if (flightState == nullptr) {
        return 0.0;
    }
    const double h = flightState->radarAltitude;
    const double diameter = 2.0 * length;
    const double attitude =
        std::cos(flightState->body.pitch) * std::cos(flightState->body.roll - DegToRad(shaftTiltX));
    // Written as negated comparisons so that a NaN height or attitude also
    // gives no ground effect.
    if (!(attitude > 0.0) || !(h < diameter)) {
        return 0.0;
    }
    // At or below the surface the height factor is full: the power law has
    // that limit as h falls to zero and is undefined below it.
    double heightFactor = 1.0;
    if (h > 0.0) {
        heightFactor = ClampBetween(0.1 * std::pow(h / diameter, -1.5) - 0.05, 0.0, 1.0);
    }
    const double speedFactor = Interpolate(kGroundEffectShares, kGroundEffectSpeeds, 3,
                                           flightState->airspeedState.horizontalKnots.Length());
    const double smaller = speedFactor < attitude ? speedFactor : attitude;
    return smaller * heightFactor * 0.33;
}

double RotorBlade::GetEtlEffect(int32_t i) {
    return EtlEffect(GetEtlTerms(), i);
}

RotorBlade::EtlTerms RotorBlade::GetEtlTerms() const {
    EtlTerms terms;
    if (flightState == nullptr) {
        return terms;
    }
    terms.bound = true;
    const Vec3& velocity = flightState->airspeedState.velocity;
    const double flowDirection = RadToDeg(std::atan2(-velocity.z, velocity.x));
    const double relative = frameAzimuth - flowDirection - 90.0;
    terms.cosRelative = std::cos(DegToRad(relative));
    terms.knots = std::fabs(flightState->airspeedState.horizontalKnots.Length());
    return terms;
}

double RotorBlade::EtlEffect(const EtlTerms& terms, int32_t i) const {
    if (!terms.bound) {
        return 1.0;
    }
    const double x = terms.cosRelative * (i + 1) / segmentCount;
    const double threshold = 15.0 + (1.0 - x) / 2.0 * 10.0;
    return ClampBetween(1.0 - (terms.knots - threshold) / 10.0, 0.0, 1.0);
}

void RotorBlade::ConeTrig::Update(double cone) {
    std::uint64_t bits;
    std::memcpy(&bits, &cone, sizeof(bits));
    if (valid && bits == coneBits) {
        return;
    }
    valid = true;
    coneBits = bits;
    const double down = DegToRad(-cone);
    sinDown = std::sin(down);
    cosDown = std::cos(down);
    const double up = DegToRad(cone);
    sinUp = std::sin(up);
    cosUp = std::cos(up);
}

} // namespace Velmar
