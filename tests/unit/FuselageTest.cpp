#include "helicopter/Fuselage.h"
#include "core/FlightState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace {

const double kKnot = 0.514773; // m/s per knot, as the model converts

// A fuselage bound to a cleared flight state with distinct moments of
// inertia, so a crosswise use shows.
class FuselageTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = FlightState::GetInstance();
        *state = FlightState();
        state->massState.momentOfInertia = Vec3(1000.0, 3000.0, 5000.0);
        fuselage.Init();
    }

    // A built-in coefficient by name at a speed column.
    double Coefficient(const char* name, int column) const {
        return fuselage.coefficients[Fuselage::TableIndex(name[0], name[1])][column];
    }

    FlightState* state = nullptr;
    Fuselage fuselage;
};

} // namespace

TEST(FuselageLayout, TablesAreOrderedXZMYLNThenUWQVPR) {
    EXPECT_EQ(Fuselage::TableIndex('X', 'u'), 0);
    EXPECT_EQ(Fuselage::TableIndex('X', 'w'), 1);
    EXPECT_EQ(Fuselage::TableIndex('X', 'r'), 5);
    EXPECT_EQ(Fuselage::TableIndex('Z', 'u'), 6);
    EXPECT_EQ(Fuselage::TableIndex('M', 'q'), 14);
    EXPECT_EQ(Fuselage::TableIndex('Y', 'v'), 21);
    EXPECT_EQ(Fuselage::TableIndex('N', 'r'), 35);
    EXPECT_EQ(Fuselage::TableIndex('Q', 'u'), -1);
    EXPECT_EQ(Fuselage::TableIndex('X', 'x'), -1);
    static_assert(!std::is_copy_constructible_v<Fuselage>, "tables point into the object's own lists");
    static_assert(!std::is_copy_assignable_v<Fuselage>, "tables point into the object's own lists");
}

TEST(FuselageLayout, ConstructorBindsTheBuiltInScheduleAndZeroState) {
    Fuselage f;
    EXPECT_EQ(f.flightState, nullptr);
    EXPECT_EQ(f.speedCount, 10);
    EXPECT_EQ(f.speeds, (std::vector<double>{0, 20, 30, 40, 60, 80, 100, 120, 140, 150}));
    EXPECT_EQ(f.forceScale, 7438.9149);
    for (int i = 0; i < Fuselage::kCoefficientCount; ++i) {
        EXPECT_EQ(f.coefficients[i].size(), 10u);
        EXPECT_EQ(f.tables[i].nDims, 1);
        EXPECT_EQ(f.tables[i].sizes[0], 10u);
        EXPECT_EQ(f.tables[i].axes[0], f.speeds.data());
        EXPECT_EQ(f.tables[i].data, f.coefficients[i].data());
    }
    for (float limit : f.rateLimits) {
        EXPECT_EQ(limit, 0.0f);
    }
    // A few entries by name, including the outliers at 20 knots.
    EXPECT_EQ(f.coefficients[Fuselage::TableIndex('X', 'u')][0], -0.0917);
    EXPECT_EQ(f.coefficients[Fuselage::TableIndex('Y', 'u')][1], 0.0377);
    EXPECT_EQ(f.coefficients[Fuselage::TableIndex('L', 'u')][1], 0.0301);
    EXPECT_EQ(f.coefficients[Fuselage::TableIndex('Z', 'p')][9], -2.0896);
    EXPECT_EQ(f.coefficients[Fuselage::TableIndex('M', 'q')][4], -0.451);
    EXPECT_EQ(f.coefficients[Fuselage::TableIndex('N', 'r')][9], -0.975);
}

