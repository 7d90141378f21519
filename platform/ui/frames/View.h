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
#include "platform/base/Document.h"
#include "platform/ui/core/Wnd.h"

class CDC;
class CFrameWnd;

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
