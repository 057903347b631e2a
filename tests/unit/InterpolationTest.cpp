/*
 * Checks the one-dimensional Interpolate and the multi-axis LookupTable against hand-worked
 * values. Interpolate takes y values, x breakpoints, a count and the query value, and works with
 * rising or falling breakpoints in double or float tables. LookupTable is set up with Init(axis
 * count), after which the test fills the per-axis sizes, breakpoint arrays and flat data itself.
 * Evaluate reads one query value per axis. Both hold the nearer end outside the breakpoints, and
 * NaN reads the first entry.
 */
#include "core/Interpolation.h"
#include "core/LookupTable.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Interpolate, HoldsEndsAndWorksBothWays) {
    const double up[] = {0, 10, 20};
    const double upY[] = {0, 100, 400};
    const double down[] = {20, 10, 0};
    const double downY[] = {400, 100, 0};
    struct Case {
        const double* x;
        const double* y;
        double v, expected;
    };
    const Case cases[] = {{up, upY, 5, 50},       {up, upY, 15, 250},  {up, upY, 10, 100},
                          {up, upY, -3, 0},       {up, upY, 25, 400},  {down, downY, 15, 250},
                          {down, downY, 30, 400}, {down, downY, -1, 0}};
    // Falling breakpoints give the same results as rising ones: 15 reads 250 either way, while -3
    // and 25 hold the nearer ends, 0 and 400.
    for (const Case& c : cases) {
        EXPECT_EQ(Interpolate(c.y, c.x, 3, c.v), c.expected) << c.v;
    }
    const double repeated[] = {0, 1, 1, 2};
    const double repeatedY[] = {0, 5, 7, 9};
    // On a repeated breakpoint the first matching entry wins: 1.0 reads 5, not 7.
    EXPECT_EQ(Interpolate(repeatedY, repeated, 4, 1.0), 5.0);
}

TEST(Interpolate, NotANumberReadsTheFirstEntry) {
    const double x[] = {0, 10, 20};
    const double y[] = {3, 100, 400};
    EXPECT_EQ(Interpolate(y, x, 3, std::nan("")), 3.0);
    const float xf[] = {0, 10, 20};
    const float yf[] = {3, 100, 400};
    EXPECT_EQ(Interpolate(yf, xf, 3, std::nan("")), 3.0);
    // An empty table reads 0.
    EXPECT_EQ(Interpolate(y, x, 0, 1.0), 0.0);
}

TEST(Interpolate, FloatTablesTakeEntryDifferencesInSinglePrecision) {
    const float x[] = {0.0f, 0.3f};
    const float y[] = {0.1f, 0.7f};
    // Differences are taken in float and then widened, and the value is not rounded to float, so
    // the expected value is built the same way.
    const double expected = static_cast<double>(0.1f) +
                            static_cast<double>(0.7f - 0.1f) * (0.2 - 0.0) / static_cast<double>(0.3f - 0.0f);
    EXPECT_EQ(Interpolate(y, x, 2, 0.2), expected);
}

namespace {
// The data is flat with the first axis fastest: the index is i0 + 2*i1, so (1,0) reads 1, (0,1)
// reads 2 and the centre averages to 1.5.
struct TwoAxisTable {
    double a0[2] = {0, 1};
    double a1[2] = {0, 1};
    double values[4] = {0, 1, 2, 3};
    LookupTable table;
    TwoAxisTable() {
        table.Init(2);
        table.sizes[0] = 2;
        table.sizes[1] = 2;
        table.axes[0] = a0;
        table.axes[1] = a1;
        table.data = values;
    }
};
} // namespace

TEST(LookupTable, InterpolatesMultilinearlyFirstAxisFastest) {
    TwoAxisTable t;
    const double mid[] = {0.5, 0.5};
    const double x1[] = {1, 0};
    const double y1[] = {0, 1};
    EXPECT_EQ(t.table.Evaluate(mid), 1.5);
    EXPECT_EQ(t.table.Evaluate(x1), 1.0);
    EXPECT_EQ(t.table.Evaluate(y1), 2.0);
}

TEST(LookupTable, HoldsNearerEndOutsideAndFirstBreakpointForNaN) {
    double speeds[] = {0, 50, 100};
    double values[] = {1, 2, 4};
    LookupTable table;
    table.Init(1);
    table.sizes[0] = 3;
    table.axes[0] = speeds;
    table.data = values;
    struct Case {
        double v, expected;
    };
    // 75 lies halfway between 50 and 100: 2 + (4 - 2) * 25 / 50 = 3.
    const Case cases[] = {{50, 2}, {75, 3}, {-10, 1}, {150, 4}, {std::nan(""), 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(table.Evaluate(&c.v), c.expected) << c.v;
    }
    // With one breakpoint, 42 reads data[0], which is 1.
    table.sizes[0] = 1; // a single breakpoint holds its value everywhere
    const double any = 42;
    EXPECT_EQ(table.Evaluate(&any), 1.0);
    LookupTable empty;
    // A default-built table with no Init evaluates to 0.
    EXPECT_EQ(empty.Evaluate(&any), 0.0);
}

TEST(LookupTable, NoAxesIsItsOneDataValue) {
    // One corner, no reduction passes: the value is data[0].
    double value = 7.5;
    LookupTable table;
    table.Init(0);
    table.data = &value;
    EXPECT_EQ(table.Evaluate(nullptr), 7.5);
}
