#pragma once
// CMDIClient: the main frame's MDI client window, taken over so that the
// main screen's background frame can never be maximised by request (it is
// maximised already and stays so): WM_MDIMAXIMIZE for it is answered with 0
// and nothing else happens. Every other request goes the default way.
#include "platform/ui/core/Wnd.h"

class CMDIClient : public CWnd {
    DECLARE_DYNAMIC(CMDIClient)
public:
    CMDIClient();
    ~CMDIClient() override;

    LRESULT OnMDIMaximize(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()
};
