#include "platform/ui/frames/View.h"

#include <memory>
#include <string>

#include "platform/base/MessageBox.h"
#include "platform/ui/draw/PaintDC.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/DocTemplate.h"
#include "platform/ui/frames/FrameWnd.h"
#include "platform/ui/print/PrintDestination.h"
#include "platform/ui/print/PrintInfo.h"
#include "platform/ui/print/PrinterDC.h"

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

namespace {

constexpr const char kPrintFailedMessage[] = "The report could not be printed. Check the printer and print again.";

}   // namespace

BOOL CView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo* info)
{
    // Without a known last page only the first page is printed.
    if (info)
        info->m_bContinuePrinting = info->GetMaxPage() != CPrintInfo::kUnknownMaxPage || info->m_nCurPage == 1;
}

void CView::OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* info)
{
    if (!info)
        return FALSE;
    // There is no print dialog: the job always goes to the default
    // printer, whether or not the preview switch asks for that.
    std::string problem;
    std::unique_ptr<CPrinterDC> printer = OpenDefaultPrinter(&problem);
    if (!printer) {
        AfxMessageBox(problem.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    info->SetPrinter(std::move(printer));
    return TRUE;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    if (!OnPreparePrinting(&info) || !info.GetPrinter())
        return;
    std::unique_ptr<CPrinterDC> dc = info.TakePrinter();
    CString docName;
    if (m_pDocument)
        docName = m_pDocument->GetTitle();
    if (dc->StartDoc(docName) <= 0) {
        AfxMessageBox(kPrintFailedMessage, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    OnBeginPrinting(dc.get(), &info);
    bool failed = false;
    for (info.m_nCurPage = info.GetMinPage(); info.m_nCurPage <= info.GetMaxPage(); ++info.m_nCurPage) {
        info.m_bContinuePrinting = TRUE;
        OnPrepareDC(dc.get(), &info);
        if (!info.m_bContinuePrinting)
            break;
        info.m_rectDraw.SetRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
        if (dc->StartPage() <= 0) {
            failed = true;
            break;
        }
        OnPrint(dc.get(), &info);
        if (dc->EndPage() <= 0) {
            failed = true;
            break;
        }
    }
    OnEndPrinting(dc.get(), &info);
    if (failed)
        dc->AbortDoc();
    if (failed || dc->EndDoc() <= 0)
        AfxMessageBox(kPrintFailedMessage, MB_OK | MB_ICONEXCLAMATION);
}
