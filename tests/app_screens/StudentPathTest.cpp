// One new student's whole way through the program: the Personality Type
// with all 80 questions answered, the Plane Flight's magazines and seats,
// the Attribute Ratings on their three tabs and two days of Life Analyzer
// entries, every screen driven as the user drives it; then the Career
// Brainstormer ranks the careers of the built database from those results.
// The scores of a few named careers are worked out here from their
// records and the account's lists, and after logging out and in again
// everything is as it was.
//
// StudentPathTest::CompleteEveryComponent leaves the finished student
// logged in, on the main screen, for any further walk that needs one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analyzer/DayEntry.h"
#include "analyzer/screens/JournalEntryDlg.h"
#include "analyzer/screens/JournalFrame.h"
#include "analyzer/screens/JournalView.h"
#include "analyzer/screens/NewDateDlg.h"
#include "app/AccountDoc.h"
#include "app/CareerDatabase.h"
#include "app/screens/BkgndFrame.h"
#include "app/screens/BkgndView.h"
#include "app/screens/UserLoginDlg.h"
#include "attributes/screens/AttributesEnd.h"
#include "attributes/screens/AttributesFrame.h"
#include "attributes/screens/AttributesPropSheet.h"
#include "attributes/screens/AttributesResults.h"
#include "attributes/screens/AttributesView.h"
#include "attributes/screens/RateAttributes.h"
#include "brainstormer/CareerTable.h"
#include "brainstormer/CriteriaList.h"
#include "brainstormer/screens/CareerInfoDlg.h"
#include "brainstormer/screens/CareerList.h"
#include "brainstormer/screens/IntroViewSearch.h"
#include "brainstormer/screens/IntroViewSearch2.h"
#include "brainstormer/screens/SearchFrame.h"
#include "brainstormer/screens/SearchResults.h"
#include "framework/CareerListPrintDlg.h"
#include "framework/FormViewEx.h"
#include "framework/ResultsPrintDlg.h"
#include "framework/TipBalloonDlg.h"
#include "framework/TipGuide.h"
#include "personality/PTypeQuestions.h"
#include "personality/screens/PTResults.h"
#include "personality/screens/PTypeDlg.h"
#include "personality/screens/PTypeFrame.h"
#include "personality/screens/QuestionCtrl.h"
#include "plane/screens/MagChoice.h"
#include "plane/screens/PlaneEnd.h"
#include "plane/screens/PlaneFrame.h"
#include "plane/screens/SeatChoice.h"
#include "plane/screens/SeatScene.h"
#include "platform/base/Clock.h"
#include "platform/base/Time.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/harness/RecordingPrinterDC.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/AnalyzerIds.h"
#include "resources/AttributesIds.h"
#include "resources/BrainstormerIds.h"
#include "resources/FrameworkIds.h"
#include "resources/PersonalityIds.h"
#include "resources/PlaneIds.h"
#include "tests/analyzer_screens/JournalEntryInput.h"
#include "tests/app_screens/NewUserSession.h"
#include "tests/support/ListDrag.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

namespace {

constexpr const char* kUser = "Sam Okafor";
constexpr const char* kPassword = "open country";
// Returned by a scripted dialog when the click left no modal result. It differs from IDOK (1) and
// IDCANCEL (2), so a dialog that stayed open is not taken for one that was confirmed or cancelled.
constexpr int kDialogStayed = 4242;   // a dialog that did not close itself

// A rating list as {id, value} pairs.
using Items = std::vector<std::pair<int, int>>;

// Copies the ids and values in the list's own order. The order matters twice: WeightOf takes the
// first usable match, and comparing two AccountLists compares their items position by position.
Items ItemsOf(const CRatingList& list)
{
    Items items;
    for (int i = 0; i < list.GetCount(); ++i)
        items.emplace_back(list.GetItem(i).id, list.GetItem(i).value);
    return items;
}

// What the account holds of every component.
struct AccountLists {
    std::string typeCode, codeLetters;
    Items styles, codes, interests, traits, activities, contexts;
    Items analyzerTraits, analyzerActivities, analyzerContexts;
    int entries = 0;

