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
#include "platform/ui/controls/Static.h"
#include "resources/ShellIds.h"

class CDIB;
class CSerialFrame;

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

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The launcher's component on viewClass (null: its first view) with
    // the start index (-1: none), under the wait cursor.
    static CSerialFrame* OpenComponent(int launcher, const CRuntimeClass* viewClass, int index, BOOL returnWhenDone);

    CTestButton m_btnPlane;
    CTestButton m_btnPType;
    CTestButton m_btnAnalyzer;
    CTestButton m_btnSearch;
    CTestButton m_btnAttributes;
    std::unique_ptr<CDIB> m_pPicture;
    CStatic m_topLeft;
    CStatic m_bottomRight;
};
