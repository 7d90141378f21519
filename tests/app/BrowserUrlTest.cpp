#include <gtest/gtest.h>

#include <string>

#include "app/BrowserUrl.h"
#include "app/RegistryHelpers.h"

namespace {

TEST(BrowserUrlTest, LocalPageUrlEncodesEveryByteOfThePathThatIsNotPlainText)
{
    struct Case {
        const char* folder;
        const char* file;
        const char* url;
    } cases[] = {
        {"/opt/vocatrix/system/", "InternetFrame.html", "file:///opt/vocatrix/system/InternetFrame.html"},
        {"/home/pat/Career Office/system/", "InternetFrame.html",
         "file:///home/pat/Career%20Office/system/InternetFrame.html"},
        // The file system's UTF-8 bytes as they stand: "Bureau d'Orientation é".
        {"/srv/Bureau d'Orientation \xC3\xA9/system/", "page.html",
         "file:///srv/Bureau%20d%27Orientation%20%C3%A9/system/page.html"},
        // Bytes that would start a query, a fragment or an escape.
        {"/data/50% #1?/", "a&b=c.html", "file:///data/50%25%20%231%3F/a%26b%3Dc.html"},
        {"/x/", "\"quoted\"<tag>.html", "file:///x/%22quoted%22%3Ctag%3E.html"},
        // Only an absolute path makes a file URL.
        {"system/", "InternetFrame.html", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + c.file);
        EXPECT_EQ(MakeLocalPageUrl(c.folder, c.file), c.url);
        if (*c.url) {
            EXPECT_TRUE(IsOpenableUrl(MakeLocalPageUrl(c.folder, c.file)));
        }
    }
}

TEST(BrowserUrlTest, HandbookUrlJoinsBaseAndPathAsTheyStandAndEncodesWhatABrowserCannotTake)
{
    struct Case {
        const char* base;
        const char* path;
        const char* url;
    } cases[] = {
        {"http://www.example.org/ooh/", "ocos001.htm", "http://www.example.org/ooh/ocos001.htm"},
        // No separator added or removed.
        {"http://www.example.org/ooh", "ocos001.htm", "http://www.example.org/oohocos001.htm"},
        {"http://www.example.org/ooh/", "/ocos001.htm", "http://www.example.org/ooh//ocos001.htm"},
        {"https://h.example/ooh/", "Career Counselors.htm", "https://h.example/ooh/Career%20Counselors.htm"},
        // Windows-1252 text: e acute (0xE9) and the euro sign (0x80) go as UTF-8.
        {"http://h.example/", "caf\xE9-\x80.htm", "http://h.example/caf%C3%A9-%E2%82%AC.htm"},
        // Escapes already present stay; a lone percent does not.
        {"http://h.example/", "a%20b%zz%", "http://h.example/a%20b%25zz%25"},
        // The URL's own delimiters stay; what would end the page's quoted
        // attribute or tag does not.
        {"http://h.example/find?", "q=a&b=c#top", "http://h.example/find?q=a&b=c#top"},
        {"http://h.example/", "x\"><script>.htm", "http://h.example/x%22%3E%3Cscript%3E.htm"},
        {"http://h.example/", "tab\there\r\n", "http://h.example/tab%09here%0D%0A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.base) + c.path);
        EXPECT_EQ(MakeHandbookUrl(c.base, c.path), c.url);
    }
}

TEST(BrowserUrlTest, OnlyHttpHttpsAndFileUrlsAreOpenable)
{
    struct Case {
        const char* url;
        bool openable;
    } cases[] = {
        {"http://h.example/a", true},
        {"HTTPS://h.example/a", true},
        {"file:///opt/a.html", true},
        {"javascript:alert(1)", false},
        {"vbscript:x", false},
        {"data:text/html,<b>x</b>", false},
        {"ftp://h.example/a", false},
        {"mailto:someone@h.example", false},
        {"sh -c 'rm -rf ~'", false},
        {"/opt/a.html", false},
        {"httpx://h.example/", false},
        {"", false},
        {"http://h.example/a b", false},        // not encoded
        {"http://h.example/\xC3\xA9", false},   // not encoded
        {"http://h.example/a\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsOpenableUrl(c.url), c.openable ? TRUE : FALSE);
    }
    EXPECT_FALSE(IsOpenableUrl(nullptr));
    // A handbook base of another scheme gives no address at all.
    EXPECT_EQ(MakeHandbookUrl("javascript:alert(", "1)"), "");
    EXPECT_EQ(MakeHandbookUrl("ftp://h.example/", "a.htm"), "");
    EXPECT_EQ(MakeHandbookUrl("", "ocos001.htm"), "");
}

class HandbookInstallationTest : public ::testing::Test {
protected:
    void SetUp() override { RegResetForTests(); }
    void TearDown() override
    {
        EXPECT_EQ(RegCountOpenKeys(), 0);
        RegResetForTests();
    }
};

TEST_F(HandbookInstallationTest, HandbookUrlComesFromTheInstallationsBaseAddress)
{
    CString url = "stale";
    EXPECT_FALSE(GetHandbookUrl("ocos001.htm", url));
    EXPECT_EQ(url, "");

    ASSERT_TRUE(WriteRegString("Installation", "Url_OOH", "http://www.example.org/ooh/", TRUE));
    ASSERT_TRUE(GetHandbookUrl("oco s001.htm", url));
    EXPECT_EQ(url, "http://www.example.org/ooh/oco%20s001.htm");

    // A base of more than 255 characters counts as missing.
    const std::string longBase = "http://h.example/" + std::string(255 - 17 + 1, 'a');
    ASSERT_TRUE(WriteRegString("Installation", "Url_OOH", longBase.c_str(), TRUE));
    EXPECT_FALSE(GetHandbookUrl("x.htm", url));

    ASSERT_TRUE(WriteRegString("Installation", "Url_OOH", "javascript:void(", TRUE));
    EXPECT_FALSE(GetHandbookUrl("0)", url));
    EXPECT_EQ(url, "");
}

}   // namespace
