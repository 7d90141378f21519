#pragma once
// Mouse events queued for a list box's widget, as the windowing system
// queues them, so that a weight list's drag loop takes those that follow
// the one that starts it. Points are in the list's client coordinates
// unless said otherwise.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <functional>

#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/harness/TestHarness.h"

namespace queued_mouse {

// The centre of a line of the list.
inline CPoint LineCentre(CListBox& list, int line)
{
    RECT rc{};
    list.GetItemRect(line, &rc);
    return CRect(rc).CenterPoint();
}

// A point of the window's client area in the list's client coordinates.
inline CPoint ToList(CWnd& window, CListBox& list, CPoint point)
{
    POINT pt{point.x, point.y};
    window.ClientToScreen(&pt);
    list.ScreenToClient(&pt);
    return CPoint(pt.x, pt.y);
}

inline void Post(CListBox& list, QEvent::Type type, CPoint client, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The widget that takes a press on the list (its viewport), as the
    // pressed widget keeps the mouse until the release.
    QWidget* widget = list.GetClientWidget();
    QWidget* target = widget->childAt(QPoint(2, 2));
    if (!target)
        target = widget;
    const QPointF local = QPointF(target->mapFrom(widget, QPoint(client.x, client.y)));
    QApplication::postEvent(
        target, new QMouseEvent(type, local, target->mapToGlobal(local), button, buttons, Qt::KeyboardModifiers()));
}

inline void PostCall(std::function<void()> call)
{
    QMetaObject::invokeMethod(qApp, std::move(call), Qt::QueuedConnection);
}

// Press on a line, a move of 5 pixels (the drag starts), then a move to
// the drop point (the page's client coordinates); the release follows
// unless withheld, and during runs before it.
inline void PostDrag(CWnd& page, CListBox& list, int line, CPoint dropInPage, bool release = true,
                     std::function<void()> during = nullptr)
{
    const CPoint start = LineCentre(list, line);
    Post(list, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    Post(list, QEvent::MouseMove, start + CPoint(5, 0), Qt::NoButton, Qt::LeftButton);
    const CPoint drop = ToList(page, list, dropInPage);
    Post(list, QEvent::MouseMove, drop, Qt::NoButton, Qt::LeftButton);
    if (during)
        PostCall(std::move(during));
    if (release)
        Post(list, QEvent::MouseButtonRelease, drop, Qt::LeftButton, Qt::NoButton);
}

// Every event queued so far, and what they queue in turn.
inline void Deliver()
{
    QCoreApplication::sendPostedEvents();
    harness::DeliverPosted();
}

}   // namespace queued_mouse
