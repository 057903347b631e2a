// Every unit test process lets the system choose the network link's port, so
// test processes that configure the plug-in side by side never compete for
// the fixed port, nor with a plug-in running elsewhere on this machine.

#include "plugin/Globals.h"

#include <gtest/gtest.h>

namespace {

class EphemeralPortEnvironment : public ::testing::Environment {
public:
    void SetUp() override { networkLink.listenPort = 0; }
};

// Registered while the test program loads; SetUp runs after every global of
// the plug-in has been built.
::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new EphemeralPortEnvironment);

} // namespace
