/*
 * Records what a report draws to its printer as lists of texts, lines and rectangles that a test
 * can read back. The DC hands its drawing calls to the attached sink, which appends each one to
 * the job's current page. StartPage opens that page, and EndDoc or AbortDoc marks how the job
 * finished. CRecordedPrinting makes the program's print jobs use such a DC by installing a printer
 * factory.
 */
#include "platform/ui/harness/RecordingPrinterDC.h"

#include <QFontMetrics>
#include <cstring>
#include <string>

#include "platform/base/Cp1252.h"
#include "platform/ui/print/PrintDestination.h"

namespace harness {

namespace {

// QRect::right() is left + width - 1, while CRect's right edge lies just outside: QRect(10, 20, 5,
// 3) becomes CRect(10, 20, 15, 23).
CRect FromQ(const QRect& r) { return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }

}   // namespace

// The clip region passed with each call is ignored, so drawing that would be clipped away is
// recorded as well.
class CRecordingPrinterDC::Sink : public CDrawSink {
public:
    Sink(CRecordingPrinterDC* dc, const QRect& bounds) : m_dc(dc), m_bounds(bounds) {}

    QRect Bounds() const override { return m_bounds; }

    void Text(const QPoint& topLeft, const QString& text, const CFont& font, COLORREF color, const QRegion&) override
    {
        LOGFONT lf{};
        font.GetLogFont(&lf);
        PrintedText t;
        t.topLeft = CPoint(topLeft.x(), topLeft.y());
        t.text = Utf8ToCp1252(text.toStdString()).c_str();
        t.face = lf.lfFaceName;
        t.height = lf.lfHeight;
        t.weight = lf.lfWeight;
        t.color = color;
        t.width = QFontMetrics(font.GetQFont()).horizontalAdvance(text);
        m_dc->CurrentPage().texts.push_back(t);
    }

    void Fill(const QRect& rect, COLORREF color, const QRegion&) override
    {
        m_dc->CurrentPage().fills.push_back(PrintedRect{FromQ(rect), color});
    }

    void Frame(const QRect& rect, COLORREF color, const QRegion&) override
    {
        m_dc->CurrentPage().frames.push_back(PrintedRect{FromQ(rect), color});
    }

    void Line(const QPoint& from, const QPoint& to, int width, COLORREF color, const QRegion&) override
    {
        m_dc->CurrentPage().lines.push_back(
            PrintedLine{CPoint(from.x(), from.y()), CPoint(to.x(), to.y()), width, color});
    }

private:
    CRecordingPrinterDC* m_dc;
    QRect m_bounds;
};

// The match is case-sensitive, and the answered pointer is good only until another text is added
// to the page.
const PrintedText* PrintedPage::FindText(const char* substring) const
{
    for (const PrintedText& t : texts)
        if (std::strstr(t.text.GetString(), substring))
            return &t;
    return nullptr;
}

CString PrintedPage::AllText() const
{
    CString all;
    for (const PrintedText& t : texts) {
        all += t.text;
        all += "\n";
    }
    return all;
}

std::vector<PrintedRect> PrintedPage::FillsOf(COLORREF color) const
{
    std::vector<PrintedRect> result;
    for (const PrintedRect& r : fills)
        if (r.color == color)
            result.push_back(r);
    return result;
}

PrinterPage LetterLaserPage()
{
    PrinterPage page;
    page.dpi = kPrinterDpi;
    page.paperWidth = 5100;
    page.paperHeight = 6600;
    page.offsetX = 100;
    page.offsetY = 100;
    // The 100-pixel margins come off both sides: 5100 - 200 and 6600 - 200.
    page.width = 4900;
    page.height = 6400;
    return page;
}

CRecordingPrinterDC::CRecordingPrinterDC(PrintJob* job, const PrinterPage& page)
    : CPrinterDC(page), m_pJob(job ? job : &m_ownJob), m_pSink(new Sink(this, QRect(0, 0, page.width, page.height)))
{
    AttachSink(m_pSink);
}

CRecordingPrinterDC::~CRecordingPrinterDC()
{
    // The sink is detached first so that the base destructor, which runs later, is not left with a
    // deleted one.
    AttachSink(nullptr);
    delete m_pSink;
}

int CRecordingPrinterDC::StartDoc(const char* docName)
{
    m_pJob->docName = docName ? docName : "";
    return 1;
}

int CRecordingPrinterDC::StartPage()
{
    m_pJob->pages.emplace_back();
    m_bInPage = true;
    return 1;
}

int CRecordingPrinterDC::EndPage()
{
    m_bInPage = false;
    return 1;
}

int CRecordingPrinterDC::EndDoc()
{
    m_pJob->reportTitle = GetReportTitle();
    m_pJob->ended = true;
    return 1;
}

int CRecordingPrinterDC::AbortDoc()
{
    m_pJob->reportTitle = GetReportTitle();
    m_pJob->aborted = true;
    return 1;
}

// Drawing after EndPage opens a new page as well. The reference lasts only until the next page is
// added, since the vector may move its pages.
PrintedPage& CRecordingPrinterDC::CurrentPage()
{
    if (!m_bInPage || m_pJob->pages.empty()) {
        m_pJob->pages.emplace_back();
        m_bInPage = true;
    }
    return m_pJob->pages.back();
}

CRecordedPrinting::CRecordedPrinting(const PrinterPage& page)
{
    // Each DC keeps a pointer to its job; a deque leaves earlier jobs in place when emplace_back
    // adds one, where a vector could move them.
    SetPrinterFactory([this, page]() -> std::unique_ptr<CPrinterDC> {
        return std::make_unique<CRecordingPrinterDC>(&m_jobs.emplace_back(), page);
    });
}

CRecordedPrinting::~CRecordedPrinting() { SetPrinterFactory(nullptr); }

}   // namespace harness