    // Takes copies of everything, so the result stays valid after the account it came from is
    // closed. The test relies on this when it compares the lists from before the log-out with
    // those of the account loaded afterwards.
    static AccountLists Of(const CAccountDoc& account)
    {
        AccountLists lists;
        lists.typeCode = account.m_strTypeCode.GetString();
        lists.codeLetters = account.m_strOccCodeLetters.GetString();
        lists.styles = ItemsOf(account.m_PTypeCriteria);
        lists.codes = ItemsOf(account.m_OccCode);
        lists.interests = ItemsOf(account.m_Interests);
        lists.traits = ItemsOf(account.m_AttrTraits);
        lists.activities = ItemsOf(account.m_AttrActivities);
        lists.contexts = ItemsOf(account.m_AttrContexts);
        lists.analyzerTraits = ItemsOf(account.m_AnalyzerTraits);
        lists.analyzerActivities = ItemsOf(account.m_AnalyzerActivities);
        lists.analyzerContexts = ItemsOf(account.m_AnalyzerContexts);
        lists.entries = account.GetEntryCount();
        return lists;
    }
    // The defaulted comparison covers each member, so a field added to the struct is compared
    // without further work here. It must also be filled in Of, or both sides hold its default and
    // the comparison says nothing about it.
    bool operator==(const AccountLists&) const = default;
};

// ---------------------------------------------------------------------------
// The match of a career, worked out from its record and the account's
// rating lists (whose values are the groups +2 ... -2) as the criteria
// pages take them over: the personality styles and the attributes weigh
// their groups 2, 1, -1, -2 against a largest weight of 2; the
// occupational code and the interests 3, 2, 1, -1 against 3.

constexpr int kEnd = 98;
// This interest counts towards every career, whether or not the career's own ids name it.
// InterestMatch takes it out of the ordinary matching for that reason.
constexpr int kGeneralInterest = 88;

// The group is already the weight. The function exists so that WeightOf can be handed either this
// scale or CodeWeight through the same function pointer.
int AttributeWeight(int group) { return group; }
int CodeWeight(int group)
{
    // Only the lowest group counts against a career here: group -1 still adds 1, and -2 takes 1
    // away. Group 0 gives 0, which WeightOf treats as no rating at all.
    switch (group) {
    case 2: return 3;
    case 1: return 2;
    case -1: return 1;
    case -2: return -1;
    default: return 0;
    }
}

// A zero total or a zero sum gives 0, so a career with no ids in a list does not lead to a
// division by zero. For example, 34 of 39 gives about 87.2.
float Percent(float total, float sum) { return total != 0.0f && sum != 0.0f ? total / sum * 100.0f : 0.0f; }

// The first item of the id with a weight other than 0.
bool WeightOf(const Items& items, int id, int (*weigh)(int), int* weight)
{
    // An item whose weight is 0 is passed over and the search goes on, so a later item with the
    // same id can still count. When nothing is found, *weight is left untouched and the caller's
    // starting value stands.
    for (const auto& [itemId, group] : items)
        if (itemId == id && weigh(group) != 0) {
            *weight = weigh(group);
            return true;
        }
    return false;
}

// Spread-weighted agreement of the preference pairs E-I, S-N, T-F, J-P.
float StyleMatch(const Items& styles, const LONG* percent, const float* spreads)
{
    // A style missing from the account reads as weight 0, because the map's operator[] creates it
    // with that value. If an id came twice, the last one would stand, unlike in WeightOf, where
    // the first usable one wins.
    std::map<int, int> weight;   // by style id 63 (E) ... 70 (P)
    for (const auto& [id, group] : styles)
        weight[id] = AttributeWeight(group);
    float numerator = 0.0f;
    float denominator = 0.0f;
    // Percentages and style ids run in the same order, two to a pair. With 70 and 30 percent for
    // the first pair the difference is 0.4; weights of 2 and -2 are 4 apart, so the pair adds 1.6.
    // If the account leans the other way the product is negative, which is how a career can score
    // below 0.
    for (int pair = 0; pair < 4; ++pair) {
        const int first = 2 * pair;
        const float difference = static_cast<float>(percent[first] - percent[first + 1]) / 100.0f;
        numerator += difference * static_cast<float>(weight[63 + first] - weight[64 + first]);
        denominator += 2.0f * spreads[pair];
    }
    // There is no guard against zero here, so the four pair spreads must not add up to 0.
    return numerator / denominator * 100.0f;
}

// The code's letters count 9, 3 and 1 by their place.
float CodeMatch(const Items& codes, const LONG* ids)
{
    // Three letters make the largest sum 3 x 9 + 3 x 3 + 3 x 1 = 39. Weights of 3, 2 and 1 in that
    // order total 27 + 6 + 1 = 34, a match of about 87.2. A record with fewer letters ends at kEnd
    // and is measured against a smaller sum: one letter alone against 27.
    const int place[3] = {9, 3, 1};
    int sum = 0;
    int total = 0;
    for (int i = 0; i < 3 && ids[i] != kEnd; ++i) {
        sum += 3 * place[i];
        int weight = 0;
        // A letter the account has not rated adds nothing to the total, but its place has already
        // gone into the sum, so it lowers the match.
        if (WeightOf(codes, static_cast<int>(ids[i]), CodeWeight, &weight))
            total += weight * place[i];
    }
    return Percent(static_cast<float>(total), static_cast<float>(sum));
}

// Averages the weights of the rated interests that the career names, together with the general
// interest, and scales the mean by a factor that depends on the general interest alone. Career ids
// that the account has not rated are left out of the mean rather than counted as 0, unlike in
// CodeMatch.
float InterestMatch(const Items& interests, const LONG* ids)
{
    const auto has = [ids](int id) {
        for (int i = 0; ids[i] != kEnd; ++i)
            if (ids[i] == id)
                return true;
        return false;
    };
    // Holds until the loop meets the general interest among the ratings. The formula gives a
    // percentage only when that rating is present, so the account's interests must include it.
    float general = 444.0f;
    float sum = 0.0f;
    float n = 0.0f;
    for (const auto& [id, group] : interests) {
        if (id == kGeneralInterest) {
            general = static_cast<float>(CodeWeight(group));
        } else if (has(id)) {
            sum += static_cast<float>(CodeWeight(group));
            n += 1.0f;
        }
    }
    // The general interest is added after the loop, so n is at least 1 and the division below is
    // defined even for a career that shares no rated interest.
    sum += general;
    n += 1.0f;
    // The factor is 1 at a general weight of 3 and grows as that weight falls: 12 / 11 at 2, 12 /
    // 10 at 1, 12 / 8 at -1. With a general weight of 3 and one shared interest of weight 2, the
    // mean is 5 / 2 = 2.5, which gives 83.3 x 1.
    return sum / n / 3.0f * 100.0f * (12.0f / (general + 9.0f));
}

// The three attribute lists, each weighing by the number of its ids.
float AttributeMatch(const Items* rated[3], const int* merged)
{
    float weighted = 0.0f;
    float weights = 0.0f;
    for (int list = 0; list < 3; ++list) {
        // A list the student has not rated is left out altogether, from the mean as well as from
        // the weights, so it does not pull the score towards 0.
        if (rated[list]->empty())
            continue;
        // The merged ids lie in one flat array, a stretch of CAREER_MERGED_LIST for each list,
        // each ended by kEnd. The order of rated must therefore be the order of those stretches;
        // RawMatch passes activities, traits, contexts.
        const int* ids = merged + list * CAREER_MERGED_LIST;
        int sum = 0;
        int total = 0;
        for (int i = 0; ids[i] != kEnd; ++i) {
            sum += 2;
            int weight = 0;
            if (WeightOf(*rated[list], ids[i], AttributeWeight, &weight))
                total += weight;
        }
        // Each list's weight: its sum times the other lists' largest
        // weights, all of them 2.
        int used = 0;
        // Counts the lists in use, this one included, so the power below is used - 1. With lists
        // of 5, 3 and 2 ids the sums are 10, 6 and 4, and the weights 40, 24 and 16. Totals of 5,
        // 3 and -2 give 50, 50 and -50 percent, and the score is (2000 + 1200 - 800) / 80 = 30.
        for (int other = 0; other < 3; ++other)
            used += rated[other]->empty() ? 0 : 1;
        const float weight = static_cast<float>(sum) * std::pow(2.0f, static_cast<float>(used - 1));
        weighted += Percent(static_cast<float>(total), static_cast<float>(sum)) * weight;
        weights += weight;
    }
    const float score = weighted != 0.0f && weights != 0.0f ? weighted / weights : 0.0f;
    // A score strictly between -1 and 0 becomes 0, so -0.4 does not count as negative, while -1
    // itself is kept.
    return score > -1.0f && score < 0.0f ? 0.0f : score;
}

// The mean of the four matches (the student has results of every kind),
// before the listing rescales the scores.
float RawMatch(const AccountLists& account, const CareerTable& table, int career)
{
    // The four matches count equally and the divisor is always 4, so a match of 0 still lowers the
    // mean: 80, 60, 20 and 40 give 50.
    const CareerRecord& record = table.GetRecord(career);
    const Items* attributes[3] = {&account.activities, &account.traits, &account.contexts};
    const float matches[4] = {
        StyleMatch(account.styles, record.stylePercent, table.GetPairSpreads()),
        CodeMatch(account.codes, record.codeIds),
        AttributeMatch(attributes, table.GetMergedIds(career)),
        InterestMatch(account.interests, record.interestIds),
    };
    float total = 0.0f;
    for (float match : matches)
        total += match;
    return total != 0.0f ? total / 4.0f : 0.0f;
}

// A negative score anywhere moves every listed score to 0.8 x score + 20
// (-100 to -60, 0 to 20, 100 stays), kept as a whole number.
float Rescaled(float raw)
{
    // Goes through a scale on which -100 is 0 and 100 stays 100. A raw 55 becomes 77.5 there, then
    // 27.5 x 80 / 50 + 20 = 64.
    const float half = raw / 2.0f + 50.0f;
    return (half - 50.0f) * 80.0f / 50.0f + 20.0f;
}
float ListedMatch(float raw, bool anyNegative)
{
    // Without a negative score in the whole listing the raw value is returned as it is, fraction
    // included. Rounding belongs to the rescaled case only.
    if (!anyNegative)
        return raw;
    char text[32];
    // Rounding goes through printed text: a raw 55.6 is rescaled to 64.48, printed as 64 and read
    // back as 64.0.
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(Rescaled(raw)));
    return static_cast<float>(std::atof(text));
}

