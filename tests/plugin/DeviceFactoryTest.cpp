// The cockpit device factories of the built plug-in, seen from the host: the
// stand-in registry (libedCore.so) after load and unload, and devices the
// host creates, drives and destroys through the registered factories.

#include "host/CockpitDevices.h"
#include "host/EdCore.h"
#include "host/Inter.h"
#include "tests/plugin/PluginLibrary.h"
#include "tests/plugin/StandInCockpit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The factories' type names; the registration case finds both by these exact strings, and its add
// and remove events quote them.
const char* const kRadioType = "class cockpit::BaseRadio";
const char* const kIntercomType = "class cockpit::avIntercom2";

// The host's registry; the host's own reference keeps it alive.
Common::FactoryManager* Registry() {
    Common::FactoryManager* registry = nullptr;
    getRegistry(&registry);
    --registry->referenceCount;
    return registry;
}

// Returns the registry's events from index first on. Callers pass the event count taken before
// loading, so only that load's adds and removes come back. first must not exceed the current
// count.
std::vector<std::string> EventsSince(std::size_t first) {
    const std::vector<std::string>& events = Registry()->standinEvents();
    return std::vector<std::string>(events.begin() + static_cast<std::ptrdiff_t>(first), events.end());
}

} // namespace

TEST(DeviceFactoryRegistration, LoadAddsBothUnloadRemovesTheIntercomFirst) {
    Common::FactoryManager* registry = Registry();
    // A second load checks that unloading leaves the registry as the first load found it: no
    // factories, and both register again.
    for (int load = 0; load < 2; ++load) {
        ASSERT_EQ(registry->standinFactoryCount(), 0u);
        const std::size_t first = registry->standinEvents().size();
        PluginLibrary plugin;
        ASSERT_TRUE(plugin.IsLoaded());
        EXPECT_EQ(registry->standinFactoryCount(), 2u);
        EXPECT_NE(registry->standinFind(kRadioType), nullptr);
        EXPECT_NE(registry->standinFind(kIntercomType), nullptr);
        EXPECT_EQ(registry->referenceCount, 1);

        ASSERT_TRUE(plugin.Unload());
        EXPECT_EQ(registry->standinFactoryCount(), 0u);
        EXPECT_EQ(registry->referenceCount, 1);
        // The radio's factory is added first and removed last, so the intercom's goes out before
        // the radio's.
        EXPECT_EQ(EventsSince(first),
                  (std::vector<std::string>{"add class cockpit::BaseRadio", "add class cockpit::avIntercom2",
                                            "remove class cockpit::avIntercom2",
                                            "remove class cockpit::BaseRadio"}));
    }
}

TEST(DeviceFactoryRegistration, TheHostCreatesDrivesAndDestroysDevices) {
    StandInCockpit cockpit;
    PluginLibrary plugin;
    ASSERT_TRUE(plugin.IsLoaded());
    Common::Factory* radioFactory = Registry()->standinFind(kRadioType);
    Common::Factory* intercomFactory = Registry()->standinFind(kIntercomType);
    ASSERT_NE(radioFactory, nullptr);
    ASSERT_NE(intercomFactory, nullptr);

    cockpit::ccCockpitContext context;
    // Devices made below report this context as their creator; the slot is cleared again before
    // any device is released.
    cockpit::ccCockpitContext::contexts[0] = &context;
    const Common::FactoryArgument argument{&context};

    // The host builds the cockpit's four radios and then the intercom.
    const char* const names[] = {"UHF_RADIO", "VHF_RADIO", "FM1_RADIO", "FM2_RADIO"};
    std::vector<Common::Identifiable*> radios;
    for (int i = 0; i < 4; ++i) {
        Common::Identifiable* device = radioFactory->create(&argument);
        auto* radio = dynamic_cast<cockpit::avBaseRadio*>(device);
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(device->creator, &context);
        radio->initialize(static_cast<unsigned char>(30 + i), names[i], "");
        // Each radio goes into the context's device list under its name before any post_initialize
        // runs.
        context.devices.standinAdd(names[i], radio);
        radios.push_back(device);
    }
    Common::Identifiable* device = intercomFactory->create(&argument);
    auto* intercom = dynamic_cast<cockpit::avIntercomV2*>(device);
    ASSERT_NE(intercom, nullptr);
    intercom->initialize(40, "INTERCOM", "");
    // Every radio finishes post_initialize before the intercom's, after which the intercom's
    // communicator is the UHF radio's.
    for (Common::Identifiable* radio : radios) {
        dynamic_cast<cockpit::avDevice*>(radio)->post_initialize();
    }
    intercom->post_initialize();

    auto* uhf = dynamic_cast<cockpit::avBaseRadio*>(radios[0]);
    auto* vhf = dynamic_cast<cockpit::avBaseRadio*>(radios[1]);
    EXPECT_TRUE(uhf->getElecPower());
    EXPECT_TRUE(uhf->getCommunicator().isOn());
    EXPECT_EQ(uhf->tunedFrequency, 225000000);
    EXPECT_EQ(vhf->tunedFrequency, 30000000);
    EXPECT_EQ(intercom->communicator, &uhf->getCommunicator());

    // The cockpit scripts pick VHF for transmitting.
    cockpit.SetNumber("PLT_ICP_XMIT", 3.0);
    intercom->update();
    EXPECT_EQ(intercom->communicator, &vhf->getCommunicator());

    StandInCommandDialogsPanel& panel = standin_command_dialogs_panel();
    // Cleared so that only the calls caused by command 179 are compared, in their order.
    panel.calls.clear();
    intercom->SetCommand(179, 1.0f);
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"17()", "9(31)", "7(true)"}));

    // Each device is released before its own factory destroys it, the intercom first, then the
    // radios in creation order.
    cockpit::ccCockpitContext::contexts[0] = nullptr;
    intercom->release();
    intercomFactory->destroy(device);
    for (Common::Identifiable* radio : radios) {
        dynamic_cast<cockpit::avDevice*>(radio)->release();
        radioFactory->destroy(radio);
    }
    // Destroying a null device must go by without harm, since the case then still unloads and
    // expects an empty registry.
    radioFactory->destroy(nullptr);
    ASSERT_TRUE(plugin.Unload());
    EXPECT_EQ(Registry()->standinFactoryCount(), 0u);
}
