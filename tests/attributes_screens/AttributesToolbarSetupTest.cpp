// The toolbar set-up of the Attribute Ratings' frame.
#include <gtest/gtest.h>

#include "attributes/screens/AttributesScreens.h"
#include "tests/framework/ToolbarSetupChecks.h"

namespace {

// Adds one row to the shared table of toolbar checks. The numbers in the list of texts are
// positions in the list of buttons and gaps: position 2, for example, is button 32983, after
// button 32898 at 0 and the gap of 14 at 1.
INSTANTIATE_TEST_SUITE_P(AttributeRatings, ToolbarSetupTableTest,
                         testing::Values(Expected{
                             TOOLBAR_SETUP_ATTRIBUTES,
                             RegisterAttributesScreens,
                             499,
                             {B(32898), G(14), B(32983), G(2), B(32984), G(14), B(32974), G(2), C(57669, 22)},
                             {{0, "Close Test", 32898},
                              {2, "Back to Prior Screen", 32983},
                              {4, "On to Next Screen", 32984},
                              {6, "Context Tip", 32974},
                              {8, "Context Help", 57669}},
                             4}),
                         ToolbarSetupName);

}   // namespace
