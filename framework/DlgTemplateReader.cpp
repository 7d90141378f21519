/*
 * Holds a dialog template from constructor to destructor; after a failed load the template pointer
 * stays null, which is what IsLoaded tests.
 */
#include "framework/DlgTemplateReader.h"

CDlgTemplateReader::CDlgTemplateReader(UINT templateId) : m_nTemplateId(templateId)
{
    if (m_dlgTemplate.Load(templateId))
        m_pTemplate = m_dlgTemplate.GetTemplate();
}

CDlgTemplateReader::~CDlgTemplateReader()
{
    m_pTemplate = nullptr;
    m_dlgTemplate.Unload();
}

CSize CDlgTemplateReader::GetSizeInPixels() const
{
    CSize size(0, 0);
    m_dlgTemplate.GetSizeInPixels(&size);
    return size;
}
