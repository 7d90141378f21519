// The introduction screens of the Attribute Ratings: their dialogs and texts.
#include <gtest/gtest.h>

#include "attributes/screens/IntroViewAttributes.h"
#include "resources/AttributesIds.h"
#include "tests/framework/IntroViewFixture.h"

namespace {

const IntroCase kIntroCases[] = {
    {RUNTIME_CLASS(CIntroViewAttributes), 807, CIntroViewAttributes::kRtfText, IDC_INTRO_ATTRIBUTES_PICTURE, TRUE},
};

TEST_F(IntroViewTest, EveryAttributeRatingsIntroductionShowsItsOwnTextOnItsDialogWithoutOverflow)
{
    for (const IntroCase& c : kIntroCases)
        ExpectIntroduction(c);
}

}   // namespace
