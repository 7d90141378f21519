/*
 * Drives the program's windows from a test and reads back what they show. Scripted answers stand
 * in for the user at message boxes and modal dialogs, through a handler and a hook installed for
 * the life of their objects. The input functions find the Qt widget behind a CWnd, send it mouse
 * or key events and then call Settle, so that messages the program posted are delivered before the
 * test's next step. The pixel functions settle in the same way before they paint a widget into an
 * image. The loop functions at the end run the event loop or the idle pass for tests that need
 * time to pass.
 */
#include "platform/ui/harness/TestHarness.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <string>

#include <QtTest/QTest>

#include "platform/base/Cp1252.h"
#include "platform/ui/core/MessageQueue.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/frames/FrameWnd.h"

namespace harness {

// ---------------------------------------------------------------- message boxes

CScriptedMessageBoxes::CScriptedMessageBoxes() : m_pPrevious(GetMessageBoxHandler()) { SetMessageBoxHandler(this); }

CScriptedMessageBoxes::~CScriptedMessageBoxes()
{
    // Steps back only if no later handler has taken over, since putting m_pPrevious in then would
    // remove that one.
    if (GetMessageBoxHandler() == this)
        SetMessageBoxHandler(m_pPrevious);
}

void CScriptedMessageBoxes::Expect(int answer) { m_script.push_back(Answer{std::nullopt, answer}); }

void CScriptedMessageBoxes::Expect(const char* textSubstring, int answer)
{
    m_script.push_back(Answer{CString(textSubstring ? textSubstring : ""), answer});
}

// Only the front of the script is tried. With "Save" scripted before "Print", a box saying "Print
// failed" gets the default answer and both entries stay, so the order of Expect calls must be the
// order of the boxes.
int CScriptedMessageBoxes::DoMessageBox(const char* text, UINT type, UINT helpId)
{
    Box box;
    box.text = CString(text ? text : "");
    box.type = type;
    box.helpId = helpId;
    const std::string haystack = text ? text : "";
    if (!m_script.empty() &&
        (!m_script.front().text || haystack.find(m_script.front().text->GetString()) != std::string::npos)) {
        box.answer = m_script.front().answer;
        box.expected = true;
        m_script.pop_front();
    } else {
        box.answer = DefaultMessageBoxAnswer(type);
        box.expected = false;
    }
    m_boxes.push_back(box);
    return box.answer;
}

CString CScriptedMessageBoxes::TextOf(int index) const
{
    if (index < 0 || index >= Count())
        return CString();
    return m_boxes[static_cast<std::size_t>(index)].text;
}

bool CScriptedMessageBoxes::HadUnexpected() const
{
    for (const Box& box : m_boxes)
        if (!box.expected)
            return true;
    return false;
}

// ---------------------------------------------------------------- dialogs

CScriptedDialogs::CScriptedDialogs()
{
    SetModalDialogHook([this](CDialog& dialog) { return Lookup(dialog); });
}

// The hook holds this object's address, so it is cleared here. An earlier hook is not brought
// back, unlike the message box handler, so these objects must not overlap in time.
CScriptedDialogs::~CScriptedDialogs() { SetModalDialogHook(nullptr); }

void CScriptedDialogs::AnswerOnce(UINT templateId, Answer answer) { m_once[templateId].push_back(std::move(answer)); }

void CScriptedDialogs::AnswerOnce(UINT templateId, int result)
{
    AnswerOnce(templateId, [result](CDialog&) { return result; });
}

void CScriptedDialogs::AnswerAlways(UINT templateId, Answer answer) { m_always[templateId] = std::move(answer); }

void CScriptedDialogs::AnswerAlways(UINT templateId, int result)
{
    AnswerAlways(templateId, [result](CDialog&) { return result; });
}

int CScriptedDialogs::OpenCount(UINT templateId) const
{
    int count = 0;
    for (const UINT id : m_opened)
        if (id == templateId)
            ++count;
    return count;
}

UINT CScriptedDialogs::TemplateIdOf(const CDialog& dialog) { return dialog.GetTemplateID(); }

std::optional<int> CScriptedDialogs::Lookup(CDialog& dialog)
{
    const UINT id = TemplateIdOf(dialog);
    // Noted before the answer runs, so a dialog opened from inside the answer is listed after this
    // one.
    m_opened.push_back(id);
    Answer answer;
    if (auto once = m_once.find(id); once != m_once.end() && !once->second.empty()) {
        // The answer leaves the queue before it is called: if it opens the same dialog again, that
        // opening takes the next answer, and it may script more without disturbing the function
        // being run.
        answer = std::move(once->second.front());
        once->second.pop_front();
    } else if (auto always = m_always.find(id); always != m_always.end()) {
        answer = always->second;
    }
    // An empty std::function lands here too, since calling one would throw.
    if (!answer) {
        m_unexpected.push_back(id);
        return IDCANCEL;
    }
    return answer(dialog);
}

// ---------------------------------------------------------------- commands

BOOL SendCommand(CWnd* frame, UINT id)
{
    if (!frame || !frame->GetSafeHwnd())
        return FALSE;
    // A zero high word marks the command as coming from a menu, and the ID is cut to 16 bits. The
    // frame is not used after this call, because the command may have destroyed it.
    const LRESULT handled = frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
    DeliverPosted();
    return handled ? TRUE : FALSE;
}

CCmdUI UpdateCommand(CWnd* frame, UINT id)
{
    CCmdUI state(id);
    state.DoUpdate(frame, TRUE);
    return state;
}

// ---------------------------------------------------------------- input

namespace {

bool IsDescendant(const CWnd* wnd, const CWnd* ancestor)
{
    for (const CWnd* parent = wnd->GetParent(); parent; parent = parent->GetParent())
        if (parent == ancestor)
            return true;
    return false;
}

QWidget* WidgetOf(CWnd* wnd) { return wnd && wnd->GetSafeHwnd() ? wnd->GetWidget() : nullptr; }
// The widget of the window's client area, where client coordinates start.
QWidget* ClientWidgetOf(CWnd* wnd) { return wnd && wnd->GetSafeHwnd() ? wnd->GetClientWidget() : nullptr; }

// The visible widget under a point of widget (itself when no child lies
// there), and the point in its coordinates.
QWidget* TargetAt(QWidget* widget, QPoint* point)
{
    // childAt answers the innermost visible child. With that child at (30, 40) in widget, the
    // point (35, 45) becomes (5, 5).
    QWidget* child = widget->childAt(*point);
    if (!child)
        return widget;
    *point = child->mapFrom(widget, *point);
    return child;
}

void Settle() { DeliverPosted(); }

// The Qt key of a virtual key; 0 for a key the harness does not know.
int QtKey(UINT vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return static_cast<int>(vk);
    // Both sets number the function keys in sequence: VK_F1 + 4 gives Qt::Key_F5. Keys past F12
    // answer 0.
    if (vk >= VK_F1 && vk < VK_F1 + 12)
        return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    default: return 0;
    }
}

Qt::KeyboardModifiers QtModifiers(UINT modifiers)
{
    Qt::KeyboardModifiers result;
    if (modifiers & KEY_SHIFT)
        result |= Qt::ShiftModifier;
    if (modifiers & KEY_CONTROL)
        result |= Qt::ControlModifier;
    if (modifiers & KEY_ALT)
        result |= Qt::AltModifier;
    return result;
}

// Where keys for wnd go: its focused descendant, else its own widget.
QWidget* KeyTarget(CWnd* wnd)
{
    QWidget* widget = WidgetOf(wnd);
    if (!widget)
        return nullptr;
    // The focus belongs to the whole application, so it counts only if it lies in wnd; otherwise
    // the keys would go to another window.
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == widget || widget->isAncestorOf(focus)))
        return focus;
    return widget;
}

}   // namespace

