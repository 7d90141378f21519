// The Plane Flight's frame as a launcher opens it: plane.dat byte for byte
// and round trip, the screen sequence with and without a completion
// callback, the checks between screens, the close protocol's questions in
// the order of the active screen, the seat screen's timer on minimise, and
// the frame's own menu, prompts and command states.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "app/screens/BkgndFrame.h"
#include "app/screens/BkgndView.h"
#include "app/screens/MultiDocTemplateEx.h"
#include "app/screens/TestLauncher.h"
#include "framework/MainToolBar.h"
#include "plane/screens/IntroViewPlane.h"
#include "plane/screens/IntroViewPlaneMags.h"
#include "plane/screens/IntroViewPlaneSeats.h"
#include "plane/screens/MagChoice.h"
#include "plane/screens/PlaneEnd.h"
#include "plane/screens/PlaneFrame.h"
#include "plane/screens/PlaneResults.h"
#include "plane/screens/PlaneScreens.h"
#include "plane/screens/SeatChoice.h"
#include "platform/base/File.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "resources/PlaneIds.h"
#include "tests/framework/ComponentFrameHost.h"
#include "tests/framework/MenuChecks.h"
#include "tests/framework/ProgramMainFrame.h"
#include "tests/plane/PlaneImage.h"

namespace {

using namespace planetest;

const char kSeatQuestion[] = "Save changes to your Occupational Personality Code (seat selection)?";
const char kMagazineQuestion[] = "Save changes to your interests (magazine selection)?";

// Tips off (no tip tour starts), all three numbers seated.
PlaneImage WorkingImage()
{
    PlaneImage image;
    image.tips = {0, 0, 0};
    image.seats = {93, 91, 96};
    return image;
}

Bytes WithTail(Bytes bytes)
{
    bytes.insert(bytes.end(), {'t', 'a', 'i', 'l'});
    return bytes;
}

class PlaneFrameTest : public testing::Test {
protected:
    PlaneFrameTest()
    {
        RegisterPlaneScreens();
        CTestLauncher::RegisterResources();
    }

    CPlaneFrame* Open(const CRuntimeClass* firstView = RUNTIME_CLASS(CIntroViewPlane))
    {
        return m_host.Open<CPlaneFrame>(IDR_PLANE_FRAME, firstView);
    }
    int Frames() const { return m_host.Count<CPlaneFrame>(); }
    static const CRuntimeClass* Shown(CPlaneFrame* frame) { return ComponentFrameHost::ShownViewClass(frame); }

    std::string DataPath() const { return m_host.File("plane.dat"); }
    Bytes Data() const { return TempDir::ReadAll(DataPath()); }
    void WriteData(const Bytes& bytes) const { TempDir::WriteAll(DataPath(), bytes); }

    // The account already holds both lists, so the saves ask.
    void StoreAccountLists()
    {
        const RatingItem interest[] = {{81, 2}};
        const RatingItem code[] = {{91, 2}};
        m_host.GetAccount()->m_Interests.SetItems(interest, 1);
        m_host.GetAccount()->m_OccCode.SetItems(code, 1);
    }

    // Closes the frame as its close command does; the questions (if any)
    // are answered by the test.
    void Close(CPlaneFrame* frame)
    {
        harness::SendCommand(frame, ID_PLANE_CLOSE);
        harness::DeliverPosted();
    }

