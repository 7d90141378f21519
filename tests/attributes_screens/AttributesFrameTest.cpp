// The Attribute Ratings' frame as its launcher opens it: attr.dat, new
// data only for a user without stored ratings, the save question, the
// ratings copied into the account on a save, the screen sequence with and
// without a completion callback, the Options commands' states and the
// frame's own menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "app/screens/BkgndFrame.h"
#include "app/screens/BkgndView.h"
#include "app/screens/MultiDocTemplateEx.h"
#include "app/screens/TestLauncher.h"
#include "attributes/screens/AttributesEnd.h"
#include "attributes/screens/AttributesFrame.h"
#include "attributes/screens/AttributesResults.h"
#include "attributes/screens/AttributesScreens.h"
#include "attributes/screens/AttributesView.h"
#include "attributes/screens/IntroViewAttributes.h"
#include "attributes/screens/RateAttributes.h"
#include "framework/CurrentAccount.h"
#include "framework/MainFrame.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/View.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/AttributesIds.h"
#include "resources/FrameworkIds.h"
#include "tests/framework/MenuChecks.h"
#include "tests/framework/ProgramMainFrame.h"
#include "tests/support/TempDir.h"
#include "vocabulary/AttrTables.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Another view of the account (the main screen's, in the program), which
// keeps it alive whatever the frame does.
class CHolderView : public IDocumentView {
public:
    void OnUpdate(IDocumentView*, LPARAM, CObject*) override {}
    const CRuntimeClass* GetViewClass() const override { return &CObject::classCObject; }
};

// The Career Brainstormer's criteria view as the account sees it: it counts
// the times it is told to re-read its criteria. Where the component's own
// class is not linked in, a record of its name stands in for it.
class CCriteriaViewProbe : public IDocumentView {
public:
    CCriteriaViewProbe()
    {
        static const CRuntimeClass standIn{"CSearchView", 0, 0xFFFF, nullptr, &CObject::classCObject};
        if (!CRuntimeClass::FromName(standIn.m_lpszClassName))
            CClassRegistrar{&standIn};
        m_pClass = CRuntimeClass::FromName(standIn.m_lpszClassName);
    }
    void OnUpdate(IDocumentView*, LPARAM, CObject*) override { ++updates; }
    const CRuntimeClass* GetViewClass() const override { return m_pClass; }
    int updates = 0;

private:
    const CRuntimeClass* m_pClass;
};

// A rating list of the first attributes of a table with the given values.
void Fill(CRatingList& list, const AttrEntry* table, const std::vector<int>& values)
{
    std::vector<RatingItem> items;
    for (std::size_t i = 0; i < values.size(); ++i)
        items.push_back({table[i].id, values[i]});
    list.SetItems(items.data(), static_cast<int>(items.size()));
}

std::vector<std::pair<int, int>> Items(const CRatingList& list)
{
    std::vector<std::pair<int, int>> items;
    for (int i = 0; i < list.GetCount(); ++i)
        items.emplace_back(list.GetItem(i).id, list.GetItem(i).value);
    return items;
}

class AttributesFrameTest : public testing::Test {
protected:
    AttributesFrameTest()
        : m_template(IDR_ATTRIBUTES_FRAME, RUNTIME_CLASS(CAttributesFrame), RUNTIME_CLASS(CIntroViewAttributes)),
          m_launcher(IDR_ATTRIBUTES_FRAME, WM_ATTRIBUTES_BASE, RUNTIME_CLASS(CAttributesFrame),
                     RUNTIME_CLASS(CIntroViewAttributes))
    {
        m_pMain = OpenProgramMainFrame(m_app);
        RegisterAttributesScreens();
        CTestLauncher::RegisterResources();

        m_account.SetPathName(m_dir.File("user.act").c_str());
        m_account.AddView(&m_holder);
        SetCurrentAccount(&m_account);
        m_launcher.SetTemplate(&m_template);
        CTestLauncher::Set(LAUNCHER_ATTRIBUTES, &m_launcher);
    }
    ~AttributesFrameTest() override
    {
        CTestLauncher::Set(LAUNCHER_ATTRIBUTES, nullptr);
        CloseProgramMainFrame(m_app, m_pMain);
        SetCurrentAccount(nullptr);
        m_account.m_bAutoDelete = false;
        m_account.RemoveView(&m_holder);
    }

