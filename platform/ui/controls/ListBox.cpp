/*
 * Gives a QListWidget the calls, return codes and notices of a Windows list box. An item carries
 * its display text plus two data roles, its Windows-1252 bytes and its item data. Settings such as
 * item height and tab stops sit in dynamic properties of the list, which the delegate reads when
 * it measures and paints. The user's actions come back through two Qt signals to Notify, while
 * methods that add, remove or select items hold a QuietScope. Methods reach the list through List,
 * which gives null when the window has no such widget.
 */
#include "platform/ui/controls/ListBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/base/Cp1252.h"
#include "platform/ui/controls/ControlText.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/dialogs/DialogItems.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

BEGIN_MESSAGE_MAP(CListBox, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

using namespace ControlText;

constexpr int kTextRole = Qt::UserRole + 1;   // the item's Windows-1252 bytes
constexpr int kDataRole = Qt::UserRole + 2;   // the item data

QListWidget* List(const CWnd* wnd) { return qobject_cast<QListWidget*>(wnd->GetWidget()); }

QByteArray ItemBytes(const QListWidget* list, int index) { return list->item(index)->data(kTextRole).toByteArray(); }

// A notice goes out when the list is not quiet and has LBS_NOTIFY. The quiet test is there so that
// a change the program makes under a QuietScope is not reported as the user's.
void Notify(const QObject* widget, UINT code)
{
    if (IsQuiet(widget))
        return;
    CWnd* wnd = ControlFromWidget(widget);
    if (wnd && (wnd->GetStyle() & LBS_NOTIFY))
        NotifyParent(wnd, code);
}

constexpr const char* kItemHeightProperty = "vxItemHeight";
constexpr const char* kTabStopsProperty = "vxTabStops";
constexpr int kDefaultTabDu = 32;

// The stops in pixels of a list's tab stop setting.
std::vector<int> TabStopsOf(const QWidget* list)
{
    std::vector<int> stops;
    // Four horizontal dialog units count as 6 pixels here: a stop of 32 gives 48, one of 10 gives
    // 15.
    for (const QVariant& stop : list->property(kTabStopsProperty).toList())
        stops.push_back(stop.toInt() * 6 / 4);
    return stops;
}

// The next stop after x: the listed stops, one interval when one is given,
// and past the last one every 32 dialog units.
int NextTabStop(const std::vector<int>& stops, int x)
{
    const int interval = stops.size() == 1 && stops[0] > 0 ? stops[0] : kDefaultTabDu * 6 / 4;
    if (stops.size() > 1)
        for (int stop : stops)
            if (stop > x)
                return stop;
    // Goes to the next multiple, past x even when x is on one: with the default interval of 48, x
    // = 7 gives 48 and x = 48 gives 96. With stops at 45 and 90, x = 50 took 90 above, and x = 100
    // falls through to 144.
    return (x / interval + 1) * interval;
}

constexpr const char* kOwnerDrawProperty = "vxOwnerDraw";

// The DC an owner-drawn item is drawn with: a picture of the item alone.
class ItemDC : public CDC {
public:
    explicit ItemDC(QImage* surface) { AttachSurface(surface); }
};

// Where the list's items are drawn, in the list's client coordinates.
QPoint ViewportOffset(const QListWidget* list) { return list->viewport()->mapTo(list, QPoint(0, 0)); }

// Items one height, text with the list's tab stops, the Windows colours
// of a selected item; an owner-drawn list's items drawn by the list's
// DrawItem over the list's background.
class ListItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const auto* list = qobject_cast<const QWidget*>(parent());
        // The height set by SetItemHeight; 0, as for an unset property, falls back to the font's
        // height. The width is left as Qt measured it.
        const int height = list ? list->property(kItemHeightProperty).toInt() : 0;
        size.setHeight(height > 0 ? height : QFontMetrics(option.font).height());
        return size;
    }

    // Picks one of three ways: the list's own DrawItem, Qt's painting when the list has no tab
    // stops, or run by run from stop to stop.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* list = qobject_cast<const QWidget*>(parent());
        if (list && list->property(kOwnerDrawProperty).toBool()) {
            PaintOwnerDrawn(painter, option, index);
            return;
        }
        if (!list || !(list->property("vxUseTabStops").toBool())) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
        painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                                 : option.palette.color(QPalette::Text));
        painter->setFont(option.font);
        const QFontMetrics metrics(option.font);
        const std::vector<int> stops = TabStopsOf(list);
        const QStringList runs = index.data(Qt::DisplayRole).toString().split(QLatin1Char('\t'));
        int x = 0;
        for (qsizetype i = 0; i < runs.size(); ++i) {
            if (i > 0)
                x = NextTabStop(stops, x);
            // drawText takes the baseline, hence the ascent. x counts from the item's left edge,
            // as the stops do, so the edge is added at the drawing.
            painter->drawText(QPoint(option.rect.left() + x, option.rect.top() + metrics.ascent()), runs[i]);
            x += metrics.horizontalAdvance(runs[i]);
        }
        painter->restore();
    }

