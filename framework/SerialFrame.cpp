/*
 * Runs an MDI child frame that shows its screens one after another, as views on the shared account
 * document, and keeps its own data in a file beside the account's. On creation it sets up the
 * toolbar and loads that file, and it refuses to exist if either fails. ShowView goes through
 * SwitchView to replace the current view; SaveModified asks the user and writes through SaveData;
 * CloseFrame ends the frame. The document must survive all of this, so its auto-delete is switched
 * off wherever views are destroyed. The main toolbar is shared with other frames, so activation
 * checks whose buttons it holds.
 */
#include "framework/SerialFrame.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "app/AccountDoc.h"
#include "framework/ContextHelpMode.h"
#include "framework/CurrentAccount.h"
#include "framework/FormViewEx.h"
#include "framework/MainFrame.h"
#include "framework/MainToolBar.h"
#include "platform/base/Archive.h"
#include "platform/base/Document.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/core/DeferredMsgQueue.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/View.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CSerialFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CSerialFrame, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_MDIACTIVATE()
    ON_WM_SIZE()
    ON_WM_WINDOWPOSCHANGING()
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_MESSAGE(WM_CLOSE_FRAME, OnCloseFrameMsg)
    ON_COMMAND(ID_HELP_THIS_SCREEN, OnHelpThisScreen)
END_MESSAGE_MAP()

namespace {

// The program's main frame and its toolbar; null while there is none (a
// frame made outside the program's main window, as in tests).
CMainFrame* MainFrame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

CMainToolBar* MainToolBar()
{
    CMainFrame* frame = MainFrame();
    return frame ? &frame->GetToolBar() : nullptr;
}

// Paints the main toolbar now rather than from the event loop, so that it
// shows the new screen's buttons while the screen is being built.
void RepaintToolBarNow()
{
    if (CMainToolBar* bar = MainToolBar())
        if (bar->GetSafeHwnd())
            bar->UpdateWindow();
}

// Cuts the text to fit and ends it with a zero: a field of 8 bytes takes 7 characters. A null text
// gives an empty field.
void CopyField(char* field, std::size_t size, const char* text) { std::snprintf(field, size, "%s", text ? text : ""); }

// Keeps a document's auto-delete off while its frame destroys views, so
// that the shared account document outlives them.
class CAutoDeleteOff {
public:
    explicit CAutoDeleteOff(CDocument* doc) : m_pDoc(doc)
    {
        if (m_pDoc) {
            // The old value is kept, not assumed to be true, so guards can be nested: an inner one
            // finds false and puts false back, and only the outer one restores the original.
            m_bOld = m_pDoc->m_bAutoDelete;
            m_pDoc->m_bAutoDelete = false;
        }
    }
    // Writes to the document, so the document has to be alive when the guard's scope ends.
    ~CAutoDeleteOff()
    {
        if (m_pDoc)
            m_pDoc->m_bAutoDelete = m_bOld;
    }
    // A copy would restore the flag a second time, perhaps while the first guard is still needed.
    CAutoDeleteOff(const CAutoDeleteOff&) = delete;
    CAutoDeleteOff& operator=(const CAutoDeleteOff&) = delete;

private:
    CDocument* m_pDoc;
    bool m_bOld = false;
};

}   // namespace

CSerialFrame::CSerialFrame() = default;

CSerialFrame::~CSerialFrame()
{
    // Tells a DestroyWindow still running on this object that its members are gone.
    if (m_pDeletedFlag)
        *m_pDeletedFlag = true;
}

// Has to run before the window is created, since OnCreate takes the title from the frame name and
// LoadData the path from the file name. Later, NeedsToolbarSetup looks for firstToolbarCommand to
// recognise this frame's buttons.
void CSerialFrame::SetFrameInfo(const char* frameName, const char* dataFileName, const char* saveNoun,
                                UINT firstToolbarCommand)
{
    CopyField(m_szFrameName, sizeof(m_szFrameName), frameName);
    CopyField(m_szDataFileName, sizeof(m_szDataFileName), dataFileName);
    CopyField(m_szSaveNoun, sizeof(m_szSaveNoun), saveNoun);
    m_nFirstToolbarCommand = firstToolbarCommand;
}

