/*
 * Implements a multi-column list on a Qt widget that holds a client area, a header child window
 * and a vertical bar. Row texts, data and state live in a table keyed by window handle, while the
 * columns' widths and alignment are read from the header whenever painting or hit testing needs
 * them. Window messages enter through ClassProc, which paints, selects and notifies the parent.
 * Public methods that change the number of rows end in LayOut, which settles header and bar and
 * passes the scroll position through SetTop; edits that keep the row count just invalidate. The
 * table entry goes with WM_DESTROY.
 */
#include "platform/ui/controls/ListCtrl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ui/desktop/Screen.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/PaintDC.h"
#include "platform/ui/draw/SysColors.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

// Used when InsertColumn is given a negative width; a width of 0 is kept as 0.
constexpr int kDefaultColumnWidth = 100;
// The header's room above and below its captions' text.
constexpr int kHeaderPadY = 3;
// Plain cells' text lies this far inside the cell.
constexpr int kCellPadX = 6;

// CreateWidget sets these as object names, and BarOf and GetClientWidget find the two direct
// children by them, so no widget pointers have to be kept in step.
constexpr const char* kClientName = "vxListClient";
constexpr const char* kBarName = "vxListBar";

// The texts may be fewer than the columns, so readers must check the size before indexing. The
// state holds no bits but LVIS_SELECTED and LVIS_FOCUSED, because every writer masks to these two.
struct Row {
    std::vector<std::string> texts;   // by column; missing ones are empty
    LPARAM data = 0;
    UINT state = 0;
};

struct ListState {
    std::vector<Row> rows;
    HWND header{};
    int top = 0;         // the first row shown
    int rowHeight = 0;   // 0: to be measured
    // Set by a button press and taken back by the release, so that a release without its own press
    // makes no click.
    bool pressed = false;
    // True while SetTop writes to the bar; the bar's valueChanged handler then keeps out.
    bool settingBar = false;
};

// The rows of each list by its handle: they belong to the window, not to
// whichever object has it.
std::unordered_map<HWND, ListState>& States()
{
    static std::unordered_map<HWND, ListState> states;
    return states;
}

// The lookup adds an empty state for a handle it has not met. A reference stays valid while other
// lists come and go, but not past the WM_DESTROY of its own list.
ListState& StateOf(const CWnd* wnd) { return States()[wnd->GetSafeHwnd()]; }

// The header the list made for itself; the layer's object deletes itself
// with its window unless a member of the program's takes the window over.
class CLayerHeader : public CHeaderCtrl {
public:
    CLayerHeader() { MarkMadeByLayer(); }

protected:
    void PostNcDestroy() override { delete this; }
};

// The mouse wheel over the rows works the vertical bar, as over any list.
class CWheelToBar : public QObject {
public:
    CWheelToBar(QScrollBar* bar, QObject* parent) : QObject(parent), m_pBar(bar) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // With no bar showing there is nothing to scroll, and the event goes on to the client
        // widget as usual.
        if (event->type() != QEvent::Wheel || !m_pBar->isVisible())
            return false;
        // Delivered at once; if the bar's value changes, its valueChanged handler moves the rows
        // through SetTop.
        QCoreApplication::sendEvent(m_pBar, event);
        return true;
    }

private:
    QScrollBar* m_pBar;
};

// Looked up by handle on each call, because another object may have taken over the header's
// window. It is null when that object is no CHeaderCtrl, so callers test it.
CHeaderCtrl* HeaderOf(const CWnd* wnd) { return dynamic_cast<CHeaderCtrl*>(CWnd::FromHandle(StateOf(wnd).header)); }

QScrollBar* BarOf(const CWnd* wnd)
{
    QWidget* widget = wnd->GetWidget();
    return widget ? widget->findChild<QScrollBar*>(kBarName, Qt::FindDirectChildrenOnly) : nullptr;
}

// Measures on a memory DC, so it also works outside painting. A null font means the default
// control font, the same choice Paint makes.
int FontHeight(CFont* font)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(font ? font : GetDefaultControlFont());
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    return tm.tmHeight;
}

