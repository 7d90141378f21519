// Feeds arbitrary bytes to the Personality Type loaders: the first byte
// picks ptype.dat (even) or InitPType.dat (odd), the rest is the file. Any
// input must end in a clean load or an archive exception. What loads must
// keep the loaders' promises (answers -1..4, terminated fields, an active
// name that is empty, the X-Type marker or a saved test's name), score
// within the scale, and write bytes that read back into the same bytes.
//
// With VX_FUZZ_SEED_DIR set, the target first writes one valid file of
// each kind there.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "personality/PTypeData.h"
#include "personality/PTypeInitData.h"
#include "personality/PTypeScoring.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "tests/fuzz/FuzzTempFile.h"

namespace {

// Answers each box with IDOK at once, so a message raised during a run cannot stop it to wait for
// a user.
class SilentMessageBoxes : public IMessageBoxHandler {
public:
    int DoMessageBox(const char*, UINT, UINT) override { return IDOK; }
};

// Traps instead of throwing, so a failed check cannot be swallowed by the CException handler in
// the target. Unlike assert, it also stays active when NDEBUG is defined.
void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool WriteRaw(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    // A one-byte input leaves size 0 here; that counts as success and produces an empty file.
    const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    // fclose comes first in the expression so the file is closed even after a short write, and a
    // failed final flush also counts as failure.
    return std::fclose(f) == 0 && ok;
}

// A file that cannot be opened gives an empty vector, the same result as an empty file.
std::vector<std::uint8_t> ReadRaw(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::uint8_t buf[4096];
        std::size_t got;
        while ((got = std::fread(buf, 1, sizeof buf, f)) > 0)
            bytes.insert(bytes.end(), buf, buf + got);
        std::fclose(f);
    }
    return bytes;
}

// Runs fn on an archive over the file at path, loading or storing.
template <typename Fn>
bool WithArchive(const std::string& path, CArchive::Mode mode, Fn fn)
{
    CFile file;
    const UINT flags = mode == CArchive::load ? CFile::modeRead : CFile::modeCreate | CFile::modeReadWrite;
    if (!file.Open(path.c_str(), flags))
        return false;
    // Declared after file, so if fn throws, the archive is destroyed before the file it points to.
    CArchive ar(&file, mode);
    fn(ar);
    ar.Close();
    file.Close();
    return true;
}

void CheckAnswers(const int answers[kQuestionCount])
{
    for (int q = 0; q < kQuestionCount; ++q)
        Check(answers[q] >= -1 && answers[q] <= 4);
    PreferenceScores scores;
    CString type;
    CTime when;
    // Scoring may decline a set of answers; in that case the type must still be empty, while
    // success must give four letters.
    if (EvaluateTest(answers, scores, type, when)) {
        Check(type.GetLength() == 4);
        // The two sides of a pair sit next to each other: pair 1 uses scores[2] and scores[3],
        // which together may not exceed 40.
        for (int pair = 0; pair < kPairCount; ++pair)
            Check(scores[2 * pair] + scores[2 * pair + 1] <= 40);
        int weights[kStyleCount];
        PairWeights(scores, weights);
        for (int pair = 0; pair < kPairCount; ++pair)
            Check(StrengthFromWeights(weights[2 * pair], weights[2 * pair + 1]) >= 0);
    } else {
        Check(type.IsEmpty());
    }
}

void CheckData(const CPTypeData& data)
{
    // A length below the array size proves that the terminator lies inside the array.
    Check(std::strlen(data.m_szActiveName) < sizeof data.m_szActiveName);
    Check(std::strlen(data.m_szXTypeCode) < sizeof data.m_szXTypeCode);
    Check(data.m_szActiveName[0] == 0 || data.IsXTypeActive() || data.FindTestByName(data.m_szActiveName));
    for (const CPTypeTest& test : data.m_tests) {
        CheckAnswers(test.m_nAnswers);
        PossibleType rows[kMaxPossibleTypes];
        // Works on the scores held in the test, not on those CheckAnswers just computed. Even a
        // test without answers must list at least one type, and the count may not exceed the slots
        // in rows.
        const int count = ListPossibleTypes(test.m_scores, rows);
        Check(count >= 1 && count <= kMaxPossibleTypes);
    }
    Check(!data.DefaultTestName().IsEmpty());
    // The results of these two lookups are dropped; they run only to show that they cope with
    // whatever was loaded.
    data.GetActiveType();
    data.FindTestMatchingType(data.m_szXTypeCode, data.m_nXTypeWeights);
}

