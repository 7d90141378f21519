// Career database load and searches, each beside a plain sequential read
// of the same bytes as its reference.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "brainstormer/CareerDbWriter.h"
#include "brainstormer/CareerSearch.h"
#include "brainstormer/CareerTable.h"
#include "brainstormer/SearchCriteria.h"
#include "platform/base/MessageBox.h"

namespace {

// Prints message texts to stderr and answers OK at once, so a message cannot stop a run to wait
// for the user.
class Silent : public IMessageBoxHandler {
public:
    int DoMessageBox(const char* text, UINT, UINT) override
    {
        std::fprintf(stderr, "%s\n", text);
        return IDOK;
    }
};

// Draws distinct ids: a copy of the pool is shuffled and cut to count, so the caller's pool keeps
// its order. A count above the pool's size yields the whole pool.
std::vector<int> Pick(std::mt19937& rng, const std::vector<int>& pool, int count)
{
    std::vector<int> ids = pool;
    std::shuffle(ids.begin(), ids.end(), rng);
    ids.resize(static_cast<std::size_t>(std::min<int>(count, static_cast<int>(ids.size()))));
    return ids;
}

const char* const kWords[] = {"design",   "systems",  "patients", "clients",  "records",  "machines",
                              "sales",    "research", "teaching", "building", "plans",    "reports",
                              "software", "animals",  "engineer", "retail",   "budgets",  "safety",
                              "repairs",  "writes",   "studies",  "manages",  "inspects", "advises"};

// Joins the words with single spaces and ends with a full stop; for 0 words only the full stop is
// returned.
std::string Sentence(std::mt19937& rng, int words)
{
    std::string s;
    for (int i = 0; i < words; ++i) {
        if (i)
            s += ' ';
        s += kWords[rng() % std::size(kWords)];
    }
    return s + '.';
}

// A database of n made-up careers with every field filled.
std::vector<std::uint8_t> SyntheticDb(int n)
{
    // The fixed seed makes repeated runs build the same careers, which keeps their timings
    // comparable. Each draw advances the one generator, so adding, removing or reordering draws
    // changes all the data that follows.
    std::mt19937 rng(12345);
    // The five pools share no id, so an id tells which list it belongs to. FullCriteria takes its
    // ids for these lists from the same ranges; keep them in step, or the searches stop matching.
    const std::vector<int> activities = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 30, 45};
    const std::vector<int> traits = {31, 32, 33, 35, 36, 37, 38, 40, 41, 42, 43, 44, 46, 47, 48, 49, 51, 52, 53};
    const std::vector<int> contexts = {28, 39, 55, 56, 57, 58, 59, 60, 61, 62, 72};
    const std::vector<int> interests = {81, 82, 83, 84, 85, 86, 87, 88, 89, 90};
    const std::vector<int> types = {91, 92, 93, 94, 95, 96};
    std::vector<CareerSpec> careers(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        CareerSpec& c = careers[static_cast<std::size_t>(i)];
        c.title = "Career " + std::to_string(i) + " " + kWords[rng() % std::size(kWords)];
        c.description = Sentence(rng, 25);
        // The code keeps four digits by wrapping: career 0 and career 9000 both get 11-1000. The
        // number after the tab still makes each text different.
        c.crosswalk1 = "11-" + std::to_string(1000 + i % 9000) + "\tOccupation " + std::to_string(i);
        // Careers 0, 3, 6 and so on leave this text empty, so the writer's handling of empty texts
        // is used too.
        if (i % 3)
            c.crosswalk2 = "DOT " + std::to_string(i);
        c.oohPath = "group/career-" + std::to_string(i) + ".htm";
        // Fills slots 0 to 7 in pairs that add up to 100. As first runs from 1 to 99, neither half
        // is ever 0: 37 is paired with 63.
        for (int pair = 0; pair < 4; ++pair) {
            const int first = 1 + static_cast<int>(rng() % 99);
            c.stylePercent[static_cast<std::size_t>(2 * pair)] = first;
            c.stylePercent[static_cast<std::size_t>(2 * pair + 1)] = 100 - first;
        }
        c.codeIds = Pick(rng, types, 3);
        c.interestIds = Pick(rng, interests, 1 + static_cast<int>(rng() % 4));
        // The remainder is 0 to 7, so a career gets 3 to 10 activities; the other lists are sized
        // the same way.
        c.activityIds = Pick(rng, activities, 3 + static_cast<int>(rng() % 8));
        c.traitIds = Pick(rng, traits, 3 + static_cast<int>(rng() % 8));
        c.contextIds = Pick(rng, contexts, 1 + static_cast<int>(rng() % 5));
        c.category = static_cast<int>(rng() % 17);
        c.growthLevel = static_cast<int>(rng() % 5);
        c.growthPercentLevel = static_cast<int>(rng() % 5);
        c.openingsLevel = static_cast<int>(rng() % 5);
        c.earningsLevel = static_cast<int>(rng() % 5);
        c.unemploymentLevel = static_cast<int>(rng() % 5);
        c.partTimeLevel = static_cast<int>(rng() % 5);
        c.education = static_cast<int>(rng() % 12);
        c.selfEmployedPercent = static_cast<float>(rng() % 60);
    }
    return WriteCareerDb(careers);
}