// Answers the cached height or measures it once. The proposal is the font's height plus 2, for
// example 18 for a height of 16, and an owner-drawn list may change it in MeasureItem or, when the
// object is no CListCtrl, in the parent's WM_MEASUREITEM.
int RowHeight(const CWnd* wnd)
{
    ListState& state = StateOf(wnd);
    if (state.rowHeight > 0)
        return state.rowHeight;
    auto* self = const_cast<CWnd*>(wnd);
    MEASUREITEMSTRUCT mis{
        ODT_LISTVIEW, wnd->GetDlgCtrlID(), 0, 0, static_cast<UINT>(FontHeight(wnd->GetFont()) + 2), 0};
    if (wnd->GetStyle() & LVS_OWNERDRAWFIXED) {
        if (auto* list = dynamic_cast<CListCtrl*>(self))
            list->MeasureItem(&mis);
        else if (CWnd* parent = wnd->GetParent())
            parent->SendMessage(WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    }
    // The measuring may have run the program's code, so the state is looked up afresh. The height
    // is at least 1 because other functions divide by it.
    StateOf(wnd).rowHeight = std::max(static_cast<int>(mis.itemHeight), 1);
    return StateOf(wnd).rowHeight;
}

int HeaderHeight(const CWnd* wnd)
{
    CHeaderCtrl* header = HeaderOf(wnd);
    if (!header)
        return 0;
    CRect rect;
    header->GetClientRect(&rect);
    return rect.Height();
}

// The item is set up anew for each column, so a column the header cannot answer for adds 0.
int TotalWidth(const CWnd* wnd)
{
    CHeaderCtrl* header = HeaderOf(wnd);
    int width = 0;
    for (int i = 0; header && i < header->GetItemCount(); ++i) {
        HDITEM item{HDI_WIDTH, 0, nullptr, 0, 0, 0};
        header->GetItem(i, &item);
        width += item.cxy;
    }
    return width;
}

// Counts only rows that fit whole. A client height of 200 with a header of 22 and rows of 18 gives
// 178 / 18 = 9; a header taller than the client gives 0.
int PerPage(const CWnd* wnd)
{
    CRect client;
    wnd->GetClientRect(&client);
    return std::max((client.Height() - HeaderHeight(wnd)) / RowHeight(wnd), 0);
}

int RowCount(const CWnd* wnd) { return static_cast<int>(StateOf(wnd).rows.size()); }

// Every change of the scroll position to a wanted row goes through here. With 20 rows and 9 per
// page the largest top is 11, so a wish for 15 becomes 11, and the last page stays full.
void SetTop(CWnd* wnd, int top)
{
    const int maxTop = std::max(RowCount(wnd) - PerPage(wnd), 0);
    ListState& state = StateOf(wnd);
    state.top = std::clamp(top, 0, maxTop);
    if (QScrollBar* bar = BarOf(wnd)) {
        // Shrinking the range can move the bar's value by itself. Going from value 11 to a range
        // of 0 to 5 emits 5, and without the flag the handler would call SetTop(5) in the middle
        // of this call and overwrite the top just chosen.
        state.settingBar = true;
        bar->setRange(0, maxTop);
        bar->setPageStep(std::max(PerPage(wnd), 1));
        bar->setValue(state.top);
        state.settingBar = false;
    }
    wnd->Invalidate();
}

// Places the header over the client area's top and shows the vertical bar
// while the rows need it; a change of the bar changes the client area,
// which the list hears as WM_SIZE.
void LayOut(CWnd* wnd)
{
    QWidget* widget = wnd->GetWidget();
    if (!widget)
        return;
    const HWND self = wnd->GetSafeHwnd();
    if (CHeaderCtrl* header = HeaderOf(wnd)) {
        CRect client;
        wnd->GetClientRect(&client);
        // The header's height follows its own font, so a new font has to reach the header before
        // LayOut runs.
        const int height = FontHeight(header->GetFont()) + 2 * kHeaderPadY;
        CRect now;
        header->GetClientRect(&now);
        if (now.Width() != client.Width() || now.Height() != height)
            header->MoveWindow(0, 0, client.Width(), height);
    }
    // Uses the whole widget's height, since the vertical bar takes only width. Whether the bar is
    // needed therefore does not depend on whether it is showing.
    const int perPage = std::max((widget->height() - HeaderHeight(wnd)) / RowHeight(wnd), 0);
    const bool bar = RowCount(wnd) > perPage;
    // Acts only when the need for the bar changes. The style is switched before the size is
    // reported, so a LayOut nested in that WM_SIZE finds need and style in agreement and does not
    // switch again.
    if (bar != ((wnd->GetStyle() & WS_VSCROLL) != 0)) {
        wnd->ModifyStyle(bar ? 0 : WS_VSCROLL, bar ? WS_VSCROLL : 0);
        CWnd::ReportSize(self, false, nullptr);
        // Code reached by the size report may destroy the list; StateOf would then add a new entry
        // for a dead handle.
        if (!IsWindow(self))
            return;
        // The client area has just become narrower or wider by the bar, so the header is fitted to
        // it again.
        if (CHeaderCtrl* header = HeaderOf(wnd)) {
            CRect client;
            wnd->GetClientRect(&client);
            CRect now;
            header->GetClientRect(&now);
            header->MoveWindow(0, 0, client.Width(), now.Height());
        }
    }
    // Fewer rows or a taller page can leave the old top too far down; SetTop limits it, updates
    // the bar and repaints.
    SetTop(wnd, StateOf(wnd).top);
}

// Client coordinates, not clipped. With a header of 22, rows of 18 and top row 3, row 5 spans 22 +
// 2 * 18 = 58 to 76, while row 2 starts at 4, behind the header.
CRect RowRect(const CWnd* wnd, int row)
{
    const int top = HeaderHeight(wnd) + (row - StateOf(wnd).top) * RowHeight(wnd);
    return CRect(0, top, TotalWidth(wnd), top + RowHeight(wnd));
}

// The answer depends on the focus, which is why ClassProc repaints on WM_SETFOCUS and
// WM_KILLFOCUS.
bool SelectionShown(const CWnd* wnd) { return (wnd->GetStyle() & LVS_SHOWSELALWAYS) || CWnd::GetFocus() == wnd; }

void PaintPlainRow(const CWnd* wnd, CDC& dc, const Row& row, const CRect& rect, bool selected)
{
    CHeaderCtrl* header = HeaderOf(wnd);
    if (selected)
        dc.FillSolidRect(&rect, GetSysColor(COLOR_HIGHLIGHT));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    int left = rect.left;
    for (int column = 0; header && column < header->GetItemCount(); ++column) {
        HDITEM item{HDI_WIDTH | HDI_FORMAT, 0, nullptr, 0, 0, 0};
        header->GetItem(column, &item);
        const std::string text = static_cast<size_t>(column) < row.texts.size() ? row.texts[column] : std::string();
        // A column starting at 100 and 80 wide puts its text between 106 and 174.
        CRect cell(left + kCellPadX, rect.top, left + item.cxy - kCellPadX, rect.bottom);
        const int justify = item.fmt & HDF_JUSTIFYMASK;
        const UINT align = justify == HDF_CENTER ? DT_CENTER : justify == HDF_RIGHT ? DT_RIGHT : DT_LEFT;
        dc.DrawText(text.c_str(), static_cast<int>(text.size()), &cell,
                    align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        left += item.cxy;
    }
}

void Paint(CWnd* wnd)
{
    CPaintDC dc(wnd);
    CFont* font = wnd->GetFont();
    CFont* oldFont = dc.SelectObject(font ? font : GetDefaultControlFont());
    CRect client;
    wnd->GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    const HWND self = wnd->GetSafeHwnd();
    const bool shown = SelectionShown(wnd);
    const bool focused = CWnd::GetFocus() == wnd;
    const int first = StateOf(wnd).top;
    // One row more than fits whole, so that a row cut off by the lower edge is painted too.
    const int last = std::min(first + PerPage(wnd) + 1, RowCount(wnd));
    // Drawing an item runs the program's code, which may destroy the list or delete rows, so
    // window and count are tested again before each row.
    for (int i = first; i < last && IsWindow(self) && i < RowCount(wnd); ++i) {
        // A copy, not a reference: a draw handler that inserts or deletes rows would leave a
        // reference dangling.
        const Row row = StateOf(wnd).rows[static_cast<size_t>(i)];
        const CRect rect = RowRect(wnd, i);
        const bool selected = shown && (row.state & LVIS_SELECTED);
        if (!(wnd->GetStyle() & LVS_OWNERDRAWFIXED)) {
            PaintPlainRow(wnd, dc, row, rect, selected);
            continue;
        }
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_LISTVIEW;
        dis.CtlID = wnd->GetDlgCtrlID();
        dis.itemID = static_cast<UINT>(i);
        dis.itemAction = ODA_DRAWENTIRE;
        // An item is reported as selected only when the selection is to be shown, and as focused
        // only while the list itself has the focus.
        dis.itemState = (selected ? ODS_SELECTED : 0) | (focused && (row.state & LVIS_FOCUSED) ? ODS_FOCUS : 0);
        dis.hwndItem = self;
        dis.hDC = &dc;
        dis.rcItem = rect;
        dis.itemData = static_cast<DWORD_PTR>(row.data);
        // The program may change font, colours or modes of the DC; restoring it gives the next row
        // the same start.
        const int saved = dc.SaveDC();
        if (auto* list = dynamic_cast<CListCtrl*>(wnd))
            list->DrawItem(&dis);
        else if (CWnd* parent = wnd->GetParent())
            parent->SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        dc.RestoreDC(saved);
    }
    dc.SelectObject(oldFont);
}

// Answers the row or -1. With a header of 22, rows of 18 and top row 3, y = 60 gives 3 + 38 / 18 =
// 5. Points over or above the header are sorted out first, so the division never sees a negative
// number. Below the last row x does not matter; beside the columns the answer is LVHT_NOWHERE.
int HitRow(const CWnd* wnd, CPoint pt, UINT* flags)
{
    UINT hit = LVHT_NOWHERE;
    int row = -1;
    const int headerHeight = HeaderHeight(wnd);
    if (pt.y < headerHeight) {
        hit = LVHT_ABOVE;
    } else {
        const int index = StateOf(wnd).top + (pt.y - headerHeight) / RowHeight(wnd);
        if (index >= RowCount(wnd))
            hit = LVHT_BELOW;
        else if (pt.x >= 0 && pt.x < TotalWidth(wnd)) {
            hit = LVHT_ONITEM;
            row = index;
        }
    }
    if (flags)
        *flags = hit;
    return row;
}

// Each column owns its left edge but not its right one, so a border belongs to the next column and
// a column of width 0 is never hit.
int ColumnAt(const CWnd* wnd, int x)
{
    CHeaderCtrl* header = HeaderOf(wnd);
    int left = 0;
    for (int column = 0; header && column < header->GetItemCount(); ++column) {
        HDITEM item{HDI_WIDTH, 0, nullptr, 0, 0, 0};
        header->GetItem(column, &item);
        if (x >= left && x < left + item.cxy)
            return column;
        left += item.cxy;
    }
    return -1;
}

// What a click does to the selection: the row alone selected and focused;
// below the rows, nothing selected.
void SelectByUser(CWnd* wnd, int row)
{
    // The row must be -1 or a valid index, as it is not checked here. With -1 the focus mark stays
    // where it was, so the arrow keys go on from that row.
    for (Row& each : StateOf(wnd).rows) {
        each.state &= ~LVIS_SELECTED;
        if (row >= 0)
            each.state &= ~LVIS_FOCUSED;
    }
    if (row >= 0)
        StateOf(wnd).rows[static_cast<size_t>(row)].state |= LVIS_SELECTED | LVIS_FOCUSED;
    wnd->Invalidate();
}

void NotifyActivate(CWnd* wnd, UINT code, CPoint pt)
{
    CWnd* parent = wnd->GetParent();
    if (!parent)
        return;
    NMITEMACTIVATE nm{};
    nm.hdr = NMHDR{wnd->GetSafeHwnd(), wnd->GetDlgCtrlID(), code};
    // The row comes from the point, not from the selection. Off the rows it is -1 and lParam stays
    // 0; off the columns the sub-item is reported as 0.
    nm.iItem = HitRow(wnd, pt, nullptr);
    nm.iSubItem = std::max(ColumnAt(wnd, pt.x), 0);
    nm.ptAction = POINT{pt.x, pt.y};
    if (nm.iItem >= 0)
        nm.lParam = StateOf(wnd).rows[static_cast<size_t>(nm.iItem)].data;
    parent->SendMessage(WM_NOTIFY, wnd->GetDlgCtrlID(), reinterpret_cast<LPARAM>(&nm));
}

BOOL OnKey(CWnd* wnd, WPARAM key)
{
    const int count = RowCount(wnd);
    auto* list = dynamic_cast<CListCtrl*>(wnd);
    if (!list || count == 0)
        return FALSE;
    const int current = list->GetNextItem(-1, LVNI_FOCUSED);
    // A page step is one row less than a page, so one row stays in sight: 8 for 9 rows per page,
    // and never less than 1.
    const int page = std::max(PerPage(wnd) - 1, 1);
    // Without a focused row current is -1: Down then gives row 0, Up gives -2, which the clamp
    // below makes 0, and Page Down is handled apart. In a list of 20 rows, Page Down from 15 by 8
    // gives 23, limited to 19.
    int target = current;
    switch (key) {
    case VK_UP: target = current - 1; break;
    case VK_DOWN: target = current + 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    case VK_PRIOR: target = current - page; break;
    case VK_NEXT: target = current < 0 ? page : current + page; break;
    default: return FALSE;
    }
    target = std::clamp(target, 0, count - 1);
    SelectByUser(wnd, target);
    list->EnsureVisible(target, FALSE);
    return TRUE;
}

LRESULT OnHeaderNotify(CWnd* wnd, const NMHEADER& nm)
{
    switch (nm.hdr.code) {
    // The cells take their place from the columns, so a changed column means repainting the rows.
    case HDN_ITEMCHANGED: wnd->Invalidate(); break;
    case HDN_ITEMCLICK:
        if (!(wnd->GetStyle() & LVS_NOSORTHEADER)) {
            if (CWnd* parent = wnd->GetParent()) {
                NMLISTVIEW click{};
                click.hdr = NMHDR{wnd->GetSafeHwnd(), wnd->GetDlgCtrlID(), LVN_COLUMNCLICK};
                click.iItem = -1;
                // For the parent a click on a header item becomes LVN_COLUMNCLICK with the column
                // as sub-item and no row. Nothing is sorted here; SortItems is there for the
                // program to call.
                click.iSubItem = nm.iItem;
                parent->SendMessage(WM_NOTIFY, wnd->GetDlgCtrlID(), reinterpret_cast<LPARAM>(&click));
            }
        }
        break;
    default: break;
    }
    return 0;
}

}   // namespace

CListCtrl::CListCtrl() { SetWindowClassProc(&CListCtrl::ClassProc); }

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID)
{
    return CWnd::Create(nullptr, style | WS_CHILD, rect, parent, nID);
}

