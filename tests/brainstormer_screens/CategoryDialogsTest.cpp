// The career category dialogs: the categories by match, a category's
// attributes and a career's attributes, with the marks beside the
// attributes the user weighted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "brainstormer/CareerTable.h"
#include "brainstormer/SearchCriteria.h"
#include "brainstormer/screens/CareerAttributesDlg.h"
#include "brainstormer/screens/CareerCategoriesDlg.h"
#include "brainstormer/screens/CategoryAttributesDlg.h"
#include "brainstormer/screens/CategoryListBox.h"
#include "framework/PointingCursor.h"
#include "framework/StockBrushes.h"
#include "generated/BrainstormerResources.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/BrainstormerIds.h"
#include "tests/support/ListBoxTexts.h"
#include "vocabulary/AttrTables.h"
#include "vocabulary/CareerCategory.h"

namespace {

// Opens the category dialogs modally under a script and checks the text, colours, layout and
// cursor they show. Each test prepares scores, criteria or a career record, registers a script
// with CScriptedDialogs for the dialog id it expects, and only then calls DoModal. The script
// reads the live windows and copies what it finds into locals of the test, and most checks follow
// once DoModal has returned. The helpers at the top turn captions and pixels into values that can
// be compared. The score constant here marks a category as eliminated, which the list shows as
// dashes in place of a percentage.
constexpr float kEliminated = -999.0f;

std::string WindowText(CWnd* wnd)
{
    // The text is copied out into a std::string, so the result outlives both this CString and the
    // window.
    CString text;
    wnd->GetWindowText(text);
    return text.GetString();
}

CString PanelCaption(CDialog& dlg, int id)
{
    // dynamic_cast gives null both for an absent control and for one of another class. Either way
    // the caller gets a marker text, so its comparison fails with a readable message and nothing
    // is called on a null pointer.
    auto* panel = dynamic_cast<CSSPNCtrl*>(dlg.GetDialogItem(id));
    return panel ? panel->GetCaption() : CString("(no panel)");
}

// The three colour tests take near-pure colours only. RGB(255, 0, 0) counts as red, but a text
// edge blended half with white, (255, 128, 128), does not, because its green is not below 60.
// Blended pixels therefore cannot report an ink that is not there.
bool IsRed(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60; }
bool IsBlue(COLORREF c) { return GetBValue(c) > 200 && GetRValue(c) < 60 && GetGValue(c) < 60; }
bool IsDark(COLORREF c) { return GetRValue(c) < 60 && GetGValue(c) < 60 && GetBValue(c) < 60; }

// The colours of the text in the rectangle of a window's client area:
// which of red, blue and black occur.
struct Inks {
    bool red = false, blue = false, black = false;
};
// Grabs the window once and then scans the rectangle pixel by pixel, with right and bottom
// excluded as usual for a CRect. The rectangle is in client coordinates and must lie inside the
// client area, since QImage::pixel gives no valid colour outside the image.
Inks InksIn(CWnd* wnd, const CRect& r)
{
    const QImage image = harness::GrabClient(wnd);
    Inks inks;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const QRgb p = image.pixel(x, y);
            // QRgb keeps red in the higher byte and COLORREF keeps it in the lowest, so the
            // channels are repacked. Using the raw value would swap red and blue.
            const COLORREF c = RGB(qRed(p), qGreen(p), qBlue(p));
            inks.red |= IsRed(c);
            inks.blue |= IsBlue(c);
            inks.black |= IsDark(c);
        }
    }
    return inks;
}

class CategoryDialogsTest : public testing::Test {
protected:
    // googletest calls this once, before the first test of the suite, so the resources, pictures
    // and brushes are in place before any dialog is made.
    static void SetUpTestSuite()
    {
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        RegisterBrainstormerResources();
        GetStockBrushes().CreateBrushes();
    }

    // Attribute criteria enabled with those {id, weight} items.
    static void Weigh(CRatingSummary& summary, std::vector<RatingItem> items)
    {
        // The vector is taken by value, so callers can pass a braced list and data() still gives a
        // writable pointer. The largest weight is not set here; a test that needs it sets
        // m_nMaxWeight itself.
        summary.SetItems(items.data(), static_cast<int>(items.size()));
        summary.m_bEnabled = TRUE;
    }

    // googletest builds a new fixture object for each test, so weights set in one test do not
    // reach another. The dialogs get a pointer to this object.
    CSearchCriteria m_criteria;
};

