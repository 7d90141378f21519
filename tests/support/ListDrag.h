#pragma once
// Dragging a list box's line with the mouse, as the windowing system
// delivers it: the press, the moves and the release are queued for the
// list's widget, so that a drag's own capture loop takes those that follow
// the event which starts it.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/harness/TestHarness.h"

namespace list_drag {

inline std::vector<std::string> Lines(CListBox& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        lines.emplace_back(static_cast<const char*>(text));
    }
    return lines;
}

// The centre of a line of a list, in the list's client coordinates.
inline CPoint LineCentre(CListBox& list, int line)
{
    RECT rc{};
    list.GetItemRect(line, &rc);
    return CRect(rc).CenterPoint();
}

// A point of from's client area in the list's client coordinates.
inline CPoint ToList(CWnd& from, CListBox& list, CPoint point)
{
    POINT pt{point.x, point.y};
    from.ClientToScreen(&pt);
    list.ScreenToClient(&pt);
    return CPoint(pt.x, pt.y);
}

// A mouse event queued for the widget that takes a press on the list (its
// viewport), as the pressed widget keeps the mouse until the release.
inline void Post(CListBox& list, QEvent::Type type, CPoint client, Qt::MouseButton button, Qt::MouseButtons buttons)
{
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
// the drop point, given in dropWnd's client coordinates; the release
// follows unless withheld, after during has run.
inline void PostDrag(CListBox& list, int line, CWnd& dropWnd, CPoint dropPoint, bool release = true,
                     std::function<void()> during = nullptr)
{
    const CPoint start = LineCentre(list, line);
    Post(list, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    Post(list, QEvent::MouseMove, start + CPoint(5, 0), Qt::NoButton, Qt::LeftButton);
    const CPoint drop = ToList(dropWnd, list, dropPoint);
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

}   // namespace list_drag
