#pragma once
// The introduction screens' fixture: a main window, a component frame
// without a data file to show an introduction in, and the checks every
// introduction passes. The tests of the framework's introduction base and
// of each component's introductions share it.
#include <gtest/gtest.h>

#include <string>

#include "framework/IntroView.h"
#include "framework/SerialFrame.h"
#include "framework/StockBrushes.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/MDIFrameWnd.h"
#include "platform/ui/harness/TestHarness.h"

// A component frame without a data file.
class CIntroTestFrame : public CSerialFrame {
public:
    CIntroTestFrame() { SetFrameInfo("Intro Frame", "", "", 32813); }
    BOOL LoadData() override { return TRUE; }
};

struct IntroCase {
    const CRuntimeClass* viewClass;
    UINT dialogId;
    const char* text;
    UINT framedPictureId;   // 0: none
    BOOL pictures;          // the view draws nothing itself
};

class IntroViewTest : public testing::Test {
protected:
    IntroViewTest()
    {
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        GetStockBrushes().CreateBrushes();
        m_main.m_bAutoDelete = FALSE;
        m_main.Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 900, 700});
        m_main.ShowWindow(SW_SHOW);
        m_app.m_pMainWnd = &m_main;
    }
    ~IntroViewTest() override
    {
        if (m_main.GetSafeHwnd())
            m_main.DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        harness::DeliverPosted();
    }

    // Opens a frame on the view and runs its initial update.
    CIntroView* Show(const CRuntimeClass* viewClass)
    {
        CCreateContext context;
        context.m_pNewViewClass = const_cast<CRuntimeClass*>(viewClass);
        auto* frame = new CIntroTestFrame;
        if (!frame->LoadFrame(0, WS_CHILD | WS_OVERLAPPEDWINDOW, &m_main, &context))
            return nullptr;
        frame->InitialUpdateFrame(nullptr, TRUE);
        return dynamic_cast<CIntroView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
    }

    static int CountBoxesWith(const harness::CScriptedMessageBoxes& boxes, const char* text)
    {
        int count = 0;
        for (const auto& box : boxes.Boxes())
            count += box.text.Find(text) >= 0;
        return count;
    }

    // The introduction shows its own text on its own dialog, fits its
    // screen, loads every picture and frames the picture it should.
    void ExpectIntroduction(const IntroCase& c)
    {
        SCOPED_TRACE(c.viewClass->m_lpszClassName);
        harness::CScriptedMessageBoxes boxes;
        CIntroView* view = Show(c.viewClass);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetHelpID(), static_cast<int>(c.dialogId));
        EXPECT_EQ(view->GetTemplateId(), c.dialogId);
        EXPECT_EQ(view->GetAnchorId(), CIntroView::kAnchorId);
        EXPECT_EQ(view->GetRtfText(), c.text);
        // The program has no status bar to send the user to.
        EXPECT_EQ(std::string(c.text).find("status bar"), std::string::npos);
        EXPECT_EQ(view->GetRtfFileName(), nullptr);
        EXPECT_FALSE(view->IsTextOverflow());
        EXPECT_EQ(view->IsNoDraw(), c.pictures);
        EXPECT_EQ(CountBoxesWith(boxes, "#402"), 0);
        EXPECT_EQ(boxes.Count(), 0);   // every picture loaded
        ASSERT_NE(view->GetBodyText().GetSafeHwnd(), nullptr);
        EXPECT_TRUE(view->GetBodyText().IsWindowVisible());
        EXPECT_FALSE(view->GetDlgItem(CIntroView::kAnchorId)->IsWindowVisible());
        EXPECT_FALSE(view->GetDlgItem(999)->IsWindowVisible());
        if (c.framedPictureId) {
            ASSERT_NE(view->GetFramedPicture(), nullptr);
            EXPECT_EQ(view->GetFramedPicture()->GetDlgCtrlID(), static_cast<int>(c.framedPictureId));
        } else {
            EXPECT_EQ(view->GetFramedPicture(), nullptr);
        }
        view->GetParentFrame()->DestroyWindow();
    }

    CWinApp m_app;
    CMDIFrameWnd m_main;
};
