#pragma once
// CRichIntroCtrl: an introduction text in place of a placeholder control,
// on colour 4 (OFFWHITE).
#include "framework/RichTextCtrl.h"

class CRichIntroCtrl : public CRichTextCtrl {
public:
    CRichIntroCtrl();

    // Hides the placeholder, creates the control on its rectangle and
    // shows the text. The flag has no effect. TRUE when text was read.
    BOOL CreateInPlace(CWnd* parent, CWnd* placeholder, const char* rtfText, int flag);
};
