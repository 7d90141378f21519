/*
 * Shows the main screen's five component buttons, opens components through CTestLauncher and
 * prints the stored results as one report. A button click and its menu command share a handler,
 * which ends in OpenComponent. For printing, OnPreparePrinting asks which parts are wanted and
 * keeps the answers in members, OnBeginPrinting resets the section counter, and OnPrint prints a
 * page through PrintBody, which moves the counter on or tells the printer it is done. The printing
 * methods read the current account and carry the vertical position along in rect->top or as a
 * returned y.
 */
#include "app/screens/BkgndView.h"

#include <algorithm>
#include <utility>

#include "analyzer/AnalysisLine.h"
#include "app/AccountDoc.h"
#include "app/screens/TestLauncher.h"
#include "framework/CurrentAccount.h"
#include "framework/DIB.h"
#include "framework/NumberedLine.h"
#include "framework/ResultsPrintDlg.h"
#include "framework/SerialFrame.h"
#include "framework/StockBrushes.h"
#include "generated/MainScreenResources.h"
#include "generated/ShellPictures.h"
#include "platform/base/MessageBox.h"
#include "platform/base/WaitCursor.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/core/CmdUI.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/print/PrintInfo.h"
#include "resources/FrameworkIds.h"
#include "resources/ShellIds.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"
#include "vocabulary/CareerCategory.h"

IMPLEMENT_DYNCREATE(CBkgndView, CFormViewEx)

BEGIN_MESSAGE_MAP(CBkgndView, CFormViewEx)
    ON_BN_CLICKED(CBkgndView::kPlaneButton, OnPlaneFlight)
    ON_COMMAND(ID_COMPONENT_PLANE, OnPlaneFlight)
    ON_BN_CLICKED(CBkgndView::kPTypeButton, OnPersonalityType)
    ON_COMMAND(ID_COMPONENT_PTYPE, OnPersonalityType)
    ON_BN_CLICKED(CBkgndView::kAnalyzerButton, OnLifeAnalyzer)
    ON_COMMAND(ID_COMPONENT_JOURNAL, OnLifeAnalyzer)
    ON_BN_CLICKED(CBkgndView::kSearchButton, OnCareerBrainstormer)
    ON_COMMAND(ID_COMPONENT_SEARCH, OnCareerBrainstormer)
    ON_BN_CLICKED(CBkgndView::kAttributesButton, OnAttributeRatings)
    ON_COMMAND(ID_COMPONENT_ATTRIBUTES, OnAttributeRatings)
    ON_MESSAGE(WM_OPEN_ATTRIBUTES, OnOpenAttributes)
    ON_WM_CTLCOLOR()
    ON_COMMAND(ID_USER_PRINT_RESULTS, PrintResults)
    ON_UPDATE_COMMAND_UI(ID_USER_PRINT_RESULTS, OnUpdatePrintResults)
END_MESSAGE_MAP()

namespace {

// The labels set in Arial (the others keep the dialog font).
constexpr UINT kArialLabels[] = {IDC_BKGND_HEADING, IDC_BKGND_ANALYZER_LABEL, IDC_BKGND_SEARCH_LABEL};

constexpr const char kResultsTitle[] = "Test Results";

// The level captions of each rating list, for +2, +1, 0, -1 and -2.
constexpr const char* kTraitCaptions[] = {
    "I'm almost always:", "I'm often:", "I'm sometimes:", "I'm infrequently:", "I'm almost never:"};
constexpr const char* kActivityCaptions[] = {
    "I'm very good at AND love:", "I'm good at AND like:", "I'm fair at OR neutral to:", "I'm not good at OR avoid:",
    "I'm bad at OR hate:"};
constexpr const char* kContextCaptions[] = {
    "I love work that('s):", "I like work that('s):", "I'm neutral to work that('s):", "I avoid work that('s):",
    "I hate work that('s):"};

// The three columns of the Attribute Ratings and of the Life Analysis:
// the column width for the rectangle and the gap between columns.
int ColumnWidth(const CRect& rect, int gap) { return rect.Width() / 3 - (2 * gap) / 3; }

}   // namespace

CBkgndView::CBkgndView() : CFormViewEx(IDD, kTopLeftPlaceholder) {}

CBkgndView::~CBkgndView() = default;

void CBkgndView::RegisterResources()
{
    RegisterMainScreenResources();
    RegisterShellPictures();
}

void CBkgndView::DoDataExchange(CDataExchange* pDX) { CFormViewEx::DoDataExchange(pDX); }

