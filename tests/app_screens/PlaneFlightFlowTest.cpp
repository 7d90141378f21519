// A new user's way through the Plane Flight in the whole program, with the
// Career Brainstormer open on its criteria: from the main screen's button
// over the rack's tour, covers dragged and a magazine read, the numbers
// dragged onto seats, a conversation and the tour of all six, the results'
// numbers swapped and the interests reordered, to the summary; then what
// the account, plane.dat, the main screen and the Brainstormer show.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "app/screens/BkgndView.h"
#include "brainstormer/screens/CriteriaTabCtrl.h"
#include "brainstormer/screens/IntroViewSearch.h"
#include "brainstormer/screens/IntroViewSearch2.h"
#include "brainstormer/screens/SearchFrame.h"
#include "brainstormer/screens/SearchResults.h"
#include "brainstormer/screens/SearchView.h"
#include "framework/CurrentAccount.h"
#include "framework/TipBalloonDlg.h"
#include "framework/TipGuide.h"
#include "plane/Magazine.h"
#include "plane/PlaneExercise.h"
#include "plane/screens/InterestsDlg.h"
#include "plane/screens/IntroViewPlane.h"
#include "plane/screens/IntroViewPlaneMags.h"
#include "plane/screens/IntroViewPlaneSeats.h"
#include "plane/screens/MagChoice.h"
#include "plane/screens/PassengerTalkDlg.h"
#include "plane/screens/PlaneEnd.h"
#include "plane/screens/PlaneFrame.h"
#include "plane/screens/PlaneResults.h"
#include "plane/screens/SeatChoice.h"
#include "plane/screens/SeatScene.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/BrainstormerIds.h"
#include "resources/FrameworkIds.h"
#include "resources/PlaneIds.h"
#include "tests/app_screens/NewUserSession.h"
#include "tests/plane/PlaneImage.h"
#include "tests/support/ListDrag.h"
#include "tests/support/TempDir.h"
#include "vocabulary/AttrTables.h"

namespace {

using namespace planetest;

constexpr const char* kUser = "Jordan Wells";
constexpr const char* kTalks[] = {"RealistTalk.rtf", "InvestTalk.rtf", "ArtistTalk.rtf",
                                  "SocialTalk.rtf",  "EnterpTalk.rtf", "ConventTalk.rtf"};

// Where a cover is grabbed: its middle, above the shelf front.
const CPoint kGrab(56, 70);
// The results' records of the types the walk uses.
enum { kSocial = 2, kArtistic = 3, kInvestigative = 4 };

std::vector<std::pair<int, int>> ItemsOf(const CRatingList& list)
{
    std::vector<std::pair<int, int>> items;
    for (int i = 0; i < list.GetCount(); ++i)
        items.emplace_back(list.GetItem(i).id, list.GetItem(i).value);
    return items;
}

std::string InterestName(int id)
{
    for (const AttrEntry* e = g_InterestTable; e->name; ++e)
        if (e->id == id)
            return e->name;
    return "";
}

// The rows of the default table in the given order.
Rows RowsInOrder(const std::array<int, 10>& order)
{
    Rows rows{};
    for (std::size_t i = 0; i < 10; ++i)
        rows[i] = kDefaultRows[static_cast<std::size_t>(order[i])];
    return rows;
}

class PlaneFlightFlowTest : public NewUserSessionTest {
protected:
    PlaneFlightFlowTest() : NewUserSessionTest(kUser, "window seat", VX_CAREER_DATABASE_FILE)
    {
        // The conversations the seat screen reads from the program folder.
        for (const char* talk : kTalks)
            std::filesystem::copy_file(std::string(VX_BINARY_DIR) + "/system/" + talk,
                                       m_folder.File(std::string("system/") + talk));
    }
    void TearDown() override
    {
        // Nothing left to ask about when the program goes.
        if (m_search && IsWindow(m_search->GetSafeHwnd()))
            m_search->SetModified(FALSE);
        NewUserSessionTest::TearDown();
    }