QWidget* CListCtrl::CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget)
{
    // The widget holds the client area and the vertical bar beside it.
    QWidget* widget = CWnd::CreateWidget(cs, parentWidget);
    if (!widget)
        return nullptr;
    widget->setObjectName(QStringLiteral("SysListView32"));
    auto* client = new QWidget(widget);
    client->setObjectName(kClientName);
    client->show();
    auto* bar = new QScrollBar(Qt::Vertical, widget);
    bar->setObjectName(kBarName);
    bar->hide();
    // The filter is a child of the client widget and is deleted with it.
    client->installEventFilter(new CWheelToBar(bar, client));
    // The user drags the bar. The widget may outlive the window by a moment
    // (its deletion waits for Qt), so the window is looked up first.
    QObject::connect(bar, &QScrollBar::valueChanged, widget, [widget](int value) {
        CWnd* wnd = CWnd::FromWidget(widget);
        if (wnd && !StateOf(wnd).settingBar)
            SetTop(wnd, value);
    });
    return widget;
}

QWidget* CListCtrl::GetClientWidget() const
{
    QWidget* widget = GetWidget();
    QWidget* client = widget ? widget->findChild<QWidget*>(kClientName, Qt::FindDirectChildrenOnly) : nullptr;
    // Before the children exist the widget itself serves as the client, a case LayOutNonClientArea
    // recognises and leaves alone.
    return client ? client : widget;
}