    // The user's stored ratings: something in every list, rated away from
    // 0, so that every page counts as rated.
    void StoreRatings()
    {
        Fill(m_account.m_AttrActivities, g_ActivityTable, {2, 0, -1});
        Fill(m_account.m_AttrTraits, g_TraitTable, {1, -2});
        Fill(m_account.m_AttrContexts, g_ContextTable, {0, 2, 0, -1});
    }

    std::string DataPath() const { return m_dir.File("attr.dat"); }
    // Tips off, so that no tip tour starts on the screens.
    void WriteNoTips() const { TempDir::WriteAll(DataPath(), {1, 0, 0}); }

    CAttributesFrame* Open(const CRuntimeClass* viewClass = nullptr)
    {
        return dynamic_cast<CAttributesFrame*>(m_launcher.Open(viewClass));
    }

    // The frame open on the account; null when none.
    CAttributesFrame* OpenFrame()
    {
        for (IDocumentView* docView : m_account.GetViews())
            if (auto* view = dynamic_cast<CView*>(docView))
                if (auto* frame = dynamic_cast<CAttributesFrame*>(view->GetParentFrame()))
                    return frame;
        return nullptr;
    }

    static const CRuntimeClass* Shown(CAttributesFrame* frame)
    {
        CView* view = frame ? frame->GetActiveView() : nullptr;
        return view ? view->GetRuntimeClass() : nullptr;
    }

    // Closes the frame as its close command does; the question (if any)
    // is answered by the test.
    void Close(CAttributesFrame* frame)
    {
        harness::SendCommand(frame, ID_ATTRIBUTES_CLOSE);
        harness::DeliverPosted();
    }

    CWinApp m_app;
    TempDir m_dir;
    harness::CScriptedMessageBoxes m_boxes;
    CMainFrame* m_pMain = nullptr;
    CHolderView m_holder;
    CAccountDoc m_account;
    CMultiDocTemplateEx m_template;
    CTestLauncher m_launcher;
};

// ---------------------------------------------------------------------------
// attr.dat

TEST_F(AttributesFrameTest, AttrDatIsTheFormatByteAndTheTwoTipFlags)
{
    // Missing: made, and written back as 01 01 01 when the frame closes.
    CAttributesFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_STREQ(frame->GetFrameName(), "Attribute Ratings");
    EXPECT_STREQ(frame->GetDataFileName(), "attr.dat");
    EXPECT_STREQ(frame->GetSaveNoun(), "the attribute ratings");
    EXPECT_EQ(frame->GetFirstToolbarCommand(), 32898u);
    EXPECT_TRUE(frame->GetRatingTips());
    EXPECT_TRUE(frame->GetResultsTips());
    Close(frame);
    ASSERT_EQ(OpenFrame(), nullptr);
    EXPECT_EQ(TempDir::ReadAll(DataPath()), (Bytes{1, 1, 1}));

    // Each flag is read back and written where it was; any format version
    // is read and 1 written.
    const struct {
        Bytes file;
        BOOL ratingTips, resultsTips;
        Bytes written;
    } cases[] = {
        {{1, 0, 1}, FALSE, TRUE, {1, 0, 1}},
        {{1, 1, 0}, TRUE, FALSE, {1, 1, 0}},
        {{1, 0, 0}, FALSE, FALSE, {1, 0, 0}},
        {{7, 1, 1}, TRUE, TRUE, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.file));
        TempDir::WriteAll(DataPath(), c.file);
        frame = Open();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetRatingTips(), c.ratingTips);
        EXPECT_EQ(frame->GetResultsTips(), c.resultsTips);
        Close(frame);
        EXPECT_EQ(TempDir::ReadAll(DataPath()), c.written);
    }

    // Flags changed while the frame is open are what the next close
    // writes, and the next opening reads.
    frame = Open();
    ASSERT_NE(frame, nullptr);
    frame->SetRatingTips(FALSE);
    Close(frame);
    EXPECT_EQ(TempDir::ReadAll(DataPath()), (Bytes{1, 0, 1}));
    frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->GetRatingTips());
    frame->SetRatingTips(TRUE);
    frame->SetResultsTips(FALSE);
    Close(frame);
    EXPECT_EQ(TempDir::ReadAll(DataPath()), (Bytes{1, 1, 0}));
    EXPECT_EQ(m_boxes.Count(), 0);
}