    CPlaneFrame* Plane() { return Main() ? dynamic_cast<CPlaneFrame*>(Main()->MDIGetActive()) : nullptr; }
    template <class View>
    View* Shown()
    {
        return Plane() ? dynamic_cast<View*>(Plane()->GetActiveView()) : nullptr;
    }
    bool Command(UINT id)
    {
        const bool sent = harness::SendCommand(Plane(), id);
        harness::DeliverPosted();
        return sent;
    }

    // The Brainstormer from the main screen over its introductions and
    // the results in advanced mode to the criteria screen.
    CSearchView* OpenBrainstormerCriteria()
    {
        m_search = dynamic_cast<CSearchFrame*>(PressMainScreenButton(CBkgndView::kSearchButton));
        if (!m_search)
            return nullptr;
        for (int step = 0; step < 2; ++step) {
            harness::SendCommand(m_search, ID_VIEW_NEXT_SCREEN);
            harness::DeliverPosted();
        }
        CView* results = m_search->GetActiveView();
        if (!dynamic_cast<CSearchResults*>(results) || !harness::ClickControl(results, IDC_RESULTS_ADVANCED))
            return nullptr;
        harness::SendCommand(m_search, ID_VIEW_NEXT_SCREEN);
        harness::DeliverPosted();
        return dynamic_cast<CSearchView*>(m_search->GetActiveView());
    }

    // The rack: interests in rack order; a cover dragged by the mouse.
    std::vector<int> RackInterests()
    {
        std::vector<int> ids;
        for (CObject* object : Plane()->GetMagazines())
            ids.push_back(static_cast<CMagazine*>(object)->m_nInterest);
        return ids;
    }
    static std::vector<int> InterestsOf(const std::array<int, 10>& order)
    {
        std::vector<int> ids;
        for (int row : order)
            ids.push_back(static_cast<int>(kDefaultRows[static_cast<std::size_t>(row)].interest));
        return ids;
    }
    static CPoint Slot(int slot) { return CMagChoice::kSlotPos[slot]; }
    void DragCover(CMagChoice* rack, int slot, CPoint drop)
    {
        ASSERT_TRUE(harness::Drag(rack->GetPictureWnd(), Slot(slot) + kGrab, drop + kGrab, 4));
    }

    // The seats: points of the picture, dragged and clicked on the view.
    static CPoint InView(CSeatChoice* view, CPoint picture)
    {
        view->GetPictureWnd()->ClientToScreen(&picture);
        view->ScreenToClient(&picture);
        return picture;
    }
    static void DragNumber(CSeatChoice* view, CPoint from, CPoint to)
    {
        ASSERT_TRUE(harness::Drag(view, InView(view, from), InView(view, to), 5));
    }
    static CPoint Home(int marker) { return CSeatScene::kHomes[marker].hit.CenterPoint(); }
    static CPoint Seat(int seat) { return CSeatScene::kSeats[seat].centre; }
    static std::array<int, 3> Choices(CSeatChoice* view)
    {
        std::array<int, 3> choices{};
        view->GetSeatChoices(choices.data());
        return choices;
    }