void CBkgndView::OnInitialUpdate()
{
    CFormViewEx::OnInitialUpdate();

    m_btnPlane.AutoLoad(kPlaneButton, this);
    m_btnPType.AutoLoad(kPTypeButton, this);
    m_btnAnalyzer.AutoLoad(kAnalyzerButton, this);
    m_btnSearch.AutoLoad(kSearchButton, this);
    m_btnAttributes.AutoLoad(kAttributesButton, this);

    // The search button gets no kind here, and RefreshButtons leaves it out as well.
    m_btnPlane.SetKind(TEST_PLANE);
    m_btnPType.SetKind(TEST_PERSONALITY);
    m_btnAnalyzer.SetKind(TEST_ANALYZER);
    m_btnAttributes.SetKind(TEST_ATTRIBUTES);

    // The view owns the picture and the button gets a plain pointer to it. Loading it once keeps
    // that pointer valid if this method runs again.
    if (!m_pPicture)
        m_pPicture.reset(LoadDIB(kPTypePicture));
    m_btnPType.SetPicture(m_pPicture.get(), this, kPTypePictureX, kPTypePictureY);

    for (UINT id : kArialLabels)
        if (auto* label = dynamic_cast<CSSPNCtrl*>(GetDlgItem(id)))
            label->SetFont(GetStockBrushes().GetFont(0));

    // The handle test keeps a placeholder from being subclassed a second time when the view is
    // initialised again.
    if (!m_topLeft.GetSafeHwnd())
        m_topLeft.SubclassDlgItem(kTopLeftPlaceholder, this);
    if (!m_bottomRight.GetSafeHwnd())
        m_bottomRight.SubclassDlgItem(kBottomRightPlaceholder, this);
    if (m_topLeft.GetSafeHwnd())
        m_topLeft.ShowWindow(SW_HIDE);
    if (m_bottomRight.GetSafeHwnd()) {
        m_bottomRight.ShowWindow(SW_HIDE);
        m_bottomRight.SetFocus();
    }
}

int CBkgndView::GetHelpID() { return IDD; }

void CBkgndView::OnDraw(CDC* pDC)
{
    // The off-screen buffer only serves the Personality Type button's
    // portrait: the view shows nothing of it.
    if (!pDC)
        return;
    // Resetting both origins makes the fill start at the client area's corner whatever the scroll
    // position. SaveDC and RestoreDC give the caller its own mapping back.
    const int saved = pDC->SaveDC();
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    CRect client;
    GetClientRect(&client);
    CBrush* brush = CBrush::FromHandle(SendCtlColor(this, pDC, CTLCOLOR_DLG));
    if (brush && !brush->IsNull())
        pDC->FillRect(&client, brush);
    pDC->RestoreDC(saved);
}

void CBkgndView::RefreshButtons()
{
    for (CTestButton* button : {&m_btnPlane, &m_btnPType, &m_btnAnalyzer, &m_btnAttributes})
        if (button->GetSafeHwnd())
            button->Invalidate();
    UpdateWindow();
}

CTestButton* CBkgndView::GetButton(UINT controlId)
{
    switch (controlId) {
    case kPlaneButton: return &m_btnPlane;
    case kPTypeButton: return &m_btnPType;
    case kAnalyzerButton: return &m_btnAnalyzer;
    case kSearchButton: return &m_btnSearch;
    case kAttributesButton: return &m_btnAttributes;
    default: return nullptr;
    }
}

// The common end of the opening methods and button handlers. A null viewClass and an index of -1
// name no particular view or tab. Null comes back when there is no such launcher or it opens no
// frame, which the callers that return BOOL turn into FALSE.
CSerialFrame* CBkgndView::OpenComponent(int launcher, const CRuntimeClass* viewClass, int index, BOOL returnWhenDone)
{
    CWaitCursor wait;
    CTestLauncher* opener = CTestLauncher::Get(launcher);
    if (!opener)
        return nullptr;
    CSerialFrame* frame = opener->Open(viewClass, index);
    // The callback captures nothing and closes the frame it is given, so it does not depend on
    // this view still existing.
    if (frame && returnWhenDone)
        frame->SetCompletionCallback([](CSerialFrame* done) { done->CloseFrame(); });
    return frame;
}

BOOL CBkgndView::OpenPersonalityType(BOOL returnWhenDone)
{
    // The question screen comes with the component; without it the
    // component opens on its first view.
    return OpenComponent(LAUNCHER_PTYPE, CRuntimeClass::FromName("CPTypeDlg"), -1, returnWhenDone) != nullptr;
}

BOOL CBkgndView::OpenPlaneFlight(const CRuntimeClass* viewClass, BOOL returnWhenDone)
{
    return OpenComponent(LAUNCHER_PLANE, viewClass, -1, returnWhenDone) != nullptr;
}

