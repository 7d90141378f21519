#pragma once
// What the controls that wrap Qt widgets share: their texts cross between
// the program's Windows-1252 bytes and Qt's strings, item lists compare and
// sort without regard to case as the program's lists do, changes the
// program itself makes notify nobody, and notifications reach the parent as
// WM_COMMAND with the control's ID, code and handle.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <cctype>
#include <cstdint>

#include "platform/base/Cp1252.h"
#include "platform/base/String.h"
#include "platform/ui/core/Wnd.h"

namespace ControlText {

inline QString ToQt(const char* text) { return QString::fromStdString(Cp1252ToUtf8(text ? text : "")); }
inline CString FromQt(const QString& text) { return CString(Utf8ToCp1252(text.toStdString()).c_str()); }

// WM_GETTEXT's answer: at most size - 1 characters and a terminator.
inline LRESULT CopyWindowText(const CString& text, int size, char* buffer)
{
    if (!buffer || size <= 0)
        return 0;
    const int count = text.GetLength() < size - 1 ? text.GetLength() : size - 1;
    for (int i = 0; i < count; ++i)
        buffer[i] = text.GetString()[i];
    buffer[count] = '\0';
    return count;
}

inline LPARAM HandleParam(HWND hWnd) { return static_cast<LPARAM>(static_cast<std::intptr_t>(hWnd)); }

inline int CompareNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        const int ca = std::tolower(static_cast<unsigned char>(*a));
        const int cb = std::tolower(static_cast<unsigned char>(*b));
        if (ca != cb || !ca)
            return ca - cb;
    }
}

inline bool StartsWithNoCase(const char* text, const char* prefix)
{
    for (; *prefix; ++text, ++prefix)
        if (std::tolower(static_cast<unsigned char>(*text)) != std::tolower(static_cast<unsigned char>(*prefix)))
            return false;
    return true;
}

// Where a sorted list takes a new item: after every item that sorts before
// it or equal to it. itemText(i) is item i's text as a QByteArray.
template <class ItemText>
int SortedInsertIndex(int count, const char* text, ItemText itemText)
{
    const char* key = text ? text : "";
    int index = 0;
    while (index < count && CompareNoCase(itemText(index).constData(), key) <= 0)
        ++index;
    return index;
}

// The first item whose text equals text (exact) or starts with it, from
// after start (-1: from the top), wrapping round; -1 when none does.
template <class ItemText>
int FindItem(int count, int start, const char* text, bool exact, ItemText itemText)
{
    const char* key = text ? text : "";
    for (int n = 0; n < count; ++n) {
        const int index = ((start < 0 ? -1 : start) + 1 + n) % count;
        const QByteArray item = itemText(index);
        if (exact ? CompareNoCase(item.constData(), key) == 0 : StartsWithNoCase(item.constData(), key))
            return index;
    }
    return -1;
}

constexpr const char* kQuietProperty = "vxQuiet";

inline bool IsQuiet(const QObject* widget) { return widget->property(kQuietProperty).toBool(); }

// Changes the program makes while this lives notify nothing.
class QuietScope {
public:
    explicit QuietScope(QObject* widget) : m_widget(widget) { m_widget->setProperty(kQuietProperty, true); }
    ~QuietScope() { m_widget->setProperty(kQuietProperty, false); }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    QObject* m_widget;
};

// WM_COMMAND with the notification code to the control's parent, as a
// message of the loop.
inline void NotifyParent(CWnd* control, UINT code)
{
    CWnd* parent = control ? control->GetParent() : nullptr;
    if (!parent)
        return;
    CWnd::DeliverFromQt(parent->GetSafeHwnd(), WM_COMMAND,
                        MAKEWPARAM(static_cast<WORD>(control->GetDlgCtrlID()), static_cast<WORD>(code)),
                        HandleParam(control->GetSafeHwnd()));
}

}   // namespace ControlText