// The tip tour starts by itself on the rating and results screens only,
// each by its own flag.
TEST_F(AttributesFrameTest, TheRatingAndResultsScreensHaveTheirOwnTipFlags)
{
    StoreRatings();
    WriteNoTips();
    CAttributesFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetAutoTipFlag(frame->GetActiveView()), nullptr);
    harness::SendCommand(frame, ID_VIEW_ATTRIBUTES_RATE);
    BOOL* flag = frame->GetAutoTipFlag(frame->GetActiveView());
    ASSERT_NE(flag, nullptr);
    *flag = TRUE;
    EXPECT_TRUE(frame->GetRatingTips());
    EXPECT_FALSE(frame->GetResultsTips());
    *flag = FALSE;
    harness::SendCommand(frame, ID_VIEW_ATTRIBUTES_RESULTS);
    ASSERT_EQ(Shown(frame), RUNTIME_CLASS(CAttributesResults));
    flag = frame->GetAutoTipFlag(frame->GetActiveView());
    ASSERT_NE(flag, nullptr);
    *flag = TRUE;
    EXPECT_FALSE(frame->GetRatingTips());
    EXPECT_TRUE(frame->GetResultsTips());
    *flag = FALSE;
    harness::SendCommand(frame, ID_VIEW_ATTRIBUTES_SUMMARY);
    ASSERT_EQ(Shown(frame), RUNTIME_CLASS(CAttributesEnd));
    EXPECT_EQ(frame->GetAutoTipFlag(frame->GetActiveView()), nullptr);
    Close(frame);
}

// ---------------------------------------------------------------------------
// New data, the save question and the account