void CListCtrl::LayOutNonClientArea()
{
    QWidget* widget = GetWidget();
    QWidget* client = GetClientWidget();
    QScrollBar* bar = BarOf(this);
    if (!widget || !bar || client == widget)
        return;
    // WS_VSCROLL, which LayOut switches, alone decides about the bar here. A widget 300 wide with
    // a bar of 17 gets a client of 283 and the bar at x = 283.
    const bool vert = (GetStyle() & WS_VSCROLL) != 0;
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int width = std::max(widget->width() - (vert ? barWidth : 0), 0);
    client->setGeometry(0, 0, width, widget->height());
    bar->setVisible(vert);
    if (vert)
        bar->setGeometry(width, 0, barWidth, widget->height());
}

// A case that returns has dealt with the message and leaves handled TRUE; one that breaks out has
// only done its share and reports the message as not handled.
LRESULT CListCtrl::ClassProc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled)
{
    *handled = TRUE;
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_CREATE: {
        // The bars come and go with the rows, whatever the style asked for.
        wnd->ModifyStyle(WS_VSCROLL | WS_HSCROLL, 0);
        CRect client;
        wnd->GetClientRect(&client);
        auto* header = new CLayerHeader;
        // A header whose window was made deletes itself in PostNcDestroy; only one that never got
        // a window is deleted here. Its height of 0 is set right by the LayOut that follows, which
        // needs the handle stored first.
        if (header->Create(WS_VISIBLE, CRect(0, 0, client.Width(), 0), wnd, 0))
            StateOf(wnd).header = header->GetSafeHwnd();
        else
            delete header;
        LayOut(wnd);
        break;
    }
    case WM_DESTROY: States().erase(wnd->GetSafeHwnd()); break;
    case WM_SIZE: LayOut(wnd); break;
    case WM_WINDOWPOSCHANGED:
        // Forgetting the height makes the next RowHeight measure again, so an owner-drawn list
        // gets a new MeasureItem.
        StateOf(wnd).rowHeight = 0;
        LayOut(wnd);
        break;
    case WM_PAINT: Paint(wnd); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: wnd->Invalidate(); break;
    case WM_LBUTTONDOWN:
        wnd->SetFocus();
        // The hit test comes after SetFocus and so sees the rows as any focus handler has left
        // them.
        SelectByUser(wnd, HitRow(wnd, point, nullptr));
        StateOf(wnd).pressed = true;
        return 0;
    case WM_LBUTTONUP:
        // The flag is cleared before the parent is told. A double click runs press, release,
        // double click, release: the first release sends NM_CLICK, and the second finds the flag
        // cleared and sends nothing.
        if (std::exchange(StateOf(wnd).pressed, false))
            NotifyActivate(wnd, NM_CLICK, point);
        return 0;
    case WM_LBUTTONDBLCLK:
        wnd->SetFocus();
        SelectByUser(wnd, HitRow(wnd, point, nullptr));
        StateOf(wnd).pressed = false;
        NotifyActivate(wnd, NM_DBLCLK, point);
        return 0;
    case WM_KEYDOWN:
        if (OnKey(wnd, wParam))
            return 0;
        break;
    case WM_NOTIFY: {
        const auto* nm = reinterpret_cast<const NMHDR*>(lParam);
        // Other children's notifications are not the list's business and stay unhandled.
        if (nm && nm->hwndFrom == StateOf(wnd).header)
            return OnHeaderNotify(wnd, *reinterpret_cast<const NMHEADER*>(lParam));
        break;
    }
    default: break;
    }
    *handled = FALSE;
    return 0;
}

