#pragma once
// CRichEditCtrl: a multi-line control that shows formatted text. Its
// content comes in as RTF (or plain Windows-1252 text) through StreamIn,
// pulled from the caller's callback piece by piece, and is laid out by a
// Qt text document (RtfImporter.h builds it). The program uses it to show
// texts, never to let the user write them: ES_READONLY (or SetReadOnly)
// keeps the user from changing the text, though the program still may
// (ReplaceSel).
//
// Character positions count every character of the text once and the end
// of each paragraph as one character; positions from SetSel, GetSel,
// FindText and GetTextLength all agree on that.
//
// Lines are the lines as laid out at the control's width (a long paragraph
// wraps onto several), counted from 0. The vertical scroll bar (WS_VSCROLL)
// shows when the text is taller than the client area; scroll positions and
// ranges are in pixels from the top of the text.
//
// Notifications, when the event mask asks for them (SetEventMask):
// - ENM_SCROLL: WM_COMMAND EN_VSCROLL to the parent each time the user
//   works the vertical scroll bar (or the wheel), after the control has
//   scrolled; the control itself first hears WM_VSCROLL.
// - ENM_REQUESTRESIZE: WM_NOTIFY EN_REQUESTRESIZE (a REQRESIZE) whenever
//   the content changed, and on RequestResize: the rectangle the whole text
//   needs at the control's width, from (0, 0).
// - ENM_CHANGE: WM_COMMAND EN_CHANGE after the program changed the text.
// A derived control may take its own notifications before they reach the
// parent (OnOwnNotify), as a class that handles its reflected
// notifications does.
//
// Mouse presses and keys reach the control's window first
// (WM_LBUTTONDOWN, WM_MBUTTONDOWN, WM_RBUTTONDOWN, WM_KEYDOWN, WM_CHAR);
// only when the handler passes them on to the default handling does the
// control act on them (take the focus, select, move the caret). Before
// painting its background it sends itself WM_ERASEBKGND (wParam: a CDC*).
#include <cstdint>

#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/dialogs/DialogItems.h"

class QTextDocument;

// Messages the control hears beside those of Messages.h.
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;

// Notifications (WM_COMMAND high word / WM_NOTIFY code).
constexpr UINT EN_HSCROLL = 0x0601;
constexpr UINT EN_VSCROLL = 0x0602;
constexpr UINT EN_REQUESTRESIZE = 0x0701;

// Event mask bits.
constexpr DWORD ENM_NONE = 0x00000000;
constexpr DWORD ENM_CHANGE = 0x00000001;
constexpr DWORD ENM_UPDATE = 0x00000002;
constexpr DWORD ENM_SCROLL = 0x00000004;
constexpr DWORD ENM_KEYEVENTS = 0x00010000;
constexpr DWORD ENM_MOUSEEVENTS = 0x00020000;
constexpr DWORD ENM_REQUESTRESIZE = 0x00040000;
constexpr DWORD ENM_SELCHANGE = 0x00080000;

// StreamIn formats and flags.
constexpr int SF_TEXT = 0x0001;
constexpr int SF_RTF = 0x0002;
constexpr int SFF_SELECTION = 0x8000;   // replace the selection, not the whole text

// FindText flags.
constexpr DWORD FR_DOWN = 0x00000001;
constexpr DWORD FR_WHOLEWORD = 0x00000002;
constexpr DWORD FR_MATCHCASE = 0x00000004;

// SetBackgroundColor's colour when the system colour is asked for.
constexpr COLORREF CLR_DEFAULT = 0xFF000000u;

// Scroll bars of GetScrollPos / GetScrollRange.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;

// A range of character positions; cpMax -1 is the end of the text.
struct CHARRANGE {
    LONG cpMin;
    LONG cpMax;
};

// FindText: search chrg for lpstrText (Windows-1252); chrgText receives
// the match.
struct FINDTEXTEX {
    CHARRANGE chrg;
    const char* lpstrText;
    CHARRANGE chrgText;
};

// The pull callback of StreamIn: fills at most cb bytes into buffer and
// puts the number it filled into *pcb; a non-zero answer is an error and
// ends the stream, as does a piece of 0 bytes.
using EDITSTREAMCALLBACK = DWORD (*)(DWORD_PTR dwCookie, BYTE* buffer, LONG cb, LONG* pcb);
struct EDITSTREAM {
    DWORD_PTR dwCookie;
    DWORD dwError;   // the callback's error answer, 0 when none
    EDITSTREAMCALLBACK pfnCallback;
};

// EN_REQUESTRESIZE: the size the text needs.
struct REQRESIZE {
    NMHDR nmhdr;
    RECT rc;
};

