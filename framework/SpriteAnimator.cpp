/*
 * Steps one cell sprite through an array of row numbers that a negative value ends. Update shows
 * the current entry and Advance moves on, so calling Advance first would skip a row. Stop clears
 * only the step pointer, so Reset still finds the script's first row.
 */
#include "framework/SpriteAnimator.h"

#include "framework/CellSprite.h"
#include "framework/FormViewEx.h"

void CSpriteAnimator::Init(CCellSprite* sprite, int restX, int restY, int restZ)
{
    m_pSprite = sprite;
    m_restX = restX;
    m_restY = restY;
    m_restZ = restZ;
}

void CSpriteAnimator::Start(const int* script) { m_pStep = m_pScript = script; }

void CSpriteAnimator::Advance()
{
    if (m_pStep && *m_pStep >= 0)
        ++m_pStep;
}

BOOL CSpriteAnimator::AtEnd() const { return !m_pStep || *m_pStep < 0; }

void CSpriteAnimator::Update(CFormViewEx* view)
{
    // AtEnd must be tested before *m_pStep is read, as the pointer is null when stopped.
    if (!m_pSprite || AtEnd() || m_pSprite->GetRow() == *m_pStep)
        return;
    if (m_pSprite->SetRow(*m_pStep) && view) {
        CRect rect;
        m_pSprite->GetRect(&rect);
        view->AddDirtyRect(rect);
    }
}

void CSpriteAnimator::Reset()
{
    if (!m_pSprite)
        return;
    if (m_pScript && *m_pScript >= 0)
        m_pSprite->SetRow(*m_pScript);
    m_pSprite->SetColumn(0);
    m_pSprite->SetPosition(m_restX, m_restY);
    m_pSprite->SetZ(m_restZ);
}

void CSpriteAnimator::StopAndReset()
{
    Reset();
    Stop();
}
