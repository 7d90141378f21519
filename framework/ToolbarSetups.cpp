#include "framework/ToolbarSetups.h"

#include <vector>

#include "framework/SerialFrame.h"
#include "platform/ui/BitmapButton.h"
#include "platform/ui/ComboBox.h"
#include "resources/FrameworkIds.h"

namespace {

using Tip = CMainToolBar::TipSpec;
using Gap = CMainToolBar::PlaceholderSpec;

constexpr Tip kNoTip { nullptr, 0 };
constexpr UINT kHelp = TOOLBAR_CONTEXT_HELP_COMMAND;
constexpr UINT kSlot = ID_TOOLBAR_HELP_SLOT;
constexpr ToolbarPictureLayout HelpButtonAt(int index)
{
    return { 549, 556, 0, index, 22, 21, kHelp };
}

// The main screen: Log Out, Print Test Results, context help.
constexpr UINT kMainIds[] = { 33074, 0, 33056, 0, kSlot };
constexpr Tip kMainTips[] = {
    { "Log Out Current User", 33074 },
    kNoTip,
    { "Print Test Results", 33056 },
    kNoTip,
    { "Context Help", kHelp },
};
constexpr Gap kMainGaps[] = { { 1, 14 }, { 3, 14 }, { 4, 22 }, { -1, 0 } };
constexpr ToolbarPictureLayout kMainPictures[] = { HelpButtonAt(4) };

// Attribute Ratings.
constexpr UINT kAttrIds[] = { 32898, 0, ID_VIEW_PREV_SCREEN, 0, ID_VIEW_NEXT_SCREEN, 0, ID_HELP_TIPS, 0, kSlot };
constexpr Tip kAttrTips[] = {
    { "Close Test", 32898 },
    kNoTip,
    { "Back to Prior Screen", ID_VIEW_PREV_SCREEN },
    kNoTip,
    { "On to Next Screen", ID_VIEW_NEXT_SCREEN },
    kNoTip,
    { "Context Tip", ID_HELP_TIPS },
    kNoTip,
    { "Context Help", kHelp },
};
constexpr Gap kAttrGaps[] = { { 1, 14 }, { 3, 2 }, { 5, 14 }, { 7, 2 }, { 8, 22 }, { -1, 0 } };
constexpr ToolbarPictureLayout kAttrPictures[] = { HelpButtonAt(8) };

// Life Analyzer: the date fields of the journal and the list paging.
constexpr UINT kMonthCombo = 162;
constexpr UINT kDayCombo = 161;
constexpr UINT kYearCombo = 155;
constexpr UINT kPrevList = 32840;
constexpr UINT kNextList = 32841;
constexpr UINT kAnalyzerIds[] = { 32815, 0, ID_VIEW_PREV_SCREEN, 0, ID_VIEW_NEXT_SCREEN, 0, ID_HELP_TIPS, 0,
    kMonthCombo, 0, kDayCombo, 0, kYearCombo, 0, kPrevList, 0, kNextList, 0, kSlot };
constexpr Tip kAnalyzerTips[] = {
    { "Close Life Analyzer", 32815 },
    kNoTip,
    { "Back to Prior Screen", ID_VIEW_PREV_SCREEN },
    kNoTip,
    { "On to Next Screen", ID_VIEW_NEXT_SCREEN },
    kNoTip,
    { "Context Tip", ID_HELP_TIPS },
    kNoTip,
    { "Month", 7 },
    kNoTip,
    { "Day", 8 },
    kNoTip,
    { "Year", 9 },
    kNoTip,
    { "Previous List", kPrevList },
    kNoTip,
    { "Next List", kNextList },
    kNoTip,
    { "Context Help", kHelp },
};
constexpr Gap kAnalyzerGaps[] = { { 1, 14 }, { 3, 2 }, { 5, 2 }, { 7, 2 }, { 9, 2 }, { 11, 2 }, { 13, 2 }, { 15, 2 },
    { 17, 2 }, { 8, 90 }, { 10, 40 }, { 12, 54 }, { 14, 22 }, { 16, 22 }, { 18, 22 }, { -1, 0 } };
constexpr ToolbarComboLayout kAnalyzerCombos[]
    = { { 8, 90, kMonthCombo, FALSE }, { 10, 40, kDayCombo, FALSE }, { 12, 54, kYearCombo, TRUE } };
constexpr ToolbarPictureLayout kAnalyzerPictures[]
    = { { 550, 554, 553, 14, 22, 21, kPrevList }, { 551, 555, 552, 16, 22, 21, kNextList }, HelpButtonAt(18) };

// Plane Flight: Read All Conversations after the context help.
constexpr UINT kReadAll = 32851;
constexpr UINT kPlaneIds[]
    = { 32850, 0, ID_VIEW_PREV_SCREEN, 0, ID_VIEW_NEXT_SCREEN, 0, ID_HELP_TIPS, 0, kSlot, 0, kReadAll };
constexpr Tip kPlaneTips[] = {
    { "Close Test", 32850 },
    kNoTip,
    { "Back to Prior Screen", ID_VIEW_PREV_SCREEN },
    kNoTip,
    { "On to Next Screen", ID_VIEW_NEXT_SCREEN },
    kNoTip,
    { "Context Tip", ID_HELP_TIPS },
    kNoTip,
    { "Context Help", kHelp },
    kNoTip,
    { "Read All Conversations", kReadAll },
};
constexpr Gap kPlaneGaps[] = { { 1, 14 }, { 3, 2 }, { 5, 14 }, { 7, 2 }, { 8, 22 }, { 9, 14 }, { 10, 22 }, { -1, 0 } };
constexpr ToolbarPictureLayout kPlanePictures[] = { HelpButtonAt(8), { 565, 566, 570, 10, 22, 21, kReadAll } };

// Personality Type: the saved tests' names after the context help.
constexpr UINT kTestNamesCombo = 32779;
constexpr UINT kPTypeIds[]
    = { 32776, 0, ID_VIEW_PREV_SCREEN, 0, ID_VIEW_NEXT_SCREEN, 0, ID_HELP_TIPS, 0, kSlot, 0, kTestNamesCombo };
constexpr Tip kPTypeTips[] = {
    { "Close Test", 32776 },
    kNoTip,
    { "Back to Prior Screen", ID_VIEW_PREV_SCREEN },
    kNoTip,
    { "On to Next Screen", ID_VIEW_NEXT_SCREEN },
    kNoTip,
    { "Context Tip", ID_HELP_TIPS },
    kNoTip,
    { "Context Help", kHelp },
    kNoTip,
    { "Test Names", 5 },
};
constexpr Gap kPTypeGaps[] = { { 1, 14 }, { 3, 2 }, { 5, 14 }, { 7, 2 }, { 8, 22 }, { 9, 18 }, { 10, 145 }, { -1, 0 } };
constexpr ToolbarComboLayout kPTypeCombos[] = { { 10, 145, kTestNamesCombo, TRUE } };
constexpr ToolbarPictureLayout kPTypePictures[] = { HelpButtonAt(8) };

// Career Brainstormer: Print Career Titles before the tips; its strip keeps
// the last-screen Next picture at 5.
constexpr UINT kPrintTitles = 57607;
constexpr UINT kSearchIds[]
    = { 32813, 0, ID_VIEW_PREV_SCREEN, 0, ID_VIEW_NEXT_SCREEN, 0, kPrintTitles, 0, ID_HELP_TIPS, 0, kSlot };
constexpr Tip kSearchTips[] = {
    { "Close", 32813 },
    kNoTip,
    { "Back to Prior Screen", ID_VIEW_PREV_SCREEN },
    kNoTip,
    { "On to Next Screen", ID_VIEW_NEXT_SCREEN },
    kNoTip,
    { "Print Career Titles", kPrintTitles },
    kNoTip,
    { "Context Tip", ID_HELP_TIPS },
    kNoTip,
    { "Context Help", kHelp },
};
constexpr Gap kSearchGaps[] = { { 1, 14 }, { 3, 2 }, { 5, 14 }, { 7, 14 }, { 9, 2 }, { 10, 22 }, { -1, 0 } };
constexpr ToolbarPictureLayout kSearchPictures[] = { HelpButtonAt(10) };

template <class T, std::size_t N> constexpr int Count(const T (&)[N])
{
    return static_cast<int>(N);
}

static_assert(Count(kMainIds) == Count(kMainTips));
static_assert(Count(kAttrIds) == Count(kAttrTips));
static_assert(Count(kAnalyzerIds) == Count(kAnalyzerTips));
static_assert(Count(kPlaneIds) == Count(kPlaneTips));
static_assert(Count(kPTypeIds) == Count(kPTypeTips));
static_assert(Count(kSearchIds) == Count(kSearchTips));

const ToolbarSetup kSetups[TOOLBAR_SETUP_COUNT] = {
    { "Background", 2, kMainIds, Count(kMainIds), kMainTips, kMainGaps, nullptr, 0, kMainPictures, Count(kMainPictures),
        4 },
    { "Attribute Ratings", 499, kAttrIds, Count(kAttrIds), kAttrTips, kAttrGaps, nullptr, 0, kAttrPictures,
        Count(kAttrPictures), 4 },
    { "Life Analyzer", 212, kAnalyzerIds, Count(kAnalyzerIds), kAnalyzerTips, kAnalyzerGaps, kAnalyzerCombos,
        Count(kAnalyzerCombos), kAnalyzerPictures, Count(kAnalyzerPictures), 4 },
    { "Plane Flight Exercise", 240, kPlaneIds, Count(kPlaneIds), kPlaneTips, kPlaneGaps, nullptr, 0, kPlanePictures,
        Count(kPlanePictures), 4 },
    { "Personality Type Inventory", 126, kPTypeIds, Count(kPTypeIds), kPTypeTips, kPTypeGaps, kPTypeCombos,
        Count(kPTypeCombos), kPTypePictures, Count(kPTypePictures), 4 },
    { "Career Brainstormer", 206, kSearchIds, Count(kSearchIds), kSearchTips, kSearchGaps, nullptr, 0, kSearchPictures,
        Count(kSearchPictures), 5 },
};

} // namespace

