#include "app/screens/MultiDocTemplateEx.h"

#include "app/AccountDoc.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplateEx, CMultiDocTemplate)

CMultiDocTemplateEx::CMultiDocTemplateEx(UINT nIDResource, const CRuntimeClass* frameClass,
                                         const CRuntimeClass* viewClass)
    : CMultiDocTemplate(nIDResource, RUNTIME_CLASS(CAccountDoc), frameClass, viewClass)
{
}

CMultiDocTemplateEx::~CMultiDocTemplateEx() = default;

void CMultiDocTemplateEx::SwapViewClass(const CRuntimeClass* viewClass)
{
    m_pSavedViewClass = m_pViewClass;
    m_pViewClass = viewClass;
}

void CMultiDocTemplateEx::RestoreViewClass()
{
    // Without a swap there is nothing to put back: the template keeps its
    // own view class rather than losing it.
    if (!m_pSavedViewClass)
        return;
    m_pViewClass = m_pSavedViewClass;
    m_pSavedViewClass = nullptr;
}
