// The Life Analyzer's entries screen: the rows of the page shown, their
// sorts (which reorder the page), the header's arrows, the entry commands
// and their update rules, the entry dialog's openings, the demonstration
// journal, and the pixels of the drawn rows.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "analyzer/Activity.h"
#include "analyzer/Context.h"
#include "analyzer/DayEntry.h"
#include "analyzer/MonthEntry.h"
#include "analyzer/Trait.h"
#include "analyzer/YearEntry.h"
#include "analyzer/screens/AnalyzerScreens.h"
#include "analyzer/screens/IntroViewJournal.h"
#include "analyzer/screens/JournalEntryDlg.h"
#include "analyzer/screens/JournalFrame.h"
#include "analyzer/screens/JournalView.h"
#include "app/AppPaths.h"
#include "framework/DIB.h"
#include "platform/base/Archive.h"
#include "platform/base/Clock.h"
#include "platform/base/File.h"
#include "platform/base/ResourceTables.h"
#include "platform/base/Time.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/SysColors.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/AnalyzerIds.h"
#include "resources/AttributesIds.h"
#include "resources/FrameworkIds.h"
#include "tests/framework/ComponentFrameHost.h"
#include "tests/framework/OwnDemoFile.h"
#include "vocabulary/AttrTables.h"

namespace {

// The frame without its tip tours.
class CJournalTestFrame : public CJournalFrame {
public:
    BOOL* GetAutoTipFlag(CView*) override { return nullptr; }
};

// Today, pinned at noon, so that the frame's page of today is known.
constexpr int kYear = 2026;
constexpr int kMonth = 3;
constexpr int kDay = 12;

// A stand-in template for the entry dialog where none is registered yet,
// so that its openings reach the scripted answers.
const DialogItemTemplate kEntryItems[] = {
    {DialogControlKind::Button, "", IDOK, "OK", 10, 10, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP, {}},
};
const DialogTemplate kEntryDialog[] = {
    {IDD_JOURNAL_ENTRY, "Add Entry", 120, 40, "MS Sans Serif", 8, WS_POPUP | WS_CAPTION, kEntryItems, 1},
};
// It is registered and unregistered by its address, so it has static lifetime and outlives each
// fixture that uses it. The 1 after the dialog table is the number of templates in it and has to
// grow with the table.
const CResourceModule kEntryModule = {
    "JournalViewTest", kEntryDialog, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

// The texts of the list's rows, "description|attributes|rating" each.
std::vector<std::string> Rows(CListCtrl& list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < list.GetItemCount(); ++row)
        rows.push_back(std::string(list.GetItemText(row, 0).GetString()) + "|" + list.GetItemText(row, 1).GetString() +
                       "|" + list.GetItemText(row, 2).GetString());
    return rows;
}

// The descriptions of the page's entries in stored order.
std::string Stored(const CDayEntry* page)
{
    // The separator goes before each description but the first, so three entries give "a b c" and
    // an empty page gives an empty string. Descriptions used with this helper should hold no
    // spaces, or the entries can't be told apart.
    std::string text;
    for (int i = 0; i < page->GetEntryCount(); ++i)
        text += std::string(i ? " " : "") + page->GetEntryAt(i)->m_strDescription.GetString();
    return text;
}

// Hands back the pointer it was given, so that a new attribute can be created, named and passed to
// AddAttribute in one expression. Callers keep no pointer of their own.
CAttribute* Named(CAttribute* attribute, const char* name)
{
    attribute->SetName(name);
    return attribute;
}

// Holds a frame on a pinned day and drives it through the harness. A test calls Show first and
// stops if it returns null, because the helpers below use m_pView without checking it.
class JournalViewTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterAnalyzerScreens(); }

    JournalViewTest() : m_today(CTime(kYear, kMonth, kDay, 12, 0, 0).GetTime())
    {
        // The program folder is process-wide state, so it is set again for each test. A test that
        // points it elsewhere puts this value back before it ends.
        SetProgramFolder(VX_BINARY_DIR);
        // The template is registered only when none is found under the id, and the flag remembers
        // that. The destructor then takes away only what this fixture added and leaves a template
        // registered by others in place.
        if (!FindDialogTemplate(IDD_JOURNAL_ENTRY)) {
            CResourceTables::Register(&kEntryModule);
            m_bEntryModule = true;
        }
    }
    ~JournalViewTest() override
    {
        // The frame closes while the dialog template is still registered. The members are
        // destroyed after this body, so leaving the closing to m_host would reverse that order.
        m_host.CloseMain();
        if (m_bEntryModule)
            CResourceTables::Unregister(&kEntryModule);
    }

    // The frame on a new journal (today's page, empty), showing the entries
    // screen on today's page with entries of the descriptions and ratings.
    CJournalView* Show(const std::vector<std::pair<const char*, int>>& entries = {})
    {
        // The frame opens on the intro view and is switched to the entries screen in a second
        // step. Each step that fails returns null, which the tests catch with ASSERT_NE.
        m_pFrame = m_host.Open<CJournalTestFrame>(IDR_JOURNAL_FRAME, RUNTIME_CLASS(CIntroViewJournal));
        if (!m_pFrame || !m_pFrame->ShowView(RUNTIME_CLASS(CJournalView), FALSE))
            return nullptr;
        // Lets the messages queued by the view change be handled before the active view is asked
        // for.
        harness::PumpFor(20);
        auto* view = dynamic_cast<CJournalView*>(m_pFrame->GetActiveView());
        if (!view)
            return nullptr;
        // FindPage is given no date: the frame's page date picks the page, so it has to be set
        // first. FIND_CREATE then makes the page if the new journal has none for that day.
        m_pFrame->SetPageDate(kYear, kMonth, kDay);
        if (!m_pFrame->FindPage(nullptr, nullptr, &m_pPage, FIND_CREATE))
            return nullptr;
        // Entries go onto the page in the order given. The list's sort reorders them later, so {b
        // 3, a 5, c 3} ends up stored as a, c and b by rating, with the tie settled as b before c.
        for (const auto& [description, rating] : entries) {
            CEntryInfo* entry = m_pPage->AddNewEntry();
            entry->m_strDescription = description;
            entry->m_nRating = rating;
            entry->AddAttribute(Named(new CActivity(g_ActivityTable), "analyzing"));
        }
        // The page is filled before the view gets it, and RefreshList then builds the rows. An
        // entry added to the page later needs another RefreshList before it shows.
        view->SetPage(m_pPage);
        view->RefreshList();
        // Set only once the whole setup has worked, so m_pView stays null after an early return.
        m_pView = view;
        return view;
    }

    std::vector<std::string> Descriptions()
    {
        std::vector<std::string> texts;
        for (int row = 0; row < m_pView->GetList().GetItemCount(); ++row)
            texts.push_back(m_pView->GetList().GetItemText(row, 0).GetString());
        return texts;
    }

    // Clicks the header caption of the column.
    void ClickHeader(int column)
    {
        // An ASSERT in a void helper leaves only the helper. The calling test runs on after a
        // failed click, and its own expectations then fail as well.
        CHeaderCtrl* header = m_pView->GetList().GetHeaderCtrl();
        CRect item;
        header->GetItemRect(column, &item);
        ASSERT_TRUE(harness::Click(header, item.CenterPoint()));
    }

    // The arrow the header shows on the column: 0 the up arrow (the left
    // half of the picture), 1 the down arrow, -1 none.
    int ArrowShown(int column)
    {
        // The arrow is found by its pixels, not by asking the control for its state. Its place
        // depends on the caption's width, so the text is measured first and two pixels are then
        // read at an offset from its end.
        CHeaderCtrl* header = m_pView->GetList().GetHeaderCtrl();
        CRect item;
        header->GetItemRect(column, &item);
        CDC measure;
        measure.CreateCompatibleDC(nullptr);
        // The width must be measured in the font the header draws with. A header without a font of
        // its own uses the default control font, and another font would shift x off the arrow.
        measure.SelectObject(header->GetFont() ? header->GetFont() : GetDefaultControlFont());
        const CString caption = m_pView->GetList().GetHeader().GetCaption(column);
        // For a column that starts at 150 with a caption 40 pixels wide, x is 150 + 3 + 40 + 7 =
        // 200. The y below is 5 pixels under the top of the header item.
        const int x = item.left + 3 + measure.GetTextExtent(caption.GetString(), caption.GetLength()).cx + 7;
        const int y = item.top + 1 + 4;
        // The left half's head is wide in its fourth row, the right half's
        // in its fifth.
        const COLORREF black = RGB(0, 0, 0);
        // One black pixel alone decides the direction. Both black or both blank gives -1, so a
        // column without an arrow is not taken for either one.
        const bool upper = harness::PixelAt(header, CPoint(x, y + 3)) == black;
        const bool lower = harness::PixelAt(header, CPoint(x, y + 4)) == black;
        return upper && !lower ? 0 : (lower && !upper ? 1 : -1);
    }

    // Selects the row as a click on it does.
    void ClickRow(int row)
    {
        // LVIR_BOUNDS covers the row across its columns, so the click lands in the middle of the
        // whole row and not on the description's text.
        CRect rect;
        m_pView->GetList().GetItemRect(row, &rect, LVIR_BOUNDS);
        ASSERT_TRUE(harness::Click(&m_pView->GetList(), rect.CenterPoint()));
    }

    // Declared before the host so that the clock is pinned before the frame exists and is released
    // only after the host is gone. Otherwise part of the frame's life would run on the real date.
    CClock::CFixedScope m_today;
    ComponentFrameHost m_host;
    harness::CScriptedMessageBoxes m_boxes;
    // These three pointers are filled by Show and own nothing. The page belongs to the frame's
    // journal, so m_pPage must not be used once another journal has replaced it.
    CJournalTestFrame* m_pFrame = nullptr;
    CJournalView* m_pView = nullptr;
    CDayEntry* m_pPage = nullptr;
    bool m_bEntryModule = false;
};

