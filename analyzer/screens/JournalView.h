#pragma once
// CJournalView: the Life Analyzer's entries screen, the entries of the page
// shown in a three-column list (Activity, Attributes, Rating).
#include "framework/FormViewEx.h"
#include "resources/AnalyzerIds.h"

class CDayEntry;

class CJournalView : public CFormViewEx {
    DECLARE_DYNCREATE(CJournalView)
public:
    static constexpr UINT IDD = IDD_JOURNAL_VIEW;

    CJournalView();
    ~CJournalView() override;

    // The page shown (set by the frame when it goes to a date).
    CDayEntry* GetPage() const { return m_pPage; }
    void SetPage(CDayEntry* page) { m_pPage = page; }
    // Fills the list again from the page.
    void RefreshList();
    // The caption above the list ("Things you did " and the date).
    void SetCaption(const char* caption);

private:
    CDayEntry* m_pPage = nullptr;
};