TEST_F(CategoryDialogsTest, CategoriesAreListedByPercentageWithTiesHigherIndexFirstAndEliminatedLast)
{
    // One score per category, and the position in the array is the category's index. Most scores
    // equal their index, so a line's percentage tells which category it came from: 15% is category
    // 15.
    float scores[16];
    for (int i = 0; i < 16; ++i)
        scores[i] = static_cast<float>(i);   // 0% ... 15%
    scores[3] = 40.0f;
    scores[9] = 40.0f;   // ties with 3: 9 comes first
    scores[5] = 100.0f;
    scores[0] = kEliminated;
    scores[12] = kEliminated;
    scores[7] = -3.0f;

    std::vector<std::string> lines;
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(CCareerCategoriesDlg::IDD, [&](CDialog& dlg) {
        auto* list = static_cast<CCareerCategoriesDlg&>(dlg).GetCategoryList();
        // Fills the list again from the test's own scores, replacing what the dialog worked out
        // from the criteria.
        CCategoryListBox::FillCategoryList(list, scores);
        lines = ListBoxTexts(list);
        return IDOK;
    });
    CCareerCategoriesDlg dlg(&m_criteria, "{\\rtf1 Career categories}", nullptr);
    dlg.DoModal();

    // An assertion that ends the test, because the lines below are read by index.
    ASSERT_EQ(lines.size(), 16u);
    // The numbers line up: two spaces before three digits, four before two
    // characters, six before one.
    EXPECT_EQ(lines[0], "  100%\tAcademic...");
    EXPECT_EQ(lines[1], "    40%\tLegal Practice...");
    EXPECT_EQ(lines[2], "    40%\tGeneral Detail...");
    EXPECT_EQ(lines[3], "    15%\tTechnical Detail...");
    EXPECT_EQ(lines[11], "      2%\tDesign...");
    EXPECT_EQ(lines[12], "      1%\tCreative...");
    EXPECT_EQ(lines[13], "    -3%\tHelping...");
    // The eliminated categories come after even a negative percentage. They stand in rising index
    // order, 0 before 12, the reverse of the order for equal percentages, and their names carry no
    // dots.
    EXPECT_EQ(lines[14], "     ---\tAnalytical");
    EXPECT_EQ(lines[15], "     ---\tResearch");
}

TEST_F(CategoryDialogsTest, PercentagesAreDrawnRedWhenNegativeBlackAtZeroAndBlueWhenPositive)
{
    float scores[16] = {};
    // Everything is eliminated first and three categories are then given scores, so the top four
    // lines are one of each kind: positive, zero, negative and eliminated.
    for (float& s : scores)
        s = kEliminated;
    scores[0] = 45.0f;
    scores[1] = 0.0f;
    scores[2] = -3.0f;

    Inks inks[4];
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(CCareerCategoriesDlg::IDD, [&](CDialog& dlg) {
        auto* list = static_cast<CCareerCategoriesDlg&>(dlg).GetCategoryList();
        CCategoryListBox::FillCategoryList(list, scores);
        harness::PumpFor(0);   // the list lays its new lines out from the loop
        for (int line = 0; line < 4; ++line) {
            CRect r;
            list->GetItemRect(line, &r);
            // The number and its "%" (the names begin 50 pixels right of the
            // line's left + 4).
            inks[line] = InksIn(list, CRect(r.left, r.top, r.left + 4 + 48, r.bottom));
        }
        harness::SavePng(&dlg, "/tmp/x/cat.png");
        return IDOK;
    });
    CCareerCategoriesDlg dlg(&m_criteria, "{\\rtf1 Career categories}", nullptr);
    dlg.DoModal();

    // Lines: 45% Analytical, 0% Creative, -3% Design, then the eliminated.
    EXPECT_TRUE(inks[0].blue);
    // The absence of the other colour is checked too. Finding blue alone would also pass if the
    // number were drawn partly in red.
    EXPECT_FALSE(inks[0].red);
    EXPECT_TRUE(inks[1].black);
    EXPECT_FALSE(inks[1].red || inks[1].blue);
    EXPECT_TRUE(inks[2].red);
    EXPECT_FALSE(inks[2].blue);
    EXPECT_TRUE(inks[3].black);
    EXPECT_FALSE(inks[3].red || inks[3].blue);
}

