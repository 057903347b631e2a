/*
 * Checks the polar a default-constructed Velmar::AirfoilTable carries. It has 182 rows: a 0.25°
 * grid within ±19.25° with three angles left out, and a 5° grid out to ±90°. The tests cover exact
 * values at chosen rows, held ends, interpolation across the left-out angles, and the overall
 * shape (extremes and near symmetry). They also cover copies whose edits do not reach the
 * original, and defined results for mismatched or empty arrays and for a NaN angle.
 */
#include "rotor/AirfoilTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Velmar::AirfoilTable;

namespace {

// One expected row: an angle in degrees with its lift and drag coefficients.
struct PolarCase {
    double alpha; // degrees
    double cl;
    double cd;
};

// The rows that fix the built-in polar's shape, looked up exactly.
const PolarCase kTellingRows[] = {
    {-90.0, -0.1, 2.09},       {-45.0, -1.2, 1.2},        {-30.0, -1.0, 0.65},      {-20.0, -1.11, 0.1467},
    {-16.5, -1.4536, 0.03953}, {-10.0, -1.0836, 0.01466}, {-5.0, -0.5365, 0.00881}, {-1.0, -0.1095, 0.0067},
    {0.0, 0.0, 0.00662},       {1.0, 0.1096, 0.0067},     {5.0, 0.5365, 0.00881},   {10.0, 1.0836, 0.01466},
    {15.0, 1.4322, 0.02739},   {16.5, 1.4551, 0.03948},   {19.25, 1.2349, 0.11407}, {20.0, 0.7, 0.2},
    {30.0, 1.0, 0.65},         {45.0, 1.2, 1.2},          {60.0, 0.95, 1.68},       {90.0, 0.1, 2.09},
};

} // namespace

TEST(AirfoilTableTest, BuiltInPolarHitsEveryTellingRowExactly) {
    const AirfoilTable table;
    for (const PolarCase& row : kTellingRows) {
        // Tags any failure with the angle of the row being checked.
        SCOPED_TRACE(row.alpha);
        EXPECT_EQ(table.GetLiftCoefficient(row.alpha), row.cl);
        EXPECT_EQ(table.GetDragCoefficient(row.alpha), row.cd);
    }
}

TEST(AirfoilTableTest, LookupsHoldEndsAndInterpolateAcrossGaps) {
    const AirfoilTable table;
    // Beyond ±90° the end rows are held.
    EXPECT_EQ(table.GetLiftCoefficient(-120.0), -0.1);
    EXPECT_EQ(table.GetDragCoefficient(-120.0), 2.09);
    EXPECT_EQ(table.GetLiftCoefficient(120.0), 0.1);
    EXPECT_EQ(table.GetDragCoefficient(120.0), 2.09);
    // −1.25° is left out of the axis: the value lies on the line from −1.5° to −1°.
    EXPECT_NEAR(table.GetLiftCoefficient(-1.25), -0.13675, 1e-12);
    // Halfway across the stall drop from 19.25° to 20°.
    EXPECT_NEAR(table.GetLiftCoefficient(19.625), 0.96745, 1e-12);
}

TEST(AirfoilTableTest, BuiltInAxisLayout) {
    const AirfoilTable table;
    ASSERT_EQ(table.alpha.size(), 182u);
    ASSERT_EQ(table.cl.size(), 182u);
    ASSERT_EQ(table.cd.size(), 182u);
    for (size_t i = 1; i < table.alpha.size(); ++i) {
        EXPECT_LT(table.alpha[i - 1], table.alpha[i]) << i;
    }
    // Counts the rows inside the fine band.
    int fineRows = 0;
    for (double a : table.alpha) {
        EXPECT_NE(a, -5.5);
        EXPECT_NE(a, -1.25);
        EXPECT_NE(a, 5.5);
        // Within ±19.25° there are 38.5 / 0.25 + 1 = 155 grid points. Leaving out -5.5°, -1.25°
        // and 5.5° gives 152. The other 30 rows are 15 on each side from 20° to 90°.
        if (std::fabs(a) <= 19.25) {
            ++fineRows;
            // a·4 is a whole number exactly when a lies on the quarter-degree grid. For such
            // values this product is exact.
            EXPECT_EQ(std::fmod(a * 4.0, 1.0), 0.0) << a; // on the 0.25° grid
        } else {
            // For negative angles fmod returns -0.0, which still equals 0.0.
            EXPECT_EQ(std::fmod(a, 5.0), 0.0) << a; // on the 5° grid
        }
    }
    EXPECT_EQ(fineRows, 152);
}

