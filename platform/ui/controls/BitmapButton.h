#pragma once
// CBitmapButton: an owner-drawn button that shows one of up to four
// pictures for its state: up, down (pressed), focused and disabled. A state
// without its own picture shows the up picture. Until a picture is loaded
// it shows a plain raised grey face.
#include "platform/ui/controls/Button.h"
#include "platform/ui/draw/Bitmap.h"

class CBitmapButton : public CButton {
    DECLARE_DYNAMIC(CBitmapButton)
public:
    CBitmapButton();

    // The pictures by bitmap resource number (0 = none); FALSE when the
    // up picture cannot be loaded (the others are optional).
    BOOL LoadBitmaps(UINT idBitmapResource, UINT idBitmapResourceSel = 0, UINT idBitmapResourceFocus = 0,
                     UINT idBitmapResourceDisabled = 0);
    // The same by resource name (null or "" = none).
    BOOL LoadBitmaps(const char* lpszBitmapResource, const char* lpszBitmapResourceSel = nullptr,
                     const char* lpszBitmapResourceFocus = nullptr, const char* lpszBitmapResourceDisabled = nullptr);
    // Sizes the button to the up picture (position kept).
    void SizeToContent();
    // Takes over the dialog's button nID (which must be owner-drawn) and
    // loads the pictures its caption names: "<caption>U", "<caption>D",
    // "<caption>F" and "<caption>X"; then sizes itself to the up picture.
    // FALSE when there is no such button or no up picture.
    BOOL AutoLoad(UINT nID, CWnd* parent);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    CBitmap m_bitmap;           // up
    CBitmap m_bitmapSel;        // down
    CBitmap m_bitmapFocus;      // focused
    CBitmap m_bitmapDisabled;   // disabled
};
