#pragma once
// CView: a window that shows a document inside a frame. It is attached to
// its document (the document lists it, GetDocument answers it) from the
// frame's CreateView until the view's window is destroyed; when the last
// view of a document with auto-delete on is detached, the document is
// deleted (CDocument::RemoveView). Views are heap objects that delete
// themselves after their window is destroyed, unless m_bAutoDelete was
// cleared.
//
// WM_INITIALUPDATE runs OnInitialUpdate (by default OnUpdate, which
// invalidates the view); WM_PAINT draws with OnDraw through a CPaintDC.
// The frame tells its views about activation (OnActivateView) and about
// the frame's own activation (OnActivateFrame).
//
// Printing: OnFilePrint is the framework's print command; a view that
// prints maps ID_FILE_PRINT to it (ON_COMMAND(ID_FILE_PRINT,
// CView::OnFilePrint)) or calls it. The loop: OnPreparePrinting (which
// calls DoPreparePrinting to get the printer; FALSE ends the job before
// it starts), OnBeginPrinting, then for each page from the first:
// OnPrepareDC (which may clear the info's m_bContinuePrinting: the job
// ends before that page), the page starts, OnPrint, the page ends; finally
// OnEndPrinting and the end of the document.
#include "platform/base/Document.h"
#include "platform/ui/core/Wnd.h"

class CDC;
class CFrameWnd;
class CPrintInfo;

class CView : public CWnd, public IDocumentView {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // Detaches the view from its document and attaches it to doc (null:
    // no document). The old document may go (auto-delete).
    void SetDocument(CDocument* doc);

    // IDocumentView: the document changed; invalidates the view.
    void OnUpdate(IDocumentView* sender, LPARAM hint, CObject* hintObject) override;
    const CRuntimeClass* GetViewClass() const override { return GetRuntimeClass(); }

    // The first update after the frame made the view (WM_INITIALUPDATE).
    virtual void OnInitialUpdate();
    // Draws the view (from WM_PAINT); the base draws nothing.
    virtual void OnDraw(CDC* dc);
    // bActivate: this view became (TRUE) or stopped being (FALSE) its
    // frame's active view; activated and deactivated are the views
    // concerned (the same view when the frame itself was reactivated).
    virtual void OnActivateView(BOOL bActivate, CView* activated, CView* deactivated);
    // The view's frame was activated (WA_ACTIVE) or deactivated
    // (WA_INACTIVE).
    virtual void OnActivateFrame(UINT nState, CFrameWnd* frame);

    // The print protocol (see above). The base OnPreparePrinting answers
    // DoPreparePrinting's result; the base OnPrepareDC lets a job whose
    // last page is unknown print its first page only; the base OnPrint
    // draws the view (OnDraw); the others do nothing.
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    // info is null when the DC is not a printer's.
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    // Prepares the printer of the job: the desktop's default printer (or
    // the installation's PDF folder; PrintDestination.h), without a print
    // dialog. With none, tells the user so and answers FALSE.
    BOOL DoPreparePrinting(CPrintInfo* info);
    // The print command: runs the loop.
    void OnFilePrint();

    // TRUE once WM_INITIALUPDATE has reached the view.
    BOOL HasHadInitialUpdate() const { return m_bInitialUpdateDone; }

    BOOL m_bAutoDelete = TRUE;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs);
    void OnDestroy();
    void OnPaint();
    LRESULT OnInitialUpdateMsg(WPARAM wParam, LPARAM lParam);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

    CDocument* m_pDocument = nullptr;

private:
    BOOL m_bInitialUpdateDone = FALSE;
};
