// A new user's way through the Attribute Ratings in the whole program:
// from the main screen's button over the three rating steps (items dragged
// with the mouse), the career categories and the summary, to what the
// account file holds and what the exercise shows when it is opened again.
#include <gtest/gtest.h>

#include <QEvent>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "app/AppPaths.h"
#include "app/UserInfo.h"
#include "app/UserRecord.h"
#include "app/screens/BkgndFrame.h"
#include "app/screens/BkgndView.h"
#include "app/screens/UserLoginDlg.h"
#include "app/screens/VocatrixApp.h"
#include "attributes/screens/AttributesEnd.h"
#include "attributes/screens/AttributesFrame.h"
#include "attributes/screens/AttributesPropSheet.h"
#include "attributes/screens/AttributesResults.h"
#include "attributes/screens/AttributesView.h"
#include "attributes/screens/IntroViewAttributes.h"
#include "attributes/screens/RateAttributes.h"
#include "brainstormer/screens/CategoryListBox.h"
#include "framework/CurrentAccount.h"
#include "framework/DefinitionPopupShow.h"
#include "framework/MainFrame.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/AttributesIds.h"
#include "resources/FrameworkIds.h"
#include "tests/app_screens/NewUserSession.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/ListDrag.h"
#include "tests/support/TempDir.h"
#include "vocabulary/AttrTables.h"

namespace {

constexpr const char* kUser = "Lee Park";

// The lists of a page, +2 ... -2, each top to bottom.
using Lists = std::vector<std::vector<std::string>>;

Lists ListsOf(CRateAttributes* page)
{
    Lists all;
    for (int weight = 2; weight >= -2; --weight)
        all.push_back(list_drag::Lines(page->ListOfWeight(weight)));
    return all;
}

int IdOf(const AttrEntry* table, const std::string& name)
{
    for (const AttrEntry* e = table; e->name; ++e)
        if (name == e->name)
            return e->id;
    return -1;
}

// A rating list's image as the account file stores it: the count, an id
// (16 bits) and a group (32 bits) per item, the four default weights of
// the groups +2, +1, -1, -2 and two reserved zeros.
std::vector<std::uint8_t> RatingListImage(const AttrEntry* table, const Lists& lists)
{
    ByteWriter items;
    unsigned count = 0;
    for (int i = 0; i < 5; ++i)
        for (const std::string& name : lists[i]) {
            items.Word(static_cast<unsigned>(IdOf(table, name))).Long(2 - i);
            ++count;
        }
    ByteWriter image;
    image.Word(count).Append(items.bytes()).Long(2).Long(1).Long(-1).Long(-2).Long(0).Long(0);
    return image.bytes();
}

bool Contains(const std::vector<std::uint8_t>& file, const std::vector<std::uint8_t>& part)
{
    return std::search(file.begin(), file.end(), part.begin(), part.end()) != file.end();
}

class AttributeRatingsFlowTest : public NewUserSessionTest {
protected:
    AttributeRatingsFlowTest() : NewUserSessionTest(kUser, "green field") {}

