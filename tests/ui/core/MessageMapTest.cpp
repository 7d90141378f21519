/*
 * Sends messages straight to small window classes and checks which message map entry answers, with
 * what arguments and what result. Custom messages exercise the search from a class up through its
 * bases, standard ones the unpacking into typed handler arguments, and WM_COMMAND and WM_NOTIFY
 * the matching by id and code. SendMessage returns after the handler has run, so results and logs
 * can be compared right after the calls. The logging windows hold a plain pointer to a Log, which
 * has to outlive them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/core/Wnd.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// Numbers from WM_APP upwards are left to applications by Windows, so these three cannot clash
// with a standard message.
constexpr UINT WM_ONE = WM_APP + 1;
constexpr UINT WM_TWO = WM_APP + 2;
constexpr UINT WM_THREE = WM_APP + 3;

// Three generations of maps: the derived class replaces one base handler
// and adds one; the grandchild adds nothing.
class CBaseWnd : public CWnd {
protected:
    LRESULT OnOne(WPARAM, LPARAM) { return 1; }
    LRESULT OnTwo(WPARAM, LPARAM) { return 2; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
    ON_MESSAGE(WM_ONE, OnOne)
    ON_MESSAGE(WM_TWO, OnTwo)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
protected:
    // It has another name than OnTwo and is not declared virtual, so it is the map entry for
    // WM_TWO alone that makes it replace the base handler.
    LRESULT OnTwoAgain(WPARAM, LPARAM) { return 20; }
    // The result is built from both parameters, which shows that both arrive: 3 and 4 give 7.
    LRESULT OnThree(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) + lParam; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
    ON_MESSAGE(WM_TWO, OnTwoAgain)
    ON_MESSAGE(WM_THREE, OnThree)
END_MESSAGE_MAP()

class CGrandchildWnd : public CDerivedWnd {
    DECLARE_MESSAGE_MAP()
};

// The empty map still links the class to the map of CDerivedWnd, so the search for any message
// moves on to the bases.
BEGIN_MESSAGE_MAP(CGrandchildWnd, CDerivedWnd)
END_MESSAGE_MAP()

TEST(MessageMaps, AClassAnswersFromItsOwnMapThenFromItsBasesMaps)
{
    CBaseWnd base;
    CDerivedWnd derived;
    CGrandchildWnd grandchild;
    // The casts give the list a single element type; with three different pointer types the loop
    // would not compile.
    for (CWnd* wnd : {static_cast<CWnd*>(&base), static_cast<CWnd*>(&derived), static_cast<CWnd*>(&grandchild)})
        ASSERT_TRUE(wnd->Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 10, 10), nullptr));

    struct Case {
        const char* name;
        CWnd* wnd;
        UINT message;
        LRESULT expected;
    };
    // The expected value tells which handler ran: 1 is OnOne, 20 is OnTwoAgain, 7 is OnThree. A 2
    // would mean that the base entry won over the derived one, and 0 that no entry matched.
    const Case cases[] = {
        {"base, own entry", &base, WM_ONE, 1},
        {"base, no entry: default handling", &base, WM_THREE, 0},
        {"derived, inherited entry", &derived, WM_ONE, 1},
        {"derived, replaced entry", &derived, WM_TWO, 20},
        {"derived, added entry", &derived, WM_THREE, 7},
        {"grandchild, entry two maps up", &grandchild, WM_ONE, 1},
        {"grandchild, replaced entry one map up", &grandchild, WM_TWO, 20},
        {"unknown message", &grandchild, WM_APP + 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.wnd->SendMessage(c.message, 3, 4), c.expected);
    }
}

// Logs every standard message with its unpacked parameters.
class CStandardWnd : public CWnd {
public:
    explicit CStandardWnd(Log* log) : m_pLog(log) {}

protected:
    // Reads lpCreateParams as a C string, so a window of this class has to be created with one.
    // The base result is passed back because it decides whether the creation goes on.
    int OnCreate(LPCREATESTRUCT cs)
    {
        m_pLog->push_back("create " + std::string(static_cast<const char*>(cs->lpCreateParams)) + " " +
                          std::to_string(cs->cx) + "x" + std::to_string(cs->cy));
        return CWnd::OnCreate(cs);
    }
    void OnTimer(UINT_PTR id) { m_pLog->push_back("timer " + std::to_string(id)); }
    void OnSize(UINT type, int cx, int cy)
    {
        m_pLog->push_back("size " + std::to_string(type) + " " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    void OnPaint() { m_pLog->push_back("paint"); }
    // other is null when the message carries no window handle, which is logged as "none".
    void OnActivate(UINT state, CWnd* other, BOOL minimized)
    {
        m_pLog->push_back("activate " + std::to_string(state) + (other ? " other" : " none") +
                          (minimized ? " minimized" : ""));
    }
    // The comparisons with this rely on the handles in the message being turned back into the very
    // objects that own the windows.
    void OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated)
    {
        m_pLog->push_back(std::string(activate ? "mdi on" : "mdi off") + (activated == this ? " this" : " other") +
                          (deactivated == this ? " from this"
                           : deactivated       ? " from other"
                                               : " from none"));
    }

    DECLARE_MESSAGE_MAP()

private:
    Log* m_pLog;
};

// These macros take no handler name. Each binds a fixed one, such as OnTimer for ON_WM_TIMER, so
// renaming a handler or changing its signature breaks the map.
BEGIN_MESSAGE_MAP(CStandardWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ACTIVATE()
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

TEST(MessageMaps, StandardMessagesReachTypedHandlersWithTheirParametersUnpacked)
{
    Log log;
    CStandardWnd wnd(&log);
    CWnd other;
    char params[] = "params";
    // Creation sends WM_CREATE, which gives the first log entry. The whole log is compared at the
    // end, so creating the window must add no size or paint entry of its own.
    ASSERT_TRUE(wnd.Create(nullptr, WS_OVERLAPPED, Rect(5, 5, 64, 48), nullptr, 0, params));
    ASSERT_TRUE(other.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 10, 10), nullptr));
    const auto otherHandle = static_cast<LPARAM>(other.GetSafeHwnd());

    wnd.SendMessage(WM_TIMER, 7);
    // The width travels in the low word and the height in the high word, and SIZE_MAXIMIZED is 2,
    // so this logs "size 2 640x485".
    wnd.SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 485));
    wnd.SendMessage(WM_PAINT);
    // The low word is the state, 2 for WA_CLICKACTIVE, and a nonzero high word means minimized.
    wnd.SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), otherHandle);
    wnd.SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
    // wParam names the window that loses the activation and lParam the one that gains it. Here wnd
    // gains it from other; the next call swaps the two, and the handler's activate flag turns
    // false.
    wnd.SendMessage(WM_MDIACTIVATE, static_cast<WPARAM>(other.GetSafeHwnd()), static_cast<LPARAM>(wnd.GetSafeHwnd()));
    wnd.SendMessage(WM_MDIACTIVATE, static_cast<WPARAM>(wnd.GetSafeHwnd()), otherHandle);

    EXPECT_EQ(log, (Log{"create params 64x48", "timer 7", "size 2 640x485", "paint", "activate 2 other minimized",
                        "activate 0 none", "mdi on this from other", "mdi off other from this"}));
}

// Handles WM_CLOSE either by passing on to the default handling (which
// destroys the window) or by keeping the window.
class CCloseWnd : public CWnd {
public:
    explicit CCloseWnd(bool passOn) : m_bPassOn(passOn) {}
    int m_nCloses = 0;

protected:
    void OnClose()
    {
        // Counted before Default(), which may destroy the window. The C++ object lives on, so the
        // test can still read the count.
        ++m_nCloses;
        if (m_bPassOn)
            Default();
    }
    DECLARE_MESSAGE_MAP()

private:
    bool m_bPassOn;
};

BEGIN_MESSAGE_MAP(CCloseWnd, CWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

TEST(MessageMaps, AHandlerThatPassesOnGetsTheDefaultHandling)
{
    for (bool passOn : {true, false}) {
        SCOPED_TRACE(passOn ? "passes on" : "keeps the window");
        CCloseWnd wnd(passOn);
        ASSERT_TRUE(wnd.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 10, 10), nullptr));
        wnd.SendMessage(WM_CLOSE);
        EXPECT_EQ(wnd.m_nCloses, 1);
        // A destroyed window leaves a null handle: with passOn true both sides are false, and with
        // passOn false both are true.
        EXPECT_EQ(wnd.GetSafeHwnd() != HWND(), !passOn);
    }
}

constexpr UINT EN_TEST_CHANGE = 0x0300;   // a control notification code other than a click
// The value is negative while the code field of NMHDR is unsigned, hence the casts to UINT where
// the headers are built.
constexpr int LVN_TEST_CLICK = -108;      // a WM_NOTIFY code

// The parent of some controls: a click on button 100, a change in edit
// 101, commands 200-209, a notification of list 5.
class CParentWnd : public CWnd {
public:
    explicit CParentWnd(Log* log) : m_pLog(log) {}

protected:
    void OnClicked() { m_pLog->push_back("clicked 100"); }
    void OnChanged() { m_pLog->push_back("changed 101"); }
    void OnRange(UINT id) { m_pLog->push_back("range " + std::to_string(id)); }
    // What is written to result becomes the return value of the SendMessage call that brought the
    // notification.
    void OnListClick(NMHDR* header, LRESULT* result)
    {
        m_pLog->push_back("list " + std::to_string(header->idFrom));
        *result = 42;
    }

    DECLARE_MESSAGE_MAP()

private:
    Log* m_pLog;
};

// The command range includes both ends: 200 and 209 are handled, 210 is not. Its handler is given
// the id because it serves ten commands.
BEGIN_MESSAGE_MAP(CParentWnd, CWnd)
    ON_BN_CLICKED(100, OnClicked)
    ON_CONTROL(EN_TEST_CHANGE, 101, OnChanged)
    ON_COMMAND_RANGE(200, 209, OnRange)
    ON_NOTIFY(LVN_TEST_CLICK, 5, OnListClick)
END_MESSAGE_MAP()

class ControlNotifications : public UiTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.Create(nullptr, WS_OVERLAPPED, Rect(0, 0, 100, 100), nullptr));
        // The control is created as a child, so the parent window has to exist first.
        ASSERT_TRUE(control.Create(nullptr, WS_CHILD, Rect(0, 0, 10, 10), &parent, 100));
    }

    // Declared before parent, which keeps a pointer to it, so the log is constructed first and
    // destroyed last.
    Log log;
    CParentWnd parent{&log};
    CWnd control;
};

TEST_F(ControlNotifications, WmCommandEntriesMatchTheCodeAndTheId)
{
    struct Case {
        UINT id;
        UINT code;
        bool fromControl;
        const char* handled;   // null: nobody
    };
    // Ids 100 and 101 are each tried with the other's code as well, so an entry matched by id
    // alone would fail here.
    const Case cases[] = {
        {100, BN_CLICKED, true, "clicked 100"},
        {100, EN_TEST_CHANGE, true, nullptr},
        {101, EN_TEST_CHANGE, true, "changed 101"},
        {101, BN_CLICKED, true, nullptr},
        {200, 0, false, "range 200"},
        {209, 0, false, "range 209"},
        {210, 0, false, nullptr},
        {205, BN_CLICKED, true, "range 205"},   // a button's click is a command
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " code " << c.code);
        log.clear();
        // One control stands in as the sender even for ids other than its own 100, so the match
        // rests on the id in wParam and not on the window. Plain commands carry no handle.
        const LPARAM from = c.fromControl ? static_cast<LPARAM>(control.GetSafeHwnd()) : 0;
        const LRESULT result =
            parent.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(c.id), static_cast<WORD>(c.code)), from);
        if (c.handled) {
            EXPECT_EQ(log, (Log{c.handled}));
            // The handlers return nothing themselves; the 1 tells the sender that an entry took
            // the command, and 0 that nobody did.
            EXPECT_EQ(result, 1);
        } else {
            EXPECT_TRUE(log.empty());
            EXPECT_EQ(result, 0);
        }
    }
}

TEST_F(ControlNotifications, AWmNotifyHandlerGivesTheMessagesResult)
{
    // Of the three headers only this one fits the map entry. The second differs in the id, 6
    // instead of 5, and the third in the code, -109 instead of -108, so both give 0.
    NMHDR fromList{control.GetSafeHwnd(), 5, static_cast<UINT>(LVN_TEST_CLICK)};
    NMHDR fromOther{control.GetSafeHwnd(), 6, static_cast<UINT>(LVN_TEST_CLICK)};
    NMHDR otherCode{control.GetSafeHwnd(), 5, static_cast<UINT>(LVN_TEST_CLICK - 1)};

    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 5, reinterpret_cast<LPARAM>(&fromList)), 42);
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 6, reinterpret_cast<LPARAM>(&fromOther)), 0);
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 5, reinterpret_cast<LPARAM>(&otherCode)), 0);
    EXPECT_EQ(log, (Log{"list 5"}));
}

}   // namespace
