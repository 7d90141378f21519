#pragma once
// CSerialFrame: the base of every document frame of the program, the main
// screen's background frame and the frame of each component. It is an MDI
// child frame that always opens maximised and shows one view (screen) at a
// time, replacing it when the user moves between the component's screens.
// It keeps the component's data in one file in the user's folder (read when
// the frame is created, written when it closes), asks whether to save
// changes, hooks the component's buttons into the shared main toolbar when
// it becomes active, answers the main frame's close request
// (WM_CLOSE_FRAME) and routes context help to the active screen.
//
// Every frame works on the one account document of the logged-in user
// (CurrentAccount.h) and never owns it: whenever the frame destroys a view
// (a screen change, its own close) the document's auto-delete is off, so
// the document outlives its frames.
//
// The component data file: a BYTE format version (1), the derived frame's
// header (every tip flag one BYTE), then the body that the frame's
// Serialize writes. A body is read only when the file is longer than the
// header. The file is opened read-write and exclusively for each load and
// save and closed again; it is never truncated: a save writes from the
// start, so a shorter save leaves the old tail (which no reader looks at)
// and a header-only save leaves the body. Every save is a safe replacement
// of the old file (CFile), so a failed save leaves the file as it was.
// File and archive errors during a load or a save are reported in the
// frame's message box and make the load or save fail.
#include <functional>

#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/ui/controls/BitmapButton.h"
#include "platform/ui/frames/MDIChildWnd.h"
#include "resources/FrameworkIds.h"

class CArchive;
class CDocument;
class CException;
class CFile;
class CView;
struct CRuntimeClass;

class CSerialFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CSerialFrame)
public:
    static constexpr int kFrameNameSize = 30;      // with the terminator
    static constexpr int kDataFileNameSize = 13;   // an 8.3 name with the terminator
    static constexpr int kSaveNounSize = 33;
    // The archive buffer of a data file's loads and saves.
    static constexpr int kDataFileBufferSize = 4096;
    // The name that marks the main screen's frame.
    static constexpr const char* kBackgroundFrameName = "Background";
    // The framework's context-help command, which the context-help button
    // sends, and its pictures (up, down).
    static constexpr UINT kContextHelpCommand = ID_CONTEXT_HELP;
    static constexpr UINT kHelpButtonBitmapUp = IDB_HELP_UP;
    static constexpr UINT kHelpButtonBitmapDown = IDB_HELP_DOWN;
    // Help contexts: a screen's is its dialog ID plus kScreenHelpBase; a
    // framework command's (above 0xE001) is its ID plus kCommandHelpBase;
    // without a screen the main window's context.
    static constexpr DWORD kScreenHelpBase = 0x20000;
    static constexpr DWORD kCommandHelpBase = 0x10000;
    static constexpr UINT kFirstFrameworkCommand = 0xE001;
    static constexpr DWORD kNoScreenHelpContext = 0x20002;

    // Empty saved rectangle, all flags 0, format version 1.
    CSerialFrame();
    ~CSerialFrame() override;

    // The framework's operations, overridden.
    // Removes FWS_ADDTOTITLE from the main frame's style for the duration
    // when this frame is maximised; the destroying flag is set meanwhile.
    BOOL DestroyWindow() override;
    // Always shows the frame maximised, whatever nCmdShow says.
    void ActivateFrame(int nCmdShow = -1) override;

    // The program's own operations, overridden by the derived frames.
    // The flag that says whether the tip tour starts by itself when view
    // is shown; the base: null (never).
    virtual BOOL* GetAutoTipFlag(CView* view);
    // view became the active view: the base shows the context-help button
    // (hides it for introduction screens).
    virtual void OnViewChanged(CView* view);
    // Reads or writes the data file's header; returns its size in bytes.
    // The base: the format version as one byte; 1.
    virtual int SerializeHeader(CArchive& ar);
    // Opens the data file read-write and exclusively, creating it when it
    // does not exist; FALSE after "Error opening data file".
    virtual BOOL OpenDataFile(CFile& file);
    // Writes the header and, when full, the body (then clears the modified
    // flag). FALSE when the file cannot be opened or written (reported).
    virtual BOOL SaveData(BOOL full);
    // Replaces the active view by a new one of viewClass on the account
    // document. FALSE when the view could not be made or failed to
    // initialise (the frame then closes through a posted WM_CLOSE).
    virtual BOOL SwitchView(const CRuntimeClass* viewClass);
    // Asks to save when modified and saves: 1 saved, 0 not saved (changes
    // dropped), -1 cancelled. The header is written in every case.
    virtual int SaveModified(BOOL allowCancel);
    // Clears the main toolbar's owners and runs the framework's close,
    // which destroys the frame and its view (the frame object is gone
    // afterwards).
    virtual void CloseFrame();
    // Reads the data file; an empty file, or one that holds no more than
    // the header, is new data. FALSE when it cannot be opened or read
    // (reported).
    virtual BOOL LoadData();
    // The base sets the new-data flag; derived frames also fill in their
    // defaults.
    virtual void InitNewData();
    // Puts the frame's buttons on the main toolbar; the base does nothing
    // and answers TRUE.
    virtual BOOL SetupToolbar();
    // The frame took the main toolbar over: the previous owner hides its
    // controls, this frame initialises its own and the active view's.
    virtual void OnFrameActivated();
    // Hides the frame's toolbar controls; the base hides the context-help
    // button.
    virtual void HideToolbarControls();
    // The base does nothing.
    virtual void InitToolbarControls();
    // The close request of the main frame: the base closes the frame and
    // answers TRUE; derived frames ask to save first and answer FALSE to
    // refuse.
    virtual BOOL QueryClose();

    // Changes screens: SwitchView, then the Next Screen button's image
    // (last-screen image when lastScreen), the layout, the view painted and
    // the tip tour started when the view's auto-tip flag is set.
    BOOL ShowView(const CRuntimeClass* viewClass, BOOL lastScreen);
    // A message box captioned with the frame name: "name|text" with help
    // id 74841 through the program's message-box routine. Returns the
    // button pressed.
    int FrameMessageBox(const char* text, UINT type);
    // The save question "Save <noun>?": 1 save, 0 drop the changes, -1
    // cancel (only when allowCancel). New data is saved without asking.
    int AskSave(const char* noun, BOOL allowCancel);
    // TRUE when the main toolbar has no buttons or does not hold this
    // frame's first toolbar command.
    BOOL NeedsToolbarSetup();

    // The data file's path: the folder of the account document's file and
    // the data file name; empty when no account is open or the frame has
    // no data file.
    CString GetDataFilePath() const;

    // Members the derived frames, views, launchers and the main toolbar
    // use.
    const char* GetFrameName() const { return m_szFrameName; }
    const char* GetDataFileName() const { return m_szDataFileName; }
    const char* GetSaveNoun() const { return m_szSaveNoun; }
    UINT GetFirstToolbarCommand() const { return m_nFirstToolbarCommand; }
    BOOL IsBackgroundFrame() const;

    BOOL IsModified() const { return m_bModified; }
    void SetModified(BOOL modified = TRUE) { m_bModified = modified; }
    BOOL IsNewData() const { return m_bNewData; }
    BOOL IsCreating() const { return m_bCreating; }
    void SetCreating(BOOL creating) { m_bCreating = creating; }
    BOOL IsDestroying() const { return m_bDestroying; }
    // A view that cannot build its screen sets this during its initial
    // update.
    BOOL IsViewInitFailed() const { return m_bViewInitFailed; }
    void SetViewInitFailed(BOOL failed = TRUE) { m_bViewInitFailed = failed; }
    BOOL AreToolbarControlsReady() const { return m_bToolbarControlsReady; }
    void SetToolbarControlsReady(BOOL ready = TRUE) { m_bToolbarControlsReady = ready; }
    int GetFormatVersion() const { return m_nFormatVersion; }
    // The frame's restored-size rectangle (filled by the form view when it
    // applies a pending window placement).
    const CRect& GetSavedNormalRect() const { return m_rcSavedNormal; }
    void SetSavedNormalRect(const RECT& rect) { m_rcSavedNormal = rect; }
    // The frame's own context-help button, which SetupToolbar hands to the
    // main toolbar in the place of ID_TOOLBAR_HELP_SLOT.
    CBitmapButton& GetHelpButton() { return m_helpButton; }
    // The command of the menu item being highlighted while a menu is open
    // (0 when none), which F1 gives help for when it is one of the
    // framework's own commands.
    UINT GetTrackedMenuCommand() const { return m_nTrackedMenuCommand; }
    void SetTrackedMenuCommand(UINT id) { m_nTrackedMenuCommand = id; }

    // Set by the main screen when another component opened this one and
    // wants it closed again when the user steps back from its first
    // working screen; the component runs it then. Empty: none.
    using CompletionCallback = std::function<void(CSerialFrame* frame)>;
    void SetCompletionCallback(CompletionCallback callback) { m_completion = std::move(callback); }
    const CompletionCallback& GetCompletionCallback() const { return m_completion; }
    // Runs the callback when one is set (from a copy: it closes this frame,
    // whose object is gone afterwards); FALSE when none is set.
    BOOL RunCompletionCallback();

    // Message handlers.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    void OnSize(UINT nType, int cx, int cy);
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    LRESULT OnCloseFrameMsg(WPARAM wParam, LPARAM lParam);
    void OnHelpThisScreen();

