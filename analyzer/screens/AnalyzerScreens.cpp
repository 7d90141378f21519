/*
 * Describes the Life Analyzer's toolbar as a set of constant tables and registers it together with
 * the journal frame class. The tables are tied together by slot index: the id array sets the order
 * of the slots, and the tip, gap, combo and picture tables refer to the same positions.
 * RegisterAnalyzerScreens passes the finished setup on after registering the resources.
 */
#include "analyzer/screens/AnalyzerScreens.h"

#include "analyzer/screens/JournalFrame.h"
#include "framework/ToolbarSetups.h"
#include "generated/AnalyzerResources.h"
#include "resources/AnalyzerIds.h"
#include "resources/FrameworkIds.h"

namespace {

using namespace toolbar_setup;

// Life Analyzer: the date fields of the journal and the list paging.
constexpr UINT kMonthCombo = IDC_JOURNAL_MONTH;
constexpr UINT kDayCombo = IDC_JOURNAL_DAY;
constexpr UINT kYearCombo = IDC_JOURNAL_YEAR;
constexpr UINT kPrevList = ID_JOURNAL_PREV_LIST;
constexpr UINT kNextList = ID_JOURNAL_NEXT_LIST;
// Slots count from 0 and the zeros between controls take up slots too: the month field is slot 8,
// the day field 10, the year field 12, the list buttons 14 and 16, and the last slot 18. Inserting
// a control with its separator before the year field moves year to 14 and everything after it by
// two, so the other tables must be renumbered.
constexpr UINT kAnalyzerIds[] = {
    ID_JOURNAL_CLOSE, 0, ID_VIEW_PREV_SCREEN, 0, ID_VIEW_NEXT_SCREEN, 0, ID_HELP_TIPS, 0, kMonthCombo, 0,
    kDayCombo,        0, kYearCombo,          0, kPrevList,           0, kNextList,    0, kSlot};
constexpr Tip kAnalyzerTips[] = {
    {"Close Life Analyzer", ID_JOURNAL_CLOSE},
    kNoTip,
    {"Back to Prior Screen", ID_VIEW_PREV_SCREEN},
    kNoTip,
    {"On to Next Screen", ID_VIEW_NEXT_SCREEN},
    kNoTip,
    {"Context Tip", ID_HELP_TIPS},
    kNoTip,
    {"Month", 7},
    kNoTip,
    {"Day", 8},
    kNoTip,
    {"Year", 9},
    kNoTip,
    {"Previous List", kPrevList},
    kNoTip,
    {"Next List", kNextList},
    kNoTip,
    {"Context Help", kHelp},
};
// Each pair is a slot index and its width; the pair with index -1 ends the list.
constexpr Gap kAnalyzerGaps[] = {{1, 14}, {3, 2},  {5, 2},   {7, 2},   {9, 2},   {11, 2},  {13, 2},  {15, 2},
                                 {17, 2}, {8, 90}, {10, 40}, {12, 54}, {14, 22}, {16, 22}, {18, 22}, {-1, 0}};
// Slot and width repeat the entries of kAnalyzerGaps, such as 8 and 90 for the month, so change
// both together.
constexpr ToolbarComboLayout kAnalyzerCombos[] = {
    {8, 90, kMonthCombo, FALSE}, {10, 40, kDayCombo, FALSE}, {12, 54, kYearCombo, TRUE}};
constexpr ToolbarPictureLayout kAnalyzerPictures[] = {
    {IDB_PREV_LIST_UP, IDB_PREV_LIST_DOWN, IDB_PREV_LIST_DISABLED, 14, 22, 21, kPrevList},
    {IDB_NEXT_LIST_UP, IDB_NEXT_LIST_DOWN, IDB_NEXT_LIST_DISABLED, 16, 22, 21, kNextList},
    HelpButtonAt(18)};

// The setup carries one count for ids and tips, so both arrays need the same length.
static_assert(Count(kAnalyzerIds) == Count(kAnalyzerTips));

const ToolbarSetup kAnalyzerSetup = {"Life Analyzer",
                                     IDR_JOURNAL_TOOLBAR,
                                     kAnalyzerIds,
                                     Count(kAnalyzerIds),
                                     kAnalyzerTips,
                                     kAnalyzerGaps,
                                     kAnalyzerCombos,
                                     Count(kAnalyzerCombos),
                                     kAnalyzerPictures,
                                     Count(kAnalyzerPictures),
                                     4};

}   // namespace

void RegisterAnalyzerScreens()
{
    RegisterAnalyzerResources();
    RegisterComponentFrame(RUNTIME_CLASS(CJournalFrame), TOOLBAR_SETUP_ANALYZER, kAnalyzerSetup);
}
