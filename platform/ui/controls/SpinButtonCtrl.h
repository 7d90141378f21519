#pragma once
// CSpinButtonCtrl: the up-down control, a pair of arrow buttons over each
// other that step a position within a range. A press on the upper arrow
// asks to step by +1, on the lower one by -1: the parent first hears
// WM_NOTIFY with an NMUPDOWN record (code UDN_DELTAPOS, the position
// before the step and the step); a non-zero answer refuses the step.
// Otherwise the position moves by the step, kept inside the range (or
// wrapped round it with UDS_WRAP); with UDS_SETBUDDYINT the buddy window
// then shows the new position as a number. Dialog templates name the
// class "msctls_updown32".
#include "platform/base/Point.h"
#include "platform/ui/core/Wnd.h"

// Up-down styles.
constexpr DWORD UDS_WRAP = 0x0001;
constexpr DWORD UDS_SETBUDDYINT = 0x0002;
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_ARROWKEYS = 0x0020;

// The step notification (WM_NOTIFY code).
constexpr UINT UDN_DELTAPOS = 0u - 722u;

struct NMUPDOWN {
    NMHDR hdr;
    int iPos;     // the position before the step
    int iDelta;   // +1 up, -1 down
};

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    static constexpr const char* kClassName = "msctls_updown32";

    CSpinButtonCtrl();

    // A child up-down control (WS_CHILD is added).
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID);
    using CWnd::Create;

    // The range's ends; the position starts at the lower end (0, 100 at
    // first) and SetRange keeps it inside the new range.
    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    // The previous position; pos is kept inside the range.
    int SetPos(int pos);
    int GetPos() const { return m_nPos; }
    // The window that shows the position (not owned); the previous one.
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const { return m_pBuddy; }

    // Whether the arrow is held down: +1 the upper, -1 the lower, 0 none.
    int GetPressedArrow() const { return m_nPressed; }

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // One step by delta, as a press on an arrow asks for it.
    void Step(int delta);
    int Clamp(int pos) const;

    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
    CWnd* m_pBuddy = nullptr;
    int m_nPressed = 0;
};
