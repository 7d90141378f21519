/*
 * Makes start-up fail by putting a folder where the instance lock file belongs, then checks that
 * InitInstance refuses, that the user sees one message box, and that standard error carries both
 * the path and the system's reason. Registry, configuration and program folder all point into one
 * temporary directory, and this is set up before the application object exists.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/AppPaths.h"
#include "app/screens/VocatrixApp.h"
#include "platform/base/Registry.h"
#include "platform/ui/desktop/InstanceLock.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/support/TempDir.h"

namespace {

TEST(StartUpTest, ALockFileThatCannotBeOpenedIsReportedToTheUserAndOnStandardError)
{
    TempDir dir;
    setenv("VOCATRIX_REGISTRY_DIR", dir.File("registry").c_str(), 1);
    setenv("XDG_CONFIG_HOME", dir.File("config").c_str(), 1);
    SetProgramFolder(dir.path().c_str());
    // Even for root, a folder in the lock file's place cannot be opened
    // as the file.
    const std::string lockFile = CInstanceLock::LockFilePath(GetProgramFolder());
    std::filesystem::create_directory(lockFile);

    harness::CScriptedMessageBoxes boxes;
    boxes.Expect("There appears to be a system performance problem.\nPlease wait a few moments and try again.\n"
                 "If the problem persists, rebooting your system will fix it. (id: InstanceLock)",
                 IDOK);
    testing::internal::CaptureStderr();
    {
        CVocatrixApp app;
        EXPECT_FALSE(app.InitInstance());
        app.ExitInstance();
    }
    const std::string diagnostics = testing::internal::GetCapturedStderr();
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_FALSE(boxes.HadUnexpected());
    EXPECT_NE(diagnostics.find(lockFile), std::string::npos) << diagnostics;
    // Opening a directory for writing fails with EISDIR. The expected text comes from strerror, so
    // the check follows the C library's own wording of that error.
    EXPECT_NE(diagnostics.find(std::strerror(EISDIR)), std::string::npos) << diagnostics;

    RegResetForTests();
    unsetenv("VOCATRIX_REGISTRY_DIR");
    unsetenv("XDG_CONFIG_HOME");
}

}   // namespace