CWnd* FindControl(CWnd* parent, UINT id)
{
    if (!parent)
        return nullptr;
    for (CWnd* wnd : CWnd::GetAllWindows())
        if (wnd->GetDlgCtrlID() == id && IsDescendant(wnd, parent))
            return wnd;
    return nullptr;
}

BOOL ClickControl(CWnd* parent, UINT id)
{
    CWnd* control = FindControl(parent, id);
    QWidget* widget = WidgetOf(control);
    // A control hidden on its way up to parent is out of a user's reach.
    if (!widget || !widget->isVisibleTo(WidgetOf(parent)))
        return FALSE;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::KeyboardModifiers(), widget->rect().center());
    Settle();
    return TRUE;
}

BOOL Click(CWnd* wnd, CPoint client, MouseButton button)
{
    QWidget* widget = ClientWidgetOf(wnd);
    if (!widget)
        return FALSE;
    QPoint point(client.x, client.y);
    QWidget* target = TargetAt(widget, &point);
    QTest::mouseClick(target, button == MouseButton::Left ? Qt::LeftButton : Qt::RightButton, Qt::KeyboardModifiers(),
                      point);
    Settle();
    return TRUE;
}

BOOL DoubleClick(CWnd* wnd, CPoint client)
{
    QWidget* widget = ClientWidgetOf(wnd);
    if (!widget)
        return FALSE;
    QPoint point(client.x, client.y);
    QWidget* target = TargetAt(widget, &point);
    QTest::mouseDClick(target, Qt::LeftButton, Qt::KeyboardModifiers(), point);
    Settle();
    return TRUE;
}