BOOL CBkgndView::OpenAttributeRatings(int tab, BOOL returnWhenDone)
{
    return OpenComponent(LAUNCHER_ATTRIBUTES, CRuntimeClass::FromName("CAttributesView"), tab, returnWhenDone) !=
           nullptr;
}

void CBkgndView::OnPlaneFlight() { OpenPlaneFlight(CRuntimeClass::FromName("CIntroViewPlane"), FALSE); }

void CBkgndView::OnPersonalityType() { OpenComponent(LAUNCHER_PTYPE, nullptr, -1, FALSE); }

void CBkgndView::OnLifeAnalyzer() { OpenComponent(LAUNCHER_JOURNAL, nullptr, -1, FALSE); }

void CBkgndView::OnCareerBrainstormer() { OpenComponent(LAUNCHER_SEARCH, nullptr, -1, FALSE); }

void CBkgndView::OnAttributeRatings() { OpenComponent(LAUNCHER_ATTRIBUTES, nullptr, -1, FALSE); }

LRESULT CBkgndView::OnOpenAttributes(WPARAM, LPARAM)
{
    OpenAttributeRatings(0, FALSE);
    return 0;
}

HBRUSH CBkgndView::OnCtlColor(CDC* pDC, CWnd*, UINT)
{
    // Text is drawn on the same dark grey that the returned brush paints, so no differently
    // coloured boxes appear behind the labels.
    if (pDC)
        pDC->SetBkColor(g_StockColors[SC_DK_GRAY]);
    return GetStockBrushes().GetBrushHandle(SC_DK_GRAY);
}

// Printing the test results ---------------------------------------------

int ScaleMarkerX(int scoreA, int scoreB, const CRect& scale)
{
    // Half the scale stands for a difference of 40 points, and a larger one runs past the end.
    // With a width of 400, half is 200 and step is 5: scores 12 and 8 give left + 180, while 8 and
    // 12 give left + 221. The extra 1 on the right makes up for the centre rule, which is drawn
    // one pixel left of the middle.
    const int half = scale.Width() / 2;
    const double step = half / 40.0;
    if (scoreA > scoreB)
        return static_cast<int>(scale.left + half - step * (scoreA - scoreB));
    return static_cast<int>(scale.left + half + 1 + step * (scoreB - scoreA));
}

BOOL MatchesAnalysisClass(float score, int analysisClass)
{
    // Just the sign of the result counts, so a result of 2 would match class 1 as a result of 1
    // does. A score therefore belongs to exactly one of the three groups and is not printed twice.
    const int found = ClassifyAnalysisValue(score, TRUE);
    switch (analysisClass) {
    case 0: return found == 0;
    case 1: return found > 0;
    case -1: return found < 0;
    default: return FALSE;
    }
}

void CBkgndView::PrintResults() { OnFilePrint(); }

void CBkgndView::OnUpdatePrintResults(CCmdUI* pCmdUI)
{
    const CAccountDoc* account = GetCurrentAccount();
    // One printable part is enough to enable the command; the dialog in OnPreparePrinting then
    // learns which parts are available.
    pCmdUI->Enable(account && (account->IsComplete(TEST_PLANE) || account->IsComplete(TEST_PERSONALITY) ||
                               account->IsComplete(TEST_ATTRIBUTES) || account->GetEntryCount() != 0));
}

BOOL CBkgndView::OnPreparePrinting(CPrintInfo* pInfo)
{
    const CAccountDoc* account = GetCurrentAccount();
    if (!account)
        return FALSE;
    // Either Plane Flight list is worth printing on its own.
    const BOOL planeAvail = !account->m_Interests.IsEmpty() || !account->m_OccCode.IsEmpty();
    CResultsPrintDlg dlg(planeAvail, account->IsComplete(TEST_PERSONALITY), account->IsComplete(TEST_ATTRIBUTES),
                         account->GetEntryCount() != 0);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    // The choices go into members because the dialog is gone by the time PrintBody needs them,
    // page by page.
    m_bPrintPlane = dlg.m_bPlane;
    m_bPrintPType = dlg.m_bPType;
    m_bPrintAttributes = dlg.m_bAttributes;
    m_bPrintJournal = dlg.m_bJournal;
    // With every box cleared the job is dropped here, before a page is started.
    if (!(m_bPrintPlane || m_bPrintPType || m_bPrintAttributes || m_bPrintJournal))
        return FALSE;
    // The preview flag is set for this one call. Under MFC's rules DoPreparePrinting then takes
    // the default printer without showing a print dialog of its own. It is cleared afterwards so
    // that the job itself does not count as a preview.
    pInfo->m_bPreview = TRUE;
    const BOOL ok = DoPreparePrinting(pInfo);
    pInfo->m_bPreview = FALSE;
    return ok;
}

