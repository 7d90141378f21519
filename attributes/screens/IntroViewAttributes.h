#pragma once
// CIntroViewAttributes: the Attribute Ratings introduction, with a framed
// picture of the rating scale.
#include "framework/IntroView.h"
#include "resources/AttributesIds.h"

class CIntroViewAttributes : public CIntroView {
    DECLARE_DYNCREATE(CIntroViewAttributes)
public:
    static constexpr UINT kDialogId = IDD_INTRO_ATTRIBUTES;
    static const char* const kRtfText;

    CIntroViewAttributes();
    int GetHelpID() override;
    // The introduction, then the pictures and titles.
    void OnInitialUpdate() override;
};
