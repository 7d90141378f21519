#pragma once
// CDialogTemplate: a dialog template of the program's resources, loaded by
// its number, that can tell its font and its size in pixels (the size of
// the dialog's client area: the template's width and height in dialog
// units converted with the base units of the template's font).
#include "platform/base/ResourceTables.h"
#include "platform/base/Size.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/ui/dialogs/DialogUnits.h"

// Dialog styles (the low word of a template's style).
constexpr DWORD DS_ABSALIGN = 0x0001;
constexpr DWORD DS_SYSMODAL = 0x0002;
constexpr DWORD DS_3DLOOK = 0x0004;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;
constexpr DWORD DS_CONTEXTHELP = 0x2000;

class CDialogTemplate {
public:
    CDialogTemplate() = default;
    // Holds that template (not copied: resource tables are constant).
    explicit CDialogTemplate(const DialogTemplate* tmpl) : m_pTemplate(tmpl) {}

    // Loads the dialog template of that number from the registered
    // resources; FALSE (and nothing held) when there is none.
    BOOL Load(UINT id);
    // Forgets the template.
    void Unload() { m_pTemplate = nullptr; }

    // The template, null when none is loaded.
    const DialogTemplate* GetTemplate() const { return m_pTemplate; }
    BOOL IsLoaded() const { return m_pTemplate ? TRUE : FALSE; }

    // The size of the dialog's client area in pixels; FALSE (size left
    // alone) without a template.
    BOOL GetSizeInPixels(CSize* size) const;
    // The template's font face and point size; a template without a font
    // answers 8-point "MS Sans Serif". FALSE without a template.
    BOOL GetFont(CString& faceName, WORD& pointSize) const;
    // The base units of the template's font.
    DialogBaseUnits GetBaseUnits() const;

private:
    const DialogTemplate* m_pTemplate = nullptr;
};
