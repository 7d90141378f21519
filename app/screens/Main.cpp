// The program: one application object on one Qt application. With
// --set-administrator-password it sets the installation's administrator
// password instead (asked for on the terminal) and ends.
#include <QApplication>
#include <cstring>

#include "AdminPasswordCommand.h"
#include "platform/ui/Wnd.h"
#include "VocatrixApp.h"
#include "app/AppPaths.h"

int main(int argc, char** argv)
{
    InitProgramFolder();
    if (argc == 2 && std::strcmp(argv[1], "--set-administrator-password") == 0)
        return RunSetAdministratorPassword();
    QApplication qtApp(argc, argv);
    CVocatrixApp app;
    if (!app.InitInstance()) {
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        app.ExitInstance();
        return 1;
    }
    return app.Run();
}
