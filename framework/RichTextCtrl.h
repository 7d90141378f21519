#pragma once
// CRichTextCtrl: the read-only formatted text of the screens: introduction
// texts, captions over sheets, prompts over pictures, summaries, balloons.
// It takes RTF as text or from a file of the program's system folder,
// paints its background in one of the shared colours (g_StockColors,
// vocabulary/AttrTables.h), ignores mouse presses and keys (the user can neither
// select nor take the focus through it), always shows the arrow cursor,
// and tells its parent when the user scrolls it: WM_CONTENT_CHANGED
// (0, 0) is posted to the parent after each WM_VSCROLL, in place of the
// control's own EN_VSCROLL, so that the screens update their "more text"
// hints.
//
// Background colour 9 (LT_GREEN) is relative to the owner view's palette:
// the owner-palette flag is set, and the view's palette is selected and
// realised before the background is erased. It is used only with an owner
// view.
#include "platform/base/Types.h"
#include "platform/ui/richtext/RichEditCtrl.h"
#include "resources/FrameworkIds.h"

class CFile;
class CFormViewEx;

class CRichTextCtrl : public CRichEditCtrl {
public:
    // The placeholder control whose rectangle CreateFromPlaceholder takes.
    static constexpr UINT kPlaceholderId = IDC_RICH_TEXT_PLACEHOLDER;
    // Shown by CreateFromPlaceholder when the text file cannot be read.
    static const char* const kFileErrorRtf;

    // No OLE interface yet, owner-palette flag off, no owner view.
    CRichTextCtrl();
    // Releases the OLE interface when it was fetched.
    ~CRichTextCtrl() override;

    // The window: WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_READONLY |
    // ES_MULTILINE, control ID 0, at rect in the parent's client
    // coordinates. The flag has no effect.
    BOOL Create(const RECT& rect, CWnd* parent, int flag);

    // Replaces the content by the RTF text, streamed from a private copy
    // in the pieces the control asks for; colour index 9 sets the
    // owner-palette flag. Sets the background to the shared colour of the
    // index and makes the control read-only. TRUE when text was read.
    BOOL SetRtfText(const char* rtfText, int colorIndex);
    // The same from the file of that name in the system folder
    // (OpenTextFile; FALSE when that fails), then shows the text from its
    // first line with the scroll bar at the top and lays it out again.
    BOOL LoadRtfFile(const char* fileName, int colorIndex);
    // Opens the file of that name in the system folder for reading,
    // exclusively. A missing file: "Cannot find the text file '%s'."; a
    // file that cannot be opened: "Error opening the text file.\r\n%s"
    // (full path); then FALSE.
    static BOOL OpenTextFile(const char* fileName, CFile* file);

    // Creates the control on the rectangle of the dialog's control 999,
    // keeps the owner view, shows the file (or, when it cannot be read,
    // kFileErrorRtf) or, without a file name, the RTF text; hides control
    // 999 in every case.
    void CreateFromPlaceholder(CWnd* dialog, const char* rtfText, int colorIndex, CFormViewEx* ownerView,
                               const char* fileName, int flag);

    // SW_SHOW when a line from the first visible one on reaches below the
    // client area, else SW_HIDE.
    int GetMoreTextShowCmd();
    // Replaces the first occurrence of find (any case, any word boundary)
    // by replacement; nothing when it does not occur. The selection goes
    // back to the start.
    void ReplaceText(const char* find, const char* replacement);

    BOOL HasOwnerPalette() const { return m_bOwnerPalette; }
    CFormViewEx* GetOwnerView() const { return m_pOwnerView; }
    void SetOwnerView(CFormViewEx* view) { m_pOwnerView = view; }
    // The OLE interface fetched at creation (no reference added); null
    // before.
    IRichEditOle* GetRichEditOle() const { return m_pRichEditOle; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    LRESULT OnMButtonDown(WPARAM wParam, LPARAM lParam);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    LRESULT OnVScroll(WPARAM wParam, LPARAM lParam);
    LRESULT OnEraseBkgnd(WPARAM wParam, LPARAM lParam);
    // The control's own EN_VSCROLL stays here.
    BOOL OnOwnNotify(UINT code, NMHDR* record) override;

    // Background colour and read-only state after the text came in.
    void FinishLoad(int colorIndex);

    DECLARE_MESSAGE_MAP()

private:
    // The control's questions about embedded objects; reference counts
    // and interface queries go to the control.
    class XRichEditOleCallback : public IRichEditOleCallback {
    public:
        explicit XRichEditOleCallback(CRichTextCtrl* owner) : m_pOwner(owner) {}
        HRESULT QueryInterface(const IID& iid, void** object) override;
        ULONG AddRef() override;
        ULONG Release() override;
        HRESULT GetNewStorage(IStorage** storage) override;
        HRESULT GetInPlaceContext(void** frame, void** doc, void* frameInfo) override;
        HRESULT ShowContainerUI(BOOL show) override;
        HRESULT QueryInsertObject(const GUID* clsid, IStorage* storage, LONG cp) override;
        HRESULT DeleteObject(void* oleObject) override;
        HRESULT QueryAcceptData(void* dataObject, UINT* format, DWORD reco, BOOL really, void* metaPict) override;
        HRESULT ContextSensitiveHelp(BOOL enterMode) override;
        HRESULT GetClipboardData(CHARRANGE* range, DWORD reco, void** dataObject) override;
        HRESULT GetDragDropEffect(BOOL drag, DWORD keyState, DWORD* effect) override;
        HRESULT GetContextMenu(WORD selectionType, void* oleObject, CHARRANGE* range, void** menu) override;

    private:
        CRichTextCtrl* m_pOwner;
    };
    friend class XRichEditOleCallback;

    IRichEditOle* m_pRichEditOle = nullptr;
    BOOL m_bOwnerPalette = FALSE;
    CFormViewEx* m_pOwnerView = nullptr;
    XRichEditOleCallback m_xRichEditOleCallback{this};
    ULONG m_nRefs = 1;   // the control object's own reference count
};
