/*
 * Colours a page and its controls, and gives the sheet an in-memory copy of the page's dialog
 * template. The page owns that copy, so it must outlive the sheet's use of the record.
 */
#include "framework/PropertyPagePlus.h"

#include "framework/StockBrushes.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/draw/Dc.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CPropertyPagePlus, CPropertyPage)

BEGIN_MESSAGE_MAP(CPropertyPagePlus, CPropertyPage)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CPropertyPagePlus::CPropertyPagePlus() = default;

CPropertyPagePlus::CPropertyPagePlus(UINT nIDTemplate, UINT nIDCaption) : CPropertyPage(nIDTemplate, nIDCaption) {}

CPropertyPagePlus::~CPropertyPagePlus() = default;

void CPropertyPagePlus::DoDataExchange(CDataExchange* pDX) { CPropertyPage::DoDataExchange(pDX); }

void CPropertyPagePlus::PrepareTemplate(PROPSHEETPAGE& record)
{
    const DialogTemplate* source = TemplateOf(record);
    if (!source)
        return;
    // Copied before the earlier copy goes: the record may point to it.
    auto copy = std::make_unique<DialogTemplate>(*source);
    // The move below hands over ownership without moving the template itself, so this address
    // stays valid. PSP_DLGINDIRECT makes the record use it instead of a resource ID.
    record.pResource = copy.get();
    record.dwFlags |= PSP_DLGINDIRECT;
    m_pHeldTemplate = std::move(copy);
}

HBRUSH CPropertyPagePlus::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
{
    const int index = (nCtlColor == CTLCOLOR_EDIT || nCtlColor == CTLCOLOR_LISTBOX) ? SC_WHITE : SC_GRAY;
    // The colour behind the text must match the brush, or text would stand on patches.
    if (pDC)
        pDC->SetBkColor(g_StockColors[index]);
    return GetStockBrushes().GetBrushHandle(index);
}
