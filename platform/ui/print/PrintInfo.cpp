/*
 * Hands ownership of the job's printer in and out; after TakePrinter the record holds null.
 */
#include "platform/ui/print/PrintInfo.h"

#include "platform/ui/print/PrinterDC.h"

CPrintInfo::CPrintInfo() = default;

CPrintInfo::~CPrintInfo() = default;

void CPrintInfo::SetPrinter(std::unique_ptr<CPrinterDC> printer) { m_pPrinter = std::move(printer); }

std::unique_ptr<CPrinterDC> CPrintInfo::TakePrinter() { return std::move(m_pPrinter); }
