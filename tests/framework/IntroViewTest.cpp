// The introduction screens' base: the overflow rule.
#include <gtest/gtest.h>

#include "framework/IntroView.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/framework/IntroViewFixture.h"

namespace {

// One of the introduction dialogs of the framework's resources.
constexpr UINT kIntroDialogId = 802;

}   // namespace

// An introduction whose text is far too long for its placeholder.
class CIntroViewTestLong : public CIntroView {
    DECLARE_DYNCREATE(CIntroViewTestLong)
public:
    CIntroViewTestLong() : CIntroView(kIntroDialogId, LongText(), FALSE) {}
    int GetHelpID() override { return static_cast<int>(kIntroDialogId); }

    static const char* LongText()
    {
        static const CString text = [] {
            CString rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs22 ";
            for (int i = 0; i < 80; ++i)
                rtf += "A line of an introduction that goes on and on.\\par ";
            rtf += "}";
            return rtf;
        }();
        return text;
    }
};
IMPLEMENT_DYNCREATE(CIntroViewTestLong, CIntroView)

namespace {

TEST_F(IntroViewTest, TextTooLongForItsScreenIsReportedAndStaysScrollable)
{
    harness::CScriptedMessageBoxes boxes;
    boxes.Expect("Please notify Quorvane of introduction screen error #402", IDOK);
    CIntroView* view = Show(RUNTIME_CLASS(CIntroViewTestLong));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsTextOverflow());
    EXPECT_EQ(CountBoxesWith(boxes, "#402"), 1);
    EXPECT_EQ(boxes.PendingCount(), 0);
    EXPECT_TRUE(view->GetBodyText().IsVScrollBarShown());
}

}   // namespace