void CBkgndView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    m_printer.BeginPrinting(pDC, pInfo);
    pInfo->m_nCurPage = 1;
    // A new job starts at the first section, wherever the last one stopped.
    m_nPrintSection = 0;
}

void CBkgndView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CFormViewEx::OnPrepareDC(pDC, pInfo);
    // The number of pages is not known beforehand, so the printer's done mark ends the job.
    // PrintBody sets it while printing a page, and this line reads it before the next. pInfo is
    // null when the view is prepared for the screen.
    if (pInfo)
        pInfo->m_bContinuePrinting = !m_printer.IsDone();
}

// Header, body and footer share one page rectangle, passed by pointer, so the order of the calls
// matters: the body starts from the rectangle as the header leaves it.
void CBkgndView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    CRect page;
    m_printer.GetPageRect(pDC, &page);
    const int margin = m_printer.InchesToPixels(0.1f);
    page.left += margin;
    page.right -= margin;
    m_printer.PrintHeader(&page, kResultsTitle);
    PrintBody(&page);
    m_printer.PrintFooter(&page, pInfo);
}

void CBkgndView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    m_printer.DeleteFonts();
    CFormViewEx::OnEndPrinting(pDC, pInfo);
}

// m_nPrintSection is the section to start with on this page; a case whose part was not chosen
// falls through to the next. With Plane Flight, attributes and journal chosen, page 1 runs cases 0
// to 2 and leaves 3, page 2 prints the ratings and leaves 4, and page 3 prints the Life Analysis
// and ends the job. With Plane Flight alone, the first page falls through to the final SetDone.
void CBkgndView::PrintBody(CRect* page)
{
    // Page 1 holds whatever comes before the career categories; the
    // attribute ratings and the Life Analysis after them get a page each.
    switch (m_nPrintSection) {
    case 0:
        if (m_bPrintPlane) {
            CRect both(*page);
            const int sixth = page->Width() / 6;
            // Two equal columns in the middle two thirds: a page from 0 to 600 gives 100 to 500,
            // with the interests from 100 to 300 and the code from 300 to 500. When the width is
            // odd, the spare pixel stays between them.
            both.DeflateRect(sixth, 0);
            CRect interests(both.left, both.top, both.left + both.Width() / 2, both.bottom);
            CRect code(both.right - interests.Width(), both.top, both.right, both.bottom);
            PrintInterests(&interests);
            PrintOccupationalCode(&code);
            // The interests are the longer column; without them the code
            // must not be printed over.
            page->top = m_printer.LinesDown(std::max(interests.top, code.top), 1.0f);
        }
        [[fallthrough]];
    case 1:
        if (m_bPrintPType) {
            // The narrower margins apply to a copy, and just its top goes back to the page, so the
            // sections below keep the full width.
            CRect type(*page);
            type.DeflateRect(m_printer.InchesToPixels(0.66f), 0);
            PrintPersonalityType(&type);
            page->top = m_printer.LinesDown(type.top, 1.5f);
        }
        [[fallthrough]];
    case 2:
        if (m_bPrintAttributes) {
            PrintCareerCategories(page);
            // The ratings start on a new page even when the account has no category lines and
            // nothing was printed here.
            m_nPrintSection = 3;
            return;
        }
        [[fallthrough]];
    case 3:
        if (m_bPrintAttributes) {
            CRect ratings(*page);
            ratings.DeflateRect(m_printer.InchesToPixels(0.33f), 0);
            PrintAttributeRatings(&ratings);
            if (m_bPrintJournal)
                m_nPrintSection = 4;
            else
                m_printer.SetDone();
            return;
        }
        [[fallthrough]];
    case 4:
        if (m_bPrintJournal) {
            page->DeflateRect(m_printer.InchesToPixels(0.33f), 0);
            PrintLifeAnalysis(page);
        }
        m_printer.SetDone();
        return;
    default: m_printer.SetDone(); return;
    }
}

