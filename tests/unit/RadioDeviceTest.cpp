// The radio device: its band, its start-up as the host drives it, and the
// operations it overrides.

#include "devices/BaseRadio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using cockpit::BaseRadio;
using FrequencyRanges = cockpit::avBaseRadio::FrequencyRanges;

TEST(FrequencyRanges, StepAndBoundsFromTheRanges) {
    struct Case {
        std::vector<FrequencyRange> ranges;
        int step;
        int expectedStep;
        int expectedLowest;
        int expectedHighest;
    };
    // The cases cover a step of zero or below, which becomes 1; an empty range list, which gives
    // bounds of 0; and ranges given out of order, whose bounds are still the smallest lowest
    // (30000000) and the largest highest (399975000).
    const Case cases[] = {
        {{{30000000, 399975000}}, 25000, 25000, 30000000, 399975000},
        {{{30000000, 399975000}}, 0, 1, 30000000, 399975000},
        {{{30000000, 399975000}}, -25000, 1, 30000000, 399975000},
        {{}, 25000, 25000, 0, 0},
        {{{225000000, 399975000}, {30000000, 87975000}, {108000000, 151975000}}, 1, 1, 30000000, 399975000},
    };
    for (const Case& c : cases) {
        const FrequencyRanges r(c.ranges, c.step);
        EXPECT_EQ(r.step, c.expectedStep);
        EXPECT_EQ(r.lowest, c.expectedLowest);
        EXPECT_EQ(r.highest, c.expectedHighest);
        // The ranges are kept one for one as given: three ranges in give three out, with nothing
        // merged or dropped.
        EXPECT_EQ(r.ranges.size(), c.ranges.size());
    }
}

// The default-constructed radio is checked before any host call, so these values come from
// construction alone.
TEST(BaseRadio, ConstructionGivesTheHostRadioItsBand) {
    const BaseRadio radio;
    EXPECT_EQ(radio.guiType, 0);
    EXPECT_EQ(radio.guiValue, 20);
    ASSERT_EQ(radio.band.ranges.size(), 1u);
    EXPECT_EQ(radio.band.ranges[0].lowest, 30000000);
    EXPECT_EQ(radio.band.ranges[0].highest, 399975000);
    EXPECT_EQ(radio.band.step, 25000);
    EXPECT_EQ(radio.band.lowest, 30000000);
    EXPECT_EQ(radio.band.highest, 399975000);
    EXPECT_EQ(radio.activityPeriod, 0.05);
    EXPECT_EQ(radio.referenceCount, 0);
}

TEST(BaseRadio, StartUpStateAfterTheHostInitialisesIt) {
    BaseRadio radio;
    // The shared call log is cleared first, so the expected list below holds only what initialize
    // and post_initialize record.
    cockpit::standin_device_calls().clear();
    radio.initialize(7, "UHF_RADIO", "radio.lua");
    EXPECT_EQ(radio.ID(), 7);
    EXPECT_EQ(radio.name, "UHF_RADIO");
    EXPECT_EQ(radio.defaultActivityPeriod, 0.05);
    // Modulation is already 0 here because initialize sets it, as the logged set_modulation(0)
    // below shows.
    EXPECT_EQ(radio.modulation, 0);
    // Nothing of the start-up happens before post-initialisation.
    EXPECT_FALSE(radio.getElecPower());
    EXPECT_EQ(radio.tunedFrequency, 0);

    // Post-initialisation calls the base version once, then powers the radio, switches the
    // communicator on and sets power, frequency and squelch.
    radio.post_initialize();
    EXPECT_EQ(radio.basePostInitializeCalls, 1);
    EXPECT_TRUE(radio.getElecPower());
    EXPECT_TRUE(radio.getCommunicator().isOn());
    EXPECT_EQ(radio.stateWord, 0);
    EXPECT_EQ(radio.transmitterPower, 15.0f);
    EXPECT_EQ(radio.tunedFrequency, 251000000);
    EXPECT_TRUE(radio.squelch);
    EXPECT_EQ(radio.modulation, 0);

    // The host operations ran in this order.
    const std::vector<std::string> expected = {
        "UHF_RADIO.initialize()",
        "UHF_RADIO.make_default_activity(0.05)",
        "UHF_RADIO.set_modulation(0)",
        "UHF_RADIO.post_initialize()",
        "UHF_RADIO.setElecPower(1)",
        "communicator.setOnOff(1)",
        "UHF_RADIO.set_transmitter_power(15)",
        "UHF_RADIO.set_tuned_frequency(251000000)",
        "UHF_RADIO.set_squelch(1)",
    };
    // The whole log is compared, so both an extra call and a change of order fail the test.
    EXPECT_EQ(cockpit::standin_device_calls(), expected);
}

TEST(BaseRadio, UpdateDoesNothingAndOwnOperations) {
    BaseRadio radio;
    radio.initialize(3, "VHF_RADIO", "");
    radio.post_initialize();
    radio.update();
    radio.update();
    // Two updates leave the base update count at 0, so the radio's update never calls through.
    EXPECT_EQ(radio.baseUpdateCalls, 0);
    EXPECT_EQ(radio.tunedFrequency, 251000000);

    // The stand-in base's versions of these three log their call (and the
    // first answers -1): the radio's own run instead.
    radio.presetFrequency = 243000000;
    // The log is cleared so that any call these three operations make through the base would show
    // up.
    cockpit::standin_device_calls().clear();
    EXPECT_EQ(radio.ReportPresetFrequency(), 243000000);
    radio.DoNothing();
    radio.DoNothingWithArgument(&radio);
    EXPECT_EQ(radio.tunedFrequency, 251000000);
    EXPECT_TRUE(cockpit::standin_device_calls().empty());

    // 30000000 is the lowest frequency of the band, and Tune stores it as the tuned frequency.
    radio.Tune(30000000);
    EXPECT_EQ(radio.tunedFrequency, 30000000);
}
