// The introduction screens of the Life Analyzer: their dialogs and texts.
#include <gtest/gtest.h>

#include "analyzer/screens/IntroViewJournal.h"
#include "tests/framework/IntroViewFixture.h"

namespace {

const IntroCase kIntroCases[] = {
    {RUNTIME_CLASS(CIntroViewJournal), 802, CIntroViewJournal::kRtfText, 0, FALSE},
};

TEST_F(IntroViewTest, EveryLifeAnalyzerIntroductionShowsItsOwnTextOnItsDialogWithoutOverflow)
{
    for (const IntroCase& c : kIntroCases)
        ExpectIntroduction(c);
}

}   // namespace
