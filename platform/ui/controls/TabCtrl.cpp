/*
 * Keeps, lays out, paints and switches the tabs of a tab control. The CTabCtrl methods that query
 * or change tabs are thin wrappers that send TCM_ messages to their own window; ClassProc answers
 * these from a TabState looked up by window handle, and also handles painting and left presses.
 * Tab rectangles are not stored: painting, hit testing and size queries each work them out afresh
 * from the texts, the font and a width. A click asks the parent before the selection changes and
 * tells it afterwards, whereas a selection set by message is silent.
 */
#include "platform/ui/controls/TabCtrl.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/controls/ControlDrawing.h"
#include "platform/ui/draw/Brush.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/Font.h"
#include "platform/ui/draw/PaintDC.h"
#include "platform/ui/draw/Pen.h"
#include "platform/ui/draw/SysColors.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace {

// Room round a tab's text, the tabs' distance from the control's left and
// top edges, and how far the selected tab stands out.
constexpr int kTextPadX = 6;
constexpr int kTextPadY = 3;
constexpr int kOrigin = 2;
// Must not exceed kOrigin: the first tab starts at 2, so when selected it reaches 2 - 2 = 0 and
// still fits in the client area.
constexpr int kLift = 2;
// The display area's distance from the frame's edges.
constexpr int kInset = 4;

struct TabItem {
    std::string text;
    LPARAM param = 0;
};

struct TabState {
    std::vector<TabItem> items;
    // The selected tab's index, -1 exactly when there are no tabs: the first insertion selects tab
    // 0, clearing resets it, and TCM_SETCURSEL refuses an index outside the list.
    int selected = -1;
};

// The tabs of each control by its handle: they belong to the window, not
// to whichever object has it.
std::unordered_map<HWND, TabState>& States()
{
    // An entry appears the first time a handle is looked up and is erased on WM_DESTROY. Adding
    // other entries does not move existing ones, so a TabState reference stays valid until its own
    // entry is erased.
    static std::unordered_map<HWND, TabState> states;
    return states;
}

// Where each tab lies (unselected), and the height of the rows.
struct TabLayout {
    std::vector<CRect> tabs;
    int rows = 1;
    int rowHeight = 0;
    // The y of the frame's top line, just below the last row: one row of height 19 puts it at 2 +
    // 19 = 21.
    int FrameTop() const { return kOrigin + rows * rowHeight; }
};

TabLayout LayOut(const CWnd* wnd, const TabState& state, int width)
{
    // A memory DC is enough to measure text, so the layout can be worked out outside a paint. It
    // must use the same font as Paint, or the tabs would not fit their texts.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* font = wnd->GetFont();
    dc.SelectObject(font ? font : GetDefaultControlFont());
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    TabLayout layout;
    layout.rowHeight = tm.tmHeight + 2 * kTextPadY;
    const bool wrap = (wnd->GetStyle() & TCS_MULTILINE) != 0;
    int x = kOrigin;
    int row = 0;
    for (const TabItem& item : state.items) {
        const int tabWidth = dc.GetTextExtent(item.text.c_str(), static_cast<int>(item.text.size())).cx + 2 * kTextPadX;
        // With a width of 100 and tabs 42 wide, two fit at 2..44 and 44..86; the third would end
        // at 128, past 98, and starts the next row. The test x > kOrigin keeps a tab wider than
        // the control on the row it begins, instead of leaving an empty row above it.
        if (wrap && x > kOrigin && x + tabWidth > width - kOrigin) {
            x = kOrigin;
            ++row;
        }
        const int top = kOrigin + row * layout.rowHeight;
        layout.tabs.emplace_back(x, top, x + tabWidth, top + layout.rowHeight);
        x += tabWidth;
    }
    // Gives 1 even without tabs, so an empty control still keeps room for a row above its frame.
    layout.rows = row + 1;
    return layout;
}

TabLayout LayOut(const CWnd* wnd, const TabState& state)
{
    CRect client;
    wnd->GetClientRect(&client);
    return LayOut(wnd, state, client.Width());
}

CRect TabRect(const TabLayout& layout, const TabState& state, int index)
{
    CRect rect = layout.tabs[static_cast<size_t>(index)];
    // The selected tab grows to the left, top and right but keeps its bottom: 44..86 becomes
    // 42..88, overlapping its neighbours by two pixels.
    if (index == state.selected)
        rect = CRect(rect.left - kLift, rect.top - kLift, rect.right + kLift, rect.bottom);
    return rect;
}

