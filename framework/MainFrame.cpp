#include "framework/MainFrame.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <vector>

#include "framework/ContextHelpMode.h"
#include "framework/CurrentAccount.h"
#include "framework/FormViewEx.h"
#include "framework/SerialFrame.h"
#include "platform/ui/core/DeferredMsgQueue.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/SysColors.h"
#include "platform/ui/draw/WindowDC.h"
#include "platform/ui/frames/MDIChildWnd.h"
#include "platform/ui/frames/View.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_MOVE()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_NCPAINT()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_PALETTECHANGED, OnPaletteChanged)
    ON_MESSAGE(WM_QUERYNEWPALETTE, OnQueryNewPalette)
    ON_MESSAGE(WM_QUERYENDSESSION, OnQueryEndSession)
    ON_MESSAGE(WM_MENUSELECT, OnMenuSelect)
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
END_MESSAGE_MAP()

namespace {

// The window icon from the icon picture, kept among the bitmap resources.
void SetWindowIconFromBitmap(CWnd* wnd, UINT id)
{
    QWidget* widget = wnd->GetWidget();
    CBitmap bitmap;
    if (!widget || !bitmap.LoadBitmap(id))
        return;
    widget->setWindowIcon(QIcon(QPixmap::fromImage(bitmap.Image())));
}

WPARAM HandleParam(const CWnd* wnd) { return static_cast<WPARAM>(CWnd::GetSafeHwnd(wnd).Value()); }

// Sends the message to every window inside parent, at any depth, each
// before its own children, walking the windows as they lie in z-order so
// that windows taken over by a subclass (the MDI client) are reached too.
void SendToAllDescendants(CWnd* parent, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::vector<HWND> children;
    for (CWnd* child = parent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        children.push_back(child->GetSafeHwnd());
    for (HWND hWnd : children) {
        CWnd* child = CWnd::FromHandle(hWnd);
        if (!child)
            continue;   // gone while an earlier one handled the message
        child->SendMessage(message, wParam, lParam);
        if (CWnd::FromHandle(hWnd) == child)
            SendToAllDescendants(child, message, wParam, lParam);
    }
}

// The active child's active view, null when there is no child or view.
CView* ActiveChildView(const CMDIFrameWnd& frame)
{
    CMDIChildWnd* child = frame.MDIGetActive();
    return child ? child->GetActiveView() : nullptr;
}

}   // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

CRect CMainFrame::ChooseInitialRect(const RECT& optionRect, const RECT& workArea)
{
    const CRect option = optionRect;
    // A corner on the work area's right or bottom edge still counts as
    // inside.
    CRect area = workArea;
    area.right += 1;
    area.bottom += 1;
    if (!option.IsRectEmpty() && area.PtInRect(option.TopLeft()) && area.PtInRect(option.BottomRight()))
        return option;
    return CRect(0, 0, kMinWidth, kMinHeight);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMDIFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // The program sets the caption itself (user name and product).
    cs.style &= ~FWS_ADDTOTITLE;
    RECT work{0, 0, 0, 0};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    const CRect rect = ChooseInitialRect(GetOptions().rcFrame, work);
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.Width();
    cs.cy = rect.Height();
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A second start looks for the running program's window by this name.
    if (QWidget* widget = GetWidget())
        widget->setObjectName(kWindowClassName);

    if (!m_wndMDIClient.SubclassWindow(m_hWndMDIClient))
        return -1;

    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    m_wndToolBar.SetSizes(CSize(91, 21), CSize(84, 15));

    SetWindowIconFromBitmap(this, IDI_MAINFRAME);

    // MS Sans Serif, 9 points at the layer's 96 pixels per inch.
    const int height = -((9 * 96 + 36) / 72);
    m_fontBold.CreateFont(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                          static_cast<BYTE>(int(VARIABLE_PITCH) | int(FF_SWISS)), "MS Sans Serif");
    RecalcLayout();
    return 0;
}

void CMainFrame::OnSize(UINT nType, int cx, int cy)
{
    CMDIFrameWnd::OnSize(nType, cx, cy);
    CMainFrameOptions& options = GetOptions();
    options.bMaximized = nType == SIZE_MAXIMIZED ? TRUE : FALSE;
    if (nType == SIZE_RESTORED)
        GetWindowRect(&options.rcFrame);
    // Child frames are always maximised here, so there are no icons to
    // arrange.
}

void CMainFrame::OnMove(int x, int y)
{
    // A tip balloon of the active screen must not stay behind while the
    // window moves under it.
    auto* view = dynamic_cast<CFormViewEx*>(ActiveChildView(*this));
    if (view)
        view->SuspendTipGuide();
    CMDIFrameWnd::OnMove(x, y);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    if (GetWindowPlacement(&placement))
        GetOptions().rcFrame = placement.rcNormalPosition;
    if (view) {
        view->RebuildTipList();
        view->ResumeTipGuide();
    }
}

void CMainFrame::OnWindowPosChanging(WINDOWPOS* pos)
{
    CMDIFrameWnd::OnWindowPosChanging(pos);
    if (pos->flags & SWP_NOSIZE)
        return;
    if (pos->cx < kMinWidth)
        pos->cx = kMinWidth;
    if (pos->cy < kMinHeight)
        pos->cy = kMinHeight;
}

void CMainFrame::OnNcPaint()
{
    Default();
    CWindowDC dc(this);
    CRect window;
    GetWindowRect(&window);
    CFont* oldFont = m_fontBold.GetSafeHandle() ? dc.SelectObject(&m_fontBold) : nullptr;
    const CSize text = dc.GetTextExtent(CString(kHelpHint));
    const int y = GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) + 1;
    const int x = window.Width() - text.cx - GetSystemMetrics(SM_CXFRAME) - 4;
    dc.SetBkColor(GetSysColor(COLOR_MENU));
    dc.SetTextColor(GetSysColor(COLOR_MENUTEXT));
    dc.TextOut(x, y, CString(kHelpHint));
    if (oldFont)
        dc.SelectObject(oldFont);
}