// The built-in schedule row by row: for each coefficient, the sum over its
// ten speeds of (column number from 1) × value, worked from the aircraft's
// derivative table. A slip in any one entry, or two entries of a row
// swapped, changes that row's sum.
TEST(FuselageLayout, BuiltInScheduleRowsMatchTheDerivativeTable) {
    struct Row {
        const char* name;
        double weightedSum;
    };
    const Row rows[] = {
        {"Xu", -2.3283},  {"Xv", -0.1669},  {"Xw", 1.2931},  {"Xp", -37.3039}, {"Xq", 27.8647},
        {"Xr", -4.7534},  {"Yu", 0.605},    {"Yv", -8.4322}, {"Yw", -0.3061},  {"Yp", -33.0802},
        {"Yq", -48.5599}, {"Yr", 31.5175},  {"Zu", 0},       {"Zv", -1.8896},  {"Zw", -40.928},
        {"Zp", -70.9459}, {"Zq", -44.3286}, {"Zr", 68.2108}, {"Lu", 0.5327},   {"Lv", -4.0694},
        {"Lw", 0.922},    {"Lp", -83.19},   {"Lq", -56.866}, {"Lr", 17.723},   {"Mu", 0.5608},
        {"Mv", -0.2916},  {"Mw", 0.4281},   {"Mp", 11.407},  {"Mq", -30.611},  {"Mr", 0.7504},
        {"Nu", 0},        {"Nv", 1.4188},   {"Nw", 0},       {"Np", -4.6488},  {"Nq", 9.8936},
        {"Nr", -40.874},
    };
    const Fuselage f;
    for (const Row& row : rows) {
        const std::vector<double>& list = f.coefficients[Fuselage::TableIndex(row.name[0], row.name[1])];
        double sum = 0.0;
        for (std::size_t k = 0; k < list.size(); ++k) {
            sum += static_cast<double>(k + 1) * list[k];
        }
        EXPECT_NEAR(sum, row.weightedSum, 1e-9) << row.name;
    }
}

TEST_F(FuselageTest, SimulateBeforeInitDoesNothing) {
    Fuselage unbound;
    state->airspeed = 30.0;
    state->body.omega = Vec3(0.2, 0.1, 0.3);
    EXPECT_TRUE(unbound.Simulate());
    EXPECT_EQ(unbound.totalX, 0.0);
    EXPECT_EQ(unbound.totalN, 0.0);
    EXPECT_EQ(unbound.force.x, 0.0);
    EXPECT_EQ(unbound.moment.y, 0.0);
}

TEST_F(FuselageTest, SpeedScheduleLookup) {
    struct Case {
        const char* label;
        double airspeed; // m/s
        double xu;       // expected Xu
        double nr;       // expected Nr
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"standing still", 0.0, -0.0917, -0.34},
        {"breakpoint 60 kt", 60.0 * kKnot, -0.0272, -0.561},
        {"25 kt, halfway", 25.0 * kKnot, -0.0188, -0.487},
        {"150 kt", 150.0 * kKnot, -0.0601, -0.975},
        {"beyond 150 kt", 300.0 * kKnot, -0.0601, -0.975},
        {"not a number", nan, -0.0917, -0.34},
    };
    for (const Case& c : cases) {
        state->airspeed = c.airspeed;
        fuselage.Simulate();
        EXPECT_NEAR(fuselage.values[Fuselage::TableIndex('X', 'u')], c.xu, 1e-12) << c.label;
        EXPECT_NEAR(fuselage.values[Fuselage::TableIndex('N', 'r')], c.nr, 1e-12) << c.label;
        EXPECT_TRUE(std::isfinite(fuselage.force.x)) << c.label;
    }
    // At the ends every coefficient is exactly its end column.
    state->airspeed = 0.0;
    fuselage.Simulate();
    for (int i = 0; i < Fuselage::kCoefficientCount; ++i) {
        EXPECT_EQ(fuselage.values[i], fuselage.coefficients[i][0]);
    }
    state->airspeed = 400.0 * kKnot;
    fuselage.Simulate();
    for (int i = 0; i < Fuselage::kCoefficientCount; ++i) {
        EXPECT_EQ(fuselage.values[i], fuselage.coefficients[i][9]);
    }
}

TEST_F(FuselageTest, AnEndSpeedThatIsNotAFloatStaysOnTheAxis) {
    // float(100.3) is above 100.3: the look-up must still land on the end.
    fuselage.speeds = {0.0, 100.3};
    fuselage.speedCount = 2;
    for (auto& list : fuselage.coefficients) {
        list = {1.0, 2.0};
    }
    fuselage.BindTables();
    state->airspeed = 200.0 * kKnot;
    fuselage.Simulate();
    for (double v : fuselage.values) {
        EXPECT_EQ(v, 2.0);
    }
}

