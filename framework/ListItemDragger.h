#pragma once
// CListItemDragger: one drag of a weight-list item. It lifts the item out
// of its list, shows the item's text under the mouse in a loop of its own
// that holds the mouse capture, and drops it into the list under the
// release point or the nearest one. The text is drawn by a small child
// window over the program's own windows, so the drag looks the same on
// every windowing system.
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CFont;
class CListBox;
class CMoveValPage;
class CWnd;
class QEventLoop;

class CListItemDragger {
public:
    CListItemDragger(CListBox* source, int item, CMoveValPage* page);
    virtual ~CListItemDragger();
    CListItemDragger(const CListItemDragger&) = delete;
    CListItemDragger& operator=(const CListItemDragger&) = delete;

    // The whole drag from the press point (screen coordinates): 1 when
    // the item was dropped. A drag that ends without a drop (another window
    // took the capture, the program is asked to quit, the capture was
    // taken already) puts the item back into its own list and answers 0.
    virtual int Track(CPoint pressPoint);

    // The page's mouse messages while the drag runs (screen coordinates).
    void MoveTo(CPoint screenPoint);
    void DropAt(CPoint screenPoint);
    BOOL IsTracking() const { return m_bTracking; }

    // The window that shows the text (null outside a drag) and where the
    // text is shown (screen coordinates).
    CWnd* GetImageWnd() const { return m_pImageWnd; }
    const CRect& GetImageRect() const { return m_rcImage; }

    BOOL m_bWhiteBackground = 1;
    BOOL m_bFocusRect = 1;

private:
    void Draw();
    void EndDrag();
    // Back into the list it came from, sorted, no selection.
    void PutBack();

    CString m_strText;
    CFont* m_pFont = nullptr;
    int m_nItem;
    CListBox* m_pSource;
    CRect m_rcImage;
    CRect m_rcLastDrawn;
    CMoveValPage* m_pPage;
    CPoint m_ptLast;
    CWnd* m_pImageWnd = nullptr;
    QEventLoop* m_pLoop = nullptr;
    BOOL m_bTracking = FALSE;
    BOOL m_bLifted = FALSE;
    BOOL m_bDropped = FALSE;
};
