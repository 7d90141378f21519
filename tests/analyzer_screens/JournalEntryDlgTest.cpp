// The "Add Entry" dialog: one journal entry edited in three steps, run
// modally on a Life Analyzer frame over entries of the frame's journal.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analyzer/Activity.h"
#include "analyzer/Context.h"
#include "analyzer/DayEntry.h"
#include "analyzer/EntryInfo.h"
#include "analyzer/Trait.h"
#include "analyzer/screens/AnalyzerScreens.h"
#include "analyzer/screens/IntroViewJournal.h"
#include "analyzer/screens/JournalEntryDlg.h"
#include "analyzer/screens/JournalFrame.h"
#include "framework/DefinitionPopupShow.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/draw/ClientDC.h"
#include "tests/framework/ComponentFrameHost.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

namespace {

// Two tests compare a message box's text with this string, so it has to match the dialog's wording
// to the character.
const char* const kStep3Message =
    "You skipped Step 3: Click to select all relevant character traits, activities, and contexts.";

CString TextOf(CWnd* wnd)
{
    CString text;
    wnd->GetWindowText(text);
    return text;
}

// GetWindowRect answers in screen coordinates. Mapping the rectangle into the parent's client area
// lets controls of one dialog be compared with each other, wherever the dialog itself stands.
CRect RectIn(CWnd* wnd, CWnd* parent)
{
    CRect rect;
    wnd->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    return rect;
}

// The names selected in a list, in list order.
std::vector<std::string> Selected(CListBox& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i) {
        // GetSel gives a positive value for a selected line, 0 for an unselected one and a
        // negative one on error, so an error does not count as a selection.
        if (list.GetSel(i) > 0) {
            CString text;
            list.GetText(i, text);
            names.emplace_back(text.GetString());
        }
    }
    return names;
}

// What an entry holds: description, rating and its attributes as
// "kind:name" in their order.
struct Stored {
    std::string description;
    int rating;
    std::vector<std::string> attributes;
    // The vector compares element by element, so two entries with the same attributes in a
    // different order are unequal. The tests rely on this to check the order of storing as well.
    bool operator==(const Stored&) const = default;
};
Stored StoredOf(const CEntryInfo& entry)
{
    // The strings are copied, so the result is a snapshot: one taken before the dialog runs still
    // shows the old contents after the entry has changed.
    Stored stored{entry.m_strDescription.GetString(), entry.m_nRating, {}};
    for (int i = 0; i < entry.GetAttributeCount(); ++i) {
        const CAttribute* attribute = entry.GetAttributeAt(i);
        // An attribute that is neither a trait nor an activity is reported as a context; no third
        // class is checked.
        const char* kind = attribute->IsKindOf(RUNTIME_CLASS(CTrait))      ? "trait"
                           : attribute->IsKindOf(RUNTIME_CLASS(CActivity)) ? "activity"
                                                                           : "context";
        // Appending a null pointer to a std::string is undefined, so an attribute without a name
        // shows up as "?" in the comparison.
        stored.attributes.push_back(std::string(kind) + ":" + (attribute->GetName() ? attribute->GetName() : "?"));
    }
    return stored;
}

// The first words of the name's definition in the table.
std::string DescriptionStart(const AttrEntry* table, const char* name)
{
    // The table carries no length; a row with a null name ends it.
    for (const AttrEntry* row = table; row->name; ++row)
        if (std::string(row->name) == name)
            return std::string(row->description).substr(0, 16);
    // The result is searched for inside a popup's text. An empty string would be found in any
    // text, so an unknown name returns words that should make the search fail.
    return "(no such name)";
}

// The presenter is a plain function pointer and cannot capture the fixture, so the popups are
// collected in a global. SetUp empties it, which keeps one test's popups out of the next.
std::vector<std::string> g_popups;
void NotePopup(const char* rtf, int, int, CPoint, BOOL) { g_popups.emplace_back(rtf ? rtf : ""); }

// Opens a journal frame on today's page before each test and closes the main window afterwards. A
// test builds entries with AddEntry or AddNewEntry and hands one to Run, which shows the modal
// dialog and lets the test's steps act on it through ClickName, Type and DragSlider. What was
// stored is read back from the entries once Run has returned.
class JournalEntryDlgTest : public testing::Test {
protected:
    // Runs once, ahead of the first SetUp, because the frame and view opened there belong to the
    // registered screens.
    static void SetUpTestSuite() { RegisterAnalyzerScreens(); }

    void SetUp() override
    {
        // The presenter is program-wide state, so the old one is kept for TearDown to put back.
        m_previousPopup = SetDefinitionPopupPresenter(&NotePopup);
        g_popups.clear();
        CMainFrame* main = m_host.GetMain();
        ASSERT_NE(main, nullptr);
        // A fixed place and size make the dialog's starting position predictable, since it is
        // centred over this window.
        main->MoveWindow(0, 0, CMainFrame::kMinWidth, CMainFrame::kMinHeight);
        m_pFrame = m_host.Open<CJournalFrame>(IDR_JOURNAL_FRAME, RUNTIME_CLASS(CIntroViewJournal));
        ASSERT_NE(m_pFrame, nullptr);
        m_pFrame->SelectToday();
        ASSERT_TRUE(m_pFrame->FindPage(nullptr, nullptr, &m_pPage, FIND_CREATE));
        // Opening the frame and finding the page may have touched the flag. Clearing it last means
        // that a later IsModified answer tells what the dialog did.
        m_pFrame->SetModified(FALSE);
    }
    // GoogleTest calls this even when an assertion in SetUp has failed, so the frame pointer can
    // still be null here.
    void TearDown() override
    {
        // The entries were made here, not by the user: no save question.
        if (m_pFrame)
            m_pFrame->SetModified(FALSE);
        // The window closes while NotePopup is still installed; the earlier presenter comes back
        // only after that.
        m_host.CloseMain();
        SetDefinitionPopupPresenter(m_previousPopup);
    }

