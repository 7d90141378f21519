// The seat choice in its frame, driven by the harness's mouse events and
// timer messages: the cabin at rest, the numbers dragged onto seats, home
// and from seat to seat, the passengers' loops on the timer, the pop-ups,
// a conversation and the tour with the timer ticking under its dialog,
// the shading outside the talking row, the cursors, File Save and the
// timer following the frame's activation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/AppPaths.h"
#include "app/screens/TestLauncher.h"
#include "framework/DefinitionPopupDlg.h"
#include "framework/Sprite.h"
#include "plane/screens/IntroViewPlane.h"
#include "plane/screens/PassengerTalkDlg.h"
#include "plane/screens/PlaneArtwork.h"
#include "plane/screens/PlaneFrame.h"
#include "plane/screens/PlaneScreens.h"
#include "plane/screens/SeatChoice.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/PlaneIds.h"
#include "tests/framework/ComponentFrameHost.h"
#include "tests/plane/PlaneImage.h"
#include "tests/support/TempDir.h"

namespace {

using namespace planetest;

class SeatChoiceTest : public testing::Test {
protected:
    SeatChoiceTest() : m_oldFolder(GetProgramFolder())
    {
        RegisterPlaneScreens();
        CTestLauncher::RegisterResources();
        // The conversations are read from the build's system folder.
        SetProgramFolder(VX_BINARY_DIR);
    }
    ~SeatChoiceTest() override { SetProgramFolder(m_oldFolder.c_str()); }

    // The frame on the seat screen, the numbers where the file puts them.
    // The screen's own timer is taken away: the test sends the ticks.
    CSeatChoice* Open(std::array<unsigned, 3> seats = {97, 97, 97})
    {
        PlaneImage image;
        image.tips = {0, 0, 0};
        image.seats = seats;
        TempDir::WriteAll(m_host.File("plane.dat"), image.Build());
        m_frame = m_host.Open<CPlaneFrame>(IDR_PLANE_FRAME, RUNTIME_CLASS(CSeatChoice));
        if (!m_frame)
            return nullptr;
        m_view = m_frame->GetSeatView();
        if (m_view) {
            // The loops start again from their first step, on no timer.
            m_view->StopTimer();
            m_view->StartTimer();
            m_view->KillTimer(CSeatChoice::kTimerId);
        }
        return m_view;
    }

    CSeatScene& Scene() { return m_frame->GetSeatScene(); }
    CPoint InView(CPoint picture)
    {
        m_view->GetPictureWnd()->ClientToScreen(&picture);
        m_view->ScreenToClient(&picture);
        return picture;
    }
    void DragNumber(CPoint from, CPoint to) { ASSERT_TRUE(harness::Drag(m_view, InView(from), InView(to), 5)); }
    void Click(CPoint picture) { ASSERT_TRUE(harness::Click(m_view, InView(picture))); }
    void Tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            m_view->SendMessage(WM_TIMER, CSeatChoice::kTimerId);
    }
    static CString TextOf(CWnd* wnd)
    {
        CString text;
        if (wnd)
            wnd->GetWindowText(text);
        return text;
    }
    static bool Enabled(CWnd* frame, UINT id) { return harness::UpdateCommand(frame, id).m_bEnabled.value_or(FALSE); }
    std::array<int, 3> Choices() const
    {
        std::array<int, 3> choices{};
        m_view->GetSeatChoices(choices.data());
        return choices;
    }
    static CPoint HomeGrip(int marker) { return CSeatScene::kHomes[marker].hit.CenterPoint(); }
    static CPoint SeatCentre(int seat) { return CSeatScene::kSeats[seat].centre; }
    QImage Picture() { return harness::GrabClient(m_view->GetPictureWnd()); }

    std::string m_oldFolder;
    harness::CScriptedMessageBoxes m_boxes;
    harness::CScriptedDialogs m_dialogs;
    ComponentFrameHost m_host;
    CPlaneFrame* m_frame = nullptr;
    CSeatChoice* m_view = nullptr;
};

