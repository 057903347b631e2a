// The APU's spool-up and spool-down, its sound triggers (read back before
// they are written) and its caution light, read back from the stand-in
// cockpit library. Each case runs in its own process.

#include "systems/Apu.h"
#include "plugin/CockpitAccess.h"

#include <gtest/gtest.h>

namespace {

constexpr double kDt = 0.01; // s

double Param(const char* name) {
    return ReadCockpitNumber(name);
}

// Frames until the predicate holds, at most `limit`.
template <typename Predicate> int FramesUntil(Apu& apu, bool powered, Predicate done, int limit = 5000) {
    int frames = 0;
    while (!done() && frames < limit) {
        apu.Update(kDt, powered);
        ++frames;
    }
    return frames;
}

} // namespace

TEST(Apu, SpoolsUpWithSwitchAndPowerAndLightsItsCautionAbove85) {
    Apu apu;
    apu.SetControlSwitch(true);
    apu.Update(kDt, true);
    EXPECT_EQ(Param("SND_INST_APU_START"), 1.0);
    EXPECT_EQ(Param("SND_INST_APU_SHUTOFF"), 0.0);
    EXPECT_EQ(Param("SND_CONT_APU"), 0.0);
    EXPECT_EQ(Param("CAP_APU"), 0.0);

    // 13 %/s: past 85 % after about 6.5 s, past 98 % after 7.5 s, 100 % after 7.7 s.
    EXPECT_NEAR(FramesUntil(apu, true, [&] { return apu.rpm > 85.0; }) + 1, 654, 1);
    EXPECT_EQ(Param("CAP_APU"), 1.0);
    EXPECT_EQ(Param("SND_CONT_APU"), 0.0);
    FramesUntil(apu, true, [&] { return apu.rpm > 98.0; });
    EXPECT_EQ(Param("SND_CONT_APU"), 1.0);
    const int toFull = FramesUntil(apu, true, [&] { return apu.rpm == 100.0; });
    EXPECT_LE(toFull, 16);
    EXPECT_EQ(apu.GetRpmFraction(), 1.0);

    // At full speed the start trigger is left as it is.
    WriteCockpitNumber("SND_INST_APU_START", 0.0);
    apu.Update(kDt, true);
    EXPECT_EQ(Param("SND_INST_APU_START"), 0.0);
    EXPECT_EQ(Param("SND_CONT_APU"), 1.0);
}

TEST(Apu, SwitchOffOrPowerLossSpoolsItDownAndPowerBackSpoolsItUpAgain) {
    for (const bool switchOff : {true, false}) {
        Apu apu;
        apu.rpm = 100.0;
        apu.SetControlSwitch(true);
        apu.Update(kDt, true);
        ASSERT_EQ(Param("SND_CONT_APU"), 1.0);
        ASSERT_EQ(Param("SND_INST_APU_START"), 0.0); // never set on the way up here

        bool powered = true;
        if (switchOff) {
            apu.SetControlSwitch(false);
        } else {
            powered = false;
        }
        WriteCockpitNumber("SND_INST_APU_START", 1.0);
        apu.Update(kDt, powered);
        EXPECT_EQ(Param("SND_INST_APU_START"), 0.0);
        EXPECT_EQ(Param("SND_CONT_APU"), 0.0);
        EXPECT_EQ(Param("SND_INST_APU_SHUTOFF"), 1.0);
        EXPECT_DOUBLE_EQ(apu.rpm, 99.9); // 10 %/s

        // The light goes out when the speed is no longer above 85 %, 1.5 s in.
        const int lightOut = FramesUntil(apu, powered, [&] { return Param("CAP_APU") == 0.0; }) + 1;
        EXPECT_NEAR(lightOut, 150, 1);
        const int stopped = FramesUntil(apu, powered, [&] { return apu.rpm == 0.0; }) + lightOut;
        EXPECT_NEAR(stopped, 1000, 1);

        // Stopped and switched off or unpowered: no trigger is touched.
        WriteCockpitNumber("SND_INST_APU_SHUTOFF", 0.5);
        apu.Update(kDt, powered);
        EXPECT_EQ(Param("SND_INST_APU_SHUTOFF"), 0.5);
        EXPECT_EQ(apu.rpm, 0.0);
        WriteCockpitNumber("SND_INST_APU_SHUTOFF", 0.0);
    }
}

TEST(Apu, PowerRestoredSpoolsUpFromThePresentSpeed) {
    Apu apu;
    apu.SetControlSwitch(true);
    apu.rpm = 50.0;
    apu.Update(0.1, false);
    EXPECT_DOUBLE_EQ(apu.rpm, 49.0);
    apu.Update(0.1, true);
    EXPECT_DOUBLE_EQ(apu.rpm, 50.3);
    EXPECT_EQ(Param("SND_INST_APU_START"), 1.0);
    EXPECT_EQ(Param("SND_INST_APU_SHUTOFF"), 0.0);
}
