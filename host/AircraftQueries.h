#pragma once

// The stand-in aircraft interface's position queries: where the aircraft is
// in the world and where the connection points of its model lie. Tests set
// both through the standin_* functions.
//
// The world position starts as the identity frame at the world origin; no
// connection point is known until one is set.

#define COCKPITBASE_EXPORT __attribute__((visibility("default")))

// Puts the two query operations into the aircraft interface's table of
// operations (positions as in core/HostAircraft.h).
void InstallAircraftQueries(void** operations, int count);

extern "C" {
// Sets the aircraft's world position record (16 floats: three axis rows and
// the origin row, four floats each); null restores the identity at the origin.
COCKPITBASE_EXPORT void standin_set_aircraft_position(const float* record);
// Whether the world-position operation gives a record (true, the default).
COCKPITBASE_EXPORT void standin_set_aircraft_position_known(bool known);
// Sets the record of connection point `pointId` (0..255); null forgets it.
COCKPITBASE_EXPORT void standin_set_connection_point(int pointId, const float* record);
// The flags argument of the last connection-point query; -1 before any.
COCKPITBASE_EXPORT int standin_last_connection_point_flags();
}
