/*
 * Turns drawing calls in logical coordinates into pixels of a 32-bit image or into calls on a
 * sink. A DC draws to one target at a time: a selected bitmap, an attached image or an attached
 * sink. Coordinates go through ToDevice, areas are cut to Drawable, and a few writers such as
 * SolidFill, PatternFill, DrawPixels and DrawTextLine touch the rows. If the selected bitmap is a
 * DIB section, a writer calls SyncFromDib before it works on the 32-bit copy and SyncToDib
 * afterwards. Pens, colours, origins, clip and bitmap live in m_state, which SaveDC and RestoreDC
 * copy as a whole.
 */
#include "platform/ui/draw/Dc.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/base/Cp1252.h"
#include "platform/ui/draw/DibSection.h"
#include "platform/ui/draw/FontTable.h"
#include "platform/ui/draw/SysColors.h"

namespace {

// Alpha of a stored pixel. Colours are computed as 0x00RRGGBB, so the writers add it back with
// each store.
constexpr unsigned kOpaque = 0xFF000000u;

unsigned SysRgb(int index) { return ColorToRgb(GetSysColor(index)); }

// Combines pattern, source and destination bit by bit. Bits 16 to 23 of rop are a truth table: the
// result for bits p, s and d is table bit 4p + 2s + d. The three cases ahead of the loop are
// shortcuts that give what the loop would.
unsigned Rop3(DWORD rop, unsigned p, unsigned s, unsigned d)
{
    const unsigned code = (rop >> 16) & 0xFFu;
    switch (code) {
    case 0xF0: return p;
    case 0xCC: return s;
    case 0x88: return s & d;
    default: break;
    }
    // Each set table bit adds one combination of inputs. DSTINVERT has code 0x55, so bits 0, 2, 4
    // and 6 are set, which are the four combinations with d = 0, and the result is ~d. The
    // complements also set the top byte, hence the final mask.
    unsigned r = 0;
    for (unsigned i = 0; i < 8; ++i)
        if (code & (1u << i))
            r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    return r & 0xFFFFFFu;
}

// Whether the result depends on the pattern / the source.
bool UsesPattern(DWORD rop)
{
    // The table's upper half holds the results for p = 1 and the lower half those for p = 0; the
    // pattern matters only if they differ. 0xCC has C in both halves and ignores it, 0xF0 does
    // not.
    const unsigned code = (rop >> 16) & 0xFFu;
    return ((code >> 4) ^ code) & 0x0Fu;
}

bool UsesSource(DWORD rop)
{
    // Compares each result for s = 1 with its partner for s = 0, two bits lower; 0x33 picks the s
    // = 0 places. 0x55 gives 0, 0xCC gives 0x33.
    const unsigned code = (rop >> 16) & 0xFFu;
    return ((code >> 2) ^ code) & 0x33u;
}

QString ToQString(const char* text, int count)
{
    if (!text)
        return QString();
    // A negative count means the text ends at its null character. The count is in Cp1252 bytes, so
    // it has to be applied before the conversion, where one byte can become several.
    const std::size_t n = count < 0 ? std::strlen(text) : static_cast<std::size_t>(count);
    return QString::fromStdString(Cp1252ToUtf8(std::string_view(text, n)));
}

// Treats the row as 32-bit pixels, so the image must have a 32-bit format. The non-const scanLine
// also detaches the image from copies that share its data, so those keep their old pixels.
QRgb* Row(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }

COLORREF RgbToColor(unsigned rgb) { return RGB((rgb >> 16) & 0xFFu, (rgb >> 8) & 0xFFu, rgb & 0xFFu); }

}   // namespace

// Starts with stock objects selected because LineTo, Rectangle and the text methods use the pen,
// brush and font without a null check. SelectInto refuses null, which keeps these pointers set.
CDC::CDC() : m_defaultBitmap()
{
    m_state.pen = static_cast<CPen*>(CGdiObject::GetStockObject(BLACK_PEN));
    m_state.brush = static_cast<CBrush*>(CGdiObject::GetStockObject(WHITE_BRUSH));
    m_state.font = static_cast<CFont*>(CGdiObject::GetStockObject(SYSTEM_FONT));
    m_state.palette = CPalette::GetDefaultPalette();
}

CDC::~CDC() = default;

BOOL CDC::CreateCompatibleDC(CDC*)
{
    if (m_hDC)
        return FALSE;
    // The 1 x 1 monochrome bitmap is made once and outlives DeleteDC, so a DC that is created
    // again reuses it. Selecting it also marks the DC as a memory DC, since SelectObject takes a
    // bitmap only where one is already selected.
    if (!m_defaultBitmap.GetSafeHandle())
        m_defaultBitmap.CreateBitmap(1, 1, 1, 1, nullptr);
    m_hDC = this;
    m_state.bitmap = &m_defaultBitmap;
    m_surface = &m_defaultBitmap.Image();
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    m_hDC = nullptr;
    m_surface = nullptr;
    m_sink = nullptr;
    // Drops clip, origins, colours and the selected bitmap together. The stock objects have to go
    // back in, as in the constructor, so that the DC can be created or attached again.
    m_state = State();
    m_state.pen = static_cast<CPen*>(CGdiObject::GetStockObject(BLACK_PEN));
    m_state.brush = static_cast<CBrush*>(CGdiObject::GetStockObject(WHITE_BRUSH));
    m_state.font = static_cast<CFont*>(CGdiObject::GetStockObject(SYSTEM_FONT));
    m_state.palette = CPalette::GetDefaultPalette();
    m_saved.clear();
    return TRUE;
}

// Draws into an image the DC does not own; it must outlive its use here. With no selected bitmap
// the DC refuses SelectObject for bitmaps, and the DIB synchronisation does nothing. A null
// surface leaves the DC without a handle, so calls that test m_hDC fail.
void CDC::AttachSurface(QImage* surface)
{
    m_surface = surface;
    m_sink = nullptr;
    m_state.bitmap = nullptr;
    m_hDC = surface ? this : nullptr;
}

void CDC::AttachSink(CDrawSink* sink)
{
    m_sink = sink;
    m_surface = nullptr;
    m_state.bitmap = nullptr;
    m_hDC = sink ? this : nullptr;
}

QRect CDC::DeviceBounds() const
{
    if (m_surface)
        return m_surface->rect();
    return m_sink ? m_sink->Bounds() : QRect();
}

namespace {

// Makes object the DC's selected one of its kind, answering the one it
// replaces; an object that was never created selects nothing (null).
template <class T>
T* SelectInto(T*& selected, T* object)
{
    if (!object || !object->GetSafeHandle())
        return nullptr;
    T* old = selected;
    selected = object;
    return old;
}

}   // namespace