    CSearchFrame* m_search = nullptr;
};

TEST_F(PlaneFlightFlowTest, ANewUsersRackSeatsAndResultsReachTheAccountPlaneDatAndTheBrainstormer)
{
    // ---- The Brainstormer open on its criteria: no code, no interests.
    CSearchView* criteria = OpenBrainstormerCriteria();
    ASSERT_NE(criteria, nullptr);
    CCriteriaTabCtrl& tabs = criteria->GetTabCtrl();
    for (int type : {CRITERIA_TYPES, CRITERIA_INTERESTS}) {
        EXPECT_TRUE(tabs.IsUndefined(type)) << type;
        EXPECT_FALSE(m_search->IsIncluded(type)) << type;
    }
    EXPECT_FALSE(MainScreenShowsComplete(CBkgndView::kPlaneButton));

    // ---- The main screen's button, the two introductions, the rack with
    // its tour.
    Main()->MDIActivate(Main()->GetBackgroundFrame());
    CPlaneFrame* frame = dynamic_cast<CPlaneFrame*>(PressMainScreenButton(CBkgndView::kPlaneButton));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(Shown<CIntroViewPlane>(), nullptr);
    ASSERT_TRUE(Command(ID_VIEW_NEXT_SCREEN));
    ASSERT_NE(Shown<CIntroViewPlaneMags>(), nullptr);
    ASSERT_TRUE(Command(ID_VIEW_NEXT_SCREEN));
    CMagChoice* rack = Shown<CMagChoice>();
    ASSERT_NE(rack, nullptr);
    EXPECT_EQ(RackInterests(), InterestsOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    CTipGuide* guide = rack->GetTipGuide();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->IsIntroPending());
    EXPECT_TRUE(frame->GetExercise().m_bRackTip);
    harness::Click(guide->GetBalloon(), CRect(guide->GetBalloon()->GetStripRect()).CenterPoint());
    EXPECT_FALSE(frame->GetExercise().m_bRackTip);
    for (int tip = 0; tip < 2; ++tip) {
        ASSERT_NE(guide->GetBalloon(), nullptr);
        EXPECT_EQ(guide->GetCurrentTip(), tip);
        harness::Click(guide->GetBalloon(), CRect(guide->GetBalloon()->GetNextRect()).CenterPoint());
    }
    ASSERT_NE(guide->GetBalloon(), nullptr);
    EXPECT_EQ(guide->GetCurrentTip(), 2);
    harness::Click(guide->GetBalloon(), CRect(guide->GetBalloon()->GetCloseRect()).CenterPoint());
    EXPECT_FALSE(guide->IsActive());

    // ---- Covers dragged: 40 pixels left of the third takes its slot, 41
    // right of the second goes after it; the last onto the first.
    DragCover(rack, 0, Slot(2) + CPoint(-40, 0));
    EXPECT_EQ(RackInterests(), InterestsOf({1, 2, 0, 3, 4, 5, 6, 7, 8, 9}));
    DragCover(rack, 3, Slot(1) + CPoint(41, 0));
    EXPECT_EQ(RackInterests(), InterestsOf({1, 2, 3, 0, 4, 5, 6, 7, 8, 9}));
    DragCover(rack, 9, Slot(0));
    const std::array<int, 10> racked = {9, 1, 2, 3, 0, 4, 5, 6, 7, 8};
    EXPECT_EQ(RackInterests(), InterestsOf(racked));

    // A magazine opened by a click and closed by another.
    harness::Click(rack->GetPictureWnd(), Slot(4) + kGrab);
    EXPECT_EQ(rack->GetPictureState(), CMagChoice::stateMagazineOpen);
    harness::Click(rack->GetPictureWnd(), CPoint(600, 350));
    EXPECT_EQ(rack->GetPictureState(), CMagChoice::stateRack);
    EXPECT_EQ(RackInterests(), InterestsOf(racked));

    // ---- On to the seats, their tour taken.
    ASSERT_TRUE(Command(ID_VIEW_NEXT_SCREEN));
    ASSERT_NE(Shown<CIntroViewPlaneSeats>(), nullptr);
    ASSERT_TRUE(Command(ID_VIEW_NEXT_SCREEN));
    CSeatChoice* seats = Shown<CSeatChoice>();
    ASSERT_NE(seats, nullptr);
    EXPECT_TRUE(seats->IsTimerRunning());
    TakeTheTour(seats);

    // The numbers dragged: onto an occupied seat, onto the aisle, from
    // seat to seat.
    const struct {
        const char* name;
        CPoint from;
        CPoint to;
        std::array<int, 3> choices;
    } drags[] = {
        {"1 onto the Enterprising seat", Home(0), Seat(0), {95, ATTR_NONE, ATTR_NONE}},
        {"2 onto it too: 1 goes home", Home(1), Seat(0), {ATTR_NONE, 95, ATTR_NONE}},
        {"3 onto the aisle goes home", Home(2), CPoint(285, 164), {ATTR_NONE, 95, ATTR_NONE}},
        {"1 onto the Artistic seat", Home(0), Seat(4), {93, 95, ATTR_NONE}},
        {"2 from its seat onto the Investigative one", Seat(0), Seat(3), {93, 92, ATTR_NONE}},
        {"3 onto the Social seat", Home(2), Seat(5), {93, 92, 94}},
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(d.name);
        DragNumber(seats, d.from, d.to);
        EXPECT_EQ(Choices(seats), d.choices);
    }
    EXPECT_TRUE(frame->GetExercise().m_bSeatsChanged);

    // A click on a vacant seat opens its row's conversation.
    std::vector<std::string> read;
    m_dialogs.AnswerAlways(IDD_PASSENGER_TALK, [&read](CDialog& dialog) {
        read.push_back(static_cast<CPassengerTalkDlg&>(dialog).GetFileName().GetString());
        harness::ClickControl(&dialog, IDOK);
        return dialog.GetPendingModalResult().value_or(IDOK);
    });
    ASSERT_TRUE(harness::Click(seats, InView(seats, Seat(1))));
    EXPECT_EQ(read, std::vector<std::string>{"ConventTalk.rtf"});
    EXPECT_FALSE(seats->IsConversationOpen());

    // Show All Conversations: the timer opens one after the other.
    read.clear();
    ASSERT_TRUE(Command(ID_PLANE_READ_ALL));
    ASSERT_TRUE(harness::PumpUntil([&] { return seats->GetTourPosition() < 0 && !seats->IsConversationOpen(); }));
    EXPECT_EQ(read, (std::vector<std::string>{"EnterpTalk.rtf", "ConventTalk.rtf", "RealistTalk.rtf", "InvestTalk.rtf",
                                              "ArtistTalk.rtf", "SocialTalk.rtf"}));
    EXPECT_EQ(Choices(seats), (std::array<int, 3>{93, 92, 94}));

    // ---- The results, their tour taken: numbers 1 and 2 swapped.
    ASSERT_TRUE(Command(ID_VIEW_NEXT_SCREEN));
    CPlaneResults* results = Shown<CPlaneResults>();
    ASSERT_NE(results, nullptr);
    TakeTheTour(results);
    CWnd* picture = results->GetPictureWnd();
    const auto number = [](int record) { return CPlaneResults::kNumberRects[record].CenterPoint(); };
    const auto label = [](int record) { return CPlaneResults::kLabelRects[record].CenterPoint(); };
    EXPECT_EQ(results->GetRecord(kArtistic).placed, 0);
    EXPECT_EQ(results->GetRecord(kInvestigative).placed, 1);
    // 2 dropped on the Artistic type picks 1 up; the next click puts it
    // on the Investigative one.
    ASSERT_TRUE(harness::Drag(picture, number(kInvestigative), label(kArtistic), 6));
    EXPECT_TRUE(results->IsDragging());
    ASSERT_TRUE(harness::Click(picture, label(kInvestigative) + CPoint(0, 10)));
    EXPECT_FALSE(results->IsDragging());
    EXPECT_EQ(results->GetRecord(kArtistic).placed, 1);
    EXPECT_EQ(results->GetRecord(kInvestigative).placed, 0);
    EXPECT_EQ(results->GetRecord(kSocial).placed, 2);

    // Show Interests: the rack's order, the first dropped on the third.
    std::vector<std::string> listed;
    std::vector<std::string> reordered;
    m_dialogs.AnswerOnce(IDD_PLANE_INTERESTS, [&](CDialog& dialog) {
        CReorderListBox& list = static_cast<CInterestsDlg&>(dialog).GetList();
        listed = list_drag::Lines(list);
        list_drag::PostDrag(list, 0, list, list_drag::LineCentre(list, 2));
        list_drag::Deliver();
        reordered = list_drag::Lines(list);
        harness::ClickControl(&dialog, IDOK);
        return dialog.GetPendingModalResult().value_or(IDCANCEL);
    });
    CButton& showInterests = results->GetInterestsButton();
    CRect button;
    showInterests.GetClientRect(&button);
    ASSERT_TRUE(harness::Click(&showInterests, button.CenterPoint()));
    ASSERT_EQ(listed.size(), 10u);
    ASSERT_EQ(reordered.size(), 10u);
    const std::array<int, 10> order = {1, 2, 9, 3, 0, 4, 5, 6, 7, 8};
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const std::string rank = (i < 9 ? "  " : "") + std::to_string(i + 1) + ".\t";
        EXPECT_EQ(listed[i], rank + InterestName(InterestsOf(racked)[i]) + "...");
        EXPECT_EQ(reordered[i], rank + InterestName(InterestsOf(order)[i]) + "...");
    }

