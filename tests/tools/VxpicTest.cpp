// The picture compiler: SVG artwork reduced to the fixed palette and packed
// as 8-bit bitmaps, byte for byte.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QGuiApplication>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ByteWriter.h"
#include "tests/support/TempDir.h"
#include "tools/PictureCompiler.h"
#include "tools/PictureList.h"
#include "tools/PicturePalette.h"

namespace {

// Rendering needs an application object (fonts); one for the whole program.
void EnsureGuiApp()
{
    // QGuiApplication allows one instance per process, so later calls return here. The platform
    // must be chosen before the application is constructed; "offscreen" lets the tests run without
    // a display.
    if (QGuiApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps referring to argc and argv for as long as it lives,
    // which here is until the program ends.
    static int argc = 1;
    static char name[] = "vxpic-test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// The built-in palette as it is laid out: ten low static colours, the
// 6 x 6 x 6 cube (red slowest), twenty greys, ten high static colours.
std::vector<unsigned> BuiltInColors()
{
    // Colours are 0xRRGGBB and the position in the vector is the palette index: 10 + 216 + 20 + 10
    // = 256 entries. The order matters, since the tests compare indexes and not just colours.
    std::vector<unsigned> c = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080,
                               0x800080, 0x008080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0};
    // Steps of 51 give the six levels 0 to 255. A cube colour with levels r, g, b lands at 10 +
    // 36r + 6g + b, so pure red (5, 0, 0) is 190 and 0x333333 (1, 1, 1) is 53.
    for (unsigned r = 0; r <= 255; r += 51)
        for (unsigned g = 0; g <= 255; g += 51)
            for (unsigned b = 0; b <= 255; b += 51)
                c.push_back(r << 16 | g << 8 | b);
    for (unsigned v : {0x08u, 0x10u, 0x18u, 0x20u, 0x28u, 0x40u, 0x48u, 0x58u, 0x60u, 0x70u,
                       0x78u, 0x88u, 0x90u, 0xA8u, 0xB0u, 0xB8u, 0xD0u, 0xDFu, 0xE8u, 0xF0u})
        c.push_back(v << 16 | v << 8 | v);
    for (unsigned v :
         {0xFFFBF0u, 0xA0A0A4u, 0x808080u, 0xFF0000u, 0x00FF00u, 0xFFFF00u, 0x0000FFu, 0xFF00FFu, 0x00FFFFu, 0xFFFFFFu})
        c.push_back(v);
    return c;
}

// Five by two: red, navy, white and two dark greys on top; four light
// greys and one pixel left transparent below.
const char kTinySvg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="5" height="2" viewBox="0 0 5 2">
  <rect x="0" y="0" width="1" height="1" fill="#FF0000"/>
  <rect x="1" y="0" width="1" height="1" fill="#000080"/>
  <rect x="2" y="0" width="1" height="1" fill="#FFFFFF"/>
  <rect x="3" y="0" width="2" height="1" fill="#333333"/>
  <rect x="0" y="1" width="4" height="1" fill="#DFDFDF"/>
</svg>)";

}   // namespace

// Follows one picture through the whole path: Render draws the SVG, Quantize turns pixels into
// palette indexes, and PackDib adds the header, colour table and row padding. The expected bytes
// are built independently of the compiler's own palette.
TEST(Vxpic, TinySvgBecomesAPackedEightBitDibByteForByte)
{
    EnsureGuiApp();
    CPicturePalette palette;
    CPictureCompiler compiler(palette);
    std::string error;
    const QImage image = CPictureCompiler::Render(QByteArray(kTinySvg), 5, 2, &error);
    ASSERT_FALSE(image.isNull()) << error;
    const std::vector<BYTE> dib = compiler.PackDib(5, 2, compiler.Quantize(image));

    ByteWriter expected;
    // The 40-byte BITMAPINFOHEADER: width 5, height 2, one plane, 8 bits, no compression. The
    // image size 16 is two rows of 8 bytes, as five pixels round up to the next multiple of four.
    // The positive height means that the bottom row is stored first.
    expected.Dword(40).Long(5).Long(2).Word(1).Word(8).Dword(0).Dword(16).Long(0).Long(0).Dword(256).Dword(0);
    // Colour table entries are stored as blue, green, red and a zero byte, the reverse of the
    // 0xRRGGBB notation.
    for (unsigned c : BuiltInColors())
        expected.Byte(c & 0xFF).Byte((c >> 8) & 0xFF).Byte(c >> 16).Byte(0);
    // Rows bottom-up, padded to 8 bytes with zeros. The first of equal
    // colours wins, so pure red and white are the cube's (190, 225); the
    // light grey 0xDF is grey 243, the transparent pixel the face grey 7.
    for (unsigned b : {243u, 243u, 243u, 243u, 7u, 0u, 0u, 0u})
        expected.Byte(b);
    for (unsigned b : {190u, 4u, 225u, 53u, 53u, 0u, 0u, 0u})
        expected.Byte(b);
    EXPECT_EQ(dib, expected.bytes());
}

