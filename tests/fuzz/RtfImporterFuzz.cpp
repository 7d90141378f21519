// Feeds arbitrary bytes to the RTF importer, as a whole text and inserted
// into a document that already holds text: any input must end in a
// document, never a crash or a hang.
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/ui/richtext/RtfImporter.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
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
