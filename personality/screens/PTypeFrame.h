#pragma once
// CPTypeFrame: the frame of the Personality Type Inventory. It holds the
// three saved tests and the active type (CPTypeData, kept in ptype.dat in
// the user's folder) and a working copy of the current test, which the
// question screen edits; saving puts the copy into its slot and makes it
// the active test, whose type goes into the account as personality-type
// criteria.
//
// Screens in order: type introduction, test introduction, questions,
// results, type table, summary. Between them the frame checks that the
// test is complete where the next screen needs it and saves the test as
// the user leaves the questions.
//
// When another component opened the test and wants it closed again when
// the user steps back, the main screen sets a completion callback:
// Previous Screen then runs it and nothing else. Showing a style's
// questions from the results sets one that returns to the results.
#include "framework/ExactComboBox.h"
#include "framework/SerialFrame.h"
#include "personality/PTypeData.h"
#include "platform/base/String.h"
#include "platform/base/Time.h"
#include "platform/ui/core/CmdUI.h"
#include "resources/PersonalityIds.h"

class CAccountDoc;
class CPTResults;
class CPTTable;
class CPTypeDlg;
class CPTypeEnd;

class CPTypeFrame : public CSerialFrame, public CPTypeData {
    DECLARE_DYNCREATE(CPTypeFrame)
public:
    static constexpr const char* kFrameName = "Personality Type Inventory";
    static constexpr const char* kDataFileName = "ptype.dat";
    static constexpr const char* kSaveNoun = "the test";
    // Closes the component; the first button of its toolbar.
    static constexpr UINT kCloseCommand = ID_PTYPE_CLOSE;
    // The current name of a new test that has no slot yet.
    static constexpr const char* kNewTestName = "      ";
    // The timer that ends the band under the first unanswered question.
    static constexpr UINT kHighlightTimer = 1;
    static constexpr UINT kHighlightMillis = 7000;
    // The test-name combo box on the main toolbar.
    static constexpr int kTestComboWidth = 145;

    CPTypeFrame();
    ~CPTypeFrame() override;

    // The account the test works on (the current one at construction).
    CAccountDoc* GetAccount() const { return m_pAccount; }

    // The working copy of the current test.
    CString& GetCurrentName() { return m_strCurrentName; }
    CString& GetCurrentType() { return m_strCurrentType; }
    CTime& GetCurrentEvalTime() { return m_timeCurrent; }
    int* GetCurrentAnswers() { return m_nCurrentAnswers; }
    PreferenceScores& GetCurrentScores() { return m_currentScores; }
    BOOL IsTestModified() const { return m_bTestModified; }
    void SetTestModified(BOOL modified = TRUE) { m_bTestModified = modified; }
    // The current test is new: it has no slot yet.
    BOOL IsNewTest() const;
    // The slot of the current name; null when none.
    CPTypeTest* FindCurrentTest();

    // Current test lifecycle.
    void NewTest();
    void LoadCurrentTest();
    void InitCurrentTest();
    // Saves the current test into its slot (asking for a name when it is
    // new, asking to save when askSave, offering Cancel when askCancel):
    // 1 go on, 0 changes discarded, -1 stop.
    int SaveCurrentTest(BOOL askCancel, BOOL askSave);
    // Makes the saved test of that name the current and active one.
    void SelectTest(const char* name);
    void AfterTestSwitch();
    // Scores the current test. With the question screen shown the answers
    // are read from its rows into the working copy and scored; otherwise
    // only whether the current type is not empty. TRUE when evaluated.
    BOOL EvaluateTest();
    // The hand-over of the active type into the account with the current
    // scores.
    void ApplyActiveType();
    using CPTypeData::ApplyActiveType;

    // Screens.
    void ShowScreen(const CRuntimeClass* viewClass, BOOL lastScreen = FALSE);
    void ShowOrRefreshView(const CRuntimeClass* viewClass, BOOL lastScreen, BOOL refresh);
    BOOL IsShown(const CRuntimeClass* viewClass) const;
    // The screen shown, when it is of that kind; else null.
    CPTypeDlg* GetQuestionScreen() const;
    CPTResults* GetResultsScreen() const;
    CPTTable* GetTableScreen() const;
    CPTypeEnd* GetSummaryScreen() const;

