#pragma once
// CJournalAnalysisPropSheet: the analysis screen's property sheet, with the
// three analysis pages in tab order: character traits, activities, work
// contexts. It is 66 pixels shorter than the sheet base makes it, its pages
// too, to leave room under it. It deletes itself with its window, pages
// included.
#include "analyzer/screens/JournalAnalysisPage.h"
#include "framework/PropertySheetPlus.h"

class CFormViewEx;
class CJournalFrame;

class CJournalAnalysisPropSheet : public CPropertySheetPlus {
    DECLARE_DYNAMIC(CJournalAnalysisPropSheet)
public:
    static constexpr int kPageCount = 3;
    // What the sheet gives up at its bottom.
    static constexpr int kShortening = 66;

    CJournalAnalysisPropSheet(const char* caption, CFormViewEx* view, CJournalFrame* frame);
    ~CJournalAnalysisPropSheet() override;

    BOOL OnInitDialog() override;

    // The page at tab index 0 .. 2; null outside.
    CJournalAnalysisPage* GetAnalysisPage(int index);

private:
    CTraitsAnalysisPage m_traits;
    CActivitiesAnalysisPage m_activities;
    CContextsAnalysisPage m_contexts;
};