TEST_F(AttributesFrameTest, OnlyAUserWithoutStoredRatingsStartsNewDataAndSavesWithoutBeingAsked)
{
    const struct {
        const char* name;
        CRatingList CAccountDoc::*list;   // the one list stored; null: none
        bool newData;
    } cases[] = {
        {"no ratings", nullptr, true},
        {"activities", &CAccountDoc::m_AttrActivities, false},
        {"character traits", &CAccountDoc::m_AttrTraits, false},
        {"work contexts", &CAccountDoc::m_AttrContexts, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_account.m_AttrActivities.RemoveAll();
        m_account.m_AttrTraits.RemoveAll();
        m_account.m_AttrContexts.RemoveAll();
        if (c.list)
            Fill(m_account.*c.list, g_ActivityTable, {1, 0});
        std::filesystem::remove(DataPath());

        CAttributesFrame* frame = Open();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->IsNewData() != 0, c.newData);
        // The lists start from the account.
        EXPECT_EQ(Items(frame->GetActivities()), Items(m_account.m_AttrActivities));
        EXPECT_EQ(Items(frame->GetTraits()), Items(m_account.m_AttrTraits));
        EXPECT_EQ(Items(frame->GetContexts()), Items(m_account.m_AttrContexts));

        // Leaving after an edit: a user with stored ratings is asked, with
        // the frame's name as caption; saying Yes stores the edit.
        Fill(frame->GetContexts(), g_ContextTable, {-2});
        frame->SetModified();
        const int boxesBefore = m_boxes.Count();
        if (!c.newData)
            m_boxes.Expect("Attribute Ratings|Save the attribute ratings?", IDYES);
        Close(frame);
        EXPECT_EQ(OpenFrame(), nullptr);
        EXPECT_EQ(m_boxes.Count() - boxesBefore, c.newData ? 0 : 1);
        EXPECT_EQ(Items(m_account.m_AttrContexts), (std::vector<std::pair<int, int>>{{g_ContextTable[0].id, -2}}));
    }
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

TEST_F(AttributesFrameTest, SaveCopiesTheFramesListsIntoTheAccountAndWritesUserAct)
{
    StoreRatings();
    WriteNoTips();
    CAttributesFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    // File/Save is there only for unsaved edits.
    EXPECT_EQ(harness::UpdateCommand(frame, ID_ATTRIBUTES_SAVE).m_bEnabled, std::optional<BOOL>(FALSE));

    Fill(frame->GetActivities(), g_ActivityTable, {-2, 1, 1, 0});
    Fill(frame->GetTraits(), g_TraitTable, {2});
    Fill(frame->GetContexts(), g_ContextTable, {0, -1});
    frame->SetModified();
    EXPECT_EQ(harness::UpdateCommand(frame, ID_ATTRIBUTES_SAVE).m_bEnabled, std::optional<BOOL>(TRUE));

    // An open criteria view re-reads the ratings only once they are saved.
    CCriteriaViewProbe criteria;
    m_account.AddView(&criteria);

    // No: nothing reaches the account, nor user.act.
    m_boxes.Expect("Save the attribute ratings?", IDNO);
    EXPECT_TRUE(harness::SendCommand(frame, ID_ATTRIBUTES_SAVE));
    EXPECT_FALSE(frame->IsModified());
    EXPECT_EQ(criteria.updates, 0);
    EXPECT_EQ(Items(m_account.m_AttrTraits),
              (std::vector<std::pair<int, int>>{{g_TraitTable[0].id, 1}, {g_TraitTable[1].id, -2}}));
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("user.act")));

    // Yes: the three lists go into the account, which is saved at once.
    frame->SetModified();
    m_boxes.Expect("Save the attribute ratings?", IDYES);
    EXPECT_TRUE(harness::SendCommand(frame, ID_ATTRIBUTES_SAVE));
    EXPECT_FALSE(frame->IsModified());
    EXPECT_EQ(Items(m_account.m_AttrActivities), Items(frame->GetActivities()));
    EXPECT_EQ(Items(m_account.m_AttrTraits), Items(frame->GetTraits()));
    EXPECT_EQ(Items(m_account.m_AttrContexts), Items(frame->GetContexts()));
    EXPECT_EQ(criteria.updates, 1);
    m_account.RemoveView(&criteria);

    CAccountDoc stored;
    ASSERT_TRUE(stored.OnOpenDocument(m_dir.File("user.act").c_str()));
    EXPECT_EQ(Items(stored.m_AttrActivities), (std::vector<std::pair<int, int>>{{g_ActivityTable[0].id, -2},
                                                                                {g_ActivityTable[1].id, 1},
                                                                                {g_ActivityTable[2].id, 1},
                                                                                {g_ActivityTable[3].id, 0}}));
    EXPECT_EQ(Items(stored.m_AttrTraits), (std::vector<std::pair<int, int>>{{g_TraitTable[0].id, 2}}));
    EXPECT_EQ(Items(stored.m_AttrContexts),
              (std::vector<std::pair<int, int>>{{g_ContextTable[0].id, 0}, {g_ContextTable[1].id, -1}}));
    // Saved: closing asks nothing more.
    Close(frame);
    EXPECT_EQ(OpenFrame(), nullptr);
    EXPECT_EQ(m_boxes.Count(), 2);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

