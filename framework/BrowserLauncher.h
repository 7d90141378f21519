#pragma once
// CBrowserLauncher: hands a URL to the user's web browser over the
// browsers' DDE interface (the WWW_ topics). It finds the default browser's
// DDE service from the registry (HKEY_CLASSES_ROOT .htm -> its class ->
// Shell\Open\Command), looks for a browser window that already shows the
// program's page so the page is reloaded there, opens the URL and brings
// the browser window to the front. It also tells whether a given browser
// is running. One launcher serves one operation; it lives on its user's
// stack and ends its DDE instance when it goes.
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/ui/core/Hwnd.h"
#include "platform/ui/desktop/Shell.h"

class CBrowserLauncher {
public:
    // Known browser services, tried in this order.
    static constexpr const char* kKnownServices[] = {"IEXPLORE", "NETSCAPE", "OPERA"};
    static constexpr int kMaxWindows = 40;
    static constexpr DWORD kTimeout = 5000;   // ms per DDE request
    static constexpr DWORD kNoWindow = 0xFFFFFFFFu;

    // Initialises DDE and, when that succeeds, finds the default browser.
    explicit CBrowserLauncher(const char* pageName);
    // Initialises DDE and, when that succeeds and service is not null, uses
    // that service.
    CBrowserLauncher(const char* pageName, const char* service);
    ~CBrowserLauncher();
    CBrowserLauncher(const CBrowserLauncher&) = delete;
    CBrowserLauncher& operator=(const CBrowserLauncher&) = delete;

    // TRUE when a browser accepted the URL (its window is then raised).
    BOOL OpenURL(const char* url);
    // TRUE when the current service accepts a connection on WWW_OpenURL.
    BOOL IsServiceRunning();

    // The service talked to (upper case; empty when none is known).
    const CString& GetService() const { return m_service; }
    BOOL IsInitialized() const { return m_ddeInstance != 0; }

private:
    BOOL Init(const char* pageName);
    BOOL FindDefaultBrowser(const char* service);
    BOOL ListWindows(DWORD* ids);
    BOOL ShowsPage(DWORD id);
    BOOL GetWindowTitle(DWORD id);
    BOOL FindPageWindow();
    BOOL FindPageWindowOfCurrentService();
    BOOL TryOtherServices(BOOL skipCurrent);
    void ActivateWindow();
    static HWND FindWindowByTitle(const char* text);
    // A conversation with the current service on topic; null when none.
    HCONV Connect(const char* topic);
    // One request transaction for item on conv; the answer's bytes.
    BOOL RequestOn(HCONV conv, const char* item, CString& answer);
    // Connect, request, disconnect.
    BOOL Request(const char* topic, const char* item, CString& answer);

    DWORD m_windowId = kNoWindow;
    CString m_foundText;
    CString m_pageName;
    DWORD m_ddeInstance = 0;
    CString m_service;
};
