#pragma once
// CPTypeFrame: the frame of the Personality Type Inventory, for now only its introduction
// screens (CIntroViewPType -> CIntroViewPType2).
#include "framework/IntroScreensFrame.h"
#include "resources/PersonalityIds.h"

class CPTypeFrame : public CIntroScreensFrame {
    DECLARE_DYNCREATE(CPTypeFrame)
public:
    static constexpr const char* kFrameName = "Personality Type Inventory";
    // Closes the component; the first button of its toolbar.
    static constexpr UINT kCloseCommand = ID_PTYPE_CLOSE;

    CPTypeFrame();

protected:
    DECLARE_MESSAGE_MAP()
};
