/*
 * Draws a button from up to four bitmaps, picked at paint time from the state bits in the draw
 * record. Loading replaces the whole set and asks for a repaint; painting then tests which bitmaps
 * have a handle, so an empty bitmap is how a missing picture is marked. AutoLoad ties the steps
 * together for a dialog button: attach, switch to owner drawing, load by caption, resize.
 */
#include "platform/ui/controls/BitmapButton.h"

#include <QWidget>

#include "platform/ui/draw/SysColors.h"

IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

namespace {

BOOL LoadInto(CBitmap& bitmap, UINT id)
{
    // The old picture goes first, so a zero id or a failed load leaves the bitmap empty instead of
    // keeping a stale picture.
    bitmap.DeleteObject();
    return id ? bitmap.LoadBitmap(id) : FALSE;
}

BOOL LoadInto(CBitmap& bitmap, const char* name)
{
    bitmap.DeleteObject();
    return name && *name ? bitmap.LoadBitmap(name) : FALSE;
}

}   // namespace

CBitmapButton::CBitmapButton() = default;

BOOL CBitmapButton::LoadBitmaps(UINT idBitmapResource, UINT idBitmapResourceSel, UINT idBitmapResourceFocus,
                                UINT idBitmapResourceDisabled)
{
    const BOOL up = LoadInto(m_bitmap, idBitmapResource);
    LoadInto(m_bitmapSel, idBitmapResourceSel);
    LoadInto(m_bitmapFocus, idBitmapResourceFocus);
    LoadInto(m_bitmapDisabled, idBitmapResourceDisabled);
    Invalidate();
    return up;
}

BOOL CBitmapButton::LoadBitmaps(const char* lpszBitmapResource, const char* lpszBitmapResourceSel,
                                const char* lpszBitmapResourceFocus, const char* lpszBitmapResourceDisabled)
{
    const BOOL up = LoadInto(m_bitmap, lpszBitmapResource);
    LoadInto(m_bitmapSel, lpszBitmapResourceSel);
    LoadInto(m_bitmapFocus, lpszBitmapResourceFocus);
    LoadInto(m_bitmapDisabled, lpszBitmapResourceDisabled);
    Invalidate();
    return up;
}

void CBitmapButton::SizeToContent()
{
    QWidget* widget = GetWidget();
    if (!widget || !m_bitmap.GetSafeHandle())
        return;
    const CSize size = m_bitmap.GetSize();
    MoveWindow(widget->x(), widget->y(), size.cx, size.cy);
}

BOOL CBitmapButton::AutoLoad(UINT nID, CWnd* parent)
{
    if (!GetSafeHwnd() && !SubclassDlgItem(nID, parent))
        return FALSE;
    // CButton::OnPaint calls DrawItem only for this kind. No redraw is asked for here, since
    // LoadBitmaps invalidates the button.
    SetButtonStyle(BS_OWNERDRAW, FALSE);
    CString caption = GetCaption();
    if (caption.IsEmpty())
        GetWindowText(caption);
    const auto named = [&caption](const char* suffix) {
        CString name = caption;
        name += suffix;
        return name;
    };
    const CString up = named("U");
    const CString down = named("D");
    const CString focus = named("F");
    const CString disabled = named("X");
    if (!LoadBitmaps(up, down, focus, disabled))
        return FALSE;
    SizeToContent();
    return TRUE;
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = lpDrawItemStruct->hDC;
    CRect rc = lpDrawItemStruct->rcItem;
    const UINT state = lpDrawItemStruct->itemState;
    CBitmap* picture = &m_bitmap;
    // Pressed outranks focused, which outranks disabled. A missing picture falls on to the next
    // test: pressed and focused (0x0011) without a down picture shows the focus picture if there
    // is one.
    if ((state & ODS_SELECTED) && m_bitmapSel.GetSafeHandle())
        picture = &m_bitmapSel;
    else if ((state & ODS_FOCUS) && m_bitmapFocus.GetSafeHandle())
        picture = &m_bitmapFocus;
    else if ((state & ODS_DISABLED) && m_bitmapDisabled.GetSafeHandle())
        picture = &m_bitmapDisabled;

    if (!picture->GetSafeHandle()) {
        // Nothing loaded: a plain button face.
        dc->FillSolidRect(&rc, GetSysColor(COLOR_BTNFACE));
        dc->DrawEdge(&rc, (state & ODS_SELECTED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        return;
    }
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(picture);
    const CSize size = picture->GetSize();
    // Copied at its own size from the top-left corner, without scaling.
    dc->BitBlt(rc.left, rc.top, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
    // The picture must leave the memory DC before that DC is destroyed.
    memory.SelectObject(old);
}