// ---------------------------------------------------------------------------

class StudentPathTest : public NewUserSessionTest {
protected:
    // The base class is constructed before m_today fixes the clock, since members follow bases.
    // SetUp and the test body run after both, so they see the fixed date.
    StudentPathTest() : NewUserSessionTest(kUser, kPassword, VX_CAREER_DATABASE_FILE) {}

    template <class Frame>
    Frame* Active()
    {
        // Null stands both for no main window and for an active frame of another type, so one null
        // check in the caller tells whether the expected exercise is in front.
        return Main() ? dynamic_cast<Frame*>(Main()->MDIGetActive()) : nullptr;
    }
    template <class View>
    static View* Shown(CFrameWnd* frame)
    {
        // Accepts a null frame, so the result of a failed cast can be passed straight in. A view
        // of another type also gives null, which makes this the check for which screen is up.
        return frame ? dynamic_cast<View*>(frame->GetActiveView()) : nullptr;
    }
    static bool Command(CWnd* frame, UINT id)
    {
        // The result is that of sending the command. Messages posted in its course are delivered
        // before returning, so callers can look at the new screen straight away.
        const bool sent = harness::SendCommand(frame, id);
        harness::DeliverPosted();
        return sent;
    }
    bool BackOnTheMainScreen() { return Main() && Main()->MDIGetActive() == Main()->GetBackgroundFrame(); }