LRESULT CMainFrame::OnPaletteChanged(WPARAM wParam, LPARAM lParam)
{
    // While a frame builds a new screen the screen's palette is not ready;
    // the notification comes back once the screen is in place.
    if (g_DeferredMsgQueue.IsActive()) {
        g_DeferredMsgQueue.AddMessage(this, WM_PALETTECHANGED, wParam, lParam);
        return 0;
    }
    Default();
    if (MDIGetActive())
        SendToAllDescendants(this, WM_REALIZE_PALETTE, HandleParam(ActiveChildView(*this)), 0);
    return 0;
}

LRESULT CMainFrame::OnQueryNewPalette(WPARAM, LPARAM)
{
    if (g_DeferredMsgQueue.IsActive()) {
        g_DeferredMsgQueue.AddMessage(this, WM_QUERYNEWPALETTE, 0, 0);
        return TRUE;
    }
    if (!MDIGetActive())
        return FALSE;
    if (CView* view = ActiveChildView(*this))
        view->SendMessage(WM_REALIZE_PALETTE, HandleParam(view), 0);
    return TRUE;
}

void CMainFrame::OnClose()
{
    if (GetCurrentAccount()) {
        if (m_logout && !m_logout(TRUE))
            return;
        const HWND background = CWnd::GetSafeHwnd(m_pBkgndFrame);
        if (background && CWnd::FromHandle(background) == m_pBkgndFrame)
            m_pBkgndFrame->SendMessage(WM_CLOSE);
        if (!IsWindow(background))
            m_pBkgndFrame = nullptr;
    }
    CMDIFrameWnd::OnClose();
}

