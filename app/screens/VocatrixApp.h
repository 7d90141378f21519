#pragma once
// CVocatrixApp: the application object. It registers the program's
// resources, makes the shared brushes and the message-box routine, creates
// the main window with the main screen's frame, and in its idle pass drives
// the main toolbar's hover tips.
#include <memory>

#include "app/MessageBoxRoutine.h"
#include "framework/StockBrushes.h"
#include "platform/ui/WinApp.h"

class CMainFrame;

class CVocatrixApp : public CWinApp {
public:
    CVocatrixApp();
    ~CVocatrixApp() override;

    BOOL InitInstance() override;
    BOOL OnIdle(LONG lCount) override;
    int ExitInstance() override;

    // What every window of the program needs before the first one opens:
    // the resource tables, the pictures, the shared brushes and fonts.
    static void RegisterResources();
    // The main frame (resource 2) with the main screen's frame in it,
    // showing the main screen's place; null when a step fails. The frame
    // becomes the application's main window; it is not shown yet.
    CMainFrame* CreateMainWindow();

private:
    class Presenter;
    CStockBrushes m_stockBrushes;
    std::unique_ptr<Presenter> m_pPresenter;
    std::unique_ptr<CMessageBoxRoutine> m_pMessageBoxes;
};
