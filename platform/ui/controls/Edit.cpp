/*
 * Puts the edit control's interface on top of a Qt widget: QPlainTextEdit with ES_MULTILINE,
 * QLineEdit without. CreateWidget makes that choice once, and later methods find out by
 * qobject_cast which of the two they have. Text is Windows-1252 outside and Unicode inside, and
 * for the multi-line widget line breaks and positions are converted between CR LF and LF. Focus
 * and text changes in the widget go to the parent through Notify, while the program's messages
 * come in through WindowProc and the message map.
 */
#include "platform/ui/controls/Edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QValidator>
#include <algorithm>
#include <cstring>

#include "platform/base/Cp1252.h"
#include "platform/ui/controls/ControlText.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/dialogs/DialogItems.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

BEGIN_MESSAGE_MAP(CEdit, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
END_MESSAGE_MAP()

namespace {

using namespace ControlText;

// Tells the edit's parent of a change of the edit's widget.
void Notify(const QObject* widget, UINT code) { NotifyParent(ControlFromWidget(widget), code); }

// The limit is a dynamic property of the widget: LimitText writes it and the key handlers read it.
// A widget that never had it set reads as 0.
constexpr const char* kLimitProperty = "vxLimit";

// The most characters typing may leave in the field; 0 for no limit.
int LimitOf(const QObject* widget) { return widget->property(kLimitProperty).toInt(); }

// Refuses typed or pasted text with a character the program's
// Windows-1252 strings cannot hold, rather than letting it become '?'.
class CodePageValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        // Empty text passes. One character outside the code page makes the whole result Invalid
        // and QLineEdit then refuses the entire change, so pasting an a followed by a Greek alpha
        // does not even add the a.
        return std::all_of(input.cbegin(), input.cend(), [](QChar ch) { return IsCp1252Char(ch.unicode()); })
                   ? Acceptable
                   : Invalid;
    }
};

class VxLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Typing stops at the limit, though the program's text may be longer.
    void keyPressEvent(QKeyEvent* event) override
    {
        const int limit = LimitOf(this);
        const QString typed = event->text();
        // Backspace and the arrow keys carry no printable text and must get through at the limit,
        // or a full field could not be edited.
        if (limit > 0 && !typed.isEmpty() && typed.front().isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
            // The key replaces the selection, so that does not count: with a limit of 5, abcde
            // with two characters selected gives 5 - 2 + 1 = 4 and the key goes in; with nothing
            // selected it gives 6 and is refused.
            const qsizetype after = text().size() - selectedText().size() + typed.size();
            if (after > limit && after > text().size() - selectedText().size()) {
                Notify(this, EN_MAXTEXT);
                event->accept();
                return;
            }
        }
        QLineEdit::keyPressEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // On a true answer QLineEdit does not see the press, so it moves no caret and starts no
        // selection; the other mouse handlers follow the same rule.
        if (!TakeControlMessageKept(this))
            QLineEdit::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!TakeControlMessageKept(this))
            QLineEdit::mouseReleaseEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (!TakeControlMessageKept(this))
            QLineEdit::mouseDoubleClickEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!TakeControlMessageKept(this))
            QLineEdit::mouseMoveEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        Notify(this, EN_SETFOCUS);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        Notify(this, EN_KILLFOCUS);
    }
};

// Lines end in CR LF in the program's texts, in LF in the widget's.
QString ToWidgetLines(const QString& text);
QString FromWidgetLines(const QString& text);

class VxTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // The limit counts a line break as its two characters.
    void keyPressEvent(QKeyEvent* event) override
    {
        const int limit = LimitOf(this);
        const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const QString typed = lineBreak ? QStringLiteral("\r\n") : event->text();
        if (limit > 0 && !typed.isEmpty() && (lineBreak || typed.front().isPrint()) &&
            !(event->modifiers() & Qt::ControlModifier)) {
            QString selected = textCursor().selectedText();
            // Qt separates the lines of selectedText with U+2029; turned into LF, they are counted
            // by FromWidgetLines like those of the full text.
            selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
            // Both sizes are in the program's count. With a limit of 6 and the lines ab and cd (6
            // with CR LF), a letter typed with nothing selected makes 7 and is refused; over a
            // selection from b to c it makes 6 - 4 + 1 = 3.
            const qsizetype kept = FromWidgetLines(toPlainText()).size() - FromWidgetLines(selected).size();
            if (kept + typed.size() > limit) {
                Notify(this, EN_MAXTEXT);
                event->accept();
                return;
            }
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QPlainTextEdit::focusInEvent(event);
        Notify(this, EN_SETFOCUS);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QPlainTextEdit::focusOutEvent(event);
        Notify(this, EN_KILLFOCUS);
    }
};

QString ToWidgetLines(const QString& text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines;
}

// Expects bare LF breaks, as toPlainText gives them; text that already has CR LF would come out
// with a second CR.
QString FromWidgetLines(const QString& text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return lines;
}

}   // namespace

