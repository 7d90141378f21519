/*
 * Builds the questions as a column of child windows, fills them with the frame's answers and keeps
 * whatever depends on the scroll position in step. OnInitialUpdate makes the fonts, the legend and
 * the rows, and only then are the scroll sizes known; OnUpdate copies the frame's answers in.
 * Positions are measured from the windows as they lie, so they already include the scroll.
 * OnScrollBy drops the red band, then moves Page Down and rebuilds the tips. Erasing or loading
 * answers ends in NoteAnswersChanged, which repaints and sets the frame's flags.
 */
#include "personality/screens/PTypeDlg.h"

#include <algorithm>

#include "framework/StockBrushes.h"
#include "personality/PTypeInitData.h"
#include "personality/PTypeQuestions.h"
#include "personality/screens/PTypeFrame.h"
#include "personality/screens/QuestionCtrl.h"
#include "platform/base/Archive.h"
#include "platform/base/Exception.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/core/CmdUI.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/ClientDC.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/frames/MDIFrameWnd.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CPTypeDlg, CFormViewEx)

BEGIN_MESSAGE_MAP(CPTypeDlg, CFormViewEx)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_MESSAGE(WM_VSCROLL, OnVScrollMessage)
    ON_COMMAND(ID_PTYPE_ERASE_ALL, OnEraseAll)
    ON_COMMAND(ID_PTYPE_FIND_UNANSWERED, OnFindUnanswered)
    ON_UPDATE_COMMAND_UI(ID_PTYPE_FIND_UNANSWERED, OnUpdateFindUnanswered)
    ON_BN_CLICKED(IDC_PTYPE_DONE, OnDone)
    ON_COMMAND(ID_HELP_TIPS, OnTips)
    ON_COMMAND(ID_HELP_DEMO_INIT, OnDemoInit)
    ON_BN_CLICKED(IDC_PTYPE_PAGE_DOWN, OnPageDown)
END_MESSAGE_MAP()

namespace {

const char* const kEraseQuestion = "Are you sure you want to\nerase all your answers?";

// The instructions: a bulleted list in 11-point Arial.
const char* const kInstructionsRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2 Arial;}{\\f1\\froman\\fcharset2 Symbol;}}"
    "\\pard\\li240\\fi-240\\sa60{\\*\\pn\\pnlvlblt\\pnf1\\pnindent240{\\pntxtb\\'b7}}\\plain\\f0\\fs22 "
    "{\\pntext\\f1\\'b7\\tab}Don't expect the answers to be opposites.  While many of them are, some are not."
    "\\par{\\pntext\\f1\\'b7\\tab}For best results, try to avoid selecting the middle answer unless you "
    "{\\ul truly} have no preference.\\par }";

const char* const kTipTitle = "Personality Type Inventory";
const char* const kTipAction = "start the test";
const char* const kRowsTip =
    "Click on one of the 5 buttons to specify your answer.\\par \\par {\\b Remember:} It's important that you "
    "answer each question based on how you {\\ul really} are, not how you would like to be!";
const char* const kPageDownTip =
    "To answer the questions most quickly, click this button to scroll the question below to the top of the "
    "screen...";
const char* const kScrollBarTip = "or use the scroll bar to see questions that are not in view.";

// The legend's captions on the scale's five parts, top to bottom; the
// answers share the first and the last.
constexpr UINT kPartCaptions[] = {IDC_PTYPE_LEGEND_STRONG_A, IDC_PTYPE_LEGEND_SLIGHT_A, IDC_PTYPE_LEGEND_EQUAL,
                                  IDC_PTYPE_LEGEND_SLIGHT_B, IDC_PTYPE_LEGEND_STRONG_B};
// The bracket's glyph is this tall, its centre this far above the scale's.
constexpr int kBracketHeight = -76;
constexpr int kBracketRise = 9;

// A child's rectangle in its parent's client coordinates.
CRect ChildRect(const CWnd* parent, const CWnd* child)
{
    // GetWindowRect answers in screen coordinates, so the corners are converted. The result moves
    // with the scroll: a row above the visible part has a negative top.
    CRect rect;
    child->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    return rect;
}

