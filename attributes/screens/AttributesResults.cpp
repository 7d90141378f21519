/*
 * Turns the frame's three rating lists into sixteen category scores and shows them in a list box
 * that the view creates itself. OnCreate makes the list box, OnInitialUpdate places it, scores the
 * ratings and fills it, and clicks and cursor changes are offered to it before the base class. The
 * search criteria built for scoring are kept, because a click uses them again to show a category's
 * attributes. StoreCategoryLines later copies the displayed lines into the account. Painting
 * repeats a background block that is built once and kept.
 */
#include "attributes/screens/AttributesResults.h"

#include <algorithm>

#include "app/AccountDoc.h"
#include "attributes/screens/AttributesFrame.h"
#include "brainstormer/screens/CategoryListBox.h"
#include "framework/StockBrushes.h"
#include "platform/base/String.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/draw/Dc.h"
#include "resources/BrainstormerIds.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CAttributesResults, CFormViewEx)

BEGIN_MESSAGE_MAP(CAttributesResults, CFormViewEx)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETCURSOR()
    ON_WM_CTLCOLOR()
    ON_COMMAND(ID_HELP_TIPS, OnHelpTips)
END_MESSAGE_MAP()

// The Symbol font is font 1, which the bullets name.
const char* const CAttributesResults::kIntroFormat =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f1\\fnil\\fcharset2 Symbol;}{\\f4\\fswiss\\fprq2 Arial;}}"
    "\\deflang1033\\pard\\plain\\f4\\fs22\\b The career categories are listed with \\par a percentage that "
    "indicates how well suited you are to careers in that category, based on analysis of your %s %s.\\par \\par "
    "Click on a category to see:\\par ";
// Added after Format has run, so a percent sign here would be plain text. The last brace closes
// the RTF group that kIntroFormat opens; neither string is complete without the other.
const char* const CAttributesResults::kIntroBullets =
    "\\pard\\li240\\fi-240{\\*\\pn\\pnlvlblt\\pnf1\\pnindent240{\\pntxtb\\'b7}}\\plain\\f4\\fs22\\b "
    "{\\pntext\\f1\\'b7\\tab}the category's description\\par "
    "{\\pntext\\f1\\'b7\\tab}which aspects of your personality make you strongly or weakly suited to careers in "
    "the category\\par }";
const char* const CAttributesResults::kTipText =
    "The career categories, listed in order of the percent match to your attributes ratings.\\par \\par Click on "
    "an item to see how your attribute ratings match to that category.";

namespace {

// What the results are based on, as the introduction names it.
const char* const kAnalysed = "activity, character trait, and work context";
const char* const kResultKind = "ratings";
// The tip's arrow points this far below the list's top.
constexpr int kTipDrop = 20;
// The block of background tiles copied over the client area, in tiles.
constexpr int kTilesPerBlock = 16;

}   // namespace

CAttributesResults::CAttributesResults() : CFormViewEx(IDD, IDC_RESULTS_ANCHOR) {}

CAttributesResults::~CAttributesResults() = default;

int CAttributesResults::GetHelpID() { return static_cast<int>(IDD); }

int CAttributesResults::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFormViewEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Stays null when the parent is another kind of frame; the methods that use it test for that.
    m_pFrame = dynamic_cast<CAttributesFrame*>(GetParentFrame());
    m_pCategoryList = std::make_unique<CCategoryListBox>();
    // Created with an empty rectangle, since PlaceInDialog positions it in OnInitialUpdate.
    // Returning -1 makes the creation of the view itself fail.
    if (!m_pCategoryList->Create(CCategoryListBox::kStyle, CRect(0, 0, 0, 0), this, 0)) {
        m_pCategoryList.reset();
        return -1;
    }
    return 0;
}

void CAttributesResults::OnInitialUpdate()
{
    // Only the background is limited to the first update; the steps below run again on a repeated
    // call, so the list is refilled from the current ratings.
    if (IsFirstUpdate()) {
        SetFirstUpdate(FALSE);
        LoadBackground(IDB_RESULTS_BACKGROUND);
    }
    CFormViewEx::OnInitialUpdate();
    m_pListPanel = dynamic_cast<CSSPNCtrl*>(GetDlgItem(IDC_CATEGORY_LIST_PANEL));
    if (m_pListPanel)
        m_pListPanel->SetBackColor(g_StockColors[SC_WHITE]);

    CString intro;
    intro.Format(kIntroFormat, kAnalysed, kResultKind);
    intro += kIntroBullets;
    m_introText.CreateFromPlaceholder(this, intro, SC_LT_GREEN, this, nullptr, 0);

    m_pCategoryList->PlaceInDialog(this);
    for (UINT id : {IDC_RESULTS_FOCUS, IDC_RESULTS_ANCHOR}) {
        CWnd* control = GetDlgItem(static_cast<int>(id));
        if (!control)
            continue;
        if (id == IDC_RESULTS_FOCUS)
            control->SetFocus();
        control->ShowWindow(SW_HIDE);
    }

    // Scoring has to come before filling, as the list box is filled from m_fScores.
    ComputeScores();
    CCategoryListBox::FillCategoryList(m_pCategoryList.get(), m_fScores);
}

void CAttributesResults::ComputeScores()
{
    // Without the reset, criteria from an earlier call could mix with the new ratings. With no
    // frame, the scores come from the reset criteria alone.
    m_criteria.Reset();
    if (m_pFrame) {
        m_criteria.m_TraitSummary.SetFromRatings(m_pFrame->GetTraits());
        m_criteria.m_ActivitySummary.SetFromRatings(m_pFrame->GetActivities());
        m_criteria.m_ContextSummary.SetFromRatings(m_pFrame->GetContexts());
    }
    m_criteria.ScoreCategories(m_fScores);
}

