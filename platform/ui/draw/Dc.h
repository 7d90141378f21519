#pragma once
// CDC: a device context over a software raster. The pixels are a 32-bit
// image (0x00RRGGBB per pixel): the bitmap selected into a memory DC, or a
// surface a derived DC attaches (a window DC draws into an image of its
// client area and hands it to the widget's painter when it ends). All
// drawing goes through the same code, so GDI's pixel rules hold everywhere:
// rectangles leave out their right column and bottom row, lines leave out
// their last point, pattern brushes align to the device's pixel grid, and
// the ternary raster operations combine pattern, source and destination
// bit by bit.
//
// Coordinates are logical (MM_TEXT): device = logical - window origin +
// viewport origin. Clip regions are in device coordinates. Text is the
// program's Windows-1252 and is converted at the drawing call.
//
// Every DC is a device of the display, which is a 32-bit device without a
// palette: GetDeviceCaps answers BITSPIXEL 32, RASTERCAPS without
// RC_PALETTE, NUMCOLORS -1 and SIZEPALETTE 0, a selected palette changes
// no colour and realizing it changes no entry. A memory DC with an 8-bit
// DIB section selected draws into the section's indexes (see Bitmap.h).
//
// A printer DC has no raster: it attaches a drawing sink (CDrawSink) and
// answers its own device capabilities. The DC still lays out text, tabs,
// word breaks and alignment itself and measures with the same fonts, so
// what a report measures is what reaches the page; the sink only gets the
// finished pieces (text runs, filled and framed rectangles, pen lines) in
// device coordinates.
#include <QImage>
#include <QRegion>
#include <utility>
#include <vector>

#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/Size.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Brush.h"
#include "platform/ui/draw/Font.h"
#include "platform/ui/draw/Palette.h"
#include "platform/ui/draw/Pen.h"
#include "platform/ui/draw/Rgn.h"

class CDC;
using HDC = CDC*;

// Background modes.
enum : int { TRANSPARENT = 1, OPAQUE = 2 };

// Ternary raster operations: the high word's low byte is the result for
// each combination of pattern (bit 2), source (bit 1) and destination
// (bit 0) bits.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// DrawEdge borders and sides.
enum : UINT {
    BDR_RAISEDOUTER = 0x0001,
    BDR_SUNKENOUTER = 0x0002,
    BDR_RAISEDINNER = 0x0004,
    BDR_SUNKENINNER = 0x0008,
    BDR_OUTER = 0x0003,
    BDR_INNER = 0x000C,
    EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
    EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
    EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
    EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,
    BF_LEFT = 0x0001,
    BF_TOP = 0x0002,
    BF_RIGHT = 0x0004,
    BF_BOTTOM = 0x0008,
    BF_TOPLEFT = BF_TOP | BF_LEFT,
    BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT,
    BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM,
    BF_MIDDLE = 0x0800,
    BF_ADJUST = 0x2000,
};

// DrawText formats.
enum : UINT {
    DT_TOP = 0x0000,
    DT_LEFT = 0x0000,
    DT_CENTER = 0x0001,
    DT_RIGHT = 0x0002,
    DT_VCENTER = 0x0004,
    DT_BOTTOM = 0x0008,
    DT_WORDBREAK = 0x0010,
    DT_SINGLELINE = 0x0020,
    DT_EXPANDTABS = 0x0040,
    DT_NOCLIP = 0x0100,
    DT_CALCRECT = 0x0400,
    DT_NOPREFIX = 0x0800,
    // With DT_WORDBREAK: a word wider than the box is broken by characters
    // (at least one a line), as a multi-line edit control breaks it, so
    // none of it is lost to the clip.
    DT_EDITCONTROL = 0x2000,
};

// Text alignment of TextOut.
enum : UINT {
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};

// GetDeviceCaps.
enum : int {
    HORZRES = 8,
    VERTRES = 10,
    BITSPIXEL = 12,
    PLANES = 14,
    NUMCOLORS = 24,
    RASTERCAPS = 38,
    LOGPIXELSX = 88,
    LOGPIXELSY = 90,
    SIZEPALETTE = 104,
    // Printers: the paper's size and the printable area's offset from the
    // paper's top-left corner, in device pixels. HORZRES and VERTRES are
    // the printable area's size.
    PHYSICALWIDTH = 110,
    PHYSICALHEIGHT = 111,
    PHYSICALOFFSETX = 112,
    PHYSICALOFFSETY = 113,
};
enum : int { RC_BITBLT = 0x0001, RC_PALETTE = 0x0100, RC_DI_BITMAP = 0x0080, RC_STRETCHBLT = 0x0800 };

struct TEXTMETRIC {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};