BOOL CBkgndView::PrintInterests(CRect* rect)
{
    const CAccountDoc* account = GetCurrentAccount();
    if (!account || account->m_Interests.IsEmpty())
        return FALSE;
    // The spaces around the word count in the measured width, so the rule below runs well past the
    // visible text.
    const char* heading = "                Interests                ";
    const int width = m_printer.GetTextSize(heading, CReportPrinter::FONT_BOLD).cx;
    m_printer.PrintText(rect->left, rect->top, heading, CReportPrinter::FONT_BOLD);
    // rect->top is the running position: it moves down with each printed item, and PrintBody reads
    // it afterwards to find where the next section may start.
    rect->top = m_printer.LinesDown(rect->top, 1.0f);
    m_printer.DrawHorzRule(rect->left, rect->left + width, rect->top);
    rect->top = m_printer.LinesDown(rect->top, 0.5f);

    m_printer.SelectFont(CReportPrinter::FONT_NORMAL);
    CDC* dc = m_printer.GetDC();
    const int x = rect->left + m_printer.InchesToPixels(0.16f);
    const int tab = m_printer.InchesToPixels(0.083f);
    const CAttrTable table(g_InterestTable);
    const CRatingList& interests = account->m_Interests;
    for (int i = 0; i < interests.GetCount(); ++i) {
        // A damaged account may hold an id no interest has: left out, its
        // place in the order kept.
        const char* name = table.NameFromId(interests.GetItem(i).id);
        if (!name)
            continue;
        char line[256];
        FormatNumberedLine(i + 1, name, line);
        // The tab stop is measured from x, the last argument, and not from the page's edge, so the
        // tabbed text lines up wherever the column stands.
        dc->TabbedTextOut(x, rect->top, line, 1, &tab, x);
        rect->top = m_printer.LinesDown(rect->top, 1.25f);
    }
    m_printer.RestoreFont();
    return TRUE;
}

BOOL CBkgndView::PrintOccupationalCode(CRect* rect)
{
    const CAccountDoc* account = GetCurrentAccount();
    if (!account || account->m_OccCode.IsEmpty())
        return FALSE;
    m_printer.PrintCentered("Occupational Personality Code", CReportPrinter::FONT_BOLD, *rect);
    rect->top = m_printer.LinesDown(rect->top, 1.0f);
    m_printer.DrawHorzRule(rect->left, rect->right, rect->top);
    rect->top = m_printer.LinesDown(rect->top, 0.5f);

    // The names line up under the heading's middle, as wide as the longest
    // preference name would be.
    const int x =
        rect->left + rect->Width() / 2 - m_printer.GetTextSize("Extraversion", CReportPrinter::FONT_BOLD).cx / 2;
    const CAttrTable table(g_TypeTable);
    const CRatingList& code = account->m_OccCode;
    // At most the first three entries are looked at. One with an unknown id still uses up its
    // place but takes no line: if the second is unknown, the first and third are printed directly
    // below each other.
    for (int i = 0; i < code.GetCount() && i < 3; ++i) {
        const char* name = table.NameFromId(code.GetItem(i).id);
        if (!name)
            continue;
        m_printer.PrintText(x, rect->top, name, CReportPrinter::FONT_NORMAL);
        rect->top = m_printer.LinesDown(rect->top, 1.25f);
    }
    return TRUE;
}

BOOL CBkgndView::PrintPersonalityType(CRect* rect)
{
    const CAccountDoc* account = GetCurrentAccount();
    if (!account || account->m_PTypeCriteria.IsEmpty())
        return FALSE;
    const char* heading = "Personality Type";
    const int width = m_printer.GetTextSize(heading, CReportPrinter::FONT_BOLD).cx;
    const int x = rect->left + rect->Width() / 2 - width / 2;
    m_printer.PrintCentered(heading, CReportPrinter::FONT_BOLD, *rect);
    rect->top = m_printer.LinesDown(rect->top, 1.0f);
    m_printer.DrawHorzRule(x, x + width, rect->top);
    rect->top = m_printer.LinesDown(rect->top, 1.0f);
    m_printer.PrintCentered(account->m_strTypeCode, CReportPrinter::FONT_BOLD, *rect);
    rect->top = m_printer.LinesDown(rect->top, 1.5f);

    static constexpr const char* kLabels[] = {"Extraversion", "Introversion", "Sensing",  "iNtuition",
                                              "Thinking",     "Feeling",      "Judgment", "Perception"};
    // The scores lie in pairs in the same order as the labels: pair 2 takes scores 4 and 5 with
    // "Thinking" and "Feeling". Reordering one array without the other would put scores beside the
    // wrong names.
    const int* scores = account->m_nPrefScores;
    // A row is 1.5 lines high and the next starts one line below its bottom.
    CRect row(rect->left, rect->top, rect->right, m_printer.LinesDown(rect->top, 1.5f));
    for (int pair = 0; pair < 4; ++pair) {
        if (pair > 0) {
            row.top = m_printer.LinesDown(row.bottom, 1.0f);
            row.bottom = m_printer.LinesDown(row.top, 1.5f);
        }
        PrintPreferenceScale(scores[2 * pair], scores[2 * pair + 1], kLabels[2 * pair], kLabels[2 * pair + 1], row);
    }
    rect->top = m_printer.LinesDown(row.bottom, 1.5f);
    return TRUE;
}

