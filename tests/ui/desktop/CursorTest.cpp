/*
 * Checks how program cursors and wait cursors end up in Qt's application-wide override cursor.
 * SetCursor puts a shape there and the arrow removes it, so that widgets show their own cursors
 * again. While a wait is running, the wait shape covers whatever the program sets, and the latest
 * request appears when the last wait ends. All of this is state of the whole process, which is why
 * the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <vector>

#include "platform/base/WaitCursor.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/draw/Bitmap.h"

namespace {

// The shape the program shows over its windows now: the override, or
// the arrow when nothing overrides the windows' own cursors.
Qt::CursorShape ShownShape()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

class CursorTest : public testing::Test {
protected:
    void SetUp() override
    {
        // CWaitCursor belongs to the base code; the tests of waiting rely on this hook to carry
        // its calls to the cursor shown on screen.
        InstallWaitCursorHook();
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
    }
    void TearDown() override
    {
        // Waits nest, so one call may not be enough. A test that stopped halfway would otherwise
        // leave the wait cursor to the next one.
        while (IsWaitCursorShown())
            EndWaitCursor();
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
    }
};

TEST_F(CursorTest, StandardCursorsHaveTheirShapes)
{
    struct Case {
        CursorResourceId id;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {IDC_IBEAM, Qt::IBeamCursor},      {IDC_WAIT, Qt::WaitCursor},    {IDC_CROSS, Qt::CrossCursor},
        {IDC_SIZEALL, Qt::SizeAllCursor},  {IDC_NO, Qt::ForbiddenCursor}, {IDC_HAND, Qt::PointingHandCursor},
        {IDC_APPSTARTING, Qt::BusyCursor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.id);
        const HCURSOR cursor = LoadCursor(nullptr, c.id);
        ASSERT_NE(cursor, nullptr);
        // Loading the same ID again must return the same handle, so handles can be compared to
        // tell cursors apart.
        EXPECT_EQ(LoadCursor(nullptr, c.id), cursor);
        EXPECT_EQ(GetCursorResourceId(cursor), c.id.id);
        SetCursor(cursor);
        EXPECT_EQ(GetCursor(), cursor);
        EXPECT_EQ(ShownShape(), c.shape);
    }
    // An unknown number gives null, not a substitute cursor.
    EXPECT_EQ(LoadCursor(nullptr, CursorResourceId{12345}), nullptr);
    // The arrow gives the windows their own cursors back.
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(CursorTest, WaitCursorOfModelCodeShowsTheBusyCursorUntilTheLastWaitEnds)
{
    const HCURSOR cross = LoadCursor(nullptr, IDC_CROSS);
    {
        CWaitCursor outer;
        EXPECT_TRUE(IsWaitCursorShown());
        EXPECT_EQ(ShownShape(), Qt::WaitCursor);
        {
            CWaitCursor inner;
            // What the program asks for meanwhile waits for the end.
            SetCursor(cross);
            EXPECT_EQ(ShownShape(), Qt::WaitCursor);
            // GetShownCursor tells what is visible, here the wait cursor, while the cross is
            // remembered as the program's choice and comes back at the end.
            EXPECT_EQ(GetShownCursor(), LoadCursor(nullptr, IDC_WAIT));
        }
        // The inner wait is over, but the outer one still counts, so the shape stays.
        EXPECT_EQ(ShownShape(), Qt::WaitCursor);
        // Ends the last wait early; the destructor that runs at the closing brace must not end it
        // a second time.
        outer.End();
        EXPECT_FALSE(IsWaitCursorShown());
        EXPECT_EQ(ShownShape(), Qt::CrossCursor);
    }
    EXPECT_EQ(ShownShape(), Qt::CrossCursor);   // End before the object goes counts once
    EXPECT_EQ(GetCursor(), cross);

    BeginWaitCursor();
    EXPECT_EQ(ShownShape(), Qt::WaitCursor);
    EndWaitCursor();
    EndWaitCursor();   // one too many changes nothing
    EXPECT_EQ(ShownShape(), Qt::CrossCursor);
}

TEST_F(CursorTest, ProgramCursorPicturesAreLoadedByNumber)
{
    std::vector<unsigned> pixels(32 * 32, 0xFFFFFF);
    // Row 5, column 3 of a picture 32 pixels wide: index 5 * 32 + 3 = 163. This one black pixel on
    // white also lies at the hot spot registered below.
    pixels[5 * 32 + 3] = 0x000000;
    CBitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(32, 32, 1, 32, pixels.data()));
    // Before a picture is registered under the number, loading it gives null.
    EXPECT_EQ(AfxLoadCursor(436), nullptr);
    RegisterCursorPicture(436, picture, CPoint(3, 5));
    const HCURSOR pointing = AfxLoadCursor(436);
    ASSERT_NE(pointing, nullptr);
    CPoint hotSpot;
    ASSERT_TRUE(GetCursorPicture(pointing, &hotSpot));
    EXPECT_EQ(hotSpot.x, 3);
    EXPECT_EQ(hotSpot.y, 5);
    // A cursor made from a picture has no standard ID, which is reported as 0; in turn, the
    // standard arrow has no picture.
    EXPECT_EQ(GetCursorResourceId(pointing), 0u);
    EXPECT_FALSE(GetCursorPicture(LoadCursor(nullptr, IDC_ARROW), &hotSpot));

    SetCursor(pointing);
    const QCursor* shown = QGuiApplication::overrideCursor();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->shape(), Qt::BitmapCursor);
    EXPECT_EQ(shown->hotSpot(), QPoint(3, 5));
    const QImage image = shown->pixmap().toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);   // white is see-through
    // The black pixel must be opaque at x 3, y 5, which also shows that rows and columns were not
    // swapped.
    EXPECT_EQ(qAlpha(image.pixel(3, 5)), 255);
}

}   // namespace
