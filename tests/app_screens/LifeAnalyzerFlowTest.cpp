// A new user's way through the Life Analyzer in the whole program: from
// the main screen's button to the entries screen, entries added, sorted,
// opened and removed on today's page, pages made for other dates with the
// New Date dialog, walked with the toolbar's page buttons and date boxes
// and one of them deleted, then the analysis with its three tabs and the
// save. analyzer.dat must hold what was entered, the account the analysis,
// and the main screen the entry count; Rate Attributes Now then leads to
// the Attribute Ratings, which take the analysis over.
//
// The expected file is built from its layout (tests/analyzer/JournalImage.h),
// the expected lists from the ratings entered, worked out by hand below.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "analyzer/DayEntry.h"
#include "analyzer/screens/IntroViewJournal.h"
#include "analyzer/screens/JournalAnalysis.h"
#include "analyzer/screens/JournalAnalysisPage.h"
#include "analyzer/screens/JournalAnalysisPropSheet.h"
#include "analyzer/screens/JournalEntryDlg.h"
#include "analyzer/screens/JournalFrame.h"
#include "analyzer/screens/JournalView.h"
#include "analyzer/screens/NewDateDlg.h"
#include "app/AccountDoc.h"
#include "app/screens/BkgndFrame.h"
#include "app/screens/BkgndView.h"
#include "app/screens/TestButton.h"
#include "attributes/screens/AttributesFrame.h"
#include "attributes/screens/AttributesPropSheet.h"
#include "attributes/screens/AttributesView.h"
#include "attributes/screens/RateAttributes.h"
#include "platform/base/Clock.h"
#include "platform/base/Time.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/AnalyzerIds.h"
#include "resources/AttributesIds.h"
#include "resources/FrameworkIds.h"
#include "tests/analyzer/JournalImage.h"
#include "tests/analyzer_screens/JournalEntryInput.h"
#include "tests/app_screens/NewUserSession.h"
#include "tests/support/ListDrag.h"
#include "tests/support/TempDir.h"
#include "vocabulary/AttrTables.h"

namespace {

using namespace journal_image;
using journal_entry_input::DragSlider;
using journal_entry_input::Pick;

constexpr const char* kUser = "Ana Moreno";
constexpr int kDialogStayed = 4242;   // a dialog that did not close itself

int IdOf(const AttrEntry* table, const std::string& name)
{
    for (const AttrEntry* e = table; e->name; ++e)
        if (name == e->name)
            return e->id;
    return -1;
}
AttrImage Trait(const char* name) { return {"CTrait", static_cast<unsigned>(IdOf(g_TraitTable, name))}; }
AttrImage Activity(const char* name) { return {"CActivity", static_cast<unsigned>(IdOf(g_ActivityTable, name))}; }
AttrImage Context(const char* name) { return {"CContext", static_cast<unsigned>(IdOf(g_ContextTable, name))}; }

// What the user puts into the entry dialog.
struct EntryInput {
    const char* description;
    int rating;
    std::vector<const char*> traits;
    std::vector<const char*> activities;
    std::vector<const char*> contexts;
};

std::vector<std::string> Lines(CListBox& list) { return list_drag::Lines(list); }

std::string Selection(CComboBox& combo)
{
    CString text;
    if (combo.GetCurSel() != CB_ERR)
        combo.GetLBText(combo.GetCurSel(), text);
    return text.GetString();
}

class LifeAnalyzerFlowTest : public NewUserSessionTest {
protected:
    LifeAnalyzerFlowTest() : NewUserSessionTest(kUser, "river stones") {}

