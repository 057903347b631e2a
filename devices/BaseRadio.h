#pragma once

// The aircraft's radio device, the type of its four radios "UHF_RADIO",
// "VHF_RADIO", "FM1_RADIO" and "FM2_RADIO".
//
// It is a host radio with one band, 30 MHz to 399.975 MHz in steps of
// 25 kHz. The host creates it through the registered factory, initialises it
// (activity period, modulation 0) and post-initialises it, after which the
// radio is powered, its communicator on, its transmitter power 15, squelch on
// and it is tuned to 251 MHz. Its update does nothing. Frequencies are in Hz.

#include "host/CockpitDevices.h"

// The radio's one band, Hz. Constant-initialised, so it is in place before any
// global object is built.
inline constexpr FrequencyRange radioBand[] = {{30000000, 399975000}};

namespace cockpit {

class BaseRadio : public avBaseRadio {
public:
    static constexpr int kChannelStep = 25000;           // Hz
    static constexpr unsigned char kHostRadioValue = 20; // third argument of the host radio's constructor
    static constexpr float kTransmitterPower = 15.0f;    // host units
    static constexpr int kStartFrequency = 251000000;    // Hz

    double activityPeriod; // s, period of the host's device activity

    BaseRadio();
    ~BaseRadio() override;

    // The host radio's initialise, then the device activity and modulation 0.
    void initialize(unsigned char id, const ed::string& name, const ed::string& script) override;
    // The host radio's post-initialise, then power, communicator, transmitter
    // power, start frequency and squelch.
    void post_initialize() override;
    // Does nothing; the host radio's update is not called.
    void update() override;

    // The host radio's preset frequency, Hz.
    int ReportPresetFrequency() override;
    void DoNothingWithArgument(void* argument) override;
    void DoNothing() override;

    // Tunes the radio to `hz` (the host declares the tuning protected).
    void Tune(int hz);
};

} // namespace cockpit
