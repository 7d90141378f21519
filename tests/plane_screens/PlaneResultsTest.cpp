// The Plane Flight results in their frame, worked through the mouse: the
// numbers start beside the seat choices, a number dropped on a type that
// carries another picks that one up under the mouse until the next
// release, a short press changes nothing; File Save stores the seat
// choices, then the magazine order, without Cancel; the interests dialog
// reorders the interests; the cursors and where the tips point.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <functional>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "app/screens/TestLauncher.h"
#include "framework/PointingCursor.h"
#include "framework/Sprite.h"
#include "framework/TipGuide.h"
#include "plane/Magazine.h"
#include "plane/screens/InterestsDlg.h"
#include "plane/screens/IntroViewPlane.h"
#include "plane/screens/MagChoice.h"
#include "plane/screens/PlaneArtwork.h"
#include "plane/screens/PlaneFrame.h"
#include "plane/screens/PlaneResults.h"
#include "plane/screens/PlaneScreens.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/PlaneIds.h"
#include "tests/framework/ComponentFrameHost.h"
#include "tests/plane/PlaneImage.h"
#include "tests/support/ListDrag.h"

namespace {

using namespace planetest;

// The record of each type on the picture.
enum { kConventional = 0, kEnterprising = 1, kSocial = 2, kArtistic = 3, kInvestigative = 4, kRealistic = 5 };

class PlaneResultsTest : public testing::Test {
protected:
    PlaneResultsTest()
    {
        RegisterPlaneScreens();
        CTestLauncher::RegisterResources();
    }

    // Artistic, Social, Investigative chosen; every tip seen.
    static PlaneImage Image()
    {
        PlaneImage image;
        image.tips = {0, 0, 0};
        image.seats = {93, 94, 92};
        return image;
    }
    CPlaneResults* OpenResults(const PlaneImage& image = Image())
    {
        TempDir::WriteAll(m_host.File("plane.dat"), image.Build());
        m_frame = m_host.Open<CPlaneFrame>(IDR_PLANE_FRAME, RUNTIME_CLASS(CPlaneResults));
        harness::DeliverPosted();
        return Results();
    }
    CPlaneResults* Results() const
    {
        return m_frame ? dynamic_cast<CPlaneResults*>(m_frame->GetActiveView()) : nullptr;
    }
    CWnd* Picture() const { return Results()->GetPictureWnd(); }
    static CPoint NumberAt(int record) { return CPlaneResults::kNumberRects[record].CenterPoint(); }
    static CPoint LabelAt(int record) { return CPlaneResults::kLabelRects[record].CenterPoint(); }
    std::vector<int> Placed() const
    {
        std::vector<int> placed;
        for (int i = 0; i < CPlaneResults::kRecords; ++i)
            placed.push_back(Results()->GetRecord(i).placed);
        return placed;
    }
    // Closes the frame by its command; nothing is left to ask about.
    void CloseFrame()
    {
        harness::SendCommand(m_frame, ID_PLANE_CLOSE);
        harness::DeliverPosted();
        m_frame = nullptr;
    }
    static CPoint SpritePos(const CSprite* sprite) { return CPoint(sprite->GetX(), sprite->GetY()); }

