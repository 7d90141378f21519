/*
 * Shows the outcome of a personality test: the type, its date, the eight scores and a bar for each
 * pair of styles. The frame holds the current test; OnUpdate copies its values into the panels,
 * while the bars fetch their scores each time they paint. Clicks arrive from the panels as
 * commands or notifications and open a description, a pop-up or a note, or ask the frame to show
 * the answers behind a score. Clickable areas are kept as rectangles in view coordinates for the
 * cursor test, and must be taken again whenever the layout changes.
 */
#include "personality/screens/PTResults.h"

#include <algorithm>
#include <cstdlib>

#include "framework/BindPanel.h"
#include "framework/DIB.h"
#include "framework/DefinitionPopupDlg.h"
#include "framework/DefinitionPopupShow.h"
#include "framework/ItemHitTest.h"
#include "framework/PointingCursor.h"
#include "framework/StockBrushes.h"
#include "personality/PTypeTexts.h"
#include "personality/PersonalityTypeTable.h"
#include "personality/screens/PTypeFrame.h"
#include "personality/screens/TypeDescriptionDlg.h"
#include "personality/screens/TypeNoteDlg.h"
#include "platform/base/String.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/PaintDC.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CPTResults, CFormViewEx)

BEGIN_MESSAGE_MAP(CPTResults, CFormViewEx)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETCURSOR()
    ON_WM_SIZE()
    ON_WM_CTLCOLOR()
    ON_COMMAND(ID_HELP_TIPS, OnHelpTips)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CPTResults::CBarPanel, CSSPNCtrl)
    ON_WM_PAINT()
END_MESSAGE_MAP()

const UINT CPTResults::kBarIds[kPairCount] = {IDC_PTRESULTS_BAR_EI, IDC_PTRESULTS_BAR_SN, IDC_PTRESULTS_BAR_TF,
                                              IDC_PTRESULTS_BAR_JP};
// Indexed by style, in the order E I S N T F J P. The two styles of a pair are neighbours, at 2 *
// pair and 2 * pair + 1.
const UINT CPTResults::kScoreIds[kStyleCount] = {IDC_PTRESULTS_SCORE_E, IDC_PTRESULTS_SCORE_I, IDC_PTRESULTS_SCORE_S,
                                                 IDC_PTRESULTS_SCORE_N, IDC_PTRESULTS_SCORE_T, IDC_PTRESULTS_SCORE_F,
                                                 IDC_PTRESULTS_SCORE_J, IDC_PTRESULTS_SCORE_P};
// Keeps the same order as kScoreIds, so that one style index finds both the name and the score.
const UINT CPTResults::kNameIds[kStyleCount] = {IDC_PTRESULTS_NAME_E, IDC_PTRESULTS_NAME_I, IDC_PTRESULTS_NAME_S,
                                                IDC_PTRESULTS_NAME_N, IDC_PTRESULTS_NAME_T, IDC_PTRESULTS_NAME_F,
                                                IDC_PTRESULTS_NAME_J, IDC_PTRESULTS_NAME_P};

namespace {

// The evaluation date: month and day without leading zeros, two-digit year.
const char* const kDateFormat = "%#m/%#d/%y";
// The type's letters.
constexpr int kTypeLength = 4;
// The type in bold 20-point letters (pixels at 96 dpi).
constexpr int kTypeFontHeight = -27;
const char* const kTypeFace = "Arial";

// The tips: the type, the style names, the bars, the scores.
enum { TIP_TYPE, TIP_NAMES, TIP_BARS, TIP_SCORES, TIP_COUNT };
// Indexed by the TIP_ values above, so both lists must change together.
const char* const kTipTexts[TIP_COUNT] = {
    R"(Your \b Personality Type\b0 .\par \par Click to see its description.)",
    R"(One of 8 personality styles, paired with its opposite style on the other end of the bar.\par \par Click )"
    R"(to see its description.)",
    R"(The bars show where you fall on the scale between a pair of personality styles.\par \par Click to see a )"
    R"(description.)",
    R"(The number of points scored for the given style, out of a possible 40.\par \par Click to see which )"
    R"(answers contributed to this score.)",
};
const char* const kTipTitle = "Personality Type Results";
const char* const kTipAction = "continue";

// Window rectangles come in screen coordinates; this converts them to the client coordinates of
// the parent.
CRect ClientRectOf(CWnd* parent, CWnd* control)
{
    CRect r;
    control->GetWindowRect(&r);
    parent->ScreenToClient(&r);
    return r;
}

}   // namespace

