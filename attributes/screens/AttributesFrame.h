#pragma once
// CAttributesFrame: the frame of the Attribute Ratings exercise, for now only its introduction
// screens (CIntroViewAttributes).
#include "framework/IntroScreensFrame.h"
#include "resources/AttributesIds.h"

class CAttributesFrame : public CIntroScreensFrame {
    DECLARE_DYNCREATE(CAttributesFrame)
public:
    static constexpr const char* kFrameName = "Attribute Ratings";
    // Closes the component; the first button of its toolbar.
    static constexpr UINT kCloseCommand = ID_ATTRIBUTES_CLOSE;

    CAttributesFrame();

protected:
    DECLARE_MESSAGE_MAP()
};
