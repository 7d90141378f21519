#pragma once
// CIntroScreensFrame: a component's frame while the component shows only
// its introduction screens. It opens on the first; the View menu shows each
// of them (the one showing is checked), and Previous and Next Screen move
// through them in order, disabled at the ends. It keeps no data file, so it
// loads at once, has nothing to save and closes as soon as it is asked.
#include "framework/SerialFrame.h"
#include "framework/ToolbarSetups.h"
#include "platform/ui/core/CmdUI.h"

class CIntroScreensFrame : public CSerialFrame {
    DECLARE_DYNAMIC(CIntroScreensFrame)
public:
    struct IntroScreen {
        const CRuntimeClass* viewClass;
        UINT command;   // the View menu's entry
    };

    // The component's buttons on the main toolbar.
    BOOL SetupToolbar() override;
    // No data file: nothing to read.
    BOOL LoadData() override { return TRUE; }

    // The place of the active view among the introduction screens; -1 when
    // it is none of them.
    int GetIntroIndex() const;

    // The close command (the first button of the component's toolbar).
    void OnCloseComponent();
    void OnViewIntro(UINT id);
    void OnUpdateViewIntro(CCmdUI* cmdUI);
    void OnNextScreen();
    void OnPrevScreen();
    void OnUpdateNextScreen(CCmdUI* cmdUI);
    void OnUpdatePrevScreen(CCmdUI* cmdUI);
    // The component's base message: answered with 0.
    LRESULT OnBaseMessage(WPARAM wParam, LPARAM lParam);

protected:
    // screens: count entries with static lifetime.
    CIntroScreensFrame(const char* frameName, UINT closeCommand, ToolbarSetupKind toolbarSetup,
                       const IntroScreen* screens, int count);

    DECLARE_MESSAGE_MAP()

private:
    BOOL ShowIntroScreen(int index);

    ToolbarSetupKind m_toolbarSetup;
    const IntroScreen* m_pScreens;
    int m_nScreenCount;
};