    // An entry appended to the page: description, rating, then the
    // attributes' names by kind.
    CEntryInfo* AddEntry(const char* description, int rating, std::vector<const char*> traits,
                         std::vector<const char*> activities, std::vector<const char*> contexts)
    {
        // The entry belongs to the page from here on; tests keep the plain pointer and do not
        // delete it.
        CEntryInfo* entry = m_pPage->AddNewEntry();
        entry->m_strDescription = description;
        entry->m_nRating = rating;
        // Creates one attribute per name and hands it to the entry, without releasing it here.
        const auto add = [entry](int kind, const std::vector<const char*>& names) {
            for (const char* name : names) {
                CAttribute* attribute = CreateAttribute(kind);
                attribute->SetName(name);
                entry->AddAttribute(attribute);
            }
        };
        // Traits, activities, contexts is also the order in which OK stores them, so an entry
        // built here and one stored by the dialog can be compared directly.
        add(KIND_TRAIT, traits);
        add(KIND_ACTIVITY, activities);
        add(KIND_CONTEXT, contexts);
        return entry;
    }

    // Runs the dialog on the entry; steps act on it as the user would.
    // Returns how it ended, or nothing while it is still open after the
    // steps (it is then cancelled).
    std::optional<int> Run(CEntryInfo* entry, const std::function<void(CJournalEntryDlg&)>& steps)
    {
        // Stays empty unless the steps themselves end the dialog, which is how a test tells a
        // refused OK from an accepted one.
        std::optional<int> ended;
        harness::CScriptedDialogs dialogs;
        // The answer has to be registered before DoModal, which does not return until the dialog
        // ends. The callback runs while the dialog is open, and a failed ASSERT in the steps
        // leaves only the steps, so the dialog is still closed below.
        dialogs.AnswerOnce(CJournalEntryDlg::IDD, [&](CDialog& dialog) {
            // The cast is sound because the answer is registered for this dialog's own template
            // id.
            auto& dlg = static_cast<CJournalEntryDlg&>(dialog);
            steps(dlg);
            ended = dlg.GetPendingModalResult();
            // A dialog that the steps left open has to be given a result, otherwise DoModal would
            // go on waiting. A caller still sees the empty optional, not this IDCANCEL.
            return ended.value_or(IDCANCEL);
        });
        CJournalEntryDlg dlg(m_pFrame);
        // Entry and page are set before DoModal because the dialog already shows the entry's
        // contents, and enables its Previous and Next buttons, when the steps begin.
        dlg.m_pEntry = entry;
        dlg.m_pPage = m_pPage;
        const int result = dlg.DoModal();
        // With nothing in ended, the result is merely the IDCANCEL supplied by the callback and
        // says nothing about the dialog.
        if (ended) {
            EXPECT_EQ(result, *ended);
        }
        m_pLastEntry = dlg.m_pEntry;
        return ended;
    }

    // A click on the list's line with that name (scrolled into view
    // first, as the user would scroll).
    static void ClickName(CListBox& list, const char* name)
    {
        // Starting at -1 searches from the top of the list. A name that is not there gives a
        // negative index, which the assertion reports along with the name.
        const int index = list.FindStringExact(-1, name);
        ASSERT_GE(index, 0) << name;
        list.SetTopIndex(index);
        CRect line;
        // Item rectangles depend on the scroll position, so this has to follow SetTopIndex.
        list.GetItemRect(index, &line);
        ASSERT_TRUE(harness::Click(&list, line.CenterPoint())) << name;
    }
    static void Type(CJournalEntryDlg& dlg, const char* text)
    {
        dlg.GetDescriptionEdit().SetFocus();
        // Selecting the whole text makes the typing replace it. An empty string types nothing and
        // would leave the old text standing, so emptying the field needs a Delete key instead.
        dlg.GetDescriptionEdit().SetSel(0, -1);
        ASSERT_TRUE(harness::TypeText(&dlg.GetDescriptionEdit(), text));
    }
    // Drags the slider's thumb to the rating's place.
    static void DragSlider(CJournalEntryDlg& dlg, int rating)
    {
        CSliderCtrl& slider = dlg.GetRatingSlider();
        const CPoint from = slider.GetThumbRect().CenterPoint();
        // The drag goes level from the middle of the thumb to the x of the wanted position. It
        // passes through the mouse handling, so the dialog has to react to it as it would to a
        // user.
        ASSERT_TRUE(harness::Drag(&slider, from, CPoint(slider.PositionToX(rating), from.y)));
    }
    static CString RatingText(CJournalEntryDlg& dlg) { return dlg.GetRatingText()->GetCaption(); }

    ComponentFrameHost m_host;
    // Serves the whole test: a test that expects no box can check for a count of 0, and one that
    // expects a box scripts it here first.
    harness::CScriptedMessageBoxes m_boxes;
    DefinitionPopupPresenter m_previousPopup = nullptr;
    CJournalFrame* m_pFrame = nullptr;
    CDayEntry* m_pPage = nullptr;
    CEntryInfo* m_pLastEntry = nullptr;
};

