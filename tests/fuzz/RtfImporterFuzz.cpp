// Feeds arbitrary bytes to the RTF importer, as a whole text and inserted
// into a document that already holds text: any input must end in a
// document, never a crash or a hang.
//
// With VX_FUZZ_SEED_DIR set, the target first writes the program's own
// RTF texts there (the introductions and the file error text), so the
// fuzzer starts from the control words the program uses.
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "analyzer/screens/IntroViewJournal.h"
#include "attributes/screens/IntroViewAttributes.h"
#include "brainstormer/screens/IntroViewSearch.h"
#include "brainstormer/screens/IntroViewSearch2.h"
#include "framework/RichTextCtrl.h"
#include "personality/screens/IntroViewPType.h"
#include "personality/screens/IntroViewPType2.h"
#include "plane/screens/IntroViewPlane.h"
#include "plane/screens/IntroViewPlaneMags.h"
#include "plane/screens/IntroViewPlaneSeats.h"
#include "platform/ui/richtext/RtfImporter.h"

namespace {

void WriteSeeds(const char* folder)
{
    const struct {
        const char* name;
        const char* rtf;
    } seeds[] = {
        {"seed-attributes.rtf", CIntroViewAttributes::kRtfText},
        {"seed-journal.rtf", CIntroViewJournal::kRtfText},
        {"seed-ptype.rtf", CIntroViewPType::kRtfText},
        {"seed-ptype2.rtf", CIntroViewPType2::kRtfText},
        {"seed-plane.rtf", CIntroViewPlane::kRtfText},
        {"seed-plane-magazines.rtf", CIntroViewPlaneMags::kRtfText},
        {"seed-plane-seats.rtf", CIntroViewPlaneSeats::kRtfText},
        {"seed-search.rtf", CIntroViewSearch::kRtfText},
        {"seed-search2.rtf", CIntroViewSearch2::kRtfText},
        {"seed-file-error.rtf", CRichTextCtrl::kFileErrorRtf},
    };
    for (const auto& seed : seeds)
        if (std::FILE* f = std::fopen((std::string(folder) + "/" + seed.name).c_str(), "wb")) {
            std::fwrite(seed.rtf, 1, std::strlen(seed.rtf), f);
            std::fclose(f);
        }
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    if (const char* seeds = std::getenv("VX_FUZZ_SEED_DIR"))
        WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view rtf(reinterpret_cast<const char*>(data), size);
    QTextDocument document;
    CRtfImporter::Import(rtf, document);
    QTextDocument other;
    other.setPlainText("before after");
    QTextCursor cursor(&other);
    cursor.setPosition(7);
    CRtfImporter::Insert(rtf, cursor);
    CRtfImporter::IsRtf(rtf);
    return 0;
}