void CBkgndView::PrintPreferenceScale(int scoreA, int scoreB, const char* labelA, const char* labelB, const CRect& row)
{
    const int textHeight = m_printer.GetTextSize("Text", CReportPrinter::FONT_NORMAL).cy;
    // Half the text height above the row's middle, so scores and labels sit level with the
    // horizontal rule.
    const int textY = row.top + row.Height() / 2 - textHeight / 2;
    CDC* dc = m_printer.GetDC();
    CBrush* black = GetStockBrushes().GetBrush(SC_BLACK);

    // The scores in boxes at the row's ends.
    const CRect boxA(row.left, row.top, row.left + row.Height(), row.bottom);
    // The boxes are as wide as the row is high, which makes them square.
    const CRect boxB(row.right - row.Height(), row.top, row.right, row.bottom);
    for (const auto& [box, score] : {std::pair{boxA, scoreA}, std::pair{boxB, scoreB}}) {
        dc->FrameRect(&box, black);
        CString text;
        text.Format("%d", score);
        m_printer.PrintCentered(text, CReportPrinter::FONT_NORMAL, CRect(box.left, textY, box.right, box.bottom));
    }

    CRect scale(row);
    // The scale keeps the middle of the row and leaves both sides free for a box and a label. In a
    // row 2400 wide, with 0.33 inch being 100 pixels, 500 go from each side and the scale is 1400
    // wide.
    scale.DeflateRect(row.Width() / 4 - m_printer.InchesToPixels(0.33f), 0);
    m_printer.DrawHorzRule(scale.left, scale.right, row.top + row.Height() / 2);
    m_printer.DrawVertRule(scale.left + scale.Width() / 2 - 1, row.top + row.Height() / 4,
                           row.bottom - row.Height() / 4);
    // Equal scores get no marker; the centre rule alone shows the balance.
    if (scoreA != scoreB) {
        const int x = ScaleMarkerX(scoreA, scoreB, scale);
        const int halfWidth = m_printer.InchesToPixels(0.02f);
        const int inset = m_printer.InchesToPixels(0.016f);
        const CRect marker(x - halfWidth, row.top + inset, x + halfWidth, row.bottom - inset);
        dc->FillRect(&marker, black);
    }

    const int gap = m_printer.InchesToPixels(0.083f);
    // The left label must end at the scale, so its width has to be known first; the right label
    // simply starts after the gap.
    const int widthA = m_printer.GetTextSize(labelA, CReportPrinter::FONT_BOLD).cx;
    m_printer.PrintText(scale.left - gap - widthA, textY, labelA, CReportPrinter::FONT_BOLD);
    m_printer.PrintText(scale.right + gap, textY, labelB, CReportPrinter::FONT_BOLD);
}

BOOL CBkgndView::PrintCareerCategories(CRect* rect)
{
    const CAccountDoc* account = GetCurrentAccount();
    // The first line stands for the whole list: when it is empty, nothing is printed and rect->top
    // stays where it was.
    if (!account || account->m_strCategoryLines[0].IsEmpty())
        return FALSE;
    CRect column(rect->left, rect->top, rect->left + rect->Width() / 2, rect->bottom);
    column.DeflateRect(column.Width() / 6, 0);
    m_printer.PrintCentered("Career Categories", CReportPrinter::FONT_BOLD, column);
    // The category names start 1.5 lines down and step by 1.25. The examples reach the same start
    // in two moves, 1.0 to the rule and 0.5 below it, and use the same step. Changing one column's
    // spacing alone would put the examples beside the wrong categories.
    column.top = m_printer.LinesDown(column.top, 1.5f);

    const int x = column.left + m_printer.InchesToPixels(0.275f);
    const int tab = m_printer.InchesToPixels(0.291f);
    m_printer.SelectFont(CReportPrinter::FONT_NORMAL);
    CDC* dc = m_printer.GetDC();
    for (const CString& line : account->m_strCategoryLines) {
        dc->TabbedTextOut(x, column.top, line, 1, &tab, x);
        column.top = m_printer.LinesDown(column.top, 1.25f);
    }

    const int examplesX = rect->left + rect->Width() / 2 - m_printer.InchesToPixels(0.25f);
    m_printer.PrintText(examplesX, rect->top, "Examples of Careers in a Category", CReportPrinter::FONT_BOLD);
    int y = m_printer.LinesDown(rect->top, 1.0f);
    m_printer.DrawHorzRule(column.left, rect->right - rect->Width() / 6, y);
    y = m_printer.LinesDown(y, 0.5f);
    for (const CString& line : account->m_strCategoryLines) {
        // A line that matches no category has no examples, but y still moves on below, which keeps
        // the later rows level with their names.
        const int category = account->FindCategory(line);
        if (category >= 0)
            m_printer.PrintText(examplesX, y, g_CareerCategories[category].examples, CReportPrinter::FONT_NORMAL);
        y = m_printer.LinesDown(y, 1.25f);
    }
    rect->top = y;
    m_printer.RestoreFont();
    return TRUE;
}

