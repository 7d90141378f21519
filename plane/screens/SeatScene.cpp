/*
 * Builds the cabin picture and holds its fixed tables. Build loads the number, seat-row and
 * passenger sprites into the frame's Z list, gives the passengers their animators, then fills two
 * areas per seat: one for the conversation, one for the idle loop. The tables are tied together by
 * position: the seat number picks the row, and seat * 2 + side picks the passenger, with side 0
 * for A and 1 for B. A sprite out of use stays in the list and is parked above the picture, so its
 * position alone says whether it is shown.
 */
#include "plane/screens/SeatScene.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "framework/FormViewEx.h"
#include "framework/Sprite.h"
#include "resources/PlaneIds.h"

namespace {

// The passengers' scripts. Cel 0: at rest; 1: talking; 2: listening. A
// script is written as runs of one cel; its length is checked here, the
// terminator added.
struct Run {
    int cel;
    int steps;
};

template <std::size_t Steps>
constexpr std::array<int, Steps + 1> MakeScript(std::initializer_list<Run> runs)
{
    // The value-initialisation gives the array a defined content from the start, which a constexpr
    // function needs before C++20.
    std::array<int, Steps + 1> script{};
    std::size_t at = 0;
    for (const Run& run : runs)
        for (int i = 0; i < run.steps; ++i)
            script.at(at++) = run.cel;
    // Runs that are too long already fail in at() above; runs that are too short end up here. As
    // the scripts are constexpr variables, either case stops the build instead of throwing at run
    // time.
    if (at != Steps)
        throw "a script's runs must add up to its length";
    // The extra element of the array holds this end mark, so MakeScript<80> yields 81 entries with
    // -1 at index 80.
    script[Steps] = -1;
    return script;
}

// Each row's two passengers, left and right of the seat, at their ease:
// now and then one says something and the other turns to listen.
constexpr auto kEnterpA = MakeScript<80>({{0, 20}, {1, 6}, {0, 4}, {1, 8}, {0, 22}, {2, 10}, {0, 10}});
// Timed against kEnterpA: B listens during steps 20 to 37, which spans A's two remarks and the
// pause between them (6 + 4 + 8 = 18). B then talks from step 60 to 69 while A listens. When one
// script of a pair changes, shift the other with it.
constexpr auto kEnterpB = MakeScript<80>({{0, 20}, {2, 18}, {0, 22}, {1, 10}, {0, 10}});
constexpr auto kConventA = MakeScript<75>({{0, 30}, {2, 12}, {0, 33}});
// B starts talking at step 28 and A turns to listen at step 30; both finish after step 41. The two
// scripts of a row may differ in length, here 75 and 70 steps.
constexpr auto kConventB = MakeScript<70>({{0, 28}, {1, 14}, {0, 16}, {2, 6}, {0, 6}});
constexpr auto kRealistA = MakeScript<131>({{0, 40}, {1, 10}, {0, 15}, {1, 6}, {0, 40}, {2, 8}, {0, 12}});
// The forester turns at step 38, two steps before the engineer starts to talk, and listens until
// two steps after the remark ends.
constexpr auto kRealistB = MakeScript<62>({{0, 38}, {2, 14}, {0, 10}});
constexpr auto kInvestA = MakeScript<73>({{0, 25}, {2, 10}, {0, 38}});
constexpr auto kInvestB = MakeScript<101>({{0, 25}, {1, 10}, {0, 30}, {1, 8}, {0, 28}});
constexpr auto kArtistA = MakeScript<58>({{0, 18}, {1, 8}, {0, 20}, {2, 6}, {0, 6}});
constexpr auto kArtistB = MakeScript<57>({{0, 18}, {2, 8}, {0, 18}, {1, 7}, {0, 6}});
constexpr auto kSocialA = MakeScript<70>({{0, 22}, {2, 12}, {0, 20}, {1, 6}, {0, 10}});
constexpr auto kSocialB = MakeScript<62>({{0, 22}, {1, 12}, {0, 28}});

// The conversation: the two take turns talking and listening.
constexpr auto kTalkA = MakeScript<98>({{1, 12}, {2, 10}, {1, 8}, {2, 14}, {1, 10}, {2, 12}, {1, 16}, {2, 16}});
// From step 3 on this mirrors kTalkA: one talks exactly while the other listens. The first run is
// split (3 + 9 = 12) so that B too begins on the talking cel. Both scripts must keep the same
// length of 98 for the turns to match.
constexpr auto kTalkB = MakeScript<98>({{1, 3}, {2, 9}, {1, 10}, {2, 8}, {1, 14}, {2, 10}, {1, 12}, {2, 16}, {1, 16}});

// Per seat (area order E, C, R, I, A, S): the ambient scripts of passenger
// A and B.
const int* const kAmbientScripts[CSeatScene::kSeatCount][2] = {
    {kEnterpA.data(), kEnterpB.data()}, {kConventA.data(), kConventB.data()}, {kRealistA.data(), kRealistB.data()},
    {kInvestA.data(), kInvestB.data()}, {kArtistA.data(), kArtistB.data()},   {kSocialA.data(), kSocialB.data()},
};

// The passengers per seat, A then B: picture, rest position and Z.
struct Passenger {
    UINT bitmap;
    int x;
    int y;
    int z;
};
// Z falls from the top of the picture to the bottom and interleaves with kOverlays: passengers at
// 50, the middle row at 40, passengers at 30, the front row at 20, passengers at 10, the bulkhead
// at 1. A new Z must stay within its gap, or a passenger lands on the wrong side of a seat row.
constexpr Passenger kPassengers[CSeatScene::kSeatCount][2] = {
    {{IDB_PASSENGER_ENTREPRENEUR, -9, 237, 10}, {IDB_PASSENGER_SALES_EXECUTIVE, 162, 220, 10}},
    {{IDB_PASSENGER_ACCOUNTANT, 5, 120, 30}, {IDB_PASSENGER_RECORDS_TECHNICIAN, 171, 121, 30}},
    {{IDB_PASSENGER_ENGINEER, 7, 26, 50}, {IDB_PASSENGER_FORESTER, 170, 14, 50}},
    {{IDB_PASSENGER_RESEARCHER, 352, 25, 50}, {IDB_PASSENGER_ANTHROPOLOGIST, 529, 13, 50}},
    {{IDB_PASSENGER_AUTHOR, 360, 112, 30}, {IDB_PASSENGER_DESIGNER, 529, 117, 30}},
    {{IDB_PASSENGER_TEACHER, 359, 236, 10}, {IDB_PASSENGER_COUNSELOR, 532, 225, 10}},
};
// Must cover the cels that the scripts use, 0 to 2; Build passes it to SetRows for the passenger
// sprites.
constexpr int kPassengerCels = 3;

// Per seat: the rectangle for clicks, the region left unshaded while its
// conversation is open (a round rectangle and its corner ellipse), the
// conversation's file.
struct AreaTable {
    CRect seat;
    CRect region;
    // Serves as both width and height of the corner ellipse, so 85 rounds the corners with a
    // radius of 42.5 pixels.
    int corner;
    const char* file;
};
const AreaTable kAreas[CSeatScene::kSeatCount] = {
    {CRect(87, 264, 167, 294), CRect(0, 229, 261, 320), 85, "EnterpTalk.rtf"},
    {CRect(91, 153, 171, 186), CRect(4, 124, 266, 205), 75, "ConventTalk.rtf"},
    {CRect(100, 55, 180, 79), CRect(10, 20, 274, 100), 75, "RealistTalk.rtf"},
    {CRect(441, 54, 521, 82), CRect(348, 29, 614, 100), 65, "InvestTalk.rtf"},
    {CRect(445, 153, 525, 180), CRect(358, 123, 619, 205), 70, "ArtistTalk.rtf"},
    {CRect(453, 263, 533, 296), CRect(361, 240, 624, 320), 70, "SocialTalk.rtf"},
};

// The rows of seats in front of the last one and the front wall.
struct Overlay {
    UINT bitmap;
    int x;
    int y;
    int z;
};
constexpr Overlay kOverlays[CSeatScene::kOverlayCount] = {
    {IDB_CABIN_BULKHEAD, -3, 295, 1},
    {IDB_CABIN_FRONT_ROW, -2, 181, 20},
    {IDB_CABIN_MIDDLE_ROW, -2, 76, 40},
};

constexpr UINT kDragBitmaps[CSeatScene::kMarkerCount] = {IDB_NUMBER_1_DRAG, IDB_NUMBER_2_DRAG, IDB_NUMBER_3_DRAG};
constexpr UINT kHomeBitmaps[CSeatScene::kMarkerCount] = {IDB_NUMBER_1_HOME, IDB_NUMBER_2_HOME, IDB_NUMBER_3_HOME};
constexpr UINT kLeftBitmaps[CSeatScene::kMarkerCount] = {IDB_NUMBER_1_LEFT_SEAT, IDB_NUMBER_2_LEFT_SEAT,
                                                         IDB_NUMBER_3_LEFT_SEAT};
constexpr UINT kRightBitmaps[CSeatScene::kMarkerCount] = {IDB_NUMBER_1_RIGHT_SEAT, IDB_NUMBER_2_RIGHT_SEAT,
                                                          IDB_NUMBER_3_RIGHT_SEAT};
// Lies between the dragged numbers at 0 and the nearest passengers at 10.
constexpr int kHomeZ = 5;

// Loads the picture into sprite, puts it into the list at z, maps it to
// the view's palette and moves it out of sight.
BOOL AddSprite(CSprite* sprite, UINT bitmap, int z, CSpriteZList& list, CFormViewEx* view)
{
    // AddSprite takes over the sprite on failure: it is deleted here, so the caller must drop its
    // pointer. On success the pointer stays valid for the caller as well as the list.
    if (!sprite->Load(bitmap)) {
        delete sprite;
        return FALSE;
    }
    // Set before Insert, so that the sprite enters the list with its final Z.
    sprite->SetZ(z);
    list.Insert(sprite);
    // Both the view and its palette may be missing; the sprite then keeps its own colours.
    if (view && view->GetViewPalette())
        sprite->MapColorsToPalette(view->GetViewPalette());
    // Hide needs the sprite's height, so this has to come after Load.
    CSeatScene::Hide(sprite);
    return TRUE;
}

// Fills one picture set, indexed by marker. A pointer is stored only after its sprite has loaded;
// when a later one fails, the earlier ones remain in both the array and the list.
BOOL AddMarkerSprites(CSprite* (&sprites)[CSeatScene::kMarkerCount], const UINT (&bitmaps)[CSeatScene::kMarkerCount],
                      int z, CSpriteZList& list, CFormViewEx* view)
{
    for (int i = 0; i < CSeatScene::kMarkerCount; ++i) {
        auto* sprite = new CSprite;
        if (!AddSprite(sprite, bitmaps[i], z, list, view))
            return FALSE;
        sprites[i] = sprite;
    }
    return TRUE;
}

}   // namespace