// The whole file in one read, as plainly as it can be read.
std::vector<std::uint8_t> ReadFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fseek(f, 0, SEEK_END);
        bytes.resize(static_cast<std::size_t>(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        // The size is cut to what fread delivered, so a short read leaves no zero bytes at the
        // end. A file that cannot be opened gives an empty vector.
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
        std::fclose(f);
    }
    return bytes;
}

// The file of each database, written once.
const std::string& DbPath(int which)
{
    static const std::string sample = VX_SAMPLE_OCC_DB;
    // Both statics are set up on the first call, whichever database is asked for, so even a run on
    // the sample alone writes the synthetic file. Callers fetch the path before their timed loop
    // to keep this out of the measurement.
    static const std::string synthetic = [] {
        const std::string path = "/tmp/vx_bench_synthetic_occ.db";
        const std::vector<std::uint8_t> bytes = SyntheticDb(100000);
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the path is handed out for reading.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }();
    return which == 0 ? sample : synthetic;
}

// Loads each database on first use and keeps it for the rest of the run, so the search benchmarks
// share one prepared table and do not time its loading.
CareerTable& LoadedTable(int which)
{
    static std::unique_ptr<CareerTable> tables[2];
    if (!tables[which]) {
        // Static because the handler stays registered by address after this function returns.
        static Silent silent;
        SetMessageBoxHandler(&silent);
        tables[which] = std::make_unique<CareerTable>();
        DWORD version = 0;
        if (!tables[which]->Load(DbPath(which).c_str(), &version))
            std::fprintf(stderr, "cannot load %s\n", DbPath(which).c_str());
        tables[which]->Prepare();
    }
    return *tables[which];
}

// Taking the list by reference keeps its derived type, so the code and interest lists are not
// sliced to CCriteriaList. The defaults go in first, so that the items and the two flags set after
// them stand.
void SetCriteria(CRatingSummary& summary, CCriteriaList&& list, std::vector<RatingItem> items)
{
    list.SetDefaults();
    list.SetItems(items.data(), static_cast<int>(items.size()));
    list.m_bRequireTop = FALSE;
    list.m_bEliminateBottom = TRUE;
    summary.SetFromCriteria(list);
}

// Every criteria type enabled, and the filter's level and education tests.
void FullCriteria(CSearchCriteria& c)
{
    SetCriteria(c.m_PTypeSummary, CCriteriaList(),
                {{63, 2}, {64, -1}, {65, 0}, {66, 1}, {67, 1}, {68, 0}, {69, -1}, {70, 1}});
    SetCriteria(c.m_OPCodeSummary, CCodeCriteriaList(), {{91, 2}, {92, 1}, {93, 0}, {94, -1}, {95, 1}, {96, 0}});
    SetCriteria(c.m_InterestSummary, CInterestCriteriaList(),
                {{83, 2}, {90, 2}, {82, 1}, {89, 1}, {81, -1}, {87, -1}, {85, 0}, {84, 0}, {88, 1}, {86, 0}});
    SetCriteria(c.m_TraitSummary, CCriteriaList(), {{31, 2}, {32, 1}, {35, 2}, {46, 1}, {36, -1}, {49, -1}, {51, 0}});
    SetCriteria(c.m_ActivitySummary, CCriteriaList(), {{13, 2}, {16, 2}, {29, 1}, {25, 1}, {26, -1}, {23, -1}});
    SetCriteria(c.m_ContextSummary, CCriteriaList(), {{62, 2}, {57, 1}, {58, -1}, {72, 0}});
    c.m_Filter.m_bEnabled = TRUE;
    c.m_Filter.m_nEarningsThreshold = 2;
    c.m_Filter.m_nOpeningsThreshold = 3;
    c.m_Filter.m_nPartTimeThreshold = 2;
    c.m_Filter.m_nUnemploymentThreshold = 1;
    c.m_Filter.m_bEducationAllowed[4] = FALSE;
}

