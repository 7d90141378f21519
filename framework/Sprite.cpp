/*
 * Draws and hit-tests pictures that have one transparent colour index, and keeps a scene's
 * pictures sorted by Z. A new position or Z goes from the sprite to its notifier; for a sprite put
 * in a list that is the list's sink, which re-sorts on a new Z and passes the touched rectangles
 * to the view as dirty. Rendering and hit testing run through a pair of routines that take a
 * source offset, so a subclass can show another part of its bitmap.
 */
#include "framework/Sprite.h"

#include "framework/FormViewEx.h"

IMPLEMENT_DYNCREATE(CSprite, CDIB)

namespace {

// CopyBits takes the low byte of a value other than -1 as the transparent
// index; bit 24 keeps index 255 from reading as -1.
constexpr int kTransparentMark = 0x01000000;

}   // namespace

CSprite::CSprite() = default;

BOOL CSprite::Load(UINT bitmapId)
{
    if (!CDIB::Load(bitmapId))
        return FALSE;
    InitPicture();
    return TRUE;
}

BOOL CSprite::MapColorsToPalette(CDIBPalette* palette)
{
    const BOOL mapped = CDIB::MapColorsToPalette(palette);
    // Only the index moves: a subclass's set-up after a load (a cell
    // sprite's grid) stays as it is.
    TakeTransparentIndex();
    return mapped;
}

void CSprite::GetRect(CRect* rect) const { rect->SetRect(m_x, m_y, m_x + GetWidth(), m_y + GetHeight()); }

void CSprite::SetPosition(int x, int y)
{
    CRect oldRect;
    // The old rectangle has to be taken before the coordinates change, or the area the sprite
    // leaves would not be marked dirty.
    GetRect(&oldRect);
    m_x = x;
    m_y = y;
    CRect newRect;
    GetRect(&newRect);
    if (m_pNotify)
        m_pNotify->Change(this, CSpriteNotify::Moved, &oldRect, &newRect);
}

int CSprite::Render(CDIB* target, const RECT* clip) { return RenderFrom(target, clip, 0, 0); }

BOOL CSprite::HitTest(int px, int py) { return HitTestFrom(px, py, 0, 0); }

int CSprite::RenderFrom(CDIB* target, const RECT* clip, int sourceX, int sourceY)
{
    if (!target)
        return FALSE;
    // Cut to the target first, so that a sprite partly or wholly outside
    // the picture reports only what reaches it.
    CRect r;
    GetRect(&r);
    const CRect whole(0, 0, target->GetDibWidth(), target->GetDibHeight());
    if (!r.IntersectRect(&r, &whole))
        return FALSE;
    if (clip && !r.IntersectRect(&r, clip))
        return FALSE;
    // The source moves with the cut: a sprite 16 wide at x = -5 is cut to left 0 and width 11, and
    // is read from column 0 - (-5) = 5 plus sourceX.
    CopyBits(target, r.left, r.top, r.Width(), r.Height(), r.left - m_x + sourceX, r.top - m_y + sourceY,
             kTransparentMark | m_transparent);
    return TRUE;
}

BOOL CSprite::HitTestFrom(int px, int py, int sourceX, int sourceY)
{
    if (!(m_x < px && px < m_x + GetWidth() && m_y < py && py < m_y + GetHeight()))
        return FALSE;
    const BYTE* pixel = GetPixelAddress(px - m_x + sourceX, py - m_y + sourceY);
    // A position without a pixel address counts as a miss.
    return pixel && *pixel != m_transparent;
}

void CSprite::SetZ(int z)
{
    // Reporting an unchanged Z would make the list reinsert the sprite, which would put it in
    // front of others of the same Z.
    if (z == m_z)
        return;
    // The new Z must be stored before the notifier runs, because the list reads it back through
    // GetZ when it reinserts the sprite.
    m_z = z;
    if (m_pNotify) {
        CRect rect;
        GetRect(&rect);
        m_pNotify->Change(this, CSpriteNotify::ZChanged, &rect, nullptr);
    }
}

void CSprite::InitPicture() { TakeTransparentIndex(); }

void CSprite::TakeTransparentIndex()
{
    const BYTE* corner = GetPixelAddress(0, 0);
    m_transparent = corner ? *corner : 0;
}

void CSpriteChangeSink::Change(CSprite* sprite, UINT flags, const CRect* rect1, const CRect* rect2)
{
    if (flags & CSpriteNotify::ZChanged) {
        m_pList->Resort(sprite);
        if (m_pView && rect1)
            m_pView->AddDirtyRect(*rect1);
    } else if (flags & CSpriteNotify::Moved) {
        if (m_pView && rect1)
            m_pView->AddDirtyRect(*rect1);
        if (m_pView && rect2)
            m_pView->AddDirtyRect(*rect2);
    }
    // A cell change is marked by whoever changed the cell.
}

CSpriteZList::CSpriteZList() : m_sink(this) {}

BOOL CSpriteZList::Insert(CSprite* sprite)
{
    sprite->SetNotifier(&m_sink);
    const int z = sprite->GetZ();
    for (int i = 0; i < GetCount(); ++i) {
        // With Z values 10, 50, 50 in the list, a new sprite of Z 50 goes in at index 1, in front
        // of the older two.
        if (GetSprite(i)->GetZ() >= z) {
            InsertAt(i, sprite);
            return TRUE;
        }
    }
    AddTail(sprite);
    return TRUE;
}

CSprite* CSpriteZList::Remove(CSprite* sprite)
{
    for (int i = 0; i < GetCount(); ++i) {
        if (GetAt(i) == sprite) {
            RemoveAt(i);
            return sprite;
        }
    }
    return nullptr;
}

void CSpriteZList::Resort(CSprite* sprite)
{
    // The sprite's Z has already changed, so the list is out of order here; Remove still finds it
    // because it compares pointers, not Z.
    if (Remove(sprite))
        Insert(sprite);
}

CSprite* CSpriteZList::HitTest(int x, int y)
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetSprite(i)->HitTest(x, y))
            return GetSprite(i);
    return nullptr;
}

void CSpriteZList::DeleteAll() { CObList::DeleteAll(); }