BOOL CSerialFrame::IsBackgroundFrame() const { return std::strcmp(m_szFrameName, kBackgroundFrameName) == 0; }

// Falls back to the current account when there is no active view or the view has no document; the
// result can still be null.
CDocument* CSerialFrame::GetFrameDocument() const
{
    if (CView* view = GetActiveView())
        if (CDocument* doc = view->GetDocument())
            return doc;
    return GetCurrentAccount();
}

// ---------------------------------------------------------------------------
// Creation and destruction

BOOL CSerialFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // Without FWS_ADDTOTITLE the framework does not add the document's name to the title. The
    // window starts hidden and maximised, and ActivateFrame shows it.
    cs.style &= ~(FWS_ADDTOTITLE | WS_HSCROLL | WS_VISIBLE | WS_SYSMENU);
    cs.style |= WS_MAXIMIZE;
    return CMDIChildWnd::PreCreateWindow(cs);
}

int CSerialFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The frame's own title too, so that later title updates keep it.
    const char* title = IsBackgroundFrame() ? "" : m_szFrameName;
    SetTitle(title);
    SetWindowText(title);

    // A frame that cannot set its toolbar up or read its data is not made
    // at all. Its first view, which the base creation made on the shared
    // account document, goes now, while the document's auto-delete is off.
    auto refuse = [this] {
        // The frame lets go of its active view before that window is destroyed, so no pointer to a
        // dead view remains.
        SetActiveView(nullptr, FALSE);
        if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST)) {
            auto* view = dynamic_cast<CView*>(pane);
            CAutoDeleteOff keep(view && view->GetDocument() ? view->GetDocument() : GetFrameDocument());
            pane->DestroyWindow();
        }
        return -1;
    };
    // The toolbar comes before the data because LoadData creates a missing file; a frame refused
    // at this step leaves none behind.
    if (!SetupToolbar())
        return refuse();
    if (!LoadData())
        return refuse();
    return 0;
}

BOOL CSerialFrame::DestroyWindow()
{
    // Everything needed after the destruction is put in locals now, because the object may be
    // deleted by then.
    CWnd* mainFrame = AfxGetMainWnd();
    const HWND mainHwnd = CWnd::GetSafeHwnd(mainFrame);
    const bool maximised = GetSafeHwnd() && IsZoomed();
    DWORD oldMainStyle = 0;
    if (maximised && mainHwnd) {
        oldMainStyle = mainFrame->GetStyle();
        // Keeps the main frame from rewriting its title while the maximised child goes away.
        mainFrame->ModifyStyle(FWS_ADDTOTITLE, 0);
    }

    // The destructor sets this local through m_pDeletedFlag. It lies on the stack, so it can be
    // read even when the object no longer exists.
    bool deleted = false;
    m_pDeletedFlag = &deleted;
    m_bDestroying = TRUE;
    const BOOL result = CMDIChildWnd::DestroyWindow();
    // The base's destruction may have deleted this object.
    if (!deleted) {
        m_bDestroying = FALSE;
        m_pDeletedFlag = nullptr;
    }

    // The main window may have gone too, so its handle is looked up again before it is touched.
    // The style comes back only if it was there before.
    if (maximised && mainHwnd && CWnd::FromHandle(mainHwnd) == mainFrame && (oldMainStyle & FWS_ADDTOTITLE))
        mainFrame->ModifyStyle(0, FWS_ADDTOTITLE);
    return result;
}

void CSerialFrame::ActivateFrame(int nCmdShow)
{
    (void)nCmdShow;
    CMDIChildWnd::ActivateFrame(SW_SHOWMAXIMIZED);
}

// ---------------------------------------------------------------------------
// Screens