// Covers exact palette colours and near misses. 0x7F7F7F, for example, is one step per channel
// from 0x808080 at index 248 but seven from the grey 0x78, so it takes 248.
TEST(Vxpic, ColoursGoToTheNearestPaletteEntryWithoutDithering)
{
    const struct {
        unsigned rgb;
        int index;
    } cases[] = {
        {0x000000, 0},   {0x010203, 0},   {0xC0C0C0, 7},           {0xC1BFC2, 7}, {0x808080, 248}, {0x7F7F7F, 248},
        {0xDFDFDF, 243}, {0xFEFEFE, 225}, {0x330066, 10 + 36 + 2}, {0xA6CAF0, 9}, {0xFFFBF0, 246},
    };
    CPicturePalette palette;
    CPictureCompiler compiler(palette);
    QImage image(static_cast<int>(std::size(cases)), 2, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x) {
        // The alpha byte is set to opaque, so that only the colour decides the index. Both rows
        // get the same colours to expose any pattern that depends on the row.
        image.setPixel(x, 0, 0xFF000000u | cases[x].rgb);
        image.setPixel(x, 1, 0xFF000000u | cases[x].rgb);
    }
    const std::vector<BYTE> indexes = compiler.Quantize(image);
    for (int x = 0; x < image.width(); ++x) {
        SCOPED_TRACE(testing::Message() << std::hex << cases[x].rgb);
        EXPECT_EQ(indexes[static_cast<std::size_t>(x)], cases[x].index);
        // A flat area stays flat: every pixel of a colour gets one index.
        EXPECT_EQ(indexes[static_cast<std::size_t>(image.width() + x)], cases[x].index);
    }
}

TEST(Vxpic, BmpFileIsTheDibBehindAFileHeaderPointingAtThePixels)
{
    CPicturePalette palette;
    CPictureCompiler compiler(palette);
    const std::vector<BYTE> dib = compiler.PackDib(3, 1, {1, 2, 3});
    const std::vector<BYTE> file = CPictureCompiler::BmpFile(dib);
    ByteWriter header;
    // The 14 bytes are the signature, the file size, two reserved words and the offset of the
    // pixels. Three pixels pad to 4 bytes, so the size is 14 + 40 + 1024 + 4 = 1082 and the pixels
    // start at 1078.
    header.Chars("BM").Dword(14 + 40 + 1024 + 4).Word(0).Word(0).Dword(14 + 40 + 1024);
    ASSERT_EQ(file.size(), 14 + dib.size());
    EXPECT_EQ(std::vector<BYTE>(file.begin(), file.begin() + 14), header.bytes());
    EXPECT_EQ(std::vector<BYTE>(file.begin() + 14, file.end()), dib);
}

TEST(Vxpic, PaletteFileGivesTheColoursAndLeavesTheRestBlack)
{
    CPicturePalette palette;
    std::string error;
    ASSERT_TRUE(palette.Parse("# face and its edges\n192 192 192\n255 255 255   # light\n\n128 128 128\n", &error))
        << error;
    EXPECT_EQ(palette.Color(0), 0xC0C0C0u);
    EXPECT_EQ(palette.Color(1), 0xFFFFFFu);
    EXPECT_EQ(palette.Color(2), 0x808080u);
    EXPECT_EQ(palette.Color(3), 0u);
    EXPECT_EQ(palette.Color(255), 0u);
    // White is 15 away per channel and 0xC0 is 48, so the second loaded colour wins. The built-in
    // palette has 0xF0F0F0 itself, so this also shows that the search uses the loaded colours.
    EXPECT_EQ(palette.Nearest(0xF0F0F0), 1);

    // One line more than the 256 entries a palette holds. Each line is valid by itself, so a
    // parser that stored colours as it read them would leave 0x010203 at index 7 and fail the
    // check below.
    std::string tooMany;
    for (int i = 0; i < 257; ++i)
        tooMany += "1 2 3\n";
    for (const std::string& bad : {std::string("256 0 0\n"), std::string("1 2\n"), std::string("1 2 3 4\n"),
                                   std::string("1 2 x\n"), std::string("-1 0 0\n"), tooMany}) {
        SCOPED_TRACE(bad.substr(0, 12));
        CPicturePalette p;
        EXPECT_FALSE(p.Parse(bad, &error));
        EXPECT_EQ(p.Color(7), 0xC0C0C0u) << "the built-in palette is kept";
    }
}

