#pragma once
// CSearchFrame: the frame of the Career Brainstormer, for now only its introduction
// screens (CIntroViewSearch -> CIntroViewSearch2).
#include <vector>

#include "brainstormer/CareerFilter.h"
#include "brainstormer/CriteriaList.h"
#include "brainstormer/SearchCriteria.h"
#include "framework/IntroScreensFrame.h"
#include "resources/BrainstormerIds.h"

class CAccountDoc;

class CSearchFrame : public CIntroScreensFrame {
    DECLARE_DYNCREATE(CSearchFrame)
public:
    static constexpr const char* kFrameName = "Career Brainstormer";
    // Closes the component; the first button of its toolbar.
    static constexpr UINT kCloseCommand = ID_SEARCH_CLOSE;

    CSearchFrame();

    // What lives longer than one screen: the account, the six editable
    // criteria lists (by criteria type 0..5) and the editable filter, the
    // criteria set a search scores with, the last search's careers (table
    // order, ended by -1) and display scale, and the per-type flags (types
    // 0..5 and the filter, 6).
    CAccountDoc* GetAccount() const { return m_pAccount; }
    CCriteriaList& GetCriteriaList(int type);
    CCareerFilter& GetFilter() { return m_filter; }
    CSearchCriteria& GetCriteria() { return m_criteria; }
    std::vector<int>& GetResultList() { return m_results; }
    float GetDisplayFactor() const { return m_fDisplayFactor; }
    float GetDisplayOffset() const { return m_fDisplayOffset; }
    void SetDisplayScale(float factor, float offset)
    {
        m_fDisplayFactor = factor;
        m_fDisplayOffset = offset;
    }
    BOOL IsIncluded(int type) const { return m_bIncluded[type]; }
    void SetIncluded(int type, BOOL included) { m_bIncluded[type] = included; }
    BOOL IsPageAdvanced(int type) const { return m_bPageAdvanced[type]; }
    void SetPageAdvanced(int type, BOOL advanced) { m_bPageAdvanced[type] = advanced; }
    BOOL IsAdvancedMode() const { return m_bAdvancedMode; }
    void SetAdvancedMode(BOOL advanced) { m_bAdvancedMode = advanced; }
    // The sheet page the criteria screen shows first; -1: none.
    int GetActiveCriteriaPage() const { return m_nActiveCriteriaPage; }
    void SetActiveCriteriaPage(int page) { m_nActiveCriteriaPage = page; }

protected:
    DECLARE_MESSAGE_MAP()

    CAccountDoc* m_pAccount = nullptr;
    BOOL m_bAdvancedMode = FALSE;
    std::vector<int> m_results{-1};
    int m_nActiveCriteriaPage = -1;
    BOOL m_bIncluded[CRITERIA_LIST_COUNT + 1] = {};
    BOOL m_bPageAdvanced[CRITERIA_LIST_COUNT + 1] = {};
    CSearchCriteria m_criteria;
    CCareerFilter m_filter;
    CCodeCriteriaList m_codeList;
    CInterestCriteriaList m_interestList;
    CCriteriaList m_styleList;
    CCriteriaList m_traitList;
    CCriteriaList m_activityList;
    CCriteriaList m_contextList;
    float m_fDisplayFactor = -999.0f;
    float m_fDisplayOffset = -999.0f;
};
