/*
 * Checks the built-in StabilatorAirfoil and MainRotorAirfoil polars as AirfoilData. It tests
 * equal-length arrays with strictly increasing angles, exact values at chosen rows, and the main
 * rotor's quarter-degree grid with two angles left out and two far points at the end. Lookups go
 * through Interpolate, which is expected to draw straight lines across gaps and hold the end
 * values beyond the grid. The last case copies both polars into a Velmar::AirfoilTable and checks
 * that the table's lookups agree.
 */
#include "core/Interpolation.h"
#include "helicopter/MainRotorAirfoil.h"
#include "helicopter/StabilatorAirfoil.h"
#include "rotor/AirfoilTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

namespace {

// One expected polar row: an angle in degrees with its lift and drag coefficients.
struct PolarPoint {
    double alpha; // degrees
    double cl;
    double cd;
};

// The sizes are ASSERTed first, so the ordering loop never indexes a shorter array. EXPECT_LT is
// strict, so a repeated angle fails as well.
void ExpectWellFormed(const AirfoilData& polar, std::size_t count) {
    ASSERT_EQ(polar.alpha.size(), count);
    ASSERT_EQ(polar.cl.size(), count);
    ASSERT_EQ(polar.cd.size(), count);
    for (std::size_t i = 1; i < count; ++i) {
        EXPECT_LT(polar.alpha[i - 1], polar.alpha[i]) << "at index " << i;
    }
}

// The row of an exact alpha, or fails the test.
void ExpectRow(const AirfoilData& polar, const PolarPoint& row) {
    // Matches by exact equality, so the stored angle must equal the literal. Quarter-degree angles
    // such as -13.75 are exact in binary.
    const auto it = std::find(polar.alpha.begin(), polar.alpha.end(), row.alpha);
    ASSERT_NE(it, polar.alpha.end()) << "alpha " << row.alpha;
    const std::size_t i = static_cast<std::size_t>(it - polar.alpha.begin());
    // The coefficients are also compared exactly, so the stored values must be the same doubles as
    // these literals.
    EXPECT_EQ(polar.cl[i], row.cl) << "alpha " << row.alpha;
    EXPECT_EQ(polar.cd[i], row.cd) << "alpha " << row.alpha;
}

double Cl(const AirfoilData& polar, double alpha) {
    // Interpolate is given the values, the angle axis, the row count and the query angle. The
    // count comes from the values, whose size ExpectWellFormed checked against alpha.
    return Interpolate(polar.cl.data(), polar.alpha.data(), static_cast<int>(polar.cl.size()), alpha);
}
double Cd(const AirfoilData& polar, double alpha) {
    return Interpolate(polar.cd.data(), polar.alpha.data(), static_cast<int>(polar.cd.size()), alpha);
}

} // namespace

TEST(AirfoilData, StabilatorPolarRows) {
    const StabilatorAirfoil polar;
    // Nine rows, with lift odd and drag even about 0°.
    ExpectWellFormed(polar, 9);
    const PolarPoint rows[] = {{-45, -12, 1},      {-30, -5, 0.26}, {-15, -0.15, 0.1},
                               {-10, -0.08, 0.05}, {0, 0, 0},       {10, 0.08, 0.05},
                               {15, 0.15, 0.1},    {30, 5, 0.26},   {45, 12, 1}};
    for (const PolarPoint& row : rows) {
        ExpectRow(polar, row);
    }
    // Held at the ends outside ±45°.
    EXPECT_EQ(Cl(polar, -60.0), -12.0);
    EXPECT_EQ(Cd(polar, 60.0), 1.0);
}

TEST(AirfoilData, MainRotorGridLeavesOutTwoPointsAndEndsWithTwoFarPoints) {
    const MainRotorAirfoil polar;
    // 126 grid rows plus the two far points.
    ExpectWellFormed(polar, 128);
    EXPECT_EQ(polar.alpha.front(), -15.0);
    EXPECT_EQ(polar.alpha[125], 16.75);
    EXPECT_EQ(polar.alpha[126], 20.0);
    EXPECT_EQ(polar.alpha[127], 40.0);
    std::size_t i = 0;
    // Regenerates the 0.25° grid from -15°: step 127 gives 16.75°. Skipping the two left-out
    // angles leaves 128 − 2 = 126 positions, matching indices 0..125.
    for (int step = 0; step <= 127; ++step) {
        const double a = -15.0 + 0.25 * step;
        // Both angles are exact multiples of 0.25, so == matches them reliably.
        if (a == -6.75 || a == 0.5) {
            continue;
        }
        EXPECT_EQ(polar.alpha[i], a);
        ++i;
    }
    EXPECT_EQ(i, 126u);
}

