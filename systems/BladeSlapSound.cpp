#include "systems/BladeSlapSound.h"

#include <cmath>

#include "core/MathUtil.h"

namespace {

constexpr double kIntensity[BladeSlapSound::kRows][BladeSlapSound::kColumns] = {
    // knots: 0, 10,  20,  30,  40,  50,  60,  70,  80,  90, 100, 110
    {0, 0, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0},               // -1000 ft/min
    {0, 0, 0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0},               // -750
    {0, 0, 0.5, 0.2, 0, 0.2, 0.2, 0.2, 0.2, 0, 0, 0},     // -500
    {0, 0, 0, 0.5, 0.5, 0.5, 1.0, 1.0, 1.0, 0.2, 0.2, 0}, // -250
    {0, 0, 0, 0.2, 0.2, 0.2, 0.5, 0.2, 0.2, 0, 0, 0},     // 0
    {0, 0, 0, 0, 0.2, 0.2, 0, 0, 0, 0, 0, 0},             // 250
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                 // 500
};

// Range of the table's axes.
constexpr double kMinAirspeed = 0.0;          // knots
constexpr double kMaxAirspeed = 110.0;        // knots
constexpr double kMinVerticalSpeed = -1000.0; // feet per minute
constexpr double kMaxVerticalSpeed = 500.0;   // feet per minute

// Share of the table intensity in the sound level.
constexpr double kTableWeight = 0.3;
// Load factor (g) above which the load-factor term grows, one per g.
constexpr double kLoadFactorOnset = 1.2;

// Lower index of the axis interval that holds x: FindIndex held within the
// axis and truncated, the last entry falling into the last interval.
int IntervalIndex(const BladeSlapSound& sound, const double* axis, double x, int count) {
    const int index = static_cast<int>(Clamp(sound.FindIndex(axis, x, count), 0.0, count - 1.0));
    return index == count - 1 ? count - 2 : index;
}

} // namespace

BladeSlapSound::BladeSlapSound() : api(GetCockpitApi()) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            intensity[row][column] = kIntensity[row][column];
        }
        verticalSpeedAxis[row] = -1000.0 + 250.0 * row;
    }
    for (int column = 0; column < kColumns; ++column) {
        airspeedAxis[column] = 10.0 * column;
    }
}

double BladeSlapSound::FindIndex(const double* axis, double x, int count) const {
    for (int i = 0; i < count; ++i) {
        if (axis[i] > x) {
            return i - 1.0;
        }
    }
    return count - 1.0;
}

double BladeSlapSound::Lookup(const double (&table)[kRows][kColumns], const double (&rowAxis)[kRows],
                              const double (&columnAxis)[kColumns], double verticalSpeed,
                              double airspeed) const {
    if (std::isnan(verticalSpeed) || std::isnan(airspeed)) {
        return 0.0;
    }
    airspeed = Clamp(airspeed, kMinAirspeed, kMaxAirspeed);
    verticalSpeed = Clamp(verticalSpeed, kMinVerticalSpeed, kMaxVerticalSpeed);

    const int i = IntervalIndex(*this, rowAxis, verticalSpeed, kRows);
    const int j = IntervalIndex(*this, columnAxis, airspeed, kColumns);

    const double fr = (verticalSpeed - rowAxis[i]) / (rowAxis[i + 1] - rowAxis[i]);
    const double fc = (airspeed - columnAxis[j]) / (columnAxis[j + 1] - columnAxis[j]);

    const double a = table[i][j] + (table[i][j + 1] - table[i][j]) * fc;
    const double b = table[i + 1][j] + (table[i + 1][j + 1] - table[i + 1][j]) * fc;
    return a + (b - a) * fr;
}

void BladeSlapSound::Update(double verticalSpeed, double airspeed, double loadFactor, bool onGround) {
    const double tableTerm = Lookup(intensity, verticalSpeedAxis, airspeedAxis, verticalSpeed, airspeed);
    double loadTerm = Clamp(loadFactor - kLoadFactorOnset, 0.0, 1.0);
    // A load factor that is no number adds nothing.
    if (std::isnan(loadTerm)) {
        loadTerm = 0.0;
    }
    const double airborne = onGround ? 0.0 : 1.0;
    const double level = Clamp((kTableWeight * tableTerm + loadTerm) * airborne, 0.0, 1.0);

    api.WriteNumber("SND_ALWS_BLADE_SLAP", level);
    api.WriteNumber("paramDebugBladeSlap", kTableWeight * tableTerm);
    api.WriteNumber("paramDebugBladeSlapG", loadTerm);
    api.WriteNumber("paramDebugG", loadFactor);
}
