// The parameter indices and animation arguments the host reads, seen from
// outside: before configure, before a start, and in flight. Each case runs in
// a process of its own.

#include "tests/plugin/PluginFixture.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Outputs = PluginFixture;

// An animation array whose every element holds a recognisable bit pattern,
// so that any write, even of the upper 4 bytes, shows.
constexpr uint64_t kUntouched = 0x5A5A5A5AA5A5A5A5ull;

std::vector<EdDrawArgument> UntouchedArray(std::size_t count) {
    std::vector<EdDrawArgument> array(count);
    for (EdDrawArgument& element : array) {
        std::memcpy(&element, &kUntouched, sizeof(element));
    }
    return array;
}

bool IsUntouched(const EdDrawArgument& element) {
    uint64_t bits = 0;
    std::memcpy(&bits, &element, sizeof(bits));
    return bits == kUntouched;
}

// Only the first 4 bytes of an element are written; the others keep the
// pattern's upper half.
bool UpperHalfUntouched(const EdDrawArgument& element) {
    uint32_t upper = 0;
    std::memcpy(&upper, reinterpret_cast<const unsigned char*>(&element) + 4, sizeof(upper));
    uint32_t expected = 0;
    std::memcpy(&expected, reinterpret_cast<const unsigned char*>(&kUntouched) + 4, sizeof(expected));
    return upper == expected;
}

// Arguments the plug-in writes in every state (controls, stabilator, rotor
// phases, brakes, guns).
const int kControlAndBrakeArgs[] = {9, 11, 14, 15, 37, 42, 374, 501, 502, 700, 701, 702, 703};
// The blade arguments, written only once the rotor has blades.
const int kBladeArgs[] = {274, 275, 276, 277, 280, 281, 282, 283, 326, 327, 328, 329};

} // namespace

