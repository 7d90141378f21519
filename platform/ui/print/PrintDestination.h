#pragma once
// Where print jobs go. By default to the desktop's default printer (its
// print system, through Qt). An installation may instead name a folder
// into which every job is written as a PDF file (the program reads that
// setting through the folder source it installs); and a test may take
// every job itself (a printer factory).
#include <functional>
#include <memory>
#include <string>

class CPrinterDC;

// The folder for PDF files, asked at every job; empty means the desktop's
// printer.
using PrintFolderSource = std::function<std::string()>;
void SetPrintFolderSource(PrintFolderSource source);

// Makes the printer of every job while it is installed (null removes it).
using PrinterFactory = std::function<std::unique_ptr<CPrinterDC>()>;
void SetPrinterFactory(PrinterFactory factory);

// The printer for the next job: the factory's, else a PDF file in the
// folder the source names, else the desktop's default printer. Null when
// there is none; *problem then holds the message for the user.
std::unique_ptr<CPrinterDC> OpenDefaultPrinter(std::string* problem);

// What the user is told when there is no printer to print on.
extern const char* const kNoPrinterMessage;

// The file name (without folder) of a PDF of the report: its title (cut to
// 64 characters) and the local time stamp ("Test_Results_2026-03-05_142233
// .pdf"), every character but ASCII letters, digits, '-' and '_' replaced
// by '_', so the name never reaches outside the folder.
std::string PdfFileName(const std::string& title, long long timeStamp);
