// The Life Analyzer's analysis screen in its frame, on a journal the test
// fills: the three tabs with their liked, neutral and disliked lists, the
// summary the result calls for, the layout of the sheet under its caption
// strip, leaving the screen, the Rate Attributes Now button and the tips.
#include <gtest/gtest.h>

#include <QImage>
#include <initializer_list>
#include <string>
#include <vector>

#include "analyzer/Activity.h"
#include "analyzer/AttrRatingArray.h"
#include "analyzer/Context.h"
#include "analyzer/DayEntry.h"
#include "analyzer/EntryInfo.h"
#include "analyzer/Trait.h"
#include "analyzer/screens/AnalyzerScreens.h"
#include "analyzer/screens/IntroViewJournal.h"
#include "analyzer/screens/JournalAnalysis.h"
#include "analyzer/screens/JournalAnalysisPage.h"
#include "analyzer/screens/JournalAnalysisPropSheet.h"
#include "analyzer/screens/JournalFrame.h"
#include "framework/DIB.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/draw/Dc.h"
#include "resources/AnalyzerIds.h"
#include "resources/FrameworkIds.h"
#include "tests/framework/ComponentFrameHost.h"
#include "tests/support/ListDrag.h"
#include "tests/support/TempDir.h"
#include "vocabulary/AttrTables.h"

namespace {

using Lines = std::vector<std::string>;

// The frame, noting the requests to go on to the Attribute Ratings.
class CRateProbeFrame : public CJournalFrame {
public:
    int rateRequests = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The request is counted and ends here, so the frame stays on the analysis screen and the
        // test can go on using it. Other messages take their normal way through the base.
        if (message == WM_JOURNAL_RATE_ATTRIBUTES) {
            ++rateRequests;
            return 0;
        }
        return CJournalFrame::WindowProc(message, wParam, lParam);
    }
};

// An attribute of an entry: its kind and its name in the kind's table.
struct Attr {
    char kind;   // 't' trait, 'a' activity, 'c' context
    const char* name;
};

// Returns a new attribute that the caller hands on to an entry. Any letter other than 't' and 'a'
// makes a context.
CAttribute* MakeAttribute(const Attr& attr)
{
    CAttribute* attribute = nullptr;
    switch (attr.kind) {
    case 't': attribute = new CTrait(g_TraitTable); break;
    case 'a': attribute = new CActivity(g_ActivityTable); break;
    default: attribute = new CContext(g_ContextTable); break;
    }
    attribute->SetName(attr.name);
    // A name that is not in the kind's table leaves GetName null. Checking it here reports a
    // misspelt name at once, instead of as a line missing from some list later.
    EXPECT_STREQ(attribute->GetName(), attr.name) << "a name of its table";
    return attribute;
}

// The lines keep their tab and their leading blank, so a comparison covers the score's format as
// well as the name: " 2.0\tcreative".
Lines LinesOf(CListBox& list)
{
    Lines lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        lines.emplace_back(text.GetString());
    }
    return lines;
}

// GetWindowRect answers in screen coordinates. Turning them into the client coordinates of one
// common window lets controls with different direct parents be compared.
CRect RectIn(CWnd* wnd, CWnd* parent)
{
    CRect rect;
    wnd->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    return rect;
}

// How many pixels of the list's client area have the colour.
int CountPixels(CWnd* list, COLORREF colour)
{
    const QImage image = harness::GrabClient(list);
    // COLORREF has red in its lowest byte and QRgb has blue there, so the colour is rebuilt from
    // its parts. The masks in the loop leave out the alpha byte, which COLORREF does not have.
    const QRgb wanted = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF);
    return count;
}

// Each test gets its own main window and frame, fills the current page through AddEntry and opens
// the screen with ShowAnalysis. ShowAnalysis sets m_pView, which Sheet, ClickTab and Button use,
// so it has to run before them.
class JournalAnalysisTest : public testing::Test {
protected:
    JournalAnalysisTest()
    {
        // Registered before the frame is opened, so that its screens are known by then.
        RegisterAnalyzerScreens();
        if (CMainFrame* main = m_host.GetMain())
            main->MoveWindow(0, 0, CMainFrame::kMinWidth, CMainFrame::kMinHeight);
        // A journal file with both tours seen and no pages: today's page,
        // empty, is the current page.
        TempDir::WriteAll(m_host.File("analyzer.dat"), {1, 0, 0});
        // Open may leave this null, and a constructor cannot use the ASSERT macros, so the tests
        // check the pointer before they use it.
        m_pFrame = m_host.Open<CRateProbeFrame>(IDR_JOURNAL_FRAME, RUNTIME_CLASS(CIntroViewJournal));
    }
    ~JournalAnalysisTest() override { m_host.CloseMain(); }