CPen* CDC::SelectObject(CPen* pen) { return SelectInto(m_state.pen, pen); }

CBrush* CDC::SelectObject(CBrush* brush) { return SelectInto(m_state.brush, brush); }

CFont* CDC::SelectObject(CFont* font) { return SelectInto(m_state.font, font); }

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    // Only a memory DC holds a bitmap.
    if (!bitmap || !bitmap->GetSafeHandle() || !m_state.bitmap)
        return nullptr;
    CBitmap* old = m_state.bitmap;
    m_state.bitmap = bitmap;
    // The surface has to follow the bitmap, because the Sync methods compare the two addresses.
    // The non-const Image() hands out the working copy without refreshing it; SyncFromDib does
    // that later for just the area in use.
    m_surface = &bitmap->Image();
    return old;
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (!object)
        return nullptr;
    // The kind stands in for the lost static type, so each cast matches the object. Kinds without
    // a case, palettes among them, select nothing.
    switch (object->GetKind()) {
    case CGdiObject::Kind::Pen: return SelectObject(static_cast<CPen*>(object));
    case CGdiObject::Kind::Brush: return SelectObject(static_cast<CBrush*>(object));
    case CGdiObject::Kind::Font: return SelectObject(static_cast<CFont*>(object));
    case CGdiObject::Kind::Bitmap: return SelectObject(static_cast<CBitmap*>(object));
    default: return nullptr;
    }
}

CGdiObject* CDC::SelectStockObject(int index) { return SelectObject(CGdiObject::GetStockObject(index)); }

COLORREF CDC::SetTextColor(COLORREF color)
{
    const COLORREF old = m_state.textColor;
    m_state.textColor = color;
    return old;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    const COLORREF old = m_state.bkColor;
    m_state.bkColor = color;
    return old;
}

int CDC::SetBkMode(int mode)
{
    // An unknown mode changes nothing and answers 0, which callers can tell from the old mode
    // returned on success.
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    const int old = m_state.bkMode;
    m_state.bkMode = mode;
    return old;
}

UINT CDC::SetTextAlign(UINT flags)
{
    const UINT old = m_state.textAlign;
    m_state.textAlign = flags;
    return old;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    const CPoint old = m_state.viewportOrg;
    m_state.viewportOrg = CPoint(x, y);
    return old;
}

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    const CPoint old = m_state.viewportOrg;
    m_state.viewportOrg.Offset(dx, dy);
    return old;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    const CPoint old = m_state.windowOrg;
    m_state.windowOrg = CPoint(x, y);
    return old;
}

// Device = logical - window origin + viewport origin, with no scaling. With window origin 10 and
// viewport origin 5, x = 30 becomes 25. DPtoLP is the exact inverse, and ToDevice applies the same
// formula.
void CDC::LPtoDP(POINT* points, int count) const
{
    for (int i = 0; i < count; ++i) {
        points[i].x += m_state.viewportOrg.x - m_state.windowOrg.x;
        points[i].y += m_state.viewportOrg.y - m_state.windowOrg.y;
    }
}

// Reads the rectangle as two points, left/top and right/bottom, which relies on RECT holding its
// four members in that order.
void CDC::LPtoDP(RECT* rect) const { LPtoDP(reinterpret_cast<POINT*>(rect), 2); }

void CDC::DPtoLP(POINT* points, int count) const
{
    for (int i = 0; i < count; ++i) {
        points[i].x -= m_state.viewportOrg.x - m_state.windowOrg.x;
        points[i].y -= m_state.viewportOrg.y - m_state.windowOrg.y;
    }
}

void CDC::DPtoLP(RECT* rect) const { DPtoLP(reinterpret_cast<POINT*>(rect), 2); }

int CDC::GetDeviceCaps(int index) const
{
    switch (index) {
    case HORZRES: return DeviceBounds().width();
    case VERTRES: return DeviceBounds().height();
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    // -1 is the customary answer for devices with more than 8 bits per pixel.
    case NUMCOLORS: return -1;
    case RASTERCAPS: return RC_BITBLT | RC_DI_BITMAP | RC_STRETCHBLT;   // no palette
    case LOGPIXELSX:
    case LOGPIXELSY: return CFontTable::kLogicalDpi;
    case SIZEPALETTE: return 0;
    default: return 0;
    }
}

// The palette is used here only to look up DIB_PAL_COLORS indexes. Null is refused because
// DibLayout uses the selected palette unchecked.
CPalette* CDC::SelectPalette(CPalette* palette, BOOL)
{
    if (!palette || !palette->GetSafeHandle())
        return nullptr;
    CPalette* old = m_state.palette;
    m_state.palette = palette;
    return old;
}

UINT CDC::RealizePalette() { return 0; }

// Refreshes the area of the 32-bit working copy from the indexed pixels, which code may have
// written directly since the last call. Without it, drawing that reads the destination would
// combine with outdated colours. Does nothing unless the target is the selected bitmap and that is
// a DIB section.
void CDC::SyncFromDib(const QRect& area) const
{
    if (m_state.bitmap && m_surface == &m_state.bitmap->Image())
        if (const CDibSection* dib = m_state.bitmap->GetDibSection())
            dib->Expand(*m_surface, area);
}

// Writes the area back as colour indexes. The area must cover every pixel just changed: what lies
// outside it stays in the working copy only and is lost at the next SyncFromDib there.
void CDC::SyncToDib(const QRect& area)
{
    if (m_state.bitmap && m_surface == &m_state.bitmap->Image())
        if (CDibSection* dib = m_state.bitmap->GetDibSection())
            dib->Quantize(*m_surface, area);
}

QPoint CDC::ToDevice(int x, int y) const
{
    return QPoint(x - m_state.windowOrg.x + m_state.viewportOrg.x, y - m_state.windowOrg.y + m_state.viewportOrg.y);
}

// Accepts swapped corners. Right and bottom are exclusive, so the QRect is built from width and
// height: left 10 and right 20 cover pixels 10 to 19.
QRect CDC::ToDevice(const RECT& r) const
{
    CRect n(r);
    n.NormalizeRect();
    const QPoint tl = ToDevice(n.left, n.top);
    return QRect(tl.x(), tl.y(), n.Width(), n.Height());
}

// The device pixels that may be drawn: the target's bounds, cut by the clip if one is set. The
// writers rely on this to keep row accesses inside the image. Without a target it is empty.
QRegion CDC::Drawable() const
{
    if (!HasTarget())
        return QRegion();
    const QRegion bounds(DeviceBounds());
    return m_state.hasClip ? bounds.intersected(m_state.clip) : bounds;
}