void PaintTab(CWnd* wnd, CDC& dc, const TabState& state, const TabLayout& layout, int index)
{
    const CRect rect = TabRect(layout, state, index);
    const bool selected = index == state.selected;
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    // One pixel past the frame's top line, so the face colour wipes out that line under the
    // selected tab and joins it to the page below.
    const int bottom = selected ? layout.FrameTop() + 1 : rect.bottom;
    dc.FillSolidRect(rect.left, rect.top, rect.Width(), bottom - rect.top, GetSysColor(COLOR_BTNFACE));
    DrawControlLine(dc, rect.left, bottom, rect.left, rect.top, light);
    DrawControlLine(dc, rect.left, rect.top, rect.right - 1, rect.top, light);
    DrawControlLine(dc, rect.right - 1, rect.top, rect.right - 1, bottom, dark);

    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_TAB;
    dis.CtlID = wnd->GetDlgCtrlID();
    dis.itemID = static_cast<UINT>(index);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = selected ? ODS_SELECTED : 0;
    dis.hwndItem = wnd->GetSafeHwnd();
    dis.hDC = &dc;
    // Lies inside the edge lines just drawn, so neither an owner's drawing nor the text needs to
    // touch them.
    dis.rcItem = CRect(rect.left + 1, rect.top + 1, rect.right - 1, bottom);
    dis.itemData = static_cast<DWORD_PTR>(state.items[static_cast<size_t>(index)].param);
    // A CTabCtrl object gets the call through DrawItem, which here passes it on to the parent. A
    // handle held by another kind of CWnd has no such method, so its parent is sent the message
    // directly.
    if (wnd->GetStyle() & TCS_OWNERDRAWFIXED) {
        if (auto* tab = dynamic_cast<CTabCtrl*>(wnd))
            tab->DrawItem(&dis);
        else if (CWnd* parent = wnd->GetParent())
            parent->SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        return;
    }
    const std::string& text = state.items[static_cast<size_t>(index)].text;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc.DrawText(text.c_str(), static_cast<int>(text.size()), &dis.rcItem, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void Paint(CWnd* wnd, const TabState& state)
{
    CPaintDC dc(wnd);
    CFont* font = wnd->GetFont();
    CFont* oldFont = dc.SelectObject(font ? font : GetDefaultControlFont());
    CRect client;
    wnd->GetClientRect(&client);
    // A zero answer means nobody erased the background, and the button face colour is filled in
    // instead. This comes before the frame and the tabs, which it would otherwise cover.
    if (!wnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0))
        dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    const TabLayout layout = LayOut(wnd, state, client.Width());
    const int top = layout.FrameTop();
    DrawControlLine(dc, 0, client.bottom - 1, 0, top, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawControlLine(dc, 0, top, client.right - 1, top, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawControlLine(dc, client.right - 1, top, client.right - 1, client.bottom - 1, GetSysColor(COLOR_BTNSHADOW));
    DrawControlLine(dc, 0, client.bottom - 1, client.right, client.bottom - 1, GetSysColor(COLOR_BTNSHADOW));
    // The selected tab last, over its neighbours and the frame's top line.
    for (int i = 0; i < static_cast<int>(state.items.size()); ++i)
        if (i != state.selected)
            PaintTab(wnd, dc, state, layout, i);
    if (state.selected >= 0)
        PaintTab(wnd, dc, state, layout, state.selected);
    dc.SelectObject(oldFont);
}

int HitTest(const CWnd* wnd, const TabState& state, CPoint point)
{
    const TabLayout layout = LayOut(wnd, state);
    // The selected tab is tried first because it is painted over its neighbours: with it at
    // 42..88, a press at x = 43 belongs to it although the tab before runs to 44.
    if (state.selected >= 0 && TabRect(layout, state, state.selected).PtInRect(point))
        return state.selected;
    for (int i = 0; i < static_cast<int>(layout.tabs.size()); ++i)
        if (layout.tabs[static_cast<size_t>(i)].PtInRect(point))
            return i;
    return -1;
}

LRESULT Notify(CWnd* wnd, UINT code)
{
    CWnd* parent = wnd->GetParent();
    // Without a parent the answer is 0, which Click takes as consent, so the selection can still
    // change.
    if (!parent)
        return 0;
    NMHDR header{wnd->GetSafeHwnd(), wnd->GetDlgCtrlID(), code};
    return parent->SendMessage(WM_NOTIFY, wnd->GetDlgCtrlID(), reinterpret_cast<LPARAM>(&header));
}

void Click(CWnd* wnd, CPoint point)
{
    // Only the handle is kept across the notifications, and the state is looked up again each
    // time: the parent's handler may destroy the window, which erases its entry and would leave a
    // reference dangling.
    const HWND self = wnd->GetSafeHwnd();
    const int hit = HitTest(wnd, States()[self], point);
    if (hit < 0 || hit == States()[self].selected)
        return;
    // A non-zero answer refuses the change. The IsWindow test comes before the next lookup, which
    // would otherwise create a new entry for a destroyed window.
    if (Notify(wnd, TCN_SELCHANGING) || !IsWindow(self))
        return;
    States()[self].selected = hit;
    wnd->Invalidate();
    // Sent after the selection is stored, so a parent that asks for the current tab in its handler
    // gets the new one. Nothing uses the window afterwards, as the handler may destroy it.
    Notify(wnd, TCN_SELCHANGE);
}

void AdjustArea(const CWnd* wnd, const TabState& state, BOOL larger, RECT* rect)
{
    // Rows are counted for the width of the rectangle passed in, not the control's own. With one
    // row of height 19 the top inset is 21 + 4 = 25, so 0,0,200,100 becomes 4,25,196,96, and the
    // larger direction turns that back. With wrapped tabs the two directions cancel out only if
    // both widths give the same number of rows.
    const TabLayout layout = LayOut(wnd, state, rect->right - rect->left);
    const int top = layout.FrameTop() + kInset;
    const int sign = larger ? -1 : 1;
    rect->left += sign * kInset;
    rect->top += sign * top;
    rect->right -= sign * kInset;
    rect->bottom -= sign * kInset;
}

}   // namespace

CTabCtrl::CTabCtrl() { SetWindowClassProc(&CTabCtrl::ClassProc); }

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID)
{
    return CWnd::Create(nullptr, style | WS_CHILD, rect, parent, nID);
}

// Works on any CWnd and the state of its handle, not on CTabCtrl members. Setting *handled to
// FALSE reports that the message was not dealt with here.
LRESULT CTabCtrl::ClassProc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled)
{
    const HWND self = wnd->GetSafeHwnd();
    // Relies on TCM_GETROWCOUNT being the highest number handled; a case with a higher one would
    // not be reached unless this bound moves.
    const bool tabMessage = message >= TCM_FIRST && message <= TCM_GETROWCOUNT;
    // Drops the tabs, then falls into the next test and reports the message as unhandled, so other
    // destruction work can still run.
    if (message == WM_DESTROY)
        States().erase(self);
    // Leaves before the lookup below, so messages of no interest here do not create an entry, in
    // particular right after WM_DESTROY has erased it.
    if (!tabMessage && message != WM_PAINT && message != WM_LBUTTONDOWN) {
        *handled = FALSE;
        return 0;
    }
    TabState& state = States()[self];
    *handled = TRUE;
    switch (message) {
    case TCM_GETITEMCOUNT: return static_cast<LRESULT>(state.items.size());
    case TCM_GETITEM:
    case TCM_SETITEM: {
        // A negative index turns into a huge unsigned number, so the single comparison with the
        // size rejects it too.
        const auto index = static_cast<size_t>(wParam);
        if (index >= state.items.size() || !lParam)
            return FALSE;
        TabItem& item = state.items[index];
        if (message == TCM_SETITEM) {
            const auto* in = reinterpret_cast<const TCITEM*>(lParam);
            // Fields not named in the mask keep their values, and so does the text when its
            // pointer is null.
            if ((in->mask & TCIF_TEXT) && in->pszText)
                item.text = in->pszText;
            if (in->mask & TCIF_PARAM)
                item.param = in->lParam;
            wnd->Invalidate();
            return TRUE;
        }
        auto* out = reinterpret_cast<TCITEM*>(lParam);
        if ((out->mask & TCIF_TEXT) && out->pszText && out->cchTextMax > 0) {
            // cchTextMax counts the terminator: a buffer of 256 takes at most 255 characters, and
            // longer text is cut without notice.
            const size_t count = std::min(item.text.size(), static_cast<size_t>(out->cchTextMax - 1));
            std::copy_n(item.text.data(), count, out->pszText);
            out->pszText[count] = '\0';
        }
        if (out->mask & TCIF_PARAM)
            out->lParam = item.param;
        return TRUE;
    }
    case TCM_INSERTITEM: {
        const auto* in = reinterpret_cast<const TCITEM*>(lParam);
        if (!in)
            return -1;
        TabItem item;
        if ((in->mask & TCIF_TEXT) && in->pszText)
            item.text = in->pszText;
        if (in->mask & TCIF_PARAM)
            item.param = in->lParam;
        // An index past the end appends and a negative one inserts at the front, so insertion does
        // not fail for its position.
        const int index = std::clamp(static_cast<int>(wParam), 0, static_cast<int>(state.items.size()));
        state.items.insert(state.items.begin() + index, item);
        // The first tab becomes selected without any notification. Later insertions keep the same
        // tab selected: with tab 2 selected, inserting at 1 moves the selection to 3.
        if (state.selected < 0)
            state.selected = 0;
        else if (index <= state.selected)
            ++state.selected;
        wnd->Invalidate();
        return index;
    }
    case TCM_DELETEALLITEMS:
        state.items.clear();
        state.selected = -1;
        wnd->Invalidate();
        return TRUE;
    // Answers the plain rectangle even for the selected tab, without the lift that painting and
    // hit testing add.
    case TCM_GETITEMRECT: {
        const int index = static_cast<int>(wParam);
        if (index < 0 || index >= static_cast<int>(state.items.size()) || !lParam)
            return FALSE;
        *reinterpret_cast<RECT*>(lParam) = LayOut(wnd, state).tabs[static_cast<size_t>(index)];
        return TRUE;
    }
    case TCM_GETCURSEL: return state.selected;
    // Answers the previous index. As a control with tabs has a selection, -1 can only mean that
    // the index was refused.
    case TCM_SETCURSEL: {
        const int previous = state.selected;
        const int index = static_cast<int>(wParam);
        if (index < 0 || index >= static_cast<int>(state.items.size()))
            return -1;
        state.selected = index;
        wnd->Invalidate();
        return previous;
    }
    case TCM_ADJUSTRECT:
        if (lParam)
            AdjustArea(wnd, state, static_cast<BOOL>(wParam), reinterpret_cast<RECT*>(lParam));
        return 0;
    case TCM_GETROWCOUNT: return LayOut(wnd, state).rows;
    case WM_PAINT: Paint(wnd, state); return 0;
    case WM_LBUTTONDOWN: Click(wnd, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); return 0;
    // Numbers inside the TCM_ range without a case end up here and are reported as unhandled.
    default: break;
    }
    *handled = FALSE;
    return 0;
}