    harness::CScriptedMessageBoxes m_boxes;
    ComponentFrameHost m_host;
};

// ---------------------------------------------------------------------------
// plane.dat

TEST_F(PlaneFrameTest, AMissingPlaneDatIsWrittenAsTheDefaultsIn76BytesAndNoSaveAsks)
{
    CPlaneFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_STREQ(frame->GetFrameName(), "Plane Flight Exercise");
    EXPECT_STREQ(frame->GetDataFileName(), "plane.dat");
    EXPECT_STREQ(frame->GetSaveNoun(), "Plane Flight");
    EXPECT_EQ(frame->GetFirstToolbarCommand(), 32850u);
    EXPECT_TRUE(frame->IsNewData());
    EXPECT_EQ(Data().size(), 76u);
    EXPECT_EQ(Data(), PlaneImage().Build());
    const CPlaneExercise& exercise = frame->GetExercise();
    EXPECT_FALSE(exercise.m_bSeatSection);
    EXPECT_FALSE(exercise.m_bMagazineSection);

    // New data: even with both lists in the account and both sections
    // changed, closing stores them without a question.
    StoreAccountLists();
    frame->GetExercise().m_bSeatsChanged = TRUE;
    frame->GetExercise().m_bMagazinesChanged = TRUE;
    frame->GetExercise().m_Magazines[0] = CPlaneExercise::kDefaultOrder[9];
    frame->GetExercise().m_Magazines[9] = CPlaneExercise::kDefaultOrder[0];
    Close(frame);
    EXPECT_EQ(Frames(), 0);
    PlaneImage expected;
    std::swap(expected.rows[0], expected.rows[9]);
    EXPECT_EQ(Data(), expected.Build());
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(PlaneFrameTest, EveryFieldIsReadFromItsOffsetAndWrittenBackThere)
{
    // Loading takes every field and writes nothing; closing unchanged
    // writes the header alone, so the never-written bytes and the tail
    // stay.
    const Bytes busy = WithTail(BusyImage().Build());
    WriteData(busy);
    CPlaneFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->IsNewData());
    CPlaneExercise& exercise = frame->GetExercise();
    EXPECT_EQ(exercise.m_bRackTip, 0);
    EXPECT_EQ(exercise.m_bSeatTip, 1);
    EXPECT_EQ(exercise.m_bResultsTip, 0);
    EXPECT_EQ(ChoicesOf(exercise), (std::array<int, 3>{93, 91, 96}));
    EXPECT_EQ(RowsOf(exercise), Reversed(kDefaultRows));
    EXPECT_FALSE(exercise.m_bSeatsChanged);
    EXPECT_FALSE(exercise.m_bMagazinesChanged);
    // The section flags stay set after a load.
    EXPECT_TRUE(exercise.m_bSeatSection);
    EXPECT_TRUE(exercise.m_bMagazineSection);
    EXPECT_EQ(Data(), busy);

    // A full save: only the low byte of a tip flag is stored.
    exercise.m_bRackTip = 0x100;
    exercise.m_bResultsTip = 1;
    const int choices[] = {94, 95, 92};
    exercise.SetSeatChoices(choices);
    for (int i = 0; i < 10; ++i)
        exercise.m_Magazines[i] = CPlaneExercise::kDefaultOrder[(i + 3) % 10];
    exercise.m_bSeatSection = exercise.m_bMagazineSection = TRUE;
    ASSERT_TRUE(frame->SaveData(TRUE));
    PlaneImage saved = BusyImage();
    saved.tips = {0, 1, 1};
    saved.seats = {94, 95, 92};
    for (std::size_t i = 0; i < 10; ++i)
        saved.rows[i] = kDefaultRows[(i + 3) % 10];
    EXPECT_EQ(Data(), WithTail(saved.Build()));
    Close(frame);
    EXPECT_EQ(Data(), WithTail(saved.Build()));

    // And read back by the next frame.
    frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(ChoicesOf(frame->GetExercise()), (std::array<int, 3>{94, 95, 92}));
    EXPECT_EQ(RowsOf(frame->GetExercise()), saved.rows);
    EXPECT_EQ(frame->GetExercise().m_bResultsTip, 1);
    Close(frame);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(PlaneFrameTest, TheHeaderTakesAnyVersionAndTipBytesAndIsWrittenWithVersionOne)
{
    PlaneImage image = BusyImage();
    image.version = 7;
    image.tips = {0xFF, 2, 0};
    WriteData(image.Build());
    CPlaneFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetExercise().m_bRackTip, 255);   // widened without sign
    EXPECT_EQ(frame->GetExercise().m_bSeatTip, 2);
    Close(frame);
    image.version = 1;
    EXPECT_EQ(Data(), image.Build());
}

// Each save writes the header and the sections asked for; every other
// byte of the old file stays, the never-written bytes and the tail too.
TEST_F(PlaneFrameTest, ASectionSaveKeepsEveryOtherByteOfTheFile)
{
    const struct {
        const char* name;
        BOOL full, seats, magazines;
    } cases[] = {
        {"header only", FALSE, TRUE, TRUE},
        {"seat section", TRUE, TRUE, FALSE},
        {"magazine section", TRUE, FALSE, TRUE},
        {"both sections", TRUE, TRUE, TRUE},
    };
    const PlaneImage old = BusyImage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteData(WithTail(old.Build()));
        CPlaneFrame* frame = Open();
        ASSERT_NE(frame, nullptr);
        CPlaneExercise& exercise = frame->GetExercise();
        exercise = CPlaneExercise();   // defaults everywhere: tips 1, no seats, default order
        exercise.m_bSeatSection = c.seats;
        exercise.m_bMagazineSection = c.magazines;
        ASSERT_TRUE(frame->SaveData(c.full));

        PlaneImage expected = old;
        expected.tips = {1, 1, 1};
        if (c.full && c.seats)
            expected.seats = {97, 97, 97};
        if (c.full && c.magazines)
            expected.rows = kDefaultRows;
        EXPECT_EQ(Data(), WithTail(expected.Build()));
        Close(frame);
        EXPECT_EQ(Data(), WithTail(expected.Build()));
    }
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(PlaneFrameTest, AMagazineSaveOnAFileWithoutOneFillsTheGapWithZeros)
{
    WriteData(WorkingImage().Build());
    CPlaneFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    // Cut to header and seats behind the frame's back.
    Bytes cut = BusyImage().Build();
    cut.resize(10);
    WriteData(cut);
    frame->GetExercise().m_bSeatSection = FALSE;
    frame->GetExercise().m_bMagazineSection = TRUE;
    ASSERT_TRUE(frame->SaveData(TRUE));
    PlaneImage expected = BusyImage();
    expected.tips = {0, 0, 0};
    expected.gap = {0, 0, 0, 0, 0, 0};
    expected.rows = kDefaultRows;
    EXPECT_EQ(Data(), expected.Build());
    Close(frame);
}

// A file that holds no more than the header is new data: it is written
// anew, with the tip flags of a whole header kept.
TEST_F(PlaneFrameTest, FilesNoLongerThanTheHeaderAreNewDataWrittenAnew)
{
    PlaneImage full;
    full.tips = {0, 0, 1};
    for (std::size_t length = 0; length <= 4; ++length) {
        SCOPED_TRACE(length);
        Bytes bytes = full.Build();
        bytes.resize(length);
        WriteData(bytes);
        CPlaneFrame* frame = Open();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->IsNewData());
        PlaneImage expected;
        if (length == 4)
            expected.tips = full.tips;
        EXPECT_EQ(Data(), expected.Build());
        Close(frame);
    }
    EXPECT_EQ(m_boxes.Count(), 0);
}