void CListCtrl::ApplyFont(CFont* font)
{
    CWnd::ApplyFont(font);
    // The header gets the font before LayOut, which measures the header's height from it.
    if (CHeaderCtrl* header = HeaderOf(this))
        header->SetFont(font, FALSE);
    StateOf(this).rowHeight = 0;
    LayOut(this);
}

// The test keeps StateOf from adding an entry under a null handle.
CHeaderCtrl* CListCtrl::GetHeaderCtrl() const { return m_hWnd ? HeaderOf(this) : nullptr; }

int CListCtrl::InsertColumn(int nCol, const char* heading, int nFormat, int nWidth)
{
    CHeaderCtrl* header = GetHeaderCtrl();
    if (!header)
        return -1;
    HDITEM item{HDI_TEXT | HDI_WIDTH | HDI_FORMAT,         nWidth < 0 ? kDefaultColumnWidth : nWidth,
                const_cast<char*>(heading ? heading : ""), 0,
                HDF_STRING | (nFormat & HDF_JUSTIFYMASK),  0};
    const int index = header->InsertItem(nCol, &item);
    // Texts from the new column on move one place right: "a", "b" with a column inserted at 1
    // become "a", "", "b". Rows that end before it need nothing, since missing texts count as
    // empty.
    for (Row& row : StateOf(this).rows)
        if (static_cast<int>(row.texts.size()) > index)
            row.texts.insert(row.texts.begin() + index, std::string());
    Invalidate();
    return index;
}