protected:
    // Removes FWS_ADDTOTITLE, WS_HSCROLL, WS_VISIBLE and WS_SYSMENU, adds
    // WS_MAXIMIZE, then lets the base adjust the rest.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Set by the derived constructors (texts are cut to their fields).
    void SetFrameInfo(const char* frameName, const char* dataFileName, const char* saveNoun, UINT firstToolbarCommand);

    // The document the frame's views show: the active view's, else the
    // current account.
    CDocument* GetFrameDocument() const;
    // Reports a file or archive error of a load or a save of the data file
    // in the frame's message box.
    void ReportDataFileException(const CException& e, BOOL saving);

    DECLARE_MESSAGE_MAP()

    CRect m_rcSavedNormal;
    BOOL m_bCreating = FALSE;
    BOOL m_bDestroying = FALSE;
    BOOL m_bZOrderGuard = FALSE;
    CBitmapButton m_helpButton;
    BOOL m_bViewInitFailed = FALSE;
    BOOL m_bModified = FALSE;
    char m_szFrameName[kFrameNameSize] = {};
    char m_szDataFileName[kDataFileNameSize] = {};
    char m_szSaveNoun[kSaveNounSize] = {};
    BOOL m_bToolbarControlsReady = FALSE;
    int m_nFormatVersion = 1;
    BOOL m_bNewData = FALSE;
    UINT m_nFirstToolbarCommand = 0;

private:
    // Set while DestroyWindow runs, so that it can tell whether the frame
    // object was deleted by the base's destruction.
    bool* m_pDeletedFlag = nullptr;
    UINT m_nTrackedMenuCommand = 0;
    CompletionCallback m_completion;
};
