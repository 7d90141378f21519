// The Attribute Ratings' rating screen in its frame, opened as the
// launcher opens it, driven by the mouse events a user's clicks and drags
// produce: the sheet and its pages, the Life Analyzer button and its
// undo, the completeness check, the demonstration data, the start step,
// the tips and the pixels of a page.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AccountDoc.h"
#include "app/AppPaths.h"
#include "app/screens/MultiDocTemplateEx.h"
#include "app/screens/TestLauncher.h"
#include "attributes/screens/AttributesFrame.h"
#include "attributes/screens/AttributesPropSheet.h"
#include "attributes/screens/AttributesScreens.h"
#include "attributes/screens/AttributesView.h"
#include "attributes/screens/RateAttributes.h"
#include "framework/CurrentAccount.h"
#include "framework/DefinitionPopupShow.h"
#include "framework/MainFrame.h"
#include "framework/StockBrushes.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/View.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/AttributesIds.h"
#include "resources/FrameworkIds.h"
#include "tests/framework/ComponentFrameHost.h"
#include "tests/framework/OwnDemoFile.h"
#include "tests/support/ListDrag.h"
#include "tests/support/TempDir.h"
#include "vocabulary/AttrTables.h"

// The rating screen, noting the help requests that reach it.
class CHelpProbeView : public CAttributesView {
    // Creation by runtime class lets the launcher make this view in place of the ordinary one,
    // with the sheet and the strip built as usual.
    DECLARE_DYNCREATE(CHelpProbeView)
public:
    // The lParam of each request in order of arrival, so that a test can tell its requests apart
    // by the number it sent.
    std::vector<LPARAM> helps;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The request ends here and is not passed on, so no help is opened during the test. Other
        // messages go to the real view unchanged.
        if (message == WM_HELP) {
            helps.push_back(lParam);
            return TRUE;
        }
        return CAttributesView::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(CHelpProbeView, CAttributesView)

namespace {

using Lists = std::vector<std::vector<std::string>>;

// Takes the place of the definition popup, so a mouse press on an item can't bring up a window
// that disturbs the test.
void NoPopup(const char*, int, int, CPoint, BOOL) {}

int TableSize(const AttrEntry* table)
{
    int count = 0;
    // The entry with a null name ends the table and is not counted: three named entries followed
    // by it give 3.
    while (table[count].name)
        ++count;
    return count;
}

// A rating list's {id, value} pairs.
std::vector<std::pair<int, int>> Items(const CRatingList& list)
{
    // Copies into plain pairs, which can be compared with ==. The order of the list is kept, so
    // two lists with the same ratings in another order count as different.
    std::vector<std::pair<int, int>> items;
    for (int i = 0; i < list.GetCount(); ++i)
        items.emplace_back(list.GetItem(i).id, list.GetItem(i).value);
    return items;
}

// Sets up the account, main window, launcher and template, but no frame. A test first adjusts the
// account, then calls Open, and after that uses Sheet, Page and the helpers for clicks and drags,
// which rely on the view that Open stored.
class AttributesViewTest : public testing::Test {
protected:
    AttributesViewTest()
    {
        RegisterAttributesScreens();
        CTestLauncher::RegisterResources();
        // The presenter is shared by the whole process, so the previous one is kept and put back
        // by the destructor.
        m_previousPopup = SetDefinitionPopupPresenter(&NoPopup);
        m_pMain = m_host.GetMain();
        m_pAccount = m_host.GetAccount();
        if (!m_pMain)
            return;
        // A fixed window size keeps the layout the same from run to run, which the checks of
        // positions and pixels need.
        m_pMain->MoveWindow(0, 0, CMainFrame::kMinWidth, CMainFrame::kMinHeight);
        // The demonstration data the build wrote.
        SetProgramFolder(VX_BINARY_DIR);
        // The exercise's data file with both tours seen.
        TempDir::WriteAll(m_host.File("attr.dat"), {1, 0, 0});

        m_launcher = std::make_unique<CTestLauncher>(IDR_ATTRIBUTES_FRAME, WM_ATTRIBUTES_BASE,
                                                     RUNTIME_CLASS(CAttributesFrame), RUNTIME_CLASS(CAttributesView));
        m_template = std::make_unique<CMultiDocTemplateEx>(IDR_ATTRIBUTES_FRAME, RUNTIME_CLASS(CAttributesFrame),
                                                           RUNTIME_CLASS(CAttributesView));
        // The launcher opens frames through this template, so it must be set before the first
        // Open.
        m_launcher->SetTemplate(m_template.get());
        CTestLauncher::Set(LAUNCHER_ATTRIBUTES, m_launcher.get());
    }
    ~AttributesViewTest() override
    {
        // The slot holds a plain pointer to a launcher that dies with the fixture, so it is
        // cleared first.
        CTestLauncher::Set(LAUNCHER_ATTRIBUTES, nullptr);
        // The frames go before their template.
        m_host.CloseMain();
        SetDefinitionPopupPresenter(m_previousPopup);
    }