// FormatEntryRow is static and works on an entry alone, so this test needs no frame or fixture.
TEST(JournalViewRows, ARowShowsTheDescriptionTheAttributesThatFitAndTheRatingAsAWeight)
{
    // Descriptions are whole, also beyond the 99 characters of a row
    // buffer: the list cuts a long cell with "..." as it draws it.
    CString text;
    CString attributes;
    CString rating;
    for (const std::size_t length : {std::size_t{99}, std::size_t{180}}) {
        SCOPED_TRACE(length);
        CEntryInfo entry;
        const std::string description(length, 'd');
        entry.m_strDescription = description.c_str();
        entry.m_nRating = 4;
        entry.AddAttribute(Named(new CTrait(g_TraitTable), "organized"));
        CJournalView::FormatEntryRow(entry, text, attributes, rating);
        EXPECT_EQ(std::string(text.GetString()), description);
        // A single attribute is written without a separator; names after the first are joined with
        // ", ".
        EXPECT_STREQ(attributes.GetString(), "organized");
        // The rating is shown as its distance from 3, padded to three characters: 4 gives 4 - 3 =
        // 1, written as "  1".
        EXPECT_STREQ(rating.GetString(), "  1");
    }

    // Names are appended while the text stays at 98 characters at most (99
    // with its terminating zero); the first that does not fit ends it, so
    // that an empty name after it (an id the table does not hold) is not
    // tried.
    const struct {
        // Only this name differs between the cases, by one character. The first three names take
        // 22 + 2 + 21 + 2 + 24 = 71 characters. With "creative" the text is 81 long and ", aware
        // of trends" brings it to exactly 98, which fits. With "organized" it is 82 and would
        // reach 99, so that name is left out.
        const char* fourth;
        const char* expected;
    } cases[] = {
        {"creative",
         "intellectually curious, good at communicating, gaining trust/confidence, creative, aware of trends"},
        {"organized", "intellectually curious, good at communicating, gaining trust/confidence, organized"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fourth);
        CEntryInfo many;
        many.AddAttribute(Named(new CTrait(g_TraitTable), "intellectually curious"));
        many.AddAttribute(Named(new CTrait(g_TraitTable), "good at communicating"));
        many.AddAttribute(Named(new CActivity(g_ActivityTable), "gaining trust/confidence"));
        many.AddAttribute(Named(new CTrait(g_TraitTable), c.fourth));
        many.AddAttribute(Named(new CTrait(g_TraitTable), "aware of trends"));
        // In the "organized" case this name would still fit, as 82 + 2 + 8 = 92. Its absence from
        // the expected text shows that the first name too long ends the list and is not merely
        // skipped.
        many.AddAttribute(Named(new CContext(g_ContextTable), "outdoors"));
        many.AddAttribute(Named(new CContext(g_ContextTable), "no such context"));
        CJournalView::FormatEntryRow(many, text, attributes, rating);
        EXPECT_STREQ(attributes.GetString(), c.expected);
    }
    // Guards the table itself: if the names are edited and the full text is no longer 98
    // characters long, the case stops testing the limit.
    EXPECT_EQ(std::strlen(cases[0].expected), 98u);

    // Indexed by rating - 1: rating 1 is " -2", the middle rating 3 is "  0" and rating 5 is "
    // 2".
    const char* const weights[] = {" -2", " -1", "  0", "  1", "  2"};
    for (int value = 1; value <= 5; ++value) {
        SCOPED_TRACE(value);
        CEntryInfo rated;
        rated.m_nRating = value;
        CJournalView::FormatEntryRow(rated, text, attributes, rating);
        EXPECT_STREQ(rating.GetString(), weights[value - 1]);
        // The string still holds the names from the cases above, so this also shows that an entry
        // without attributes clears it.
        EXPECT_TRUE(attributes.IsEmpty());
    }
}

