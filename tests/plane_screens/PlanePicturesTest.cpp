#include <gtest/gtest.h>

#include "framework/CellSprite.h"
#include "framework/DIB.h"
#include "plane/screens/PlaneArtwork.h"
#include "platform/ui/desktop/Cursor.h"
#include "resources/PlaneIds.h"
#include "tests/framework/PictureTest.h"

namespace {

class PlanePicturesTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterPlaneArtwork(); }
};

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kSeatBlue = RGB(0x33, 0x66, 0x99);
constexpr COLORREF kNearBlack = RGB(8, 8, 8);

// A passenger: its picture, where it rests, the region a click on it
// answers (its face), and the top of the row of seats in front of it,
// which hides the rest of its body.
struct Passenger {
    UINT id;
    CPoint rest;
    CRect face;
    int hiddenFrom;
};

const Passenger kPassengers[] = {
    {IDB_PASSENGER_ENTREPRENEUR, {-9, 237}, {27, 244, 67, 289}, 310},
    {IDB_PASSENGER_SALES_EXECUTIVE, {162, 220}, {188, 231, 228, 276}, 310},
    {IDB_PASSENGER_ACCOUNTANT, {5, 120}, {32, 129, 73, 174}, 206},
    {IDB_PASSENGER_RECORDS_TECHNICIAN, {171, 121}, {191, 127, 231, 172}, 206},
    {IDB_PASSENGER_ENGINEER, {7, 26}, {45, 32, 85, 77}, 108},
    {IDB_PASSENGER_FORESTER, {170, 14}, {198, 21, 238, 66}, 108},
    {IDB_PASSENGER_RESEARCHER, {352, 25}, {382, 33, 422, 78}, 108},
    {IDB_PASSENGER_ANTHROPOLOGIST, {529, 13}, {546, 30, 586, 76}, 108},
    {IDB_PASSENGER_AUTHOR, {360, 112}, {393, 126, 433, 171}, 206},
    {IDB_PASSENGER_DESIGNER, {529, 117}, {548, 126, 588, 171}, 206},
    {IDB_PASSENGER_TEACHER, {359, 236}, {402, 248, 442, 293}, 310},
    {IDB_PASSENGER_COUNSELOR, {532, 225}, {559, 241, 599, 286}, 310},
};

// The cabin's overlays at their places, and their stacking order.
struct Overlay {
    UINT id;
    CPoint at;
    int z;
};

const Overlay kOverlays[] = {
    {IDB_CABIN_MIDDLE_ROW, {-2, 76}, 40},
    {IDB_CABIN_FRONT_ROW, {-2, 181}, 20},
    {IDB_CABIN_BULKHEAD, {-3, 295}, 1},
};

// The seats: centre and stacking order; a number on a seat is one in
// front of it.
struct Seat {
    CPoint centre;
    int z;
};

const Seat kSeats[] = {{{130, 276}, 15}, {{135, 164}, 35}, {{142, 66}, 45},
                       {{480, 66}, 45},  {{485, 164}, 35}, {{492, 276}, 15}};

const UINT kCovers[] = {IDB_COVER_ARTS,       IDB_COVER_PLANTS,    IDB_COVER_BUSINESS, IDB_COVER_FINANCE,
                        IDB_COVER_GOVERNMENT, IDB_COVER_SCIENCE,   IDB_COVER_HEALTH,   IDB_COVER_GENERAL,
                        IDB_COVER_SOCIAL,     IDB_COVER_TECHNOLOGY};
const UINT kPages[] = {IDB_PAGE_ARTS,    IDB_PAGE_PLANTS, IDB_PAGE_BUSINESS, IDB_PAGE_FINANCE, IDB_PAGE_GOVERNMENT,
                       IDB_PAGE_SCIENCE, IDB_PAGE_HEALTH, IDB_PAGE_GENERAL,  IDB_PAGE_SOCIAL,  IDB_PAGE_TECHNOLOGY};

// The pixels of the picture in the colour of its top-left pixel.
int CountKeyPixels(const CDIB& dib)
{
    const BYTE key = *dib.GetPixelAddress(0, 0);
    int count = 0;
    for (int y = 0; y < dib.GetDibHeight(); ++y)
        for (int x = 0; x < dib.GetDibWidth(); ++x)
            count += *dib.GetPixelAddress(x, y) == key;
    return count;
}

// Whether the picture placed at `at` is transparent (its top-left
// pixel's colour) or absent at scene point p.
bool ClearAt(const CDIB& dib, CPoint at, CPoint p)
{
    const int x = p.x - at.x;
    const int y = p.y - at.y;
    if (x < 0 || y < 0 || x >= dib.GetDibWidth() || y >= dib.GetDibHeight())
        return true;
    return *dib.GetPixelAddress(x, y) == *dib.GetPixelAddress(0, 0);
}

}   // namespace

