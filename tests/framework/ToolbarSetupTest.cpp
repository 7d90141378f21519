// The main screen's toolbar set-up, the framework's own.
#include <gtest/gtest.h>

#include "tests/framework/ToolbarSetupChecks.h"

namespace {

// Tip indexes count the gaps as well: the places are button 0, gap 1, button 2, gap 3 and control
// 4, hence tips on 0, 2 and 4. The bitmap number 2 gives the instance its name, Bitmap2.
INSTANTIATE_TEST_SUITE_P(MainScreen, ToolbarSetupTableTest,
                         testing::Values(Expected{TOOLBAR_SETUP_MAIN_SCREEN,
                                                  nullptr,
                                                  2,
                                                  {B(33074), G(14), B(33056), G(14), C(57669, 22)},
                                                  {{0, "Log Out Current User", 33074},
                                                   {2, "Print Test Results", 33056},
                                                   {4, "Context Help", 57669}},
                                                  4}),
                         ToolbarSetupName);

}   // namespace
