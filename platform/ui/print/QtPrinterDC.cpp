/*
 * Runs print jobs on a Qt paged device, either a desktop printer or a PDF writer. The Create
 * functions set up the device, PageOf turns its layout into page measures, and CQtPrinterDC drives
 * one QPainter from StartDoc to EndDoc or AbortDoc. Drawing reaches that painter through
 * CPainterSink. The two subclasses own their device and supply what differs through NameDocument,
 * Finish and Abort; a PDF grows in a memory buffer and becomes a file only in Finish.
 */
#include "platform/ui/print/QtPrinterDC.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

#include "platform/base/Time.h"
#include "platform/ui/print/PrintDestination.h"

namespace {

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

PrinterPage PageOf(const QPageLayout& layout)
{
    const QRect full = layout.fullRectPixels(kPrinterDpi);
    const QRect paint = layout.paintRectPixels(kPrinterDpi);
    PrinterPage page;
    page.paperWidth = full.width();
    page.paperHeight = full.height();
    // The offset runs from the paper's corner to the printable corner: a quarter-inch margin at
    // 600 dpi gives 150. With no margins it is 0, and the printable area is the whole sheet, 5100
    // by 6600 for Letter.
    page.offsetX = paint.left() - full.left();
    page.offsetY = paint.top() - full.top();
    page.width = paint.width();
    page.height = paint.height();
    return page;
}

// Draws on the painter of a paged device, whose origin is the printable
// area's top-left corner.
class CPainterSink : public CDrawSink {
public:
    CPainterSink(QPainter* painter, const QRect& bounds) : m_painter(painter), m_bounds(bounds) {}

    QRect Bounds() const override { return m_bounds; }

    void Text(const QPoint& topLeft, const QString& text, const CFont& font, COLORREF color,
              const QRegion& clip) override
    {
        // The glyphs go where the DC's measuring put them: laid out with
        // the font as the DC measured it, not again for the printer.
        QTextLayout layout(text, font.GetQFont());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Room for every character on the one line keeps the text from being wrapped.
        line.setNumColumns(static_cast<int>(text.size()));
        layout.endLayout();
        Clip(clip);
        m_painter->setPen(ToQColor(color));
        for (const QGlyphRun& run : layout.glyphRuns())
            m_painter->drawGlyphRun(QPointF(topLeft), run);
    }

    void Fill(const QRect& rect, COLORREF color, const QRegion& clip) override
    {
        Clip(clip);
        m_painter->fillRect(rect, ToQColor(color));
    }

    void Frame(const QRect& rect, COLORREF color, const QRegion& clip) override
    {
        Clip(clip);
        const QColor c = ToQColor(color);
        // QRect's right and bottom name the last pixel inside, so the strips stay within the
        // rectangle: at (10, 10) with size 5 by 4, the right strip is at x 14 and the bottom one
        // at y 13.
        m_painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), c);
        m_painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), c);
        m_painter->fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), c);
        m_painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), c);
    }

    void Line(const QPoint& from, const QPoint& to, int width, COLORREF color, const QRegion& clip) override
    {
        Clip(clip);
        const int half = (width - 1) / 2;
        if (from.y() == to.y() || from.x() == to.x()) {
            // The pixels the screen's square pen covers: every point but
            // the last, each the centre of a square of the pen's width.
            const QPoint step(to.x() > from.x()   ? 1
                              : to.x() < from.x() ? -1
                                                  : 0,
                              to.y() > from.y()   ? 1
                              : to.y() < from.y() ? -1
                                                  : 0);
            const QPoint last = to - step;
            // From (10, 20) to (15, 20) with width 3, last is (14, 20) and half is 1, so x 9 to 15
            // and y 19 to 21 are filled. An even width puts the extra pixel right and below: width
            // 4 reaches 1 pixel before the point and 2 after. Equal points give a zero step and a
            // single square.
            const QRect covered =
                QRect(from, last).normalized().adjusted(-half, -half, width - 1 - half, width - 1 - half);
            m_painter->fillRect(covered, ToQColor(color));
            return;
        }
        m_painter->setPen(QPen(ToQColor(color), width, Qt::SolidLine, Qt::SquareCap));
        m_painter->drawLine(from, to);
    }

private:
    void Clip(const QRegion& clip)
    {
        // Each drawing call sets its own clip, so none carries over from the call before. A clip
        // of exactly the whole page needs no clipping.
        if (clip == QRegion(m_bounds))
            m_painter->setClipping(false);
        else
            m_painter->setClipRegion(clip);
    }

    QPainter* m_painter;
    QRect m_bounds;
};

// A job on a paged device (a printer or a PDF writer).
class CQtPrinterDC : public CPrinterDC {
public:
    // The device is only pointed to, not owned. m_painter is declared before m_sink, so it exists
    // when the sink takes its address.
    CQtPrinterDC(QPagedPaintDevice* device, const PrinterPage& page)
        : CPrinterDC(page), m_device(device), m_sink(&m_painter, QRect(0, 0, page.width, page.height))
    {
        AttachSink(&m_sink);
    }

    ~CQtPrinterDC() override
    {
        if (m_painter.isActive())
            m_painter.end();
    }

    int StartDoc(const char* docName) override
    {
        // A second StartDoc during a running job fails and leaves that job as it was.
        if (m_painter.isActive())
            return -1;
        m_strDocName = docName ? docName : "";
        // begin starts the job on the device, so the name has to be set before it.
        NameDocument(m_strDocName);
        if (!m_painter.begin(m_device))
            return -1;
        return 1;
    }

