/*
 * Registers the plane exercise with the framework: artwork, resources, and the frame class with
 * its toolbar. The toolbar is described by tables that refer to each other by button position, so
 * a change to one of them has to be carried through the others.
 */
#include "plane/screens/PlaneScreens.h"

#include "framework/ToolbarSetups.h"
#include "generated/PlaneResources.h"
#include "plane/screens/PlaneArtwork.h"
#include "plane/screens/PlaneFrame.h"
#include "resources/FrameworkIds.h"
#include "resources/PlaneIds.h"

namespace {

using namespace toolbar_setup;

// Plane Flight: Read All Conversations after the context help.
constexpr UINT kReadAll = ID_PLANE_READ_ALL;
// A 0 matches a kNoTip at the same position in kPlaneTips. Position 8 is the help slot and 10 is
// kReadAll, the positions kPlanePictures names.
constexpr UINT kPlaneIds[] = {
    ID_PLANE_CLOSE, 0, ID_VIEW_PREV_SCREEN, 0, ID_VIEW_NEXT_SCREEN, 0, ID_HELP_TIPS, 0, kSlot, 0, kReadAll};
constexpr Tip kPlaneTips[] = {
    {"Close Test", ID_PLANE_CLOSE},
    kNoTip,
    {"Back to Prior Screen", ID_VIEW_PREV_SCREEN},
    kNoTip,
    {"On to Next Screen", ID_VIEW_NEXT_SCREEN},
    kNoTip,
    {"Context Tip", ID_HELP_TIPS},
    kNoTip,
    {"Context Help", kHelp},
    kNoTip,
    {"Read All Conversations", kReadAll},
};
constexpr Gap kPlaneGaps[] = {{1, 14}, {3, 2}, {5, 14}, {7, 2}, {8, 22}, {9, 14}, {10, 22}, {-1, 0}};
constexpr ToolbarPictureLayout kPlanePictures[] = {
    HelpButtonAt(8), {IDB_READ_ALL_UP, IDB_READ_ALL_DOWN, IDB_READ_ALL_DISABLED, 10, 22, 21, kReadAll}};

// Compares the lengths only. The order of the two tables has to be kept by hand.
static_assert(Count(kPlaneIds) == Count(kPlaneTips));

const ToolbarSetup kPlaneSetup = {
    "Plane Flight Exercise", IDR_PLANE_TOOLBAR,     kPlaneIds, Count(kPlaneIds), kPlaneTips, kPlaneGaps, nullptr, 0,
    kPlanePictures,          Count(kPlanePictures), 4};

}   // namespace

void RegisterPlaneScreens()
{
    RegisterPlaneArtwork();
    RegisterPlaneResources();
    RegisterComponentFrame(RUNTIME_CLASS(CPlaneFrame), TOOLBAR_SETUP_PLANE, kPlaneSetup);
}