// A body cut short, or a file that cannot be opened, is reported and the
// exercise does not open; the file is left as it was.
TEST_F(PlaneFrameTest, APlaneDatThatCannotBeReadIsReportedAndTheExerciseStaysClosed)
{
    for (std::size_t length : {5u, 9u, 10u, 16u, 75u}) {
        SCOPED_TRACE(length);
        Bytes bytes = BusyImage().Build();
        bytes.resize(length);
        WriteData(bytes);
        m_boxes.Expect("Plane Flight Exercise|Unexpected file format.", IDOK);
        EXPECT_EQ(Open(), nullptr);
        EXPECT_EQ(Frames(), 0);
        EXPECT_EQ(Data(), bytes);
    }

    // Another instance of the program holds the file.
    WriteData(BusyImage().Build());
    CFile holder;
    ASSERT_TRUE(holder.Open(DataPath().c_str(), CFile::modeReadWrite | CFile::shareExclusive));
    m_boxes.Expect("Plane Flight Exercise|Error opening data file", IDOK);
    EXPECT_EQ(Open(), nullptr);
    holder.Abort();
    EXPECT_EQ(Data(), BusyImage().Build());
    EXPECT_EQ(m_boxes.Count(), 6);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

// ---------------------------------------------------------------------------
// The screen sequence

TEST_F(PlaneFrameTest, PreviousAndNextFollowTheScreenSequenceAndTheCompletionCallback)
{
    const CRuntimeClass* intro = RUNTIME_CLASS(CIntroViewPlane);
    const CRuntimeClass* magsIntro = RUNTIME_CLASS(CIntroViewPlaneMags);
    const CRuntimeClass* rack = RUNTIME_CLASS(CMagChoice);
    const CRuntimeClass* seatsIntro = RUNTIME_CLASS(CIntroViewPlaneSeats);
    const CRuntimeClass* seats = RUNTIME_CLASS(CSeatChoice);
    const CRuntimeClass* results = RUNTIME_CLASS(CPlaneResults);
    const CRuntimeClass* summary = RUNTIME_CLASS(CPlaneEnd);
    const struct {
        const CRuntimeClass* from;
        UINT command;
        const CRuntimeClass* to;   // null: the frame closed
        bool keepsCallback;        // Next to the rack or the seats keeps it
    } rows[] = {
        {intro, ID_VIEW_PREV_SCREEN, nullptr, false},    {intro, ID_VIEW_NEXT_SCREEN, magsIntro, false},
        {magsIntro, ID_VIEW_PREV_SCREEN, intro, false},  {magsIntro, ID_VIEW_NEXT_SCREEN, rack, true},
        {rack, ID_VIEW_PREV_SCREEN, magsIntro, false},   {rack, ID_VIEW_NEXT_SCREEN, seatsIntro, false},
        {seatsIntro, ID_VIEW_PREV_SCREEN, rack, false},  {seatsIntro, ID_VIEW_NEXT_SCREEN, seats, true},
        {seats, ID_VIEW_PREV_SCREEN, seatsIntro, false}, {seats, ID_VIEW_NEXT_SCREEN, results, false},
        {results, ID_VIEW_PREV_SCREEN, seats, false},    {results, ID_VIEW_NEXT_SCREEN, summary, false},
        {summary, ID_VIEW_PREV_SCREEN, results, false},  {summary, ID_VIEW_NEXT_SCREEN, nullptr, false},
    };
    for (const auto& row : rows)
        for (bool withCallback : {false, true}) {
            SCOPED_TRACE(std::string(row.from->m_lpszClassName) +
                         (row.command == ID_VIEW_PREV_SCREEN ? " Previous" : " Next") +
                         (withCallback ? " with callback" : ""));
            WriteData(WorkingImage().Build());
            CPlaneFrame* frame = Open(row.from);
            ASSERT_NE(frame, nullptr);
            ASSERT_EQ(Shown(frame), row.from);
            int calls = 0;
            if (withCallback)
                frame->SetCompletionCallback([&calls](CSerialFrame*) { ++calls; });

            EXPECT_TRUE(harness::SendCommand(frame, row.command));
            harness::DeliverPosted();
            if (withCallback && row.command == ID_VIEW_PREV_SCREEN) {
                // The callback, and nothing else: the screen stays.
                EXPECT_EQ(calls, 1);
                ASSERT_EQ(Frames(), 1);
                EXPECT_EQ(Shown(frame), row.from);
                EXPECT_TRUE(frame->GetCompletionCallback());
            } else {
                EXPECT_EQ(calls, 0);
                if (!row.to) {
                    EXPECT_EQ(Frames(), 0);
                    continue;
                }
                ASSERT_EQ(Frames(), 1);
                EXPECT_EQ(Shown(frame), row.to);
                if (withCallback) {
                    EXPECT_EQ(static_cast<bool>(frame->GetCompletionCallback()), row.keepsCallback);
                }
            }
            Close(frame);
            ASSERT_EQ(Frames(), 0);
        }
    EXPECT_EQ(m_boxes.Count(), 0);
}

// The View menu's screens: each is checked while shown; the introductions,
// Results and Summary drop the completion callback, the rack and the seats
// keep it; the Next Screen button shows its last-screen picture on the
// summary; the Show All Conversations button is there on the seats only.
TEST_F(PlaneFrameTest, TheViewMenuGoesToEachScreenAndChecksTheOneShown)
{
    const struct {
        UINT command;
        const CRuntimeClass* view;
        bool dropsCallback;
    } steps[] = {
        {ID_VIEW_PLANE_MAGS_INTRO, RUNTIME_CLASS(CIntroViewPlaneMags), true},
        {ID_VIEW_PLANE_RACK, RUNTIME_CLASS(CMagChoice), false},
        {ID_VIEW_PLANE_SEATS_INTRO, RUNTIME_CLASS(CIntroViewPlaneSeats), true},
        {ID_VIEW_PLANE_SEATS, RUNTIME_CLASS(CSeatChoice), false},
        {ID_VIEW_PLANE_RESULTS, RUNTIME_CLASS(CPlaneResults), true},
        {ID_VIEW_PLANE_SUMMARY, RUNTIME_CLASS(CPlaneEnd), true},
        {ID_VIEW_PLANE_SEATS, RUNTIME_CLASS(CSeatChoice), false},
        {ID_VIEW_PLANE_INTRO, RUNTIME_CLASS(CIntroViewPlane), true},
    };
    const UINT screens[] = {ID_VIEW_PLANE_INTRO,       ID_VIEW_PLANE_MAGS_INTRO, ID_VIEW_PLANE_RACK,
                            ID_VIEW_PLANE_SEATS_INTRO, ID_VIEW_PLANE_SEATS,      ID_VIEW_PLANE_RESULTS,
                            ID_VIEW_PLANE_SUMMARY};
    WriteData(WorkingImage().Build());
    CPlaneFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CMainToolBar& bar = m_host.GetMain()->GetToolBar();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.view->m_lpszClassName);
        frame->SetCompletionCallback([](CSerialFrame*) {});
        EXPECT_TRUE(harness::SendCommand(frame, step.command));
        ASSERT_EQ(Shown(frame), step.view);
        EXPECT_EQ(!frame->GetCompletionCallback(), step.dropsCallback);
        for (UINT id : screens) {
            const CCmdUI entry = harness::UpdateCommand(frame, id);
            EXPECT_EQ(entry.m_bEnabled.value_or(FALSE), TRUE) << id;
            EXPECT_EQ(entry.m_nCheck.value_or(0), step.command == id ? 1 : 0) << id;
        }
        EXPECT_EQ(NextScreenImage(bar), step.view == RUNTIME_CLASS(CPlaneEnd) ? 4 : bar.GetNextImage());
        ASSERT_NE(frame->GetShowAllButton().GetSafeHwnd(), nullptr);
        EXPECT_EQ(frame->GetShowAllButton().IsWindowVisible() != 0, step.view == RUNTIME_CLASS(CSeatChoice));
    }
    frame->SetCompletionCallback(nullptr);
    Close(frame);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(PlaneFrameTest, EachWorkingScreenHasItsOwnTipFlag)
{
    WriteData(WorkingImage().Build());
    CPlaneFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CPlaneExercise& exercise = frame->GetExercise();
    EXPECT_EQ(frame->GetAutoTipFlag(frame->GetActiveView()), nullptr);
    const struct {
        UINT command;
        BOOL CPlaneExercise::*flag;   // null: none
    } steps[] = {
        {ID_VIEW_PLANE_MAGS_INTRO, nullptr},
        {ID_VIEW_PLANE_RACK, &CPlaneExercise::m_bRackTip},
        {ID_VIEW_PLANE_SEATS, &CPlaneExercise::m_bSeatTip},
        {ID_VIEW_PLANE_RESULTS, &CPlaneExercise::m_bResultsTip},
        {ID_VIEW_PLANE_SUMMARY, nullptr},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.command);
        harness::SendCommand(frame, step.command);
        BOOL* flag = frame->GetAutoTipFlag(frame->GetActiveView());
        EXPECT_EQ(flag, step.flag ? &(exercise.*step.flag) : nullptr);
    }
    Close(frame);
}