void CBkgndView::PrintAttributeRatings(CRect* rect)
{
    const CAccountDoc* account = GetCurrentAccount();
    if (!account)
        return;
    m_printer.PrintCentered("Attribute Ratings", CReportPrinter::FONT_TITLE, *rect);
    rect->top = m_printer.LinesDown(rect->top, 3.0f);

    const int gap = m_printer.InchesToPixels(0.33f);
    // The two gaps are shared out among the three columns. For a width of 3000 and a gap of 99, a
    // column gets 1000 - 66 = 934, and three columns with two gaps fill 3000 again.
    const int width = ColumnWidth(*rect, gap);
    // The entries refer to the account's own lists without copying them. The captions run from
    // level +2 down to -2, the order PrintRatingGroup counts on.
    const struct {
        const CRatingList& list;
        const char* heading;
        const AttrEntry* table;
        const char* const* captions;
    } columns[] = {
        {account->m_AttrTraits, "Character Traits", g_TraitTable, kTraitCaptions},
        {account->m_AttrActivities, "Activities", g_ActivityTable, kActivityCaptions},
        {account->m_AttrContexts, "Work Contexts", g_ContextTable, kContextCaptions},
    };
    int x = rect->left;
    for (const auto& c : columns) {
        // An empty list takes no column, so the ones after it move left instead of leaving a hole.
        if (c.list.IsEmpty())
            continue;
        // Every column starts at the same top; x is what moves on.
        const CRect column(x, rect->top, x + width, rect->bottom);
        x += width + gap;
        PrintRatingColumn(c.table, c.list, c.heading, c.captions, column);
    }
}

int CBkgndView::PrintColumnHeading(const char* heading, const CRect& column)
{
    m_printer.PrintCentered(heading, CReportPrinter::FONT_BOLD, column);
    const int y = m_printer.LinesDown(column.top, 1.0f);
    m_printer.DrawHorzRule(column.left, column.right, y);
    return m_printer.LinesDown(y, 2.5f);
}

int CBkgndView::PrintGroupCaption(const char* caption, const CRect& column, int y)
{
    // The rectangle has no height: it supplies the line's position and the sides to centre
    // between.
    m_printer.PrintCentered(caption, CReportPrinter::FONT_BOLD, CRect(column.left, y, column.right, y));
    y = m_printer.LinesDown(y, 1.0f);
    return m_printer.LinesDown(y, 0.25f);
}

// The frame can be drawn only after the group's lines, since they decide how tall it is. boxTop
// was taken before the caption was printed, so the caption lies inside the box. FrameRect draws
// just the border and leaves the printed text alone. The returned y is where the next group's box
// starts.
int CBkgndView::CloseGroupBox(const CRect& column, int boxTop, int y, int printedLines)
{
    y = m_printer.LinesDown(y, 0.25f);
    if (printedLines == 0)
        y = m_printer.LinesDown(y, 1.0f);   // an empty box, one line high
    const CRect box(column.left, boxTop, column.right, y);
    m_printer.GetDC()->FrameRect(&box, GetStockBrushes().GetBrush(SC_BLACK));
    return m_printer.LinesDown(y, 1.0f);
}

int CBkgndView::PrintRatingColumn(const AttrEntry* table, const CRatingList& list, const char* heading,
                                  const char* const* captions, const CRect& column)
{
    int y = PrintColumnHeading(heading, column);
    const int x = column.left + m_printer.InchesToPixels(0.166f);
    // Each group gets the y returned by the one before, so the five boxes stack from +2 down to -2
    // however many names they hold.
    for (int level = 2; level >= -2; --level)
        y = PrintRatingGroup(level, column, y, x, captions, table, list);
    return m_printer.LinesDown(y, 1.0f);
}

