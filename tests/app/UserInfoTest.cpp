/*
 * Checks the user database, its password handling and the deletion of user folders against real
 * files in a temporary program folder. The usual path is to build a byte image by hand, write it
 * as data/userinfo.dat, load it into a CUserInfo, change it through that object, and then compare
 * the bytes on disk, the folders and the recorded message texts with what is expected. Passwords
 * are hashed with a random salt, so a verifier made by the code under test is first read out of
 * the saved file and then put into the expected image. The fixture sets time zone, clock and
 * program folder before each of its tests and undoes the process-wide changes afterwards.
 */
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/AppPaths.h"
#include "app/FolderTree.h"
#include "app/UserInfo.h"
#include "app/UserPassword.h"
#include "app/UserStats.h"
#include "platform/base/Clock.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The zone every test runs in: five hours behind UTC all year, so that
// local time visibly differs from UTC and no daylight rule gets in.
constexpr const char* kZone = "EST5";
// 2000-01-01 01:01:00 in that zone: the value written into every record's
// last field.
constexpr std::uint32_t kStamp2000 = 946706460;
// The fixture's clock is pinned to this value, so the creation time of a user added during a test
// can be written into an expected image.
constexpr std::uint32_t kNow = 1700000000;   // 2023-11-14 17:13:20 local

// Malformed files and unacceptable folder names are all expected to give this one text; a wrong
// major version has a message of its own.
const char* const kIncompatible =
    "Error reading user information due to a version incompatibility.\n\nPlease contact Quorvane.";

// The part of a record that differs between users. The tests fill it by position, as in {"Ann",
// verifier, "user0", kNow}, so the order of the members matters.
struct UserSpec {
    std::string name;
    std::string password;   // the stored field: plain text or a verifier
    std::string folder;
    std::uint32_t created;
};

// Fields 8 to 16 of one user, with the reserved values given.
void PutRecord(ByteWriter& w, const UserSpec& u, std::uint32_t r1 = 0, std::uint32_t r2 = 0, const std::string& s1 = "",
               const std::string& s2 = "", std::uint32_t stamp = kStamp2000)
{
    // The order of these calls is the file format. A string is one length byte and its characters,
    // so Ann / apple / user0 with empty reserved strings takes 4 + 6 + 6 + 4 + 4 + 4 + 1 + 1 + 4 =
    // 34 bytes.
    w.ShortString(u.name).ShortString(u.password).ShortString(u.folder).Dword(u.created);
    w.Dword(r1).Dword(r2).ShortString(s1).ShortString(s2).Dword(stamp);
}

// Fields 1 to 7.
void PutHeader(ByteWriter& w, std::uint32_t version, unsigned capacity, unsigned count, std::uint32_t r1 = 0,
               std::uint32_t r2 = 0, const std::string& s1 = "", const std::string& s2 = "")
{
    // With both reserved strings empty the header is 4 + 2 + 2 + 4 + 4 + 1 + 1 = 18 bytes.
    // PasswordField relies on that size.
    w.Dword(version).Word(capacity).Word(count).Dword(r1).Dword(r2).ShortString(s1).ShortString(s2);
}

// A file as this program writes it.
Bytes Image(std::uint32_t version, unsigned capacity, const std::vector<UserSpec>& users)
{
    // The count comes from the list, so an image made here cannot contradict its own header. Tests
    // that need a wrong count call PutHeader themselves.
    ByteWriter w;
    PutHeader(w, version, capacity, static_cast<unsigned>(users.size()));
    for (const UserSpec& u : users)
        PutRecord(w, u);
    return w.bytes();
}

