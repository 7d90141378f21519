/*
 * Checks how file paths are built from the program folder and how message boxes are prepared
 * before they are shown. The folder is one value for the whole process, so the path tests set it
 * themselves, and the test of its first detection runs in a separate process. The message box
 * tests put a recording presenter behind the routine and compare the request that reaches it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppPaths.h"
#include "app/MessageBoxRoutine.h"

namespace {

TEST(AppPathsTest, PathsAreBuiltFromTheProgramFolder)
{
    // Given without a closing slash, which is added; the paths below are joined onto it.
    SetProgramFolder("/opt/vocatrix");
    EXPECT_STREQ(GetProgramFolder(), "/opt/vocatrix/");
    EXPECT_STREQ(GetDataPath("userinfo.dat"), "/opt/vocatrix/data/userinfo.dat");
    EXPECT_STREQ(GetSystemPath("occ.db"), "/opt/vocatrix/system/occ.db");
    // FALSE asks for a folder and ends the path with a slash; TRUE asks for a file and does not.
    EXPECT_STREQ(GetProgramPath("data", FALSE), "/opt/vocatrix/data/");
    EXPECT_STREQ(GetProgramPath("vocatrix", TRUE), "/opt/vocatrix/vocatrix");
}

TEST(AppPathsTest, TheFolderIsTakenOnceAndKeptWhenTheCurrentDirectoryChanges)
{
    SetProgramFolder("/first/");
    InitProgramFolder();   // already known: stays
    EXPECT_STREQ(GetProgramFolder(), "/first/");
}

TEST(AppPathsTest, TheProgramFolderIsTheProgramFilesFolderWhereverItIsStartedFrom)
{
    // A process of its own, which has not taken a folder yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The "threadsafe" style starts the program again for the child, so no folder is known there.
    // The child moves to "/" first: a folder taken from the current directory would then be wrong
    // and give exit code 1.
    const std::string programFolder = std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
    EXPECT_EXIT(
        {
            std::filesystem::current_path("/");
            InitProgramFolder();
            std::_Exit(programFolder == GetProgramFolder() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Keeps the last request and answers IDNO, so the test can see that the presenter's answer is
// passed back to the caller.
class RecordingPresenter : public IMessageBoxPresenter {
public:
    int ShowMessageBox(const MessageBoxRequest& request) override
    {
        shown = request;
        return IDNO;
    }
    void HideTransientTips() override { ++hides; }
    MessageBoxRequest shown;
    int hides = 0;
};

TEST(MessageBoxRoutineTest, CaptionsAndIconsFollowTheProgramsRules)
{
    struct Case {
        const char* text;
        UINT type;
        UINT helpId;
        const char* caption;
        const char* shownText;
        UINT shownType;
    };
    // A box with Yes and No gets the question icon unless it brings its own. Only with
    // HELP_ID_FRAME_MESSAGE is the text split at the bars: the first part becomes the caption, the
    // second the text, and a third is dropped.
    const Case cases[] = {
        {"Save your work?", MB_YESNO, 0, "Vocatrix", "Save your work?", MB_YESNO | MB_ICONQUESTION},
        {"Save?", MB_YESNOCANCEL, 0, "Vocatrix", "Save?", MB_YESNOCANCEL | MB_ICONQUESTION},
        {"Done.", MB_OK, 0, "Vocatrix", "Done.", MB_OK},
        {"Careful!", MB_YESNO | MB_ICONEXCLAMATION, 0, "Vocatrix", "Careful!", MB_YESNO | MB_ICONEXCLAMATION},
        {"Plane Flight|Close this exercise?", MB_YESNO, HELP_ID_FRAME_MESSAGE, "Plane Flight", "Close this exercise?",
         MB_YESNO | MB_ICONQUESTION},
        {"Life Analyzer|First|second", MB_OK, HELP_ID_FRAME_MESSAGE, "Life Analyzer", "First", MB_OK},
        {"A|B", MB_OK, 0, "Vocatrix", "A|B", MB_OK},   // other help ids keep the bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RecordingPresenter presenter;
        CMessageBoxRoutine routine(&presenter);
        EXPECT_EQ(routine.DoMessageBox(c.text, c.type, c.helpId), IDNO);
        // Tips are hidden once for each box; the presenter is new in every case, so the count
        // starts at 0.
        EXPECT_EQ(presenter.hides, 1);
        EXPECT_EQ(presenter.shown.caption, c.caption);
        EXPECT_EQ(presenter.shown.text, c.shownText);
        EXPECT_EQ(presenter.shown.type, c.shownType);
        EXPECT_EQ(presenter.shown.helpId, c.helpId);
    }
}

}   // namespace