BOOL* CSerialFrame::GetAutoTipFlag(CView* view)
{
    (void)view;
    // Null means that ShowView starts no tips. A frame with tips returns the address of its flag
    // for the given view.
    return nullptr;
}

void CSerialFrame::OnViewChanged(CView* view)
{
    if (!m_helpButton.GetSafeHwnd())
        return;
    // Introduction screens have no help of their own.
    const CRuntimeClass* introClass = CRuntimeClass::FromName("CIntroView");
    // The class is looked up by name. If no class of that name is registered, no view counts as an
    // introduction and the button is shown.
    const bool intro = view && introClass && view->IsKindOf(introClass);
    m_helpButton.ShowWindow(intro ? SW_HIDE : SW_SHOW);
}

// Puts a new view in the place of the current one. FALSE means either that the view could not be
// made, and the old one stays, or that its set-up failed, and the frame is about to close.
BOOL CSerialFrame::SwitchView(const CRuntimeClass* viewClass)
{
    // Every return below calls Flush first; a new way out needs the same.
    g_DeferredMsgQueue.Begin();

    CCreateContext context;
    context.m_pNewViewClass = viewClass;
    context.m_pCurrentDoc = GetCurrentAccount();
    context.m_pNewDocTemplate = nullptr;
    context.m_pLastView = nullptr;
    context.m_pCurrentFrame = this;
    // The new view is made while the old one is still there, so a failure leaves the user on the
    // old screen. A window that is not a CView counts as a failure.
    CView* newView = viewClass ? dynamic_cast<CView*>(CreateView(&context, AFX_IDW_PANE_FIRST)) : nullptr;
    if (!newView) {
        g_DeferredMsgQueue.Flush();
        return FALSE;
    }

    if (CView* oldView = GetActiveView()) {
        // The guard covers the moment when the old view leaves the document, which may then have
        // no other view to keep it.
        CAutoDeleteOff keep(oldView->GetDocument());
        SetActiveView(nullptr, FALSE);
        oldView->DestroyWindow();
    }
    SetActiveView(newView, TRUE);

    // Cleared just before the message, so that a TRUE afterwards stems from this view. SendMessage
    // returns only when the view has finished its set-up.
    m_bViewInitFailed = FALSE;
    newView->SendMessage(WM_INITIALUPDATE);
    if (m_bViewInitFailed) {
        m_bViewInitFailed = FALSE;
        g_DeferredMsgQueue.Flush();
        // Posted, not sent: the close comes after this method and its callers have returned, so
        // they do not go on working in a deleted frame.
        PostMessage(WM_CLOSE);
        return FALSE;
    }
    RepaintToolBarNow();
    g_DeferredMsgQueue.Flush();
    return TRUE;
}

BOOL CSerialFrame::ShowView(const CRuntimeClass* viewClass, BOOL lastScreen)
{
    if (!SwitchView(viewClass))
        return FALSE;
    // The background frame leaves the Next button alone.
    if (!IsBackgroundFrame())
        if (CMainToolBar* bar = MainToolBar())
            bar->SetNextButtonImage(lastScreen);
    RecalcLayout();
    if (CMainFrame* mainFrame = MainFrame())
        mainFrame->HideToolbarTip();
    CView* view = GetActiveView();
    if (view)
        view->UpdateWindow();
    // The tips start last, when the view is laid out and painted. The flag is only read here, and
    // views other than CFormViewEx get no guide.
    BOOL* autoTip = GetAutoTipFlag(view);
    if (autoTip && *autoTip)
        if (auto* formView = dynamic_cast<CFormViewEx*>(view))
            formView->StartTipGuide(TRUE);
    return TRUE;
}

// ---------------------------------------------------------------------------
// The data file

