#pragma once
// CJournalFrame: the frame of the Life Analyzer. It owns the journal (the
// tree of years, months and day pages with their entries, kept in
// analyzer.dat in the user's folder), keeps the date of the page shown,
// puts the date boxes and the page buttons on the main toolbar and runs
// the screens introduction, entries and analysis. Saving hands the
// journal's analysis over to the account.
#include "analyzer/Journal.h"
#include "framework/SerialFrame.h"
#include "platform/base/String.h"
#include "platform/ui/controls/BitmapButton.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/core/CmdUI.h"
#include "resources/AnalyzerIds.h"

class CAccountDoc;
class CJournalAnalysis;
class CJournalView;

class CJournalFrame : public CSerialFrame, public CJournal {
    DECLARE_DYNCREATE(CJournalFrame)
public:
    static constexpr const char* kFrameName = "Life Analyzer";
    static constexpr const char* kDataFileName = "analyzer.dat";
    static constexpr const char* kSaveNoun = "your entries";
    // Closes the component; the first button of its toolbar.
    static constexpr UINT kCloseCommand = ID_JOURNAL_CLOSE;

    CJournalFrame();
    ~CJournalFrame() override;

    // The account the journal's analysis goes to (the current one at
    // construction).
    CAccountDoc* GetAccount() const { return m_pAccount; }

    // The page shown. SetPageDate keeps the date before it for
    // RestorePageDate and updates the journal view's caption.
    void SetPageDate(int year, int month, int day);
    void RestorePageDate();
    // The caption "Things you did " and the long date on the journal
    // view; FALSE when another screen is shown.
    BOOL UpdateCaption();
    // That caption's text for the page shown: the date at midnight, carried
    // over by the calendar where the page's day lies beyond its month's end
    // (February 31 of a common year reads as March 3).
    CString GetCaptionText() const;
    // The year box filled with every year of the journal (it sorts them),
    // the year given selected; the journal's year of that number, or null.
    CYearEntry* FillYearCombo(CComboBox& combo, int year);
    // The date boxes filled for a date (a month or day of 0: the first).
    void FillDateCombos(int year, int month, int day);
    // Shows the page of the date on the journal view.
    void GoToDate(int year, int month, int day);
    // The next or previous page in date order; with test only whether
    // there is one.
    BOOL StepPage(BOOL backwards, BOOL test);
    void NewPage();
    void DeletePage();
    // TRUE when the page shown is today's.
    BOOL IsTodayPage() const;

    // Screens.
    void ShowJournalScreen(const CRuntimeClass* viewClass, BOOL lastScreen);
    BOOL IsShown(const CRuntimeClass* viewClass) const;
    // The screen shown, when it is of that kind; else null.
    CJournalView* GetJournalView() const;
    CJournalAnalysis* GetAnalysisView() const;

    // The toolbar's date boxes and page buttons.
    CComboBox& GetMonthCombo() { return m_monthCombo; }
    CComboBox& GetDayCombo() { return m_dayCombo; }
    CComboBox& GetYearCombo() { return m_yearCombo; }
    CBitmapButton& GetPrevPageButton() { return m_prevPageButton; }
    CBitmapButton& GetNextPageButton() { return m_nextPageButton; }

    // The data file and the hand-over.
    void Serialize(CArchive& ar) override;
    int SerializeHeader(CArchive& ar) override;
    BOOL* GetAutoTipFlag(CView* view) override;
    void OnViewChanged(CView* view) override;
    int SaveModified(BOOL allowCancel) override;
    void CloseFrame() override;
    void InitNewData() override;
    BOOL SetupToolbar() override;
    void HideToolbarControls() override;
    void InitToolbarControls() override;
    BOOL QueryClose() override;

    // Commands and messages.
    void OnCloseComponent();
    void OnSave();
    void OnUpdateSave(CCmdUI* cmdUI);
    void OnViewIntro();
    void OnViewEntries();
    void OnViewAnalysis();
    void OnUpdateViewIntro(CCmdUI* cmdUI);
    void OnUpdateViewEntries(CCmdUI* cmdUI);
    void OnUpdateViewAnalysis(CCmdUI* cmdUI);
    void OnPrevScreen();
    void OnNextScreen();
    void OnYearChange();
    void OnMonthChange();
    void OnDayChange();
    // The page commands that reach the frame itself (the toolbar's page
    // buttons); they work on the entries screen only.
    void OnPrevPage();
    void OnNextPage();
    void OnUpdatePrevPage(CCmdUI* cmdUI);
    void OnUpdateNextPage(CCmdUI* cmdUI);
    // The idle pass: the page buttons enabled as their commands are.
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    void OnClose();
    LRESULT OnRateAttributes(WPARAM wParam, LPARAM lParam);
    LRESULT OnBaseMessage(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void UpdateScreenCheck(CCmdUI* cmdUI, const CRuntimeClass* viewClass);
    // The date boxes and page buttons shown or hidden, enabled or disabled.
    void ShowToolbarControls(BOOL show);
    void EnableToolbarControls(BOOL enable);
    // Whether the page command of that direction can run now.
    BOOL CanStepPage(BOOL backwards);

    CAccountDoc* m_pAccount = nullptr;
    CComboBox m_monthCombo;
    CComboBox m_dayCombo;
    CComboBox m_yearCombo;
    CBitmapButton m_prevPageButton;
    CBitmapButton m_nextPageButton;
};
