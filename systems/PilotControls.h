#pragma once

#include <cstdint>

#include "core/CockpitApiTable.h"

class HelicopterModel;

// The pilot's four control axes and the cyclic and pedal trim.
//
// Axes (cyclic pitch, cyclic roll, pedals) run −1..1; the collective runs
// 0..1 with 0 fully down. Positive pitch, roll and pedal are the "up" keys'
// direction: the host's axis commands and the key steps share one sign
// convention, which the model's control inputs take over unchanged.
//
// Commands arrive between frames through HandleCommand; Update runs once a
// frame with no frame time: every movement in it is a fixed step per frame.
// Update publishes the control positions as cockpit parameters and hands
// them to the helicopter model.
class PilotControls {
public:
    // Order of the held key commands in keyFlags.
    enum KeyIndex {
        KeyPitchUp = 0,
        KeyPitchDown,
        KeyRollUp,
        KeyRollDown,
        KeyPedalUp,
        KeyPedalDown,
        KeyCollectiveUp,
        KeyCollectiveDown,
        KeyCount
    };

    CockpitApiTable api;              // own copy of the host cockpit functions
    HelicopterModel* model = nullptr; // refreshed from the model's getter at every update
    int32_t cyclicTrimType = 0;       // 1 instant, 2 toward a target, 3 trim and hold; else no trim
    int32_t pedalTrimType = 0;        // the same for the pedals
    double stickForceFactor = 100.0;  // strength factor for the host's force-feedback stick
    double rollTrim = 0.0;            // lateral cyclic trim, nominally −1..1
    double pitchTrim = 0.0;           // longitudinal cyclic trim, nominally −1..1
    double rollDelta = 0.0;           // change of rollAxis at the last roll axis command
    double pitchDelta = 0.0;          // change of pitchAxis at the last pitch axis command
    double pitchTrimTarget = 0.0;     // trim type 2: where pitchTrim is heading, −1..1
    double rollTrimTarget = 0.0;      // trim type 2: where rollTrim is heading, −1..1
    double pedalTrimTarget = 0.0;     // trim type 2: where pedalTrim is heading, −1..1
    bool cyclicHold = false;          // trim type 3: held cyclic frozen until the stick centres
    bool pedalHold = false;           // trim type 3: held pedals frozen until they centre
    float holdDeadband = 0.05f;       // how near centre (axis units) an axis must be to end a hold
    double pedalTrim = 0.0;           // pedal trim, nominally −1..1
    bool trimButtonHeld = false;      // between trim button press (4025) and release (4026)
    bool ffbEnabled = false;          // force-feedback stick in use
    float collective = 0.0f;          // collective lever, 0 fully down .. 1 fully up
    float pitchHeld = 0.0f;           // pitch used for the outputs, −1..1
    float rollHeld = 0.0f;            // roll used for the outputs, −1..1
    float pedalHeld = 0.0f;           // pedals used for the outputs, −1..1
    float pitchAxis = 0.0f;           // pilot's longitudinal cyclic input, −1..1
    float rollAxis = 0.0f;            // pilot's lateral cyclic input, −1..1
    float pedalAxis = 0.0f;           // pilot's pedal input, −1..1
    double pitchOutput = 0.0;         // final longitudinal cyclic position, −1..1
    double rollOutput = 0.0;          // final lateral cyclic position, −1..1
    double pedalOutput = 0.0;         // final pedal position, −1..1
    double trimRate = 0.05;           // trim type 2 moves a trim by 0.3 × trimRate per frame
    bool keyFlags[KeyCount] = {};     // held key commands, in KeyIndex order

    PilotControls();

    // Applies one command from the host (value after the dispatcher's
    // pre-step). Commands this object does not know are ignored.
    void HandleCommand(int32_t command, float value);

    // The per-frame step: reads the cockpit settings, moves keys and trims,
    // publishes the outputs and hands them to the model.
    void Update();

    // Moves each axis one fixed step per frame while its key is held.
    void ApplyKeyCommands();

    // Back to centred controls and no trim, for every cold and hot start.
    void Reset();

    // Force-feedback strength: zero while the trim button is held.
    float GetStickForceFactor() const;

private:
    void ReleaseTrim();
};
