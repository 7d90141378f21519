#pragma once
// CIntroViewSearch2: the Career Brainstormer's second screen: how the match
// of a career is shown.
#include "framework/IntroView.h"
#include "resources/BrainstormerIds.h"

class CIntroViewSearch2 : public CIntroView {
    DECLARE_DYNCREATE(CIntroViewSearch2)
public:
    static constexpr UINT kDialogId = IDD_INTRO_SEARCH2;
    static const char* const kRtfText;

    CIntroViewSearch2();
    int GetHelpID() override;
    // The introduction, then the pictures and titles.
    void OnInitialUpdate() override;
};
