#pragma once
// CCategoryAttributesDlg: a career category's description with its
// activities, character traits and work contexts, marked by the user's
// attribute criteria. Opened from a line of a category list.
#include "brainstormer/screens/AttributeListDlg.h"
#include "framework/DefinitionListBox.h"
#include "resources/BrainstormerIds.h"

class CSearchCriteria;

class CCategoryAttributesDlg : public CAttributeListDlg {
public:
    enum : UINT { IDD = IDD_CATEGORY_ATTRIBUTES };

    // lineText: a category line's text after its tab ("Analytical..."; an
    // eliminated line's name has no dots and shows the eliminated
    // category). bFromSearch: opened from the Career Brainstormer, whose
    // disabled criteria disable their lists; the Attribute Ratings results
    // pass FALSE.
    CCategoryAttributesDlg(const char* lineText, CSearchCriteria* criteria, CWnd* owner, BOOL bFromSearch);

    int GetCategory() const { return m_nCategory; }

    CDefinitionListBox m_lbActivities;
    CDefinitionListBox m_lbTraits;
    CDefinitionListBox m_lbContexts;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void Layout();

    int m_nCategory;
    BOOL m_bFromSearch;
};
