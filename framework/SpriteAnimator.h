#pragma once
// CSpriteAnimator: runs a script of cell rows on one cell sprite, one entry
// per step. A script is an array of row numbers ended by a negative value.
// The scene that owns the animator steps it (Update, then Advance, and at
// the end Stop or Reset) and renders the dirty rectangles itself.
#include "platform/base/Types.h"

class CCellSprite;
class CConversationArea;
class CFormViewEx;

class CSpriteAnimator {
public:
    // The sprite and where it rests between runs (position and Z).
    void Init(CCellSprite* sprite, int restX, int restY, int restZ);
    void SetOwner(CConversationArea* owner) { m_pOwner = owner; }
    CConversationArea* GetOwner() const { return m_pOwner; }
    CCellSprite* GetSprite() const { return m_pSprite; }

    // Runs script from its first entry; the animator keeps it for Reset.
    void Start(const int* script);
    BOOL IsRunning() const { return m_pStep != nullptr; }
    void Stop() { m_pStep = nullptr; }
    // The next entry; the terminator is never passed.
    void Advance();
    // TRUE at the script's terminator, and for a stopped animator, which
    // has nothing more to show.
    BOOL AtEnd() const;
    // Shows the current entry's row when the sprite shows another one and
    // marks the sprite's rectangle dirty in view.
    void Update(CFormViewEx* view);
    // Back to rest: the script's first row, column 0, the rest position and
    // Z, each through the sprite, so that its list hears of them.
    void Reset();
    void StopAndReset();

private:
    CCellSprite* m_pSprite = nullptr;
    const int* m_pStep = nullptr;     // the current entry; null: stopped
    const int* m_pScript = nullptr;   // the first entry
    CConversationArea* m_pOwner = nullptr;
    int m_restX = 0;
    int m_restY = 0;
    int m_restZ = 0;
};
