#pragma once
// The question screen in a Personality Type frame on the logged-in user's
// account, with the screen's tour seen and the built demonstration answers
// where the screen looks for them. The frame notes the messages the screen
// sends and posts it.
#include <gtest/gtest.h>

#include <vector>

#include "app/AppPaths.h"
#include "personality/PTypeQuestions.h"
#include "personality/screens/IntroViewPType.h"
#include "personality/screens/PTypeDlg.h"
#include "personality/screens/PTypeFrame.h"
#include "personality/screens/PersonalityScreens.h"
#include "personality/screens/QuestionCtrl.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "resources/PersonalityIds.h"
#include "tests/framework/ComponentFrameHost.h"
#include "tests/support/TempDir.h"
#include "vocabulary/AttrTables.h"

class CMessageProbeFrame : public CPTypeFrame {
public:
    std::vector<UINT> heard;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PTYPE_MODIFIED || message == WM_PTYPE_EVALUATE)
            heard.push_back(message);
        return CPTypeFrame::WindowProc(message, wParam, lParam);
    }
};

class QuestionScreenTest : public testing::Test {
protected:
    QuestionScreenTest()
    {
        RegisterPersonalityScreens();
        SetProgramFolder(VX_BINARY_DIR);
        if (!m_host.GetMain())
            return;
        m_host.GetMain()->MoveWindow(0, 0, CMainFrame::kMinWidth, CMainFrame::kMinHeight);
        // ptype.dat with three free slots and every tour seen.
        std::vector<std::uint8_t> image(56 + 3 * 342, 0);
        image[0] = 1;
        TempDir::WriteAll(m_host.File("ptype.dat"), image);
        m_pFrame = m_host.Open<CMessageProbeFrame>(IDR_PTYPE_FRAME, RUNTIME_CLASS(CIntroViewPType));
        if (!m_pFrame)
            return;
        m_pFrame->ShowView(RUNTIME_CLASS(CPTypeDlg), FALSE);
        harness::DeliverPosted();
        m_pView = m_pFrame->GetQuestionScreen();
    }
    ~QuestionScreenTest() override
    {
        if (m_pFrame) {
            m_pFrame->SetModified(FALSE);
            m_pFrame->SetTestModified(FALSE);
        }
        m_host.CloseMain();
    }

    CQuestionCtrl* Row(int index) const { return m_pView->GetRow(index); }
    // A click on a position of a row, as the user's.
    void ClickPosition(int row, int position)
    {
        ASSERT_TRUE(harness::Click(Row(row), CQuestionCtrl::HitRect(position).CenterPoint()));
    }
    void SetAnswers(const int* answers)
    {
        for (int i = 0; i < kQuestionCount; ++i)
            Row(i)->SetAnswer(answers[i]);
    }
    // A point of a row in the view's client coordinates.
    CPoint InView(int row, CPoint point) const { return m_pView->GetRowRect(row).TopLeft() + point; }
    bool Enabled(UINT command) const
    {
        return harness::UpdateCommand(m_pFrame, command).m_bEnabled.value_or(FALSE) != FALSE;
    }
    static COLORREF Gray() { return g_StockColors[SC_GRAY]; }

    ComponentFrameHost m_host;
    CMessageProbeFrame* m_pFrame = nullptr;
    CPTypeDlg* m_pView = nullptr;
};
