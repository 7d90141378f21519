/*
 * Turns a dialog template into a live window, runs it modally or modelessly, and moves values
 * between its controls and the program's variables. Create, CreateIndirect and DoModal all end in
 * one CreateFromTemplate, which sizes the window, makes the controls, sends WM_INITDIALOG and only
 * then shows it. Keys and the close box are turned into WM_COMMAND messages, so they reach the
 * same OnOK and OnCancel as a click. UpdateData runs DoDataExchange over a CDataExchange; the DDX_
 * and DDV_ functions leave it by throwing Failure, which UpdateData turns into FALSE. Running
 * modal dialogs are kept as a stack of handles.
 */
#include "platform/ui/dialogs/Dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/base/MessageBox.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/core/ModalLoop.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/draw/PaintDC.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_MESSAGE(DM_GETDEFID, OnGetDefID)
    ON_MESSAGE(DM_SETDEFID, OnSetDefID)
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_WM_CLOSE()
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

// The hook lives in a function-local static, so it is constructed on first use and does not depend
// on the order in which other files' globals are initialised.
ModalDialogHook& Hook()
{
    static ModalDialogHook hook;
    return hook;
}

// The dialogs whose DoModal runs, innermost last.
std::vector<HWND>& RunningModals()
{
    // Handles are kept instead of pointers, so an entry whose window has gone is looked up and
    // skipped, not dereferenced.
    static std::vector<HWND> running;
    return running;
}

LPARAM HandleParam(HWND hWnd) { return static_cast<LPARAM>(static_cast<std::intptr_t>(hWnd)); }

// The children of a window in the order they were made.
std::vector<CWnd*> ChildrenOf(const CWnd* parent) { return GetChildWindowsInOrder(parent); }

// Owner-drawn buttons count as push buttons; check boxes and radio buttons do not, so Enter on one
// of those goes to the default button in HandleDialogKey.
bool IsPushButton(const CWnd* wnd)
{
    const auto* button = dynamic_cast<const CButton*>(wnd);
    if (!button)
        return false;
    const UINT kind = button->GetButtonStyle() & BS_TYPEMASK;
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_OWNERDRAW;
}

CString ControlText(CWnd* control)
{
    if (auto* edit = dynamic_cast<CEdit*>(control))
        return edit->GetText();
    if (auto* combo = dynamic_cast<CComboBox*>(control))
        return combo->GetText();
    if (auto* button = dynamic_cast<CButton*>(control))
        return button->GetCaption();
    CString text;
    control->GetWindowText(text);
    return text;
}

// DDX_Radio relies on this test: a true answer proves the window is a CButton, which makes its
// static_cast valid.
bool IsRadio(const CWnd* wnd)
{
    const auto* button = dynamic_cast<const CButton*>(wnd);
    if (!button)
        return false;
    const UINT kind = button->GetButtonStyle() & BS_TYPEMASK;
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

}   // namespace

void SetModalDialogHook(ModalDialogHook hook) { Hook() = std::move(hook); }

const ModalDialogHook& GetModalDialogHook() { return Hook(); }

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

// Any virtual call made while the window goes down here reaches CDialog's version at the furthest,
// because the derived part of the object is already destroyed.
CDialog::~CDialog()
{
    if (m_hWnd)
        DestroyWindow();
}

// WS_CAPTION is made of two bits (WS_BORDER and WS_DLGFRAME), so the whole mask is compared: a
// template with a border alone still counts as having no caption.
QWidget* CDialog::CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget)
{
    if (cs.style & WS_CHILD)
        return new QWidget(parentWidget);
    // A dialog without a caption has no title bar; the desktop would
    // otherwise put one there with the program's name in it.
    const Qt::WindowFlags flags =
        (cs.style & WS_CAPTION) != WS_CAPTION ? Qt::Dialog | Qt::CustomizeWindowHint : Qt::WindowFlags(Qt::Dialog);
    // The user cannot resize or maximise a dialog: its controls lie where
    // the template put them. The program's own resizing still works.
    auto* widget = new QWidget(parentWidget, flags);
    widget->setProperty(kProgramSizedProperty, true);
    return widget;
}

BOOL CDialog::CreateFromTemplate(CWnd* parent, bool modal)
{
    return CreateFromTemplate(FindDialogTemplate(m_nIDTemplate), parent, modal);
}

