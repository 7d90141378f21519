#pragma once
// CBkgndView: the main screen, the view of the background frame that lies
// behind every component. Five picture buttons open the components (the
// three exercises in the top row, the Life Analyzer and the Career
// Brainstormer below); the exercises' buttons show whether the logged-in
// user has completed them. The view also carries the commands that open
// the components from the Component menu and the openers the Career
// Brainstormer uses to send the user to an exercise and back.
#include <memory>

#include "app/screens/TestButton.h"
#include "framework/FormViewEx.h"
#include "framework/ReportPrinter.h"
#include "platform/ui/controls/Static.h"
#include "resources/ShellIds.h"

struct AttrEntry;
class CAttrScoreArray;
class CDIB;
class CPrintInfo;
class CRatingList;
class CSerialFrame;

// The x of the marker on a preference scale: from the centre of the scale
// toward the label of the larger score, one fortieth of the half scale per
// point of difference (a difference of 40 reaches the scale's end).
int ScaleMarkerX(int scoreA, int scoreB, const CRect& scale);
// Whether a Life Analyzer score (already centred on 0) belongs to the
// analysis class: 1 positive, 0 neutral, -1 negative; FALSE for any
// other class.
BOOL MatchesAnalysisClass(float score, int analysisClass);

class CBkgndView : public CFormViewEx {
    DECLARE_DYNCREATE(CBkgndView)
public:
    enum { IDD = IDD_BKGND_VIEW };
    // Controls of the dialog.
    static constexpr UINT kPlaneButton = IDC_BKGND_PLANE;
    static constexpr UINT kPTypeButton = IDC_BKGND_PTYPE;
    static constexpr UINT kAnalyzerButton = IDC_BKGND_ANALYZER;
    static constexpr UINT kSearchButton = IDC_BKGND_SEARCH;
    static constexpr UINT kAttributesButton = IDC_BKGND_ATTRIBUTES;
    static constexpr UINT kTopLeftPlaceholder = IDC_BKGND_TOP_LEFT;
    static constexpr UINT kBottomRightPlaceholder = IDC_BKGND_BOTTOM_RIGHT;
    // The picture on the Personality Type button and where it lies there.
    static constexpr UINT kPTypePicture = IDB_PTYPE_PORTRAIT;
    static constexpr int kPTypePictureX = 57;
    static constexpr int kPTypePictureY = 10;

    CBkgndView();
    ~CBkgndView() override;

    // Registers the main screen's dialog and pictures; calling it again
    // does no harm.
    static void RegisterResources();

    void DoDataExchange(CDataExchange* pDX) override;
    // The form view's update, then the buttons' pictures, kinds and the
    // Personality Type picture; the placeholders hidden, the bottom-right
    // one focused so that no button shows a focus frame.
    void OnInitialUpdate() override;
    int GetHelpID() override;
    // Only the background, in the colour WM_CTLCOLOR gives the view.
    void OnDraw(CDC* pDC) override;

    // Prints the test results the user picks (the framework's print
    // command on this view).
    virtual void PrintResults();

    // Repaints the four exercise buttons (their status may have changed),
    // as after a login or a logout.
    void RefreshButtons();

    // Open an exercise for the Career Brainstormer; with returnWhenDone the
    // exercise closes itself when the user steps back from its first
    // working screen. FALSE when nothing could be opened.
    BOOL OpenPersonalityType(BOOL returnWhenDone);
    BOOL OpenPlaneFlight(const CRuntimeClass* viewClass, BOOL returnWhenDone);
    // tab: 0 character traits, 1 activities, 2 work contexts.
    BOOL OpenAttributeRatings(int tab, BOOL returnWhenDone);

    // The button of that control ID; null for another ID.
    CTestButton* GetButton(UINT controlId);

    // Message and command handlers.
    void OnPlaneFlight();
    void OnPersonalityType();
    void OnLifeAnalyzer();
    void OnCareerBrainstormer();
    void OnAttributeRatings();
    LRESULT OnOpenAttributes(WPARAM wParam, LPARAM lParam);
    // Dark grey behind every control and the view.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // Enabled while someone is logged in who has a result to print.
    void OnUpdatePrintResults(CCmdUI* pCmdUI);

    // The print job: the dialog of which tests to print, then the pages.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // The sections of the printout. Each prints at the top of its
    // rectangle and moves the rectangle's top below what it printed; the
    // BOOL ones print nothing (FALSE) when their results are missing.
    void PrintBody(CRect* page);
    BOOL PrintInterests(CRect* rect);
    BOOL PrintOccupationalCode(CRect* rect);
    BOOL PrintPersonalityType(CRect* rect);
    void PrintPreferenceScale(int scoreA, int scoreB, const char* labelA, const char* labelB, const CRect& row);
    BOOL PrintCareerCategories(CRect* rect);
    void PrintAttributeRatings(CRect* rect);
    // One list's column: its heading over a framed box per level (+2 down
    // to -2) with the captions in that order. Returns the y below it.
    int PrintRatingColumn(const AttrEntry* table, const CRatingList& list, const char* heading,
                          const char* const* captions, const CRect& column);
    // One level's box from y, its items' names at x; the y of the next box.
    int PrintRatingGroup(int level, const CRect& column, int y, int x, const char* const* captions,
                         const AttrEntry* table, const CRatingList& list);
    void PrintLifeAnalysis(CRect* rect);
    int PrintAnalysisColumn(const AttrEntry* table, const CAttrScoreArray& scores, const char* heading,
                            const CRect& column);
    int PrintAnalysisGroup(int analysisClass, const CRect& column, int y, int x, const char* caption,
                           const AttrEntry* table, const CAttrScoreArray& scores);

    // The report printer of the print jobs (its line height and footer
    // line stay after a job).
    CReportPrinter& GetReportPrinter() { return m_printer; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The launcher's component on viewClass (null: its first view) with
    // the start index (-1: none), under the wait cursor.
    static CSerialFrame* OpenComponent(int launcher, const CRuntimeClass* viewClass, int index, BOOL returnWhenDone);

    // What the columns of the ratings and of the analysis share: the
    // heading over a rule (the y of the first box), a box's caption (the
    // y of its first line) and the box's frame around its lines (the y of
    // the next box).
    int PrintColumnHeading(const char* heading, const CRect& column);
    int PrintGroupCaption(const char* caption, const CRect& column, int y);
    int CloseGroupBox(const CRect& column, int boxTop, int y, int printedLines);

    CTestButton m_btnPlane;
    CTestButton m_btnPType;
    CTestButton m_btnAnalyzer;
    CTestButton m_btnSearch;
    CTestButton m_btnAttributes;
    std::unique_ptr<CDIB> m_pPicture;
    CStatic m_topLeft;
    CStatic m_bottomRight;

    CReportPrinter m_printer;
    BOOL m_bPrintPlane = FALSE;
    BOOL m_bPrintPType = FALSE;
    BOOL m_bPrintAttributes = FALSE;
    BOOL m_bPrintJournal = FALSE;
    // Where the body goes on at the next page (0-4).
    int m_nPrintSection = 0;
};