    // The band under the first unanswered question lasts until this timer
    // fires (started by the question screen when it draws the band).
    void StartHighlightTimer();
    BOOL IsTimerRunning() const { return m_bTimerRunning; }
    // The timer fired or an answer was clicked: the band goes.
    void EndHighlight();

    // The test-name combo box of the main toolbar.
    CExactComboBox& GetTestCombo() { return m_testCombo; }
    void AddCurrentToCombo();
    void RemoveCurrentFromCombo(BOOL selectFirst);
    void SelectCurrentInCombo();

    // The auto-tip flag of the question screen, the results or the type
    // table; null for the other screens.
    BOOL* GetAutoTipFlag(CView* view) override;

    // The component's messages, captioned with its name.
    int FrameMessageBox(const char* text, UINT type) override;

    // The data file: the header fields after the format byte (56 bytes in
    // all) and the three tests.
    void Serialize(CArchive& ar) override;
    int SerializeHeader(CArchive& ar) override;
    // Writes the whole new file at once, then marks the data new.
    void InitNewData() override;
    void OnViewChanged(CView* view) override;
    void CloseFrame() override;
    BOOL SetupToolbar() override;
    void HideToolbarControls() override;
    void InitToolbarControls() override;
    BOOL QueryClose() override;

    // Commands.
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnRename();
    void OnDelete();
    void OnCloseComponent();
    void OnSaveAnswers();
    void OnUpdateSave(CCmdUI* cmdUI);
    void OnUpdateDelete(CCmdUI* cmdUI);
    void OnUpdateNotNewTest(CCmdUI* cmdUI);
    void OnUpdateOpen(CCmdUI* cmdUI);
    void OnViewIntro();
    void OnViewTestIntro();
    void OnViewQuestions();
    void OnViewResults();
    void OnViewTable();
    void OnViewSummary();
    void OnUpdateViewIntro(CCmdUI* cmdUI);
    void OnUpdateViewTestIntro(CCmdUI* cmdUI);
    void OnUpdateViewQuestions(CCmdUI* cmdUI);
    void OnUpdateViewResults(CCmdUI* cmdUI);
    void OnUpdateViewTable(CCmdUI* cmdUI);
    void OnUpdateViewSummary(CCmdUI* cmdUI);
    void OnPrevScreen();
    void OnNextScreen();
    void OnTestComboSelChange();
    // WM_CLOSE: as CloseFrame.
    void OnClose();

    // Messages.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnBaseMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowStyle(WPARAM wParam, LPARAM lParam);
    LRESULT OnTestModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnEvaluate(WPARAM wParam, LPARAM lParam);

protected:
    // The active name changed: the header is rewritten and the active
    // type handed over.
    void OnActiveTestChanged() override;

    DECLARE_MESSAGE_MAP()

private:
    // The current test is the active one.
    BOOL IsCurrentTestActive() const;
    // The name dialog of a new test's first save, until a name no test has
    // is entered (it gets a slot); FALSE on Cancel.
    BOOL AskNewTestName(CString& name);
    // The number (from 1) of the first unanswered question of the working
    // copy; 0 when every question is answered.
    int FirstUnansweredNumber() const;
    // The active name without the hand-over (a rename keeps the test
    // active; the next save writes it).
    void SetActiveNameField(const char* name);
    void UpdateScreenCheck(CCmdUI* cmdUI, const CRuntimeClass* viewClass);
    void ClearCompletionCallback() { SetCompletionCallback(nullptr); }

    CAccountDoc* m_pAccount = nullptr;
    PreferenceScores m_currentScores;
    BOOL m_bTestModified = FALSE;
    CString m_strCurrentName;
    CString m_strCurrentType;
    CTime m_timeCurrent;
    int m_nCurrentAnswers[kQuestionCount];
    BOOL m_bTimerRunning = FALSE;
    CExactComboBox m_testCombo;
};