// The clip is kept in device coordinates, so later changes of the origins do not move it.
void CDC::ApplyClip(const QRegion& clip)
{
    m_state.clip = clip;
    m_state.hasClip = true;
}

int CDC::SelectClipRgn(CRgn* region)
{
    // Null removes the clip altogether. A given region is taken as device coordinates, unlike the
    // rectangles of IntersectClipRect and ExcludeClipRect, which are logical.
    if (!region) {
        m_state.hasClip = false;
        m_state.clip = QRegion();
    } else {
        ApplyClip(region->Region());
    }
    return CRgn::KindOf(Drawable());
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    const QRect r = ToDevice(CRect(left, top, right, bottom));
    // Starting from Drawable instead of the stored clip makes the first call work too: with no
    // clip set, the whole target is what gets narrowed.
    ApplyClip(Drawable().intersected(r));
    return CRgn::KindOf(Drawable());
}

int CDC::IntersectClipRect(const RECT* rect)
{
    return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom);
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    const QRect r = ToDevice(CRect(left, top, right, bottom));
    ApplyClip(Drawable().subtracted(r));
    return CRgn::KindOf(Drawable());
}

int CDC::ExcludeClipRect(const RECT* rect) { return ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom); }

int CDC::GetClipBox(RECT* rect) const
{
    const QRegion drawable = Drawable();
    if (rect) {
        *rect = drawable.isEmpty() ? CRect() : FromQRect(drawable.boundingRect());
        // The box is answered in logical coordinates. An empty one stays all zero, since shifting
        // it by the origins would make it look like a position.
        if (!drawable.isEmpty())
            DPtoLP(rect);
    }
    return CRgn::KindOf(drawable);
}

BOOL CDC::PtVisible(int x, int y) const { return Drawable().contains(ToDevice(x, y)); }

int CDC::SaveDC()
{
    if (!m_hDC)
        return 0;
    // The copy includes the selected objects as plain pointers, so these must still exist when the
    // state is restored.
    m_saved.push_back(m_state);
    return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int savedDC)
{
    const int count = static_cast<int>(m_saved.size());
    // Positive numbers are what SaveDC returned, negative ones count back from the newest: with
    // three states saved, 3 and -1 both give index 2. Zero and numbers out of range fail without
    // changing anything.
    const int index = savedDC < 0 ? count + savedDC : savedDC - 1;
    if (savedDC == 0 || index < 0 || index >= count)
        return FALSE;
    m_state = m_saved[static_cast<std::size_t>(index)];
    // Removes the restored state and all saved after it; restoring level 1 of 3 leaves none.
    m_saved.resize(static_cast<std::size_t>(index));
    // The restored state may name another bitmap than the current one, and drawing must go to that
    // bitmap's pixels again.
    if (m_state.bitmap)
        m_surface = &m_state.bitmap->Image();
    return TRUE;
}

void CDC::SolidFill(const QRegion& area, unsigned rgb)
{
    if (m_sink) {
        // The sink gets each rectangle uncut, with the drawable region beside it as the clip;
        // rectangles wholly outside are not sent.
        const QRegion drawable = Drawable();
        for (const QRect& r : area)
            if (drawable.intersects(r))
                m_sink->Fill(r, RgbToColor(rgb), drawable);
        return;
    }
    if (!m_surface)
        return;
    // Cutting first is what keeps the row writes below inside the image.
    const QRegion target = area.intersected(Drawable());
    const QRect bounds = target.boundingRect();
    SyncFromDib(bounds);
    for (const QRect& r : target)
        for (int y = r.top(); y <= r.bottom(); ++y) {
            // QRect::right() is the last column inside the rectangle while std::fill wants one
            // past the end, hence the + 1.
            QRgb* row = Row(*m_surface, y);
            std::fill(row + r.left(), row + r.right() + 1, kOpaque | rgb);
        }
    SyncToDib(bounds);
}

void CDC::PatternFill(const QRegion& area, const CBrush* brush, DWORD rop)
{
    if (!HasTarget())
        return;
    // A brush is required only if the operation depends on the pattern, so InvertRect can pass
    // null. With a hollow brush a pattern operation leaves the area untouched.
    const bool pattern = UsesPattern(rop);
    if (pattern && (!brush || brush->IsNull()))
        return;
    const unsigned text = ColorToRgb(m_state.textColor);
    const unsigned bk = ColorToRgb(m_state.bkColor);
    // PATCOPY depends on the pattern, so the brush has been checked by the time it is used here.
    if (m_sink) {
        // Paper takes plain fills; a pattern prints in its first pixel's
        // colour, and operations that read the page draw nothing.
        if (rop == PATCOPY)
            SolidFill(area, brush->PixelAt(0, 0, text, bk));
        return;
    }
    const bool mono = m_state.bitmap && m_state.bitmap->IsMonochrome();
    const QRegion target = area.intersected(Drawable());
    const QRect bounds = target.boundingRect();
    SyncFromDib(bounds);
    for (const QRect& r : target)
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb* row = Row(*m_surface, y);
            for (int x = r.left(); x <= r.right(); ++x) {
                const unsigned p = pattern ? brush->PixelAt(x, y, text, bk) : 0u;
                // The source is passed as 0. BitBlt comes here only with operations that ignore
                // it; a direct PatBlt with one that does not sees a black source.
                unsigned result = Rop3(rop, p, 0u, row[x] & 0xFFFFFFu);
                // A monochrome target holds black and white only, so any result other than black
                // turns white.
                if (mono)
                    result = result ? 0xFFFFFFu : 0u;
                row[x] = kOpaque | result;
            }
        }
    SyncToDib(bounds);
}

void CDC::FillRect(const RECT* rect, CBrush* brush)
{
    if (rect)
        FillDevice(QRegion(ToDevice(*rect)), brush);
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color)
{
    if (!rect)
        return;
    // The background colour stays changed after the call and affects later opaque text and
    // monochrome copies.
    SetBkColor(color);
    SolidFill(QRegion(ToDevice(*rect)), ColorToRgb(color));
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    const CRect r(x, y, x + cx, y + cy);
    FillSolidRect(&r, color);
}

