/*
 * Checks how a career database is read, refused and prepared. The file is a 12-byte header, a
 * block of fixed-size records closed by an end record, and a pool of zero-terminated strings that
 * the records refer to by offset. Most tests build a valid database with WriteCareerDb, change a
 * few bytes or fields, and load it from memory or from a temporary file. They then compare the
 * table's contents, or the one message shown and the empty table left by a failure. The last group
 * calls Prepare, which must follow a successful load, and checks the merged id lists and
 * personality spreads.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "brainstormer/CareerDbWriter.h"
#include "brainstormer/CareerTable.h"
#include "platform/base/File.h"
#include "tests/brainstormer/CareerTestSupport.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TempDir.h"
#include "vocabulary/CareerCategory.h"

namespace {

using namespace careers_test;
using Bytes = std::vector<std::uint8_t>;

const char kPath[] = "/opt/vocatrix/system/occ.db";

// The messages are compared character for character, so a change of wording in the loader has to
// be repeated here.
std::string OpenError(const std::string& path) { return "Error opening database file '" + path + "'."; }
std::string Corrupted(const std::string& path)
{
    return "Database file '" + path + "' is corrupted. Please reinstall program.";
}
std::string ReadError(const std::string& path) { return "Error reading database file '" + path + "'."; }
const char kMemory[] = "Insufficient memory available. Try closing some applications.";

// The first 12 bytes are the header: two version words, the size of the data block and the size of
// the record block. Record 0 starts at 12, record 1 at 12 + CAREER_RECORD_SIZE.
std::size_t RecordOffset(int index) { return 12 + static_cast<std::size_t>(index) * CAREER_RECORD_SIZE; }

// Copies the bytes instead of casting the pointer, so neither alignment nor aliasing rules matter
// for the byte buffer.
std::uint32_t GetDword(const Bytes& b, std::size_t at)
{
    std::uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

void PutDword(Bytes& b, std::size_t at, std::uint32_t v) { std::memcpy(b.data() + at, &v, 4); }

// The table starts unloaded in each test, and the log gathers the messages that the tests compare.
class CareerTableTest : public ::testing::Test {
protected:
    // The hook is static and outlives the test, while some hooks refer to local variables of the
    // test body. Resetting it here also covers a test that a fatal ASSERT ends early.
    void TearDown() override { CareerTable::SetAllocationHookForTesting(nullptr); }

    CareerTable table;
    MessageLog log;
    DWORD version = 0;
};

// ---------------------------------------------------------------------------
// Reading the file format

TEST_F(CareerTableTest, ReadsEveryFieldAtItsOffsetInTheFile)
{
    // One career and the end record, field by field as the format lays
    // them out; the pool: "", "Welder", "Joins metal.", "cw one", "cw two",
    // "ocos222.htm".
    const std::string pool = std::string("\0Welder\0Joins metal.\0cw one\0cw two\0ocos222.htm\0", 47);
    // The pool is built with an explicit length of 47 because its first character is a zero, where
    // a plain C string would end. The offsets follow from it: "Welder" at 1, "Joins metal." at 8,
    // "cw one" at 21, "cw two" at 28 and "ocos222.htm" at 35.
    ByteWriter career;
    // The order in the record is crosswalk1, title, description, crosswalk2, oohPath, which
    // differs from the order of the strings in the pool.
    career.Dword(21).Dword(1).Dword(8).Dword(28).Dword(35);
    for (int p : {11, 12, 13, 14, 15, 16, 17, 18})
        career.Long(p);
    const std::vector<std::vector<int>> lists = {{93, 91}, {81, 82, 83}, {13}, {31, 32}, {57}};
    for (const auto& ids : lists) {
        // Each list takes all its slots: the ids, then 98 as end mark, then zeros. The list {13}
        // is written as 13, 98, 0, 0 and so on.
        for (int slot = 0; slot < CAREER_ID_SLOTS; ++slot)
            career.Long(slot < static_cast<int>(ids.size())    ? ids[static_cast<std::size_t>(slot)]
                        : slot == static_cast<int>(ids.size()) ? 98
                                                               : 0);
    }
    career.Long(7);                                           // category
    career.Long(0).Long(1).Long(2).Long(3).Long(4).Long(1);   // growth, %, openings, earnings, unemployment, part time
    career.Long(10);                                          // education
    career.Float(12.5f).Float(3.25f);
    // Ties the layout written by hand to the record size the loader uses. A field added to the
    // record stops the test here instead of shifting the values after it.
    ASSERT_EQ(career.size(), static_cast<std::size_t>(CAREER_RECORD_SIZE));
    // All zeros, and therefore a title offset of 0, which is what marks the end of the table.
    Bytes endRecord(CAREER_RECORD_SIZE, 0);

    ByteWriter file;
    // The first size covers records and pool, the second the records alone, end record included.
    // Neither counts the 12 header bytes.
    file.Word(2).Word(4).Dword(2 * CAREER_RECORD_SIZE + pool.size()).Dword(2 * CAREER_RECORD_SIZE);
    file.Append(career.bytes()).Append(endRecord).Chars(pool);

    ASSERT_TRUE(table.LoadFromBytes(file.bytes().data(), file.size(), kPath, &version));
    EXPECT_TRUE(log.texts.empty());
    // The major version goes into the high word and the minor into the low word, so 2 and 4 give
    // 0x00020004.
    EXPECT_EQ(version, 0x00020004u);
    ASSERT_EQ(table.GetCount(), 1);
    // The block size includes the end record, although GetCount does not.
    EXPECT_EQ(table.GetRecordBlockSize(), 2u * CAREER_RECORD_SIZE);
    EXPECT_STREQ(table.GetTitle(0), "Welder");
    EXPECT_STREQ(table.GetDescription(0), "Joins metal.");
    EXPECT_STREQ(table.GetCrosswalk1(0), "cw one");
    EXPECT_STREQ(table.GetCrosswalk2(0), "cw two");
    EXPECT_STREQ(table.GetOohPath(0), "ocos222.htm");
    const CareerRecord& r = table.GetRecord(0);
    for (int p = 0; p < CAREER_STYLE_COUNT; ++p)
        EXPECT_EQ(r.stylePercent[p], 11 + p);
    EXPECT_EQ(List(r.codeIds), lists[0]);
    EXPECT_EQ(List(r.interestIds), lists[1]);
    EXPECT_EQ(List(r.activityIds), lists[2]);
    EXPECT_EQ(List(r.traitIds), lists[3]);
    EXPECT_EQ(List(r.contextIds), lists[4]);
    EXPECT_EQ(r.category, 7);
    EXPECT_EQ(r.growthLevel, 0);
    EXPECT_EQ(r.growthPercentLevel, 1);
    EXPECT_EQ(r.openingsLevel, 2);
    EXPECT_EQ(r.earningsLevel, 3);
    EXPECT_EQ(r.unemploymentLevel, 4);
    EXPECT_EQ(r.partTimeLevel, 1);
    EXPECT_EQ(r.education, 10);
    EXPECT_FLOAT_EQ(r.selfEmployedPercent, 12.5f);
    EXPECT_FLOAT_EQ(r.score, 3.25f);   // the file's score stands until a search
}

TEST_F(CareerTableTest, OptionalTextsAtOffsetZeroAreNullAndRequiredOnesEmpty)
{
    std::vector<CareerSpec> careers = SmallCareers();
    careers[0].crosswalk1.clear();   // offset 0: the pool's empty first string
    const Bytes db = WriteCareerDb(careers);
    ASSERT_TRUE(table.LoadFromBytes(db.data(), db.size(), kPath, &version));
    ASSERT_EQ(table.GetCount(), 3);
    EXPECT_STREQ(table.GetCrosswalk1(0), "");
    // Offset 0 means "absent" for crosswalk2 and oohPath, so callers have to check for null. For
    // crosswalk1 the same offset gives an empty string.
    EXPECT_EQ(table.GetCrosswalk2(0), nullptr);
    EXPECT_STREQ(table.GetOohPath(0), "ocos041.htm");
    EXPECT_STREQ(table.GetCrosswalk2(1), "AB123\tPhysical scientists");
    EXPECT_EQ(table.GetOohPath(1), nullptr);
    EXPECT_STREQ(table.GetTitle(2), "Bookkeeper");
}

TEST_F(CareerTableTest, LoadReadsTheFileAndKeepsItsVersion)
{
    TempDir dir;
    const std::string path = dir.File("occ.db");
    // Version 2.9 loads because the major version is 2; the failure table below shows 3.1 being
    // refused.
    TempDir::WriteAll(path, WriteCareerDb(SmallCareers(), 2, 9));
    ASSERT_TRUE(table.Load(path.c_str(), &version));
    EXPECT_TRUE(log.texts.empty());
    EXPECT_EQ(version, 0x00020009u);
    EXPECT_EQ(table.GetCount(), 3);
    EXPECT_STREQ(table.GetTitle(1), "Astronomer");

    // Not held open: the file can be locked again at once.
    CFile again;
    EXPECT_TRUE(again.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive));
}

TEST_F(CareerTableTest, FreeAndFailedLoadsLeaveNothingLoaded)
{
    const Bytes db = WriteCareerDb(SmallCareers());
    ASSERT_TRUE(table.LoadFromBytes(db.data(), db.size(), kPath, &version));
    table.Prepare();
    table.Free();
    EXPECT_FALSE(table.IsLoaded());
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_TRUE(table.GetDataBlock().empty());

    ASSERT_TRUE(table.LoadFromBytes(db.data(), db.size(), kPath, &version));
    // Overwrites the zero that ends the last string. The failed load must also drop the database
    // loaded just before it, so that no caller goes on with the old careers.
    Bytes broken = db;
    broken.back() = 'x';
    EXPECT_FALSE(table.LoadFromBytes(broken.data(), broken.size(), kPath, &version));
    EXPECT_FALSE(table.IsLoaded());
    EXPECT_EQ(table.GetCount(), 0);
}

// ---------------------------------------------------------------------------
// Failures and their messages

TEST_F(CareerTableTest, EachFailureOfLoadIsReportedWithItsMessage)
{
    TempDir dir;
    const std::string path = dir.File("occ.db");
    // Each case prepares the file in setUp and names the single message expected. The version
    // shows how far the load got: it stays 0 if the header was not read, and is set once the
    // version is known, even if the load then fails.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::string message;
        DWORD version;   // as left by the load (0 = not read)
    };
    const Bytes good = WriteCareerDb(SmallCareers());
    CFile holder;
    const Case cases[] = {
        {"missing file", [] {}, NotFound(path), 0},
        {"held by another reader",
         [&] {
             // The other reader denies only writing, yet the load must fail, which shows that Load
             // does not share the file with it.
             TempDir::WriteAll(path, good);
             ASSERT_TRUE(holder.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite));
         },
         OpenError(path), 0},
        {"empty file", [&] { TempDir::WriteAll(path, {}); }, Corrupted(path), 0},
        {"newer major version", [&] { TempDir::WriteAll(path, WriteCareerDb(SmallCareers(), 3, 1)); },
         VersionMessage(3), 0x00030001},
        {"data block longer than the file",
         [&] {
             // One byte less than the header announces. The header itself is intact, so the
             // version is already set when the error is reported.
             Bytes b = good;
             b.pop_back();
             TempDir::WriteAll(path, b);
         },
         ReadError(path), 0x00020000},
        {"no memory for the data block",
         [&] {
             TempDir::WriteAll(path, good);
             // A hook that returns false makes the allocation fail without using up real memory.
             CareerTable::SetAllocationHookForTesting([](std::size_t) { return false; });
         },
         kMemory, 0x00020000},   // the header is read before the data block is allocated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case works on the same path, so the file of the previous one has to go first;
        // otherwise "missing file" would depend on its place in the table. Log and version are
        // reset for the same reason.
        std::remove(path.c_str());
        log.texts.clear();
        version = 0;
        c.setUp();
        EXPECT_FALSE(table.Load(path.c_str(), &version));
        ASSERT_EQ(log.texts.size(), 1u);
        EXPECT_EQ(log.texts[0], c.message);
        EXPECT_EQ(version, c.version);
        EXPECT_FALSE(table.IsLoaded());
        // Releases the file and lifts the allocation limit, since the next case removes and
        // rewrites this path and expects its own failure, not this one's.
        holder.Abort();
        CareerTable::SetAllocationHookForTesting(nullptr);
    }
}

TEST_F(CareerTableTest, ADirectoryInPlaceOfTheFileCannotBeOpened)
{
    TempDir dir;
    const std::string path = dir.File("occ.db");
    // The path exists but is no file, so the error is the one for opening and not the one for a
    // missing file.
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    EXPECT_FALSE(table.Load(path.c_str(), &version));
    EXPECT_EQ(log.texts, std::vector<std::string>{OpenError(path)});
}

TEST_F(CareerTableTest, EveryFailedAllocationIsReportedAsLowMemory)
{
    // The loop lets the first and then the second allocation fail. In the second round the data
    // block has already been obtained, and the table must still end up unloaded.
    const Bytes db = WriteCareerDb(SmallCareers());
    // LoadFromBytes allocates the data block, then the merged lists.
    for (int failing = 1; failing <= 2; ++failing) {
        SCOPED_TRACE(failing);
        int calls = 0;
        std::vector<std::size_t> sizes;
        // The hook is told the size of each request before it is granted. Counting the calls picks
        // the one to refuse: with failing = 2 the first call returns true and the second false.
        CareerTable::SetAllocationHookForTesting([&](std::size_t bytes) {
            sizes.push_back(bytes);
            return ++calls != failing;
        });
        log.texts.clear();
        EXPECT_FALSE(table.LoadFromBytes(db.data(), db.size(), kPath, &version));
        EXPECT_EQ(log.texts, std::vector<std::string>{kMemory});
        EXPECT_FALSE(table.IsLoaded());
        EXPECT_EQ(table.GetCount(), 0);
        // Nothing more may be requested after the refused allocation, so the number of recorded
        // sizes equals the failing call.
        ASSERT_EQ(sizes.size(), static_cast<std::size_t>(failing));
        // The data block is the input without its 12 header bytes. The merged lists take 480 bytes
        // per career: 3 lists x 40 slots x 4 bytes, so 1440 for three careers.
        if (failing == 1)
            EXPECT_EQ(sizes[0], db.size() - 12);   // N bytes
        else
            EXPECT_EQ(sizes[1], 3u * 480);   // count x 480 bytes
    }
}

TEST_F(CareerTableTest, ACorruptedDatabaseIsRefusedWithTheRightMessage)
{
    const Bytes good = WriteCareerDb(SmallCareers());
    // The sizes are read back from the good database, so the cases below can go exactly one step
    // past each limit.
    const std::uint32_t dataBytes = GetDword(good, 4);
    const std::uint32_t recordBytes = GetDword(good, 8);
    const std::uint32_t poolBytes = dataBytes - recordBytes;
    ASSERT_LT(poolBytes, static_cast<std::uint32_t>(CAREER_RECORD_SIZE));   // so that B = N rounded up exceeds N
    // Records 0 to 2 are the careers, so 3 is the end record. One case gives it the title offset
    // of career 0, which is valid in itself but leaves the table without an end.
    const int endIndex = 3;
    auto field = [](int index, std::size_t offset) { return RecordOffset(index) + offset; };
    // The returned function keeps its own copies of the offset and the value, because it runs
    // later, when the parameters of this call are gone.
    auto setDword = [&](std::size_t at, std::uint32_t v) { return [=](Bytes& b) { PutDword(b, at, v); }; };
    // Puts 13 into each slot and so leaves no 98 in the list. Code that looks for the end mark
    // would run on into the fields behind it.
    auto fillList = [&](std::size_t listOffset) {
        return [=](Bytes& b) {
            for (int slot = 0; slot < CAREER_ID_SLOTS; ++slot)
                PutDword(b, field(0, listOffset) + 4u * static_cast<std::size_t>(slot), 13);
        };
    };
    struct Case {
        const char* name;
        std::function<void(Bytes&)> mutate;
        std::string message;
    };
    // Too few bytes give the read error; bytes that are present but inconsistent give the
    // corruption message. The pool size is the first invalid string offset, since valid ones run
    // from 0 to poolBytes - 1. With 0xFFFFFFFF as data size, adding the 12 header bytes in 32 bits
    // would wrap around to 11 and look small enough.
    const Case cases[] = {
        // The header and the blocks it describes
        {"header cut short", [](Bytes& b) { b.resize(8); }, ReadError(kPath)},
        {"only the version words", [](Bytes& b) { b.resize(3); }, ReadError(kPath)},
        {"data block longer than the file", setDword(4, dataBytes + 1), ReadError(kPath)},
        {"data block of 4 GB", setDword(4, 0xFFFFFFFF), ReadError(kPath)},
        {"record block not whole records", setDword(8, recordBytes - 4), Corrupted(kPath)},
        {"no end record", setDword(8, 0), Corrupted(kPath)},
        {"record block larger than the data block", setDword(8, recordBytes + CAREER_RECORD_SIZE), Corrupted(kPath)},
        {"empty string pool", setDword(4, recordBytes), Corrupted(kPath)},
        {"empty string pool and no careers",
         [](Bytes& b) {
             // Without careers there is no string offset to check, so the empty pool has to be
             // noticed by itself. Setting the data size to one record leaves just the end record.
             b = WriteCareerDb({});
             PutDword(b, 4, CAREER_RECORD_SIZE);
         },
         Corrupted(kPath)},
        {"last string not ended", [](Bytes& b) { b.back() = 'x'; }, Corrupted(kPath)},
        // String offsets of a career
        {"crosswalk1 beyond the pool", setDword(field(1, offsetof(CareerRecord, crosswalk1)), poolBytes),
         Corrupted(kPath)},
        {"title beyond the pool", setDword(field(1, offsetof(CareerRecord, title)), poolBytes), Corrupted(kPath)},
        {"title far beyond the pool", setDword(field(1, offsetof(CareerRecord, title)), 0xFFFFFFFF), Corrupted(kPath)},
        {"description beyond the pool", setDword(field(1, offsetof(CareerRecord, description)), poolBytes),
         Corrupted(kPath)},
        {"crosswalk2 beyond the pool", setDword(field(1, offsetof(CareerRecord, crosswalk2)), poolBytes),
         Corrupted(kPath)},
        {"oohPath beyond the pool", setDword(field(2, offsetof(CareerRecord, oohPath)), poolBytes), Corrupted(kPath)},
        // Where the table ends
        {"a career without a title before the end", setDword(field(1, offsetof(CareerRecord, title)), 0),
         Corrupted(kPath)},
        {"last record is not an end record",
         [&](Bytes& b) { PutDword(b, field(endIndex, offsetof(CareerRecord, title)), GetDword(b, field(0, 4))); },
         Corrupted(kPath)},
        // Values the readers index tables with
        {"category 17", setDword(field(0, offsetof(CareerRecord, category)), 17), Corrupted(kPath)},
        {"category -1", setDword(field(2, offsetof(CareerRecord, category)), 0xFFFFFFFF), Corrupted(kPath)},
        {"growth level 5", setDword(field(0, offsetof(CareerRecord, growthLevel)), 5), Corrupted(kPath)},
        {"growth percent level 5", setDword(field(0, offsetof(CareerRecord, growthPercentLevel)), 5), Corrupted(kPath)},
        {"openings level 5", setDword(field(0, offsetof(CareerRecord, openingsLevel)), 5), Corrupted(kPath)},
        {"earnings level 5", setDword(field(0, offsetof(CareerRecord, earningsLevel)), 5), Corrupted(kPath)},
        {"unemployment level 5", setDword(field(0, offsetof(CareerRecord, unemploymentLevel)), 5), Corrupted(kPath)},
        {"part-time level -1", setDword(field(2, offsetof(CareerRecord, partTimeLevel)), 0xFFFFFFFF), Corrupted(kPath)},
        {"education 12", setDword(field(0, offsetof(CareerRecord, education)), 12), Corrupted(kPath)},
        {"education -1", setDword(field(1, offsetof(CareerRecord, education)), 0xFFFFFFFF), Corrupted(kPath)},
        // Id lists without their end mark
        {"code ids unended", fillList(offsetof(CareerRecord, codeIds)), Corrupted(kPath)},
        {"interest ids unended", fillList(offsetof(CareerRecord, interestIds)), Corrupted(kPath)},
        {"activity ids unended", fillList(offsetof(CareerRecord, activityIds)), Corrupted(kPath)},
        {"trait ids unended", fillList(offsetof(CareerRecord, traitIds)), Corrupted(kPath)},
        {"context ids unended", fillList(offsetof(CareerRecord, contextIds)), Corrupted(kPath)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages a new copy of the good database, so the failures cannot mix.
        Bytes bytes = good;
        c.mutate(bytes);
        log.texts.clear();
        EXPECT_FALSE(table.LoadFromBytes(bytes.data(), bytes.size(), kPath, &version));
        EXPECT_EQ(log.texts, std::vector<std::string>{c.message});
        EXPECT_FALSE(table.IsLoaded());
    }
}

TEST_F(CareerTableTest, LimitsOfValidValuesAreAccepted)
{
    // The counterpart of the corruption cases: values right at the edge have to load. Education 11
    // is accepted where 12 is refused, and a list may use all its slots as long as the last one
    // holds 98.
    std::vector<CareerSpec> careers = SmallCareers();
    careers[0].category = CAREER_CATEGORY_NONE;
    careers[0].education = 11;
    careers[0].partTimeLevel = OUTLOOK_NO_DATA;
    careers[1].category = 0;
    careers[1].education = 0;
    careers[1].growthLevel = OUTLOOK_VERY_HIGH;
    careers[2].activityIds = std::vector<int>(CAREER_MAX_IDS, 13);   // 98 in the last slot
    Bytes db = WriteCareerDb(careers);
    // Bytes after the data block are not part of it.
    db.push_back(0xAB);
    EXPECT_TRUE(table.LoadFromBytes(db.data(), db.size(), kPath, &version));
    EXPECT_TRUE(log.texts.empty());

    // A database with just the end record is valid and gives a table of 0 careers, not an error.
    const Bytes empty = WriteCareerDb({});
    EXPECT_TRUE(table.LoadFromBytes(empty.data(), empty.size(), kPath, &version));
    EXPECT_EQ(table.GetCount(), 0);
}

// ---------------------------------------------------------------------------
// Preparation

TEST_F(CareerTableTest, MergedListsAddTheCategoryIdsTheCareerLacks)
{
    // Prepare puts three lists of 40 slots per career into one block: activities at 0, traits at
    // 40 and contexts at 80. A career's own ids come first in their own order, followed by the
    // category ids it lacks. For the Actuary, 13 and 14 stay in front, 16, 17 and 20 are added,
    // and the category's 14 is skipped.
    const Bytes db = WriteCareerDb(SmallCareers());
    ASSERT_TRUE(table.LoadFromBytes(db.data(), db.size(), kPath, &version));
    table.Prepare();

    // Actuary, category 0 "Analytical": activities 16, 17, 20, 14; trait 32.
    const int* actuary = table.GetMergedIds(0);
    EXPECT_EQ(List(actuary), (std::vector<int>{13, 14, 16, 17, 20}));
    EXPECT_EQ(List(actuary + 40), (std::vector<int>{44, 32}));
    EXPECT_EQ(List(actuary + 80), std::vector<int>{});

    // Astronomer, not in a category: its own lists.
    const int* astronomer = table.GetMergedIds(1);
    EXPECT_EQ(List(astronomer), (std::vector<int>{17, 13}));
    EXPECT_EQ(List(astronomer + 40), (std::vector<int>{35, 31}));
    EXPECT_EQ(List(astronomer + 80), std::vector<int>{62});

    // Bookkeeper, category 3 "General Detail": activities 16, 14; trait 32; context 58.
    const int* bookkeeper = table.GetMergedIds(2);
    EXPECT_EQ(List(bookkeeper), (std::vector<int>{16, 14}));
    EXPECT_EQ(List(bookkeeper + 40), std::vector<int>{32});
    EXPECT_EQ(List(bookkeeper + 80), std::vector<int>{58});
}

TEST_F(CareerTableTest, AFullCareerListMergedWithTheLongestCategoryListStaysInItsSlots)
{
    for (int row = 0; row < CAREER_CATEGORY_ROWS; ++row) {
        SCOPED_TRACE(g_CareerCategories[row].name);
        // Checks the vocabulary itself: a full career list plus the list of any category has to
        // leave one of the 40 slots for the end mark. A longer category list fails here before it
        // can overrun a merged list.
        for (const int* ids :
             {g_CareerCategories[row].activities, g_CareerCategories[row].traits, g_CareerCategories[row].contexts})
            EXPECT_LE(CAREER_MAX_IDS + List(ids).size(), static_cast<std::size_t>(CAREER_MERGED_LIST - 1));
    }

    // Row 4 has the longest trait list (10 ids); none of them in the
    // career's 19.
    CareerSpec career = SmallCareers()[0];
    career.category = 4;
    career.activityIds.clear();
    career.traitIds.clear();
    // Ids from 100 up do not occur in the row's trait list, so nothing is skipped and the merged
    // list gets its full 19 + 10 = 29 ids. The load accepts them because it checks for the end
    // mark, not for known ids.
    for (int id = 100; id < 100 + CAREER_MAX_IDS; ++id)
        career.traitIds.push_back(id);
    career.contextIds = {57};
    const Bytes db = WriteCareerDb({career});
    ASSERT_TRUE(table.LoadFromBytes(db.data(), db.size(), kPath, &version));
    table.Prepare();
    const int* merged = table.GetMergedIds(0);
    std::vector<int> expected = career.traitIds;
    for (int id : {40, 52, 43, 31, 47, 48, 32, 33, 44, 36})
        expected.push_back(id);
    EXPECT_EQ(List(merged + 40), expected);
    // The career's activities were cleared, so these seven ids come from the category alone.
    EXPECT_EQ(List(merged), (std::vector<int>{13, 20, 14, 21, 23, 26, 29}));
    EXPECT_EQ(List(merged + 80), (std::vector<int>{57, 39, 62, 28, 60}));
}

// Merging works in place, and an id just appended counts as held. With {1, 2} and {2, 3, 3, 1, 4},
// the 2 is skipped, the first 3 appended, the second 3 and the 1 skipped, and 4 appended.
TEST(MergeIdListTest, AppendsOnlyIdsTheTargetDoesNotHoldYet)
{
    struct Case {
        std::vector<int> target;
        std::vector<int> source;
        std::vector<int> merged;
    };
    const Case cases[] = {
        {{}, {16, 17}, {16, 17}}, {{13, 14}, {16, 17, 20, 14}, {13, 14, 16, 17, 20}},
        {{5}, {}, {5}},           {{1, 2}, {2, 3, 3, 1, 4}, {1, 2, 3, 4}},   // a repeated source id is added once
        {{7, 7}, {7}, {7, 7}},                                               // the target's own repeats stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.target) + " + " + ::testing::PrintToString(c.source));
        // The value -1 is neither an id nor the end mark, so a write beyond the list shows up.
        // After the merge the 98 sits at index merged.size(), and the next slot must still hold
        // -1.
        std::vector<int> target(CAREER_MERGED_LIST, -1);
        std::copy(c.target.begin(), c.target.end(), target.begin());
        target[c.target.size()] = 98;
        std::vector<int> source = c.source;
        source.push_back(98);
        MergeIdList(target.data(), source.data());
        EXPECT_EQ(List(target.data()), c.merged);
        EXPECT_EQ(target[c.merged.size() + 1], -1);   // nothing written past the end mark
    }
}

TEST_F(CareerTableTest, PairSpreadsSpanOnlyCareersWithPersonalityData)
{
    // Actuary E 60 I 40 S 30 N 70 T 55 F 45 J 80 P 20; Astronomer E 25 I 75
    // S 50 N 50 T 90 F 10 J 40 P 60; the Bookkeeper's 100s (E 0) are left out.
    const Bytes db = WriteCareerDb(SmallCareers());
    ASSERT_TRUE(table.LoadFromBytes(db.data(), db.size(), kPath, &version));
    table.Prepare();
    // A spread is the largest absolute difference within a pair, divided by 100, not the distance
    // between the extremes. For the first pair the careers differ by +20 and -50, which gives 0.5
    // and not 0.7.
    EXPECT_FLOAT_EQ(table.GetPairSpread(0), 0.5f);
    EXPECT_FLOAT_EQ(table.GetPairSpread(1), 0.4f);
    EXPECT_FLOAT_EQ(table.GetPairSpread(2), 0.8f);
    EXPECT_FLOAT_EQ(table.GetPairSpread(3), 0.6f);
}

TEST_F(CareerTableTest, WithoutPersonalityDataEverySpreadIsOne)
{
    std::vector<CareerSpec> careers = SmallCareers();
    careers[0].stylePercent = {};
    // An E of 0 marks a career without personality data, even though other percentages are filled
    // in. Careers 0 and 1 are changed to that state, and the Bookkeeper already has it.
    careers[1].stylePercent = {0, 70, 20, 30, 0, 0, 50, 50};
    // The second list is empty: a table with no careers must end up with the same neutral spreads.
    // A spread of 1 leaves percentage differences unscaled, whereas 0 would be useless as a
    // divisor.
    for (const auto& list : {careers, std::vector<CareerSpec>{}}) {
        SCOPED_TRACE(list.size());
        const Bytes db = WriteCareerDb(list);
        ASSERT_TRUE(table.LoadFromBytes(db.data(), db.size(), kPath, &version));
        table.Prepare();
        for (int pair = 0; pair < 4; ++pair)
            EXPECT_EQ(table.GetPairSpreads()[pair], 1.0f);
    }
}

TEST_F(CareerTableTest, ExtremePercentagesOfADamagedFileDoNotOverflowTheSpread)
{
    std::vector<CareerSpec> careers = SmallCareers();
    // The load does not limit percentages, so the subtraction has to cope with the full range.
    // 2147483647 - (-2147483648) = 4294967295 does not fit into 32 signed bits and needs a wider
    // type before the division by 100.
    careers[0].stylePercent = {INT32_MAX, INT32_MIN, 0, 0, 0, 0, 0, 0};
    const Bytes db = WriteCareerDb(careers);
    ASSERT_TRUE(table.LoadFromBytes(db.data(), db.size(), kPath, &version));
    table.Prepare();
    EXPECT_FLOAT_EQ(table.GetPairSpread(0), static_cast<float>(4294967295.0 / 100.0));
}

}   // namespace
