#pragma once
// CReportPrinter: what the program's printed reports share. A printing
// view holds one; for each print job BeginPrinting makes the three fonts
// on the printer and measures the line height, then page by page the view
// takes the body's rectangle (GetPageRect), prints the header and footer
// and the body with the text, rule and line helpers below, and SetDone
// ends the job (the view's OnPrepareDC stops the loop on the done flag);
// DeleteFonts ends it.
//
// Everything is in the printer's device pixels. Line amounts are multiples
// of the line height, truncated; PrintText, GetTextSize, DrawText and the
// rules put the DC's font or pen back themselves, SelectFont leaves its
// font selected until RestoreFont.
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/Size.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/ui/draw/Font.h"

class CDC;
class CGdiObject;
class CPrintInfo;

class CReportPrinter {
public:
    // Font kinds.
    enum : int { FONT_NORMAL = 0, FONT_BOLD = 1, FONT_TITLE = 2 };
    // The line height's upper bound, in device pixels.
    static constexpr int kMaxLineHeight = 106;

    CReportPrinter();
    virtual ~CReportPrinter();
    CReportPrinter(const CReportPrinter&) = delete;
    CReportPrinter& operator=(const CReportPrinter&) = delete;

    // Keeps the DC for the job, clears the done flag, makes the fonts,
    // selects the normal one (the font it replaced becomes the saved font)
    // and measures the line height and average character width with it.
    void BeginPrinting(CDC* dc, CPrintInfo* info);
    // The body's rectangle: a quarter inch from the paper's left edge and
    // an eighth of an inch from its top as far as the printable area
    // allows, ending one line above the footer line, which it sets.
    void GetPageRect(CDC* dc, CRect* rect);
    // The user, the title, "Vocatrix" and today's date, a rule under them;
    // moves page->top below the header.
    void PrintHeader(CRect* page, const char* title);
    // "page N" centred on the footer line.
    void PrintFooter(CRect* page, CPrintInfo* info);

    void PrintText(int x, int y, const char* text, int fontKind);
    CSize GetTextSize(const char* text, int fontKind);
    void PrintCentered(const char* text, int fontKind, const CRect& rect);
    // The label in bold at the point, the value (cut before its first
    // "...") in the normal font after it.
    void PrintLabelValue(const CPoint& point, const char* label, const char* value);
    // The system's DrawText in the normal font; the height it reports.
    int DrawText(const char* text, CRect* rect, UINT format);
    void DrawHorzRule(int x1, int x2, int y);
    void DrawVertRule(int x, int y1, int y2);

    void SelectFont(int fontKind);
    void RestoreFont();
    CFont* GetFont(int fontKind);
    // Deletes the fonts' GDI objects; the font objects can be made again.
    void DeleteFonts();

    int InchesToPixels(float inches) const;
    int LinesDown(int y, float lines) const;
    // TRUE when a block of lines (and extra pixels) starting at page->top
    // no longer fits above page->bottom (ending exactly on it counts as
    // not fitting).
    BOOL IsPageFull(const CRect* page, float lines, int extraPixels) const;
    void SetDone() { m_bDone = TRUE; }

    BOOL IsDone() const { return m_bDone; }
    int GetLineHeight() const { return m_nLineHeight; }
    int GetAveCharWidth() const { return m_nAveCharWidth; }
    int GetHorzRes() const { return m_nHorzRes; }
    int GetFooterLine() const { return m_nFooterLine; }
    CDC* GetDC() const { return m_pDC; }

    // The line height for a font's character height plus external leading:
    // 1.125 times it, truncated, at most kMaxLineHeight.
    static int LineHeightFor(int heightWithLeading);

private:
    void DrawRule(int x1, int y1, int x2, int y2);

    int m_nLineHeight = 0;
    int m_nAveCharWidth = 0;
    int m_nHorzRes = 0;
    BOOL m_bDone = FALSE;
    CFont m_NormalFont;
    CFont m_BoldFont;
    CFont m_TitleFont;
    CDC* m_pDC = nullptr;
    CGdiObject* m_pSavedFont = nullptr;
    int m_nFooterLine = 0;
};
