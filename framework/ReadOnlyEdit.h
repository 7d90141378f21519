#pragma once
// CReadOnlyEdit: an edit control that only displays. Presses and double
// clicks of every button and the focus are swallowed, the cursor over it
// is the standard arrow, and scrolling repaints the whole control.
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/ui/controls/Edit.h"

class CReadOnlyEdit : public CEdit {
public:
    CReadOnlyEdit() = default;

    // The formatting rectangle becomes the client rectangle less margin on
    // every side; when the text needs more lines than fit in it, the
    // control gets its vertical scroll bar and the rectangle is set again
    // from the narrower client rectangle.
    void FitFormatRect(CString text, int margin);

    // The formatting rectangle FitFormatRect set last (empty before).
    const CRect& GetFormatRect() const { return m_rcFormat; }
    // The text lines the control counts for a text at its width.
    int CountTextLines(const CString& text, int width) const;
    // One text line's height in the control's font.
    int GetLineHeight() const;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnMButtonDblClk(UINT nFlags, CPoint point);
    void OnSetFocus(CWnd* pOldWnd);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    LRESULT OnVScroll(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void ApplyFormatRect(int margin);

    CRect m_rcFormat;
};