CPTResults::CPTResults() : CFormViewEx(IDD, IDC_PTYPE_ANCHOR)
{
    // The frame's test-name box works while the results are shown.
    SetFrameToolbarControls(TRUE);
}

CPTResults::~CPTResults() = default;

int CPTResults::GetHelpID() { return static_cast<int>(IDD); }

int CPTResults::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFormViewEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The cast gives null under a frame of another class, so the methods that use the frame test
    // it first.
    m_pFrame = dynamic_cast<CPTypeFrame*>(GetParentFrame());
    return 0;
}

void CPTResults::DoDataExchange(CDataExchange* pDX)
{
    CFormViewEx::DoDataExchange(pDX);
    for (int pair = 0; pair < kPairCount; ++pair) {
        BindPanel(pDX, static_cast<int>(kBarIds[pair]), m_bars[pair]);
        // Tells each bar which view to ask for scores and which pair it stands for; its OnPaint
        // depends on both.
        m_bars[pair].SetOwner(this, pair);
    }
    for (int style = 0; style < kStyleCount; ++style)
        BindPanel(pDX, static_cast<int>(kNameIds[style]), m_names[style]);
    BindPanel(pDX, IDC_PTRESULTS_DATE, m_date);
}

void CPTResults::OnInitialUpdate()
{
    // The pictures are loaded once, ahead of the base class update, and are kept for later
    // updates.
    if (IsFirstUpdate()) {
        SetFirstUpdate(FALSE);
        // The bar towards the first style is the first picture: the
        // off-screen buffer and the palette are made from it.
        m_pBarFirst.reset(LoadDIB(IDB_PTYPE_BAR_FIRST));
        m_pBarSecond.reset(LoadDIB(IDB_PTYPE_BAR_SECOND));
    }
    CFormViewEx::OnInitialUpdate();
    if (CWnd* anchor = GetDlgItem(IDC_PTYPE_ANCHOR))
        anchor->ShowWindow(SW_HIDE);
    if (CSSPNCtrl* type = GetPanel(IDC_PTRESULTS_TYPE)) {
        // The font is created only once. The control merely refers to it, so it is a member that
        // lives as long as the view.
        if (!m_typeFont.GetSafeHandle())
            m_typeFont.CreateFont(kTypeFontHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, kTypeFace);
        type->SetFont(&m_typeFont);
    }
    // Taken last, when the panels have been set up.
    TakeHotRects();
}

// Gives null both for a missing control and for one that is not a panel, so callers need a single
// test.
CSSPNCtrl* CPTResults::GetPanel(UINT id) const { return dynamic_cast<CSSPNCtrl*>(GetDlgItem(static_cast<int>(id))); }

// Pair 2, for example, reads scores 4 and 5, which are T and F. Without a frame both results are
// zero, and the bar then shows only its middle mark.
void CPTResults::GetPairScores(int pair, int* first, int* second) const
{
    *first = 0;
    *second = 0;
    if (!m_pFrame)
        return;
    const PreferenceScores& scores = m_pFrame->GetCurrentScores();
    *first = scores[2 * pair];
    *second = scores[2 * pair + 1];
}

// Refreshes the captions on every call, and repaints the bars only when the hint is not zero.
void CPTResults::OnUpdate(IDocumentView*, LPARAM hint, CObject*)
{
    if (!m_pFrame)
        return;
    if (CSSPNCtrl* type = GetPanel(IDC_PTRESULTS_TYPE))
        type->SetCaption(m_pFrame->GetCurrentType());
    if (m_date.GetSafeHwnd()) {
        m_date.SetCaption(m_pFrame->GetCurrentEvalTime().Format(kDateFormat));
        m_date.SetBackColor(g_StockColors[SC_LT_GREEN]);
    }
    for (CBkgndPanelCtrl& name : m_names)
        if (name.GetSafeHwnd())
            name.SetBackColor(g_StockColors[SC_LT_GREEN]);
    const PreferenceScores& scores = m_pFrame->GetCurrentScores();
    for (int style = 0; style < kStyleCount; ++style) {
        // The caption is more than display: OnScoreClick reads the number back from it.
        if (CSSPNCtrl* score = GetPanel(kScoreIds[style])) {
            CString text;
            text.Format("%d", static_cast<int>(scores[style]));
            score->SetCaption(text);
        }
    }
    if (hint == 0)
        return;
    for (CBarPanel& bar : m_bars) {
        if (!bar.GetSafeHwnd())
            continue;
        bar.Invalidate();
    }
}

