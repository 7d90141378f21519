#pragma once
// CRichPromptCtrl: a prompt strip directly above a control (over the
// pictures of the flight screens): 28 pixels high, as wide as the
// control, on colour 2 (GRAY).
#include "framework/RichTextCtrl.h"

class CRichPromptCtrl : public CRichTextCtrl {
public:
    static constexpr int kHeight = 28;

    CRichPromptCtrl();

    // Creates the strip and gives it the text; TRUE when text was read.
    BOOL CreateAbove(CWnd* parent, CWnd* control, const char* rtfText);

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};
