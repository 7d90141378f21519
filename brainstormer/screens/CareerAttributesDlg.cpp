/*
 * Shows one career's attributes in six lists, marked by the user's criteria through the base
 * class. The constructor ties each list to its summary; OnInitDialog fills the lists from the
 * merged array and the career record, disables those whose summary is switched off, and then calls
 * Layout. Layout comes last because it sizes each list by the lines it holds.
 */
#include "brainstormer/screens/CareerAttributesDlg.h"

#include <algorithm>
#include <cstdio>

#include "brainstormer/CareerTable.h"
#include "brainstormer/SearchCriteria.h"
#include "framework/StockBrushes.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "vocabulary/CareerCategory.h"

namespace {

// Ties a list to the number GetSummary expects, since the two enumerations run in different
// orders: activities are pair 1 but criteria type 4.
struct ListInfo {
    CAttributeListDlg::Pair pair;
    int criteriaType;   // the summary's criteria type
    int caption;        // its caption panel
};

constexpr ListInfo kLists[] = {
    {CAttributeListDlg::kActivities, 4, IDC_ATTR_ACTIVITIES_CAPTION},
    {CAttributeListDlg::kTraits, 3, IDC_ATTR_TRAITS_CAPTION},
    {CAttributeListDlg::kContexts, 5, IDC_ATTR_CONTEXTS_CAPTION},
    {CAttributeListDlg::kInterests, 2, IDC_ATTR_INTERESTS_CAPTION},
    {CAttributeListDlg::kStyles, 0, IDC_ATTR_STYLES_CAPTION},
    {CAttributeListDlg::kTypes, 1, IDC_ATTR_TYPES_CAPTION},
};

// The career's 98-ended id list of a record field.
const int* Ids(const LONG* field) { return reinterpret_cast<const int*>(field); }

}   // namespace

// The merged array is kept by pointer, so it must stay valid until OnInitDialog has read it.
// Without criteria all summaries stay null, which means no marks and no disabled lists.
CCareerAttributesDlg::CCareerAttributesDlg(const CareerRecord& career, const char* title, const int* merged,
                                           CSearchCriteria* criteria, CWnd* owner)
    : CAttributeListDlg(IDD, owner),
      m_career(career),
      m_pszTitle(title ? title : ""),
      m_pMerged(merged),
      m_pCriteria(criteria)
{
    m_pLists[kTraits] = &m_lbTraits;
    m_pLists[kActivities] = &m_lbActivities;
    m_pLists[kContexts] = &m_lbContexts;
    m_pLists[kInterests] = &m_lbInterests;
    m_pLists[kStyles] = &m_lbStyles;
    m_pLists[kTypes] = &m_lbTypes;
    if (criteria) {
        for (const ListInfo& info : kLists)
            m_pSummaries[info.pair] = criteria->GetSummary(info.criteriaType);
    }
}

// Picks the stronger style of each pair, or both on a tie: 60 and 40 give the first id, 50 and 50
// give both. The second id is taken to be the first plus one, so g_StyleTable must keep the
// partners' ids consecutive. If every pair ties, ids must hold CAREER_STYLE_COUNT entries and the
// end mark.
void CCareerAttributesDlg::StyleIdsOf(const LONG* stylePercent, int ids[kStyleIds])
{
    int n = 0;
    for (int pair = 0; pair < CAREER_STYLE_COUNT / 2; ++pair) {
        const LONG first = stylePercent[2 * pair];
        const LONG second = stylePercent[2 * pair + 1];
        const int firstId = g_StyleTable[2 * pair].id;
        if (first >= second)
            ids[n++] = firstId;
        if (second >= first)
            ids[n++] = firstId + 1;
    }
    ids[n] = ATTR_END;
}

// m_pLists points at these members, so they must be bound to their controls before the lists are
// filled or measured.
void CCareerAttributesDlg::DoDataExchange(CDataExchange* pDX)
{
    CAttributeListDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ATTR_TYPES, m_lbTypes);
    DDX_Control(pDX, IDC_ATTR_STYLES, m_lbStyles);
    DDX_Control(pDX, IDC_ATTR_TRAITS, m_lbTraits);
    DDX_Control(pDX, IDC_ATTR_INTERESTS, m_lbInterests);
    DDX_Control(pDX, IDC_ATTR_CONTEXTS, m_lbContexts);
    DDX_Control(pDX, IDC_ATTR_ACTIVITIES, m_lbActivities);
}