    // An entry on the current page.
    void AddEntry(int rating, std::initializer_list<Attr> attributes)
    {
        CDayEntry* page = nullptr;
        // FIND_CREATE makes the page of the current date when it is missing; year and month are
        // not needed here. The entry reaches the journal at once but counts in the analysis only
        // after the next RunAnalysis.
        ASSERT_TRUE(m_pFrame->FindPage(nullptr, nullptr, &page, FIND_CREATE));
        CEntryInfo* entry = page->AddNewEntry();
        entry->m_strDescription = "something done";
        entry->m_nRating = rating;
        for (const Attr& attr : attributes)
            entry->AddAttribute(MakeAttribute(attr));
    }
    // A week of entries: each kind has liked, neutral and disliked
    // attributes, averages on the thresholds (3.5 and 2.5) and a tie.
    void AddWeek()
    {
        // The lists show the average less 3. Here creative gets 5 and 2, average 3.5, shown as 0.5
        // and still liked; analyzing gets 2 and 3, average 2.5, shown as -0.5 and already
        // disliked. Both thresholds therefore belong to the outer lists. The tie is between
        // open-minded and intellectually curious, each rated 5 once. Changing a rating here
        // changes the expected lines of the tab test.
        AddEntry(5, {{'t', "open-minded"}, {'t', "creative"}, {'a', "helping others"}, {'c', "with young people"}});
        AddEntry(2, {{'t', "creative"}, {'a', "analyzing"}, {'c', "competitive"}});
        AddEntry(3, {{'t', "self-confident"}, {'a', "analyzing"}, {'a', "problem solving"}});
        AddEntry(5, {{'t', "intellectually curious"}});
        AddEntry(4, {{'a', "helping others"}, {'t', "good at writing"}});
        AddEntry(1, {{'t', "good at math"}});
        AddEntry(2, {{'t', "good at writing"}, {'t', "good at writing"}});
    }
    // The analysis screen, shown as the frame's View/Analysis shows it.
    CJournalAnalysis* ShowAnalysis()
    {
        // The analysis has to run before the view opens, because a page takes its lines from the
        // result when it is first shown.
        m_pFrame->RunAnalysis();
        m_pFrame->ShowView(RUNTIME_CLASS(CJournalAnalysis), TRUE);
        // Delivers what was posted while the view opened, so that the caller meets a finished
        // screen.
        harness::DeliverPosted();
        // Gives null when another view is active, which the callers catch with their ASSERT_NE.
        m_pView = dynamic_cast<CJournalAnalysis*>(m_pFrame->GetActiveView());
        return m_pView;
    }
    CJournalAnalysisPropSheet* Sheet() { return m_pView->GetSheet(); }
    void ClickTab(int index)
    {
        // Clicks the middle of the tab as a user would, so the sheet's own page change runs. A
        // failed ASSERT leaves this helper but not the test that called it.
        CRect tab;
        m_pView->GetTabs().GetItemRect(index, &tab);
        ASSERT_TRUE(harness::Click(&m_pView->GetTabs(), tab.CenterPoint()));
        ASSERT_EQ(Sheet()->GetActiveIndex(), index);
    }
    CWnd* Button() { return m_pView->GetDlgItem(IDC_ANALYSIS_RATE_ATTRIBUTES); }

    ComponentFrameHost m_host;
    harness::CScriptedMessageBoxes m_boxes;
    CRateProbeFrame* m_pFrame = nullptr;
    CJournalAnalysis* m_pView = nullptr;
};

// What one tab should show: its title and the lines of its three lists, in list order.
struct TabCase {
    const char* title;
    Lines positive, neutral, negative;
};

