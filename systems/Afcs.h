#pragma once

#include "core/CockpitApiTable.h"

// The automatic flight control switches: boost, stability augmentation
// channels 1 and 2 (SAS1, SAS2), trim and flight path stabilisation (FPS).
//
// No control law lives here: the frame loop copies the SAS and FPS flags
// into the rotors, whose pitch laws apply them, and the force-feel outputs
// read the trim and boost flags. A switch counts as on when its cockpit
// parameter is greater than 0; the switches apply with or without electrical
// power.
//
// Derived flags: trim is active while its switch is on and the trim button
// is not pressed; FPS is active while its switch is on, trim is active and at
// least one SAS channel is on. They follow a change of the trim button at the
// next update or start.
class Afcs {
public:
    Afcs();

    // Looks the five switch parameters' handles up by name.
    void BindParameters();
    // Both starts bind the handles and recompute the derived flags from the
    // switch states the last update left.
    void ColdStart();
    void HotStart();
    // The trim button: true while it is pressed.
    void SetTrimRelease(bool value);
    // One frame: reads the switches and derives trim and FPS. Neither the
    // frame time (seconds) nor the power flag changes the result.
    void Update(double dt, bool powered);
    void UpdateTrimActive();
    void UpdateFpsActive();

    CockpitApiTable api;         // own copy of the host cockpit functions
    bool trimRelease = false;    // the trim button is pressed
    void* boostHandle = nullptr; // "AFCS_BOOST", bound by the starts
    void* sas1Handle = nullptr;  // "AFCS_SAS1", bound by the starts
    void* sas2Handle = nullptr;  // "AFCS_SAS2", bound by the starts
    void* trimHandle = nullptr;  // "AFCS_TRIM", bound by the starts
    void* fpsHandle = nullptr;   // "AFCS_FPS", bound by the starts
    bool trimSwitch = false;     // trim switch on
    bool trimActive = false;     // trim switch on and the trim button not pressed
    bool sas1 = false;           // SAS channel 1 switch on
    bool sas2 = false;           // SAS channel 2 switch on
    bool boost = false;          // boost switch on
    bool fpsSwitch = false;      // FPS switch on
    bool fpsActive = false;      // FPS switch on, trim active and a SAS channel on

private:
    bool SwitchOn(void* handle) const;
};
