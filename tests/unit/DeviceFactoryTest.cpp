// The device factories that the plug-in registers with the host's registry
// when it loads, and the registration record itself.

#include "plugin/Globals.h"
#include "host/EdCore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns the host's registry for inspection. getRegistry hands it out with one reference added,
// so dropping that reference leaves the count of 1 that the tests check.
Common::FactoryManager* Registry() {
    Common::FactoryManager* registry = nullptr;
    getRegistry(&registry);
    --registry->referenceCount; // the host keeps it alive
    return registry;
}

// A factory that records its own end.
class RecordingFactory : public Common::Factory {
public:
    // Registers under the identifier "recording", which standinFind looks up. The destructor sets
    // *freed so a test can see when the registry deleted it.
    explicit RecordingFactory(bool* freed) : freed(freed) { addIdentifier(Common::Identifier("recording")); }
    ~RecordingFactory() override { *freed = true; }
    Common::Identifiable* create(const Common::FactoryArgument*) override { return nullptr; }

private:
    bool* freed;
};

// A getter that leaves the registry pointer at nullptr, as when there is no registry.
void NoRegistry(Common::FactoryManager**) {}

} // namespace

TEST(DeviceFactories, BothAreRegisteredAtLoadRadioFirst) {
    Common::FactoryManager* registry = Registry();
    EXPECT_EQ(registry->standinFactoryCount(), 2u);
    EXPECT_EQ(registry->standinFind("class cockpit::BaseRadio"), baseRadioRegistration.factory);
    EXPECT_EQ(registry->standinFind("class cockpit::avIntercom2"), intercomRegistration.factory);
    // Events are logged in order, so the radio's registration ran before the intercom's.
    EXPECT_EQ(registry->standinEvents(),
              (std::vector<std::string>{"add class cockpit::BaseRadio", "add class cockpit::avIntercom2"}));
    EXPECT_EQ(baseRadioRegistration.getter, &getRegistry);
    // Each registration gave its reference to the registry back.
    EXPECT_EQ(registry->referenceCount, 1);
    // Only the registry still holds the factory.
    EXPECT_EQ(baseRadioRegistration.factory->referenceCount, 1);
}

TEST(DeviceFactories, CreateAndDestroyBothDeviceTypes) {
    int owner = 0;
    // create reads the owner pointer from this argument and stores it as the new object's creator.
    const Common::FactoryArgument argument{&owner};

    Common::Identifiable* radio = baseRadioRegistration.factory->create(&argument);
    auto* asRadio = dynamic_cast<cockpit::BaseRadio*>(radio);
    ASSERT_NE(asRadio, nullptr);
    EXPECT_EQ(radio->creator, &owner);
    EXPECT_EQ(asRadio->band.step, 25000);

    Common::Identifiable* intercom = intercomRegistration.factory->create(&argument);
    auto* asIntercom = dynamic_cast<cockpit::avIntercom2*>(intercom);
    ASSERT_NE(asIntercom, nullptr);
    EXPECT_EQ(intercom->creator, &owner);
    EXPECT_EQ(asIntercom->transmitSelector, 2);
    // The intercom is not a BaseRadio, so the two factories build unrelated types.
    EXPECT_EQ(dynamic_cast<cockpit::BaseRadio*>(intercom), nullptr);

    baseRadioRegistration.factory->destroy(radio);
    intercomRegistration.factory->destroy(intercom);
    // destroy accepts nullptr without failing.
    baseRadioRegistration.factory->destroy(nullptr);
    intercomRegistration.factory->destroy(nullptr);
}

TEST(FactoryRegistration, AddsForItsLifeAndTheRegistryFreesTheFactory) {
    Common::FactoryManager* registry = Registry();
    bool freed = false;
    {
        // The factory stays added for as long as the registration lives. Leaving the scope removes
        // it and the registry deletes it, so freed becomes true.
        const FactoryRegistration registration(&getRegistry, new RecordingFactory(&freed));
        EXPECT_EQ(registry->standinFind("recording"), registration.factory);
        EXPECT_EQ(registry->referenceCount, 1);
    }
    EXPECT_EQ(registry->standinFind("recording"), nullptr);
    EXPECT_TRUE(freed);
    EXPECT_EQ(registry->referenceCount, 1);
    EXPECT_EQ(registry->standinEvents().back(), "remove recording");
}

TEST(FactoryRegistration, AGetterWithoutRegistryIsHarmless) {
    bool freed = false;
    auto* factory = new RecordingFactory(&freed);
    {
        // Neither a getter that yields no registry nor a null getter adds the factory, so nothing
        // deletes it.
        const FactoryRegistration registration(&NoRegistry, factory);
        const FactoryRegistration noGetter(nullptr, factory);
    }
    EXPECT_FALSE(freed);
    // The test still owns the factory, so it frees it here.
    delete factory;
}