BOOL Drag(CWnd* wnd, CPoint from, CPoint to, int steps)
{
    QWidget* widget = ClientWidgetOf(wnd);
    if (!widget)
        return FALSE;
    QPoint start(from.x, from.y);
    // Messages delivered between the events may destroy the pressed widget; the QPointer then
    // turns null, which ends the moves and skips the release.
    QPointer<QWidget> target = TargetAt(widget, &start);
    // The later points are in the pressed widget's coordinates, as its
    // implicit grab sees them.
    const QPoint origin = target->mapFrom(widget, QPoint(0, 0));
    QTest::mousePress(target, Qt::LeftButton, Qt::KeyboardModifiers(), start);
    Settle();
    steps = std::max(steps, 1);
    // Multiplying before dividing makes the last move land exactly on to: from 10 to 31 in 4 steps
    // gives 15, 20, 25, 31.
    for (int i = 1; i <= steps && target; ++i) {
        // origin is the client area's corner seen from the pressed widget: with that widget at
        // (30, 40), origin is (-30, -40) and the client point (50, 60) becomes (20, 20).
        const QPoint p(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        QMouseEvent move(QEvent::MouseMove, QPointF(p + origin), QPointF(target->mapToGlobal(p + origin)), Qt::NoButton,
                         Qt::LeftButton, Qt::KeyboardModifiers());
        QApplication::sendEvent(target, &move);
        Settle();
    }
    if (target)
        QTest::mouseRelease(target, Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(to.x, to.y) + origin);
    Settle();
    return TRUE;
}

BOOL MoveMouse(CWnd* wnd, CPoint client)
{
    QWidget* widget = ClientWidgetOf(wnd);
    if (!widget)
        return FALSE;
    QPoint point(client.x, client.y);
    QWidget* target = TargetAt(widget, &point);
    QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(target->mapToGlobal(point)), Qt::NoButton, Qt::NoButton,
                     Qt::KeyboardModifiers());
    QApplication::sendEvent(target, &move);
    Settle();
    return TRUE;
}

BOOL PressKey(CWnd* wnd, UINT vk, UINT modifiers)
{
    QWidget* target = KeyTarget(wnd);
    const int key = QtKey(vk);
    if (!target || key == 0)
        return FALSE;
    const Qt::KeyboardModifiers mods = QtModifiers(modifiers);
    // QTest takes a letter or digit as a character so that its text is typed too. Virtual keys are
    // capitals, so 'A' without KEY_SHIFT is sent as 'a'.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
        char ch = static_cast<char>(vk);
        if (vk >= 'A' && vk <= 'Z' && !(modifiers & KEY_SHIFT))
            ch = static_cast<char>(ch - 'A' + 'a');
        QTest::keyClick(target, ch, mods);
    } else {
        QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
    }
    Settle();
    return TRUE;
}

BOOL HighlightMenuItem(CWnd* frame, UINT id)
{
    auto* frameWnd = dynamic_cast<CFrameWnd*>(frame);
    QMenuBar* bar = frameWnd ? frameWnd->GetMenuBar() : nullptr;
    if (!bar)
        return FALSE;
    // Starts from closed menus, so that a popup left open earlier is not the active one in
    // PressMenuKey or ChooseMenuItem.
    CloseMenus();
    for (QAction* title : bar->actions()) {
        QMenu* popup = title->menu();
        if (!popup)
            continue;
        // Items are matched by the command ID in their data; items without data are passed over
        // and submenus are not entered.
        const auto holds = [&]() -> QAction* {
            for (QAction* action : popup->actions())
                if (action->data().isValid() && action->data().toUInt() == id)
                    return action;
            return nullptr;
        };
        if (!holds())
            continue;
        // Opening the popup fills it again: the item is looked up anew.
        bar->setActiveAction(title);
        Settle();
        QAction* item = holds();
        if (!item || !popup->isVisible())
            return FALSE;
        popup->setActiveAction(item);
        Settle();
        return popup->activeAction() == item ? TRUE : FALSE;
    }
    return FALSE;
}

BOOL PressMenuKey(UINT vk, UINT modifiers)
{
    QWidget* popup = QApplication::activePopupWidget();
    const int key = QtKey(vk);
    if (!popup || key == 0)
        return FALSE;
    QTest::keyClick(popup, static_cast<Qt::Key>(key), QtModifiers(modifiers));
    Settle();
    return TRUE;
}

BOOL ChooseMenuItem()
{
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Read while the popup is still the active one; after CloseMenus there is none to ask.
    QAction* item = popup ? popup->activeAction() : nullptr;
    if (!item)
        return FALSE;
    // A click on an item closes the menus before the item's command goes.
    CloseMenus();
    item->trigger();
    Settle();
    return TRUE;
}

