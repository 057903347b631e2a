#pragma once

// The stand-in for the cockpit device classes of the host's cockpit library
// (built into libCockpitBase.so): the base classes that the program's radio
// and intercom derive from, the communicator a radio holds, the devices
// keeper of a cockpit context through which devices find each other by name,
// the host's array of cockpit contexts, and the command subscription.
//
// Besides the host's operations each class keeps plain records of what was
// done to it (powers, frequencies, calls), so that tests and the stand-in
// host can see the effect of the program's devices. The operations that set a
// device up also go, in the order they ran, to one shared log
// (standin_device_calls).

#include "host/EdCore.h"
#include "host/HostExport.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// A frequency band, lowest and highest frequency in Hz.
struct FrequencyRange {
    constexpr FrequencyRange(int lowest, int highest) : lowest(lowest), highest(highest) {}
    int lowest;  // Hz
    int highest; // Hz
};

namespace cockpit {

class ccCockpitContext;

// The start-up operations run on devices, oldest first, one line each:
// "<device name>.<operation>(<argument>)", e.g.
// "UHF_RADIO.set_tuned_frequency(225000000)"; a communicator shows as
// "communicator". Only the stand-in's users clear it.
TARVOK_HOST_EXPORT std::vector<std::string>& standin_device_calls();

// A radio's link to the host's radio network.
class TARVOK_HOST_EXPORT avCommunicator {
public:
    void setOnOff(bool on);
    bool isOn() const { return on; }

private:
    bool on = false;
};

// The electric supply of a device.
class TARVOK_HOST_EXPORT avBasicElectric {
public:
    virtual ~avBasicElectric();
    virtual void setElecPower(bool power);
    virtual void switchElecOnOff(bool on);
    virtual bool getElecPower() const;

protected:
    bool elecPower = false; // supplied with power
};

// A cockpit device. The host creates it through a factory, calls
// initialize() with its id and names, then post_initialize(), then update()
// once per activity period after make_default_activity(), delivers the
// commands it listens to through SetCommand(), and finally release() before
// destroying it.
class TARVOK_HOST_EXPORT avDevice : public Common::FakeUnknown<Common::Identifiable> {
public:
    avDevice();
    ~avDevice() override;
    virtual void initialize(unsigned char id, const ed::string& name, const ed::string& script);
    virtual void release();
    virtual void SetCommand(int command, float value);
    virtual void update();
    virtual void post_initialize();

    unsigned char ID() const { return id; }
    // Has the host call update() every `period` seconds.
    void make_default_activity(double period);

    // What the stand-in recorded.
    unsigned char id = 0;               // from initialize
    std::string name;                   // from initialize
    double defaultActivityPeriod = 0.0; // s; 0 until make_default_activity
    int baseUpdateCalls = 0;            // calls of avDevice::update itself
    int baseSetCommandCalls = 0;        // calls of avDevice::SetCommand itself
    int basePostInitializeCalls = 0;    // calls of avDevice::post_initialize itself
};

enum RadioGUI_Type { RadioGUI_Default = 0 };

// The host's radio: a band, a tuned frequency, a communicator.
class TARVOK_HOST_EXPORT avBaseRadio : public avDevice, public avBasicElectric {
public:
    // The bands a radio may be tuned in and its channel step. The program
    // builds it (its constructor is the program's).
    class FrequencyRanges {
    public:
        FrequencyRanges(const std::vector<FrequencyRange>& ranges, int step);

        std::vector<FrequencyRange> ranges;
        int step;        // Hz
        int lowest = 0;  // Hz, smallest lower bound; 0 without ranges
        int highest = 0; // Hz, largest upper bound; 0 without ranges
    };

    avBaseRadio(RadioGUI_Type guiType, const FrequencyRanges& ranges, unsigned char guiValue);
    ~avBaseRadio() override;

    void initialize(unsigned char id, const ed::string& name, const ed::string& script) override;
    void release() override;
    void post_initialize() override;
    void setElecPower(bool power) override;
    bool getElecPower() const override;

    // Logs its call and answers -1 (not the preset frequency).
    virtual int ReportPresetFrequency();
    virtual void set_modulation(int modulation);
    virtual void DoNothingWithArgument(void* argument); // logs its call
    virtual void DoNothing();                           // logs its call

    avCommunicator& getCommunicator() { return communicator; }
    int get_preset_frequency() const { return presetFrequency; }
    void set_transmitter_power(float power);
    void set_squelch(bool on);

    // What the stand-in recorded.
    RadioGUI_Type guiType;
    FrequencyRanges band;
    unsigned char guiValue;
    int modulation = -1;
    int tunedFrequency = 0;  // Hz
    int presetFrequency = 0; // Hz; what get_preset_frequency answers
    float transmitterPower = 0.0f;
    bool squelch = false;
    int stateWord = -1; // a 32-bit member of the host radio the program clears after start-up

protected:
    virtual void set_tuned_frequency(int hz);

private:
    avCommunicator communicator;
};

// The host's intercom: it transmits on the communicator it was given.
class TARVOK_HOST_EXPORT avIntercomV2 : public avDevice {
public:
    avIntercomV2();
    ~avIntercomV2() override;

    void initialize(unsigned char id, const ed::string& name, const ed::string& script) override;
    void release() override;
    void post_initialize() override;

    void setCommunicator(avCommunicator& communicator);

    // What the stand-in recorded.
    avCommunicator* communicator = nullptr; // the last one set
    int setCommunicatorCalls = 0;
};

// The devices of one cockpit, by name.
class TARVOK_HOST_EXPORT devices_keeper {
public:
    // The device of that name, or null.
    avDevice* get(const ed::string& name);

    void standinAdd(const std::string& name, avDevice* device);
    void standinClear();
    int standinGetCalls = 0; // calls of get

private:
    std::map<std::string, avDevice*> devices;
};

// A cockpit of the host.
class TARVOK_HOST_EXPORT ccCockpitContext {
public:
    devices_keeper devices;

    // The host's cockpit contexts; element 0 is the current one (null: none).
    // A data export, found by name.
    static ccCockpitContext* contexts[4];
};

// Has the host deliver `command` to the device's SetCommand.
TARVOK_HOST_EXPORT void listen_command(avDevice* device, int command);
// The (device, command) subscriptions so far, oldest first.
TARVOK_HOST_EXPORT std::vector<std::pair<avDevice*, int>>& standin_listened_commands();

} // namespace cockpit

// The factory the host uses for cockpit devices of type T.
template <typename T> class WorldFactory : public Common::StandardFactory<T> {};