    // The frame made on the rating screen, on the start step given.
    CAttributesView* Open(int step = -1)
    {
        // A step of -1 names no step, and the screen then opens on its first page. Each call
        // replaces m_pFrame and m_pView, so pointers taken from an earlier frame must not be used
        // after it was closed.
        CSerialFrame* frame = m_launcher->Open(RUNTIME_CLASS(CAttributesView), step);
        m_pFrame = dynamic_cast<CAttributesFrame*>(frame);
        // Both casts may give null, and so does the function then. Tests check the result before
        // they call Sheet or Page, which don't check.
        m_pView = m_pFrame ? dynamic_cast<CAttributesView*>(m_pFrame->GetActiveView()) : nullptr;
        harness::DeliverPosted();
        return m_pView;
    }
    CAttributesPropSheet* Sheet() { return m_pView->GetSheet(); }
    CRateAttributes* Page(int index) { return Sheet()->GetRatingPage(index); }
    // Shows the step as a click on its tab does.
    void ClickTab(int index)
    {
        CRect tab;
        m_pView->GetTabs().GetItemRect(index, &tab);
        // A failed ASSERT leaves only this helper. The test that called it goes on, with the
        // failure recorded.
        ASSERT_TRUE(harness::Click(&m_pView->GetTabs(), tab.CenterPoint()));
    }
    static Lists All(CRateAttributes* page)
    {
        Lists all;
        // Runs from +2 down to -2, so the index in the result is 2 minus the weight: 0 is +2, 1 is
        // +1, 2 is the pool, 3 is -1 and 4 is -2.
        for (int weight = 2; weight >= -2; --weight) {
            CListBox& list = page->ListOfWeight(weight);
            std::vector<std::string> lines;
            for (int i = 0; i < list.GetCount(); ++i) {
                CString text;
                list.GetText(i, text);
                lines.emplace_back(static_cast<const char*>(text));
            }
            all.push_back(lines);
        }
        return all;
    }
    // Drags the line of the page's list onto the centre of another list.
    void DragTo(CRateAttributes* page, int fromWeight, int line, int toWeight)
    {
        // Queues the mouse events of the drag, with the target given in coordinates of the page.
        // Nothing moves until Deliver runs them.
        list_drag::PostDrag(page->ListOfWeight(fromWeight), line, *page,
                            page->ListOfWeight(toWeight).GetOwnRect().CenterPoint());
        list_drag::Deliver();
        // The drop may finish after the events were delivered, so this waits until the page has no
        // dragger or the dragger has stopped tracking. Reading the lists earlier could show the
        // item in its old place.
        ASSERT_TRUE(harness::PumpUntil([&] { return !page->GetDragger() || !page->GetDragger()->IsTracking(); }));
    }
    // The text of the latest message box.
    std::string LastBox() const { return static_cast<const char*>(m_boxes.TextOf(m_boxes.Count() - 1)); }
    CString Button(CRateAttributes* page)
    {
        CString text;
        page->GetDlgItem(IDC_USE_LIFE_ANALYZER)->GetWindowText(text);
        return text;
    }