TEST_F(PlanePicturesTest, EveryPictureHasItsSize)
{
    ExpectPicturesOfSize({{IDB_MAG_RACK, 621, 372},
                          {IDB_MAG_SHELF_TOP, 593, 40},
                          {IDB_MAG_SHELF_BOTTOM, 593, 40},
                          {IDB_CABIN, 621, 372},
                          {IDB_CABIN_MIDDLE_ROW, 624, 198},
                          {IDB_CABIN_FRONT_ROW, 624, 202},
                          {IDB_CABIN_BULKHEAD, 624, 76},
                          {IDB_PLANE_RESULTS_TYPES, 621, 372},
                          {IDB_CURSOR_PASSENGER, 32, 32},
                          {IDB_CURSOR_SEAT, 32, 32},
                          {IDB_CURSOR_DRAG, 32, 32},
                          {IDB_CURSOR_LISTENING, 32, 32}});
    for (UINT id : kCovers)
        ExpectPicturesOfSize({{id, 112, 149}});
    for (UINT id : kPages)
        ExpectPicturesOfSize({{id, 621, 372}});
    for (UINT n = 0; n < 3; ++n)
        ExpectPicturesOfSize({{IDB_NUMBER_1_HOME + n, 47, 30},
                              {IDB_NUMBER_1_LEFT_SEAT + n, 46, 28},
                              {IDB_NUMBER_1_RIGHT_SEAT + n, 46, 28},
                              {IDB_NUMBER_1_DRAG + n, 24, 28},
                              {IDB_NUMBER_1_RESULT + n, 27, 31}});
}

// A sprite's transparent colour is its top-left pixel: a colour of its
// own that the picture shows nowhere it is meant to be seen.
TEST_F(PlanePicturesTest, SpritesAreClearOnlyInTheirKeyColour)
{
    const struct {
        UINT id;
        COLORREF key;
        int maxKeyPixels;   // the cut corners, for the covers
    } sprites[] = {
        {IDB_COVER_ARTS, kMagenta, 12},         {IDB_COVER_PLANTS, kMagenta, 12},
        {IDB_COVER_BUSINESS, kMagenta, 12},     {IDB_COVER_FINANCE, kMagenta, 12},
        {IDB_COVER_GOVERNMENT, kMagenta, 12},   {IDB_COVER_SCIENCE, kMagenta, 12},
        {IDB_COVER_HEALTH, kMagenta, 12},       {IDB_COVER_GENERAL, kMagenta, 12},
        {IDB_COVER_SOCIAL, kMagenta, 12},       {IDB_COVER_TECHNOLOGY, kMagenta, 12},
        {IDB_MAG_SHELF_TOP, kMagenta, 3 * 593}, {IDB_MAG_SHELF_BOTTOM, kMagenta, 3 * 593},
        {IDB_CABIN_MIDDLE_ROW, kNearBlack, -1}, {IDB_CABIN_FRONT_ROW, kNearBlack, -1},
        {IDB_CABIN_BULKHEAD, kNearBlack, -1},
    };
    for (const auto& s : sprites) {
        SCOPED_TRACE(s.id);
        CDIB dib;
        ASSERT_TRUE(dib.Load(s.id));
        EXPECT_EQ(DibColor(dib, 0, 0), s.key);
        if (s.maxKeyPixels >= 0) {
            EXPECT_LE(CountKeyPixels(dib), s.maxKeyPixels);
        }
    }
    // The numbers: magenta at the corner, opaque in the middle.
    for (UINT n = 0; n < 15; ++n) {
        const UINT id = n < 9    ? IDB_NUMBER_1_HOME + n
                        : n < 12 ? IDB_NUMBER_1_DRAG + n - 9
                                 : IDB_NUMBER_1_RESULT + n - 12;
        SCOPED_TRACE(id);
        CDIB dib;
        ASSERT_TRUE(dib.Load(id));
        EXPECT_EQ(DibColor(dib, 0, 0), kMagenta);
        EXPECT_NE(DibColor(dib, dib.GetDibWidth() / 2, dib.GetDibHeight() / 2), kMagenta);
        EXPECT_LT(CountKeyPixels(dib), dib.GetDibWidth() * dib.GetDibHeight() / 6);
    }
    // A cover is one the whole of its hit area, up to its edges.
    for (UINT id : kCovers) {
        SCOPED_TRACE(id);
        CSprite cover;
        ASSERT_TRUE(cover.Load(id));
        EXPECT_TRUE(cover.HitTest(1, 1));
        EXPECT_TRUE(cover.HitTest(110, 147));
        EXPECT_TRUE(cover.HitTest(56, 74));
    }
}