// ---------------------------------------------------------------------------
// Drawing

void CPTResults::OnPaint()
{
    // The screen's own paint is its background: the panels paint after it
    // over whatever part of them it reached, and each bar panel draws its
    // bar right after painting itself (CBarPanel), so that neither paint
    // covers the bar.
    CPaintDC dc(this);
    FillDialogBackground(this, &dc);
}

void CPTResults::CBarPanel::OnPaint()
{
    CSSPNCtrl::OnPaint();
    // A bar that has no view yet is painted as a plain panel.
    if (!m_pView)
        return;
    CPaintDC dc(this);
    int first = 0;
    int second = 0;
    m_pView->GetPairScores(m_nPair, &first, &second);
    m_pView->DrawBar(&dc, this, first, second);
}

// Draws the difference between the two scores as a bar that grows from the middle towards the
// stronger style. With a half of 100 pixels and a maximum score of 40, one point is 2.5 pixels, so
// scores of 25 and 15 give a bar 25 pixels long. Equal scores give no bar.
void CPTResults::DrawBar(CDC* dc, CSSPNCtrl* panel, int firstScore, int secondScore)
{
    if (!dc || !panel)
        return;
    short bevel = 0;
    panel->GetShortProperty(SSPN_DISPID_BEVELWIDTH, &bevel);
    CRect client;
    panel->GetClientRect(&client);
    // The drawing area leaves out the bevel on every side, so that the bar does not paint over the
    // panel's border.
    const CRect inner(bevel + 1, bevel, client.Width() - bevel, client.Height() - bevel);
    const int half = inner.Width() / 2;

    if (firstScore != secondScore) {
        // Kept as a fraction, because whole pixels per point would shorten the bar: 100 / 40 would
        // drop from 2.5 to 2.
        const float unit = static_cast<float>(half) / kMaxScore;
        CRect bar = inner;
        CDIB* image = nullptr;
        if (firstScore > secondScore) {
            // The first style's bar has its right edge fixed at the middle and extends to the
            // left.
            bar.right = inner.left + half;
            bar.left =
                static_cast<int>(static_cast<float>(bar.right) - unit * static_cast<float>(firstScore - secondScore));
            image = m_pBarFirst.get();
        } else {
            // The second style's bar starts one pixel past the middle and extends to the right.
            bar.left = inner.left + half + 1;
            bar.right =
                static_cast<int>(static_cast<float>(bar.left) + unit * static_cast<float>(secondScore - firstScore));
            image = m_pBarSecond.get();
        }
        // A picture that failed to load, or a panel too small to hold a bar, leaves out the bar
        // but not the mark.
        if (image && bar.Width() > 0 && bar.Height() > 0) {
            // The first style's bar shows the picture from its left edge,
            // the second style's up to its right edge: both end in the
            // picture's outer end.
            const int sourceX = image == m_pBarFirst.get() ? 0 : std::max(0, image->GetDibWidth() - bar.Width());
            // The picture must be in the off-screen buffer before the next line copies from it;
            // the bars use two different pictures, so it is drawn again each time.
            DrawDIBToBuffer(image, nullptr);
            BlitBufferRect(dc, sourceX, 0, bar.left, bar.top, bar.Width(), bar.Height(), nullptr);
        }
    }
    // The middle mark.
    const CRect mark(half + 5, inner.top, half + 7, inner.bottom);
    // Drawn last, so that it lies over the bar, and outside the test above, so that it also
    // appears for a tie. FillRect leaves out the right edge, which makes the mark two pixels wide.
    dc->FillRect(&mark, GetStockBrushes().GetBrush(SC_BLACK));
}

