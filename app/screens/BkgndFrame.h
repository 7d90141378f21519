#pragma once
// CBkgndFrame: the main screen's frame, the bottom-most frame of the main
// window, always maximised behind the component frames. It has no data
// file; when it is active the main toolbar shows the main screen's buttons.
// It carries the User commands: Log Out, Modify and Delete.
#include "framework/SerialFrame.h"
#include "platform/ui/core/CmdUI.h"
#include "resources/FrameworkIds.h"

class CBkgndFrame : public CSerialFrame {
    DECLARE_DYNCREATE(CBkgndFrame)
public:
    static constexpr UINT kLogOutCommand = ID_USER_LOGOUT;
    static constexpr UINT kModifyCommand = ID_USER_MODIFY;
    static constexpr UINT kDeleteCommand = ID_USER_DELETE;

    CBkgndFrame();

    BOOL SetupToolbar() override;
    // Nothing to read: the main screen keeps no data file.
    BOOL LoadData() override { return TRUE; }
    // Always maximised.
    void ActivateFrame(int nCmdShow = -1) override;

    // Closes the account: every component frame first, then the account is
    // saved and let go. Unless exiting, the login follows (the program
    // closes when nobody logs in). FALSE when a frame refused to close or
    // the account could not be saved (the user stays logged in).
    BOOL Logout(BOOL exiting);

    void OnLogOut();
    void OnModifyUser();
    void OnDeleteUser();
    // The User commands work only while an account is open.
    void OnUpdateUserCommand(CCmdUI* cmdUI);
    LRESULT OnShowBkgndView(WPARAM wParam, LPARAM lParam);
    // The frame never changes its place in the z-order, so the component
    // frames always lie above it.
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    DECLARE_MESSAGE_MAP()
};
