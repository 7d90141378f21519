#pragma once
// CTestLauncher: opens one component (or the main screen) on the current
// account. It knows the component's resource (menu, accelerators and icon
// of its frame), its frame class and its first view class, and owns the
// document template for them. Opening brings the component's frame to the
// front when one is already open on the account, else makes a new frame,
// optionally on a given view and with a start index that the component's
// first view reads while it is created. Opening a component while nobody
// is logged in runs the login first.
#include <functional>

#include "platform/base/Object.h"
#include "platform/base/Types.h"

class CMultiDocTemplateEx;
class CSerialFrame;
struct CRuntimeClass;

// Places of the launchers in the application's launcher array.
enum LauncherIndex : int {
    LAUNCHER_PTYPE = 0,
    LAUNCHER_PLANE = 1,
    LAUNCHER_SEARCH = 2,
    LAUNCHER_JOURNAL = 3,
    LAUNCHER_ATTRIBUTES = 4,
    LAUNCHER_MAIN_SCREEN = 5,
    LAUNCHER_COUNT = 6,
};

class CTestLauncher : public CObject {
    DECLARE_DYNAMIC(CTestLauncher)
public:
    // baseMessage: the component's base window message, 0 for the main
    // screen (only tested for non-zero). Pending index -1, no template yet.
    CTestLauncher(UINT resourceId, UINT baseMessage, const CRuntimeClass* frameClass,
                  const CRuntimeClass* firstViewClass);
    ~CTestLauncher() override;

    // The component's frame on the current account, brought to the front
    // (switched to viewClass when one is given) or newly made on viewClass
    // (null: the first view class) with index as the pending index while it
    // is made (-1: none). Null when nobody could log in or the frame could
    // not be made ("Error opening frame for new test.").
    CSerialFrame* Open(const CRuntimeClass* viewClass = nullptr, int index = -1);

    void SetPendingIndex(int index) { m_nPendingIndex = index; }
    int GetPendingIndex() const { return m_nPendingIndex; }
    void ClearPendingIndex() { m_nPendingIndex = -1; }

    UINT GetResourceId() const { return m_nResourceId; }
    UINT GetBaseMessage() const { return m_nBaseMessage; }
    const CRuntimeClass* GetFrameClass() const { return m_pFrameClass; }
    const CRuntimeClass* GetFirstViewClass() const { return m_pFirstViewClass; }
    // The template, made at start-up (not owned: the application keeps its
    // templates).
    CMultiDocTemplateEx* GetTemplate() const { return m_pTemplate; }
    void SetTemplate(CMultiDocTemplateEx* docTemplate) { m_pTemplate = docTemplate; }

    // What Open runs when nobody is logged in: the application's login
    // loop (TRUE when an account is open afterwards). Without one, Open
    // opens nothing while nobody is logged in.
    using LoginFunction = std::function<BOOL()>;
    static void SetLoginFunction(LoginFunction login);

    // The application's launcher array (not owned), set at start-up; the
    // main screen and the components open each other through it. Null
    // when not set or out of range.
    static CTestLauncher* Get(int index);
    static void Set(int index, CTestLauncher* launcher);

    // The component frames' menus and accelerator tables; calling it again
    // changes nothing.
    static void RegisterResources();

private:
    UINT m_nResourceId;
    UINT m_nBaseMessage;
    int m_nPendingIndex = -1;
    CMultiDocTemplateEx* m_pTemplate = nullptr;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pFirstViewClass;
};