TEST_F(SeatChoiceTest, TheCabinShowsThePassengersAtRestAndTheNumbersWhereTheFileHasThem)
{
    // Number 1 on the Artistic seat, 2 on the Realistic one, 3 at home.
    ASSERT_NE(Open({93, 91, 97}), nullptr);
    ASSERT_TRUE(m_view->IsSceneReady());
    EXPECT_TRUE(m_view->IsTimerRunning());
    EXPECT_NE(m_view->GetBackgroundDIB(), nullptr);
    // 3 x 4 numbers, 3 overlays, 12 passengers.
    EXPECT_EQ(m_frame->GetSeatSprites().GetCount(), 27);

    const struct {
        int index;
        CPoint rest;
        int z;
    } passengers[] = {{0, {-9, 237}, 10}, {3, {171, 121}, 30}, {5, {170, 14}, 50}, {9, {529, 117}, 30}};
    for (const auto& p : passengers) {
        SCOPED_TRACE(p.index);
        CCellSprite* sprite = Scene().GetPassenger(p.index);
        EXPECT_EQ(CPoint(sprite->GetX(), sprite->GetY()), p.rest);
        EXPECT_EQ(sprite->GetZ(), p.z);
        EXPECT_EQ(sprite->GetRows(), 3);
        EXPECT_EQ(sprite->GetRow(), 0);   // the idle loop's first cel
    }

    EXPECT_EQ(Choices(), (std::array<int, 3>{93, 91, ATTR_NONE}));
    CSprite* right = Scene().GetRightSprite(0);
    EXPECT_EQ(CPoint(right->GetX(), right->GetY()), CPoint(485 - 23, 164 - 14));
    EXPECT_EQ(right->GetZ(), 34);
    CSprite* left = Scene().GetLeftSprite(1);
    EXPECT_EQ(CPoint(left->GetX(), left->GetY()), CPoint(142 - 23, 66 - 14));
    EXPECT_EQ(left->GetZ(), 44);
    EXPECT_FALSE(CSeatScene::IsShown(Scene().GetHomeSprite(0)));
    EXPECT_FALSE(CSeatScene::IsShown(Scene().GetLeftSprite(0)));
    CSprite* home = Scene().GetHomeSprite(2);
    EXPECT_EQ(CPoint(home->GetX(), home->GetY()), CPoint(289, 78));
    EXPECT_EQ(m_frame->GetSeatSprites().HitTest(300, 90), home);

    // The picture shows the number at home where the cabin alone does not.
    const QImage shown = Picture();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), QSize(621, 372));
}

