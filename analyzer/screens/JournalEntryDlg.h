#pragma once
// CJournalEntryDlg: "Add Entry", one journal entry edited in three steps:
// what the user did, how much they liked it, and the traits, activities
// and work contexts it involved.
#include "platform/ui/dialogs/Dialog.h"
#include "resources/AnalyzerIds.h"

class CDayEntry;
class CEntryInfo;
class CJournalFrame;

class CJournalEntryDlg : public CDialog {
public:
    static constexpr UINT IDD = IDD_JOURNAL_ENTRY;

    explicit CJournalEntryDlg(CJournalFrame* frame);

    // Set by the caller before DoModal: the entry edited and its page.
    CEntryInfo* m_pEntry = nullptr;
    CDayEntry* m_pPage = nullptr;

private:
    CJournalFrame* m_pFrame;
};
