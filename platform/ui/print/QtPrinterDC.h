#pragma once
// The printer DCs on Qt's print support: a page of the desktop's printer
// (QPrinter) or of a PDF file written into a folder (QPdfWriter), both at
// kPrinterDpi. Text reaches the page as text (glyphs of the fonts the DC
// measured with, placed where the DC laid them out), lines and fills as
// vector drawing.
#include <memory>
#include <string>

#include "platform/ui/print/PrinterDC.h"

class QPrinterInfo;

// Null when the printer cannot be opened.
std::unique_ptr<CPrinterDC> CreateDesktopPrinterDC(const QPrinterInfo& printer);
// A US Letter PDF without unprintable margins; the file is written at
// EndDoc, named PdfFileName(report title or job name, now) in the folder
// (a number is added when the name is taken).
std::unique_ptr<CPrinterDC> CreatePdfPrinterDC(const std::string& folder);