HBRUSH CPTResults::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The base class may prepare the device context, but its brush is not used; the light green
    // one is returned instead.
    CFormViewEx::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pDC) {
        SelectViewPalette(pDC);
        pDC->SetBkColor(g_StockColors[SC_LT_GREEN]);
    }
    return GetStockBrushes().GetBrushHandle(SC_LT_GREEN);
}

// ---------------------------------------------------------------------------
// The mouse

void CPTResults::TakeHotRects()
{
    // The index moves on even for a missing control, so each control keeps its place. The four
    // bars, eight scores, eight names and the type need 21 places in m_hotRects.
    int index = 0;
    const auto take = [this, &index](UINT id) {
        CWnd* control = GetDlgItem(static_cast<int>(id));
        // A missing control gets an empty rectangle, which contains no point and so never changes
        // the cursor.
        m_hotRects[index++] = control ? ClientRectOf(this, control) : CRect();
    };
    for (UINT id : kBarIds)
        take(id);
    for (UINT id : kScoreIds)
        take(id);
    for (UINT id : kNameIds)
        take(id);
    take(IDC_PTRESULTS_TYPE);
}

void CPTResults::OnSize(UINT nType, int cx, int cy)
{
    CFormViewEx::OnSize(nType, cx, cy);
    // A size message can arrive while the window is being created, before its controls exist; the
    // type panel serves as the sign that they do.
    if (GetDlgItem(IDC_PTRESULTS_TYPE))
        TakeHotRects();
}

void CPTResults::OnLButtonDown(UINT nFlags, CPoint point) { CFormViewEx::OnLButtonDown(nFlags, point); }

BOOL CPTResults::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The message position is in screen coordinates, while the hot rectangles are in those of the
    // view, hence the conversion.
    POINT pt{};
    GetLatestMessagePos(&pt);
    CPoint client(pt.x, pt.y);
    ScreenToClient(&client);
    for (const CRect& hot : m_hotRects) {
        if (hot.PtInRect(client)) {
            SetPointingCursor();
            // TRUE ends the handling of the message, so the default cursor does not replace the
            // pointing one.
            return TRUE;
        }
    }
    return CFormViewEx::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CPTResults::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The high word carries the notification and the low word the control's id. Scores, names and
    // the type are handled here; the bars come through OnNotify, because their pop-up needs the
    // mouse position.
    if (HIWORD(wParam) == SPN_CLICKED) {
        const UINT id = LOWORD(wParam);
        for (int style = 0; style < kStyleCount; ++style) {
            if (id == kScoreIds[style]) {
                OnScoreClick(style);
                return TRUE;
            }
            if (id == kNameIds[style]) {
                ShowStyleDescription(style);
                return TRUE;
            }
        }
        if (id == IDC_PTRESULTS_TYPE) {
            OnTypeClick();
            return TRUE;
        }
    }
    return CFormViewEx::OnCommand(wParam, lParam);
}

BOOL CPTResults::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->code == SPN_MOUSEDOWN) {
        for (int pair = 0; pair < kPairCount; ++pair) {
            // The code and the id are checked before the header is read as the larger mouse
            // structure, since other notifications need not carry a position.
            if (header->idFrom == kBarIds[pair]) {
                const auto* mouse = reinterpret_cast<const NMSSPNMOUSE*>(lParam);
                ShowScaleText(pair, CPoint(mouse->pt.x, mouse->pt.y));
                if (pResult)
                    *pResult = 0;
                return TRUE;
            }
        }
    }
    return CFormViewEx::OnNotify(wParam, lParam, pResult);
}

// ---------------------------------------------------------------------------
// What the clicks show

void CPTResults::OnScoreClick(int style)
{
    CSSPNCtrl* score = GetPanel(kScoreIds[style]);
    // A style that scored nothing has no questions to show.
    if (!score || std::atoi(score->GetCaption()) == 0 || !m_pFrame)
        return;
    // Posted rather than sent, so that this click is finished before the frame acts on the
    // request.
    m_pFrame->PostMessage(WM_PTYPE_SHOW_STYLE, static_cast<WPARAM>(style), 0);
}