CString CSerialFrame::GetDataFilePath() const
{
    CAccountDoc* account = GetCurrentAccount();
    // An empty path stands for no account or no data file; OpenDataFile reports it as an error.
    if (!account || m_szDataFileName[0] == '\0')
        return CString();
    CString folder = account->GetPathName();
    const int slash = folder.ReverseFind('/');
    // The slash stays with the folder: for "/a/b.doc" it is at index 2, Left(3) gives "/a/", and a
    // data file c.dat becomes "/a/c.dat". Without a slash, only the file name is left.
    folder = slash >= 0 ? folder.Left(slash + 1) : CString();
    return folder + m_szDataFileName;
}

int CSerialFrame::SerializeHeader(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<BYTE>(m_nFormatVersion);
    } else {
        // Any version is accepted.
        (void)ar.ReadByte();
    }
    // The number of header bytes, here the single version byte. LoadData compares it with the
    // file's length, so the two must change together.
    return 1;
}

BOOL CSerialFrame::OpenDataFile(CFile& file)
{
    const CString path = GetDataFilePath();
    // Loading and saving open the file alike. A missing one is created empty, which LoadData takes
    // as new data, and an existing one keeps its content.
    UINT mode = CFile::modeReadWrite | CFile::shareExclusive;
    CFileStatus status;
    if (!path.IsEmpty() && !CFile::GetStatus(path, status))
        mode |= CFile::modeCreate | CFile::modeNoTruncate;
    if (path.IsEmpty() || !file.Open(path, mode)) {
        FrameMessageBox("Error opening data file", MB_OK);
        return FALSE;
    }
    return TRUE;
}