    // A screen's first visit opens its tour: Begin Tips, then Close.
    static void TakeTheTour(CFormViewEx* view)
    {
        // A failed ASSERT only leaves this function, not the test. Callers therefore wrap the
        // walks and their helpers in ASSERT_NO_FATAL_FAILURE, which stops them as well.
        CTipGuide* guide = view->GetTipGuide();
        ASSERT_NE(guide, nullptr);
        ASSERT_NE(guide->GetBalloon(), nullptr);
        harness::Click(guide->GetBalloon(), guide->GetBalloon()->GetStripRect().CenterPoint());
        // The balloon is fetched and checked again after the first click instead of being held
        // across it, as the click moves the tour on.
        ASSERT_NE(guide->GetBalloon(), nullptr);
        harness::Click(guide->GetBalloon(), guide->GetBalloon()->GetCloseRect().CenterPoint());
        EXPECT_FALSE(guide->IsActive());
    }

    // ---- Personality Type: every question answered with a click on its
    // scale, scrolled to as the user scrolls, then "Done !".
    void WalkPersonalityType()
    {
        // The cast gives null if the button opened something else. Two steps forward lead to the
        // questions, and the tour there has to be finished before any answer is clicked.
        auto* frame = dynamic_cast<CPTypeFrame*>(PressMainScreenButton(CBkgndView::kPTypeButton));
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
        ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
        auto* questions = Shown<CPTypeDlg>(frame);
        ASSERT_NE(questions, nullptr);
        ASSERT_NO_FATAL_FAILURE(TakeTheTour(questions));
        // The positions run 2, 4, 1, 3, 0 and then repeat, so each of the five places on the scale
        // is clicked equally often: 16 times over 80 questions.
        for (int q = 0; q < kQuestionCount; ++q)
            ASSERT_NO_FATAL_FAILURE(AnswerQuestion(questions, q, (7 * q + 2) % 5));
        questions->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
        harness::DeliverPosted();
        ASSERT_TRUE(harness::ClickControl(questions, IDC_PTYPE_DONE));
        harness::DeliverPosted();
        auto* results = Shown<CPTResults>(frame);
        ASSERT_NE(results, nullptr);
        ASSERT_NO_FATAL_FAILURE(TakeTheTour(results));
        // The saved result's name. The first test looks for the same name again after logging back
        // in.
        EXPECT_STREQ(frame->GetCurrentName(), "Test1");
        ASSERT_TRUE(Command(frame, ID_PTYPE_CLOSE));
        ASSERT_TRUE(BackOnTheMainScreen());
    }
    static void AnswerQuestion(CPTypeDlg* view, int row, int position)
    {
        CRect client;
        view->GetClientRect(&client);
        // The limit keeps a row that never comes into view from looping for ever. The check of the
        // answer at the end then reports the question.
        for (int step = 0; step < 2 * kQuestionCount; ++step) {
            const CRect rect = view->GetRowRect(row);
            if (rect.top >= client.top && rect.bottom <= client.bottom)
                break;
            // Pages down while the row lies below the window and the button is shown, and
            // otherwise moves by single lines. If a page goes too far, the row is then above the
            // top edge and SB_LINEUP brings it back.
            if (rect.bottom > client.bottom && view->GetPageDownButton().IsWindowVisible())
                ASSERT_TRUE(harness::ClickControl(view, IDC_PTYPE_PAGE_DOWN));
            else
                view->SendMessage(WM_VSCROLL, MAKEWPARAM(rect.top < client.top ? SB_LINEUP : SB_LINEDOWN, 0), 0);
            harness::DeliverPosted();
        }
        // The row's position is read again because scrolling has moved it. HitRect is relative to
        // the row, so its centre is added to the row's top left corner to get a point in the view.
        const CPoint point = view->GetRowRect(row).TopLeft() + CQuestionCtrl::HitRect(position).CenterPoint();
        ASSERT_TRUE(harness::Click(view, point));
        ASSERT_EQ(view->GetRow(row)->GetAnswer(), position) << "question " << row + 1;
    }

    // ---- Plane Flight: two covers moved up the rack, three numbers on
    // seats, on to the summary, which saves.
    void WalkPlaneFlight()
    {
        auto* frame = dynamic_cast<CPlaneFrame*>(PressMainScreenButton(CBkgndView::kPlaneButton));
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
        ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
        auto* rack = Shown<CMagChoice>(frame);
        ASSERT_NE(rack, nullptr);
        ASSERT_NO_FATAL_FAILURE(TakeTheTour(rack));
        // The same offset is added to the start and the end of a drag, so the cover is taken hold
        // of at one spot and travels exactly from slot to slot.
        const CPoint grab(56, 70);
        const auto slot = [](int i) { return CMagChoice::kSlotPos[i]; };
        ASSERT_TRUE(harness::Drag(rack->GetPictureWnd(), slot(9) + grab, slot(0) + grab, 4));
        ASSERT_TRUE(harness::Drag(rack->GetPictureWnd(), slot(6) + grab, slot(1) + grab, 4));
        ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
        ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
        CSeatChoice* seats = frame->GetSeatView();
        ASSERT_NE(seats, nullptr);
        // Unlike on the other screens, the tour is optional here: it is taken only if one is
        // active, and its absence is no failure.
        if (seats->GetTipGuide() && seats->GetTipGuide()->IsActive()) {
            ASSERT_NO_FATAL_FAILURE(TakeTheTour(seats));
        }
        // Homes and seats are given in the picture window's coordinates, but the drag goes to the
        // view around it. The point is converted through screen coordinates, on a copy, so the
        // constants stay unchanged.
        const auto inView = [seats](CPoint picture) {
            seats->GetPictureWnd()->ClientToScreen(&picture);
            seats->ScreenToClient(&picture);
            return picture;
        };
        // 1 to the Investigative seat, 2 to the Social one, 3 to the
        // Enterprising one.
        const int seatOf[3] = {3, 5, 0};
        for (int marker = 0; marker < 3; ++marker)
            ASSERT_TRUE(harness::Drag(seats, inView(CSeatScene::kHomes[marker].hit.CenterPoint()),
                                      inView(CSeatScene::kSeats[seatOf[marker]].centre), 5));
        std::array<int, 3> choices{};
        seats->GetSeatChoices(choices.data());
        // The choices come in the order of the markers, so 92, 94 and 95 are I, S and E, the
        // letters the account must show after closing. The parentheses keep the macro from
        // splitting the braced list at its commas.
        EXPECT_EQ(choices, (std::array<int, 3>{92, 94, 95}));
        ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
        ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
        ASSERT_NE(Shown<CPlaneEnd>(frame), nullptr);
        ASSERT_TRUE(Command(frame, ID_PLANE_CLOSE));
        ASSERT_TRUE(BackOnTheMainScreen());
        EXPECT_EQ(std::string(GetCurrentAccount()->m_strOccCodeLetters.GetString()), "ISE");
        EXPECT_EQ(GetCurrentAccount()->m_Interests.GetCount(), 10);
    }

