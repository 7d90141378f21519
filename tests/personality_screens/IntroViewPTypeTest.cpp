// The introduction screens of the Personality Type Inventory: their dialogs and texts.
#include <gtest/gtest.h>

#include "personality/screens/IntroViewPType.h"
#include "personality/screens/IntroViewPType2.h"
#include "tests/framework/IntroViewFixture.h"

namespace {

const IntroCase kIntroCases[] = {
    {RUNTIME_CLASS(CIntroViewPType), 795, CIntroViewPType::kRtfText, 0, TRUE},
    {RUNTIME_CLASS(CIntroViewPType2), 796, CIntroViewPType2::kRtfText, 0, FALSE},
};

TEST_F(IntroViewTest, EveryPersonalityTypeIntroductionShowsItsOwnTextOnItsDialogWithoutOverflow)
{
    for (const IntroCase& c : kIntroCases)
        ExpectIntroduction(c);
}

}   // namespace