void CSerialFrame::ReportDataFileException(const CException& e, BOOL saving)
{
    const CString text = CDocument::SaveLoadMessage(GetDataFilePath(), &e, saving,
                                                    saving ? "Failed to save document." : "Failed to open document.");
    FrameMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// Reads the data file or starts new data. FALSE, after a message to the user, makes OnCreate give
// the frame up.
BOOL CSerialFrame::LoadData()
{
    CFile file;
    if (!OpenDataFile(file))
        return FALSE;
    bool newData = false;
    try {
        const std::uint64_t length = file.GetLength();
        if (length == 0) {
            newData = true;
        } else {
            file.SeekToBegin();
            CArchive ar(&file, CArchive::load, kDataFileBufferSize);
            const int headerSize = SerializeHeader(ar);
            // A file that holds just the header has no data yet: with a header of 1 byte, a length
            // of 1 means new data and a length of 2 is read. Such a file arises when
            // SaveData(FALSE) writes to an empty one.
            if (length > static_cast<std::uint64_t>(headerSize))
                Serialize(ar);
            else
                newData = true;
            ar.Close();
        }
        // Closed before new data is set up, so that a frame may save its
        // defaults at once (the file is opened exclusively).
        file.Close();
    } catch (const CException& e) {
        // Abort closes the file without throwing, so the report below is reached.
        file.Abort();
        ReportDataFileException(e, FALSE);
        return FALSE;
    }
    if (newData)
        InitNewData();
    return TRUE;
}

// Writes the header and, if full, the data behind it. With full FALSE just the front of the file
// is overwritten; the data after it stays, because OpenDataFile does not truncate.
BOOL CSerialFrame::SaveData(BOOL full)
{
    CFile file;
    if (!OpenDataFile(file))
        return FALSE;
    try {
        file.SeekToBegin();
        CArchive ar(&file, CArchive::store, kDataFileBufferSize);
        SerializeHeader(ar);
        if (full)
            Serialize(ar);
        // Closing the archive writes out its buffer, so it has to come before the file is closed.
        // Both stand inside the try because either can fail on a full disk.
        ar.Close();
        file.Close();
    } catch (const CException& e) {
        file.Abort();
        ReportDataFileException(e, TRUE);
        return FALSE;
    }
    // Reached only after both closes succeeded; a header alone does not make the changes saved.
    if (full)
        m_bModified = FALSE;
    return TRUE;
}

// From here on AskSave answers yes without a question.
void CSerialFrame::InitNewData() { m_bNewData = TRUE; }

// ---------------------------------------------------------------------------
// Saving and closing

int CSerialFrame::FrameMessageBox(const char* text, UINT type)
{
    CString message;
    message.Format("%s|%s", m_szFrameName, text ? text : "");
    return AfxMessageBox(message, type, HELP_ID_FRAME_MESSAGE);
}

// Gives 1 to save, 0 to drop the changes and -1 to stay in the frame; -1 is possible only with
// allowCancel.
int CSerialFrame::AskSave(const char* noun, BOOL allowCancel)
{
    if (m_bNewData)
        return 1;
    CString question;
    question.Format("Save %s?", noun ? noun : "");
    // Whatever is not a plain No saves, so a box that could not be shown loses nothing.
    if (FrameMessageBox(question, MB_YESNO) != IDNO)
        return 1;
    if (!allowCancel)
        return 0;
    const int answer =
        FrameMessageBox("Your changes will be lost.\r\n\r\nDo you want to continue?", MB_YESNO | MB_ICONEXCLAMATION);
    // Here Yes means going on without saving; any other answer keeps the user in the frame.
    return answer == IDYES ? 0 : -1;
}

int CSerialFrame::SaveModified(BOOL allowCancel)
{
    // These values stand for an unchanged frame: no question, a result of 0 and a save of the
    // header alone.
    int answer = 0;
    BOOL full = FALSE;
    if (m_bModified) {
        answer = AskSave(m_szSaveNoun, allowCancel);
        if (answer == 1) {
            m_bModified = FALSE;
            full = TRUE;
        } else if (answer == 0) {
            // The user gave the changes up, so a later call does not ask again. After -1 the flag
            // stays set and the question comes back.
            m_bModified = FALSE;
        }
    }
    // The header (the tip flags) is written whatever the answer.
    SaveData(full);
    return answer;
}

// Closes without asking or saving, so SaveModified has to be called before it. The guard takes the
// document now, because the view that leads to it is destroyed by the close.
void CSerialFrame::CloseFrame()
{
    if (CMainToolBar* bar = MainToolBar())
        bar->ClearFrameOwners();
    // The frame is gone after the close; only locals are used from here.
    CAutoDeleteOff keep(GetFrameDocument());
    CMDIChildWnd::OnClose();
}

BOOL CSerialFrame::RunCompletionCallback()
{
    if (!m_completion)
        return FALSE;
    // Works on a copy, since the callback may replace m_completion or close the frame that holds
    // it. After the call no member is touched; TRUE says that there was a callback, not how it
    // went.
    const CompletionCallback run = m_completion;
    run(this);
    return TRUE;
}

// Closes at once, with no question. The frame may be deleted when CloseFrame returns, so the
// result is a constant and not a member.
BOOL CSerialFrame::QueryClose()
{
    CloseFrame();
    return TRUE;
}

LRESULT CSerialFrame::OnCloseFrameMsg(WPARAM, LPARAM) { return QueryClose() != 0 ? TRUE : FALSE; }

// ---------------------------------------------------------------------------
// The main toolbar

BOOL CSerialFrame::SetupToolbar() { return TRUE; }

BOOL CSerialFrame::NeedsToolbarSetup()
{
    CMainToolBar* bar = MainToolBar();
    if (!bar)
        return FALSE;
    // The toolbar is empty or holds another frame's buttons if this frame's first command is not
    // found in it.
    return bar->GetCount() == 0 || bar->CommandToIndex(m_nFirstToolbarCommand) < 0;
}

void CSerialFrame::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    if (!bActivate)
        return;
    // Nothing is undone on deactivation; the frame that comes next replaces the buttons. If this
    // frame's buttons are still there, they are left as they are.
    if (NeedsToolbarSetup()) {
        SetupToolbar();
        OnFrameActivated();
    }
}

void CSerialFrame::OnFrameActivated()
{
    if (CMainToolBar* bar = MainToolBar())
        bar->HidePreviousFrameButton();
    InitToolbarControls();
    // Comes after the controls are set up, because it decides whether the help button is to be
    // seen on the current view.
    OnViewChanged(GetActiveView());
    RepaintToolBarNow();
}

