#pragma once
// CJournalFrame: the frame of the Life Analyzer, for now only its introduction
// screens (CIntroViewJournal).
#include "framework/IntroScreensFrame.h"
#include "resources/AnalyzerIds.h"

class CJournalFrame : public CIntroScreensFrame {
    DECLARE_DYNCREATE(CJournalFrame)
public:
    static constexpr const char* kFrameName = "Life Analyzer";
    // Closes the component; the first button of its toolbar.
    static constexpr UINT kCloseCommand = ID_JOURNAL_CLOSE;

    CJournalFrame();

protected:
    DECLARE_MESSAGE_MAP()
};