TEST_F(JournalEntryDlgTest, ANewEntryStartsNeutralWithEmptyDescriptionAndEveryNameUnselected)
{
    // Gives the new entry a predecessor, so that Previous Entry has somewhere to go. Its selected
    // activity also must not appear in the new entry's lists.
    AddEntry("paid the bills", 2, {}, {"analyzing"}, {});
    CEntryInfo* entry = m_pPage->AddNewEntry();
    // Twice: the program-wide lists take the second dialog's windows as
    // they took the first's.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The steps only look, so the dialog is cancelled after both runs and the entry should
        // come out untouched.
        Run(entry, [&](CJournalEntryDlg& dlg) {
            EXPECT_EQ(TextOf(&dlg), "Add Entry");
            EXPECT_EQ(dlg.GetRatingSlider().GetRangeMin(), 1);
            EXPECT_EQ(dlg.GetRatingSlider().GetRangeMax(), 5);
            // The middle of the range from 1 to 5, which is what "neutral" stands for.
            EXPECT_EQ(dlg.GetRatingSlider().GetPos(), 3);
            EXPECT_EQ(RatingText(dlg), "I felt neutral about it");
            EXPECT_EQ(TextOf(&dlg.GetDescriptionEdit()), "");
            EXPECT_EQ(CWnd::GetFocus(), &dlg.GetDescriptionEdit());
            // The new entry is the page's last: only Previous Entry.
            EXPECT_TRUE(dlg.GetPrevButton().IsWindowEnabled());
            EXPECT_FALSE(dlg.GetNextButton().IsWindowEnabled());

            const struct {
                CListBox* list;
                int id;
                const AttrEntry* table;
            } lists[] = {{&g_TraitListBox, IDC_ENTRY_TRAITS, g_TraitTable},
                         {&g_ActivityListBox, IDC_ENTRY_ACTIVITIES, g_ActivityTable},
                         {&g_ContextListBox, IDC_ENTRY_CONTEXTS, g_ContextTable}};
            for (const auto& l : lists) {
                // Compares addresses: the dialog's control has to be the global list object
                // itself, not another wrapper around the same window.
                ASSERT_EQ(dlg.GetDialogItem(l.id), l.list);
                int names = 0;
                // Counts the rows up to the one with a null name; the list must hold exactly that
                // many lines.
                for (const AttrEntry* row = l.table; row->name; ++row)
                    ++names;
                EXPECT_EQ(l.list->GetCount(), names);
                EXPECT_EQ(l.list->GetSelCount(), 0);
                EXPECT_NE(l.list->GetStyle() & LBS_MULTIPLESEL, 0u);
                for (int i = 1; i < l.list->GetCount(); ++i) {
                    CString before, after;
                    l.list->GetText(i - 1, before);
                    l.list->GetText(i, after);
                    // Strictly less, ignoring case, so this checks the sorting and also rules out
                    // two equal names.
                    EXPECT_LT(before.CompareNoCase(after), 0) << after;
                }
            }
        });
    }
    // Neither run was confirmed, so the neutral rating and empty fields shown must have left the
    // entry as it was created.
    EXPECT_EQ(entry->m_strDescription, "");
    EXPECT_EQ(entry->GetAttributeCount(), 0);
    // Between dialogs the lists hold no window.
    for (CListBox* list : {&g_TraitListBox, &g_ActivityListBox, &g_ContextListBox})
        EXPECT_EQ(list->GetSafeHwnd(), HWND());
}

TEST_F(JournalEntryDlgTest, TheTickLabelsStandInEqualStepsUnderTheSlider)
{
    Run(m_pPage->AddNewEntry(), [&](CJournalEntryDlg& dlg) {
        const CRect slider = RectIn(&dlg.GetRatingSlider(), &dlg);
        const int ids[] = {IDC_ENTRY_TICK1, IDC_ENTRY_TICK2, IDC_ENTRY_TICK3, IDC_ENTRY_TICK4, IDC_ENTRY_TICK5};
        // The labels run from -2 to 2 while the slider's positions run from 1 to 5, so the label
        // at index i belongs to position i + 1: "-2" stands under position 1 and "0" under
        // position 3.
        const char* texts[] = {"-2", "-1", "0", "1", "2"};
        const CRect middle = RectIn(dlg.GetDialogItem(IDC_ENTRY_TICK3), &dlg);
        const int x0 = slider.left + 6;
        const int x4 = slider.right - middle.Width() - 6;
        // These are left edges, from 6 pixels inside the slider's left end to one label width plus
        // 6 short of its right end. With a slider from 10 to 210 and a label 20 wide, x0 is 16 and
        // x4 is 184, which gives 16, 58, 100, 142 and 184. The third quarter multiplies before
        // dividing, so it is rounded once: a distance of 170 gives 127, not 3 times 42.
        const int xs[] = {x0, x0 + (x4 - x0) / 4, x0 + (x4 - x0) / 2, x0 + 3 * (x4 - x0) / 4, x4};
        for (int i = 0; i < 5; ++i) {
            CWnd* label = dlg.GetDialogItem(ids[i]);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(TextOf(label), texts[i]);
            const CRect rect = RectIn(label, &dlg);
            EXPECT_EQ(rect.left, xs[i]) << texts[i];
            EXPECT_EQ(rect.top, middle.top) << texts[i];
            EXPECT_GE(rect.top, slider.bottom) << texts[i];
            // Each label is centred under its tick, within a pixel.
            EXPECT_NEAR(rect.CenterPoint().x, slider.left + dlg.GetRatingSlider().PositionToX(i + 1), 1) << texts[i];
        }
    });
}

