/*
 * Drives the two passengers' animators as a pair; empty slots are skipped, so an area may have one
 * or none.
 */
#include "framework/ConversationArea.h"

#include "framework/SpriteAnimator.h"

BOOL CConversationArea::IsAnimating() const
{
    for (const CSpriteAnimator* animator : m_pAnimators)
        if (animator && animator->IsRunning())
            return TRUE;
    return FALSE;
}

void CConversationArea::StartAnimation(CFormViewEx* view)
{
    for (int i = 0; i < kAnimatorCount; ++i) {
        if (m_pAnimators[i]) {
            m_pAnimators[i]->SetOwner(this);
            m_pAnimators[i]->Start(m_pScripts[i]);
        }
    }
    // A second pass, so both animators have been started before either shows its first step.
    for (CSpriteAnimator* animator : m_pAnimators)
        if (animator)
            animator->Update(view);
}

void CConversationArea::StopAnimation()
{
    for (CSpriteAnimator* animator : m_pAnimators)
        if (animator)
            animator->StopAndReset();
}
