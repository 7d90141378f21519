// Feeds arbitrary bytes to the career-database loader and, when they load,
// to the preparation pass and every text accessor: any input must end in a
// clean load or a reported refusal, never a crash, a read outside the data
// or an allocation larger than the input.
//
// With VX_FUZZ_SEED_DIR set, the target first writes a small valid database
// there, so the fuzzer starts beyond the header checks.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "brainstormer/CareerDbWriter.h"
#include "brainstormer/CareerTable.h"
#include "platform/base/MessageBox.h"

namespace {

class SilentMessageBoxes : public IMessageBoxHandler {
public:
    int DoMessageBox(const char*, UINT, UINT) override { return IDOK; }
};

void WriteSeed(const char* folder)
{
    CareerSpec analyst;
    analyst.title = "Analyst";
    analyst.description = "Studies data.";
    analyst.crosswalk1 = "1.1\tAnalysts";
    analyst.crosswalk2 = "X1\tAnalysts";
    analyst.oohPath = "ocos1.htm";
    analyst.stylePercent = {60, 40, 30, 70, 55, 45, 80, 20};
    analyst.activityIds = {13, 14};
    analyst.traitIds = {32};
    analyst.category = 0;
    CareerSpec other;
    other.title = "Other";
    other.description = "";
    other.category = 16;
    const std::vector<std::uint8_t> bytes = WriteCareerDb({analyst, other});
    const std::string path = std::string(folder) + "/seed-occ.db";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

volatile std::size_t g_textBytes = 0;   // keeps the text walks

std::size_t Touch(const char* text) { return text ? std::strlen(text) : 0; }

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static SilentMessageBoxes boxes;
    SetMessageBoxHandler(&boxes);
    if (const char* seeds = std::getenv("VX_FUZZ_SEED_DIR"))
        WriteSeed(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CareerTable table;
    DWORD version = 0;
    if (!table.LoadFromBytes(data, size, "occ.db", &version))
        return 0;
    table.Prepare();
    std::size_t sum = 0;
    for (int i = 0; i < table.GetCount(); ++i) {
        sum += Touch(table.GetTitle(i)) + Touch(table.GetDescription(i)) + Touch(table.GetCrosswalk1(i)) +
               Touch(table.GetCrosswalk2(i)) + Touch(table.GetOohPath(i));
        const int* merged = table.GetMergedIds(i);
        for (int list = 0; list < 3; ++list) {
            int n = 0;
            while (merged[list * CAREER_MERGED_LIST + n] != 98) {
                ++n;
                if (n >= CAREER_MERGED_LIST)
                    std::abort();   // a merged list ran past its slots
            }
        }
    }
    for (int pair = 0; pair < 4; ++pair)
        if (!(table.GetPairSpread(pair) >= 0.0f))
            std::abort();
    g_textBytes = sum;
    return 0;
}
