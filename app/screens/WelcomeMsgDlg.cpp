#include "app/screens/WelcomeMsgDlg.h"

#include <QAbstractScrollArea>

#include "app/AppOptions.h"
#include "framework/StockBrushes.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/draw/ClientDC.h"
#include "platform/ui/draw/Dc.h"
#include "vocabulary/AttrTables.h"

namespace {

// Space between the edit's edge and its text, on every side.
constexpr int kTextMargin = 2;

// The edit shows CR LF as one line break; measuring counts plain breaks.
CString WithPlainBreaks(CString text)
{
    text.Replace("\r\n", "\n");
    return text;
}

}   // namespace

BEGIN_MESSAGE_MAP(CWelcomeMsgDlg, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CWelcomeMsgDlg::CWelcomeMsgDlg(const CAppOptions& options, CWnd* pParent)
    : CWelcomeMsgDlg(options.m_strWelcomeHdr, options.m_strWelcomeMsg, pParent)
{
}

CWelcomeMsgDlg::CWelcomeMsgDlg(const CString& heading, const CString& text, CWnd* pParent)
    : CDialog(IDD, pParent), m_strHeading(heading), m_strText(text)
{
}

void CWelcomeMsgDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnContinue);
    DDX_Control(pDX, IDC_WELCOME_TEXT, m_editMessage);
    DDX_Control(pDX, IDC_WELCOME_HEADING, m_panelHeading);
}

BOOL CWelcomeMsgDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    // The dialog's font at 10 points, everything else about it kept.
    LOGFONT logFont{};
    GetDialogFont()->GetLogFont(&logFont);
    {
        CClientDC dc(this);
        const int pixelsPerInch = dc.GetDeviceCaps(LOGPIXELSY);
        logFont.lfHeight = -((kTextPointSize * pixelsPerInch + 36) / 72);
    }
    m_font.CreateFontIndirect(&logFont);

    m_panelHeading.SetCaption(m_strHeading);
    m_panelHeading.SetBackColor(g_StockColors[SC_WHITE_YELLOW]);
    m_editMessage.SetText(m_strText);
    m_editMessage.SetReadOnly(TRUE);
    m_editMessage.SetFont(&m_font);
    // The text area paints through its viewport; take the colours now so
    // that it shows on white-yellow from the first paint.
    ApplyCtlColorToWidget(&m_editMessage, CTLCOLOR_EDIT);

    FitToText();
    CenterWindow();
    return TRUE;
}

void CWelcomeMsgDlg::FitToText()
{
    // Where the last character's line starts, and one line's height in the
    // edit's font.
    CRect client;
    m_editMessage.GetClientRect(&client);
    const int lineHeight = m_editMessage.GetLineHeight();
    const int lines = m_editMessage.CountTextLines(WithPlainBreaks(m_strText), client.Width() - 2 * kTextMargin);
    const int lastLineTop = kTextMargin + (lines - 1) * lineHeight;

    CRect edit;
    m_editMessage.GetWindowRect(&edit);
    ScreenToClient(&edit);
    edit.bottom = edit.top + lastLineTop + lineHeight + 2;
    m_editMessage.MoveWindow(&edit);
    m_editMessage.FitFormatRect(m_strText, kTextMargin);
    // The edit is as tall as its text: scroll bars would only take room
    // from it.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(m_editMessage.GetWidget())) {
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    CRect button;
    m_btnContinue.GetWindowRect(&button);
    ScreenToClient(&button);
    const int buttonHeight = button.Height();
    m_btnContinue.MoveWindow(button.left, edit.bottom + kButtonGap, button.Width(), buttonHeight);

    // The client area ends one gap below the button; the frame keeps its
    // thickness.
    CRect window;
    GetWindowRect(&window);
    CRect dialogClient;
    GetClientRect(&dialogClient);
    const int frameHeight = window.Height() - dialogClient.Height();
    SetWindowPos(nullptr, 0, 0, window.Width(), edit.bottom + buttonHeight + 2 * kButtonGap + frameHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH CWelcomeMsgDlg::OnCtlColor(CDC* dc, CWnd*, UINT)
{
    dc->SetBkMode(TRANSPARENT);
    dc->SetBkColor(g_StockColors[SC_WHITE_YELLOW]);
    return GetStockBrushes().GetBrushHandle(SC_WHITE_YELLOW);
}