    // ---- Attribute Ratings: on each tab one item dragged to each list
    // but the neutral one, then the categories and the summary, which
    // saves.
    void WalkAttributeRatings()
    {
        auto* frame = dynamic_cast<CAttributesFrame*>(PressMainScreenButton(CBkgndView::kAttributesButton));
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
        auto* rating = Shown<CAttributesView>(frame);
        ASSERT_NE(rating, nullptr);
        // The step is both the tab's index and the index of the rating page it brings up. The
        // trace adds it to any failure message, which would otherwise not tell the three tabs
        // apart.
        for (int step = 0; step < 3; ++step) {
            SCOPED_TRACE(step);
            CRect tab;
            rating->GetTabs().GetItemRect(step, &tab);
            ASSERT_TRUE(harness::Click(&rating->GetTabs(), tab.CenterPoint()));
            CRateAttributes* page = rating->GetSheet()->GetRatingPage(step);
            ASSERT_NE(page, nullptr);
            for (int weight : {2, 1, -1, -2, 2}) {
                list_drag::PostDrag(page->ListOfWeight(0), 0, *page,
                                    page->ListOfWeight(weight).GetOwnRect().CenterPoint(), true, nullptr);
                list_drag::Deliver();
                // The drag is posted and runs through messages, so the next one must wait until
                // the dragger has gone or stopped tracking.
                ASSERT_TRUE(
                    harness::PumpUntil([&] { return !page->GetDragger() || !page->GetDragger()->IsTracking(); }));
                EXPECT_FALSE(list_drag::Lines(page->ListOfWeight(weight)).empty()) << weight;
            }
        }
        ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
        ASSERT_NE(Shown<CAttributesResults>(frame), nullptr);
        ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
        ASSERT_NE(Shown<CAttributesEnd>(frame), nullptr);
        ASSERT_TRUE(Command(frame, ID_ATTRIBUTES_CLOSE));
        ASSERT_TRUE(BackOnTheMainScreen());
        const CAccountDoc* account = GetCurrentAccount();
        for (const CRatingList* list : {&account->m_AttrTraits, &account->m_AttrActivities, &account->m_AttrContexts})
            EXPECT_GT(list->GetCount(), 0);
    }

    // ---- Life Analyzer: entries on today's page and on a page of three
    // days before, then the analysis and Save.
    struct Entry {
        // The three lists hold the names to pick in the dialog's list boxes and may be empty, as
        // contexts is for two of the entries.
        const char* description;
        int rating;
        std::vector<const char*> traits, activities, contexts;
    };
    void AnswerEntry(const Entry& entry)
    {
        // Has to be called before the click that opens the dialog. The entry is captured by value
        // because the answer runs after this function has returned, when the caller's temporary no
        // longer exists.
        m_dialogs.AnswerOnce(CJournalEntryDlg::IDD, [entry](CDialog& dialog) {
            auto& dlg = dynamic_cast<CJournalEntryDlg&>(dialog);
            dlg.GetDescriptionEdit().SetFocus();
            harness::TypeText(&dlg.GetDescriptionEdit(), entry.description);
            journal_entry_input::Pick(g_TraitListBox, entry.traits);
            journal_entry_input::Pick(g_ActivityListBox, entry.activities);
            journal_entry_input::Pick(g_ContextListBox, entry.contexts);
            journal_entry_input::DragSlider(dlg, entry.rating);
            harness::ClickControl(&dlg, IDOK);
            return dlg.GetPendingModalResult().value_or(kDialogStayed);
        });
    }
    void WalkLifeAnalyzer()
    {
        auto* frame = dynamic_cast<CJournalFrame*>(PressMainScreenButton(CBkgndView::kAnalyzerButton));
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
        CJournalView* view = frame->GetJournalView();
        ASSERT_NE(view, nullptr);
        AnswerEntry({"coached the junior soccer team", 5, {"good with people"}, {"helping others"}, {"outdoors"}});
        ASSERT_TRUE(harness::ClickControl(view, IDC_JOURNAL_NEW_ENTRY));
        AnswerEntry({"fixed the kitchen radio", 4, {"self-motivated"}, {"using equipment"}, {}});
        ASSERT_TRUE(harness::ClickControl(view, IDC_JOURNAL_NEW_ENTRY));

        // Three presses of the up key take the day from 10, the fixed today, to 7. The answer is
        // again queued before the command that opens the dialog.
        m_dialogs.AnswerOnce(CNewDateDlg::IDD, [](CDialog& dialog) {
            auto& dlg = dynamic_cast<CNewDateDlg&>(dialog);
            dlg.GetDayCombo().SetFocus();
            for (int i = 0; i < 3; ++i)
                harness::PressKey(&dlg.GetDayCombo(), VK_UP);
            harness::ClickControl(&dlg, IDOK);
            return dlg.GetPendingModalResult().value_or(kDialogStayed);
        });
        ASSERT_TRUE(Command(frame, ID_JOURNAL_NEW_PAGE));
        // Packs the date into one number for a single comparison: 2026 x 10000 + 3 x 100 + 7 =
        // 20260307.
        EXPECT_EQ(frame->GetYear() * 10000 + frame->GetMonth() * 100 + frame->GetDay(), 20260307);
        AnswerEntry({"filed the club's receipts", 1, {"organized"}, {"analyzing"}, {}});
        ASSERT_TRUE(harness::ClickControl(frame->GetJournalView(), IDC_JOURNAL_NEW_ENTRY));

        ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
        ASSERT_NE(frame->GetAnalysisView(), nullptr);
        ASSERT_TRUE(Command(frame, ID_JOURNAL_SAVE));
        EXPECT_FALSE(frame->IsModified());
        ASSERT_TRUE(Command(frame, ID_JOURNAL_CLOSE));
        ASSERT_TRUE(BackOnTheMainScreen());
        // Two entries are on March 10 and one on March 7, so the account counts entries over all
        // pages.
        EXPECT_EQ(GetCurrentAccount()->GetEntryCount(), 3);
    }

