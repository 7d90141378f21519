/*
 * Gives a Win32-style rich edit window its behaviour on top of a QTextEdit: the text lives in the
 * widget's QTextDocument, and the control translates positions, lines, formats and scrolling
 * between the two. Line and position queries first run LayOut, because wrapping depends on the
 * client width and on whether the scroll bar takes part of it. Text comes in through StreamIn,
 * which WM_SETTEXT also uses, or through ReplaceSel; both lay out again and then notify the parent
 * as far as the event mask allows. Keys, middle presses and scrolling pass through the window's
 * message handling, and flags on the widget and the control record whether the default handling
 * ran.
 */
#include "platform/ui/richtext/RichEditCtrl.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cstring>

#include "platform/ui/controls/ControlText.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/SysColors.h"
#include "platform/ui/frames/ScrollView.h"
#include "platform/ui/richtext/RtfImporter.h"

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

BEGIN_MESSAGE_MAP(CRichEditCtrl, CWnd)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
END_MESSAGE_MAP()

// The layer's own interface numbers; only their distinctness matters.
const IID IID_IUnknown{0x56580000, 0x0001, 0x0000, {0x56, 0x58, 0, 0, 0, 0, 0, 0x01}};
const IID IID_IStorage{0x56580000, 0x0002, 0x0000, {0x56, 0x58, 0, 0, 0, 0, 0, 0x02}};
const IID IID_IRichEditOle{0x56580000, 0x0003, 0x0000, {0x56, 0x58, 0, 0, 0, 0, 0, 0x03}};
const IID IID_IRichEditOleCallback{0x56580000, 0x0004, 0x0000, {0x56, 0x58, 0, 0, 0, 0, 0, 0x04}};

// The first three fields compare as numbers and the last eight bytes as a block; QueryInterface
// below relies on this to recognise the interfaces it answers for.
bool operator==(const GUID& a, const GUID& b)
{
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
           std::memcmp(a.Data4, b.Data4, sizeof a.Data4) == 0;
}

namespace {

using namespace ControlText;

// The margin between the client area's edges and the text.
constexpr int kTextMargin = 1;

// Whether the window let the widget act on the key or middle press it
// heard last: the control notes the delivery in WindowProc and the
// default handling in DefWindowProc, the widget takes the answer.
constexpr const char* kInputProperty = "vxRichInput";
// WindowProc sets Delivered, DefWindowProc raises it to Defaulted, and TakeInputKept puts it back
// to None. A state that is still Delivered when the widget looks means that a handler consumed the
// input without calling the default.
enum InputState { kInputNone = 0, kInputDelivered = 1, kInputDefaulted = 2 };

// Reads and clears in one step, so that the answer for one press cannot leak into the next. True
// means the window kept the input and the widget must not act on it; None, where no message was
// delivered, counts as not kept.
bool TakeInputKept(QObject* widget)
{
    const int state = widget->property(kInputProperty).toInt();
    widget->setProperty(kInputProperty, static_cast<int>(kInputNone));
    return state == kInputDelivered;
}

// The scroll bar's code for what the user did with it.
UINT ScrollCodeOf(int action)
{
    // The actions not named here, such as dragging the slider, are reported as thumb tracking.
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    default: return SB_THUMBTRACK;
    }
}

// The widget behind the control. It asks the window before acting on keys and middle presses, and
// it holds the scroll action between the two scroll bar signals connected in CreateWidget.
class VxRichEdit : public QTextEdit {
public:
    explicit VxRichEdit(QWidget* parent) : QTextEdit(parent) {}

    // Set while the user's scroll-bar action is on its way to the value.
    int m_pendingAction = -1;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Accepting the event stops it from travelling on to the parent widget, which would
        // otherwise see a key the window has already consumed.
        if (TakeInputKept(this)) {
            event->accept();
            return;
        }
        QTextEdit::keyPressEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Only the middle button is delivered from here; presses of the other buttons go straight
        // to QTextEdit's own handling.
        if (event->button() == Qt::MiddleButton) {
            CWnd* control = ControlFromWidget(this);
            if (control) {
                // The event's position is relative to the viewport, while the message carries
                // coordinates of the control's widget, so the point is mapped first. Each
                // coordinate is cut to a signed 16-bit value before packing, so that -1 travels as
                // 0xFFFF and reads back as -1.
                const QPoint at = viewport()->mapTo(this, event->position().toPoint());
                // Cleared before the delivery, since WindowProc leaves a Defaulted state alone: a
                // leftover from earlier input would make this press look defaulted even when a
                // handler swallows it.
                setProperty(kInputProperty, static_cast<int>(kInputNone));
                CWnd::DeliverFromQt(control->GetSafeHwnd(), WM_MBUTTONDOWN, MK_MBUTTON,
                                    MAKELPARAM(static_cast<WORD>(static_cast<short>(at.x())),
                                               static_cast<WORD>(static_cast<short>(at.y()))));
                if (TakeInputKept(this)) {
                    event->accept();
                    return;
                }
            }
        }
        QTextEdit::mousePressEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        // Lets the window's erase handler run before each paint. The DC is a memory DC that is
        // dropped afterwards, so what the handler draws there does not reach the screen; the
        // visible background comes from the palette that SetBackgroundColor sets.
        if (CWnd* control = ControlFromWidget(this)) {
            CDC dc;
            dc.CreateCompatibleDC(nullptr);
            control->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
        }
        QTextEdit::paintEvent(event);
    }
};

// Null while the control has no widget, or has one of another type; the methods below test for
// this and return a neutral result.
VxRichEdit* EditOf(const CWnd* wnd) { return dynamic_cast<VxRichEdit*>(wnd->GetWidget()); }