TEST_F(SeatChoiceTest, NumbersDroppedOnSeatsTakeThemAndSendAnyNumberThereOrOnTheAisleHome)
{
    ASSERT_NE(Open(), nullptr);
    const struct {
        const char* name;
        int marker;
        CPoint from;
        CPoint to;
        std::array<int, 3> choices;
    } steps[] = {
        {"1 onto the Enterprising seat", 0, HomeGrip(0), SeatCentre(0), {95, 97, 97}},
        {"2 onto the Conventional seat", 1, HomeGrip(1), SeatCentre(1) + CPoint(20, -5), {95, 96, 97}},
        {"3 onto the aisle", 2, HomeGrip(2), CPoint(285, 164), {95, 96, 97}},
        {"3 nearer the seat than the aisle", 2, HomeGrip(2), CPoint(209, 67), {95, 96, 91}},
        {"2 onto the seat 1 holds: 1 goes home", 1, SeatCentre(1), SeatCentre(0), {97, 95, 91}},
        {"3 at a tie between seat and aisle goes home", 2, SeatCentre(2), CPoint(210, 67), {97, 95, 97}},
        {"1 onto the right aisle line", 0, HomeGrip(0), CPoint(350, 250), {97, 95, 97}},
        {"1 onto the Social seat", 0, HomeGrip(0), SeatCentre(5), {94, 95, 97}},
        {"2 from its seat onto the Investigative one", 1, SeatCentre(0), SeatCentre(3) + CPoint(-3, 4), {94, 92, 97}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        DragNumber(s.from, s.to);
        EXPECT_EQ(Choices(), s.choices);
        EXPECT_FALSE(m_view->IsDragging());
        EXPECT_EQ(m_view->GetSelectedMarker(), -1);
        EXPECT_FALSE(CSeatScene::IsShown(Scene().GetDragSprite(s.marker)));
        // Every number shows exactly one picture: at home or on its seat.
        for (int m = 0; m < 3; ++m) {
            SCOPED_TRACE(m);
            const int seat = m_view->GetMarkerSeat(m);
            EXPECT_EQ(CSeatScene::IsShown(Scene().GetHomeSprite(m)), seat < 0);
            EXPECT_EQ(CSeatScene::IsShown(Scene().GetLeftSprite(m)), seat >= 0 && seat < 3);
            EXPECT_EQ(CSeatScene::IsShown(Scene().GetRightSprite(m)), seat >= 3);
        }
    }
    EXPECT_TRUE(m_frame->GetExercise().m_bSeatsChanged);
    EXPECT_EQ(m_dialogs.OpenCount(IDD_PASSENGER_TALK), 0);
}

TEST_F(SeatChoiceTest, TheTimerStepsEveryIdleLoopAndRestartsAPairOnceBothEnded)
{
    ASSERT_NE(Open(), nullptr);
    // The Social pair: 70 and 62 steps; B talks from its 23rd step.
    CCellSprite* socialB = Scene().GetPassenger(11);
    Tick(22);
    EXPECT_EQ(socialB->GetRow(), 1);
    Tick(12);
    EXPECT_EQ(socialB->GetRow(), 0);
    // Past B's end it waits for A; then both start again from rest.
    Tick(70 - 34);
    EXPECT_FALSE(Scene().GetAnimator(11).IsRunning());
    EXPECT_TRUE(Scene().GetAnimator(10).IsRunning());
    for (int i = 0; i < 3 && !Scene().GetAnimator(11).IsRunning(); ++i)
        Tick();
    EXPECT_TRUE(Scene().GetAnimator(11).IsRunning());
    EXPECT_TRUE(Scene().GetAnimator(10).IsRunning());
    EXPECT_EQ(socialB->GetRow(), 0);

    // Stopping the timer puts everyone at rest.
    m_view->StopTimer();
    EXPECT_FALSE(m_view->IsTimerRunning());
    for (int i = 0; i < CSeatScene::kPassengerCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Scene().GetAnimator(i).IsRunning());
        EXPECT_EQ(Scene().GetPassenger(i)->GetRow(), 0);
    }
}

TEST_F(SeatChoiceTest, AClickOnAPassengerShowsWhoItIsAndOnASeatItsConversation)
{
    ASSERT_NE(Open({97, 97, 95}), nullptr);
    m_dialogs.AnswerOnce(CDefinitionPopupDlg::kTemplateId, IDOK);
    Click(CPoint(52, 150));   // the accountant
    EXPECT_EQ(m_dialogs.OpenCount(CDefinitionPopupDlg::kTemplateId), 1);
    EXPECT_NE(CSeatChoice::PassengerInfoRtf(0).Find("{\\b Occupation:}   Accountant\\par \\par "), -1);
    EXPECT_NE(CSeatChoice::PassengerInfoRtf(5).Find("volunteers as a \"Big Brother\", leads"), -1);

    // A vacant right-side seat: the dialog over the left half, Close only.
    std::vector<std::string> opened;
    CRect picture;
    m_view->GetPictureWnd()->GetWindowRect(&picture);
    auto answer = [&](CDialog& dialog) {
        auto& talk = static_cast<CPassengerTalkDlg&>(dialog);
        opened.push_back(talk.GetFileName().GetString());
        EXPECT_TRUE(m_view->IsConversationOpen());
        CRect rect;
        talk.GetWindowRect(&rect);
        if (talk.IsLeftSide())
            EXPECT_EQ(rect.left, picture.CenterPoint().x - 40);
        else
            EXPECT_EQ(rect.right, picture.CenterPoint().x + 44);
        EXPECT_FALSE(talk.GetDialogItem(IDC_STOP_LISTENING)->IsWindowVisible());
        EXPECT_EQ(TextOf(talk.GetDialogItem(IDOK)), CString("Close"));
        return IDCANCEL;
    };
    m_dialogs.AnswerOnce(IDD_PASSENGER_TALK, answer);
    Click(SeatCentre(4));
    // A press on a seated number that is let go where it was: a click.
    m_dialogs.AnswerOnce(IDD_PASSENGER_TALK, answer);
    ASSERT_TRUE(harness::Drag(m_view, InView(SeatCentre(0)), InView(SeatCentre(0) + CPoint(2, 1)), 1));
    EXPECT_EQ(opened, (std::vector<std::string>{"ArtistTalk.rtf", "EnterpTalk.rtf"}));
    EXPECT_EQ(m_view->GetMarkerSeat(2), 0);
    EXPECT_TRUE(CSeatScene::IsShown(Scene().GetLeftSprite(2)));
    EXPECT_FALSE(m_view->IsConversationOpen());
    EXPECT_FALSE(m_view->IsDragging());
    EXPECT_FALSE(m_dialogs.HadUnexpected());
    EXPECT_EQ(m_boxes.Count(), 0);   // every conversation was there to read
}

