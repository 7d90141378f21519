#pragma once
// POINT is the plain position the window-system interfaces pass around;
// CPoint adds the arithmetic the program uses. Both are 32-bit x, y.
#include "platform/base/Size.h"

struct POINT {
    int x;
    int y;
};

class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int initX, int initY) : POINT{initX, initY} {}
    CPoint(const POINT& p) : POINT(p) {}

    void Offset(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    void Offset(const SIZE& s) { Offset(s.cx, s.cy); }

    CPoint& operator+=(const SIZE& s)
    {
        Offset(s.cx, s.cy);
        return *this;
    }
    CPoint& operator-=(const SIZE& s)
    {
        Offset(-s.cx, -s.cy);
        return *this;
    }
    CPoint& operator+=(const POINT& p)
    {
        Offset(p.x, p.y);
        return *this;
    }
    CPoint& operator-=(const POINT& p)
    {
        Offset(-p.x, -p.y);
        return *this;
    }
    CPoint operator+(const SIZE& s) const { return CPoint(x + s.cx, y + s.cy); }
    CPoint operator-(const SIZE& s) const { return CPoint(x - s.cx, y - s.cy); }
    CPoint operator+(const POINT& p) const { return CPoint(x + p.x, y + p.y); }
    // The distance from p to this point.
    CSize operator-(const POINT& p) const { return CSize(x - p.x, y - p.y); }
    CPoint operator-() const { return CPoint(-x, -y); }

    friend bool operator==(const CPoint& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator==(const CPoint& a, const CPoint& b) { return a == static_cast<const POINT&>(b); }
};
