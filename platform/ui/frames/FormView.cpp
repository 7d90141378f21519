/*
 * Turns a dialog template into a scrolling view. OnCreate makes the font, then the controls, then
 * sets the scroll sizes; OnInitialUpdate later fills the controls through UpdateData, which runs
 * the DoDataExchange of the derived class.
 */
#include "platform/ui/frames/FormView.h"

#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/dialogs/DialogTemplate.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

// Makes the form's controls from its template.
BOOL MakeFormControls(CWnd* form, const DialogTemplate& tmpl, CFont* font)
{
    return CreateDialogControls(form, tmpl, font);
}

}   // namespace

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

CFormView::~CFormView() = default;

int CFormView::OnCreate(LPCREATESTRUCT cs)
{
    if (CScrollView::OnCreate(cs) == -1)
        return -1;
    CDialogTemplate tmpl;
    if (m_nIDTemplate == 0 || !tmpl.Load(m_nIDTemplate))
        return 0;   // a form without a template has no controls
    CString face;
    WORD points = 8;
    // CreatePointFont takes tenths of a point, so 8 points are passed as 80. A font that already
    // exists is kept, and without one the controls are given null.
    if (tmpl.GetFont(face, points) && !m_font.GetSafeHandle())
        m_font.CreatePointFont(points * 10, face);
    // Controls that cannot be made stop the creation of the view, unlike a missing template.
    if (!MakeFormControls(this, *tmpl.GetTemplate(), m_font.GetSafeHandle() ? &m_font : nullptr))
        return -1;
    CSize size;
    if (tmpl.GetSizeInPixels(&size))
        SetScrollSizes(MM_TEXT, size);
    return 0;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

BOOL CFormView::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    // DoDataExchange gives up by throwing Failure, which ends here as FALSE; fields exchanged
    // before it keep their new values.
    try {
        DoDataExchange(&dx);
    } catch (const CDataExchange::Failure&) {
        return FALSE;
    }
    return TRUE;
}

void CFormView::DoDataExchange(CDataExchange*) {}