    int StartPage() override
    {
        if (!m_painter.isActive())
            return -1;
        // The device starts with its first page.
        if (m_nPages > 0 && !m_device->newPage())
            return -1;
        // Counted only once the page exists: at 0 StartPage uses the device's own first page, from
        // 1 on it asks for a new one.
        ++m_nPages;
        return 1;
    }

    // The page change waits for the next StartPage, so no blank page follows the last one.
    int EndPage() override { return m_painter.isActive() ? 1 : -1; }

    int EndDoc() override
    {
        // Ending the painter completes the document. For a PDF, only then does the buffer hold the
        // whole file that Finish writes.
        if (!m_painter.isActive() || !m_painter.end())
            return -1;
        return Finish() ? 1 : -1;
    }

    int AbortDoc() override
    {
        // The device is told to abort while the painter is still active. Finish is not called, so
        // an aborted PDF job leaves no file.
        Abort();
        if (m_painter.isActive())
            m_painter.end();
        return 1;
    }

protected:
    virtual void NameDocument(const CString&) {}
    virtual bool Finish() { return true; }
    virtual void Abort() {}

    const CString& DocName() const { return m_strDocName; }

private:
    QPagedPaintDevice* m_device;
    QPainter m_painter;
    CPainterSink m_sink;
    CString m_strDocName;
    int m_nPages = 0;
};

class CDesktopPrinterDC : public CQtPrinterDC {
public:
    // The base class is initialised before m_printer, so it reads the pointer and the layout
    // before the move empties the argument.
    explicit CDesktopPrinterDC(std::unique_ptr<QPrinter> printer)
        : CQtPrinterDC(printer.get(), PageOf(printer->pageLayout())), m_printer(std::move(printer))
    {
    }

protected:
    void NameDocument(const CString& name) override { m_printer->setDocName(QString::fromLatin1(name.GetString())); }
    void Abort() override { m_printer->abort(); }

private:
    std::unique_ptr<QPrinter> m_printer;
};

std::unique_ptr<QPdfWriter> MakePdfWriter(QBuffer* buffer)
{
    auto writer = std::make_unique<QPdfWriter>(buffer);
    // Must be the resolution PageOf measures with, or the page's pixels and the painter's units
    // would differ.
    writer->setResolution(kPrinterDpi);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer->setCreator(QStringLiteral("Vocatrix"));
    return writer;
}

// The PDF is made in memory and written into the folder at the end, when
// the report's title names it.
class CPdfPrinterDC : public CQtPrinterDC {
public:
    // The base reads the writer before the moves below. m_buffer is declared ahead of m_writer, so
    // the writer is destroyed before the buffer it writes to.
    CPdfPrinterDC(const std::string& folder, std::unique_ptr<QBuffer> buffer, std::unique_ptr<QPdfWriter> writer)
        : CQtPrinterDC(writer.get(), PageOf(writer->pageLayout())),
          m_folder(QString::fromStdString(folder)),
          m_buffer(std::move(buffer)),
          m_writer(std::move(writer))
    {
    }

protected:
    void NameDocument(const CString& name) override { m_writer->setTitle(QString::fromLatin1(name.GetString())); }

    bool Finish() override
    {
        // A title set during the job goes before the name given to StartDoc.
        const CString title = GetReportTitle().IsEmpty() ? DocName() : GetReportTitle();
        const std::string name =
            PdfFileName(title.GetString(), static_cast<long long>(CTime::GetCurrentTime().GetTime()));
        const QDir dir(m_folder);
        if (!dir.exists())
            return false;
        // PdfFileName ends its result in ".pdf"; cutting those 4 characters leaves room for a
        // number.
        const QString base = QString::fromStdString(name).chopped(4);
        // Tries the plain name, then "_2" up to "_99"; when all 99 are taken, the job fails.
        for (int n = 1; n < 100; ++n) {
            const QString fileName = n == 1 ? base + ".pdf" : base + QStringLiteral("_%1.pdf").arg(n);
            QFile file(dir.filePath(fileName));
            // NewOnly makes open fail on an existing file, so an earlier report is never
            // overwritten. A taken name leads to the next number; another failure, such as a
            // folder that may not be written to, ends the job.
            if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                if (file.exists())
                    continue;
                return false;
            }
            const QByteArray& bytes = m_buffer->data();
            // write may only fill QFile's own buffer, so a full disk can first show at the flush.
            // A file that was not written whole is removed.
            const bool written = file.write(bytes) == bytes.size() && file.flush();
            file.close();
            if (!written)
                file.remove();
            return written;
        }
        return false;
    }

private:
    QString m_folder;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
};

}   // namespace

std::unique_ptr<CPrinterDC> CreateDesktopPrinterDC(const QPrinterInfo& info)
{
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid())
        return nullptr;
    printer->setResolution(kPrinterDpi);
    // The painter's origin is then the printable area's corner, as the sink expects. This and the
    // resolution must be set before the DC is made, because its constructor reads the layout.
    printer->setFullPage(false);
    return std::make_unique<CDesktopPrinterDC>(std::move(printer));
}

std::unique_ptr<CPrinterDC> CreatePdfPrinterDC(const std::string& folder)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::WriteOnly);
    auto writer = MakePdfWriter(buffer.get());
    // Moving the unique_ptr leaves the QBuffer at its address, so the writer's pointer to it stays
    // valid.
    return std::make_unique<CPdfPrinterDC>(folder, std::move(buffer), std::move(writer));
}