TEST_F(CategoryDialogsTest, ClickingAnEliminatedCategoryShowsTheEliminatedCategory)
{
    // An eliminating trait rules out the categories that list it:
    // Entrepreneurial, Legal Practice and Sales.
    Weigh(m_criteria.m_TraitSummary, {{36, -999}, {31, 2}});
    // The larger of the two weights given above; the eliminating -999 does not count towards it.
    m_criteria.m_TraitSummary.m_nMaxWeight = 2;

    std::vector<std::string> lines;
    std::string caption, description;
    // Starts at -1, so the checks for zero fail if the second dialog's script never runs.
    int listCounts[3] = {-1, -1, -1};
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(CCareerCategoriesDlg::IDD, [&](CDialog& dlg) {
        auto* list = static_cast<CCareerCategoriesDlg&>(dlg).GetCategoryList();
        // Here the list keeps the lines the dialog made from the criteria; the test supplies no
        // scores.
        lines = ListBoxTexts(list);
        CRect r;
        list->GetItemRect(list->GetCount() - 1, &r);
        // GetItemRect answers in the list's coordinates, while the click is given in the dialog's,
        // so the rectangle is mapped before its centre is used.
        list->MapWindowPoints(&dlg, &r);
        EXPECT_TRUE(harness::Click(&dlg, r.CenterPoint()));
        return IDOK;
    });
    // The click in the first script opens this dialog while the first is still up. Its script has
    // to be registered before DoModal, which does not return until the first dialog closes.
    dialogs.AnswerOnce(CCategoryAttributesDlg::IDD, [&](CDialog& dlg) {
        auto& attributes = static_cast<CCategoryAttributesDlg&>(dlg);
        caption = WindowText(&dlg);
        description = PanelCaption(dlg, IDC_CATEGORY_DESCRIPTION).GetString();
        listCounts[0] = attributes.m_lbActivities.GetCount();
        listCounts[1] = attributes.m_lbTraits.GetCount();
        listCounts[2] = attributes.m_lbContexts.GetCount();
        return IDOK;
    });
    CCareerCategoriesDlg dlg(&m_criteria, "{\\rtf1 Career categories}", nullptr);
    dlg.DoModal();

    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[13], "     ---\tEntrepreneurial");
    EXPECT_EQ(lines.back(), "     ---\tSales");
    // The order of the ids shows that the second dialog was opened after the category list, by the
    // click.
    EXPECT_EQ(dialogs.Opened(), (std::vector<UINT>{IDD_CAREER_CATEGORIES, IDD_CATEGORY_ATTRIBUTES}));
    EXPECT_EQ(caption, "Eliminated Career Category");
    EXPECT_EQ(description,
              "This category of careers is eliminated because it lacked required attributes or included attributes "
              "which eliminate a career.");
    for (int count : listCounts)
        EXPECT_EQ(count, 0);
}

TEST_F(CategoryDialogsTest, ListsAreDisabledByTheCriteriaOnlyWhenOpenedFromTheSearch)
{
    Weigh(m_criteria.m_ActivitySummary, {{13, 2}});
    Weigh(m_criteria.m_TraitSummary, {{31, 1}});
    m_criteria.m_ContextSummary.m_bEnabled = FALSE;   // work contexts not asked for

    // Both passes use the same criteria, so the last constructor argument alone accounts for any
    // difference in the enabled states.
    for (BOOL fromSearch : {TRUE, FALSE}) {
        SCOPED_TRACE(fromSearch ? "from the search" : "from the Attribute Ratings results");
        std::string caption;
        BOOL enabled[6] = {};
        harness::CScriptedDialogs dialogs;
        dialogs.AnswerOnce(CCategoryAttributesDlg::IDD, [&](CDialog& dlg) {
            caption = WindowText(&dlg);
            // The ids go in pairs, a list and then its caption, so slots 4 and 5 belong to the
            // work contexts.
            int i = 0;
            for (int id : {IDC_ATTR_ACTIVITIES, IDC_ATTR_ACTIVITIES_CAPTION, IDC_ATTR_TRAITS, IDC_ATTR_TRAITS_CAPTION,
                           IDC_ATTR_CONTEXTS, IDC_ATTR_CONTEXTS_CAPTION})
                enabled[i++] = dlg.GetDialogItem(id)->IsWindowEnabled();
            return IDOK;
        });
        CCategoryAttributesDlg dlg("Creative...", &m_criteria, nullptr, fromSearch);
        dlg.DoModal();

        // The trailing dots of "Creative..." are dropped when the name goes into the caption.
        EXPECT_EQ(caption, "Attributes for Creative Careers");
        EXPECT_TRUE(enabled[0] && enabled[1] && enabled[2] && enabled[3]);
        // The contexts are switched off in the criteria. From the search (TRUE) the expected state
        // is therefore 0, and from the results (FALSE) it is 1, although the criteria are the
        // same.
        EXPECT_EQ(enabled[4], !fromSearch);
        EXPECT_EQ(enabled[5], !fromSearch);
    }
}