    // The exercise opened by the main screen's button, on its introduction.
    CAttributesFrame* OpenFromMainScreen()
    {
        return dynamic_cast<CAttributesFrame*>(PressMainScreenButton(CBkgndView::kAttributesButton));
    }
    template <class View>
    View* Shown(CAttributesFrame* frame)
    {
        return dynamic_cast<View*>(frame->GetActiveView());
    }
    bool Command(CAttributesFrame* frame, UINT id)
    {
        const bool sent = harness::SendCommand(frame, id);
        harness::DeliverPosted();
        return sent;
    }
    static CRateAttributes* Step(CAttributesView* view, int index)
    {
        CRect tab;
        view->GetTabs().GetItemRect(index, &tab);
        if (!harness::Click(&view->GetTabs(), tab.CenterPoint()))
            return nullptr;
        return view->GetSheet()->GetRatingPage(index);
    }
    // Drags a line of one list to a point of the page and lets it drop.
    static void DragTo(CRateAttributes* page, int fromWeight, int line, CPoint drop,
                       std::function<void()> during = nullptr)
    {
        list_drag::PostDrag(page->ListOfWeight(fromWeight), line, *page, drop, !during, during);
        list_drag::Deliver();
        ASSERT_TRUE(harness::PumpUntil([&] { return !page->GetDragger() || !page->GetDragger()->IsTracking(); }));
    }
    static CPoint CentreOf(CRateAttributes* page, int weight)
    {
        return page->ListOfWeight(weight).GetOwnRect().CenterPoint();
    }
    // What the user does on each step: one item to each non-neutral list,
    // a second one to +2 dropped in the gap beside it (the nearest list
    // takes it) and a drag that loses the mouse to another window halfway.
    static void RateStep(CRateAttributes* page, CWnd* thief)
    {
        DragTo(page, 0, 0, CentreOf(page, 2));
        DragTo(page, 0, 0, CentreOf(page, 1));
        DragTo(page, 0, 0, CentreOf(page, -1));
        DragTo(page, 0, 0, CentreOf(page, -2));
        const CRect plus2 = page->ListOfWeight(2).GetOwnRect();
        DragTo(page, 0, 1, CPoint(plus2.right + 3, plus2.CenterPoint().y));

        const Lists before = ListsOf(page);
        DragTo(page, 0, 0, CentreOf(page, -2), [thief] { thief->SetCapture(); });
        ReleaseCapture();
        EXPECT_EQ(ListsOf(page), before) << "a drag that loses the mouse puts the item back";
    }
};

TEST_F(AttributeRatingsFlowTest, ANewUsersDraggedRatingsReachTheAccountFileAndComeBack)
{
    CAttributesFrame* frame = OpenFromMainScreen();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(Shown<CIntroViewAttributes>(frame), nullptr);
    ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
    auto* rating = Shown<CAttributesView>(frame);
    ASSERT_NE(rating, nullptr);

    Lists rated[3];
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        CRateAttributes* page = Step(rating, step);
        ASSERT_NE(page, nullptr);
        const Lists start = ListsOf(page);
        EXPECT_TRUE(start[0].empty() && start[1].empty() && start[3].empty() && start[4].empty());
        RateStep(page, Main());
        rated[step] = ListsOf(page);
        // Each non-neutral list holds what went there; +2 the item dropped
        // beside it as well.
        EXPECT_EQ(rated[step][0].size(), 2u);
        for (int list : {1, 3, 4})
            EXPECT_EQ(rated[step][list].size(), 1u);
        EXPECT_EQ(rated[step][2].size(), start[2].size() - 5);
        std::set<std::string> all;
        for (const auto& list : rated[step])
            all.insert(list.begin(), list.end());
        EXPECT_EQ(all, std::set<std::string>(start[2].begin(), start[2].end())) << "nothing lost";
    }

    // On to the categories: every step is rated.
    ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
    auto* results = Shown<CAttributesResults>(frame);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->GetCategoryList()->GetCount(), 16);
    // The summary saves the new data without asking.
    ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
    ASSERT_NE(Shown<CAttributesEnd>(frame), nullptr);
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_FALSE(frame->IsModified());

    // The account file holds activities, character traits and work
    // contexts one after the other, as dragged.
    const std::vector<std::uint8_t> file = TempDir::ReadAll(UserFile("user.act"));
    ByteWriter lists;
    lists.Append(RatingListImage(g_ActivityTable, rated[1]))
        .Append(RatingListImage(g_TraitTable, rated[0]))
        .Append(RatingListImage(g_ContextTable, rated[2]));
    EXPECT_TRUE(Contains(file, lists.bytes()));
    EXPECT_EQ(std::filesystem::file_size(UserFile("attr.dat")), 3u);

    // Opened again, each step shows the same lists.
    ASSERT_TRUE(Command(frame, ID_ATTRIBUTES_CLOSE));
    ASSERT_EQ(Main()->MDIGetActive(), Main()->GetBackgroundFrame());
    frame = OpenFromMainScreen();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(Command(frame, ID_VIEW_NEXT_SCREEN));
    rating = Shown<CAttributesView>(frame);
    ASSERT_NE(rating, nullptr);
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        CRateAttributes* page = Step(rating, step);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(ListsOf(page), rated[step]);
    }

    // A change saved on the categories screen stores their 16 lines too,
    // cut at their dots, a space before a negative one.
    CRateAttributes* traits = Step(rating, 0);
    DragTo(traits, 0, 0, CentreOf(traits, 2));
    ASSERT_TRUE(Command(frame, ID_VIEW_ATTRIBUTES_RESULTS));
    results = Shown<CAttributesResults>(frame);
    ASSERT_NE(results, nullptr);
    std::vector<std::string> expected;
    for (const std::string& line : list_drag::Lines(*results->GetCategoryList())) {
        std::string cut = line.substr(0, line.find("..."));
        if (cut.find('-') != std::string::npos)
            cut = " " + cut;
        expected.push_back(cut);
    }
    ASSERT_EQ(expected.size(), 16u);
    // Stored ratings are no new data: Save asks first.
    m_boxes.Expect("Save the attribute ratings?", IDYES);
    ASSERT_TRUE(Command(frame, ID_ATTRIBUTES_SAVE));
    EXPECT_EQ(m_boxes.Count(), 1);
    CAccountDoc stored;
    stored.m_bAutoDelete = false;
    ASSERT_TRUE(stored.OnOpenDocument(UserFile("user.act").c_str()));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(std::string(stored.m_strCategoryLines[i]), expected[i]) << i;
    EXPECT_EQ(stored.m_AttrTraits.GetCount(), GetCurrentAccount()->m_AttrTraits.GetCount());
    EXPECT_FALSE(m_boxes.HadUnexpected());
}

}   // namespace
