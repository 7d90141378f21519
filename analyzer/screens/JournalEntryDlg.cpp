#include "analyzer/screens/JournalEntryDlg.h"

CJournalEntryDlg::CJournalEntryDlg(CJournalFrame* frame) : CDialog(IDD), m_pFrame(frame) {}