// A hidden widget is told of its size only when it shows; the layout
// needs it now.
void SendPendingResize(QWidget* widget)
{
    // The attribute is cleared before the event is sent, so Qt does not deliver the same resize
    // again on show. Without a pending resize nothing happens, which makes repeated calls from
    // LayOut cheap.
    if (!widget->testAttribute(Qt::WA_PendingResizeEvent))
        return;
    widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent event(widget->size(), QSize());
    QCoreApplication::sendEvent(widget, &event);
}

// A COLORREF keeps red in its lowest byte, so 0x000000FF is pure red; taking the channels apart
// avoids swapping red and blue.
QColor ToQColor(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

// The plain text with each paragraph end as one character, so that its
// positions are the document's.
QString FlatText(const QTextDocument* document)
{
    // For the paragraphs "ab" and "c" the result is "ab\rc", where "c" stands at index 3, the same
    // as its block's position in the document. FindText can therefore return an index into this
    // text as a character position. GetText writes two characters per paragraph end and cannot
    // serve for that.
    QString text;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            text += QLatin1Char('\r');
        text += block.text();
    }
    return text;
}

bool IsWordChar(QChar ch) { return ch.isLetterOrNumber() || ch == QLatin1Char('_'); }

// A storage that offers nothing beyond reference counting. The count starts at 1 for whoever
// created it, and the destructor is private so that Release is the only way to end it.
class CMemoryStorage final : public IStorage {
public:
    HRESULT QueryInterface(const IID& iid, void** object) override
    {
        if (!object)
            return E_INVALIDARG;
        if (iid == IID_IUnknown || iid == IID_IStorage) {
            *object = static_cast<IStorage*>(this);
            // The pointer handed out counts as a new reference, which the receiver has to release.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override
    {
        // The count is copied to a local because the member is gone once the object has deleted
        // itself.
        const ULONG refs = --m_refs;
        if (refs == 0)
            delete this;
        return refs;
    }

private:
    ~CMemoryStorage() = default;
    ULONG m_refs = 1;
};

}   // namespace

// On success the caller owns the single reference and ends it with Release. The non-throwing new
// turns a failed allocation into a null pointer and E_OUTOFMEMORY instead of an exception.
HRESULT CreateMemoryStorage(IStorage** storage)
{
    if (!storage)
        return E_INVALIDARG;
    *storage = new (std::nothrow) CMemoryStorage;
    return *storage ? S_OK : E_OUTOFMEMORY;
}

// The control's embedded-object interface: it keeps no objects; it lives
// as long as someone holds it.
struct CRichEditCtrl::OleObject final : IRichEditOle {
    HRESULT QueryInterface(const IID& iid, void** object) override
    {
        if (!object)
            return E_INVALIDARG;
        if (iid == IID_IUnknown || iid == IID_IRichEditOle) {
            *object = static_cast<IRichEditOle*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override
    {
        const ULONG left = --refs;
        if (left == 0)
            delete this;
        return left;
    }
    LONG GetObjectCount() override { return 0; }

    // The first reference belongs to the control, which drops it in its destructor;
    // GetIRichEditOle adds one for each caller. The object has no pointer back to the control, so
    // it may outlive it in a caller's hands.
    ULONG refs = 1;

private:
    friend class CRichEditCtrl;
    ~OleObject() = default;
};

CRichEditCtrl::CRichEditCtrl() = default;

CRichEditCtrl::~CRichEditCtrl()
{
    // The callback is still set here only if OnDestroy did not run; that handler clears the
    // pointer, so the reference is not released twice.
    if (m_pCallback) {
        m_pCallback->Release();
        m_pCallback = nullptr;
    }
    if (m_pOle) {
        m_pOle->Release();
        m_pOle = nullptr;
    }
}

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID)
{
    return CWnd::Create("", style | WS_CHILD, rect, parent, nID);
}

// Forces the child style on creation paths that do not go through Create as well.
BOOL CRichEditCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    return CWnd::PreCreateWindow(cs);
}

// Builds the text widget from the window styles: ES_READONLY decides whether the text can be
// edited, WS_VSCROLL whether a vertical bar may appear. Wrapping is set to a fixed pixel width so
// that LayOut, and not the widget, decides how wide the text runs; the width given here is only a
// start, kept at 1 or more.
QWidget* CRichEditCtrl::CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget)
{
    auto* edit = new VxRichEdit(parentWidget);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setAcceptRichText(true);
    edit->setUndoRedoEnabled(false);
    edit->setReadOnly((cs.style & ES_READONLY) != 0);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                  ((cs.style & ES_READONLY) ? Qt::NoTextInteraction : Qt::TextEditable));
    // The control takes the focus in its default handling of a press, so
    // a window that swallows presses keeps the focus away.
    edit->setFocusPolicy(Qt::NoFocus);
    edit->viewport()->setFocusPolicy(Qt::NoFocus);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy((cs.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QTextEdit::FixedPixelWidth);
    edit->setLineWrapColumnOrWidth(std::max(cs.cx, 1));
    edit->document()->setDocumentMargin(kTextMargin);
    edit->document()->setUndoRedoEnabled(false);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, ToQColor(GetSysColor(COLOR_WINDOW)));
    palette.setColor(QPalette::Text, QColor(0, 0, 0));
    edit->setPalette(palette);
    edit->viewport()->setAutoFillBackground(true);

    QScrollBar* bar = edit->verticalScrollBar();
    // Qt emits actionTriggered before the value changes and valueChanged after it, so the action
    // is stored by the first and used by the second. A setValue call from code triggers no action
    // and so by itself sends no WM_VSCROLL.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, edit,
                     [edit](int action) { edit->m_pendingAction = action; });
    QObject::connect(bar, &QAbstractSlider::valueChanged, edit, [edit](int value) {
        if (edit->m_pendingAction < 0)
            return;
        const UINT code = ScrollCodeOf(edit->m_pendingAction);
        // Cleared before the message goes out, so that a handler which moves the bar again does
        // not send a second message for the same action.
        edit->m_pendingAction = -1;
        auto* control = dynamic_cast<CRichEditCtrl*>(ControlFromWidget(edit));
        if (!control)
            return;
        // The bar has moved already: the window's default handling only
        // tells the parent.
        const HWND hWnd = control->GetSafeHwnd();
        // Tells DefWindowProc that the bar already stands at its new value, so that it does not
        // scroll a second time; for a line step that would move the text twice. The position
        // travels in 16 bits, so a value of 70000 is reported as 65535.
        control->m_bScrollFromWidget = true;
        CWnd::DeliverFromQt(hWnd, WM_VSCROLL,
                            MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(std::clamp(value, 0, 0xFFFF))), 0);
        // A handler may destroy the control during the delivery, so it is touched again only if
        // the handle still leads to the same object. The reset is needed for handlers that swallow
        // the message, in which case DefWindowProc never clears the flag.
        if (CWnd::FromHandle(hWnd) == control)
            control->m_bScrollFromWidget = false;
    });
    ForwardViewportMouse(edit->viewport());
    return edit;
}