TEST_F(JournalEntryDlgTest, MovingTheSliderShowsTheExplanationOfItsRatingAndKeepsTheTypedText)
{
    // The order makes each drag a real move: from the starting 3 to 1, 5, 2, 4 and back to 3. The
    // keyboard part further down depends on ending at 3.
    const struct {
        int rating;
        const char* text;
    } cases[] = {
        {1, "It was tedious -- I had low energy\r\nfelt bored or anxious, watched the clock"},
        {5, "It was fun, like play -- I had high energy\r\nforgot everything, time passed quickly"},
        {2, "I disliked it somewhat"},
        {4, "I liked it somewhat"},
        {3, "I felt neutral about it"},
    };
    Run(m_pPage->AddNewEntry(), [&](CJournalEntryDlg& dlg) {
        Type(dlg, "biked with Joe");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.rating);
            DragSlider(dlg, c.rating);
            EXPECT_EQ(dlg.GetRatingSlider().GetPos(), c.rating);
            EXPECT_EQ(RatingText(dlg), c.text);
            // The table is indexed by the rating itself, so its explanations sit at 1 to 5.
            EXPECT_STREQ(g_RatingTexts[c.rating], c.text);
        }
        // The keys move it too.
        dlg.GetRatingSlider().SetFocus();
        // The last drag left the slider at 3, so one step to the right must give 4.
        ASSERT_TRUE(harness::PressKey(&dlg.GetRatingSlider(), VK_RIGHT));
        EXPECT_EQ(dlg.GetRatingSlider().GetPos(), 4);
        EXPECT_EQ(RatingText(dlg), "I liked it somewhat");
        // Home goes to the lowest position, which is rating 1.
        ASSERT_TRUE(harness::PressKey(&dlg.GetRatingSlider(), VK_HOME));
        EXPECT_EQ(RatingText(dlg), g_RatingTexts[1]);
        // The explanation was rewritten with every move above; the description typed beforehand
        // must have survived that.
        EXPECT_EQ(TextOf(&dlg.GetDescriptionEdit()), "biked with Joe");
    });
}

TEST_F(JournalEntryDlgTest, OKStoresDescriptionTraitsActivitiesContextsAndRatingInThatOrder)
{
    CEntryInfo* entry = m_pPage->AddNewEntry();
    const std::optional<int> ended = Run(entry, [&](CJournalEntryDlg& dlg) {
        Type(dlg, "biked with Joe");
        // Clicked out of list order and across the lists; one clicked
        // twice is deselected again.
        ClickName(g_ContextListBox, "outdoors");
        ClickName(g_ActivityListBox, "using equipment");
        ClickName(g_TraitListBox, "self-motivated");
        ClickName(g_ActivityListBox, "analyzing");
        ClickName(g_TraitListBox, "good with people");
        ClickName(g_TraitListBox, "self-motivated");
        ClickName(g_TraitListBox, "creative");
        DragSlider(dlg, 5);
        ASSERT_TRUE(harness::ClickControl(&dlg, IDOK));
    });
    // An ASSERT, because the stored contents mean nothing if OK was refused.
    ASSERT_EQ(ended, IDOK);
    // Within a kind the names come in list order, not click order: "creative" was clicked last but
    // stands first. "self-motivated" was clicked twice and is missing.
    EXPECT_EQ(StoredOf(*entry), (Stored{"biked with Joe",
                                        5,
                                        {"trait:creative", "trait:good with people", "activity:analyzing",
                                         "activity:using equipment", "context:outdoors"}}));
    EXPECT_EQ(m_boxes.Count(), 0);
    // The caller marks the journal modified when the dialog ends with OK.
    EXPECT_FALSE(m_pFrame->IsModified());
}

TEST_F(JournalEntryDlgTest, OKIsRefusedWithoutADescriptionOrWithoutAnySelectedItem)
{
    const struct {
        const char* name;
        const char* description;   // typed over the entry's
        bool deselect;             // the entry's items clicked off
        const char* message;
        int focus;
    } cases[] = {
        {"no description", "", false, "Please enter a description.", IDC_ENTRY_DESCRIPTION},
        {"no item", "went shopping", true, kStep3Message, IDC_ENTRY_TRAITS},
    };
    // Each case breaks one condition and keeps the other. The first empties the description but
    // leaves both items selected; the second types a description and clicks both items off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CEntryInfo* entry = AddEntry("paid the bills", 2, {"patient/persevering"}, {"analyzing"}, {});
        // Taken before the dialog opens, so the comparison at the end covers description, rating
        // and attributes together.
        const Stored before = StoredOf(*entry);
        // A separate script for each case makes the count below start at 0 again.
        harness::CScriptedMessageBoxes boxes;
        boxes.Expect(c.message, IDOK);
        const std::optional<int> ended = Run(entry, [&](CJournalEntryDlg& dlg) {
            if (*c.description) {
                Type(dlg, c.description);
            } else {
                dlg.GetDescriptionEdit().SetFocus();
                dlg.GetDescriptionEdit().SetSel(0, -1);
                // Type would do nothing with an empty string, so the selected text is deleted with
                // the key.
                ASSERT_TRUE(harness::PressKey(&dlg.GetDescriptionEdit(), VK_DELETE));
            }
            if (c.deselect) {
                ClickName(g_TraitListBox, "patient/persevering");
                ClickName(g_ActivityListBox, "analyzing");
            }
            // The entry holds a 2. If the rating were stored before the checks, the final
            // comparison would show a 4.
            DragSlider(dlg, 4);
            ASSERT_TRUE(harness::ClickControl(&dlg, IDOK));
            // The click was on OK, so the focus can only be here if the refusal moved it to the
            // field that needs attention.
            EXPECT_EQ(CWnd::GetFocus(), dlg.GetDialogItem(c.focus));
        });
        EXPECT_FALSE(ended) << "the dialog stays open";
        ASSERT_EQ(boxes.Count(), 1);
        // The script records a box as its title, a bar and then its text.
        EXPECT_EQ(boxes.TextOf(0), CString("Life Analyzer|") + c.message);
        EXPECT_FALSE(boxes.HadUnexpected());
        EXPECT_EQ(StoredOf(*entry), before) << "a refused entry is left as it was";
    }
}

