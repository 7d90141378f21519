#pragma once
// RECT is the plain rectangle the window-system interfaces pass around
// (and the 16 bytes of left, top, right, bottom stored in the options);
// CRect adds the operations the program uses. Right and bottom are
// exclusive, as GDI has them: (0, 0, 10, 10) holds x = 0..9.
#include "platform/base/Point.h"
#include "platform/base/Size.h"
#include "platform/base/Types.h"

struct RECT {
    int left;
    int top;
    int right;
    int bottom;
};

class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& r) : RECT(r) {}
    CRect(const POINT& topLeft, const SIZE& size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy}
    {
    }
    CRect(const POINT& topLeft, const POINT& bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // So a CRect goes wherever the interfaces take a RECT pointer.
    operator RECT*() { return this; }
    operator const RECT*() const { return this; }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

    // Empty: no area (width or height zero or negative). Null: all zero.
    BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    BOOL PtInRect(const POINT& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    void SetRect(int l, int t, int r, int b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void CopyRect(const RECT* src) { *static_cast<RECT*>(this) = *src; }

    void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    void OffsetRect(const POINT& p) { OffsetRect(p.x, p.y); }
    void OffsetRect(const SIZE& s) { OffsetRect(s.cx, s.cy); }
    // Grows every side outwards by the amounts given (negative shrinks).
    void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
    void InflateRect(const SIZE& s) { InflateRect(s.cx, s.cy); }
    void InflateRect(int l, int t, int r, int b)
    {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(const SIZE& s) { InflateRect(-s.cx, -s.cy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }

    // The common part of a and b; when they do not overlap (touching edges
    // included) the rectangle becomes (0, 0, 0, 0) and the answer is FALSE.
    BOOL IntersectRect(const RECT* a, const RECT* b);
    // The smallest rectangle holding a and b. An empty rectangle adds
    // nothing, wherever it lies; when both are empty the result is
    // (0, 0, 0, 0) and the answer is FALSE.
    BOOL UnionRect(const RECT* a, const RECT* b);
    // Swaps left/right and top/bottom where they are the wrong way round.
    void NormalizeRect();

    CRect& operator+=(const POINT& p)
    {
        OffsetRect(p.x, p.y);
        return *this;
    }
    CRect& operator-=(const POINT& p)
    {
        OffsetRect(-p.x, -p.y);
        return *this;
    }
    CRect& operator+=(const SIZE& s)
    {
        OffsetRect(s.cx, s.cy);
        return *this;
    }
    CRect& operator-=(const SIZE& s)
    {
        OffsetRect(-s.cx, -s.cy);
        return *this;
    }

    friend bool operator==(const CRect& a, const RECT& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    friend bool operator==(const CRect& a, const CRect& b) { return a == static_cast<const RECT&>(b); }
};

// The options and the window-system interfaces rely on this layout.
static_assert(sizeof(RECT) == 16 && sizeof(CRect) == 16);
