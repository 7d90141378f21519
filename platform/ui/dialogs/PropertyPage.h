#pragma once
// CPropertyPage: one page of a property sheet (PropertySheet.h), a child
// dialog of the sheet made from its dialog template when the sheet first
// shows it. The page's record says where its template comes from (the
// resources by number, or a template held in memory: PSP_DLGINDIRECT) and
// its title (GetTitle). Whatever style the template has, the page is made as
// a child window without caption or border.
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr DWORD PSP_DLGINDIRECT = 0x0001;

struct PROPSHEETPAGE {
    DWORD dwFlags = 0;
    UINT nIDTemplate = 0;
    const DialogTemplate* pResource = nullptr;   // with PSP_DLGINDIRECT
    CString strTitle;
};

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    ~CPropertyPage() override;

    PROPSHEETPAGE m_psp;

    // The caption string given to the constructor, else the template's
    // caption.
    CString GetTitle() const;

    // The sheet is about to show the page (TRUE lets it) or to leave it
    // (TRUE lets it; the base takes the controls' values in).
    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();

    // Makes the page's window, hidden, as a child of the sheet from that
    // record; FALSE when it has no template or the window failed.
    BOOL CreatePage(const PROPSHEETPAGE& record, CWnd* sheet);
    // The template the record names; null when there is none.
    static const DialogTemplate* TemplateOf(const PROPSHEETPAGE& record);

private:
    DialogTemplate m_childTemplate{};
};
