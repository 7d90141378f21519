#pragma once
// CSearchResults: the Career Brainstormer's list of suggested careers,
// ranked by how well they match the included criteria.
#include <functional>
#include <string>

#include "brainstormer/screens/CareerList.h"
#include "brainstormer/screens/CriteriaCheckButton.h"
#include "framework/FormViewEx.h"
#include "framework/ReportPrinter.h"
#include "framework/TipGuide.h"
#include "platform/base/String.h"
#include "platform/ui/controls/Button.h"
#include "resources/BrainstormerIds.h"

class CCareerInfoDlg;
class CCmdUI;
class CDC;
class CDIB;
class CPrintInfo;
class CSearchFrame;
class CSSPNCtrl;
struct NMHDR;

class CSearchResults : public CFormViewEx {
    DECLARE_DYNCREATE(CSearchResults)
public:
    enum : UINT { IDD = IDD_SEARCH_RESULTS };

    // Shows the description of the list's row, modally; the view has
    // deselected the row already. The career description dialog unless
    // another is set; an empty one brings that back.
    using DescriptionOpener = std::function<void(CSearchResults* view, int row)>;
    static void SetDescriptionOpener(DescriptionOpener opener);

    CSearchResults();
    ~CSearchResults() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    int GetHelpID() override;
    void SetupTipGuide() override;

    // Rebuilds the frame's criteria set from its lists, the types the frame
    // includes (those whose list is defined) and its filter.
    void InitCriteriaFromFrame();
    // Fills the list from the frame's results and shows the count.
    void UpdateCount();
    // Copies the criteria buttons' states into the criteria set and the
    // frame's included flags.
    void ApplyCheckStates();
    // Runs the search again with the included criteria (Search Again).
    void OnNewSearch();
    void OnAdvanced();
    void OnCareerCategories();

    // The explanation of the career categories dialog for the enabled
    // attribute summaries.
    static CString BuildCategoriesText(BOOL activities, BOOL traits, BOOL contexts);

    // The career table index of the list's row; -1 when there is none.
    int FindCareer(int row);
    CCareerList* GetCareerList() { return &m_careerList; }
    CSearchFrame* GetFrame() const { return m_pFrame; }
    int GetCareersListed() const { return m_nCareersListed; }
    // The check button of criteria type 0..6.
    CCriteriaCheckButton* GetCheckButton(int type);
    // The check button that took a press and waits for its release.
    CCriteriaCheckButton* GetPressedButton() const { return m_pPressedButton; }
    void SetPressedButton(CCriteriaCheckButton* button) { m_pPressedButton = button; }
    // The career description while one is open (it registers itself);
    // the print command prints it instead of the list meanwhile.
    CCareerInfoDlg* GetOpenDescription() const { return m_pOpenDescription; }
    void SetOpenDescription(CCareerInfoDlg* dialog)
    {
        m_pOpenDescription = dialog;
        m_bNoDescription = dialog == nullptr;
    }
    BOOL HasNoDescription() const { return m_bNoDescription; }

    // The print command as the description's Print button runs it: the
    // description while one is open, else the list.
    virtual void RunPrintCommand();

    // The names of the criteria types the frame includes, joined by ", ".
    void BuildCriteriaText(CString& buffer) const;
    // The next titles of the list, one a line from the column's top while
    // they fit; FALSE when the list has no more rows.
    BOOL PrintTitleColumn(CRect column);
    // The text (or its rest from the last page) word-wrapped from the
    // page's top, as much as fits; FALSE when some is left for the next
    // page. Moves page->top below what it drew.
    BOOL PrintWrappedText(const char* text, CRect* page);
    // The open description's sections from where the last page stopped.
    void PrintDescription(CRect* page, CPrintInfo* info);
    // "80%" of a score; one that prints as 0 reads "0%", never "-0%".
    static CString FormatPercent(float score);

    CReportPrinter& GetReportPrinter() { return m_printer; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnClickList(NMHDR* nm, LRESULT* result);
    void OnColumnClick(NMHDR* nm, LRESULT* result);
    void OnSortTitle();
    void OnSortMatch();
    void OnUpdateSortTitle(CCmdUI* cmdUI);
    void OnUpdateSortMatch(CCmdUI* cmdUI);
    void OnHelpTips();
    void OnUpdateFilePrint(CCmdUI* cmdUI);

    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

    DECLARE_MESSAGE_MAP()

    // The frame, found when the view is made.
    CSearchFrame* m_pFrame = nullptr;

private:
    // Sorts by the column and shows its direction in the header.
    void SortBy(int column);
    CSSPNCtrl* Panel(UINT id) const;

    static constexpr int kTipCount = 6;

    CDIB* m_pPicture = nullptr;
    CCareerInfoDlg* m_pOpenDescription = nullptr;
    BOOL m_bNoDescription = TRUE;
    CCriteriaCheckButton* m_pPressedButton = nullptr;
    CButton m_advancedButton;
    CButton m_categoriesButton;
    CCriteriaCheckButton m_traitsButton;
    CCriteriaCheckButton m_contextsButton;
    CCriteriaCheckButton m_activitiesButton;
    CCriteriaCheckButton m_stylesButton;
    CCriteriaCheckButton m_interestsButton;
    CCriteriaCheckButton m_codesButton;
    CCriteriaCheckButton m_filterButton;
    CCareerList m_careerList;
    int m_nCareersListed = 0;
    TipEntry m_tips[kTipCount + 1] = {};

    // Printing. The description section goes on from one page to the
    // next; a description cut at a page's end goes on from the
    // continuation, an offset into the text copy (-1: none).
    CReportPrinter m_printer;
    int m_nDescriptionSection = 0;
    int m_nTitlesToPrint = 0;
    int m_nTitlesPrinted = 0;
    std::string m_textCopy;
    int m_nContinuation = -1;
    int m_nMinStars = 0;
    int m_nNextRow = 0;
};
