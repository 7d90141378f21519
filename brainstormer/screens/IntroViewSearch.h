#pragma once
// CIntroViewSearch: the Career Brainstormer's introduction; one sentence
// follows the tests the user has completed.
#include "framework/IntroView.h"
#include "platform/base/String.h"
#include "resources/BrainstormerIds.h"

class CIntroViewSearch : public CIntroView {
    DECLARE_DYNCREATE(CIntroViewSearch)
public:
    static constexpr UINT kDialogId = IDD_INTRO_SEARCH;
    static const char* const kRtfText;

    CIntroViewSearch();
    int GetHelpID() override;
    // The sentence on the tests the user has completed, and the verb of
    // the sentence on how the results are used.
    struct TestsSentence {
        CString sentence;
        CString verb;
        BOOL keepCongratulations = FALSE;
    };
    static TestsSentence BuildTestsSentence(BOOL magazinesDone, BOOL seatsDone, BOOL personalityDone,
                                            BOOL attributesDone);

    // The introduction, its markers filled from the current account.
    void OnInitialUpdate() override;
};