TEST_F(JournalViewTest, TheScreenListsThePageInThreeColumnsSortedByRatingHighestFirst)
{
    // The entries are given out of order and two share a rating, so both the sort and the handling
    // of a tie are visible in the rows.
    ASSERT_NE(Show({{"b", 3}, {"a", 5}, {"c", 3}}), nullptr);
    EXPECT_EQ(m_pView->GetHelpID(), 788);
    EXPECT_TRUE(m_pView->IsNoDraw());
    EXPECT_TRUE(m_pView->HasFrameToolbarControls());
    EXPECT_FALSE(m_pView->GetDlgItem(IDC_JOURNAL_ANCHOR)->IsWindowVisible());
    EXPECT_FALSE(m_pView->GetDlgItem(IDC_JOURNAL_END_ANCHOR)->IsWindowVisible());
    ASSERT_NE(m_pView->GetDIB(), nullptr);
    EXPECT_EQ(m_pView->GetDIB()->GetDibWidth(), 10);
    EXPECT_NE(m_pView->GetViewPalette(), nullptr);
    auto* caption = dynamic_cast<CBkgndPanelCtrl*>(m_pView->GetDlgItem(IDC_JOURNAL_CAPTION));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetBackColor(), g_StockColors[SC_LT_GREEN]);
    m_pView->SetCaption("Things you did Thursday, March 12, 2026");
    EXPECT_STREQ(caption->GetCaption().GetString(), "Things you did Thursday, March 12, 2026");

    CJournalListCtrl& list = m_pView->GetList();
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"a|analyzing|  2", "b|analyzing|  0", "c|analyzing|  0"}));
    // The page is compared as well as the rows, because sorting the list moves the entries on the
    // page itself. Row numbers can therefore be used as entry indexes.
    EXPECT_EQ(Stored(m_pPage), "a b c");
    CRect window;
    list.GetWindowRect(&window);
    EXPECT_EQ(list.GetColumnWidth(0), 150);
    // The outer columns have fixed widths, 150 + 63 = 213, and the middle one takes the rest of
    // the window. A list 500 pixels wide gives it 287.
    EXPECT_EQ(list.GetColumnWidth(1), window.Width() - 213);
    EXPECT_EQ(list.GetColumnWidth(2), 63);
    EXPECT_NE(list.GetStyle() & LVS_SHOWSELALWAYS, 0u);
    EXPECT_NE(list.GetStyle() & LVS_OWNERDRAWFIXED, 0u);
    EXPECT_NE(list.GetStyle() & LVS_SINGLESEL, 0u);
    EXPECT_TRUE(list.GetHeader().IsResizable(0));
    EXPECT_FALSE(list.GetHeader().IsResizable(1));
    EXPECT_FALSE(list.GetHeader().IsResizable(2));
    EXPECT_TRUE(list.GetHeader().IsSortable(0));
    EXPECT_FALSE(list.GetHeader().IsSortable(1));
    EXPECT_TRUE(list.GetHeader().IsSortable(2));
    EXPECT_EQ(list.GetSortKey(), CJournalListCtrl::kSortByRating);
    // Both sortable columns carry an arrow from the start, although only the rating sort is in
    // effect. Down on the first column stands for A to Z, up on the third for highest first.
    EXPECT_EQ(ArrowShown(0), 1);
    EXPECT_EQ(ArrowShown(1), -1);
    EXPECT_EQ(ArrowShown(2), 0);
}