BOOL CCareerAttributesDlg::OnInitDialog()
{
    CAttributeListDlg::OnInitDialog();
    UpdateData(FALSE);

    char caption[256];
    std::snprintf(caption, sizeof caption, "%s Attributes", m_pszTitle);
    SetWindowText(caption);
    // A category below 0 becomes 0 and one too large becomes CAREER_CATEGORY_NONE, which is itself
    // used as an index and so needs an entry in g_CareerCategories.
    const int category = std::clamp(static_cast<int>(m_career.category), 0, CAREER_CATEGORY_NONE);
    if (auto* name = dynamic_cast<CSSPNCtrl*>(GetDialogItem(IDC_CAREER_CATEGORY_NAME)))
        name->SetCaption(g_CareerCategories[category].name);

    int styles[kStyleIds];
    StyleIdsOf(m_career.stylePercent, styles);
    // The merged array holds three lists at a fixed stride of CAREER_MERGED_LIST ints, in the
    // order activities, traits, contexts; each must carry its own end mark.
    FillList(m_lbActivities, g_ActivityTable, m_pMerged);
    FillList(m_lbTraits, g_TraitTable, m_pMerged + CAREER_MERGED_LIST);
    FillList(m_lbContexts, g_ContextTable, m_pMerged + 2 * CAREER_MERGED_LIST);
    FillList(m_lbInterests, g_InterestTable, Ids(m_career.interestIds));
    FillList(m_lbTypes, g_TypeTable, Ids(m_career.codeIds));
    FillList(m_lbStyles, g_StyleTable, styles);

    for (const ListInfo& info : kLists) {
        // A list without a summary stays enabled; only a summary that is switched off greys it
        // out.
        if (m_pSummaries[info.pair] && !m_pSummaries[info.pair]->m_bEnabled)
            DisableList(m_pLists[info.pair], info.caption);
    }
    for (int id :
         {IDC_ATTR_INTERESTS_CAPTION, IDC_ATTR_STYLES_CAPTION, IDC_ATTR_TYPES_CAPTION, IDC_CAREER_CATEGORY_NAME}) {
        if (auto* panel = dynamic_cast<CSSPNCtrl*>(GetDialogItem(id)))
            panel->SetBackColor(g_StockColors[SC_OFFWHITE]);
    }
    Layout();
    return TRUE;
}

void CCareerAttributesDlg::Layout()
{
    // Taken from the template positions before any control moves, and reused as the space between
    // the rows and above the legend.
    const int gap = ItemRect(IDC_ATTR_ACTIVITIES_CAPTION).top - ItemRect(IDC_CAREER_CATEGORY_NAME).bottom;
    int bottom = 0;
    for (CWnd* list :
         {static_cast<CWnd*>(&m_lbActivities), static_cast<CWnd*>(&m_lbContexts), static_cast<CWnd*>(&m_lbTraits)})
        bottom = std::max(bottom, static_cast<int>(ShrinkList(list).bottom));

    // The lower row keeps the template's distance between caption and list.
    const int listBelowCaption = ItemRect(IDC_ATTR_STYLES).top - ItemRect(IDC_ATTR_STYLES_CAPTION).top;
    // Starting from the upper row's lowest edge, this ends as the lowest edge of all six lists.
    int lowest = bottom;
    const struct {
        int caption;
        CDefinitionListBox* list;
    } lower[] = {{IDC_ATTR_STYLES_CAPTION, &m_lbStyles},
                 {IDC_ATTR_TYPES_CAPTION, &m_lbTypes},
                 {IDC_ATTR_INTERESTS_CAPTION, &m_lbInterests}};
    for (const auto& row : lower) {
        MoveItemTop(row.caption, bottom + gap);
        // Moved before it is shrunk, because ShrinkList keeps the current top and the bottom it
        // returns must be final. With bottom 200, gap 8 and a caption distance of 20, captions go
        // to 208 and lists to 228.
        MoveItemTop(row.list->GetDlgCtrlID(), bottom + gap + listBelowCaption);
        lowest = std::max(lowest, static_cast<int>(ShrinkList(row.list).bottom));
    }
    PlaceLegendAndClose(lowest + gap);
}
