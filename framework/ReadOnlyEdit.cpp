/*
 * Turns an edit control into a display whose mouse and focus handlers are empty, so those messages
 * stop here and never reach the edit control's own processing. FitFormatRect does the layout: it
 * sets the rectangle, counts the wrapped lines at that width and, when they overflow, turns the
 * scroll bar on and sets the rectangle again. Line height and wrapping are both measured with the
 * Qt widget's font.
 */
#include "framework/ReadOnlyEdit.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QWidget>
#include <climits>

#include "platform/base/Cp1252.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/dialogs/DialogItems.h"

namespace {

// Mouse messages the windowing layer does not deliver today; the handlers
// are in the map so that the control stays inert should they arrive.
constexpr UINT kRButtonDblClk = 0x0206;
constexpr UINT kMButtonDown = 0x0207;
constexpr UINT kMButtonDblClk = 0x0209;

QString ToQt(const CString& text) { return QString::fromStdString(Cp1252ToUtf8(text.GetString())); }

}   // namespace

BEGIN_MESSAGE_MAP(CReadOnlyEdit, CEdit)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN(){kRButtonDblClk, 0, 0, 0, &WndThunks::Mouse<&ThisClass::OnRButtonDblClk>},
        {kMButtonDown, 0, 0, 0, &WndThunks::Mouse<&ThisClass::OnMButtonDown>},
        {kMButtonDblClk, 0, 0, 0, &WndThunks::Mouse<&ThisClass::OnMButtonDblClk>},
        ON_WM_SETFOCUS() ON_WM_SETCURSOR() ON_MESSAGE(WM_VSCROLL, OnVScroll)
END_MESSAGE_MAP()

void CReadOnlyEdit::OnLButtonDown(UINT, CPoint) {}
void CReadOnlyEdit::OnLButtonDblClk(UINT, CPoint) {}
void CReadOnlyEdit::OnRButtonDown(UINT, CPoint) {}
void CReadOnlyEdit::OnRButtonDblClk(UINT, CPoint) {}
void CReadOnlyEdit::OnMButtonDown(UINT, CPoint) {}
void CReadOnlyEdit::OnMButtonDblClk(UINT, CPoint) {}
void CReadOnlyEdit::OnSetFocus(CWnd*) {}

BOOL CReadOnlyEdit::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
    // TRUE ends the cursor handling, so the edit control does not put its text cursor back.
    return TRUE;
}

LRESULT CReadOnlyEdit::OnVScroll(WPARAM, LPARAM)
{
    // The base scrolls first, so the repaint shows the new position.
    const LRESULT result = Default();
    Invalidate(TRUE);
    return result;
}

int CReadOnlyEdit::GetLineHeight() const
{
    const QWidget* widget = GetWidget();
    // Without a widget the height is 0, which FitFormatRect takes as nothing to measure and stops.
    return widget ? QFontMetrics(widget->font()).height() : 0;
}

int CReadOnlyEdit::CountTextLines(const CString& text, int width) const
{
    const QWidget* widget = GetWidget();
    if (!widget || text.IsEmpty())
        return 1;
    const QFontMetrics metrics(widget->font());
    // The height is practically unbounded, so only the width, at least 1, makes the text wrap.
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, width > 1 ? width : 1, INT_MAX / 2), Qt::TextWordWrap, ToQt(text));
    const int lineHeight = metrics.height() > 0 ? metrics.height() : 1;
    // Rounds up to whole lines: 33 pixels at a line height of 16 give (33 + 15) / 16 = 3.
    const int lines = (bounds.height() + lineHeight - 1) / lineHeight;
    return lines > 0 ? lines : 1;
}

void CReadOnlyEdit::ApplyFormatRect(int margin)
{
    RECT client{};
    GetClientRect(&client);
    if (GetStyle() & WS_VSCROLL)
        client.right -= GetSystemMetrics(SM_CXVSCROLL);
    m_rcFormat = CRect(client);
    m_rcFormat.left += margin;
    m_rcFormat.top += margin;
    m_rcFormat.right -= margin;
    m_rcFormat.bottom -= margin;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(GetWidget()))
        edit->document()->setDocumentMargin(margin);
}

void CReadOnlyEdit::FitFormatRect(CString text, int margin)
{
    ApplyFormatRect(margin);
    const int lineHeight = GetLineHeight();
    if (lineHeight <= 0)
        return;
    const int lines = CountTextLines(text, m_rcFormat.Width());
    // Only whole lines count as room: 50 pixels at 16 a line hold 3, so a fourth line brings the
    // scroll bar.
    if (lines > m_rcFormat.Height() / lineHeight) {
        ModifyStyle(0, WS_VSCROLL);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(GetWidget()))
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Must follow ModifyStyle, since ApplyFormatRect takes the bar's width off only when the
        // style is set.
        ApplyFormatRect(margin);
    }
}
