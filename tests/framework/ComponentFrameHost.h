#pragma once
// What a component frame finds in the program: the program's main frame
// with its toolbar, and the logged-in user's account document in a
// folder of its own, which another view keeps alive as the main screen
// does. The component's screens are registered by the caller.
#include <gtest/gtest.h>

#include <string>

#include "app/AccountDoc.h"
#include "framework/CurrentAccount.h"
#include "framework/MainFrame.h"
#include "framework/SerialFrame.h"
#include "framework/StockBrushes.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/View.h"
#include "platform/ui/harness/TestHarness.h"
#include "resources/FrameworkIds.h"
#include "tests/support/TempDir.h"

class ComponentFrameHost {
public:
    ComponentFrameHost()
    {
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        GetStockBrushes().CreateFonts();
        GetStockBrushes().CreateBrushes();
        m_pMain = new CMainFrame;
        if (!m_pMain->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW)) {
            ADD_FAILURE() << "no main window";
            m_pMain = nullptr;
        } else {
            m_pMain->ShowWindow(SW_SHOW);
        }
        m_app.m_pMainWnd = m_pMain;
        m_pAccount = new CAccountDoc;
        m_pAccount->SetPathName(m_dir.File("user.act").c_str());
        m_pAccount->AddView(&m_holder);
        SetCurrentAccount(m_pAccount);
    }
    ~ComponentFrameHost()
    {
        CloseMain();
        CMessageQueue::TakeQuit();
        SetCurrentAccount(nullptr);
        m_pAccount->m_bAutoDelete = false;
        m_pAccount->RemoveView(&m_holder);
        delete m_pAccount;
    }
    ComponentFrameHost(const ComponentFrameHost&) = delete;
    // Takes the main window down now, its frames with it (the window
    // deletes itself); the account stays until the host goes.
    void CloseMain()
    {
        if (m_pMain && IsWindow(m_pMain->GetSafeHwnd()))
            m_pMain->DestroyWindow();
        m_pMain = nullptr;
        m_app.m_pMainWnd = nullptr;
        harness::DeliverPosted();
    }
    ComponentFrameHost& operator=(const ComponentFrameHost&) = delete;

    // A frame of class Frame made on the account as a launcher makes it,
    // on firstView; null when it refused to be made.
    template <class Frame>
    Frame* Open(UINT resourceId, const CRuntimeClass* firstView)
    {
        CCreateContext context;
        context.m_pNewViewClass = firstView;
        context.m_pCurrentDoc = m_pAccount;
        auto* frame = new Frame;
        if (!frame->LoadFrame(resourceId, WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, m_pMain, &context))
            return nullptr;   // the frame has deleted itself
        frame->InitialUpdateFrame(nullptr, TRUE);
        return frame;
    }

    // The frames of class Frame in the main window.
    template <class Frame>
    int Count() const
    {
        int count = 0;
        CWnd* client = &m_pMain->GetMDIClient();
        for (CWnd* child = client->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
            count += dynamic_cast<Frame*>(child) != nullptr;
        return count;
    }

    static const CRuntimeClass* ShownViewClass(CSerialFrame* frame)
    {
        CView* view = frame ? frame->GetActiveView() : nullptr;
        return view ? view->GetRuntimeClass() : nullptr;
    }

    std::string File(const char* name) const { return m_dir.File(name); }
    CMainFrame* GetMain() const { return m_pMain; }
    CAccountDoc* GetAccount() const { return m_pAccount; }

private:
    // Another view of the account (the main screen's in the program).
    class CHolderView : public IDocumentView {
    public:
        void OnUpdate(IDocumentView*, LPARAM, CObject*) override {}
        const CRuntimeClass* GetViewClass() const override { return &CObject::classCObject; }
    };

    CWinApp m_app;
    TempDir m_dir;
    CMainFrame* m_pMain = nullptr;
    CHolderView m_holder;
    CAccountDoc* m_pAccount = nullptr;
};
