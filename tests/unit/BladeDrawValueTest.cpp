// The blade's animation value from its lift: −1 at no lift, 0 between the
// breakpoint b and 6·b, rising to 1 at 10·b.

#include "helicopter/BladeDrawValue.h"
#include "rotor/RotorBlade.h"

#include <gtest/gtest.h>

#include <limits>

TEST(BladeDrawValue, LiftToValueAtTheDefaultBreakpoint) {
    const struct {
        double lift; // N
        float value;
    } cases[] = {
        {1000.0, -0.5f}, {3000.0, 0.0f},  {16000.0, 0.5f}, {30000.0, 1.0f},
        {0.0, -1.0f},    {-500.0, -1.0f}, {2000.0, 0.0f},  {12000.0, 0.0f},
        {20000.0, 1.0f}, {1e9, 1.0f},     {500.0, -0.75f}, {std::numeric_limits<double>::quiet_NaN(), -1.0f},
    };
    Velmar::RotorBlade blade;
    ASSERT_EQ(blade.drawLiftBreakpoint, 2000.0f);
    for (const auto& c : cases) {
        blade.totalLift = c.lift;
        EXPECT_FLOAT_EQ(BladeDrawValue(&blade), c.value) << c.lift;
    }
}

TEST(BladeDrawValue, FollowsTheBladesBreakpointAndToleratesNoBlade) {
    Velmar::RotorBlade blade;
    blade.drawLiftBreakpoint = 100.0f;
    blade.totalLift = 800.0; // between 6·b and 10·b
    EXPECT_FLOAT_EQ(BladeDrawValue(&blade), 0.5f);
    EXPECT_EQ(BladeDrawValue(nullptr), 0.0f);
}