// One variable at a time, at zero airspeed (0-knot column): each sum is that
// variable's coefficient times it, and the sums land on the host axes as
// force (X, −Z, Y)·scale and moment (L·Ix, −N·Iz, M·Iy).
TEST_F(FuselageTest, AxisMappingOneVariableAtATime) {
    struct Case {
        const char* label;
        char variable;
        double value;                          // the variable in aircraft axes
        std::function<void(FlightState&)> set; // how the host hands it in
        bool sinking;
    };
    const Case cases[] = {
        {"u: air x", 'u', 2.0, [](FlightState& s) { s.airspeedState.velocity.x = 2.0; }, false},
        {"v: air z", 'v', 3.0, [](FlightState& s) { s.airspeedState.velocity.z = 3.0; }, false},
        {"w sinking: air y < 0", 'w', 4.0, [](FlightState& s) { s.airspeedState.velocity.y = -4.0; }, true},
        {"w climbing: air y > 0", 'w', -4.0, [](FlightState& s) { s.airspeedState.velocity.y = 4.0; }, false},
        {"p: rate x", 'p', 0.1, [](FlightState& s) { s.body.omega.x = 0.1; }, false},
        {"q: rate z", 'q', 0.2, [](FlightState& s) { s.body.omega.z = 0.2; }, false},
        {"r: minus rate y", 'r', -0.3, [](FlightState& s) { s.body.omega.y = 0.3; }, false},
    };
    const char sums[] = "XYZLMN";
    const char vars[] = "uvwpqr";
    for (const Case& c : cases) {
        Fuselage f;
        f.Init();
        *state = FlightState();
        state->massState.momentOfInertia = Vec3(1000.0, 3000.0, 5000.0);
        c.set(*state);
        f.Simulate();
        double expected[6];
        for (int s = 0; s < 6; ++s) {
            const char name[3] = {sums[s], c.variable, '\0'};
            const double coefficient = f.coefficients[Fuselage::TableIndex(name[0], name[1])][0];
            expected[s] =
                (sums[s] == 'Z' && c.sinking) ? 0.05 * coefficient * c.value : coefficient * c.value;
        }
        EXPECT_EQ(f.totalX, expected[0]) << c.label;
        EXPECT_EQ(f.totalY, expected[1]) << c.label;
        EXPECT_EQ(f.totalZ, expected[2]) << c.label;
        EXPECT_EQ(f.totalL, expected[3]) << c.label;
        EXPECT_EQ(f.totalM, expected[4]) << c.label;
        EXPECT_EQ(f.totalN, expected[5]) << c.label;
        EXPECT_EQ(f.force.x, expected[0] * 7438.9149) << c.label;
        EXPECT_EQ(f.force.y, -expected[2] * 7438.9149) << c.label;
        EXPECT_EQ(f.force.z, expected[1] * 7438.9149) << c.label;
        EXPECT_EQ(f.moment.x, expected[3] * 1000.0) << c.label;
        EXPECT_EQ(f.moment.y, -expected[5] * 5000.0) << c.label;
        EXPECT_EQ(f.moment.z, expected[4] * 3000.0) << c.label;
        // Each product sits in `terms` at (sum, variable) in X Y Z L M N, u v w p q r order.
        const int v = static_cast<int>(std::string(vars).find(c.variable));
        for (int s = 0; s < 6; ++s) {
            EXPECT_EQ(f.terms[s * 6 + v], expected[s]) << c.label << " term of " << sums[s];
        }
    }
}

TEST_F(FuselageTest, PureRollRateWorkedValues) {
    state->body.omega.x = 0.1;
    fuselage.Simulate();
    EXPECT_NEAR(fuselage.totalX, -0.08595, 1e-12);
    EXPECT_NEAR(fuselage.totalY, -0.05852, 1e-12);
    EXPECT_NEAR(fuselage.totalZ, -0.00929, 1e-12);
    EXPECT_NEAR(fuselage.totalL, -0.19, 1e-12);
    EXPECT_NEAR(fuselage.totalM, 0.0197, 1e-12);
    EXPECT_NEAR(fuselage.totalN, -0.01, 1e-12);
    EXPECT_NEAR(fuselage.force.x, -639.37, 0.005);
    EXPECT_NEAR(fuselage.force.y, 69.11, 0.005);
    EXPECT_NEAR(fuselage.force.z, -435.33, 0.005);
    EXPECT_NEAR(fuselage.moment.x, -0.19 * 1000.0, 1e-9);
    EXPECT_NEAR(fuselage.moment.y, 0.01 * 5000.0, 1e-9);
    EXPECT_NEAR(fuselage.moment.z, 0.0197 * 3000.0, 1e-9);
}

