/*
 * Gives printed reports their fonts, measures and drawing helpers on one device context.
 * BeginPrinting must come first: it stores the DC and sets the line height and resolution that the
 * page rectangle, header and line helpers calculate with. GetPageRect then sets the footer line
 * that PrintFooter prints on, and PrintHeader moves the top of the same rectangle down to where
 * the body starts. The text helpers do nothing without a DC or with an unknown font kind.
 */
#include "framework/ReportPrinter.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/AccountDoc.h"
#include "framework/CurrentAccount.h"
#include "platform/base/Time.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/Pen.h"
#include "platform/ui/print/PrintInfo.h"
#include "platform/ui/print/PrinterDC.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

namespace {

constexpr const char kAppName[] = "Vocatrix";
constexpr int kRuleWidth = 3;

// points x dpi / 72, rounded to the nearest as the system's MulDiv does.
int PointsToPixels(int points, int dpi) { return (points * dpi + 36) / 72; }

}   // namespace

CReportPrinter::CReportPrinter() = default;

CReportPrinter::~CReportPrinter()
{
    m_NormalFont.DeleteObject();
    m_BoldFont.DeleteObject();
    m_TitleFont.DeleteObject();
}

int CReportPrinter::LineHeightFor(int heightWithLeading)
{
    // For example 50 gives 56.25, cut to 56, while 100 gives 112 and is held at 106.
    const int height = static_cast<int>(heightWithLeading * 1.125);
    return height >= kMaxLineHeight ? kMaxLineHeight : height;
}

void CReportPrinter::BeginPrinting(CDC* dc, CPrintInfo*)
{
    m_pDC = dc;
    m_bDone = FALSE;
    const int dpiY = dc->GetDeviceCaps(LOGPIXELSY);
    // A negative height asks for the character height without internal leading. At 600 dpi, 10
    // points give (6000 + 36) / 72 = 83 pixels.
    const int normal = -PointsToPixels(10, dpiY);
    const int title = -PointsToPixels(12, dpiY);
    const BYTE pitch = static_cast<BYTE>(VARIABLE_PITCH) | static_cast<BYTE>(FF_SWISS);
    // Frees the fonts of an earlier job, so the same objects can be created again for this
    // printer's resolution.
    m_NormalFont.DeleteObject();
    m_BoldFont.DeleteObject();
    m_TitleFont.DeleteObject();
    m_NormalFont.CreateFont(normal, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, pitch, "Arial");
    m_BoldFont.CreateFont(normal, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, pitch, "Arial");
    m_TitleFont.CreateFont(title, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, pitch, "Arial");
    // Cleared so that RestoreFont cannot select a font saved during an earlier job.
    m_pSavedFont = nullptr;
    SelectFont(FONT_NORMAL);

    // The metrics are those of the normal font selected just above, so that order matters.
    TEXTMETRIC tm{};
    dc->GetTextMetrics(&tm);
    m_nLineHeight = LineHeightFor(tm.tmHeight + tm.tmExternalLeading);
    m_nAveCharWidth = tm.tmAveCharWidth;
    // Holds the horizontal dots per inch, which InchesToPixels multiplies by, and not the page
    // width.
    m_nHorzRes = dc->GetDeviceCaps(LOGPIXELSX);
}

void CReportPrinter::GetPageRect(CDC* dc, CRect* rect)
{
    const int dpiX = dc->GetDeviceCaps(LOGPIXELSX);
    const int dpiY = dc->GetDeviceCaps(LOGPIXELSY);
    // The DC's origin is the corner of the printable area, so the unprintable offset comes off the
    // margin. At 600 dpi a quarter inch is 150: an offset of 100 leaves 50, and one of 200 leaves
    // 0.
    rect->left = std::max(0, static_cast<int>(dpiX * 0.25) - dc->GetDeviceCaps(PHYSICALOFFSETX));
    rect->top = std::max(0, static_cast<int>(dpiY * 0.125) - dc->GetDeviceCaps(PHYSICALOFFSETY));
    rect->right = std::min(dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(PHYSICALWIDTH) - rect->left);
    rect->bottom = std::min(dc->GetDeviceCaps(VERTRES), dc->GetDeviceCaps(PHYSICALHEIGHT) - rect->top);

    TEXTMETRIC tm{};
    dc->GetTextMetrics(&tm);
    // Measured with the font the DC holds at this moment. With a bottom of 6500, a text height of
    // 90 and a line height of 101, the footer is at 6410 and the body ends at 6309.
    m_nFooterLine = rect->bottom - (tm.tmHeight + tm.tmExternalLeading);
    rect->bottom = m_nFooterLine - m_nLineHeight;
}

void CReportPrinter::PrintHeader(CRect* page, const char* title)
{
    // A report that becomes a file is named after its title.
    if (auto* printer = dynamic_cast<CPrinterDC*>(m_pDC); printer && printer->GetReportTitle().IsEmpty())
        printer->SetReportTitle(title);

    // The header takes 2 + 1.25 + 2 line heights in all: at a line height of 100, page->top ends
    // 525 pixels lower.
    page->top += 2 * m_nLineHeight;
    const CAccountDoc* account = GetCurrentAccount();
    CString left;
    left.Format("%s      %s", account ? account->m_strUserName.GetString() : "", title ? title : "");
    PrintText(page->left, page->top, left, FONT_NORMAL);

    const CTime now = CTime::GetCurrentTime();
    CString right;
    right.Format("%s     %d/%d/%02d", kAppName, now.GetMonth(), now.GetDay(), now.GetYear() % 100);
    // Measured in the font it is printed in, so the text ends exactly at the right edge.
    PrintText(page->right - GetTextSize(right, FONT_NORMAL).cx, page->top, right, FONT_NORMAL);

    page->top += m_nLineHeight + m_nLineHeight / 4;
    DrawHorzRule(page->left, page->right, page->top);
    page->top += 2 * m_nLineHeight;
}