BOOL CListCtrl::DeleteColumn(int nCol)
{
    CHeaderCtrl* header = GetHeaderCtrl();
    // The header decides first; if it refuses the column, the rows are left as they are.
    if (!header || !header->DeleteItem(nCol))
        return FALSE;
    for (Row& row : StateOf(this).rows)
        if (static_cast<int>(row.texts.size()) > nCol)
            row.texts.erase(row.texts.begin() + nCol);
    Invalidate();
    return TRUE;
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    CHeaderCtrl* header = GetHeaderCtrl();
    HDITEM item{HDI_WIDTH, 0, nullptr, 0, 0, 0};
    // 0 also stands for a missing header or column, so it cannot be told from a column of width 0.
    return header && header->GetItem(nCol, &item) ? item.cxy : 0;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    CHeaderCtrl* header = GetHeaderCtrl();
    HDITEM item{HDI_WIDTH, cx, nullptr, 0, 0, 0};
    return header ? header->SetItem(nCol, &item) : FALSE;
}

int CListCtrl::GetItemCount() const { return m_hWnd ? RowCount(this) : 0; }

int CListCtrl::InsertItem(int nItem, const char* text)
{
    LVITEM item{LVIF_TEXT, nItem, 0, 0, 0, text, 0};
    return InsertItem(&item);
}