TEST_F(FuselageTest, SumsAddTheirTermsInTheFixedOrder) {
    // All six variables at once at 45 knots: the sum is u + w + q + v + p + r
    // in that order of addition.
    state->airspeed = 45.0 * kKnot;
    state->airspeedState.velocity = Vec3(23.0, 1.7, -0.9);
    state->body.omega = Vec3(0.13, -0.07, 0.21);
    fuselage.Simulate();
    const double* t = fuselage.terms;
    const double* x = t;
    EXPECT_EQ(fuselage.totalX, x[0] + x[2] + x[4] + x[1] + x[3] + x[5]);
    const double* n = t + 30;
    EXPECT_EQ(fuselage.totalN, n[0] + n[2] + n[4] + n[1] + n[3] + n[5]);
    EXPECT_EQ(x[0], fuselage.values[Fuselage::TableIndex('X', 'u')] * 23.0);
    EXPECT_EQ(x[1], fuselage.values[Fuselage::TableIndex('X', 'v')] * -0.9);
    EXPECT_EQ(x[2], fuselage.values[Fuselage::TableIndex('X', 'w')] * -1.7);
    EXPECT_EQ(x[5], fuselage.values[Fuselage::TableIndex('X', 'r')] * 0.07);
}

TEST_F(FuselageTest, RateLimitTakesThirtyStepsWhateverTheSpeedOfFrames) {
    // Climbing at 1 m/s at 0 knots: Z = −Zw · (−1) = 0.298.
    fuselage.rateLimits[2] = 0.01f;
    state->airspeedState.velocity.y = 1.0;
    int steps = 0;
    while (fuselage.totalZ != static_cast<double>(0.298f) && steps < 100) {
        fuselage.Simulate();
        ++steps;
    }
    EXPECT_EQ(steps, 30);
    // Holds there; only Z is limited.
    fuselage.Simulate();
    EXPECT_EQ(fuselage.totalZ, static_cast<double>(0.298f));
    EXPECT_EQ(fuselage.force.y, -static_cast<double>(0.298f) * 7438.9149);
    EXPECT_EQ(fuselage.totalX, fuselage.coefficients[Fuselage::TableIndex('X', 'w')][0] * -1.0);
}

TEST_F(FuselageTest, ZeroOrNegativeRateLimitsLeaveTheSumUnlimited) {
    for (float limit : {0.0f, -1.0f, -0.01f}) {
        Fuselage f;
        f.Init();
        f.rateLimits[2] = limit;
        state->airspeedState.velocity.y = 1.0;
        f.Simulate();
        EXPECT_EQ(f.totalZ, 0.298) << "limit " << limit;
    }
}

TEST_F(FuselageTest, ANonFiniteRateLimitedTotalRestartsFromTheSum) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double poisoned : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
        fuselage.rateLimits[0] = 0.01f;
        fuselage.totalX = poisoned;
        state->body.omega.x = 0.1;
        fuselage.Simulate();
        EXPECT_EQ(fuselage.totalX, -0.8595 * 0.1) << poisoned;
        EXPECT_TRUE(std::isfinite(fuselage.force.x)) << poisoned;
    }
    // A NaN airspeed reads as the first speed and does not poison anything.
    fuselage.totalX = 0.0;
    state->airspeed = std::numeric_limits<double>::quiet_NaN();
    fuselage.Simulate();
    EXPECT_TRUE(std::isfinite(fuselage.totalX));
}

TEST_F(FuselageTest, BindTablesNeverReachesPastAShortList) {
    // A list shorter than speedCount (only possible by writing the fields
    // directly) binds a shorter table instead of reading past its end.
    fuselage.coefficients[3] = {1.0, 2.0};
    fuselage.coefficients[7].clear();
    fuselage.BindTables();
    EXPECT_EQ(fuselage.tables[3].sizes[0], 2u);
    EXPECT_EQ(fuselage.tables[7].sizes[0], 0u);
    EXPECT_EQ(fuselage.tables[0].sizes[0], 10u);
    state->airspeed = 150.0 * kKnot;
    fuselage.Simulate();
    EXPECT_EQ(fuselage.values[3], 2.0);
    EXPECT_EQ(fuselage.values[7], 0.0);
}