// The row index is the seat number, in the order E, C, R, I, A, S that kPassengers, kAreas and
// kAmbientScripts share. Seats 0 to 2 lie in the left half of the picture, 3 to 5 in the right.
// Reordering one table means reordering them all.
const CSeatScene::Seat CSeatScene::kSeats[kSeatCount] = {
    {CPoint(130, 276), 15, 95}, {CPoint(135, 164), 35, 96}, {CPoint(142, 66), 45, 91},
    {CPoint(480, 66), 45, 92},  {CPoint(485, 164), 35, 93}, {CPoint(492, 276), 15, 94},
};

// Indexed by marker. The homes form a column with marker 0 at the bottom: y is 160, 119 and 78.
const CSeatScene::Home CSeatScene::kHomes[kMarkerCount] = {
    {CPoint(289, 160), CRect(300, 166, 322, 195), CPoint(300, 160)},
    {CPoint(289, 119), CRect(300, 121, 322, 150), CPoint(300, 119)},
    {CPoint(289, 78), CRect(300, 76, 322, 105), CPoint(300, 78)},
};

// The rows do not follow the seat order: the accountant is row 0 here, but passenger 1 * 2 + 0 = 2
// in m_pPassengers and m_animators. Do not use an index of one for the other.
const CSeatScene::PassengerInfo CSeatScene::kPassengerInfo[kPassengerCount] = {
    {CRect(32, 129, 73, 174), "Accountant", "playing fantasy baseball, trivia, stamp collecting",
     "responsible, self-controlled, neat, orderly, efficient, detail-oriented, careful"},
    {CRect(191, 127, 231, 172), "Medical Records Technician",
     "flea markets, collects antique ink wells, home-improvement projects",
     "conventional, well-organized, conscientious, dependable, accurate, compliant, thorough"},
    {CRect(27, 244, 67, 289), "Entrepreneur; President of public relations firm",
     "politics, President of League of Women Voters, competitive tennis",
     "sociable, assertive, persuasive, self-confident, energetic, enthusiastic, adventurous"},
    {CRect(188, 231, 228, 276), "Sales executive",
     "on the board of selectman, investing in the stock market, attending art auctions",
     "talkative, aggressive, ambitious, extroverted, impulsive, competitive, optimistic"},
    {CRect(402, 248, 442, 293), "School teacher, 4th grade",
     "reads for the blind, swing dancing, volunteers at battered woman's shelter",
     "friendly, compassionate, nurturing, sensitive to others, trusting, forgiving, perceptive"},
    {CRect(559, 241, 599, 286), "Family counselor",
     "volunteers as a \"Big Brother\", leads group hikes for outdoor club, coaches handicapped children for the "
     "special Olympics",
     "outgoing, supportive, helpful, understanding, tactful, cooperative, patient"},
    {CRect(393, 126, 433, 171), "Author", "plays the piano, live jazz concerts, gourmet cooking",
     "unconventional, idealistic, complex, sensitive, imaginative, innovative, visionary"},
    {CRect(548, 126, 588, 171), "Graphic designer", "films, acting in an amateur theater group, photography",
     "creative, aesthetic, expressive, emotional, free-spirited, intuitive, non-conforming"},
    {CRect(382, 33, 422, 78), "Medical researcher in neurology", "astronomy, reading/book club, crossword puzzles",
     "autonomous, curious, intellectual, logical, observant, introspective, cautious"},
    {CRect(546, 30, 586, 76), "Anthropologist", "reading, science fiction, chess",
     "reserved, analytical, inquisitive, critical, introverted, contemplative, independent"},
    {CRect(45, 32, 85, 77), "Mechanical Engineer", "horseback riding/training, gardening, furniture refinishing",
     "unassuming, frank, genuine, natural, self-reliant, practical, well-coordinated"},
    {CRect(198, 21, 238, 66), "Forester", "woodworking, backpacking, fishing",
     "rugged, physical, down-to-earth, straightforward, stable, concrete, self-sufficient"},
};

