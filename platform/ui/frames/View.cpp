#include "platform/ui/frames/View.h"

#include "platform/ui/draw/PaintDC.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/DocTemplate.h"
#include "platform/ui/frames/FrameWnd.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMsg)
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView()
{
    // A view deleted without its window going first still leaves its
    // document.
    SetDocument(nullptr);
}

void CView::SetDocument(CDocument* doc)
{
    if (doc == m_pDocument)
        return;
    CDocument* old = m_pDocument;
    m_pDocument = doc;
    if (doc)
        doc->AddView(this);
    if (!old)
        return;
    // The document goes with its last view when its auto-delete is on;
    // the templates let go of it first.
    if (old->m_bAutoDelete && old->GetViews().size() == 1 && old->GetViews().front() == this)
        CDocTemplate::ForgetDocument(old);
    old->RemoveView(this);
}

void CView::OnUpdate(IDocumentView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnDraw(CDC*) {}

void CView::OnActivateView(BOOL, CView*, CView*) {}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    return CWnd::PreCreateWindow(cs);
}

int CView::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    if (const auto* context = static_cast<const CCreateContext*>(cs->lpCreateParams); context && context->m_pCurrentDoc)
        SetDocument(context->m_pCurrentDoc);
    return 0;
}

void CView::OnDestroy()
{
    if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    // Detached after the window has gone, so that a document deleted with
    // its last view is never reached from the view's own messages.
    SetDocument(nullptr);
    if (m_bAutoDelete)
        delete this;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

LRESULT CView::OnInitialUpdateMsg(WPARAM, LPARAM)
{
    m_bInitialUpdateDone = TRUE;
    OnInitialUpdate();
    return 0;
}