    // ---- Next: the summary, saved without a question for a new user.
    ASSERT_TRUE(Command(ID_VIEW_NEXT_SCREEN));
    CPlaneEnd* summary = Shown<CPlaneEnd>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(m_boxes.Count(), 0);

    // What the scoring makes of this order and these choices.
    CObList magazines;
    std::vector<std::unique_ptr<CMagazine>> expectedRack;
    for (int row : order) {
        expectedRack.push_back(std::make_unique<CMagazine>(CPlaneExercise::kDefaultOrder[row]));
        magazines.AddTail(expectedRack.back().get());
    }
    CPlaneExercise scoring;
    scoring.ReadRackOrder(magazines);
    const int choices[3] = {92, 93, 94};
    scoring.SetSeatChoices(choices);
    TempDir scratch;
    CAccountDoc expected;
    expected.m_bAutoDelete = false;
    expected.SetPathName(scratch.File("user.act").c_str());
    scoring.ApplyMagazineOrder(expected);
    scoring.ApplySeatChoices(expected);

    CAccountDoc* account = GetCurrentAccount();
    EXPECT_STREQ(account->m_strOccCodeLetters.GetString(), "IAS");
    EXPECT_STREQ(account->m_strOccCodeLetters.GetString(), expected.m_strOccCodeLetters.GetString());
    EXPECT_EQ(ItemsOf(account->m_OccCode), ItemsOf(expected.m_OccCode));
    EXPECT_EQ(ItemsOf(account->m_Interests), ItemsOf(expected.m_Interests));
    ASSERT_EQ(account->m_Interests.GetCount(), 10);
    // The account file holds them too.
    CAccountDoc stored;
    stored.m_bAutoDelete = false;
    ASSERT_TRUE(stored.OnOpenDocument(UserFile("user.act").c_str()));
    EXPECT_EQ(ItemsOf(stored.m_OccCode), ItemsOf(expected.m_OccCode));
    EXPECT_EQ(ItemsOf(stored.m_Interests), ItemsOf(expected.m_Interests));