void CDC::FrameRect(const RECT* rect, CBrush* brush)
{
    if (!rect)
        return;
    const QRect r = ToDevice(*rect);
    if (r.isEmpty())
        return;
    if (m_sink) {
        if (brush && !brush->IsNull())
            m_sink->Frame(r,
                          RgbToColor(brush->PixelAt(0, 0, ColorToRgb(m_state.textColor), ColorToRgb(m_state.bkColor))),
                          Drawable());
        return;
    }
    QRegion frame(r);
    // Leaves a one-pixel border. A rectangle at most two pixels wide or high has no inside, so
    // nothing is subtracted and it is filled whole.
    frame = frame.subtracted(r.adjusted(1, 1, -1, -1));
    FillDevice(frame, brush);
}

void CDC::InvertRect(const RECT* rect)
{
    if (rect)
        PatternFill(QRegion(ToDevice(*rect)), nullptr, DSTINVERT);
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush)
{
    if (!region || !brush)
        return FALSE;
    FillDevice(region->Region(), brush);
    return TRUE;
}

BOOL CDC::FrameRgn(CRgn* region, CBrush* brush, int width, int height)
{
    if (!region || !brush)
        return FALSE;
    // The pixels of the region within (width, height) of its outside.
    QRegion inner = region->Region();
    // Visits the shifts -width, 0 and width, and likewise for height. A pixel is inside if it
    // belongs to the region under all of these shifts. For a width of 0 the step becomes 1, since
    // a step of 0 would never end.
    for (int dx = -width; dx <= width; dx += width ? width : 1)
        for (int dy = -height; dy <= height; dy += height ? height : 1)
            inner = inner.intersected(region->Region().translated(dx, dy));
    FillDevice(region->Region().subtracted(inner), brush);
    return TRUE;
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    if (!m_hDC)
        return FALSE;
    // ToDevice puts the corners in order, so a negative size fills to the left or above: x = 10
    // with width -4 covers pixels 6 to 9.
    PatternFill(QRegion(ToDevice(CRect(x, y, x + width, y + height))), m_state.brush, rop);
    return TRUE;
}

// Copies unscaled. Both DCs need pixels, so a DC on a sink can be neither target nor source. TRUE
// does not mean that something was drawn: a source wholly outside its picture also succeeds.
BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, DWORD rop)
{
    if (!m_hDC || !m_surface)
        return FALSE;
    if (!UsesSource(rop))
        return PatBlt(x, y, width, height, rop);
    if (!src || !src->m_surface)
        return FALSE;
    if (width < 0 || height < 0)
        return FALSE;

    // The source rectangle, cut to the source picture, moves the target
    // with it.
    const QPoint s0 = src->ToDevice(srcX, srcY);
    // Example: srcX = -2, x = 5 and width 10, with origins at 0, leave source columns 0 to 7. The
    // target then starts at 5 + 2 = 7 and shift is -7, so target column 7 reads source column 0.
    const QRect srcRect = QRect(s0, QSize(width, height)).intersected(src->m_surface->rect());
    if (srcRect.isEmpty())
        return TRUE;
    const QPoint d0 = ToDevice(x, y) + (srcRect.topLeft() - s0);
    const QPoint shift = srcRect.topLeft() - d0;   // source = target + shift
    const QRegion target = QRegion(QRect(d0, srcRect.size())).intersected(Drawable());

    // A copy, so a DC copying onto itself reads the pixels as they were.
    src->SyncFromDib(srcRect);
    // Taken after the source's refresh and before the target's pixels change. The copy begins at
    // srcRect's corner, which is why the loop subtracts srcRect.left() and srcRect.top() from its
    // indexes.
    const QImage source = src->m_surface->copy(srcRect);
    const bool srcMono = src->m_state.bitmap && src->m_state.bitmap->IsMonochrome();
    const bool dstMono = m_state.bitmap && m_state.bitmap->IsMonochrome();
    const unsigned text = ColorToRgb(m_state.textColor);
    const unsigned bk = ColorToRgb(m_state.bkColor);
    const unsigned srcBk = ColorToRgb(src->m_state.bkColor);
    const bool pattern = UsesPattern(rop);
    const CBrush* brush = m_state.brush;
    if (pattern && (!brush || brush->IsNull()))
        return TRUE;

    const QRect bounds = target.boundingRect();
    SyncFromDib(bounds);
    for (const QRect& r : target)
        for (int ty = r.top(); ty <= r.bottom(); ++ty) {
            QRgb* row = Row(*m_surface, ty);
            const QRgb* srow = reinterpret_cast<const QRgb*>(source.constScanLine(ty + shift.y() - srcRect.top()));
            for (int tx = r.left(); tx <= r.right(); ++tx) {
                unsigned s = srow[tx + shift.x() - srcRect.left()] & 0xFFFFFFu;
                // Monochrome to colour uses this DC's text and background colours. Colour to
                // monochrome uses the source DC's background colour: pixels exactly equal to it
                // become white and the others black, which is how a mask is made from a picture
                // with a key colour.
                if (srcMono && !dstMono)
                    s = s ? bk : text;
                else if (dstMono && !srcMono)
                    s = s == srcBk ? 0xFFFFFFu : 0u;
                const unsigned p = pattern ? brush->PixelAt(tx, ty, text, bk) : 0u;
                unsigned result = Rop3(rop, p, s, row[tx] & 0xFFFFFFu);
                if (dstMono)
                    result = result ? 0xFFFFFFu : 0u;
                row[tx] = kOpaque | result;
            }
        }
    SyncToDib(bounds);
    return TRUE;
}

