/*
 * Computes intersection, union and normalised order for rectangles with exclusive right and bottom
 * edges. The two-rectangle operations read both inputs before they write, so either argument may
 * be this rectangle itself.
 */
#include "platform/base/Rect.h"

#include <algorithm>
#include <utility>

BOOL CRect::IntersectRect(const RECT* a, const RECT* b)
{
    // (0, 0, 10, 10) with (5, 5, 20, 20) gives (5, 5, 10, 10); with (10, 0, 20, 10) left and right
    // are both 10, which counts as empty.
    CRect r(std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
            std::min(a->bottom, b->bottom));
    if (r.IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    *this = r;
    return TRUE;
}

BOOL CRect::UnionRect(const RECT* a, const RECT* b)
{
    const CRect ra(*a), rb(*b);
    if (ra.IsRectEmpty() && rb.IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    if (ra.IsRectEmpty()) {
        *this = rb;
    } else if (rb.IsRectEmpty()) {
        *this = ra;
    } else {
        SetRect(std::min(ra.left, rb.left), std::min(ra.top, rb.top), std::max(ra.right, rb.right),
                std::max(ra.bottom, rb.bottom));
    }
    return TRUE;
}

void CRect::NormalizeRect()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}
