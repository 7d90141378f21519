#pragma once
// CRichSummaryCtrl: an exercise's summary text in place of a placeholder
// control, set in a fixed template: Arial 12 points, bold; colour 1 of the
// template's colour table is blue, for RTF codes inside the text.
#include "framework/RichTextCtrl.h"

class CRichSummaryCtrl : public CRichTextCtrl {
public:
    // The template; %s takes the text.
    static const char* const kTemplate;

    CRichSummaryCtrl();

    // Hides the placeholder, makes the parent (a form view) the owner
    // view, creates the control on the placeholder's rectangle and shows
    // the text in the template on the colour. TRUE when text was read.
    BOOL CreateInPlace(CWnd* parent, CWnd* placeholder, const char* text, int colorIndex);
};