BOOL CDC::DrawEdge(RECT* rect, UINT edge, UINT flags)
{
    if (!rect || !m_hDC)
        return FALSE;
    CRect r(*rect);
    // Draws one ring of the edge and then shrinks r by the sides drawn, so the next ring lies
    // inside it. For (0, 0, 20, 10) with all sides, the first ring leaves (1, 1, 19, 9) and the
    // second (2, 2, 18, 8).
    auto ring = [&](unsigned topLeft, unsigned bottomRight) {
        // Top and left first; the bottom and right lines run the full
        // length and so own the two far corners.
        if (flags & BF_TOP)
            SolidFill(QRegion(ToDevice(CRect(r.left, r.top, r.right, r.top + 1))), topLeft);
        if (flags & BF_LEFT)
            SolidFill(QRegion(ToDevice(CRect(r.left, r.top, r.left + 1, r.bottom))), topLeft);
        if (flags & BF_BOTTOM)
            SolidFill(QRegion(ToDevice(CRect(r.left, r.bottom - 1, r.right, r.bottom))), bottomRight);
        if (flags & BF_RIGHT)
            SolidFill(QRegion(ToDevice(CRect(r.right - 1, r.top, r.right, r.bottom))), bottomRight);
        r.DeflateRect((flags & BF_LEFT) ? 1 : 0, (flags & BF_TOP) ? 1 : 0, (flags & BF_RIGHT) ? 1 : 0,
                      (flags & BF_BOTTOM) ? 1 : 0);
    };
    // The outer ring must come before the inner one because both work on r. If raised and sunken
    // are both given for a ring, raised wins.
    if (edge & BDR_RAISEDOUTER)
        ring(SysRgb(COLOR_3DLIGHT), SysRgb(COLOR_3DDKSHADOW));
    else if (edge & BDR_SUNKENOUTER)
        ring(SysRgb(COLOR_3DSHADOW), SysRgb(COLOR_3DHILIGHT));
    if (edge & BDR_RAISEDINNER)
        ring(SysRgb(COLOR_3DHILIGHT), SysRgb(COLOR_3DSHADOW));
    else if (edge & BDR_SUNKENINNER)
        ring(SysRgb(COLOR_3DDKSHADOW), SysRgb(COLOR_3DLIGHT));
    // By now r is what the rings left over; BF_ADJUST hands the same rectangle to the caller as
    // the room for content.
    if (flags & BF_MIDDLE)
        SolidFill(QRegion(ToDevice(r)), SysRgb(COLOR_3DFACE));
    if (flags & BF_ADJUST)
        *rect = r;
    return TRUE;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const QPoint p = ToDevice(x, y);
    // Only the image's bounds count for reading; the clip does not hide a pixel here, as it does
    // in SetPixel.
    if (!m_surface || !m_surface->rect().contains(p))
        return 0xFFFFFFFFu;   // CLR_INVALID
    SyncFromDib(QRect(p, QSize(1, 1)));
    const QRgb c = m_surface->pixel(p);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    const QPoint p = ToDevice(x, y);
    if (!m_surface || !Drawable().contains(p))
        return 0xFFFFFFFFu;
    SyncFromDib(QRect(p, QSize(1, 1)));
    Row(*m_surface, p.y())[p.x()] = kOpaque | ColorToRgb(color);
    // In a DIB section the pixel becomes the nearest table colour, so GetPixel may answer another
    // colour than the one returned below, which is the colour asked for.
    SyncToDib(QRect(p, QSize(1, 1)));
    return RGB(GetRValue(color), GetGValue(color), GetBValue(color));
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint old = m_state.position;
    // Kept in logical coordinates and converted in LineTo, so a change of origin between the two
    // calls moves the line's start as well.
    m_state.position = CPoint(x, y);
    return old;
}

// Stamps the pen at one device point. The drawable region is passed in so that LineTo builds it
// once per line rather than per pixel; it also keeps the writes inside the image, since the square
// itself may reach beyond it.
void CDC::PlotPen(int x, int y, const QRegion& drawable)
{
    if (!m_surface)
        return;
    // A pen wider than one pixel is a square of its width around the point.
    const int w = m_state.pen->GetWidth();
    const unsigned rgb = kOpaque | ColorToRgb(m_state.pen->GetColor());
    // Odd widths are centred and even ones lean right and down: width 3 covers x - 1 to x + 1,
    // width 4 covers x - 1 to x + 2.
    const int x0 = x - (w - 1) / 2;
    const int y0 = y - (w - 1) / 2;
    const QRect square(x0, y0, w, w);
    SyncFromDib(square);
    for (int py = y0; py < y0 + w; ++py)
        for (int px = x0; px < x0 + w; ++px)
            if (drawable.contains(QPoint(px, py)))
                Row(*m_surface, py)[px] = rgb;
    SyncToDib(square);
}

BOOL CDC::LineTo(int x, int y)
{
    if (!m_hDC)
        return FALSE;
    const QPoint a = ToDevice(m_state.position.x, m_state.position.y);
    const QPoint b = ToDevice(x, y);
    // The position moves even if the pen is null or nothing can be drawn, so a chain of LineTo
    // calls keeps its shape.
    m_state.position = CPoint(x, y);
    if (m_state.pen->IsNull())
        return TRUE;
    if (m_sink) {
        if (a != b)
            m_sink->Line(a, b, m_state.pen->GetWidth(), m_state.pen->GetColor(), Drawable());
        return TRUE;
    }
    if (!m_surface)
        return TRUE;
    const QRegion drawable = Drawable();
    int x0 = a.x(), y0 = a.y();
    const int dx = std::abs(b.x() - x0), dy = -std::abs(b.y() - y0);
    const int sx = x0 < b.x() ? 1 : -1, sy = y0 < b.y() ? 1 : -1;
    // Bresenham's line with dy held negative; err tells which axis is due for a step. From (0, 0)
    // to (3, 1), dx = 3, dy = -1 and err starts at 2, which plots (0, 0), (1, 0) and (2, 1). The
    // loop stops before plotting the end point, so a line to its own start draws nothing.
    int err = dx + dy;
    while (x0 != b.x() || y0 != b.y()) {
        PlotPen(x0, y0, drawable);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    if (!m_hDC)
        return FALSE;
    CRect r(left, top, right, bottom);
    r.NormalizeRect();
    const CPen* pen = m_state.pen;
    if (pen->IsNull()) {
        // Without an outline the inside is one pixel smaller each way.
        FillDevice(QRegion(ToDevice(CRect(r.left, r.top, r.right - 1, r.bottom - 1))), m_state.brush);
        return TRUE;
    }
    // The inside is filled before the outline, so a pen wider than one pixel lies over the fill.
    if (!m_state.brush->IsNull())
        FillDevice(QRegion(ToDevice(CRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1))), m_state.brush);
    // Right and bottom are exclusive, so the outline runs through the last row and column inside
    // them.
    CRect path(r.left, r.top, r.right - 1, r.bottom - 1);
    // Moves the path inwards by half the pen so that the outline does not reach outside the
    // rectangle: a pen of width 3 moves in by 1, and its square reaches back out by 1.
    if (pen->GetStyle() == PS_INSIDEFRAME)
        path.DeflateRect(pen->GetWidth() / 2, pen->GetWidth() / 2);
    // MoveTo and LineTo change the current position, which drawing a rectangle must leave as it
    // was.
    const CPoint saved = m_state.position;
    MoveTo(path.left, path.top);
    LineTo(path.right, path.top);
    LineTo(path.right, path.bottom);
    LineTo(path.left, path.bottom);
    LineTo(path.left, path.top);
    // A one-pixel-wide or -high rectangle ends where it started.
    PlotPen(ToDevice(path.left, path.top).x(), ToDevice(path.left, path.top).y(), Drawable());
    m_state.position = saved;
    return TRUE;
}

const CFont* CDC::TextFont() const { return m_state.font; }

