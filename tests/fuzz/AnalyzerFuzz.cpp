// Feeds arbitrary bytes to the journal's loaders. The first byte picks the
// reader: analyzer.dat as the Life Analyzer loads it (then the analysis,
// every result line, and a save that must read back and save again to the
// same bytes), InitAnalyzer.dat as the demonstration loads it (then the
// same save check), or the data file as stored, unpruned, as the file
// dumper reads it. Any input must end in a clean load or an archive/file
// exception, never a crash, a leak, a hang or an allocation sized by the
// input.
//
// With VX_FUZZ_SEED_DIR set, the target first writes a valid file of each
// kind there (with its selector byte), so the fuzzer starts inside the tree.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "analyzer/Activity.h"
#include "analyzer/AnalysisLine.h"
#include "analyzer/AttrRatingArray.h"
#include "analyzer/Context.h"
#include "analyzer/Journal.h"
#include "analyzer/Trait.h"
#include "platform/base/Archive.h"
#include "platform/base/Clock.h"
#include "platform/base/File.h"
#include "platform/base/Time.h"
#include "tests/fuzz/FuzzTempFile.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

bool WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

Bytes ReadBytes(const std::string& path)
{
    Bytes bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        int ch;
        while ((ch = std::fgetc(f)) != EOF)
            bytes.push_back(static_cast<std::uint8_t>(ch));
        std::fclose(f);
    }
    return bytes;
}

Bytes Store(const std::function<void(CArchive&)>& fn)
{
    const FuzzTempFile temp("analyzer", "store");
    const std::string& path = temp.Path();
    {
        CFile file;
        if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite))
            return {};
        CArchive ar(&file, CArchive::store);
        fn(ar);
        ar.Close();
        file.Close();
    }
    return ReadBytes(path);
}

void Load(const std::string& path, const std::function<void(CArchive&)>& fn)
{
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead))
        return;
    CArchive ar(&file, CArchive::load);
    fn(ar);
}

// A saved journal must read back into the same bytes.
void CheckSavedAgain(const Bytes& saved, const std::function<void(CArchive&, CJournal&)>& load,
                     const std::function<void(CArchive&, CJournal&)>& store)
{
    const FuzzTempFile temp("analyzer", "again");
    const std::string& path = temp.Path();
    if (!WriteBytes(path, saved.data(), saved.size()))
        return;
    CJournal again;
    Load(path, [&](CArchive& ar) { load(ar, again); });
    if (Store([&](CArchive& ar) { store(ar, again); }) != saved)
        std::abort();
}

volatile std::size_t g_lineBytes = 0;

void FormatEveryLine()
{
    for (const CAttrRatingArray* array : {&g_ActivityRatings, &g_TraitRatings, &g_ContextRatings})
        for (int i = 0; i < array->GetSize(); ++i) {
            CString line;
            FormatAnalysisLine(RatingToScore(array->GetAt(i)->m_fAverage), array->GetAt(i)->GetName(), line);
            g_lineBytes = g_lineBytes + static_cast<std::size_t>(line.GetLength());
        }
}

void WriteSeeds(const char* folder)
{
    CJournal journal;
    auto add = [&journal](int y, int m, int d, const char* text, int rating) {
        CEntryInfo* entry =
            journal.FindYear(y, FIND_CREATE)->FindMonth(m, FIND_CREATE)->FindDay(d, FIND_CREATE)->AddNewEntry();
        entry->m_strDescription = text;
        entry->m_nRating = rating;
        return entry;
    };
    CEntryInfo* a = add(1998, 2, 31, "biked with Joe", 4);
    CTrait* creative = new CTrait(g_TraitTable);
    creative->SetId(31);
    a->AddAttribute(creative);
    CActivity* thinking = new CActivity(g_ActivityTable);
    thinking->SetId(13);
    a->AddAttribute(thinking);
    CEntryInfo* b = add(1999, 1, 5, "paid the bills", 2);
    CContext* routine = new CContext(g_ContextTable);
    routine->SetId(58);
    b->AddAttribute(routine);
    journal.SetPageDate(1999, 1, 5);
    const struct {
        const char* name;
        std::uint8_t selector;
        std::function<void(CArchive&)> store;
    } seeds[] = {
        {"seed-analyzer.dat", 0, [&](CArchive& ar) { journal.StoreDataFile(ar, TRUE); }},
        {"seed-InitAnalyzer.dat", 1, [&](CArchive& ar) { journal.StoreInitData(ar); }},
    };
    for (const auto& seed : seeds) {
        Bytes bytes = Store(seed.store);
        bytes.insert(bytes.begin(), seed.selector);
        WriteBytes(std::string(folder) + "/" + seed.name, bytes.data(), bytes.size());
    }
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // One "today" for every run, so pruning is reproducible.
    CClock::SetFixed(CTime(1999, 1, 5, 12, 0, 0).GetTime());
    if (const char* seeds = std::getenv("VX_FUZZ_SEED_DIR"))
        WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const FuzzTempFile input("analyzer", "input");
    const std::string& path = input.Path();
    if (!WriteBytes(path, data + 1, size - 1))
        return 0;
    try {
        CJournal journal;
        switch (data[0] % 3) {
        case 0: {
            Load(path, [&](CArchive& ar) { journal.LoadDataFile(ar); });
            journal.RunAnalysis();
            FormatEveryLine();
            const Bytes saved = Store([&](CArchive& ar) { journal.StoreDataFile(ar, TRUE); });
            CheckSavedAgain(
                saved, [](CArchive& ar, CJournal& j) { j.LoadDataFile(ar); },
                [](CArchive& ar, CJournal& j) { j.StoreDataFile(ar, TRUE); });
            break;
        }
        case 1: {
            Load(path, [&](CArchive& ar) { journal.LoadInitData(ar); });
            const Bytes saved = Store([&](CArchive& ar) { journal.StoreInitData(ar); });
            CheckSavedAgain(
                saved, [](CArchive& ar, CJournal& j) { j.LoadInitData(ar); },
                [](CArchive& ar, CJournal& j) { j.StoreInitData(ar); });
            break;
        }
        default:
            Load(path, [&](CArchive& ar) {
                if (ar.BytesRemaining() == 0)
                    return;
                ar.ReadByte();
                journal.SerializeTipFlags(ar);
                if (ar.BytesRemaining() > 0)
                    journal.SerializeYears(ar);
            });
            journal.CountEntries();
            break;
        }
    } catch (const CException&) {
    }
    // The analysis points into the journal, which is gone now.
    g_ActivityRatings.RemoveAll();
    g_TraitRatings.RemoveAll();
    g_ContextRatings.RemoveAll();
    return 0;
}