    CJournalFrame* Frame() { return Main() ? dynamic_cast<CJournalFrame*>(Main()->MDIGetActive()) : nullptr; }
    CJournalView* View() { return Frame() ? Frame()->GetJournalView() : nullptr; }
    bool Command(UINT id)
    {
        const bool sent = harness::SendCommand(Frame(), id);
        harness::DeliverPosted();
        return sent;
    }
    BOOL Enabled(UINT id)
    {
        const CCmdUI state = harness::UpdateCommand(Frame(), id);
        return state.m_bEnabled.value_or(FALSE);
    }
    // The page shown as yyyymmdd, as the frame and the date boxes give it.
    int PageDate() { return Frame()->GetYear() * 10000 + Frame()->GetMonth() * 100 + Frame()->GetDay(); }
    std::string Boxes()
    {
        return Selection(Frame()->GetMonthCombo()) + " " + Selection(Frame()->GetDayCombo()) + " " +
               Selection(Frame()->GetYearCombo());
    }
    std::string Caption()
    {
        auto* caption = dynamic_cast<CSSPNCtrl*>(View()->GetDlgItem(IDC_JOURNAL_CAPTION));
        return caption ? caption->GetCaption().GetString() : "(no caption panel)";
    }
    // The rows' descriptions top to bottom.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int row = 0; row < View()->GetList().GetItemCount(); ++row)
            rows.emplace_back(View()->GetList().GetItemText(row, CJournalListCtrl::kActivityColumn).GetString());
        return rows;
    }
    // The page's entries in their stored order.
    std::vector<std::string> Stored()
    {
        std::vector<std::string> entries;
        CDayEntry* page = View()->GetPage();
        for (int i = 0; page && i < page->GetEntryCount(); ++i)
            entries.emplace_back(page->GetEntryAt(i)->m_strDescription.GetString());
        return entries;
    }
    void ClickRow(int row)
    {
        CRect rect;
        View()->GetList().GetItemRect(row, &rect, LVIR_BOUNDS);
        ASSERT_TRUE(harness::Click(&View()->GetList(), rect.CenterPoint()));
    }
    void ClickHeader(int column)
    {
        CHeaderCtrl* header = View()->GetList().GetHeaderCtrl();
        CRect item;
        header->GetItemRect(column, &item);
        ASSERT_TRUE(harness::Click(header, item.CenterPoint()));
    }
    void ClickPageButton(CBitmapButton& button)
    {
        ASSERT_TRUE(harness::Click(&button, CPoint(10, 10)));
        harness::RunIdle(2);
    }

    // The entry dialog filled as a user fills it and closed with OK. With
    // checks, OK is first pressed with the description missing, then with
    // no attribute picked, and each message answered.
    void AnswerEntry(const EntryInput& input, bool checks = false)
    {
        if (checks) {
            m_boxes.Expect("Please enter a description.", IDOK);
            m_boxes.Expect("You skipped Step 3: Click to select all relevant character traits, activities, and "
                           "contexts.",
                           IDOK);
        }
        m_dialogs.AnswerOnce(CJournalEntryDlg::IDD, [this, input, checks](CDialog& dialog) {
            auto& dlg = dynamic_cast<CJournalEntryDlg&>(dialog);
            if (checks) {
                harness::ClickControl(&dlg, IDOK);
                EXPECT_EQ(CWnd::GetFocus(), &dlg.GetDescriptionEdit());
            }
            dlg.GetDescriptionEdit().SetFocus();
            dlg.GetDescriptionEdit().SetSel(0, -1);
            harness::TypeText(&dlg.GetDescriptionEdit(), input.description);
            if (checks) {
                harness::ClickControl(&dlg, IDOK);
                EXPECT_FALSE(dlg.GetPendingModalResult().has_value()) << "still open";
                EXPECT_EQ(m_boxes.Count(), 2);
            }
            Pick(g_TraitListBox, input.traits);
            Pick(g_ActivityListBox, input.activities);
            Pick(g_ContextListBox, input.contexts);
            DragSlider(dlg, input.rating);
            harness::ClickControl(&dlg, IDOK);
            return dlg.GetPendingModalResult().value_or(kDialogStayed);
        });
    }

