/*
 * Shows the results of the journal analysis: a sheet of rating pages, a summary text and a button
 * leading on to attribute rating. The sheet is created with the window, but placed only in
 * OnInitialUpdate, once the dialog's controls are bound. That step also has the frame run the
 * analysis, which refills the shared rating arrays, and then picks the summary from them and the
 * entry count. The frame pointer found in OnCreate serves the analysis and the button, and both
 * cope with its absence.
 */
#include "analyzer/screens/JournalAnalysis.h"

#include "analyzer/AttrRatingArray.h"
#include "analyzer/screens/JournalAnalysisPage.h"
#include "analyzer/screens/JournalAnalysisPropSheet.h"
#include "analyzer/screens/JournalFrame.h"
#include "framework/ChildHelpRouting.h"
#include "framework/DIB.h"
#include "framework/StockBrushes.h"
#include "framework/SummaryColors.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/draw/Dc.h"
#include "resources/AttributesIds.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CJournalAnalysis, CFormViewEx)

BEGIN_MESSAGE_MAP(CJournalAnalysis, CFormViewEx)
    ON_WM_CREATE()
    ON_WM_CTLCOLOR()
    ON_COMMAND(ID_HELP_TIPS, OnTips)
    ON_BN_CLICKED(IDC_ANALYSIS_RATE_ATTRIBUTES, OnRateAttributes)
END_MESSAGE_MAP()

const char* const CJournalAnalysis::kCaptionRtf =
    R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f4\fswiss\fprq2 Arial;}}\deflang1033\pard\qc\plain\f4\fs24\b Click on )"
    R"(\plain\f4\fs24\ul\b each\plain\f4\fs24\b  of the three tabs\par })";

// Unlike the caption, this text has no header, font table or colour table of its own, so the
// document it is placed in must define font f5 and colours cf0 and cf1. The same holds for the two
// texts below.
const char* const CJournalAnalysis::kResultText =
    R"(\plain\f5\fs22\cf0\b Vocatrix has analyzed your entries and calculated the average rating you gave for each )"
    R"(of the attributes specified in your entries.\par \par \plain\f5\fs22\cf0\b You can use these ratings in the )"
    R"(\plain\f5\fs22\cf1\b Attribute Ratings \plain\f5\fs22\cf0\b exercise:\par \plain\f5\fs22\cf0\b \par )"
    R"(\plain\f5\fs22\cf0\b When rating the attributes, click the \plain\f5\fs22\cf0\b\ul Use Life Analyzer )"
    R"(Results \plain\f5\fs22\cf0\b button and these ratings will be used to automatically sort the attributes )"
    R"(into one of five boxes in that exercise.)";

const char* const CJournalAnalysis::kNoAttributesText =
    R"(\plain\f5\fs22\cf0\b You have not specified any attributes in the entries of things you did.\par \par  )"
    R"(Please edit your entries and be sure you have selected all relevant activities, character traits, and )"
    R"(work contexts.)";

const char* const CJournalAnalysis::kNoEntriesText =
    R"(\plain\f5\fs22\cf0\b You have not added any entries describing things you've done.\par \par Add entries )"
    R"(to learn your strengths, weaknesses, likes and dislikes, from analysis of your ratings of the things you )"
    R"(do in your life.)";

namespace {

const char* const kSheetCaption = "PropSheet Caption";

// The tips of the lists, in table order.
struct ListTip {
    int controlId;
    const char* text;
};
// SetupTipGuide uses the same index here and in m_tips, so a row's place decides its tip's turn in
// the tour.
const ListTip kListTips[CJournalAnalysis::kTipCount] = {
    {IDC_ANALYSIS_POSITIVE, R"(Your \plain\f4\fs20\b highest\plain\f4\fs20  rated attributes.)"},
    {IDC_ANALYSIS_NEUTRAL, R"( \plain\f4\fs20\b Neutrally\plain\f4\fs20  rated attributes.)"},
    {IDC_ANALYSIS_NEGATIVE, R"(Your \plain\f4\fs20\b lowest\plain\f4\fs20  rated attributes.)"},
};
// Every tip's arrow comes from the upper right.
constexpr int kTipDirection = 2;

CRect RectInParent(CWnd* wnd, CWnd* parent)
{
    // GetWindowRect answers in screen coordinates, while SetWindowPos on a child expects those of
    // its parent, hence the conversion.
    CRect rect;
    wnd->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    return rect;
}

}   // namespace

CJournalAnalysis::CJournalAnalysis() : CFormViewEx(IDD, IDC_ANALYSIS_ANCHOR) { SetNoDraw(TRUE); }

CJournalAnalysis::~CJournalAnalysis() = default;

int CJournalAnalysis::GetHelpID() { return static_cast<int>(IDD); }

void CJournalAnalysis::DoDataExchange(CDataExchange* pDX)
{
    CFormViewEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_RATE_ATTRIBUTES, m_btnRateAttributes);
    DDX_Control(pDX, IDC_JOURNAL_TEXT_PLACEHOLDER, m_summaryPlace);
    DDX_Control(pDX, IDC_ANALYSIS_SHEET_PLACE, m_sheetPlace);
}

int CJournalAnalysis::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFormViewEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The cast gives null under any other kind of frame, so later uses test the pointer.
    m_pFrame = dynamic_cast<CJournalFrame*>(GetParentFrame());
    // Returning -1 makes the creation of the view's window fail, so the view does not come up
    // without its sheet.
    return m_sheet.Create(new CJournalAnalysisPropSheet(kSheetCaption, this, m_pFrame), this) ? 0 : -1;
}