// What a DC without a raster draws into. Coordinates are device pixels;
// clip is what may be drawn (the page within the DC's clip region).
class CDrawSink {
public:
    virtual ~CDrawSink() = default;
    // The device area that can be drawn: the printable area.
    virtual QRect Bounds() const = 0;
    // One run of text (no tabs, no line breaks) with its cell's top-left
    // corner at topLeft, in the font and colour given.
    virtual void Text(const QPoint& topLeft, const QString& text, const CFont& font, COLORREF color,
                      const QRegion& clip) = 0;
    // A rectangle filled with one colour.
    virtual void Fill(const QRect& rect, COLORREF color, const QRegion& clip) = 0;
    // A one-pixel border just inside the rectangle.
    virtual void Frame(const QRect& rect, COLORREF color, const QRegion& clip) = 0;
    // A line from one point to the other, the end point left out, drawn
    // with a square pen of the width (its centre on the line).
    virtual void Line(const QPoint& from, const QPoint& to, int width, COLORREF color, const QRegion& clip) = 0;
};

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    static CDC* FromHandle(HDC h) { return h; }

    // A memory DC holding a 1 x 1 monochrome bitmap until a bitmap is
    // selected into it. The other DC is not needed: the display is 32 bits.
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();

    // Selecting returns the object that was selected before (null on
    // failure), for putting back.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    // Makes the region (copied, in device coordinates) the clip region;
    // the kind of the new clip region.
    int SelectObject(CRgn* region) { return SelectClipRgn(region); }
    // Any pen, brush, font or bitmap, as SelectStockObject hands them back.
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const { return m_state.pen; }
    CBrush* GetCurrentBrush() const { return m_state.brush; }
    CFont* GetCurrentFont() const { return m_state.font; }
    CBitmap* GetCurrentBitmap() const { return m_state.bitmap; }

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_state.textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_state.bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_state.bkMode; }
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const { return m_state.textAlign; }

    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(const POINT& p) { return SetViewportOrg(p.x, p.y); }
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const { return m_state.viewportOrg; }
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(const POINT& p) { return SetWindowOrg(p.x, p.y); }
    CPoint GetWindowOrg() const { return m_state.windowOrg; }
    void LPtoDP(POINT* points, int count = 1) const;
    void LPtoDP(RECT* rect) const;
    void DPtoLP(POINT* points, int count = 1) const;
    void DPtoLP(RECT* rect) const;

    // A printer DC answers its page's capabilities (see the list above).
    virtual int GetDeviceCaps(int index) const;
    // TRUE for a printer's DC.
    BOOL IsPrinting() const { return m_sink != nullptr; }

    // Palettes. Every DC starts with the default palette. Selecting returns
    // the palette selected before (null for a palette not made);
    // forceBackground is kept but changes nothing. Realizing maps no entry
    // into a system palette, so it returns 0 (entries changed).
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    UINT RealizePalette();
    CPalette* GetCurrentPalette() const { return m_state.palette; }

    // Clipping. A null region removes the clip region.
    int SelectClipRgn(CRgn* region);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const RECT* rect);
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(const RECT* rect);
    // The smallest rectangle around what can be drawn, in logical
    // coordinates; the kind of region.
    int GetClipBox(RECT* rect) const;
    BOOL PtVisible(int x, int y) const;

    // A number for RestoreDC; 0 on failure.
    int SaveDC();
    // A positive number restores that save (and drops the later ones); a
    // negative one counts back from the latest (-1 is the latest).
    BOOL RestoreDC(int savedDC);

    // Lines with the selected pen, the end point left out.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(const POINT& p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(const POINT& p) { return LineTo(p.x, p.y); }
    CPoint GetCurrentPosition() const { return m_state.position; }

    // The outline with the pen and the inside with the brush.
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(const RECT* rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    void FillRect(const RECT* rect, CBrush* brush);
    // Fills with the colour, which also becomes the background colour.
    void FillSolidRect(const RECT* rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    // A one-pixel border with the brush.
    void FrameRect(const RECT* rect, CBrush* brush);
    void InvertRect(const RECT* rect);
    BOOL FillRgn(CRgn* region, CBrush* brush);
    BOOL PaintRgn(CRgn* region) { return FillRgn(region, m_state.brush); }
    BOOL FrameRgn(CRgn* region, CBrush* brush, int width, int height);

    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    // Copies (width, height) from (srcX, srcY) of the source; the parts
    // outside the source's picture or this DC's clip are not drawn.
    BOOL BitBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, DWORD rop);

    // Borders in the system colours (SysColors.h): a raised outer edge
    // COLOR_3DLIGHT / COLOR_3DDKSHADOW, a sunken outer edge COLOR_3DSHADOW
    // / COLOR_3DHILIGHT, a raised inner edge COLOR_3DHILIGHT /
    // COLOR_3DSHADOW, a sunken inner edge COLOR_3DDKSHADOW / COLOR_3DLIGHT
    // (top-left / bottom-right); BF_MIDDLE fills with COLOR_3DFACE.
    BOOL DrawEdge(RECT* rect, UINT edge, UINT flags);

    // Device-independent pixels (1, 4, 8 or 24 bits, uncompressed, rows
    // padded to 4 bytes) drawn into (x, y, width, height), stretched or
    // shrunk by the nearest pixel. The source rectangle (srcX, srcY,
    // srcWidth, srcHeight) is measured from the picture's bottom-left corner
    // for a bottom-up DIB and from its top-left corner for a top-down one;
    // parts outside the picture are not drawn. usage DIB_PAL_COLORS reads
    // the colour table as WORD indexes into the selected palette. The rop
    // combines the pixels with the target as BitBlt does. The number of
    // scan lines drawn (srcHeight); 0 on failure (no DC, no header or bits,
    // a header that cannot be read, a negative or zero size).
    int StretchDIBits(int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight,
                      const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
    // A copy at the same size of the DIB's (srcX, srcY, width, height),
    // measured as for StretchDIBits, to (x, y). bits holds only the scan
    // lines startScan .. startScan + scanLines - 1 (counted from the bottom
    // of a bottom-up DIB, from the top of a top-down one); rows outside
    // them are not drawn. The number of
    // scan lines given (scanLines); 0 on failure.
    int SetDIBitsToDevice(int x, int y, DWORD width, DWORD height, int srcX, int srcY, UINT startScan, UINT scanLines,
                          const void* bits, const BITMAPINFO* info, UINT usage);

    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF color);

    BOOL TextOut(int x, int y, const CString& text);
    BOOL TextOut(int x, int y, const char* text, int count);
    // Text with tabs: a tab moves to the next stop after the pen, the stops
    // measured from tabOrigin. No stops: one every 8 average character
    // widths; one stop: that interval; more: those positions, and past the
    // last one the default interval again. Returns the extent drawn.
    CSize TabbedTextOut(int x, int y, const CString& text, int tabCount, const int* tabStops, int tabOrigin);
    CSize GetTabbedTextExtent(const CString& text, int tabCount, const int* tabStops) const;
    // The height of the text drawn; with DT_CALCRECT nothing is drawn and
    // rect gets the text's extent (right to the widest line, bottom to
    // the last line).
    int DrawText(const CString& text, RECT* rect, UINT format);
    int DrawText(const char* text, int count, RECT* rect, UINT format);
    CSize GetTextExtent(const CString& text) const;
    CSize GetTextExtent(const char* text, int count) const;
    CSize GetOutputTextExtent(const CString& text) const { return GetTextExtent(text); }
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

protected:
    // For DCs over a surface of their own (window and printer DCs): the
    // image they draw into, or null. The image must stay alive while it is
    // attached.
    void AttachSurface(QImage* surface);
    QImage* GetSurface() const { return m_surface; }
    // For printer DCs: the sink that receives the drawing, or null. It must
    // stay alive while it is attached; a DC has a surface or a sink.
    void AttachSink(CDrawSink* sink);

private:
    struct State {
        CPen* pen = nullptr;
        CBrush* brush = nullptr;
        CFont* font = nullptr;
        CBitmap* bitmap = nullptr;
        CPalette* palette = nullptr;
        COLORREF textColor = RGB(0, 0, 0);
        COLORREF bkColor = RGB(255, 255, 255);
        int bkMode = OPAQUE;
        UINT textAlign = TA_LEFT | TA_TOP;
        CPoint position;
        CPoint viewportOrg;
        CPoint windowOrg;
        bool hasClip = false;
        QRegion clip;   // device coordinates
    };

    QPoint ToDevice(int x, int y) const;
    QRect ToDevice(const RECT& r) const;
    // What may be drawn: the surface's bounds within the clip region.
    QRegion Drawable() const;
    // Applies a raster operation with the brush to every drawable pixel
    // of the area (device coordinates).
    void PatternFill(const QRegion& area, const CBrush* brush, DWORD rop);
    void FillDevice(const QRegion& area, const CBrush* brush) { PatternFill(area, brush, PATCOPY); }
    void SolidFill(const QRegion& area, unsigned rgb);
    void PlotPen(int x, int y, const QRegion& drawable);
    const CFont* TextFont() const;
    void DrawTextLine(int x, int top, const QString& line, const QRegion& clip);
    // Runs of text between tabs with their x offsets; the total width.
    int LayoutTabs(const QString& text, int tabCount, const int* tabStops, int originOffset,
                   std::vector<std::pair<int, QString>>* runs) const;
    void ApplyClip(const QRegion& clip);
    // A DIB section selected into this DC: its working copy refreshed over
    // the device area before drawing or reading, and the drawn area
    // written back as indexes afterwards. Nothing for other surfaces.
    void SyncFromDib(const QRect& area) const;
    void SyncToDib(const QRect& area);
    // Draws a decoded DIB area: every target pixel (device coordinates)
    // takes the colour source(tx, ty) returns, or none when it returns
    // false, combined by the rop.
    template <typename Source>
    void DrawPixels(const QRect& target, DWORD rop, Source source);

    // The surface's or the sink's area, in device pixels.
    QRect DeviceBounds() const;
    bool HasTarget() const { return m_surface || m_sink; }

    HDC m_hDC = nullptr;
    QImage* m_surface = nullptr;
    CDrawSink* m_sink = nullptr;
    CBitmap m_defaultBitmap;
    State m_state;
    std::vector<State> m_saved;
};
