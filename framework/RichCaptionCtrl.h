#pragma once
// CRichCaptionCtrl: a caption strip over the top edge of a control (the
// tabbed sheets' captions): 25 pixels high, as wide as the control, its
// bottom 7 pixels below the control's top, on colour 2 (GRAY).
#include "framework/RichTextCtrl.h"

class CRichCaptionCtrl : public CRichTextCtrl {
public:
    static constexpr int kHeight = 25;
    static constexpr int kOverlap = 7;

    CRichCaptionCtrl();

    // Creates the strip, puts it right after the control in the z-order,
    // shows it and gives it the text. FALSE when the window cannot be
    // made or no text was read.
    BOOL CreateAbove(CWnd* parent, CWnd* control, const char* rtfText);

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};
