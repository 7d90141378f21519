// Feeds arbitrary bytes to the user-database loader as data/userinfo.dat of
// a program folder of its own, and what loads to the lookups, the password
// check and the statistics: any input must end in a clean load or a
// reported refusal, never a crash, a hang or an allocation sized by the
// input beyond what its 16-bit capacity allows.
//
// With VX_FUZZ_SEED_DIR set, the target first writes a small valid database
// there, so the fuzzer starts beyond the header checks.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppPaths.h"
#include "app/UserInfo.h"
#include "platform/base/MessageBox.h"
#include "tests/support/ByteWriter.h"

namespace {

class SilentMessageBoxes : public IMessageBoxHandler {
public:
    int DoMessageBox(const char*, UINT, UINT) override { return IDOK; }
};

std::string g_folder;
std::string g_dbPath;

// The program folder goes when the fuzzer ends.
void RemoveProgramFolder()
{
    ::unlink(g_dbPath.c_str());
    ::rmdir((g_folder + "/data").c_str());
    ::rmdir(g_folder.c_str());
}

void PutUser(ByteWriter& w, const std::string& name, const std::string& password, const std::string& folder,
             std::uint32_t created)
{
    w.ShortString(name).ShortString(password).ShortString(folder).Dword(created);
    w.Dword(0).Dword(0).ShortString("").ShortString("").Dword(946688460);
}

void WriteSeed(const char* folder)
{
    ByteWriter w;
    w.Dword(0x00010004).Word(10).Word(3).Dword(0).Dword(0).ShortString("").ShortString("");
    PutUser(w, "Ann", "apple", "user0", 1600000000);
    // Longer than a plain password but no verifier: checked, never matched.
    PutUser(w, "Bob", "$argon2id$v=19$m=65536,t=2,p=1$not-a-salt$not-a-hash", "user1", 1650000000);
    PutUser(w, "Cid", "", "user12", 1700000000);
    const std::string path = std::string(folder) + "/seed-userinfo.dat";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(w.bytes().data(), 1, w.size(), f);
        std::fclose(f);
    }
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static SilentMessageBoxes boxes;
    SetMessageBoxHandler(&boxes);
    // A program folder of this process's own, with its data folder.
    g_folder = "/tmp/vx_fuzz_userinfo_" + std::to_string(::getpid());
    ::mkdir(g_folder.c_str(), 0700);
    ::mkdir((g_folder + "/data").c_str(), 0700);
    SetProgramFolder(g_folder.c_str());
    g_dbPath = GetDataPath("userinfo.dat");
    std::atexit(RemoveProgramFolder);
    if (const char* seeds = std::getenv("VX_FUZZ_SEED_DIR"))
        WriteSeed(seeds);
    return 0;
}

namespace {

void RunInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::FILE* f = std::fopen(g_dbPath.c_str(), "wb");
        if (!f)
            return;
        if (size > 0)
            std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    CUserInfo info;
    if (!info.Load())
        return;
    CString version;
    info.FormatVersion(version);
    info.BuildStatistics();
    for (int i = 0; i < info.GetCount(); ++i) {
        const CUserRecord* user = info.GetUser(i);
        if (info.FindUser(user->GetName()) == nullptr)
            std::abort();   // every listed name must be found
        // Only a well-formed verifier of the program's own cost runs the
        // full hash; everything else ends in the parsing checks.
        info.CheckPassword(user->GetName(), "apple");
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RunInput(data, size);
    // The database goes with its input; the folders go when the fuzzer ends.
    ::unlink(g_dbPath.c_str());
    return 0;
}