TEST_F(JournalEntryDlgTest, AnExistingEntrySelectsExactlyItsNamesAndShowsItsRating)
{
    CEntryInfo* entry =
        AddEntry("helped at the food bank", 4, {"good with people"}, {"helping others", "coordinating/planning"}, {});
    Run(entry, [&](CJournalEntryDlg& dlg) {
        EXPECT_EQ(TextOf(&dlg.GetDescriptionEdit()), "helped at the food bank");
        EXPECT_EQ(dlg.GetRatingSlider().GetPos(), 4);
        EXPECT_EQ(RatingText(dlg), "I liked it somewhat");
        EXPECT_EQ(Selected(g_TraitListBox), (std::vector<std::string>{"good with people"}));
        // The activities were added with "helping others" first. Selected walks the list from the
        // top, so the sorted order comes back.
        EXPECT_EQ(Selected(g_ActivityListBox), (std::vector<std::string>{"coordinating/planning", "helping others"}));
        EXPECT_EQ(Selected(g_ContextListBox), (std::vector<std::string>{}));
        // The only entry: neither way is open.
        EXPECT_FALSE(dlg.GetPrevButton().IsWindowEnabled());
        EXPECT_FALSE(dlg.GetNextButton().IsWindowEnabled());
    });
}

TEST_F(JournalEntryDlgTest, ARatingOutsideTheScaleShowsNoExplanationAndTheNearestEndOfTheSlider)
{
    // A journal file holds the rating as a plain 16-bit number.
    const struct {
        // The slider stops at its nearest end while the explanation stays empty, so 0 shows as 1
        // and 9 as 5. 65535 must land on 5: read as a signed 16-bit number it would be -1 and
        // would land on 1.
        int rating;
        int slider;
    } cases[] = {{0, 1}, {9, 5}, {65535, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rating);
        CEntryInfo* entry = AddEntry("paid the bills", c.rating, {}, {"analyzing"}, {});
        Run(entry, [&](CJournalEntryDlg& dlg) {
            EXPECT_EQ(dlg.GetRatingSlider().GetPos(), c.slider);
            EXPECT_EQ(RatingText(dlg), "");
            EXPECT_EQ(TextOf(&dlg.GetDescriptionEdit()), "paid the bills");
        });
        // The slider's corrected position is for display; without OK it must not replace the odd
        // value in the entry.
        EXPECT_EQ(entry->m_nRating, c.rating) << "nothing is stored without OK";
    }
}

TEST_F(JournalEntryDlgTest, ADoubleClickShowsTheDefinitionAndLeavesTheSelectionAlone)
{
    CEntryInfo* entry = AddEntry("helped at the food bank", 4, {"good with people"}, {"helping others"}, {});
    Run(entry, [&](CJournalEntryDlg& dlg) {
        // One name is selected and the other is not. The first click of a double click toggles a
        // line in a multiple-selection list, so both directions have to be undone.
        for (const char* name : {"good with people", "patient/persevering"}) {
            SCOPED_TRACE(name);
            // Cleared for each name, so that a count of 1 means this double click showed one
            // popup.
            g_popups.clear();
            const int index = g_TraitListBox.FindStringExact(-1, name);
            const int before = g_TraitListBox.GetSel(index);
            g_TraitListBox.SetTopIndex(index);
            CRect line;
            // Measured after scrolling, because the line's rectangle moves with the list.
            g_TraitListBox.GetItemRect(index, &line);
            ASSERT_TRUE(harness::DoubleClick(&g_TraitListBox, line.CenterPoint()));
            // The popup may be waiting on a posted message, so pending messages are delivered
            // before the popups are counted.
            harness::DeliverPosted();
            ASSERT_EQ(g_popups.size(), 1u);
            // The popup's text is RTF with more in it than the definition, so the opening words
            // are searched for instead of comparing the whole.
            EXPECT_NE(g_popups[0].find(DescriptionStart(g_TraitTable, name)), std::string::npos) << g_popups[0];
            EXPECT_EQ(g_TraitListBox.GetSel(index), before);
        }
        // After the popup the focus rests on this control and not on the list that was
        // double-clicked.
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDialogItem(IDC_ENTRY_POPUP_FOCUS));
    });
}

