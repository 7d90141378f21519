/*
 * Gives a Qt combo box the Win32 combo box interface: indices, CB_ERR results and CBN
 * notifications to the parent. Each item carries two values beside its Qt text: its original
 * bytes, which lookups and text queries use, and a number for the program. Methods that change the
 * items or the selection hold a QuietScope, because Qt signals program changes as well and Notify
 * would pass them on. A height given to the window means the field plus its open list:
 * PreCreateWindow and ApplyWindowPos keep that figure aside and give the widget the field's height
 * alone.
 */
#include "platform/ui/controls/ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/base/Cp1252.h"
#include "platform/ui/controls/ControlText.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/dialogs/DialogItems.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

BEGIN_MESSAGE_MAP(CComboBox, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
END_MESSAGE_MAP()

namespace {

using namespace ControlText;

constexpr int kTextRole = Qt::UserRole + 1;   // the item's Windows-1252 bytes
constexpr int kDataRole = Qt::UserRole + 2;   // the item data
// Full height of the field with its list open, in pixels. It is a property of the widget so that
// ApplyItemHeights can work from the widget alone.
constexpr const char* kDroppedHeightProperty = "vxDroppedHeight";
constexpr const char* kFieldHeightProperty = "vxFieldItemHeight";
constexpr const char* kItemHeightProperty = "vxItemHeight";

// The selection field's default item height, and what its border adds
// round it: a field of the classic 21 pixels for the dialog font.
constexpr int kDefaultItemHeight = 15;
constexpr int kFieldBorder = 6;

// Null while there is no widget; the callers test for it and mostly answer CB_ERR.
QComboBox* Combo(const CWnd* wnd) { return qobject_cast<QComboBox*>(wnd->GetWidget()); }

QByteArray ItemBytes(const QComboBox* combo, int index) { return combo->itemData(index, kTextRole).toByteArray(); }

// Changes made under a QuietScope stop here. The control is looked up at the time of the call, so
// signals connected during creation can use it.
void Notify(const QObject* widget, UINT code)
{
    if (IsQuiet(widget))
        return;
    NotifyParent(ControlFromWidget(widget), code);
}

class VxComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        // Sent before the list opens, so a parent that fills the list on CBN_DROPDOWN has its
        // items in place when it shows.
        Notify(this, CBN_DROPDOWN);
        QComboBox::showPopup();
    }

    void hidePopup() override
    {
        QComboBox::hidePopup();
        // Qt reports the pick after it hid the list; the parent hears of
        // the closing after the pick, once the current event is through.
        QTimer::singleShot(0, this, [this]() { Notify(this, CBN_CLOSEUP); });
    }
};

void ApplyItemHeights(QComboBox* combo)
{
    const int field = combo->property(kFieldHeightProperty).toInt();
    const int item = combo->property(kItemHeightProperty).toInt();
    const int dropped = combo->property(kDroppedHeightProperty).toInt();
    // Turns the dropped height into a number of rows. With 100 dropped, a field of 15 and items of
    // 15: (100 - 15 - 6 - 2) / 15 = 77 / 15 = 5 rows. A very small height still gives one row.
    if (item > 0)
        combo->setMaxVisibleItems(std::max(1, (dropped - field - kFieldBorder - 2) / item));
}

}   // namespace

CComboBox::CComboBox() = default;

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID)
{
    return CWnd::Create("", style | WS_CHILD, rect, parent, nID);
}

BOOL CComboBox::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    // The widget does not exist yet, so the full height waits in a member until CreateWidget
    // stores it on the widget. Created with a height of 120, the control keeps 120 here and starts
    // as a field of 15 + 6 = 21.
    m_nCreateDroppedHeight = cs.cy;
    cs.cy = kDefaultItemHeight + kFieldBorder;
    return CWnd::PreCreateWindow(cs);
}

