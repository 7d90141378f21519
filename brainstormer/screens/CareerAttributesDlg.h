#pragma once
// CCareerAttributesDlg: "How I match": a career's activities, character
// traits and work contexts (its own merged with its category's), its
// typical personality styles, occupational types and related interests,
// marked by the user's criteria.
#include "brainstormer/CareerRecord.h"
#include "brainstormer/screens/AttributeListDlg.h"
#include "framework/DefinitionListBox.h"
#include "resources/BrainstormerIds.h"

class CSearchCriteria;

class CCareerAttributesDlg : public CAttributeListDlg {
public:
    enum : UINT { IDD = IDD_CAREER_ATTRIBUTES };
    // Room for the style ids: one or both of each pair, and the end mark.
    static constexpr int kStyleIds = CAREER_STYLE_COUNT + 1;

    // title: the career's title (the record holds only its offset);
    // merged: the career's merged lists (activities, traits, contexts, 40
    // ints each). Neither is copied.
    CCareerAttributesDlg(const CareerRecord& career, const char* title, const int* merged, CSearchCriteria* criteria,
                         CWnd* owner);

    // The styles a career's percentages make typical: of each pair (E I,
    // S N, T F, J P) the one with the larger percentage, both when equal;
    // ended by ATTR_END.
    static void StyleIdsOf(const LONG* stylePercent, int ids[kStyleIds]);

    CDefinitionListBox m_lbTypes;
    CDefinitionListBox m_lbStyles;
    CDefinitionListBox m_lbTraits;
    CDefinitionListBox m_lbInterests;
    CDefinitionListBox m_lbContexts;
    CDefinitionListBox m_lbActivities;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void Layout();

    const CareerRecord& m_career;
    const char* m_pszTitle;
    const int* m_pMerged;
    CSearchCriteria* m_pCriteria;
};