// The main window stands in as parent when none is given, but m_pParentWnd keeps the null.
// m_bModal must be false before the window is made, because OnInitDialog may already call
// EndDialog, which chooses by it.
BOOL CDialog::CreateIndirect(const DialogTemplate* tmpl, CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
    m_bModal = false;
    return CreateFromTemplate(tmpl, pParentWnd ? pParentWnd : AfxGetMainWnd(), false);
}

BOOL CDialog::CreateFromTemplate(const DialogTemplate* tmpl, CWnd* parent, bool modal)
{
    // One object holds one window at a time. A modeless dialog that EndDialog has merely hidden
    // still has its window, so making it again answers FALSE until that window is destroyed.
    if (!tmpl || m_hWnd)
        return FALSE;
    m_pTemplate = tmpl;
    // A template without an ID leaves m_nIDTemplate alone; OnCommandHelp derives the help context
    // from that member.
    if (m_pTemplate->id)
        m_nIDTemplate = m_pTemplate->id;
    const CDialogTemplate measure(m_pTemplate);
    CSize size;
    measure.GetSizeInPixels(&size);
    CString face;
    WORD points = 8;
    measure.GetFont(face, points);
    // The same object can be run again after its window has gone, so the font of the previous run
    // is released before a new one is made.
    m_font.DeleteObject();
    // CreatePointFont counts in tenths of a point: 8 points are passed as 80.
    m_font.CreatePointFont(points * 10, face);

    // The window is made hidden whatever the template says, so that sizing, centring and filling
    // it are not seen. The template's own WS_VISIBLE is looked at again at the end.
    DWORD style = m_pTemplate->style & ~WS_VISIBLE;
    // Only a modeless dialog with a parent can be a child. A WS_CHILD template run through DoModal
    // has that bit replaced by WS_POPUP and becomes a window of its own.
    const bool child = !modal && (style & WS_CHILD) && parent;
    if (!child)
        style = (style & ~WS_CHILD) | WS_POPUP;
    RECT rect{0, 0, size.cx, size.cy};
    if (!CWnd::Create(m_pTemplate->caption ? m_pTemplate->caption : "", style, rect, parent, 0))
        return FALSE;
    // A window made under a disabled owner starts disabled; a modal dialog
    // is the window that takes input while its owner does not.
    if (modal && GetWidget())
        GetWidget()->setEnabled(true);
    // The template gives the client area; a caption and border come round it.
    CRect client;
    GetClientRect(&client);
    // The frame's thickness is found by measuring. If 300 x 200 is wanted and the 300 x 200 window
    // made has a client area of 294 x 171, the window grows to 300 + 300 - 294 = 306 by 200 + 200
    // - 171 = 229.
    if (client.Width() != size.cx || client.Height() != size.cy) {
        CRect window;
        GetWindowRect(&window);
        // GetWindowRect answers in screen coordinates, while a child window is moved in its
        // parent's.
        if (child)
            GetParent()->ScreenToClient(&window);
        MoveWindow(window.left, window.top, window.Width() + size.cx - client.Width(),
                   window.Height() + size.cy - client.Height(), FALSE);
    }
    // Centring needs the final size, so it follows the correction above. A child dialog is left
    // where it is for its parent to place.
    if (!child)
        CenterWindow();
    CWnd::SetFont(&m_font, FALSE);
    if (!CreateDialogControls(this, *m_pTemplate, &m_font)) {
        DestroyWindow();
        return FALSE;
    }
    // Finds the candidate for the initial focus in creation order. The control's own WS_VISIBLE
    // bit is tested because the dialog round it is still hidden at this point.
    HWND first;
    for (CWnd* control : ChildrenOf(this)) {
        const DWORD controlStyle = control->GetStyle();
        if ((controlStyle & WS_TABSTOP) && (controlStyle & WS_VISIBLE) && control->IsWindowEnabled()) {
            first = control->GetSafeHwnd();
            break;
        }
    }
    // The handler of WM_INITDIALOG may destroy the dialog, so the handle is copied first and
    // checked afterwards; a dialog that did not survive is reported as not made.
    const HWND self = m_hWnd;
    const LRESULT setFocus = SendMessage(WM_INITDIALOG, static_cast<WPARAM>(first.Value()), 0);
    if (!IsWindow(self))
        return FALSE;
    if (modal || (m_pTemplate->style & WS_VISIBLE))
        ShowWindow(SW_SHOW);
    // The control is looked up again by its handle, since OnInitDialog may have removed it.
    if (setFocus)
        if (CWnd* control = FromHandle(first))
            GotoDlgCtrl(control);
    return TRUE;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    m_bModal = false;
    return CreateFromTemplate(pParentWnd ? pParentWnd : AfxGetMainWnd(), false);
}

