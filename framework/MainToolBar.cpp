#include "framework/MainToolBar.h"

#include <QWidget>

#include "framework/SerialFrame.h"
#include "framework/StockBrushes.h"
#include "platform/ui/controls/BitmapButton.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNAMIC(CMainToolBar, CToolBar)

BEGIN_MESSAGE_MAP(CMainToolBar, CToolBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// TRUE when a visible child window of bar lies under the point (client
// coordinates of bar).
BOOL VisibleChildAt(const CWnd& bar, CPoint point)
{
    CPoint screen = point;
    bar.ClientToScreen(&screen);
    for (CWnd* child = bar.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        if (!child->IsWindowVisible())
            continue;
        CRect rect;
        child->GetWindowRect(&rect);
        if (rect.PtInRect(screen))
            return TRUE;
    }
    return FALSE;
}

// TRUE when a child window of bar (shown or not) overlaps the rectangle.
BOOL ChildWithin(const CWnd& bar, const CRect& rect)
{
    for (CWnd* child = bar.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect childRect;
        child->GetWindowRect(&childRect);
        bar.ScreenToClient(&childRect);
        CRect common;
        if (common.IntersectRect(&childRect, &rect))
            return TRUE;
    }
    return FALSE;
}

// The hover tip reads the cursor position from the mouse moves that
// windows hear, and a control hears a move with no button down only when
// its widget follows the mouse; without it, the position would stay where
// the mouse left the bar for the control.
void FollowMouse(CWnd& control)
{
    if (QWidget* widget = control.GetWidget())
        widget->setMouseTracking(true);
}

}   // namespace

CMainToolBar::CMainToolBar() = default;

CMainToolBar::~CMainToolBar() = default;

int CMainToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndTip.CreateTip(this, GetParent()))
        return -1;
    return 0;
}

void CMainToolBar::OnDestroy()
{
    // The tip lies on the main frame, not on the bar, so it goes with the bar
    // rather than waiting for the frame.
    if (m_wndTip.GetSafeHwnd())
        m_wndTip.DestroyWindow();
    m_nHoverIndex = -1;
    CToolBar::OnDestroy();
}

BOOL CMainToolBar::SetupToolbar(UINT bitmap, const UINT* ids, int count, const TipSpec* tips,
                                const PlaceholderSpec* placeholders, const ComboSpec* combos,
                                const PictureButtonSpec* pictureButtons, CSerialFrame* owner, int lastNextImage)
{
    // The buttons under a shown tip are about to change.
    HideHoverTip();

    m_nButtonCount = count;
    if (!LoadBitmap(bitmap) || !SetButtons(ids, count))
        return FALSE;

    if (m_pOwner)
        m_pPreviousOwner = m_pOwner;
    m_pOwner = owner;

    for (const PlaceholderSpec* p = placeholders; p && p->index != -1; ++p)
        if (p->index >= 0 && p->index < GetCount())
            SetButtonInfo(p->index, 0, TBBS_SEPARATOR, p->width);

    for (const ComboSpec* c = combos; c && c->combo; ++c) {
        if (c->combo->GetSafeHwnd() || c->index < 0 || c->index >= GetCount())
            continue;
        CRect rect;
        GetItemRect(c->index, &rect);
        SetButtonInfo(c->index, c->id, TBBS_SEPARATOR, c->width);
        rect.right = rect.left + c->width;
        rect.bottom = rect.top + kComboDroppedHeight;
        DWORD style = WS_CHILD | WS_VSCROLL | WS_BORDER | CBS_DROPDOWNLIST;
        if (c->sorted)
            style |= CBS_SORT;
        if (!c->combo->Create(style, rect, this, c->id))
            continue;
        c->combo->SetFont(GetStockBrushes().GetFont(1));
        c->combo->SetItemHeight(-1, kComboFieldHeight);
        FollowMouse(*c->combo);
    }

    for (const PictureButtonSpec* b = pictureButtons; b && b->button; ++b) {
        if (b->button->GetSafeHwnd() || b->index < 0 || b->index >= GetCount())
            continue;
        SetButtonInfo(b->index, b->id, TBBS_SEPARATOR, b->width);
        CRect rect;
        GetItemRect(b->index, &rect);
        rect.right = rect.left + b->width;
        rect.bottom = rect.top + b->height;
        if (!b->button->Create("", WS_CHILD | BS_OWNERDRAW, rect, this, b->id))
            continue;
        b->button->LoadBitmaps(b->bitmapUp, b->bitmapDown, 0, b->bitmapDisabled);
        FollowMouse(*b->button);
    }

    m_nNextImage = kNextImage;
    m_nLastNextImage = lastNextImage;

    int n = 0;
    if (tips) {
        for (int j = 0; j < count && n < kMaxTips - 1; ++j) {
            if (tips[j].id == 0)
                continue;
            ToolbarTip& tip = m_tips[n++];
            GetItemRect(j, &tip.rect);
            tip.text = tips[j].text ? tips[j].text : "";
            tip.id = tips[j].id;
            tip.index = j;
        }
    }
    m_tips[n].rect.SetRectEmpty();
    m_tips[n].text = "";
    m_tips[n].id = 0;
    m_tips[n].index = 0;
    return TRUE;
}

