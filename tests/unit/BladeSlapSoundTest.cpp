// The blade-slap sound level: the table lookup, its held ends, the
// load-factor term, the silence on the ground and the debug values. The
// parameters are those of the stand-in cockpit library.

#include "systems/BladeSlapSound.h"

#include "host/CockpitBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

double Parameter(const char* name) {
    double value = std::numeric_limits<double>::quiet_NaN();
    ed_cockpit_parameter_value_to_number(ed_cockpit_get_parameter_handle(name), &value, false);
    return value;
}

double Level() {
    return Parameter("SND_ALWS_BLADE_SLAP");
}

double TableValue(const BladeSlapSound& sound, double verticalSpeed, double airspeed) {
    return sound.Lookup(sound.intensity, sound.verticalSpeedAxis, sound.airspeedAxis, verticalSpeed,
                        airspeed);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

// The intensity table row by row: for each vertical-speed row, the sum over
// its twelve airspeeds of (column number from 1) × entry, worked from the
// aircraft's table (the -1000 ft/min row: 3 × 0.2). A slip in any one entry,
// or two entries of a row swapped, changes that row's sum.
TEST(BladeSlapTable, IntensityRowsMatchTheTable) {
    const BladeSlapSound sound;
    const double weightedSums[BladeSlapSound::kRows] = {0.6, 1.5, 8.3, 35.7, 9.9, 2.2, 0.0};
    for (int row = 0; row < BladeSlapSound::kRows; ++row) {
        double sum = 0.0;
        for (int column = 0; column < BladeSlapSound::kColumns; ++column) {
            sum += (column + 1) * sound.intensity[row][column];
        }
        EXPECT_NEAR(sum, weightedSums[row], 1e-9) << sound.verticalSpeedAxis[row] << " ft/min";
    }
}

TEST(BladeSlapTable, FindIndexGivesTheEntryBeforeTheFirstGreaterOne) {
    const BladeSlapSound sound;
    const struct {
        double x;
        double index;
    } cases[] = {{-2000.0, -1.0}, {-1000.0, 0.0}, {-999.0, 0.0}, {-250.0, 3.0},
                 {499.0, 5.0},    {500.0, 6.0},   {900.0, 6.0},  {kNaN, 6.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(sound.FindIndex(sound.verticalSpeedAxis, c.x, 7), c.index) << c.x;
    }
}

TEST(BladeSlapTable, BilinearBetweenEntriesAndHeldBeyondTheAxes) {
    const BladeSlapSound sound;
    const struct {
        double verticalSpeed; // feet per minute
        double airspeed;      // knots
        double value;
    } cases[] = {
        {-250.0, 65.0, 1.0},  // between the 60 and 70 kt entries, both 1.0
        {-375.0, 25.0, 0.3},  // middle of 0.5, 0.2 (at -500) and 0, 0.5 (at -250)
        {-250.0, 95.0, 0.2},  // between 90 and 100 kt
        {0.0, 60.0, 0.5},     // on an entry
        {-3000.0, 20.0, 0.2}, // held at the -1000 row
        {-3000.0, 15.0, 0.1}, // held at the -1000 row, between 10 and 20 kt
        {500.0, 110.0, 0.0},  // the last entry of both axes
        {-kInf, 20.0, 0.2},   // an infinite speed is held too
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(TableValue(sound, c.verticalSpeed, c.airspeed), c.value)
            << c.verticalSpeed << " ft/min, " << c.airspeed << " kt";
    }
    // Every row at 200 kt reads as at 110 kt, and every column at 900 ft/min
    // as at 500 ft/min.
    for (int row = 0; row < 7; ++row) {
        const double vs = sound.verticalSpeedAxis[row];
        EXPECT_EQ(TableValue(sound, vs, 200.0), TableValue(sound, vs, 110.0)) << vs;
    }
    for (int column = 0; column < 12; ++column) {
        const double as = sound.airspeedAxis[column];
        EXPECT_EQ(TableValue(sound, 900.0, as), TableValue(sound, 500.0, as)) << as;
    }
}

TEST(BladeSlapTable, ACoordinateThatIsNoNumberGivesNoSlap) {
    const BladeSlapSound sound;
    EXPECT_EQ(TableValue(sound, kNaN, 65.0), 0.0);
    EXPECT_EQ(TableValue(sound, -250.0, kNaN), 0.0);
}

TEST(BladeSlapLevel, LoadFactorAloneAtZeroAirspeed) {
    BladeSlapSound sound;
    const struct {
        double loadFactor;
        double level;
    } cases[] = {{1.0, 0.0}, {1.2, 0.0}, {1.7, 0.5}, {2.2, 1.0}, {3.5, 1.0}, {-1.0, 0.0}};
    for (const auto& c : cases) {
        sound.Update(-250.0, 0.0, c.loadFactor, false);
        EXPECT_DOUBLE_EQ(Level(), c.level) << c.loadFactor;
        EXPECT_EQ(Parameter("paramDebugBladeSlap"), 0.0);
        EXPECT_EQ(Parameter("paramDebugBladeSlapG"), Level());
        EXPECT_EQ(Parameter("paramDebugG"), c.loadFactor);
    }
}

TEST(BladeSlapLevel, TableTermIsThreeTenthsOfTheIntensityAndTheSumIsHeldAtOne) {
    BladeSlapSound sound;
    sound.Update(-250.0, 65.0, 1.0, false);
    EXPECT_DOUBLE_EQ(Level(), 0.3);
    EXPECT_DOUBLE_EQ(Parameter("paramDebugBladeSlap"), 0.3);

    sound.Update(-250.0, 65.0, 2.0, false);
    EXPECT_DOUBLE_EQ(Level(), 1.0);
    EXPECT_DOUBLE_EQ(Parameter("paramDebugBladeSlapG"), 0.8);
}

TEST(BladeSlapLevel, SilentOnTheGroundWithTheDebugValuesStillWritten) {
    BladeSlapSound sound;
    sound.Update(-250.0, 65.0, 2.5, true);
    EXPECT_EQ(Level(), 0.0);
    EXPECT_DOUBLE_EQ(Parameter("paramDebugBladeSlap"), 0.3);
    EXPECT_EQ(Parameter("paramDebugBladeSlapG"), 1.0);
    EXPECT_EQ(Parameter("paramDebugG"), 2.5);
}

TEST(BladeSlapLevel, InputsThatAreNoNumbersStillGiveANumberedLevel) {
    BladeSlapSound sound;
    sound.Update(kNaN, 0.0, kNaN, false);
    EXPECT_EQ(Level(), 0.0);
    EXPECT_EQ(Parameter("paramDebugBladeSlapG"), 0.0);
    sound.Update(-250.0, 65.0, kInf, false);
    EXPECT_EQ(Level(), 1.0);
}