QTextDocument* CRichEditCtrl::GetDocument() const
{
    VxRichEdit* edit = EditOf(this);
    return edit ? edit->document() : nullptr;
}

// --- layout ---------------------------------------------------------------

namespace {

// The document laid out at the width the text has in the control: the
// client width, less the vertical scroll bar when the text is taller than
// the client area. Trying the full width makes wrapped text shorter for a
// moment, and the bar's range with it, which pulls a position near the
// bottom up; the position is put back once the text has its width, or the
// last lines could never be scrolled into view.
void LayOut(QTextEdit* edit, bool verticalBar)
{
    // The order matters: a pending resize has to arrive first, since the widget's size and the
    // bar's position are read right after it. In a control 200 wide with a bar of 16, text that
    // fits the height keeps a width of 200, and taller text is laid out again at 184.
    SendPendingResize(edit);
    QScrollBar* scrollBar = edit->verticalScrollBar();
    const int position = scrollBar->value();
    QTextDocument* document = edit->document();
    const int width = std::max(edit->width(), 1);
    const int height = edit->height();
    int textWidth = width;
    document->setTextWidth(textWidth);
    if (verticalBar && document->documentLayout()->documentSize().height() > height) {
        const int bar = edit->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollBar);
        textWidth = std::max(width - bar, 1);
    }
    // Set only on a real change, as setting the wrap width makes the widget lay out its text
    // again.
    if (edit->lineWrapColumnOrWidth() != textWidth)
        edit->setLineWrapColumnOrWidth(textWidth);
    document->setTextWidth(textWidth);
    // The result is not needed; asking for the size makes Qt finish a layout that it otherwise
    // completes lazily, so that line positions and the bar's range are final for the callers.
    document->documentLayout()->documentSize();
    SendPendingResize(edit->viewport());
    if (scrollBar->value() != position)
        scrollBar->setValue(position);
}

// One visual line with the paragraph it belongs to. The line is invalid when the paragraph has no
// laid-out lines; LineTop, LineHeight and LineStart then fall back to the paragraph itself, with
// height 0.
struct LineRef {
    QTextBlock block;
    QTextLine line;
};

// Every laid-out line, in order.
std::vector<LineRef> Lines(const QTextDocument* document)
{
    std::vector<LineRef> lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // A paragraph without lines still takes one entry, so that line numbers and the line count
        // do not skip it.
        if (!layout || layout->lineCount() == 0) {
            lines.push_back(LineRef{block, QTextLine()});
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i)
            lines.push_back(LineRef{block, layout->lineAt(i)});
    }
    return lines;
}

// In document coordinates: a line's y is relative to its paragraph, so the paragraph's own
// position is added. Callers subtract the scroll position to get client coordinates.
qreal LineTop(const LineRef& ref)
{
    const qreal base = ref.block.layout() ? ref.block.layout()->position().y() : 0;
    return base + (ref.line.isValid() ? ref.line.y() : 0);
}

qreal LineHeight(const LineRef& ref) { return ref.line.isValid() ? ref.line.height() : 0; }

int LineStart(const LineRef& ref) { return ref.block.position() + (ref.line.isValid() ? ref.line.textStart() : 0); }

}   // namespace

int CRichEditCtrl::GetLineCount() const
{
    VxRichEdit* edit = EditOf(this);
    if (!edit)
        return 0;
    LayOut(edit, (GetStyle() & WS_VSCROLL) != 0);
    return static_cast<int>(Lines(edit->document()).size());
}

int CRichEditCtrl::GetFirstVisibleLine() const
{
    VxRichEdit* edit = EditOf(this);
    if (!edit)
        return 0;
    LayOut(edit, (GetStyle() & WS_VSCROLL) != 0);
    const int scroll = edit->verticalScrollBar()->value();
    const std::vector<LineRef> lines = Lines(edit->document());
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (LineTop(lines[i]) + LineHeight(lines[i]) > scroll + kTextMargin)
            return static_cast<int>(i);
    return lines.empty() ? 0 : static_cast<int>(lines.size()) - 1;
}

int CRichEditCtrl::LineIndex(int nLine) const
{
    VxRichEdit* edit = EditOf(this);
    if (!edit)
        return -1;
    // A negative number asks for the line with the caret, the moving end of the selection, whereas
    // LineFromChar(-1) uses the start of the selection. The two differ when a selection spans
    // several lines.
    if (nLine < 0)
        nLine = LineFromChar(edit->textCursor().position());
    LayOut(edit, (GetStyle() & WS_VSCROLL) != 0);
    const std::vector<LineRef> lines = Lines(edit->document());
    if (nLine >= static_cast<int>(lines.size()))
        return -1;
    return LineStart(lines[static_cast<std::size_t>(nLine)]);
}

