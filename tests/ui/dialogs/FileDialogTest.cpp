#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/base/MessageBox.h"
#include "platform/ui/core/ModalLoop.h"
#include "platform/ui/dialogs/FileDialog.h"
#include "tests/support/TempDir.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

const char* const kFilter = "Wave files (*.WAV)|*.WAV|Text (*.txt;*.rtf)|*.txt;*.rtf|All files (*.*)|*.*||";

// Runs act on the file dialog once it is up, from inside its loop; the
// loop depth it ran at in *depth.
void WhenShown(const std::function<void(QFileDialog*)>& act, int* depth)
{
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, depth, poll] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                *depth = CModalLoopScope::GetDepth();
                act(dialog);
                return;
            }
        QTimer::singleShot(5, *poll);
    };
    QTimer::singleShot(0, *poll);
}

TEST(FileDialog, TheFilterPairsAreTakenInOrder)
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, kFilter);
    ASSERT_EQ(dialog.GetFilters().size(), 3u);
    EXPECT_STREQ(dialog.GetFilters()[1].first, "Text (*.txt;*.rtf)");
    EXPECT_STREQ(dialog.GetFilters()[1].second, "*.txt;*.rtf");
    EXPECT_TRUE(CFileDialog(TRUE, nullptr, nullptr, 0, nullptr).GetFilters().empty());
}

TEST(FileDialog, ThePickedFileIsAnsweredAndCancellingAnswersCancel)
{
    TempDir dir;
    const std::string path = dir.File("Sound.WAV");
    TempDir::WriteAll(path, {1});

    int depth = 0;
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kFilter);
    WhenShown(
        [&](QFileDialog* shown) {
            EXPECT_EQ(shown->fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(shown->nameFilters().front(), "Wave files (*.WAV) (*.WAV)");
            shown->setDirectory(QString::fromStdString(dir.path()));
            shown->selectFile(QString::fromStdString(path));
            static_cast<QDialog*>(shown)->accept();   // as the Open button does
        },
        &depth);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_STREQ(dialog.GetPathName(), path.c_str());
    EXPECT_EQ(depth, 1);   // the dialog's loop counts itself

    CFileDialog cancelled(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, kFilter);
    WhenShown([](QFileDialog* shown) { shown->reject(); }, &depth);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_STREQ(cancelled.GetPathName(), "");
    EXPECT_EQ(CModalLoopScope::GetDepth(), 0);
}

}   // namespace
