/*
 * Answers the aircraft interface's two position queries from module-level records that the
 * exported setters fill. InstallAircraftQueries overwrites two slots of an operations table, each
 * only when the table is long enough. WorldPosition returns the shared world record, or null while
 * it is marked unknown. ConnectionPointPosition records the flags it was given, then returns that
 * point's record or null.
 */
#include "host/AircraftQueries.h"

#include <cstdint>
#include <cstring>

namespace {

// Positions of the two operations in the aircraft interface's table.
constexpr int kWorldPositionSlot = 38;
constexpr int kConnectionPointSlot = 39;

constexpr float kIdentityRecord[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

float worldPosition[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
bool worldPositionKnown = true;

struct ConnectionPoint {
    bool known = false;
    float record[16] = {};
};
ConnectionPoint connectionPoints[256];
int lastConnectionPointFlags = -1;

const float* WorldPosition(void*) {
    return worldPositionKnown ? worldPosition : nullptr;
}

// pointId is a byte, so it always indexes within the 256 entries.
const float* ConnectionPointPosition(void*, std::uint8_t pointId, std::uint8_t flags) {
    lastConnectionPointFlags = flags;
    const ConnectionPoint& point = connectionPoints[pointId];
    return point.known ? point.record : nullptr;
}

} // namespace

void InstallAircraftQueries(void** operations, int count) {
    if (kWorldPositionSlot < count) {
        operations[kWorldPositionSlot] = reinterpret_cast<void*>(&WorldPosition);
    }
    if (kConnectionPointSlot < count) {
        operations[kConnectionPointSlot] = reinterpret_cast<void*>(&ConnectionPointPosition);
    }
}

extern "C" {

void standin_set_aircraft_position(const float* record) {
    std::memcpy(worldPosition, record != nullptr ? record : kIdentityRecord, sizeof(worldPosition));
}

void standin_set_aircraft_position_known(bool known) {
    worldPositionKnown = known;
}

void standin_set_connection_point(int pointId, const float* record) {
    if (pointId < 0 || pointId > 255) {
        return;
    }
    ConnectionPoint& point = connectionPoints[pointId];
    // A null record marks the point unknown but leaves its earlier floats in place.
    point.known = record != nullptr;
    if (record != nullptr) {
        std::memcpy(point.record, record, sizeof(point.record));
    }
}

int standin_last_connection_point_flags() {
    return lastConnectionPointFlags;
}
}