// Each pass starts from a new table, so nothing loaded earlier is reused; destroying the table is
// part of the time as well.
void BM_LoadAndPrepare(benchmark::State& state)
{
    static Silent silent;
    SetMessageBoxHandler(&silent);
    const std::string& path = DbPath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CareerTable table;
        DWORD version = 0;
        table.Load(path.c_str(), &version);
        table.Prepare();
        benchmark::DoNotOptimize(table.GetMergedIds(0));
    }
}

void BM_ReadFileReference(benchmark::State& state)
{
    const std::string& path = DbPath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes = ReadFile(path);
        benchmark::DoNotOptimize(bytes.data());
    }
}

// The table, criteria and search object are made before the loop, so only RunSearch is timed. The
// criteria stay the same, and the counters are read once after the last pass.
void RunSearches(benchmark::State& state, bool withText)
{
    CareerTable& table = LoadedTable(static_cast<int>(state.range(0)));
    CSearchCriteria criteria;
    FullCriteria(criteria);
    if (withText) {
        // The words engineer, design, systems and retail all occur in kWords, so the text test
        // finds matches among the synthetic careers.
        criteria.m_Filter.m_strText = "engineer design* +systems -retail";
        criteria.m_Filter.m_bSearchTitle = TRUE;
        criteria.m_Filter.m_bSearchDescription = TRUE;
    }
    CCareerSearch search(table);
    for (auto _ : state) {
        search.RunSearch(criteria);
        benchmark::DoNotOptimize(search.GetResults().data());
    }
    state.counters["careers"] = table.GetCount();
    state.counters["listed"] = search.GetResultCount();
}

void BM_FullSearch(benchmark::State& state) { RunSearches(state, false); }
void BM_TextSearch(benchmark::State& state) { RunSearches(state, true); }

// Reads every 32-bit word of the given bytes once.
void ScanWords(benchmark::State& state, const std::uint8_t* data, std::size_t size)
{
    for (auto _ : state) {
        // The sum may wrap, which is well defined for unsigned values; it exists only so that the
        // reads cannot be optimized away. Up to 3 bytes after the last whole word are not read.
        std::uint32_t sum = 0;
        const auto* words = reinterpret_cast<const std::uint32_t*>(data);
        for (std::size_t i = 0; i < size / 4; ++i)
            sum += words[i];
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_ScanRecordsReference(benchmark::State& state)
{
    const CareerTable& table = LoadedTable(static_cast<int>(state.range(0)));
    // Only the records are scanned, without the text pool behind them, as the reference for the
    // search without text.
    ScanWords(state, table.GetDataBlock().data(), table.GetRecordBlockSize());
}

void BM_ScanRecordsAndPoolReference(benchmark::State& state)
{
    const CareerTable& table = LoadedTable(static_cast<int>(state.range(0)));
    // Clearing the two low bits rounds down to a multiple of 4, for example 1003 to 1000, so the
    // bytes reported equal the bytes read.
    ScanWords(state, table.GetDataBlock().data(), table.GetDataBlock().size() & ~std::size_t{3});
}

// Argument 0: the sample database; 1: 100,000 synthetic careers.
BENCHMARK(BM_LoadAndPrepare)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
// Each reference is registered straight after the benchmark it is compared with, so the two stand
// together in the output.
BENCHMARK(BM_ReadFileReference)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanRecordsReference)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanRecordsAndPoolReference)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}   // namespace

BENCHMARK_MAIN();
