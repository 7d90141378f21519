/*
 * Drives a real modal file dialog from inside its own loop. DoModal blocks, so a CWhenShown must
 * be set up before the call; its timer finds the visible QFileDialog, records the modal depth and
 * accepts or rejects it. The tests then compare the answer, the path and the depth, which must be
 * back at 0 at the end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QStringList>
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

// Acts on the file dialog once it is up, from inside its loop, and notes
// the loop depth it ran at.
class CWhenShown {
public:
    // The timer first fires once an event loop runs, which here is the dialog's own.
    explicit CWhenShown(std::function<void(QFileDialog*)> act) : m_act(std::move(act))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                    // Stopping before the action keeps it from running twice, even if the action
                    // runs events itself.
                    m_poll.stop();
                    depth = CModalLoopScope::GetDepth();
                    m_act(dialog);
                    return;
                }
        });
        m_poll.start(5);
    }

    // Stays 0 when no dialog was seen.
    int depth = 0;

private:
    std::function<void(QFileDialog*)> m_act;
    QTimer m_poll;
};

TEST(FileDialog, TheFilterPairsAreTakenInOrder)
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, kFilter);
    ASSERT_EQ(dialog.GetFilters().size(), 3u);
    EXPECT_STREQ(dialog.GetFilters()[1].first, "Text (*.txt;*.rtf)");
    EXPECT_STREQ(dialog.GetFilters()[1].second, "*.txt;*.rtf");
    // A null filter string gives an empty list.
    EXPECT_TRUE(CFileDialog(TRUE, nullptr, nullptr, 0, nullptr).GetFilters().empty());
}

TEST(FileDialog, ThePickedFileIsAnsweredAndCancellingAnswersCancel)
{
    TempDir dir;
    const std::string path = dir.File("Sound.WAV");
    TempDir::WriteAll(path, {1});

    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kFilter);
    CWhenShown picking([&](QFileDialog* shown) {
        EXPECT_EQ(shown->fileMode(), QFileDialog::ExistingFile);
        // The semicolons between patterns become spaces, the form Qt expects inside the
        // parentheses.
        EXPECT_EQ(shown->nameFilters(), (QStringList{"Wave files (*.WAV)", "Text (*.txt *.rtf)", "All files (*.*)"}));
        shown->setDirectory(QString::fromStdString(dir.path()));
        shown->selectFile(QString::fromStdString(path));
        // QFileDialog::accept is protected; through QDialog the same virtual function can be
        // called.
        static_cast<QDialog*>(shown)->accept();   // as the Open button does
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_STREQ(dialog.GetPathName(), path.c_str());
    EXPECT_EQ(picking.depth, 1);   // the dialog's loop counts itself

    CFileDialog cancelled(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, kFilter);
    CWhenShown cancelling([](QFileDialog* shown) { shown->reject(); });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_STREQ(cancelled.GetPathName(), "");
    EXPECT_EQ(CModalLoopScope::GetDepth(), 0);
}

}   // namespace