int CDialog::DoModal()
{
    // The top-level window is taken, as disabling just the child window that was passed would
    // leave the rest of its frame taking input.
    CWnd* owner = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : AfxGetMainWnd();
    const HWND focus = GetSafeHwnd(GetFocus());
    // The owner and the main window take no input while the dialog runs.
    std::vector<HWND> disabled;
    for (CWnd* wnd : {owner, AfxGetMainWnd()}) {
        // A window that is already disabled is not recorded. With nested dialogs this matters: the
        // inner one must not re-enable a window the outer one disabled. It also keeps the main
        // window from being listed twice when it is the owner.
        if (wnd && wnd->GetSafeHwnd() && wnd->IsWindowEnabled()) {
            bool seen = false;
            for (HWND h : disabled)
                seen = seen || h == wnd->GetSafeHwnd();
            if (!seen) {
                disabled.push_back(wnd->GetSafeHwnd());
                wnd->EnableWindow(FALSE);
            }
        }
    }
    // Windows may be destroyed while the dialog runs, so each handle is resolved afresh and those
    // without an object are passed over.
    const auto reenable = [&disabled]() {
        for (HWND h : disabled)
            if (CWnd* wnd = FromHandle(h))
                wnd->EnableWindow(TRUE);
        disabled.clear();
    };

    m_bModal = true;
    int result = -1;
    if (CreateFromTemplate(owner, true)) {
        const HWND self = m_hWnd;
        // The dialog joins the list only after CreateFromTemplate returns. While OnInitDialog
        // runs, GetActiveModalDialog therefore still answers the dialog outside this one, or null.
        RunningModals().push_back(self);
        // Once the program is ending, no answer counts: the dialog is
        // cancelled.
        const bool ending = CModalLoopScope::IsEnding();
        std::optional<int> scripted;
        if (Hook() && m_hWnd && !ending)
            scripted = Hook()(*this);
        // A scripted result wins over anything the loop would give. Without one, m_hWnd is tested
        // again because the hook may have destroyed the window; there is then no loop to run and
        // the result stays -1.
        if (scripted)
            result = *scripted;
        else if (m_hWnd && !ending)
            result = RunModalLoop();
        // The ending state is asked again here because it may have begun during the loop. A result
        // other than -1 from the loop is kept even then.
        if (!scripted && (ending || (result == -1 && CModalLoopScope::IsEnding())))
            result = IDCANCEL;
        std::erase(RunningModals(), self);
    }
    // The owner comes back before the dialog goes, so that it is the
    // window the activation returns to, and so does the focus.
    reenable();
    // The window outlives EndDialog up to this point, but is gone when the caller gets the result.
    // Whatever the caller needs from the controls must have been copied to members before, as OnOK
    // does.
    if (m_hWnd) {
        ShowWindow(SW_HIDE);
        DestroyWindow();
    }
    if (CWnd* control = FromHandle(focus); control && control->IsWindowVisible() && control->IsWindowEnabled())
        control->SetFocus();
    m_bModal = false;
    return result;
}

CDialog* CDialog::GetActiveModalDialog()
{
    const std::vector<HWND>& running = RunningModals();
    for (auto it = running.rbegin(); it != running.rend(); ++it)
        if (auto* dialog = dynamic_cast<CDialog*>(FromHandle(*it)))
            return dialog;
    return nullptr;
}

// For a modal dialog this only tells the loop to finish; DoModal destroys the window afterwards. A
// modeless dialog keeps its window and controls and can be shown again.
void CDialog::EndDialog(int nResult)
{
    if (m_bModal)
        EndModalLoop(nResult);
    else
        ShowWindow(SW_HIDE);
}

// The answer of OnInitDialog travels back through SendMessage to CreateFromTemplate, where it
// decides whether the first control gets the focus.
LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

// The first exchange happens here, and it is what attaches members named in DDX_Control. An
// override must call this version before it uses such members, and answers FALSE when it has set
// the focus itself.
BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

// A refused value leaves the dialog open. An override that adds work should likewise end the
// dialog only after its own UpdateData has succeeded.
void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