TEST_F(CategoryDialogsTest, PositiveAttributesGetThePlusNegativeTheMinusAndNeutralNoMark)
{
    // Creative: activities 13 abstract thinking, 17 concentrating, 14
    // attention to details.
    Weigh(m_criteria.m_ActivitySummary, {{17, 0}, {13, 2}, {14, -1}});

    COLORREF marks[3] = {};
    COLORREF legend[2] = {};
    std::vector<std::string> lines;
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(CCategoryAttributesDlg::IDD, [&](CDialog& dlg) {
        auto& attributes = static_cast<CCategoryAttributesDlg&>(dlg);
        // Carries out any pending paint at once, so that the pixels read below show the finished
        // dialog.
        dlg.UpdateWindow();
        lines = ListBoxTexts(&attributes.m_lbActivities);
        for (int line = 0; line < 3; ++line) {
            CRect r;
            attributes.m_lbActivities.GetItemRect(line, &r);
            attributes.m_lbActivities.MapWindowPoints(&dlg, &r);
            // The middle of the mark's left column.
            const int x = r.left - attributes.GetMarkSize().cx - 2 + 1;
            // The mark lies left of the list, so the pixel is taken from the dialog. With a line
            // starting at 100 and a mark 9 wide, x is 90. Halfway down the line both a plus and a
            // minus have ink.
            marks[line] = harness::PixelAt(&dlg, CPoint(x, r.top + r.Height() / 2));
        }
        int i = 0;
        for (int id : {IDC_ATTR_LEGEND_PLUS, IDC_ATTR_LEGEND_MINUS}) {
            CRect r;
            dlg.GetDialogItem(id)->GetWindowRect(&r);
            dlg.ScreenToClient(&r);
            // The same column as for the lines: -2 + 1 there is -1 here.
            legend[i++] = harness::PixelAt(&dlg, CPoint(r.left - attributes.GetMarkSize().cx - 1, r.CenterPoint().y));
        }
        return IDOK;
    });
    CCategoryAttributesDlg dlg("Creative...", &m_criteria, nullptr, FALSE);
    dlg.DoModal();

    // The colours are checked by line number, so the test stops here if the lines are in another
    // order.
    ASSERT_EQ(lines, (std::vector<std::string>{"abstract thinking...", "concentrating...", "attention to details..."}));
    EXPECT_TRUE(IsBlue(marks[0])) << std::hex << marks[0];
    EXPECT_EQ(marks[1], g_StockColors[SC_OFFWHITE]) << std::hex << marks[1];
    EXPECT_TRUE(IsRed(marks[2])) << std::hex << marks[2];
    EXPECT_TRUE(IsBlue(legend[0])) << std::hex << legend[0];
    EXPECT_TRUE(IsRed(legend[1])) << std::hex << legend[1];
}