CSize CDC::GetTextExtent(const char* text, int count) const
{
    // Measures with the same font metrics that drawing uses, and needs no target. The height is
    // ascent plus descent without line spacing, the same for empty text.
    const QFontMetrics fm(TextFont()->GetQFont());
    return CSize(fm.horizontalAdvance(ToQString(text, count)), fm.ascent() + fm.descent());
}

CSize CDC::GetTextExtent(const CString& text) const { return GetTextExtent(text.GetString(), text.GetLength()); }

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const
{
    if (!metrics)
        return FALSE;
    const CFont* font = TextFont();
    const QFont& qf = font->GetQFont();
    const QFontMetrics fm(qf);
    LOGFONT lf{};
    font->GetLogFont(&lf);
    *metrics = TEXTMETRIC{};
    metrics->tmAscent = fm.ascent();
    metrics->tmDescent = fm.descent();
    metrics->tmHeight = fm.ascent() + fm.descent();
    // The part of the height beyond the font's pixel size: a 16-pixel line of a 13-pixel font
    // gives 3.
    metrics->tmInternalLeading = std::max(0, metrics->tmHeight - qf.pixelSize());
    metrics->tmExternalLeading = std::max(0, fm.leading());
    metrics->tmAveCharWidth = fm.averageCharWidth();
    metrics->tmMaxCharWidth = fm.maxWidth();
    // A weight of 0 in the LOGFONT means "don't care" and is reported as normal.
    metrics->tmWeight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
    metrics->tmItalic = lf.lfItalic;
    metrics->tmUnderlined = lf.lfUnderline;
    metrics->tmStruckOut = lf.lfStrikeOut;
    metrics->tmPitchAndFamily = lf.lfPitchAndFamily;
    metrics->tmCharSet = lf.lfCharSet;
    return TRUE;
}

// Draws one line at a device position, where top is the top of the line and not its baseline. The
// clip must lie within Drawable, as the callers see to, because the painter is limited by nothing
// else. The background comes first, or it would cover the glyphs.
void CDC::DrawTextLine(int x, int top, const QString& line, const QRegion& clip)
{
    const QFont& font = TextFont()->GetQFont();
    const QFontMetrics fm(font);
    if (m_state.bkMode == OPAQUE)
        SolidFill(QRegion(QRect(x, top, fm.horizontalAdvance(line), fm.ascent() + fm.descent())).intersected(clip),
                  ColorToRgb(m_state.bkColor));
    if (line.isEmpty())
        return;
    if (m_sink) {
        m_sink->Text(QPoint(x, top), line, *TextFont(), m_state.textColor, clip);
        return;
    }
    // Glyphs may reach a little beyond their advance (italics, overhangs).
    const int height = fm.ascent() + fm.descent();
    // Allows one line height of overhang on every side, so a 16-pixel line gets 16 pixels more
    // each way. SyncToDib writes back only this area.
    const QRect bounds = QRect(x - height, top - height, fm.horizontalAdvance(line) + 2 * height, 3 * height)
                             .intersected(clip.boundingRect());
    SyncFromDib(bounds);
    {
        // The inner block ends the painter before SyncToDib reads the pixels it drew.
        QPainter painter(m_surface);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Smoothed glyph edges would mix text and background into further colours, and a DIB
        // section would map those to other entries of its colour table.
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setClipRegion(clip);
        painter.setFont(font);
        painter.setPen(QColor(QRgb(kOpaque | ColorToRgb(m_state.textColor))));
        // Qt places text by its baseline, hence the ascent added to the top.
        painter.drawText(x, top + fm.ascent(), line);
    }
    SyncToDib(bounds);
}

BOOL CDC::TextOut(int x, int y, const char* text, int count)
{
    if (!m_hDC || !HasTarget())
        return FALSE;
    const QString line = ToQString(text, count);
    const QFontMetrics fm(TextFont()->GetQFont());
    QPoint p = ToDevice(x, y);
    const int width = fm.horizontalAdvance(line);
    const UINT align = m_state.textAlign;
    // The centre flag contains the bit of the right flag, so it is compared whole and tested
    // first; otherwise centred text would count as right-aligned. The baseline and bottom flags
    // below are related in the same way.
    if ((align & TA_CENTER) == TA_CENTER)
        p.rx() -= width / 2;
    else if (align & TA_RIGHT)
        p.rx() -= width;
    if ((align & TA_BASELINE) == TA_BASELINE)
        p.ry() -= fm.ascent();
    else if (align & TA_BOTTOM)
        p.ry() -= fm.ascent() + fm.descent();
    DrawTextLine(p.x(), p.y(), line, Drawable());
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.GetString(), text.GetLength()); }

int CDC::DrawText(const CString& text, RECT* rect, UINT format)
{
    return DrawText(text.GetString(), text.GetLength(), rect, format);
}

