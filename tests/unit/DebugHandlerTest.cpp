// The debug window's registration with the stand-in user-interface library:
// what the library is asked, in which order, and what the callback answers.
// Each case runs in a process of its own, so the library's handles start at 1.

#include "debug/DebugHandler.h"

#include "host/UiLibrary.h"

#include <gtest/gtest.h>

#include <string>

TEST(DebugWindow, RunRegistersACallbackThatAnswersOneAndStopRemovesItThenClosesThePopup) {
    DebugHandler handler;
    standin_ui_reset_log();
    handler.run();
    ASSERT_EQ(debugWindowHandle, 1u);
    EXPECT_EQ(standin_ui_registered_count(), 1);
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(standin_ui_call(debugWindowHandle), 1);
    }
    EXPECT_EQ(debugWindowHandle, 1u);

    handler.Stop();
    EXPECT_EQ(debugWindowHandle, 0u);
    EXPECT_EQ(standin_ui_registered_count(), 0);
    EXPECT_EQ(std::string(standin_ui_log()), "reg 1;unreg 1;close;");
}

TEST(DebugWindow, StopWithNothingRegisteredStillAsksAndClosesThePopup) {
    DebugHandler handler;
    standin_ui_reset_log();
    handler.Stop();
    handler.Stop();
    EXPECT_EQ(std::string(standin_ui_log()), "unreg 0;close;unreg 0;close;");
}

TEST(DebugWindow, ASecondRunReplacesTheRegistrationInsteadOfLosingIt) {
    DebugHandler handler;
    standin_ui_reset_log();
    handler.run();
    handler.run();
    EXPECT_EQ(debugWindowHandle, 2u);
    EXPECT_EQ(standin_ui_registered_count(), 1);
    EXPECT_EQ(standin_ui_call(1), -1);
    EXPECT_EQ(standin_ui_call(2), 1);
    handler.Stop();
    EXPECT_EQ(standin_ui_registered_count(), 0);
    EXPECT_EQ(std::string(standin_ui_log()), "reg 1;unreg 1;reg 2;unreg 2;close;");
}

TEST(DebugWindow, ARegistrationStillHeldIsRemovedWhenTheHandlerGoes) {
    {
        DebugHandler handler;
        handler.run();
        ASSERT_EQ(standin_ui_registered_count(), 1);
    }
    EXPECT_EQ(standin_ui_registered_count(), 0);
    EXPECT_EQ(debugWindowHandle, 0u);
}
