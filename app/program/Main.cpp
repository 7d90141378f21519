// The program: one application object on one Qt application. With
// --set-administrator-password it sets the installation's administrator
// password instead (asked for on the terminal) and ends; --help shows the
// usage. The components' screens are registered before the application's
// start-up, which makes the launchers of their frames.
#include <QApplication>

#include "app/AppPaths.h"
#include "app/program/ComponentScreens.h"
#include "app/screens/AdminPasswordCommand.h"
#include "app/screens/CommandLine.h"
#include "app/screens/VocatrixApp.h"
#include "platform/ui/core/Wnd.h"

int main(int argc, char** argv)
{
    InitProgramFolder();
    switch (ProgramCommandOf(argc, argv)) {
    case ProgramCommand::Help: PrintUsage(stdout); return 0;
    case ProgramCommand::SetAdministratorPassword: return RunSetAdministratorPassword();
    case ProgramCommand::Run: break;
    }
    QApplication qtApp(argc, argv);
    if (argc > 1)
        return RefuseArgument(argv[1], stderr);
    RegisterComponentScreens();
    CVocatrixApp app;
    if (!app.InitInstance()) {
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        app.ExitInstance();
        return 1;
    }
    return app.Run();
}