// Opened by the main screen for the Career Brainstormer on a working
// screen (its opener sets a callback that closes the exercise again):
// Previous Screen closes the exercise and returns to the main screen with
// its menu, until the user went on past the working screens.
TEST_F(PlaneFrameTest, OpenedToReturnPreviousScreenClosesTheExerciseUntilTheUserWentOn)
{
    WriteData(WorkingImage().Build());
    CBkgndView::RegisterResources();
    CMultiDocTemplateEx mainTemplate(CMainFrame::kResourceId, RUNTIME_CLASS(CBkgndFrame), RUNTIME_CLASS(CBkgndView));
    CTestLauncher mainLauncher(CMainFrame::kResourceId, 0, RUNTIME_CLASS(CBkgndFrame), RUNTIME_CLASS(CBkgndView));
    mainLauncher.SetTemplate(&mainTemplate);
    CMultiDocTemplateEx planeTemplate(IDR_PLANE_FRAME, RUNTIME_CLASS(CPlaneFrame), RUNTIME_CLASS(CIntroViewPlane));
    CTestLauncher planeLauncher(IDR_PLANE_FRAME, WM_PLANE_BASE, RUNTIME_CLASS(CPlaneFrame),
                                RUNTIME_CLASS(CIntroViewPlane));
    planeLauncher.SetTemplate(&planeTemplate);
    CTestLauncher::Set(LAUNCHER_PLANE, &planeLauncher);
    auto* background = dynamic_cast<CBkgndFrame*>(mainLauncher.Open(RUNTIME_CLASS(CBkgndView), -1));
    ASSERT_NE(background, nullptr);
    auto* mainScreen = dynamic_cast<CBkgndView*>(background->GetActiveView());
    ASSERT_NE(mainScreen, nullptr);
    CMainFrame* main = m_host.GetMain();
    const HMENU mainMenu = main->GetMenu()->GetSafeHmenu();
    auto openFrame = [&]() -> CPlaneFrame* {
        for (CWnd* child = main->GetMDIClient().GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
            if (auto* frame = dynamic_cast<CPlaneFrame*>(child))
                return frame;
        return nullptr;
    };

    for (const CRuntimeClass* working : {RUNTIME_CLASS(CMagChoice), RUNTIME_CLASS(CSeatChoice)}) {
        SCOPED_TRACE(working->m_lpszClassName);
        ASSERT_TRUE(mainScreen->OpenPlaneFlight(working, TRUE));
        CPlaneFrame* frame = openFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(Shown(frame), working);
        EXPECT_EQ(main->GetMenu()->GetSafeHmenu(), frame->m_hMenuShared);
        EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_PREV_SCREEN));
        harness::DeliverPosted();
        EXPECT_EQ(openFrame(), nullptr);
        EXPECT_EQ(main->MDIGetActive(), background);
        EXPECT_EQ(main->GetMenu()->GetSafeHmenu(), mainMenu);
    }

    // Gone on to the results and back: Previous walks the sequence.
    ASSERT_TRUE(mainScreen->OpenPlaneFlight(RUNTIME_CLASS(CSeatChoice), TRUE));
    CPlaneFrame* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    harness::SendCommand(frame, ID_VIEW_NEXT_SCREEN);
    ASSERT_EQ(Shown(frame), RUNTIME_CLASS(CPlaneResults));
    harness::SendCommand(frame, ID_VIEW_PREV_SCREEN);
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CSeatChoice));
    harness::SendCommand(frame, ID_VIEW_PREV_SCREEN);
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CIntroViewPlaneSeats));
    Close(frame);
    EXPECT_EQ(openFrame(), nullptr);
    CTestLauncher::Set(LAUNCHER_PLANE, nullptr);
    EXPECT_EQ(m_boxes.Count(), 0);
}

