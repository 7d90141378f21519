/*
 * Checks which targets the shell functions pass on to be opened, in what form, and which they turn
 * down, and then how the DDE client calls behave without a server. A hook stands in for the
 * desktop's handler: it records every URL it is offered and answers with m_accept, so nothing is
 * really opened. ShellExecute and ShellOpenUrl are judged both by their result and by what reached
 * the hook. The DDE test is independent of that fixture and follows one client instance from
 * initialisation to its end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/core/Wnd.h"
#include "platform/ui/desktop/Shell.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A folder name with a space and an e acute (UTF-8, as the file
        // system holds it).
        m_pages = m_dir / "Career Office \xC3\xA9";
        fs::create_directories(m_pages / "sub");
        Write(m_pages / "page one.html", 0644);
        // The mode is what matters here: all the files have the same content, and 0755 makes this
        // one executable.
        Write(m_pages / "run.sh", 0755);
        Write(m_pages / "start.desktop", 0644);
        // The hook captures this fixture, so TearDown has to clear it before the fixture is
        // destroyed.
        SetShellOpenHook([this](const char* url) -> BOOL {
            m_opened.push_back(url);
            return m_accept;
        });
    }
    void TearDown() override { SetShellOpenHook({}); }
    static void Write(const fs::path& path, mode_t mode)
    {
        // The stream is a temporary and is closed at the end of this statement, so the file exists
        // when its mode is set. The explicit chmod gives the exact mode, whatever the process's
        // umask is.
        std::ofstream(path) << "<html></html>\n";
        ::chmod(path.c_str(), mode);
    }
    // Gives the URL expected for a file in m_pages: the space becomes %20 and the two UTF-8 bytes
    // of the e acute become %C3%A9. The tail must be encoded already, and the temporary folder's
    // own path is put in as it stands.
    std::string Encoded(const std::string& tail) const
    {
        return "file://" + m_dir.string() + "/Career%20Office%20%C3%A9/" + tail;
    }

    TempDir m_tempDir;
    // Taken from m_tempDir, so it has to come after it.
    const fs::path m_dir = m_tempDir.path();
    fs::path m_pages;
    std::vector<std::string> m_opened;
    BOOL m_accept = TRUE;
};

TEST_F(ShellTest, OpenOfAFileInAFolderGivesTheHandlerItsEncodedFileUrl)
{
    const std::string folder = m_pages.string();
    EXPECT_EQ(ShellExecute(HWND(), "open", "page one.html", nullptr, folder.c_str(), SW_SHOWNORMAL), SE_OPENED);
    // An absolute path, and the same page as a URL, need no folder.
    const std::string absolute = (m_pages / "page one.html").string();
    EXPECT_EQ(ShellExecute(HWND(), nullptr, absolute.c_str(), "", nullptr, SW_SHOWNORMAL), SE_OPENED);
    // The verb is matched without regard to case, and an encoded file URL comes out unchanged
    // instead of being encoded a second time.
    EXPECT_EQ(ShellExecute(HWND(), "OPEN", Encoded("page%20one.html").c_str(), nullptr, nullptr, SW_SHOWNORMAL),
              SE_OPENED);
    EXPECT_TRUE(ShellOpenUrl("https://www.example.org/ooh/a%20b.htm?x=1#top"));

    // Compared before m_accept changes, because the hook also records the URLs it declines.
    EXPECT_EQ(m_opened,
              (std::vector<std::string>{Encoded("page%20one.html"), Encoded("page%20one.html"),
                                        Encoded("page%20one.html"), "https://www.example.org/ooh/a%20b.htm?x=1#top"}));

    // A handler that does not take it.
    m_accept = FALSE;
    EXPECT_EQ(ShellExecute(HWND(), "open", "page one.html", nullptr, folder.c_str(), SW_SHOWNORMAL), SE_ERR_NOASSOC);
    EXPECT_FALSE(ShellOpenUrl("http://www.example.org/"));
}

// The hook would accept anything here, so each error has to come from the checks made before it is
// called. The empty m_opened at the end confirms that no target got that far.
TEST_F(ShellTest, TargetsThatCouldRunSomethingAreRefusedAndNeverReachTheHandler)
{
    const std::string folder = m_pages.string();
    struct Case {
        const char* verb;
        std::string file;
        const char* parameters;
        int result;
    } cases[] = {
        {"open", "javascript:alert(1)", nullptr, SE_ERR_ACCESSDENIED},
        {"open", "ftp://www.example.org/a", nullptr, SE_ERR_ACCESSDENIED},
        {"open", "mailto:someone@example.org", nullptr, SE_ERR_ACCESSDENIED},
        {"open", "smb://server/share/a.html", nullptr, SE_ERR_ACCESSDENIED},
        {"open", "data:text/html,<b>x</b>", nullptr, SE_ERR_ACCESSDENIED},
        {"open", "http:///no-host", nullptr, SE_ERR_ACCESSDENIED},
        {"open", "file://otherhost/etc/passwd", nullptr, SE_ERR_ACCESSDENIED},
        {"open", "http://www.example.org/a b", nullptr, SE_ERR_ACCESSDENIED},   // not a valid encoded URL
        {"open", "page one.html\n", nullptr, SE_ERR_ACCESSDENIED},
        {"open", "run.sh", nullptr, SE_ERR_ACCESSDENIED},          // executable
        {"open", "start.desktop", nullptr, SE_ERR_ACCESSDENIED},   // launcher entry
        {"open", "sub", nullptr, SE_ERR_ACCESSDENIED},             // a folder
        {"open", Encoded("run.sh"), nullptr, SE_ERR_ACCESSDENIED},
        {"open", "missing.html", nullptr, SE_ERR_FNF},
        {"open", "", nullptr, SE_ERR_FNF},
        {"runas", "page one.html", nullptr, SE_ERR_ACCESSDENIED},
        {"print", "page one.html", nullptr, SE_ERR_ACCESSDENIED},
        {"open", "page one.html", "--new-window", SE_ERR_ACCESSDENIED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + " " + c.file);
        EXPECT_EQ(ShellExecute(HWND(), c.verb, c.file.c_str(), c.parameters, folder.c_str(), SW_SHOWNORMAL), c.result);
        // ShellTargetUrl is given neither the verb nor the parameters, so it is asked just for the
        // cases where the file itself is the reason for the refusal. "page one.html" with the verb
        // "print" is left out, since the file alone would be acceptable.
        if (c.parameters == nullptr && std::string(c.verb) == "open") {
            EXPECT_EQ(ShellTargetUrl(c.file.c_str(), folder.c_str()), "");
        }
    }
    EXPECT_FALSE(ShellOpenUrl("page one.html"));   // a path is no URL
    EXPECT_FALSE(ShellOpenUrl(nullptr));
    EXPECT_TRUE(m_opened.empty());
}

TEST(ShellDdeTest, ClientInitialisesButFindsNoServer)
{
    DWORD instance = 0;
    ASSERT_EQ(DdeInitialize(&instance, nullptr, APPCMD_CLIENTONLY | CBF_SKIP_ALLNOTIFICATIONS, 0), DMLERR_NO_ERROR);
    EXPECT_NE(instance, 0u);
    HSZ service = DdeCreateStringHandle(instance, "NETSCAPE", CP_WINANSI);
    HSZ topic = DdeCreateStringHandle(instance, "WWW_OpenURL", CP_WINANSI);
    ASSERT_NE(service, nullptr);
    ASSERT_NE(topic, nullptr);

    EXPECT_EQ(DdeConnect(instance, service, topic, nullptr), nullptr);
    EXPECT_EQ(DdeGetLastError(instance), DMLERR_NO_CONV_ESTABLISHED);
    // Starts at 1 so that the 0 expected below shows that the call wrote to it.
    DWORD result = 1;
    // The failed connect gave no conversation, so the request is made with a null one.
    EXPECT_EQ(DdeClientTransaction(nullptr, 0, nullptr, topic, CF_TEXT, XTYP_REQUEST, 5000, &result), nullptr);
    EXPECT_EQ(result, 0u);

    EXPECT_TRUE(DdeFreeStringHandle(instance, topic));
    EXPECT_TRUE(DdeFreeStringHandle(instance, service));
    EXPECT_TRUE(DdeUninitialize(instance));
    // The instance ended with the call above, so ending it again fails.
    EXPECT_FALSE(DdeUninitialize(instance));
    EXPECT_EQ(DdeCreateStringHandle(instance, "X", CP_WINANSI), nullptr) << "instance already ended";
}

}   // namespace
