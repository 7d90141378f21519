// The test program of the windowing layer: one QApplication on the
// offscreen platform for all tests, so they run without a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/ui/dialogs/DialogItems.h"

namespace {

// A test ends without the event loop's next pass: the control objects
// whose windows it closed are deleted before the next test starts.
class PendingDeletions : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { DeletePendingDialogControls(); }
};

}   // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Before the application object exists: Qt picks its platform then.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new PendingDeletions);
    return RUN_ALL_TESTS();
}
