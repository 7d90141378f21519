#pragma once
// CSearchFrame: the frame of the Career Brainstormer, for now only its introduction
// screens (CIntroViewSearch -> CIntroViewSearch2).
#include "framework/IntroScreensFrame.h"
#include "resources/BrainstormerIds.h"

class CSearchFrame : public CIntroScreensFrame {
    DECLARE_DYNCREATE(CSearchFrame)
public:
    static constexpr const char* kFrameName = "Career Brainstormer";
    // Closes the component; the first button of its toolbar.
    static constexpr UINT kCloseCommand = ID_SEARCH_CLOSE;

    CSearchFrame();

protected:
    DECLARE_MESSAGE_MAP()
};
