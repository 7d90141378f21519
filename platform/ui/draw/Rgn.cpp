/*
 * Builds and combines pixel regions on top of a QRegion, which does the set arithmetic. The Create
 * methods work once per object and refuse one that is already created, while SetRegion replaces
 * the pixels at any time and marks the object as created. Results are reported as a kind, worked
 * out by KindOf from the number of rectangles.
 */
#include "platform/ui/draw/Rgn.h"

#include <algorithm>
#include <cmath>

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    if (IsCreated())
        return FALSE;
    SetCreated(true);
    SetRectRgn(left, top, right, bottom);
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(const RECT* rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CRgn::CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    if (IsCreated())
        return FALSE;
    SetCreated(true);
    // Reversed edges are not swapped here as SetRectRgn does: they count as zero size and give an
    // empty region that is still created.
    const int width = std::max(right - left, 0);
    const int height = std::max(bottom - top, 0);
    const double rx = std::min(ellipseWidth, width) / 2.0;
    const double ry = std::min(ellipseHeight, height) / 2.0;
    QRegion region;
    for (int row = 0; row < height; ++row) {
        // The row's inset at the corners: where the corner ellipse meets
        // the middle of the pixel row.
        const double fromEdge = std::min(row + 0.5, height - row - 0.5);
        int inset = 0;
        // Only rows within ry of the top or bottom edge are inset. With an 8 x 8 ellipse on a
        // rectangle 20 wide and 20 high, row 0 has fromEdge 0.5 and dy 0.875, so the inset is 4 -
        // 4 * 0.484, rounded to 2, and the row is 16 pixels wide.
        if (ry > 0 && fromEdge < ry) {
            const double dy = (ry - fromEdge) / ry;
            inset = static_cast<int>(std::lround(rx - rx * std::sqrt(std::max(0.0, 1.0 - dy * dy))));
        }
        if (width - 2 * inset > 0)
            region += QRect(left + inset, top + row, width - 2 * inset, 1);
    }
    m_region = region;
    return TRUE;
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom)
{
    CRect r(left, top, right, bottom);
    r.NormalizeRect();
    m_region = r.IsRectEmpty() ? QRegion() : QRegion(ToQRect(r));
}

void CRgn::SetRegion(const QRegion& region)
{
    m_region = region;
    SetCreated(true);
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int op)
{
    if (!a || (op != RGN_COPY && !b))
        return ERROR_REGION;
    // The result is built apart from m_region, so this may also be a or b. An unknown op returns
    // before anything is changed.
    QRegion result;
    switch (op) {
    case RGN_AND: result = a->m_region.intersected(b->m_region); break;
    case RGN_OR: result = a->m_region.united(b->m_region); break;
    case RGN_XOR: result = a->m_region.xored(b->m_region); break;
    case RGN_DIFF: result = a->m_region.subtracted(b->m_region); break;
    case RGN_COPY: result = a->m_region; break;
    default: return ERROR_REGION;
    }
    SetRegion(result);
    return KindOf(m_region);
}

int CRgn::OffsetRgn(int dx, int dy)
{
    m_region.translate(dx, dy);
    return KindOf(m_region);
}

BOOL CRgn::RectInRegion(const RECT* rect) const { return rect && m_region.intersects(ToQRect(*rect)); }

int CRgn::GetRgnBox(RECT* rect) const
{
    if (rect)
        *rect = m_region.isEmpty() ? CRect() : FromQRect(m_region.boundingRect());
    return KindOf(m_region);
}

int CRgn::KindOf(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
