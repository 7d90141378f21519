/*
 * Feeds RTF from a string or a file into a rich edit control and then shuts the user out of
 * everything but scrolling. CreateFromPlaceholder runs the whole path: it creates the window,
 * stores the owner view and loads the text through LoadRtfFile or SetRtfText, which both stream it
 * in and end in FinishLoad. The window must exist before text is loaded, because OnCreate hooks up
 * the OLE callback that answers for objects embedded in the RTF. That callback is a part of the
 * control and counts its references in the control's own counter.
 */
#include "framework/RichTextCtrl.h"

#include <QAbstractScrollArea>
#include <algorithm>
#include <cstring>
#include <string>

#include "app/AppPaths.h"
#include "framework/FormViewEx.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/desktop/Cursor.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

BEGIN_MESSAGE_MAP(CRichTextCtrl, CRichEditCtrl)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_MESSAGE(WM_MBUTTONDOWN, OnMButtonDown)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_VSCROLL, OnVScroll)
    ON_MESSAGE(WM_ERASEBKGND, OnEraseBkgnd)
END_MESSAGE_MAP()

const char* const CRichTextCtrl::kFileErrorRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss MS Sans Serif;}}\\pard\\plain\\f0\\fs20 "
    "Error reading the introduction text file.  Re-install the program to correct the problem.\\par }";

namespace {

// The colour of a shared colour index, without the palette-relative flag.
COLORREF SharedColor(int index)
{
    // An index outside the table falls back to white, so no caller's value reads past the array.
    if (index < 0 || index >= STOCK_COLOR_COUNT)
        index = SC_WHITE;
    // The mask keeps the low 24 bits, so 0x02FF8000 becomes 0x00FF8000.
    return g_StockColors[index] & 0x00FFFFFFu;
}

// A reading position over a string it does not own; the string must live until StreamIn returns.
struct TextSource {
    const std::string* text;
    std::size_t pos;
};

// Stream callback: StreamIn calls it again and again until it delivers zero bytes. A text of 10000
// bytes asked for in pieces of 4096 goes out as 4096, 4096, 1808 and then 0. The return value 0
// means no error, not the end of the text.
DWORD ReadText(DWORD_PTR cookie, BYTE* buffer, LONG cb, LONG* pcb)
{
    auto* source = reinterpret_cast<TextSource*>(cookie);
    const std::size_t left = source->text->size() - source->pos;
    // A negative request is raised to 0 before the conversion to an unsigned type, where it would
    // turn into a huge count.
    const std::size_t count = std::min(left, static_cast<std::size_t>(std::max(cb, 0)));
    std::memcpy(buffer, source->text->data() + source->pos, count);
    source->pos += count;
    *pcb = static_cast<LONG>(count);
    return 0;
}

DWORD ReadFile(DWORD_PTR cookie, BYTE* buffer, LONG cb, LONG* pcb)
{
    auto* file = reinterpret_cast<CFile*>(cookie);
    // No exception may travel through the control that makes this call, so a failed read becomes
    // zero bytes and a nonzero result, which ends the streaming.
    try {
        *pcb = static_cast<LONG>(file->Read(buffer, static_cast<UINT>(std::max(cb, 0))));
    } catch (...) {
        *pcb = 0;
        return 1;
    }
    return 0;
}

}   // namespace

CRichTextCtrl::CRichTextCtrl() = default;

CRichTextCtrl::~CRichTextCtrl()
{
    // The callback is a member of this object: the base class would
    // release it only after this object's part is gone.
    if (GetOLECallback() == &m_xRichEditOleCallback)
        SetOLECallback(nullptr);
    // Gives back the reference held since OnCreate; the pointer is still null when the window was
    // never created.
    if (m_pRichEditOle) {
        m_pRichEditOle->Release();
        m_pRichEditOle = nullptr;
    }
}

BOOL CRichTextCtrl::Create(const RECT& rect, CWnd* parent, int)
{
    return CRichEditCtrl::Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_READONLY | ES_MULTILINE, rect, parent, 0);
}

int CRichTextCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base goes first, since the calls below need a working control; -1 makes the creation
    // fail.
    if (CRichEditCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The new events are added to those already asked for. ENM_SCROLL brings the EN_VSCROLL that
    // OnOwnNotify takes in.
    SetEventMask(GetEventMask() | ENM_REQUESTRESIZE | ENM_SCROLL);
    SetOLECallback(&m_xRichEditOleCallback);
    // If the same object is created a second time, the interface of the first window is released
    // before it is overwritten.
    if (m_pRichEditOle)
        m_pRichEditOle->Release();
    m_pRichEditOle = GetIRichEditOle();
    // The widget's own pointer over text is the I-beam; this control shows
    // the arrow everywhere.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(GetWidget()))
        area->viewport()->setCursor(Qt::ArrowCursor);
    return 0;
}

