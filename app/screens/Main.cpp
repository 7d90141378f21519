// The program: one application object on one Qt application.
#include <QApplication>

#include "VocatrixApp.h"

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    CVocatrixApp app;
    if (!app.InitInstance()) {
        app.ExitInstance();
        return 1;
    }
    return app.Run();
}
