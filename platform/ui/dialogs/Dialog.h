#pragma once
// CDialog: a dialog built from a dialog template of the resources, modal
// (DoModal) or modeless (Create). Its client area has the template's size
// in pixels, its controls are the template's items (CreateDialogControls)
// in the template's font, and it is the parent that hears their
// notifications.
//
// Making the window sends WM_INITDIALOG, whose handler calls
// OnInitDialog; when that answers TRUE the focus goes to the first control
// that is visible, enabled and a tab stop. IDOK and IDCANCEL commands call
// OnOK and OnCancel; Enter presses the default button (the one SetDefID
// named, else the template's BS_DEFPUSHBUTTON, else IDOK) unless the focus
// is on a push button, which Enter presses instead; Escape and closing the
// window are IDCANCEL. OnOK takes the controls' values in (UpdateData)
// and ends the dialog with IDOK, OnCancel ends it with IDCANCEL.
//
// DoModal disables the dialog's owner and the main window, runs the
// message loop until EndDialog and answers EndDialog's result (-1 when the
// dialog could not be made, IDCANCEL when the end of every loop ended it,
// ModalLoop.h); then the control that had the focus gets it back. Tests
// answer modal dialogs with the modal dialog hook: DoModal calls it after
// OnInitDialog, with the dialog shown. The hook may fill controls or press
// buttons; a result ends the dialog at once with that result, and without
// one the loop runs as usual (returning at once when a button the hook
// pressed has ended the dialog already).
//
// The templates carry no position: a dialog window starts centred over
// its owner (the screen's work area without one). A dialog window keeps
// the size the program gives it: the user cannot resize or maximise it.
// The dialog keys are taken in PreTranslateMessage, before the control
// with the focus sees them. F1 in a dialog opens help with the dialog's
// context (OnCommandHelp).
#include <functional>
#include <optional>

#include "platform/base/ResourceTables.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/dialogs/DialogUnits.h"
#include "platform/ui/draw/Font.h"

class CDataExchange;
class CDialog;

constexpr UINT WM_INITDIALOG = 0x0110;
// Dialog messages: the default button's ID (answered with DC_HASDEFID in
// the high word) and setting it.
constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr WORD DC_HASDEFID = 0x534B;

// The scripted answers of modal dialogs (see above); null removes it.
using ModalDialogHook = std::function<std::optional<int>(CDialog&)>;
void SetModalDialogHook(ModalDialogHook hook);
// The hook in place (empty when none): dialogs that run a modal loop of
// their own ask it as DoModal does.
const ModalDialogHook& GetModalDialogHook();

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modal: see above.
    virtual int DoModal();
    // Modeless: makes the dialog (shown when its template has WS_VISIBLE)
    // and returns; FALSE when there is no such template or the window
    // could not be made. A template with WS_CHILD makes a child dialog.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Modeless from a template held in memory (it must outlive the
    // dialog), as Create makes it from the resources.
    BOOL CreateIndirect(const DialogTemplate* tmpl, CWnd* pParentWnd = nullptr);

    // Ends a modal dialog with that result (the loop returns it); hides a
    // modeless one.
    void EndDialog(int nResult);
    BOOL IsModal() const { return m_bModal ? TRUE : FALSE; }
    // The innermost dialog whose DoModal runs (made, not yet gone); null
    // when there is none. Message boxes are owned by it.
    static CDialog* GetActiveModalDialog();

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // Centres the dialog over the alternate owner, else its owner, else
    // the main window, else the screen's work area.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    // Gives the control the focus (selecting an edit's text).
    void GotoDlgCtrl(CWnd* pWndCtrl);
    // The button Enter presses.
    void SetDefID(UINT nID);
    DWORD GetDefID() const;   // MAKELONG(id, DC_HASDEFID)

    // The dialog's child control with that ID (first made first), null
    // when there is none.
    CWnd* GetDialogItem(int nID) const;
    // Dialog units of this dialog's template to pixels.
    void MapDialogRect(RECT* rect) const;

    // Moves the values of the members named in DoDataExchange into the
    // controls (FALSE) or out of them (TRUE); FALSE when a value was
    // refused (the user was told and the control got the focus).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    UINT GetTemplateID() const { return m_nIDTemplate; }
    const DialogTemplate* GetTemplate() const { return m_pTemplate; }
    CWnd* GetOwnerWindow() const { return m_pParentWnd; }
    // The template's font.
    CFont* GetDialogFont() { return &m_font; }

    // The default colours of the dialog and its controls; derived dialogs
    // that take ON_WM_CTLCOLOR may call it for the kinds they leave alone.
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);

    // Handles the dialog keys of a key press on the dialog or one of its
    // controls: Enter and Escape. TRUE when it did. focus is the window
    // the key was pressed in (the focus window when not given).
    BOOL HandleDialogKey(UINT nVirtKey);
    BOOL HandleDialogKey(UINT nVirtKey, CWnd* focus);
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);

    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDefID(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetDefID(WPARAM wParam, LPARAM lParam);
    // Help for the dialog (F1 in it): the context given, else the
    // template ID + HID_BASE_RESOURCE; FALSE without either.
    LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    void OnClose();
    void OnPaint();

    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget) override;

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateFromTemplate(CWnd* parent, bool modal);
    BOOL CreateFromTemplate(const DialogTemplate* tmpl, CWnd* parent, bool modal);

    const DialogTemplate* m_pTemplate = nullptr;
    CFont m_font;
    UINT m_nDefID = 0;
    bool m_bModal = false;
};

// Moves values between a dialog's members and its controls, inside
// CDialog::UpdateData. A DDX_ function that refuses a value calls Fail,
// which ends the exchange.
class CDataExchange {
public:
    // pDlgWnd: the dialog or form view whose controls take part.
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;   // TRUE: controls -> members
    CWnd* m_pDlgWnd;

    // The control of the ID, remembered as the one to give the focus on
    // failure; a missing control ends the exchange.
    CWnd* PrepareCtrl(int nIDC);
    CWnd* PrepareEditCtrl(int nIDC);
    // Gives the prepared control the focus and ends the exchange.
    [[noreturn]] void Fail();
    // The control the last exchange prepared; null before the first.
    CWnd* GetLastCtrl() const { return m_pLastCtrl; }

    struct Failure {};   // what Fail throws to UpdateData

private:
    CWnd* m_pLastCtrl = nullptr;
};

// The text of a control (an edit, static, button or combo box).
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// A whole number in an edit; a text that is not one tells the user
// "Please enter an integer." and fails.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
// After the DDX_Text of an edit: in, the edit takes at most nChars
// characters; out, a longer text tells the user "Enter no more than %d
// characters." and fails.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
// A check box: 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// A group of radio buttons starting at nIDC (up to the next WS_GROUP
// control): the index of the checked one, -1 when none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// A combo box's selected index (-1 none).
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// A combo box's text: in, the first item starting with the value is
// selected (an editable field takes the text itself); out, the selected
// item's text or the field's.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// Makes the member object the control of that ID (once, on the first
// exchange): it takes the window over from the layer's object.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