// The text goes to column 0 whatever iSubItem says. An index past the end appends, so 10 in a list
// of 3 rows answers 3; a negative index is refused. Of the state, only selection and focus bits
// that stateMask also names are taken.
int CListCtrl::InsertItem(const LVITEM* item)
{
    if (!m_hWnd || !item || item->iItem < 0)
        return -1;
    Row row;
    row.texts.emplace_back((item->mask & LVIF_TEXT) && item->pszText ? item->pszText : "");
    if (item->mask & LVIF_PARAM)
        row.data = item->lParam;
    if (item->mask & LVIF_STATE)
        row.state = item->state & item->stateMask & (LVIS_SELECTED | LVIS_FOCUSED);
    std::vector<Row>& rows = StateOf(this).rows;
    const int index = std::min(item->iItem, static_cast<int>(rows.size()));
    rows.insert(rows.begin() + index, std::move(row));
    LayOut(this);
    return index;
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    if (!m_hWnd || nItem < 0 || nItem >= GetItemCount())
        return FALSE;
    std::vector<Row>& rows = StateOf(this).rows;
    rows.erase(rows.begin() + nItem);
    // The list may now fit without the bar: going from 10 rows to 9 with 9 per page hides it and
    // brings the top back to 0.
    LayOut(this);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    if (!m_hWnd)
        return FALSE;
    StateOf(this).rows.clear();
    StateOf(this).top = 0;
    LayOut(this);
    return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    if (!m_hWnd || nItem < 0 || nItem >= GetItemCount() || nSubItem < 0)
        return CString();
    const Row& row = StateOf(this).rows[static_cast<size_t>(nItem)];
    return static_cast<size_t>(nSubItem) < row.texts.size() ? CString(row.texts[nSubItem].c_str()) : CString();
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const char* text)
{
    if (!m_hWnd || nItem < 0 || nItem >= GetItemCount() || nSubItem < 0)
        return FALSE;
    Row& row = StateOf(this).rows[static_cast<size_t>(nItem)];
    // Grows the row up to the wanted column with empty texts; setting sub-item 3 in a row with one
    // text leaves four. The column need not exist in the header.
    if (row.texts.size() <= static_cast<size_t>(nSubItem))
        row.texts.resize(static_cast<size_t>(nSubItem) + 1);
    row.texts[static_cast<size_t>(nSubItem)] = text ? text : "";
    Invalidate();
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    if (!m_hWnd || nItem < 0 || nItem >= GetItemCount())
        return 0;
    return static_cast<DWORD_PTR>(StateOf(this).rows[static_cast<size_t>(nItem)].data);
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR data)
{
    if (!m_hWnd || nItem < 0 || nItem >= GetItemCount())
        return FALSE;
    StateOf(this).rows[static_cast<size_t>(nItem)].data = static_cast<LPARAM>(data);
    return TRUE;
}

UINT CListCtrl::GetItemState(int nItem, UINT mask) const
{
    if (!m_hWnd || nItem < 0 || nItem >= GetItemCount())
        return 0;
    return StateOf(this).rows[static_cast<size_t>(nItem)].state & mask;
}

// Changes only the bits named in mask, for the given row or, with -1, for every row. A row both
// selected and focused, given state 0 and mask LVIS_SELECTED, stays focused.
BOOL CListCtrl::SetItemState(int nItem, UINT state, UINT mask)
{
    if (!m_hWnd || nItem < -1 || nItem >= GetItemCount())
        return FALSE;
    mask &= LVIS_SELECTED | LVIS_FOCUSED;
    std::vector<Row>& rows = StateOf(this).rows;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        Row& row = rows[static_cast<size_t>(i)];
        if (nItem == -1 || i == nItem) {
            row.state = (row.state & ~mask) | (state & mask);
            continue;
        }
        // One focused row; one selected row in a single-selection list.
        if ((mask & state & LVIS_FOCUSED) && nItem != -1)
            row.state &= ~LVIS_FOCUSED;
        if ((mask & state & LVIS_SELECTED) && nItem != -1 && (GetStyle() & LVS_SINGLESEL))
            row.state &= ~LVIS_SELECTED;
    }
    Invalidate();
    return TRUE;
}

