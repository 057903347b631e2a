#pragma once

#include "core/CockpitApiTable.h"

// The movable horizontal tail: its speed schedule and its actuator.
//
// Position scale: the stabilator incidence in degrees is
// 20 × (position + 1) − 5, so −1 is −5°, 0 is 15°, 1 is 35° and 1.2 is 39°.
// Pilot slews keep the position inside −1..1; the schedule may command up to
// 1.2 (39°) and down to −1.15 (−8°).
//
// The schedule turns forward speed, pitch rate, vertical acceleration and
// collective into a commanded position, filtered with the previous frame's
// time step. In automatic mode ("AFCS_STABAUTO" > 0) and with the DC
// essential bus powered, the actuator drives the position toward the command
// at 0.4 position units (8°) per second. With power it also lights
// "CAP_STABILATOR" in manual mode; without power nothing moves and the light
// keeps its value. The slew commands move the position in any mode and power
// state, by at most 0.01 and at most half the last frame time each.
class Stabilator {
public:
    Stabilator();

    // Manual mode, position 0 (15°); binds the handles.
    void ColdStart();
    // Automatic mode, position 0.5 (25°); binds the handles.
    void HotStart();
    // The schedule: forward speed is the body-axis velocity x (m/s), pitch
    // rate the body-axis rate about z (rad/s, positive nose up), vertical
    // acceleration the body-axis acceleration y (m/s²), collective 0..1.
    void UpdateSchedule(double forwardSpeed, double pitchRate, double verticalAcceleration,
                        double collective);
    // One frame: dt in seconds; powered is the DC essential bus.
    void Update(double dt, bool powered);
    void DriveActuator(bool powered);
    // Pilot slews, one step per command.
    void SlewUp();
    void SlewDown();

    void* capStabilatorHandle = nullptr; // "CAP_STABILATOR", bound by the starts
    void* stabAutoHandle = nullptr;      // "AFCS_STABAUTO", bound by the starts
    double position = 0.0;               // stabilator position, −1..1 by slews, up to 1.2 by the schedule
    double commandedPosition = 0.0;      // output of the schedule, same scale
    bool autoMode = false;               // automatic mode, read every frame
    double lastDt = 0.0;                 // frame time of the last update, s; 0 until the first frame
    bool command3052Flag = false;        // set by command 3052, reported to the host
    CockpitApiTable api;                 // own copy of the host cockpit functions

private:
    void BindParameters();
};