// ---------------------------------------------------------------------------
// The checks between screens

// A message box handler that runs a probe whenever a box comes up (to see
// the frame as the user sees it then), and leaves the answer to the
// scripted boxes.
class BoxProbe : public IMessageBoxHandler {
public:
    BoxProbe(IMessageBoxHandler& next, std::function<void()> probe) : m_next(next), m_probe(std::move(probe))
    {
        SetMessageBoxHandler(this);
    }
    ~BoxProbe() override { SetMessageBoxHandler(&m_next); }
    BoxProbe(const BoxProbe&) = delete;
    BoxProbe& operator=(const BoxProbe&) = delete;

    int DoMessageBox(const char* text, UINT type, UINT helpId) override
    {
        m_probe();
        return m_next.DoMessageBox(text, type, helpId);
    }

private:
    IMessageBoxHandler& m_next;
    std::function<void()> m_probe;
};

// Whether the seat screen's timer ran while each box was up.
std::function<void()> NoteSeatTimer(CPlaneFrame* frame, std::vector<bool>& running)
{
    return [frame, &running] {
        CSeatChoice* seats = frame->GetSeatView();
        running.push_back(seats && seats->IsTimerRunning());
    };
}

TEST_F(PlaneFrameTest, TheSeatsAreLeftForTheResultsOnlyWithAllThreeNumbersSeated)
{
    PlaneImage image = WorkingImage();
    image.seats = {93, 97, 96};   // number 2 at home
    WriteData(image.Build());
    CPlaneFrame* frame = Open(RUNTIME_CLASS(CSeatChoice));
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(Shown(frame), RUNTIME_CLASS(CSeatChoice));
    std::vector<bool> running;
    {
        BoxProbe probe(m_boxes, NoteSeatTimer(frame, running));
        for (UINT command : {ID_VIEW_NEXT_SCREEN, ID_VIEW_PLANE_RESULTS}) {
            SCOPED_TRACE(command);
            m_boxes.Expect("Plane Flight Exercise|Please place all 3 numbers on vacant seats\r\nbefore you continue.",
                           IDOK);
            EXPECT_TRUE(harness::SendCommand(frame, command));
            EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CSeatChoice));
            ASSERT_NE(frame->GetSeatView(), nullptr);
            EXPECT_TRUE(frame->GetSeatView()->IsTimerRunning());
        }
        // The timer stood still while the message was up.
    }
    EXPECT_EQ(running, (std::vector<bool>{false, false}));
    // The summary saves first and is reached from any screen.
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_PLANE_SUMMARY));
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CPlaneEnd));
    Close(frame);
    EXPECT_EQ(m_boxes.Count(), 2);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

