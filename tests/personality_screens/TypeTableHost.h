#pragma once
// The Personality Type frame in the program's main window, for the tests
// of the type table and the type descriptions: the frame's working copy
// is set by the test, the screens' tours are off, and definition pop-ups
// and note dialogs are answered by the script.
#include <gtest/gtest.h>

#include "framework/PointingCursor.h"
#include "personality/screens/IntroViewPType.h"
#include "personality/screens/PTTable.h"
#include "personality/screens/PTypeFrame.h"
#include "personality/screens/PersonalityScreens.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/framework/ComponentFrameHost.h"

// Scores in style order E I S N T F J P.
inline PreferenceScores Scores(WORD e, WORD i, WORD s, WORD n, WORD t, WORD f, WORD j, WORD p)
{
    PreferenceScores scores;
    const WORD values[kStyleCount] = {e, i, s, n, t, f, j, p};
    for (int style = 0; style < kStyleCount; ++style)
        scores[style] = values[style];
    return scores;
}

class TypeTableHost : public testing::Test {
protected:
    TypeTableHost()
    {
        RegisterPersonalityScreens();
        RegisterPointingCursor();
        if (m_host.GetMain())
            m_host.GetMain()->MoveWindow(0, 0, CMainFrame::kMinWidth, CMainFrame::kMinHeight);
        m_pFrame = m_host.Open<CPTypeFrame>(IDR_PTYPE_FRAME, RUNTIME_CLASS(CIntroViewPType));
        if (m_pFrame)
            for (int& tip : m_pFrame->m_bAutoTips)
                tip = 0;
    }
    ~TypeTableHost() override { m_host.CloseMain(); }

    // The current test as evaluated with those scores.
    void SetCurrentTest(const PreferenceScores& scores)
    {
        m_pFrame->GetCurrentScores() = scores;
        m_pFrame->GetCurrentType() = ComputeTypeLetters(scores);
    }
    // A saved, evaluated test in slot 0.
    void SaveTest(const char* name, const PreferenceScores& scores)
    {
        CPTypeTest& test = m_pFrame->m_tests[0];
        test.m_strName = name;
        test.m_scores = scores;
        test.m_strTypeCode = ComputeTypeLetters(scores);
    }

    CPTTable* ShowTable()
    {
        m_pFrame->ShowView(RUNTIME_CLASS(CPTTable), FALSE);
        harness::DeliverPosted();
        return m_pFrame->GetTableScreen();
    }

    ComponentFrameHost m_host;
    CPTypeFrame* m_pFrame = nullptr;
    harness::CScriptedMessageBoxes m_boxes;
    harness::CScriptedDialogs m_dialogs;
};
