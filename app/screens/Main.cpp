// The program: one application object on one Qt application. With
// --set-administrator-password it sets the installation's administrator
// password instead (asked for on the terminal) and ends. The components'
// screens are registered before the application's start-up, which makes
// the launchers of their frames.
#include <QApplication>
#include <cstring>

#include "AdminPasswordCommand.h"
#include "platform/ui/Wnd.h"
#include "VocatrixApp.h"
#include "analyzer/screens/AnalyzerScreens.h"
#include "app/AppPaths.h"
#include "attributes/screens/AttributesScreens.h"
#include "brainstormer/screens/BrainstormerScreens.h"
#include "personality/screens/PersonalityScreens.h"
#include "plane/screens/PlaneScreens.h"

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--set-administrator-password") == 0) {
        InitProgramFolder();
        return RunSetAdministratorPassword();
    }
    QApplication qtApp(argc, argv);
    RegisterPersonalityScreens();
    RegisterPlaneScreens();
    RegisterAnalyzerScreens();
    RegisterAttributesScreens();
    RegisterBrainstormerScreens();
    CVocatrixApp app;
    if (!app.InitInstance()) {
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        app.ExitInstance();
        return 1;
    }
    return app.Run();
}