TEST(Vxpic, PictureListNamesNumbersFilesAndSizes)
{
    CPictureList list;
    std::string error;
    ASSERT_TRUE(
        list.Parse("# id name file w h\n\n2 TOOLBAR_2 strip.svg 252 15  # a strip\n549 - help.svg 22 21\n", &error))
        << error;
    ASSERT_EQ(list.Entries().size(), 2u);
    const auto& strip = list.Entries()[0];
    EXPECT_EQ(strip.id, 2u);
    EXPECT_EQ(strip.name, "TOOLBAR_2");
    EXPECT_EQ(strip.svgPath, "strip.svg");
    EXPECT_EQ(strip.width, 252);
    EXPECT_EQ(strip.height, 15);
    // Comment and blank lines count too, so the number matches what an editor shows.
    EXPECT_EQ(strip.line, 3);
    EXPECT_EQ(list.Entries()[1].name, "") << "'-' is no name";
}

// Sizes of 0 and 4097 are refused, and names that differ only in case, such as Up and UP, count as
// the same name.
TEST(Vxpic, PictureListRefusesBadLinesNamingTheLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"2 TOOLBAR_2 a.svg 84\n", "line 1: expected"},
        {"\nx - a.svg 1 1\n", "line 2: bad picture number"},
        {"70000 - a.svg 1 1\n", "line 1: bad picture number"},
        {"1 - a.svg 0 1\n", "line 1: bad size"},
        {"1 - a.svg 1 4097\n", "line 1: bad size"},
        {"1 - a.svg 1 1\n1 - b.svg 1 1\n", "line 2: picture number 1 used twice"},
        {"1 Up a.svg 1 1\n2 UP b.svg 1 1\n", "line 2: picture name UP used twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CPictureList list;
        std::string error;
        EXPECT_FALSE(list.Parse(c.text, &error));
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
        // In the two duplicate cases the first line is good, yet it must not remain after the
        // failure: a list is taken whole or not at all.
        EXPECT_TRUE(list.Entries().empty());
    }
}

