#pragma once
// CJournalEntryDlg: "Add Entry", one journal entry edited in three steps:
// what the user did, how much they liked it, and the traits, activities
// and work contexts it involved. The dialog works on the page's entry
// objects themselves: what it stores stays stored, whatever way the
// dialog ends. OK stores the entry; Previous Entry and Next Entry store it
// and move to the entry before or after it on the page (and mark the
// journal modified, since the dialog may still end with Cancel).
#include "analyzer/AttrListSelector.h"
#include "framework/DefinitionListBox.h"
#include "platform/base/String.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/controls/SliderCtrl.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/AnalyzerIds.h"

class CAttribute;
class CDayEntry;
class CEntryInfo;
class CJournalFrame;

// The explanation under the slider for each rating 1 to 5 (index 0 is not
// a rating).
extern const char* const g_RatingTexts[6];

// The entry dialog's three attribute lists. They live for the whole run
// (the dialog's windows come and go under them), so that an entry's
// attributes can select their own names in them. Each is a multiple-
// selection list that sorts its names.
extern CDefinitionListBox g_TraitListBox;
extern CDefinitionListBox g_ActivityListBox;
extern CDefinitionListBox g_ContextListBox;

class CJournalEntryDlg : public CDialog, private IAttrListSelector {
public:
    static constexpr UINT IDD = IDD_JOURNAL_ENTRY;

    // frame: the caption source of the dialog's messages.
    explicit CJournalEntryDlg(CJournalFrame* frame);

    // Set by the caller before DoModal: the entry edited and its page.
    // Previous Entry and Next Entry change the entry.
    CEntryInfo* m_pEntry = nullptr;
    CDayEntry* m_pPage = nullptr;

    // The entry from the controls when it has a description and at least
    // one selected attribute; otherwise the user is told what is missing
    // and the entry is left as it was.
    BOOL StoreEntry();
    // The controls from the entry (a new entry, without a description,
    // only clears the selections).
    void LoadEntry();
    void UpdateEntryButtons();
    // Appends a new attribute of the kind for each selected item of the
    // list, in list order; whether any item was selected.
    BOOL AddSelectedAttributes(CDefinitionListBox& list, int kind);

    CEdit& GetDescriptionEdit() { return m_edDescription; }
    CSliderCtrl& GetRatingSlider() { return m_slRating; }
    // The rating's explanation under the slider.
    CSSPNCtrl* GetRatingText() const { return m_pnRatingText; }
    CButton& GetPrevButton() { return m_btnPrev; }
    CButton& GetNextButton() { return m_btnNext; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    LRESULT OnHScroll(WPARAM wParam, LPARAM lParam);
    void OnNextEntry();
    void OnPrevEntry();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);

    DECLARE_MESSAGE_MAP()

private:
    void SelectActivity(const char* name) override;
    void SelectTrait(const char* name) override;
    void SelectContext(const char* name) override;

    // Stores the entry and, when that worked, edits the one step places
    // away on the page.
    void MoveToEntry(int step);
    // The entry's place on the page; -1 when the page does not hold it.
    int EntryIndex() const;
    // The tick labels in equal steps along the slider.
    void PlaceTickLabels();

    CJournalFrame* m_pFrame;
    CStatic m_stPopupFocus;
    CButton m_btnOK;
    CEdit m_edDescription;
    CButton m_btnPrev;
    CButton m_btnNext;
    CSliderCtrl m_slRating;
    CString m_strDescription;
    // The panels keep the template's captions, so they stay the layer's
    // objects: the rating's explanation, the three steps' captions and
    // the lists' headings.
    CSSPNCtrl* m_pnRatingText = nullptr;
    CSSPNCtrl* m_pnStep1 = nullptr;
    CSSPNCtrl* m_pnStep2 = nullptr;
    CSSPNCtrl* m_pnStep3 = nullptr;
    CSSPNCtrl* m_pnActivities = nullptr;
    CSSPNCtrl* m_pnContexts = nullptr;
    CSSPNCtrl* m_pnTraits = nullptr;
};