    // The New Date dialog: the year, month and day boxes moved with the
    // keys from today's date, then OK.
    void AnswerDate(int yearSteps, int monthSteps, int daySteps)
    {
        m_dialogs.AnswerOnce(CNewDateDlg::IDD, [=](CDialog& dialog) {
            auto& dlg = dynamic_cast<CNewDateDlg&>(dialog);
            const auto press = [](CComboBox& combo, int steps) {
                combo.SetFocus();
                for (int i = 0; i < std::abs(steps); ++i)
                    harness::PressKey(&combo, steps < 0 ? VK_UP : VK_DOWN);
            };
            press(dlg.GetYearCombo(), yearSteps);
            press(dlg.GetMonthCombo(), monthSteps);
            press(dlg.GetDayCombo(), daySteps);
            harness::ClickControl(&dlg, IDOK);
            return dlg.GetPendingModalResult().value_or(kDialogStayed);
        });
    }

    // The Life Analyzer's status box on the main screen.
    QImage MainScreenBox()
    {
        auto* background = dynamic_cast<CBkgndFrame*>(Main()->GetBackgroundFrame());
        auto* view = background ? dynamic_cast<CBkgndView*>(background->GetActiveView()) : nullptr;
        CTestButton* button = view ? view->GetButton(CBkgndView::kAnalyzerButton) : nullptr;
        if (!button)
            return QImage();
        const QImage image = harness::GrabClient(button);
        return image.copy(CTestButton::kBoxLeft, image.height() - CTestButton::kBoxFromBottom, CTestButton::kBoxSize,
                          CTestButton::kBoxSize);
    }

    // Tuesday, March 10, 2026, at noon: the New Date dialog offers 2025
    // and 2026.
    CClock::CFixedScope m_today{CTime(2026, 3, 10, 12, 0, 0).GetTime()};
};

