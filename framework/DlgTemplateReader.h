#pragma once
// CDlgTemplateReader: opens a dialog template resource so that a form view
// can measure it (GetTemplate().GetSizeInPixels). The template stays loaded
// for the reader's life.
#include "platform/base/Types.h"
#include "platform/ui/dialogs/DialogTemplate.h"

class CDlgTemplateReader {
public:
    // Loads the template of that number; IsLoaded tells whether there is one.
    explicit CDlgTemplateReader(UINT templateId);
    virtual ~CDlgTemplateReader();
    CDlgTemplateReader(const CDlgTemplateReader&) = delete;
    CDlgTemplateReader& operator=(const CDlgTemplateReader&) = delete;

    BOOL IsLoaded() const { return m_pTemplate != nullptr; }
    // TRUE for a template of the extended form. The program's templates
    // all have the one form of the resource tables, so this is FALSE.
    BOOL IsExtended() const { return m_bExtended; }
    UINT GetTemplateId() const { return m_nTemplateId; }

    CDialogTemplate& GetTemplate() { return m_dlgTemplate; }
    const CDialogTemplate& GetTemplate() const { return m_dlgTemplate; }
    // The loaded template's table; null when there is none.
    const DialogTemplate* GetTemplateData() const { return m_pTemplate; }

    // The template's size in pixels; (0, 0) when nothing was loaded.
    CSize GetSizeInPixels() const;

private:
    CDialogTemplate m_dlgTemplate;
    BOOL m_bExtended = FALSE;
    const DialogTemplate* m_pTemplate = nullptr;
    UINT m_nTemplateId;
};