CEdit::CEdit() = default;

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID)
{
    return CWnd::Create("", style | WS_CHILD, rect, parent, nID);
}

BOOL CEdit::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    return CWnd::PreCreateWindow(cs);
}

// Both branches connect textChanged only after the starting text is in place, so creating the
// control sends no EN_CHANGE.
QWidget* CEdit::CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget)
{
    const QString text = ToQt(cs.lpszName);
    Qt::Alignment alignment = Qt::AlignLeft;
    if (cs.style & ES_CENTER)
        alignment = Qt::AlignHCenter;
    else if (cs.style & ES_RIGHT)
        alignment = Qt::AlignRight;
    constexpr DWORD kBorder = 0x00800000;
    if (cs.style & ES_MULTILINE) {
        auto* edit = new VxTextEdit(parentWidget);
        edit->setPlainText(ToWidgetLines(text));
        edit->setReadOnly((cs.style & ES_READONLY) != 0);
        edit->setLineWrapMode((cs.style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        if (!(cs.style & kBorder))
            edit->setFrameShape(QFrame::NoFrame);
        // With edit as the context object the connection ends with the widget, so the captured
        // pointer cannot be used after it.
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit]() { Notify(edit, EN_CHANGE); });
        // The mouse over a scroll area's text lands on its viewport, a separate widget, hence this
        // call instead of handlers like VxLineEdit's.
        ForwardViewportMouse(edit->viewport());
        return edit;
    }
    auto* edit = new VxLineEdit(text, parentWidget);
    // setValidator takes no ownership; having the edit as parent is what gets the validator
    // deleted.
    edit->setValidator(new CodePageValidator(edit));
    edit->setAlignment(alignment | Qt::AlignVCenter);
    edit->setReadOnly((cs.style & ES_READONLY) != 0);
    edit->setFrame((cs.style & kBorder) != 0);
    if (cs.style & ES_PASSWORD) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    }
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit]() { Notify(edit, EN_CHANGE); });
    return edit;
}

CString CEdit::GetText() const
{
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget()))
        return FromQt(line->text());
    if (auto* text = qobject_cast<QPlainTextEdit*>(GetWidget()))
        return FromQt(FromWidgetLines(text->toPlainText()));
    return CString();
}

void CEdit::SetText(const char* text) { SetWindowText(text); }

// Measures the converted text, so a line break counts as two, in step with what OnGetText copies.
int CEdit::GetTextLength() const { return GetText().GetLength(); }

// A null text counts as empty. textChanged stays connected, so a change made here reaches the
// parent as EN_CHANGE just as typing does; the modified mark is cleared after the text is in.
LRESULT CEdit::OnSetText(WPARAM, LPARAM lParam)
{
    const QString text = ToQt(reinterpret_cast<const char*>(lParam));
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget())) {
        line->setText(text);
        line->setModified(false);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(GetWidget())) {
        edit->setPlainText(ToWidgetLines(text));
        edit->document()->setModified(false);
    }
    Default();
    return TRUE;
}

LRESULT CEdit::OnGetText(WPARAM wParam, LPARAM lParam)
{
    // wParam counts the terminator: a size of 4 with the text hello copies hel and the terminator,
    // and answers 3.
    return CopyWindowText(GetText(), static_cast<int>(wParam), reinterpret_cast<char*>(lParam));
}

LRESULT CEdit::OnGetTextLength(WPARAM, LPARAM) { return GetTextLength(); }

void CEdit::OnPaint()
{
    // The colours are asked for on each WM_PAINT, before the default painting, so a parent that
    // changes its answer is heeded at the next paint.
    ApplyCtlColorToWidget(this, CTLCOLOR_EDIT);
    Default();
}

void CEdit::LimitText(int nChars)
{
    // Text already in the field is not cut, and 0 or a negative number lifts the limit.
    if (QWidget* widget = GetWidget())
        widget->setProperty(kLimitProperty, nChars > 0 ? nChars : 0);
}

UINT CEdit::GetLimitText() const
{
    const int limit = GetWidget() ? LimitOf(GetWidget()) : 0;
    return limit > 0 ? static_cast<UINT>(limit) : 0x7FFFFFFEu;
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    nStartChar = nEndChar = 0;
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget())) {
        if (line->hasSelectedText()) {
            nStartChar = line->selectionStart();
            nEndChar = nStartChar + static_cast<int>(line->selectedText().size());
        } else {
            nStartChar = nEndChar = line->cursorPosition();
        }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(GetWidget())) {
        // Positions count a line break as two characters, CR LF.
        const QTextCursor cursor = edit->textCursor();
        // The block number equals the line breaks before pos, each one character short in the
        // widget's count. In ab, cd the caret before d is at 4 in block 1, so 5 for the program.
        const auto position = [edit](int pos) { return pos + edit->document()->findBlock(pos).blockNumber(); };
        nStartChar = position(cursor.selectionStart());
        nEndChar = position(cursor.selectionEnd());
    }
}