TEST_F(AttributesFrameTest, ACancelledSaveQuestionKeepsTheUserWhereHeIs)
{
    StoreRatings();
    WriteNoTips();
    CAttributesFrame* frame = Open(RUNTIME_CLASS(CAttributesResults));
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(Shown(frame), RUNTIME_CLASS(CAttributesResults));
    frame->SetModified();

    // Summary: the question with cancel; No, then No to the warning,
    // cancels, and the results stay with the edits unsaved.
    m_boxes.Expect("Save the attribute ratings?", IDNO);
    m_boxes.Expect("Your changes will be lost.\r\n\r\nDo you want to continue?", IDNO);
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_ATTRIBUTES_SUMMARY));
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CAttributesResults));
    EXPECT_TRUE(frame->IsModified());

    // The close command likewise.
    m_boxes.Expect("Save the attribute ratings?", IDNO);
    m_boxes.Expect("Your changes will be lost.", IDNO);
    Close(frame);
    ASSERT_EQ(OpenFrame(), frame);
    EXPECT_TRUE(frame->IsModified());

    // Saying Yes goes on to the summary.
    m_boxes.Expect("Save the attribute ratings?", IDYES);
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_ATTRIBUTES_SUMMARY));
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CAttributesEnd));
    EXPECT_FALSE(frame->IsModified());
    EXPECT_TRUE(std::filesystem::exists(m_dir.File("user.act")));
    Close(frame);
    EXPECT_EQ(OpenFrame(), nullptr);
    EXPECT_EQ(m_boxes.Count(), 5);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

// ---------------------------------------------------------------------------
// The screen sequence

TEST_F(AttributesFrameTest, PreviousAndNextFollowTheScreenSequenceAndTheCompletionCallback)
{
    const CRuntimeClass* intro = RUNTIME_CLASS(CIntroViewAttributes);
    const CRuntimeClass* rating = RUNTIME_CLASS(CAttributesView);
    const CRuntimeClass* results = RUNTIME_CLASS(CAttributesResults);
    const CRuntimeClass* summary = RUNTIME_CLASS(CAttributesEnd);
    const struct {
        const CRuntimeClass* from;
        UINT command;
        const CRuntimeClass* to;   // null: the frame closed
    } rows[] = {
        {intro, ID_VIEW_PREV_SCREEN, nullptr},   {intro, ID_VIEW_NEXT_SCREEN, rating},
        {rating, ID_VIEW_PREV_SCREEN, intro},    {rating, ID_VIEW_NEXT_SCREEN, results},
        {results, ID_VIEW_PREV_SCREEN, rating},  {results, ID_VIEW_NEXT_SCREEN, summary},
        {summary, ID_VIEW_PREV_SCREEN, results}, {summary, ID_VIEW_NEXT_SCREEN, nullptr},
    };
    StoreRatings();
    WriteNoTips();
    for (const auto& row : rows)
        for (bool withCallback : {false, true}) {
            SCOPED_TRACE(std::string(row.from->m_lpszClassName) +
                         (row.command == ID_VIEW_PREV_SCREEN ? " Previous" : " Next") +
                         (withCallback ? " with callback" : ""));
            CAttributesFrame* frame = Open(row.from);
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
                ASSERT_EQ(OpenFrame(), frame);
                EXPECT_EQ(Shown(frame), row.from);
                EXPECT_TRUE(frame->GetCompletionCallback());
            } else {
                EXPECT_EQ(calls, 0);
                if (!row.to) {
                    EXPECT_EQ(OpenFrame(), nullptr);
                    continue;
                }
                ASSERT_EQ(OpenFrame(), frame);
                EXPECT_EQ(Shown(frame), row.to);
                // Next drops the callback: the user went on.
                if (row.command == ID_VIEW_NEXT_SCREEN) {
                    EXPECT_FALSE(frame->GetCompletionCallback());
                }
            }
            Close(frame);
            ASSERT_EQ(OpenFrame(), nullptr);
        }
    EXPECT_EQ(m_boxes.Count(), 0);
}

