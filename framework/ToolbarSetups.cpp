/*
 * Keeps a table of toolbar set-ups, one slot for each kind, and turns a slot into one call that
 * builds a toolbar. The main screen's set-up is in the table from the beginning; the others are
 * registered from outside, and the table holds only their addresses. Applying a set-up joins its
 * layout data with the controls the frame owns, entry i of one list with entry i of the other, so
 * both must keep the same order.
 */
#include "framework/ToolbarSetups.h"

#include <vector>

#include "framework/SerialFrame.h"
#include "platform/ui/controls/BitmapButton.h"
#include "platform/ui/controls/ComboBox.h"
#include "resources/FrameworkIds.h"

namespace {

using namespace toolbar_setup;

// The main screen: Log Out, Print Test Results, context help.
constexpr UINT kMainIds[] = {ID_USER_LOGOUT, 0, ID_USER_PRINT_RESULTS, 0, kSlot};
constexpr Tip kMainTips[] = {
    {"Log Out Current User", ID_USER_LOGOUT},
    kNoTip,
    {"Print Test Results", ID_USER_PRINT_RESULTS},
    kNoTip,
    {"Context Help", kHelp},
};
// The gap at place 4 is 22, the width HelpButtonAt gives the button that sits there, so the two
// change together.
constexpr Gap kMainGaps[] = {{1, 14}, {3, 14}, {4, 22}, {-1, 0}};
constexpr ToolbarPictureLayout kMainPictures[] = {HelpButtonAt(4)};

// The toolbar gets one count for both lists, so a separator needs its kNoTip entry too.
static_assert(Count(kMainIds) == Count(kMainTips));

const ToolbarSetup kMainSetup = {"Background", 2, kMainIds,      Count(kMainIds),      kMainTips, kMainGaps,
                                 nullptr,      0, kMainPictures, Count(kMainPictures), 4};

// The slots after the first start as null, which HasToolbarSetup reads as not registered.
const ToolbarSetup* g_setups[TOOLBAR_SETUP_COUNT] = {&kMainSetup};

bool IsKind(ToolbarSetupKind kind) { return kind >= 0 && kind < TOOLBAR_SETUP_COUNT; }

bool HasToolbarSetup(ToolbarSetupKind kind) { return IsKind(kind) && g_setups[kind]; }

}   // namespace

void RegisterToolbarSetup(ToolbarSetupKind kind, const ToolbarSetup& setup)
{
    if (IsKind(kind) && kind != TOOLBAR_SETUP_MAIN_SCREEN)
        g_setups[kind] = &setup;
}

void RegisterComponentFrame(const CRuntimeClass* frameClass, ToolbarSetupKind kind, const ToolbarSetup& setup)
{
    CClassRegistrar registrar(frameClass);
    RegisterToolbarSetup(kind, setup);
}

const ToolbarSetup& GetToolbarSetup(ToolbarSetupKind kind)
{
    return HasToolbarSetup(kind) ? *g_setups[kind] : kMainSetup;
}

BOOL ApplyToolbarSetup(CMainToolBar& bar, ToolbarSetupKind kind, CSerialFrame* owner, CComboBox* const* combos,
                       CBitmapButton* const* pictureButtons)
{
    // Checked here because GetToolbarSetup would quietly hand back the main screen's set-up
    // instead.
    if (!HasToolbarSetup(kind))
        return FALSE;
    const ToolbarSetup& setup = GetToolbarSetup(kind);

    // The lists end with a null control; a frame that does not hand a
    // control over leaves its place a plain gap.
    std::vector<CMainToolBar::ComboSpec> comboSpecs;
    for (int i = 0; i < setup.comboCount; ++i) {
        CComboBox* combo = combos ? combos[i] : nullptr;
        if (!combo)
            continue;
        // The place comes from the layout entry, not from the number of specs so far, so a skipped
        // combo box doesn't shift the ones after it.
        const ToolbarComboLayout& c = setup.combos[i];
        comboSpecs.push_back({combo, c.index, c.width, c.id, c.sorted});
    }
    comboSpecs.push_back({nullptr, -1, 0, 0, FALSE});

    std::vector<CMainToolBar::PictureButtonSpec> pictureSpecs;
    for (int i = 0; i < setup.pictureCount; ++i) {
        const ToolbarPictureLayout& p = setup.pictures[i];
        CBitmapButton* button = pictureButtons ? pictureButtons[i] : nullptr;
        if (!button && p.id == TOOLBAR_CONTEXT_HELP_COMMAND && owner)
            button = &owner->GetHelpButton();
        if (!button)
            continue;
        pictureSpecs.push_back({button, p.bitmapUp, p.bitmapDown, p.bitmapDisabled, p.index, p.width, p.height, p.id});
    }
    pictureSpecs.push_back({nullptr, 0, 0, 0, -1, 0, 0, 0});

    return bar.SetupToolbar(setup.bitmap, setup.ids, setup.count, setup.tips, setup.placeholders, comboSpecs.data(),
                            pictureSpecs.data(), owner, setup.lastNextImage);
}
