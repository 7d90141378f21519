/*
 * Turns one line of a category list into a dialog about that category. The constructor looks the
 * text up as a category index and ties each list box to its criteria summary by a shared slot
 * number. OnInitDialog then attaches the controls, fills the lists from the category's table
 * entry, disables those whose criteria are off and has Layout place the legend and the close
 * button below them.
 */
#include "brainstormer/screens/CategoryAttributesDlg.h"

#include <cstdio>

#include "brainstormer/SearchCriteria.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "vocabulary/CareerCategory.h"

namespace {

constexpr const char* kEliminatedCaption = "Eliminated Career Category";
constexpr const char* kEliminatedText =
    "This category of careers is eliminated because it lacked required attributes or included attributes which "
    "eliminate a career.";

}   // namespace

CCategoryAttributesDlg::CCategoryAttributesDlg(const char* lineText, CSearchCriteria* criteria, CWnd* owner,
                                               BOOL bFromSearch)
    : CAttributeListDlg(IDD, owner),
      m_nCategory(CategoryFromListText(lineText ? lineText : "")),
      m_bFromSearch(bFromSearch)
{
    m_pLists[kTraits] = &m_lbTraits;
    m_pLists[kActivities] = &m_lbActivities;
    m_pLists[kContexts] = &m_lbContexts;
    // Without criteria no summary is stored here, so OnInitDialog tests each pointer before
    // reading it.
    if (criteria) {
        m_pSummaries[kTraits] = &criteria->m_TraitSummary;
        m_pSummaries[kActivities] = &criteria->m_ActivitySummary;
        m_pSummaries[kContexts] = &criteria->m_ContextSummary;
    }
}

void CCategoryAttributesDlg::DoDataExchange(CDataExchange* pDX)
{
    CAttributeListDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ATTR_ACTIVITIES, m_lbActivities);
    DDX_Control(pDX, IDC_ATTR_TRAITS, m_lbTraits);
    DDX_Control(pDX, IDC_ATTR_CONTEXTS, m_lbContexts);
}

BOOL CCategoryAttributesDlg::OnInitDialog()
{
    CAttributeListDlg::OnInitDialog();
    UpdateData(FALSE);

    // CAREER_CATEGORY_NONE is used as an index too: its entry fills the three lists, so the table
    // must hold one for it.
    const CareerCategory& category = g_CareerCategories[m_nCategory];
    if (m_nCategory == CAREER_CATEGORY_NONE) {
        SetWindowText(kEliminatedCaption);
    } else {
        char caption[128];
        std::snprintf(caption, sizeof caption, "Attributes for %s Careers", category.name);
        SetWindowText(caption);
    }

    FillList(m_lbActivities, g_ActivityTable, category.activities);
    FillList(m_lbTraits, g_TraitTable, category.traits);
    FillList(m_lbContexts, g_ContextTable, category.contexts);

    if (m_bFromSearch) {
        const struct {
            Pair pair;
            int caption;
        } lists[] = {{kActivities, IDC_ATTR_ACTIVITIES_CAPTION},
                     {kTraits, IDC_ATTR_TRAITS_CAPTION},
                     {kContexts, IDC_ATTR_CONTEXTS_CAPTION}};
        for (const auto& l : lists) {
            // A list without a summary stays enabled, as does one whose criteria are switched on.
            if (m_pSummaries[l.pair] && !m_pSummaries[l.pair]->m_bEnabled)
                DisableList(m_pLists[l.pair], l.caption);
        }
    }

    Layout();

    if (auto* description = dynamic_cast<CSSPNCtrl*>(GetDialogItem(IDC_CATEGORY_DESCRIPTION)))
        description->SetCaption(m_nCategory == CAREER_CATEGORY_NONE ? kEliminatedText : category.description);
    return TRUE;
}

void CCategoryAttributesDlg::Layout()
{
    // The gap is measured before ShrinkList runs and used again under the lowest list. With the
    // frame's bottom at 80 and the caption's top at 90 it is 10, so lists ending at 200, 240 and
    // 220 pass 250 on.
    const int gap = ItemRect(IDC_ATTR_ACTIVITIES_CAPTION).top - ItemRect(IDC_CATEGORY_DESCRIPTION_FRAME).bottom;
    int bottom = 0;
    for (CWnd* list :
         {static_cast<CWnd*>(&m_lbActivities), static_cast<CWnd*>(&m_lbTraits), static_cast<CWnd*>(&m_lbContexts)}) {
        const CRect rect = ShrinkList(list);
        if (rect.bottom > bottom)
            bottom = rect.bottom;
    }
    PlaceLegendAndClose(bottom + gap);
}