// Prepares the text (mnemonics, tabs, line breaks) and then measures or draws the lines. Works in
// logical coordinates until each line is handed to DrawTextLine. Returns the height of all lines,
// also when the box cuts some off.
int CDC::DrawText(const char* text, int count, RECT* rect, UINT format)
{
    if (!rect || !text)
        return 0;
    QString all = ToQString(text, count);
    if (!(format & DT_NOPREFIX)) {
        // "&x" marks a mnemonic (drawn without its underline), "&&" is "&".
        QString plain;
        for (int i = 0; i < all.size(); ++i) {
            // Skipping the first & and adding whatever follows covers both forms: "&File" gives
            // "File" and "A&&B" gives "A&B". A single & at the very end is dropped.
            if (all[i] == u'&' && i + 1 < all.size())
                ++i;
            else if (all[i] == u'&')
                continue;
            plain += all[i];
        }
        all = plain;
    }
    if (format & DT_EXPANDTABS) {
        QString expanded;
        for (QChar ch : all) {
            if (ch == u'\t') {
                // Columns count characters from the last line feed; without one, lastIndexOf gives
                // -1 and the line starts at 0.
                const int lineStart = static_cast<int>(expanded.lastIndexOf(u'\n')) + 1;
                // Adds at least one space, then fills to a multiple of 8: "ab" gets six, and a tab
                // already at column 8 goes on to 16.
                do
                    expanded += u' ';
                while ((expanded.size() - lineStart) % 8 != 0);
            } else {
                expanded += ch;
            }
        }
        all = expanded;
    }

    const QFontMetrics fm(TextFont()->GetQFont());
    const int lineHeight = fm.ascent() + fm.descent();
    const CRect box(*rect);
    QStringList lines;
    if (format & DT_SINGLELINE) {
        // Line breaks vanish without a space in their place: "a", a line feed and "b" become "ab".
        all.remove(u'\r');
        all.remove(u'\n');
        lines << all;
    } else {
        // The pair has to be replaced first, or each CR LF would become two line breaks.
        all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        all.replace(u'\r', u'\n');
        const QStringList paragraphs = all.split(u'\n');
        for (const QString& paragraph : paragraphs) {
            if (!(format & DT_WORDBREAK)) {
                lines << paragraph;
                continue;
            }
            // Greedy filling; a word wider than the box keeps a line of
            // its own, or with DT_EDITCONTROL is broken by characters.
            const bool breakWords = (format & DT_EDITCONTROL) && box.Width() > 0;
            // Empty parts are skipped and words rejoined with one space, so runs of spaces shrink
            // to one and leading spaces disappear.
            const QStringList words = paragraph.split(u' ', Qt::SkipEmptyParts);
            QString line;
            for (const QString& word : words) {
                const QString candidate = line.isEmpty() ? word : line + u' ' + word;
                // The first word of a line is taken whatever its width; otherwise a word too wide
                // for the box would leave an empty line before it.
                if (line.isEmpty() || fm.horizontalAdvance(candidate) <= box.Width()) {
                    line = candidate;
                } else {
                    lines << line;
                    line = word;
                }
                // Cuts pieces off until the rest fits or is a single character, which stays even
                // if it is wider than the box. Each pass removes at least one character, so the
                // loop ends. The rest stays in line, and the next word may join it.
                while (breakWords && line.size() > 1 && fm.horizontalAdvance(line) > box.Width()) {
                    // The longest head that fits, at least one character.
                    qsizetype low = 1;
                    // The whole line is known not to fit, so the search ends one character short
                    // of it.
                    qsizetype high = line.size() - 1;
                    while (low < high) {
                        // Rounding up matters: with low = 1 and high = 2, rounding down would give
                        // mid = 1 and low = mid would repeat for ever.
                        const qsizetype mid = (low + high + 1) / 2;
                        if (fm.horizontalAdvance(line.left(mid)) <= box.Width())
                            low = mid;
                        else
                            high = mid - 1;
                    }
                    lines << line.left(low);
                    line = line.mid(low);
                }
            }
            // Adds the unfinished line. An empty paragraph has no words and adds an empty line
            // here, so blank lines keep their height.
            lines << line;
        }
    }

    const int total = lineHeight * static_cast<int>(lines.size());
    // Measuring comes before the check for a target, so it works on a DC that cannot draw. Left
    // and top stay as they are; with word breaking the rectangle's old width has already set the
    // line breaks.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, static_cast<int>(fm.horizontalAdvance(line)));
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }
    if (!m_hDC || !HasTarget())
        return 0;

    int top = box.top;
    // Vertical placement applies to single lines only. A box of height 20 with a 14-pixel line
    // starts the text 3 pixels down; a line taller than the box starts above it and is clipped.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            top = box.top + (box.Height() - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            top = box.bottom - lineHeight;
    }
    QRegion clip = Drawable();
    // DT_NOCLIP lifts only the box's limit; the DC's own clip and bounds still hold.
    if (!(format & DT_NOCLIP))
        clip = clip.intersected(ToDevice(box));
    for (const QString& line : lines) {
        const int width = fm.horizontalAdvance(line);
        int left = box.left;
        if (format & DT_CENTER)
            left = box.left + (box.Width() - width) / 2;
        else if (format & DT_RIGHT)
            left = box.right - width;
        const QPoint p = ToDevice(left, top);
        DrawTextLine(p.x(), p.y(), line, clip);
        top += lineHeight;
    }
    return total;
}

// Splits text at tabs and finds where each piece starts, relative to the start of the text.
// originOffset is the distance from the tab origin to that start. Returns the total width; runs
// may be null if only the width is wanted.
int CDC::LayoutTabs(const QString& text, int tabCount, const int* tabStops, int originOffset,
                    std::vector<std::pair<int, QString>>* runs) const
{
    const QFontMetrics fm(TextFont()->GetQFont());
    const int defaultInterval = 8 * std::max(1, fm.averageCharWidth());
    // A single tab stop is a distance that repeats. With several, the list is used as positions
    // and the default interval takes over after the last.
    const int interval = tabCount == 1 && tabStops && tabStops[0] > 0 ? tabStops[0] : defaultInterval;
    // The next stop after pen position x (relative to the text's start).
    auto nextStop = [&](int x) {
        // Stops are measured from the tab origin, so the offset is added for the search and taken
        // off the answer.
        const int fromOrigin = x + originOffset;
        if (tabCount > 1 && tabStops)
            for (int i = 0; i < tabCount; ++i)
                if (tabStops[i] > fromOrigin)
                    return tabStops[i] - originOffset;
        int base = 0;
        if (tabCount > 1 && tabStops)
            base = tabStops[tabCount - 1];
        // Goes strictly beyond the pen: with interval 50 and base 0, position 30 gives 50 and
        // position 50 gives 100. A pen left of the base goes to the first stop after it.
        const int steps = fromOrigin < base ? 1 : (fromOrigin - base) / interval + 1;
        return base + steps * interval - originOffset;
    };
    int x = 0;
    const QStringList pieces = text.split(u'\t');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            x = nextStop(x);
        if (runs)
            runs->emplace_back(x, pieces[i]);
        x += fm.horizontalAdvance(pieces[i]);
    }
    return x;
}

CSize CDC::TabbedTextOut(int x, int y, const CString& text, int tabCount, const int* tabStops, int tabOrigin)
{
    if (!m_hDC || !HasTarget())
        return CSize();
    std::vector<std::pair<int, QString>> runs;
    // x - tabOrigin keeps the stops in place on the page when a line is written in several calls
    // from different x.
    const int width =
        LayoutTabs(ToQString(text.GetString(), text.GetLength()), tabCount, tabStops, x - tabOrigin, &runs);
    const QFontMetrics fm(TextFont()->GetQFont());
    const QPoint p = ToDevice(x, y);
    const QRegion drawable = Drawable();
    // Paints the whole width at once because DrawTextLine covers only its own run and would leave
    // the gaps between tabs unpainted.
    if (m_state.bkMode == OPAQUE)
        SolidFill(QRegion(QRect(p.x(), p.y(), width, fm.ascent() + fm.descent())), ColorToRgb(m_state.bkColor));
    for (const auto& [offset, run] : runs)
        DrawTextLine(p.x() + offset, p.y(), run, drawable);
    return CSize(width, fm.ascent() + fm.descent());
}

