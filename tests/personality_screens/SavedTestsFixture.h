#pragma once
// The Personality Type frame opened on a new user's account, with its
// saved tests filled directly in their slots, for the test dialogs, the
// summary and the answer dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "personality/PTypeScoring.h"
#include "personality/screens/IntroViewPType.h"
#include "personality/screens/PTypeFrame.h"
#include "personality/screens/PersonalityScreens.h"
#include "platform/base/Time.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/PersonalityIds.h"
#include "tests/framework/ComponentFrameHost.h"

class SavedTestsFixture : public testing::Test {
protected:
    SavedTestsFixture()
    {
        RegisterPersonalityScreens();
        m_pFrame = m_host.Open<CPTypeFrame>(IDR_PTYPE_FRAME, RUNTIME_CLASS(CIntroViewPType));
    }
    void SetUp() override { ASSERT_NE(m_pFrame, nullptr); }

    // Slot 0..2 holds a test of that name; with a type code it is
    // evaluated, on that date, with those scores (E I S N T F J P).
    CPTypeTest& PutTest(int slot, const char* name, const char* typeCode = "", CTime evaluated = CTime(),
                        PreferenceScores scores = {})
    {
        CPTypeTest& test = m_pFrame->m_tests[slot];
        test.m_strName = name;
        test.m_strTypeCode = typeCode;
        test.m_timeEvaluated = evaluated;
        test.m_scores = scores;
        std::fill(std::begin(test.m_nAnswers), std::end(test.m_nAnswers), *typeCode ? kAnswerEqual : kAnswerUnanswered);
        return test;
    }
    static PreferenceScores Scores(std::initializer_list<WORD> values)
    {
        PreferenceScores scores;
        std::copy(values.begin(), values.end(), scores.score);
        return scores;
    }

    ComponentFrameHost m_host;
    CAccountDoc* m_pAccount = m_host.GetAccount();
    harness::CScriptedMessageBoxes m_boxes;
    CPTypeFrame* m_pFrame = nullptr;
};
