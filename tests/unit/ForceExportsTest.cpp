// The host's force functions against a small list of force components put
// into the model by hand: the order they are handed out in, the consumed
// count, and the point of the total force. Each case runs in a process of
// its own, from the state right after load.

#include "plugin/Exports.h"
#include "plugin/Globals.h"

#include <gtest/gtest.h>

namespace {

void Push(double value) {
    Velmar::ForcePoint entry;
    entry.force = Vec3(value, value + 0.5, value + 0.25);
    entry.point = Vec3(-value, -value - 0.5, -value - 0.25);
    helicopterModel->forceComponents.push_back(entry);
    helicopterModel->forceComponentCount += 1;
}

} // namespace

TEST(ForceExports, ComponentsGoOutLastPushedFirstUntilTheCountIsUsedUp) {
    ed_fm_configure("");
    for (double value : {1.0, 2.0, 3.0}) {
        Push(value);
    }
    for (double expected : {3.0, 2.0, 1.0}) {
        double out[6] = {};
        ASSERT_TRUE(ed_fm_add_local_force_component(&out[0], &out[1], &out[2], &out[3], &out[4], &out[5]));
        const double want[6] = {expected,  expected + 0.5,  expected + 0.25,
                                -expected, -expected - 0.5, -expected - 0.25};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(out[i], want[i]) << expected << " " << i;
        }
    }
    double out[6] = {7, 7, 7, 7, 7, 7};
    EXPECT_FALSE(ed_fm_add_local_force_component(&out[0], &out[1], &out[2], &out[3], &out[4], &out[5]));
    for (double v : out) {
        EXPECT_EQ(v, 7.0); // nothing written
    }
    // The list stays until the next ClearForces; only the count is consumed.
    EXPECT_EQ(helicopterModel->forceComponents.size(), 3u);
    EXPECT_EQ(helicopterModel->forceComponentCount, 0);

    // A count that has run ahead of the list hands out nothing.
    helicopterModel->forceComponentCount = 5;
    EXPECT_FALSE(ed_fm_add_local_force_component(&out[0], &out[1], &out[2], &out[3], &out[4], &out[5]));
    EXPECT_EQ(out[0], 7.0);
}

TEST(ForceExports, TotalForceAtTheCentreOfMassAndMomentAsTheModelHoldsThem) {
    ed_fm_configure("");
    Push(4.0);
    helicopterModel->totalForce = Vec3(10.0, -20.0, 30.0);
    helicopterModel->totalMoment = Vec3(-1.5, 2.5, -3.5);
    flightState->massState.centerOfMass = Vec3(0.25, -0.125, 0.0625);
    for (int call = 0; call < 2; ++call) { // the same answer every time
        double f[6] = {};
        ed_fm_add_local_force(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
        const double want[6] = {10.0, -20.0, 30.0, 0.25, -0.125, 0.0625};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(f[i], want[i]) << i;
        }
        double m[3] = {};
        ed_fm_add_local_moment(&m[0], &m[1], &m[2]);
        EXPECT_EQ(m[0], -1.5);
        EXPECT_EQ(m[1], 2.5);
        EXPECT_EQ(m[2], -3.5);
    }
}
