#pragma once
// CSearchPage: the criteria screen's page of one criteria type. The user
// sees the weighted results of the exercise that defines the type and sorts
// the type's attributes into the five weight lists; in advanced mode the
// page also shows the four group weights as edits with spin buttons, and it
// can require the top group or let the bottom group eliminate careers.
// Every change writes through to the frame's criteria list of the type.
// The six subclasses below only name their type's table and lists.
#include "brainstormer/CriteriaList.h"
#include "framework/MoveValPage.h"
#include "platform/base/String.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/controls/SpinButtonCtrl.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/draw/Bitmap.h"
#include "resources/BrainstormerIds.h"

class CSearchFrame;
class CSearchView;

class CSearchPage : public CMoveValPage {
    DECLARE_DYNCREATE(CSearchPage)
public:
    static constexpr UINT IDD = IDD_SEARCH_PAGE;
    // The pictures shown in place of a group's weight: the bottom group
    // eliminates, the top group is required.
    static constexpr UINT kEliminatingPicture = IDB_WEIGHT_ELIMINATES;
    static constexpr UINT kRequiredPicture = IDB_WEIGHT_REQUIRED;
    // Group weights run from -5 to +5; a spin button's position is the
    // weight plus this.
    static constexpr int kSpinOffset = 5;
    static constexpr int kSpinMax = 10;

    CSearchPage();
    // frame, view, table and lists are not owned; resultsText may be null.
    CSearchPage(CSearchFrame* frame, CSearchView* view, UINT nIDCaption, const AttrEntry* table,
                CCriteriaList* criteria, CRatingList* results, CString* resultsText, int type);
    ~CSearchPage() override;

    // The base's saving into the criteria list, then SaveToCriteria.
    void SaveValues(CRatingList* list) override;
    // After a drop: saves, updates the tab, stops following the results.
    void OnValuesChanged() override;
    // The results text and the results list, every item with its weight.
    virtual void FillResultsList();

    // The four weights and the two group options from the controls.
    void SaveToCriteria();
    // The largest absolute weight of the groups that hold items (the -2
    // group only while it does not eliminate); 0 when none counts.
    void UpdateMaxWeight();
    // The tab's undefined flag from the criteria list; redraws its box.
    void UpdateTabState();
    // The lists, weights and results again from the criteria and results.
    void ReloadPage();
    // TRUE when the +2, +1, -1 or -2 list holds an item.
    BOOL HasRatedItems();
    // Reset Criteria: the results' items and the type's defaults again,
    // after asking when the user has rated items.
    void ResetCriteria();
    // Edits, spins, weight labels and the two options from the list.
    void UpdateWeightControls();
    // Weight edits and spins (advanced) or the weight labels (basic).
    void ShowAdvanced(BOOL advanced);

    // "  +3", "   -2", "    0": a weight as its edit shows it.
    static CString FormatWeightText(int weight);
    // "activities" -> "Activity Results", "styles" -> "Style Results".
    static CString ResultsLabelText(const char* shortName);

    int GetCriteriaType() const { return m_nType; }
    CCriteriaList* GetCriteriaList() const { return static_cast<CCriteriaList*>(m_pRatingList); }
    CRatingList* GetResultsList() const { return m_pResults; }
    const CString& GetShortName() const { return m_strShortName; }
    BOOL IsAdvancedShown() const { return m_bAdvancedShown; }

    BOOL OnSetActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnOpenTest();
    void OnRequire();
    void OnEliminate();
    void OnAdvanced();
    void OnNewSearch();
    void OnResetCriteria();
    void OnSpinPlus2(NMHDR* header, LRESULT* result);
    void OnSpinPlus1(NMHDR* header, LRESULT* result);
    void OnSpinMinus1(NMHDR* header, LRESULT* result);
    void OnSpinMinus2(NMHDR* header, LRESULT* result);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

    CSearchFrame* m_pFrame = nullptr;
    CSearchView* m_pView = nullptr;
    CRatingList* m_pResults = nullptr;
    CString* m_pResultsText = nullptr;
    CString m_strShortName;
    int m_nType = 0;
    CBitmap m_bmpEliminating;
    CBitmap m_bmpRequired;
    CButton m_btnAdvanced;
    CListBox m_listResults;
    CStatic m_picRequired;
    CStatic m_picEliminating;
    CEdit m_editPlus2;
    CEdit m_editPlus1;
    CEdit m_editMinus2;
    CEdit m_editMinus1;
    CButton m_chkRequire;
    CSpinButtonCtrl m_spinPlus2;
    CSpinButtonCtrl m_spinPlus1;
    CSpinButtonCtrl m_spinMinus2;
    CButton m_chkEliminate;
    CSpinButtonCtrl m_spinMinus1;
    CSSPNCtrl m_panelResults;
    CSSPNCtrl m_labelResults;
    CSSPNCtrl m_labelResultsText;
    CSSPNCtrl m_labelMinus1;
    CSSPNCtrl m_labelMinus2;
    CSSPNCtrl m_labelPlus1;
    CSSPNCtrl m_labelPlus2;
    CSSPNCtrl m_labelTitle;

private:
    // One group's spin step (weight index 0 +2, 1 +1, 2 -1, 3 -2).
    void OnSpin(int group, NMHDR* header, LRESULT* result);
    // The +2 group with the Require box, the -2 group with Eliminate: the
    // picture while the box is marked, else the edit and spin (advanced)
    // or the label (basic).
    void UpdateGroupDisplay(BOOL top);
    void RefreshWeightLabels();
    int WeightOfEdit(CEdit& edit) const;
    BOOL m_bAdvancedShown = FALSE;
};

class CSearchPTypePage : public CSearchPage {
public:
    CSearchPTypePage(CSearchFrame* frame, CSearchView* view);
};

class CSearchOPCodePage : public CSearchPage {
public:
    CSearchOPCodePage(CSearchFrame* frame, CSearchView* view);
};

class CSearchInterestsPage : public CSearchPage {
public:
    CSearchInterestsPage(CSearchFrame* frame, CSearchView* view);
};

class CSearchTraitsPage : public CSearchPage {
public:
    CSearchTraitsPage(CSearchFrame* frame, CSearchView* view);
};

class CSearchActivitiesPage : public CSearchPage {
public:
    CSearchActivitiesPage(CSearchFrame* frame, CSearchView* view);
};

class CSearchContextsPage : public CSearchPage {
public:
    CSearchContextsPage(CSearchFrame* frame, CSearchView* view);
};
