// Feeds arbitrary bytes to the Plane Flight exercise as its plane.dat: any
// input must load or end in an archive/file exception, never a crash. A
// file that loads leaves a valid exercise (three seat choices that are
// types or no choice, never repeated; the ten magazines each once), and
// writing it back and loading it again gives the same exercise.
//
// With VX_FUZZ_SEED_DIR set, the target first writes a new exercise's
// file there, so the fuzzer starts from the real layout.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "plane/PlaneExercise.h"
#include "platform/base/Archive.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "tests/fuzz/FuzzTempFile.h"
#include "vocabulary/AttrTables.h"

namespace {

class SilentMessageBoxes : public IMessageBoxHandler {
public:
    int DoMessageBox(const char*, UINT, UINT) override { return IDOK; }
};

bool WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckValid(const CPlaneExercise& exercise)
{
    for (int i = 0; i < CPlaneExercise::kSeatChoices; ++i) {
        const int id = exercise.m_nChoices[i];
        Check(id == ATTR_NONE || CPlaneExercise::IsTypeId(id));
        Check(id == ATTR_NONE || std::count(exercise.m_nChoices, exercise.m_nChoices + i, id) == 0);
    }
    Check(CPlaneExercise::IsMagazineOrder(exercise.m_Magazines));
    const std::size_t code = std::strlen(exercise.GetPersonalityCode());
    Check(code == 0 || code == 3);
}

bool SameExercise(const CPlaneExercise& a, const CPlaneExercise& b)
{
    return std::equal(a.m_nChoices, a.m_nChoices + CPlaneExercise::kSeatChoices, b.m_nChoices) &&
           std::equal(a.m_Magazines, a.m_Magazines + CPlaneExercise::kMagazines, b.m_Magazines) &&
           (a.m_bRackTip & 0xFF) == b.m_bRackTip && (a.m_bSeatTip & 0xFF) == b.m_bSeatTip &&
           (a.m_bResultsTip & 0xFF) == b.m_bResultsTip;
}

// Reads plane.dat as its frame does: the header, then the body when the
// file is longer than the header. FALSE for a file without a body, which
// the frame would write anew.
bool Load(const std::string& path, CPlaneExercise& exercise)
{
    exercise.m_bSeatSection = exercise.m_bMagazineSection = TRUE;
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead))
        return false;
    if (file.GetLength() <= static_cast<std::uint64_t>(CPlaneExercise::kHeaderSize))
        return false;
    CArchive ar(&file, CArchive::load);
    exercise.SerializeHeader(ar);
    exercise.Serialize(ar);
    ar.Close();
    return true;
}

// Writes the header and both sections from byte 0 without truncating.
bool Store(const std::string& path, CPlaneExercise& exercise)
{
    exercise.m_bSeatSection = exercise.m_bMagazineSection = TRUE;
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate))
        return false;
    CArchive ar(&file, CArchive::store);
    exercise.SerializeHeader(ar);
    exercise.Serialize(ar);
    ar.Close();
    file.Close();
    return true;
}

void WriteSeed()
{
    const char* folder = std::getenv("VX_FUZZ_SEED_DIR");
    if (!folder)
        return;
    const std::string path = std::string(folder) + "/seed-new-plane.dat";
    std::remove(path.c_str());
    CPlaneExercise exercise;
    Store(path, exercise);
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static SilentMessageBoxes silent;
    SetMessageBoxHandler(&silent);
    WriteSeed();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzTempFile input("plane", "plane.dat");
    if (!WriteFile(input.Path(), data, size))
        return 0;
    CPlaneExercise loaded;
    try {
        if (!Load(input.Path(), loaded))
            return 0;
    } catch (const CException&) {
        return 0;
    }
    CheckValid(loaded);

    Check(Store(input.Path(), loaded));
    CPlaneExercise reloaded;
    Check(Load(input.Path(), reloaded));
    Check(SameExercise(loaded, reloaded));
    return 0;
}
