#pragma once
// CEmbeddedSheet: a screen's property sheet as a child window of the
// screen's view. The view makes it in its WM_CREATE and places it on a
// placeholder control under a caption strip, with the program's tabs over
// the sheet's own; the sheet deletes itself with its window (leaving the
// screen, or the view's going), so the holder asks the window whether the
// sheet still lives.
#include "platform/base/Types.h"
#include "platform/ui/core/Hwnd.h"

class CPropertySheetPlus;
class CRichCaptionCtrl;
class CTabCtrlPlus;
class CWnd;

class CEmbeddedSheet {
public:
    // Makes the sheet's window, a visible child of parent; when that
    // fails the sheet is deleted and FALSE answered.
    BOOL Create(CPropertySheetPlus* sheet, CWnd* parent);
    // The sheet while its window lives, else null.
    CPropertySheetPlus* Get() const;
    // Puts the sheet's top left 6 pixels left of and 7 above the
    // placeholder's, just behind it, and hides the placeholder; gives the
    // sheet's tab control the owner-drawn, ragged tabs (taken over by
    // tabs) and the caption strip above it. FALSE, doing nothing, without
    // a sheet or once the tabs are taken over.
    BOOL Place(CWnd* parent, CWnd& placeholder, CTabCtrlPlus& tabs, CRichCaptionCtrl& caption, const char* captionRtf);
    // Destroys the sheet's window and hides the caption strip.
    void Destroy(CRichCaptionCtrl& caption);

private:
    CPropertySheetPlus* m_pSheet = nullptr;
    HWND m_hSheet{};
};