TEST_F(PlaneFrameTest, TheRackIsLeftForTheSeatIntroductionOnlyOnceItsTipGuideWasSeen)
{
    PlaneImage image = WorkingImage();
    image.tips = {1, 0, 0};
    WriteData(image.Build());
    CPlaneFrame* frame = Open(RUNTIME_CLASS(CMagChoice));
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(Shown(frame), RUNTIME_CLASS(CMagChoice));
    // The tip tour would start by itself; here it is left alone.
    for (UINT command : {ID_VIEW_NEXT_SCREEN, ID_VIEW_PLANE_SEATS_INTRO}) {
        SCOPED_TRACE(command);
        m_boxes.Expect(
            "Plane Flight Exercise|Please place the magazines in order of your preference\r\nbefore you continue."
            "\r\n\r\nClick \"Begin\" at the bottom of the yellow Tip Guide box\r\nto see how to make your selection.",
            IDOK);
        EXPECT_TRUE(harness::SendCommand(frame, command));
        EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CMagChoice));
    }
    // Only the step to the seat introduction is checked.
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_PLANE_SEATS));
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CSeatChoice));

    // Once the guide was seen, Next goes on.
    frame->GetExercise().m_bRackTip = FALSE;
    harness::SendCommand(frame, ID_VIEW_PLANE_RACK);
    ASSERT_EQ(Shown(frame), RUNTIME_CLASS(CMagChoice));
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_NEXT_SCREEN));
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CIntroViewPlaneSeats));
    Close(frame);
    EXPECT_EQ(m_boxes.Count(), 2);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

