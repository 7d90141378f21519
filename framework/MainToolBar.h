#pragma once
// CMainToolBar: the one toolbar of the program. Every frame that becomes
// active puts its own buttons on it (SetupToolbar), with combo boxes and
// picture buttons of its own sitting on separators; the toolbar remembers
// whose buttons it shows (the owner) and whose it showed before (the
// previous owner), so that the previous owner can hide its controls once
// the new owner has taken over. Resting the mouse on a button shows a small
// hover tip under it (ShowHoverTip, driven by the application's idle pass).
#include "framework/ToolBarTipWnd.h"
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/ui/controls/ToolBar.h"

class CBitmapButton;
class CComboBox;
class CSerialFrame;

class CMainToolBar : public CToolBar {
    DECLARE_DYNAMIC(CMainToolBar)
public:
    // The records a frame hands to SetupToolbar; the arrays stay the
    // frame's.
    // One per button index: the button's hover tip (id 0: no tip).
    struct TipSpec {
        const char* text;
        UINT id;
    };
    // A gap of the given width at a button index; index -1 ends the list.
    struct PlaceholderSpec {
        int index;
        int width;
    };
    // A combo box on a separator; a null combo ends the list.
    struct ComboSpec {
        CComboBox* combo;
        int index;
        int width;
        UINT id;
        BOOL sorted;
    };
    // An owner-drawn picture button on a separator; bitmaps are resource
    // numbers (disabled 0: none). A null button ends the list.
    struct PictureButtonSpec {
        CBitmapButton* button;
        UINT bitmapUp;
        UINT bitmapDown;
        UINT bitmapDisabled;
        int index;
        int width;
        int height;
        UINT id;
    };
    // What the toolbar keeps of a tip: the button's rectangle (toolbar
    // client coordinates), the text, the tip's identifier and the button
    // index. The first entry with an empty rectangle ends the list.
    struct ToolbarTip {
        CRect rect;
        CString text;
        UINT id = 0;
        int index = 0;
    };

    static constexpr int kMaxTips = 50;
    static constexpr int kNextImage = 2;
    // A combo box's height with its list dropped, and its selection field's.
    static constexpr int kComboDroppedHeight = 200;
    static constexpr int kComboFieldHeight = 18;

    CMainToolBar();
    ~CMainToolBar() override;

    // Replaces the buttons with the frame's: the strip bitmap (resource
    // number), count button IDs (0 = separator), one tip spec per button,
    // the placeholders (ended by index -1), the combo boxes and picture
    // buttons (each null or a list ended by a null control; controls that
    // exist already are left as they are, new ones start hidden), the new
    // owner and the Next Screen button's last-screen image. FALSE when the
    // bitmap or the buttons cannot be set.
    BOOL SetupToolbar(UINT bitmap, const UINT* ids, int count, const TipSpec* tips, const PlaceholderSpec* placeholders,
                      const ComboSpec* combos, const PictureButtonSpec* pictureButtons, CSerialFrame* owner,
                      int lastNextImage);
    // The Next Screen button shows the last-screen image or image 2; the
    // button is touched only when its image differs.
    void SetNextButtonImage(BOOL lastScreen);
    // The previous owner hides its toolbar controls and is forgotten.
    void HidePreviousFrameButton();
    // Forgets the owner and the previous owner (a frame closes).
    void ClearFrameOwners();
    // Shows the tip of the button under point (toolbar client coordinates)
    // unless it is shown already; over a control's separator with no
    // visible control under the point the tip goes away.
    void ShowHoverTip(CPoint point);
    // Hides the tip when one is shown (the tip window moves out of sight,
    // keeping its place in the z-order); the hover index becomes -1.
    // TRUE when a tip was shown.
    BOOL HideHoverTip();

    CToolBarTipWnd& GetTipWnd() { return m_wndTip; }
    int GetHoverIndex() const { return m_nHoverIndex; }
    int GetButtonCount() const { return m_nButtonCount; }
    int GetNextImage() const { return m_nNextImage; }
    int GetLastNextImage() const { return m_nLastNextImage; }
    CSerialFrame* GetOwnerFrame() const { return m_pOwner; }
    CSerialFrame* GetPreviousOwnerFrame() const { return m_pPreviousOwner; }
    // The stored tips up to the end mark, and one of them.
    int GetTipCount() const;
    const ToolbarTip& GetTip(int i) const { return m_tips[i]; }
    // Where ShowHoverTip puts the tip for entry i: the tip window's
    // rectangle in screen coordinates.
    CRect CalcTipRect(int i);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    CToolBarTipWnd m_wndTip;
    int m_nHoverIndex = -1;
    int m_nButtonCount = 0;
    int m_nLastNextImage = -1;
    int m_nNextImage = -1;
    CSerialFrame* m_pOwner = nullptr;
    CSerialFrame* m_pPreviousOwner = nullptr;
    ToolbarTip m_tips[kMaxTips];
};
