#include "host/CockpitDevices.h"

// The band list and channel step of a host radio. A step of 0 or less would
// leave the radio no channels, so it becomes 1 Hz.
cockpit::avBaseRadio::FrequencyRanges::FrequencyRanges(const std::vector<FrequencyRange>& rangeList,
                                                       int stepHz)
    : ranges(rangeList), step(stepHz > 0 ? stepHz : 1) {
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (i == 0 || ranges[i].lowest < lowest) {
            lowest = ranges[i].lowest;
        }
        if (i == 0 || ranges[i].highest > highest) {
            highest = ranges[i].highest;
        }
    }
}
