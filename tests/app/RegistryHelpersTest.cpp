/*
 * Checks the helpers that read and write text values under the program's key, with the machine
 * hive backed by a file in a temporary folder. Text goes in through WriteRegString and is checked
 * in the saved file, through ReadRegString or by direct registry calls. After each test the count
 * of open keys must be zero, which covers the failing paths of the helpers too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/RegistryHelpers.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class RegistryHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The "registry" folder does not exist yet; the first successful save has to create it.
        m_file = m_dir / "registry" / "machine.reg";
        RegResetForTests();
        RegSetHiveFile(HKEY_LOCAL_MACHINE, m_file.c_str());
    }
    void TearDown() override
    {
        EXPECT_EQ(RegCountOpenKeys(), 0) << "a helper left a key open";
        RegResetForTests();
    }

    TempDir m_tempDir;
    const fs::path m_dir = m_tempDir.path();
    fs::path m_file;
};

// The last write passes FALSE and still succeeds because the write before it created the Options
// section. Empty text is stored as a value of its own.
TEST_F(RegistryHelpersTest, WriteRegStringStoresTheTextWithItsZeroUnderTheProgramsKey)
{
    ASSERT_TRUE(WriteRegString("Installation", "Url_OOH", "http://www.example.org/ooh/", TRUE));
    ASSERT_TRUE(WriteRegString("Options", "WelcomeMsg", "Hello,\r\n\tsee \"Room 5\"", TRUE));
    ASSERT_TRUE(WriteRegString("Options", "WelcomeHdr", "", FALSE));

    EXPECT_EQ(TempDir::ReadText(m_file), "REGEDIT4\n\n"
                                         "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n\n"
                                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane]\n\n"
                                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Vocatrix]\n\n"
                                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Vocatrix\\Installation]\n"
                                         "\"Url_OOH\"=\"http://www.example.org/ooh/\"\n\n"
                                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Vocatrix\\Options]\n"
                                         "\"WelcomeMsg\"=\"Hello,\\r\\n\\tsee \\\"Room 5\\\"\"\n"
                                         "\"WelcomeHdr\"=\"\"\n\n");

    HKEY key = nullptr;
    ASSERT_TRUE(OpenRegKey("Installation", &key, FALSE));
    DWORD type = 0, size = 0;
    // Passing no data buffer asks only for the type and the size in bytes.
    EXPECT_EQ(RegQueryValueEx(key, "Url_OOH", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 28u);   // 27 characters and the zero
    RegCloseKey(key);
}

TEST_F(RegistryHelpersTest, WriteRegStringWithoutCreateNeedsAnExistingSection)
{
    EXPECT_FALSE(WriteRegString("Options", "Maximized", "x", FALSE));
    EXPECT_FALSE(fs::exists(m_file));

    // Starts as a non-null dummy so that the check below proves a failed open sets the handle to
    // null.
    HKEY key = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(1));
    EXPECT_FALSE(OpenRegKey("Options", &key, FALSE));
    EXPECT_EQ(key, nullptr);
    ASSERT_TRUE(OpenRegKey("Options", &key, TRUE));
    RegCloseKey(key);
    // Section names are matched without regard to case, so this finds the "Options" key just
    // created.
    EXPECT_TRUE(WriteRegString("options", "Maximized", "x", FALSE));
}

// Text fits when its length plus the zero is at most the buffer size: 1599 + 1 fills 1600 exactly,
// 1600 + 1 does not fit. There is no truncation; a failed read leaves the buffer as it was.
TEST_F(RegistryHelpersTest, ReadRegStringFailsWhenTheTextDoesNotFitTheBuffer)
{
    struct Case {
        int length;
        int bufferSize;
        bool fits;
    } cases[] = {
        {1599, 1600, true}, {1600, 1600, false},   // welcome heading and text
        {255, 256, true},   {256, 256, false},     // handbook address
        {0, 1, true},       {1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " characters in " << c.bufferSize);
        const std::string text(static_cast<std::size_t>(c.length), 'w');
        ASSERT_TRUE(WriteRegString("Options", "WelcomeMsg", text.c_str(), TRUE));
        // The filler makes any partial copy visible. For a buffer of size 1 there is no filler,
        // only the zero.
        std::vector<char> buffer(static_cast<std::size_t>(c.bufferSize - 1), 'D');
        buffer.push_back('\0');
        const std::string before(buffer.data());
        EXPECT_EQ(ReadRegString("Options", "WelcomeMsg", buffer.data(), c.bufferSize), c.fits ? TRUE : FALSE);
        EXPECT_EQ(std::string(buffer.data()), c.fits ? text : before);
    }
}

TEST_F(RegistryHelpersTest, ReadRegStringOfAMissingSectionOrValueFails)
{
    char buffer[16] = "default";
    EXPECT_FALSE(ReadRegString("Installation", "Url_OOH", buffer, sizeof buffer));
    ASSERT_TRUE(WriteRegString("Installation", "Other", "x", TRUE));
    EXPECT_FALSE(ReadRegString("Installation", "Url_OOH", buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "default");
    EXPECT_TRUE(ReadRegString("INSTALLATION", "other", buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "x");
}

// Four bytes are stored without a zero, so the reader needs five: a buffer of 4 fails although the
// raw data would fit, and one of 8 gets the text with a zero added.
TEST_F(RegistryHelpersTest, ReadRegStringEndsTextStoredWithoutItsZero)
{
    HKEY key = nullptr;
    ASSERT_TRUE(OpenRegKey("Installation", &key, TRUE));
    ASSERT_EQ(RegSetValueEx(key, "Url_OOH", 0, REG_SZ, reinterpret_cast<const BYTE*>("abcd"), 4), ERROR_SUCCESS);
    RegCloseKey(key);

    char exact[4] = {'-', '-', '-', '\0'};
    EXPECT_FALSE(ReadRegString("Installation", "Url_OOH", exact, 4));   // no room for the zero
    char roomy[8] = "-------";
    EXPECT_TRUE(ReadRegString("Installation", "Url_OOH", roomy, 8));
    EXPECT_STREQ(roomy, "abcd");
}

// A failed save must also undo the change in memory, so the following read still gives "old".
// TearDown then confirms that the failing write closed its key.
TEST_F(RegistryHelpersTest, WriteThatCannotBeSavedFailsKeepsTheOldTextAndClosesTheKey)
{
    ASSERT_TRUE(WriteRegString("Options", "WelcomeHdr", "old", TRUE));
    // A regular file where the hive's folder was: the next save fails.
    fs::remove_all(m_file.parent_path());
    std::ofstream(m_file.parent_path()) << "x";
    EXPECT_FALSE(WriteRegString("Options", "WelcomeHdr", "new", TRUE));
    char buffer[8] = "";
    EXPECT_TRUE(ReadRegString("Options", "WelcomeHdr", buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "old");
}

}   // namespace