DWORD CEdit::GetSel() const
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    return static_cast<DWORD>(MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(end)));
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL)
{
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget())) {
        const int length = static_cast<int>(line->text().size());
        if (nStartChar < 0) {
            line->deselect();
            return;
        }
        // A negative or too large end means the end of the text: with 5 characters, 0 and -1
        // select everything, while 9 and 9 both become 5 and just put the caret at the end.
        if (nEndChar < 0 || nEndChar > length)
            nEndChar = length;
        nStartChar = std::min(nStartChar, length);
        if (nStartChar == nEndChar) {
            line->deselect();
            line->setCursorPosition(nStartChar);
        } else {
            line->setSelection(nStartChar, nEndChar - nStartChar);
        }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(GetWidget())) {
        QTextCursor cursor = edit->textCursor();
        if (nStartChar < 0) {
            cursor.clearSelection();
        } else {
            const int length = static_cast<int>(FromWidgetLines(edit->toPlainText()).size());
            if (nEndChar < 0 || nEndChar > length)
                nEndChar = length;
            // From the program's CR LF positions to the widget's.
            const auto position = [edit](int pos) {
                // The reverse of GetSel's conversion: each CR before pos is taken off. In ab, cd
                // position 5 has one CR before it and becomes 4; position 3, between CR and LF,
                // becomes 2, the end of the first line.
                const QString text = FromWidgetLines(edit->toPlainText()).left(pos);
                return pos - static_cast<int>(text.count(QLatin1Char('\r')));
            };
            cursor.setPosition(position(std::min(nStartChar, length)));
            cursor.setPosition(position(nEndChar), QTextCursor::KeepAnchor);
        }
        // textCursor() gave a copy, so the selection shows only once the cursor is set back.
        edit->setTextCursor(cursor);
    }
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    // The casts to short bring back negative values: a high word of 0xFFFF becomes -1, the end of
    // the text, and a low word of 0xFFFF clears the selection.
    SetSel(static_cast<short>(LOWORD(dwSelection)), static_cast<short>(HIWORD(dwSelection)), bNoScroll);
}

// Without a selection the text goes in at the caret, and an empty or null text just deletes the
// selection. The limit is not consulted, as only the key handlers read it.
void CEdit::ReplaceSel(const char* newText, BOOL)
{
    const QString text = ToQt(newText);
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget()))
        line->insert(text);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(GetWidget()))
        edit->textCursor().insertText(ToWidgetLines(text));
}

// Without a widget it answers FALSE and leaves the style untouched.
BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget()))
        line->setReadOnly(bReadOnly != 0);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(GetWidget()))
        edit->setReadOnly(bReadOnly != 0);
    else
        return FALSE;
    // The style tells the truth too, as the rich edit's does.
    ModifyStyle(bReadOnly ? 0 : ES_READONLY, bReadOnly ? ES_READONLY : 0);
    return TRUE;
}

char CEdit::GetPasswordChar() const
{
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget()); line && line->echoMode() == QLineEdit::Password)
        return '*';
    return 0;
}

void CEdit::SetPasswordChar(char ch)
{
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget())) {
        if (ch) {
            line->setEchoMode(QLineEdit::Password);
            // The style sheet takes the mask character as a Unicode number: byte 0x95, the bullet,
            // becomes 8226. The cast to unsigned char keeps bytes above 0x7F from turning negative
            // where char is signed.
            line->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                                    .arg(static_cast<int>(Cp1252ToUnicode(static_cast<unsigned char>(ch)))));
        } else {
            line->setEchoMode(QLineEdit::Normal);
            line->setStyleSheet(QString());
        }
    }
}

CString CEdit::GetDisplayText() const
{
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget())) {
        // The mask character comes from the style sheet, which may not be applied before the
        // widget is first shown; polishing it now makes displayText use the right one.
        line->ensurePolished();
        return FromQt(line->displayText());
    }
    return GetText();
}

int CEdit::GetLineCount() const
{
    // Even an empty document has one block, so the answer is at least 1.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(GetWidget()))
        return edit->document()->blockCount();
    return 1;
}

BOOL CEdit::GetModify() const
{
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget()))
        return line->isModified() ? TRUE : FALSE;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(GetWidget()))
        return edit->document()->isModified() ? TRUE : FALSE;
    return FALSE;
}

void CEdit::SetModify(BOOL bModified)
{
    if (auto* line = qobject_cast<QLineEdit*>(GetWidget()))
        line->setModified(bModified != 0);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(GetWidget()))
        edit->document()->setModified(bModified != 0);
}

LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        NoteControlWidget(this);
    // Has to run before the message is routed, since default processing, and with it
    // NoteControlDefault in DefWindowProc, can be reached while CWnd::WindowProc is still at work.
    BeginControlMessage(this, message);
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    NoteControlDefault(this, message);
    return CWnd::DefWindowProc(message, wParam, lParam);
}