// Leaving the rack after its tip guide, while the account has no interests
// yet, counts as a choice of the order shown: the next save stores it.
TEST_F(PlaneFrameTest, LeavingTheRackAfterItsTipGuideMarksTheOrderChangedForANewUser)
{
    const struct {
        const char* name;
        bool interests;
        unsigned rackTip;
        bool changed;
    } cases[] = {
        {"no interests, guide seen", false, 0, true},
        {"no interests, guide not seen", false, 1, false},
        {"interests stored", true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_host.GetAccount()->m_Interests.RemoveAll();
        if (c.interests) {
            const RatingItem interest[] = {{81, 2}};
            m_host.GetAccount()->m_Interests.SetItems(interest, 1);
        }
        PlaneImage image = WorkingImage();
        image.tips = {c.rackTip, 0, 0};
        WriteData(image.Build());
        CPlaneFrame* frame = Open(RUNTIME_CLASS(CMagChoice));
        ASSERT_NE(frame, nullptr);
        frame->GetExercise().m_bRackTip = static_cast<BOOL>(c.rackTip);
        harness::SendCommand(frame, ID_VIEW_PREV_SCREEN);
        ASSERT_EQ(Shown(frame), RUNTIME_CLASS(CIntroViewPlaneMags));
        EXPECT_EQ(frame->GetExercise().m_bMagazinesChanged != 0, c.changed);
        frame->GetExercise().m_bMagazinesChanged = FALSE;
        Close(frame);
    }
}

// ---------------------------------------------------------------------------
// The close protocol

// Both sections changed and the account holding both lists: closing asks
// both questions, first about what the active screen shows; from the
// seats the magazine question is asked on the rack.
TEST_F(PlaneFrameTest, ClosingAsksFirstAboutWhatTheActiveScreenShows)
{
    StoreAccountLists();
    const struct {
        const CRuntimeClass* view;
        std::vector<std::string> questions;
        const CRuntimeClass* askedOnMagazines;
    } cases[] = {
        {RUNTIME_CLASS(CSeatChoice), {kSeatQuestion, kMagazineQuestion}, RUNTIME_CLASS(CMagChoice)},
        {RUNTIME_CLASS(CMagChoice), {kMagazineQuestion, kSeatQuestion}, RUNTIME_CLASS(CMagChoice)},
        {RUNTIME_CLASS(CPlaneResults), {kSeatQuestion, kMagazineQuestion}, RUNTIME_CLASS(CPlaneResults)},
        {RUNTIME_CLASS(CIntroViewPlane), {kSeatQuestion, kMagazineQuestion}, RUNTIME_CLASS(CMagChoice)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view->m_lpszClassName);
        WriteData(WorkingImage().Build());
        CPlaneFrame* frame = Open(c.view);
        ASSERT_NE(frame, nullptr);
        CPlaneExercise& exercise = frame->GetExercise();
        exercise.m_bSeatsChanged = TRUE;
        exercise.m_bMagazinesChanged = TRUE;
        exercise.m_Magazines[0] = CPlaneExercise::kDefaultOrder[1];
        exercise.m_Magazines[1] = CPlaneExercise::kDefaultOrder[0];
        // A rack already shown holds the order itself: the same swap there.
        CObList& rack = frame->GetMagazines();
        if (rack.GetCount() >= 2) {
            CObject* first = rack.GetAt(0);
            rack.RemoveAt(0);
            rack.InsertAt(1, first);
        }

        const int before = m_boxes.Count();
        std::vector<const CRuntimeClass*> shownWhenAsked;
        for (const std::string& question : c.questions)
            m_boxes.Expect(("Plane Flight Exercise|" + question).c_str(), IDYES);
        {
            BoxProbe probe(m_boxes, [&] { shownWhenAsked.push_back(Shown(frame)); });
            Close(frame);
        }
        EXPECT_EQ(Frames(), 0);
        ASSERT_EQ(m_boxes.Count() - before, 2);
        const std::size_t magazines = c.questions[0] == kMagazineQuestion ? 0 : 1;
        EXPECT_EQ(shownWhenAsked[magazines], c.askedOnMagazines);

        // Both sections stored; the account took the results.
        PlaneImage expected = WorkingImage();
        std::swap(expected.rows[0], expected.rows[1]);
        EXPECT_EQ(Data(), expected.Build());
        EXPECT_STREQ(m_host.GetAccount()->m_strOccCodeLetters.GetString(), "ARC");
        EXPECT_EQ(m_host.GetAccount()->m_Interests.GetItem(0).id, 85);
    }
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

// A cancelled question (No, then No to the warning) keeps the frame open
// on its screen, the seat screen's timer running again.
TEST_F(PlaneFrameTest, ACancelledQuestionKeepsTheFrameOpenWithTheSeatTimerRunning)
{
    StoreAccountLists();
    WriteData(WorkingImage().Build());
    CPlaneFrame* frame = Open(RUNTIME_CLASS(CSeatChoice));
    ASSERT_NE(frame, nullptr);
    CPlaneExercise& exercise = frame->GetExercise();

    // The seat question cancelled: nothing but the header written.
    exercise.m_bSeatsChanged = TRUE;
    m_boxes.Expect(kSeatQuestion, IDNO);
    m_boxes.Expect("Your changes will be lost.", IDNO);
    std::vector<bool> running;
    {
        BoxProbe probe(m_boxes, NoteSeatTimer(frame, running));
        Close(frame);
    }
    EXPECT_EQ(running, (std::vector<bool>{false, false}));
    ASSERT_EQ(Frames(), 1);
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CSeatChoice));
    EXPECT_TRUE(frame->GetSeatView()->IsTimerRunning());
    EXPECT_TRUE(exercise.m_bSeatsChanged);
    EXPECT_FALSE(exercise.m_bSaving);

    // Seats saved, the magazine question cancelled on the rack: the frame
    // stays there, the order still unsaved.
    exercise.m_bMagazinesChanged = TRUE;
    m_boxes.Expect(kSeatQuestion, IDYES);
    m_boxes.Expect(kMagazineQuestion, IDNO);
    m_boxes.Expect("Your changes will be lost.", IDNO);
    Close(frame);
    ASSERT_EQ(Frames(), 1);
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CMagChoice));
    EXPECT_FALSE(exercise.m_bSeatsChanged);
    EXPECT_TRUE(exercise.m_bMagazinesChanged);

    // From the rack a cancelled magazine question stops before the seats.
    exercise.m_bSeatsChanged = TRUE;
    m_boxes.Expect(kMagazineQuestion, IDNO);
    m_boxes.Expect("Your changes will be lost.", IDNO);
    Close(frame);
    ASSERT_EQ(Frames(), 1);
    EXPECT_TRUE(exercise.m_bSeatsChanged);

    // No, then Yes to the warning, drops each change and closes.
    m_boxes.Expect(kMagazineQuestion, IDNO);
    m_boxes.Expect("Your changes will be lost.", IDYES);
    m_boxes.Expect(kSeatQuestion, IDNO);
    m_boxes.Expect("Your changes will be lost.", IDYES);
    Close(frame);
    EXPECT_EQ(Frames(), 0);
    EXPECT_EQ(m_boxes.Count(), 11);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_EQ(m_boxes.PendingCount(), 0);
}

