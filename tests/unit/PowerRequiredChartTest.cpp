// Torque-required estimate: its law over collective and rotor speed, the
// roll-rate and pedal corrections, the debug output and values that are no
// finite number.

#include "systems/PowerRequiredChart.h"

#include <gtest/gtest.h>

#include <limits>

// Before any Evaluate the demand is zero at every collective, because both factors start at zero.
TEST(PowerRequiredChart, NoTorqueRequiredBeforeTheFirstEvaluate) {
    PowerRequiredChart chart;
    EXPECT_EQ(chart.GetTorqueRequired(0.0, 100.0), 0.0);
    EXPECT_EQ(chart.GetTorqueRequired(1.0, 100.0), 0.0);
}

TEST(PowerRequiredChart, TorqueRequiredOverCollectiveAndRotorSpeed) {
    PowerRequiredChart chart;
    // All-zero inputs give both factors 1, so the cases below show the bare law.
    chart.Evaluate(0.0, 0.0, 0.0);
    ASSERT_EQ(chart.rollRateFactor, 1.0);
    ASSERT_EQ(chart.pedalFactor, 1.0);
    struct Case {
        double collective, rotorSpeed, required;
    };
    // The cases fit (19 + 125·c²)·speed/100: at c = 0.5, 19 + 31.25 = 50.25; halving the speed
    // halves 144 to 72; zero speed gives zero.
    const Case cases[] = {
        {0.0, 100.0, 19.0}, {1.0, 100.0, 144.0}, {0.5, 100.0, 50.25}, {1.0, 50.0, 72.0}, {0.5, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(chart.GetTorqueRequired(c.collective, c.rotorSpeed), c.required)
            << c.collective << " " << c.rotorSpeed;
    }
    // The corrections scale the whole demand.
    chart.Evaluate(20.0, 1.0, 0.0);
    // A roll rate of 20 gives 0.98 and a pedal of 1 gives 0.8, and both multiply the 144.
    EXPECT_DOUBLE_EQ(chart.GetTorqueRequired(1.0, 100.0), 144.0 * 0.98 * 0.8);
}

TEST(PowerRequiredChart, CorrectionFactors) {
    PowerRequiredChart chart;
    struct Case {
        double rollRate, pedal, rollFactor, pedalFactor;
    };
    // The roll factors fit 0.98 + 0.00005·(r − 20)², least at 20: 0 and 40 give 1.0, −20 and 60
    // give 1.06; the pedal factor fits 1 − 0.2·p.
    const Case cases[] = {
        {0.0, 0.0, 1.0, 1.0},    {40.0, 0.0, 1.0, 1.0},   {20.0, 0.0, 0.98, 1.0},
        {-20.0, 1.0, 1.06, 0.8}, {60.0, -1.0, 1.06, 1.2},
    };
    for (const Case& c : cases) {
        chart.Evaluate(c.rollRate, c.pedal, 0.0);
        EXPECT_DOUBLE_EQ(chart.rollRateFactor, c.rollFactor) << c.rollRate;
        EXPECT_DOUBLE_EQ(chart.pedalFactor, c.pedalFactor) << c.pedal;
    }
}

TEST(PowerRequiredChart, DebugForceFromTheMainRotorThrust) {
    PowerRequiredChart chart;
    const auto forceZ = [&chart] { return chart.api.ReadNumber("DEBUG_FORCEZ"); };
    chart.Evaluate(0.0, 0.0, 0.0);
    // With zero thrust the force is (0 + 9.8)·−300 = −2940.
    EXPECT_DOUBLE_EQ(forceZ(), -2940.0);
    chart.Evaluate(0.0, 0.0, 50000.0);
    EXPECT_DOUBLE_EQ(forceZ(), (50000.0 + 9.8) * -300.0);
}

TEST(PowerRequiredChart, InputsThatAreNoNumberKeepTheLastFactorsAndDebugValue) {
    PowerRequiredChart chart;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Sets the factors to 0.98 and 0.8 and the debug force to −2940, which the calls below must
    // leave unchanged.
    chart.Evaluate(20.0, 1.0, 0.0);
    chart.Evaluate(nan, inf, nan);
    chart.Evaluate(1e200, nan, inf); // a finite roll rate whose factor overflows
    EXPECT_DOUBLE_EQ(chart.rollRateFactor, 0.98);
    EXPECT_DOUBLE_EQ(chart.pedalFactor, 0.8);
    EXPECT_DOUBLE_EQ(chart.api.ReadNumber("DEBUG_FORCEZ"), -2940.0);
}