// A verifier made directly with the library, independent of the code under
// test; made once per password.
std::string Verifier(const std::string& password)
{
    // Hashing is slow on purpose, and a second call for the same password would give another salt
    // and so another text. The cache saves the time and lets tests compare files byte for byte.
    static std::vector<std::pair<std::string, std::string>> made;
    for (const auto& [pw, v] : made)
        if (pw == password)
            return v;
    // The library returns 0 on the first call and 1 when it is already initialised; a negative
    // value is the failure.
    EXPECT_GE(sodium_init(), 0);
    // This constant includes the closing zero, which is why the buffer can be turned into a string
    // without a length.
    char text[crypto_pwhash_STRBYTES];
    EXPECT_EQ(crypto_pwhash_str(text, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
    made.emplace_back(password, text);
    return text;
}

bool Verifies(const std::string& verifier, const std::string& password)
{
    // Salt and cost are read from the verifier itself, so a match holds whichever code made the
    // text.
    return crypto_pwhash_str_verify(verifier.c_str(), password.data(), password.size()) == 0;
}

// The password field of record `index` in a file image, and where it is.
std::string PasswordField(const Bytes& bytes, int index)
{
    // Start of the first record, 18 bytes in. This holds for images whose reserved header strings
    // are empty, as in files this program saves.
    std::size_t at = 4 + 2 + 2 + 4 + 4 + 1 + 1;
    // The loop has no end test: it leaves by returning the wanted field, and an index past the
    // last record makes bytes.at throw. For record 1 after Ann / apple / user0, the position runs
    // 18, 22, 28, 34, 46, 47, 48 and 52, where the next name begins.
    for (int i = 0;; ++i) {
        at += 1 + bytes.at(at);   // name
        const std::size_t length = bytes.at(at);
        std::string password(bytes.begin() + static_cast<long>(at) + 1,
                             bytes.begin() + static_cast<long>(at + 1 + length));
        if (i == index)
            return password;
        at += 1 + length;
        at += 1 + bytes.at(at);   // folder
        // Creation time and the two reserved numbers.
        at += 4 + 4 + 4;
        // The two reserved strings are skipped by their length bytes, not by a fixed size, so text
        // in them does no harm.
        at += 1 + bytes.at(at);
        at += 1 + bytes.at(at);
        at += 4;
    }
}

// Resolves links in the path, since the temporary folder may be reached through one while the
// system reports the current directory without it. Both sides of a comparison must go through
// here. The path need not exist.
std::string RealPath(const std::string& path) { return fs::weakly_canonical(path).string(); }

// A program folder with an empty data folder, the zone above, a pinned
// clock, and the message boxes recorded. The current directory and the
// program folder are put back afterwards: deleting a user changes the one,
// the tests set the other.
class UserInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The optional stays empty when TZ was not set, so that TearDown can tell an unset
        // variable from an empty one.
        if (const char* tz = std::getenv("TZ"))
            m_savedZone = tz;
        ::setenv("TZ", kZone, 1);
        ::tzset();
        // The old folder and directory must be read before the next lines replace the program
        // folder.
        m_savedFolder = GetProgramFolder();
        m_savedCwd = fs::current_path().string();
        SetProgramFolder(m_dir.path().c_str());
        fs::create_directory(Data());
    }
    void TearDown() override
    {
        // Leave the temporary folder before m_dir is destroyed, which happens after TearDown.
        fs::current_path(m_savedCwd);
        SetProgramFolder(m_savedFolder.c_str());
        // A test may end with its failing hook still installed, and without this line the saves of
        // later tests would fail too.
        CFile::SetCommitHookForTesting(nullptr);
        if (m_savedZone)
            ::setenv("TZ", m_savedZone->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    std::string Data() const { return m_dir.File("data"); }
    std::string Data(const std::string& name) const { return m_dir.File("data/" + name); }
    std::string DbFile() const { return Data("userinfo.dat"); }
    Bytes DbBytes() const { return TempDir::ReadAll(DbFile()); }
    void WriteDb(const Bytes& bytes) const { TempDir::WriteAll(DbFile(), bytes); }
    // False for a missing entry as well as for a plain file, so it also serves to show that a
    // folder has been removed.
    bool IsFolder(const std::string& name) const { return fs::is_directory(Data(name)); }
    // A directory is listed in no defined order, hence the sort before tests compare the names
    // with a fixed list.
    std::vector<std::string> DataEntries() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(Data()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Cwd() const { return RealPath(fs::current_path().string()); }

    TempDir m_dir;
    // Collects the texts of the message boxes. Tests that expect silence check that it is empty,
    // and tests with several steps clear it in between.
    MessageLog m_log;
    CClock::CFixedScope m_clock{kNow};

private:
    std::optional<std::string> m_savedZone;
    std::string m_savedFolder;
    std::string m_savedCwd;
};

// Loading without a file must succeed and give an empty list with room for 10 users, yet create
// nothing on disk. The file first appears when AddUser saves.
TEST_F(UserInfoTest, TheFirstUserGetsFolderUser0AndAVersion14FileWithOneRecord)
{
    CUserInfo info;
    EXPECT_EQ(info.GetPathName(), DbFile());
    ASSERT_TRUE(info.Load());
    EXPECT_EQ(info.GetCount(), 0);
    EXPECT_EQ(info.GetCapacity(), 10);
    EXPECT_FALSE(fs::exists(DbFile()));
    CString version;
    info.FormatVersion(version);
    EXPECT_EQ(version, "1.4");

    // Starts with the opposite of the expected value, so the check fails if AddUser leaves the
    // variable alone. Other tests do the same.
    BOOL reported = TRUE;
    ASSERT_TRUE(info.AddUser("Ann", "apple pie", reported));
    EXPECT_FALSE(reported);
    EXPECT_TRUE(IsFolder("user0"));

    const Bytes bytes = DbBytes();
    const std::string verifier = PasswordField(bytes, 0);
    // Up to 20 characters would count as a plain password, so a verifier has to be longer to be
    // told apart.
    EXPECT_GT(verifier.size(), 20u);
    EXPECT_EQ(verifier.rfind("$argon2id$", 0), 0u);
    EXPECT_TRUE(Verifies(verifier, "apple pie"));
    // Comparing with a complete image also checks capacity, creation time and the reserved fields,
    // not just the verifier.
    EXPECT_EQ(bytes, Image(0x00010004, 10, {{"Ann", verifier, "user0", kNow}}));
    // No temporary file is left beside it.
    EXPECT_EQ(DataEntries(), (std::vector<std::string>{"user0", "userinfo.dat"}));
    EXPECT_TRUE(m_log.texts.empty());
}

// The version number holds the major part in its high word and the minor part in its low word, so
// 0x00010007 is shown as 1.7.
TEST_F(UserInfoTest, AnOlderFileIsReadFieldByFieldAndWrittenBackWithVerifiersAndItsVersion)
{
    const std::string bobVerifier = Verifier("banana");
    // Version 1.7, two spare slots, odd values in every reserved field.
    ByteWriter w;
    PutHeader(w, 0x00010007, 12, 2, 0xDEADBEEF, 7, "x", "yz");
    // Ann has a plain password and Bob a verifier, so both kinds are read from one file. The
    // folder numbers do not follow the record order, which shows that they come from the file.
    PutRecord(w, {"Ann", "apple", "user3", 1600000000}, 1, 2, "a", "bc", 12345);
    PutRecord(w, {"Bob", bobVerifier, "user0", 1650000000}, 0, 9, "", "d", 0);
    WriteDb(w.bytes());

    CUserInfo info;
    ASSERT_TRUE(info.Load());
    ASSERT_EQ(info.GetCount(), 2);
    EXPECT_EQ(info.GetCapacity(), 12);
    EXPECT_EQ(info.GetVersion(), 0x00010007u);
    CString version;
    info.FormatVersion(version);
    EXPECT_EQ(version, "1.7");
    EXPECT_EQ(info.GetUser(0)->GetName(), "Ann");
    EXPECT_EQ(info.GetUser(0)->GetFolder(), "user3");
    EXPECT_EQ(info.GetUser(0)->GetCreated().GetTime(), 1600000000);
    EXPECT_TRUE(info.GetUser(0)->HasPlainPassword());
    EXPECT_EQ(info.GetUser(1)->GetName(), "Bob");
    EXPECT_EQ(info.GetUser(1)->GetFolder(), "user0");
    EXPECT_EQ(info.GetUser(1)->GetCreated().GetTime(), 1650000000);
    EXPECT_FALSE(info.GetUser(1)->HasPlainPassword());

    struct Check {
        const char* name;
        const char* password;
        bool matches;
    };
    // Names and passwords compare exactly: letter case and a trailing space count. Bob's stored
    // verifier must not work as his password, and an unknown name simply fails.
    const Check checks[] = {
        {"Ann", "apple", true},
        {"Ann", "Apple", false},
        {"Ann", "apple ", false},
        {"Ann", "", false},
        {"Bob", "banana", true},
        {"Bob", "banana!", false},
        {"Bob", bobVerifier.c_str(), false},
        {"Cid", "apple", false},
        {"ann", "apple", false},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.password);
        EXPECT_EQ(info.CheckPassword(c.name, c.password), c.matches ? TRUE : FALSE);
    }

    // The next write replaces the plain password by a verifier; the version
    // stays 1.7 and the reserved fields are written as this program writes
    // them.
    ASSERT_TRUE(info.Save());
    const Bytes saved = DbBytes();
    const std::string annVerifier = PasswordField(saved, 0);
    EXPECT_TRUE(Verifies(annVerifier, "apple"));
    // Bob's verifier must come back unchanged, because a stored hash cannot be turned into a
    // password and hashed afresh. The expected image has zero or empty reserved fields and the
    // fixed stamp, whatever was read before.
    EXPECT_EQ(saved, Image(0x00010007, 12,
                           {{"Ann", annVerifier, "user3", 1600000000}, {"Bob", bobVerifier, "user0", 1650000000}}));
    // Save converts the record in memory too, so the object no longer holds the plain text after
    // writing.
    EXPECT_FALSE(info.GetUser(0)->HasPlainPassword());
    EXPECT_TRUE(info.CheckPassword("Ann", "apple"));

    // Round trip: read back and written again, the file stays the same.
    CUserInfo again;
    ASSERT_TRUE(again.Load());
    EXPECT_TRUE(again.CheckPassword("Ann", "apple"));
    // Nothing plain is left to hash, so no new salt is drawn and the two files can be equal.
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(DbBytes(), saved);
    EXPECT_TRUE(m_log.texts.empty());
}

TEST_F(UserInfoTest, FilesThatCannotBeUsedAreRefusedWithTheirMessage)
{
    const UserSpec ann{"Ann", "apple", "user0", kNow};
    // Builds a file that is correct in everything but the folder name, so a refusal can only be
    // due to that name.
    auto withFolder = [&](const std::string& folder) {
        UserSpec u = ann;
        u.folder = folder;
        return Image(0x00010004, 10, {u});
    };
    ByteWriter overfull;
    // Two users in one slot. Both records follow in full, so the file is long enough and the count
    // alone is wrong.
    PutHeader(overfull, 0x00010004, 1, 2);
    PutRecord(overfull, ann);
    PutRecord(overfull, {"Bob", "pear", "user1", kNow});
    ByteWriter longName;   // a name longer than what is left of the file
    PutHeader(longName, 0x00010004, 10, 1);
    // The length byte promises 200 characters, but three follow.
    longName.Byte(200).Chars("Ann");
    ByteWriter countBeyondBytes;   // every slot claimed, no records behind them
    // Count and capacity agree here, so the comparison between them passes and the refusal must
    // come from the lack of bytes.
    PutHeader(countBeyondBytes, 0x00010004, 0xFFFF, 0xFFFF);
    Bytes truncated = Image(0x00010004, 10, {ann});
    // Cuts into the four-byte stamp at the end of the record; one byte of it remains.
    truncated.resize(truncated.size() - 3);
    ByteWriter wide;   // a name in two-byte characters is read as single bytes
    PutHeader(wide, 0x00010004, 10, 1);
    // A length byte of 255 and then the word 0xFFFE announce two-byte characters. The 3 after them
    // counts characters, so six bytes of text follow.
    wide.Byte(255).Word(0xFFFE).Byte(3).Word('A').Word('n').Word('n');
    wide.ShortString("apple").ShortString("user0").Dword(kNow).Dword(0).Dword(0).Byte(0).Byte(0).Dword(kStamp2000);

    const std::string version2 = "This version of Vocatrix requires user database version 1 but is using version "
                                 "2.\r\n\r\nPlease contact Quorvane.";
    struct Case {
        const char* what;
        std::optional<Bytes> file;   // none: no file at all
        bool loads;
        std::string message;   // empty: none
    };
    // Accepted folder names are "user" in small letters with a number after it. The name with a
    // zero byte is built with its length of 9, since a string made from the literal alone would
    // end at "user1" and be valid.
    const Case cases[] = {
        {"no file is an empty database", std::nullopt, true, ""},
        {"minor version 7 is read", Image(0x00010007, 10, {ann}), true, ""},
        {"a two-byte-character name is read", wide.bytes(), true, ""},
        {"major version 2", Image(0x00020000, 10, {ann}), false, version2},
        {"an empty file", Bytes{}, false, kIncompatible},
        {"a truncated record", truncated, false, kIncompatible},
        {"a count above the capacity", overfull.bytes(), false, kIncompatible},
        {"a count the bytes cannot hold", countBeyondBytes.bytes(), false, kIncompatible},
        {"a string longer than the file", longName.bytes(), false, kIncompatible},
        {"a folder outside data", withFolder("../../etc"), false, kIncompatible},
        {"a folder below another user's", withFolder("user1/../user2"), false, kIncompatible},
        {"an absolute folder", withFolder("/tmp/user1"), false, kIncompatible},
        {"a folder without a number", withFolder("user"), false, kIncompatible},
        {"a folder in capitals", withFolder("User1"), false, kIncompatible},
        {"a folder with a zero byte inside", withFolder(std::string("user1\0/..", 9)), false, kIncompatible},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing a file that is not there is no error, so the first case needs no special
        // treatment.
        fs::remove(DbFile());
        if (c.file)
            WriteDb(*c.file);
        m_log.texts.clear();
        CUserInfo info;
        EXPECT_EQ(info.Load(), c.loads ? TRUE : FALSE);
        EXPECT_EQ(m_log.texts, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        if (c.loads) {
            // The files that load hold exactly one user, Ann; without a file the list is empty.
            EXPECT_EQ(info.GetCount(), c.file ? 1 : 0);
            EXPECT_EQ(info.GetCapacity(), 10);
            if (c.file) {
                EXPECT_TRUE(info.CheckPassword("Ann", "apple"));
            }
        }
        // Loading never changes the file.
        if (c.file) {
            EXPECT_EQ(DbBytes(), *c.file);
        }
    }
}

TEST_F(UserInfoTest, AFileInUseByAnotherInstanceCannotBeOpenedForLoadingOrSaving)
{
    WriteDb(Image(0x00010004, 10, {{"Ann", Verifier("apple"), "user0", kNow}}));
    const Bytes before = DbBytes();
    CFile holder;
    // The exclusive lock is held through loading, saving and adding, and is released before the
    // bytes are compared at the end.
    ASSERT_TRUE(holder.Open(DbFile().c_str(), CFile::modeRead | CFile::shareExclusive));

    CUserInfo info;
    EXPECT_FALSE(info.Load());
    EXPECT_EQ(m_log.texts, std::vector<std::string>{"Error opening User Info file"});

    m_log.texts.clear();
    // Save has to set this itself; through it a caller can tell a file that would not open from a
    // write that failed.
    BOOL openFailed = FALSE;
    EXPECT_FALSE(info.Save(&openFailed));
    EXPECT_TRUE(openFailed);
    EXPECT_EQ(m_log.texts, std::vector<std::string>{"Error opening User Info file"});

    // Adding a user then reports both, and gives its new folder back.
    m_log.texts.clear();
    // FALSE is expected although two messages appear: the first comes from opening the file, the
    // second from AddUser giving up.
    BOOL reported = TRUE;
    EXPECT_FALSE(info.AddUser("Bob", "pear", reported));
    EXPECT_FALSE(reported);
    EXPECT_EQ(m_log.texts, (std::vector<std::string>{"Error opening User Info file",
                                                     "Unable to save your login information... please try again."}));
    // The failed load left the list empty and no folder exists on disk, so Bob's new folder would
    // have been user0. It must be gone again.
    EXPECT_FALSE(IsFolder("user0"));
    EXPECT_EQ(Cwd(), RealPath(Data()));
    holder.Close();
    EXPECT_EQ(DbBytes(), before);
}

TEST_F(UserInfoTest, AFailedWriteLeavesTheOldFileWholeAndRemovesTheNewUsersFolder)
{
    const Bytes before = Image(0x00010004, 10, {{"Ann", Verifier("apple"), "user0", kNow}});
    WriteDb(before);
    // Ann's folder has to exist on disk, so that Bob is given user1 and the cleanup can be seen to
    // spare user0.
    fs::create_directory(Data("user0"));
    CUserInfo info;
    ASSERT_TRUE(info.Load());
    // A hook that returns false makes the last step of a save fail, after the file was opened
    // without trouble. That is why the message about opening is absent below.
    CFile::SetCommitHookForTesting([](const char*) { return false; });
    BOOL reported = TRUE;
    EXPECT_FALSE(info.AddUser("Bob", "pear", reported));
    EXPECT_FALSE(reported);
    EXPECT_EQ(m_log.texts, std::vector<std::string>{"Unable to save your login information... please try again."});
    EXPECT_FALSE(IsFolder("user1"));
    EXPECT_TRUE(IsFolder("user0"));
    EXPECT_EQ(DbBytes(), before);
    // Neither Bob's folder nor a temporary file may remain.
    EXPECT_EQ(DataEntries(), (std::vector<std::string>{"user0", "userinfo.dat"}));
}

TEST_F(UserInfoTest, ANewUserTakesTheFirstFreeFolderNumberAndADeletedUsersNumberComesBack)
{
    // No record mentions this folder, yet its number counts as taken: Ann gets 0, 1 is skipped and
    // Bob gets 2.
    fs::create_directory(Data("user1"));   // left behind by hand
    CUserInfo info;
    ASSERT_TRUE(info.Load());
    BOOL reported = FALSE;
    ASSERT_TRUE(info.AddUser("Ann", "a", reported));
    ASSERT_TRUE(info.AddUser("Bob", "b", reported));
    EXPECT_EQ(info.FindUser("Ann")->GetFolder(), "user0");
    EXPECT_EQ(info.FindUser("Bob")->GetFolder(), "user2");
    // With files inside, the folder can only disappear if its contents are deleted first.
    TempDir::WriteAll(Data("user0/user.act"), {1, 2, 3});
    TempDir::WriteAll(Data("user0/ptype.dat"), {4});

    // A name in another letter case finds nobody, and the failed call must leave both users in
    // place.
    EXPECT_FALSE(info.DeleteUser("ann"));
    EXPECT_EQ(info.GetCount(), 2);
    ASSERT_TRUE(info.DeleteUser("Ann"));
    EXPECT_FALSE(fs::exists(Data("user0")));
    // Deleting leaves the data folder as the current directory.
    EXPECT_EQ(Cwd(), RealPath(Data()));

    // A second object reads the file again, so what follows depends on what was saved and not on
    // memory.
    CUserInfo reloaded;
    ASSERT_TRUE(reloaded.Load());
    ASSERT_TRUE(reloaded.AddUser("Cid", "c", reported));
    EXPECT_EQ(reloaded.FindUser("Cid")->GetFolder(), "user0");
    ASSERT_EQ(reloaded.GetCount(), 2);
    // Cid reuses the folder number but not the place in the list: new users go to the end.
    EXPECT_EQ(reloaded.GetUser(0)->GetName(), "Bob");
    EXPECT_EQ(reloaded.GetUser(1)->GetName(), "Cid");
    EXPECT_TRUE(reloaded.CheckPassword("Bob", "b"));
    EXPECT_TRUE(m_log.texts.empty());
}

TEST_F(UserInfoTest, DeletingKeepsTheOrderOfTheOthersAndGoesOnWhenTheFolderIsGone)
{
    const std::string v = Verifier("apple");
    // One verifier serves for three users to save hashing time; the creation times 1, 2 and 3 tell
    // the records apart.
    WriteDb(Image(0x00010004, 10, {{"Ann", v, "user0", 1}, {"Bob", v, "user1", 2}, {"Cid", v, "user2", 3}}));
    fs::create_directory(Data("user0"));
    fs::create_directory(Data("user2"));   // Bob's folder was removed by hand
    CUserInfo info;
    ASSERT_TRUE(info.Load());
    // The missing folder is reported once, but the user is still removed and the call succeeds.
    // Otherwise a record without a folder could not be deleted.
    ASSERT_TRUE(info.DeleteUser("Bob"));
    EXPECT_EQ(m_log.texts, std::vector<std::string>{"GetLastError|No such file or directory"});
    EXPECT_EQ(DbBytes(), Image(0x00010004, 10, {{"Ann", v, "user0", 1}, {"Cid", v, "user2", 3}}));
    EXPECT_EQ(Cwd(), RealPath(Data()));
}

TEST_F(UserInfoTest, TheEleventhUserRaisesTheCapacityBeforeItsFolderIsChosen)
{
    const std::string v = Verifier("apple");
    std::vector<UserSpec> users;
    for (int i = 0; i < 10; ++i) {
        users.push_back({"u" + std::to_string(i), v, "user" + std::to_string(i), kNow});
        // The folders must exist on disk, because the next number is found there; ten of them make
        // 10 the first free one.
        fs::create_directory(Data("user" + std::to_string(i)));
    }
    WriteDb(Image(0x00010004, 10, users));
    CUserInfo info;
    ASSERT_TRUE(info.Load());
    BOOL reported = TRUE;
    ASSERT_TRUE(info.AddUser("Eleven", "e", reported));
    // The capacity grows by 10 when the eleventh user finds the ten slots full.
    EXPECT_EQ(info.GetCapacity(), 20);
    EXPECT_EQ(info.FindUser("Eleven")->GetFolder(), "user10");
    const Bytes bytes = DbBytes();
    // Records are counted from 0, so the eleventh is number 10.
    users.push_back({"Eleven", PasswordField(bytes, 10), "user10", kNow});
    EXPECT_EQ(bytes, Image(0x00010004, 20, users));
}

TEST_F(UserInfoTest, WhenTheNumbersBelowTheCapacityAreTakenTheSearchReachesFurtherFiveTimes)
{
    struct Case {
        int takenFolders;   // user0 .. user<n-1> exist
        bool dataFolder;
        const char* folder;   // null: no user can be created
    };
    // With a capacity of 10 the search covers 0 to 9 and then five further tens, up to 59. So 59
    // taken folders still leave user59, while 60 leave nothing. In the last case the new folder
    // has no parent to be created in.
    const Case cases[] = {
        {9, true, "user9"}, {10, true, "user10"}, {59, true, "user59"}, {60, true, nullptr}, {0, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.takenFolders);
        fs::remove_all(Data());
        if (c.dataFolder) {
            fs::create_directory(Data());
            for (int i = 0; i < c.takenFolders; ++i)
                fs::create_directory(Data("user" + std::to_string(i)));
        }
        m_log.texts.clear();
        CUserInfo info;
        // Loading succeeds even when the data folder itself is missing, just as it does without a
        // file.
        ASSERT_TRUE(info.Load());
        BOOL reported = c.folder ? TRUE : FALSE;   // the opposite of what should come back
        EXPECT_EQ(info.AddUser("Ann", "a", reported), c.folder ? TRUE : FALSE);
        EXPECT_EQ(reported, c.folder ? FALSE : TRUE);
        if (c.folder) {
            EXPECT_EQ(info.FindUser("Ann")->GetFolder(), c.folder);
            EXPECT_TRUE(m_log.texts.empty());
        } else {
            EXPECT_EQ(m_log.texts, std::vector<std::string>{"Unable to create a new user.\nPlease contact Quorvane."});
            EXPECT_FALSE(fs::exists(DbFile()));
        }
        // The users listed are exactly the users added.
        EXPECT_EQ(info.GetCapacity(), 10);
        // A failed attempt must not leave a half-made user in the list.
        EXPECT_EQ(info.GetCount(), c.folder ? 1 : 0);
    }
}

TEST_F(UserInfoTest, TheCapacityStopsAtTheLargest16BitCount)
{
    // A stand-in verifier: longer than a plain password, never checked.
    const std::string v(21, 'v');
    struct Case {
        unsigned users;
        int capacityAfter;   // -1: no room
    };
    // 0xFFFA is 65530; ten more would be 65540, beyond a 16-bit field, so the capacity stops at
    // 65535 and five slots are gained. With 65535 users there is no slot left and adding is
    // refused.
    const Case cases[] = {{0xFFFA, 0xFFFF}, {0xFFFF, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.users);
        ByteWriter w;
        // Capacity equals count, so the very next user forces the list to grow.
        PutHeader(w, 0x00010004, c.users, c.users);
        // The records are identical, since loading accepts repeated names and folders. None of
        // these folders exists on disk.
        for (unsigned i = 0; i < c.users; ++i)
            PutRecord(w, {"n", v, "user7", kNow});
        WriteDb(w.bytes());
        m_log.texts.clear();
        CUserInfo info;
        ASSERT_TRUE(info.Load());
        BOOL reported = FALSE;
        EXPECT_EQ(info.AddUser("Ann", "a", reported), c.capacityAfter > 0 ? TRUE : FALSE);
        if (c.capacityAfter > 0) {
            EXPECT_EQ(info.GetCapacity(), c.capacityAfter);
            EXPECT_EQ(info.GetCount(), static_cast<int>(c.users) + 1);
        } else {
            EXPECT_TRUE(reported);
            EXPECT_EQ(m_log.texts, std::vector<std::string>{"Unable to create a new user.\nPlease contact Quorvane."});
            EXPECT_EQ(info.GetCapacity(), 0xFFFF);
        }
    }
}

TEST_F(UserInfoTest, NamesDifferingOnlyInLetterCaseAreDifferentUsers)
{
    WriteDb(Image(0x00010004, 10, {{"Ann", "apple", "user0", kNow}}));
    CUserInfo info;
    ASSERT_TRUE(info.Load());
    // FindUser gives null for a name that is not listed, so its result must be checked before use
    // where the name may be absent.
    EXPECT_EQ(info.FindUser("ann"), nullptr);
    EXPECT_EQ(info.FindUser("ANN"), nullptr);
    ASSERT_NE(info.FindUser("Ann"), nullptr);
    BOOL reported = FALSE;
    ASSERT_TRUE(info.AddUser("ann", "pear", reported));
    EXPECT_EQ(info.GetCount(), 2);
    // Both records now name user0, because the number is chosen by looking at the disk and not at
    // the records.
    EXPECT_EQ(info.FindUser("ann")->GetFolder(), "user0");   // no folder on disk was taken
    EXPECT_TRUE(info.CheckPassword("Ann", "apple"));
    EXPECT_FALSE(info.CheckPassword("ann", "apple"));
    EXPECT_TRUE(info.CheckPassword("ann", "pear"));
}

TEST_F(UserInfoTest, ModifyRenamesAndSetsThePasswordUnlessTheNameIsAnotherUsers)
{
    const std::string v = Verifier("apple");
    const Bytes start = Image(0x00010004, 10, {{"Ann", v, "user0", 1}, {"Bob", v, "user1", 2}});
    struct Case {
        const char* what;
        const char* oldName;
        const char* newName;
        const char* password;
        bool commitFails;
        bool ok;
        const char* message;
    };
    // A name is refused only if another record has exactly that spelling: "BOB" is free beside
    // "Bob", and keeping one's own name is allowed. An unknown user gives the same text as a
    // failed write.
    const Case cases[] = {
        {"own name, new password", "Ann", "Ann", "kiwi", false, true, ""},
        {"free name, same password", "Ann", "Anne", "apple", false, true, ""},
        {"name in another case", "Ann", "BOB", "apple", false, true, ""},
        {"another user's name", "Ann", "Bob", "kiwi", false, false,
         "The user name 'Bob' is already being used by another user.\r\nPlease choose another name."},
        {"the write fails", "Ann", "Anne", "kiwi", true, false, "Unable to save your changes... please try again."},
        {"no such user", "Zed", "Zoe", "kiwi", false, false, "Unable to save your changes... please try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDb(start);
        CUserInfo info;
        ASSERT_TRUE(info.Load());
        // An empty function stands for no hook, so the cases that should succeed save normally.
        CFile::SetCommitHookForTesting(c.commitFails ? [](const char*) { return false; }
                                                     : std::function<bool(const char*)>());
        CString message;
        BOOL reported = TRUE;
        EXPECT_EQ(info.ModifyUser(c.oldName, c.newName, c.password, message, reported), c.ok ? TRUE : FALSE);
        CFile::SetCommitHookForTesting(nullptr);
        // ModifyUser hands its text back in message and shows no box, as the empty log at the end
        // confirms. Displaying it is left to the caller.
        EXPECT_FALSE(reported);
        EXPECT_EQ(message, c.message);
        if (!c.ok) {
            // Refusals and failed writes have to leave the file as it was, byte for byte.
            EXPECT_EQ(DbBytes(), start);
            continue;
        }
        CUserInfo after;
        ASSERT_TRUE(after.Load());
        ASSERT_EQ(after.GetCount(), 2);
        const CUserRecord* user = after.GetUser(0);
        EXPECT_EQ(user->GetName(), c.newName);
        EXPECT_EQ(user->GetFolder(), "user0");
        EXPECT_EQ(user->GetCreated().GetTime(), 1);
        EXPECT_TRUE(after.CheckPassword(c.newName, c.password));
        // The old password must go on working exactly when the new one is the same. A change that
        // kept the old verifier would be caught here.
        EXPECT_EQ(after.CheckPassword(c.newName, "apple") == TRUE, std::string(c.password) == "apple");
        EXPECT_TRUE(after.CheckPassword("Bob", "apple"));
    }
    EXPECT_TRUE(m_log.texts.empty());
}

TEST_F(UserInfoTest, StatisticsCountUsersByLocalYearAndMonthInOrderOfFirstAppearance)
{
    const std::string v(21, 'v');
    // Noon keeps the date clear of the day boundary, so the month meant is the month counted.
    auto local = [](int y, int m, int d) { return static_cast<std::uint32_t>(CTime(y, m, d, 12, 0, 0).GetTime()); };
    WriteDb(Image(0x00010004, 10,
                  {
                      {"a", v, "user0", local(2022, 3, 10)},
                      {"b", v, "user1", 1609470000},   // 2021-01-01 03:00 UTC: still 2020 here
                      {"c", v, "user2", local(2022, 3, 20)},
                      {"d", v, "user3", local(2022, 11, 1)},
                  }));
    CUserInfo info;
    ASSERT_TRUE(info.Load());
    // Counting has to clear the whole shared table first, or this entry would show up as a further
    // year.
    g_UserStats[5].year = 1999;   // left over from an earlier count
    // The result is the number of users counted, 4, and not the number of years, which is 2.
    EXPECT_EQ(info.BuildStatistics(), 4);
    EXPECT_EQ(g_UserStats[0].year, 2022);
    EXPECT_EQ(g_UserStats[0].total, 3);
    // Months are indexed from 0: two users in March at index 2, one in November at index 10.
    EXPECT_EQ(std::vector<int>(std::begin(g_UserStats[0].months), std::end(g_UserStats[0].months)),
              (std::vector<int>{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
    // The second user falls on 31 December 2020 at 22:00 local time, so the year is 2020 and the
    // month index 11. The years stand as they were met, not sorted.
    EXPECT_EQ(g_UserStats[1].year, 2020);
    EXPECT_EQ(g_UserStats[1].total, 1);
    EXPECT_EQ(g_UserStats[1].months[11], 1);
    for (int i = 2; i < kUserStatsYears; ++i) {
        // A year of -1 marks an unused entry.
        EXPECT_EQ(g_UserStats[i].year, -1);
        EXPECT_EQ(g_UserStats[i].total, 0);
    }
    EXPECT_EQ(FindStatsYear(2022), &g_UserStats[0]);
    EXPECT_EQ(FindStatsYear(2020), &g_UserStats[1]);
    EXPECT_EQ(FindStatsYear(2021), nullptr);
    EXPECT_TRUE(m_log.texts.empty());
}

TEST_F(UserInfoTest, StatisticsOverMoreThanTenYearsAreRefused)
{
    const std::string v(21, 'v');
    // Ten years, 2000 to 2009, fill the table up to index 9. The eleventh finds no entry, and the
    // count ends with a message and -1.
    for (int years : {10, 11}) {
        SCOPED_TRACE(years);
        std::vector<UserSpec> users;
        for (int i = 0; i < years; ++i)
            users.push_back({"u" + std::to_string(i), v, "user" + std::to_string(i),
                             static_cast<std::uint32_t>(CTime(2000 + i, 6, 1, 0, 0, 0).GetTime())});
        WriteDb(Image(0x00010004, 20, users));
        m_log.texts.clear();
        CUserInfo info;
        ASSERT_TRUE(info.Load());
        if (years == 10) {
            EXPECT_EQ(info.BuildStatistics(), 10);
            EXPECT_EQ(g_UserStats[9].year, 2009);
            EXPECT_TRUE(m_log.texts.empty());
        } else {
            EXPECT_EQ(info.BuildStatistics(), -1);
            EXPECT_EQ(m_log.texts, std::vector<std::string>{
                                       "The number of years for statistics was exceeded.\nPlease notify Quorvane."});
        }
    }
}

TEST_F(UserInfoTest, DeletingAFolderTreeReportsWhatItCannotDeleteAndEndsInTheParent)
{
    // The fixture's log is compared by text alone; here the type and the help number of a box
    // matter as well.
    struct Box {
        std::string text;
        UINT type;
        UINT helpId;
    };
    struct BoxLog : IMessageBoxHandler {
        int DoMessageBox(const char* text, UINT type, UINT helpId) override
        {
            boxes.push_back({text, type, helpId});
            return IDOK;
        }
        std::vector<Box> boxes;
    } boxLog;
    SetMessageBoxHandler(&boxLog);

    const std::string outside = m_dir.File("outside");
    // Target for the link case. The file in it must survive, which shows that deletion does not
    // follow a link out of the data folder.
    fs::create_directory(outside);
    TempDir::WriteAll(outside + "/keep.txt", {1});

    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        bool ok;
        std::string text;
        UINT type;
        bool folderStays;
    };
    // A subfolder is not descended into: it is reported and the user's folder stays. The link is
    // refused as not being a folder and stays too.
    const Case cases[] = {
        {"files only",
         [](const std::string& f) {
             fs::create_directory(f);
             TempDir::WriteAll(f + "/user.act", {1});
             TempDir::WriteAll(f + "/plane.dat", {2});
         },
         true, "", 0, false},
        {"an empty folder", [](const std::string& f) { fs::create_directory(f); }, true, "", 0, false},
        {"a subfolder", [](const std::string& f) { fs::create_directories(f + "/sub"); }, false,
         "Can't delete sub.  Error: 21.", MB_OK, true},
        {"no folder", [](const std::string&) {}, false, "GetLastError|No such file or directory",
         MB_OK | MB_ICONINFORMATION, false},
        {"a link to a folder elsewhere", [&](const std::string& f) { fs::create_directory_symlink(outside, f); }, false,
         "GetLastError|Not a directory", MB_OK | MB_ICONINFORMATION, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = Data("user5");
        // Clears what the case before left behind. For a link this removes the link itself and not
        // the folder it points to.
        fs::remove_all(folder);
        c.make(folder);
        boxLog.boxes.clear();
        // Starting one level higher makes the directory check meaningful: the call itself must
        // move to the data folder, even when it fails.
        fs::current_path(m_dir.path());
        EXPECT_EQ(DeleteFolderTree((folder + "/").c_str()), c.ok ? TRUE : FALSE);
        EXPECT_EQ(Cwd(), RealPath(Data()));
        // Looks at the entry itself instead of following it, so a link counts as present by its
        // own existence.
        EXPECT_EQ(fs::exists(fs::symlink_status(folder)), c.folderStays);
        if (c.text.empty()) {
            EXPECT_TRUE(boxLog.boxes.empty());
        } else {
            ASSERT_EQ(boxLog.boxes.size(), 1u);
            EXPECT_EQ(boxLog.boxes[0].text, c.text);
            EXPECT_EQ(boxLog.boxes[0].type, c.type);
            // The help number goes with the information boxes; the plain box for an undeletable
            // entry has none.
            EXPECT_EQ(boxLog.boxes[0].helpId, c.type & MB_ICONINFORMATION ? HELP_ID_FRAME_MESSAGE : 0u);
        }
    }
    EXPECT_TRUE(fs::exists(outside + "/keep.txt"));
    // boxLog is local to this test, so the fixture's log takes over again before it goes out of
    // scope.
    SetMessageBoxHandler(&m_log);
}

TEST(UserPasswordTest, OnlyShortFieldsCompareInTheClearAndOnlyOurOwnVerifiersAreChecked)
{
    ASSERT_GE(sodium_init(), 0);
    const std::string ours = Verifier("apple");
    char costlier[crypto_pwhash_STRBYTES];
    // A correct verifier for "apple" with one more pass than ours. The library alone would accept
    // it, so the refusal below shows that the cost is compared first.
    ASSERT_EQ(crypto_pwhash_str(costlier, "apple", 5, crypto_pwhash_OPSLIMIT_INTERACTIVE + 1,
                                crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
    const std::string twentyOne(21, 'a');
    struct Case {
        const char* what;
        std::string stored;
        std::string password;
        bool matches;
    };
    // The limit lies between 20 and 21 characters: up to 20 the field is compared as text, beyond
    // that it must be a verifier. The tail after a zero byte checks that the whole field counts,
    // since a zero-terminated reading would see a valid verifier and accept it.
    const Case cases[] = {
        {"plain, same", "apple", "apple", true},
        {"plain, other case", "apple", "APPLE", false},
        {"plain, longer", "apple", "apples", false},
        {"plain, empty", "", "", true},
        {"plain, 20 characters", std::string(20, 'a'), std::string(20, 'a'), true},
        {"21 characters are no plain password", twentyOne, twentyOne, false},
        {"our verifier", ours, "apple", true},
        {"our verifier, wrong password", ours, "apple ", false},
        {"the verifier typed as the password", ours, ours, false},
        {"a verifier of another cost", costlier, "apple", false},
        {"our verifier with a tail after a zero", ours + std::string(1, '\0') + "x", "apple", false},
        {"garbage of verifier length", std::string(97, '$'), "apple", false},
        {"a field too long for a verifier", ours + std::string(200, 'x'), "apple", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PasswordMatches(c.stored, c.password), c.matches);
    }
    CString made;
    ASSERT_TRUE(MakePasswordVerifier("apple", made));
    EXPECT_FALSE(IsPlainPassword(made));
    EXPECT_TRUE(PasswordMatches(made, "apple"));
    CString again;
    ASSERT_TRUE(MakePasswordVerifier("apple", again));
    // Two verifiers of one password differ, so they cannot be compared as text; a password has to
    // be checked with PasswordMatches.
    EXPECT_NE(made, again);   // a fresh salt each time
}

}   // namespace
