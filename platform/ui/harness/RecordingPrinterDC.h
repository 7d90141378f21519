#pragma once
// A printer for tests: every job's pages are recorded as the calls that
// reached the page (text runs with their position and font, pen lines,
// filled and framed rectangles), in the printer's device pixels, so a test
// asserts on a report's geometry.
//
// The page is US Letter (8.5 x 11 inches) at 600 dpi with the unprintable
// margins of an ordinary laser printer: the printable area starts a sixth
// of an inch (100 pixels) from the paper's left and top edges and ends as
// far from the right and bottom edges (LetterLaserPage). Text is measured
// with the same fonts the real printers use.
//
//   harness::CRecordedPrinting printing;          // every job of its life
//   harness::SendCommand(frame, ID_FILE_PRINT);
//   const harness::PrintJob& job = printing.Job(0);
//   job.pages[0].FindText("page 1") ...
#include <deque>
#include <vector>

#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/ui/print/PrinterDC.h"

namespace harness {

struct PrintedText {
    CPoint topLeft;   // the text cell's top-left corner
    CString text;     // one run: no tabs or line breaks
    CString face;     // as the font was asked for ("Arial")
    int height = 0;   // the font's lfHeight
    int weight = 0;
    COLORREF color = 0;
    int width = 0;   // the run's measured width
};

struct PrintedLine {
    CPoint from;
    CPoint to;   // left out, as the pen draws
    int width = 0;
    COLORREF color = 0;
};

struct PrintedRect {
    CRect rect;
    COLORREF color = 0;
};

struct PrintedPage {
    std::vector<PrintedText> texts;
    std::vector<PrintedLine> lines;
    std::vector<PrintedRect> fills;    // filled rectangles (white text backgrounds included)
    std::vector<PrintedRect> frames;   // one-pixel borders

    // The first run containing the text; null when none.
    const PrintedText* FindText(const char* substring) const;
    // Every run in the order drawn, separated by newlines.
    CString AllText() const;
    // The fills of one colour (RGB(0, 0, 0) for black marks).
    std::vector<PrintedRect> FillsOf(COLORREF color) const;
};

struct PrintJob {
    CString docName;       // StartDoc's
    CString reportTitle;   // what the report named itself
    std::vector<PrintedPage> pages;
    bool ended = false;     // EndDoc
    bool aborted = false;   // AbortDoc
};

// US Letter at 600 dpi on a laser printer (see above).
PrinterPage LetterLaserPage();

class CRecordingPrinterDC : public CPrinterDC {
public:
    // Records into job (which must outlive the DC), or into a job of its
    // own when job is null.
    explicit CRecordingPrinterDC(PrintJob* job = nullptr, const PrinterPage& page = LetterLaserPage());
    ~CRecordingPrinterDC() override;

    int StartDoc(const char* docName) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    int AbortDoc() override;

    const PrintJob& Job() const { return *m_pJob; }
    // The page being drawn (a page is started when drawing begins
    // without StartPage).
    PrintedPage& CurrentPage();

private:
    class Sink;
    PrintJob m_ownJob;
    PrintJob* m_pJob;
    Sink* m_pSink;
    bool m_bInPage = false;
};

// While it lives, every print job goes to a recording printer (no printer
// or print folder needed); the jobs are kept in order.
class CRecordedPrinting {
public:
    explicit CRecordedPrinting(const PrinterPage& page = LetterLaserPage());
    ~CRecordedPrinting();
    CRecordedPrinting(const CRecordedPrinting&) = delete;
    CRecordedPrinting& operator=(const CRecordedPrinting&) = delete;

    int JobCount() const { return static_cast<int>(m_jobs.size()); }
    const PrintJob& Job(int index) const { return m_jobs.at(static_cast<std::size_t>(index)); }

private:
    std::deque<PrintJob> m_jobs;
};

}   // namespace harness