// Character formats (GetSelectionCharFormat / SetSelectionCharFormat):
// dwMask says which members count, dwEffects holds the CFE_ bits, yHeight
// the size in twips (20 per point).
constexpr DWORD CFM_BOLD = 0x00000001;
constexpr DWORD CFM_ITALIC = 0x00000002;
constexpr DWORD CFM_UNDERLINE = 0x00000004;
constexpr DWORD CFM_STRIKEOUT = 0x00000008;
constexpr DWORD CFM_FACE = 0x20000000;
constexpr DWORD CFM_COLOR = 0x40000000;
constexpr DWORD CFM_SIZE = 0x80000000;
constexpr DWORD CFE_BOLD = 0x00000001;
constexpr DWORD CFE_ITALIC = 0x00000002;
constexpr DWORD CFE_UNDERLINE = 0x00000004;
constexpr DWORD CFE_STRIKEOUT = 0x00000008;
constexpr DWORD CFE_AUTOCOLOR = 0x40000000;
struct CHARFORMAT {
    UINT cbSize;
    DWORD dwMask;
    DWORD dwEffects;
    LONG yHeight;
    LONG yOffset;
    COLORREF crTextColor;
    BYTE bCharSet;
    BYTE bPitchAndFamily;
    char szFaceName[32];
};

// The component-object conventions of the control's embedded-object
// interfaces: result codes, interface identifiers and reference counting.
using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
using IID = GUID;
bool operator==(const GUID& a, const GUID& b);

struct IUnknown {
    virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};
extern const IID IID_IUnknown;

// Storage of an embedded object.
struct IStorage : IUnknown {
protected:
    ~IStorage() = default;
};
extern const IID IID_IStorage;
// A new, empty storage held in memory (the caller releases it); null and
// E_OUTOFMEMORY when none can be made.
HRESULT CreateMemoryStorage(IStorage** storage);

// The control's embedded-object interface (GetIRichEditOle).
struct IRichEditOle : IUnknown {
    // The number of embedded objects in the text (the control keeps none).
    virtual LONG GetObjectCount() = 0;

protected:
    ~IRichEditOle() = default;
};
extern const IID IID_IRichEditOle;

// What the control asks its container about embedded objects
// (SetOLECallback). Pointer arguments the program never looks into are
// untyped.
struct IRichEditOleCallback : IUnknown {
    virtual HRESULT GetNewStorage(IStorage** storage) = 0;
    virtual HRESULT GetInPlaceContext(void** frame, void** doc, void* frameInfo) = 0;
    virtual HRESULT ShowContainerUI(BOOL show) = 0;
    virtual HRESULT QueryInsertObject(const GUID* clsid, IStorage* storage, LONG cp) = 0;
    virtual HRESULT DeleteObject(void* oleObject) = 0;
    virtual HRESULT QueryAcceptData(void* dataObject, UINT* format, DWORD reco, BOOL really, void* metaPict) = 0;
    virtual HRESULT ContextSensitiveHelp(BOOL enterMode) = 0;
    virtual HRESULT GetClipboardData(CHARRANGE* range, DWORD reco, void** dataObject) = 0;
    virtual HRESULT GetDragDropEffect(BOOL drag, DWORD keyState, DWORD* effect) = 0;
    virtual HRESULT GetContextMenu(WORD selectionType, void* oleObject, CHARRANGE* range, void** menu) = 0;

protected:
    ~IRichEditOleCallback() = default;
};
extern const IID IID_IRichEditOleCallback;

class CRichEditCtrl : public CWnd {
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    // The most bytes StreamIn asks its callback for at a time.
    static constexpr LONG kStreamPieceSize = 4096;

    CRichEditCtrl();
    ~CRichEditCtrl() override;

    // A child control (WS_CHILD is added); ES_READONLY, WS_VSCROLL and
    // WS_HSCROLL as for an edit.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT nID);

    // Pulls the whole stream and replaces the text with it (with
    // SFF_SELECTION: the selection). SF_RTF reads RTF, and reads a stream
    // that does not start with "{\rtf" as plain text; SF_TEXT reads plain
    // Windows-1252 text (CR LF or LF end a paragraph). Answers the number of
    // characters read; the caret goes to the start.
    LONG StreamIn(int nFormat, EDITSTREAM& es);

    // The background: the colour, or the system's window colour when
    // useSysColor. Answers the previous colour.
    COLORREF SetBackgroundColor(BOOL useSysColor, COLORREF color);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    DWORD GetEventMask() const { return m_dwEventMask; }
    DWORD SetEventMask(DWORD mask);   // answers the previous mask

