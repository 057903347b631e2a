#include "rotor/Wing.h"

#include "core/FlightState.h"
#include "core/MathUtil.h"

#include <cstddef>
#include <utility>

namespace Velmar {

namespace {

// Number of segments taking part: segmentCount, or fewer when the list is
// shorter (segmentCount raised after CreateSegments, or no segments yet).
int32_t ActiveSegmentCount(const std::vector<std::unique_ptr<BladeSegment>>& segments, int32_t segmentCount) {
    if (static_cast<int64_t>(segments.size()) < static_cast<int64_t>(segmentCount)) {
        return static_cast<int32_t>(segments.size());
    }
    return segmentCount;
}

} // namespace

Wing::Wing() = default;

double Wing::GetLength() {
    return length;
}

double Wing::GetChord(double y) {
    if (tipChord > 0.0) {
        return Lerp(rootChord, tipChord, y / length);
    }
    return rootChord;
}

void Wing::SetLength(double newLength) {
    length = newLength;
}

void Wing::CreateSegments() {
    flightState = FlightState::GetInstance();
    // A segment keeps nothing from one evaluation to the next but its polar.
    // Only the first segmentCount segments ever take part, so a wing
    // configured again keeps the segments it has and adds only those still
    // missing: the segments taking part are the same as if a whole new set
    // had been appended, and the list does not grow with every configure.
    // A new segment has the built-in polar until SetAirfoil.
    for (int64_t i = static_cast<int64_t>(segments.size()); i < segmentCount; ++i) {
        std::unique_ptr<BladeSegment> segment = std::make_unique<BladeSegment>();
        segment->Init();
        segments.push_back(std::move(segment));
    }
}

void Wing::SetAirfoil(AirfoilTable table) {
    airfoil = std::move(table);
    const int32_t count = ActiveSegmentCount(segments, segmentCount);
    for (int32_t i = 0; i < count; ++i) {
        segments[static_cast<std::size_t>(i)]->SetAirfoil(airfoil);
    }
}

void Wing::SetDownwash(const Vec3& newDownwash) {
    downwash = newDownwash;
}

void Wing::ClearForcePoints() {
    forcePointCount = 0;
    forcePoints.clear();
}

std::vector<ForcePoint> Wing::Calculate(bool recordSamples) {
    CalculatePoints(recordSamples);
    return forcePoints;
}

void Wing::CalculatePoints(bool recordSamples) {
    const Vec3 velocity = flightState != nullptr ? flightState->airspeedState.velocity : Vec3();
    const double w = GetLength() / segmentCount;
    const double side = leftSide ? -1.0 : 1.0;
    const int32_t count = ActiveSegmentCount(segments, segmentCount);

    for (int32_t i = 0; i < count; ++i) {
        BladeSegment& segment = *segments[static_cast<std::size_t>(i)];
        const double y = (w / 2.0) * (2 * i + 1);
        const double chord = static_cast<float>(GetChord(y));

        segment.pitch = DegToRad(fixedAngleOfIncidence);
        segment.airflow = Vec2(velocity.x + downwash.x, -velocity.y + downwash.y);
        segment.v = (velocity + downwash).Length();
        segment.chord = chord;
        segment.station = y;
        segment.tipRadius = length;
        segment.width = w;
        segment.inducedVelocity = 0.0;
        segment.Calculate();

        const double lift = segment.lift * liftModifier;
        const double drag = segment.drag * dragModifier;
        // The drag output enters on +x, the lift on +y.
        const Vec3 force(drag, lift, 0.0);
        const Vec3 point = rootPosition + Vec3(0.0, 0.0, side * i * w);

        if (recordSamples) {
            forcePointCount += 1;
            forcePoints.push_back(ForcePoint{force, point});
        }
    }
}

} // namespace Velmar