TEST_F(SeatChoiceTest, TheTourOpensTheSixConversationsInTurnWhileTheTimerKeepsTicking)
{
    ASSERT_NE(Open(), nullptr);
    std::vector<std::string> opened;
    int depth = 0;
    int maxDepth = 0;
    auto next = [&](CDialog& dialog) {
        auto& talk = static_cast<CPassengerTalkDlg&>(dialog);
        opened.push_back(talk.GetFileName().GetString());
        EXPECT_TRUE(talk.IsTour());
        EXPECT_TRUE(talk.GetDialogItem(IDC_STOP_LISTENING)->IsWindowVisible());
        EXPECT_EQ(TextOf(talk.GetDialogItem(IDOK)), CString("Next"));
        maxDepth = std::max(maxDepth, ++depth);
        // Ticks under the dialog: no other conversation opens. In the
        // first one (every loop at its first step) its row talks on and
        // the rest stand still.
        Tick(25);
        if (opened.size() == 1) {
            EXPECT_EQ(Scene().GetPassenger(0)->GetRow(), 1);
            EXPECT_EQ(Scene().GetPassenger(1)->GetRow(), 2);
            EXPECT_EQ(Scene().GetPassenger(11)->GetRow(), 0);   // would talk from step 23
        }
        --depth;
        return IDOK;
    };
    m_dialogs.AnswerAlways(IDD_PASSENGER_TALK, next);
    ASSERT_TRUE(harness::SendCommand(m_frame, ID_PLANE_READ_ALL));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(Enabled(m_frame, ID_PLANE_READ_ALL));
    for (int i = 0; i < 8; ++i)
        Tick();
    EXPECT_EQ(opened, (std::vector<std::string>{"EnterpTalk.rtf", "ConventTalk.rtf", "RealistTalk.rtf",
                                                "InvestTalk.rtf", "ArtistTalk.rtf", "SocialTalk.rtf"}));
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(m_view->GetTourPosition(), -1);
    EXPECT_TRUE(Enabled(m_frame, ID_PLANE_READ_ALL));

    // Stop Listening in the third ends the tour there.
    opened.clear();
    m_dialogs.AnswerOnce(IDD_PASSENGER_TALK, IDOK);
    m_dialogs.AnswerOnce(IDD_PASSENGER_TALK, IDOK);
    m_dialogs.AnswerOnce(IDD_PASSENGER_TALK, [&](CDialog& dialog) {
        harness::ClickControl(&dialog, IDC_STOP_LISTENING);
        return IDCANCEL;
    });
    ASSERT_TRUE(harness::SendCommand(m_frame, ID_PLANE_READ_ALL));
    const int before = m_dialogs.OpenCount(IDD_PASSENGER_TALK);
    Tick(5);
    EXPECT_EQ(m_dialogs.OpenCount(IDD_PASSENGER_TALK), before + 2);
    EXPECT_EQ(m_view->GetTourPosition(), -1);
    EXPECT_FALSE(m_view->IsConversationOpen());
    EXPECT_FALSE(m_dialogs.HadUnexpected());
}

