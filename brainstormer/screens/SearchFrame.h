#pragma once
// CSearchFrame: the frame of the Career Brainstormer. It owns what lives
// longer than one screen: the six editable criteria lists and the editable
// filter, the criteria set a search scores with, the last search's careers
// and display scale, the per-type flags and the tip flags, all kept in
// search.dat. It runs the screen sequence (two introductions, the
// suggested careers, the criteria screen), and takes the criteria over
// from the account when it opens.
//
// search.dat after the format version byte: the criteria-page, results
// and filter-page tip flags (one BYTE each; the header is 4 bytes). The
// body: per criteria type 0..6 one record {included BYTE, page advanced
// BYTE, two reserved DWORDs}; advanced mode BYTE; four reserved DWORDs; a
// reserved string (written empty); the criteria lists of types 1, 0, 2, 4,
// 3, 5; the filter. Reserved fields are written 0 and ignored on reading.
// The filter's own enabled flag is not stored: type 6's included byte
// carries it.
#include <vector>

#include "brainstormer/CareerFilter.h"
#include "brainstormer/CriteriaList.h"
#include "brainstormer/SearchCriteria.h"
#include "framework/SerialFrame.h"
#include "platform/ui/core/CmdUI.h"
#include "resources/BrainstormerIds.h"

class CAccountDoc;
class CSearchResults;
class CSearchView;

class CSearchFrame : public CSerialFrame {
    DECLARE_DYNCREATE(CSearchFrame)
public:
    static constexpr const char* kFrameName = "Career Brainstormer";
    static constexpr const char* kDataFileName = "search.dat";
    static constexpr const char* kSaveNoun = "your changes";
    // Closes the component; the first button of its toolbar.
    static constexpr UINT kCloseCommand = ID_SEARCH_CLOSE;

    CSearchFrame();
    ~CSearchFrame() override;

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

    // Whether the tip tour starts by itself on the filter page, on a
    // criteria page and on the results screen (stored in the header).
    BOOL& FilterPageTipFlag() { return m_bFilterPageTips; }
    BOOL& CriteriaPageTipFlag() { return m_bCriteriaPageTips; }
    BOOL& ResultsTipFlag() { return m_bResultsTips; }

    // The account's list that criteria type 0..5 takes over.
    static const CRatingList& AccountResults(const CAccountDoc& account, int type);
    // Takes over every list that still follows the account's results
    // (types in the order 1, 0, 2, 3, 4, 5) and includes the types taken
    // over.
    void TakeOverResults();
    // Scores the program's career table with the criteria set and keeps
    // its careers and display scale; FALSE after a search-text syntax
    // error (reported), the previous results standing.
    BOOL RunSearch();

    // The frame base's operations.
    void Serialize(CArchive& ar) override;
    BOOL* GetAutoTipFlag(CView* view) override;
    int SerializeHeader(CArchive& ar) override;
    // CommitAndSave with cancel allowed; -1 keeps the frame open.
    void CloseFrame() override;
    BOOL SetupToolbar() override;
    // The main frame's close request: FALSE (the frame stays) when the
    // commit or the save question is refused.
    BOOL QueryClose() override;

    // Commits the criteria screen (-1 when its search text has a syntax
    // error; nothing is saved then) or the results screen's buttons, then
    // asks to save: 1 saved, 0 not saved, -1 cancelled.
    int CommitAndSave(BOOL allowCancel);
    // Moves to a screen: nothing when it is showing; a criteria screen is
    // committed and searched first and kept on a syntax error.
    void GoToView(const CRuntimeClass* viewClass, BOOL lastScreen);

    // The active view as the criteria screen or the results screen; null
    // when it is neither.
    CSearchView* GetSearchView() const;
    CSearchResults* GetResultsView() const;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    LRESULT OnShowPage(WPARAM wParam, LPARAM lParam);
    LRESULT OnBaseMessage(WPARAM wParam, LPARAM lParam);
    void OnClose();

    void OnSave();
    void OnUpdateSave(CCmdUI* cmdUI);
    void OnCloseComponent();
    void OnViewIntro();
    void OnViewIntro2();
    void OnViewSuggestedCareers();
    void OnViewCareerCriteria();
    void OnUpdateViewIntro(CCmdUI* cmdUI);
    void OnUpdateViewIntro2(CCmdUI* cmdUI);
    void OnUpdateViewSuggestedCareers(CCmdUI* cmdUI);
    void OnUpdateViewCareerCriteria(CCmdUI* cmdUI);
    void OnPrevScreen();
    void OnNextScreen();
    void OnSearchAgain();
    void OnUpdateSearchAgain(CCmdUI* cmdUI);
    // Help, Change OOH Url: open to every user, after a question.
    void OnChangeOOHUrl();

    DECLARE_MESSAGE_MAP()

    BOOL m_bFilterPageTips = TRUE;
    BOOL m_bCriteriaPageTips = TRUE;
    BOOL m_bResultsTips = TRUE;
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

private:
    BOOL IsActiveView(const CRuntimeClass* viewClass) const;
};