void CSerialFrame::HideToolbarControls()
{
    if (m_helpButton.GetSafeHwnd())
        m_helpButton.ShowWindow(SW_HIDE);
}

void CSerialFrame::InitToolbarControls() {}

// ---------------------------------------------------------------------------
// Size and z-order

void CSerialFrame::OnSize(UINT nType, int cx, int cy)
{
    CMDIChildWnd::OnSize(nType, cx, cy);
    // The frame never restores into the maximised state by itself.
    WINDOWPLACEMENT placement{};
    // The placement is written only while the flag is set, so a size message caused by that call
    // finds it cleared and the recursion ends.
    if (GetWindowPlacement(&placement) && (placement.flags & WPF_RESTORETOMAXIMIZED)) {
        placement.flags &= ~WPF_RESTORETOMAXIMIZED;
        SetWindowPlacement(&placement);
    }
}

void CSerialFrame::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    // Moving a window can bring this message again while it is being handled; the nested one goes
    // straight to the base class.
    if (m_bZOrderGuard) {
        CMDIChildWnd::OnWindowPosChanging(lpwndpos);
        return;
    }
    m_bZOrderGuard = TRUE;

    // Nothing may go below the background frame: a move to the bottom, or
    // under the background frame, puts this frame directly above it.
    CWnd* background = nullptr;
    if (CWnd* parent = GetParent())
        for (CWnd* child = parent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            auto* frame = dynamic_cast<CSerialFrame*>(child);
            if (frame && frame->IsBackgroundFrame()) {
                background = frame;
                break;
            }
        }
    // With SWP_NOZORDER the request does not change the order and hwndInsertAfter has no meaning.
    if (background && !(lpwndpos->flags & SWP_NOZORDER) &&
        (lpwndpos->hwndInsertAfter == HWND_BOTTOM || lpwndpos->hwndInsertAfter == background->GetSafeHwnd())) {
        // Goes up from the background frame to the nearest MDI child without an owner. With the
        // order A, B, background, sending A to the bottom puts it after B, giving B, A,
        // background. Sending B there finds B itself, so its place is kept. If there is nothing
        // above, the request stands.
        CWnd* above = background->GetWindow(GW_HWNDPREV);
        while (above && (above->GetWindow(GW_OWNER) || !above->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))))
            above = above->GetWindow(GW_HWNDPREV);
        if (above == this)
            lpwndpos->flags |= SWP_NOZORDER;
        else if (above)
            lpwndpos->hwndInsertAfter = above->GetSafeHwnd();
    }

    CMDIChildWnd::OnWindowPosChanging(lpwndpos);
    m_bZOrderGuard = FALSE;
}

// ---------------------------------------------------------------------------
// Help

LRESULT CSerialFrame::OnCommandHelp(WPARAM wParam, LPARAM lParam)
{
    // The help topic is sought in steps: the context in the message, then the one for the tracked
    // menu command, then the active view, which answers for itself. The general context serves
    // when there is no view.
    DWORD context = static_cast<DWORD>(lParam);
    if (context == 0) {
        context = FrameworkCommandHelpContext(m_nTrackedMenuCommand);
        if (context == 0) {
            if (CView* view = GetActiveView())
                return view->SendMessage(WM_COMMANDHELP, wParam, 0);
            context = kNoScreenHelpContext;
        }
    }
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(context, HELP_CONTEXT);
    return TRUE;
}

void CSerialFrame::OnHelpThisScreen()
{
    auto* view = dynamic_cast<CFormViewEx*>(GetActiveView());
    // The sum gives each form view its own topic; a view of another class, or none, leads to the
    // general one.
    const DWORD context = view ? static_cast<DWORD>(view->GetHelpID()) + kScreenHelpBase : kNoScreenHelpContext;
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(context, HELP_CONTEXT);
}