int CRichEditCtrl::LineFromChar(int nIndex) const
{
    VxRichEdit* edit = EditOf(this);
    if (!edit)
        return 0;
    if (nIndex < 0)
        nIndex = edit->textCursor().selectionStart();
    LayOut(edit, (GetStyle() & WS_VSCROLL) != 0);
    const std::vector<LineRef> lines = Lines(edit->document());
    int result = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (LineStart(lines[i]) <= nIndex)
            result = static_cast<int>(i);
    return result;
}

int CRichEditCtrl::LineLength(int nLine) const
{
    VxRichEdit* edit = EditOf(this);
    if (!edit)
        return 0;
    const int line = nLine < 0 ? LineFromChar(-1) : LineFromChar(nLine);
    const std::vector<LineRef> lines = Lines(edit->document());
    if (line >= static_cast<int>(lines.size()))
        return 0;
    const LineRef& ref = lines[static_cast<std::size_t>(line)];
    if (!ref.line.isValid())
        return 0;
    int length = ref.line.textLength();
    // A wrapped line's trailing space is not part of its length.
    const QString text = ref.block.text().mid(ref.line.textStart(), length);
    while (length > 0 && text.at(length - 1) == QChar(QChar::LineSeparator))
        --length;
    return length;
}

// The top is relative to the client area and therefore negative for a line scrolled out above.
// Either pointer may be null, and on FALSE neither value is written.
BOOL CRichEditCtrl::GetLineExtent(int nLine, int* top, int* height) const
{
    VxRichEdit* edit = EditOf(this);
    if (!edit)
        return FALSE;
    LayOut(edit, (GetStyle() & WS_VSCROLL) != 0);
    const std::vector<LineRef> lines = Lines(edit->document());
    if (nLine < 0 || nLine >= static_cast<int>(lines.size()))
        return FALSE;
    const LineRef& ref = lines[static_cast<std::size_t>(nLine)];
    if (top)
        *top = qRound(LineTop(ref)) - edit->verticalScrollBar()->value();
    if (height)
        *height = qRound(LineHeight(ref));
    return TRUE;
}

// Moves by whole text lines, counted from the first visible one; the second argument, the
// horizontal amount, is ignored. The bar limits the value to its own range, so near the end of the
// text the target line may stay below the top edge.
void CRichEditCtrl::LineScroll(int nLines, int)
{
    VxRichEdit* edit = EditOf(this);
    if (!edit || nLines == 0)
        return;
    LayOut(edit, (GetStyle() & WS_VSCROLL) != 0);
    const std::vector<LineRef> lines = Lines(edit->document());
    if (lines.empty())
        return;
    const int target = std::clamp(GetFirstVisibleLine() + nLines, 0, static_cast<int>(lines.size()) - 1);
    // The line's top at the top of the client area, the margin above it.
    const int top = qRound(LineTop(lines[static_cast<std::size_t>(target)])) - kTextMargin;
    edit->verticalScrollBar()->setValue(std::max(top, 0));
}

CPoint CRichEditCtrl::GetCharPos(long lChar) const
{
    VxRichEdit* edit = EditOf(this);
    if (!edit)
        return CPoint(0, 0);
    LayOut(edit, (GetStyle() & WS_VSCROLL) != 0);
    QTextDocument* document = edit->document();
    // The document counts the end of its last paragraph as a character, so count - 1 is the
    // position just behind the text. A position beyond it, or a negative one, is moved to the
    // nearest valid place.
    const int last = document->characterCount() - 1;
    const int pos = std::clamp(static_cast<int>(lChar), 0, std::max(last, 0));
    const QTextBlock block = document->findBlock(pos);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return CPoint(kTextMargin, kTextMargin - edit->verticalScrollBar()->value());
    const int inBlock = pos - block.position();
    const QTextLine line = layout->lineForTextPosition(inBlock);
    // When no line claims the position, the paragraph's last line is used, so that the caller
    // still gets a point.
    const QTextLine use = line.isValid() ? line : layout->lineAt(layout->lineCount() - 1);
    const qreal x = layout->position().x() + use.cursorToX(inBlock);
    const qreal y = layout->position().y() + use.y();
    return CPoint(qRound(x), qRound(y) - edit->verticalScrollBar()->value());
}

void CRichEditCtrl::GetRect(RECT* rect) const
{
    if (!rect)
        return;
    VxRichEdit* edit = EditOf(this);
    if (!edit) {
        *rect = RECT{0, 0, 0, 0};
        return;
    }
    LayOut(edit, (GetStyle() & WS_VSCROLL) != 0);
    // The wrap width that LayOut has just set already excludes the scroll bar. With 200 pixels, a
    // bar of 16 and the margin of 1, the right edge is 183. The outer max calls keep the rectangle
    // from turning inside out in a tiny control.
    const int width = edit->lineWrapColumnOrWidth();
    *rect = RECT{kTextMargin, kTextMargin, std::max(width - kTextMargin, kTextMargin),
                 std::max(edit->height() - kTextMargin, kTextMargin)};
}

int CRichEditCtrl::GetScrollPos(int nBar) const
{
    VxRichEdit* edit = EditOf(this);
    if (!edit || nBar != SB_VERT)
        return 0;
    LayOut(edit, (GetStyle() & WS_VSCROLL) != 0);
    return edit->verticalScrollBar()->value();
}