TEST_F(SeatChoiceTest, WhileAConversationIsOpenEverythingOutsideItsRowIsShaded)
{
    ASSERT_NE(Open(), nullptr);
    const QImage atRest = Picture();
    QImage talking;
    m_dialogs.AnswerOnce(IDD_PASSENGER_TALK, [&](CDialog&) {
        EXPECT_EQ(m_view->GetConversationMask(), &Scene().GetConversationArea(3).m_region);
        talking = Picture();
        return IDOK;
    });
    Click(SeatCentre(3));   // Investigative: the back row on the right
    ASSERT_FALSE(talking.isNull());
    auto changed = [&](const QImage& a, const QImage& b, CRect area) {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += a.pixel(x, y) != b.pixel(x, y);
        return count;
    };
    // Inside the row's region nothing changes; outside it is shaded.
    EXPECT_EQ(changed(atRest, talking, CRect(440, 60, 470, 90)), 0);
    EXPECT_GT(changed(atRest, talking, CRect(20, 300, 60, 340)), 400);
    EXPECT_GT(changed(atRest, talking, CRect(300, 200, 330, 230)), 400);
    // Afterwards the whole picture is clear again.
    EXPECT_EQ(changed(atRest, Picture(), CRect(20, 300, 60, 340)), 0);
}