void CPTResults::ShowStyleDescription(int style)
{
    // The tips are held back while the pop-up is used and resumed once it is done.
    SuspendTipGuide();
    CAttrTable styles(g_StyleTable);
    int width = 0;
    // The formatted text is an array that this method owns. It is released with delete[] only
    // after the pop-up call has returned.
    char* rtf = styles.FormatDescriptionRtf(g_StyleTable[style].description, width);
    ShowDefinitionPopupAtMouse(rtf, kStylePopupWidth, CDefinitionPopupDlg::kRight);
    delete[] rtf;
    ResumeTipGuide();
}

void CPTResults::ShowScaleText(int pair, CPoint panelPoint)
{
    CSSPNCtrl* bar = &m_bars[pair];
    SuspendTipGuide();
    CRect window;
    bar->GetWindowRect(&window);
    // The pop-up follows the mouse sideways but always sits at the top edge of the bar. The point
    // is first converted to screen coordinates, then its y is replaced by the window's top, so a
    // click low in the bar gives the same height as one near its top.
    CPoint anchor = panelPoint;
    bar->ClientToScreen(&anchor);
    anchor.y = window.top;
    CDefinitionPopupDlg popup(ScaleText(pair), kScalePopupWidth, CDefinitionPopupDlg::kAbove, anchor, TRUE);
    // Runs until the pop-up is closed, so the tips resume only afterwards.
    popup.DoModal();
    ResumeTipGuide();
}

void CPTResults::OnTypeClick()
{
    // Gives up any mouse capture left from the click before another window opens.
    ReleaseCapture();
    CSSPNCtrl* panel = GetPanel(IDC_PTRESULTS_TYPE);
    if (!panel)
        return;
    // The type is read from the panel, cut to its four letters, and looked up; "INFP" finds a row,
    // while "IXFP" does not and leads to the note.
    const CString type = panel->GetCaption().Left(kTypeLength);
    const int row = FindPersonalityType(type);
    if (row >= 0) {
        // An earlier description is closed first, so that the single pointer never loses track of
        // an open one. The new dialog also receives the pointer's address.
        CloseDescription();
        m_pDescription = new CTypeDescriptionDlg(m_pFrame, &m_pDescription, row, TRUE);
        return;
    }
    CTypeNoteDlg note(type, FormatXTypeNote(type), this);
    note.DoModal();
}

void CPTResults::CloseDescription()
{
    // Works on a copy of the pointer and clears the member afterwards, so a second call does
    // nothing.
    if (CTypeDescriptionDlg* description = m_pDescription) {
        description->CloseDescription();
        m_pDescription = nullptr;
    }
}

// ---------------------------------------------------------------------------
// Tips

void CPTResults::OnHelpTips() { StartTipGuide(FALSE); }

// Rebuilds the tips from the present layout: the entries are reset, each gathers the rectangles of
// its controls, and the pointing positions are computed from these.
void CPTResults::SetupTipGuide()
{
    for (int tip = 0; tip < TIP_COUNT; ++tip)
        m_tips[tip] = TipEntry{0, 0, 0, kTipTexts[tip], {}};
    // The entry after the last tip marks the end of the list, so m_tips needs TIP_COUNT + 1
    // places.
    m_tips[TIP_COUNT] = TipEntry{0, 0, TipEntry::kEndDirection, nullptr, {}};
    SetTipList(m_tips, kTipTitle, kTipAction);

    const auto add = [this](int tip, UINT id) {
        CRect rect;
        GetDlgItemRect(this, static_cast<int>(id), &rect);
        AddTipRect(m_tips[tip].rects, &rect);
    };
    add(TIP_TYPE, IDC_PTRESULTS_TYPE);
    for (UINT id : kNameIds)
        add(TIP_NAMES, id);
    for (UINT id : kBarIds)
        add(TIP_BARS, id);
    for (UINT id : kScoreIds)
        add(TIP_SCORES, id);

    // Each tip points at the right edge of its first element, half-way
    // down; the bars' at the middle of the first bar's bottom.
    for (int tip = 0; tip < TIP_COUNT; ++tip) {
        // The positions can be set only now that the rectangles have been added. If the first bar
        // runs from 100 to 300 with its bottom at 60, its tip points at 200, 60.
        const CRect first(m_tips[tip].rects[0]);
        m_tips[tip].x = tip == TIP_BARS ? first.left + first.Width() / 2 : first.right;
        m_tips[tip].y = tip == TIP_BARS ? first.bottom : first.top + first.Height() / 2;
    }
}