TEST_F(JournalViewTest, SortsAreStableReorderThePageAndOnlyHeaderClicksMoveTheArrows)
{
    ASSERT_NE(Show({{"b", 3}, {"a", 5}, {"c", 3}}), nullptr);
    // One step of a running sequence: it acts on the order and the arrows the previous step left,
    // so steps can't be moved or removed without tracing the rest again.
    struct Step {
        const char* what;
        UINT command;   // 0: a click on the header column instead
        int column;
        const char* order;
        int arrow0;
        int arrow2;
        UINT checked;   // the sort command that shows checked
    };
    // Repeating the sort in effect reverses it, while changing to the other starts at A to Z or
    // highest first. The first step turns a b c (5, 3, 3) into b c a, yet the arrows stay, since
    // it is a command. The fifth goes from c b a to a b c, so a tie is settled by description and
    // not by the earlier order.
    const Step steps[] = {
        {"Sort by Rating again: lowest first, equal ratings by description", ID_JOURNAL_SORT_BY_RATING, 0, "b c a", 1,
         0, ID_JOURNAL_SORT_BY_RATING},
        {"Sort by Activity", ID_JOURNAL_SORT_BY_ACTIVITY, 0, "a b c", 1, 0, ID_JOURNAL_SORT_BY_ACTIVITY},
        {"the Activity header again: Z to A", 0, 0, "c b a", 0, 0, ID_JOURNAL_SORT_BY_ACTIVITY},
        {"the Attributes header: nothing", 0, 1, "c b a", 0, 0, ID_JOURNAL_SORT_BY_ACTIVITY},
        {"the Rating header: highest first", 0, 2, "a b c", 0, 0, ID_JOURNAL_SORT_BY_RATING},
        {"the Rating header again", 0, 2, "b c a", 0, 1, ID_JOURNAL_SORT_BY_RATING},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.command)
            EXPECT_TRUE(harness::SendCommand(m_pFrame, step.command));
        else
            ClickHeader(step.column);
        std::string shown;
        for (const std::string& text : Descriptions())
            shown += (shown.empty() ? "" : " ") + text;
        EXPECT_EQ(shown, step.order);
        EXPECT_EQ(Stored(m_pPage), step.order);
        EXPECT_EQ(ArrowShown(0), step.arrow0);
        EXPECT_EQ(ArrowShown(2), step.arrow2);
        // Exactly one of the two commands may be checked. A handler that sets no check yields -1,
        // which matches neither 1 nor 0, so a missing update also fails.
        for (UINT command : {ID_JOURNAL_SORT_BY_ACTIVITY, ID_JOURNAL_SORT_BY_RATING})
            EXPECT_EQ(harness::UpdateCommand(m_pFrame, command).m_nCheck.value_or(-1), command == step.checked ? 1 : 0)
                << command;
    }
    // Reordering the page is not a change to be saved, even though the stored order differs.
    EXPECT_FALSE(m_pFrame->IsModified());
}