const ToolbarSetup& GetToolbarSetup(ToolbarSetupKind kind)
{
    const int i = (kind >= 0 && kind < TOOLBAR_SETUP_COUNT) ? static_cast<int>(kind) : 0;
    return kSetups[i];
}

BOOL ApplyToolbarSetup(CMainToolBar& bar, ToolbarSetupKind kind, CSerialFrame* owner, CComboBox* const* combos,
    CBitmapButton* const* pictureButtons)
{
    const ToolbarSetup& setup = GetToolbarSetup(kind);

    // The lists end with a null control; a frame that does not hand a
    // control over leaves its place a plain gap.
    std::vector<CMainToolBar::ComboSpec> comboSpecs;
    for (int i = 0; i < setup.comboCount; ++i) {
        CComboBox* combo = combos ? combos[i] : nullptr;
        if (!combo)
            continue;
        const ToolbarComboLayout& c = setup.combos[i];
        comboSpecs.push_back({ combo, c.index, c.width, c.id, c.sorted });
    }
    comboSpecs.push_back({ nullptr, -1, 0, 0, FALSE });

    std::vector<CMainToolBar::PictureButtonSpec> pictureSpecs;
    for (int i = 0; i < setup.pictureCount; ++i) {
        const ToolbarPictureLayout& p = setup.pictures[i];
        CBitmapButton* button = pictureButtons ? pictureButtons[i] : nullptr;
        if (!button && p.id == TOOLBAR_CONTEXT_HELP_COMMAND && owner)
            button = &owner->GetHelpButton();
        if (!button)
            continue;
        pictureSpecs.push_back(
            { button, p.bitmapUp, p.bitmapDown, p.bitmapDisabled, p.index, p.width, p.height, p.id });
    }
    pictureSpecs.push_back({ nullptr, 0, 0, 0, -1, 0, 0, 0 });

    return bar.SetupToolbar(setup.bitmap, setup.ids, setup.count, setup.tips, setup.placeholders, comboSpecs.data(),
        pictureSpecs.data(), owner, setup.lastNextImage);
}
