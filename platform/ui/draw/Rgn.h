#pragma once
// CRgn: a set of pixels made of rectangles (right and bottom exclusive),
// combined with the usual region operations. Clip regions are regions in
// device coordinates.
#include <QRegion>

#include "platform/base/Rect.h"
#include "platform/ui/draw/GdiObject.h"

enum : int { ERROR_REGION = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };
enum : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };

class CRgn : public CGdiObject {
public:
    CRgn() : CGdiObject(Kind::Region) {}

    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(const RECT* rect);
    void SetRectRgn(int left, int top, int right, int bottom);
    // The rectangle with its corners rounded by quarters of an ellipse of
    // ellipseWidth x ellipseHeight (at most the rectangle's size).
    BOOL CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    // this = a op b (for RGN_COPY, a alone); the kind of the result.
    int CombineRgn(const CRgn* a, const CRgn* b, int op);
    int CopyRgn(const CRgn* src) { return CombineRgn(src, nullptr, RGN_COPY); }
    int OffsetRgn(int dx, int dy);
    int OffsetRgn(const POINT& p) { return OffsetRgn(p.x, p.y); }
    BOOL PtInRegion(int x, int y) const { return m_region.contains(QPoint(x, y)); }
    BOOL RectInRegion(const RECT* rect) const;
    // The bounding rectangle; the kind of region.
    int GetRgnBox(RECT* rect) const;
    BOOL EqualRgn(const CRgn* other) const { return other && m_region == other->m_region; }

    const QRegion& Region() const { return m_region; }
    void SetRegion(const QRegion& region);

    // The kind of a region: empty, one rectangle, or more.
    static int KindOf(const QRegion& region);

    static CRgn* FromHandle(HRGN h) { return static_cast<CRgn*>(CGdiObject::FromHandle(h)); }

protected:
    void Release() override { m_region = QRegion(); }

private:
    QRegion m_region;
};

// A rectangle with exclusive right and bottom as Qt's rectangle.
inline QRect ToQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }
inline CRect FromQRect(const QRect& r) { return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
