/*
 * Picks the printer for a print job and makes the names of PDF files. Two hooks shared by the
 * whole process are asked afresh at each OpenDefaultPrinter call.
 */
#include "platform/ui/print/PrintDestination.h"

#include <QPrinterInfo>
#include <cctype>

#include "platform/base/Time.h"
#include "platform/ui/print/PrinterDC.h"
#include "platform/ui/print/QtPrinterDC.h"

namespace {

// A local static is built at first use, so a hook can be set even during static initialisation
// elsewhere.
PrintFolderSource& FolderSource()
{
    static PrintFolderSource source;
    return source;
}

PrinterFactory& Factory()
{
    static PrinterFactory factory;
    return factory;
}

}   // namespace

const char* const kNoPrinterMessage =
    "No printer is set up on this computer. Set up a printer in the desktop's settings and print again.";

void SetPrintFolderSource(PrintFolderSource source) { FolderSource() = std::move(source); }

void SetPrinterFactory(PrinterFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<CPrinterDC> OpenDefaultPrinter(std::string* problem)
{
    if (problem)
        problem->clear();
    std::unique_ptr<CPrinterDC> printer;
    // An installed factory decides alone: when it returns null, neither the folder nor the desktop
    // is tried.
    if (Factory()) {
        printer = Factory()();
    } else if (const std::string folder = FolderSource() ? FolderSource()() : std::string(); !folder.empty()) {
        printer = CreatePdfPrinterDC(folder);
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (!info.isNull())
            printer = CreateDesktopPrinterDC(info);
    }
    if (!printer && problem)
        *problem = kNoPrinterMessage;
    return printer;
}

std::string PdfFileName(const std::string& title, long long timeStamp)
{
    std::string name;
    for (const char c : title) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Works byte by byte: "Test #1" becomes "Test__1", and a two-byte UTF-8 letter becomes two
        // underscores. The 0x80 limit keeps the locale from admitting further letters.
        name += u < 0x80 && (std::isalnum(u) || c == '-' || c == '_') ? c : '_';
    }
    // Trimmed to a sensible length; the time stamp keeps names apart.
    if (name.size() > 64)
        name.resize(64);
    if (name.empty())
        name = "Report";
    const CString stamp = CTime(static_cast<std::time_t>(timeStamp)).Format("%Y-%m-%d_%H%M%S");
    return name + "_" + stamp.GetString() + ".pdf";
}
