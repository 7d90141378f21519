#include "platform/ui/dialogs/PropertyPage.h"

#include "platform/base/ResourceTables.h"
#include "platform/ui/dialogs/DialogItems.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage() = default;

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption)
{
    m_nIDTemplate = nIDTemplate;
    m_psp.nIDTemplate = nIDTemplate;
    if (nIDCaption)
        m_psp.strTitle = LoadResourceString(nIDCaption);
}

CString CPropertyPage::GetTitle() const
{
    if (!m_psp.strTitle.IsEmpty())
        return m_psp.strTitle;
    const DialogTemplate* tmpl = TemplateOf(m_psp);
    return CString(tmpl && tmpl->caption ? tmpl->caption : "");
}

CPropertyPage::~CPropertyPage() = default;

BOOL CPropertyPage::OnSetActive() { return TRUE; }

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

const DialogTemplate* CPropertyPage::TemplateOf(const PROPSHEETPAGE& record)
{
    if (record.dwFlags & PSP_DLGINDIRECT)
        return record.pResource;
    return FindDialogTemplate(record.nIDTemplate);
}

BOOL CPropertyPage::CreatePage(const PROPSHEETPAGE& record, CWnd* sheet)
{
    const DialogTemplate* tmpl = TemplateOf(record);
    if (!tmpl || !sheet)
        return FALSE;
    m_childTemplate = *tmpl;
    m_childTemplate.style = (tmpl->style & ~(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME)) | WS_CHILD;
    return CreateIndirect(&m_childTemplate, sheet);
}