// No exchange takes place, so members keep the values they had before the user's edits, unless an
// earlier UpdateData(TRUE) took them in.
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Closing goes through the command route and not straight to OnCancel, so a derived class that
// maps IDCANCEL to its own handler sees it too.
void CDialog::OnClose() { SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

void CDialog::OnPaint()
{
    CPaintDC dc(this);
    FillDialogBackground(this, &dc);
}

HBRUSH CDialog::OnCtlColor(CDC* dc, CWnd*, UINT ctlType) { return GetDefaultCtlColor(dc, ctlType); }

void CDialog::CenterWindow(CWnd* pAlternateOwner)
{
    if (!m_hWnd)
        return;
    CRect self;
    GetWindowRect(&self);
    CRect area;
    CWnd* owner = pAlternateOwner ? pAlternateOwner
                  : m_pParentWnd  ? m_pParentWnd->GetTopLevelParent()
                                  : AfxGetMainWnd();
    // A hidden owner is no use as a place to centre on, so the screen is taken instead.
    if (owner && owner != this && owner->GetSafeHwnd() && owner->IsWindowVisible()) {
        owner->GetWindowRect(&area);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // QRect's right() and bottom() are the last pixels inside, while CRect's are one past
        // them: a 1920 pixel wide area at 0 has right() 1919 and needs 1920 here.
        area = CRect(available.left(), available.top(), available.right() + 1, available.bottom() + 1);
    } else {
        return;
    }
    if (GetStyle() & WS_CHILD) {
        // A child dialog centres in its parent's client area.
        if (CWnd* parent = GetParent()) {
            parent->GetClientRect(&area);
            GetParent()->ScreenToClient(&self);
        }
    }
    const int width = self.Width();
    const int height = self.Height();
    // With an area from 100 to 900 and a dialog 300 wide, left is 100 + (800 - 300) / 2 = 350. A
    // dialog wider than the area gets a negative offset and sticks out on both sides alike.
    MoveWindow(area.left + (area.Width() - width) / 2, area.top + (area.Height() - height) / 2, width, height);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (!pWndCtrl || !pWndCtrl->GetSafeHwnd())
        return;
    pWndCtrl->SetFocus();
    if (auto* edit = dynamic_cast<CEdit*>(pWndCtrl))
        edit->SetSel(0, -1);
}

void CDialog::SetDefID(UINT nID) { SendMessage(DM_SETDEFID, nID, 0); }

DWORD CDialog::GetDefID() const
{
    return static_cast<DWORD>(const_cast<CDialog*>(this)->SendMessage(DM_GETDEFID, 0, 0));
}

// m_nDefID 0 means that SetDefID has named no button. The ID goes in the low word and the marker
// in the high one, so IDOK (1) is answered as 0x534B0001.
LRESULT CDialog::OnGetDefID(WPARAM, LPARAM)
{
    UINT id = m_nDefID;
    if (!id) {
        id = IDOK;
        for (CWnd* control : ChildrenOf(this))
            if (auto* button = dynamic_cast<CButton*>(control);
                button && (button->GetButtonStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                id = button->GetDlgCtrlID();
                break;
            }
    }
    return static_cast<LRESULT>(MAKELPARAM(static_cast<WORD>(id), DC_HASDEFID));
}

LRESULT CDialog::OnCommandHelp(WPARAM, LPARAM lParam)
{
    DWORD_PTR context = static_cast<DWORD_PTR>(lParam);
    if (context == 0 && m_nIDTemplate != 0)
        context = m_nIDTemplate + HID_BASE_RESOURCE;
    CWinApp* app = AfxGetApp();
    if (context == 0 || !app)
        return FALSE;
    app->WinHelp(context, HELP_CONTEXT);
    return TRUE;
}

// Only plain and default push buttons change style. The type bits hold a single kind, so making an
// owner-drawn button the default would cost it its own drawing. The ID is remembered even if no
// button has it, and Enter then sends that command without a control.
LRESULT CDialog::OnSetDefID(WPARAM wParam, LPARAM)
{
    const UINT id = static_cast<UINT>(wParam);
    for (CWnd* control : ChildrenOf(this)) {
        auto* button = dynamic_cast<CButton*>(control);
        if (!button)
            continue;
        const UINT kind = button->GetButtonStyle() & BS_TYPEMASK;
        if (button->GetDlgCtrlID() == id && kind == BS_PUSHBUTTON)
            button->SetButtonStyle(BS_DEFPUSHBUTTON);
        else if (button->GetDlgCtrlID() != id && kind == BS_DEFPUSHBUTTON)
            button->SetButtonStyle(BS_PUSHBUTTON);
    }
    m_nDefID = id;
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // Enter and Escape belong to the dialog before the control with the
    // focus sees them: the dialog presses its buttons. An open list of a
    // combo box keeps them, and so does a multi-line edit that takes Enter.
    if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE))
        return CWnd::PreTranslateMessage(pMsg);
    // FALSE lets the key travel on to the popup. Passing this test by would make Escape close the
    // whole dialog instead of the open list.
    if (QApplication::activePopupWidget())
        return FALSE;
    CWnd* target = FromHandle(pMsg->hwnd);
    // Both style bits are required, and the exception covers Enter alone; Escape in such an edit
    // still cancels the dialog.
    if (pMsg->wParam == VK_RETURN && target && dynamic_cast<CEdit*>(target) &&
        (target->GetStyle() & (ES_MULTILINE | ES_WANTRETURN)) == (ES_MULTILINE | ES_WANTRETURN))
        return FALSE;
    // Only for keys inside this dialog (a box or dialog it owns is another
    // window).
    if (target != this && !IsChild(target))
        return FALSE;
    return HandleDialogKey(static_cast<UINT>(pMsg->wParam), target);
}