// Follows the Win32 convention, where the range covers the whole text and the page is part of it.
// A text 500 high in a control 200 high gives a maximum of 499 and, with the page from
// GetScrollPage, a last reachable position of 499 - 200 + 1 = 300. The outputs are zeroed first,
// so they are defined on FALSE too.
BOOL CRichEditCtrl::GetScrollRange(int nBar, int* minPos, int* maxPos) const
{
    if (minPos)
        *minPos = 0;
    if (maxPos)
        *maxPos = 0;
    VxRichEdit* edit = EditOf(this);
    if (!edit || nBar != SB_VERT)
        return FALSE;
    LayOut(edit, (GetStyle() & WS_VSCROLL) != 0);
    const int height = qRound(edit->document()->documentLayout()->documentSize().height());
    if (maxPos)
        *maxPos = std::max(height - 1, 0);
    return TRUE;
}

int CRichEditCtrl::GetScrollPage(int nBar) const
{
    VxRichEdit* edit = EditOf(this);
    if (!edit || nBar != SB_VERT)
        return 0;
    return edit->height();
}

BOOL CRichEditCtrl::IsVScrollBarShown() const
{
    VxRichEdit* edit = EditOf(this);
    if (!edit || !(GetStyle() & WS_VSCROLL))
        return FALSE;
    LayOut(edit, true);
    return edit->document()->documentLayout()->documentSize().height() > edit->height() ? TRUE : FALSE;
}

// --- content --------------------------------------------------------------

LONG CRichEditCtrl::StreamIn(int nFormat, EDITSTREAM& es)
{
    // Reads the callback to its end before touching the document, then either replaces the
    // selection or the whole content. The return value is the number of characters inserted, with
    // a paragraph end counting as one.
    VxRichEdit* edit = EditOf(this);
    es.dwError = 0;
    if (!edit || !es.pfnCallback)
        return 0;
    std::string data;
    std::vector<BYTE> piece(static_cast<std::size_t>(kStreamPieceSize));
    for (;;) {
        LONG got = 0;
        const DWORD error = es.pfnCallback(es.dwCookie, piece.data(), kStreamPieceSize, &got);
        // An error ends the reading and is left in dwError for the caller, but the data received
        // before it is still put into the document.
        if (error != 0) {
            es.dwError = error;
            break;
        }
        if (got <= 0)
            break;
        // Limits the count that the callback reports to the size of the buffer, so that append
        // never reads behind it.
        got = std::min(got, kStreamPieceSize);
        data.append(reinterpret_cast<const char*>(piece.data()), static_cast<std::size_t>(got));
    }

    QTextDocument* document = edit->document();
    int count = 0;
    if (nFormat & SFF_SELECTION) {
        QTextCursor cursor = edit->textCursor();
        // RTF into a selection is checked first, and data that is not RTF goes in as plain text.
        // Without SFF_SELECTION the flag alone decides and the importer gets the data as it is.
        if ((nFormat & SF_RTF) && CRtfImporter::IsRtf(data)) {
            count = CRtfImporter::Insert(data, cursor);
        } else {
            QString text = ToQt(data.c_str());
            // The pair has to be replaced before the single \r, or "a\r\nb" would become two line
            // ends instead of one. Plain text is taken as a C string, so it ends at the first zero
            // byte.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            // Noted before the insertion, because insertText removes the selected text and leaves
            // the cursor behind the new text; the difference between the two positions is the
            // inserted length.
            const int start = cursor.selectionStart();
            cursor.insertText(text);
            count = cursor.position() - start;
        }
        // textCursor returns a copy, so the moved cursor has to be handed back to the widget.
        edit->setTextCursor(cursor);
    } else {
        if (nFormat & SF_RTF) {
            count = CRtfImporter::Import(data, *document);
        } else {
            document->clear();
            QString text = ToQt(data.c_str());
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            QTextCursor cursor(document);
            cursor.insertText(text);
            count = document->characterCount() - 1;
        }
        QTextCursor start(document);
        edit->setTextCursor(start);
        edit->verticalScrollBar()->setValue(0);
    }
    // The layout comes before the notifications, so that a parent which asks for lines or sizes in
    // its handler gets those of the new text.
    LayOut(edit, (GetStyle() & WS_VSCROLL) != 0);
    Notify(EN_CHANGE);
    NotifyRequestResize();
    return count;
}

COLORREF CRichEditCtrl::SetBackgroundColor(BOOL useSysColor, COLORREF color)
{
    // CLR_DEFAULT stands for the system colour and is resolved here, so the caller gets a colour
    // that can be drawn with. The mask on the next line keeps a given colour to 24 bits, so it
    // cannot be mistaken for CLR_DEFAULT.
    const COLORREF previous = m_crBackground == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : m_crBackground;
    m_crBackground = useSysColor ? CLR_DEFAULT : (color & 0x00FFFFFFu);
    if (VxRichEdit* edit = EditOf(this)) {
        const QColor qcolor = ToQColor(useSysColor ? GetSysColor(COLOR_WINDOW) : color);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, qcolor);
        palette.setColor(QPalette::Window, qcolor);
        edit->setPalette(palette);
        edit->viewport()->setPalette(palette);
        edit->viewport()->update();
    }
    return previous;
}

BOOL CRichEditCtrl::SetReadOnly(BOOL bReadOnly)
{
    VxRichEdit* edit = EditOf(this);
    if (!edit)
        return FALSE;
    // setReadOnly installs its own set of interaction flags, so the control's flags have to follow
    // it; in the other order, selecting with the keyboard would be lost in a read-only control.
    // The window style is changed as well, so that GetStyle agrees with the widget.
    edit->setReadOnly(bReadOnly != 0);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                  (bReadOnly ? Qt::NoTextInteraction : Qt::TextEditable));
    ModifyStyle(bReadOnly ? 0 : ES_READONLY, bReadOnly ? ES_READONLY : 0);
    return TRUE;
}

