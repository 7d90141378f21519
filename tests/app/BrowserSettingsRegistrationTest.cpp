/*
 * Runs the browser registration against a registry whose user hive is a real file in a temporary
 * folder, while the installed Navigator version sits in the machine hive in memory. A typical test
 * seeds the user hive, sets the installed version, builds a registration with a scripted "is
 * Navigator running" probe and calls RegisterBrowserSettings. It then compares the whole hive
 * file, the message boxes shown and the number of probe calls. Hive and version have to be in
 * place before the registration runs, because what it writes, removes or leaves alone depends on
 * both.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/BrowserSettingsRegistration.h"
#include "platform/base/MessageBox.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Ends in a slash: the expected hive text holds this folder with the program's name directly
// behind it. The space in it also has to survive unquoted in value names and data.
constexpr const char* kFolder = "/opt/Career Office/";
constexpr const char* kProgramFile = "/opt/Career Office/vocatrix";

// Tells whether the file was replaced by a new one, which comparing text cannot show when the same
// bytes are written again. A failed stat gives 0, so the tests compare the file's text as well.
ino_t Inode(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Stands in for the user: every box is recorded in the order shown, and answers are taken from the
// front of the queue.
class ScriptedBoxes : public IMessageBoxHandler {
public:
    struct Box {
        std::string text;
        UINT type;
    };
    int DoMessageBox(const char* text, UINT type, UINT) override
    {
        shown.push_back({text, type});
        // Boxes beyond the script get the default answer for their type, so a test only has to
        // queue the answers that matter to it.
        if (answers.empty())
            return DefaultMessageBoxAnswer(type);
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<Box> shown;
    std::deque<int> answers;
};

// The Navigator settings section names as the hive file writes them.
const std::string kNav = "[HKEY_CURRENT_USER\\Software\\Netscape\\Netscape Navigator";
// The parent keys are written out in the form the hive is saved in, so the same text serves as
// seed and as prefix of the expected file. kNav lacks its closing bracket so that a subkey can be
// appended, and it must stay defined above this line because globals of one file are initialised
// in order of definition.
const std::string kHead =
    "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\n[HKEY_CURRENT_USER\\Software\\Netscape]\n\n" + kNav + "]\n\n";

class BrowserSettingsRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_userHive = m_dir / "user.reg";
        RegResetForTests();
        SetMessageBoxHandler(&m_boxes);
    }
    void TearDown() override
    {
        // m_boxes is a member of the fixture and dies with it, so the handler must be detached
        // first.
        SetMessageBoxHandler(nullptr);
        // Counted before the reset, so a leaked key is reported by the test that left it open.
        EXPECT_EQ(RegCountOpenKeys(), 0) << "a key was left open";
        RegResetForTests();
    }

    // The desktop user's hive as the file holds it when the program starts.
    void SeedUserHive(const std::string& text)
    {
        // The temporary stream is destroyed at the end of this statement, so the text is flushed
        // and the file closed before the registry is pointed at it.
        std::ofstream(m_userHive, std::ios::binary) << text;
        RegSetHiveFile(HKEY_CURRENT_USER, m_userHive.c_str());
    }
    // The installed Navigator (machine hive, in memory).
    static void SetInstalledVersion(const char* currentVersion, std::vector<const char*> versionKeys = {})
    {
        HKEY key = nullptr;
        // A failed ASSERT in this helper returns from the helper only; the calling test carries
        // on.
        ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, VX_NAVIGATOR_KEY_PATH, 0, nullptr, 0, KEY_READ_WRITE, nullptr,
                                 &key, nullptr),
                  ERROR_SUCCESS);
        // A null version leaves the value out altogether, which forces the lookup to fall back on
        // the version keys. The stored size includes the terminating zero.
        if (currentVersion)
            RegSetValueEx(key, "CurrentVersion", 0, REG_SZ, reinterpret_cast<const BYTE*>(currentVersion),
                          static_cast<DWORD>(std::strlen(currentVersion) + 1));
        for (const char* name : versionKeys) {
            HKEY sub = nullptr;
            ASSERT_EQ(RegCreateKeyEx(key, name, 0, nullptr, 0, KEY_READ_WRITE, nullptr, &sub, nullptr), ERROR_SUCCESS);
            RegCloseKey(sub);
        }
        RegCloseKey(key);
    }
    // Navigator answers for the first `times` looks, then it is closed.
    CBrowserSettingsRegistration MakeRegistration(int runningLooks)
    {
        m_runningLooks = runningLooks;
        // The probe counts its calls in the fixture, so the fixture must outlive the registration.
        // With runningLooks 1 the first look gives 1 <= 1, running, and the second 2 <= 1, closed.
        // The count is not reset here, but with runningLooks 0 every look says closed however many
        // came before.
        return CBrowserSettingsRegistration([this]() -> BOOL {
            ++m_looks;
            return m_looks <= m_runningLooks;
        });
    }
    // Reads one value back through the registry instead of the file. A missing key and a missing
    // value give different marker texts, so a failed comparison shows which of the two it was.
    std::string ViewerValue(const char* name)
    {
        HKEY key = nullptr;
        const std::string path = std::string(VX_NAVIGATOR_KEY_PATH) + "\\Viewers";
        if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return "<no key>";
        char data[300] = {};
        // One byte is held back so that the zero-filled buffer still ends in a zero when the
        // stored text has none.
        DWORD size = sizeof data - 1;
        DWORD type = 0;
        const LONG rc = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
        RegCloseKey(key);
        return rc == ERROR_SUCCESS ? std::string(data) : "<none>";
    }

    TempDir m_tempDir;
    // Initialised from m_tempDir, so it must stay declared after it.
    const fs::path m_dir = m_tempDir.path();
    fs::path m_userHive;
    ScriptedBoxes m_boxes;
    int m_looks = 0;
    int m_runningLooks = 0;
};

// Without a Navigator key in the user's hive the call succeeds and does nothing, even for an empty
// folder. The probe would report a running browser five times, so a look count of 0 shows that it
// was not consulted.
TEST_F(BrowserSettingsRegistrationTest, UserWithoutNavigatorSettingsIsLeftAlone)
{
    const std::string before = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\n"
                               "[HKEY_CURRENT_USER\\Software\\Other]\n\"a\"=\"b\"\n\n";
    SeedUserHive(before);
    SetInstalledVersion("3.04");
    const ino_t inode = Inode(m_userHive);

    auto registration = MakeRegistration(5);
    EXPECT_TRUE(registration.RegisterBrowserSettings(kFolder));
    EXPECT_TRUE(registration.RegisterBrowserSettings(""));

    EXPECT_EQ(TempDir::ReadText(m_userHive), before);
    EXPECT_EQ(Inode(m_userHive), inode) << "the hive was rewritten";
    EXPECT_EQ(m_looks, 0);
    EXPECT_TRUE(m_boxes.shown.empty());
}

// A version below 4 gets the full set of entries. The trace is: first look running, one box
// answered OK, second look closed, then all writes. Suffixes stands first in the file although the
// trusted key is opened before it, so section order does not show the order of the writes.
TEST_F(BrowserSettingsRegistrationTest, NavigatorBelowVersion4GetsTrustViewerTypeSlotAndSuffixAfterOneQuestion)
{
    SeedUserHive(kHead);
    SetInstalledVersion("3.04 (en)");
    m_boxes.answers = {IDOK};

    auto registration = MakeRegistration(1);   // running until the user clicks OK
    EXPECT_TRUE(registration.RegisterBrowserSettings(kFolder));

    EXPECT_EQ(TempDir::ReadText(m_userHive), kHead + kNav +
                                                 "\\Suffixes]\n"
                                                 "\"application/vnd.qv-vocatrix\"=\"qvx\"\n\n" +
                                                 kNav +
                                                 "\\User Trusted External Applications]\n"
                                                 "\"/opt/Career Office/vocatrix\"=\"Yes\"\n\n" +
                                                 kNav +
                                                 "\\Viewers]\n"
                                                 "\"application/vnd.qv-vocatrix\"=\"/opt/Career Office/vocatrix\"\n"
                                                 "\"TYPE0\"=\"application/vnd.qv-vocatrix\"\n\n");
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].type, MB_OKCANCEL);
    EXPECT_EQ(m_looks, 2) << "asked while running, then found closed; later changes do not look again";
}

// An empty slot is chosen by its number, not by its place in the file: with TYPE4 and TYPE2 both
// empty, TYPE2 wins. Without an empty slot the highest number plus one is used, so TYPE0 and TYPE5
// lead to TYPE6 and the gap between them stays. An existing entry for the type is kept as it is,
// letter case included.
TEST_F(BrowserSettingsRegistrationTest, MimeTypeTakesTheSmallestEmptyTypeSlotElseTheNextNumber)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> types;
        const char* slot;   // where the MIME type ends up
        const char* data = "application/vnd.qv-vocatrix";
    } cases[] = {
        {"first free slot", {{"TYPE0", "text/a"}, {"TYPE1", ""}, {"TYPE2", "text/b"}}, "TYPE1"},
        {"no free slot", {{"TYPE0", "text/a"}, {"TYPE1", "text/c"}, {"TYPE2", "text/b"}}, "TYPE3"},
        {"smallest of two free", {{"TYPE4", ""}, {"TYPE7", "text/a"}, {"TYPE2", ""}}, "TYPE2"},
        {"after a gap", {{"TYPE0", "text/a"}, {"TYPE5", "text/b"}}, "TYPE6"},
        {"no TYPE values", {{"Other", ""}}, "TYPE0"},
        {"name too long for the scan", {{"TYPE1000", ""}, {"TYPE0", "text/a"}}, "TYPE1"},
        {"already listed, other case",
         {{"TYPE0", "text/a"}, {"TYPE1", "APPLICATION/VND.QV-VOCATRIX"}},
         "TYPE1",
         "APPLICATION/VND.QV-VOCATRIX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string hive = kHead + kNav + "\\Viewers]\n";
        for (const auto& [name, data] : c.types)
            hive += std::string("\"") + name + "\"=\"" + data + "\"\n";
        SeedUserHive(hive + "\n");
        SetInstalledVersion("3.0");

        auto registration = MakeRegistration(0);
        EXPECT_TRUE(registration.RegisterBrowserSettings(kFolder));
        EXPECT_EQ(ViewerValue(c.slot), c.data);
        // No other slot was given the type.
        int holders = 0;
        for (int n = 0; n < 10; ++n)
            holders += ::strcasecmp(ViewerValue(("TYPE" + std::to_string(n)).c_str()).c_str(), VX_MIME_TYPE) == 0;
        EXPECT_EQ(holders, 1);
        // Each case needs a registry without the keys and values of the one before it.
        RegResetForTests();
    }
}

// From version 4 on the viewer and suffix values are deleted, but the slot that held the type is
// only blanked. TYPE1 therefore stays as an empty entry and TYPE2 keeps its number. The trust
// entry is already right and is left untouched.
TEST_F(BrowserSettingsRegistrationTest, NavigatorFromVersion4LosesViewerAndSuffixButKeepsTrust)
{
    SeedUserHive(kHead + kNav +
                 "\\Suffixes]\n"
                 "\"text/plain\"=\"txt\"\n"
                 "\"application/vnd.qv-vocatrix\"=\"qvx\"\n\n" +
                 kNav +
                 "\\User Trusted External Applications]\n"
                 "\"/opt/Career Office/vocatrix\"=\"Yes\"\n\n" +
                 kNav +
                 "\\Viewers]\n"
                 "\"TYPE0\"=\"text/plain\"\n"
                 "\"application/vnd.qv-vocatrix\"=\"/opt/Career Office/vocatrix\"\n"
                 "\"TYPE1\"=\"application/vnd.qv-vocatrix\"\n"
                 "\"TYPE2\"=\"text/other\"\n\n");
    // No CurrentVersion: the largest version key counts.
    SetInstalledVersion(nullptr, {"3.01", "4.61", "Main"});
    // One answer is enough: after this OK the second look finds Navigator closed, and the
    // remaining changes go ahead without another box.
    m_boxes.answers = {IDOK};

    auto registration = MakeRegistration(1);
    EXPECT_TRUE(registration.RegisterBrowserSettings(kFolder));

    EXPECT_EQ(TempDir::ReadText(m_userHive), kHead + kNav +
                                                 "\\Suffixes]\n"
                                                 "\"text/plain\"=\"txt\"\n\n" +
                                                 kNav +
                                                 "\\User Trusted External Applications]\n"
                                                 "\"/opt/Career Office/vocatrix\"=\"Yes\"\n\n" +
                                                 kNav +
                                                 "\\Viewers]\n"
                                                 "\"TYPE0\"=\"text/plain\"\n"
                                                 "\"TYPE1\"=\"\"\n"
                                                 "\"TYPE2\"=\"text/other\"\n\n");
    EXPECT_EQ(m_boxes.shown.size(), 1u) << "asked once for three changes";
}

// Removing entries must not create the keys they would have been in. The trust entry is written
// for these versions too, so it is the only addition to the file.
TEST_F(BrowserSettingsRegistrationTest, NavigatorFromVersion4WithoutViewerOrSuffixKeysCreatesNeither)
{
    SeedUserHive(kHead);
    SetInstalledVersion("4.08 (en)");
    auto registration = MakeRegistration(0);
    EXPECT_TRUE(registration.RegisterBrowserSettings(kFolder));
    EXPECT_EQ(TempDir::ReadText(m_userHive), kHead + kNav +
                                                 "\\User Trusted External Applications]\n"
                                                 "\"/opt/Career Office/vocatrix\"=\"Yes\"\n\n");
}

// Text data is compared without regard to case, so "QVX" and "yes" count as correct. The type may
// sit in any slot, here TYPE3 with no lower ones present. As nothing needs changing, neither the
// probe nor a box is reached, although the probe would report a running browser.
TEST_F(BrowserSettingsRegistrationTest, SettingsAlreadyInPlaceAreNeitherQuestionedNorWritten)
{
    // Letter case of the data does not matter.
    const std::string hive = kHead + kNav +
                             "\\Suffixes]\n"
                             "\"application/vnd.qv-vocatrix\"=\"QVX\"\n\n" +
                             kNav +
                             "\\User Trusted External Applications]\n"
                             "\"/opt/Career Office/vocatrix\"=\"yes\"\n\n" +
                             kNav +
                             "\\Viewers]\n"
                             "\"application/vnd.qv-vocatrix\"=\"/opt/Career Office/vocatrix\"\n"
                             "\"TYPE3\"=\"application/vnd.qv-vocatrix\"\n\n";
    SeedUserHive(hive);
    SetInstalledVersion("3.04");
    const ino_t inode = Inode(m_userHive);

    auto registration = MakeRegistration(5);
    EXPECT_TRUE(registration.RegisterBrowserSettings(kFolder));
    EXPECT_EQ(TempDir::ReadText(m_userHive), hive);
    EXPECT_EQ(Inode(m_userHive), inode) << "the hive was rewritten";
    EXPECT_EQ(m_looks, 0);
    EXPECT_TRUE(m_boxes.shown.empty());
}

// "Yes" with its zero takes exactly four bytes, "Yess" takes five, so that read fails and the
// entry is written anew. The replaced values keep their places in the file, and TYPE0 already
// names the type and is not duplicated.
TEST_F(BrowserSettingsRegistrationTest, EntriesOfTheWrongTypeOrLengthAreReplaced)
{
    // "Yess" does not fit the four-byte reading buffer; a REG_DWORD suffix
    // and a viewer naming another program differ.
    SeedUserHive(kHead + kNav +
                 "\\Suffixes]\n"
                 "\"application/vnd.qv-vocatrix\"=dword:00000001\n\n" +
                 kNav +
                 "\\User Trusted External Applications]\n"
                 "\"/opt/Career Office/vocatrix\"=\"Yess\"\n\n" +
                 kNav +
                 "\\Viewers]\n"
                 "\"application/vnd.qv-vocatrix\"=\"/usr/bin/other\"\n"
                 "\"TYPE0\"=\"application/vnd.qv-vocatrix\"\n\n");
    SetInstalledVersion("3.04");
    auto registration = MakeRegistration(0);
    EXPECT_TRUE(registration.RegisterBrowserSettings(kFolder));
    EXPECT_EQ(TempDir::ReadText(m_userHive), kHead + kNav +
                                                 "\\Suffixes]\n"
                                                 "\"application/vnd.qv-vocatrix\"=\"qvx\"\n\n" +
                                                 kNav +
                                                 "\\User Trusted External Applications]\n"
                                                 "\"/opt/Career Office/vocatrix\"=\"Yes\"\n\n" +
                                                 kNav +
                                                 "\\Viewers]\n"
                                                 "\"application/vnd.qv-vocatrix\"=\"/opt/Career Office/vocatrix\"\n"
                                                 "\"TYPE0\"=\"application/vnd.qv-vocatrix\"\n\n");
}

// OK does not end the questioning while the browser still runs; the same question comes back until
// the answer is Cancel. The third box only informs, and as the script is used up by then it gets
// the default answer. The call then returns FALSE.
TEST_F(BrowserSettingsRegistrationTest, RefusingToCloseNavigatorEndsTheRegistrationWithNothingWritten)
{
    SeedUserHive(kHead);
    SetInstalledVersion("3.04");
    m_boxes.answers = {IDOK, IDCANCEL};   // OK while it still runs, then Cancel

    auto registration = MakeRegistration(100);
    EXPECT_FALSE(registration.RegisterBrowserSettings(kFolder));

    ASSERT_EQ(m_boxes.shown.size(), 3u);
    EXPECT_EQ(m_boxes.shown[0].type, MB_OKCANCEL);
    EXPECT_EQ(m_boxes.shown[1].type, MB_OKCANCEL);
    EXPECT_EQ(m_boxes.shown[2].text,
              "Netscape needs to be configured for use with Vocatrix\nbefore Vocatrix can continue.  Please start "
              "the program\nagain after you have exited Netscape Navigator.");
    EXPECT_EQ(m_boxes.shown[2].type, MB_OK);
    // The trusted key is opened (created) before the question; no value
    // was set and nothing after it ran.
    EXPECT_EQ(TempDir::ReadText(m_userHive), kHead + kNav + "\\User Trusted External Applications]\n\n");
}

// A missing Navigator key gives -1, while a key without any usable version gives 1. A readable
// CurrentVersion wins over higher version keys: "3.04" beside a key "4.5" gives 3. Text such as
// "four" falls through to the keys, which are compared as numbers, so "12.1" beats "2.0".
TEST_F(BrowserSettingsRegistrationTest, InstalledMajorVersionComesFromCurrentVersionElseTheVersionKeys)
{
    EXPECT_EQ(CBrowserSettingsRegistration::GetNavigatorMajorVersion(VX_NAVIGATOR_KEY_PATH), -1);
    struct Case {
        const char* currentVersion;
        std::vector<const char*> keys;
        int major;
    } cases[] = {
        {"4.08 (en)", {"3.0"}, 4},      {"3.04", {"4.5"}, 3}, {"four", {"3.01", "4.61", "x.1", "Main"}, 4},
        {nullptr, {"2.0", "12.1"}, 12}, {"4", {}, 1},   // one number is no version
        {nullptr, {"Main"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.currentVersion ? c.currentVersion : "(none)");
        RegResetForTests();
        SetInstalledVersion(c.currentVersion, c.keys);
        EXPECT_EQ(CBrowserSettingsRegistration::GetNavigatorMajorVersion(VX_NAVIGATOR_KEY_PATH), c.major);
    }
}

}   // namespace

namespace {

// Each hive is seeded so that a different step is the first one that has to save something. With
// nothing present it is creating the trusted key; with trust in place it is creating Viewers, or
// setting a value when Viewers already exists. The registration must stop there with exactly one
// message.
TEST_F(BrowserSettingsRegistrationTest, SettingsThatCannotBeSavedEndTheRegistrationWithTheirMessage)
{
    struct Case {
        std::string hive;
        const char* message;
    } cases[] = {
        {kHead, "RegisterNetscapeTrusted: Unable to create key 'User Trusted External Applications'."},
        {kHead + kNav + "\\User Trusted External Applications]\n\"/opt/Career Office/vocatrix\"=\"Yes\"\n\n" + kNav +
             "\\Viewers]\n\n",
         "RegisterNetscapeViewers: Unable to set registry value '/opt/Career Office/vocatrix'."},
        {kHead + kNav + "\\User Trusted External Applications]\n\"/opt/Career Office/vocatrix\"=\"Yes\"\n\n",
         "RegisterNetscapeViewers: Unable to create key 'Viewers'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const fs::path folder = m_dir / "config";
        fs::create_directories(folder);
        // The hive moves into a subfolder so that its folder can be destroyed without touching the
        // test's own temporary folder.
        m_userHive = folder / "user.reg";
        SeedUserHive(c.hive);
        SetInstalledVersion("3.04");
        HKEY key = nullptr;   // the hive is read at its first use
        // Opening a key here loads the hive while its file still exists; after the folder is gone
        // the seeded text could no longer be read.
        ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, VX_NAVIGATOR_KEY_PATH, 0, KEY_READ, &key), ERROR_SUCCESS);
        RegCloseKey(key);
        // A regular file where the hive's folder was: every save fails.
        fs::remove_all(folder);
        std::ofstream(folder) << "x";

        // The handler lives across all cases, so boxes of the previous case would spoil the count
        // of one.
        m_boxes.shown.clear();
        auto registration = MakeRegistration(0);
        EXPECT_FALSE(registration.RegisterBrowserSettings(kFolder));
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        EXPECT_EQ(m_boxes.shown[0].text, c.message);
        EXPECT_EQ(m_boxes.shown[0].type, MB_OK);
        // The blocking file has to go, or the next case could not create a folder of the same
        // name.
        fs::remove(folder);
        RegResetForTests();
    }
}

}   // namespace