TEST_F(SeatChoiceTest, TheCursorShowsWhatThePointUnderItDoes)
{
    ASSERT_NE(Open({97, 97, 95}), nullptr);   // 3 on the Enterprising seat
    const UINT cursors[] = {IDC_PLANE_PASSENGER, IDC_PLANE_SEAT, IDC_PLANE_DRAG, IDC_PLANE_LISTENING};
    // The plane cursor shown at a point, 0 for any other.
    const auto cursorAt = [&](CPoint picture) -> UINT {
        SetCursor(nullptr);
        harness::MoveMouse(m_view, InView(picture));
        for (UINT id : cursors)
            if (GetCursor() == AfxLoadCursor(id))
                return id;
        return 0;
    };
    for (UINT id : cursors)
        ASSERT_NE(AfxLoadCursor(id), nullptr) << id;

    const struct {
        const char* name;
        CPoint point;
        UINT cursor;
    } resting[] = {
        {"a number at home", HomeGrip(1), IDC_PLANE_DRAG},
        {"a vacant seat", SeatCentre(4), IDC_PLANE_SEAT},
        {"a seat with a number", SeatCentre(0), IDC_PLANE_SEAT},
        {"a passenger", CPoint(52, 150), IDC_PLANE_PASSENGER},
        {"the aisle", CPoint(310, 250), 0},
    };
    for (const auto& c : resting) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cursorAt(c.point), c.cursor);
    }

    // A seated number taken away shows the drag cursor while it moves,
    // over the seat it left too.
    QWidget* widget = static_cast<CWnd*>(m_view)->GetClientWidget();
    const auto send = [widget](QEvent::Type type, CPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF local(p.x, p.y);
        QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, Qt::KeyboardModifiers());
        QApplication::sendEvent(widget, &event);
        harness::DeliverPosted();
    };
    const CPoint grip = InView(SeatCentre(0));
    SetCursor(nullptr);
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, grip + CPoint(1, 1), Qt::NoButton, Qt::LeftButton);
    EXPECT_NE(GetCursor(), AfxLoadCursor(IDC_PLANE_DRAG)) << "not yet a drag";
    send(QEvent::MouseMove, grip + CPoint(6, 2), Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(m_view->IsDragging());
    EXPECT_EQ(GetCursor(), AfxLoadCursor(IDC_PLANE_DRAG));
    send(QEvent::MouseButtonRelease, grip + CPoint(6, 2), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(m_view->GetMarkerSeat(2), 0);

    // While the Investigative row talks: the listening cursor on its seat,
    // nothing on other seats and passengers.
    std::vector<UINT> talking;
    m_dialogs.AnswerOnce(IDD_PASSENGER_TALK, [&](CDialog&) {
        for (CPoint p : {SeatCentre(3), SeatCentre(4), CPoint(52, 150), HomeGrip(1)})
            talking.push_back(cursorAt(p));
        return IDOK;
    });
    Click(SeatCentre(3));
    EXPECT_EQ(talking, (std::vector<UINT>{IDC_PLANE_LISTENING, 0, 0, IDC_PLANE_DRAG}));
    EXPECT_EQ(cursorAt(SeatCentre(4)), IDC_PLANE_SEAT);
}

// File Save on the seats stores the seat section alone: the magazine
// order's changes stay unsaved. Once the account holds a code it asks
// first, with Yes and No only.
TEST_F(SeatChoiceTest, FileSaveStoresTheSeatChoicesAlone)
{
    ASSERT_NE(Open({93, 94, 92}), nullptr);
    CPlaneExercise& exercise = m_frame->GetExercise();
    std::swap(exercise.m_Magazines[0], exercise.m_Magazines[1]);
    exercise.m_bMagazinesChanged = TRUE;
    PlaneImage file;
    file.tips = {0, 0, 0};
    file.seats = {93, 94, 92};
    const auto saved = [&] { return TempDir::ReadAll(m_host.File("plane.dat")); };
    CAccountDoc* account = m_host.GetAccount();

    // A new account: saved without a question.
    EXPECT_FALSE(Enabled(m_frame, ID_PLANE_SAVE));
    DragNumber(SeatCentre(3), SeatCentre(2));   // 3 onto the Realistic seat
    ASSERT_TRUE(Enabled(m_frame, ID_PLANE_SAVE));
    harness::SendCommand(m_frame, ID_PLANE_SAVE);
    EXPECT_EQ(m_boxes.Count(), 0);
    file.seats = {93, 94, 91};
    EXPECT_EQ(saved(), file.Build());
    EXPECT_STREQ(account->m_strOccCodeLetters.GetString(), "ASR");
    EXPECT_FALSE(exercise.m_bSeatsChanged);
    EXPECT_TRUE(exercise.m_bMagazinesChanged);
    EXPECT_FALSE(Enabled(m_frame, ID_PLANE_SAVE));

    // The account has a code now: No keeps the file and forgets the
    // change; Yes, after the number was let go on its seat again, stores
    // it.
    DragNumber(SeatCentre(5), SeatCentre(0));   // 2 onto the Enterprising seat
    m_boxes.Expect("changes to your Occupational Personality Code (seat selection)", IDNO);
    harness::SendCommand(m_frame, ID_PLANE_SAVE);
    EXPECT_EQ(saved(), file.Build());
    EXPECT_STREQ(account->m_strOccCodeLetters.GetString(), "ASR");
    EXPECT_FALSE(exercise.m_bSeatsChanged);

    DragNumber(SeatCentre(0), SeatCentre(0) + CPoint(8, 4));
    m_boxes.Expect("changes to your Occupational Personality Code (seat selection)", IDYES);
    harness::SendCommand(m_frame, ID_PLANE_SAVE);
    file.seats = {93, 95, 91};
    EXPECT_EQ(saved(), file.Build());
    EXPECT_STREQ(account->m_strOccCodeLetters.GetString(), "AER");
    EXPECT_FALSE(exercise.m_bSeatsChanged);
    ASSERT_EQ(m_boxes.Count(), 2);
    for (const auto& box : m_boxes.Boxes())
        EXPECT_EQ(box.type & 0xF, static_cast<UINT>(MB_YESNO)) << box.text.GetString();
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_TRUE(exercise.m_bMagazinesChanged);
    exercise.m_bMagazinesChanged = FALSE;
}

TEST_F(SeatChoiceTest, TheTimerRunsWhileTheSeatFrameIsTheActiveOne)
{
    ASSERT_NE(Open(), nullptr);
    CPlaneFrame* seats = m_frame;
    CPlaneFrame* other = m_host.Open<CPlaneFrame>(IDR_PLANE_FRAME, RUNTIME_CLASS(CIntroViewPlane));
    ASSERT_NE(other, nullptr);
    harness::DeliverPosted();
    EXPECT_FALSE(m_view->IsTimerRunning()) << "another frame came to the front";
    m_host.GetMain()->MDIActivate(seats);
    EXPECT_TRUE(m_view->IsTimerRunning());
    // Not while the frame saves or closes.
    m_host.GetMain()->MDIActivate(other);
    EXPECT_FALSE(m_view->IsTimerRunning());
    seats->GetExercise().m_bSaving = TRUE;
    m_host.GetMain()->MDIActivate(seats);
    EXPECT_FALSE(m_view->IsTimerRunning());
    seats->GetExercise().m_bSaving = FALSE;
    EXPECT_EQ(m_boxes.Count(), 0);
}

}   // namespace