DWORD CRichEditCtrl::SetEventMask(DWORD mask)
{
    const DWORD previous = m_dwEventMask;
    m_dwEventMask = mask;
    return previous;
}

// Counts in document positions, the unit of SetSel and FindText. The paragraphs "ab" and "c" give
// 4 here, while GetText returns "ab\r\nc" with 5 characters, so this is not a size for a text
// buffer.
LONG CRichEditCtrl::GetTextLength() const
{
    const QTextDocument* document = GetDocument();
    return document ? std::max(document->characterCount() - 1, 0) : 0;
}

CString CRichEditCtrl::GetText() const
{
    const QTextDocument* document = GetDocument();
    if (!document)
        return CString();
    QString text;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            text += QStringLiteral("\r\n");
        QString line = block.text();
        line.replace(QChar(QChar::LineSeparator), QLatin1Char('\v'));
        text += line;
    }
    return FromQt(text);
}

long CRichEditCtrl::FindText(DWORD dwFlags, FINDTEXTEX* ft) const
{
    const QTextDocument* document = GetDocument();
    if (!ft || !document || !ft->lpstrText)
        return -1;
    // Set before the search, so that an unsuccessful one leaves -1 in both ends of the found
    // range.
    ft->chrgText = CHARRANGE{-1, -1};
    const QString needle = ToQt(ft->lpstrText);
    if (needle.isEmpty())
        return -1;
    const QString text = FlatText(document);
    const long length = static_cast<long>(text.size());
    long from = std::clamp(static_cast<long>(ft->chrg.cpMin), 0L, length);
    // A negative cpMax means the end of the text. The two ends may come in either order, as they
    // are swapped below, so an upward search may give its starting point first.
    long to = ft->chrg.cpMax < 0 ? length : std::clamp(static_cast<long>(ft->chrg.cpMax), 0L, length);
    if (to < from)
        std::swap(from, to);
    const Qt::CaseSensitivity cs = (dwFlags & FR_MATCHCASE) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Decides whether a hit lies fully inside the range and, for FR_WHOLEWORD, stands alone.
    // Searching "cat" in "concat cat", the hit at 3 has an "n" before it and is refused, and the
    // one at 7 is accepted with the range 7 to 10. The neighbours are read from the whole text, so
    // a range that starts inside a word does not make a word of the rest.
    const auto fits = [&](long at) {
        if (at < from || at + needle.size() > to)
            return false;
        if (!(dwFlags & FR_WHOLEWORD))
            return true;
        const bool before = at == 0 || !IsWordChar(text.at(at - 1));
        const long end = at + static_cast<long>(needle.size());
        const bool after = end >= length || !IsWordChar(text.at(end));
        return before && after;
    };
    long found = -1;
    if (dwFlags & FR_DOWN) {
        for (long at = text.indexOf(needle, from, cs); at >= 0 && at + needle.size() <= to;
             at = text.indexOf(needle, at + 1, cs)) {
            if (fits(at)) {
                found = at;
                break;
            }
        }
    } else {
        // Starts at the last place where the text sought can still end inside the range. A refused
        // hit at 0 ends the loop by hand, because lastIndexOf takes -1 as the last character and
        // would begin again from the end.
        for (long at = text.lastIndexOf(needle, to - needle.size(), cs); at >= from;
             at = at > 0 ? text.lastIndexOf(needle, at - 1, cs) : -1) {
            if (fits(at)) {
                found = at;
                break;
            }
        }
    }
    if (found >= 0)
        ft->chrgText = CHARRANGE{static_cast<LONG>(found), static_cast<LONG>(found + needle.size())};
    return found;
}

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar)
{
    VxRichEdit* edit = EditOf(this);
    if (!edit)
        return;
    QTextCursor cursor = edit->textCursor();
    // A negative start only removes the selection; the caret stays where it is.
    if (nStartChar < 0) {
        cursor.clearSelection();
        edit->setTextCursor(cursor);
        return;
    }
    const long length = GetTextLength();
    if (nEndChar < 0 || nEndChar > length)
        nEndChar = length;
    nStartChar = std::min(nStartChar, length);
    // The first call sets the anchor and the second moves the caret while keeping it. SetSel(0,
    // -1) selects everything; SetSel(4, 2) selects the same characters as SetSel(2, 4), but with
    // the caret at 2.
    cursor.setPosition(static_cast<int>(nStartChar));
    cursor.setPosition(static_cast<int>(nEndChar), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const
{
    nStartChar = nEndChar = 0;
    if (VxRichEdit* edit = EditOf(this)) {
        const QTextCursor cursor = edit->textCursor();
        nStartChar = cursor.selectionStart();
        nEndChar = cursor.selectionEnd();
    }
}

void CRichEditCtrl::GetSel(CHARRANGE& cr) const
{
    long start = 0;
    long end = 0;
    GetSel(start, end);
    cr = CHARRANGE{static_cast<LONG>(start), static_cast<LONG>(end)};
}

void CRichEditCtrl::ReplaceSel(const char* newText, BOOL)
{
    VxRichEdit* edit = EditOf(this);
    if (!edit)
        return;
    QTextCursor cursor = edit->textCursor();
    // The new text takes the format of the selection's first character.
    QTextCursor probe(edit->document());
    // A cursor's charFormat describes the character before it. With a selection the probe
    // therefore steps over the first selected character; without one it stays and gives the format
    // of the text in front of the caret.
    const int start = cursor.selectionStart();
    probe.setPosition(start);
    if (cursor.hasSelection())
        probe.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat format = probe.charFormat();
    QString text = ToQt(newText);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    cursor.insertText(text, format);
    edit->setTextCursor(cursor);
    LayOut(edit, (GetStyle() & WS_VSCROLL) != 0);
    Notify(EN_CHANGE);
    NotifyRequestResize();
}

// Reports the format of a single character and not a blend: the first one selected or, without a
// selection, the one before the caret. The structure is zeroed first, so the effects can be added
// bit by bit.
DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& cf) const
{
    std::memset(&cf, 0, sizeof cf);
    cf.cbSize = sizeof cf;
    VxRichEdit* edit = EditOf(this);
    if (!edit)
        return 0;
    const QTextCursor cursor = edit->textCursor();
    QTextCursor probe(edit->document());
    probe.setPosition(cursor.selectionStart());
    // At position 0 there is no character before the caret, so the first character of the text is
    // used instead.
    if (cursor.hasSelection() || cursor.selectionStart() == 0)
        probe.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat format = probe.charFormat();
    const QFont font = format.font();
    cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_SIZE | CFM_COLOR | CFM_FACE;
    if (font.bold())
        cf.dwEffects |= CFE_BOLD;
    if (font.italic())
        cf.dwEffects |= CFE_ITALIC;
    if (font.underline())
        cf.dwEffects |= CFE_UNDERLINE;
    if (font.strikeOut())
        cf.dwEffects |= CFE_STRIKEOUT;
    // A font that was set in points has no pixel size and is converted at 96 dpi: 10 points give
    // 13.33 and so 13 pixels. The height is in twips, 1440 to the inch, which makes 15 per pixel:
    // 16 pixels are 240 twips.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96 / 72);
    cf.yHeight = pixels * 15;
    const QColor color = format.foreground().color();
    cf.crTextColor = RGB(color.red(), color.green(), color.blue());
    const std::string face = font.family().toStdString();
    // Copies at most one byte less than the field holds; the zero left there by memset ends a
    // longer name.
    std::strncpy(cf.szFaceName, face.c_str(), sizeof cf.szFaceName - 1);
    return cf.dwMask;
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT& cf)
{
    VxRichEdit* edit = EditOf(this);
    if (!edit)
        return FALSE;
    // Holds only the attributes that the mask names, so that merging leaves the others of each
    // character as they are.
    QTextCharFormat format;
    if (cf.dwMask & CFM_BOLD)
        format.setFontWeight((cf.dwEffects & CFE_BOLD) ? QFont::Bold : QFont::Normal);
    if (cf.dwMask & CFM_ITALIC)
        format.setFontItalic((cf.dwEffects & CFE_ITALIC) != 0);
    if (cf.dwMask & CFM_UNDERLINE)
        format.setFontUnderline((cf.dwEffects & CFE_UNDERLINE) != 0);
    if (cf.dwMask & CFM_STRIKEOUT)
        format.setFontStrikeOut((cf.dwEffects & CFE_STRIKEOUT) != 0);
    if ((cf.dwMask & CFM_SIZE) && cf.yHeight > 0)
        format.setProperty(QTextFormat::FontPixelSize, std::max(1, static_cast<int>((cf.yHeight + 7) / 15)));
    if (cf.dwMask & CFM_COLOR)
        format.setForeground((cf.dwEffects & CFE_AUTOCOLOR) ? QColor(0, 0, 0) : ToQColor(cf.crTextColor));
    QTextCursor cursor = edit->textCursor();
    // Without a selection there is no text to change, so the format is set for what is typed next.
    if (cursor.hasSelection())
        cursor.mergeCharFormat(format);
    else
        edit->mergeCurrentCharFormat(format);
    LayOut(edit, (GetStyle() & WS_VSCROLL) != 0);
    return TRUE;
}

void CRichEditCtrl::RequestResize() { NotifyRequestResize(); }

// The object is made on the first request and shared from then on. The caller gets a reference of
// its own and has to release it; the control keeps the one from the creation. Without a window the
// result is null.
IRichEditOle* CRichEditCtrl::GetIRichEditOle() const
{
    if (!m_hWnd)
        return nullptr;
    auto* self = const_cast<CRichEditCtrl*>(this);
    if (!self->m_pOle)
        self->m_pOle = new OleObject;
    m_pOle->AddRef();
    return m_pOle;
}

BOOL CRichEditCtrl::SetOLECallback(IRichEditOleCallback* callback)
{
    if (!m_hWnd && callback)
        return FALSE;
    // The new callback is taken before the old one is released. If both are the same object, the
    // other order could destroy it in between. Null drops the current callback and is accepted
    // even without a window.
    if (callback)
        callback->AddRef();
    if (m_pCallback)
        m_pCallback->Release();
    m_pCallback = callback;
    return TRUE;
}

// --- notifications --------------------------------------------------------

BOOL CRichEditCtrl::OnOwnNotify(UINT, NMHDR*) { return FALSE; }

void CRichEditCtrl::Notify(UINT code)
{
    // A code without an entry here gets an empty mask and is never sent. For the others the event
    // mask must contain the matching flag, and OnOwnNotify can return nonzero to keep the notice
    // from the parent.
    const DWORD wanted = code == EN_VSCROLL || code == EN_HSCROLL ? ENM_SCROLL : code == EN_CHANGE ? ENM_CHANGE : 0;
    if (!(m_dwEventMask & wanted) || !m_hWnd)
        return;
    if (OnOwnNotify(code, nullptr))
        return;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), static_cast<WORD>(code)),
                            HandleParam(m_hWnd));
}

