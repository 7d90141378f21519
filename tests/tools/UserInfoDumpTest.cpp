/*
 * Builds user databases byte by byte, writes them to a temporary folder and checks what DumpFile
 * prints and returns for them. Database lays down the header and has PutUser append two users; the
 * tests then add, cut or replace bytes before the dump. A good file must return 0 with an exact
 * report, a refused one 1 with an empty report and the reason on the error stream. Neither stream
 * may show a stored password.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ByteWriter.h"
#include "tests/support/TempDir.h"
#include "tools/FileDumper.h"

namespace {

// Local times below are in this zone (five hours behind UTC, no daylight
// rule); the one the machine had comes back afterwards.
class ScopedZone {
public:
    explicit ScopedZone(const char* tz)
    {
        // Copied before setenv runs, since that call may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("TZ"))
            m_saved = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~ScopedZone()
    {
        if (m_saved)
            ::setenv("TZ", m_saved->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Empty when TZ was not set at all, which is not the same as set to an empty string: the
    // destructor removes the variable in the first case and restores it in the second.
    std::optional<std::string> m_saved;
};

// A stored verifier as the program writes one (never checked here).
const std::string kVerifier =
    "$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g";

void PutUser(ByteWriter& w, const std::string& name, const std::string& password, const std::string& folder,
             std::uint32_t created)
{
    w.ShortString(name).ShortString(password).ShortString(folder).Dword(created);
    w.Dword(0).Dword(0).ShortString("").ShortString("").Dword(946706460);
}

// Count and capacity go into the header as given, while the body holds two users or, without
// withUsers, none. A test can so make the header contradict the body. The version keeps the major
// number in its high 16 bits: 0x00010007 is 1.7.
std::vector<std::uint8_t> Database(std::uint32_t version, unsigned capacity, unsigned count, bool withUsers = true)
{
    ByteWriter w;
    w.Dword(version).Word(capacity).Word(count).Dword(0).Dword(0).ShortString("").ShortString("");
    if (withUsers) {
        PutUser(w, "Ann", "apple", "user3", 1600000000);
        PutUser(w, "Zo\xEB", kVerifier, "user0", 1650000000);
    }
    return w.bytes();
}

TEST(UserInfoDumpTest, EachUserIsShownWithItsFolderAndLocalCreationTimeButNeverItsPassword)
{
    // 1600000000 is 12:26:40 UTC, so this zone must show 07:26:40.
    ScopedZone zone("EST5");
    TempDir dir;
    const std::string path = dir.File("userinfo.dat");
    std::vector<std::uint8_t> bytes = Database(0x00010007, 12, 2);
    bytes.push_back(0);
    TempDir::WriteAll(path, bytes);
    std::ostringstream out, err;
    ASSERT_EQ(DumpFile(path, "", out, err), 0) << err.str();
    EXPECT_EQ(
        out.str(),
        path + ": user database, " + std::to_string(bytes.size()) +
            " bytes\n"
            "version: 1.7\n"
            "users: 2 of capacity 12\n"
            "user 0: \"Ann\", folder user3, created 2020-09-13 07:26:40 local time, password: plain (older file)\n"
            "user 1: \"Zo\xC3\xAB\", folder user0, created 2022-04-15 00:20:00 local time, password: verifier\n"
            "after the image: 1 byte that readers ignore\n");
    EXPECT_EQ(out.str().find("apple"), std::string::npos);
    EXPECT_EQ(out.str().find("argon"), std::string::npos);
    EXPECT_EQ(err.str(), "");
}

TEST(UserInfoDumpTest, AFileTheProgramWouldRefuseFailsWithTheReason)
{
    TempDir dir;
    std::vector<std::uint8_t> truncated = Database(0x00010004, 10, 2);
    // Cuts into the last number of the second user, so everything before it still reads normally.
    truncated.resize(truncated.size() - 1);
    ByteWriter escaping;
    escaping.Dword(0x00010004).Word(10).Word(1).Dword(0).Dword(0).ShortString("").ShortString("");
    PutUser(escaping, "Ann", "apple", "../system", 0);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string reason;
    };
    const Case cases[] = {
        {"a count above the capacity", Database(0x00010004, 1, 2), "(user count 2 is above the capacity 1)"},
        {"major version 2", Database(0x00020000, 10, 2),
         "(user database version 2.0; the program reads version 1 only)"},
        {"a folder outside data", escaping.bytes(), "(a user's folder name is not \"user\" followed by digits)"},
        {"a truncated file", truncated, "The end of the archive was reached unexpectedly."},
        {"more users than bytes", Database(0x00010004, 0xFFFF, 0xFFFF, false),
         "The end of the archive was reached unexpectedly."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.File("userinfo.dat");
        TempDir::WriteAll(path, c.bytes);
        std::ostringstream out, err;
        EXPECT_EQ(DumpFile(path, "", out, err), 1);
        // Even the truncated file, whose first user is complete, must leave the report empty.
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str().rfind(path + ": invalid user database: ", 0), 0u) << err.str();
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find("apple"), std::string::npos);
    }
}

}   // namespace
