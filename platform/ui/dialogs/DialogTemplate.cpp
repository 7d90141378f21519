/*
 * Holds one resource template by pointer and answers its pixel size and font, leaving the unit
 * arithmetic to the DialogUnits functions.
 */
#include "platform/ui/dialogs/DialogTemplate.h"

BOOL CDialogTemplate::Load(UINT id)
{
    m_pTemplate = FindDialogTemplate(id);
    return m_pTemplate ? TRUE : FALSE;
}

BOOL CDialogTemplate::GetSizeInPixels(CSize* size) const
{
    if (!m_pTemplate || !size)
        return FALSE;
    const DialogBaseUnits units = GetBaseUnits();
    size->cx = DialogUnitsToPixelsX(units, m_pTemplate->cx);
    size->cy = DialogUnitsToPixelsY(units, m_pTemplate->cy);
    return TRUE;
}

BOOL CDialogTemplate::GetFont(CString& faceName, WORD& pointSize) const
{
    if (!m_pTemplate)
        return FALSE;
    // The size counts only together with a face name: a template with 10 points but no name still
    // answers 8.
    const bool named = m_pTemplate->fontName && *m_pTemplate->fontName;
    faceName = named ? m_pTemplate->fontName : "MS Sans Serif";
    pointSize = static_cast<WORD>(named && m_pTemplate->pointSize > 0 ? m_pTemplate->pointSize : 8);
    return TRUE;
}

DialogBaseUnits CDialogTemplate::GetBaseUnits() const
{
    // A null name and size 0 select the default font's units.
    if (!m_pTemplate)
        return GetDialogBaseUnits(nullptr, 0);
    return GetDialogBaseUnits(*m_pTemplate);
}
