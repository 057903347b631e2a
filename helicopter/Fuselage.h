#pragma once

#include "core/LookupTable.h"
#include "core/Vec3.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class FlightState;

// Force and moment of the airframe from airspeed-scheduled stability
// derivatives.
//
// Six sums, the forces X, Y, Z and the moments L, M, N, are each a linear
// combination of the air-velocity components u, v, w (m/s) and the body rates
// p, q, r (rad/s). The sums work in aircraft axes: x forward, y right, z down.
// X is positive forward, Y right, Z down; L rolls right wing down, M pitches
// nose up, N yaws nose right. The variables come from the host's body axes
// (x forward, y up, z right):
//   u = air velocity x, v = air velocity z, w = −air velocity y,
//   p = rate about x,   q = rate about z,   r = −rate about y.
// Each of the 36 coefficients (named by sum letter then variable letter, Xu to
// Nr) is looked up over a common list of speed breakpoints in knots. The force
// sums are scaled by forceScale into newtons; the moment sums by the moments
// of inertia, used crosswise (L by I.x, N by I.z, M by I.y), into newton-metres.
// Both results are handed back in host body axes.
//
// The tables point into `speeds` and the coefficient lists, so the object
// cannot be copied, and every change of a list is followed by BindTables.
class Fuselage {
public:
    static constexpr int kCoefficientCount = 36;
    static constexpr int kSumCount = 6;

    // 16,400 lb in kilograms: the factor from a force sum to newtons.
    static constexpr double kDefaultForceScale = 7438.9149;
    // Largest fuselage file that is read, bytes.
    static constexpr std::uintmax_t kMaxConfigBytes = 1024 * 1024;

    // Outcome of the last LoadConfig.
    enum class LoadStatus {
        Loaded,     // the file replaced the schedule
        NotFound,   // no file (or no install path): schedule unchanged
        Unreadable, // not a regular file, too large, or a read error: unchanged
        ParseError, // not valid JSON: unchanged
        Rejected,   // valid JSON that breaks the file's rules: unchanged
    };

    // Built-in schedule bound, totals, values, terms, limits, force and moment
    // zero, flight state unbound.
    Fuselage();
    ~Fuselage() = default;
    Fuselage(const Fuselage&) = delete;
    Fuselage& operator=(const Fuselage&) = delete;

    // Binds the flight state instance. Until then Simulate does nothing.
    void Init();

    // Reads "\..\FM\fuselage_config.json" relative to the cockpit directory
    // (no trailing separator) and, when the whole file is sound, replaces the
    // speeds, the 36 coefficient lists and the rate limits together. On any
    // failure the schedule in force stays. Reports nothing to the host; the
    // outcome is kept in loadStatus.
    void LoadConfig(std::string cockpitDirectory);

    // Points each table at `speeds` and its own coefficient list.
    void BindTables();

    // Every table's value at a speed in knots, into `values`.
    void EvaluateTables(double speedKnots);

    // One sum each, from the current `values` and flight state; each writes
    // its six products into `terms`.
    double SumX();
    double SumY();
    double SumZ();
    double SumL();
    double SumM();
    double SumN();

    // Speed look-up, the six sums and their rate limits. Returns true.
    bool Update();

    // The whole step: sums, then force and moment in host body axes. Returns
    // true.
    bool Simulate();

    FlightState* flightState = nullptr; // not owned; bound by Init

    // Current sums after rate limiting; X, Y, Z dimensionless force sums
    // (times forceScale gives N), L, M, N moment sums (times inertia gives N·m),
    // aircraft axes.
    double totalX = 0.0;
    double totalZ = 0.0;
    double totalM = 0.0;
    double totalY = 0.0;
    double totalL = 0.0;
    double totalN = 0.0;

    // One table per coefficient over the speed list (knots), in the order
    // X, Z, M, Y, L, N and within each u, w, q, v, p, r.
    std::array<LookupTable, kCoefficientCount> tables;

    double forceScale = kDefaultForceScale; // force sum to newtons, kg

    int64_t speedCount = 0;     // number of breakpoints the tables use
    std::vector<double> speeds; // breakpoints, knots, ascending

    // Coefficient lists in the order of `tables`; entry i belongs to speeds[i].
    std::array<std::vector<double>, kCoefficientCount> coefficients;

    double values[kCoefficientCount] = {}; // table values at the current speed, order of `tables`
    // Last products coefficient × variable, order X, Y, Z, L, M, N and within
    // each u, v, w, p, q, r.
    double terms[kCoefficientCount] = {};

    // Largest change per step of X, Y, Z, L, M, N; 0 or below: no limit.
    float rateLimits[kSumCount] = {};

    Vec3 force;  // newtons, host body axes
    Vec3 moment; // newton-metres, host body axes

    LoadStatus loadStatus = LoadStatus::NotFound; // outcome of the last LoadConfig

    // Index into `tables`, `coefficients` and `values` of a coefficient given
    // by its sum letter (X, Y, Z, L, M, N) and variable letter (u, v, w, p, q,
    // r); −1 for any other letter.
    static int TableIndex(char sum, char variable);
};