void CMainToolBar::SetNextButtonImage(BOOL lastScreen)
{
    const int index = CommandToIndex(ID_VIEW_NEXT_SCREEN);
    if (index < 0)
        return;
    const int image = lastScreen ? m_nLastNextImage : m_nNextImage;
    if (image >= 0 && GetButtonImage(index) != image)
        SetButtonImage(index, image);
}

void CMainToolBar::HidePreviousFrameButton()
{
    if (!m_pPreviousOwner)
        return;
    CSerialFrame* previous = m_pPreviousOwner;
    m_pPreviousOwner = nullptr;
    previous->HideToolbarControls();
}

void CMainToolBar::ClearFrameOwners()
{
    m_pOwner = nullptr;
    m_pPreviousOwner = nullptr;
}

int CMainToolBar::GetTipCount() const
{
    int n = 0;
    while (n < kMaxTips && !m_tips[n].rect.IsRectEmpty())
        ++n;
    return n;
}

BOOL CMainToolBar::HideHoverTip()
{
    if (m_nHoverIndex == -1)
        return FALSE;
    m_nHoverIndex = -1;
    if (m_wndTip.GetSafeHwnd())
        m_wndTip.HideTip();
    return TRUE;
}

CRect CMainToolBar::CalcTipRect(int i)
{
    const ToolbarTip& tip = m_tips[i];
    const CSize text = m_wndTip.GetTextExtent(tip.text);
    CRect button = tip.rect;
    ClientToScreen(&button);
    const int centre = (button.left + button.right) / 2;
    CRect bar;
    GetWindowRect(&bar);
    CRect rect;
    rect.left = centre - text.cx / 2 - 4;
    rect.right = rect.left + text.cx + 8;
    rect.top = bar.bottom - 2;
    rect.bottom = bar.bottom + text.cy;
    // The tip lies on the window under the bar and shows only inside it: a
    // tip that would stick out past an edge is moved in, keeping its size.
    if (CWnd* host = m_wndTip.GetParent()) {
        CRect area;
        host->GetClientRect(&area);
        host->ClientToScreen(&area);
        if (rect.right > area.right)
            rect.OffsetRect(area.right - rect.right, 0);
        if (rect.left < area.left)
            rect.OffsetRect(area.left - rect.left, 0);
    }
    return rect;
}

void CMainToolBar::ShowHoverTip(CPoint point)
{
    int found = -1;
    for (int i = 0; i < kMaxTips && !m_tips[i].rect.IsRectEmpty(); ++i) {
        if (m_tips[i].rect.PtInRect(point)) {
            found = i;
            break;
        }
    }

    if (found >= 0) {
        // A control's place: the tip belongs to the control, so only a
        // control that is shown there has one.
        const int index = m_tips[found].index;
        const BOOL separator = (GetButtonStyle(index) & TBBS_SEPARATOR) != 0;
        if (separator && (GetItemID(index) != 0 || ChildWithin(*this, m_tips[found].rect)) &&
            !VisibleChildAt(*this, point)) {
            HideHoverTip();
            return;
        }
    }

    if (found < 0 || found == m_nHoverIndex)
        return;
    HideHoverTip();
    m_nHoverIndex = found;
    if (m_wndTip.GetSafeHwnd())
        m_wndTip.ShowTip(CalcTipRect(found), m_tips[found].text);
}