    // The four exercises, in the order a student meets them on the main
    // screen.
    void CompleteEveryComponent()
    {
        // Each walk starts from the main screen and checks that it has returned there, so the next
        // can press its button. A failure in one stops the rest.
        ASSERT_NO_FATAL_FAILURE(WalkPersonalityType());
        ASSERT_NO_FATAL_FAILURE(WalkPlaneFlight());
        ASSERT_NO_FATAL_FAILURE(WalkAttributeRatings());
        ASSERT_NO_FATAL_FAILURE(WalkLifeAnalyzer());
        EXPECT_FALSE(m_boxes.HadUnexpected());
        EXPECT_FALSE(m_dialogs.HadUnexpected());
    }

    // The Career Brainstormer from the main screen over its introductions
    // to the ranked careers.
    CSearchResults* OpenCareerResults()
    {
        // Reports failure as null because gtest's fatal assertions need a function that returns
        // void. Each introduction is checked before moving on, and callers assert the result.
        auto* frame = dynamic_cast<CSearchFrame*>(PressMainScreenButton(CBkgndView::kSearchButton));
        if (!frame || !Shown<CIntroViewSearch>(frame))
            return nullptr;
        Command(frame, ID_VIEW_NEXT_SCREEN);
        if (!Shown<CIntroViewSearch2>(frame))
            return nullptr;
        Command(frame, ID_VIEW_NEXT_SCREEN);
        return Shown<CSearchResults>(frame);
    }
    // The listed score of each career by its index in the table.
    static std::map<int, float> ListedScores(CSearchResults* results)
    {
        std::map<int, float> scores;
        CCareerList* list = results->GetCareerList();
        // A record's distance from the table's first record is its index, which works because the
        // list points into the table's own contiguous array. The scores are copied, so the map
        // outlives the results screen.
        const CareerRecord* first = &TheCareerTable().GetRecord(0);
        for (int row = 0; row < list->GetItemCount(); ++row)
            scores[static_cast<int>(list->GetRecord(row) - first)] = list->GetRecord(row)->score;
        return scores;
    }
    static int CareerIndex(const char* title)
    {
        for (int i = 0; i < TheCareerTable().GetCount(); ++i)
            if (std::string(TheCareerTable().GetTitle(i)) == title)
                return i;
        // No career has index -1, so the caller must check before using it to look up a score or a
        // record.
        return -1;
    }

    // Log Out, and the same user back in with the password.
    void LogOutAndIn()
    {
        // The login dialog comes up while the log-out command is running, so its answer must be in
        // place beforehand.
        m_dialogs.AnswerOnce(CUserLoginDlg::IDD, [](CDialog& dlg) {
            dlg.GetDialogItem(IDC_LOGIN_NAME)->SetWindowText(kUser);
            dlg.GetDialogItem(IDC_LOGIN_PASSWORD)->SetWindowText(kPassword);
            harness::ClickControl(&dlg, IDOK);
            return dlg.GetPendingModalResult().value_or(kDialogStayed);
        });
        ASSERT_TRUE(Command(Main(), CBkgndFrame::kLogOutCommand));
        ASSERT_NE(GetCurrentAccount(), nullptr);
        ASSERT_TRUE(BackOnTheMainScreen());
    }

    // Tuesday, March 10, 2026, at noon.
    CClock::CFixedScope m_today{CTime(2026, 3, 10, 12, 0, 0).GetTime()};
};