QWidget* CComboBox::CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget)
{
    auto* combo = new VxComboBox(parentWidget);
    const DWORD kind = cs.style & 0x0003;
    combo->setEditable(kind == CBS_DROPDOWN || kind == CBS_SIMPLE);
    // Qt would otherwise add typed text as a new item on Return, and that item would lack the
    // bytes and the number that InsertString stores.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setProperty(kDroppedHeightProperty, m_nCreateDroppedHeight);
    combo->setProperty(kFieldHeightProperty, kDefaultItemHeight);
    combo->setProperty(kItemHeightProperty, kDefaultItemHeight);
    // Needs the three properties set above.
    ApplyItemHeights(combo);
    // This signal also fires when the program changes the index, hence the QuietScope in the
    // methods below. Picking the current item again changes nothing and gives CBN_SELENDOK without
    // CBN_SELCHANGE.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo](int) { Notify(combo, CBN_SELCHANGE); });
    QObject::connect(combo, &QComboBox::activated, combo, [combo](int) { Notify(combo, CBN_SELENDOK); });
    // A drop-down list has no line edit. textEdited fires for typing but not for setText, so
    // WM_SETTEXT causes no CBN_EDITCHANGE.
    if (combo->lineEdit())
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                         [combo](const QString&) { Notify(combo, CBN_EDITCHANGE); });
    return combo;
}

void CComboBox::OnPaint()
{
    ApplyCtlColorToWidget(this, CTLCOLOR_LISTBOX);
    Default();
}

int CComboBox::AddString(const char* text)
{
    QComboBox* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    // CBS_SORT is honoured here alone; InsertString puts the item where it is told, even in a
    // sorted box.
    const int index = (GetStyle() & CBS_SORT)
                          ? SortedInsertIndex(combo->count(), text, [combo](int i) { return ItemBytes(combo, i); })
                          : combo->count();
    return InsertString(index, text);
}

int CComboBox::InsertString(int nIndex, const char* text)
{
    QComboBox* combo = Combo(this);
    // An index equal to the count appends, and so does a negative one; anything larger fails.
    if (!combo || nIndex > combo->count())
        return CB_ERR;
    if (nIndex < 0)
        nIndex = combo->count();
    // Covers both Qt's automatic selection of a first item and the undoing of it below, so the
    // parent hears of neither.
    QuietScope quiet(combo);
    const int selected = combo->currentIndex();
    combo->insertItem(nIndex, ToQt(text));
    // The original bytes are kept because GetLBText and the searches work on them and not on the
    // converted Qt text. A null text is stored as an empty one.
    combo->setItemData(nIndex, QByteArray(text ? text : ""), kTextRole);
    combo->setItemData(nIndex, QVariant::fromValue<qulonglong>(0), kDataRole);
    // The first item into an empty drop-down list does not become the
    // selection, as Qt would have it.
    if (selected < 0 && combo->currentIndex() >= 0)
        combo->setCurrentIndex(-1);
    return nIndex;
}

int CComboBox::DeleteString(UINT nIndex)
{
    QComboBox* combo = Combo(this);
    // The index is unsigned, so a caller's -1 becomes a huge number and fails this one test.
    if (!combo || nIndex >= static_cast<UINT>(combo->count()))
        return CB_ERR;
    QuietScope quiet(combo);
    const int selected = combo->currentIndex();
    combo->removeItem(static_cast<int>(nIndex));
    // Deleting the selected item leaves no selection.
    if (selected == static_cast<int>(nIndex))
        combo->setCurrentIndex(-1);
    return combo->count();
}

void CComboBox::ResetContent()
{
    if (QComboBox* combo = Combo(this)) {
        QuietScope quiet(combo);
        combo->clear();
        // Typed text that belongs to no item has to go as well.
        if (combo->lineEdit())
            combo->lineEdit()->clear();
    }
}

int CComboBox::GetCount() const
{
    QComboBox* combo = Combo(this);
    return combo ? combo->count() : CB_ERR;
}

int CComboBox::GetCurSel() const
{
    QComboBox* combo = Combo(this);
    if (!combo || combo->currentIndex() < 0)
        return CB_ERR;
    // An editable field whose text no longer is the item's has no
    // selection.
    if (combo->lineEdit() && combo->lineEdit()->text() != combo->itemText(combo->currentIndex()))
        return CB_ERR;
    return combo->currentIndex();
}

