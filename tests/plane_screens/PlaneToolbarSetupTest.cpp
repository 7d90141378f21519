// The toolbar set-up of the Plane Flight Exercise's frame.
#include <gtest/gtest.h>

#include "plane/screens/PlaneScreens.h"
#include "tests/framework/ToolbarSetupChecks.h"

namespace {

// Runs the shared table test on a single row, the plane toolbar, with RegisterPlaneScreens handed
// over as part of the row. The first number in each text entry is the zero-based place of its id
// in the list above, counting the G items too: 32983 stands third, so its entry says 2. Adding or
// removing an item therefore shifts the number of every later entry.
INSTANTIATE_TEST_SUITE_P(PlaneFlight, ToolbarSetupTableTest,
                         testing::Values(Expected{TOOLBAR_SETUP_PLANE,
                                                  RegisterPlaneScreens,
                                                  240,
                                                  {B(32850), G(14), B(32983), G(2), B(32984), G(14), B(32974), G(2),
                                                   C(57669, 22), G(14), C(32851, 22)},
                                                  {{0, "Close Test", 32850},
                                                   {2, "Back to Prior Screen", 32983},
                                                   {4, "On to Next Screen", 32984},
                                                   {6, "Context Tip", 32974},
                                                   {8, "Context Help", 57669},
                                                   {10, "Read All Conversations", 32851}},
                                                  4}),
                         ToolbarSetupName);

}   // namespace