TEST_F(JournalAnalysisTest, EachTabSortsItsKindIntoTheThreeListsByAverageInTheirColours)
{
    ASSERT_NE(m_pFrame, nullptr);
    AddWeek();
    ASSERT_NE(ShowAnalysis(), nullptr);
    ASSERT_NE(Sheet(), nullptr);

    // good at writing: rated 4 once and 2 twice (the last entry names it
    // twice), 8 / 3, neutral.
    const TabCase tabs[] = {
        {"Character Traits",
         {" 2.0\topen-minded", " 2.0\tintellectually curious", " 0.5\tcreative"},
         {" 0.0\tself-confident", "-0.3\tgood at writing"},
         {"-2.0\tgood at math"}},
        {"Activities", {" 1.5\thelping others"}, {" 0.0\tproblem solving"}, {"-0.5\tanalyzing"}},
        {"Work Contexts", {" 2.0\twith young people"}, {}, {"-1.0\tcompetitive"}},
    };
    ASSERT_EQ(Sheet()->GetPageCount(), 3);
    // Page 0 is open from the start and needs no click. Going to 2 before 1 shows that a page's
    // content does not depend on the order in which the tabs are opened.
    for (int i : {0, 2, 1}) {
        SCOPED_TRACE(tabs[i].title);
        EXPECT_STREQ(Sheet()->GetPageTitle(i, FALSE), tabs[i].title);
        if (i != 0)
            ClickTab(i);
        CJournalAnalysisPage* page = Sheet()->GetAnalysisPage(i);
        EXPECT_EQ(m_pView->GetActiveAnalysisPage(), page);
        EXPECT_EQ(LinesOf(page->GetPositiveList()), tabs[i].positive);
        EXPECT_EQ(LinesOf(page->GetNeutralList()), tabs[i].neutral);
        EXPECT_EQ(LinesOf(page->GetNegativeList()), tabs[i].negative);
        // The class numbers 1, 0 and -1 stand for liked, neutral and disliked and must lead to the
        // same list objects as the named getters.
        EXPECT_EQ(&page->ListForClass(1), &page->GetPositiveList());
        EXPECT_EQ(&page->ListForClass(0), &page->GetNeutralList());
        EXPECT_EQ(&page->ListForClass(-1), &page->GetNegativeList());

        // Liked in blue, disliked in red, neutral in black, all on grey.
        struct Colour {
            CListBox* list;
            int text;
            // False for a list that has no lines here, such as the neutral one of Work Contexts,
            // where no text colour can be expected.
            bool filled;
        };
        const Colour colours[] = {{&page->GetPositiveList(), SC_BLUE, !tabs[i].positive.empty()},
                                  {&page->GetNeutralList(), SC_BLACK, !tabs[i].neutral.empty()},
                                  {&page->GetNegativeList(), SC_RED, !tabs[i].negative.empty()}};
        for (const Colour& c : colours) {
            SCOPED_TRACE(c.list->GetDlgCtrlID());
            const int others[] = {SC_BLUE, SC_BLACK, SC_RED};
            for (int other : others) {
                if (other != c.text) {
                    // The match is exact, so a single pixel in one of the two other text colours
                    // fails the test, in an empty list too.
                    EXPECT_EQ(CountPixels(c.list, g_StockColors[other]), 0);
                }
            }
            if (c.filled) {
                // Asks for more than 20 pixels, so that lettering has to be there and not just a
                // stray dot.
                EXPECT_GT(CountPixels(c.list, g_StockColors[c.text]), 20);
            }
            CRect client;
            c.list->GetClientRect(&client);
            // Three pixels in from the lower right corner there is no text, so the list's
            // background shows.
            EXPECT_EQ(harness::PixelAt(c.list, CPoint(client.right - 3, client.bottom - 3)), g_StockColors[SC_GRAY]);
        }
    }
    // The result: summary A, and the button goes on.
    EXPECT_STREQ(m_pView->GetSummaryText(), CJournalAnalysis::kResultText);
    EXPECT_TRUE(Button()->IsWindowEnabled());
}

// Every page as its frame leaves it: filled once, when first shown.
TEST_F(JournalAnalysisTest, APageShowsTheAnalysisAsItWasWhenItFirstOpened)
{
    ASSERT_NE(m_pFrame, nullptr);
    // The Character Traits page opens with this result and is filled from it. The Activities page
    // has not been opened yet.
    AddEntry(5, {{'t', "creative"}, {'a', "analyzing"}});
    ASSERT_NE(ShowAnalysis(), nullptr);
    AddEntry(1, {{'t', "assertive/aggressive"}, {'a', "negotiating"}});
    // The result is new but the view is not opened again, so what follows shows which pages take
    // notice of it.
    m_pFrame->RunAnalysis();
    CJournalAnalysisPage* traits = Sheet()->GetAnalysisPage(0);
    // The trait rated 1 would be a line in this list if the open page had been filled again.
    EXPECT_EQ(LinesOf(traits->GetNegativeList()), Lines());
    ClickTab(1);
    // Opened for the first time now, so it has the second result: rated 1, shown as 1 - 3 = -2.0.
    EXPECT_EQ(LinesOf(Sheet()->GetAnalysisPage(1)->GetNegativeList()), Lines{"-2.0\tnegotiating"});
    ClickTab(0);
    // Coming back to a page does not fill it again either.
    EXPECT_EQ(LinesOf(traits->GetPositiveList()), Lines{" 2.0\tcreative"});
}