TEST(AirfoilTableTest, BuiltInPolarShape) {
    const AirfoilTable table;
    const size_t n = table.alpha.size();
    // The comparisons are strict, so on a tie the first index reaching the extreme is kept.
    size_t maxLift = 0;
    size_t minLift = 0;
    size_t minDrag = 0;
    for (size_t i = 0; i < n; ++i) {
        if (table.cl[i] > table.cl[maxLift]) {
            maxLift = i;
        }
        if (table.cl[i] < table.cl[minLift]) {
            minLift = i;
        }
        if (table.cd[i] < table.cd[minDrag]) {
            minDrag = i;
        }
    }
    // The lift extremes sit at ±16.5° and the drag minimum at 0°.
    EXPECT_EQ(table.alpha[maxLift], 16.5);
    EXPECT_EQ(table.alpha[minLift], -16.5);
    EXPECT_EQ(table.alpha[minDrag], 0.0);

    // Fine band: antisymmetric lift and symmetric drag up to small differences;
    // stalled rows mirror exactly except at ±20°.
    for (size_t i = 0; i < n; ++i) {
        // Each positive row is compared with a lookup at its mirror angle. The mirror of 1.25° is
        // the left-out -1.25°, so that lookup is interpolated.
        const double a = table.alpha[i];
        if (a <= 0.0) {
            continue;
        }
        const double lift = table.GetLiftCoefficient(-a);
        const double drag = table.GetDragCoefficient(-a);
        SCOPED_TRACE(a);
        // Angles in (19.25°, 20°] fall in neither branch, so only ±20° goes unchecked.
        if (a <= 19.25) {
            EXPECT_NEAR(table.cl[i], -lift, 0.002);
            EXPECT_NEAR(table.cd[i], drag, 0.0001);
        } else if (a > 20.0) {
            EXPECT_EQ(table.cl[i], -lift);
            EXPECT_EQ(table.cd[i], drag);
        }
    }
    // Nearly linear lift near zero, about 0.11 per degree, and about 1 at 9°.
    EXPECT_NEAR(table.GetLiftCoefficient(9.0), 1.0, 0.05);
    EXPECT_NEAR(table.GetLiftCoefficient(-9.0), -1.0, 0.05);
}

TEST(AirfoilTableTest, CopiesAreIndependent) {
    AirfoilTable original;
    // The copy's lift column is then overwritten, and the original must still answer its built-in
    // value.
    AirfoilTable copy = original;
    for (double& c : copy.cl) {
        c = 7.0;
    }
    EXPECT_EQ(original.GetLiftCoefficient(5.0), 0.5365);
    EXPECT_EQ(copy.GetLiftCoefficient(5.0), 7.0);
}

TEST(AirfoilTableTest, MalformedTablesNeverReadPastAnArray) {
    AirfoilTable table;
    // More coefficients than angles: only the entries that have an angle count.
    table.alpha = {0.0, 10.0};
    table.cl = {0.0, 1.0, 99.0, 99.0};
    table.cd = {0.01};
    // 50° holds the last angle's lift, 1.0, and 5° lies halfway to it, giving 0.5. The drag has a
    // single usable entry, 0.01.
    EXPECT_EQ(table.GetLiftCoefficient(50.0), 1.0);
    EXPECT_EQ(table.GetLiftCoefficient(5.0), 0.5);
    EXPECT_EQ(table.GetDragCoefficient(50.0), 0.01);

    // With every array empty, both lookups are expected to answer 0.
    AirfoilTable empty;
    empty.alpha.clear();
    empty.cl.clear();
    empty.cd.clear();
    EXPECT_EQ(empty.GetLiftCoefficient(3.0), 0.0);
    EXPECT_EQ(empty.GetDragCoefficient(3.0), 0.0);
}

TEST(AirfoilTableTest, NanAngleGivesTheFirstRow) {
    const AirfoilTable table;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN angle is expected to answer the -90° row's values.
    EXPECT_EQ(table.GetLiftCoefficient(nan), -0.1);
    EXPECT_EQ(table.GetDragCoefficient(nan), 2.09);
}