// Gives -1 for a type that no seat has, the same value that CSeatChoice::Marker uses for a number
// at home.
int CSeatScene::SeatOfType(int type)
{
    for (int seat = 0; seat < kSeatCount; ++seat)
        if (kSeats[seat].type == type)
            return seat;
    return -1;
}

// Compares addresses, not contents: a copy of an area, or a null pointer, gives -1. Both areas of
// a seat lead to the same seat number.
int CSeatScene::SeatOfArea(const CConversationArea* area) const
{
    for (int seat = 0; seat < kSeatCount; ++seat)
        if (area == &m_conversations[seat] || area == &m_ambient[seat])
            return seat;
    return -1;
}

// The sprite's bottom edge meets the picture's top edge: a sprite 40 pixels high goes to (0, -40)
// and covers rows -40 to -1. A null sprite is ignored.
void CSeatScene::Hide(CSprite* sprite)
{
    if (sprite)
        sprite->SetPosition(0, -sprite->GetHeight());
}

// Tests for the exact spot that Hide uses, so the two must change together. A sprite moved out of
// the picture in another way still counts as shown; a null one does not.
bool CSeatScene::IsShown(const CSprite* sprite)
{
    return sprite && !(sprite->GetX() == 0 && sprite->GetY() == -sprite->GetHeight());
}