CSize CDC::GetTabbedTextExtent(const CString& text, int tabCount, const int* tabStops) const
{
    const QFontMetrics fm(TextFont()->GetQFont());
    // Measures as if the text began at the tab origin; TabbedTextOut can give another width if it
    // starts elsewhere.
    const int width = LayoutTabs(ToQString(text.GetString(), text.GetLength()), tabCount, tabStops, 0, nullptr);
    return CSize(width, fm.ascent() + fm.descent());
}

// Shared loop of the two DIB drawing calls, which must have checked m_surface. The source is
// called with device coordinates and stores a 0x00RRGGBB colour; if it answers false, the target
// pixel keeps its value.
template <typename Source>
void CDC::DrawPixels(const QRect& target, DWORD rop, Source source)
{
    const QRegion area = QRegion(target).intersected(Drawable());
    if (area.isEmpty())
        return;
    const bool pattern = UsesPattern(rop);
    const CBrush* brush = m_state.brush;
    if (pattern && (!brush || brush->IsNull()))
        return;
    const unsigned text = ColorToRgb(m_state.textColor);
    const unsigned bk = ColorToRgb(m_state.bkColor);
    const bool mono = m_state.bitmap && m_state.bitmap->IsMonochrome();
    const QRect bounds = area.boundingRect();
    SyncFromDib(bounds);
    for (const QRect& r : area)
        for (int ty = r.top(); ty <= r.bottom(); ++ty) {
            QRgb* row = Row(*m_surface, ty);
            for (int tx = r.left(); tx <= r.right(); ++tx) {
                unsigned s = 0;
                if (!source(tx, ty, &s))
                    continue;
                const unsigned p = pattern ? brush->PixelAt(tx, ty, text, bk) : 0u;
                unsigned result = Rop3(rop, p, s, row[tx] & 0xFFFFFFu);
                if (mono)
                    result = result ? 0xFFFFFFu : 0u;
                row[tx] = kOpaque | result;
            }
        }
    SyncToDib(bounds);
}

namespace {

// The header's layout with DIB_PAL_COLORS colours taken from the palette.
bool DibLayout(const BITMAPINFO* info, UINT usage, const CPalette* palette, CDibSection::Layout* layout)
{
    if (!info || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS))
        return false;
    if (!CDibSection::Parse(info, sizeof(BITMAPINFO), layout))
        return false;
    if (usage == DIB_PAL_COLORS && layout->colorCount > 0) {
        // In this mode the colour table holds WORD indexes instead of RGBQUADs. They are read at
        // bmiColors, which is right only if the header has its basic size.
        if (info->bmiHeader.biSize != sizeof(BITMAPINFOHEADER))
            return false;
        const auto* indexes = reinterpret_cast<const WORD*>(info->bmiColors);
        for (int i = 0; i < layout->colorCount; ++i) {
            // Starts as black, the colour that remains if the palette supplies no entry for the
            // index.
            PALETTEENTRY e{0, 0, 0, 0};
            palette->GetPaletteEntries(indexes[i], 1, &e);
            layout->colors[i] = RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
        }
    }
    return true;
}

}   // namespace

// Draws part of a DIB scaled to width x height; zero and negative sizes are refused, so there is
// no mirroring. In a bottom-up picture srcY counts from the bottom: at height 100, srcY = 0 with
// srcHeight = 20 means rows 80 to 99 from the top.
int CDC::StretchDIBits(int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight,
                       const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    CDibSection::Layout l;
    if (!m_hDC || !m_surface || !bits || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0 ||
        !DibLayout(info, usage, m_state.palette, &l))
        return 0;
    const auto* pixels = static_cast<const BYTE*>(bits);
    // The source's top row in top-down terms.
    const int srcTop = l.topDown ? srcY : l.height - srcY - srcHeight;
    const QPoint d0 = ToDevice(x, y);
    DrawPixels(QRect(d0, QSize(width, height)), rop, [&](int tx, int ty, unsigned* s) {
        // Takes the nearest source pixel, rounding down: 2 source columns over 4 target columns
        // read 0, 0, 1, 1. The product is 64-bit because offset times source size can exceed an
        // int.
        const int px = srcX + static_cast<int>(static_cast<long long>(tx - d0.x()) * srcWidth / width);
        const int py = srcTop + static_cast<int>(static_cast<long long>(ty - d0.y()) * srcHeight / height);
        // Target pixels whose source lies outside the picture are left as they were.
        if (px < 0 || px >= l.width || py < 0 || py >= l.height)
            return false;
        *s = CDibSection::PixelColor(l, pixels, px, py);
        return true;
    });
    return srcHeight;
}

// Draws unscaled from a buffer that holds only some of the picture's scan lines, so a picture can
// be drawn band by band. The header describes the whole picture, and x, y, srcX and srcY keep the
// same values for every band.
int CDC::SetDIBitsToDevice(int x, int y, DWORD width, DWORD height, int srcX, int srcY, UINT startScan, UINT scanLines,
                           const void* bits, const BITMAPINFO* info, UINT usage)
{
    CDibSection::Layout l;
    if (!m_hDC || !m_surface || !bits || width == 0 || height == 0 || scanLines == 0 || width > 16384 ||
        height > 16384 || !DibLayout(info, usage, m_state.palette, &l))
        return 0;
    // The bits hold the band of scan lines startScan.. only: read them as
    // a picture of that band's height.
    CDibSection::Layout band = l;
    // Limited to the picture's height, so the band is never taller than the picture it comes from.
    band.height = static_cast<int>(std::min<UINT>(scanLines, static_cast<UINT>(l.height)));
    const auto* pixels = static_cast<const BYTE*>(bits);
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const int srcTop = l.topDown ? srcY : l.height - srcY - h;
    const QPoint d0 = ToDevice(x, y);
    DrawPixels(QRect(d0, QSize(w, h)), SRCCOPY, [&](int tx, int ty, unsigned* s) {
        const int px = srcX + (tx - d0.x());
        const int py = srcTop + (ty - d0.y());   // top-down row of the whole picture
        if (px < 0 || px >= l.width || py < 0 || py >= l.height)
            return false;
        // Scan lines count from the bottom of a bottom-up picture.
        const int scan = l.topDown ? py : l.height - 1 - py;
        // Rows of other bands are skipped, so what earlier calls drew there stays.
        if (scan < static_cast<int>(startScan) || scan >= static_cast<int>(startScan) + band.height)
            return false;
        const int bandRow = scan - static_cast<int>(startScan);
        const int bandY = l.topDown ? bandRow : band.height - 1 - bandRow;
        *s = CDibSection::PixelColor(band, pixels, px, bandY);
        return true;
    });
    return static_cast<int>(scanLines);
}