TEST_F(StudentPathTest, EveryComponentFeedsTheCareerRankingAndAllOfItComesBackAfterLoggingIn)
{
    ASSERT_NO_FATAL_FAILURE(CompleteEveryComponent());
    const AccountLists done = AccountLists::Of(*GetCurrentAccount());
    EXPECT_EQ(done.typeCode.size(), 4u);
    // Two styles for each of the four preference pairs.
    EXPECT_EQ(done.styles.size(), 8u);
    EXPECT_EQ(done.entries, 3);
    EXPECT_FALSE(done.analyzerActivities.empty());

    // ---- The ranking: every career of the database is scored on all four
    // kinds of results.
    CSearchResults* results = OpenCareerResults();
    ASSERT_NE(results, nullptr);
    auto* search = Active<CSearchFrame>();
    ASSERT_NE(search, nullptr);
    for (int type :
         {CRITERIA_STYLES, CRITERIA_TYPES, CRITERIA_INTERESTS, CRITERIA_TRAITS, CRITERIA_ACTIVITIES, CRITERIA_CONTEXTS})
        EXPECT_TRUE(search->IsIncluded(type)) << type;
    const CareerTable& table = TheCareerTable();
    const std::map<int, float> listed = ListedScores(results);
    // The map has one key per career, so a career listed twice could not make up for a missing
    // one.
    ASSERT_EQ(static_cast<int>(listed.size()), table.GetCount());
    bool anyNegative = false;
    // The question has to be settled over the whole table before any expected score can be worked
    // out, since one negative career changes how all of them are listed.
    for (int career = 0; career < table.GetCount(); ++career)
        anyNegative |= RawMatch(done, table, career) < 0.0f;
    // Some careers score below 0: every listed score is moved onto 20 ...
    // 100.
    EXPECT_TRUE(anyNegative);
    for (const char* title :
         {"Nurse Practitioners", "Civil Engineers", "Chefs and Head Cooks", "Accountants and Auditors"}) {
        SCOPED_TRACE(title);
        const int career = CareerIndex(title);
        ASSERT_GE(career, 0);
        // The listed scores are whole numbers at this point, so a tolerance of 0.01 means that the
        // rounded values must agree.
        EXPECT_NEAR(listed.at(career), ListedMatch(RawMatch(done, table, career), anyNegative), 0.01);
    }
    // Every other career within the half point that rounding may take
    // either way.
    int mismatches = 0;
    // Compares with the unrounded score, so that a value near a half may go either way: 0.5 for
    // the rounding and 0.001 for float error. Rescaled is applied without a condition, which
    // relies on anyNegative being true.
    for (int career = 0; career < table.GetCount(); ++career)
        mismatches += std::abs(listed.at(career) - Rescaled(RawMatch(done, table, career))) > 0.501f;
    EXPECT_EQ(mismatches, 0) << "of " << table.GetCount() << " careers";

    // ---- Logged out and in again: the account, the exercises' files and
    // the ranking are as they were.
    ASSERT_TRUE(Command(search, ID_SEARCH_CLOSE));
    ASSERT_TRUE(BackOnTheMainScreen());
    ASSERT_NO_FATAL_FAILURE(LogOutAndIn());
    EXPECT_EQ(AccountLists::Of(*GetCurrentAccount()), done);

    auto* ptype = dynamic_cast<CPTypeFrame*>(PressMainScreenButton(CBkgndView::kPTypeButton));
    ASSERT_NE(ptype, nullptr);
    EXPECT_STREQ(ptype->GetCurrentName(), "Test1");
    ASSERT_TRUE(Command(ptype, ID_PTYPE_CLOSE));

    auto* journal = dynamic_cast<CJournalFrame*>(PressMainScreenButton(CBkgndView::kAnalyzerButton));
    ASSERT_NE(journal, nullptr);
    ASSERT_TRUE(Command(journal, ID_VIEW_NEXT_SCREEN));
    ASSERT_NE(journal->GetJournalView(), nullptr);
    ASSERT_NE(journal->GetJournalView()->GetPage(), nullptr);
    // The journal opens on today's page, which holds the two entries of March 10; the third is on
    // its own page.
    EXPECT_EQ(journal->GetJournalView()->GetPage()->GetEntryCount(), 2);
    ASSERT_TRUE(Command(journal, ID_JOURNAL_CLOSE));

    results = OpenCareerResults();
    ASSERT_NE(results, nullptr);
    // The scores are compared exactly. The map from before the log-out holds copies, so closing
    // the first search frame has not affected it.
    EXPECT_EQ(ListedScores(results), listed);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_FALSE(m_dialogs.HadUnexpected());
}