// The View menu's screens: each is checked while shown; Introduction,
// Results and Summary drop the completion callback, Rate Attributes keeps
// it; the Next Screen button shows its last-screen picture on the summary.
TEST_F(AttributesFrameTest, TheViewMenuGoesToEachScreenAndChecksTheOneShown)
{
    StoreRatings();
    WriteNoTips();
    CAttributesFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CMainToolBar& bar = m_pMain->GetToolBar();
    const struct {
        UINT command;
        const CRuntimeClass* view;
        bool dropsCallback;
    } steps[] = {
        {ID_VIEW_ATTRIBUTES_RATE, RUNTIME_CLASS(CAttributesView), false},
        {ID_VIEW_ATTRIBUTES_RESULTS, RUNTIME_CLASS(CAttributesResults), true},
        {ID_VIEW_ATTRIBUTES_SUMMARY, RUNTIME_CLASS(CAttributesEnd), true},
        {ID_VIEW_ATTRIBUTES_RATE, RUNTIME_CLASS(CAttributesView), false},
        {ID_VIEW_ATTRIBUTES_INTRO, RUNTIME_CLASS(CIntroViewAttributes), true},
    };
    const UINT checked[] = {ID_VIEW_ATTRIBUTES_INTRO, ID_VIEW_ATTRIBUTES_RATE, ID_VIEW_ATTRIBUTES_RESULTS};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.view->m_lpszClassName);
        frame->SetCompletionCallback([](CSerialFrame*) {});
        EXPECT_TRUE(harness::SendCommand(frame, step.command));
        ASSERT_EQ(Shown(frame), step.view);
        EXPECT_EQ(!frame->GetCompletionCallback(), step.dropsCallback);
        for (UINT id : checked) {
            const CCmdUI entry = harness::UpdateCommand(frame, id);
            EXPECT_EQ(entry.m_bEnabled.value_or(FALSE), TRUE) << id;
            EXPECT_EQ(entry.m_nCheck.value_or(0), step.command == id ? 1 : 0) << id;
        }
        EXPECT_EQ(NextScreenImage(bar), step.view == RUNTIME_CLASS(CAttributesEnd) ? 4 : bar.GetNextImage());
    }
    frame->SetCompletionCallback(nullptr);
    Close(frame);
    EXPECT_EQ(m_boxes.Count(), 0);
}

// Opened by the main screen for another component (its opener sets a
// callback that closes the exercise again): on the tab asked for, and
// Previous Screen closes the exercise, asking to save first, and returns
// to the main screen with its menu.
TEST_F(AttributesFrameTest, OpenedToReturnPreviousScreenClosesTheExercise)
{
    StoreRatings();
    WriteNoTips();
    CBkgndView::RegisterResources();
    CMultiDocTemplateEx mainTemplate(CMainFrame::kResourceId, RUNTIME_CLASS(CBkgndFrame), RUNTIME_CLASS(CBkgndView));
    CTestLauncher mainLauncher(CMainFrame::kResourceId, 0, RUNTIME_CLASS(CBkgndFrame), RUNTIME_CLASS(CBkgndView));
    mainLauncher.SetTemplate(&mainTemplate);
    auto* background = dynamic_cast<CBkgndFrame*>(mainLauncher.Open(RUNTIME_CLASS(CBkgndView), -1));
    ASSERT_NE(background, nullptr);
    auto* mainScreen = dynamic_cast<CBkgndView*>(background->GetActiveView());
    ASSERT_NE(mainScreen, nullptr);
    const HMENU mainMenu = m_pMain->GetMenu()->GetSafeHmenu();

    ASSERT_TRUE(mainScreen->OpenAttributeRatings(2, TRUE));
    CAttributesFrame* frame = OpenFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Shown(frame), RUNTIME_CLASS(CAttributesView));
    EXPECT_EQ(m_pMain->MDIGetActive(), frame);
    EXPECT_EQ(m_launcher.GetPendingIndex(), -1);
    ASSERT_TRUE(frame->GetCompletionCallback());

    // Cancelling the save question keeps the exercise, which has then
    // forgotten where it came from.
    frame->SetModified();
    m_boxes.Expect("Save the attribute ratings?", IDNO);
    m_boxes.Expect("Your changes will be lost.", IDNO);
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_PREV_SCREEN));
    ASSERT_EQ(OpenFrame(), frame);
    EXPECT_FALSE(frame->GetCompletionCallback());
    EXPECT_TRUE(frame->IsModified());
    EXPECT_EQ(m_boxes.Count(), 2);

    // Opened so again, the same frame comes to the front.
    ASSERT_TRUE(mainScreen->OpenAttributeRatings(0, TRUE));
    ASSERT_EQ(OpenFrame(), frame);
    ASSERT_TRUE(frame->GetCompletionCallback());
    m_boxes.Expect("Save the attribute ratings?", IDYES);
    EXPECT_TRUE(harness::SendCommand(frame, ID_VIEW_PREV_SCREEN));
    harness::DeliverPosted();
    EXPECT_EQ(OpenFrame(), nullptr);
    EXPECT_EQ(m_boxes.Count(), 3);
    EXPECT_TRUE(std::filesystem::exists(m_dir.File("user.act")));
    EXPECT_EQ(m_pMain->MDIGetActive(), background);
    EXPECT_EQ(m_pMain->GetMenu()->GetSafeHmenu(), mainMenu);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

