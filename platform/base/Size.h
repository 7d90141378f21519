#pragma once
// SIZE is the plain extent the window-system interfaces pass around;
// CSize adds the arithmetic the program uses. Both are 32-bit cx, cy.

struct SIZE {
    int cx;
    int cy;
};

class CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int initCx, int initCy) : SIZE{initCx, initCy} {}
    CSize(const SIZE& s) : SIZE(s) {}

    CSize& operator+=(const SIZE& s)
    {
        cx += s.cx;
        cy += s.cy;
        return *this;
    }
    CSize& operator-=(const SIZE& s)
    {
        cx -= s.cx;
        cy -= s.cy;
        return *this;
    }
    CSize operator+(const SIZE& s) const { return CSize(cx + s.cx, cy + s.cy); }
    CSize operator-(const SIZE& s) const { return CSize(cx - s.cx, cy - s.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }

    friend bool operator==(const CSize& a, const SIZE& b) { return a.cx == b.cx && a.cy == b.cy; }
    friend bool operator==(const CSize& a, const CSize& b) { return a == static_cast<const SIZE&>(b); }
};