BOOL CDialog::HandleDialogKey(UINT nVirtKey) { return HandleDialogKey(nVirtKey, CWnd::GetFocus()); }

// The handlers reached by SendMessage may end or destroy the dialog, so no member is used once it
// returns. TRUE means the key was consumed, even where nothing was pressed.
BOOL CDialog::HandleDialogKey(UINT nVirtKey, CWnd* focus)
{
    if (!m_hWnd)
        return FALSE;
    if (nVirtKey == VK_ESCAPE) {
        CWnd* cancel = GetDialogItem(IDCANCEL);
        // A disabled Cancel button blocks Escape, but a missing one does not: the command is then
        // sent with no control handle.
        if (cancel && !cancel->IsWindowEnabled())
            return TRUE;
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), cancel ? HandleParam(cancel->GetSafeHwnd()) : 0);
        return TRUE;
    }
    if (nVirtKey != VK_RETURN)
        return FALSE;
    // Only a direct child counts. A button inside a nested child dialog has another parent, so
    // Enter there falls through to this dialog's default button.
    if (focus && focus->GetParent() == this && IsPushButton(focus)) {
        if (focus->IsWindowEnabled())
            SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(focus->GetDlgCtrlID()), BN_CLICKED),
                        HandleParam(focus->GetSafeHwnd()));
        return TRUE;
    }
    // GetDefID carries DC_HASDEFID in its high word, which LOWORD drops.
    const UINT id = LOWORD(GetDefID());
    CWnd* button = GetDialogItem(static_cast<int>(id));
    if (button && !button->IsWindowEnabled())
        return TRUE;
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                button ? HandleParam(button->GetSafeHwnd()) : 0);
    return TRUE;
}

CWnd* CDialog::GetDialogItem(int nID) const
{
    for (CWnd* control : ChildrenOf(this))
        if (static_cast<int>(control->GetDlgCtrlID()) == nID)
            return control;
    return nullptr;
}

void CDialog::MapDialogRect(RECT* rect) const
{
    // m_pTemplate is set before the window is made, so OnInitDialog already gets the units of its
    // own template; before that, the general ones are used.
    const DialogBaseUnits units = m_pTemplate ? GetDialogBaseUnits(*m_pTemplate) : GetDialogBaseUnits(nullptr, 0);
    ::MapDialogRect(units, rect);
}

// The exchange is not undone on failure. If the third of five fields is refused, the first two
// members already hold their new values and the last two their old ones.
BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CDataExchange::Failure&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

CWnd* CDataExchange::PrepareCtrl(int nIDC)
{
    CWnd* control = nullptr;
    if (auto* dialog = dynamic_cast<CDialog*>(m_pDlgWnd))
        control = dialog->GetDialogItem(nIDC);
    else if (m_pDlgWnd)
        control = m_pDlgWnd->GetDlgItem(nIDC);
    // Failure is thrown directly and not through Fail, because there is no control to give the
    // focus to; m_pLastCtrl still names the one before.
    if (!control)
        throw Failure{};
    m_pLastCtrl = control;
    return control;
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC) { return PrepareCtrl(nIDC); }