    // The text: length in positions (see above) and the plain text, in
    // which each paragraph ends in CR LF except the last.
    LONG GetTextLength() const;
    CString GetText() const;

    // Lines as laid out; LineIndex: the position a line starts at (-1: the
    // caret's line; -1 answered past the last line); LineFromChar: the line
    // of a position; LineLength: characters in the line of a position.
    int GetLineCount() const;
    int GetFirstVisibleLine() const;
    int LineIndex(int nLine = -1) const;
    int LineFromChar(int nIndex) const;
    int LineLength(int nLine = -1) const;
    // Scrolls by lines (positive: down, towards the end of the text); the
    // horizontal part is accepted for the callers' sake.
    void LineScroll(int nLines, int nChars = 0);
    // The top-left corner of the character at a position in client
    // coordinates (the end of the text: just after its last character).
    CPoint GetCharPos(long lChar) const;
    // A line's top in client coordinates and its height; FALSE past the
    // last line.
    BOOL GetLineExtent(int nLine, int* top, int* height) const;
    // The formatting rectangle: the client area less the text's margins.
    void GetRect(RECT* rect) const;

    // Scroll state of the vertical bar (SB_VERT) in pixels: the range is
    // 0 .. text height - 1 (0 .. 0 with no text), the position is the text
    // line shown at the client area's top. FALSE / 0 for SB_HORZ.
    int GetScrollPos(int nBar) const;
    BOOL GetScrollRange(int nBar, int* minPos, int* maxPos) const;
    // The size of a page (the client height) for SB_VERT.
    int GetScrollPage(int nBar) const;
    // TRUE while the vertical scroll bar shows (the text is taller than
    // the client area).
    BOOL IsVScrollBarShown() const;

    // Finds lpstrText in chrg (cpMax -1: to the end): the first match
    // with FR_DOWN, else the last. FR_MATCHCASE compares case,
    // FR_WHOLEWORD wants no letter, digit or '_' on either side of the
    // match. Answers the match's start (chrgText is set) or -1.
    long FindText(DWORD dwFlags, FINDTEXTEX* ft) const;
    // The selection; end -1 (or start 0, end -1) reaches the end of the
    // text, start -1 removes the selection.
    void SetSel(long nStartChar, long nEndChar);
    void SetSel(CHARRANGE& cr) { SetSel(cr.cpMin, cr.cpMax); }
    void GetSel(long& nStartChar, long& nEndChar) const;
    void GetSel(CHARRANGE& cr) const;
    // Replaces the selection by plain text in the format of its first
    // character (inserts at the caret when nothing is selected). Read-only
    // does not stop the program.
    void ReplaceSel(const char* newText, BOOL bCanUndo = FALSE);

    // The format of the selection's first character (of the character
    // before the caret with no selection); the members dwMask names.
    DWORD GetSelectionCharFormat(CHARFORMAT& cf) const;
    BOOL SetSelectionCharFormat(CHARFORMAT& cf);

    // Sends EN_REQUESTRESIZE when the event mask asks for it.
    void RequestResize();

    // The control's embedded-object interface, with a reference the
    // caller releases; the callback the control asks about embedded
    // objects (it holds a reference until the window goes; a class that
    // holds the callback as a member sets null in its destructor, which
    // works also without a window).
    IRichEditOle* GetIRichEditOle() const;
    BOOL SetOLECallback(IRichEditOleCallback* callback);
    IRichEditOleCallback* GetOLECallback() const { return m_pCallback; }

    // The Qt document that holds the text, for the importer and for tests.
    QTextDocument* GetDocument() const;

protected:
    // A notification the control is about to send its parent (a
    // WM_COMMAND code, or EN_REQUESTRESIZE with its record); TRUE keeps it
    // from the parent. Nothing is kept here.
    virtual BOOL OnOwnNotify(UINT code, NMHDR* record);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The default handling: a press takes the focus and lets the widget
    // select, keys let the widget move the caret, WM_VSCROLL scrolls (code
    // in the low word, a thumb position in the high word) and tells the
    // parent (EN_VSCROLL).
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    friend class CRichEditWidgetAccess;
    void Notify(UINT code);
    void NotifyRequestResize();
    void ScrollFromCode(UINT code, int thumb);
    struct OleObject;

    DWORD m_dwEventMask = ENM_NONE;
    COLORREF m_crBackground = CLR_DEFAULT;
    IRichEditOleCallback* m_pCallback = nullptr;
    OleObject* m_pOle = nullptr;
    bool m_bScrollFromWidget = false;
};