CJournalAnalysisPropSheet* CJournalAnalysis::GetSheet() const
{
    // OnCreate fills the holder with exactly this class, which is what makes the static cast
    // valid.
    return static_cast<CJournalAnalysisPropSheet*>(m_sheet.Get());
}

CJournalAnalysisPage* CJournalAnalysis::GetActiveAnalysisPage() const
{
    CJournalAnalysisPropSheet* sheet = GetSheet();
    // Null covers both a missing sheet and an active page of another class.
    return sheet ? dynamic_cast<CJournalAnalysisPage*>(sheet->GetActivePage()) : nullptr;
}

void CJournalAnalysis::OnInitialUpdate()
{
    // The background picture is loaded on the first update only; later updates keep it.
    if (IsFirstUpdate()) {
        SetFirstUpdate(FALSE);
        m_pDib.reset(LoadDIB(IDB_RESULTS_BACKGROUND));
    }
    CFormViewEx::OnInitialUpdate();
    // This runs DoDataExchange, binding the placeholders and the button to their members before
    // the code below uses them.
    UpdateData(TRUE);
    // When the sheet can't be placed, everything after this is skipped, including the analysis and
    // the summary.
    if (!m_sheet.Place(this, m_sheetPlace, m_tabCtrl, m_caption, kCaptionRtf))
        return;
    CJournalAnalysisPropSheet* sheet = GetSheet();

    // The panel frames the strip and the sheet.
    if (CWnd* panel = GetDlgItem(IDC_ANALYSIS_PANEL)) {
        const CRect sheetRect = RectInParent(sheet, this);
        const CRect stripRect = RectInParent(&m_caption, this);
        // The panel reaches one pixel past the sheet on each side: a sheet at left 20 and 400 wide
        // gives left 19 and width 402. Its height covers strip and sheet less 4, so 24 and 300
        // give 320.
        panel->SetWindowPos(nullptr, sheetRect.left - 1, stripRect.top - 1, sheetRect.Width() + 2,
                            sheetRect.Height() + stripRect.Height() - 4, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    WORD entries = 0;
    if (m_pFrame) {
        // This must come before the arrays are tested below, or they would still hold the results
        // of an earlier run.
        m_pFrame->RunAnalysis();
        entries = m_pFrame->CountEntries();
    }
    // One filled array is enough for a result. Five entries without attributes leave all three
    // empty and give the no-attributes text; no entries at all give the no-entries text.
    const BOOL hasResult = !g_TraitRatings.IsEmpty() || !g_ActivityRatings.IsEmpty() || !g_ContextRatings.IsEmpty();
    if (hasResult)
        m_pSummaryText = kResultText;
    else
        m_pSummaryText = entries != 0 ? kNoAttributesText : kNoEntriesText;
    m_btnRateAttributes.EnableWindow(hasResult);
    m_summary.CreateInPlace(this, &m_summaryPlace, m_pSummaryText, SC_LT_GREEN);

    RouteChildHelpToParent(this);
}

void CJournalAnalysis::OnDraw(CDC* pDC)
{
    // The background goes first, as filling it later would paint over what the base class draws.
    FillSummaryBackground(this, pDC);
    CFormViewEx::OnDraw(pDC);
}

void CJournalAnalysis::SetupTipGuide()
{
    // All tips get their text and a zero position first, so the list is complete even when there
    // is no page to measure.
    for (int i = 0; i < kTipCount; ++i)
        m_tips[i] = TipEntry{0, 0, kTipDirection, kListTips[i].text, {}};
    // The end marker sits behind the last tip, so m_tips needs room for kTipCount + 1 entries.
    m_tips[kTipCount] = TipEntry{0, 0, TipEntry::kEndDirection, nullptr, {}};
    SetTipList(m_tips, "Life Analysis", "continue");

    CJournalAnalysisPage* page = GetActiveAnalysisPage();
    if (!page || !page->GetSafeHwnd())
        return;
    for (int i = 0; i < kTipCount; ++i) {
        TipEntry& tip = m_tips[i];
        RECT rect{};
        GetDlgItemRect(page, kListTips[i].controlId, &rect);
        AddTipRect(tip.rects, &rect);
        // The tip points a third of the way across the list and halfway down: a list from 30 to
        // 330 across and 50 to 150 down gives x 130 and y 100.
        tip.x = rect.left + (rect.right - rect.left) / 3;
        tip.y = CRect(rect).CenterPoint().y;
    }
}

void CJournalAnalysis::OnTips() { StartTipGuide(FALSE); }

// Control and type are ignored, so all controls get the same green. Text background and brush must
// use the same colour, or the text would stand in differently coloured boxes.
HBRUSH CJournalAnalysis::OnCtlColor(CDC* pDC, CWnd*, UINT)
{
    if (pDC) {
        SelectViewPalette(pDC);
        pDC->SetBkColor(g_StockColors[SC_LT_GREEN]);
    }
    return GetStockBrushes().GetBrushHandle(SC_LT_GREEN);
}

void CJournalAnalysis::OnRateAttributes()
{
    // Posting lets this click handler return before the frame acts on the message.
    if (m_pFrame)
        m_pFrame->PostMessage(WM_JOURNAL_RATE_ATTRIBUTES);
}

void CJournalAnalysis::DestroySheet() { m_sheet.Destroy(m_caption); }
