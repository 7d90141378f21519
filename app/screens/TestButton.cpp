/*
 * Paints an owner-drawn button in layers: the caption's bitmap, the extra picture, the edge, and
 * last the status box with its word. DrawItem sets the order and passes the pressed state on. The
 * status is read from the current account at each paint and not stored, so a button shows a change
 * only once it is repainted.
 */
#include "app/screens/TestButton.h"

#include "app/AccountDoc.h"
#include "framework/CurrentAccount.h"
#include "framework/DIB.h"
#include "framework/FormViewEx.h"
#include "framework/StockBrushes.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Dc.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNAMIC(CTestButton, CBitmapButton)

namespace {

constexpr UINT kNoBitmapMessage = IDS_NO_BITMAP_MEMORY;
// Where the count starts in the box, by its length (1, 2 or 3 characters),
// so that it stands in the middle.
constexpr int kCountOffsets[] = {7, 5, 2};
constexpr int kCountTop = 4;
constexpr int kWordGap = 5;
constexpr int kWordTop = 6;

}   // namespace

CTestButton::CTestButton() : m_nKind(TEST_NONE) {}

void CTestButton::SetPicture(CDIB* picture, CFormViewEx* view, int x, int y)
{
    m_pPicture = picture;
    m_pView = view;
    // The rectangle takes its size from the picture here, so a picture of another size needs a new
    // call.
    if (picture)
        m_rcPicture = CRect(x, y, x + picture->GetWidth(), y + picture->GetHeight());
    else
        m_rcPicture = CRect();
}

CString CTestButton::EntryCountText(int count)
{
    // Keeps the text to three characters at most, the longest that kCountOffsets has a place for.
    if (count >= 100)
        return CString("99+");
    CString text;
    text.Format("%d", count);
    return text;
}

const char* CTestButton::StatusWord(int kind, BOOL complete, int count)
{
    if (kind == TEST_ANALYZER)
        return count == 1 ? "entry" : "entries";
    return complete ? "complete" : "incomplete";
}

void CTestButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = lpDrawItemStruct->hDC;
    const CRect whole = lpDrawItemStruct->rcItem;
    const BOOL pressed = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;

    // A pressed button shows everything one pixel right and down.
    DRAWITEMSTRUCT item = *lpDrawItemStruct;
    if (pressed) {
        ++item.rcItem.left;
        ++item.rcItem.top;
    }
    CBitmapButton::DrawItem(&item);
    DrawPicture(dc, pressed);

    // The edge uses the unshifted rectangle, so the border stays put while the pictures move
    // inside it. It is drawn after them so that they cannot cover it.
    CRect edge = whole;
    dc->DrawEdge(&edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    // DrawStatus uses the account without checking it, so this test has to come first.
    if (m_nKind == TEST_NONE || !GetCurrentAccount())
        return;
    DrawStatus(dc, CRect(item.rcItem));
}

void CTestButton::DrawPicture(CDC* dc, BOOL pressed)
{
    if (!m_pPicture || !m_pView)
        return;
    // The picture goes through the view's buffer, which holds the view's
    // palette, so that it shows in the same colours as the view's others.
    const int shift = pressed ? 1 : 0;
    // The buffer must hold this picture before the blit that follows copies from it.
    m_pView->DrawDIBToBuffer(m_pPicture, nullptr);
    m_pView->BlitBufferRect(dc, 0, 0, m_rcPicture.left + shift, m_rcPicture.top + shift, m_rcPicture.Width(),
                            m_rcPicture.Height(), nullptr);
}

void CTestButton::DrawStatus(CDC* dc, const CRect& rect)
{
    CAccountDoc* account = GetCurrentAccount();
    const BOOL complete = account->IsComplete(m_nKind);
    // Measured up from the bottom edge: in a button 100 high whose top is 0, the box runs from 76
    // to 96.
    const CRect box(rect.left + kBoxLeft, rect.top + rect.Height() - kBoxFromBottom, rect.left + kBoxLeft + kBoxSize,
                    rect.top + rect.Height() - kBoxFromBottom + kBoxSize);

    CBitmap boxPicture;
    if (boxPicture.LoadBitmap(complete ? kCheckedBox : kEmptyBox)) {
        CDC memory;
        if (memory.CreateCompatibleDC(dc)) {
            CBitmap* old = memory.SelectObject(&boxPicture);
            const CSize size = boxPicture.GetSize();
            dc->BitBlt(box.left, box.top, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
            memory.SelectObject(old);
        }
    } else {
        // A failed load is reported, but the count and the word are still drawn.
        AfxMessageBox(LoadResourceString(kNoBitmapMessage));
    }

    CFont* oldFont = dc->SelectObject(GetStockBrushes().GetFont(0));
    const int count = account->GetEntryCount();
    if (m_nKind == TEST_ANALYZER) {
        const CString text = EntryCountText(count);
        const int length = text.GetLength();
        // Opaque mode puts white behind the digits, covering the box picture under them.
        dc->SetBkMode(OPAQUE);
        dc->SetTextColor(g_StockColors[SC_BLUE]);
        dc->SetBkColor(g_StockColors[SC_WHITE]);
        // The text's length picks the offset: a count of 42 has length 2, index 1, and starts 5
        // pixels into the box; "99+" takes index 2 and starts at 2.
        dc->TextOut(box.left + kCountOffsets[length >= 3 ? 2 : length - 1], box.top + kCountTop, text);
    }
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(g_StockColors[SC_BLACK]);
    dc->TextOut(box.right + kWordGap, box.top + kWordTop, StatusWord(m_nKind, complete, count));
    if (oldFont)
        dc->SelectObject(oldFont);
}
