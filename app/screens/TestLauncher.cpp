/*
 * Opens a component's frame in stages: find the account or run the stored login, reuse a matching
 * frame from the account's views, or else make a new one from the launcher's template. For a new
 * frame the template borrows the requested view class and the launcher holds the pending index;
 * both are put back on success and on failure. The launcher array and the login function are
 * process-wide statics that start-up has to fill, and without a template Open can reuse a frame
 * but not make one.
 */
#include "app/screens/TestLauncher.h"

#include <array>

#include "app/AccountDoc.h"
#include "app/screens/MultiDocTemplateEx.h"
#include "framework/CurrentAccount.h"
#include "framework/FormViewEx.h"
#include "framework/SerialFrame.h"
#include "generated/ComponentsResources.h"
#include "platform/base/Document.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/frames/FrameWnd.h"
#include "platform/ui/frames/View.h"

IMPLEMENT_DYNAMIC(CTestLauncher, CObject)

namespace {

// Handed out by reference, so SetLoginFunction and Open work on the same object. Being a
// function-local static, it is built on first use and does not depend on the order in which source
// files are initialised.
CTestLauncher::LoginFunction& StoredLogin()
{
    static CTestLauncher::LoginFunction login;
    return login;
}

std::array<CTestLauncher*, LAUNCHER_COUNT>& Launchers()
{
    // The braces zero the array, so a slot that was never set reads as null.
    static std::array<CTestLauncher*, LAUNCHER_COUNT> launchers{};
    return launchers;
}

// A component frame is first laid out at this size, hidden, so that its
// screen is built at the size of the smallest main window.
constexpr int kInitialFrameWidth = 640;
constexpr int kInitialFrameHeight = 485;

// The main screen's view is shown while nobody is logged in; every other
// screen needs an account.
bool NeedsAccount(const CRuntimeClass* viewClass)
{
    // A null view class counts as needing an account, even on the main screen's own launcher. The
    // main screen's launcher must already be in the array when its view is first opened, or this
    // answers true and the login runs.
    const CTestLauncher* mainScreen = CTestLauncher::Get(LAUNCHER_MAIN_SCREEN);
    return !(viewClass && mainScreen && viewClass == mainScreen->GetFirstViewClass());
}

}   // namespace

CTestLauncher::CTestLauncher(UINT resourceId, UINT baseMessage, const CRuntimeClass* frameClass,
                             const CRuntimeClass* firstViewClass)
    : m_nResourceId(resourceId),
      m_nBaseMessage(baseMessage),
      m_pFrameClass(frameClass),
      m_pFirstViewClass(firstViewClass)
{
}

CTestLauncher::~CTestLauncher() = default;

void CTestLauncher::RegisterResources() { RegisterComponentsResources(); }

void CTestLauncher::SetLoginFunction(LoginFunction login) { StoredLogin() = std::move(login); }

CTestLauncher* CTestLauncher::Get(int index)
{
    if (index < 0 || index >= LAUNCHER_COUNT)
        return nullptr;
    return Launchers()[static_cast<std::size_t>(index)];
}

void CTestLauncher::Set(int index, CTestLauncher* launcher)
{
    if (index >= 0 && index < LAUNCHER_COUNT)
        Launchers()[static_cast<std::size_t>(index)] = launcher;
}

CSerialFrame* CTestLauncher::Open(const CRuntimeClass* viewClass, int index)
{
    CDocument* doc = GetCurrentAccount();
    if (!doc && NeedsAccount(viewClass)) {
        // Tested before the call because calling an empty std::function throws.
        if (!StoredLogin() || !StoredLogin()())
            return nullptr;
        // Read again because the login changes the current account while doc still holds the null
        // from before.
        doc = GetCurrentAccount();
        if (!doc)
            return nullptr;
    }

    // A frame of this component already open on the account comes to the
    // front, switched to the view asked for.
    if (doc) {
        for (IDocumentView* docView : doc->GetViews()) {
            auto* view = dynamic_cast<CView*>(docView);
            CFrameWnd* parent = view ? view->GetParentFrame() : nullptr;
            auto* frame = dynamic_cast<CSerialFrame*>(parent);
            // The match is on the frame class, not the view class, so a component that stands on a
            // different view is still found and then switched.
            if (!frame || !m_pFrameClass || !frame->IsKindOf(m_pFrameClass))
                continue;
            if (viewClass && !view->IsKindOf(viewClass))
                frame->ShowView(viewClass, FALSE);
            frame->ActivateFrame();
            return frame;
        }
    }

    if (index != -1)
        SetPendingIndex(index);
    // Remembers whether the template was changed, since the same template serves later calls; both
    // ways out below restore it.
    const bool swapped = viewClass && m_pTemplate;
    if (swapped)
        m_pTemplate->SwapViewClass(viewClass);

    CFrameWnd* newFrame = nullptr;
    if (m_pTemplate) {
        // The account stays whatever happens to the new frame's view.
        const bool autoDelete = doc && doc->m_bAutoDelete;
        // With the flag off, losing a view during a failed creation does not take the document
        // along. The former value goes back right after the call.
        if (doc)
            doc->m_bAutoDelete = false;
        newFrame = m_pTemplate->CreateNewFrame(doc, nullptr);
        if (doc)
            doc->m_bAutoDelete = autoDelete;
    }
    // Null both when no frame was made and when the frame is of another type; the second kind
    // still has a window, which is destroyed below.
    auto* frame = dynamic_cast<CSerialFrame*>(newFrame);
    if (!frame) {
        if (newFrame)
            newFrame->DestroyWindow();
        AfxMessageBox("Error opening frame for new test.");
        if (swapped)
            m_pTemplate->RestoreViewClass();
        ClearPendingIndex();
        return nullptr;
    }

    if (auto* view = dynamic_cast<CFormViewEx*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST)))
        view->SetPendingPlacement(TRUE);
    frame->SetCreating(TRUE);

    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (m_nBaseMessage != 0) {
        frame->GetWindowPlacement(&placement);
        placement.showCmd = SW_HIDE;
        const POINT corner{placement.rcNormalPosition.left, placement.rcNormalPosition.top};
        // The frame keeps its top left corner and gets a fixed size: a corner at (100, 50) gives
        // right 100 + 640 = 740 and bottom 50 + 485 = 535.
        placement.rcNormalPosition =
            RECT{corner.x, corner.y, corner.x + kInitialFrameWidth, corner.y + kInitialFrameHeight};
        frame->SetWindowPlacement(&placement);
    }

    m_pTemplate->InitialUpdateFrame(frame, nullptr, TRUE);
    frame->SetCreating(FALSE);
    frame->OnFrameActivated();

    if (m_nBaseMessage != 0) {
        // Fetched afresh because the structure still holds SW_HIDE from above, and writing that
        // back would hide the frame again. Just the rectangle is replaced, by the one the frame
        // saved.
        frame->GetWindowPlacement(&placement);
        placement.rcNormalPosition = frame->GetSavedNormalRect();
        frame->SetWindowPlacement(&placement);
    }

    if (swapped)
        m_pTemplate->RestoreViewClass();
    // Cleared after the initial update, so that a view can still read the index while it is being
    // set up.
    ClearPendingIndex();
    return frame;
}
