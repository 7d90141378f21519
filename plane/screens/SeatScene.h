#pragma once
// CSeatScene: what the seat screen's picture is made of and what outlives
// one seat screen, held by the Plane Flight's frame: the cabin's overlays,
// the numbers 1-3 in each of their four pictures, the twelve passengers
// with their animators, and the six seats as conversation areas (clicks,
// the unshaded region, the conversation file) and as ambient areas (the
// passengers' idle loops). The sprites themselves belong to the frame's
// seat sprite list; the scene only points at them.
//
// Also the fixed tables of the cabin: where the seats are and which type
// each stands for, where the numbers rest, and what a click on a
// passenger tells.
#include "framework/CellSprite.h"
#include "framework/ConversationArea.h"
#include "framework/SpriteAnimator.h"
#include "platform/base/Point.h"
#include "platform/base/Rect.h"

class CFormViewEx;
class CSpriteZList;

class CSeatScene {
public:
    static constexpr int kSeatCount = 6;
    static constexpr int kPassengerCount = 12;
    static constexpr int kMarkerCount = 3;
    static constexpr int kOverlayCount = 3;

    // A vacant seat: its centre, the Z of a number on it and the type it
    // stands for. Index = area index: E, C, R on the left (front to back),
    // I, A, S on the right (back to front).
    struct Seat {
        CPoint centre;
        int z;
        int type;
    };
    static const Seat kSeats[kSeatCount];
    // The seat (area) of a type 91-96; -1 for any other value.
    static int SeatOfType(int type);
    // Seats 0-2 are left of the aisle.
    static bool IsLeftSeat(int seat) { return seat >= 0 && seat < kSeatCount / 2; }

    // The aisle's lines: a number dropped nearer to one of them goes home.
    static constexpr int kAisleLeft = 279;
    static constexpr int kAisleRight = 346;

    // A number at home: its picture's top-left, the rectangle that picks
    // it up and the point its drag starts from.
    struct Home {
        CPoint topLeft;
        CRect hit;
        CPoint dragCentre;
    };
    static const Home kHomes[kMarkerCount];

    // What a click on a passenger shows: the passenger's box (a round
    // rectangle with 40 x 40 corners) and three texts.
    struct PassengerInfo {
        CRect box;
        const char* occupation;
        const char* hobbies;
        const char* description;
    };
    static const PassengerInfo kPassengerInfo[kPassengerCount];
    static constexpr int kPassengerCorner = 40;

    CSeatScene() = default;
    CSeatScene(const CSeatScene&) = delete;
    CSeatScene& operator=(const CSeatScene&) = delete;

    // Makes every sprite of the scene (into list, mapped to the view's
    // palette), the animators and the areas. FALSE when a picture cannot
    // be loaded; what was made so far stays in the list (which owns it).
    BOOL Build(CSpriteZList& list, CFormViewEx* view);
    BOOL IsBuilt() const { return m_bBuilt; }

    // The number's pictures.
    CSprite* GetDragSprite(int marker) const { return m_pDrag[marker]; }
    CSprite* GetHomeSprite(int marker) const { return m_pHome[marker]; }
    CSprite* GetLeftSprite(int marker) const { return m_pLeft[marker]; }
    CSprite* GetRightSprite(int marker) const { return m_pRight[marker]; }
    // The picture a number shows on that seat.
    CSprite* GetSeatedSprite(int marker, int seat) const
    {
        return IsLeftSeat(seat) ? m_pLeft[marker] : m_pRight[marker];
    }
    CCellSprite* GetPassenger(int index) const { return m_pPassengers[index]; }
    CSprite* GetOverlay(int index) const { return m_pOverlays[index]; }

    CSpriteAnimator& GetAnimator(int index) { return m_animators[index]; }
    CConversationArea& GetConversationArea(int seat) { return m_conversations[seat]; }
    CConversationArea& GetAmbientArea(int seat) { return m_ambient[seat]; }
    // The seat whose area (conversation or ambient) this is; -1 for none.
    int SeatOfArea(const CConversationArea* area) const;

    // Moves a sprite out of sight above the picture.
    static void Hide(CSprite* sprite);
    static bool IsShown(const CSprite* sprite);

private:
    CSprite* m_pDrag[kMarkerCount] = {};
    CSprite* m_pHome[kMarkerCount] = {};
    CSprite* m_pLeft[kMarkerCount] = {};
    CSprite* m_pRight[kMarkerCount] = {};
    CSprite* m_pOverlays[kOverlayCount] = {};
    CCellSprite* m_pPassengers[kPassengerCount] = {};
    CSpriteAnimator m_animators[kPassengerCount];
    CConversationArea m_conversations[kSeatCount];
    CConversationArea m_ambient[kSeatCount];
    BOOL m_bBuilt = FALSE;
};