    // Declared first and so destroyed last. The destructor has closed the main window by then, so
    // the template and the launcher below go when no frame uses them.
    ComponentFrameHost m_host;
    harness::CScriptedMessageBoxes m_boxes;
    DefinitionPopupPresenter m_previousPopup = nullptr;
    CMainFrame* m_pMain = nullptr;
    CAccountDoc* m_pAccount = nullptr;
    std::unique_ptr<CTestLauncher> m_launcher;
    std::unique_ptr<CMultiDocTemplateEx> m_template;
    CAttributesFrame* m_pFrame = nullptr;
    CAttributesView* m_pView = nullptr;
};

// The outer rectangle of the window in client coordinates of the parent, which need not be its
// direct one: a sheet or a control inside a page is placed the same way.
CRect RectIn(CWnd* wnd, CWnd* parent)
{
    CRect rect;
    wnd->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    return rect;
}

TEST_F(AttributesViewTest, TheSheetSitsOnItsPlaceUnderTheCaptionStripWithTheThreeSteps)
{
    ASSERT_NE(Open(), nullptr);
    CAttributesPropSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    CWnd* place = m_pView->GetDlgItem(IDC_RATE_SHEET_PLACE);
    const CRect placeRect = RectIn(place, m_pView);
    // The sheet starts 6 pixels left of and 7 above the hidden placeholder. Since the strip ends 7
    // below the sheet's top, its bottom falls exactly on the placeholder's top.
    EXPECT_EQ(RectIn(sheet, m_pView).TopLeft(), CPoint(placeRect.left - 6, placeRect.top - 7));
    EXPECT_FALSE(place->IsWindowVisible());
    EXPECT_FALSE(m_pView->GetDlgItem(IDC_RATE_ANCHOR)->IsWindowVisible());
    EXPECT_EQ(m_pView->GetHelpID(), IDD_ATTRIBUTES_VIEW);

    // The view's owner-drawn tabs, ragged on the right, over the steps.
    EXPECT_EQ(sheet->GetTabControl(), &m_pView->GetTabs());
    EXPECT_TRUE(m_pView->GetTabs().GetStyle() & TCS_OWNERDRAWFIXED);
    EXPECT_TRUE(m_pView->GetTabs().GetStyle() & TCS_RAGGEDRIGHT);
    ASSERT_EQ(sheet->GetPageCount(), 3);
    EXPECT_STREQ(sheet->GetPageTitle(0, FALSE), "   Step 1:  Rate Character Traits   ");
    EXPECT_STREQ(sheet->GetPageTitle(1, FALSE), "   Step 2:  Rate Activities   ");
    EXPECT_STREQ(sheet->GetPageTitle(2, FALSE), "   Step 3:  Rate Work Contexts   ");
    EXPECT_EQ(m_pView->GetActiveRatingPage(), Page(0));
    // Pages are made when first shown.
    EXPECT_EQ(Page(1)->GetSafeHwnd(), HWND());

    // The strip above the sheet, its bottom 7 pixels over the sheet's top.
    CRichCaptionCtrl& strip = m_pView->GetCaptionStrip();
    ASSERT_NE(strip.GetSafeHwnd(), HWND());
    EXPECT_TRUE(strip.IsWindowVisible());
    EXPECT_EQ(RectIn(&strip, m_pView).bottom, RectIn(sheet, m_pView).top + 7);

    // A new user: every trait in the pool, the captions of its lists.
    CRateAttributes* traits = Page(0);
    // With nothing stored for the account, the neutral list holds the whole table and the other
    // four are empty.
    EXPECT_EQ(traits->ListOfWeight(0).GetCount(), TableSize(g_TraitTable));
    const struct {
        UINT id;
        const char* caption;
    } captions[] = {{IDC_RATE_CAPTION_PLUS2, "I'm almost always:"},
                    {IDC_RATE_CAPTION_PLUS1, "I'm often:"},
                    {IDC_RATE_CAPTION_ZERO, "I'm sometimes:"},
                    {IDC_RATE_CAPTION_MINUS1, "I'm infrequently:"},
                    {IDC_RATE_CAPTION_MINUS2, "I'm almost never:"}};
    for (const auto& c : captions) {
        auto* panel = dynamic_cast<CSSPNCtrl*>(traits->GetDlgItem(c.id));
        ASSERT_NE(panel, nullptr);
        EXPECT_STREQ(panel->GetCaption(), c.caption);
    }
    EXPECT_STREQ(Button(traits), "Use Life Analyzer Results");
    EXPECT_TRUE(traits->GetDlgItem(IDC_USE_LIFE_ANALYZER)->IsWindowVisible());
    // Goes straight to the third step, which leaves the second page unmade for the check of
    // SavePages below.
    ClickTab(2);
    EXPECT_STREQ(dynamic_cast<CSSPNCtrl*>(Page(2)->GetDlgItem(IDC_RATE_CAPTION_ZERO))->GetCaption(),
                 "I'm neutral to work that('s):");

    // Leaving the screen: the lists are saved, the sheet goes, the strip
    // hides.
    m_pView->SavePages();
    // The shown page writes its whole table, neutral items included. The second step was never
    // shown, so its list in the frame stays as empty as it was.
    EXPECT_EQ(m_pFrame->GetContexts().GetCount(), TableSize(g_ContextTable));
    EXPECT_EQ(m_pFrame->GetActivities().GetCount(), 0);
    // The handle is taken beforehand because the sheet must not be touched once DestroySheet has
    // run.
    const HWND sheetWnd = sheet->GetSafeHwnd();
    m_pView->DestroySheet();
    EXPECT_FALSE(IsWindow(sheetWnd));
    EXPECT_EQ(m_pView->GetSheet(), nullptr);
    EXPECT_EQ(m_pView->GetActiveRatingPage(), nullptr);
    EXPECT_FALSE(strip.IsWindowVisible());
    // Without a sheet there is nothing to complain about: the check passes and shows no message
    // box.
    EXPECT_TRUE(m_pView->CheckComplete());
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(AttributesViewTest, TheScreenOpensOnTheStepItsLauncherHolds)
{
    for (int step : {2, 1, -1}) {
        SCOPED_TRACE(step);
        ASSERT_NE(Open(step), nullptr);
        // Steps count from 0, so 2 is the page titled Step 3, and -1 falls back to page 0.
        EXPECT_EQ(m_pView->GetActiveRatingPage(), Page(step == -1 ? 0 : step));
        // The frame must be gone before the next round opens its own. The posted messages
        // delivered afterwards finish the closing.
        ASSERT_TRUE(m_pFrame->QueryClose());
        harness::DeliverPosted();
    }
}

// An account whose Life Analyzer rated two of the traits.
class AttributesLifeAnalyzerTest : public AttributesViewTest {
protected:
    // Runs after the base fixture is set up and before a test calls Open, so the frame finds these
    // ratings when it is made.
    AttributesLifeAnalyzerTest()
    {
        m_pAccount->m_wAnalyzerEntries = 5;
        // The first trait gets +2 and the second -1. The activities and work contexts get nothing,
        // which the test of the empty list makes use of.
        const RatingItem analyzer[] = {{g_TraitTable[0].id, 2}, {g_TraitTable[1].id, -1}};
        m_pAccount->m_AnalyzerTraits.SetItems(analyzer, 2);
        // The user had put traits 1 and 2 at -2 and trait 3, which the Life
        // Analyzer did not rate, at +1.
        RatingItem stored[40];
        int count = 0;
        for (const AttrEntry* e = g_TraitTable; e->name; ++e, ++count)
            stored[count] = {e->id, count == 1 || count == 2 ? -2 : count == 3 ? 1 : 0};
        m_pAccount->m_AttrTraits.SetItems(stored, count);
    }
};

TEST_F(AttributesLifeAnalyzerTest, TheResultsAreTakenOverAndUndoneExactlyAndADragDropsTheUndo)
{
    ASSERT_NE(Open(), nullptr);
    CRateAttributes* traits = Page(0);
    const Lists before = All(traits);
    ASSERT_EQ(before[1], (std::vector<std::string>{g_TraitTable[3].name}));
    ASSERT_EQ(before[4].size(), 2u);
    // Filling the lists from stored ratings must not count as a change by the user.
    EXPECT_FALSE(m_pFrame->IsModified());

    ASSERT_TRUE(harness::ClickControl(traits, IDC_USE_LIFE_ANALYZER));
    EXPECT_TRUE(traits->IsUndoAvailable());
    EXPECT_STREQ(Button(traits), "Undo");
    EXPECT_TRUE(m_pFrame->IsModified());
    // Position 0 moves from the pool to +2 and position 1 from -2 to -1. Positions 2 and 3 were
    // not rated by the Life Analyzer, so they stay at -2 and +1.
    Lists after = All(traits);
    EXPECT_EQ(after[0], (std::vector<std::string>{g_TraitTable[0].name}));
    EXPECT_EQ(after[1], before[1]);   // not rated by the Life Analyzer: stays
    EXPECT_EQ(after[3], (std::vector<std::string>{g_TraitTable[1].name}));
    EXPECT_EQ(after[4], (std::vector<std::string>{g_TraitTable[2].name}));

    ASSERT_TRUE(harness::ClickControl(traits, IDC_USE_LIFE_ANALYZER));
    // Compares the lines of all five lists and their order, so an undo that put an item back at
    // another place in its list would fail.
    EXPECT_EQ(All(traits), before);
    EXPECT_FALSE(traits->IsUndoAvailable());
    EXPECT_STREQ(Button(traits), "Use Life Analyzer Results");

    // Taken over again, then one item dragged: the undo is gone.
    m_pFrame->SetModified(FALSE);
    ASSERT_TRUE(harness::ClickControl(traits, IDC_USE_LIFE_ANALYZER));
    ASSERT_TRUE(traits->IsUndoAvailable());
    // Clears the mark that the take-over set, so that the check after the drag sees the effect of
    // the drag alone.
    m_pFrame->SetModified(FALSE);
    // Takes the first line of the pool to -1, where the Life Analyzer had put one trait, so that
    // list must now hold two.
    DragTo(traits, 0, 0, -1);
    EXPECT_EQ(All(traits)[3].size(), 2u);
    EXPECT_FALSE(traits->IsUndoAvailable());
    EXPECT_STREQ(Button(traits), "Use Life Analyzer Results");
    EXPECT_TRUE(m_pFrame->IsModified());
    // The button now takes the results over afresh.
    ASSERT_TRUE(harness::ClickControl(traits, IDC_USE_LIFE_ANALYZER));
    // Had the click been taken as an undo, the first trait would have gone back to the pool and
    // this list would be empty.
    EXPECT_EQ(All(traits)[0], (std::vector<std::string>{g_TraitTable[0].name}));
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(AttributesLifeAnalyzerTest, AnEmptyLifeAnalyzerListExplainsWhyAndChangesNothing)
{
    struct Case {
        const char* what;
        WORD entries;
        const char* text;
    };
    // The activities list of the Life Analyzer is empty in both cases. The number of entries
    // decides which of the two explanations is shown.
    const Case cases[] = {
        {"entries but no activity ratings", 5,
         "Attribute Ratings|No activities were found when analyzing your Life Analyzer entries.\n"
         "Add more entries to get better results."},
        {"no entries", 0,
         "Attribute Ratings|You have not yet added any entries in the Life Analyzer exercise.\n\n"
         "The Life Analyzer is an optional, more time-consuming, alternate way to rate the attributes.\n"
         "To add entries, click on the Life Analyzer button on the Main Screen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_pAccount->m_wAnalyzerEntries = c.entries;
        ASSERT_NE(Open(1), nullptr);
        CRateAttributes* activities = Page(1);
        const Lists before = All(activities);
        // The number of boxes so far is also the index of the next one, which is how the text is
        // fetched below.
        const int boxes = m_boxes.Count();
        ASSERT_TRUE(harness::ClickControl(activities, IDC_USE_LIFE_ANALYZER));
        ASSERT_EQ(m_boxes.Count(), boxes + 1);
        EXPECT_STREQ(m_boxes.TextOf(boxes), c.text);
        EXPECT_EQ(All(activities), before);
        EXPECT_FALSE(activities->IsUndoAvailable());
        EXPECT_FALSE(m_pFrame->IsModified());
        ASSERT_TRUE(m_pFrame->QueryClose());
        harness::DeliverPosted();
    }
}

TEST_F(AttributesViewTest, EveryStepMustBeRatedBeforeTheResults)
{
    // Activities stored with a rating; work contexts stored all neutral.
    const RatingItem rated[] = {{g_ActivityTable[0].id, 0}, {g_ActivityTable[1].id, -1}};
    const RatingItem neutral[] = {{g_ContextTable[0].id, 0}, {g_ContextTable[1].id, 0}};
    m_pAccount->m_AttrActivities.SetItems(rated, 2);
    m_pAccount->m_AttrContexts.SetItems(neutral, 2);
    // Opens the third page and then the first, so those two exist while the second step is judged
    // by its stored list.
    ASSERT_NE(Open(2), nullptr);
    ClickTab(0);

    // Step 1 is open and holds nothing outside its pool.
    const auto complete = [](const char* step) {
        return "Attribute Ratings|Please complete " + std::string(step) + "\r\nbefore viewing the results.";
    };
    // Steps 1 and 3 are both incomplete here, but the check stops at the first one it finds and
    // names only that.
    EXPECT_FALSE(m_pView->CheckComplete());
    EXPECT_EQ(LastBox(), complete("Step 1:  Rate Character Traits"));
    EXPECT_EQ(m_pView->GetActiveRatingPage(), Page(0));

    // One trait rated; step 2, never opened, counts by its stored rating;
    // step 3, opened, holds nothing outside its pool.
    DragTo(Page(0), 0, 0, 2);
    EXPECT_FALSE(m_pView->CheckComplete());
    EXPECT_EQ(LastBox(), complete("Step 3:  Rate Work Contexts"));
    // The check also turns to the page that needs work: it was step 1 that was open before the
    // call.
    EXPECT_EQ(m_pView->GetActiveRatingPage(), Page(2));
    // Judging the second step by its stored list must not make its page.
    EXPECT_EQ(Page(1)->GetSafeHwnd(), HWND());
    DragTo(Page(2), 0, 1, -2);
    EXPECT_TRUE(m_pView->CheckComplete());

    // Step 2 opened: its stored rating shows; put back into the pool it
    // no longer counts.
    ClickTab(1);
    EXPECT_TRUE(m_pView->CheckComplete());
    // Puts the items back into the pool. From now on the page's lists count and not the stored
    // rating, although that one has not been changed.
    Page(1)->ResetValues();
    EXPECT_FALSE(m_pView->CheckComplete());
    EXPECT_EQ(LastBox(), complete("Step 2:  Rate Activities"));
    EXPECT_EQ(m_pView->GetActiveRatingPage(), Page(1));
    // One box for each of the three failed checks, and none for the two that passed.
    EXPECT_EQ(m_boxes.Count(), 3);
    m_pFrame->SetModified(FALSE);

    // A step never opened whose stored list is all neutral is not rated.
    ASSERT_TRUE(m_pFrame->QueryClose());
    harness::DeliverPosted();
    // One rating at +1 completes the first step, and the second counts by its stored -1. The third
    // has a stored list, but its items are at 0, so a list that merely is not empty must not be
    // enough.
    const RatingItem trait{g_TraitTable[0].id, 1};
    m_pAccount->m_AttrTraits.SetItems(&trait, 1);
    m_pAccount->m_AttrActivities.SetItems(rated, 2);
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(m_pView->CheckComplete());
    EXPECT_EQ(LastBox(), complete("Step 3:  Rate Work Contexts"));
}

// The three lists of the demonstration file, as the build wrote it.
std::vector<std::vector<std::pair<int, int>>> DemoLists()
{
    CFile file;
    // A function that returns a value can't use ASSERT, so a failed open is recorded here and the
    // function goes on.
    EXPECT_TRUE(file.Open(GetSystemPath(CAttributesView::kDemoFileName), CFile::modeRead));
    CArchive ar(&file, CArchive::load);
    std::vector<std::vector<std::pair<int, int>>> lists;
    for (int i = 0; i < 3; ++i) {
        CRatingList list;
        // The lists follow one another in a single archive without a gap, so they must be read in
        // the order in which they were written: traits, activities, work contexts.
        list.Serialize(ar);
        lists.push_back(Items(list));
    }
    return lists;
}

TEST_F(AttributesViewTest, DemonstrationDataWaitsForEveryStepThenFillsThem)
{
    const auto demo = DemoLists();
    ASSERT_EQ(demo.size(), 3u);
    ASSERT_NE(Open(), nullptr);
    // Holds the five lists of the first step before the data is loaded, to show at the end that
    // they really changed.
    const Lists activitiesBefore = All(Page(0));

    // Only step 1 shown: it takes its list, the others wait.
    m_boxes.Expect("Click on each of the 3 tabs", IDOK);
    OwnDemoFile demoFile(CAttributesView::kDemoFileName);
    EXPECT_TRUE(harness::SendCommand(m_pFrame, ID_HELP_DEMO_INIT));
    EXPECT_STREQ(m_boxes.TextOf(0), "Click on each of the 3 tabs before initializing demo data.");
    // The frame is not marked as changed while steps are still waiting for their data, although
    // the first page has already taken its list.
    EXPECT_FALSE(m_pFrame->IsModified());
    // Saves this one page into the frame, so that its ratings can be compared while the list of
    // activities is still empty.
    Page(0)->SaveValues(nullptr);
    EXPECT_EQ(Items(m_pFrame->GetTraits()), demo[0]);
    EXPECT_EQ(m_pFrame->GetActivities().GetCount(), 0);

    // Showing the two other tabs makes their pages, after which the same command can fill the
    // three steps without a second box.
    ClickTab(1);
    ClickTab(2);
    EXPECT_TRUE(harness::SendCommand(m_pFrame, ID_HELP_DEMO_INIT));
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_TRUE(m_pFrame->IsModified());
    m_pView->SavePages();
    EXPECT_EQ(Items(m_pFrame->GetTraits()), demo[0]);
    EXPECT_EQ(Items(m_pFrame->GetActivities()), demo[1]);
    EXPECT_EQ(Items(m_pFrame->GetContexts()), demo[2]);
    EXPECT_NE(All(Page(0)), activitiesBefore);
}

TEST_F(AttributesViewTest, AShortDemonstrationFileChangesNoStep)
{
    ASSERT_NE(Open(), nullptr);
    // The pages are made beforehand, so the box counted below can't be the request to click on the
    // tabs.
    ClickTab(1);
    ClickTab(2);
    const Lists before = All(Page(0));
    // Only the first list of the file.
    TempDir folder;
    std::vector<std::uint8_t> whole = TempDir::ReadAll(GetSystemPath(CAttributesView::kDemoFileName));
    // Cut in half, the file ends before the third list is complete. Reading must notice this
    // before a page is filled, or the first step would already have changed.
    whole.resize(whole.size() / 2);
    std::filesystem::create_directories(folder.File("system"));
    TempDir::WriteAll(folder.File("system/InitAttributes.dat"), whole);
    SetProgramFolder(folder.path().c_str());
    EXPECT_TRUE(harness::SendCommand(m_pFrame, ID_HELP_DEMO_INIT));
    // The folder applies to the whole process, so it is set back right after the command and
    // before a check can fail.
    SetProgramFolder(VX_BINARY_DIR);
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(All(Page(0)), before);
    EXPECT_FALSE(m_pFrame->IsModified());
}

TEST_F(AttributesViewTest, TheTipsPointAtTheTabsTheListsAndTheButton)
{
    ASSERT_NE(Open(), nullptr);
    m_pView->SetupTipGuide();
    CTipGuide* guide = m_pView->GetTipGuide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->GetTipList(), m_pView->GetTips());
    EXPECT_STREQ(guide->GetTitle(), "Attribute Selection");
    EXPECT_STREQ(guide->GetAction(), "start the test");
    TipEntry* tips = m_pView->GetTips();

    CRect second;
    m_pView->GetTabs().GetItemRect(1, &second);
    m_pView->GetTabs().ClientToScreen(&second);
    // The arrow points 2 pixels below the middle of the second tab, which is the middle one of the
    // three.
    EXPECT_EQ(CPoint(tips[0].x, tips[0].y), CPoint(second.CenterPoint().x, second.bottom + 2));
    EXPECT_EQ(CRect(tips[0].rects[1]), second);
    // The rectangles 0 to 2 belong to the tabs. A bottom of 0 in the next one shows that no fourth
    // was entered.
    EXPECT_EQ(tips[0].rects[3].bottom, 0);   // three tabs
    EXPECT_NE(std::string(tips[0].text).find("Step 1, Step 2, and Step 3"), std::string::npos);

    // In the order of the tips 1 to 5: the pool comes first, then +2, +1, -1 and -2. The +2 list
    // is therefore tip 2, which the pick below expects.
    const struct {
        UINT id;
        const char* words;
    } lists[] = {{IDC_WEIGHT_ZERO, "neutral"},
                 {IDC_WEIGHT_PLUS2, "Place {\\b highest} rated attributes here."},
                 {IDC_WEIGHT_PLUS1, "{\\b next to highest}"},
                 {IDC_WEIGHT_MINUS1, "{\\b next to lowest}"},
                 {IDC_WEIGHT_MINUS2, "{\\b lowest}"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        CRect rect;
        Page(0)->GetDlgItem(lists[i].id)->GetWindowRect(&rect);
        const TipEntry& tip = tips[1 + i];
        EXPECT_EQ(CPoint(tip.x, tip.y), rect.CenterPoint());
        EXPECT_EQ(CRect(tip.rects[0]), rect);
        const std::string text = tip.text;
        EXPECT_NE(text.find(lists[i].words), std::string::npos);
        EXPECT_NE(text.find("drag an item to another box"), std::string::npos);
        EXPECT_NE(text.find("click on an item to see its description"), std::string::npos);
    }
    CRect button;
    Page(0)->GetDlgItem(IDC_USE_LIFE_ANALYZER)->GetWindowRect(&button);
    EXPECT_EQ(CPoint(tips[6].x, tips[6].y), CPoint(button.CenterPoint().x, button.top + 2));
    EXPECT_NE(std::string(tips[6].text).find("After you\\rquote ve used the {\\b Life Analyzer} exercise"),
              std::string::npos);
    EXPECT_EQ(tips[7].direction, TipEntry::kEndDirection);

    // Tips: pick mode, and a release over the +2 list shows its tip.
    CListBox& plus2 = Page(0)->ListOfWeight(2);
    // Queued before the command, because pick mode runs its own loop inside SendCommand and ends
    // with this release.
    list_drag::Post(plus2, QEvent::MouseButtonRelease, CPoint(10, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(harness::SendCommand(m_pFrame, ID_HELP_TIPS));
    harness::DeliverPosted();
    EXPECT_EQ(guide->GetCurrentTip(), 2);
    EXPECT_TRUE(guide->IsBalloonShown());

    // A drag hides the tip while the item is carried; the drop brings it
    // back.
    bool hiddenWhileCarried = false;
    // The function passed last is called in the middle of the drag, before the release, which is
    // the one moment when the tip must be hidden.
    list_drag::PostDrag(Page(0)->ListOfWeight(0), 0, *Page(0), Page(0)->ListOfWeight(1).GetOwnRect().CenterPoint(),
                        true, [&] { hiddenWhileCarried = !guide->IsBalloonShown(); });
    list_drag::Deliver();
    // Asks for a dragger that exists and has stopped, so a drag that never began would fail here
    // instead of passing as finished.
    ASSERT_TRUE(harness::PumpUntil([&] { return Page(0)->GetDragger() && !Page(0)->GetDragger()->IsTracking(); }));
    EXPECT_TRUE(hiddenWhileCarried);
    EXPECT_EQ(Page(0)->ListOfWeight(1).GetCount(), 1);
    EXPECT_TRUE(guide->IsBalloonShown());
    EXPECT_EQ(guide->GetCurrentTip(), 2);
    guide->HideTip();
}

TEST_F(AttributesViewTest, HelpAskedInTheSheetReachesTheScreen)
{
    CSerialFrame* frame = m_launcher->Open(RUNTIME_CLASS(CHelpProbeView), -1);
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CHelpProbeView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetSheet(), nullptr);
    // The numbers 7 and 8 have no meaning beyond telling the two requests apart. Each must arrive
    // once and with its value unchanged, from the sheet as well as from the strip.
    view->GetSheet()->SendMessage(WM_HELP, 0, 7);
    view->GetCaptionStrip().SendMessage(WM_HELP, 0, 8);
    EXPECT_EQ(view->helps, (std::vector<LPARAM>{7, 8}));
}

TEST_F(AttributesViewTest, APageShowsItsPicturesBetweenTheColumnsAndItsCaptions)
{
    ASSERT_NE(Open(1), nullptr);
    CRateAttributes* page = Page(1);
    const QImage image = harness::GrabClient(page);
    struct Gap {
        UINT picture;
        int left, right;   // the lists beside it
        CPoint probe;      // a pixel of the arrow
        COLORREF colour;
    };
    // The probes are counted from the picture's own corner, so the arrows are found wherever the
    // layout puts the 24 by 64 pixels.
    const Gap gaps[] = {{IDC_RATE_TOWARD_POSITIVE, IDC_WEIGHT_PLUS2, IDC_WEIGHT_ZERO, CPoint(16, 44), RGB(0, 0xCC, 0)},
                        {IDC_RATE_TOWARD_NEGATIVE, IDC_WEIGHT_ZERO, IDC_WEIGHT_MINUS2, CPoint(7, 44), RGB(0xFF, 0, 0)}};
    for (const Gap& g : gaps) {
        SCOPED_TRACE(g.picture);
        const CRect picture = RectIn(page->GetDlgItem(g.picture), page);
        const CRect left = RectIn(page->GetDlgItem(g.left), page);
        const CRect right = RectIn(page->GetDlgItem(g.right), page);
        const CRect zero = RectIn(page->GetDlgItem(IDC_WEIGHT_ZERO), page);
        EXPECT_EQ(picture.Width(), 24);
        EXPECT_EQ(picture.Height(), 64);
        // Compares the space on the two sides of the picture. One pixel is allowed for an odd
        // remainder: a gap of 41 leaves 17 beside the picture, which splits into 8 and 9.
        EXPECT_LE(std::abs(picture.left - left.right - (right.left - picture.right)), 1);
        EXPECT_LE(std::abs(picture.CenterPoint().y - zero.CenterPoint().y), 1);
        EXPECT_EQ(harness::PixelAt(page, picture.TopLeft() + g.probe), g.colour);
    }
    // Every caption is written in black on its panel.
    for (UINT id : {IDC_RATE_CAPTION_PLUS2, IDC_RATE_CAPTION_PLUS1, IDC_RATE_CAPTION_ZERO, IDC_RATE_CAPTION_MINUS1,
                    IDC_RATE_CAPTION_MINUS2}) {
        SCOPED_TRACE(id);
        const CRect panel = RectIn(page->GetDlgItem(id), page);
        int black = 0;
        // Two pixels are left out along the edges so that the panel's frame is not counted as
        // writing. The mask removes the alpha byte, and each black pixel adds 1.
        for (int y = panel.top + 2; y < panel.bottom - 2; ++y)
            for (int x = panel.left + 2; x < panel.right - 2; ++x)
                black += (image.pixel(x, y) & 0xFFFFFF) == 0;
        EXPECT_GT(black, 20);
    }
    // The lists are white on the grey page.
    const CRect zero = RectIn(page->GetDlgItem(IDC_WEIGHT_ZERO), page);
    // Probes near the lower right corner, clear of the item texts, which start at the upper left.
    EXPECT_EQ(harness::PixelAt(page, CPoint(zero.right - 25, zero.bottom - 4)), g_StockColors[SC_WHITE]);
    EXPECT_EQ(harness::PixelAt(page, CPoint(2, 2)), g_StockColors[SC_GRAY]);
}

}   // namespace

namespace {

// A sheet outside any Attribute Ratings frame: its pages have no rating
// lists and no Life Analyzer lists.
TEST(AttributesPropSheetTest, PagesWithoutListsStartNeutralAndOfferNoLifeAnalyzerButton)
{
    // This test stands outside the fixture, so it has to register the resources and make the
    // brushes before it creates a sheet.
    RegisterFrameworkResources();
    RegisterFrameworkPictures();
    RegisterAttributesScreens();
    GetStockBrushes().CreateBrushes();
    harness::CScriptedMessageBoxes boxes;
    CWnd host;
    ASSERT_TRUE(host.Create("host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 700, 500), nullptr));
    auto* sheet = new CAttributesPropSheet("PropSheet Caption", nullptr, nullptr);
    ASSERT_TRUE(sheet->Create(&host, WS_CHILD | WS_VISIBLE));
    CRateAttributes* traits = sheet->GetRatingPage(0);
    EXPECT_FALSE(traits->HasLifeAnalyzerList());
    EXPECT_FALSE(traits->GetDlgItem(IDC_USE_LIFE_ANALYZER)->IsWindowVisible());
    EXPECT_EQ(traits->ListOfWeight(0).GetCount(), TableSize(g_TraitTable));
    EXPECT_FALSE(traits->IsRated());
    // The pages are numbered 0 to 2, and an index past them gives null.
    EXPECT_EQ(sheet->GetRatingPage(3), nullptr);

    // Asked anyway (the Options menu): the account has no entries.
    traits->UseLifeAnalyzer();
    // The command must cope with a missing list: it shows the explanation for an account without
    // entries and leaves the page with nothing to undo.
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.TextOf(0).Find("You have not yet added any entries"), 0);
    EXPECT_FALSE(traits->IsUndoAvailable());
    // Takes the sheet down with its parent while the objects of the test still exist.
    host.DestroyWindow();
}

}   // namespace