TEST_F(JournalEntryDlgTest, PreviousAndNextEntryStoreFirstThenMoveWithinThePage)
{
    CEntryInfo* first = AddEntry("paid the bills", 2, {"patient/persevering"}, {"analyzing"}, {});
    // The run starts on the middle entry of three, which is why both directions are open at first.
    CEntryInfo* second = AddEntry("biked with Joe", 5, {"creative"}, {"using equipment"}, {"outdoors"});
    CEntryInfo* third = AddEntry("read a novel", 4, {}, {"active listening"}, {});
    const Stored firstBefore = StoredOf(*first);
    const std::optional<int> ended = Run(second, [&](CJournalEntryDlg& dlg) {
        EXPECT_TRUE(dlg.GetPrevButton().IsWindowEnabled());
        EXPECT_TRUE(dlg.GetNextButton().IsWindowEnabled());
        Type(dlg, "biked with Joe and Ann");
        // Next stores the typed description into the second entry and then loads the third; the
        // dialog's entry pointer moves with it.
        ASSERT_TRUE(harness::ClickControl(&dlg, IDC_ENTRY_NEXT));
        EXPECT_EQ(dlg.m_pEntry, third);
        EXPECT_EQ(TextOf(&dlg.GetDescriptionEdit()), "read a novel");
        // The lists are shared by the entries shown in turn, so the second entry's selections have
        // to be gone when the third appears.
        EXPECT_EQ(Selected(g_ActivityListBox), (std::vector<std::string>{"active listening"}));
        EXPECT_EQ(Selected(g_TraitListBox), (std::vector<std::string>{}));
        EXPECT_EQ(RatingText(dlg), "I liked it somewhat");
        EXPECT_TRUE(dlg.GetPrevButton().IsWindowEnabled());
        EXPECT_FALSE(dlg.GetNextButton().IsWindowEnabled());

        // A refused store does not move.
        ClickName(g_ActivityListBox, "active listening");
        m_boxes.Expect(kStep3Message, IDOK);
        ASSERT_TRUE(harness::ClickControl(&dlg, IDC_ENTRY_PREV));
        EXPECT_EQ(dlg.m_pEntry, third);
        // With an item selected again the entry can be stored, and this name is the one expected
        // in it below.
        ClickName(g_ActivityListBox, "instructing/teaching");

        // Two clicks go from the third entry over the second to the first. The first click stores
        // the third entry, the other stores the second once more with unchanged contents.
        ASSERT_TRUE(harness::ClickControl(&dlg, IDC_ENTRY_PREV));
        ASSERT_TRUE(harness::ClickControl(&dlg, IDC_ENTRY_PREV));
        EXPECT_EQ(dlg.m_pEntry, first);
        EXPECT_FALSE(dlg.GetPrevButton().IsWindowEnabled());
        EXPECT_TRUE(dlg.GetNextButton().IsWindowEnabled());
        // Typed into the first entry and followed by Cancel, with no move in between that would
        // store it.
        Type(dlg, "paid every bill");
        ASSERT_TRUE(harness::ClickControl(&dlg, IDCANCEL));
    });
    EXPECT_EQ(ended, IDCANCEL);
    // The one box is the refused move; the other moves and Cancel must not ask anything.
    EXPECT_EQ(m_boxes.Count(), 1);
    // What Next and Previous stored stays; the text typed before Cancel
    // does not reach the entry.
    EXPECT_EQ(
        StoredOf(*second),
        (Stored{"biked with Joe and Ann", 5, {"trait:creative", "activity:using equipment", "context:outdoors"}}));
    EXPECT_EQ(StoredOf(*third), (Stored{"read a novel", 4, {"activity:instructing/teaching"}}));
    EXPECT_EQ(StoredOf(*first), firstBefore);
    // So the journal counts as modified though the dialog was cancelled.
    EXPECT_TRUE(m_pFrame->IsModified());
}

TEST_F(JournalEntryDlgTest, CancelStoresNothing)
{
    CEntryInfo* entry = AddEntry("paid the bills", 2, {"patient/persevering"}, {"analyzing"}, {});
    const Stored before = StoredOf(*entry);
    const std::optional<int> ended = Run(entry, [&](CJournalEntryDlg& dlg) {
        // Changes one thing of each sort, a text, a selection and the rating, so a partial store
        // would show in the comparison.
        Type(dlg, "paid nothing");
        ClickName(g_ContextListBox, "outdoors");
        DragSlider(dlg, 5);
        ASSERT_TRUE(harness::ClickControl(&dlg, IDCANCEL));
    });
    EXPECT_EQ(ended, IDCANCEL);
    EXPECT_EQ(StoredOf(*entry), before);
    EXPECT_FALSE(m_pFrame->IsModified());
}

TEST_F(JournalEntryDlgTest, ADialogThatWouldStartOffTheScreenMovesItsEdgeToZero)
{
    // Centred over the main window, the dialog (larger than the main
    // window's smallest size) would start above it; moved up and left, it
    // would start left of the screen too. The edge that would lie off the
    // screen moves to 0, the other stays centred.
    CMainFrame* main = m_host.GetMain();
    // Keeps the test from passing for nothing: if the dialog fitted on the screen at both corners,
    // the limit at 0 would not have been tried.
    bool offScreen = false;
    for (const CPoint corner : {CPoint(0, 0), CPoint(-300, -300)}) {
        SCOPED_TRACE(corner.x);
        main->MoveWindow(corner.x, corner.y, CMainFrame::kMinWidth, CMainFrame::kMinHeight);
        CRect owner;
        main->GetWindowRect(&owner);
        // A new dialog for each corner, because the position under test is the one it starts at.
        Run(m_pPage->AddNewEntry(), [&](CJournalEntryDlg& dlg) {
            CRect rect;
            dlg.GetWindowRect(&rect);
            // If the owner starts at 0 and is 600 wide and the dialog is 700 wide, the centred
            // left edge is (600 - 700) / 2 = -50, and the dialog is expected at 0. Each axis is
            // worked out by itself.
            const CPoint centred(owner.left + (owner.Width() - rect.Width()) / 2,
                                 owner.top + (owner.Height() - rect.Height()) / 2);
            offScreen |= centred.x < 0 || centred.y < 0;
            // The cast gives std::max two arguments of the same type; the coordinates are LONG.
            EXPECT_EQ(rect.left, std::max(0, static_cast<int>(centred.x)));
            EXPECT_EQ(rect.top, std::max(0, static_cast<int>(centred.y)));
        });
    }
    EXPECT_TRUE(offScreen);
}

