#include "analyzer/screens/JournalAnalysis.h"

IMPLEMENT_DYNCREATE(CJournalAnalysis, CFormViewEx)

CJournalAnalysis::CJournalAnalysis() : CFormViewEx(IDD, 0) {}

CJournalAnalysis::~CJournalAnalysis() = default;

void CJournalAnalysis::DestroySheet() {}
