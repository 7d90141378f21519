// onet2careers: converts the public O*NET and BLS tables into the career
// table that vxoccdb builds occ.db from.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "tools/OnetConverter.h"
#include "tools/OnetTables.h"
#include "tools/ToolOutput.h"
#include "vocabulary/AttrTables.h"
#include "vocabulary/CareerCategory.h"

#ifndef VX_ONET_DEFAULT_DIR
// Everything runs from main, which reads the options, has OnetTables load one folder, and passes
// the occupations either to the spread calculation or to OnetConverter. The converter's careers
// become one text for a file or standard output, and Report can then print the same careers for
// reading. Loading must succeed before either path starts. Faults and the closing summary go to
// standard error, which keeps standard output for the requested data.
#define VX_ONET_DEFAULT_DIR "../shared/data"
#endif

namespace {

constexpr const char* kUsage = "usage: onet2careers [--data FOLDER] [--out TABLE.tsv] [--report | --score-spreads]\n";

// Walks the whole table once per id, so the names come out in the order of ids, not of the table.
// The table ends at a row whose name is null. An id without a row adds nothing, and the separator
// is written only once there is text before it.
std::string Names(const AttrEntry* table, const std::vector<int>& ids)
{
    std::string text;
    for (int id : ids)
        for (const AttrEntry* row = table; row->name; ++row)
            if (row->id == id)
                text += (text.empty() ? "" : ", ") + std::string(row->name);
    return text;
}

// One block per career, for reading the mappings over.
void Report(const std::vector<OnetCareer>& careers)
{
    for (const OnetCareer& career : careers) {
        const CareerSpec& c = career.spec;
        std::string code;
        // Keeps only the first letter of each type's name, so three ids give a three-letter code
        // in the order of codeIds.
        for (int id : c.codeIds)
            code += static_cast<char>(Names(g_TypeTable, {id})[0]);
        // The category number indexes g_CareerCategories directly, so it must be a valid position
        // in that table. The three "derived" notes print as empty strings when their flags are
        // off.
        std::printf("%s  [%s %s]  %s  category %d %s%s%s%s\n", c.title.c_str(), career.onetCode.c_str(),
                    career.blsCode.c_str(), code.c_str(), c.category, g_CareerCategories[c.category].name,
                    career.derivedStyles ? "  (styles derived)" : "",
                    career.derivedActivities ? "  (activities derived)" : "",
                    career.derivedContext ? "  (context derived)" : "");
        // The eight style percentages are printed as four pairs: entries 0 and 1 first, 6 and 7
        // last.
        std::printf("    %d/%d %d/%d %d/%d %d/%d  interests: %s\n", c.stylePercent[0], c.stylePercent[1],
                    c.stylePercent[2], c.stylePercent[3], c.stylePercent[4], c.stylePercent[5], c.stylePercent[6],
                    c.stylePercent[7], Names(g_InterestTable, c.interestIds).c_str());
        std::printf("    activities: %s\n    traits: %s\n    contexts: %s\n",
                    Names(g_ActivityTable, c.activityIds).c_str(), Names(g_TraitTable, c.traitIds).c_str(),
                    Names(g_ContextTable, c.contextIds).c_str());
        std::printf("    outlook %d %d %d %d, education %d, self-employed %.1f%%, %s\n", c.growthLevel,
                    c.growthPercentLevel, c.openingsLevel, c.earningsLevel, c.education,
                    static_cast<double>(c.selfEmployedPercent),
                    c.oohPath.empty() ? "no handbook page" : c.oohPath.c_str());
    }
}

}   // namespace

int main(int argc, char** argv)
{
    std::string folder = VX_ONET_DEFAULT_DIR;
    std::string out;
    bool report = false;
    bool spreads = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Help is acted on as soon as it is met: options before it have no effect and those after
        // it are not looked at.
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage
                      << "Converts the O*NET and BLS tables of FOLDER (default " VX_ONET_DEFAULT_DIR ")\n"
                         "into the career table that vxoccdb builds occ.db from, written to TABLE.tsv\n"
                         "(standard output without --out). --report lists every career's mappings on\n"
                         "standard output; --score-spreads prints each attribute id's raw-score mean\n"
                         "and spread over the tables' careers (the model's standardizing constants)\n"
                         "instead of converting. data/README.md documents the mappings. The folder\n"
                         "holds:\n";
            for (const std::string& name : OnetTables::FileNames())
                std::cout << "  " << name << "\n";
            std::cout << "Exit status: 0 when the table was written, 1 when a table is missing or faulty\n"
                         "(every fault goes to standard error as FILE:LINE: reason) or the output cannot\n"
                         "be written, 2 on wrong usage.\n";
            return 0;
        }
        // An option that takes a value matches only when another argument follows. With --out as
        // the last word, i + 1 equals argc, the test fails, and the word ends in the usage branch
        // with status 2. When an option is repeated, the last value wins.
        if ((arg == "--data" || arg == "--out") && i + 1 < argc) {
            (arg == "--data" ? folder : out) = argv[++i];
        } else if (arg == "--report") {
            report = true;
        } else if (arg == "--score-spreads") {
            spreads = true;
        } else {
            std::cerr << kUsage << "(onet2careers --help describes it)\n";
            return 2;
        }
    }
    // Without --out the table itself goes to standard output, where Report also prints, and the
    // two would mix. The check stands before any table is read, so wrong usage costs no work.
    if (report && out.empty()) {
        std::cerr << "onet2careers: --report needs --out for the table\n";
        return 2;
    }

    OnetTables tables;
    if (!tables.ReadFolder(folder)) {
        for (const std::string& error : tables.GetErrors())
            std::cerr << error << "\n";
        std::cerr << "onet2careers: no career table written\n";
        return 1;
    }
    // This path returns before the converter exists, so a file given with --out is not touched and
    // no report is printed.
    if (spreads) {
        for (const OnetScoreSpread& s : OnetAttributeModel::RawScoreSpreads(tables.GetOccupations()))
            std::printf("%d\t%.2f\t%.2f\n", s.id, s.mean, s.spread);
        return 0;
    }
    OnetConverter converter;
    converter.Convert(tables.GetOccupations());
    // The whole table is held in memory before the output is opened, since WriteWholeFile takes
    // one block and its size.
    const std::string text = converter.TableText();
    if (out.empty()) {
        std::cout << text;
    } else {
        std::string reason;
        if (!WriteWholeFile(out, text.data(), text.size(), reason)) {
            std::cerr << "onet2careers: " << reason << "\n";
            return 1;
        }
    }
    // Reached only after the table has been written, so a report never accompanies a failed write.
    if (report)
        Report(converter.GetCareers());
    std::cerr << "onet2careers: " << converter.GetCareers().size() << " careers from " << folder << "; "
              << tables.GetLeftOut().size() << " BLS occupations without O*NET interest scores left out\n";
    return 0;
}