TEST_F(JournalEntryDlgTest, FieldsAndListsAreWhiteAndEverythingElseGray)
{
    Run(m_pPage->AddNewEntry(), [&](CJournalEntryDlg& dlg) {
        const struct {
            CWnd* control;
            UINT type;
            int color;
        } cases[] = {
            {&dlg.GetDescriptionEdit(), CTLCOLOR_EDIT, SC_WHITE},
            {&g_TraitListBox, CTLCOLOR_LISTBOX, SC_WHITE},
            {&g_ContextListBox, CTLCOLOR_LISTBOX, SC_WHITE},
            {&dlg.GetRatingSlider(), CTLCOLOR_STATIC, SC_GRAY},
            {dlg.GetDialogItem(IDC_ENTRY_TICK1), CTLCOLOR_STATIC, SC_GRAY},
            {&dlg.GetPrevButton(), CTLCOLOR_BTN, SC_GRAY},
            {&dlg, CTLCOLOR_DLG, SC_GRAY},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.type);
            // A new device context for each case, so a background colour left by the previous one
            // cannot pass for this control's.
            CClientDC dc(c.control);
            // The answer has two parts that must agree: the brush fills the control, and the
            // background colour set in the device context fills behind its text. If they differed,
            // the text would stand in a box of another colour.
            EXPECT_EQ(SendCtlColor(c.control, &dc, c.type), GetStockBrushes().GetBrushHandle(c.color));
            EXPECT_EQ(dc.GetBkColor(), g_StockColors[c.color]);
        }
        for (int id : {IDC_ENTRY_RATING_TEXT, IDC_ENTRY_STEP1, IDC_ENTRY_STEP2, IDC_ENTRY_STEP3,
                       IDC_ENTRY_TRAITS_HEADING, IDC_ENTRY_ACTIVITIES_HEADING, IDC_ENTRY_CONTEXTS_HEADING}) {
            // These panels have a background colour of their own, so they are asked for it
            // directly instead of through the colour message.
            auto* panel = dynamic_cast<CSSPNCtrl*>(dlg.GetDialogItem(id));
            ASSERT_NE(panel, nullptr) << id;
            EXPECT_EQ(panel->GetBackColor(), g_StockColors[SC_GRAY]) << id;
        }
        // As drawn: the dialog's face and an empty stretch of the field.
        EXPECT_EQ(harness::PixelAt(&dlg, CPoint(2, 2)), g_StockColors[SC_GRAY]);
        const CRect edit = RectIn(&dlg.GetDescriptionEdit(), &dlg);
        // Six pixels in from the right edge at half height lies within the border, and a new entry
        // has no text that could cover the spot.
        EXPECT_EQ(harness::PixelAt(&dlg, CPoint(edit.right - 6, edit.CenterPoint().y)), g_StockColors[SC_WHITE]);
    });
}

// The width and height a text needs in a window's font.
CSize Needs(CWnd* wnd, CFont* font, const char* text, UINT format)
{
    CClientDC dc(wnd);
    CFont* old = dc.SelectObject(font);
    CRect rect;
    wnd->GetClientRect(&rect);
    // DT_CALCRECT writes the size into the rectangle it is given and draws nothing. DT_NOPREFIX
    // makes an ampersand count as a character instead of an underline mark.
    RECT measured = rect;
    dc.DrawText(text, -1, &measured, format | DT_CALCRECT | DT_NOPREFIX);
    // The old font goes back before the device context is released, so the control's font is not
    // left selected in it.
    dc.SelectObject(old);
    return CSize(measured.right - measured.left, measured.bottom - measured.top);
}

