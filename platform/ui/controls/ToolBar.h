#pragma once
// CToolBar: a row of picture buttons along the top of a frame. The pictures
// come side by side from one strip bitmap; the i-th button that is not a
// separator shows picture i unless told otherwise. A separator is a gap (8
// pixels unless given a width); a separator that carries an ID is the place
// where a child control of the toolbar (a combo box, an owner-drawn button)
// sits, and that control takes its own clicks.
//
// Layout: the buttons lie in one row from (TOOLBAR_BORDER_LEFT,
// TOOLBAR_BORDER_TOP), each as wide as the button size (a separator as wide
// as its width) and as tall as the button size. The bar is as tall as a
// button plus the top and bottom borders, and two pixels more for the
// etched line at its bottom edge when the bar style has CBRS_BORDER_BOTTOM.
//
// Drawing is the classic 3-D look: a raised face for a button, a sunken one
// (picture one pixel down and right) while it is pressed or checked, and a
// disabled button's picture embossed in the highlight and shadow colours.
//
// A left click on an enabled button presses it; releasing the button over
// it sends WM_COMMAND (the button's ID, lParam 0, as a menu command would)
// to the frame that owns the bar (the nearest frame among its parents, or
// its parent). A check-box button toggles its checked state first. In the
// idle pass (WM_IDLEUPDATECMDUI) the update handler of every button runs
// through the frame's routing; a button whose command has no handler is
// disabled. A button is repainted only when its state changed.
#include <vector>

#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/Size.h"
#include "platform/ui/controls/ControlBar.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/frames/FrameWnd.h"   // AFX_IDW_TOOLBAR, the control ID of a frame's toolbar

class CCmdTarget;
class CDC;

// Button styles: the kind in the low byte, the state in the second byte.
constexpr UINT TBBS_BUTTON = 0x0000;
constexpr UINT TBBS_SEPARATOR = 0x0001;
constexpr UINT TBBS_CHECKBOX = 0x0002;
constexpr UINT TBBS_CHECKED = 0x0100;
constexpr UINT TBBS_PRESSED = 0x0200;
constexpr UINT TBBS_DISABLED = 0x0400;

// Margins of the button row inside the bar, in pixels.
constexpr int TOOLBAR_BORDER_LEFT = 4;
constexpr int TOOLBAR_BORDER_TOP = 2;
constexpr int TOOLBAR_BORDER_BOTTOM = 2;
// The width of a separator nobody gave a width.
constexpr int TOOLBAR_SEPARATOR_WIDTH = 8;

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    // Makes the bar as a child of parent; the window style bits of style
    // (WS_CHILD, WS_VISIBLE) go to the window, its CBRS_ bits become the
    // bar style. The bar spans the parent's client width until the frame
    // lays it out.
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);

    // The toolbar resource of that ID: its strip bitmap (by the template's
    // bitmap name; without such a bitmap every picture is a blank face) and
    // its buttons. FALSE when there is no such toolbar resource.
    BOOL LoadToolBar(UINT nIDResource);
    // The strip bitmap alone, by number or name. FALSE (and blank pictures)
    // when there is no such bitmap.
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadBitmap(const char* name);

    // Replaces the buttons: ids[i] 0 is a separator, any other ID a button;
    // the buttons that are not separators take pictures 0, 1, 2 ... in
    // order. ids may be null: count plain buttons with ID 0 and pictures in
    // order, to be set with SetButtonInfo. FALSE for a negative count.
    BOOL SetButtons(const UINT* ids, int count);
    // The size of a button and of one picture of the strip; a button must
    // be larger than its picture (by 7 x 6 at the least, for its edges).
    // FALSE and no change otherwise.
    BOOL SetSizes(SIZE sizeButton, SIZE sizeImage);
    CSize GetButtonSize() const { return m_sizeButton; }
    CSize GetImageSize() const { return m_sizeImage; }

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    // The ID of the button at index (0 for a separator without one and for
    // an index out of range).
    UINT GetItemID(int nIndex) const;
    // The index of the first button with that ID, -1 when none.
    int CommandToIndex(UINT nIDFind) const;
    // The button's rectangle in the bar's client coordinates; empty for an
    // index out of range.
    void GetItemRect(int nIndex, RECT* rect) const;

    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    // ID, style and picture of a button; for a separator the picture is its
    // width in pixels.
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    // The picture a button shows, by index into the strip; a separator is
    // left alone. Repaints the button when its picture changed.
    void SetButtonImage(int nIndex, int iImage);
    int GetButtonImage(int nIndex) const;

    // The index of the button or separator at a point in client
    // coordinates; -1 when the point lies on none.
    int HitTest(CPoint point) const;
    // The visible child window of the bar (a control over a separator)
    // under a point in client coordinates; null when none lies there.
    CWnd* GetChildControlAt(CPoint point) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    // The same update through any command target, for a bar whose owner is
    // not a frame.
    void UpdateButtons(CCmdTarget* target, BOOL disableIfNoHandler);

    // The window that receives the buttons' commands and whose routing the
    // update pass uses: the nearest frame among the bar's parents, or its
    // parent.
    CWnd* GetCommandTarget() const;

    // The controls that sit on the bar (combo boxes, picture buttons) tell
    // the bar of their changes; the bar passes those notifications on to
    // its command target, whose routing finds their handlers as it finds
    // the buttons' commands.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    struct Button {
        UINT id = 0;
        UINT style = TBBS_BUTTON;
        int image = 0;   // the picture, or a separator's width
    };

    // Draws one button (its rectangle in client coordinates) in its state.
    virtual void DrawButton(CDC* dc, const Button& button, const RECT& rect);
    // Repaints the button at index.
    void InvalidateButton(int nIndex);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void SetStrip(CBitmap* strip);
    int ButtonWidth(const Button& button) const;
    // The picture of the strip, blank when the strip lacks it.
    void DrawImage(CDC* dc, int iImage, int x, int y, bool embossed);
    void SetPressed(int nIndex, bool pressed);

    std::vector<Button> m_buttons;
    CSize m_sizeButton;
    CSize m_sizeImage;
    CBitmap m_strip;        // the pictures side by side; not made when blank
    int m_nTracking = -1;   // the button the left mouse button went down on
};
