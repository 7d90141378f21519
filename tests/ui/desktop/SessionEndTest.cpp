#include <gtest/gtest.h>

#include <csignal>

#include "platform/ui/desktop/SessionEnd.h"
#include "platform/ui/harness/TestHarness.h"

namespace {

// A terminate or hang-up signal runs the program's close on its own
// thread, and what the close answered is kept: a refused close leaves the
// program running instead of counting as done.
TEST(SessionEnd, TerminateAndHangUpRunTheCloseOnTheProgramsThread)
{
    const struct {
        int signalNumber;
        BOOL closeAgrees;
    } cases[] = {{SIGTERM, TRUE}, {SIGHUP, TRUE}, {SIGTERM, FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signalNumber);
        int runs = 0;
        CSessionEnd::Install([&] {
            ++runs;
            return c.closeAgrees;
        });
        EXPECT_EQ(CSessionEnd::LastAnswer(), -1);
        ASSERT_EQ(std::raise(c.signalNumber), 0);
        EXPECT_EQ(runs, 0) << "nothing runs inside the signal handler";
        ASSERT_TRUE(harness::PumpUntil([&] { return runs > 0; }));
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(CSessionEnd::LastAnswer(), c.closeAgrees ? 1 : 0);
        CSessionEnd::Uninstall();
    }
}

}   // namespace