private:
    void PaintOwnerDrawn(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        auto* list = qobject_cast<QListWidget*>(parent());
        auto* box = dynamic_cast<CListBox*>(ControlFromWidget(list));
        if (!box || option.rect.isEmpty())
            return;
        // Declared before the DC so that it outlives it. The background is filled in first, so the
        // owner may draw just its text.
        QImage image(option.rect.size(), QImage::Format_RGB32);
        image.fill(option.palette.base().color());
        ItemDC dc(&image);
        // option.rect is in viewport coordinates, while the owner gets the list's client ones. The
        // negated origin moves drawing at rcItem to the image's corner: with a frame of 1 pixel an
        // item at (0, 16) has rcItem at (1, 17), which lands on pixel (0, 0).
        const QPoint client = option.rect.topLeft() + ViewportOffset(list);
        dc.SetViewportOrg(-client.x(), -client.y());
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_LISTBOX;
        dis.CtlID = box->GetDlgCtrlID();
        dis.itemID = static_cast<UINT>(index.row());
        dis.itemAction = ODA_DRAWENTIRE;
        if (option.state & QStyle::State_Selected)
            dis.itemState |= ODS_SELECTED;
        dis.hwndItem = box->GetSafeHwnd();
        dis.hDC = &dc;
        dis.rcItem = RECT{client.x(), client.y(), client.x() + option.rect.width(), client.y() + option.rect.height()};
        dis.itemData = static_cast<DWORD_PTR>(index.data(kDataRole).toULongLong());
        box->DrawItem(&dis);
        painter->drawImage(option.rect.topLeft(), image);
    }
};

// A list without a border has no frame of its own that paints, only its
// lines: it asks for its colours whenever they are painted.
class BorderlessColors : public QObject {
public:
    // The list is the parent, so the filter is deleted with it and m_list stays good for the
    // filter's life.
    explicit BorderlessColors(QListWidget* list) : QObject(list), m_list(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The colours are fetched before the event goes on; the base class returns false, so the
        // viewport then paints with them.
        if (event->type() == QEvent::Paint)
            if (CWnd* box = ControlFromWidget(m_list))
                ApplyCtlColorToWidget(box, CTLCOLOR_LISTBOX);
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget* m_list;
};

}   // namespace

CListBox::CListBox() = default;

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID)
{
    return CWnd::Create("", style | WS_CHILD, rect, parent, nID);
}

BOOL CListBox::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    return CWnd::PreCreateWindow(cs);
}

