#include "attributes/screens/AttributesFrame.h"

#include <iterator>

#include "app/AccountDoc.h"
#include "attributes/screens/IntroViewAttributes.h"
#include "framework/CurrentAccount.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CAttributesFrame, CIntroScreensFrame)

namespace {

const CIntroScreensFrame::IntroScreen kScreens[] = {
    {RUNTIME_CLASS(CIntroViewAttributes), ID_VIEW_ATTRIBUTES_INTRO},
};

}   // namespace

BEGIN_MESSAGE_MAP(CAttributesFrame, CIntroScreensFrame)
    ON_COMMAND(kCloseCommand, OnCloseComponent)
    ON_COMMAND_RANGE(ID_VIEW_ATTRIBUTES_INTRO, ID_VIEW_ATTRIBUTES_INTRO, OnViewIntro)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ATTRIBUTES_INTRO, OnUpdateViewIntro)
    ON_MESSAGE(WM_ATTRIBUTES_BASE, OnBaseMessage)
END_MESSAGE_MAP()

CAttributesFrame::CAttributesFrame()
    : CIntroScreensFrame(kFrameName, kCloseCommand, TOOLBAR_SETUP_ATTRIBUTES, kScreens,
                         static_cast<int>(std::size(kScreens))),
      m_pAccount(GetCurrentAccount())
{
    if (m_pAccount) {
        m_activities.CopyFrom(m_pAccount->m_AttrActivities);
        m_traits.CopyFrom(m_pAccount->m_AttrTraits);
        m_contexts.CopyFrom(m_pAccount->m_AttrContexts);
    }
}