// Moves a child so that its vertical centre lies at y.
void CentreVertically(CWnd* parent, CWnd* child, int y)
{
    // Callers pass GetDlgItem's result straight in, so a control absent from the template is
    // skipped here.
    if (!child)
        return;
    const CRect rect = ChildRect(parent, child);
    // SWP_NOSIZE makes the two zeros count for nothing. A child 20 high centred on y = 100 gets
    // its top at 90 and keeps its left edge.
    child->SetWindowPos(nullptr, rect.left, y - rect.Height() / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}   // namespace

CPTypeDlg::CPTypeDlg() : CFormViewEx(IDD, static_cast<UINT>(-1)) { SetFrameToolbarControls(TRUE); }

// Defined here and not in the header, where CQuestionCtrl is only declared: the vector of
// unique_ptr needs the complete type to delete the rows.
CPTypeDlg::~CPTypeDlg() = default;

int CPTypeDlg::GetHelpID() { return static_cast<int>(IDD); }

void CPTypeDlg::DoDataExchange(CDataExchange* pDX)
{
    CFormViewEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PTYPE_PAGE_DOWN, m_btnPageDown);
    DDX_Control(pDX, IDC_PTYPE_DONE, m_btnDone);
    DDX_Control(pDX, IDC_PTYPE_LEGEND_SCALE, m_scalePicture);
}

int CPTypeDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFormViewEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Null when the parent is another kind of frame; the methods that use m_pFrame test it first.
    m_pFrame = dynamic_cast<CPTypeFrame*>(GetParentFrame());
    return 0;
}