void CRichEditCtrl::NotifyRequestResize()
{
    VxRichEdit* edit = EditOf(this);
    if (!(m_dwEventMask & ENM_REQUESTRESIZE) || !edit)
        return;
    // The height the whole text needs at the control's width.
    QTextDocument* document = edit->document();
    const int width = std::max(edit->width(), 1);
    // Measuring at the full width changes the layout that is on view, so the text width in use,
    // which may be narrowed by the bar, is put back afterwards. The height is rounded up, so that
    // 120.3 asks for 121 and the last line is not cut.
    const qreal kept = document->textWidth();
    document->setTextWidth(width);
    const int height = qCeil(document->documentLayout()->documentSize().height());
    document->setTextWidth(kept);
    // The request lives on the stack, so receivers may use its address only while the call lasts.
    REQRESIZE request{};
    request.nmhdr = NMHDR{m_hWnd, GetDlgCtrlID(), EN_REQUESTRESIZE};
    request.rc = RECT{0, 0, width, height};
    if (OnOwnNotify(EN_REQUESTRESIZE, &request.nmhdr))
        return;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&request));
}

// Carries out a scroll request that came as a message and not from the bar. Line steps go through
// LineScroll and so follow the real line tops; the other codes set the bar, which limits the value
// to its range.
void CRichEditCtrl::ScrollFromCode(UINT code, int thumb)
{
    VxRichEdit* edit = EditOf(this);
    if (!edit)
        return;
    LayOut(edit, (GetStyle() & WS_VSCROLL) != 0);
    QScrollBar* bar = edit->verticalScrollBar();
    switch (code) {
    case SB_LINEDOWN: LineScroll(1); break;
    case SB_LINEUP: LineScroll(-1); break;
    case SB_PAGEDOWN: bar->setValue(bar->value() + bar->pageStep()); break;
    case SB_PAGEUP: bar->setValue(bar->value() - bar->pageStep()); break;
    case SB_TOP: bar->setValue(bar->minimum()); break;
    case SB_BOTTOM: bar->setValue(bar->maximum()); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: bar->setValue(thumb); break;
    default: break;
    }
}