int CComboBox::SetCurSel(int nSelect)
{
    QComboBox* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    QuietScope quiet(combo);
    // An index out of range clears the selection and the field and still returns CB_ERR, so a
    // deliberate SetCurSel(-1) gets CB_ERR too.
    if (nSelect < 0 || nSelect >= combo->count()) {
        combo->setCurrentIndex(-1);
        if (combo->lineEdit())
            combo->lineEdit()->clear();
        return CB_ERR;
    }
    combo->setCurrentIndex(nSelect);
    return nSelect;
}

int CComboBox::GetLBText(int nIndex, CString& text) const
{
    QComboBox* combo = Combo(this);
    if (!combo || nIndex < 0 || nIndex >= combo->count()) {
        text.Empty();
        return CB_ERR;
    }
    text = ItemBytes(combo, nIndex).constData();
    return text.GetLength();
}

int CComboBox::GetLBText(int nIndex, char* buffer) const
{
    CString text;
    const int length = GetLBText(nIndex, text);
    if (length == CB_ERR || !buffer)
        return CB_ERR;
    // The buffer must hold the text and its terminator, GetLBTextLen + 1 bytes. For "Red", 4 bytes
    // are copied and 3 is returned.
    std::memcpy(buffer, text.GetString(), static_cast<size_t>(length) + 1);
    return length;
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    QComboBox* combo = Combo(this);
    if (!combo || nIndex < 0 || nIndex >= combo->count())
        return CB_ERR;
    return static_cast<int>(ItemBytes(combo, nIndex).size());
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    QComboBox* combo = Combo(this);
    // The error is CB_ERR cast to the data type, so an item that holds that same value cannot be
    // told from a failure.
    if (!combo || nIndex < 0 || nIndex >= combo->count())
        return static_cast<DWORD_PTR>(CB_ERR);
    return static_cast<DWORD_PTR>(combo->itemData(nIndex, kDataRole).toULongLong());
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR data)
{
    QComboBox* combo = Combo(this);
    if (!combo || nIndex < 0 || nIndex >= combo->count())
        return CB_ERR;
    // Just the number is stored. If it is a pointer, its target stays the caller's to free;
    // deleting the item or ResetContent does not touch it.
    combo->setItemData(nIndex, QVariant::fromValue<qulonglong>(data), kDataRole);
    return CB_OKAY;
}

int CComboBox::FindStringExact(int nIndexStart, const char* text) const
{
    QComboBox* combo = Combo(this);
    // Without a widget the count is 0, so the search has nothing to look through and the result is
    // CB_ERR.
    const int count = combo ? combo->count() : 0;
    const int index = FindItem(count, nIndexStart, text, true, [combo](int i) { return ItemBytes(combo, i); });
    return index < 0 ? CB_ERR : index;
}

int CComboBox::FindString(int nStartAfter, const char* text) const
{
    QComboBox* combo = Combo(this);
    const int count = combo ? combo->count() : 0;
    const int index = FindItem(count, nStartAfter, text, false, [combo](int i) { return ItemBytes(combo, i); });
    return index < 0 ? CB_ERR : index;
}

int CComboBox::SelectString(int nStartAfter, const char* text)
{
    // When nothing matches, the present selection stays, unlike SetCurSel with a bad index, which
    // clears it.
    const int index = FindString(nStartAfter, text);
    if (index == CB_ERR)
        return CB_ERR;
    return SetCurSel(index);
}

int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    QComboBox* combo = Combo(this);
    if (!combo || cyItemHeight == 0 || cyItemHeight > 255)
        return CB_ERR;
    const int height = static_cast<int>(cyItemHeight);
    if (nIndex < 0) {
        combo->setProperty(kFieldHeightProperty, height);
        const QRect place = combo->geometry();
        // ApplyWindowPos takes the height it is given as the dropped height, so the dropped height
        // is passed and not the field's present one, which would cut the list down. The new field
        // height must be stored first: a height of 20 makes the field 20 + 6 = 26.
        MoveWindow(place.x(), place.y(), place.width(), GetDroppedHeight());
    } else {
        // Any index from 0 up sets one height for all items of the list.
        combo->setProperty(kItemHeightProperty, height);
        if (combo->view())
            combo->view()->setStyleSheet(QStringLiteral("QAbstractItemView::item { height: %1px; }").arg(height));
    }
    // The row count depends on both heights: with 100 dropped and a field of 15, raising the items
    // from 15 to 20 takes it from 5 rows to 77 / 20 = 3.
    ApplyItemHeights(combo);
    return CB_OKAY;
}