int CBkgndView::PrintRatingGroup(int level, const CRect& column, int y, int x, const char* const* captions,
                                 const AttrEntry* table, const CRatingList& list)
{
    const int boxTop = y;
    // The index turns levels into caption places: 2 gives 0, 0 gives 2 and -2 gives 4. A level
    // outside this range would read past the five captions.
    y = PrintGroupCaption(captions[2 - level], column, y);
    // The names start an eighth of a line lower, less the room the font
    // keeps above its letters.
    TEXTMETRIC tm{};
    m_printer.GetDC()->GetTextMetrics(&tm);
    // With a line height of 40 and an internal leading of 3, the names move down 5 - 3 = 2 pixels.
    // A leading above an eighth of the line moves them up instead.
    y += static_cast<int>(m_printer.GetLineHeight() * 0.125) - tm.tmInternalLeading;

    const CAttrTable names(table);
    int printed = 0;
    for (int i = 0; i < list.GetCount(); ++i) {
        const RatingItem& item = list.GetItem(i);
        // The whole list is searched for each level, which keeps the list's order within a group.
        // A value outside -2 to 2 matches no level and is not printed.
        if (item.value != level)
            continue;
        const char* name = names.NameFromId(item.id);
        // A name that cannot be found is not counted either, so a group made up of such ids alone
        // gets the one-line empty box.
        if (!name)
            continue;
        m_printer.PrintText(x, y, name, CReportPrinter::FONT_NORMAL);
        y = m_printer.LinesDown(y, 1.0f);
        ++printed;
    }
    return CloseGroupBox(column, boxTop, y, printed);
}

void CBkgndView::PrintLifeAnalysis(CRect* rect)
{
    const CAccountDoc* account = GetCurrentAccount();
    if (!account)
        return;
    const struct {
        const CAttrScoreArray& scores;
        const char* heading;
        const AttrEntry* table;
    } columns[] = {
        {account->m_AnalyzerTraitScores, "Character Traits", g_TraitTable},
        {account->m_AnalyzerActivityScores, "Activities", g_ActivityTable},
        {account->m_AnalyzerContextScores, "Work Contexts", g_ContextTable},
    };
    // With no scores at all not even the title is printed; PrintBody still ends the job after this
    // call.
    if (columns[0].scores.IsEmpty() && columns[1].scores.IsEmpty() && columns[2].scores.IsEmpty())
        return;
    m_printer.PrintCentered("Life Analysis", CReportPrinter::FONT_TITLE, *rect);
    rect->top = m_printer.LinesDown(rect->top, 3.0f);

    const int gap = m_printer.InchesToPixels(0.33f);
    const int width = ColumnWidth(*rect, gap);
    int x = rect->left;
    for (const auto& c : columns) {
        // As with the ratings, a list without scores gives up its column to the next one.
        if (c.scores.IsEmpty())
            continue;
        const CRect column(x, rect->top, x + width, rect->bottom);
        x += width + gap;
        PrintAnalysisColumn(c.table, c.scores, c.heading, column);
    }
}

int CBkgndView::PrintAnalysisColumn(const AttrEntry* table, const CAttrScoreArray& scores, const char* heading,
                                    const CRect& column)
{
    int y = PrintColumnHeading(heading, column);
    const int x = column.left + m_printer.InchesToPixels(0.166f);
    // The three classes cover every score between them, and y runs on from box to box.
    y = PrintAnalysisGroup(1, column, y, x, "Positive", table, scores);
    y = PrintAnalysisGroup(0, column, y, x, "Neutral", table, scores);
    y = PrintAnalysisGroup(-1, column, y, x, "Negative", table, scores);
    return m_printer.LinesDown(y, 1.0f);
}

int CBkgndView::PrintAnalysisGroup(int analysisClass, const CRect& column, int y, int x, const char* caption,
                                   const AttrEntry* table, const CAttrScoreArray& scores)
{
    const int boxTop = y;
    y = PrintGroupCaption(caption, column, y);

    // The lines go straight to the device context, which draws in the font selected there, so the
    // font has to be chosen beforehand and put back after the loop. PrintText, by contrast, is
    // told its font in each call.
    m_printer.SelectFont(CReportPrinter::FONT_NORMAL);
    CDC* dc = m_printer.GetDC();
    const int tab = m_printer.InchesToPixels(0.33f);
    const CAttrTable names(table);
    int printed = 0;
    for (int i = 0; i < scores.GetCount(); ++i) {
        const AttrScore& score = scores.GetAt(i);
        // Scores keep the array's order within a group; they are not sorted by size.
        if (!MatchesAnalysisClass(score.score, analysisClass))
            continue;
        const char* name = names.NameFromId(score.id);
        if (!name)
            continue;
        CString line;
        FormatAnalysisLine(score.score, name, line);
        dc->TabbedTextOut(x, y, line, 1, &tab, x);
        y = m_printer.LinesDown(y, 1.0f);
        // Only printed lines count, because CloseGroupBox uses the number to tell an empty group,
        // which needs an extra line of height, from a filled one.
        ++printed;
    }
    m_printer.RestoreFont();
    return CloseGroupBox(column, boxTop, y, printed);
}
