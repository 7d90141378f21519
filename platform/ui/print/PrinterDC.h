#pragma once
// CPrinterDC: the device context of a print job. Its device is a page of a
// fixed resolution (kPrinterDpi along both axes); device pixel (0, 0) is
// the printable area's top-left corner, which lies PHYSICALOFFSETX/Y from
// the paper's corner. Drawing goes to a sink (Dc.h): a page of the desktop's
// printer or of a PDF file, or a record for tests.
//
// The job: StartDoc, then StartPage / drawing / EndPage per page, then
// EndDoc (or AbortDoc, which throws away what was drawn). The positive
// results are as the system's: > 0 for success, <= 0 for failure.
#include "platform/base/String.h"
#include "platform/ui/draw/Dc.h"

constexpr int kPrinterDpi = 600;

// A printer page's measures, in device pixels at kPrinterDpi.
struct PrinterPage {
    int dpi = kPrinterDpi;   // LOGPIXELSX and LOGPIXELSY
    int paperWidth = 0;      // PHYSICALWIDTH
    int paperHeight = 0;     // PHYSICALHEIGHT
    int offsetX = 0;         // PHYSICALOFFSETX
    int offsetY = 0;         // PHYSICALOFFSETY
    int width = 0;           // HORZRES: the printable width
    int height = 0;          // VERTRES: the printable height
};

class CPrinterDC : public CDC {
public:
    ~CPrinterDC() override;

    // LOGPIXELSX/Y the page's resolution (kPrinterDpi on every real
    // printer), HORZRES/VERTRES and the PHYSICAL* values
    // from the page; BITSPIXEL, PLANES and the rest as every DC answers.
    int GetDeviceCaps(int index) const override;
    const PrinterPage& GetPage() const { return m_page; }

    // docName names the job (the printer's queue shows it).
    virtual int StartDoc(const char* docName) = 0;
    virtual int StartPage() = 0;
    virtual int EndPage() = 0;
    virtual int EndDoc() = 0;
    virtual int AbortDoc() = 0;

    // The report's title, once its first page names it: a document that
    // becomes a file is named after it.
    void SetReportTitle(const CString& title) { m_strReportTitle = title; }
    const CString& GetReportTitle() const { return m_strReportTitle; }

protected:
    explicit CPrinterDC(const PrinterPage& page);

private:
    PrinterPage m_page;
    CString m_strReportTitle;
};
