/*
 * Checks how the program options are loaded from the registry, replaced by defaults and saved
 * again. The machine hive is tied to a file in a temporary folder, so tests can write registry
 * text for LoadOptions to read, and compare the text that SaveOptions leaves behind. The stored
 * frame rectangle decides whether stored options are used at all. The last test covers the
 * installation entry with the handbook address, which has no default and fails with a message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/RegistryHelpers.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class AppOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_file = m_dir.File("machine.reg");
        RegResetForTests();
        RegSetHiveFile(HKEY_LOCAL_MACHINE, m_file.c_str());
    }
    void TearDown() override
    {
        // Every test also checks that the code closed each registry key it opened.
        EXPECT_EQ(RegCountOpenKeys(), 0);
        RegResetForTests();
    }
    void WriteHive(const std::string& options)
    {
        std::ofstream(m_file, std::ios::binary)
            << "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Vocatrix\\Options]\n"
            << options << "\n";
        // The hive is attached anew once the file is written, so that the next load sees the new
        // contents.
        RegResetForTests();
        RegSetHiveFile(HKEY_LOCAL_MACHINE, m_file.c_str());
    }

    TempDir m_dir;
    fs::path m_file;
};

TEST_F(AppOptionsTest, DefaultsCentreTheFrameInTheWorkAreaWithinItsLimits)
{
    // The default frame is 783 x 617. In 1920 x 1050 the margins are (1920 - 783) / 2 = 568.5 and
    // (1050 - 617) / 2 = 216.5, which come out as 569 and 217. In the last case the height is 768
    // - 30 = 738, giving a top of 61; the 30 above the work area is not added.
    const struct {
        RECT work;
        CRect expected;
    } cases[] = {
        {{0, 0, 1920, 1050}, CRect(569, 217, 569 + 783, 217 + 617)},
        {{0, 0, 800, 560}, CRect(9, 0, 9 + 783, 560)},               // the height fits the work area
        {{0, 0, 600, 400}, CRect(0, 0, 640, 485)},                   // never below 640 x 485, never left of 0
        {{0, 30, 1024, 768}, CRect(121, 61, 121 + 783, 61 + 617)},   // measured from the screen origin
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.work.right << "x" << c.work.bottom);
        CAppOptions options;
        options.LoadOptions(c.work);   // no Options section at all
        EXPECT_EQ(options.m_rcFrame, c.expected);
        EXPECT_FALSE(options.m_bMaximized);
        EXPECT_FALSE(options.m_bDisplayMsg);
        EXPECT_STREQ(options.m_strWelcomeHdr, CAppOptions::DefaultWelcomeHeading());
    }
}

TEST_F(AppOptionsTest, StoredValuesAreReadAndASmallRectangleIsEnlargedFromItsCorner)
{
    // The rectangle is four little-endian 32-bit numbers: left 10, top 20, right 100, bottom 200.
    // At 90 x 180 it is below the minimum, so left and top stay and the size becomes 640 x 485.
    WriteHive("\"Maximized\"=dword:00000001\n"
              "\"FrameRect\"=hex:0a,00,00,00,14,00,00,00,64,00,00,00,c8,00,00,00\n"
              "\"DisplayMsg\"=dword:00000001\n"
              "\"WelcomeHdr\"=\"Hello\"\n"
              "\"WelcomeMsg\"=\"Come and see us.\"\n");
    CAppOptions options;
    options.LoadOptions(RECT{0, 0, 1024, 768});
    EXPECT_TRUE(options.m_bMaximized);
    EXPECT_EQ(options.m_rcFrame, CRect(10, 20, 10 + 640, 20 + 485));
    EXPECT_TRUE(options.m_bDisplayMsg);
    EXPECT_STREQ(options.m_strWelcomeHdr, "Hello");
    EXPECT_STREQ(options.m_strWelcomeMsg, "Come and see us.");
}

TEST_F(AppOptionsTest, WithoutAStoredRectangleEveryOptionTakesItsDefault)
{
    // There is no FrameRect here, so the other values, though present and valid, are passed over.
    WriteHive("\"Maximized\"=dword:00000001\n\"DisplayMsg\"=dword:00000001\n\"WelcomeHdr\"=\"Hello\"\n");
    CAppOptions options;
    options.LoadOptions(RECT{0, 0, 1024, 768});
    EXPECT_FALSE(options.m_bMaximized);
    EXPECT_FALSE(options.m_bDisplayMsg);
    EXPECT_STREQ(options.m_strWelcomeHdr, CAppOptions::DefaultWelcomeHeading());
    EXPECT_EQ(options.m_rcFrame, CAppOptions::DefaultFrameRect(RECT{0, 0, 1024, 768}));
}

TEST_F(AppOptionsTest, AWelcomeTextOfMoreThan1599CharactersCountsAsMissing)
{
    // The rectangle is 0, 0, 640, 485 (hex 280 and 1e5), just the minimum size. It has to be
    // there, or both texts would take their defaults and the limit would not be tested.
    WriteHive("\"FrameRect\"=hex:00,00,00,00,00,00,00,00,80,02,00,00,e5,01,00,00\n"
              "\"WelcomeHdr\"=\"" +
              std::string(1599, 'h') +
              "\"\n"
              "\"WelcomeMsg\"=\"" +
              std::string(1600, 'm') + "\"\n");
    CAppOptions options;
    options.LoadOptions(RECT{0, 0, 1024, 768});
    // The heading of 1599 characters is kept whole; the message, one character longer, is not cut
    // but replaced by the default.
    EXPECT_EQ(options.m_strWelcomeHdr.GetLength(), 1599);
    EXPECT_STREQ(options.m_strWelcomeMsg, CAppOptions::DefaultWelcomeText());
}

TEST_F(AppOptionsTest, SavingWritesTheFiveValuesInOrderAndOnlyAfterALoad)
{
    CAppOptions notLoaded;
    // Saving without a load reports success but writes nothing, so blank options cannot overwrite
    // stored ones.
    EXPECT_TRUE(notLoaded.SaveOptions());
    EXPECT_FALSE(fs::exists(m_file)) << "options that were never loaded are not written";

    CAppOptions options;
    // A load that finds no file still counts as a load, so the save below does write.
    options.LoadOptions(RECT{0, 0, 1024, 768});
    options.m_rcFrame = CRect(1, 2, 700, 500);
    options.m_bMaximized = TRUE;
    options.m_strWelcomeHdr = "Hi";
    options.m_strWelcomeMsg = "Line 1\r\nLine 2";
    ASSERT_TRUE(options.SaveOptions());
    // The full text fixes the order of the values and the keys created on the way down. In the
    // rectangle, bc,02 is 700 and f4,01 is 500; the line break in the message is stored as \r\n
    // escapes.
    EXPECT_EQ(TempDir::ReadText(m_file), "REGEDIT4\n\n"
                                         "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n\n"
                                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane]\n\n"
                                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Vocatrix]\n\n"
                                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Vocatrix\\Options]\n"
                                         "\"Maximized\"=dword:00000001\n"
                                         "\"FrameRect\"=hex:01,00,00,00,02,00,00,00,bc,02,00,00,f4,01,00,00\n"
                                         "\"DisplayMsg\"=dword:00000000\n"
                                         "\"WelcomeHdr\"=\"Hi\"\n"
                                         "\"WelcomeMsg\"=\"Line 1\\r\\nLine 2\"\n\n");

    CAppOptions again;
    again.LoadOptions(RECT{0, 0, 1024, 768});
    // At 699 x 498 the rectangle is above the minimum, so it comes back without being enlarged.
    EXPECT_EQ(again.m_rcFrame, CRect(1, 2, 700, 500));
    EXPECT_STREQ(again.m_strWelcomeMsg, "Line 1\r\nLine 2");
}

TEST_F(AppOptionsTest, AMissingHandbookAddressFailsTheInstallationWithItsMessage)
{
    // Collects the message box, so its text can be checked.
    MessageLog boxes;
    CString url;
    EXPECT_FALSE(ReadInstallation(&url));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0],
              "Unable to read a required registry entry.\nVocatrix was not installed properly -- please reinstall.");

    ASSERT_TRUE(WriteRegString("Installation", "Url_OOH", "https://www.bls.gov/ooh/", TRUE));
    EXPECT_TRUE(ReadInstallation(&url));
    EXPECT_STREQ(url, "https://www.bls.gov/ooh/");
    // One character over the limit; the address stored before it was valid, so only the length can
    // make this fail.
    ASSERT_TRUE(WriteRegString("Installation", "Url_OOH", std::string(256, 'u').c_str(), TRUE));
    EXPECT_FALSE(ReadInstallation(&url)) << "an address of more than 255 characters counts as missing";
}

}   // namespace