// ---- The finished student prints the test results from the main screen.
TEST_F(StudentPathTest, TheFinishedStudentPrintsAllFourTestResultsOnThreePages)
{
    ASSERT_NO_FATAL_FAILURE(CompleteEveryComponent());
    harness::CRecordedPrinting printing;
    // Starts as false and is set only inside the answer, so the test also fails if the print
    // dialog never opens. A missing, disabled or unchecked box turns it back to false.
    bool everyTestOffered = false;
    m_dialogs.AnswerOnce(CResultsPrintDlg::IDD, [&](CDialog& dlg) {
        everyTestOffered = true;
        for (int id : {IDC_PRINT_PLANE, IDC_PRINT_PTYPE, IDC_PRINT_ATTRIBUTES, IDC_PRINT_JOURNAL}) {
            auto* box = dynamic_cast<CButton*>(dlg.GetDialogItem(id));
            everyTestOffered &= box && box->IsWindowEnabled() && box->GetCheck() == BST_CHECKED;
        }
        harness::ClickControl(&dlg, IDOK);
        return dlg.GetPendingModalResult().value_or(kDialogStayed);
    });
    ASSERT_TRUE(Command(Main(), ID_USER_PRINT_RESULTS));
    EXPECT_TRUE(everyTestOffered);
    ASSERT_EQ(printing.JobCount(), 1);
    const harness::PrintJob& job = printing.Job(0);
    ASSERT_EQ(job.pages.size(), 3u);
    const CAccountDoc& account = *GetCurrentAccount();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(job.pages[i].FindText("Sam Okafor      Test Results"), nullptr);
        EXPECT_NE(job.pages[i].FindText("3/10/26"), nullptr);
        EXPECT_NE(job.pages[i].FindText(("page " + std::to_string(i + 1)).c_str()), nullptr);
    }
    const harness::PrintedPage& first = job.pages[0];
    ASSERT_FALSE(account.m_Interests.IsEmpty());
    const char* favourite = CAttrTable(g_InterestTable).NameFromId(account.m_Interests.GetItem(0).id);
    ASSERT_NE(favourite, nullptr);
    // Both texts must be found before their positions are read, because FindText gives null for a
    // text that is not on the page. Equal heights then show that the favourite stands on the line
    // numbered 1.
    ASSERT_TRUE(first.FindText("1.") && first.FindText(favourite));
    EXPECT_EQ(first.FindText(favourite)->topLeft.y, first.FindText("1.")->topLeft.y);
    EXPECT_NE(first.FindText(account.m_strTypeCode), nullptr);
    // Only the part after the tab is looked for. In a line without a tab, Find gives -1 and Mid(0)
    // keeps the whole line.
    EXPECT_NE(first.FindText(account.m_strCategoryLines[0].Mid(account.m_strCategoryLines[0].Find('\t') + 1)), nullptr);
    EXPECT_NE(job.pages[1].FindText("Attribute Ratings"), nullptr);
    EXPECT_NE(job.pages[2].FindText("Life Analysis"), nullptr);
    EXPECT_NE(job.pages[2].FindText("organized"), nullptr);   // an entry's trait
}

// ---------------------------------------------------------------------------
// The finished student's career printouts.

TEST_F(StudentPathTest, TheFinishedStudentPrintsTheCareerTitlesAndOneCareersDescription)
{
    ASSERT_NO_FATAL_FAILURE(CompleteEveryComponent());
    harness::CRecordedPrinting printing;
    CSearchResults* results = OpenCareerResults();
    ASSERT_NE(results, nullptr);
    auto* search = Active<CSearchFrame>();
    ASSERT_NE(search, nullptr);

    // Ctrl+P, the ten best.
    m_dialogs.AnswerOnce(CCareerListPrintDlg::IDD, [](CDialog& dlg) {
        dlg.GetDialogItem(IDC_PRINT_TOP_COUNT)->SetWindowText("10");
        EXPECT_TRUE(harness::ClickControl(&dlg, IDOK));
        return dlg.GetPendingModalResult().value_or(-1);
    });
    ASSERT_TRUE(harness::PressKey(Main(), 'P', harness::KEY_CONTROL));
    ASSERT_EQ(printing.JobCount(), 1);
    const harness::PrintJob& titles = printing.Job(0);
    EXPECT_EQ(titles.reportTitle, "Career Titles");
    ASSERT_EQ(titles.pages.size(), 1u);
    EXPECT_NE(titles.pages[0].FindText(kUser), nullptr);
    EXPECT_NE(titles.pages[0].FindText("Personality Type, Occupational Personality Code, Interests"), nullptr);
    std::vector<int> tops;
    for (int row = 0; row < 10; ++row) {
        const CareerRecord* record = results->GetCareerList()->GetRecord(row);
        ASSERT_NE(record, nullptr);
        CString line;
        // Rebuilds the printed line, such as "64%    Civil Engineers". FindCareer turns the row
        // into the career's index in the table, while the score comes from the record of the same
        // row.
        line.Format("%.0f%%    %s", static_cast<double>(record->score),
                    TheCareerTable().GetTitle(results->FindCareer(row)));
        // A long title is cut to its column: its start is enough.
        const harness::PrintedText* text = titles.pages[0].FindText(line.Left(30));
        ASSERT_NE(text, nullptr) << line.GetString();
        tops.push_back(text->topLeft.y);
    }
    // The ten lines must run down the page in ranking order; the loop alone would accept them in
    // any order.
    EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()));
    // Row 10 is the eleventh career, the first one that a count of 10 must leave out.
    EXPECT_EQ(titles.pages[0].FindText(TheCareerTable().GetTitle(results->FindCareer(10))), nullptr);

    // The best career's description, from its Print button.
    m_dialogs.AnswerOnce(CCareerInfoDlg::IDD, [](CDialog& dlg) {
        // Printing happens while the dialog is open. IDCANCEL then ends it, so the job is recorded
        // without the dialog being confirmed.
        EXPECT_TRUE(harness::ClickControl(&dlg, IDC_CAREER_PRINT));
        return IDCANCEL;
    });
    {
        // Row 0 is the best career, whose title is looked for on the first page below. The inner
        // scope destroys the dialog before the jobs are counted.
        CCareerInfoDlg description(0, results);
        description.DoModal();
    }
    ASSERT_EQ(printing.JobCount(), 2);
    const harness::PrintJob& job = printing.Job(1);
    EXPECT_EQ(job.reportTitle, "Career Description");
    ASSERT_FALSE(job.pages.empty());
    EXPECT_NE(job.pages[0].FindText(TheCareerTable().GetTitle(results->FindCareer(0))), nullptr);
    EXPECT_NE(job.pages[0].FindText("% match"), nullptr);
    EXPECT_NE(job.pages.back().FindText("Occupational Personality Code:"), nullptr);

    ASSERT_TRUE(Command(search, ID_SEARCH_CLOSE));
    ASSERT_TRUE(BackOnTheMainScreen());
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_FALSE(m_dialogs.HadUnexpected());
}

}   // namespace