// ---------------------------------------------------------------------------
// Options

TEST_F(AttributesFrameTest, TheOptionsCommandsWorkOnlyOnTheRatingScreen)
{
    StoreRatings();
    WriteNoTips();
    CAttributesFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    auto enabled = [&](UINT id) { return harness::UpdateCommand(frame, id).m_bEnabled.value_or(FALSE) != 0; };
    auto expectAllDisabled = [&] {
        for (UINT id : {ID_ATTRIBUTES_RESET_LISTS, ID_ATTRIBUTES_USE_ANALYZER, ID_ATTRIBUTES_UNDO_ANALYZER})
            EXPECT_FALSE(enabled(id)) << id;
    };
    expectAllDisabled();

    harness::SendCommand(frame, ID_VIEW_ATTRIBUTES_RATE);
    ASSERT_EQ(Shown(frame), RUNTIME_CLASS(CAttributesView));
    EXPECT_TRUE(enabled(ID_ATTRIBUTES_RESET_LISTS));
    // The Life Analyzer commands follow the page's button: Use while it
    // offers the results, Undo while it offers to undo them.
    const CRateAttributes* page = frame->GetActiveRatingPage();
    EXPECT_EQ(enabled(ID_ATTRIBUTES_USE_ANALYZER), page && page->HasLifeAnalyzerList() && !page->IsUndoAvailable());
    EXPECT_EQ(enabled(ID_ATTRIBUTES_UNDO_ANALYZER), page && page->IsUndoAvailable());

    harness::SendCommand(frame, ID_VIEW_ATTRIBUTES_RESULTS);
    ASSERT_EQ(Shown(frame), RUNTIME_CLASS(CAttributesResults));
    expectAllDisabled();
    harness::SendCommand(frame, ID_VIEW_PREV_SCREEN);
    ASSERT_EQ(Shown(frame), RUNTIME_CLASS(CAttributesView));

    // Reset Lists puts the shown page's items back into the neutral list
    // (the character traits come first): an edit, which a save stores.
    if (frame->GetActiveRatingPage()) {
        EXPECT_TRUE(harness::SendCommand(frame, ID_ATTRIBUTES_RESET_LISTS));
        EXPECT_TRUE(frame->IsModified());
        m_boxes.Expect("Save the attribute ratings?", IDYES);
        EXPECT_TRUE(harness::SendCommand(frame, ID_ATTRIBUTES_SAVE));
        EXPECT_TRUE(m_account.m_AttrTraits.IsAllZero());
        EXPECT_FALSE(m_account.m_AttrActivities.IsAllZero());
    } else {
        EXPECT_TRUE(harness::SendCommand(frame, ID_ATTRIBUTES_RESET_LISTS));
        EXPECT_FALSE(frame->IsModified());
    }
    Close(frame);
    EXPECT_EQ(OpenFrame(), nullptr);
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

// ---------------------------------------------------------------------------
// The menu

TEST_F(AttributesFrameTest, TheFramesOwnMenuReplacesTheMainMenuWhileItIsActive)
{
    const std::vector<MenuPopupCheck> popups = {
        {"File", {{"&Save", 32896}, {"&Close", 32898}}},
        {"View",
         {{"&Toolbar", 59392},
          {nullptr, 0},
          {"&Introduction", 32995},
          {"Rate &Attributes", 32905},
          {"&Results", 32904},
          {"&Summary", 32996},
          {nullptr, 0},
          {"&Previous Screen", 32983},
          {"&Next Screen", 32984}}},
        {"Options",
         {{"&Reset Lists", 32901}, {"Use &Life Analyzer Results", 32902}, {"&Undo Use Life Analyzer Results", 32903}}},
        {"Help",
         {{"Help on This &Screen", 33089},
          {"&Tips", 32974},
          {nullptr, 0},
          {"&Help Topics", 57667},
          {"I&ndex", 57666},
          {nullptr, 0},
          {"[Demo Init]", 33051}}},
    };
    WriteNoTips();
    CMenu* mainMenu = m_pMain->GetMenu();
    ASSERT_NE(mainMenu, nullptr);
    const HMENU mainHandle = mainMenu->GetSafeHmenu();
    CAttributesFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CMenu* menu = m_pMain->GetMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetSafeHmenu(), frame->m_hMenuShared);
    ExpectMenu(menu, popups);
    // On the rating screen every command of the frame's is enabled but
    // Save, which waits for an edit (a command nobody handles would be
    // grey).
    harness::SendCommand(frame, ID_VIEW_ATTRIBUTES_RATE);
    for (UINT id : {32898u, 32995u, 32905u, 32904u, 32996u, 32983u, 32984u, 32901u})
        EXPECT_EQ(harness::UpdateCommand(frame, id).m_bEnabled, std::optional<BOOL>(TRUE)) << id;
    EXPECT_EQ(harness::UpdateCommand(frame, 32896).m_bEnabled, std::optional<BOOL>(FALSE));

    // Closed: the main menu comes back.
    Close(frame);
    ASSERT_EQ(OpenFrame(), nullptr);
    ASSERT_NE(m_pMain->GetMenu(), nullptr);
    EXPECT_EQ(m_pMain->GetMenu()->GetSafeHmenu(), mainHandle);
}

