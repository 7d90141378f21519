#include "brainstormer/screens/SearchFrame.h"

#include <iterator>

#include "brainstormer/screens/IntroViewSearch.h"
#include "brainstormer/screens/IntroViewSearch2.h"
#include "framework/CurrentAccount.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CSearchFrame, CIntroScreensFrame)

namespace {

const CIntroScreensFrame::IntroScreen kScreens[] = {
    {RUNTIME_CLASS(CIntroViewSearch), ID_VIEW_SEARCH_INTRO},
    {RUNTIME_CLASS(CIntroViewSearch2), ID_VIEW_SEARCH_INTRO2},
};

}   // namespace

BEGIN_MESSAGE_MAP(CSearchFrame, CIntroScreensFrame)
    ON_COMMAND(kCloseCommand, OnCloseComponent)
    ON_COMMAND_RANGE(ID_VIEW_SEARCH_INTRO, ID_VIEW_SEARCH_INTRO, OnViewIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_SEARCH_INTRO, OnUpdateViewIntro)
    ON_COMMAND_RANGE(ID_VIEW_SEARCH_INTRO2, ID_VIEW_SEARCH_INTRO2, OnViewIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_SEARCH_INTRO2, OnUpdateViewIntro)
    ON_MESSAGE(WM_SEARCH_BASE, OnBaseMessage)
END_MESSAGE_MAP()

CSearchFrame::CSearchFrame()
    : CIntroScreensFrame(kFrameName, kCloseCommand, TOOLBAR_SETUP_SEARCH, kScreens,
                         static_cast<int>(std::size(kScreens))),
      m_pAccount(GetCurrentAccount())
{
}

CCriteriaList& CSearchFrame::GetCriteriaList(int type)
{
    switch (type) {
    case CRITERIA_TYPES: return m_codeList;
    case CRITERIA_INTERESTS: return m_interestList;
    case CRITERIA_TRAITS: return m_traitList;
    case CRITERIA_ACTIVITIES: return m_activityList;
    case CRITERIA_CONTEXTS: return m_contextList;
    default: return m_styleList;
    }
}
