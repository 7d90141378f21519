/*
 * Answers device queries from the page measures copied at construction and passes other indexes on
 * to CDC.
 */
#include "platform/ui/print/PrinterDC.h"

CPrinterDC::CPrinterDC(const PrinterPage& page) : m_page(page) {}

CPrinterDC::~CPrinterDC() = default;

int CPrinterDC::GetDeviceCaps(int index) const
{
    switch (index) {
    case LOGPIXELSX:
    // Both axes share one resolution, so device pixels are square.
    case LOGPIXELSY: return m_page.dpi;
    case HORZRES: return m_page.width;
    case VERTRES: return m_page.height;
    case PHYSICALWIDTH: return m_page.paperWidth;
    case PHYSICALHEIGHT: return m_page.paperHeight;
    case PHYSICALOFFSETX: return m_page.offsetX;
    case PHYSICALOFFSETY: return m_page.offsetY;
    default: return CDC::GetDeviceCaps(index);
    }
}
