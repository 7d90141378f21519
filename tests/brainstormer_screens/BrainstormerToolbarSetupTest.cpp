// The toolbar set-up of the Career Brainstormer's frame.
#include <gtest/gtest.h>

#include "brainstormer/screens/BrainstormerScreens.h"
#include "tests/framework/ToolbarSetupChecks.h"

namespace {

// Runs the shared toolbar table test once, on the expectations for the search frame's set-up. The
// registration function is handed over as a pointer and is not called here. The number that opens
// each button text is an index into the layout list, in which the G entries count too: "Close" is
// 0, G(14) takes 1, and "Back to Prior Screen" is therefore 2.
INSTANTIATE_TEST_SUITE_P(CareerBrainstormer, ToolbarSetupTableTest,
                         testing::Values(Expected{TOOLBAR_SETUP_SEARCH,
                                                  RegisterBrainstormerScreens,
                                                  206,
                                                  {B(32813), G(14), B(32983), G(2), B(32984), G(14), B(57607), G(14),
                                                   B(32974), G(2), C(57669, 22)},
                                                  {{0, "Close", 32813},
                                                   {2, "Back to Prior Screen", 32983},
                                                   {4, "On to Next Screen", 32984},
                                                   {6, "Print Career Titles", 57607},
                                                   {8, "Context Tip", 32974},
                                                   {10, "Context Help", 57669}},
                                                  5}),
                         ToolbarSetupName);

}   // namespace
