#pragma once
// CWelcomeMsgDlg: the welcome message shown to a user after login when the
// administrator switched it on. A heading panel over a read-only text whose
// height follows the text, with "Continue" below it; everything on
// white-yellow.
#include "framework/ReadOnlyEdit.h"
#include "platform/base/String.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/Font.h"
#include "resources/ShellIds.h"

class CAppOptions;

class CWelcomeMsgDlg : public CDialog {
public:
    enum : UINT { IDD = IDD_WELCOME_MSG };
    // Pixels between the text's bottom and "Continue", and again between
    // the button and the dialog's bottom.
    static constexpr int kButtonGap = 12;
    static constexpr int kTextPointSize = 10;

    // Shows the options' welcome heading and text as they are when the
    // dialog opens.
    explicit CWelcomeMsgDlg(const CAppOptions& options, CWnd* pParent = nullptr);
    CWelcomeMsgDlg(const CString& heading, const CString& text, CWnd* pParent = nullptr);

    CButton m_btnContinue;
    CReadOnlyEdit m_editMessage;
    CSSPNCtrl m_panelHeading;
    CFont m_font;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);

    DECLARE_MESSAGE_MAP()

private:
    // Makes the text as tall as its lines, "Continue" kButtonGap below it
    // and the dialog end below the button.
    void FitToText();

    CString m_strHeading;
    CString m_strText;
};