void CDataExchange::Fail()
{
    // The focus moves only when values are being taken out of the controls. GotoDlgCtrl is
    // preferred since it also selects an edit's text, ready to be retyped.
    if (m_bSaveAndValidate && m_pLastCtrl) {
        if (auto* dialog = dynamic_cast<CDialog*>(m_pDlgWnd))
            dialog->GotoDlgCtrl(m_pLastCtrl);
        else
            m_pLastCtrl->SetFocus();
    }
    throw Failure{};
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ControlText(control);
    else
        control->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        // The longest int, -2147483648, takes 11 characters and the terminator, so 16 is enough.
        char text[16];
        std::snprintf(text, sizeof text, "%d", value);
        control->SetWindowText(text);
        return;
    }
    const CString text = ControlText(control);
    const char* p = text.GetString();
    // Leading blanks must be skipped here although strtol does so itself. For a text of blanks
    // only, strtol would leave end at the start, the loop below would carry it past p, and the
    // text would be accepted as 0.
    while (*p == ' ' || *p == '\t')
        ++p;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    const long number = std::strtol(p, &end, 10);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    // "12 " passes as 12, "12a" stops at the a, and an empty text leaves end at p. 3000000000
    // fails the INT32_MAX test where long has 64 bits and gives ERANGE where it has 32.
    if (end == p || !end || *end || errno == ERANGE || number < INT32_MIN || number > INT32_MAX) {
        AfxMessageBox("Please enter an integer.", MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    value = static_cast<int>(number);
}

// Both the limit and the focus on failure apply to the control prepared last, so this call must
// directly follow the DDX_Text of the same edit.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (!pDX->m_bSaveAndValidate) {
        if (auto* edit = dynamic_cast<CEdit*>(pDX->GetLastCtrl()))
            edit->LimitText(nChars);
        return;
    }
    if (value.GetLength() > nChars) {
        char text[64];
        std::snprintf(text, sizeof text, "Enter no more than %d characters.", nChars);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    auto* button = dynamic_cast<CButton*>(pDX->PrepareCtrl(nIDC));
    // Fail does not return, so button is not null below.
    if (!button)
        pDX->Fail();
    if (pDX->m_bSaveAndValidate)
        value = button->GetCheck();
    else
        button->SetCheck(value < 0 || value > 2 ? 0 : value);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* first = pDX->PrepareCtrl(nIDC);
    // Creation order is the template's order, and that is what makes the controls following the
    // first one its group.
    const std::vector<CWnd*> siblings = ChildrenOf(first->GetParent());
    size_t i = 0;
    while (i < siblings.size() && siblings[i] != first)
        ++i;
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (size_t j = i; j < siblings.size(); ++j) {
        CWnd* wnd = siblings[j];
        // The first button normally carries WS_GROUP itself, so the test starts with the control
        // after it.
        if (j > i && (wnd->GetStyle() & WS_GROUP))
            break;
        // Other controls in the group take up no index: with a radio button, an edit and a radio
        // button, the second button is index 1.
        if (!IsRadio(wnd))
            continue;
        auto* radio = static_cast<CButton*>(wnd);
        if (pDX->m_bSaveAndValidate) {
            // Should several be checked, the first one counts. In the other direction a value of
            // -1 matches no index and clears them all.
            if (radio->GetCheck() && value < 0)
                value = index;
        } else {
            radio->SetCheck(index == value ? BST_CHECKED : BST_UNCHECKED);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    auto* combo = dynamic_cast<CComboBox*>(pDX->PrepareCtrl(nIDC));
    if (!combo)
        pDX->Fail();
    if (pDX->m_bSaveAndValidate)
        index = combo->GetCurSel();
    else
        combo->SetCurSel(index);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    auto* combo = dynamic_cast<CComboBox*>(pDX->PrepareCtrl(nIDC));
    if (!combo)
        pDX->Fail();
    // The low two bits hold the kind as a number (simple 1, drop-down 2, drop-down list 3), so
    // they are compared as a whole; testing for a set bit would confuse the kinds.
    const bool dropList = (combo->GetStyle() & 0x0003) == CBS_DROPDOWNLIST;
    if (pDX->m_bSaveAndValidate) {
        if (dropList) {
            const int selected = combo->GetCurSel();
            if (selected >= 0)
                combo->GetLBText(selected, value);
            else
                value.Empty();
        } else {
            value = combo->GetText();
        }
    } else if (dropList) {
        // Searching from -1 starts at the first item. As a prefix is enough, loading "Al" may
        // select "Alpha", and the next save then stores "Alpha".
        combo->SelectString(-1, value);
    } else {
        combo->SetWindowText(value);
    }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // UpdateData runs many times over a dialog's life; a member that already has its window is
    // left alone.
    if (rControl.GetSafeHwnd())
        return;
    pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pDlgWnd))
        pDX->Fail();
}
