/*
 * Opens the program's local pages in the browser, with the shell as fallback, and registers the
 * browser settings with a check for a running NETSCAPE service.
 */
#include "framework/BrowserServices.h"

#include <memory>
#include <string>

#include "app/AppPaths.h"
#include "app/BrowserSettingsRegistration.h"
#include "app/BrowserUrl.h"
#include "framework/BrowserLauncher.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/desktop/Shell.h"

void OpenLocalPage(const char* fileName, HWND owner)
{
    CBrowserLauncher launcher(VX_BROWSER_PAGE_NAME);
    // The path functions share one buffer: keep a copy.
    const std::string folder = GetProgramPath("system", FALSE);
    const CString url = MakeLocalPageUrl(folder.c_str(), fileName);
    if (!url.IsEmpty() && launcher.OpenURL(url))
        return;
    // Reached when no URL could be made or no browser took it; the folder goes along as the
    // working directory for the bare file name.
    ShellExecute(owner, "open", fileName, nullptr, folder.c_str(), SW_SHOWNORMAL);
}

BOOL RegisterBrowserSettings()
{
    // Made at the first question only: most starts change nothing.
    std::unique_ptr<CBrowserLauncher> navigator;
    // The callback holds navigator by reference, so navigator is declared first and outlives
    // registration. Later questions reuse the same launcher.
    CBrowserSettingsRegistration registration([&navigator]() -> BOOL {
        if (!navigator)
            navigator = std::make_unique<CBrowserLauncher>(VX_BROWSER_PAGE_NAME, "NETSCAPE");
        return navigator->IsServiceRunning();
    });
    const std::string folder = GetProgramFolder();
    return registration.RegisterBrowserSettings(folder.c_str());
}