TEST_F(CategoryDialogsTest, HowIMatchListsTheCareersAttributesAndBothStylesOfAnEvenPair)
{
    CareerRecord career{};
    career.category = 12;   // Research
    // Four pairs of opposite styles. The even pair 50/50 lists both names, and each other pair
    // only the larger: 70 over 30 gives Sensing, 80 over 20 Feeling, 60 over 40 Perception.
    const LONG styles[8] = {50, 50, 70, 30, 20, 80, 40, 60};
    std::memcpy(career.stylePercent, styles, sizeof styles);
    // Each id list here ends with 98, which gets no line: {92, 91, 98} shows two types and {83,
    // 98} one interest.
    const LONG codes[] = {92, 91, 98};
    const LONG interests[] = {83, 98};
    std::memcpy(career.codeIds, codes, sizeof codes);
    std::memcpy(career.interestIds, interests, sizeof interests);
    // One array holds three lists, each starting CAREER_MERGED_LIST entries after the last:
    // activities, traits, contexts. Only the entries up to each 98 are filled in, so a reader has
    // to stop there.
    int merged[CAREER_MERGED_INTS];
    const int activities[] = {16, 13, 98};
    const int traits[] = {35, 98};
    const int contexts[] = {62, 98};
    std::memcpy(merged, activities, sizeof activities);
    std::memcpy(merged + CAREER_MERGED_LIST, traits, sizeof traits);
    std::memcpy(merged + 2 * CAREER_MERGED_LIST, contexts, sizeof contexts);
    Weigh(m_criteria.m_InterestSummary, {{83, 1}});
    m_criteria.m_PTypeSummary.m_bEnabled = FALSE;

    std::string caption;
    CString category;
    std::vector<std::string> styleLines, typeLines, interestLines, activityLines;
    // Both flags start at the opposite of what is expected, so a script that never ran would fail
    // the checks.
    BOOL stylesEnabled = TRUE, interestsEnabled = FALSE;
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(CCareerAttributesDlg::IDD, [&](CDialog& dlg) {
        auto& how = static_cast<CCareerAttributesDlg&>(dlg);
        caption = WindowText(&dlg);
        category = PanelCaption(dlg, IDC_CAREER_CATEGORY_NAME);
        styleLines = ListBoxTexts(&how.m_lbStyles);
        typeLines = ListBoxTexts(&how.m_lbTypes);
        interestLines = ListBoxTexts(&how.m_lbInterests);
        activityLines = ListBoxTexts(&how.m_lbActivities);
        stylesEnabled =
            how.m_lbStyles.IsWindowEnabled() && dlg.GetDialogItem(IDC_ATTR_STYLES_CAPTION)->IsWindowEnabled();
        interestsEnabled = how.m_lbInterests.IsWindowEnabled();
        return IDOK;
    });
    CCareerAttributesDlg dlg(career, "Astronomer", merged, &m_criteria, nullptr);
    dlg.DoModal();

    EXPECT_EQ(caption, "Astronomer Attributes");
    EXPECT_STREQ(category, "Research");
    EXPECT_EQ(styleLines, (std::vector<std::string>{"Extraversion...", "Introversion...", "Sensing...", "Feeling...",
                                                    "Perception..."}));
    EXPECT_EQ(typeLines, (std::vector<std::string>{"Investigative...", "Realistic..."}));
    EXPECT_EQ(interestLines, (std::vector<std::string>{"Science..."}));
    EXPECT_EQ(activityLines, (std::vector<std::string>{"analyzing...", "abstract thinking..."}));
    EXPECT_FALSE(stylesEnabled);
    EXPECT_TRUE(interestsEnabled);
}

// Where a control of the dialog lies in its client area.
CRect ClientRectOf(CDialog& dlg, int id)
{
    // GetWindowRect answers in screen coordinates, so the result is shifted into the dialog's. The
    // id must name an existing control, as the pointer is used unchecked.
    CRect r;
    dlg.GetDialogItem(id)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    return r;
}