// Searches after nItem, so -1 starts at the first row and passing each answer back in walks all
// matches until -1. With both flags one row must have both marks; with neither, the next row
// matches.
int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    const UINT wanted = ((nFlags & LVNI_FOCUSED) ? LVIS_FOCUSED : 0) | ((nFlags & LVNI_SELECTED) ? LVIS_SELECTED : 0);
    for (int i = std::max(nItem + 1, 0); i < GetItemCount(); ++i)
        if ((StateOf(this).rows[static_cast<size_t>(i)].state & wanted) == wanted)
            return i;
    return -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    UINT count = 0;
    for (int i = 0; i < GetItemCount(); ++i)
        count += (GetItemState(i, LVIS_SELECTED) != 0) ? 1 : 0;
    return count;
}

BOOL CListCtrl::GetItemRect(int nItem, RECT* rect, UINT nCode) const
{
    if (!m_hWnd || !rect || nItem < 0 || nItem >= GetItemCount())
        return FALSE;
    // A row scrolled away gets a rectangle outside the visible area. LVIR_LABEL narrows it to the
    // first column; other codes give the full width of the columns.
    CRect row = RowRect(this, nItem);
    if (nCode == LVIR_LABEL)
        row.right = row.left + GetColumnWidth(0);
    *rect = row;
    return TRUE;
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const { return m_hWnd ? HitRow(this, pt, pFlags) : -1; }

int CListCtrl::GetTopIndex() const { return m_hWnd ? StateOf(this).top : 0; }

int CListCtrl::GetCountPerPage() const { return m_hWnd ? PerPage(this) : 0; }

// Scrolls no further than needed. With top row 3 and 9 per page, rows 3 to 11 are whole: row 12 is
// left alone if bPartialOK is set, otherwise the top becomes 12 - 9 + 1 = 4.
BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK)
{
    if (!m_hWnd || nItem < 0 || nItem >= GetItemCount())
        return FALSE;
    const int top = StateOf(this).top;
    const int perPage = std::max(PerPage(this), 1);
    if (nItem < top)
        SetTop(this, nItem);
    else if (nItem >= top + perPage && !(bPartialOK && nItem == top + perPage))
        SetTop(this, nItem - perPage + 1);
    return TRUE;
}

BOOL CListCtrl::Scroll(CSize size)
{
    if (!m_hWnd)
        return FALSE;
    // The distance is in pixels but moves whole rows, rounded toward zero: with rows of 18, 40
    // moves two rows and 10 moves none. The horizontal part is ignored.
    SetTop(this, StateOf(this).top + size.cy / RowHeight(this));
    return TRUE;
}

BOOL CListCtrl::RedrawItems(int nFirst, int nLast)
{
    if (!m_hWnd || nFirst < 0 || nLast < nFirst)
        return FALSE;
    CRect area = RowRect(this, nFirst);
    area.bottom = RowRect(this, nLast).bottom;
    CRect client;
    GetClientRect(&client);
    // Takes the client's full width, so the area right of the last column is repainted too.
    area.left = 0;
    area.right = client.right;
    InvalidateRect(&area);
    return TRUE;
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR data)
{
    if (!m_hWnd || !pfnCompare)
        return FALSE;
    std::vector<Row>& rows = StateOf(this).rows;
    // The callback compares the rows' data values, not texts or indices. Whole rows move, so
    // selection and focus travel with them, and equal rows keep their order. The callback must not
    // add or delete rows, as the sort is working on the vector itself.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        return pfnCompare(a.data, b.data, static_cast<LPARAM>(data)) < 0;
    });
    Invalidate();
    return TRUE;
}

// Paint calls this for each row of an owner-drawn list; an override replaces the message to the
// parent.
void CListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_DRAWITEM, GetDlgCtrlID(), reinterpret_cast<LPARAM>(lpDrawItemStruct));
}

// The handler writes itemHeight into the caller's struct, where RowHeight reads it back; if nobody
// changes it, the height from the font stands.
void CListCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_MEASUREITEM, GetDlgCtrlID(), reinterpret_cast<LPARAM>(lpMeasureItemStruct));
}