QWidget* CListBox::CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget)
{
    auto* list = new QListWidget(parentWidget);
    QAbstractItemView::SelectionMode mode = QAbstractItemView::SingleSelection;
    // Tested in order, so LBS_NOSEL wins over LBS_EXTENDEDSEL, which wins over LBS_MULTIPLESEL.
    if (cs.style & LBS_NOSEL)
        mode = QAbstractItemView::NoSelection;
    else if (cs.style & LBS_EXTENDEDSEL)
        mode = QAbstractItemView::ExtendedSelection;
    else if (cs.style & LBS_MULTIPLESEL)
        mode = QAbstractItemView::MultiSelection;
    list->setSelectionMode(mode);
    // The delegate must have the list as its parent: it casts parent() back to reach the
    // properties.
    list->setItemDelegate(new ListItemDelegate(list));
    list->setProperty("vxUseTabStops", (cs.style & LBS_USETABSTOPS) != 0);
    list->setProperty(kOwnerDrawProperty, (cs.style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0);
    list->setUniformItemSizes(true);
    constexpr DWORD kBorder = 0x00800000;
    constexpr DWORD kVScroll = 0x00200000;
    if (!(cs.style & kBorder)) {
        list->setFrameShape(QFrame::NoFrame);
        list->viewport()->installEventFilter(new BorderlessColors(list));
    }
    list->setVerticalScrollBarPolicy(cs.style & kVScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ForwardViewportMouse(list->viewport());
    // list is also the context object, so Qt drops the connections with it. currentRowChanged
    // follows the current row rather than the selection.
    QObject::connect(list, &QListWidget::currentRowChanged, list, [list](int) { Notify(list, LBN_SELCHANGE); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [list](QListWidgetItem*) { Notify(list, LBN_DBLCLK); });
    return list;
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_DRAWITEM, GetDlgCtrlID(), reinterpret_cast<LPARAM>(lpDrawItemStruct));
}

void CListBox::OnPaint()
{
    ApplyCtlColorToWidget(this, CTLCOLOR_LISTBOX);
    Default();
}

int CListBox::AddString(const char* text)
{
    QListWidget* list = List(this);
    if (!list)
        return LB_ERR;
    // The sort is applied here and not in InsertString, which puts an item where it is told, also
    // in an LBS_SORT list. The comparison reads the stored Windows-1252 bytes.
    const int index = (GetStyle() & LBS_SORT)
                          ? SortedInsertIndex(list->count(), text, [list](int i) { return ItemBytes(list, i); })
                          : list->count();
    return InsertString(index, text);
}

int CListBox::InsertString(int nIndex, const char* text)
{
    QListWidget* list = List(this);
    // With 3 items, 3 and a negative index both append and return 3, while 4 is refused.
    if (!list || nIndex > list->count())
        return LB_ERR;
    if (nIndex < 0)
        nIndex = list->count();
    QuietScope quiet(list);
    auto* item = new QListWidgetItem(ToQt(text));
    // The bytes are stored beside the converted text so that GetText and the searches work on what
    // the program passed in, with no conversion back. A null text is stored as empty bytes.
    item->setData(kTextRole, QByteArray(text ? text : ""));
    item->setData(kDataRole, QVariant::fromValue<qulonglong>(0));
    list->insertItem(nIndex, item);
    return nIndex;
}

int CListBox::DeleteString(UINT nIndex)
{
    QListWidget* list = List(this);
    if (!list || nIndex >= static_cast<UINT>(list->count()))
        return LB_ERR;
    QuietScope quiet(list);
    // takeItem hands the item over to the caller, which has to delete it. Taking the current row
    // makes Qt choose another, a change the QuietScope covers.
    delete list->takeItem(static_cast<int>(nIndex));
    return list->count();
}

void CListBox::ResetContent()
{
    if (QListWidget* list = List(this)) {
        QuietScope quiet(list);
        list->clear();
    }
}

int CListBox::GetCount() const
{
    QListWidget* list = List(this);
    return list ? list->count() : LB_ERR;
}

int CListBox::GetCurSel() const
{
    QListWidget* list = List(this);
    if (!list)
        return LB_ERR;
    // Reads the selection and not the current row, because SetCaretIndex can move that row without
    // selecting it.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? LB_ERR : list->row(selected.front());
}

int CListBox::SetCurSel(int nSelect)
{
    QListWidget* list = List(this);
    if (!list)
        return LB_ERR;
    QuietScope quiet(list);
    // An index of -1 is the usual way to clear the selection, so LB_ERR is returned there too
    // although the clearing worked.
    if (nSelect < 0 || nSelect >= list->count()) {
        list->clearSelection();
        // clearSelection leaves the current row in place; a click on that same row would then
        // raise no currentRowChanged and so no LBN_SELCHANGE.
        list->setCurrentRow(-1);
        return LB_ERR;
    }
    list->setCurrentRow(nSelect);
    list->scrollToItem(list->item(nSelect));
    return nSelect;
}

int CListBox::GetText(int nIndex, CString& text) const
{
    QListWidget* list = List(this);
    if (!list || nIndex < 0 || nIndex >= list->count()) {
        text.Empty();
        return LB_ERR;
    }
    text = ItemBytes(list, nIndex).constData();
    return text.GetLength();
}

int CListBox::GetTextLen(int nIndex) const
{
    QListWidget* list = List(this);
    if (!list || nIndex < 0 || nIndex >= list->count())
        return LB_ERR;
    return static_cast<int>(ItemBytes(list, nIndex).size());
}

DWORD_PTR CListBox::GetItemData(int nIndex) const
{
    QListWidget* list = List(this);
    // An item whose data happens to equal this value cannot be told from an error by the result
    // alone.
    if (!list || nIndex < 0 || nIndex >= list->count())
        return static_cast<DWORD_PTR>(LB_ERR);
    return static_cast<DWORD_PTR>(list->item(nIndex)->data(kDataRole).toULongLong());
}

int CListBox::SetItemData(int nIndex, DWORD_PTR data)
{
    QListWidget* list = List(this);
    if (!list || nIndex < 0 || nIndex >= list->count())
        return LB_ERR;
    list->item(nIndex)->setData(kDataRole, QVariant::fromValue<qulonglong>(data));
    return LB_OKAY;
}

int CListBox::FindStringExact(int nIndexStart, const char* text) const
{
    QListWidget* list = List(this);
    const int count = list ? list->count() : 0;
    const int index = FindItem(count, nIndexStart, text, true, [list](int i) { return ItemBytes(list, i); });
    return index < 0 ? LB_ERR : index;
}

int CListBox::FindString(int nStartAfter, const char* text) const
{
    QListWidget* list = List(this);
    const int count = list ? list->count() : 0;
    const int index = FindItem(count, nStartAfter, text, false, [list](int i) { return ItemBytes(list, i); });
    return index < 0 ? LB_ERR : index;
}

LRESULT CListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        NoteControlWidget(this);
    // Runs before a handler sees the message; NoteControlDefault follows when the message gets as
    // far as DefWindowProc. A handler that keeps a message therefore leaves the second call out.
    BeginControlMessage(this, message);
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CListBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    NoteControlDefault(this, message);
    return CWnd::DefWindowProc(message, wParam, lParam);
}

int CListBox::GetItemRect(int nIndex, RECT* rect) const
{
    QListWidget* list = List(this);
    if (!list || !rect || nIndex < 0 || nIndex >= list->count())
        return LB_ERR;
    // visualItemRect answers in viewport coordinates. The far edges are built from width and
    // height because QRect::right() is left + width - 1, while a RECT ends one past the last
    // pixel.
    const QRect r = list->visualItemRect(list->item(nIndex)).translated(ViewportOffset(list));
    *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return LB_OKAY;
}

UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const
{
    bOutside = TRUE;
    QListWidget* list = List(this);
    if (!list || list->count() == 0)
        return 0;
    const QPoint inView = QPoint(pt.x, pt.y) - ViewportOffset(list);
    if (QListWidgetItem* item = list->itemAt(inView)) {
        // A row can reach past the visible part, so the point is tested against the viewport as
        // well.
        bOutside = list->viewport()->rect().contains(inView) ? FALSE : TRUE;
        return static_cast<UINT>(list->row(item));
    }
    // The nearest: above the first shown item, the top one; else the last.
    const int top = GetTopIndex();
    RECT first{};
    GetItemRect(top, &first);
    return static_cast<UINT>(pt.y < first.top ? top : list->count() - 1);
}

int CListBox::GetTopIndex() const
{
    QListWidget* list = List(this);
    if (!list || list->count() == 0)
        return 0;
    // The row under a point just inside the viewport's corner is taken as the top one; 0 when
    // nothing lies there.
    QListWidgetItem* item = list->itemAt(QPoint(1, 1));
    return item ? list->row(item) : 0;
}

int CListBox::SetTopIndex(int nIndex)
{
    QListWidget* list = List(this);
    if (!list || nIndex < 0 || nIndex >= list->count())
        return LB_ERR;
    // Scrolling stops at the end of the content, so a row near the end may come to rest below the
    // top; LB_OKAY is returned all the same.
    list->scrollToItem(list->item(nIndex), QAbstractItemView::PositionAtTop);
    return LB_OKAY;
}

int CListBox::SetItemHeight(int, UINT cyItemHeight)
{
    QListWidget* list = List(this);
    if (!list || cyItemHeight == 0 || cyItemHeight > 255)
        return LB_ERR;
    // Kept on the list for sizeHint to read; it holds for the whole list, as the index parameter
    // is ignored.
    list->setProperty(kItemHeightProperty, static_cast<int>(cyItemHeight));
    // Uniform item sizes are measured once: make Qt measure again.
    list->setUniformItemSizes(false);
    list->setUniformItemSizes(true);
    list->doItemsLayout();
    return LB_OKAY;
}

int CListBox::GetItemHeight(int) const
{
    QListWidget* list = List(this);
    if (!list)
        return LB_ERR;
    // Must keep the fallback of sizeHint, or callers would compute with another height than the
    // rows have.
    const int height = list->property(kItemHeightProperty).toInt();
    return height > 0 ? height : QFontMetrics(list->font()).height();
}

int CListBox::GetCaretIndex() const
{
    QListWidget* list = List(this);
    return list && list->currentRow() >= 0 ? list->currentRow() : LB_ERR;
}

int CListBox::SetCaretIndex(int nIndex, BOOL bScroll)
{
    QListWidget* list = List(this);
    if (!list || nIndex < 0 || nIndex >= list->count())
        return LB_ERR;
    QuietScope quiet(list);
    // NoUpdate moves the current row and leaves the selection as it is; the plain call would
    // select the row too.
    list->setCurrentRow(nIndex, QItemSelectionModel::NoUpdate);
    if (bScroll)
        list->scrollToItem(list->item(nIndex));
    return LB_OKAY;
}

int CListBox::GetSel(int nIndex) const
{
    QListWidget* list = List(this);
    if (!list || nIndex < 0 || nIndex >= list->count())
        return LB_ERR;
    return list->item(nIndex)->isSelected() ? 1 : 0;
}

int CListBox::SetSel(int nIndex, BOOL bSelect)
{
    QListWidget* list = List(this);
    // A negative index passes this test and stands for the whole list below; a single-selection
    // list is refused, its selection being set by SetCurSel.
    if (!list || nIndex >= list->count() || list->selectionMode() == QAbstractItemView::SingleSelection)
        return LB_ERR;
    QuietScope quiet(list);
    if (nIndex < 0) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(bSelect != 0);
    } else {
        list->item(nIndex)->setSelected(bSelect != 0);
    }
    return LB_OKAY;
}

int CListBox::GetSelCount() const
{
    QListWidget* list = List(this);
    if (!list || list->selectionMode() == QAbstractItemView::SingleSelection)
        return LB_ERR;
    return static_cast<int>(list->selectedItems().size());
}

BOOL CListBox::SetTabStops() { return SetTabStops(0, nullptr); }

BOOL CListBox::SetTabStops(const int& cxEachStop) { return SetTabStops(1, &cxEachStop); }

// No stops give one every 32 dialog units, one stop is an interval, several are positions. They
// are stored as given and turned into pixels when an item is painted, and have an effect when the
// list was created with LBS_USETABSTOPS.
BOOL CListBox::SetTabStops(int nTabStops, const int* rgTabStops)
{
    QListWidget* list = List(this);
    if (!list || nTabStops < 0 || (nTabStops > 0 && !rgTabStops))
        return FALSE;
    QVariantList stops;
    for (int i = 0; i < nTabStops; ++i)
        stops.push_back(rgTabStops[i]);
    list->setProperty(kTabStopsProperty, stops);
    list->viewport()->update();
    return TRUE;
}
