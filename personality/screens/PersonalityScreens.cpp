/*
 * Hooks the Personality Type screen into the program's frame set-up. The constant tables describe
 * one toolbar: command ids, tips, gaps, a combo box and the help picture, all gathered into
 * kPTypeSetup. RegisterPersonalityScreens registers the resources and pictures, then binds that
 * set-up to the frame class under TOOLBAR_SETUP_PTYPE.
 */
#include "personality/screens/PersonalityScreens.h"

#include "framework/ToolbarSetups.h"
#include "generated/PersonalityPictures.h"
#include "generated/PersonalityResources.h"
#include "personality/screens/PTypeFrame.h"
#include "resources/FrameworkIds.h"
#include "resources/PersonalityIds.h"

namespace {

using namespace toolbar_setup;

// Personality Type: the saved tests' names after the context help.
constexpr UINT kTestNamesCombo = ID_PTYPE_TEST_COMBO;
constexpr UINT kPTypeIds[] = {ID_PTYPE_CLOSE, 0, ID_VIEW_PREV_SCREEN, 0, ID_VIEW_NEXT_SCREEN, 0, ID_HELP_TIPS, 0,
                              kSlot,          0, kTestNamesCombo};
constexpr Tip kPTypeTips[] = {
    {"Close Test", ID_PTYPE_CLOSE},
    kNoTip,
    {"Back to Prior Screen", ID_VIEW_PREV_SCREEN},
    kNoTip,
    {"On to Next Screen", ID_VIEW_NEXT_SCREEN},
    kNoTip,
    {"Context Tip", ID_HELP_TIPS},
    kNoTip,
    {"Context Help", kHelp},
    kNoTip,
    {"Test Names", 5},
};
// Each pair starts with an index into kPTypeIds: 1, 3, 5, 7 and 9 are its zero entries, 8 the help
// slot, 10 the combo. No count goes along with this table, so the -1 entry has to stay last. The
// combo's 145 is repeated in kPTypeCombos; change both together.
constexpr Gap kPTypeGaps[] = {{1, 14}, {3, 2}, {5, 14}, {7, 2}, {8, 22}, {9, 18}, {10, 145}, {-1, 0}};
constexpr ToolbarComboLayout kPTypeCombos[] = {{10, 145, kTestNamesCombo, TRUE}};
constexpr ToolbarPictureLayout kPTypePictures[] = {HelpButtonAt(8)};

// The set-up carries a single count for both arrays, 11 entries now. A button added to one needs
// its tip, or kNoTip, at the same index in the other.
static_assert(Count(kPTypeIds) == Count(kPTypeTips));

const ToolbarSetup kPTypeSetup = {"Personality Type Inventory",
                                  IDR_PTYPE_TOOLBAR,
                                  kPTypeIds,
                                  Count(kPTypeIds),
                                  kPTypeTips,
                                  kPTypeGaps,
                                  kPTypeCombos,
                                  Count(kPTypeCombos),
                                  kPTypePictures,
                                  Count(kPTypePictures),
                                  4};

}   // namespace

void RegisterPersonalityScreens()
{
    RegisterPersonalityResources();
    RegisterPersonalityPictures();
    RegisterComponentFrame(RUNTIME_CLASS(CPTypeFrame), TOOLBAR_SETUP_PTYPE, kPTypeSetup);
}