TEST_F(JournalViewTest, OpenAndRemoveFollowTheRowsAndDeletePageIsOffOnTodaysPage)
{
    ASSERT_NE(Show(), nullptr);
    harness::CScriptedDialogs dialogs;
    // The New Page command sent at the end opens this dialog. Cancelling it keeps the date as it
    // was and stops the test from waiting for input.
    dialogs.AnswerAlways(IDD_JOURNAL_NEW_DATE, IDCANCEL);
    // A command whose update handler says nothing counts as enabled, so only an explicit disabling
    // gives false.
    auto enabled = [&](UINT id) { return harness::UpdateCommand(m_pFrame, id).m_bEnabled.value_or(TRUE) != FALSE; };
    // Asks the button's window itself, since the buttons on the screen and the frame's commands
    // have separate states that must agree.
    auto buttonEnabled = [&](UINT id) { return m_pView->GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE; };

    EXPECT_FALSE(enabled(ID_JOURNAL_OPEN_ENTRY));
    EXPECT_FALSE(enabled(ID_JOURNAL_REMOVE_ENTRY));
    EXPECT_FALSE(buttonEnabled(IDC_JOURNAL_OPEN_ENTRY));
    EXPECT_FALSE(buttonEnabled(IDC_JOURNAL_REMOVE_ENTRY));
    EXPECT_TRUE(enabled(ID_JOURNAL_NEW_ENTRY));
    EXPECT_TRUE(buttonEnabled(IDC_JOURNAL_NEW_ENTRY));
    // Today's page is the only one: no page before or after it to step to,
    // and it cannot be deleted.
    EXPECT_FALSE(enabled(ID_JOURNAL_DELETE_PAGE));
    EXPECT_FALSE(enabled(ID_JOURNAL_PREV_LIST));
    EXPECT_FALSE(enabled(ID_JOURNAL_NEXT_LIST));

    CEntryInfo* entry = m_pPage->AddNewEntry();
    entry->m_strDescription = "walked";
    entry->m_nRating = 3;
    // The entry was put straight on the page, behind the view's back. The refresh brings its row
    // into the list, and the states checked next depend on that row.
    m_pView->RefreshList();
    EXPECT_TRUE(enabled(ID_JOURNAL_OPEN_ENTRY));
    EXPECT_TRUE(enabled(ID_JOURNAL_REMOVE_ENTRY));
    EXPECT_TRUE(buttonEnabled(IDC_JOURNAL_OPEN_ENTRY));
    EXPECT_TRUE(buttonEnabled(IDC_JOURNAL_REMOVE_ENTRY));

    // Another date's page may be deleted.
    m_pFrame->SetPageDate(kYear, kMonth, kDay - 1);
    // Only the frame's date has moved and the view still holds the same page, so the command goes
    // by the date compared with the pinned today.
    EXPECT_TRUE(enabled(ID_JOURNAL_DELETE_PAGE));
    m_pFrame->SetPageDate(kYear, kMonth, kDay);

    // The page commands reach the frame.
    EXPECT_TRUE(harness::SendCommand(m_pFrame, ID_JOURNAL_NEW_PAGE));
    // Packs the date into one number for a single comparison: 2026 * 10000 + 3 * 100 + 12 =
    // 20260312. The cancelled dialog left it unchanged.
    EXPECT_EQ(m_pFrame->GetYear() * 10000 + m_pFrame->GetMonth() * 100 + m_pFrame->GetDay(), 20260312);
}

