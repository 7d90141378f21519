/*
 * Checks how a local page reaches a browser: over DDE if a known browser service answers,
 * otherwise through the shell. The fixture controls the registry contents, the shell's opening of
 * addresses and the program folder, so a test decides which default browser is found and sees what
 * would have been opened. FakeBrowsers plays the running browsers and records their requests, and
 * a list of other programs' windows shows which one is brought forward. The last tests cover the
 * registry entries for Navigator and the question asked while it is running.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/AppPaths.h"
#include "app/BrowserUrl.h"
#include "framework/BrowserLauncher.h"
#include "framework/BrowserServices.h"
#include "generated/FrameworkResources.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Registry.h"
#include "platform/ui/desktop/Shell.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class BrowserLauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldFolder = GetProgramFolder();
        RegResetForTests();
        // Returning TRUE reports success, so the address is recorded and nothing is launched.
        SetShellOpenHook([this](const char* url) -> BOOL {
            m_opened.push_back(url);
            return TRUE;
        });
    }
    void TearDown() override
    {
        // The hook holds this fixture's address, so it has to go before the fixture does.
        SetShellOpenHook({});
        SetProgramFolder(m_oldFolder.c_str());
        // The test and the code it ran must have closed their registry keys by now; the count is
        // taken before the reset so that the reset cannot change it.
        EXPECT_EQ(RegCountOpenKeys(), 0);
        RegResetForTests();
    }
    // The file associations the desktop would report (read-only root).
    void SetClasses(const std::string& sections)
    {
        const fs::path file = m_dir / "classes.reg";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is named as the hive. A second call overwrites the earlier associations.
        std::ofstream(file, std::ios::binary) << "REGEDIT4\n\n" << sections;
        RegSetHiveFile(HKEY_CLASSES_ROOT, file.c_str());
    }

    TempDir m_tempDir;
    // Initialized from m_tempDir, which must therefore stay declared before it.
    const fs::path m_dir = m_tempDir.path();
    std::string m_oldFolder;
    std::vector<std::string> m_opened;
};

TEST_F(BrowserLauncherTest, LocalPageOpensThroughTheShellWhenNoBrowserAnswersDde)
{
    // A program folder with a space and an e acute in its name.
    const fs::path folder = m_dir / "Career Office \xC3\xA9";
    fs::create_directories(folder / "system");
    std::ofstream(folder / "system" / "InternetFrame.html") << "<html></html>\r\n";
    SetProgramFolder(folder.c_str());
    // A default browser is known, so its service and then every known one
    // are tried first.
    SetClasses("[HKEY_CLASSES_ROOT\\.htm]\n@=\"htmlfile\"\n\n"
               "[HKEY_CLASSES_ROOT\\htmlfile\\Shell\\Open\\Command]\n"
               "@=\"C:\\\\Program Files\\\\Internet Explorer\\\\iexplore.exe -nohome\"\n\n");

    OpenLocalPage("InternetFrame.html", HWND());

    // The space becomes %20 and the two UTF-8 bytes of the e acute become %C3%A9, while slashes
    // stay. m_dir is put in as it is, so the temporary path must need no escaping.
    const std::string expected = "file://" + m_dir.string() + "/Career%20Office%20%C3%A9/system/InternetFrame.html";
    EXPECT_EQ(m_opened, std::vector<std::string>{expected});
    // The address the browser would have been given is the same page.
    EXPECT_EQ(MakeLocalPageUrl((folder.string() + "/system/").c_str(), "InternetFrame.html"), expected);

    CBrowserLauncher launcher(VX_BROWSER_PAGE_NAME);
    EXPECT_TRUE(launcher.IsInitialized());
    EXPECT_EQ(launcher.GetService(), "IEXPLORE");
    EXPECT_FALSE(launcher.OpenURL(expected.c_str()));
    EXPECT_EQ(launcher.GetService(), "IEXPLORE") << "no other browser answered, so the default stays";
    EXPECT_FALSE(launcher.IsServiceRunning());
    EXPECT_EQ(m_opened.size(), 1u) << "the launcher itself never falls back";
}

TEST_F(BrowserLauncherTest, MissingLocalPageIsNotOpened)
{
    const fs::path folder = m_dir / "empty";
    fs::create_directories(folder / "system");
    SetProgramFolder(folder.c_str());
    // The system folder exists but the page does not, and then the shell must not be asked either.
    OpenLocalPage("InternetFrame.html", HWND());
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(BrowserLauncherTest, DefaultBrowserServiceIsTheBaseNameOfTheProgramThatOpensHtmlFiles)
{
    // The name runs from after the last backslash, or from the start, to the next dot, in upper
    // case: iexplore.exe -nohome gives IEXPLORE and Opera.exe %1 gives OPERA. A dot before the
    // last backslash, as in Web.Tools, does not count, and without a later dot the service is
    // empty. The rows spell the command key in different letter cases, which must not matter.
    struct Case {
        const char* name;
        std::string classes;
        const char* service;
    } cases[] = {
        {"program file followed by a switch",
         "[HKEY_CLASSES_ROOT\\.htm]\n@=\"htmlfile\"\n\n[HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\command]\n"
         "@=\"C:\\\\Program Files\\\\Internet Explorer\\\\iexplore.exe -nohome\"\n\n",
         "IEXPLORE"},
        {"no file class: the command is under .htm",
         "[HKEY_CLASSES_ROOT\\.htm]\n@=\"\"\n\n[HKEY_CLASSES_ROOT\\.htm\\Shell\\Open\\Command]\n"
         "@=\"C:\\\\Netscape\\\\Program\\\\netscape.exe -h \\\"%1\\\"\"\n\n",
         "NETSCAPE"},
        {"no backslash at all",
         "[HKEY_CLASSES_ROOT\\.htm]\n@=\"Opera.HTML\"\n\n[HKEY_CLASSES_ROOT\\Opera.HTML\\Shell\\Open\\Command]\n"
         "@=\"Opera.exe %1\"\n\n",
         "OPERA"},
        {"no dot after the last backslash",
         "[HKEY_CLASSES_ROOT\\.htm]\n@=\"webpage\"\n\n[HKEY_CLASSES_ROOT\\webpage\\Shell\\Open\\Command]\n"
         "@=\"C:\\\\Web.Tools\\\\browser -url\"\n\n",
         ""},
        {"a desktop command line",
         "[HKEY_CLASSES_ROOT\\.htm]\n@=\"web\"\n\n"
         "[HKEY_CLASSES_ROOT\\web\\Shell\\Open\\Command]\n@=\"/usr/bin/browser %u\"\n\n",
         ""},
        {"no open command", "[HKEY_CLASSES_ROOT\\.htm]\n@=\"htmlfile\"\n\n", ""},
        {"no .htm association", "[HKEY_CLASSES_ROOT\\.txt]\n@=\"txtfile\"\n\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetClasses(c.classes);
        CBrowserLauncher launcher(VX_BROWSER_PAGE_NAME);
        EXPECT_EQ(launcher.GetService(), c.service);
        RegResetForTests();
    }

    // A given service is used as it is, without looking at the registry.
    SetClasses(cases[0].classes);
    // The associations name iexplore.exe here, so NETSCAPE can come from the argument alone.
    CBrowserLauncher navigator(VX_BROWSER_PAGE_NAME, "NETSCAPE");
    EXPECT_EQ(navigator.GetService(), "NETSCAPE");
    EXPECT_FALSE(navigator.IsServiceRunning());
}

// Browsers that answer the WWW_ topics, for the conversation itself.
class FakeBrowsers {
public:
    struct Window {
        DWORD id;
        std::string url;
        std::string title;
    };
    struct Request {
        std::string service;
        std::string topic;
        std::string item;
    };

    FakeBrowsers()
    {
        // The first callback decides whether a service answers at all, the second handles its
        // requests. Both hold this object's address, so the destructor removes them, and the
        // object must not be copied or moved meanwhile.
        SetDdeTestServer({[this](const char* service, const char*) -> BOOL { return running.count(service) > 0; },
                          [this](const char* service, const char* topic, const char* item, std::string& answer) {
                              return Answer(service, topic, item, answer);
                          }});
    }
    ~FakeBrowsers() { SetDdeTestServer({}); }

    // Keyed by DDE service name. A browser counts as running as soon as it has an entry, even with
    // an empty window list.
    std::map<std::string, std::vector<Window>> running;
    std::vector<Request> requests;
    DWORD openAnswer = 0x51;

    // The item of the (last) WWW_OpenURL request.
    std::string OpenItem() const
    {
        std::string item;
        for (const Request& r : requests) {
            if (r.topic == "WWW_OpenURL")
                item = r.item;
        }
        return item;
    }
    int Count(const std::string& topic) const
    {
        int n = 0;
        for (const Request& r : requests)
            n += r.topic == topic;
        return n;
    }

private:
    // Low byte first, as the answer is binary: 0x12 becomes the bytes 12 00 00 00, and std::string
    // keeps the zeros.
    static void AppendDword(std::string& bytes, DWORD value)
    {
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    BOOL Answer(const std::string& service, const std::string& topic, const std::string& item, std::string& answer)
    {
        // Recorded before the answer is worked out, so refused requests count too.
        requests.push_back({service, topic, item});
        const std::vector<Window>& windows = running[service];
        if (topic == "WWW_ListWindows") {
            for (const Window& w : windows)
                AppendDword(answer, w.id);
            // A zero id ends the list: windows 0x11 and 0x12 make 12 bytes.
            AppendDword(answer, 0);
            return TRUE;
        }
        if (topic == "WWW_GetWindowInfo") {
            for (const Window& w : windows) {
                char id[16];
                // Ids are compared as text in lower-case hex without leading zeros, so window 18
                // is found as 0x12 but not as 0x0012.
                std::snprintf(id, sizeof id, "0x%x", w.id);
                if (item == id) {
                    answer = "\"" + w.url + "\",\"" + w.title + "\",0";
                    // The closing zero is part of the answer and has to be added separately, since
                    // the text assigned above does not include one.
                    answer += '\0';
                    return TRUE;
                }
            }
            return FALSE;
        }
        AppendDword(answer, openAnswer);
        return TRUE;
    }
};

constexpr const char* kPageUrl = "file:///opt/vocatrix/system/InternetFrame.html";

TEST_F(BrowserLauncherTest, PageShownByAnotherBrowserIsReloadedInThatWindowWhichComesForwardByTitle)
{
    SetClasses("[HKEY_CLASSES_ROOT\\.htm]\n@=\"htmlfile\"\n\n[HKEY_CLASSES_ROOT\\htmlfile\\Shell\\Open\\Command]\n"
               "@=\"C:\\\\IE\\\\iexplore.exe -nohome\"\n\n");
    FakeBrowsers browsers;
    // The default browser runs but shows another page, so it must be passed over for the second
    // NETSCAPE window.
    browsers.running["IEXPLORE"] = {{0x5, "http://www.example.org/", "Example"}};
    browsers.running["NETSCAPE"] = {{0x11, "file:///home/x/notes.html", "Notes"},
                                    {0x12, kPageUrl, "Vocatrix Internet Link"}};
    std::vector<HWND> raised;
    SetOtherProgramWindowsForTests({{HWND(900), "IEFrame", "Example - Internet Explorer"},
                                    {HWND(901), "Navigator", ""},
                                    {HWND(902), "Navigator", "Vocatrix Internet Link - Netscape"}},
                                   [&raised](HWND w) { raised.push_back(w); });

    CBrowserLauncher launcher(VX_BROWSER_PAGE_NAME);
    ASSERT_EQ(launcher.GetService(), "IEXPLORE");
    EXPECT_TRUE(launcher.OpenURL(kPageUrl));
    // Removed while raised still exists, because the callback refers to it.
    SetOtherProgramWindowsForTests({});

    EXPECT_EQ(launcher.GetService(), "NETSCAPE");
    ASSERT_EQ(browsers.Count("WWW_OpenURL"), 1);
    for (const auto& r : browsers.requests) {
        if (r.topic == "WWW_OpenURL") {
            EXPECT_EQ(r.service, "NETSCAPE");
            // The third field names the window to load into, 0x12 here; 0xffffffff in the tests
            // below asks for a new one.
            EXPECT_EQ(r.item, std::string("\"") + kPageUrl + "\",,0x12,0x0,,,");
        }
    }
    // The fake answers the open with 0x51, an id it does not list, so asking about that id yields
    // no title. The match with window 902 rests on the title of 0x12.
    EXPECT_EQ(raised, std::vector<HWND>{HWND(902)});
}

TEST_F(BrowserLauncherTest, UrlGoesToANewWindowWhenNoBrowserShowsThePageAndOnlyAcceptedIdsCount)
{
    struct Case {
        DWORD answer;
        bool accepted;
    } cases[] = {{0x33, true}, {0, false}, {0xFFFFFFFFu, false}};
    // An ordinary id means accepted; 0 and 0xFFFFFFFF mean refused, and then OpenURL fails and no
    // window is raised.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        FakeBrowsers browsers;
        browsers.openAnswer = c.answer;
        browsers.running["IEXPLORE"] = {{0x5, "http://www.example.org/", "Example"}};
        std::vector<HWND> raised;
        SetOtherProgramWindowsForTests({{HWND(900), "IEFrame", "Example"}}, [&raised](HWND w) { raised.push_back(w); });

        // No default browser: the first known one that answers takes it.
        CBrowserLauncher launcher(VX_BROWSER_PAGE_NAME);
        EXPECT_EQ(launcher.OpenURL(kPageUrl), c.accepted ? TRUE : FALSE);
        SetOtherProgramWindowsForTests({});
        EXPECT_EQ(launcher.GetService(), "IEXPLORE");
        EXPECT_EQ(browsers.OpenItem(), std::string("\"") + kPageUrl + "\",,0xffffffff,0x0,,,");
        // 0x33 is not in the fake's list, so no title can be had for it, and window 900 must come
        // forward all the same.
        EXPECT_EQ(raised, c.accepted ? std::vector<HWND>{HWND(900)} : std::vector<HWND>{});
    }
}

TEST_F(BrowserLauncherTest, OnlyTheFirstFortyWindowsOfABrowserAreExamined)
{
    FakeBrowsers browsers;
    std::vector<FakeBrowsers::Window> windows;
    // The page is in window 41, the first one past the limit of 40, so it must go unnoticed and
    // the URL must ask for a new window.
    for (DWORD id = 1; id <= 45; ++id)
        windows.push_back({id, id == 41 ? kPageUrl : "http://www.example.org/", "w"});
    browsers.running["NETSCAPE"] = windows;

    CBrowserLauncher launcher(VX_BROWSER_PAGE_NAME, "NETSCAPE");
    EXPECT_TRUE(launcher.OpenURL(kPageUrl));
    EXPECT_EQ(browsers.Count("WWW_GetWindowInfo"), 40 + 1) << "forty looks for the page, one for the title";
    EXPECT_EQ(browsers.OpenItem(), std::string("\"") + kPageUrl + "\",,0xffffffff,0x0,,,");
}

TEST_F(BrowserLauncherTest, RegistrationFindsNavigatorNotRunningAndAsksNothing)
{
    // Navigator settings below version 4: entries are written without a
    // question, since no Navigator answers DDE.
    const fs::path folder = m_dir / "prog";
    fs::create_directories(folder);
    SetProgramFolder(folder.c_str());
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Netscape\\Netscape Navigator", 0, nullptr, 0, KEY_READ_WRITE,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // Closed at once: the key just needs to exist, and TearDown counts the open ones.
    RegCloseKey(key);
    EXPECT_TRUE(RegisterBrowserSettings());

    ASSERT_EQ(
        RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Netscape\\Netscape Navigator\\User Trusted External Applications", 0,
                     KEY_READ, &key),
        ERROR_SUCCESS);
    char data[8] = {};
    DWORD size = sizeof data;
    DWORD type = 0;
    const std::string programFile = folder.string() + "/vocatrix";
    EXPECT_EQ(RegQueryValueEx(key, programFile.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(data, "Yes");
    RegCloseKey(key);
}

}   // namespace

namespace {

class CancellingBoxes : public IMessageBoxHandler {
public:
    int DoMessageBox(const char* text, UINT type, UINT) override
    {
        shown.emplace_back(text);
        // MB_TYPEMASK strips the icon and other flags and leaves the button set. An OK/Cancel box
        // is cancelled, other kinds are answered with OK.
        return (type & MB_TYPEMASK) == MB_OKCANCEL ? IDCANCEL : IDOK;
    }
    std::vector<std::string> shown;
};

TEST_F(BrowserLauncherTest, RegistrationAsksToCloseNavigatorWhileItAnswersDde)
{
    SetProgramFolder((m_dir / "prog").c_str());
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Netscape\\Netscape Navigator", 0, nullptr, 0, KEY_READ_WRITE,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    FakeBrowsers browsers;
    browsers.running["NETSCAPE"] = {};
    RegisterFrameworkResources();   // the question is string 61222
    CancellingBoxes boxes;
    SetMessageBoxHandler(&boxes);
    const BOOL result = RegisterBrowserSettings();
    // boxes is a local, and a failing ASSERT below would leave the test early, so the handler is
    // removed first.
    SetMessageBoxHandler(nullptr);

    EXPECT_FALSE(result);
    ASSERT_EQ(boxes.shown.size(), 2u);
    // With position 0, rfind can match at the start alone, so this compares a prefix. The first
    // box is the question; cancelling it leads to the second text and to FALSE.
    EXPECT_EQ(boxes.shown[0].rfind("Please exit Netscape Navigator now", 0), 0u) << boxes.shown[0];
    EXPECT_EQ(boxes.shown[1].rfind("Netscape needs to be configured", 0), 0u) << boxes.shown[1];
}

}   // namespace
