#pragma once
// CBkgndFrame: the main screen's frame, the bottom-most frame of the main
// window, always maximised behind the component frames. It has no data
// file; when it is active the main toolbar shows the main screen's buttons.
#include "framework/SerialFrame.h"

class CBkgndFrame : public CSerialFrame {
    DECLARE_DYNCREATE(CBkgndFrame)
public:
    static constexpr UINT kLogOutCommand = 33074;

    CBkgndFrame();

    BOOL SetupToolbar() override;
    // Nothing to read: the main screen keeps no data file.
    BOOL LoadData() override { return TRUE; }
};
