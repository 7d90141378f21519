#pragma once
// CPropertyPagePlus: the base of every page of the program's tabbed
// screens. A page paints grey; its edit controls and list boxes are white.
// Each page keeps the font of its own dialog template.
#include <memory>

#include "platform/ui/dialogs/PropertyPage.h"

class CPropertyPagePlus : public CPropertyPage {
    DECLARE_DYNCREATE(CPropertyPagePlus)
public:
    CPropertyPagePlus();
    CPropertyPagePlus(UINT nIDTemplate, UINT nIDCaption);
    ~CPropertyPagePlus() override;

    // Hands the page's template to the sheet in memory: the record then
    // points to a copy the page holds (made from the resource, or from the
    // template the record pointed to), and a copy held from an earlier
    // build is let go. A record whose template cannot be found is left
    // alone.
    void PrepareTemplate(PROPSHEETPAGE& record);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<DialogTemplate> m_pHeldTemplate;
};