int CComboBox::GetItemHeight(int nIndex) const
{
    QComboBox* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    return combo->property(nIndex < 0 ? kFieldHeightProperty : kItemHeightProperty).toInt();
}

int CComboBox::GetDroppedHeight() const
{
    QComboBox* combo = Combo(this);
    return combo ? combo->property(kDroppedHeightProperty).toInt() : 0;
}

void CComboBox::GetDroppedControlRect(RECT* rect) const
{
    if (!rect)
        return;
    GetWindowRect(rect);
    // The window rectangle covers the field alone, so the bottom is moved down. With top 50,
    // bottom 71 and a dropped height of 120 it becomes 170; a dropped height below 21 leaves it at
    // 71.
    rect->bottom = rect->top + std::max(GetDroppedHeight(), static_cast<int>(rect->bottom - rect->top));
}

BOOL CComboBox::GetDroppedState() const
{
    QComboBox* combo = Combo(this);
    return combo && combo->view() && combo->view()->isVisible() ? TRUE : FALSE;
}

void CComboBox::ShowDropDown(BOOL bShowIt)
{
    if (QComboBox* combo = Combo(this)) {
        // Both calls go through VxComboBox, so the parent gets CBN_DROPDOWN and CBN_CLOSEUP here
        // as it does for the user.
        if (bShowIt)
            combo->showPopup();
        else
            combo->hidePopup();
    }
}

CString CComboBox::GetText() const
{
    QComboBox* combo = Combo(this);
    if (!combo)
        return CString();
    // An editable field may hold text that matches no item, so the field is read and not the
    // selection.
    if (combo->lineEdit())
        return FromQt(combo->lineEdit()->text());
    return combo->currentIndex() < 0 ? CString() : CString(ItemBytes(combo, combo->currentIndex()).constData());
}

void CComboBox::SetText(const char* text) { SetWindowText(text); }

LRESULT CComboBox::OnSetText(WPARAM, LPARAM lParam)
{
    QComboBox* combo = Combo(this);
    // A drop-down list shows its selected item and takes no free text, so the message is refused.
    if (!combo || !combo->lineEdit())
        return CB_ERR;
    combo->lineEdit()->setText(ToQt(reinterpret_cast<const char*>(lParam)));
    Default();
    return TRUE;
}

LRESULT CComboBox::OnGetText(WPARAM wParam, LPARAM lParam)
{
    return CopyWindowText(GetText(), static_cast<int>(wParam), reinterpret_cast<char*>(lParam));
}

// Uses the same text as OnGetText, so the length and the copied text agree.
LRESULT CComboBox::OnGetTextLength(WPARAM, LPARAM) { return GetText().GetLength(); }

LRESULT CComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        NoteControlWidget(this);
    return CWnd::WindowProc(message, wParam, lParam);
}

void CComboBox::ApplyWindowPos(const WINDOWPOS& pos)
{
    WINDOWPOS field = pos;
    // With SWP_NOSIZE the height in pos carries no meaning and must not overwrite the stored one.
    // Otherwise a cy of 120 is stored as the dropped height, and with a field item height of 15
    // the widget gets 21.
    if (QComboBox* combo = Combo(this); combo && !(pos.flags & SWP_NOSIZE)) {
        combo->setProperty(kDroppedHeightProperty, pos.cy);
        field.cy = combo->property(kFieldHeightProperty).toInt() + kFieldBorder;
        ApplyItemHeights(combo);
    }
    CWnd::ApplyWindowPos(field);
}