TEST_F(JournalAnalysisTest, TheSummaryAndTheButtonFollowTheResult)
{
    struct Case {
        const char* what;
        // Each entry is its rating and its attributes; an empty attribute list makes an entry that
        // the analysis can draw nothing from.
        std::vector<std::pair<int, std::vector<Attr>>> entries;
        const char* text;
        bool enabled;
        const char* shown;   // the summary's text as it reads
    };
    const Case cases[] = {
        {"no entries",
         {},
         CJournalAnalysis::kNoEntriesText,
         false,
         "You have not added any entries describing things you've done.\r\n\r\nAdd entries to learn your "
         "strengths, weaknesses, likes and dislikes, from analysis of your ratings of the things you do in your "
         "life."},
        {"entries without attributes",
         {{4, {}}, {2, {}}},
         CJournalAnalysis::kNoAttributesText,
         false,
         "You have not specified any attributes in the entries of things you did.\r\n\r\n Please edit your "
         "entries and be sure you have selected all relevant activities, character traits, and work contexts."},
        {"only averages of 3",
         {{3, {{'c', "competitive"}}}, {2, {{'a', "analyzing"}}}, {4, {{'a', "analyzing"}}}},
         CJournalAnalysis::kResultText,
         true,
         "Vocatrix has analyzed your entries and calculated the average rating you gave for each of the "
         "attributes specified in your entries.\r\n\r\nYou can use these ratings in the Attribute Ratings "
         "exercise:\r\n\r\nWhen rating the attributes, click the Use Life Analyzer Results button and these "
         "ratings will be used to automatically sort the attributes into one of five boxes in that exercise."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first round uses the fixture's frame. Each round destroys its frame at the end, so
        // the later ones open another.
        if (!m_pFrame)
            m_pFrame = m_host.Open<CRateProbeFrame>(IDR_JOURNAL_FRAME, RUNTIME_CLASS(CIntroViewJournal));
        ASSERT_NE(m_pFrame, nullptr);
        for (const auto& [rating, attributes] : c.entries) {
            CDayEntry* page = nullptr;
            ASSERT_TRUE(m_pFrame->FindPage(nullptr, nullptr, &page, FIND_CREATE));
            CEntryInfo* entry = page->AddNewEntry();
            entry->m_strDescription = "a thing done";
            entry->m_nRating = rating;
            for (const Attr& attr : attributes)
                entry->AddAttribute(MakeAttribute(attr));
        }
        ASSERT_NE(ShowAnalysis(), nullptr);
        EXPECT_STREQ(m_pView->GetSummaryText(), c.text);
        // IsWindowEnabled returns a BOOL; the comparison makes it a bool that can be checked
        // against the table.
        EXPECT_EQ(Button()->IsWindowEnabled() != FALSE, c.enabled);
        // The summary in place of its placeholder, whole.
        CRichSummaryCtrl& summary = m_pView->GetSummary();
        ASSERT_NE(summary.GetSafeHwnd(), HWND());
        EXPECT_FALSE(m_pView->GetDlgItem(IDC_JOURNAL_TEXT_PLACEHOLDER)->IsWindowVisible());
        // A hidden control keeps its rectangle, so the placeholder can still tell where the
        // summary should be.
        EXPECT_EQ(RectIn(&summary, m_pView), RectIn(m_pView->GetDlgItem(IDC_JOURNAL_TEXT_PLACEHOLDER), m_pView));
        EXPECT_EQ(summary.GetMoreTextShowCmd(), SW_HIDE) << "the summary fits its place";
        const CString shown = summary.GetText();
        EXPECT_STREQ(shown, c.shown);
        // Attribute Ratings in blue in the result's text only.
        EXPECT_EQ(CountPixels(&summary, RGB(0, 0, 255)) > 20, c.enabled);
        // Only the case with a result has lists to look at. Competitive is rated 3 and analyzing 2
        // and 4, so both average 3 and show as 0.0 in the neutral lists. No trait was named, so
        // both outer lists of the first page are empty.
        if (c.enabled) {
            CJournalAnalysisPage* page = Sheet()->GetAnalysisPage(0);
            EXPECT_EQ(page->GetPositiveList().GetCount() + page->GetNegativeList().GetCount(), 0);
            ClickTab(1);
            EXPECT_EQ(LinesOf(Sheet()->GetAnalysisPage(1)->GetNeutralList()), Lines{" 0.0\tanalyzing"});
            ClickTab(2);
            EXPECT_EQ(LinesOf(Sheet()->GetAnalysisPage(2)->GetNeutralList()), Lines{" 0.0\tcompetitive"});
        }
        // Ends this round's screen so that the next case starts with a frame of its own.
        m_pFrame->DestroyWindow();
        harness::DeliverPosted();
        // The window is gone, so the pointer is cleared; this is also what tells the next round to
        // open a new frame.
        m_pFrame = nullptr;
    }
}

TEST_F(JournalAnalysisTest, TheSheetSitsUnderItsCaptionStripInsideThePanelAndIs66PixelsShorter)
{
    ASSERT_NE(m_pFrame, nullptr);
    AddWeek();
    ASSERT_NE(ShowAnalysis(), nullptr);
    CJournalAnalysisPropSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(m_pView->GetHelpID(), IDD_JOURNAL_ANALYSIS);
    EXPECT_TRUE(m_pView->IsNoDraw());
    EXPECT_FALSE(m_pView->HasFrameToolbarControls());
    // Bitmap 884 gives the screen its palette.
    ASSERT_NE(m_pView->GetBackgroundPicture(), nullptr);
    EXPECT_EQ(m_pView->GetBackgroundPicture()->GetDibWidth(), 10);
    EXPECT_NE(m_pView->GetViewPalette(), nullptr);

    CWnd* place = m_pView->GetDlgItem(IDC_ANALYSIS_SHEET_PLACE);
    const CRect placeRect = RectIn(place, m_pView);
    const CRect sheetRect = RectIn(sheet, m_pView);
    // The sheet is placed from the hidden control: with that at (20, 40), the sheet starts at (14,
    // 33).
    EXPECT_EQ(sheetRect.TopLeft(), CPoint(placeRect.left - 6, placeRect.top - 7));
    EXPECT_FALSE(place->IsWindowVisible());
    EXPECT_TRUE(sheet->IsWindowVisible());

    EXPECT_EQ(sheet->GetTabControl(), &m_pView->GetTabs());
    EXPECT_TRUE(m_pView->GetTabs().GetStyle() & TCS_OWNERDRAWFIXED);
    EXPECT_TRUE(m_pView->GetTabs().GetStyle() & TCS_RAGGEDRIGHT);

    CRichCaptionCtrl& strip = m_pView->GetCaptionStrip();
    ASSERT_NE(strip.GetSafeHwnd(), HWND());
    const CRect stripRect = RectIn(&strip, m_pView);
    // The strip is 25 pixels high and as wide as the sheet, and its lower 7 pixels lie over the
    // sheet's top. With the sheet's top at 100 it reaches from 82 to 107.
    EXPECT_EQ(stripRect, CRect(sheetRect.left, sheetRect.top + 7 - 25, sheetRect.right, sheetRect.top + 7));
    EXPECT_EQ(strip.GetText(), CString("Click on each of the three tabs"));
    EXPECT_EQ(strip.GetMoreTextShowCmd(), SW_HIDE);
    const CRect panel = RectIn(m_pView->GetDlgItem(IDC_ANALYSIS_PANEL), m_pView);
    // The panel goes one pixel beyond the strip at the left, the top and the right. With a sheet
    // 300 high at top 100, the strip starts at 82 and the panel at 81; its height is 300 + 25 - 4
    // = 321, so it ends at 402, two pixels below the sheet's 400.
    EXPECT_EQ(panel, CRect(sheetRect.left - 1, stripRect.top - 1, sheetRect.right + 1,
                           stripRect.top - 1 + sheetRect.Height() + stripRect.Height() - 4));

    // The same pages in the sheet base alone, for the heights before the
    // sheet takes its 66 pixels back.
    auto* plain = new CPropertySheetPlus("plain", m_pView, 0);
    // Lives on the stack and is used by the plain sheet, so that sheet's window is destroyed below
    // before this page goes out of scope.
    CJournalAnalysisPage plainPage;
    plain->AddPage(&plainPage);
    ASSERT_TRUE(plain->Create(m_pView, WS_CHILD));
    CJournalAnalysisPage* traits = sheet->GetAnalysisPage(0);
    // Only heights are compared, each measured inside its own parent, so it does not matter where
    // the plain sheet stands. The sheet, its tab control and its page must each lose the same 66
    // pixels; otherwise the page would stick out of the sheet or leave a gap.
    EXPECT_EQ(sheetRect.Height(), RectIn(plain, m_pView).Height() - 66);
    EXPECT_EQ(RectIn(sheet->GetTabControl(), sheet).Height(), RectIn(plain->GetTabControl(), plain).Height() - 66);
    EXPECT_EQ(RectIn(traits, sheet).Height(), RectIn(&plainPage, plain).Height() - 66);
    plain->DestroyWindow();
    // A page shown later opens with the same rectangle.
    ClickTab(2);
    EXPECT_EQ(RectIn(sheet->GetAnalysisPage(2), sheet), RectIn(traits, sheet));
    ClickTab(0);

    // On each page the labels and pictures stand at their lists' middle;
    // the pictures name bitmaps the program does not have, so they are
    // empty.
    const struct {
        // The control that is to be centred and the list it belongs to.
        UINT control, list;
    } centred[] = {{IDC_ANALYSIS_NEUTRAL_LABEL, IDC_ANALYSIS_NEUTRAL},
                   {IDC_ANALYSIS_POSITIVE_LABEL, IDC_ANALYSIS_POSITIVE},
                   {IDC_ANALYSIS_NEGATIVE_LABEL, IDC_ANALYSIS_NEGATIVE},
                   {IDC_ANALYSIS_POSITIVE_PICTURE, IDC_ANALYSIS_POSITIVE},
                   {IDC_ANALYSIS_NEGATIVE_PICTURE, IDC_ANALYSIS_NEGATIVE}};
    for (const auto& c : centred) {
        SCOPED_TRACE(c.control);
        const CRect control = RectIn(traits->GetDlgItem(static_cast<int>(c.control)), traits);
        const CRect list = RectIn(traits->GetDlgItem(static_cast<int>(c.list)), traits);
        // One pixel of difference is allowed because CenterPoint works in whole pixels and loses
        // the half of an odd height.
        EXPECT_LE(std::abs(control.CenterPoint().y - list.CenterPoint().y), 1);
        // Inside the page's shortened height.
        CRect client;
        traits->GetClientRect(&client);
        // The page was made shorter, so a list left at its old size or place would be cut off at
        // the bottom.
        EXPECT_LE(list.bottom, client.bottom);
    }
    for (UINT picture : {IDC_ANALYSIS_POSITIVE_PICTURE, IDC_ANALYSIS_NEGATIVE_PICTURE}) {
        auto* stat = dynamic_cast<CStatic*>(traits->GetDlgItem(static_cast<int>(picture)));
        ASSERT_NE(stat, nullptr);
        // The picture control itself exists, as the cast above proves; it just holds no bitmap.
        EXPECT_EQ(stat->GetBitmap(), nullptr);
    }
    // The outer lists in their frames.
    for (const auto& [frame, list] : {std::pair{IDC_ANALYSIS_POSITIVE_PANEL, IDC_ANALYSIS_POSITIVE},
                                      std::pair{IDC_ANALYSIS_NEGATIVE_PANEL, IDC_ANALYSIS_NEGATIVE}}) {
        CRect inner = RectIn(traits->GetDlgItem(list), traits);
        EXPECT_TRUE(RectIn(traits->GetDlgItem(frame), traits).PtInRect(inner.TopLeft()));
        // PtInRect leaves out the right and bottom edges, so the list's last own pixel is one less
        // in each direction.
        EXPECT_TRUE(RectIn(traits->GetDlgItem(frame), traits).PtInRect(CPoint(inner.right - 1, inner.bottom - 1)));
    }

    // The lists only display, with a tab stop and in the analysis's order.
    CNoClickListBox& positive = traits->GetPositiveList();
    // The lines are a score and a name with a tab between them; without this style the list box
    // would not expand the tab into a column.
    EXPECT_NE(positive.GetStyle() & LBS_USETABSTOPS, 0u);
    // Sorting by text would put " 0.5" before " 2.0" and so turn the order of the liked list
    // round.
    EXPECT_EQ(positive.GetStyle() & LBS_SORT, 0u);
    CRect line;
    positive.GetItemRect(0, &line);
    // The click lands on a real line, so an ordinary list box would select it and take the focus.
    // This one must do neither.
    ASSERT_TRUE(harness::Click(&positive, line.CenterPoint()));
    EXPECT_EQ(positive.GetCurSel(), LB_ERR);
    EXPECT_NE(CWnd::GetFocus(), &positive);

    // Every text fits its control: the labels, the tabs, the button, the
    // lines of the lists.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // Measures the text in the control's own font and puts the old font back, so that the DC does
    // not keep a font that belongs to a control. The tabbed extent is needed for the list lines,
    // whose tab takes up room as well.
    const auto fits = [&dc](CWnd* control, const CString& text, const CRect& room) {
        CFont* old = dc.SelectObject(control->GetFont());
        const CSize extent = dc.GetTabbedTextExtent(text, 0, nullptr);
        dc.SelectObject(old);
        EXPECT_LE(extent.cx, room.Width()) << text.GetString();
        EXPECT_LE(extent.cy, room.Height()) << text.GetString();
    };
    for (UINT id : {IDC_ANALYSIS_POSITIVE_LABEL, IDC_ANALYSIS_NEUTRAL_LABEL, IDC_ANALYSIS_NEGATIVE_LABEL}) {
        auto* label = dynamic_cast<CSSPNCtrl*>(traits->GetDlgItem(static_cast<int>(id)));
        ASSERT_NE(label, nullptr);
        CRect room;
        label->GetClientRect(&room);
        // Keeps two pixels free on each side, so a text that just touches the label's edge counts
        // as too large.
        room.DeflateRect(2, 2);
        fits(label, label->GetCaption(), room);
    }
    EXPECT_STREQ(dynamic_cast<CSSPNCtrl*>(traits->GetDlgItem(IDC_ANALYSIS_NEGATIVE_LABEL))->GetCaption(), "Negative");
    EXPECT_STREQ(dynamic_cast<CSSPNCtrl*>(traits->GetDlgItem(IDC_ANALYSIS_NEUTRAL_LABEL))->GetCaption(), "Neutral");
    EXPECT_STREQ(dynamic_cast<CSSPNCtrl*>(traits->GetDlgItem(IDC_ANALYSIS_POSITIVE_LABEL))->GetCaption(), "Positive");
    for (int i = 0; i < 3; ++i) {
        CRect tab;
        m_pView->GetTabs().GetItemRect(i, &tab);
        // Takes room off at the left and the top only, because the text starts there within the
        // tab.
        tab.DeflateRect(4, 1, 0, 0);
        fits(&m_pView->GetTabs(), sheet->GetPageTitle(i, FALSE), tab);
    }
    CString caption;
    Button()->GetWindowText(caption);
    EXPECT_STREQ(caption, "Rate Attributes Now");
    CRect buttonRoom;
    Button()->GetClientRect(&buttonRoom);
    // Leaves out the button's border, four pixels at each side and two above and below.
    buttonRoom.DeflateRect(4, 2);
    fits(Button(), caption, buttonRoom);
    // The first page shows the traits, so the long "intellectually curious" is among the lines
    // measured.
    for (CListBox* list : {&traits->GetPositiveList(), &traits->GetNegativeList()}) {
        CRect room;
        list->GetClientRect(&room);
        for (const std::string& text : LinesOf(*list))
            fits(list, text.c_str(), room);
    }

    // The screen is light green around its sheet.
    EXPECT_EQ(harness::PixelAt(m_pView, CPoint(panel.right + 4, panel.bottom - 4)),
              g_StockColors[SC_LT_GREEN] & 0xFFFFFF);
    // The panel's frame ends inside the screen.
    CRect client;
    m_pView->GetClientRect(&client);
    // The panel's height follows from the sheet's, so a taller sheet would push its lower edge off
    // the screen.
    EXPECT_LE(panel.bottom, client.bottom);
}

TEST_F(JournalAnalysisTest, LeavingTheScreenDestroysTheSheetAndHidesTheStrip)
{
    ASSERT_NE(m_pFrame, nullptr);
    ASSERT_NE(ShowAnalysis(), nullptr);
    // Kept beforehand, because the view gives up its sheet pointer and the handle is then the one
    // way left to ask whether the window still exists.
    const HWND sheet = Sheet()->GetSafeHwnd();
    m_pView->DestroySheet();
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(m_pView->GetSheet(), nullptr);
    EXPECT_EQ(m_pView->GetActiveAnalysisPage(), nullptr);
    // The strip is a child of the view and not of the sheet, so it does not go with the sheet and
    // has to be hidden separately.
    EXPECT_FALSE(m_pView->GetCaptionStrip().IsWindowVisible());
    m_pView->DestroySheet();    // again: nothing left to do
    m_pView->SetupTipGuide();   // no page: the tips have no place
    // With a page open, this rectangle would be that of the positive list; without one its bottom
    // stays 0.
    EXPECT_EQ(m_pView->GetTips()[0].rects[0].bottom, 0);
}

TEST_F(JournalAnalysisTest, RateAttributesNowAsksTheFrameOnlyWhenThereIsAResult)
{
    ASSERT_NE(m_pFrame, nullptr);
    // The journal has no entries yet, so there is no result and the button is disabled.
    ASSERT_NE(ShowAnalysis(), nullptr);
    // The return value is not checked here, since a disabled button need not take the click; what
    // counts is that no request arrives.
    harness::ClickControl(m_pView, IDC_ANALYSIS_RATE_ATTRIBUTES);
    harness::DeliverPosted();
    EXPECT_EQ(m_pFrame->rateRequests, 0) << "disabled without a result";

    AddEntry(4, {{'c', "competitive"}});
    // Runs the analysis again and opens the view again; the new entry enables the button through
    // this, not through being added.
    ASSERT_NE(ShowAnalysis(), nullptr);
    ASSERT_TRUE(Button()->IsWindowEnabled());
    ASSERT_TRUE(harness::ClickControl(m_pView, IDC_ANALYSIS_RATE_ATTRIBUTES));
    harness::DeliverPosted();
    // The counter was not reset, so 1 also confirms that the first click added nothing.
    EXPECT_EQ(m_pFrame->rateRequests, 1);
}

TEST_F(JournalAnalysisTest, TheTipsPointAtTheListsOfThePageShown)
{
    ASSERT_NE(m_pFrame, nullptr);
    AddWeek();
    ASSERT_NE(ShowAnalysis(), nullptr);
    // Shows the second page first, so that tips which pointed at the lists of page 0 regardless
    // would be noticed.
    ClickTab(1);
    // Takes the list positions of the page that is open at this moment, so it has to follow the
    // tab change.
    m_pView->SetupTipGuide();
    CTipGuide* guide = m_pView->GetTipGuide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->GetTipList(), m_pView->GetTips());
    EXPECT_STREQ(guide->GetTitle(), "Life Analysis");
    EXPECT_STREQ(guide->GetAction(), "continue");
    const struct {
        UINT list;
        const char* text;
    } tips[] = {{IDC_ANALYSIS_POSITIVE, "Your \\plain\\f4\\fs20\\b highest\\plain\\f4\\fs20  rated attributes."},
                {IDC_ANALYSIS_NEUTRAL, " \\plain\\f4\\fs20\\b Neutrally\\plain\\f4\\fs20  rated attributes."},
                {IDC_ANALYSIS_NEGATIVE, "Your \\plain\\f4\\fs20\\b lowest\\plain\\f4\\fs20  rated attributes."}};
    CJournalAnalysisPage* page = Sheet()->GetAnalysisPage(1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TipEntry& tip = m_pView->GetTips()[i];
        CRect rect;
        // The tips hold screen coordinates, so the list's rectangle is used as GetWindowRect gives
        // it, without the change to client coordinates made elsewhere.
        page->GetDlgItem(static_cast<int>(tips[i].list))->GetWindowRect(&rect);
        EXPECT_EQ(CRect(tip.rects[0]), rect);
        EXPECT_EQ(tip.rects[1].bottom, 0);
        // The tip points a third of the way into the list and at half its height: a list from x =
        // 300 to 420 gives x = 300 + 120 / 3 = 340.
        EXPECT_EQ(CPoint(tip.x, tip.y), CPoint(rect.left + rect.Width() / 3, rect.CenterPoint().y));
        EXPECT_EQ(tip.direction, 2);
        EXPECT_STREQ(tip.text, tips[i].text);
    }
    // The fourth entry has no tip but the end mark, which is how the guide's list is closed after
    // three.
    EXPECT_EQ(m_pView->GetTips()[3].direction, TipEntry::kEndDirection);

    // Tips from the frame's command: in pick mode a release over the
    // neutral list shows its tip.
    list_drag::Post(page->GetNeutralList(), QEvent::MouseButtonRelease, CPoint(10, 10), Qt::LeftButton, Qt::NoButton);
    // The release was posted first, so it is already waiting when the command starts the tips.
    EXPECT_TRUE(harness::SendCommand(m_pFrame, ID_HELP_TIPS));
    harness::DeliverPosted();
    // Index 1 is the neutral list's entry in the tip array, the list the release was aimed at.
    EXPECT_EQ(guide->GetCurrentTip(), 1);
    EXPECT_TRUE(guide->IsBalloonShown());
    // The balloon is taken down before the fixture closes the windows.
    guide->HideTip();
}

}   // namespace
