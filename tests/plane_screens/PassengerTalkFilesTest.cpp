#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app/AppPaths.h"
#include "framework/RichTextCtrl.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/frames/ScrollView.h"
#include "platform/ui/harness/TestHarness.h"
#include "vocabulary/AttrTables.h"

namespace fs = std::filesystem;

namespace {

class PassengerTalkFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_oldFolder = GetProgramFolder();
        SetProgramFolder(VX_BINARY_DIR);
        ASSERT_TRUE(m_host.Create("host", WS_POPUP | WS_VISIBLE, RECT{0, 0, 400, 400}, nullptr));
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        harness::DeliverPosted();
        CMessageQueue::TakeQuit();
        SetProgramFolder(m_oldFolder.c_str());
    }

    std::string m_oldFolder;
    CWnd m_host;
};

}   // namespace

// Each row's conversation: in the build's system folder, read by the rich
// text control as RTF, a real exchange between the row's two passengers,
// longer than the conversation dialog's text area shows at once, and its
// end reachable by scrolling.
TEST_F(PassengerTalkFilesTest, EachRowHasAConversationBetweenItsTwoPassengers)
{
    const struct {
        const char* file;
        const char* first;
        const char* second;
    } talks[] = {
        {"RealistTalk.rtf", "Engineer:", "Forester:"},
        {"InvestTalk.rtf", "Researcher:", "Anthropologist:"},
        {"ArtistTalk.rtf", "Author:", "Designer:"},
        {"SocialTalk.rtf", "Teacher:", "Counselor:"},
        {"EnterpTalk.rtf", "Entrepreneur:", "Sales Executive:"},
        {"ConventTalk.rtf", "Accountant:", "Technician:"},
    };
    for (const auto& t : talks) {
        SCOPED_TRACE(t.file);
        EXPECT_TRUE(fs::is_regular_file(fs::path(VX_BINARY_DIR) / "system" / t.file));
        CRichTextCtrl ctrl;
        // The dialog's text area: 182 x 192 dialog units.
        ASSERT_TRUE(ctrl.Create(RECT{0, 0, 273, 312}, &m_host, 0));
        ASSERT_TRUE(ctrl.LoadRtfFile(t.file, SC_OFFWHITE));
        const std::string text = ctrl.GetText().GetString();
        EXPECT_GT(text.size(), 1500u);
        EXPECT_EQ(text.find_first_of("\\{}"), std::string::npos) << "RTF left in the text";
        int turns[2] = {0, 0};
        for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) {
            turns[0] += text.compare(at + 2, std::strlen(t.first), t.first) == 0;
            turns[1] += text.compare(at + 2, std::strlen(t.second), t.second) == 0;
        }
        EXPECT_GE(turns[0], 6);
        EXPECT_GE(turns[1], 6);
        EXPECT_EQ(ctrl.GetMoreTextShowCmd(), SW_SHOW);
        // Scrolled to the bottom, the end is in view and nothing lies below.
        ctrl.SendMessage(WM_VSCROLL, SB_BOTTOM);
        EXPECT_EQ(ctrl.GetMoreTextShowCmd(), SW_HIDE);
        int top = 0;
        int height = 0;
        ASSERT_TRUE(ctrl.GetLineExtent(ctrl.GetLineCount() - 1, &top, &height));
        RECT client{};
        ctrl.GetClientRect(&client);
        EXPECT_LE(top + height, client.bottom);
    }
}