TEST_F(AttributesFrameTest, ItsCommandsHaveTheirPrompts)
{
    const std::vector<PromptCheck> prompts = {
        {ID_ATTRIBUTES_SAVE, "Save the attributes to disk."},
        {ID_ATTRIBUTES_CLOSE, "Close the attribute selection exercise"},
        {ID_VIEW_ATTRIBUTES_INTRO, "Show the introduction to the Attribute Rating exercise"},
        {ID_VIEW_ATTRIBUTES_RATE, "Show the Attribute Rating exercise"},
        {ID_VIEW_ATTRIBUTES_RESULTS, "Show the results of the Attribute Rating exercise"},
        {ID_VIEW_ATTRIBUTES_SUMMARY, "Show the career criteria that results from the Attribute Rating "},
        {ID_VIEW_PREV_SCREEN, "Go back to the previous screen"},
        {ID_VIEW_NEXT_SCREEN, "Go to the next screen"},
        {ID_ATTRIBUTES_RESET_LISTS, "Return all items back to the neutral lists"},
        {ID_ATTRIBUTES_USE_ANALYZER, "Move items to the appropriate  list based on the results from the Life Analyzer"},
        {ID_ATTRIBUTES_UNDO_ANALYZER, "Return items to the lists they were in prior to using Life Analyzer results"},
    };
    ExpectPrompts(prompts);
    // Demo Init has none.
    EXPECT_EQ(CResourceTables::FindString(ID_HELP_DEMO_INIT), nullptr);
}

}   // namespace