TEST_F(LifeAnalyzerFlowTest, ANewUsersJournalReachesTheFileTheAccountAndTheAttributeRatings)
{
    const QImage noEntries = MainScreenBox();
    ASSERT_FALSE(noEntries.isNull());

    // ---- From the main screen over the introduction to the entries.
    PressMainScreenButton(CBkgndView::kAnalyzerButton);
    CJournalFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->IsShown(RUNTIME_CLASS(CIntroViewJournal)));
    EXPECT_FALSE(frame->GetYearCombo().IsWindowVisible()) << "no date boxes on the introduction";
    ASSERT_TRUE(Command(ID_VIEW_NEXT_SCREEN));
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(Caption(), "Things you did Tuesday, March 10, 2026");
    for (CWnd* control :
         std::initializer_list<CWnd*>{&frame->GetMonthCombo(), &frame->GetDayCombo(), &frame->GetYearCombo()}) {
        EXPECT_TRUE(control->IsWindowVisible());
        EXPECT_TRUE(control->IsWindowEnabled());
    }
    EXPECT_EQ(Boxes(), "March 10 2026");
    EXPECT_FALSE(Enabled(ID_JOURNAL_DELETE_PAGE)) << "today's page stays";
    EXPECT_FALSE(Enabled(ID_JOURNAL_PREV_LIST));
    EXPECT_FALSE(Enabled(ID_JOURNAL_NEXT_LIST));

    // ---- Four entries on today's page: by the button (the checks' two
    // messages first), by a double-click below the rows, by the menu.
    const EntryInput newsletter{"wrote the club newsletter", 5, {"creative"}, {"analyzing"}, {}};
    const EntryInput biking{"biked with Joe", 4, {"self-motivated"}, {"using equipment"}, {"outdoors"}};
    const EntryInput bills{"paid the bills", 2, {"organized"}, {"analyzing"}, {}};
    const EntryInput garage{"cleaned the garage", 3, {}, {"using equipment"}, {}};
    AnswerEntry(newsletter, true);
    ASSERT_TRUE(harness::ClickControl(View(), IDC_JOURNAL_NEW_ENTRY));
    EXPECT_EQ(m_boxes.Count(), 2);
    EXPECT_TRUE(frame->IsModified());
    AnswerEntry(biking);
    CRect client;
    View()->GetList().GetClientRect(&client);
    ASSERT_TRUE(harness::DoubleClick(&View()->GetList(), CPoint(client.CenterPoint().x, client.bottom - 4)));
    AnswerEntry(bills);
    ASSERT_TRUE(Command(ID_JOURNAL_NEW_ENTRY));
    AnswerEntry(garage);
    ASSERT_TRUE(harness::ClickControl(View(), IDC_JOURNAL_NEW_ENTRY));
    EXPECT_EQ(m_dialogs.OpenCount(CJournalEntryDlg::IDD), 4);
    // Highest rating first.
    using Texts = std::vector<std::string>;
    EXPECT_EQ(Rows(), (Texts{"wrote the club newsletter", "biked with Joe", "cleaned the garage", "paid the bills"}));
    EXPECT_EQ(View()->GetList().GetItemText(0, CJournalListCtrl::kAttributesColumn), CString("creative, analyzing"));
    EXPECT_EQ(View()->GetList().GetItemText(1, CJournalListCtrl::kAttributesColumn),
              CString("self-motivated, using equipment, outdoors"));
    EXPECT_EQ(View()->GetList().GetItemText(0, CJournalListCtrl::kRatingColumn), CString("  2"));
    EXPECT_EQ(View()->GetList().GetItemText(3, CJournalListCtrl::kRatingColumn), CString(" -1"));

    // ---- Sorts, by the header and by the menu, both ways; the page keeps
    // the order shown.
    const struct {
        UINT command;   // 0: a click on the column's header instead
        int column;
        Texts order;
    } sorts[] = {
        {0,
         CJournalListCtrl::kActivityColumn,
         {"biked with Joe", "cleaned the garage", "paid the bills", "wrote the club newsletter"}},
        {0,
         CJournalListCtrl::kActivityColumn,
         {"wrote the club newsletter", "paid the bills", "cleaned the garage", "biked with Joe"}},
        {0,
         CJournalListCtrl::kRatingColumn,
         {"wrote the club newsletter", "biked with Joe", "cleaned the garage", "paid the bills"}},
        {0,
         CJournalListCtrl::kRatingColumn,
         {"paid the bills", "cleaned the garage", "biked with Joe", "wrote the club newsletter"}},
        {ID_JOURNAL_SORT_BY_ACTIVITY,
         0,
         {"biked with Joe", "cleaned the garage", "paid the bills", "wrote the club newsletter"}},
        {ID_JOURNAL_SORT_BY_ACTIVITY,
         0,
         {"wrote the club newsletter", "paid the bills", "cleaned the garage", "biked with Joe"}},
        {ID_JOURNAL_SORT_BY_RATING,
         0,
         {"wrote the club newsletter", "biked with Joe", "cleaned the garage", "paid the bills"}},
        {ID_JOURNAL_SORT_BY_RATING,
         0,
         {"paid the bills", "cleaned the garage", "biked with Joe", "wrote the club newsletter"}},
        {ID_JOURNAL_SORT_BY_RATING,
         0,
         {"wrote the club newsletter", "biked with Joe", "cleaned the garage", "paid the bills"}},
    };
    for (const auto& sort : sorts) {
        SCOPED_TRACE(testing::Message() << "command " << sort.command << " column " << sort.column);
        if (sort.command)
            ASSERT_TRUE(Command(sort.command));
        else
            ClickHeader(sort.column);
        EXPECT_EQ(Rows(), sort.order);
        EXPECT_EQ(Stored(), sort.order);
    }

    // ---- The bills opened from their row and rated lower; the garage
    // removed after the question.
    m_dialogs.AnswerOnce(CJournalEntryDlg::IDD, [](CDialog& dialog) {
        auto& dlg = dynamic_cast<CJournalEntryDlg&>(dialog);
        CString text;
        dlg.GetDescriptionEdit().GetWindowText(text);
        EXPECT_EQ(text, CString("paid the bills"));
        EXPECT_EQ(dlg.GetRatingSlider().GetPos(), 2);
        EXPECT_EQ(g_TraitListBox.GetSelCount(), 1);
        DragSlider(dlg, 1);
        harness::ClickControl(&dlg, IDOK);
        return dlg.GetPendingModalResult().value_or(kDialogStayed);
    });
    ClickRow(3);
    ASSERT_TRUE(harness::ClickControl(View(), IDC_JOURNAL_OPEN_ENTRY));
    EXPECT_EQ(View()->GetList().GetItemText(3, CJournalListCtrl::kRatingColumn), CString(" -2"));
    ClickRow(2);
    ASSERT_EQ(Rows()[2], "cleaned the garage");
    m_boxes.Expect("Are you sure you want to delete this entry?", IDYES);
    ASSERT_TRUE(harness::ClickControl(View(), IDC_JOURNAL_REMOVE_ENTRY));
    EXPECT_EQ(Rows(), (Texts{"wrote the club newsletter", "biked with Joe", "paid the bills"}));

    // ---- New Page: today's date is taken, so the dialog asks again; then
    // February 14 of last year, with an entry.
    AnswerDate(0, 0, 0);
    m_boxes.Expect("A list of entries for March 10, 2026 already exists.\n", IDOK);
    AnswerDate(-1, -1, 4);
    ASSERT_TRUE(Command(ID_JOURNAL_NEW_PAGE));
    EXPECT_EQ(m_dialogs.OpenCount(CNewDateDlg::IDD), 2);
    EXPECT_EQ(PageDate(), 20250214);
    EXPECT_EQ(Boxes(), "February 14 2025");
    EXPECT_EQ(Caption(), "Things you did Friday, February 14, 2025");
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Enabled(ID_JOURNAL_DELETE_PAGE));
    AnswerEntry({"helped at the food bank", 5, {"good with people"}, {"helping others"}, {"socially interactive"}});
    ASSERT_TRUE(harness::ClickControl(View(), IDC_JOURNAL_NEW_ENTRY));

    // Two pages in January of this year, one of them to be deleted.
    AnswerDate(0, -2, 10);
    ASSERT_TRUE(Command(ID_JOURNAL_NEW_PAGE));
    EXPECT_EQ(PageDate(), 20260120);
    AnswerEntry({"studied for the chemistry test", 2, {"organized"}, {"analyzing"}, {}});
    ASSERT_TRUE(harness::ClickControl(View(), IDC_JOURNAL_NEW_ENTRY));
    AnswerDate(0, -2, -5);
    ASSERT_TRUE(Command(ID_JOURNAL_NEW_PAGE));
    EXPECT_EQ(PageDate(), 20260105);
    AnswerEntry({"sorted old photos", 3, {"organized"}, {}, {}});
    ASSERT_TRUE(harness::ClickControl(View(), IDC_JOURNAL_NEW_ENTRY));

    // ---- The page buttons walk the pages in date order.
    EXPECT_EQ(Boxes(), "January 5 2026");
    const int walk[] = {20250214, 20260105, 20260120, 20260310};
    ClickPageButton(frame->GetPrevPageButton());
    EXPECT_EQ(PageDate(), walk[0]);
    EXPECT_EQ(Rows(), (Texts{"helped at the food bank"}));
    EXPECT_FALSE(frame->GetPrevPageButton().IsWindowEnabled());
    EXPECT_FALSE(Enabled(ID_JOURNAL_PREV_LIST));
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(walk[i]);
        ClickPageButton(frame->GetNextPageButton());
        EXPECT_EQ(PageDate(), walk[i]);
        EXPECT_EQ(View()->GetPage()->GetDay(), walk[i] % 100);
    }
    EXPECT_FALSE(frame->GetNextPageButton().IsWindowEnabled());
    EXPECT_EQ(Caption(), "Things you did Tuesday, March 10, 2026");

    // ---- The date boxes: last year's first page, this year's first page,
    // the month's other day, then March.
    frame->GetYearCombo().SetFocus();
    ASSERT_TRUE(harness::PressKey(&frame->GetYearCombo(), VK_UP));
    EXPECT_EQ(PageDate(), 20250214);
    ASSERT_TRUE(harness::PressKey(&frame->GetYearCombo(), VK_DOWN));
    EXPECT_EQ(PageDate(), 20260105);
    EXPECT_EQ(Boxes(), "January 5 2026");
    frame->GetDayCombo().SetFocus();
    ASSERT_TRUE(harness::PressKey(&frame->GetDayCombo(), VK_DOWN));
    EXPECT_EQ(PageDate(), 20260120);
    EXPECT_EQ(Rows(), (Texts{"studied for the chemistry test"}));
    ASSERT_TRUE(harness::PressKey(&frame->GetDayCombo(), VK_UP));
    EXPECT_EQ(Rows(), (Texts{"sorted old photos"}));

    // ---- January 5 deleted: the journal goes back to today.
    m_boxes.Expect("Are you sure you want to delete this\n'January 5, 2026' list of entries?", IDYES);
    ASSERT_TRUE(Command(ID_JOURNAL_DELETE_PAGE));
    EXPECT_EQ(PageDate(), 20260310);
    EXPECT_EQ(Rows(), (Texts{"wrote the club newsletter", "biked with Joe", "paid the bills"}));
    frame->GetMonthCombo().SetFocus();
    ASSERT_TRUE(harness::PressKey(&frame->GetMonthCombo(), VK_UP));
    EXPECT_EQ(PageDate(), 20260120);
    EXPECT_EQ(frame->GetDayCombo().GetCount(), 1) << "January keeps one page";
    ASSERT_TRUE(harness::PressKey(&frame->GetMonthCombo(), VK_DOWN));
    EXPECT_EQ(PageDate(), 20260310);

    // ---- The analysis: the walk meets the traits creative, self-
    // motivated, organized (rated 1 and 2) and good with people; the
    // activities analyzing (5, 1, 2), using equipment and helping others.
    ASSERT_TRUE(Command(ID_VIEW_NEXT_SCREEN));
    CJournalAnalysis* analysis = frame->GetAnalysisView();
    ASSERT_NE(analysis, nullptr);
    EXPECT_TRUE(frame->GetYearCombo().IsWindowVisible());
    EXPECT_FALSE(frame->GetYearCombo().IsWindowEnabled()) << "greyed on the analysis";
    EXPECT_EQ(analysis->GetSummaryText(), CJournalAnalysis::kResultText);
    EXPECT_TRUE(analysis->GetDlgItem(IDC_ANALYSIS_RATE_ATTRIBUTES)->IsWindowEnabled());
    const struct {
        const char* tab;
        Texts positive, neutral, negative;
    } pages[] = {
        {"Character Traits",
         {" 2.0\tcreative", " 2.0\tgood with people", " 1.0\tself-motivated"},
         {},
         {"-1.5\torganized"}},
        {"Activities", {" 2.0\thelping others", " 1.0\tusing equipment"}, {"-0.3\tanalyzing"}, {}},
        {"Work Contexts", {" 2.0\tsocially interactive", " 1.0\toutdoors"}, {}, {}},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(pages[i].tab);
        CRect tab;
        analysis->GetTabs().GetItemRect(i, &tab);
        ASSERT_TRUE(harness::Click(&analysis->GetTabs(), tab.CenterPoint()));
        ASSERT_NE(analysis->GetSheet(), nullptr);
        EXPECT_EQ(std::string(analysis->GetSheet()->GetPageTitle(i, FALSE)), pages[i].tab);
        CJournalAnalysisPage* page = analysis->GetActiveAnalysisPage();
        ASSERT_EQ(page, analysis->GetSheet()->GetAnalysisPage(i));
        EXPECT_EQ(Lines(page->GetPositiveList()), pages[i].positive);
        EXPECT_EQ(Lines(page->GetNeutralList()), pages[i].neutral);
        EXPECT_EQ(Lines(page->GetNegativeList()), pages[i].negative);
    }

    // Back to the entries and on again: leaving takes the sheet away.
    const HWND sheetWindow = analysis->GetSheet()->GetSafeHwnd();
    ASSERT_TRUE(Command(ID_VIEW_PREV_SCREEN));
    EXPECT_FALSE(IsWindow(sheetWindow));
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(Caption(), "Things you did Tuesday, March 10, 2026");
    EXPECT_EQ(Rows(), (Texts{"wrote the club newsletter", "biked with Joe", "paid the bills"}));
    ASSERT_TRUE(Command(ID_VIEW_JOURNAL_ANALYSIS));
    analysis = frame->GetAnalysisView();
    ASSERT_NE(analysis, nullptr);
    ASSERT_NE(analysis->GetSheet(), nullptr);

    // ---- File/Save: the journal is new data, saved without a question;
    // the account gets the analysis.
    ASSERT_TRUE(Enabled(ID_JOURNAL_SAVE));
    ASSERT_TRUE(Command(ID_JOURNAL_SAVE));
    EXPECT_FALSE(frame->IsModified());
    EXPECT_EQ(frame, Frame()) << "the frame stays open";
    const EntryImage newsletterImage{newsletter.description, 5, {Trait("creative"), Activity("analyzing")}};
    const EntryImage bikingImage{
        biking.description, 4, {Trait("self-motivated"), Activity("using equipment"), Context("outdoors")}};
    const EntryImage billsImage{bills.description, 1, {Trait("organized"), Activity("analyzing")}};
    const std::vector<YearImage> years = {
        {2026,
         {{3, {{10, {newsletterImage, bikingImage, billsImage}}}},
          {1, {{20, {{"studied for the chemistry test", 2, {Trait("organized"), Activity("analyzing")}}}}}}}},
        {2025,
         {{2,
           {{14,
             {{"helped at the food bank",
               5,
               {Trait("good with people"), Activity("helping others"), Context("socially interactive")}}}}}}}},
    };
    // The tours of both screens are still to come on the next visit.
    EXPECT_EQ(TempDir::ReadAll(UserFile("analyzer.dat")), Image(years, 1, 1));

    const auto ratings = [](const CRatingList& list) {
        std::vector<std::pair<int, int>> items;
        for (int i = 0; i < list.GetCount(); ++i)
            items.emplace_back(list.GetItem(i).id, list.GetItem(i).value);
        return items;
    };
    using Ratings = std::vector<std::pair<int, int>>;
    const Ratings traits = {{IdOf(g_TraitTable, "creative"), 2},
                            {IdOf(g_TraitTable, "good with people"), 2},
                            {IdOf(g_TraitTable, "self-motivated"), 1},
                            {IdOf(g_TraitTable, "organized"), -2}};
    const Ratings activities = {{IdOf(g_ActivityTable, "helping others"), 2},
                                {IdOf(g_ActivityTable, "using equipment"), 1},
                                {IdOf(g_ActivityTable, "analyzing"), 0}};
    const Ratings contexts = {{IdOf(g_ContextTable, "socially interactive"), 2}, {IdOf(g_ContextTable, "outdoors"), 1}};
    CAccountDoc* account = GetCurrentAccount();
    EXPECT_EQ(account->GetEntryCount(), 5);
    EXPECT_EQ(ratings(account->m_AnalyzerTraits), traits);
    EXPECT_EQ(ratings(account->m_AnalyzerActivities), activities);
    EXPECT_EQ(ratings(account->m_AnalyzerContexts), contexts);
    ASSERT_EQ(account->m_AnalyzerActivityScores.GetCount(), 3);
    EXPECT_FLOAT_EQ(account->m_AnalyzerActivityScores.GetAt(2).score, 8.0f / 3.0f - 3.0f);
    // ... and the account file holds them.
    CAccountDoc stored;
    stored.m_bAutoDelete = false;
    ASSERT_TRUE(stored.OnOpenDocument(UserFile("user.act").c_str()));
    EXPECT_EQ(stored.GetEntryCount(), 5);
    EXPECT_EQ(ratings(stored.m_AnalyzerTraits), traits);
    EXPECT_EQ(ratings(stored.m_AnalyzerContexts), contexts);

    // ---- The newsletter rated lower and stored by Next Entry in a dialog
    // that is then cancelled: still a change to save.
    ASSERT_TRUE(Command(ID_VIEW_JOURNAL_ENTRIES));
    ASSERT_NE(View(), nullptr);
    m_dialogs.AnswerOnce(CJournalEntryDlg::IDD, [](CDialog& dialog) {
        auto& dlg = dynamic_cast<CJournalEntryDlg&>(dialog);
        DragSlider(dlg, 4);
        harness::ClickControl(&dlg, IDC_ENTRY_NEXT);
        CString text;
        dlg.GetDescriptionEdit().GetWindowText(text);
        EXPECT_EQ(text, CString("biked with Joe"));
        harness::ClickControl(&dlg, IDCANCEL);
        return dlg.GetPendingModalResult().value_or(kDialogStayed);
    });
    ClickRow(0);
    ASSERT_TRUE(harness::ClickControl(View(), IDC_JOURNAL_OPEN_ENTRY));
    EXPECT_TRUE(frame->IsModified());
    // Equal ratings stand in the order of their descriptions.
    EXPECT_EQ(Rows(), (Texts{"biked with Joe", "wrote the club newsletter", "paid the bills"}));
    ASSERT_TRUE(Command(ID_VIEW_JOURNAL_ANALYSIS));
    analysis = frame->GetAnalysisView();
    ASSERT_NE(analysis, nullptr);

    // ---- Rate Attributes Now: the Life Analyzer closes, saving the
    // change (the journal is still new data: no question) and handing it
    // over; the Attribute Ratings open on their first step.
    ASSERT_TRUE(harness::ClickControl(analysis, IDC_ANALYSIS_RATE_ATTRIBUTES));
    harness::DeliverPosted();
    std::vector<YearImage> changed = years;
    changed[0].months[0].days[0].entries = {bikingImage, newsletterImage, billsImage};
    changed[0].months[0].days[0].entries[1].rating = 4;
    EXPECT_EQ(TempDir::ReadAll(UserFile("analyzer.dat")), Image(changed, 1, 1));
    EXPECT_EQ(GetCurrentAccount()->m_AnalyzerTraits.GetItem(2).value, 1) << "creative, now rated 4";
    auto* attributes = dynamic_cast<CAttributesFrame*>(Main()->MDIGetActive());
    ASSERT_NE(attributes, nullptr);
    auto* rating = dynamic_cast<CAttributesView*>(attributes->GetActiveView());
    ASSERT_NE(rating, nullptr);
    CRateAttributes* traitPage = rating->GetSheet()->GetRatingPage(0);
    ASSERT_NE(traitPage, nullptr);
    ASSERT_TRUE(traitPage->HasLifeAnalyzerList());
    const auto rated = [traitPage](int weight) {
        const std::vector<std::string> lines = list_drag::Lines(traitPage->ListOfWeight(weight));
        return std::set<std::string>(lines.begin(), lines.end());
    };
    EXPECT_TRUE(rated(2).empty());
    ASSERT_TRUE(harness::ClickControl(traitPage, IDC_USE_LIFE_ANALYZER));
    EXPECT_EQ(rated(2), (std::set<std::string>{"good with people"}));
    EXPECT_EQ(rated(1), (std::set<std::string>{"creative", "self-motivated"}));
    EXPECT_TRUE(rated(-1).empty());
    EXPECT_EQ(rated(-2), (std::set<std::string>{"organized"}));
    EXPECT_TRUE(traitPage->IsUndoAvailable());

    // The main screen counts the five entries in the Life Analyzer's box.
    ASSERT_TRUE(harness::SendCommand(attributes, ID_ATTRIBUTES_CLOSE));
    harness::DeliverPosted();
    ASSERT_EQ(Main()->MDIGetActive(), Main()->GetBackgroundFrame());
    EXPECT_NE(MainScreenBox(), noEntries);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_FALSE(m_dialogs.HadUnexpected());
    EXPECT_EQ(m_boxes.PendingCount(), 0);
}

}   // namespace