void CRichTextCtrl::FinishLoad(int colorIndex)
{
    // The flag is only set here, not cleared: it stays on when a later text comes with another
    // colour.
    if (colorIndex == SC_LT_GREEN)
        m_bOwnerPalette = TRUE;
    // FALSE means the given colour counts, not the system's window colour.
    SetBackgroundColor(FALSE, SharedColor(colorIndex));
    SetReadOnly(TRUE);
}

BOOL CRichTextCtrl::SetRtfText(const char* rtfText, int colorIndex)
{
    // A null text is taken as an empty one. FinishLoad then still sets colour and read-only state,
    // and the result is FALSE because nothing was read.
    const std::string copy = rtfText ? rtfText : "";
    TextSource source{&copy, 0};
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&source), 0, &ReadText};
    const LONG read = StreamIn(SF_RTF, es);
    FinishLoad(colorIndex);
    return read > 0 ? TRUE : FALSE;
}

BOOL CRichTextCtrl::OpenTextFile(const char* fileName, CFile* file)
{
    const CString path = GetSystemPath(fileName ? fileName : "");
    CFileStatus status;
    // Asking for the status first tells a missing file from one that exists but does not open; a
    // folder of that name counts as missing.
    if (!CFile::GetStatus(path.GetString(), status) || status.m_bDirectory) {
        CString message;
        message.Format("Cannot find the text file '%s'.", path.GetString());
        AfxMessageBox(message.GetString());
        return FALSE;
    }
    // Shared: readers of a text nobody writes never turn each other away.
    if (!file || !file->Open(path.GetString(), CFile::modeRead | CFile::shareDenyWrite)) {
        CString message;
        message.Format("Error opening the text file.\r\n%s", path.GetString());
        AfxMessageBox(message.GetString());
        return FALSE;
    }
    return TRUE;
}

// FALSE means that the file did not open. The user has then seen the message of OpenTextFile, and
// the control keeps its former text and colour.
BOOL CRichTextCtrl::LoadRtfFile(const char* fileName, int colorIndex)
{
    CFile file;
    if (!OpenTextFile(fileName, &file))
        return FALSE;
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&file), 0, &ReadFile};
    StreamIn(SF_RTF, es);
    file.Close();
    FinishLoad(colorIndex);

    // From the first line, the bar at the top.
    SetSel(0, 0);
    LineScroll(-GetFirstVisibleLine());
    // Changing the first character's size makes the control lay the text
    // out again.
    SetSel(0, 1);
    // The height goes up by a quarter and back, for instance 240, 300, 240, so the text looks as
    // before. Cutting the mask down to CFM_SIZE leaves the character's other attributes alone.
    CHARFORMAT cf{};
    cf.cbSize = sizeof cf;
    GetSelectionCharFormat(cf);
    const LONG height = cf.yHeight;
    cf.dwMask = CFM_SIZE;
    cf.yHeight = height * 125 / 100;
    SetSelectionCharFormat(cf);
    cf.yHeight = height;
    SetSelectionCharFormat(cf);
    SetSel(0, 0);
    return TRUE;
}

void CRichTextCtrl::CreateFromPlaceholder(CWnd* dialog, const char* rtfText, int colorIndex, CFormViewEx* ownerView,
                                          const char* fileName, int flag)
{
    CWnd* placeholder = dialog ? dialog->GetDlgItem(static_cast<int>(kPlaceholderId)) : nullptr;
    // Without a dialog or a placeholder the control is still created, on this empty rectangle.
    RECT rect{0, 0, 0, 0};
    if (placeholder) {
        // The rectangle comes in screen coordinates, while Create expects those of the parent's
        // client area.
        placeholder->GetWindowRect(&rect);
        dialog->ScreenToClient(&rect);
    }
    Create(rect, dialog, flag);
    // Stored before the text is loaded: loading may set the palette flag, and OnEraseBkgnd needs
    // the view as well.
    m_pOwnerView = ownerView;
    // A file name wins over rtfText, which is then not used at all.
    if (fileName) {
        if (!LoadRtfFile(fileName, colorIndex))
            SetRtfText(kFileErrorRtf, colorIndex);
    } else {
        SetRtfText(rtfText, colorIndex);
    }
    if (placeholder)
        placeholder->ShowWindow(SW_HIDE);
}

int CRichTextCtrl::GetMoreTextShowCmd()
{
    RECT client;
    GetClientRect(&client);
    const int count = GetLineCount();
    // Lines scrolled off above the top do not matter. A line's height is the distance to the next
    // line's top; the last line has no next one and is measured by itself. With the client bottom
    // at 200, a line at 190 that is 16 high ends at 206 and gives SW_SHOW, while one ending
    // exactly at 200 still fits.
    for (int line = GetFirstVisibleLine(); line < count; ++line) {
        const int top = GetCharPos(LineIndex(line)).y;
        int height = 0;
        if (line + 1 < count)
            height = GetCharPos(LineIndex(line + 1)).y - top;
        else
            GetLineExtent(line, nullptr, &height);
        if (top + height > client.bottom)
            return SW_SHOW;
    }
    return SW_HIDE;
}

