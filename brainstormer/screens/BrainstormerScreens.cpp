/*
 * Describes the search frame's toolbar in constant tables and registers the frame with it at
 * start-up, after the component's resources and pictures.
 */
#include "brainstormer/screens/BrainstormerScreens.h"

#include "brainstormer/screens/SearchFrame.h"
#include "framework/ToolbarSetups.h"
#include "generated/BrainstormerPictures.h"
#include "generated/BrainstormerResources.h"
#include "resources/BrainstormerIds.h"
#include "resources/FrameworkIds.h"

namespace {

using namespace toolbar_setup;

// Career Brainstormer: Print Career Titles before the tips; its strip keeps
// the last-screen Next picture at 5.
constexpr UINT kPrintTitles = ID_FILE_PRINT;
// Entries pair by position with kSearchTips, each 0 with a kNoTip; the static_assert compares only
// the lengths, so a reordering must be made in both tables.
constexpr UINT kSearchIds[] = {
    ID_SEARCH_CLOSE, 0, ID_VIEW_PREV_SCREEN, 0, ID_VIEW_NEXT_SCREEN, 0, kPrintTitles, 0, ID_HELP_TIPS, 0, kSlot};
constexpr Tip kSearchTips[] = {
    {"Close", ID_SEARCH_CLOSE},
    kNoTip,
    {"Back to Prior Screen", ID_VIEW_PREV_SCREEN},
    kNoTip,
    {"On to Next Screen", ID_VIEW_NEXT_SCREEN},
    kNoTip,
    {"Print Career Titles", kPrintTitles},
    kNoTip,
    {"Context Tip", ID_HELP_TIPS},
    kNoTip,
    {"Context Help", kHelp},
};
// The first numbers are positions in kSearchIds: the 0 entries at 1, 3, 5, 7 and 9, then kSlot at
// 10, where the Help button also goes. Inserting an id shifts them all.
constexpr Gap kSearchGaps[] = {{1, 14}, {3, 2}, {5, 14}, {7, 14}, {9, 2}, {10, 22}, {-1, 0}};
constexpr ToolbarPictureLayout kSearchPictures[] = {HelpButtonAt(10)};

static_assert(Count(kSearchIds) == Count(kSearchTips));

const ToolbarSetup kSearchSetup = {
    "Career Brainstormer", IDR_SEARCH_FRAME,       kSearchIds, Count(kSearchIds), kSearchTips, kSearchGaps, nullptr, 0,
    kSearchPictures,       Count(kSearchPictures), 5};

}   // namespace

void RegisterBrainstormerScreens()
{
    RegisterBrainstormerResources();
    RegisterBrainstormerPictures();
    RegisterComponentFrame(RUNTIME_CLASS(CSearchFrame), TOOLBAR_SETUP_SEARCH, kSearchSetup);
}