// --- messages -------------------------------------------------------------

LRESULT CRichEditCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        NoteControlWidget(this);
    BeginControlMessage(this, message);
    if ((message == WM_KEYDOWN || message == WM_CHAR || message == WM_MBUTTONDOWN) && GetWidget()) {
        QWidget* widget = GetWidget();
        // A Defaulted state is not lowered again. When one press arrives as several messages, a
        // single one that reached the default handling is enough for the widget to act.
        if (widget->property(kInputProperty).toInt() != kInputDefaulted)
            widget->setProperty(kInputProperty, static_cast<int>(kInputDelivered));
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CRichEditCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    NoteControlDefault(this, message);
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: SetFocus(); break;
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_MBUTTONDOWN:
        // Nothing is typed or moved here: the mark only lets the widget's own event handler carry
        // on once the message has returned.
        if (QWidget* widget = GetWidget())
            widget->setProperty(kInputProperty, static_cast<int>(kInputDefaulted));
        return 0;
    case WM_VSCROLL:
        // Scrolls only for messages that did not start at the bar. The flag is cleared before the
        // parent is told, so that a WM_VSCROLL sent from its handler scrolls normally.
        if (!m_bScrollFromWidget)
            ScrollFromCode(LOWORD(wParam), static_cast<int>(HIWORD(wParam)));
        m_bScrollFromWidget = false;
        Notify(EN_VSCROLL);
        return 0;
    case WM_SIZE:
        // The new width changes the wrapping and perhaps the need for the bar, so the text is laid
        // out at once and not at the next query.
        if (VxRichEdit* edit = EditOf(this))
            LayOut(edit, (GetStyle() & WS_VSCROLL) != 0);
        break;
    default: break;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

// Feeds the string through StreamIn, so that setting the text replaces the content, resets the
// scroll position and notifies just as streaming does. Null counts as an empty text. The source
// may live on the stack because StreamIn has finished with it when it returns.
LRESULT CRichEditCtrl::OnSetText(WPARAM, LPARAM lParam)
{
    const char* text = reinterpret_cast<const char*>(lParam);
    const std::string data = text ? text : "";
    struct Source {
        const std::string* data;
        std::size_t pos;
    } source{&data, 0};
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&source), 0,
                  [](DWORD_PTR cookie, BYTE* buffer, LONG cb, LONG* pcb) -> DWORD {
                      auto* src = reinterpret_cast<Source*>(cookie);
                      // Hands out what is left, up to the size asked for. After the last byte this
                      // is 0, which StreamIn takes as the end of the data.
                      const std::size_t left = src->data->size() - src->pos;
                      const std::size_t n = std::min(left, static_cast<std::size_t>(std::max(cb, 0)));
                      std::memcpy(buffer, src->data->data() + src->pos, n);
                      src->pos += n;
                      *pcb = static_cast<LONG>(n);
                      return 0;
                  }};
    StreamIn(CRtfImporter::IsRtf(data) ? SF_RTF : SF_TEXT, es);
    Default();
    return TRUE;
}

LRESULT CRichEditCtrl::OnGetText(WPARAM wParam, LPARAM lParam)
{
    return CopyWindowText(GetText(), static_cast<int>(wParam), reinterpret_cast<char*>(lParam));
}

// Measured on the same string that WM_GETTEXT copies, with two characters per paragraph end, so
// that a buffer sized by it fits; GetTextLength would come out too small.
LRESULT CRichEditCtrl::OnGetTextLength(WPARAM, LPARAM) { return GetText().GetLength(); }

// Gives the callback back as soon as the window goes, without waiting for the C++ object to end.
// The embedded-object interface stays until the destructor.
void CRichEditCtrl::OnDestroy()
{
    if (m_pCallback) {
        m_pCallback->Release();
        m_pCallback = nullptr;
    }
    Default();
}