void CPTypeDlg::OnInitialUpdate()
{
    // Runs DoDataExchange, which attaches the two buttons and the scale picture. The code below
    // uses those members before the base class's OnInitialUpdate is called.
    UpdateData(FALSE);
    m_instructions.CreateFromPlaceholder(this, kInstructionsRtf, SC_GRAY, this, nullptr, 0);

    // The rows' font: the face, size and boldness of the legend's answers.
    LOGFONT caption{};
    CWnd* answerA = GetDlgItem(IDC_PTYPE_LEGEND_ANSWER_A);
    // A legend answer that is absent or has no font of its own gives way to the default control
    // font, so captionFont can be read in either case.
    CFont* captionFont = answerA && answerA->GetFont() ? answerA->GetFont() : GetDefaultControlFont();
    captionFont->GetLogFont(&caption);
    // Created once, as the handle test shows. The weight is reduced to two steps: a caption of 400
    // gives rows of 500 (FW_MEDIUM), one of 700 or more gives 700 (FW_BOLD).
    if (!m_rowFont.GetSafeHandle())
        m_rowFont.CreateFont(caption.lfHeight, 0, 0, 0, caption.lfWeight >= FW_BOLD ? FW_BOLD : FW_MEDIUM, 0, 0, 0,
                             ANSI_CHARSET, 0, 0, 0, static_cast<BYTE>(VARIABLE_PITCH | static_cast<BYTE>(FF_SWISS)),
                             caption.lfFaceName);

    if (!m_bmpPageDown.GetSafeHandle() && !m_bmpPageDown.LoadBitmap(IDB_PTYPE_PAGE_DOWN))
        AfxMessageBox(LoadResourceString(IDS_NO_BITMAP_MEMORY), MB_OK);
    if (m_bmpPageDown.GetSafeHandle())
        m_btnPageDown.SetBitmap(static_cast<HBITMAP>(m_bmpPageDown.GetSafeHandle()));

    LayOutLegend();
    // The rows are made once, and after m_rowFont, which each row's Setup takes to work out its
    // size.
    if (m_rows.empty())
        CreateRows();

    CFormViewEx::OnInitialUpdate();
    ApplyScrollSizes();
    const CRect done = ChildRect(this, &m_btnDone);
    // Five pixels above the end of the scrolled content, less the scroll position to turn it into
    // a client coordinate. With a content height of 8201 at position 0 the button's bottom is
    // 8196, and a button 25 high starts at 8171.
    const int bottom = m_scrollSize.cy - 5 - GetScrollPosition().y;
    m_btnDone.SetWindowPos(nullptr, 40, bottom - done.Height(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Comes after the move of the Done button, because Page Down is shown or hidden by comparing
    // that button's top with the client area's bottom.
    PositionPageDown();
}

void CPTypeDlg::LayOutLegend()
{
    // The scale picture, as large as its bitmap.
    if (!m_bmpLegendScale.GetSafeHandle() && m_bmpLegendScale.LoadBitmap(IDB_PTYPE_SCALE_NONE)) {
        // The static control only borrows the bitmap's handle, so the bitmap is a member and lives
        // as long as the screen.
        m_scalePicture.SetBitmap(static_cast<HBITMAP>(m_bmpLegendScale.GetSafeHandle()));
        const CSize size = m_bmpLegendScale.GetSize();
        m_scalePicture.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CRect scale = ChildRect(this, &m_scalePicture);
    // Two pixels more at the top and at the bottom spread the captions slightly beyond the
    // picture. A picture 100 high counts as 104, each of the five parts is 104 / 5 = 20, and the
    // centres lie 10, 30, 50, 70 and 90 below the enlarged top.
    scale.InflateRect(0, 2);
    const int part = scale.Height() / CQuestionCtrl::kPositionCount;
    const auto partCentre = [&](int index) { return scale.top + part * index + part / 2; };
    for (int i = 0; i < CQuestionCtrl::kPositionCount; ++i)
        CentreVertically(this, GetDlgItem(static_cast<int>(kPartCaptions[i])), partCentre(i));
    CentreVertically(this, GetDlgItem(IDC_PTYPE_LEGEND_ANSWER_A), partCentre(0));
    CentreVertically(this, GetDlgItem(IDC_PTYPE_LEGEND_ANSWER_B), partCentre(CQuestionCtrl::kPositionCount - 1));

    // Back to the picture's true rectangle: the heading aligns with its top and the bracket with
    // its centre.
    scale.DeflateRect(0, 2);
    if (CWnd* heading = GetDlgItem(IDC_PTYPE_LEGEND_PREFERENCE)) {
        const CRect rect = ChildRect(this, heading);
        heading->SetWindowPos(nullptr, rect.left, scale.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (CWnd* bracket = GetDlgItem(IDC_PTYPE_LEGEND_BRACKET)) {
        // The brace spans the five captions; its glyph sits low in its
        // cell, hence the rise.
        if (!m_bracketFont.GetSafeHandle())
            m_bracketFont.CreateFont(kBracketHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                                     static_cast<BYTE>(VARIABLE_PITCH | static_cast<BYTE>(FF_SWISS)), "Arial");
        bracket->SetFont(&m_bracketFont);
        CentreVertically(this, bracket, scale.CenterPoint().y - kBracketRise);
    }
}

void CPTypeDlg::CreateRows()
{
    // The first row's height sets the spacing of the whole column, so the layout relies on the
    // rows being equally high.
    int rowHeight = 0;
    for (int i = 0; i < kQuestionCount; ++i) {
        auto row = std::make_unique<CQuestionCtrl>();
        const int width = row->Setup(i, g_QuestionTable[i], &m_rowFont);
        const CSize size = row->GetRowSize();
        if (i == 0)
            rowHeight = size.cy;
        // With rows 82 high, row 2 starts at 148 + 2 * (82 + 18) = 348, less the scroll position
        // because child windows are placed in client coordinates.
        const int top = kRowsTop + i * (rowHeight + kRowGap) - GetScrollPosition().y;
        // The rows all have control id 0, so they are reached by their index in m_rows and not
        // through GetDlgItem.
        row->Create("", WS_CHILD | WS_VISIBLE, CRect(CPoint(kRowLeft, top), CSize(width, size.cy)), this, 0);
        m_rows.push_back(std::move(row));
    }
    int widest = 0;
    for (int i = 1; i < kQuestionCount; ++i)
        widest = std::max<int>(widest, m_rows[static_cast<std::size_t>(i)]->GetRowSize().cx);
    const CRect done = ChildRect(this, &m_btnDone);
    // Room for the vertical scroll bar beside the widest row, and for the Done button below the
    // last one. With 80 rows 82 high and a button 25 high the height is 148 + 18 + 80 * 100 + 25 +
    // 10 = 8201, while the last row ends at 8130.
    m_scrollSize = CSize(widest + GetSystemMetrics(SM_CXVSCROLL) + 4,
                         kRowsTop + kRowGap + kQuestionCount * (rowHeight + kRowGap) + done.Height() + 10);
}

void CPTypeDlg::ApplyScrollSizes()
{
    // Zero width means that CreateRows has not run yet, so there is nothing to scroll.
    if (m_scrollSize.cx == 0)
        return;
    CRect client;
    GetClientRect(&client);
    CSize line(0, 0);
    {
        CClientDC dc(this);
        // GetTextExtent measures in the selected font, so the form's own is put in first. The old
        // one goes back before the DC is released at the end of the block.
        CFont* old = GetFont() ? dc.SelectObject(GetFont()) : nullptr;
        line = dc.GetTextExtent("Text");
        if (old)
            dc.SelectObject(old);
    }
    // A page is the visible area and a line is the height of the text, in both directions. The
    // lower limit of 1 keeps a minimised window, whose client area is empty, from giving a page of
    // zero.
    SetScrollSizes(MM_TEXT, m_scrollSize, CSize(std::max<int>(client.Width(), 1), std::max<int>(client.Height(), 1)),
                   CSize(std::max<int>(line.cy, 1), std::max<int>(line.cy, 1)));
}

void CPTypeDlg::OnSize(UINT nType, int cx, int cy)
{
    CFormViewEx::OnSize(nType, cx, cy);
    // WM_SIZE also arrives while the window is being created, before there are rows to measure.
    if (m_scrollSize.cx == 0)
        return;
    ApplyScrollSizes();
    PositionPageDown();
}

// The index is not checked; it must lie in 0..GetRowCount() - 1.
CRect CPTypeDlg::GetRowRect(int index) const { return ChildRect(this, GetRow(index)); }

void CPTypeDlg::OnDraw(CDC* pDC)
{
    if (!pDC)
        return;
    const int saved = pDC->SaveDC();
    // A scrolling view's DC has its origin shifted by the scroll position, but the client
    // rectangle and m_markRect are client coordinates. The origin is zeroed for these two fills
    // and restored before the base class draws.
    pDC->SetViewportOrg(0, 0);
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, g_StockColors[SC_GRAY]);
    if (!m_markRect.IsRectEmpty())
        pDC->FillRect(&m_markRect, GetStockBrushes().GetBrush(SC_RED));
    pDC->RestoreDC(saved);
    CFormViewEx::OnDraw(pDC);
}

void CPTypeDlg::OnUpdate(IDocumentView*, LPARAM hint, CObject*)
{
    // The band stays where it was drawn: a scroll takes it away.
    if (GetScrollPosition() != CPoint(0, 0))
        m_markRect.SetRectEmpty();
    ScrollToPosition(CPoint(0, 0));
    if (m_bStyleMarksShown) {
        for (auto& row : m_rows)
            row->ClearStyleMarks();
        m_bStyleMarksShown = FALSE;
    }
    CopyAnswersToRows();
    if (hint)
        RepaintRows();
    // The new answers may complete the test or reopen it, which decides whether Page Down is
    // hidden.
    PositionPageDown();
}

void CPTypeDlg::RepaintRows()
{
    for (auto& row : m_rows)
        row->Invalidate();
}

void CPTypeDlg::CopyAnswersToRows()
{
    if (!m_pFrame)
        return;
    // The array must hold at least as many answers as there are rows; row i takes entry i.
    const int* answers = m_pFrame->GetCurrentAnswers();
    for (int i = 0; i < GetRowCount(); ++i)
        GetRow(i)->SetAnswer(ValidAnswer(answers[i]));
}

void CPTypeDlg::CopyRowsToAnswers(int answers[kQuestionCount]) const
{
    // Before the rows exist the loop does nothing and the caller's array keeps its contents.
    for (int i = 0; i < GetRowCount(); ++i)
        answers[i] = GetRow(i)->GetAnswer();
}

BOOL CPTypeDlg::AllAnswered(int* firstUnanswered) const
{
    // Set before the search, so a caller reads -1 when nothing is unanswered. Without rows the
    // result is TRUE as well.
    if (firstUnanswered)
        *firstUnanswered = -1;
    for (int i = 0; i < GetRowCount(); ++i) {
        if (GetRow(i)->GetAnswer() == kAnswerUnanswered) {
            if (firstUnanswered)
                *firstUnanswered = i;
            return FALSE;
        }
    }
    return TRUE;
}

void CPTypeDlg::PositionPageDown()
{
    // OnSize can lead here early, and the gap measured below needs rows 0 and 1.
    if (!m_btnPageDown.GetSafeHwnd() || m_rows.size() < 2)
        return;
    if (AllAnswered()) {
        m_btnPageDown.ShowWindow(SW_HIDE);
        return;
    }
    CRect client;
    GetClientRect(&client);
    // A view that has no width yet is judged by the MDI client area instead, as otherwise row 0
    // would seem not to fit.
    if (client.Width() == 0)
        if (CWnd* mainWnd = AfxGetMainWnd())
            if (auto* mdiFrame = dynamic_cast<CMDIFrameWnd*>(mainWnd); mdiFrame && mdiFrame->GetMDIClient())
                mdiFrame->GetMDIClient()->GetClientRect(&client);
    const CRect done = ChildRect(this, &m_btnDone);
    m_btnPageDown.ShowWindow(client.bottom < done.top ? SW_SHOW : SW_HIDE);

    const int gap = GetRowRect(1).top - GetRowRect(0).bottom;
    for (int i = 0; i < GetRowCount(); ++i) {
        const CRect row = GetRowRect(i);
        // A row counts as wholly in view only if the gap below it fits too. With a client bottom
        // of 600 and a gap of 18, a row ending at 582 passes and one ending at 583 becomes the
        // target, with the button's lower edge on its top.
        if (row.bottom + gap <= client.bottom)
            continue;
        m_nPageTarget = i;
        const CRect button = ChildRect(this, &m_btnPageDown);
        m_btnPageDown.SetWindowPos(nullptr, 0, row.top - button.Height(), 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    }
    m_btnDone.SetFocus();
}

void CPTypeDlg::OnPageDown()
{
    // The target is -1 until PositionPageDown has found a row that does not fit.
    if (m_nPageTarget < 0 || m_nPageTarget >= GetRowCount())
        return;
    // The target's client top is the distance to scroll: a row at 560 moves up by 560 and comes to
    // rest at 0, if the scroll range allows it. A row already above the top gives 0, so the button
    // does not scroll backwards.
    OnScrollBy(CSize(0, std::max<int>(GetRowRect(m_nPageTarget).top, 0)));
    PositionPageDown();
}

BOOL CPTypeDlg::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    const BOOL scrolled = CFormViewEx::OnScrollBy(sizeScroll, bDoScroll);
    // With bDoScroll FALSE the call only asks whether a scroll is possible, so the band, the
    // button and the tips must stay as they are.
    if (!bDoScroll)
        return scrolled;
    // The band does not move with the rows: a scroll repaints it away.
    if (scrolled)
        m_markRect.SetRectEmpty();
    // The button is placed before the tips are rebuilt, since SetupTipGuide reads its rectangle
    // and whether it is visible.
    PositionPageDown();
    RebuildTipList();
    return scrolled;
}

LRESULT CPTypeDlg::OnVScrollMessage(WPARAM wParam, LPARAM lParam)
{
    const UINT code = LOWORD(wParam);
    // One drag sends many scroll codes and ends with SB_ENDSCROLL. The tips are suspended before
    // the rows move and resumed only once the last message has been handled.
    if (code != SB_ENDSCROLL)
        SuspendTipGuide();
    const LRESULT result = OnVScrollMsg(wParam, lParam);
    if (code == SB_ENDSCROLL)
        ResumeTipGuide();
    return result;
}

BOOL CPTypeDlg::PreTranslateMessage(MSG* msg)
{
    // A held arrow key would scroll and move the focus at the key's repeat
    // rate; the questions are answered with the mouse.
    if (msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_DOWN || msg->wParam == VK_UP))
        return TRUE;
    return CFormViewEx::PreTranslateMessage(msg);
}

void CPTypeDlg::ScrollRowTo(int index)
{
    const int top = GetRowRect(index).top;
    if (top == kScrollToY)
        return;
    // A row at 430 scrolls the content by 360, a row at 10 by -60, which brings it down to 70.
    // Going through OnScrollBy also updates Page Down and the tips.
    OnScrollBy(CSize(0, top - kScrollToY));
}

BOOL CPTypeDlg::GoToFirstUnanswered(CString* number)
{
    int first = -1;
    if (AllAnswered(&first))
        return FALSE;
    if (number) {
        const CString& label = GetRow(first)->GetLabel();
        // The label's part before the first dot is the number: "12. Text" gives "12". A label
        // without a dot is returned whole.
        const int dot = label.Find('.');
        *number = dot >= 0 ? label.Left(dot) : label;
    }
    // The order matters: the scroll empties m_markRect, so the band can only be set after it.
    // UpdateWindow finishes the pending painting first, and MarkRow then draws on the settled
    // screen.
    ScrollRowTo(first);
    UpdateWindow();
    MarkRow(first);
    return TRUE;
}

void CPTypeDlg::MarkRow(int index)
{
    CRect band = GetRowRect(index);
    // A row from 70 to 152 gets a band from 70 to 157, so a strip of red shows below the row's own
    // window.
    band.bottom += kMarkBelow;
    {
        CClientDC dc(this);
        dc.FillRect(&band, GetStockBrushes().GetBrush(SC_RED));
    }
    // Kept in client coordinates so that OnDraw can paint the band again. The frame's timer limits
    // how long it stays; without a frame no timer is started.
    m_markRect = band;
    if (m_pFrame)
        m_pFrame->StartHighlightTimer();
}

void CPTypeDlg::RemoveMark()
{
    if (m_markRect.IsRectEmpty())
        return;
    // The rectangle is copied and the member emptied before the repaint, because OnDraw would
    // otherwise paint the band once more.
    const CRect band = m_markRect;
    m_markRect.SetRectEmpty();
    InvalidateRect(&band, TRUE);
    UpdateWindow();
}

void CPTypeDlg::ShowStyle(int style)
{
    int first = -1;
    for (int i = 0; i < GetRowCount(); ++i) {
        // Each row decides for itself whether its answer scored for the style. Only the rows that
        // say so are repainted, and the first of them is remembered for the scroll.
        if (!GetRow(i)->MarkIfStyle(style))
            continue;
        GetRow(i)->Invalidate();
        if (first < 0)
            first = i;
    }
    // Set even if no row matched; it is what makes the next OnUpdate clear the marks.
    m_bStyleMarksShown = TRUE;
    if (first < 0)
        return;
    GetRow(first)->UpdateWindow();
    ScrollRowTo(first);
}

void CPTypeDlg::NoteAnswersChanged()
{
    // Callers change the rows first: whether Page Down shows depends on the answers as they now
    // are. No answers are copied to the frame here, only its two flags are set.
    RepaintRows();
    PositionPageDown();
    if (m_pFrame) {
        m_pFrame->SetModified(TRUE);
        m_pFrame->SetTestModified(TRUE);
    }
}

void CPTypeDlg::OnEraseAll()
{
    const int answer =
        m_pFrame ? m_pFrame->FrameMessageBox(kEraseQuestion, MB_YESNO) : AfxMessageBox(kEraseQuestion, MB_YESNO);
    if (answer != IDYES)
        return;
    for (auto& row : m_rows)
        row->SetAnswer(kAnswerUnanswered);
    NoteAnswersChanged();
}

void CPTypeDlg::OnFindUnanswered()
{
    CString number;
    GoToFirstUnanswered(&number);
}

void CPTypeDlg::OnUpdateFindUnanswered(CCmdUI* cmdUI) { cmdUI->Enable(!AllAnswered()); }

void CPTypeDlg::OnDone()
{
    // Posted and not sent, so the button's click has been dealt with before the frame starts on
    // the results.
    if (m_pFrame)
        m_pFrame->PostMessage(WM_PTYPE_EVALUATE);
}

void CPTypeDlg::OnTips() { StartTipGuide(FALSE); }

void CPTypeDlg::OnDemoInit()
{
    // A damaged file leaves the answers as they were.
    try {
        LoadInitData(CArchive::load, kDemoFileName);
    } catch (const CException& e) {
        AfxMessageBox(e.GetErrorMessage());
    }
}

void CPTypeDlg::SerializeInitData(CArchive& ar)
{
    // The whole file is read into this local before a row is touched, so an exception from
    // Serialize leaves the answers unchanged.
    CPTypeInitData data;
    if (ar.IsStoring()) {
        CopyRowsToAnswers(data.m_nAnswers);
        data.Serialize(ar);
        return;
    }
    data.Serialize(ar);
    for (int i = 0; i < GetRowCount(); ++i)
        GetRow(i)->SetAnswer(data.m_nAnswers[i]);
    NoteAnswersChanged();
}

void CPTypeDlg::SetupTipGuide()
{
    // Fresh entries drop the rectangles and positions of the previous scroll position. The last
    // entry carries kEndDirection and ends the list.
    m_tips[0] = TipEntry{0, 0, 0, kRowsTip, {}};
    m_tips[1] = TipEntry{0, 0, 1, kPageDownTip, {}};
    m_tips[2] = TipEntry{0, 0, 2, kScrollBarTip, {}};
    m_tips[kTipCount] = TipEntry{0, 0, TipEntry::kEndDirection, nullptr, {}};
    SetTipList(m_tips, kTipTitle, kTipAction);

    CRect client;
    GetClientRect(&client);
    // The rows in view.
    BOOL first = TRUE;
    for (int i = 0; i < GetRowCount(); ++i) {
        CRect row = GetRowRect(i);
        // Only rows wholly outside the client area are skipped; one that shows in part still gets
        // a rectangle.
        if (row.bottom <= client.top || row.top >= client.bottom)
            continue;
        ClientToScreen(&row);
        AddTipRect(m_tips[0].rects, &row);
        // The first visible row carries the tip's point, 50 in from its left edge and 15 below its
        // centre. At a screen left of 115 and a centre of 300 that is (165, 315).
        if (first) {
            m_tips[0].x = row.left + 50;
            m_tips[0].y = row.CenterPoint().y + 15;
            first = FALSE;
        }
    }
    // While Page Down is hidden its tip keeps an empty rectangle list and the position 0, 0.
    if (m_btnPageDown.GetSafeHwnd() && m_btnPageDown.IsWindowVisible()) {
        RECT button{};
        GetDlgItemRect(this, IDC_PTYPE_PAGE_DOWN, &button);
        AddTipRect(m_tips[1].rects, &button);
        m_tips[1].x = button.right - 10;
        m_tips[1].y = button.top;
    }
    // The scroll bar's strip along the right edge.
    CRect window;
    GetWindowRect(&window);
    // GetWindowRect is already in screen coordinates, so nothing is converted. A right edge at 800
    // and a bar 17 wide give a strip from 783 to 800, with the tip's point at 773.
    CRect bar(window.right - GetSystemMetrics(SM_CXVSCROLL), window.top, window.right, window.bottom);
    AddTipRect(m_tips[2].rects, &bar);
    m_tips[2].x = bar.left - 10;
    m_tips[2].y = bar.CenterPoint().y;
}