LRESULT CMainFrame::OnQueryEndSession(WPARAM, LPARAM)
{
    // The same close as the user's; when it was refused (a screen kept its
    // changes, a save failed) the window is still there and the session is
    // told so instead of being told that everything was saved.
    const HWND self = GetSafeHwnd();
    SendMessage(WM_CLOSE);
    return IsWindow(self) ? FALSE : TRUE;
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, CmdHandlerInfo* pHandlerInfo)
{
    if (CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CMDIChildWnd* active = MDIGetActive();
    const HWND background = CWnd::GetSafeHwnd(m_pBkgndFrame);
    return (nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI) && background && active &&
           active->GetSafeHwnd() != background && CWnd::FromHandle(background) == m_pBkgndFrame &&
           m_pBkgndFrame->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // In help mode a menu's or key's command opens its help instead.
    if (CContextHelpMode* mode = CContextHelpMode::GetActive(); mode && lParam == 0 && LOWORD(wParam) != 0) {
        if (LOWORD(wParam) != ID_CONTEXT_HELP)
            mode->OnCommand(LOWORD(wParam));
        return TRUE;
    }
    if (LOWORD(wParam) == kEnterCommand && lParam == 0)
        OnEnterKey();
    return CMDIFrameWnd::OnCommand(wParam, lParam);
}

void CMainFrame::OnEnterKey()
{
    CMDIChildWnd* child = MDIGetActive();
    if (child && child->IsIconic())
        MDIRestore(child);
}

BOOL CMainFrame::CloseAllFrames(BOOL stopOnRefusal)
{
    HWND previous;
    for (;;) {
        CMDIChildWnd* child = MDIGetActive();
        if (!child || child->GetSafeHwnd() == previous)
            break;
        previous = child->GetSafeHwnd();
        if (m_pBkgndFrame && child == static_cast<CWnd*>(m_pBkgndFrame)) {
            MDINext();
            continue;
        }
        if (child->SendMessage(WM_CLOSE_FRAME) == 0 && stopOnRefusal)
            return FALSE;
    }
    return TRUE;
}

void CMainFrame::HideToolbarTip()
{
    if (!m_wndToolBar.GetSafeHwnd())
        return;
    if (m_wndToolBar.HideHoverTip())
        Invalidate();
}

BOOL CMainFrame::OnIdleHoverTip(LONG count, BOOL more)
{
    if (!m_wndToolBar.GetSafeHwnd())
        return more;
    CPoint cursor;
    GetCursorPos(&cursor);
    CRect bar;
    m_wndToolBar.GetWindowRect(&bar);
    const BOOL overBar = bar.PtInRect(cursor);
    if (!overBar && m_wndToolBar.GetHoverIndex() != -1)
        HideToolbarTip();
    // The tip waits until the cursor has rested a while.
    if (count < kTipIdleCount)
        return TRUE;
    if (overBar) {
        m_wndToolBar.ScreenToClient(&cursor);
        m_wndToolBar.ShowHoverTip(cursor);
    }
    return more;
}

// ---------------------------------------------------------------------------
// Help

LRESULT CMainFrame::OnMenuSelect(WPARAM wParam, LPARAM lParam)
{
    const bool closed = HIWORD(wParam) == 0xFFFF && lParam == 0;
    const UINT id = closed || (HIWORD(wParam) & MF_POPUP) ? 0 : LOWORD(wParam);
    m_nTrackedMenuCommand = id;
    // The component frames give F1's help; they hear what is highlighted.
    if (auto* frame = dynamic_cast<CSerialFrame*>(MDIGetActive()))
        frame->SetTrackedMenuCommand(id);
    return 0;
}

LRESULT CMainFrame::OnCommandHelp(WPARAM wParam, LPARAM lParam)
{
    DWORD context = static_cast<DWORD>(lParam);
    if (context == 0) {
        if (CMDIChildWnd* child = MDIGetActive())
            if (const LRESULT answered = child->SendMessage(WM_COMMANDHELP, wParam, 0))
                return answered;
        context = FrameworkCommandHelpContext(m_nTrackedMenuCommand);
        if (context == 0)
            context = CSerialFrame::kNoScreenHelpContext;
    }
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(context, HELP_CONTEXT);
    return TRUE;
}

void CMainFrame::OnContextHelp()
{
    CContextHelpMode mode(this);
    mode.Run();
}