// Works from the text in the list box, so it needs the list filled and its window still alive;
// otherwise it returns without touching or saving the account. If the list holds fewer lines than
// the account has room for, the account's remaining lines keep their old text.
void CAttributesResults::StoreCategoryLines()
{
    CAccountDoc* account = m_pFrame ? m_pFrame->GetAccount() : nullptr;
    if (!account || !m_pCategoryList || !m_pCategoryList->GetSafeHwnd())
        return;
    const int count = std::min(m_pCategoryList->GetCount(), CAccountDoc::kCategoryLines);
    for (int i = 0; i < count; ++i) {
        CString text;
        m_pCategoryList->GetText(i, text);
        const int length = text.GetLength();
        // StripEllipsis shortens the text inside the string's own buffer; ReleaseBuffer then sets
        // the length to the new end. The string must not be used between the two calls.
        char* cut = text.GetBuffer(length);
        StripEllipsis(cut);
        text.ReleaseBuffer();
        // Negative and eliminated lines begin with one more blank, as the
        // printout of the results lines them up.
        if (text.Find('-') >= 0)
            text = CString(" ") + text;
        account->m_strCategoryLines[i] = text;
    }
    // Saved once, after the loop, so the account is written with the whole set of lines.
    account->Save();
}

void CAttributesResults::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!CCategoryListBox::ShowCategoryAttributes(m_pCategoryList.get(), point, this, &m_criteria, FALSE))
        CFormViewEx::OnLButtonDown(nFlags, point);
}

BOOL CAttributesResults::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // TRUE tells Windows that the cursor is set; passing the message on would let the default
    // handling replace it.
    if (CCategoryListBox::SetCategoryListCursor(m_pCategoryList.get(), this))
        return TRUE;
    return CFormViewEx::OnSetCursor(pWnd, nHitTest, message);
}

HBRUSH CAttributesResults::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Called for its effect on the device context; its brush is dropped in favour of the one
    // returned below.
    CFormViewEx::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pDC)
        SelectViewPalette(pDC);
    // The test for a null pWnd matters: without it, a null window would compare equal to a list
    // box not yet created and get white. The text background and the returned brush use the same
    // colour, or the text would stand in boxes of another shade.
    const int color = pWnd && pWnd == m_pCategoryList.get() ? SC_WHITE : SC_LT_GREEN;
    if (pDC)
        pDC->SetBkColor(g_StockColors[color]);
    return GetStockBrushes().GetBrushHandle(color);
}

void CAttributesResults::OnHelpTips() { StartTipGuide(FALSE); }

void CAttributesResults::SetupTipGuide()
{
    m_tips[0] = TipEntry{0, 0, 0, kTipText, {}};
    m_tips[1] = TipEntry{0, 0, TipEntry::kEndDirection, nullptr, {}};
    SetTipList(m_tips, "Attribute Analysis", "continue");
    if (!m_pCategoryList || !m_pCategoryList->GetSafeHwnd())
        return;
    // Window rectangles are in screen coordinates, and so are the tip positions: a list whose top
    // is at 100 gets its arrow at 120. The second entry only marks the end of the table.
    CRect list;
    m_pCategoryList->GetWindowRect(&list);
    m_tips[0].x = list.left;
    m_tips[0].y = list.top + kTipDrop;
    AddTipRect(m_tips[0].rects, &list);
}

void CAttributesResults::MakeTileBlock(CDC* dc)
{
    CDIB* tile = GetBackgroundDIB();
    CRect tileRect;
    GetBackgroundRect(&tileRect);
    if (!tile || tileRect.IsRectEmpty())
        return;
    // A tile of 64 by 64 gives a block of 1024 by 1024, drawn with 256 calls once instead of at
    // each paint.
    const int width = tileRect.Width() * kTilesPerBlock;
    const int height = tileRect.Height() * kTilesPerBlock;
    CDC memory;
    // The bitmap is made compatible with dc, not with the new memory context, which starts out
    // monochrome. On failure m_tileBlock has no handle, and OnDraw falls back to the plain
    // background and tries again at the next paint.
    if (!memory.CreateCompatibleDC(dc) || !m_tileBlock.CreateCompatibleBitmap(dc, width, height))
        return;
    CBitmap* old = memory.SelectObject(&m_tileBlock);
    for (int y = 0; y < height; y += tileRect.Height())
        for (int x = 0; x < width; x += tileRect.Width())
            tile->Draw(&memory, x, y);
    // A bitmap can be selected into only one device context at a time, so it must be released here
    // before OnDraw can select it.
    memory.SelectObject(old);
}

void CAttributesResults::OnDraw(CDC* pDC)
{
    if (!pDC || IsNoDraw())
        return;
    // The origins are set to zero so that tiling starts at the client corner; both ways out below
    // restore the saved state for the caller.
    const int saved = pDC->SaveDC();
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    if (!m_tileBlock.GetSafeHandle())
        MakeTileBlock(pDC);
    CRect client;
    GetClientRect(&client);
    CDC memory;
    if (!m_tileBlock.GetSafeHandle() || !memory.CreateCompatibleDC(pDC)) {
        FillDialogBackground(this, pDC);
        pDC->RestoreDC(saved);
        return;
    }
    const CSize block = m_tileBlock.GetSize();
    CBitmap* old = memory.SelectObject(&m_tileBlock);
    // Blocks that reach past the edge are clipped. With a block of 1024 by 1024, a client area of
    // 1500 by 900 takes two copies, at x = 0 and x = 1024.
    for (int y = 0; y < client.bottom; y += block.cy)
        for (int x = 0; x < client.right; x += block.cx)
            pDC->BitBlt(x, y, block.cx, block.cy, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
    pDC->RestoreDC(saved);
}
