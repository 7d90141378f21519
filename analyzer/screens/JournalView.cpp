#include "analyzer/screens/JournalView.h"

IMPLEMENT_DYNCREATE(CJournalView, CFormViewEx)

CJournalView::CJournalView() : CFormViewEx(IDD, IDC_JOURNAL_ANCHOR) {}

CJournalView::~CJournalView() = default;

void CJournalView::RefreshList() {}

void CJournalView::SetCaption(const char* caption) { (void)caption; }
