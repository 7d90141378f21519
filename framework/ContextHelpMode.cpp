/*
 * Runs a nested event loop with an application-wide filter until a click, a command, Escape or the
 * end of the frame finishes it. The filter turns a click into a hit test up the window chain,
 * while a command enters through OnCommand. Both call Finish first and then ask the frame for
 * help, so the filter is already idle when the help opens. An object serves for one run, as its
 * done flag is never cleared.
 */
#include "framework/ContextHelpMode.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

#include "framework/PointingCursor.h"
#include "framework/SerialFrame.h"
#include "platform/ui/core/ModalLoop.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/frames/FrameWnd.h"
#include "resources/FrameworkIds.h"

namespace {

// Set only while Run is under way, so a second mode cannot start inside the first.
CContextHelpMode* g_pActive = nullptr;

// The menu bar and its popups keep working in help mode.
bool IsMenuWidget(QObject* object)
{
    for (auto* widget = qobject_cast<QWidget*>(object); widget; widget = widget->parentWidget())
        if (qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget))
            return true;
    return false;
}

// The program's window a widget belongs to (a control's inner widgets
// included); null for the windows of others (the help viewer).
CWnd* WindowOfWidget(QObject* object)
{
    for (auto* widget = qobject_cast<QWidget*>(object); widget; widget = widget->parentWidget()) {
        if (CWnd* wnd = CWnd::FromWidget(widget))
            return wnd;
        // The walk stops at the window's edge, so a foreign window parented to one of the
        // program's is not taken for it.
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

}   // namespace

DWORD FrameworkCommandHelpContext(UINT id)
{
    return id > CSerialFrame::kFirstFrameworkCommand ? id + CSerialFrame::kCommandHelpBase : 0;
}

// Every mouse event and key of the program comes here first while the
// mode runs.
class CContextHelpMode::Filter : public QObject {
public:
    explicit Filter(CContextHelpMode* mode) : m_pMode(mode) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_pMode->IsDone())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            // Other keys pass, so a shortcut can still give its command.
            if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
                return false;
            m_pMode->Finish();
            return true;
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        // True swallows the event; menus and the windows of others still get theirs.
        case QEvent::Wheel: return watched->isWidgetType() && !IsMenuWidget(watched) && WindowOfWidget(watched);
        case QEvent::MouseButtonPress: {
            if (!watched->isWidgetType() || IsMenuWidget(watched))
                return false;
            const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            CWnd* wnd = WindowOfWidget(watched);
            if (!wnd) {
                // Outside the program's windows: the mode ends there.
                m_pMode->Finish();
                return false;
            }
            m_pMode->OnClick(wnd, CPoint(global.x(), global.y()));
            return true;
        }
        default: return false;
        }
    }

private:
    CContextHelpMode* m_pMode;
};

CContextHelpMode::CContextHelpMode(CFrameWnd* frame) : m_pFrame(frame) {}

CContextHelpMode::~CContextHelpMode()
{
    if (g_pActive == this)
        g_pActive = nullptr;
}

CContextHelpMode* CContextHelpMode::GetActive() { return g_pActive; }

void CContextHelpMode::Run()
{
    if (g_pActive || !m_pFrame || !m_pFrame->GetSafeHwnd() || CWnd::GetCapture())
        return;
    g_pActive = this;
    const HCURSOR previous = SetCursor(LoadHelpCursor());
    const HWND frame = m_pFrame->GetSafeHwnd();
    QEventLoop loop;
    m_pLoop = &loop;
    Filter filter(this);
    qApp->installEventFilter(&filter);
    QTimer watch;
    // The mode ends with its frame and when every loop is asked to end.
    QObject::connect(&watch, &QTimer::timeout, &loop, [this, frame] {
        // The handle is looked up instead of using the pointer, since the frame may be destroyed
        // while the loop runs.
        if (CWnd::FromHandle(frame) != m_pFrame || CModalLoopScope::ShouldEnd())
            Finish();
    });
    watch.start(10);
    // A quit sent before exec would be lost, so a mode already finished must not enter the loop.
    if (!m_bDone) {
        const CModalLoopScope running;
        loop.exec();
    }
    watch.stop();
    qApp->removeEventFilter(&filter);
    m_pLoop = nullptr;
    SetCursor(previous ? previous : LoadCursor(nullptr, IDC_ARROW));
    g_pActive = nullptr;
}

void CContextHelpMode::Finish()
{
    if (m_bDone)
        return;
    m_bDone = TRUE;
    // The loop leaves only after the current event is handled, so help asked for next opens before
    // Run cleans up.
    if (m_pLoop)
        m_pLoop->quit();
}

void CContextHelpMode::OnCommand(UINT id)
{
    if (m_bDone)
        return;
    Finish();
    OpenHelp(FrameworkCommandHelpContext(id));
}

void CContextHelpMode::OnClick(CWnd* wnd, CPoint screen)
{
    if (m_bDone)
        return;
    const DWORD context = HitTest(wnd, screen);
    Finish();
    OpenHelp(context);
}

void CContextHelpMode::OpenHelp(DWORD context)
{
    // The frame gives the help: the context found, else its F1 context.
    if (m_pFrame && CWnd::FromHandle(m_pFrame->GetSafeHwnd()) == m_pFrame)
        m_pFrame->SendMessage(WM_COMMANDHELP, 0, static_cast<LPARAM>(context));
}

DWORD CContextHelpMode::HitTest(CWnd* wnd, CPoint screen)
{
    for (CWnd* current = wnd; current;) {
        POINT client{screen.x, screen.y};
        current->ScreenToClient(&client);
        // Taken before the message, because its handler may destroy the window; the lookup below
        // then ends the walk without touching it.
        const HWND hWnd = current->GetSafeHwnd();
        const LRESULT context = current->SendMessage(
            WM_HELPHITTEST, 0, MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y)));
        if (context > 0)
            return static_cast<DWORD>(context);
        // A window without WS_CHILD ends the walk, so a dialog does not pass the question to its
        // owner.
        current =
            CWnd::FromHandle(hWnd) == current && (current->GetStyle() & WS_CHILD) ? current->GetParent() : nullptr;
    }
    return 0;
}
