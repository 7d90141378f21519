#pragma once
// CJournalView: the Life Analyzer's entries screen, the entries of the page
// shown in a three-column list (Activity, Attributes, Rating). It sorts the
// page's entries in place (the page keeps the order last shown), adds,
// opens and removes entries through the entry dialog, carries the page
// commands the frame carries out, and loads the demonstration journal.
#include "analyzer/screens/JournalListCtrl.h"
#include "framework/BkgndPanelCtrl.h"
#include "framework/FormViewEx.h"
#include "platform/base/String.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/core/CmdUI.h"
#include "resources/AnalyzerIds.h"

class CDIB;
class CDayEntry;
class CEntryInfo;
class CJournalFrame;

class CJournalView : public CFormViewEx {
    DECLARE_DYNCREATE(CJournalView)
public:
    static constexpr UINT IDD = IDD_JOURNAL_VIEW;
    static constexpr const char* kDemoFileName = "InitAnalyzer.dat";
    // What an attributes text, with its terminating zero, stays below.
    static constexpr int kRowBufferSize = 100;

    CJournalView();
    ~CJournalView() override;

    // The page shown (set by the frame when it goes to a date).
    CDayEntry* GetPage() const { return m_pPage; }
    void SetPage(CDayEntry* page) { m_pPage = page; }
    // Sorts the page's entries by description, then by the list's sort
    // key, fills the list again and enables Open and Remove by its rows.
    void RefreshList();
    // The caption above the list ("Things you did " and the date).
    void SetCaption(const char* caption);

    // The three texts of an entry's row: its description; its attribute
    // names joined by ", " while the text with its terminating zero stays
    // below kRowBufferSize (the first name that does not fit ends it); its
    // rating as a weight of -2 to 2.
    static void FormatEntryRow(const CEntryInfo& entry, CString& description, CString& attributes, CString& rating);
    // Stable bubble sort of the page's entries in place: key 0 the
    // descriptions (byte-wise), key 1 the ratings; direction 1 ascending,
    // 0 descending.
    void SortEntries(int key, int direction);
    void FillList();
    // Edits the entry of the row in the entry dialog; OK marks the journal
    // changed.
    void EditEntry(int row);
    // Deselects the row, then EditEntry.
    void OpenEntryAt(int row);

    CJournalListCtrl& GetList() { return m_list; }
    CJournalFrame* GetFrame() const { return m_pFrame; }
    CDIB* GetDIB() const { return m_pDIB; }

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    // The form's background as the dialog colours give it (the view has no
    // picture to draw).
    void OnDraw(CDC* pDC) override;
    int GetHelpID() override;
    // Loading replaces the journal by the demonstration journal (all of it
    // read first; a damaged file changes nothing) and shows its page to
    // show; storing writes the journal and the current page date.
    void SerializeInitData(CArchive& ar) override;
    void SetupTipGuide() override;

    // Commands and messages.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnNewEntry();
    void OnOpenEntry();
    void OnRemoveEntry();
    void OnUpdateHasRows(CCmdUI* cmdUI);
    void OnSortByActivity();
    void OnSortByRating();
    void OnUpdateSortByActivity(CCmdUI* cmdUI);
    void OnUpdateSortByRating(CCmdUI* cmdUI);
    void OnNewPage();
    void OnDeletePage();
    void OnUpdateDeletePage(CCmdUI* cmdUI);
    void OnPrevPage();
    void OnNextPage();
    void OnUpdatePrevPage(CCmdUI* cmdUI);
    void OnUpdateNextPage(CCmdUI* cmdUI);
    void OnListClick(NMHDR* nm, LRESULT* result);
    void OnListDblClk(NMHDR* nm, LRESULT* result);
    void OnColumnClick(NMHDR* nm, LRESULT* result);
    void OnHelpTips();
    void OnDemoInit();

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Runs the entry dialog on the entry; TRUE when it ended with OK.
    BOOL RunEntryDialog(CEntryInfo* entry);
    void EnableEntryButtons();
    void MarkModified();

    CDIB* m_pDIB = nullptr;
    CJournalFrame* m_pFrame = nullptr;
    CDayEntry* m_pPage = nullptr;
    CJournalListCtrl m_list;
    CSSPNCtrl m_framePanels[3];
    CBkgndPanelCtrl m_caption;
    TipEntry m_tips[5] = {};
};
