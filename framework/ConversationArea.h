#pragma once
// CConversationArea: one vacant seat of the seat scene with the two
// passengers beside it. The scene fills the members: a conversation area
// holds the seat's rectangle for clicks, the region left unshaded while
// its conversation is open, the conversation's file and the seat's side;
// an ambient area drives the same two passengers' animators on their
// ambient scripts.
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/ui/draw/Rgn.h"

class CFormViewEx;
class CSpriteAnimator;

class CConversationArea {
public:
    static constexpr int kAnimatorCount = 2;

    // An ambient area on the left side: no rectangle, region or file yet.
    CConversationArea() = default;
    CConversationArea(const CConversationArea&) = delete;
    CConversationArea& operator=(const CConversationArea&) = delete;

    // TRUE while either animator runs.
    BOOL IsAnimating() const;
    // Starts the first, then the second animator on its script, owned by
    // this area, and shows the first step of each in view.
    void StartAnimation(CFormViewEx* view);
    // Both animators back to rest, stopped.
    void StopAnimation();

    BOOL m_bAmbient = TRUE;                               // FALSE: a conversation area
    CRect m_rect;                                         // the seat, in the picture's coordinates
    CRgn m_region;                                        // stays unshaded while the conversation is open
    CSpriteAnimator* m_pAnimators[kAnimatorCount] = {};   // not owned
    const int* m_pScripts[kAnimatorCount] = {};
    CString m_fileName;        // the conversation's file in the system folder
    BOOL m_bLeftSide = TRUE;   // the seat is left of the aisle
};