TEST(AirfoilData, MainRotorTellingRowsAndExtremes) {
    const MainRotorAirfoil polar;
    // Includes the lift extremes, the drag minimum, the zero-lift angle and both far points.
    const PolarPoint rows[] = {
        {-15.00, -1.0032, 0.10707}, {-13.75, -1.2898, 0.03401}, {-10.00, -1.0161, 0.01650},
        {-5.00, -0.4692, 0.00865},  {-0.75, 0.0000, 0.00762},   {0.00, 0.0849, 0.00761},
        {1.75, 0.2813, 0.00715},    {5.00, 0.6419, 0.00882},    {10.00, 1.1759, 0.01570},
        {14.75, 1.4930, 0.03367},   {16.75, 1.2427, 0.10641},   {20.00, 2.0, 0.45},
        {40.00, 5.0, 2.6}};
    for (const PolarPoint& row : rows) {
        ExpectRow(polar, row);
    }
    // On the regular grid (the first 126 rows) the extremes are unique and
    // sit at the stated angles.
    for (std::size_t i = 0; i < 126; ++i) {
        const double a = polar.alpha[i];
        if (a != 14.75) {
            EXPECT_LT(polar.cl[i], 1.4930) << "alpha " << a;
        }
        if (a != -13.75) {
            EXPECT_GT(polar.cl[i], -1.2898) << "alpha " << a;
        }
        if (a != 1.75) {
            EXPECT_GT(polar.cd[i], 0.00715) << "alpha " << a;
        }
    }
    // The lift rises monotonically from its minimum to its maximum.
    for (std::size_t i = 6; i < 126 && polar.alpha[i] <= 14.75; ++i) {
        EXPECT_GT(polar.cl[i], polar.cl[i - 1]) << "alpha " << polar.alpha[i];
    }
}

TEST(AirfoilData, MainRotorLookupsAcrossGapsAndBeyondTheGrid) {
    const MainRotorAirfoil polar;
    // 0.5° is left out: halfway between the 0.25° and 0.75° rows.
    EXPECT_NEAR(Cl(polar, 0.5), 0.1415, 1e-12);
    EXPECT_NEAR(Cd(polar, 0.5), 0.007475, 1e-12);
    // Straight line from 16.75° up to the far point at 20°.
    EXPECT_NEAR(Cl(polar, 18.375), (1.2427 + 2.0) / 2.0, 1e-12);
    // Held at the ends.
    EXPECT_EQ(Cl(polar, -30.0), -1.0032);
    EXPECT_EQ(Cd(polar, -30.0), 0.10707);
    EXPECT_EQ(Cl(polar, 60.0), 5.0);
    EXPECT_EQ(Cd(polar, 60.0), 2.6);
}

TEST(AirfoilData, CopiesIntoAnAirfoilTableAsTheBladesReceiveIt) {
    const MainRotorAirfoil mainPolar;
    const StabilatorAirfoil stabPolar;
    Velmar::AirfoilTable blade;
    // The vectors are copied field by field, as a blade would receive them.
    blade.alpha = mainPolar.alpha;
    blade.cl = mainPolar.cl;
    blade.cd = mainPolar.cd;
    EXPECT_NEAR(blade.GetLiftCoefficient(0.5), 0.1415, 1e-12);
    EXPECT_EQ(blade.GetDragCoefficient(1.75), 0.00715);

    Velmar::AirfoilTable wing;
    wing.alpha = stabPolar.alpha;
    wing.cl = stabPolar.cl;
    wing.cd = stabPolar.cd;
    // The stabilator polar has exactly zero lift and drag at 0°, and equal drag at ±10°.
    EXPECT_EQ(wing.GetLiftCoefficient(0.0), 0.0);
    EXPECT_EQ(wing.GetDragCoefficient(0.0), 0.0);
    EXPECT_EQ(wing.GetDragCoefficient(-10.0), 0.05);
    EXPECT_EQ(wing.GetDragCoefficient(10.0), 0.05);
}