void CRichTextCtrl::ReplaceText(const char* find, const char* replacement)
{
    FINDTEXTEX ft{};
    // From 0 to -1 is the whole text, wherever the selection stands.
    ft.chrg = CHARRANGE{0, -1};
    ft.lpstrText = find;
    // A match at the very start has position 0, so only a negative result means not found. A null
    // replacement deletes the match.
    if (FindText(FR_DOWN, &ft) >= 0) {
        SetSel(ft.chrgText.cpMin, ft.chrgText.cpMax);
        ReplaceSel(replacement ? replacement : "");
    }
    SetSel(0, 0);
}

// The user can neither select, nor place a caret, nor take the focus.
void CRichTextCtrl::OnLButtonDown(UINT, CPoint) {}
void CRichTextCtrl::OnLButtonDblClk(UINT, CPoint) {}
void CRichTextCtrl::OnRButtonDown(UINT, CPoint) {}
LRESULT CRichTextCtrl::OnMButtonDown(WPARAM, LPARAM) { return 0; }
// The key is not passed on to the base class, so the arrow and page keys do not scroll the text
// either.
void CRichTextCtrl::OnKeyDown(UINT, UINT, UINT) {}
void CRichTextCtrl::OnChar(UINT, UINT, UINT) {}

BOOL CRichTextCtrl::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

LRESULT CRichTextCtrl::OnVScroll(WPARAM, LPARAM)
{
    // The scrolling is done first, and the notice is posted rather than sent, so the parent finds
    // the new position when it asks GetMoreTextShowCmd.
    const LRESULT result = Default();
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_CONTENT_CHANGED, 0, 0);
    return result;
}

BOOL CRichTextCtrl::OnOwnNotify(UINT code, NMHDR* record)
{
    // TRUE marks the notification as handled; the parent learns of scrolling through OnVScroll
    // instead.
    if (code == EN_VSCROLL)
        return TRUE;
    return CRichEditCtrl::OnOwnNotify(code, record);
}

LRESULT CRichTextCtrl::OnEraseBkgnd(WPARAM wParam, LPARAM)
{
    // The message's wParam carries the device context as a CDC pointer. The palette has to be in
    // it before Default fills the background.
    if (m_bOwnerPalette && m_pOwnerView)
        m_pOwnerView->SelectViewPalette(reinterpret_cast<CDC*>(wParam));
    return Default();
}

// --- the OLE callback -------------------------------------------------------

HRESULT CRichTextCtrl::XRichEditOleCallback::QueryInterface(const IID& iid, void** object)
{
    if (!object)
        return E_INVALIDARG;
    if (iid == IID_IUnknown || iid == IID_IRichEditOleCallback) {
        *object = static_cast<IRichEditOleCallback*>(this);
        // The pointer handed out counts as a reference, which the receiver gives back through
        // Release.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CRichTextCtrl::XRichEditOleCallback::AddRef() { return ++m_pOwner->m_nRefs; }

// The callback lives inside the control; its count never ends the control.
ULONG CRichTextCtrl::XRichEditOleCallback::Release()
{
    // The count starts at 1 for the control itself and stops there: releases take 3 to 2 to 1, and
    // a further one leaves 1.
    return m_pOwner->m_nRefs > 1 ? --m_pOwner->m_nRefs : m_pOwner->m_nRefs;
}

HRESULT CRichTextCtrl::XRichEditOleCallback::GetNewStorage(IStorage** storage)
{
    if (!storage)
        return E_INVALIDARG;
    // Embedded objects get their storage in memory; whatever the failure was, the control is told
    // that memory ran out.
    return SUCCEEDED(CreateMemoryStorage(storage)) ? S_OK : E_OUTOFMEMORY;
}

HRESULT CRichTextCtrl::XRichEditOleCallback::GetInPlaceContext(void**, void**, void*) { return E_NOTIMPL; }
HRESULT CRichTextCtrl::XRichEditOleCallback::ShowContainerUI(BOOL) { return E_NOTIMPL; }
// S_OK lets an object found in the RTF be inserted; a failure code here would keep it out of the
// text.
HRESULT CRichTextCtrl::XRichEditOleCallback::QueryInsertObject(const GUID*, IStorage*, LONG) { return S_OK; }
HRESULT CRichTextCtrl::XRichEditOleCallback::DeleteObject(void*) { return S_OK; }
HRESULT CRichTextCtrl::XRichEditOleCallback::QueryAcceptData(void*, UINT*, DWORD, BOOL, void*) { return E_NOTIMPL; }
HRESULT CRichTextCtrl::XRichEditOleCallback::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }
HRESULT CRichTextCtrl::XRichEditOleCallback::GetClipboardData(CHARRANGE*, DWORD, void**) { return E_NOTIMPL; }
HRESULT CRichTextCtrl::XRichEditOleCallback::GetDragDropEffect(BOOL, DWORD, DWORD*) { return E_NOTIMPL; }
HRESULT CRichTextCtrl::XRichEditOleCallback::GetContextMenu(WORD, void*, CHARRANGE*, void**) { return E_NOTIMPL; }
