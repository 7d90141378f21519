// vxinitanalyzer: writes the Life Analyzer's demonstration journal
// (InitAnalyzer.dat) from its text source.
#include <string>

#include "analyzer/Journal.h"
#include "tools/AnalyzerDemoData.h"
#include "tools/DemoDataTool.h"

// Ties the journal's parser and its writer to the shared demonstration-data runner. One journal is
// the state between the steps: the first callback fills it from the source text, the second stores
// it in the archive, and the third counts its contents for a summary line. RunDemoDataTool handles
// the arguments and supplies the exit status.
int main(int argc, char** argv)
{
    // Declared before the tool because the callbacks capture it by reference; it has to live until
    // RunDemoDataTool returns.
    CJournal journal;
    const DemoDataTool tool{
        "vxinitanalyzer",
        "usage: vxinitanalyzer SOURCE.txt OUT/InitAnalyzer.dat\n",
        "Writes the Life Analyzer's demonstration journal: the years with their\n"
        "months, day pages and entries as analyzer.dat stores them, then the\n"
        "year, month and day of the page to show, 16 bits each.\n"
        "The source names the page to show once (show YYYY-MM-DD), starts each\n"
        "page with page YYYY-MM-DD and each of its entries with entry RATING\n"
        "DESCRIPTION (rating 1 to 5), followed by the entry's attributes on\n"
        "lines traits, activities and contexts, names separated by ;. Every\n"
        "entry names at least one attribute; # begins a comment.\n"
        "Exit status: 0 when the file was written, 1 when the source is refused\n"
        "(SOURCE: line N: reason on standard error) or the file cannot be written,\n"
        "2 on wrong usage.\n",
        [&](const std::string& text, std::string* error) { return ParseAnalyzerDemoJournal(text, journal, error); },
        [&](CArchive& ar) { journal.StoreInitData(ar); },
        [&] {
            // Month and day are not padded with zeros, so the seventh of March 2001 reads
            // 2001-3-7.
            return std::to_string(CountJournalPages(journal)) + " pages, " + std::to_string(journal.CountEntries()) +
                   " entries, showing " + std::to_string(journal.GetYear()) + "-" + std::to_string(journal.GetMonth()) +
                   "-" + std::to_string(journal.GetDay());
        },
    };
    return RunDemoDataTool(tool, argc, argv);
}