void CloseMenus()
{
    // Closing the active popup uncovers the one that opened it, so this runs until none is left; a
    // popup that refuses to close ends it, or the loop would never finish.
    while (QWidget* popup = QApplication::activePopupWidget())
        if (!popup->close())
            break;
    Settle();
}

BOOL TypeText(CWnd* wnd, const char* cp1252)
{
    if (!KeyTarget(wnd) || !cp1252)
        return FALSE;
    for (const char* p = cp1252; *p; ++p) {
        QWidget* target = KeyTarget(wnd);   // the focus may move while typing
        if (!target)
            return FALSE;
        const QString text = QString::fromStdString(Cp1252ToUtf8(std::string(1, *p)));
        const QChar ch = text.isEmpty() ? QChar() : text.at(0);
        int key = 0;
        // Qt names a letter key by its capital, so 'a' gets the key code of 'A'. A character
        // outside ASCII, such as an accented letter, keeps key 0 and reaches the control through
        // its text alone.
        if (ch.isLetter() && ch.toUpper().unicode() < 0x80)
            key = ch.toUpper().unicode();
        else if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F)
            key = ch.unicode();
        else if (*p == '\r' || *p == '\n')
            key = Qt::Key_Return;
        else if (*p == '\t')
            key = Qt::Key_Tab;
        else if (*p == '\b')
            key = Qt::Key_Backspace;
        const Qt::KeyboardModifiers mods = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        // A newline is sent with the carriage return that the Return key types. "\r\n" presses
        // Return twice, so a line break is given as one of the two.
        const QString typed = (key == Qt::Key_Return || key == Qt::Key_Tab || key == Qt::Key_Backspace)
                                  ? QString(QChar(static_cast<char16_t>(*p == '\n' ? '\r' : *p)))
                                  : text;
        QTest::sendKeyEvent(QTest::Press, target, static_cast<Qt::Key>(key), typed, mods);
        QTest::sendKeyEvent(QTest::Release, target, static_cast<Qt::Key>(key), typed, mods);
        Settle();
    }
    return TRUE;
}

// ---------------------------------------------------------------- pixels

namespace {

QImage GrabWidget(QWidget* widget)
{
    if (!widget)
        return QImage();
    Settle();
    // The window shows the pixels of its latest paint: paint everything
    // that asked to be repainted first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const QPixmap pixmap = widget->grab(widget->rect());
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    // On a screen with a scale factor the pixmap has more pixels than the widget: at 2, a 200 by
    // 100 widget grabs as 400 by 200. Scaling back makes one pixel match one client coordinate.
    if (image.size() != widget->size())
        image = image.scaled(widget->size());
    return image;
}

}   // namespace

QImage Grab(CWnd* wnd) { return GrabWidget(WidgetOf(wnd)); }

QImage GrabClient(CWnd* wnd) { return GrabWidget(ClientWidgetOf(wnd)); }

// Each call paints the whole client area, so a test that reads many pixels does better with one
// GrabClient. A wnd without a window also answers 0xFFFFFFFF, which no RGB value can equal as its
// top byte is 0.
COLORREF PixelAt(CWnd* wnd, CPoint client)
{
    const QImage image = GrabClient(wnd);
    if (image.isNull() || !image.rect().contains(client.x, client.y))
        return 0xFFFFFFFFu;
    const QRgb rgb = image.pixel(client.x, client.y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

BOOL SavePng(CWnd* wnd, const char* path)
{
    const QImage image = Grab(wnd);
    if (image.isNull() || !path)
        return FALSE;
    return image.save(QString::fromLocal8Bit(path), "PNG") ? TRUE : FALSE;
}

// ---------------------------------------------------------------- the loop

void DeliverPosted()
{
    // Handlers may post again, hence the rounds; the limit keeps a handler that posts each time
    // from looping for ever, and messages can then remain queued.
    for (int round = 0; round < 1000 && CMessageQueue::GetCount() > 0; ++round)
        QCoreApplication::sendPostedEvents();
}

BOOL PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    QTimer tick;
    // WaitForMoreEvents blocks until an event comes; the 5 ms timer supplies one, so that done()
    // and the timeout are looked at even when nothing else happens.
    tick.start(5);
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return FALSE;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return TRUE;
}

void PumpFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    PumpUntil([&] { return clock.elapsed() >= ms; }, ms + 1000);
}

int RunIdle(int count)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return 0;
    DeliverPosted();
    int passes = 0;
    // The pass that answers FALSE is counted: TRUE, TRUE, FALSE gives 3 with a count of 10, and a
    // count of 2 stops after two.
    while (passes < count) {
        const BOOL more = app->OnIdle(passes);
        ++passes;
        if (!more)
            break;
    }
    return passes;
}

}   // namespace harness
