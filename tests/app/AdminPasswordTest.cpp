/*
 * Checks that the administrator password is kept as an Argon2id verifier and that a typed password
 * matches only through it. Each test gets its own program folder with a "system" subfolder, where
 * the password file lives, so no stored password carries over. A file that is missing, empty or
 * malformed must match no password at all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/AdminPassword.h"
#include "app/AppPaths.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class AdminPasswordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(m_dir / "system");
        SetProgramFolder(m_dir.c_str());
    }

    std::string Stored() const { return TempDir::ReadText(m_dir / "system" / kAdminPasswordFileName); }

    // Must stay before m_dir, which is initialized from its path.
    TempDir m_tempDir;
    fs::path m_dir = m_tempDir.path();
};

TEST_F(AdminPasswordTest, WithoutTheFileNothingIsTheAdministratorPassword)
{
    for (const char* typed : {"", "admin", "password"}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(IsAdministratorPassword(typed));
    }
}

TEST_F(AdminPasswordTest, OnlyAVerifierIsStoredAndOnlyTheRightPasswordMatches)
{
    ASSERT_TRUE(SetAdministratorPassword("Counsel0r!"));
    const std::string stored = Stored();
    EXPECT_EQ(stored.rfind("$argon2id$", 0), 0u) << "a verifier, never the password";
    EXPECT_EQ(stored.find("Counsel0r!"), std::string::npos);
    EXPECT_TRUE(IsAdministratorPassword("Counsel0r!"));
    EXPECT_FALSE(IsAdministratorPassword("counsel0r!"));
    EXPECT_FALSE(IsAdministratorPassword(""));

    ASSERT_TRUE(SetAdministratorPassword(""));
    EXPECT_FALSE(fs::exists(m_dir / "system" / kAdminPasswordFileName)) << "an empty password removes it";
    EXPECT_FALSE(IsAdministratorPassword("Counsel0r!"));
}

TEST_F(AdminPasswordTest, AFileThatHoldsAnythingButAVerifierMatchesNothing)
{
    // Three kinds of bad content: the typed password itself as plain text, nothing at all, and a
    // line with the right prefix but broken fields.
    for (const char* content : {"admin\n", "", "$argon2id$v=19$m=1,t=1,p=1$bogus$bogus\n"}) {
        SCOPED_TRACE(content);
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the checks read it.
        std::ofstream(m_dir / "system" / kAdminPasswordFileName, std::ios::binary) << content;
        EXPECT_FALSE(IsAdministratorPassword("admin"));
        EXPECT_FALSE(IsAdministratorPassword(""));
    }
}

}   // namespace
