// The help viewer: the context maps, opening topics by context and by
// request, following links only inside the help folder, back and forward,
// a topic the folder lacks, and the one window that the quit request
// closes and the next request opens again.
#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <string>

#include "platform/ui/core/WinApp.h"
#include "platform/ui/help/HelpMap.h"
#include "platform/ui/help/HelpViewer.h"
#include "tests/support/TempDir.h"

namespace {

// WriteAll takes bytes, so the text is copied into a byte vector first.
void WriteText(const std::string& path, const std::string& text)
{
    TempDir::WriteAll(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Each page gets its own title because the viewer puts it after the caption in the window title
// and returns it from GetTopicTitle.
std::string Topic(const char* title, const std::string& body)
{
    return std::string("<html><head><title>") + title + "</title></head><body>" + body + "</body></html>";
}

}   // namespace

TEST(HelpMapTest, ReadsContextsInDecimalAndHexAndKeepsTheFirstOfTwo)
{
    // A line that does not fit is dropped and the lines after it are still read. 0x100000000 is
    // one more than a DWORD holds; cut to 32 bits it would become context 0, as would "0x" without
    // digits, so the lookup of 0 below catches both.
    CHelpMap map;
    map.Parse("# the main screen\r\n"
              "0x2030E main.html\r\n"
              "\n"
              "163\tsyntax.html   # the search text\n"
              "0X1e140 about.html\n"
              "163 other.html\n"
              "0x oops.html\n"
              "12 two words.html\n"
              "-5 minus.html\n"
              "abc letters.html\n"
              "0x100000000 toolarge.html\n"
              "017 decimal.html\n"
              "99\n");
    // A second Parse adds to the same map: 0x2030E keeps main.html from the first call, while 200
    // is new and is taken.
    map.Parse("0x2030E later.html\n200 later.html\n");
    // 017 is found as 17, so a leading zero does not mean octal, which would give 15. Find answers
    // an empty name for a context without a topic.
    const struct {
        DWORD context;
        const char* topic;
    } cases[] = {
        {0x2030E, "main.html"},
        {163, "syntax.html"},
        {0x1E140, "about.html"},
        {17, "decimal.html"},
        {200, "later.html"},
        {0, ""},
        {12, ""},
        {99, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        EXPECT_EQ(map.Find(c.context), c.topic);
    }
}

class HelpViewerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The pages and maps are written before InstallHelpViewer, so the viewer finds them
        // however early it reads the folder.
        std::filesystem::create_directories(m_dir.File("help"));
        WriteText(m_dir.File("help/contents.html"), Topic("Contents", "<a href=\"a.html\">A</a>"));
        WriteText(m_dir.File("help/a.html"),
                  Topic("Topic A", "<a href=\"b.html\">B</a> <a href=\"../outside.html\">out</a>"));
        WriteText(m_dir.File("help/b.html"), Topic("Topic B", "<p id=\"end\">B</p>"));
        WriteText(m_dir.File("outside.html"), Topic("Outside", ""));
        // Context 0x20010 stands in both maps with different topics, and the first test expects
        // the one from one.map.
        WriteText(m_dir.File("help/one.map"), "0x20010 a.html\n");
        WriteText(m_dir.File("help/two.map"), "0x20011 b.html\n0x20010 b.html\n");
        InstallHelpViewer(m_dir.File("help").c_str(), "Program Help");
    }
    // The last test has already removed the viewer when this runs, so a second removal must do no
    // harm.
    void TearDown() override { RemoveHelpViewer(); }

    CWinApp m_app;
    TempDir m_dir;
};

TEST_F(HelpViewerTest, ContextsOpenTheirTopicsAndLinksLeadOnlyToTopicsOfTheFolder)
{
    m_app.WinHelp(0x20010, HELP_CONTEXT);
    CHelpViewer* viewer = GetHelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->IsOpen());
    EXPECT_EQ(viewer->GetTopic(), "a.html");   // the first map that names it
    EXPECT_EQ(viewer->GetWindow()->windowTitle().toStdString(), "Program Help - Topic A");

    EXPECT_TRUE(viewer->FollowLink("b.html"));
    EXPECT_EQ(viewer->GetTopic(), "b.html");
    EXPECT_TRUE(viewer->FollowLink("#end"));
    EXPECT_EQ(viewer->GetTopic(), "b.html");
    // outside.html does exist on disk, so this link is refused for where it leads; missing.html
    // would lie inside the folder but has no file.
    EXPECT_FALSE(viewer->FollowLink("../outside.html"));
    EXPECT_FALSE(viewer->FollowLink("missing.html"));
    EXPECT_FALSE(viewer->FollowLink("https://www.bls.gov/ooh/"));
    EXPECT_EQ(viewer->GetTopic(), "b.html");

    // One step back reaches a.html, so neither the jump to #end nor the three refused links left
    // an entry in the history.
    EXPECT_TRUE(viewer->Back());
    EXPECT_EQ(viewer->GetTopic(), "a.html");
    EXPECT_TRUE(viewer->Forward());
    EXPECT_EQ(viewer->GetTopic(), "b.html");
    EXPECT_FALSE(viewer->Forward());

    // A context no map names opens the contents.
    m_app.WinHelp(0x20999, HELP_CONTEXT);
    EXPECT_EQ(viewer->GetTopic(), "contents.html");
}

TEST_F(HelpViewerTest, RequestsOpenTheirPagesInOneWindowThatQuitCloses)
{
    m_app.WinHelp(0, HELP_FINDER);
    CHelpViewer* viewer = GetHelpViewer();
    ASSERT_NE(viewer, nullptr);
    QWidget* window = viewer->GetWindow();
    EXPECT_EQ(viewer->GetTopic(), "contents.html");

    // The folder has no index: a page says so.
    m_app.WinHelp(0, HELP_INDEX);
    // The page for a missing topic has a title but an empty topic name, which tells it from a real
    // page.
    EXPECT_EQ(viewer->GetTopic(), "");
    EXPECT_EQ(viewer->GetTopicTitle(), "Topic not found");
    EXPECT_TRUE(viewer->IsOpen());
    m_app.WinHelp(0, HELP_FINDER);
    EXPECT_EQ(viewer->GetTopic(), "contents.html");
    EXPECT_EQ(viewer->GetTopicTitle(), "Contents");

    m_app.WinHelp(0, HELP_QUIT);
    // Quit closes the window but keeps the viewer, so the pointer fetched at the start is still
    // used below.
    EXPECT_FALSE(viewer->IsOpen());
    // 0x20011 stands in two.map alone, so this also shows that the second map is read.
    m_app.WinHelp(0x20011, HELP_CONTEXT);
    EXPECT_TRUE(viewer->IsOpen());
    EXPECT_EQ(viewer->GetTopic(), "b.html");
    EXPECT_EQ(viewer->GetWindow(), window);

    // The old viewer pointer must not be used from here on; the test asks GetHelpViewer again
    // instead.
    RemoveHelpViewer();
    EXPECT_EQ(GetHelpViewer(), nullptr);
    m_app.WinHelp(0x20011, HELP_CONTEXT);   // nothing opens
}
