#pragma once

#include <string>

// The one aggregate of the flight model: rotors, stabilator wings, fuselage
// and force list. Created on first use through GetInstance and kept for the
// life of the library.
class HelicopterModel {
public:
    // The one model, created on the first call.
    static HelicopterModel* GetInstance();

    // Empties the model's force list and totals.
    void ClearForces();
    // Sets the model up for a flight.
    void Configure();

    std::string cockpitPath; // the install path with "\Cockpit" appended
};
