#pragma once
// Message maps: a static table per class that names the handler for each
// message, command and notification the class takes, chained to its base
// class's table. Lookup walks the class's own table first, then its base's,
// so a derived class replaces a base handler by naming the same message.
//
//   // in the class:           DECLARE_MESSAGE_MAP()
//   // in the .cpp:
//   BEGIN_MESSAGE_MAP(CMyFrame, CWnd)
//       ON_WM_TIMER()
//       ON_MESSAGE(WM_CLOSE_FRAME, OnCloseFrameMsg)
//       ON_COMMAND(ID_VIEW_NEXT_SCREEN, OnNextScreen)
//       ON_UPDATE_COMMAND_UI(ID_VIEW_NEXT_SCREEN, OnUpdateNextScreen)
//   END_MESSAGE_MAP()
//
// Each entry holds a small function made from the handler's member pointer
// that unpacks the message's parameters, so a handler of the wrong shape
// fails to compile instead of being called with the wrong arguments. The
// ON_WM_* entries for the standard window messages are in Wnd.h.
#include "platform/base/Types.h"
#include "platform/ui/core/Messages.h"

class CCmdTarget;
class CCmdUI;

// Command notification codes beside the controls' own: a command from a
// menu, accelerator or button, and the request to update its state.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

// What an entry's function gets of the message it handles.
struct MessageCall {
    UINT nID;   // the command or control ID (commands and notifications)
    WPARAM wParam;
    LPARAM lParam;
    void* pExtra;   // the CCmdUI of an update request
};

using MessageThunk = LRESULT (*)(CCmdTarget* target, const MessageCall& call);

struct MessageMapEntry {
    UINT nMessage;      // the window message; WM_COMMAND for commands and control notifications; WM_NOTIFY
    UINT nCode;         // 0 for window messages; CN_COMMAND, CN_UPDATE_COMMAND_UI or a notification code
    UINT nID;           // 0 for window messages; the first ID of the range
    UINT nLastID;       // the last ID of the range
    MessageThunk pfn;   // null ends the table
};

struct MessageMap {
    const MessageMap* (*pfnGetBaseMap)();   // null for the root of the chain
    const MessageMapEntry* lpEntries;
};

// The first entry of the chain starting at map that matches; window
// messages match with code and ID 0.
const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message, UINT code, UINT id);

// The functions the entries hold: one per handler shape, made from the
// handler's member pointer.
namespace MessageThunks {

template <class Pmf>
struct HandlerClass;
template <class C, class R, class... A>
struct HandlerClass<R (C::*)(A...)> {
    using type = C;
};
template <class C, class R, class... A>
struct HandlerClass<R (C::*)(A...) noexcept> {
    using type = C;
};

template <auto Pmf>
auto* Self(CCmdTarget* target)
{
    return static_cast<typename HandlerClass<decltype(Pmf)>::type*>(target);
}

// LRESULT OnXxx(WPARAM, LPARAM)
template <auto Pmf>
LRESULT Message(CCmdTarget* target, const MessageCall& call)
{
    return (Self<Pmf>(target)->*Pmf)(call.wParam, call.lParam);
}

// The functions of command entries answer whether the command was taken.

// void OnXxx()
template <auto Pmf>
LRESULT Command(CCmdTarget* target, const MessageCall&)
{
    (Self<Pmf>(target)->*Pmf)();
    return TRUE;
}

// void OnXxx(UINT nID)
template <auto Pmf>
LRESULT CommandRange(CCmdTarget* target, const MessageCall& call)
{
    (Self<Pmf>(target)->*Pmf)(call.nID);
    return TRUE;
}

// BOOL OnXxx(UINT nID): FALSE declines the command.
template <auto Pmf>
LRESULT CommandEx(CCmdTarget* target, const MessageCall& call)
{
    return (Self<Pmf>(target)->*Pmf)(call.nID) ? TRUE : FALSE;
}

// void OnUpdateXxx(CCmdUI*)
template <auto Pmf>
LRESULT UpdateCommandUI(CCmdTarget* target, const MessageCall& call)
{
    (Self<Pmf>(target)->*Pmf)(static_cast<CCmdUI*>(call.pExtra));
    return TRUE;
}

// void OnXxx(NMHDR*, LRESULT*): the handler's result is the message's.
template <auto Pmf>
LRESULT Notify(CCmdTarget* target, const MessageCall& call)
{
    LRESULT result = 0;
    (Self<Pmf>(target)->*Pmf)(reinterpret_cast<NMHDR*>(call.lParam), &result);
    return result;
}

}   // namespace MessageThunks

// In the class declaration (it leaves the access at protected).
#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const MessageMap* GetThisMessageMap(); \
    const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const MessageMap* theClass::GetThisMessageMap()                                   \
    {                                                                                 \
        using ThisClass [[maybe_unused]] = theClass;                                  \
        using TheBaseClass = baseClass;                                               \
        static const MessageMapEntry entries[] = {
#define END_MESSAGE_MAP()                                                      \
    {                                                                          \
        0, 0, 0, 0, nullptr                                                    \
    }                                                                          \
    }                                                                          \
    ;                                                                          \
    static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                               \
    }

// A window message by number: LRESULT memberFxn(WPARAM, LPARAM); its
// result is the message's.
#define ON_MESSAGE(message, memberFxn) \
    {static_cast<UINT>(message), 0, 0, 0, &MessageThunks::Message<&ThisClass::memberFxn>},

// A command from a menu, accelerator or button: void memberFxn().
#define ON_COMMAND(id, memberFxn)                                                             \
    {WM_COMMAND, static_cast<UINT>(CN_COMMAND), static_cast<UINT>(id), static_cast<UINT>(id), \
     &MessageThunks::Command<&ThisClass::memberFxn>},

// Commands first..last: void memberFxn(UINT nID).
#define ON_COMMAND_RANGE(first, last, memberFxn)                                                   \
    {WM_COMMAND, static_cast<UINT>(CN_COMMAND), static_cast<UINT>(first), static_cast<UINT>(last), \
     &MessageThunks::CommandRange<&ThisClass::memberFxn>},

// A command the handler may decline, so that the routing goes on:
// BOOL memberFxn(UINT nID), FALSE to decline.
#define ON_COMMAND_EX(id, memberFxn)                                                          \
    {WM_COMMAND, static_cast<UINT>(CN_COMMAND), static_cast<UINT>(id), static_cast<UINT>(id), \
     &MessageThunks::CommandEx<&ThisClass::memberFxn>},

// The state of a command's menu item or button: void memberFxn(CCmdUI*);
// CCmdUI::ContinueRouting lets the next target decide.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                             \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id), static_cast<UINT>(id), \
     &MessageThunks::UpdateCommandUI<&ThisClass::memberFxn>},

// A control's notification (WM_COMMAND with the code): void memberFxn().
#define ON_CONTROL(code, id, memberFxn)                                                 \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), \
     &MessageThunks::Command<&ThisClass::memberFxn>},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)

// A control's WM_NOTIFY notification: void memberFxn(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFxn)                                                 \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), \
     &MessageThunks::Notify<&ThisClass::memberFxn>},
