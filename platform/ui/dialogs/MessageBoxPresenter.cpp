#include "platform/ui/dialogs/MessageBoxPresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <cstring>
#include <map>
#include <string>

#include "platform/base/Cp1252.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/ModalLoop.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/dialogs/Dialog.h"

namespace {

CMessageBoxPresenter::ShownHook& Hook()
{
    static CMessageBoxPresenter::ShownHook hook;
    return hook;
}

// The box that is up (the innermost, should boxes nest).
QPointer<QMessageBox> g_shown;

QString ToQt(const char* text) { return QString::fromStdString(Cp1252ToUtf8(text ? text : "")); }
CString FromQt(const QString& text) { return CString(Utf8ToCp1252(text.toStdString()).c_str()); }

const char* LabelOf(int id)
{
    switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "&Abort";
    case IDRETRY: return "&Retry";
    case IDIGNORE: return "&Ignore";
    case IDYES: return "&Yes";
    case IDNO: return "&No";
    default: return "";
    }
}

QMessageBox::ButtonRole RoleOf(int id)
{
    switch (id) {
    case IDOK:
    case IDYES:
    case IDRETRY: return QMessageBox::AcceptRole;
    case IDCANCEL:
    case IDABORT: return QMessageBox::RejectRole;
    case IDNO: return QMessageBox::NoRole;
    default: return QMessageBox::ActionRole;
    }
}

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}   // namespace

CMessageBoxPresenter::CMessageBoxPresenter(const char* caption) : m_strCaption(caption ? caption : "") {}

int CMessageBoxPresenter::DoMessageBox(const char* text, UINT type, UINT helpId)
{
    // The component frames' messages carry their caption before a '|'.
    CString caption = m_strCaption;
    CString message = text ? text : "";
    if (helpId == HELP_ID_FRAME_MESSAGE) {
        const char* bar = std::strchr(message.GetString(), '|');
        if (bar) {
            caption = CString(std::string(message.GetString(), bar).c_str());
            message = CString(bar + 1);
        }
    }
    return Show(nullptr, message, caption, type);
}

std::vector<int> CMessageBoxPresenter::ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

int CMessageBoxPresenter::DefaultButtonOf(UINT type)
{
    const std::vector<int> buttons = ButtonsOf(type);
    const size_t index = (type & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

int CMessageBoxPresenter::Show(CWnd* owner, const char* text, const char* caption, UINT type)
{
    // Nobody is waited for once the program is ending.
    if (CModalLoopScope::IsEnding())
        return 0;
    if (!owner)
        owner = CDialog::GetActiveModalDialog();
    if (!owner)
        owner = AfxGetMainWnd();
    const HWND focus = CWnd::GetSafeHwnd(CWnd::GetFocus());
    CWnd* top = owner ? owner->GetTopLevelParent() : nullptr;
    QMessageBox box(top ? top->GetWidget() : nullptr);
    box.setWindowTitle(ToQt(caption));
    box.setText(ToQt(text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(IconOf(type));
    box.setWindowModality(Qt::ApplicationModal);

    const std::vector<int> ids = ButtonsOf(type);
    std::map<const QAbstractButton*, int> answers;
    QPushButton* escape = nullptr;
    for (int id : ids) {
        QPushButton* button = box.addButton(ToQt(LabelOf(id)), RoleOf(id));
        answers[button] = id;
        if (id == IDCANCEL || (ids.size() == 1 && id == IDOK))
            escape = button;
        if (id == DefaultButtonOf(type))
            box.setDefaultButton(button);
    }
    if (escape)
        box.setEscapeButton(escape);

    // The program's own windows take no input while the box is up.
    std::vector<HWND> disabled;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        CWnd* wnd = CWnd::FromWidget(widget);
        if (wnd && wnd->GetWidget() == widget && !(wnd->GetStyle() & WS_CHILD) && wnd->IsWindowEnabled()) {
            disabled.push_back(wnd->GetSafeHwnd());
            wnd->EnableWindow(FALSE);
        }
    }

    // Disabling the owner disables the windows it owns; the box, a window
    // of its own, takes input again.
    box.setEnabled(true);

    int answer = 0;
    QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&](QAbstractButton* button) {
        auto it = answers.find(button);
        answer = it != answers.end() ? it->second : (escape ? answers[escape] : ids.front());
    });
    // Closed some other way (the desktop's close button): the escape
    // button's answer.
    QObject::connect(&box, &QDialog::finished, &box, [&](int) {
        if (!answer)
            answer = escape ? answers[escape] : DefaultButtonOf(type);
    });
    const QPointer<QMessageBox> outer = g_shown;
    g_shown = &box;
    {
        const CModalLoopScope running;
        box.show();
        if (Hook())
            Hook()(&box);
        while (!answer && !CModalLoopScope::ShouldEnd())
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    g_shown = outer;
    box.hide();

    for (HWND h : disabled)
        if (CWnd* wnd = CWnd::FromHandle(h))
            wnd->EnableWindow(TRUE);
    // Disabling the windows took the focus from the control that had it.
    if (CWnd* control = CWnd::FromHandle(focus); control && control->IsWindowVisible() && control->IsWindowEnabled())
        control->SetFocus();
    // Ended by the program's end, not by a person: none of the box's
    // buttons, so that no caller takes it for a Yes.
    return answer;
}

void CMessageBoxPresenter::SetShownHook(ShownHook hook) { Hook() = std::move(hook); }

BOOL CMessageBoxPresenter::PressDefaultButton()
{
    if (!g_shown || !g_shown->defaultButton())
        return FALSE;
    g_shown->defaultButton()->click();
    return TRUE;
}

CString CMessageBoxPresenter::GetShownText() { return g_shown ? FromQt(g_shown->text()) : CString(); }

CString CMessageBoxPresenter::GetShownCaption() { return g_shown ? FromQt(g_shown->windowTitle()) : CString(); }