LRESULT CTabCtrl::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // SendMessage is not const, so the cast lets the const getters use the same message route as
    // the setters.
    return const_cast<CTabCtrl*>(this)->SendMessage(message, wParam, lParam);
}

int CTabCtrl::InsertItem(int nItem, const char* text, LPARAM lParam)
{
    // Casting const away is harmless here because the insertion only reads the text. A null text
    // gives a tab with an empty label.
    TCITEM item{TCIF_TEXT | TCIF_PARAM, const_cast<char*>(text), 0, lParam};
    return static_cast<int>(Send(TCM_INSERTITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(Send(TCM_DELETEALLITEMS)); }

int CTabCtrl::GetItemCount() const { return static_cast<int>(Send(TCM_GETITEMCOUNT)); }

CString CTabCtrl::GetItemText(int nItem) const
{
    // Zeroed beforehand, so an index that is refused yields an empty string. Labels come back cut
    // to 255 characters.
    char buffer[256] = {};
    TCITEM item{TCIF_TEXT, buffer, static_cast<int>(sizeof buffer), 0};
    Send(TCM_GETITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item));
    return CString(buffer);
}

BOOL CTabCtrl::SetItemText(int nItem, const char* text)
{
    TCITEM item{TCIF_TEXT, const_cast<char*>(text), 0, 0};
    return static_cast<BOOL>(Send(TCM_SETITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

LPARAM CTabCtrl::GetItemData(int nItem) const
{
    // A refused index leaves lParam at its initial 0, which looks the same as a tab whose data is
    // 0.
    TCITEM item{TCIF_PARAM, nullptr, 0, 0};
    Send(TCM_GETITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item));
    return item.lParam;
}

int CTabCtrl::GetCurSel() const { return static_cast<int>(Send(TCM_GETCURSEL)); }

int CTabCtrl::SetCurSel(int nItem) { return static_cast<int>(Send(TCM_SETCURSEL, static_cast<WPARAM>(nItem))); }

BOOL CTabCtrl::GetItemRect(int nItem, RECT* rect) const
{
    return static_cast<BOOL>(Send(TCM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(rect)));
}

int CTabCtrl::GetRowCount() const { return static_cast<int>(Send(TCM_GETROWCOUNT)); }

void CTabCtrl::AdjustRect(BOOL bLarger, RECT* rect)
{
    // The rectangle is changed in place; a null pointer is ignored.
    Send(TCM_ADJUSTRECT, static_cast<WPARAM>(bLarger), reinterpret_cast<LPARAM>(rect));
}

void CTabCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_DRAWITEM, GetDlgCtrlID(), reinterpret_cast<LPARAM>(lpDrawItemStruct));
}