    harness::CScriptedMessageBoxes m_boxes;
    ComponentFrameHost m_host;
    CPlaneFrame* m_frame = nullptr;
};

TEST_F(PlaneResultsTest, TheNumbersStandBesideTheSeatChoicesOrNowhere)
{
    struct Case {
        const char* name;
        std::array<unsigned, 3> seats;
        std::vector<int> placed;   // per record
        const char* prompt;        // in the prompt's text
    };
    const Case cases[] = {
        {"three choices",
         {93, 94, 92},
         {-1, -1, 1, 0, 2, -1},
         "Your Occupational Personality Code is:   "
         "{\\ul A}rtistic {\\ul S}ocial {\\ul I}nvestigative "},
        {"a choice missing",
         {93, 97, 92},
         {-1, -1, -1, -1, -1, -1},
         "You have not yet defined your Occupational Personality Code "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaneImage image = Image();
        image.seats = c.seats;
        CPlaneResults* results = OpenResults(image);
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->GetHelpID(), 803);
        EXPECT_EQ(Placed(), c.placed);
        EXPECT_NE(std::string(results->BuildCodeRtf()).find(c.prompt), std::string::npos);
        for (int record = 0; record < CPlaneResults::kRecords; ++record)
            if (const int number = c.placed[static_cast<std::size_t>(record)]; number >= 0) {
                EXPECT_EQ(SpritePos(results->GetNumberSprite(number)), CPlaneResults::kNumberRects[record].TopLeft());
            }
        // The button at the picture's top-right corner, level with the
        // top type's name.
        CRect button;
        results->GetInterestsButton().GetWindowRect(&button);
        CRect picture;
        Picture()->GetWindowRect(&picture);
        EXPECT_TRUE(results->GetInterestsButton().IsWindowVisible());
        EXPECT_EQ(button.right, picture.right - 1);
        EXPECT_EQ(button.top, picture.top + CPlaneResults::kLabelRects[kRealistic].top);
        m_frame->GetExercise().m_bSeatsChanged = FALSE;
        CloseFrame();
    }
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(PlaneResultsTest, ANumberDroppedOnAnotherPicksThatOneUpUntilTheNextRelease)
{
    CPlaneResults* results = OpenResults();
    ASSERT_NE(results, nullptr);
    // Number 2 (on Social) onto Artistic, which carries number 1.
    const CPoint drop = LabelAt(kArtistic);
    harness::Drag(Picture(), NumberAt(kSocial), drop, 6);
    EXPECT_EQ(Placed(), (std::vector<int>{-1, -1, -1, 1, 2, -1}));
    EXPECT_TRUE(m_frame->GetExercise().m_bSeatsChanged);
    EXPECT_EQ(SpritePos(results->GetNumberSprite(1)), CPlaneResults::kNumberRects[kArtistic].TopLeft());
    // Number 1 hangs under the mouse, centred 30 pixels below the drop.
    EXPECT_TRUE(results->IsDragging());
    EXPECT_EQ(results->GetSelectedNumber(), 0);
    const CSprite* one = results->GetNumberSprite(0);
    EXPECT_EQ(one->GetZ(), 0);
    // Its centre: half a number left of the drop and 30 pixels below,
    // less half a number.
    EXPECT_EQ(CPoint(one->GetX() + one->GetWidth() / 2, one->GetY() + one->GetHeight() / 2),
              CPoint(drop.x - one->GetWidth() / 2, drop.y + 30 - one->GetHeight() / 2));
    int choices[3] = {};
    results->GetTypeChoices(choices);
    EXPECT_EQ(choices[0], ATTR_NONE);

    // The next click places it on the nearest type, Social.
    harness::Click(Picture(), LabelAt(kSocial) + CPoint(0, 10));
    EXPECT_FALSE(results->IsDragging());
    EXPECT_EQ(Placed(), (std::vector<int>{-1, -1, 0, 1, 2, -1}));
    EXPECT_EQ(SpritePos(one), CPlaneResults::kNumberRects[kSocial].TopLeft());
    EXPECT_EQ(one->GetZ(), CPlaneResults::kNumberZ);
    results->GetTypeChoices(choices);
    EXPECT_EQ(std::vector<int>(choices, choices + 3), (std::vector<int>{94, 93, 92}));
    EXPECT_NE(std::string(results->BuildCodeRtf()).find("{\\ul S}ocial {\\ul A}rtistic {\\ul I}nvestigative "),
              std::string::npos);

    // A press released within 3 pixels moves nothing.
    m_frame->GetExercise().m_bSeatsChanged = FALSE;
    harness::Drag(Picture(), NumberAt(kInvestigative), NumberAt(kInvestigative) + CPoint(2, -2), 2);
    EXPECT_EQ(Placed(), (std::vector<int>{-1, -1, 0, 1, 2, -1}));
    EXPECT_EQ(SpritePos(results->GetNumberSprite(2)), CPlaneResults::kNumberRects[kInvestigative].TopLeft());
    EXPECT_FALSE(results->IsDragging());
    EXPECT_EQ(results->GetSelectedNumber(), -1);
    EXPECT_FALSE(m_frame->GetExercise().m_bSeatsChanged);
    EXPECT_EQ(m_boxes.Count(), 0);
}

// File Save is enabled on the results while either half has unsaved
// changes; it stores the seat choices, then the magazine order, and its
// questions offer no Cancel.
TEST_F(PlaneResultsTest, FileSaveStoresTheSeatsThenTheMagazinesWithoutCancel)
{
    ASSERT_NE(OpenResults(), nullptr);
    // The account holds both lists already, so each save asks.
    const RatingItem interest[] = {{81, 2}};
    const RatingItem code[] = {{91, 2}};
    m_host.GetAccount()->m_Interests.SetItems(interest, 1);
    m_host.GetAccount()->m_OccCode.SetItems(code, 1);

    harness::Drag(Picture(), NumberAt(kInvestigative), LabelAt(kRealistic), 6);
    CPlaneExercise& exercise = m_frame->GetExercise();
    std::swap(exercise.m_Magazines[0], exercise.m_Magazines[1]);
    exercise.m_bMagazinesChanged = TRUE;
    EXPECT_EQ(harness::UpdateCommand(m_frame, ID_PLANE_SAVE).m_bEnabled, TRUE);

    m_boxes.Expect("seat", IDYES);
    m_boxes.Expect("magazine", IDYES);
    harness::SendCommand(m_frame, ID_PLANE_SAVE);
    harness::DeliverPosted();
    ASSERT_EQ(m_boxes.Count(), 2);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    for (const auto& box : m_boxes.Boxes())
        EXPECT_EQ(box.type & 0xF, static_cast<UINT>(MB_YESNO)) << box.text.GetString();

    PlaneImage expected = Image();
    expected.seats = {93, 94, 91};
    std::swap(expected.rows[0], expected.rows[1]);
    EXPECT_EQ(TempDir::ReadAll(m_host.File("plane.dat")), expected.Build());
    EXPECT_STREQ(m_host.GetAccount()->m_strOccCodeLetters.GetString(), "ASR");
    EXPECT_EQ(m_host.GetAccount()->m_Interests.GetItem(0).id, 85);
    EXPECT_FALSE(exercise.m_bSeatsChanged);
    EXPECT_FALSE(exercise.m_bMagazinesChanged);
    EXPECT_EQ(harness::UpdateCommand(m_frame, ID_PLANE_SAVE).m_bEnabled, FALSE);
}

// The interests dialog: only the "did not complete" text while the rack's
// tips were never seen; a drag in the list, before the rack was ever
// shown, reorders the exercise's table, and the rack shows that order.
TEST_F(PlaneResultsTest, TheInterestsDialogReordersTheTableBeforeTheRackIsBuilt)
{
    struct Case {
        const char* name;
        unsigned rackTip;
        int lines;
    };
    for (const Case& c : {Case{"rack not done", 1, 0}, Case{"rack done", 0, 10}}) {
        SCOPED_TRACE(c.name);
        PlaneImage image = Image();
        image.tips = {c.rackTip, 0, 0};
        CPlaneResults* results = OpenResults(image);
        ASSERT_NE(results, nullptr);
        std::vector<std::string> lines;
        harness::CScriptedDialogs dialogs;
        dialogs.AnswerOnce(IDD_PLANE_INTERESTS, [&](CDialog& shown) {
            auto& dialog = static_cast<CInterestsDlg&>(shown);
            CReorderListBox& list = dialog.GetList();
            lines = list_drag::Lines(list);
            if (list.GetCount() == 10) {
                // Arts (line 1) dropped on line 3.
                list_drag::PostDrag(list, 0, list, list_drag::LineCentre(list, 2));
                list_drag::Deliver();
                lines = list_drag::Lines(list);
            }
            dialog.OnOK();
            return IDOK;
        });
        CButton& button = results->GetInterestsButton();
        CRect rect;
        button.GetClientRect(&rect);
        harness::Click(&button, rect.CenterPoint());
        ASSERT_EQ(dialogs.OpenCount(IDD_PLANE_INTERESTS), 1);
        ASSERT_EQ(static_cast<int>(lines.size()), c.lines);
        if (c.lines == 0) {
            EXPECT_FALSE(m_frame->GetExercise().m_bMagazinesChanged);
        } else {
            EXPECT_EQ(lines[0], "  1.\tPlants and Animals...");
            EXPECT_EQ(lines[2], "  3.\tArts...");
            EXPECT_EQ(lines[9], "10.\tTechnology...");
            EXPECT_TRUE(m_frame->GetExercise().m_bMagazinesChanged);
            EXPECT_EQ(m_frame->GetExercise().m_Magazines[0].interest, 85);
            EXPECT_EQ(m_frame->GetExercise().m_Magazines[1].interest, 87);
            EXPECT_EQ(m_frame->GetExercise().m_Magazines[2].interest, 81);
            // The rack, built now, shows the new order.
            m_frame->GoToView(RUNTIME_CLASS(CMagChoice));
            harness::DeliverPosted();
            auto* rack = dynamic_cast<CMagChoice*>(m_frame->GetActiveView());
            ASSERT_NE(rack, nullptr);
            EXPECT_EQ(rack->GetMagazine(0)->m_nInterest, 85);
            EXPECT_EQ(rack->GetMagazine(2)->m_nInterest, 81);
        }
        m_frame->GetExercise().m_bMagazinesChanged = FALSE;
        m_frame->GetExercise().m_bSeatsChanged = FALSE;
        CloseFrame();
    }
}

TEST_F(PlaneResultsTest, TheHandShowsOverTypeNamesAndTheDragCursorOverPlacedNumbers)
{
    ASSERT_TRUE(RegisterPointingCursor());
    ASSERT_NE(OpenResults(), nullptr);
    const HCURSOR hand = AfxLoadCursor(IDC_POINTING_HAND);
    const HCURSOR drag = AfxLoadCursor(IDC_PLANE_DRAG);
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(drag, nullptr);
    const struct {
        const char* name;
        CPoint point;
        HCURSOR cursor;
    } cases[] = {
        {"a type's name", LabelAt(kConventional), hand},
        {"a placed number", NumberAt(kArtistic), drag},
        {"a type's number place, empty", NumberAt(kConventional), nullptr},
        {"the picture elsewhere", CPoint(300, 200), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetCursor(nullptr);
        harness::MoveMouse(Picture(), c.point);
        if (c.cursor) {
            EXPECT_EQ(GetCursor(), c.cursor);
        } else {
            EXPECT_NE(GetCursor(), hand);
            EXPECT_NE(GetCursor(), drag);
        }
    }
}

// The tips point at the code's prompt, at the first placed number and its
// type's name in the order Conventional, Realistic, Enterprising,
// Investigative (those on the right from the other side), and at the
// interests button; all on the screen.
TEST_F(PlaneResultsTest, TheTipsPointAtThePromptTheFirstPlacedTypeAndTheButton)
{
    struct Case {
        const char* name;
        std::array<unsigned, 3> seats;
        int record;   // whose number and name the tips point at; -1 none
        int direction;
    };
    const Case cases[] = {
        {"Conventional placed", {96, 93, 94}, kConventional, 0},
        {"Realistic before Enterprising", {95, 94, 91}, kRealistic, 0},
        {"Enterprising", {94, 95, 93}, kEnterprising, 0},
        {"Investigative, from the right", {93, 94, 92}, kInvestigative, 2},
        {"no code", {93, 97, 92}, -1, 0},
    };
    const auto onScreen = [this](const CRect& r) {
        CRect rect = r;
        Picture()->ClientToScreen(&rect);
        return rect;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaneImage image = Image();
        image.tips = {0, 0, 1};   // the results' tour starts when they are shown
        image.seats = c.seats;
        TempDir::WriteAll(m_host.File("plane.dat"), image.Build());
        m_frame = m_host.Open<CPlaneFrame>(IDR_PLANE_FRAME, RUNTIME_CLASS(CIntroViewPlane));
        ASSERT_NE(m_frame, nullptr);
        m_frame->GoToView(RUNTIME_CLASS(CPlaneResults), FALSE);
        harness::DeliverPosted();
        CPlaneResults* results = Results();
        ASSERT_NE(results, nullptr);
        ASSERT_NE(results->GetTipGuide(), nullptr);
        ASSERT_TRUE(results->GetTipGuide()->IsActive());
        const TipEntry* tips = results->GetTips();

        CRect prompt;
        results->GetPrompt().GetWindowRect(&prompt);
        EXPECT_EQ(CPoint(tips[0].x, tips[0].y), CPoint(prompt.left + (prompt.Width() / 3) * 2 - 10, prompt.bottom + 5));
        EXPECT_EQ(tips[0].direction, 2);

        EXPECT_EQ(tips[1].text != nullptr, c.record >= 0);
        const CRect name = onScreen(CPlaneResults::kLabelRects[c.record >= 0 ? c.record : kConventional]);
        EXPECT_EQ(CPoint(tips[2].x, tips[2].y), CPoint(name.CenterPoint().x, name.bottom));
        EXPECT_EQ(tips[2].direction, c.direction);
        if (c.record >= 0) {
            const CRect number = onScreen(CPlaneResults::kNumberRects[c.record]);
            EXPECT_EQ(CPoint(tips[1].x, tips[1].y), CPoint(number.CenterPoint().x, number.bottom));
            EXPECT_EQ(tips[1].direction, c.direction);
        }

        CRect button;
        results->GetInterestsButton().GetWindowRect(&button);
        EXPECT_EQ(CPoint(tips[3].x, tips[3].y), CPoint(button.CenterPoint().x, button.bottom));
        EXPECT_EQ(tips[3].direction, 2);
        m_frame->GetExercise().m_bSeatsChanged = FALSE;
        CloseFrame();
    }
    EXPECT_EQ(m_boxes.Count(), 0);
}

}   // namespace