    // The summary shows them; plane.dat holds the tours seen, the choices
    // and the order.
    auto* letters = dynamic_cast<CSSPNCtrl*>(summary->GetDlgItem(IDC_END_PANEL_CODE_TEXT));
    ASSERT_NE(letters, nullptr);
    EXPECT_STREQ(letters->GetCaption(), "IAS");
    EXPECT_EQ(summary->GetCodeList().GetCount(), 6);
    EXPECT_EQ(summary->GetInterestsList().GetCount(), 10);
    EXPECT_NE(std::string(summary->GetSentence()).find("Vocatrix has interpreted your test results"),
              std::string::npos);
    PlaneImage image;
    image.tips = {0, 0, 0};
    image.seats = {92, 93, 94};
    image.rows = RowsInOrder(order);
    ASSERT_EQ(image.Build().size(), 76u);
    EXPECT_EQ(TempDir::ReadAll(UserFile("plane.dat")), image.Build());

    // ---- Next on the summary closes the exercise; the Brainstormer comes
    // to the front (the main screen stays behind every component), the
    // main screen shows the exercise complete and the Brainstormer has
    // taken the results over.
    ASSERT_TRUE(Command(ID_VIEW_NEXT_SCREEN));
    ASSERT_EQ(Main()->MDIGetActive(), m_search);
    EXPECT_TRUE(MainScreenShowsComplete(CBkgndView::kPlaneButton));
    for (int type : {CRITERIA_TYPES, CRITERIA_INTERESTS}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(tabs.IsUndefined(type));
        EXPECT_TRUE(tabs.IsIncluded(type));
        EXPECT_TRUE(m_search->IsIncluded(type));
        EXPECT_FALSE(m_search->GetCriteriaList(type).IsUndefined());
    }
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_FALSE(m_dialogs.HadUnexpected());
}

}   // namespace
