#pragma once
// The program's main window for tests of screens that live in it: the
// framework's resources, pictures, fonts and brushes, then the main frame
// with its toolbar and menu, shown and made the application's main window.
// Close takes it down again and drops what it left posted.
#include <gtest/gtest.h>

#include "framework/MainFrame.h"
#include "framework/MainToolBar.h"
#include "framework/StockBrushes.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"

// Null (with the test failed) when the main frame cannot be made.
inline CMainFrame* OpenProgramMainFrame(CWinApp& app)
{
    RegisterFrameworkResources();
    RegisterFrameworkPictures();
    GetStockBrushes().CreateFonts();
    GetStockBrushes().CreateBrushes();
    auto* main = new CMainFrame;
    if (!main->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW)) {
        ADD_FAILURE() << "no main window";
        return nullptr;
    }
    main->ShowWindow(SW_SHOW);
    app.m_pMainWnd = main;
    return main;
}

// The picture the main toolbar's Next Screen button shows now.
inline int NextScreenImage(CMainToolBar& bar)
{
    UINT id = 0;
    UINT style = 0;
    int image = -1;
    bar.GetButtonInfo(bar.CommandToIndex(ID_VIEW_NEXT_SCREEN), id, style, image);
    return image;
}

// The main screen's toolbar buttons set up and the hover tip shown over
// the Print Test Results button; false when it did not show.
inline bool ShowPrintResultsTip(CMainFrame* main)
{
    CMainToolBar& bar = main->GetToolBar();
    const CMainToolBar::TipSpec tips[] = {{"Log Out Current User", ID_USER_LOGOUT},
                                          {nullptr, 0},
                                          {"Print Test Results", ID_USER_PRINT_RESULTS},
                                          {nullptr, 0},
                                          {nullptr, 0}};
    const UINT ids[] = {ID_USER_LOGOUT, 0, ID_USER_PRINT_RESULTS, 0, ID_TOOLBAR_HELP_SLOT};
    const CMainToolBar::PlaceholderSpec gaps[] = {{1, 14}, {3, 14}, {-1, 0}};
    if (!bar.SetupToolbar(2, ids, 5, tips, gaps, nullptr, nullptr, nullptr, 4))
        return false;
    CRect button;
    bar.GetItemRect(2, &button);
    bar.ShowHoverTip(button.CenterPoint());
    return bar.GetTipWnd().IsTipShown() != FALSE;
}

inline void CloseProgramMainFrame(CWinApp& app, CMainFrame* main)
{
    if (main && IsWindow(main->GetSafeHwnd()))
        main->DestroyWindow();
    app.m_pMainWnd = nullptr;
    harness::DeliverPosted();
    CMessageQueue::TakeQuit();
}
