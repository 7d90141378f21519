// The application's career database: the system folder's file, loaded at
// start-up, with its version kept even when it is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppPaths.h"
#include "app/CareerDatabase.h"
#include "tests/brainstormer/CareerTestSupport.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TempDir.h"

namespace {

using namespace careers_test;

// Gives every test its own program folder with an empty system subfolder, where the loader looks
// for occ.db. The loaded table is shared by the whole program, so TearDown frees it even when a
// test stops early. Messages are collected in the log.
class CareerDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProgramFolder(dir.path().c_str());
        std::filesystem::create_directory(dir.File("system"));
    }
    void TearDown() override { FreeCareerDatabase(); }

    TempDir dir;
    MessageLog log;
};

// The version number packs the major part into the upper 16 bits and the minor into the lower: 2
// and 7 give 0x00020007, shown as "2.7".
TEST_F(CareerDatabaseTest, LoadsTheSystemFoldersDatabaseAndReportsItsVersion)
{
    TempDir::WriteAll(dir.File("system/occ.db"), WriteCareerDb(SmallCareers(), 2, 7));
    ASSERT_TRUE(LoadCareerDatabase());
    PrepareCareerData();
    EXPECT_EQ(GetCareerDbVersionNumber(), 0x00020007u);
    EXPECT_EQ(GetCareerDbVersion(), "2.7");
    EXPECT_EQ(TheCareerTable().GetCount(), 3);
    EXPECT_EQ(List(TheCareerTable().GetMergedIds(0)), (std::vector<int>{13, 14, 16, 17, 20}));
    FreeCareerDatabase();
    EXPECT_FALSE(TheCareerTable().IsLoaded());
}

// Major version 3 is refused with a message and no table is loaded, yet 0x00030001 remains
// available for reporting.
TEST_F(CareerDatabaseTest, ARefusedVersionIsStillKept)
{
    TempDir::WriteAll(dir.File("system/occ.db"), WriteCareerDb(SmallCareers(), 3, 1));
    EXPECT_FALSE(LoadCareerDatabase());
    EXPECT_EQ(log.texts, std::vector<std::string>{VersionMessage(3)});
    EXPECT_EQ(GetCareerDbVersionNumber(), 0x00030001u);
    EXPECT_EQ(GetCareerDbVersion(), "3.1");
    EXPECT_FALSE(TheCareerTable().IsLoaded());
}

// The system folder exists but is empty, so the message must carry the full path of the file.
TEST_F(CareerDatabaseTest, AMissingDatabaseIsNamedByItsSystemPath)
{
    EXPECT_FALSE(LoadCareerDatabase());
    EXPECT_EQ(log.texts, std::vector<std::string>{NotFound(dir.File("system/occ.db"))});
}

}   // namespace