TEST_F(CategoryDialogsTest, TheListsShrinkToTheirLinesAndTheLegendAndCloseFollowThem)
{
    struct Layout {
        int listHeights[3] = {};
        int lines[3] = {};
        int itemHeight = 0;
        int lowestList = 0, gap = 0, legendPlus = 0, legendMinus = 0, plusBottom = 0, minusBottom = 0;
        int closeBottom = 0, closeRight = 0;
        CRect client;
    } shown;
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(CCategoryAttributesDlg::IDD, [&](CDialog& dlg) {
        auto& attributes = static_cast<CCategoryAttributesDlg&>(dlg);
        int i = 0;
        // The casts give the three lists one common pointer type, which the braced list needs for
        // the loop to deduce its element.
        for (CListBox* list :
             {static_cast<CListBox*>(&attributes.m_lbActivities), static_cast<CListBox*>(&attributes.m_lbTraits),
              static_cast<CListBox*>(&attributes.m_lbContexts)}) {
            const CRect r = ClientRectOf(dlg, list->GetDlgCtrlID());
            shown.listHeights[i] = r.Height();
            shown.lines[i++] = list->GetCount();
            // An empty list has no height, so its bottom equals its top and the longest list
            // decides the value.
            shown.lowestList = std::max(shown.lowestList, static_cast<int>(r.bottom));
        }
        shown.itemHeight = attributes.m_lbActivities.GetItemHeight(0);
        // The space between the description frame and the captions is measured, not assumed. If
        // the frame ends at 100 and the captions start at 110, the gap is 10, and lists reaching
        // down to 200 put the legend at 210.
        shown.gap = ClientRectOf(dlg, IDC_ATTR_ACTIVITIES_CAPTION).top -
                    ClientRectOf(dlg, IDC_CATEGORY_DESCRIPTION_FRAME).bottom;
        shown.legendPlus = ClientRectOf(dlg, IDC_ATTR_LEGEND_PLUS).top;
        shown.plusBottom = ClientRectOf(dlg, IDC_ATTR_LEGEND_PLUS).bottom;
        shown.legendMinus = ClientRectOf(dlg, IDC_ATTR_LEGEND_MINUS).top;
        shown.minusBottom = ClientRectOf(dlg, IDC_ATTR_LEGEND_MINUS).bottom;
        shown.closeBottom = ClientRectOf(dlg, IDOK).bottom;
        shown.closeRight = ClientRectOf(dlg, IDOK).right;
        dlg.GetClientRect(&shown.client);
        return IDOK;
    });
    // Analytical: four activities, one trait, no contexts.
    CCategoryAttributesDlg dlg("Analytical...", &m_criteria, nullptr, FALSE);
    dlg.DoModal();

    EXPECT_EQ(shown.lines[0], 4);
    EXPECT_EQ(shown.lines[1], 1);
    EXPECT_EQ(shown.lines[2], 0);
    // Each list holds its lines whole (and its frame); an empty one is gone.
    EXPECT_GE(shown.listHeights[0], 4 * shown.itemHeight);
    EXPECT_LE(shown.listHeights[0], 4 * shown.itemHeight + 4);
    EXPECT_GE(shown.listHeights[1], shown.itemHeight);
    EXPECT_LE(shown.listHeights[1], shown.itemHeight + 4);
    EXPECT_EQ(shown.listHeights[2], 0);
    EXPECT_GT(shown.gap, 0);
    EXPECT_EQ(shown.legendPlus, shown.lowestList + shown.gap);
    EXPECT_EQ(shown.legendMinus, shown.plusBottom);
    // Close keeps the template's margin to the right edge, and the same
    // margin to the new bottom.
    const int margin = shown.client.right - shown.closeRight;
    EXPECT_GT(margin, 0);
    EXPECT_EQ(shown.client.bottom - shown.closeBottom, margin);
    // Taken with the check before it, this puts the bottom of Close level with the bottom of the
    // minus legend.
    EXPECT_EQ(shown.client.bottom, shown.minusBottom + margin);
}

TEST_F(CategoryDialogsTest, TheCategoryLinesShowThePointingCursor)
{
    // Without the registered cursor there is no meaningful handle to compare with, so the test
    // ends here if this fails.
    ASSERT_TRUE(RegisterPointingCursor());
    const HCURSOR pointing = AfxLoadCursor(IDC_POINTING_HAND);
    HCURSOR overLine = nullptr;
    BOOL besideList = TRUE;
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(CCareerCategoriesDlg::IDD, [&](CDialog& dlg) {
        auto* list = static_cast<CCareerCategoriesDlg&>(dlg).GetCategoryList();
        CRect line;
        list->GetItemRect(2, &line);
        list->MapWindowPoints(&dlg, &line);
        // Sets the arrow first, so that a pointing hand seen afterwards can only have been set by
        // the mouse move.
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        harness::MoveMouse(&dlg, line.CenterPoint());
        overLine = GetCursor();
        // Beside the list, over the explanation's side of the dialog.
        harness::MoveMouse(&dlg, CPoint(ClientRectOf(dlg, IDOK).left - 4, ClientRectOf(dlg, IDOK).top - 4));
        // Called directly for its result: FALSE says that the mouse is not over a line and the
        // cursor is left to others.
        besideList = CCategoryListBox::SetCategoryListCursor(list, &dlg);
        return IDOK;
    });
    CCareerCategoriesDlg dlg(&m_criteria, "{\\rtf1 Career categories}", nullptr);
    dlg.DoModal();

    EXPECT_EQ(overLine, pointing);
    EXPECT_FALSE(besideList);
}

}   // namespace