// Three cels stacked, each showing the passenger's face where a click on
// the passenger is answered, and reaching down behind the seats in front.
TEST_F(PlanePicturesTest, PassengersShowTheirFacesInAllThreeCels)
{
    for (const Passenger& p : kPassengers) {
        SCOPED_TRACE(p.id);
        CCellSprite passenger;
        ASSERT_TRUE(passenger.Load(p.id));
        EXPECT_EQ(DibColor(passenger, 0, 0), kSeatBlue);
        EXPECT_EQ(passenger.GetDibHeight() % 3, 0);
        ASSERT_TRUE(passenger.SetRows(3));
        passenger.SetPosition(p.rest.x, p.rest.y);
        CRect rect;
        passenger.GetRect(&rect);
        EXPECT_GE(rect.bottom, p.hiddenFrom);
        EXPECT_TRUE(rect.PtInRect(p.face.TopLeft()) && rect.PtInRect(CPoint(p.face.right - 1, p.face.bottom - 1)));
        const CPoint centre = p.face.CenterPoint();
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            if (row > 0) {
                ASSERT_TRUE(passenger.SetRow(row));
            }
            EXPECT_TRUE(passenger.HitTest(centre.x, centre.y));
            EXPECT_TRUE(passenger.HitTest(centre.x, p.face.top + 12));
            // The corner of the cel is clear: the passenger sits in a seat.
            EXPECT_FALSE(passenger.HitTest(rect.left + 1, rect.top + 1));
        }
        // The cels differ: the face changes as the passenger talks.
        int differing = 0;
        const int h = passenger.GetHeight();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < passenger.GetDibWidth(); ++x)
                differing += *passenger.GetPixelAddress(x, y) != *passenger.GetPixelAddress(x, y + h) ||
                             *passenger.GetPixelAddress(x, y) != *passenger.GetPixelAddress(x, y + 2 * h);
        EXPECT_GT(differing, 20);
    }
}

// The rows of seats in front hide the bodies behind them but neither the
// faces of the passengers behind them nor the numbers on the seats
// behind them; and each row is where its seats are.
TEST_F(PlanePicturesTest, CabinOverlaysLineUpWithTheSeatsAndPassengers)
{
    for (const Overlay& o : kOverlays) {
        SCOPED_TRACE(o.id);
        CDIB dib;
        ASSERT_TRUE(dib.Load(o.id));
        for (const Passenger& p : kPassengers) {
            const int z = p.hiddenFrom == 108 ? 50 : p.hiddenFrom == 206 ? 30 : 10;
            if (z <= o.z)
                continue;
            for (int y = p.face.top; y < p.face.bottom; ++y)
                for (int x = p.face.left; x < p.face.right; ++x)
                    ASSERT_TRUE(ClearAt(dib, o.at, {x, y})) << p.id << " at " << x << ", " << y;
        }
        for (const Seat& s : kSeats) {
            if (s.z - 1 <= o.z)
                continue;
            for (int y = s.centre.y - 14; y < s.centre.y + 14; ++y)
                for (int x = s.centre.x - 23; x < s.centre.x + 23; ++x)
                    ASSERT_TRUE(ClearAt(dib, o.at, {x, y})) << "seat at " << x << ", " << y;
        }
    }
    // The middle row holds the middle seats, the front row the front ones,
    // and the front wall stands across the bottom either side of the aisle.
    CDIB middle;
    ASSERT_TRUE(middle.Load(IDB_CABIN_MIDDLE_ROW));
    CDIB front;
    ASSERT_TRUE(front.Load(IDB_CABIN_FRONT_ROW));
    CDIB wall;
    ASSERT_TRUE(wall.Load(IDB_CABIN_BULKHEAD));
    for (CPoint seat : {kSeats[1].centre, kSeats[4].centre})
        EXPECT_FALSE(ClearAt(middle, kOverlays[0].at, seat));
    for (CPoint seat : {kSeats[0].centre, kSeats[5].centre})
        EXPECT_FALSE(ClearAt(front, kOverlays[1].at, seat));
    EXPECT_FALSE(ClearAt(wall, kOverlays[2].at, {130, 340}));
    EXPECT_FALSE(ClearAt(wall, kOverlays[2].at, {492, 340}));
    EXPECT_TRUE(ClearAt(wall, kOverlays[2].at, {312, 340}));   // the aisle
}

TEST_F(PlanePicturesTest, CursorsComeFromTheirPictures)
{
    for (UINT id : {IDC_PLANE_PASSENGER, IDC_PLANE_SEAT, IDC_PLANE_DRAG, IDC_PLANE_LISTENING}) {
        SCOPED_TRACE(id);
        HCURSOR cursor = AfxLoadCursor(id);
        ASSERT_NE(cursor, nullptr);
        CPoint hotSpot;
        ASSERT_TRUE(GetCursorPicture(cursor, &hotSpot));
        // The hot spot is on the drawing, not on its transparent white.
        CDIB dib;
        ASSERT_TRUE(dib.Load(id));
        EXPECT_EQ(DibColor(dib, 0, 0), RGB(255, 255, 255));
        EXPECT_NE(DibColor(dib, hotSpot.x, hotSpot.y), RGB(255, 255, 255));
    }
}