void WriteSeeds(const char* folder)
{
    std::vector<std::uint8_t> bytes;
    const FuzzTempFile temp("ptype", "seed");
    const std::string& path = temp.Path();
    CPTypeData data;
    data.m_tests[0].m_strName = "Test1";
    data.m_tests[0].m_strTypeCode = "ENFP";
    // Cycles through 0, 1, 2, 3, 4, so each answer is in range and none is -1.
    for (int q = 0; q < kQuestionCount; ++q)
        data.m_tests[0].m_nAnswers[q] = q % 5;
    std::strcpy(data.m_szActiveName, "Test1");
    std::strcpy(data.m_szXTypeCode, "ISTJ");
    if (WithArchive(path, CArchive::store, [&](CArchive& ar) { data.Store(ar, TRUE); })) {
        bytes = ReadRaw(path);
        // The target strips the first byte as its selector, so the seed needs an even one in front
        // of the file's own bytes.
        bytes.insert(bytes.begin(), 0);
        WriteRaw(std::string(folder) + "/seed-ptype.dat", bytes.data(), bytes.size());
    }
    CPTypeInitData demo;
    // Runs the cycle downwards: question 0 gets 4, question 4 gets 0, question 5 gets 4 again.
    for (int q = 0; q < kQuestionCount; ++q)
        demo.m_nAnswers[q] = 4 - q % 5;
    if (WithArchive(path, CArchive::store, [&](CArchive& ar) { demo.Serialize(ar); })) {
        bytes = ReadRaw(path);
        bytes.insert(bytes.begin(), 1);
        WriteRaw(std::string(folder) + "/seed-InitPType.dat", bytes.data(), bytes.size());
    }
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Static, because the handler is registered by address and is needed long after this function
    // returns.
    static SilentMessageBoxes boxes;
    // Must precede WriteSeeds, so that boxes raised while storing the seeds are silenced too.
    SetMessageBoxHandler(&boxes);
    if (const char* seeds = std::getenv("VX_FUZZ_SEED_DIR"))
        WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const FuzzTempFile inputFile("ptype", "input");
    const FuzzTempFile outputFile("ptype", "output");
    const std::string& input = inputFile.Path();
    const std::string& output = outputFile.Path();
    if (!WriteRaw(input, data + 1, size - 1))
        return 0;
    // A single byte 2 gives 2 % 2 == 0, so the data file loader runs on an empty file.
    const bool dataFile = data[0] % 2 == 0;
    bool inputLoaded = false;   // from here on nothing may throw
    try {
        if (dataFile) {
            CPTypeData loaded;
            // Load's own result is ignored here: whatever state it leaves without throwing must
            // pass the checks below.
            if (!WithArchive(input, CArchive::load, [&](CArchive& ar) { loaded.Load(ar); }))
                return 0;
            // Set only once loading has returned. An exception before this point is an accepted
            // refusal; one after it trips the check in the handler.
            inputLoaded = true;
            CheckData(loaded);
            // Written, read and written again: the same bytes.
            if (!WithArchive(output, CArchive::store, [&](CArchive& ar) { loaded.Store(ar, TRUE); }))
                return 0;
            // Copied into memory now, because the second store below overwrites the same output
            // file.
            const std::vector<std::uint8_t> first = ReadRaw(output);
            Check(first.size() >= CPTypeData::kNewFileSize);
            CPTypeData again;
            BOOL bodyRead = FALSE;
            Check(WithArchive(output, CArchive::load, [&](CArchive& ar) { bodyRead = again.Load(ar); }));
            // Unlike the fuzzed input, a file the program has just written must be reported as
            // read.
            Check(bodyRead);
            Check(std::strcmp(again.m_szActiveName, loaded.m_szActiveName) == 0);
            Check(WithArchive(output, CArchive::store, [&](CArchive& ar) { again.Store(ar, TRUE); }));
            Check(ReadRaw(output) == first);
        } else {
            CPTypeInitData demo;
            if (!WithArchive(input, CArchive::load, [&](CArchive& ar) { demo.Serialize(ar); }))
                return 0;
            inputLoaded = true;
            CheckAnswers(demo.m_nAnswers);
        }
    } catch (const CException&) {
        Check(!inputLoaded);
    }
    return 0;
}
