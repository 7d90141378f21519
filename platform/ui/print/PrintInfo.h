#pragma once
// CPrintInfo: what the framework's print loop (CView's print command) and
// the printing view tell each other about one print job.
#include <memory>

#include "platform/base/Rect.h"
#include "platform/base/Types.h"

class CPrinterDC;

class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    // The pages the loop may print. The last page is not known until the
    // view sets it; the loop then goes on while the view's OnPrepareDC
    // leaves m_bContinuePrinting set.
    static constexpr UINT kUnknownMaxPage = 0xFFFF;
    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }

    // Set while DoPreparePrinting runs: the job goes to the default printer
    // without asking which (the program shows no print dialog at all).
    BOOL m_bPreview = FALSE;
    // Cleared by the view's OnPrepareDC to end the job before this page.
    BOOL m_bContinuePrinting = TRUE;
    // The page being printed, counted from 1.
    UINT m_nCurPage = 1;
    // The printable area in device pixels, set before each OnPrint.
    CRect m_rectDraw;

    // The printer DoPreparePrinting prepared; null until then.
    CPrinterDC* GetPrinter() const { return m_pPrinter.get(); }
    void SetPrinter(std::unique_ptr<CPrinterDC> printer);
    std::unique_ptr<CPrinterDC> TakePrinter();

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = kUnknownMaxPage;
    std::unique_ptr<CPrinterDC> m_pPrinter;
};
