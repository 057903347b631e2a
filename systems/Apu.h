#pragma once

#include "core/CockpitApiTable.h"

// The auxiliary power unit: starter air for the engines and the drive of the
// APU generator. Only its speed is modelled, in percent (0..100): it spools
// up at 13 %/s while its control switch is on and DC power is available and
// spools down at 10 %/s otherwise. It needs no fuel.
//
// Update drives the APU sound triggers (read back before they are written)
// and the "CAP_APU" light; every handle is looked up by name on each update.
// The start exports leave the APU alone: its speed and switch carry over.
class Apu {
public:
    void* capApuHandle = nullptr; // handle of "CAP_APU", looked up again by every Update
    double rpm = 0.0;             // APU speed, % (0..100)
    bool controlSwitch = false;   // APU control switch on
    CockpitApiTable api;          // own copy of the host cockpit functions

    Apu();

    // One frame; powered is the DC essential bus.
    void Update(double dt, bool powered);
    void SpoolUp(double dt);
    void SpoolDown(double dt);
    void SetControlSwitch(bool on);
    // Speed as a fraction, rpm / 100.
    double GetRpmFraction() const;
};