TEST_F(Outputs, ConstantsAndUnknownIndices) {
    ConfigureAndStart();
    struct Case {
        unsigned index;
        double value;
    };
    const Case cases[] = {
        {10, 0.0},   {11, 1.0},   {110, 0.0},  {111, 1.0},         {2002, 1.0},   {2012, 1.0},
        {2022, 1.0}, {2125, 0.0}, {2126, 0.0}, {2129, 0.0},        {2130, 0.0},   {500, 0.0},
        {0, 0.0},    {1, 0.0},    {7, 0.0},    {0x80000000u, 0.0}, {100000, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(param(c.index), c.value) << c.index;
    }
    // −1 as the host's signed index arrives as the largest unsigned one.
    EXPECT_EQ(param(static_cast<unsigned>(-1)), 0.0);
}

TEST_F(Outputs, WheelBrakesTakeTheLargestOfTheirSources) {
    ConfigureAndStart();
    command(3100, 0.1f); // parking brake
    command(3102, 0.4f); // left
    command(3104, 0.6f); // both
    command(3103, 0.9f); // right
    EXPECT_DOUBLE_EQ(param(2011), static_cast<double>(0.6f));
    EXPECT_DOUBLE_EQ(param(2021), static_cast<double>(0.9f));
    EdDrawArgument args[600] = {};
    drawArgs(args, 600);
    EXPECT_EQ(args[501].f, 0.4f); // larger of parking and left
    EXPECT_EQ(args[502].f, 0.9f); // larger of parking and right
}

// Stick-force strength: 100 before any start, 1 after one, 0 while the trim
// button is held.
TEST_F(Outputs, StickForceFactor) {
    EXPECT_EQ(param(2124), 100.0);
    EXPECT_EQ(param(2128), 100.0);
    ConfigureAndStart();
    EXPECT_EQ(param(2124), 1.0);
    EXPECT_EQ(param(2128), 1.0);
    command(4025, 1.0f);
    EXPECT_EQ(param(2124), 0.0);
    EXPECT_EQ(param(2128), 0.0);
    command(4026, 0.0f);
    EXPECT_EQ(param(2124), 1.0);
}

TEST_F(Outputs, RotorSpeedsAfterColdAndHotStart) {
    ConfigureAndStart(false);
    Frames(2);
    EXPECT_EQ(param(8), 0.0);
    EXPECT_EQ(param(108), 0.0);
    EXPECT_EQ(param(2103), 0.0);

    hotStart();
    Frames(10);
    const double rpm = param(8);
    EXPECT_NEAR(rpm, 258.0, 2.0);
    EXPECT_NEAR(param(108), 3319.0, 30.0);
    // Rotor speed in percent of the 258 rev/min nominal, times 0.3.
    EXPECT_DOUBLE_EQ(param(2103), static_cast<double>(static_cast<float>(rpm / 258.0 * 100.0)) * 0.3);
}

TEST_F(Outputs, RotorArgumentsInFlight) {
    ConfigureAndStart(true);
    command(2087, 0.0f); // collective 0.5
    command(2003, -0.25f);
    Frames(100); // the rotor's smoothed collective follows at 3 per second
    EXPECT_EQ(param(9), 0.5);
    EXPECT_EQ(param(109), -0.25);

    std::vector<EdDrawArgument> args = UntouchedArray(704);
    drawArgs(args.data(), args.size());
    EXPECT_EQ(args[9].f, 0.5f);
    EXPECT_EQ(args[374].f, static_cast<float>(0.5 * 15.5 / 20.0));
    for (int a : {37, 42}) { // rotor phase, a fraction of a revolution
        EXPECT_GE(args[a].f, 0.0f) << a;
        EXPECT_LT(args[a].f, 1.0f) << a;
    }
    for (int a : kBladeArgs) {
        EXPECT_FALSE(IsUntouched(args[a])) << a;
        EXPECT_TRUE(std::isfinite(args[a].f)) << a;
    }
    for (int a : {326, 327, 328, 329}) { // blade lift shown on −1..1
        EXPECT_GE(args[a].f, -1.0f) << a;
        EXPECT_LE(args[a].f, 1.0f) << a;
    }
    // Every written element keeps its upper 4 bytes; nothing else is touched.
    std::vector<bool> written(704, false);
    for (int a : kControlAndBrakeArgs) {
        written[a] = true;
    }
    for (int a : kBladeArgs) {
        written[a] = true;
    }
    for (std::size_t a = 0; a < args.size(); ++a) {
        if (written[a]) {
            EXPECT_TRUE(UpperHalfUntouched(args[a])) << a;
        } else {
            EXPECT_TRUE(IsUntouched(args[a])) << a;
        }
    }
}

TEST_F(Outputs, SmallArraysAreWrittenOnlyUpToTheirCount) {
    ConfigureAndStart(true);
    Frames(3);
    struct Case {
        std::size_t count; // what the host says its array holds
        int lastWritten;   // highest argument written below the count, or −1
    };
    const Case cases[] = {{0, -1},    {9, -1},    {10, 9},    {16, 15},
                          {277, 276}, {330, 329}, {701, 700}, {703, 702}};
    for (const Case& c : cases) {
        // The array is larger than the count: everything at or past the count
        // must stay as it was.
        std::vector<EdDrawArgument> args = UntouchedArray(c.count + 64);
        drawArgs(args.data(), c.count);
        for (std::size_t a = c.count; a < args.size(); ++a) {
            EXPECT_TRUE(IsUntouched(args[a])) << "count " << c.count << " argument " << a;
        }
        if (c.lastWritten >= 0) {
            EXPECT_FALSE(IsUntouched(args[c.lastWritten])) << "count " << c.count;
        }
    }
    drawArgs(nullptr, 704); // no array: nothing to write
}

// Before configure the rotors have no blades: their arguments are left as
// they are, and nothing fails. Before a start everything answers too.
TEST_F(Outputs, BeforeConfigureAndBeforeAStart) {
    for (unsigned index : {8u, 9u, 108u, 109u, 2011u, 2103u, 2124u}) {
        EXPECT_TRUE(std::isfinite(param(index))) << index;
    }
    EXPECT_EQ(param(8), 0.0);
    std::vector<EdDrawArgument> args = UntouchedArray(704);
    drawArgs(args.data(), args.size());
    for (int a : kBladeArgs) {
        EXPECT_TRUE(IsUntouched(args[a])) << a;
    }
    for (int a : kControlAndBrakeArgs) {
        EXPECT_FALSE(IsUntouched(args[a])) << a;
        EXPECT_TRUE(std::isfinite(args[a].f)) << a;
    }
    Frame(); // a frame before configure and start

    configure("");
    args = UntouchedArray(704);
    drawArgs(args.data(), args.size());
    for (int a : kBladeArgs) {
        EXPECT_FALSE(IsUntouched(args[a])) << a;
        EXPECT_TRUE(std::isfinite(args[a].f)) << a;
    }
    for (unsigned index : {8u, 9u, 108u, 109u, 2103u, 2124u}) {
        EXPECT_TRUE(std::isfinite(param(index))) << index;
    }
}
