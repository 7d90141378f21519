#include "app/AdminPassword.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/AppPaths.h"

namespace fs = std::filesystem;

namespace {

class AdminPasswordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (fs::temp_directory_path() / "vx-admin-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        fs::create_directory(m_dir / "system");
        SetProgramFolder(m_dir.c_str());
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Stored() const
    {
        std::ifstream in(m_dir / "system" / kAdminPasswordFileName, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path m_dir;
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
    for (const char* content : {"admin\n", "", "$argon2id$v=19$m=1,t=1,p=1$bogus$bogus\n"}) {
        SCOPED_TRACE(content);
        std::ofstream(m_dir / "system" / kAdminPasswordFileName, std::ios::binary) << content;
        EXPECT_FALSE(IsAdministratorPassword("admin"));
        EXPECT_FALSE(IsAdministratorPassword(""));
    }
}

}  // namespace
