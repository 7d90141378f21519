/*
 * Keeps, paints and hit-tests a row of column captions. The items live in a map keyed by window
 * handle and the free functions work on a plain CWnd, so the state outlasts a change of the object
 * attached to the window. Messages enter through ClassProc: a press sets pressed or tracking and
 * takes the capture, moves update trackWidth, and the release clears both and ends in a click
 * notice or in ChangeItem. The parent is asked synchronously and may destroy the window or alter
 * the items meanwhile, so code that goes on after a notice looks the state up again.
 */
#include "platform/ui/controls/HeaderCtrl.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/controls/ControlDrawing.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/PaintDC.h"
#include "platform/ui/draw/SysColors.h"

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

namespace {

// How far from an item's right edge a press still takes its divider, and
// the room between a caption and its item's edges.
constexpr int kDividerZone = 4;
constexpr int kTextPad = 6;

struct HeaderItem {
    std::string text;
    int width = 0;
    int fmt = HDF_LEFT;
    LPARAM param = 0;
};

struct HeaderState {
    std::vector<HeaderItem> items;
    int pressed = -1;    // the caption held down
    int tracking = -1;   // the item whose divider is being dragged
    // The width proposed so far in the drag. The item keeps its old width until the release, so
    // cancelling a drag needs no restoring.
    int trackWidth = 0;
};

// The items of each header by its handle: they belong to the window, not
// to whichever object has it.
std::unordered_map<HWND, HeaderState>& States()
{
    static std::unordered_map<HWND, HeaderState> states;
    return states;
}

// The lookup adds an empty state for a handle it has not seen, so creating the window needs no
// step of its own. A reference stays good while other headers are added, but not past this
// window's WM_DESTROY, which erases the entry.
HeaderState& StateOf(const CWnd* wnd) { return States()[wnd->GetSafeHwnd()]; }

// Sums the widths before index, so index may equal the item count: that gives the right end of the
// row. With widths 50, 80 and 30, index 2 gives 130 and index 3 gives 160.
int ItemLeft(const HeaderState& state, int index)
{
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += state.items[static_cast<size_t>(i)].width;
    return left;
}

CRect ItemRect(const CWnd* wnd, const HeaderState& state, int index)
{
    CRect client;
    wnd->GetClientRect(&client);
    const int left = ItemLeft(state, index);
    return CRect(left, 0, left + state.items[static_cast<size_t>(index)].width, client.bottom);
}

// Tries dividers before captions, since the divider zone overlaps the captions beside it. flags
// and iItem are overwritten on each call; a point past the last item gives HHT_TORIGHT but still
// -1.
int HitTestState(const CWnd* wnd, const HeaderState& state, HDHITTESTINFO* info)
{
    CRect client;
    wnd->GetClientRect(&client);
    info->flags = HHT_NOWHERE;
    info->iItem = -1;
    if (info->pt.y < 0 || info->pt.y >= client.bottom)
        return -1;
    int nearest = -1;
    // One more than the zone, so distances 0 to 4 pass the strict comparison below. On a tie the
    // earlier item keeps the divider: with widths 100 and 0 both right edges are at 100, and x =
    // 102 finds item 0.
    int nearestDistance = kDividerZone + 1;
    for (int i = 0; i < static_cast<int>(state.items.size()); ++i) {
        const int distance = std::abs(info->pt.x - ItemLeft(state, i + 1));
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    if (nearest >= 0) {
        info->flags = HHT_ONDIVIDER;
        info->iItem = nearest;
        return nearest;
    }
    for (int i = 0; i < static_cast<int>(state.items.size()); ++i) {
        if (ItemRect(wnd, state, i).PtInRect(CPoint(info->pt.x, info->pt.y))) {
            info->flags = HHT_ONHEADER;
            info->iItem = i;
            return i;
        }
    }
    if (info->pt.x >= ItemLeft(state, static_cast<int>(state.items.size())))
        info->flags = HHT_TORIGHT;
    return -1;
}

// Sends synchronously, so nm can live on the stack and what the handler writes through pitem is in
// values on return. Without a parent the answer is 0, which callers take as consent. The handler
// may have destroyed the window, hence the IsWindow tests in callers that go on.
LRESULT Notify(CWnd* wnd, UINT code, int item, HDITEM* values)
{
    CWnd* parent = wnd->GetParent();
    if (!parent)
        return 0;
    NMHEADER nm{{wnd->GetSafeHwnd(), wnd->GetDlgCtrlID(), code}, item, 0, values};
    return parent->SendMessage(WM_NOTIFY, wnd->GetDlgCtrlID(), reinterpret_cast<LPARAM>(&nm));
}

void CopyText(const std::string& text, HDITEM* out)
{
    if (!out->pszText || out->cchTextMax <= 0)
        return;
    // One place is kept for the terminating 0: with cchTextMax 4, "Name" is copied as "Nam".
    const size_t count = std::min(text.size(), static_cast<size_t>(out->cchTextMax - 1));
    std::copy_n(text.data(), count, out->pszText);
    out->pszText[count] = '\0';
}

// Sets what values names, once the parent has allowed it.
BOOL ChangeItem(CWnd* wnd, int index, const HDITEM& values)
{
    const HWND self = wnd->GetSafeHwnd();
    if (index < 0 || index >= static_cast<int>(StateOf(wnd).items.size()))
        return FALSE;
    HDITEM proposed = values;
    if (Notify(wnd, HDN_ITEMCHANGING, index, &proposed) || !IsWindow(self))
        return FALSE;
    // Looked up and range-checked anew, because the HDN_ITEMCHANGING handler may have deleted
    // items; a reference to an item from before the call could dangle.
    HeaderState& state = States()[self];
    if (index >= static_cast<int>(state.items.size()))
        return FALSE;
    HeaderItem& item = state.items[static_cast<size_t>(index)];
    if (values.mask & HDI_WIDTH)
        item.width = std::max(values.cxy, 0);
    if ((values.mask & HDI_TEXT) && values.pszText)
        item.text = values.pszText;
    if (values.mask & HDI_FORMAT)
        item.fmt = values.fmt;
    if (values.mask & HDI_LPARAM)
        item.param = values.lParam;
    wnd->Invalidate();
    HDITEM changed = values;
    Notify(wnd, HDN_ITEMCHANGED, index, &changed);
    return TRUE;
}

void PaintItem(CWnd* wnd, CDC& dc, const HeaderState& state, int index)
{
    const HeaderItem& item = state.items[static_cast<size_t>(index)];
    // rect and pressed are taken by value before the owner draws: its handler may insert or delete
    // items, after which the item reference can no longer be relied on.
    const CRect rect = ItemRect(wnd, state, index);
    const bool pressed = index == state.pressed;
    if (item.fmt & HDF_OWNERDRAW) {
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_HEADER;
        dis.CtlID = wnd->GetDlgCtrlID();
        dis.itemID = static_cast<UINT>(index);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = pressed ? ODS_SELECTED : 0;
        dis.hwndItem = wnd->GetSafeHwnd();
        dis.hDC = &dc;
        dis.rcItem = rect;
        dis.itemData = static_cast<DWORD_PTR>(item.param);
        // The owner may leave its own font, colours or modes selected; saving and restoring keeps
        // them out of the edges and of the items painted next.
        const int saved = dc.SaveDC();
        // An attached CHeaderCtrl gets its virtual DrawItem, so a derived class can draw the items
        // itself. For another kind of CWnd the parent is asked directly.
        if (auto* header = dynamic_cast<CHeaderCtrl*>(wnd))
            header->DrawItem(&dis);
        else if (CWnd* parent = wnd->GetParent())
            parent->SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        dc.RestoreDC(saved);
    } else {
        CRect text(rect.left + kTextPad, rect.top, rect.right - kTextPad, rect.bottom);
        const int justify = item.fmt & HDF_JUSTIFYMASK;
        const UINT align = justify == HDF_CENTER ? DT_CENTER : justify == HDF_RIGHT ? DT_RIGHT : DT_LEFT;
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        dc.DrawText(item.text.c_str(), static_cast<int>(item.text.size()), &text,
                    align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    // The edges last, so that they frame an owner's drawing too.
    const COLORREF light = GetSysColor(pressed ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    if (rect.Width() <= 0)
        return;
    // Left and top are light, right and bottom dark, which looks raised. A pressed item has
    // COLOR_BTNSHADOW on all four sides and so looks flat.
    DrawControlLine(dc, rect.left, rect.bottom - 1, rect.left, rect.top, light);
    DrawControlLine(dc, rect.left, rect.top, rect.right, rect.top, light);
    DrawControlLine(dc, rect.right - 1, rect.top, rect.right - 1, rect.bottom, dark);
    DrawControlLine(dc, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1, dark);
}

void Paint(CWnd* wnd)
{
    CPaintDC dc(wnd);
    CFont* font = wnd->GetFont();
    CFont* oldFont = dc.SelectObject(font ? font : GetDefaultControlFont());
    CRect client;
    wnd->GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    // Each item may change what the state holds (its owner may add items),
    // so it is looked up again for each.
    for (int i = 0; i < static_cast<int>(StateOf(wnd).items.size()); ++i) {
        dc.FillSolidRect(ItemRect(wnd, StateOf(wnd), i), GetSysColor(COLOR_BTNFACE));
        PaintItem(wnd, dc, StateOf(wnd), i);
    }
    const HeaderState& state = StateOf(wnd);
    if (state.tracking >= 0) {
        // Where the divider would go.
        const int x = ItemLeft(state, state.tracking) + state.trackWidth;
        dc.FillSolidRect(x - 1, 0, 2, client.bottom, GetSysColor(COLOR_WINDOWTEXT));
    }
    dc.SelectObject(oldFont);
}

void OnButtonDown(CWnd* wnd, CPoint point)
{
    const HWND self = wnd->GetSafeHwnd();
    HDHITTESTINFO hit{{point.x, point.y}, 0, -1};
    HitTestState(wnd, StateOf(wnd), &hit);
    if (hit.iItem < 0)
        return;
    if (hit.flags & HHT_ONDIVIDER) {
        HDITEM values{HDI_WIDTH, StateOf(wnd).items[static_cast<size_t>(hit.iItem)].width, nullptr, 0, 0, 0};
        if (Notify(wnd, HDN_BEGINTRACK, hit.iItem, &values) || !IsWindow(self))
            return;
        HeaderState& state = States()[self];
        state.tracking = hit.iItem;
        state.trackWidth = values.cxy;
    } else {
        StateOf(wnd).pressed = hit.iItem;
    }
    // With the capture, moves and the release arrive here even when the pointer has left the
    // header.
    wnd->SetCapture();
    wnd->Invalidate();
}

void TrackTo(CWnd* wnd, CPoint point)
{
    const HWND self = wnd->GetSafeHwnd();
    const HeaderState& state = StateOf(wnd);
    if (state.tracking < 0)
        return;
    const int item = state.tracking;
    // The left edge stays put, so the width is the pointer's distance from it: an item at 100 with
    // the pointer at 180 gets 80, and at 60 gets 0 rather than -40.
    HDITEM values{HDI_WIDTH, std::max(point.x - ItemLeft(state, item), 0), nullptr, 0, 0, 0};
    Notify(wnd, HDN_TRACK, item, &values);
    if (!IsWindow(self))
        return;
    States()[self].trackWidth = std::max(values.cxy, 0);
    wnd->Invalidate();
}

void OnButtonUp(CWnd* wnd, CPoint point)
{
    const HWND self = wnd->GetSafeHwnd();
    HeaderState& state = StateOf(wnd);
    // Both are cleared before the capture is released: a WM_CAPTURECHANGED that follows would
    // otherwise treat the release as a cancelled drag. trackWidth is left alone and still holds
    // the final width.
    const int tracked = std::exchange(state.tracking, -1);
    const int pressed = std::exchange(state.pressed, -1);
    if (CWnd::GetCapture() == wnd)
        ReleaseCapture();
    wnd->Invalidate();
    if (tracked >= 0) {
        HDITEM values{HDI_WIDTH, state.trackWidth, nullptr, 0, 0, 0};
        // The answer to HDN_ENDTRACK is not looked at, but a width the handler leaves in cxy is
        // used. ChangeItem then sends HDN_ITEMCHANGING, where the parent can still refuse it.
        Notify(wnd, HDN_ENDTRACK, tracked, &values);
        if (IsWindow(self))
            ChangeItem(wnd, tracked, HDITEM{HDI_WIDTH, values.cxy, nullptr, 0, 0, 0});
        return;
    }
    if (pressed >= 0 && pressed < static_cast<int>(state.items.size()) && ItemRect(wnd, state, pressed).PtInRect(point))
        Notify(wnd, HDN_ITEMCLICK, pressed, nullptr);
}

BOOL SetDividerCursor(CWnd* wnd)
{
    // WM_SETCURSOR carries no position, so the pointer is read and mapped to client coordinates.
    // During a drag the arrow stays even when the pointer has left the divider.
    POINT pt{};
    GetCursorPos(&pt);
    wnd->ScreenToClient(&pt);
    HDHITTESTINFO hit{pt, 0, -1};
    HitTestState(wnd, StateOf(wnd), &hit);
    if (!(hit.flags & HHT_ONDIVIDER) && StateOf(wnd).tracking < 0)
        return FALSE;
    ::SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
    return TRUE;
}

}   // namespace

CHeaderCtrl::CHeaderCtrl() { SetWindowClassProc(&CHeaderCtrl::ClassProc); }

BOOL CHeaderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID)
{
    return CWnd::Create(nullptr, style | WS_CHILD, rect, parent, nID);
}

QWidget* CHeaderCtrl::CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget)
{
    QWidget* widget = CWnd::CreateWidget(cs, parentWidget);
    if (widget)
        widget->setObjectName(QStringLiteral("SysHeader32"));
    return widget;
}

LRESULT CHeaderCtrl::ClassProc(CWnd* wnd, UINT message, WPARAM, LPARAM lParam, BOOL* handled)
{
    *handled = TRUE;
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    // Breaks rather than returns, so handled ends up FALSE and the message goes on. Without the
    // erase a later window given the same handle would start with these items.
    case WM_DESTROY: States().erase(wnd->GetSafeHwnd()); break;
    case WM_PAINT: Paint(wnd); return 0;
    case WM_LBUTTONDOWN: OnButtonDown(wnd, point); return 0;
    case WM_LBUTTONDBLCLK: {
        HDHITTESTINFO hit{{point.x, point.y}, 0, -1};
        HitTestState(wnd, StateOf(wnd), &hit);
        if (hit.flags & HHT_ONDIVIDER)
            Notify(wnd, HDN_DIVIDERDBLCLICK, hit.iItem, nullptr);
        else
            OnButtonDown(wnd, point);   // a quick second click on a caption counts as a click
        return 0;
    }
    case WM_MOUSEMOVE: TrackTo(wnd, point); return 0;
    case WM_LBUTTONUP: OnButtonUp(wnd, point); return 0;
    case WM_CAPTURECHANGED: {
        // The capture went elsewhere: the drag or press ends without a change.
        HeaderState& state = StateOf(wnd);
        if (static_cast<HWND>(lParam) != wnd->GetSafeHwnd() && (state.tracking >= 0 || state.pressed >= 0)) {
            state.tracking = -1;
            state.pressed = -1;
            wnd->Invalidate();
        }
        break;
    }
    case WM_SETCURSOR:
        if (SetDividerCursor(wnd))
            return TRUE;
        break;
    default: break;
    }
    *handled = FALSE;
    return 0;
}

int CHeaderCtrl::GetItemCount() const { return m_hWnd ? static_cast<int>(StateOf(this).items.size()) : 0; }

int CHeaderCtrl::InsertItem(int nPos, const HDITEM* item)
{
    if (!m_hWnd || !item)
        return -1;
    HeaderState& state = StateOf(this);
    HeaderItem made;
    if (item->mask & HDI_WIDTH)
        made.width = std::max(item->cxy, 0);
    if ((item->mask & HDI_TEXT) && item->pszText)
        made.text = item->pszText;
    if (item->mask & HDI_FORMAT)
        made.fmt = item->fmt;
    if (item->mask & HDI_LPARAM)
        made.param = item->lParam;
    // With 3 items, nPos 99 becomes 3 and appends, while -5 becomes 0 and inserts in front.
    const int index = std::clamp(nPos, 0, static_cast<int>(state.items.size()));
    state.items.insert(state.items.begin() + index, made);
    Invalidate();
    return index;
}

BOOL CHeaderCtrl::DeleteItem(int nPos)
{
    if (!m_hWnd || nPos < 0 || nPos >= GetItemCount())
        return FALSE;
    HeaderState& state = StateOf(this);
    state.items.erase(state.items.begin() + nPos);
    // Later items move down by one, so a held index could mean another item; the press or drag is
    // dropped.
    state.pressed = state.tracking = -1;
    Invalidate();
    return TRUE;
}

// mask is the caller's request and picks the fields to fill. With HDI_TEXT and a null pszText the
// text is skipped and the call still returns TRUE.
BOOL CHeaderCtrl::GetItem(int nPos, HDITEM* item) const
{
    if (!m_hWnd || !item || nPos < 0 || nPos >= GetItemCount())
        return FALSE;
    const HeaderItem& in = StateOf(this).items[static_cast<size_t>(nPos)];
    if (item->mask & HDI_WIDTH)
        item->cxy = in.width;
    if (item->mask & HDI_TEXT)
        CopyText(in.text, item);
    if (item->mask & HDI_FORMAT)
        item->fmt = in.fmt;
    if (item->mask & HDI_LPARAM)
        item->lParam = in.param;
    return TRUE;
}

BOOL CHeaderCtrl::SetItem(int nPos, const HDITEM* item)
{
    return m_hWnd && item ? ChangeItem(this, nPos, *item) : FALSE;
}

BOOL CHeaderCtrl::GetItemRect(int nPos, RECT* rect) const
{
    if (!m_hWnd || !rect || nPos < 0 || nPos >= GetItemCount())
        return FALSE;
    *rect = ItemRect(this, StateOf(this), nPos);
    return TRUE;
}

int CHeaderCtrl::HitTest(HDHITTESTINFO* info) const
{
    return m_hWnd && info ? HitTestState(this, StateOf(this), info) : -1;
}

void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_DRAWITEM, GetDlgCtrlID(), reinterpret_cast<LPARAM>(lpDrawItemStruct));
}