TEST_F(JournalEntryDlgTest, EveryTextFitsItsControl)
{
    Run(m_pPage->AddNewEntry(), [&](CJournalEntryDlg& dlg) {
        // Panels: the template's captions and every explanation.
        const auto expectPanelFits = [&](int id, const char* text) {
            auto* panel = dynamic_cast<CSSPNCtrl*>(dlg.GetDialogItem(id));
            ASSERT_NE(panel, nullptr);
            CRect inner;
            panel->GetClientRect(&inner);
            // The bevel takes its width from all four sides, so the text has to fit in what
            // remains.
            inner.DeflateRect(panel->GetBevelWidth(), panel->GetBevelWidth());
            const CSize needs = Needs(panel, panel->GetFont(), text, DT_CENTER);
            EXPECT_LE(needs.cx, inner.Width()) << text;
            EXPECT_LE(needs.cy, inner.Height()) << text;
            // Only the explanations break, and only where they say so.
            const bool twoLines = std::string(text).find('\n') != std::string::npos;
            CClientDC dc(panel);
            CFont* old = dc.SelectObject(panel->GetFont());
            // The text is measured without word breaking, so its height is a whole number of
            // lines: one, or two for an explanation containing a line break.
            EXPECT_EQ(needs.cy, (twoLines ? 2 : 1) * dc.GetTextExtent("Ag", 2).cy) << text;
            dc.SelectObject(old);
        };
        for (int id : {IDC_ENTRY_STEP1, IDC_ENTRY_STEP2, IDC_ENTRY_STEP3, IDC_ENTRY_TRAITS_HEADING,
                       IDC_ENTRY_ACTIVITIES_HEADING, IDC_ENTRY_CONTEXTS_HEADING})
            expectPanelFits(id, dynamic_cast<CSSPNCtrl*>(dlg.GetDialogItem(id))->GetCaption());
        // The explanations are measured directly from the table, without moving the slider to show
        // each.
        for (int rating = 1; rating <= 5; ++rating)
            expectPanelFits(IDC_ENTRY_RATING_TEXT, g_RatingTexts[rating]);

        // Statics and buttons on one line.
        std::vector<CWnd*> oneLine;
        // Walks the dialog's direct children, so a static or button added to the template later is
        // checked too.
        for (CWnd* child = dlg.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
            if (dynamic_cast<CStatic*>(child) || dynamic_cast<CButton*>(child))
                oneLine.push_back(child);
        // Makes sure the walk found the controls; with an empty list the loop below would check
        // nothing and still pass.
        EXPECT_GE(oneLine.size(), 10u);
        for (CWnd* control : oneLine) {
            const CString text = TextOf(control);
            if (text.IsEmpty())
                continue;
            CRect rect;
            control->GetClientRect(&rect);
            const CSize needs = Needs(control, control->GetFont(), text, DT_SINGLELINE);
            // A button needs 8 pixels more than its text, as room for its border.
            EXPECT_LE(needs.cx + (dynamic_cast<CButton*>(control) ? 8 : 0), rect.Width()) << text;
            EXPECT_LE(needs.cy, rect.Height()) << text;
        }

        // Every name beside the list's scroll bar.
        for (CListBox* list : {&g_TraitListBox, &g_ActivityListBox, &g_ContextListBox}) {
            CRect client;
            list->GetClientRect(&client);
            // The width left for a name once the vertical scroll bar and 2 more pixels are taken
            // off.
            const int room = client.Width() - GetSystemMetrics(SM_CXVSCROLL) - 2;
            // Inside the frame, whose width is the first line's top.
            CRect first;
            list->GetItemRect(0, &first);
            // With a height of 134, a frame of 2 and lines of 13, (134 - 4) % 13 is 0, so ten
            // lines fit exactly. A remainder would mean that the last line is cut off.
            EXPECT_EQ((client.Height() - 2 * first.top) % list->GetItemHeight(0), 0) << "the list shows whole lines";
            for (int i = 0; i < list->GetCount(); ++i) {
                CString name;
                list->GetText(i, name);
                EXPECT_LE(Needs(list, list->GetFont(), name, DT_SINGLELINE).cx, room) << name;
            }
        }
    });
}

TEST_F(JournalEntryDlgTest, TheStepsAndHeadingsReadAsWritten)
{
    Run(m_pPage->AddNewEntry(), [&](CJournalEntryDlg& dlg) {
        const struct {
            int id;
            const char* caption;
        } panels[] = {
            {IDC_ENTRY_STEP1, "Step 1:  Enter a description of something you did, e.g. \"paid the bills\", \"biked "
                              "with Joe\""},
            {IDC_ENTRY_STEP2, "Step 2:  Select a rating"},
            {IDC_ENTRY_STEP3, "Step 3:  Select all of the items in the lists below that apply"},
            {IDC_ENTRY_TRAITS_HEADING, "    Character Traits Required    "},
            {IDC_ENTRY_ACTIVITIES_HEADING, "        Activities Involved        "},
            {IDC_ENTRY_CONTEXTS_HEADING, "                   Contexts                  "},
        };
        // The captions are compared with their leading and trailing spaces, so the padding of the
        // three headings is part of what is checked.
        for (const auto& p : panels)
            EXPECT_EQ(dynamic_cast<CSSPNCtrl*>(dlg.GetDialogItem(p.id))->GetCaption(), p.caption);
        // Left to right: traits, activities, contexts, each under its heading.
        const int lists[] = {IDC_ENTRY_TRAITS, IDC_ENTRY_ACTIVITIES, IDC_ENTRY_CONTEXTS};
        const int headings[] = {IDC_ENTRY_TRAITS_HEADING, IDC_ENTRY_ACTIVITIES_HEADING, IDC_ENTRY_CONTEXTS_HEADING};
        for (int i = 0; i < 3; ++i) {
            const CRect list = RectIn(dlg.GetDialogItem(lists[i]), &dlg);
            const CRect heading = RectIn(dlg.GetDialogItem(headings[i]), &dlg);
            EXPECT_EQ(list.left, heading.left);
            EXPECT_GE(list.top, heading.bottom);
            if (i > 0) {
                // Strictly to the right of the previous list's edge, so neighbouring lists neither
                // touch nor overlap.
                EXPECT_GT(list.left, RectIn(dlg.GetDialogItem(lists[i - 1]), &dlg).right);
            }
        }
        for (const auto& [id, text] : std::vector<std::pair<int, const char*>>{{IDC_ENTRY_PREV, "Previous Entry"},
                                                                               {IDC_ENTRY_NEXT, "Next Entry"},
                                                                               {IDOK, "OK"},
                                                                               {IDCANCEL, "Cancel"}})
            EXPECT_EQ(TextOf(dlg.GetDialogItem(id)), text);
        // This label is found by its text among the dialog's children, not by an id; one match is
        // enough.
        bool description = false;
        for (CWnd* child = dlg.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
            description |= TextOf(child) == "Description:";
        EXPECT_TRUE(description);
    });
}

}   // namespace