TEST_F(JournalViewTest, RemoveAsksFirstAndOpenAndRemoveWantASelectedRow)
{
    ASSERT_NE(Show({{"b", 3}, {"a", 5}}), nullptr);
    // An answer is queued before the action, because the box appears and must be answered while
    // the click or command is still running. Show leaves no row selected, so both actions stop at
    // this hint.
    m_boxes.Expect("First select the entry you'd like to open.", IDOK);
    EXPECT_TRUE(harness::ClickControl(m_pView, IDC_JOURNAL_OPEN_ENTRY));
    m_boxes.Expect("First select the entry to be removed.", IDOK);
    EXPECT_TRUE(harness::SendCommand(m_pFrame, ID_JOURNAL_REMOVE_ENTRY));
    EXPECT_EQ(m_pPage->GetEntryCount(), 2);

    // The rating sort has put a in row 0 and b in row 1, so this selects b although it was added
    // first.
    ClickRow(1);
    EXPECT_EQ(m_pView->GetList().GetNextItem(-1, LVNI_SELECTED), 1);
    m_boxes.Expect("Are you sure you want to delete this entry?", IDNO);
    EXPECT_TRUE(harness::ClickControl(m_pView, IDC_JOURNAL_REMOVE_ENTRY));
    // After No the entry and its selection both stay. The next Remove is clicked without choosing
    // the row again and still reaches the question.
    EXPECT_EQ(Stored(m_pPage), "a b");
    EXPECT_FALSE(m_pFrame->IsModified());

    m_boxes.Expect("Are you sure you want to delete this entry?", IDYES);
    EXPECT_TRUE(harness::ClickControl(m_pView, IDC_JOURNAL_REMOVE_ENTRY));
    EXPECT_EQ(Stored(m_pPage), "a");
    EXPECT_EQ(Descriptions(), (std::vector<std::string>{"a"}));
    // The journal is marked as changed only by the confirmed removal, as the check after No shows.
    EXPECT_TRUE(m_pFrame->IsModified());
    // Catches a box that no Expect line had announced, such as a second question.
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

TEST_F(JournalViewTest, ADoubleClickBelowTheRowsAsksForANewEntryThatCancelTakesBackAndOkKeeps)
{
    ASSERT_NE(Show({{"b", 3}, {"a", 5}}), nullptr);
    harness::CScriptedDialogs dialogs;
    std::vector<CEntryInfo*> asked;
    // Builds a handler that records the entry the dialog was opened for and ends it with the given
    // result. The result is captured by value because it is gone once this outer lambda returns;
    // asked lives as long as the test and is taken by reference.
    auto answer = [&](int result) {
        return [&asked, result, this](CDialog& dialog) {
            auto* entryDialog = dynamic_cast<CJournalEntryDlg*>(&dialog);
            EXPECT_NE(entryDialog, nullptr);
            if (entryDialog) {
                asked.push_back(entryDialog->m_pEntry);
                EXPECT_EQ(entryDialog->m_pPage, m_pPage);
                // The new entry is on the page while the dialog runs.
                EXPECT_EQ(m_pPage->GetEntryAt(m_pPage->GetEntryCount() - 1), entryDialog->m_pEntry);
            }
            return result;
        };
    };
    dialogs.AnswerOnce(IDD_JOURNAL_ENTRY, answer(IDCANCEL));
    CJournalListCtrl& list = m_pView->GetList();
    CRect client;
    list.GetClientRect(&client);
    // Four pixels above the bottom of the client area is well below two rows, so the double click
    // hits no row and starts a new entry.
    ASSERT_TRUE(harness::DoubleClick(&list, CPoint(client.CenterPoint().x, client.bottom - 4)));
    EXPECT_EQ(dialogs.OpenCount(IDD_JOURNAL_ENTRY), 1);
    // Only the number of recorded pointers is used from here on. The cancelled entry has been
    // taken off the page, so its pointer should not be followed.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Stored(m_pPage), "a b");
    EXPECT_EQ(list.GetItemCount(), 2);
    // Although the page held the new entry while the dialog ran, cancelling leaves no trace in the
    // modified state.
    EXPECT_FALSE(m_pFrame->IsModified());

    // New Entry with OK keeps the entry and marks the journal changed.
    dialogs.AnswerOnce(IDD_JOURNAL_ENTRY, answer(IDOK));
    EXPECT_TRUE(harness::ClickControl(m_pView, IDC_JOURNAL_NEW_ENTRY));
    // The two entries from Show and the one kept by OK. The cancelled one would have made it four.
    EXPECT_EQ(m_pPage->GetEntryCount(), 3);
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_TRUE(m_pFrame->IsModified());
    EXPECT_FALSE(dialogs.HadUnexpected());
}

TEST_F(JournalViewTest, ADoubleClickOnARowOpensThatEntryAndCancelKeepsTheJournalUnchanged)
{
    ASSERT_NE(Show({{"b", 3}, {"a", 5}}), nullptr);
    harness::CScriptedDialogs dialogs;
    CEntryInfo* opened = nullptr;
    // A dialog of another type leaves opened null, and the comparison with the page's entry then
    // fails.
    dialogs.AnswerOnce(IDD_JOURNAL_ENTRY, [&](CDialog& dialog) {
        if (auto* entryDialog = dynamic_cast<CJournalEntryDlg*>(&dialog))
            opened = entryDialog->m_pEntry;
        return IDCANCEL;
    });
    CRect rect;
    m_pView->GetList().GetItemRect(1, &rect, LVIR_BOUNDS);
    ASSERT_TRUE(harness::DoubleClick(&m_pView->GetList(), rect.CenterPoint()));
    // Row 1 and entry 1 are the same entry because the list and the page share one order.
    EXPECT_EQ(opened, m_pPage->GetEntryAt(1));
    EXPECT_EQ(Stored(m_pPage), "a b");
    EXPECT_FALSE(m_pFrame->IsModified());
    // The double click leaves no selection behind, so Open or Remove would next ask for an entry
    // to be selected.
    EXPECT_EQ(m_pView->GetList().GetNextItem(-1, LVNI_SELECTED), -1);
}

TEST_F(JournalViewTest, TheDemonstrationJournalReplacesTheJournalOnItsPageUnmodified)
{
    ASSERT_NE(Show({{"b", 3}}), nullptr);
    OwnDemoFile demoFile(CJournalView::kDemoFileName);
    EXPECT_TRUE(harness::SendCommand(m_pFrame, ID_HELP_DEMO_INIT));
    // Loading that succeeds shows no message; the box belongs to the case where the page to show
    // is missing.
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_EQ(m_pFrame->GetYear() * 10000 + m_pFrame->GetMonth() * 100 + m_pFrame->GetDay(), 20251009);
    CDayEntry* shown = nullptr;
    // FIND_ONLY looks without creating. With FIND_CREATE a missing page would be made here and the
    // check would prove nothing.
    ASSERT_TRUE(m_pFrame->FindPage(nullptr, nullptr, &shown, FIND_ONLY));
    // The view has to move to the new journal's page, as its old one went with the old journal.
    // For the same reason m_pPage is not used after the command.
    EXPECT_EQ(m_pView->GetPage(), shown);
    EXPECT_EQ(m_pFrame->FindYear(kYear, FIND_ONLY), nullptr) << "today's page went with the old journal";
    // Counts the entries of the whole journal, of which the page shown holds the four listed
    // below.
    EXPECT_EQ(m_pFrame->CountEntries(), 19);
    EXPECT_EQ(Descriptions(), (std::vector<std::string>{"Built the set for the fall play with the stage crew",
                                                        "Walked the dogs at the animal shelter",
                                                        "Tutored a ninth grader in algebra during lunch",
                                                        "Sold raffle tickets door to door for the band trip"}));
    EXPECT_FALSE(m_pFrame->IsModified());
}

TEST_F(JournalViewTest, ADemonstrationFileWithoutItsPageToShowChangesNothing)
{
    ASSERT_NE(Show({{"b", 3}}), nullptr);
    // A journal whose page to show is missing: a page of October 8 only,
    // the date October 9.
    TempDir folder;
    std::filesystem::create_directories(folder.File("system"));
    {
        CJournal demo;
        // Each FIND_CREATE makes the level below it, year, month, then day, so the chain builds a
        // journal with a single page.
        demo.FindYear(2025, FIND_CREATE)->FindMonth(10, FIND_CREATE)->FindDay(8, FIND_CREATE)->AddNewEntry();
        demo.SetPageDate(2025, 10, 9);
        CFile file;
        ASSERT_TRUE(file.Open(folder.File("system/InitAnalyzer.dat").c_str(), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        demo.StoreInitData(ar);
        // The archive is closed before the file, because closing it writes out what it still
        // buffers.
        ar.Close();
        file.Close();
    }
    // The command looks for its file under the program folder, so this makes it read the journal
    // just written.
    SetProgramFolder(folder.path().c_str());
    m_boxes.Expect("2025-10-9", IDOK);
    EXPECT_TRUE(harness::SendCommand(m_pFrame, ID_HELP_DEMO_INIT));
    // Put back before the checks, so that a check that ends the test early can't leave the
    // temporary folder set for later tests.
    SetProgramFolder(VX_BINARY_DIR);
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    // The demonstration journal is given up as a whole: the view, the date, the years and the
    // entries are still those of before. Here m_pPage remains valid because its journal was not
    // replaced.
    EXPECT_EQ(m_pView->GetPage(), m_pPage);
    EXPECT_EQ(m_pFrame->GetYear() * 10000 + m_pFrame->GetMonth() * 100 + m_pFrame->GetDay(), 20260312);
    EXPECT_EQ(Descriptions(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(m_pFrame->FindYear(2025, FIND_ONLY), nullptr);
    CDayEntry* page = nullptr;
    ASSERT_TRUE(m_pFrame->FindPage(nullptr, nullptr, &page, FIND_ONLY));
    EXPECT_EQ(page, m_pPage);
    EXPECT_EQ(m_pFrame->CountEntries(), 1);
}

TEST_F(JournalViewTest, TheTipsPointAtTheThreeButtonsAndTheList)
{
    ASSERT_NE(Show({{"b", 3}}), nullptr);
    m_pView->SetupTipGuide();
    ASSERT_NE(m_pView->GetTipGuide(), nullptr);
    const TipEntry* tips = m_pView->GetTipGuide()->GetTipList();
    ASSERT_NE(tips, nullptr);
    EXPECT_STREQ(m_pView->GetTipGuide()->GetTitle(), "Activity Specification");
    EXPECT_STREQ(m_pView->GetTipGuide()->GetAction(), "start the exercise");
    // GetWindowRect gives screen coordinates, so the rectangles and points of the tips are
    // compared in those and not in the view's own.
    auto windowOf = [&](UINT id) {
        CRect rect;
        m_pView->GetDlgItem(static_cast<int>(id))->GetWindowRect(&rect);
        return rect;
    };
    // Listed in the order of the tips, since the loop uses one index for both arrays.
    const struct {
        UINT id;
        int direction;
        const char* text;
    } buttons[] = {
        {IDC_JOURNAL_NEW_ENTRY, 1, "Click to add a new entry."},
        {IDC_JOURNAL_OPEN_ENTRY, 3, "Click to open a selected entry."},
        {IDC_JOURNAL_REMOVE_ENTRY, 3, "Click to remove a selected entry."},
    };
    for (int tip = 0; tip < 3; ++tip) {
        SCOPED_TRACE(tip);
        const CRect button = windowOf(buttons[tip].id);
        EXPECT_STREQ(tips[tip].text, buttons[tip].text);
        EXPECT_EQ(tips[tip].direction, buttons[tip].direction);
        EXPECT_EQ(CRect(tips[tip].rects[0]), button);
        EXPECT_EQ(tips[tip].rects[1].bottom, 0);
        // The tip points at the middle of the button's top edge.
        EXPECT_EQ(CPoint(tips[tip].x, tips[tip].y), CPoint(button.CenterPoint().x, button.top));
    }
    const CRect list = windowOf(IDC_JOURNAL_LIST);
    const CRect caption = windowOf(IDC_JOURNAL_CAPTION);
    EXPECT_STREQ(tips[3].text, "Your entries will be listed here.\\par \\par Double-click on an entry to open it.");
    EXPECT_EQ(tips[3].direction, 0);
    // The highlighted area starts one pixel below the caption panel instead of at the list's own
    // top, so the two don't overlap.
    EXPECT_EQ(CRect(tips[3].rects[0]), CRect(list.left, caption.bottom + 1, list.right, list.bottom));
    EXPECT_EQ(CPoint(tips[3].x, tips[3].y), CPoint(list.CenterPoint().x - 50, list.CenterPoint().y));
    // The entry after the four tips carries the end mark, which is how a reader of the array knows
    // where to stop.
    EXPECT_EQ(tips[4].direction, TipEntry::kEndDirection);
}

TEST_F(JournalViewTest, RowsAreDrawnInTheirCellsAndTheSelectedRowInTheHighlight)
{
    ASSERT_NE(Show({{"Walked the dogs at the animal shelter and then fed the cats too", 5}, {"b", 1}}), nullptr);
    CJournalListCtrl& list = m_pView->GetList();
    // Ratings 5 and 1 put the long description in row 0 and "b" in row 1. Selecting row 1 leaves
    // one row of each kind to compare.
    ClickRow(1);
    list.SetFocus();
    // The selection and focus changes are drawn through messages, so the pixels are read only
    // after these have been handled.
    harness::PumpFor(20);
    CRect first;
    list.GetItemRect(0, &first, LVIR_BOUNDS);
    CRect second;
    list.GetItemRect(1, &second, LVIR_BOUNDS);
    const int w0 = list.GetColumnWidth(0);
    const int w1 = list.GetColumnWidth(1);
    auto pixel = [&](int x, int y) { return static_cast<COLORREF>(harness::PixelAt(&list, CPoint(x, y))); };
    // Counts the pixels that differ from the background, with left included and right excluded.
    // Zero means an empty strip; text is only required to give more than zero, so the test doesn't
    // depend on the exact shape of the letters.
    auto inkIn = [&](const CRect& row, int left, int right, COLORREF back) {
        int ink = 0;
        for (int x = left; x < right; ++x)
            for (int y = row.top; y < row.bottom; ++y)
                ink += pixel(x, y) != back;
        return ink;
    };
    // The expected colours are asked from the system at run time, so the test holds under a
    // different colour scheme.
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    // The unselected row on the window colour: text in each of its cells,
    // none in the 3 pixels before the description nor in the 16 before the
    // rating; the long description ends with the dots inside its column.
    EXPECT_EQ(pixel(first.left + 1, first.top + 1), window);
    EXPECT_GT(inkIn(first, first.left + 3, first.left + w0, window), 0);
    EXPECT_EQ(inkIn(first, first.left, first.left + 3, window), 0);
    EXPECT_GT(inkIn(first, first.left + w0, first.left + w0 + w1, window), 0);
    EXPECT_EQ(inkIn(first, first.left + w0 + w1, first.left + w0 + w1 + 16, window), 0);
    EXPECT_GT(inkIn(first, first.left + w0 + w1 + 16, first.right, window), 0);
    EXPECT_EQ(inkIn(first, first.left + w0 - 2, first.left + w0, window), 0) << "cut before the column's end";
    // The selected row fills with the highlight and draws its text in the
    // highlight text colour.
    EXPECT_EQ(pixel(second.left + 1, second.CenterPoint().y), highlight);
    // Read at the row's middle height, since the top line carries the focus dots. Points near both
    // ends show that the fill spans the columns.
    EXPECT_EQ(pixel(second.right - 2, second.CenterPoint().y), highlight);
    int textPixels = 0;
    for (int x = second.left + 3; x < second.left + 20; ++x)
        for (int y = second.top; y < second.bottom; ++y)
            textPixels += pixel(x, y) == GetSysColor(COLOR_HIGHLIGHTTEXT);
    EXPECT_GT(textPixels, 0);
    // The focused row is framed with dots in its text colour.
    ASSERT_EQ(CWnd::GetFocus(), &list);
    // Dots and gaps alternate along the top line, so about half its pixels are in the text colour:
    // a row 400 wide gives 200, and one more or less is allowed for where the pattern starts and
    // ends.
    int dots = 0;
    for (int x = second.left; x < second.right; ++x)
        dots += pixel(x, second.top) == GetSysColor(COLOR_HIGHLIGHTTEXT);
    EXPECT_NEAR(dots, second.Width() / 2, 1);
    // The second pixel of the line is a gap, which tells a dotted frame from a solid one.
    EXPECT_EQ(pixel(second.left + 1, second.top), highlight);
    // Below the rows the list is empty.
    EXPECT_EQ(pixel(second.CenterPoint().x, second.bottom + 6), window);
}

}   // namespace