TEST_F(PlaneFrameTest, MinimisingStopsTheSeatTimerAndRestoringStartsItAgain)
{
    WriteData(WorkingImage().Build());
    CPlaneFrame* frame = Open(RUNTIME_CLASS(CSeatChoice));
    ASSERT_NE(frame, nullptr);
    CSeatChoice* seats = frame->GetSeatView();
    ASSERT_NE(seats, nullptr);
    EXPECT_TRUE(seats->IsTimerRunning());
    frame->SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_FALSE(seats->IsTimerRunning());
    frame->SendMessage(WM_SIZE, SIZE_RESTORED, 0);
    EXPECT_TRUE(seats->IsTimerRunning());
    frame->SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
    frame->SendMessage(WM_SIZE, SIZE_MAXIMIZED, 0);
    EXPECT_TRUE(seats->IsTimerRunning());
    // Not while the frame saves or closes.
    frame->SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
    frame->GetExercise().m_bSaving = TRUE;
    frame->SendMessage(WM_SIZE, SIZE_RESTORED, 0);
    EXPECT_FALSE(seats->IsTimerRunning());
    frame->GetExercise().m_bSaving = FALSE;
    Close(frame);
}

// ---------------------------------------------------------------------------
// The window, the menu and the prompts

TEST_F(PlaneFrameTest, TheFrameHasAFixedSize)
{
    CPlaneFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetStyle() & WS_THICKFRAME, 0u);
    Close(frame);
}

TEST_F(PlaneFrameTest, TheFramesOwnMenuReplacesTheMainMenuWhileItIsActive)
{
    const std::vector<MenuPopupCheck> popups = {
        {"File", {{"&Save", 32859}, {"&Close", 32850}}},
        {"&View",
         {{"&Toolbar", 59392},
          {nullptr, 0},
          {"&Introduction", 32998},
          {"Introduction - Part 1: Magazine Selection", 33005},
          {"&Magazine Selection", 32863},
          {"Introduction - Part 2: Seat Selection", 32999},
          {"&Seat Selection", 32864},
          {"&Results", 32869},
          {"&Summary", 33000},
          {nullptr, 0},
          {"&Previous Screen", 32983},
          {"&Next Screen", 32984}}},
        {"Options", {{"Show All Conversations", 32851}, {"Stop Showing Conversations", 32870}}},
        {"Help",
         {{"Help on This &Screen", 33089}, {"&Tips", 32974}, {nullptr, 0}, {"&Help Topics", 57667}, {"I&ndex", 57666}}},
    };
    WriteData(WorkingImage().Build());
    CMenu* mainMenu = m_host.GetMain()->GetMenu();
    ASSERT_NE(mainMenu, nullptr);
    const HMENU mainHandle = mainMenu->GetSafeHmenu();
    CPlaneFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CMenu* menu = m_host.GetMain()->GetMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetSafeHmenu(), frame->m_hMenuShared);
    ExpectMenu(menu, popups);

    // The frame's own commands are there on every screen; File Save and
    // the conversation commands belong to the working screens that handle
    // them.
    for (UINT id : {32850u, 32998u, 33005u, 32863u, 32999u, 32864u, 32869u, 33000u, 32983u, 32984u})
        EXPECT_EQ(harness::UpdateCommand(frame, id).m_bEnabled, std::optional<BOOL>(TRUE)) << id;
    for (UINT id : {32859u, 32851u, 32870u})
        EXPECT_NE(harness::UpdateCommand(frame, id).m_bEnabled, std::optional<BOOL>(TRUE)) << id;

    // Closed: the main menu comes back.
    Close(frame);
    ASSERT_EQ(Frames(), 0);
    ASSERT_NE(m_host.GetMain()->GetMenu(), nullptr);
    EXPECT_EQ(m_host.GetMain()->GetMenu()->GetSafeHmenu(), mainHandle);
}

TEST_F(PlaneFrameTest, ItsCommandsHaveTheirPrompts)
{
    const std::vector<PromptCheck> prompts = {
        {ID_PLANE_SAVE, "Save the current seat selections"},
        {ID_PLANE_CLOSE, "Close the Plane Flight exercise"},
        {ID_VIEW_PLANE_INTRO, "Show the introduction to the magazine rack"},
        {ID_VIEW_PLANE_MAGS_INTRO, nullptr},
        {ID_VIEW_PLANE_RACK, "Show the magazine rack to make your choices"},
        {ID_VIEW_PLANE_SEATS_INTRO, "Show the introduction to the seat selection"},
        {ID_VIEW_PLANE_SEATS, "Show the seating area to choose where you'd like to sit"},
        {ID_VIEW_PLANE_RESULTS, "Show the results of the plane exercise"},
        {ID_VIEW_PLANE_SUMMARY, "Show the career criteria that results from the Plane Exercise"},
        {ID_VIEW_PREV_SCREEN, "Go back to the previous screen"},
        {ID_VIEW_NEXT_SCREEN, "Go to the next screen"},
        {ID_PLANE_READ_ALL, "Automatically display all the conversations"},
        {ID_PLANE_STOP_TALK, "Stop the conversation"},
    };
    ExpectPrompts(prompts);
}

}   // namespace
