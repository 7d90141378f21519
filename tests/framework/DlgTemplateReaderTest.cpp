/*
 * Checks how a dialog template is found by its number and measured in pixels, through the reader
 * class and through the MeasureDialogTemplate helper. The fixture registers two empty templates,
 * one with the default font and one with its own, and the tests compare sizes worked out by hand
 * or taken from CDialogTemplate.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "framework/DlgTemplateReader.h"
#include "framework/FormViewEx.h"
#include "platform/base/ResourceTables.h"

// Readable failure messages for the geometry types.
[[maybe_unused]] static void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
[[maybe_unused]] static void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
[[maybe_unused]] static void PrintTo(const CSize& s, std::ostream* os) { *os << "(" << s.cx << " x " << s.cy << ")"; }

namespace {

constexpr UINT kPlainDialog = 61001;
constexpr UINT kArialDialog = 61002;
// Absent from kDialogs, so a lookup of it fails.
constexpr UINT kMissingDialog = 61099;

const DialogTemplate kDialogs[] = {
    {kPlainDialog, "", 200, 80, nullptr, 0, 0, nullptr, 0},
    {kArialDialog, "", 120, 64, "Arial", 10, 0, nullptr, 0},
};
const CResourceModule kModule = {"DlgTemplateReaderTest", kDialogs, 2, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

class DlgTemplateReaderTest : public testing::Test {
protected:
    DlgTemplateReaderTest() { CResourceTables::Register(&kModule); }
    ~DlgTemplateReaderTest() override { CResourceTables::Unregister(&kModule); }
};

TEST_F(DlgTemplateReaderTest, MeasuresTheTemplateInPixelsOfItsFont)
{
    // The classic dialog font has the base units 6 x 13.
    CDlgTemplateReader plain(kPlainDialog);
    ASSERT_TRUE(plain.IsLoaded());
    EXPECT_FALSE(plain.IsExtended());
    // The reader hands out the registered entry itself, not a copy.
    EXPECT_EQ(plain.GetTemplateData(), &kDialogs[0]);
    // 200 * 6 / 4 = 300 and 80 * 13 / 8 = 130.
    EXPECT_EQ(plain.GetSizeInPixels(), CSize(300, 130));

    // Another font measures with that font's units, as the template class does.
    CDlgTemplateReader arial(kArialDialog);
    CDialogTemplate direct(&kDialogs[1]);
    CSize expected;
    ASSERT_TRUE(direct.GetSizeInPixels(&expected));
    EXPECT_EQ(arial.GetSizeInPixels(), expected);
}

TEST_F(DlgTemplateReaderTest, MissingTemplateLoadsNothingAndMeasuresZero)
{
    CDlgTemplateReader reader(kMissingDialog);
    EXPECT_FALSE(reader.IsLoaded());
    EXPECT_EQ(reader.GetSizeInPixels(), CSize(0, 0));

    CSize size(7, 7);
    // A missing template still yields TRUE and leaves the size alone, so the return value does not
    // tell a caller whether anything was measured.
    EXPECT_TRUE(MeasureDialogTemplate(kMissingDialog, &size));
    EXPECT_EQ(size, CSize(7, 7));
    EXPECT_TRUE(MeasureDialogTemplate(kPlainDialog, &size));
    EXPECT_EQ(size, CSize(300, 130));
}

}   // namespace