// An include path is resolved against the folder of the list, not the working directory, so
// "../Ids.h" in pics/a.pics finds the header one level up. Decimal and hexadecimal values both
// work.
TEST(Vxpic, PictureListTakesNumbersByNameFromTheHeadersItIncludes)
{
    TempDir dir;
    std::filesystem::create_directories(dir.File("pics"));
    const std::string header = "#pragma once\n#define IDB_HELP_UP 549   // 0x225\n#define IDR_STRIP 0x2\n";
    TempDir::WriteAll(dir.File("Ids.h"), std::vector<std::uint8_t>(header.begin(), header.end()));
    const std::string listText =
        "include \"../Ids.h\"\nIDR_STRIP TOOLBAR_2 strip.svg 252 15\nIDB_HELP_UP - up.svg 22 21\n"
        "7 - plain.svg 1 1\n";
    TempDir::WriteAll(dir.File("pics/a.pics"), std::vector<std::uint8_t>(listText.begin(), listText.end()));
    CPictureList list;
    std::string error;
    ASSERT_TRUE(list.Load(dir.File("pics/a.pics"), &error)) << error;
    ASSERT_EQ(list.Entries().size(), 3u);
    EXPECT_EQ(list.Entries()[0].id, 2u);
    EXPECT_EQ(list.Entries()[1].id, 549u);
    EXPECT_EQ(list.Entries()[2].id, 7u) << "numbers still stand for themselves";
    // The path is the list's folder joined with the text of the include, with the ".." left in
    // place.
    EXPECT_EQ(list.Headers(), std::vector<std::string>{dir.File("pics/../Ids.h")});

    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"include \"../Ids.h\"\nIDB_UNKNOWN - a.svg 1 1\n", "bad picture number \"IDB_UNKNOWN\""},
        {"include \"../Missing.h\"\n", "cannot read"},
        {"include ../Ids.h\n", "expected: include"},
        {"include \"../Bad.h\"\n", "expected: #define"},
        {"include \"../Big.h\"\nIDB_BIG - a.svg 1 1\n", "bad picture number IDB_BIG"},
    };
    // A #define with a name but no number, which must be reported as a header error.
    TempDir::WriteAll(dir.File("Bad.h"), std::vector<std::uint8_t>{'#', 'd', 'e', 'f', 'i', 'n', 'e', ' ', 'X', '\n'});
    // The value is too large for a picture number, and the error must name the entry that uses it,
    // not the #define line.
    const std::string big = "#define IDB_BIG 70000\n";
    TempDir::WriteAll(dir.File("Big.h"), std::vector<std::uint8_t>(big.begin(), big.end()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TempDir::WriteAll(dir.File("pics/b.pics"), std::vector<std::uint8_t>(c.text, c.text + std::strlen(c.text)));
        CPictureList bad;
        EXPECT_FALSE(bad.Load(dir.File("pics/b.pics"), &error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(Vxpic, CompileRendersEveryPictureOfAListRelativeToItsFolder)
{
    EnsureGuiApp();
    TempDir dir;
    // The last byte of the array is the string's terminating zero, which does not belong in the
    // SVG file.
    TempDir::WriteAll(dir.File("tiny.svg"), std::vector<std::uint8_t>(kTinySvg, kTinySvg + sizeof kTinySvg - 1));
    const std::string listText = "7 TINY tiny.svg 5 2\n8 - tiny.svg 10 4\n";
    TempDir::WriteAll(dir.File("set.pics"), std::vector<std::uint8_t>(listText.begin(), listText.end()));
    CPictureList list;
    std::string error;
    ASSERT_TRUE(list.Load(dir.File("set.pics"), &error)) << error;
    CPicturePalette palette;
    CPictureCompiler compiler(palette);
    std::vector<CPictureCompiler::Picture> pictures;
    ASSERT_TRUE(compiler.Compile(list, &pictures, &error)) << error;
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].dib.size(), 40u + 1024u + 8u * 2u);
    // Drawn at twice the size: stride 12, four rows, the top-left pixel red.
    const std::vector<BYTE>& big = pictures[1].dib;
    ASSERT_EQ(big.size(), 40u + 1024u + 12u * 4u);
    // Rows are stored bottom-up, so skipping three rows of 12 bytes reaches the top one. Each SVG
    // unit now covers two pixels, which makes the first two of them red.
    EXPECT_EQ(big[40 + 1024 + 3 * 12], 190);
    EXPECT_EQ(big[40 + 1024 + 3 * 12 + 1], 190);

    TempDir::WriteAll(dir.File("set.pics"),
                      std::vector<std::uint8_t>{'9', ' ', '-', ' ', 'n', '.', 's', 'v', 'g', ' ', '1', ' ', '1', '\n'});
    // Loading succeeds although n.svg does not exist: artwork is first opened by Compile, which
    // must then name the file.
    ASSERT_TRUE(list.Load(dir.File("set.pics"), &error));
    EXPECT_FALSE(compiler.Compile(list, &pictures, &error));
    EXPECT_NE(error.find("n.svg"), std::string::npos) << error;
}

TEST(Vxpic, AnElementIsDrawnInItsPlaceOnATransparentGround)
{
    EnsureGuiApp();
    // A grey face over the whole picture and, in the group, a red square
    // in the lower right quarter.
    const char svg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" viewBox="0 0 4 4">
  <rect x="0" y="0" width="4" height="4" fill="#C0C0C0"/>
  <g id="emblem"><rect x="2" y="2" width="2" height="2" fill="#FF0000"/></g>
</svg>)";
    std::string error;
    // The four-unit view box is drawn 8 pixels wide, two pixels per unit, so the square from 2 to
    // 4 covers pixels 4 to 7 both ways. The element keeps its position and is not enlarged to fill
    // the image.
    const QImage image = CPictureCompiler::RenderElement(QByteArray(svg), "emblem", 8, &error);
    ASSERT_FALSE(image.isNull()) << error;
    ASSERT_EQ(image.size(), QSize(8, 8));
    EXPECT_EQ(image.pixel(1, 1), 0u) << "the face is left out";
    // Just left of the square's edge: fully transparent, so no colour bleeds across the boundary.
    EXPECT_EQ(image.pixel(3, 5), 0u);
    EXPECT_EQ(image.pixel(4, 4), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(7, 7), 0xFFFF0000u);

    // An id that the artwork lacks gives a null image and an error naming the id, not an empty
    // picture.
    EXPECT_TRUE(CPictureCompiler::RenderElement(QByteArray(svg), "none", 8, &error).isNull());
    EXPECT_NE(error.find("none"), std::string::npos) << error;
}
