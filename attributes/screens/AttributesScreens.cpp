/*
 * Describes the exercise's toolbar in constant tables and registers it together with the frame
 * class. The button, tip and gap tables refer to the same positions, so a button added to one
 * needs matching changes in the others.
 */
#include "attributes/screens/AttributesScreens.h"

#include "attributes/screens/AttributesFrame.h"
#include "framework/ToolbarSetups.h"
#include "generated/AttributesResources.h"
#include "resources/AttributesIds.h"
#include "resources/FrameworkIds.h"

namespace {

using namespace toolbar_setup;

// Attribute Ratings.
constexpr UINT kAttrIds[] = {
    ID_ATTRIBUTES_CLOSE, 0, ID_VIEW_PREV_SCREEN, 0, ID_VIEW_NEXT_SCREEN, 0, ID_HELP_TIPS, 0, kSlot};
constexpr Tip kAttrTips[] = {
    {"Close Test", ID_ATTRIBUTES_CLOSE},
    kNoTip,
    {"Back to Prior Screen", ID_VIEW_PREV_SCREEN},
    kNoTip,
    {"On to Next Screen", ID_VIEW_NEXT_SCREEN},
    kNoTip,
    {"Context Tip", ID_HELP_TIPS},
    kNoTip,
    {"Context Help", kHelp},
};
// The first number is a position in kAttrIds: 1, 3, 5 and 7 are its zero entries and 8 is kSlot.
// The entry with -1 closes the table, which is passed without a count.
constexpr Gap kAttrGaps[] = {{1, 14}, {3, 2}, {5, 14}, {7, 2}, {8, 22}, {-1, 0}};
constexpr ToolbarPictureLayout kAttrPictures[] = {HelpButtonAt(8)};

static_assert(Count(kAttrIds) == Count(kAttrTips));

const ToolbarSetup kAttrSetup = {
    "Attribute Ratings", IDR_ATTRIBUTES_TOOLBAR, kAttrIds, Count(kAttrIds), kAttrTips, kAttrGaps, nullptr, 0,
    kAttrPictures,       Count(kAttrPictures),   4};

}   // namespace

void RegisterAttributesScreens()
{
    RegisterAttributesResources();
    RegisterComponentFrame(RUNTIME_CLASS(CAttributesFrame), TOOLBAR_SETUP_ATTRIBUTES, kAttrSetup);
}