void CReportPrinter::PrintFooter(CRect* page, CPrintInfo* info)
{
    CString text;
    text.Format("page %d", info ? static_cast<int>(info->m_nCurPage) : 0);
    // The rectangle has no height because PrintCentered uses only its left edge, width and top.
    const CRect line(page->left, m_nFooterLine, page->right, m_nFooterLine);
    PrintCentered(text, FONT_NORMAL, line);
}

void CReportPrinter::PrintText(int x, int y, const char* text, int fontKind)
{
    CFont* font = GetFont(fontKind);
    if (!m_pDC || !font || !text)
        return;
    CFont* old = m_pDC->SelectObject(font);
    m_pDC->TextOut(x, y, text, static_cast<int>(std::strlen(text)));
    if (old)
        m_pDC->SelectObject(old);
}

CSize CReportPrinter::GetTextSize(const char* text, int fontKind)
{
    CFont* font = GetFont(fontKind);
    if (!m_pDC || !font || !text)
        return CSize();
    CFont* old = m_pDC->SelectObject(font);
    const CSize size = m_pDC->GetTextExtent(text, static_cast<int>(std::strlen(text)));
    if (old)
        m_pDC->SelectObject(old);
    return size;
}

void CReportPrinter::PrintCentered(const char* text, int fontKind, const CRect& rect)
{
    const int width = GetTextSize(text, fontKind).cx;
    // With left 50, width 1000 and a text 201 wide, it starts at 50 + 500 - 100 = 450. Text wider
    // than the rectangle sticks out on both sides.
    PrintText(rect.left + rect.Width() / 2 - width / 2, rect.top, text, fontKind);
}

void CReportPrinter::PrintLabelValue(const CPoint& point, const char* label, const char* value)
{
    PrintText(point.x, point.y, label, FONT_BOLD);
    // StripEllipsis works on the buffer it is given, so the caller's text is copied first; a null
    // value prints as empty.
    std::string copy(value ? value : "");
    StripEllipsis(copy.data());
    const int x = point.x + GetTextSize(label, FONT_BOLD).cx + InchesToPixels(0.08f);
    PrintText(x, point.y, copy.c_str(), FONT_NORMAL);
}

int CReportPrinter::DrawText(const char* text, CRect* rect, UINT format)
{
    if (!m_pDC || !text || !rect)
        return 0;
    CFont* old = m_pDC->SelectObject(&m_NormalFont);
    const int height = m_pDC->DrawText(text, static_cast<int>(std::strlen(text)), rect, format);
    if (old)
        m_pDC->SelectObject(old);
    return height;
}

void CReportPrinter::DrawHorzRule(int x1, int x2, int y) { DrawRule(x1, y, x2, y); }

void CReportPrinter::DrawVertRule(int x, int y1, int y2) { DrawRule(x, y1, x, y2); }

void CReportPrinter::DrawRule(int x1, int y1, int x2, int y2)
{
    if (!m_pDC)
        return;
    CPen pen(PS_SOLID, kRuleWidth, g_StockColors[SC_BLACK]);
    CPen* old = m_pDC->SelectObject(&pen);
    m_pDC->MoveTo(x1, y1);
    m_pDC->LineTo(x2, y2);
    // The pen is destroyed on return, so it must leave the DC before that.
    if (old)
        m_pDC->SelectObject(old);
}

void CReportPrinter::SelectFont(int fontKind)
{
    CFont* font = GetFont(fontKind);
    if (!m_pDC || !font)
        return;
    // Only the font replaced last is kept: a second call without RestoreFont in between saves the
    // report font that the first call selected.
    if (CFont* old = m_pDC->SelectObject(font))
        m_pSavedFont = old;
}

void CReportPrinter::RestoreFont()
{
    if (m_pDC && m_pSavedFont)
        m_pDC->SelectObject(m_pSavedFont);
    m_pSavedFont = nullptr;
}

CFont* CReportPrinter::GetFont(int fontKind)
{
    switch (fontKind) {
    case FONT_NORMAL: return &m_NormalFont;
    case FONT_BOLD: return &m_BoldFont;
    case FONT_TITLE: return &m_TitleFont;
    default: return nullptr;
    }
}

void CReportPrinter::DeleteFonts()
{
    // The DC must not keep a font that goes.
    RestoreFont();
    if (m_pDC) {
        // After repeated SelectFont calls the restored font can itself be one of the three, so a
        // stock font takes its place before they are deleted.
        const CFont* current = m_pDC->GetCurrentFont();
        if (current == &m_NormalFont || current == &m_BoldFont || current == &m_TitleFont)
            m_pDC->SelectStockObject(SYSTEM_FONT);
    }
    m_NormalFont.DeleteObject();
    m_BoldFont.DeleteObject();
    m_TitleFont.DeleteObject();
}

int CReportPrinter::InchesToPixels(float inches) const { return static_cast<int>(m_nHorzRes * inches); }

// At a line height of 101, 1.5 lines are 151.5 and move y down by 151.
int CReportPrinter::LinesDown(int y, float lines) const { return y + static_cast<int>(m_nLineHeight * lines); }

BOOL CReportPrinter::IsPageFull(const CRect* page, float lines, int extraPixels) const
{
    // With top 900, line height 100, two lines and no extra pixels, the block ends at 1100, so a
    // bottom of 1100 already counts as full.
    return static_cast<double>(page->top) + static_cast<double>(m_nLineHeight) * lines + extraPixels >=
                   static_cast<double>(page->bottom)
               ? TRUE
               : FALSE;
}