// Stops with FALSE at the first picture that fails to load; m_bBuilt is set only once everything
// is in place. The animators must be set up before the areas, which take pointers to them.
BOOL CSeatScene::Build(CSpriteZList& list, CFormViewEx* view)
{
    if (!AddMarkerSprites(m_pDrag, kDragBitmaps, 0, list, view) ||
        !AddMarkerSprites(m_pHome, kHomeBitmaps, kHomeZ, list, view))
        return FALSE;
    // The home pictures are the only number sprites placed here; the drag and seat pictures stay
    // hidden where AddSprite put them.
    for (int i = 0; i < kMarkerCount; ++i)
        m_pHome[i]->SetPosition(kHomes[i].topLeft.x, kHomes[i].topLeft.y);
    if (!AddMarkerSprites(m_pRight, kRightBitmaps, 0, list, view) ||
        !AddMarkerSprites(m_pLeft, kLeftBitmaps, 0, list, view))
        return FALSE;

    for (int i = 0; i < kOverlayCount; ++i) {
        auto* overlay = new CSprite;
        if (!AddSprite(overlay, kOverlays[i].bitmap, kOverlays[i].z, list, view))
            return FALSE;
        overlay->SetPosition(kOverlays[i].x, kOverlays[i].y);
        m_pOverlays[i] = overlay;
    }

    // The passengers rest on the conversation's first cel until their
    // ambient loops start.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (int side = 0; side < 2; ++side) {
            const Passenger& p = kPassengers[seat][side];
            // Passengers bypass AddSprite because they are to enter the list only after the whole
            // set has loaded.
            auto* sprite = new CCellSprite;
            if (!sprite->Load(p.bitmap)) {
                delete sprite;
                return FALSE;
            }
            sprite->SetRows(kPassengerCels);
            const int index = seat * 2 + side;
            m_pPassengers[index] = sprite;
            CSpriteAnimator& animator = m_animators[index];
            animator.Init(sprite, p.x, p.y, p.z);
            animator.Start(side == 0 ? kTalkA.data() : kTalkB.data());
            animator.Stop();
        }
    }
    // A second pass, so that a passenger picture that fails to load leaves no passenger in the
    // list.
    for (int index = 0; index < kPassengerCount; ++index) {
        m_animators[index].Reset();
        list.Insert(m_pPassengers[index]);
        if (view && view->GetViewPalette())
            m_pPassengers[index]->MapColorsToPalette(view->GetViewPalette());
    }

    for (int seat = 0; seat < kSeatCount; ++seat) {
        const AreaTable& table = kAreas[seat];
        // The two areas of a seat have the same outline and point to the same two animators; they
        // differ in their scripts. A passenger's idle loop and conversation therefore cannot run
        // side by side.
        for (CConversationArea* area : {&m_conversations[seat], &m_ambient[seat]}) {
            area->m_bAmbient = area == &m_ambient[seat];
            area->m_region.CreateRoundRectRgn(table.region.left, table.region.top, table.region.right,
                                              table.region.bottom, table.corner, table.corner);
            for (int side = 0; side < 2; ++side)
                area->m_pAnimators[side] = &m_animators[seat * 2 + side];
        }
        CConversationArea& talk = m_conversations[seat];
        // The click rectangle, the file and the side are set for the conversation area alone.
        talk.m_rect = table.seat;
        talk.m_fileName = table.file;
        talk.m_bLeftSide = IsLeftSeat(seat);
        talk.m_pScripts[0] = kTalkA.data();
        talk.m_pScripts[1] = kTalkB.data();
        // The script pointers refer to static arrays, so the areas do not own them and must not
        // free them.
        m_ambient[seat].m_pScripts[0] = kAmbientScripts[seat][0];
        m_ambient[seat].m_pScripts[1] = kAmbientScripts[seat][1];
    }
    m_bBuilt = TRUE;
    return TRUE;
}
