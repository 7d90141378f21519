#include "analyzer/screens/JournalFrame.h"

#include <iterator>

#include "analyzer/screens/IntroViewJournal.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CJournalFrame, CIntroScreensFrame)

namespace {

const CIntroScreensFrame::IntroScreen kScreens[] = {
    {RUNTIME_CLASS(CIntroViewJournal), ID_VIEW_JOURNAL_INTRO},
};

}   // namespace

BEGIN_MESSAGE_MAP(CJournalFrame, CIntroScreensFrame)
    ON_COMMAND(kCloseCommand, OnCloseComponent)
    ON_COMMAND_RANGE(ID_VIEW_JOURNAL_INTRO, ID_VIEW_JOURNAL_INTRO, OnViewIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_JOURNAL_INTRO, OnUpdateViewIntro)
    ON_MESSAGE(WM_JOURNAL_BASE, OnBaseMessage)
END_MESSAGE_MAP()

CJournalFrame::CJournalFrame()
    : CIntroScreensFrame(kFrameName, kCloseCommand, TOOLBAR_SETUP_ANALYZER, kScreens,
                         static_cast<int>(std::size(kScreens)))
{
}
