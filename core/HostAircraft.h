#pragma once

#include <cstdint>

// Queries of the host's aircraft interface (the object that the host cockpit
// library's cockpit::c_LA returns) that the door gunners aim with. Both fill a
// 16-float position record: four rows of four floats, the first three the
// frame's axes as rows and the fourth its origin (host axes, metres).
//
// Each returns false, leaving the record untouched, when the host library is
// not loaded, lacks cockpit::c_LA, gives no interface, the interface lacks the
// operation or the operation gives no record.
class HostAircraft {
public:
    // Positions (from 0) of the two operations in the interface's table.
    static constexpr int kWorldPositionSlot = 38;   // (self) → record of the aircraft in world axes
    static constexpr int kConnectionPointSlot = 39; // (self, point, flags) → record along aircraft axes

    // Calls the operation at `slot` with no arguments besides the interface
    // itself, ignoring its result; false when any link of the chain is missing.
    static bool CallOperation(int slot);
    // The aircraft's world position record: its axes and origin in world axes.
    static bool ReadWorldPosition(float record[16]);
    // The position record of connection point `pointId` of the aircraft's
    // model; its translation row is the point's offset along the aircraft axes.
    static bool ReadConnectionPoint(std::uint8_t pointId, std::uint8_t flags, float record[16]);
};
