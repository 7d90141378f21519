/*
 * Holds an 8-bit picture as a header with 256 colours and a block of bottom-up pixel rows. Create,
 * Attach and LoadFromMemory check their input, build a new header and hand it with the pixels to
 * Replace, the one place that releases the old image and records who owns the pixels. Load finds a
 * bitmap's bytes and leaves the parsing to LoadFromMemory. Drawing, pixel access, colour mapping
 * and copying then rely on the checked sizes, and they do nothing or return null or 0 when there
 * is no image.
 */
#include "framework/DIB.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "framework/DIBPalette.h"
#include "platform/base/BitmapHeader.h"
#include "platform/base/BitmapResources.h"
#include "platform/ui/draw/Dc.h"

IMPLEMENT_DYNCREATE(CDIB, CObject)

CDIB::BitmapFinder CDIB::s_bitmapFinder = nullptr;

namespace {
constexpr std::size_t kInfoHeaderSize = 40;   // BITMAPINFOHEADER

// A header block and zeroed pixels of the given size, both or neither.
bool AllocateImage(std::size_t pixelBytes, BITMAPINFO*& info, BYTE*& bits)
{
    info = nullptr;
    bits = nullptr;
    try {
        info = new BITMAPINFO{};
        bits = new BYTE[pixelBytes]();
    } catch (const std::bad_alloc&) {
        // Either allocation may have failed: info is null if the header did, else it holds the
        // header to release.
        delete info;
        info = nullptr;
        return false;
    }
    return true;
}

// Table entries a bit count implies when the header's used field is 0; deeper pictures have no
// table by default, hence 0.
int ColorsForBitCount(int bits)
{
    switch (bits) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}
}   // namespace

// A new picture starts as 16 x 16 pixels of index 0, which the grey ramp shows as black.
CDIB::CDIB() { Create(16, 16); }

CDIB::~CDIB() { Free(); }

void CDIB::Free() { Replace(nullptr, nullptr, FALSE); }

void CDIB::Replace(BITMAPINFO* info, BYTE* bits, BOOL ownsBits)
{
    delete m_pInfo;
    // Attached pixels belong to the caller and stay untouched; the header is always the picture's
    // own copy.
    if (m_bOwnsBits)
        delete[] m_pBits;
    m_pInfo = info;
    m_pBits = bits;
    m_bOwnsBits = ownsBits;
}

BOOL CDIB::Create(int width, int height)
{
    if (width < 1 || width > kMaxDimension || height < 1 || height > kMaxDimension)
        return FALSE;
    // The size was checked first, so a refused size keeps the old image; from here on a failed
    // allocation leaves the picture empty.
    Free();
    BITMAPINFO* info;
    BYTE* bits;
    if (!AllocateImage(static_cast<std::size_t>(StrideFor(width)) * height, info, bits))
        return FALSE;
    BITMAPINFOHEADER& h = info->bmiHeader;
    h.biSize = kInfoHeaderSize;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = 8;
    for (int i = 0; i < 256; ++i) {
        RGBQUAD& c = info->bmiColors[i];
        c.rgbRed = c.rgbGreen = c.rgbBlue = static_cast<BYTE>(i);
        c.rgbReserved = 0;
    }
    Replace(info, bits, TRUE);
    return TRUE;
}

// Copies the header and colours but only borrows the pixels: they must stay alive until the
// picture takes another image or ends, and mapping colours or copying into the picture writes to
// them.
BOOL CDIB::Attach(const BITMAPINFO* header, BYTE* pixels)
{
    if (!header || !pixels)
        return FALSE;
    const BITMAPINFOHEADER& h = header->bmiHeader;
    if (h.biBitCount != 8 || h.biCompression != BI_RGB || h.biWidth < 1 || h.biWidth > kMaxDimension ||
        h.biHeight < 1 || h.biHeight > kMaxDimension)
        return FALSE;
    BITMAPINFO* info = nullptr;
    try {
        info = new BITMAPINFO{};
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    info->bmiHeader = h;
    info->bmiHeader.biSize = kInfoHeaderSize;
    // A used count of 0 means 256 here, as the bit count is 8; a count above 256 is cut to what
    // bmiColors holds.
    const int colors = std::min(256, GetNumColors(reinterpret_cast<const BYTE*>(&h), kInfoHeaderSize));
    std::copy(header->bmiColors, header->bmiColors + colors, info->bmiColors);
    Replace(info, pixels, FALSE);
    return TRUE;
}

void CDIB::SetBitmapFinder(BitmapFinder finder) { s_bitmapFinder = finder; }

BOOL CDIB::Load(UINT bitmapId)
{
    const BYTE* data = nullptr;
    std::size_t size = 0;
    // An installed finder replaces the built-in resources: when it finds nothing, they are not
    // tried.
    if (s_bitmapFinder) {
        if (!s_bitmapFinder(bitmapId, &data, &size))
            return FALSE;
    } else {
        char name[16];
        std::snprintf(name, sizeof name, "#%u", bitmapId);
        const BitmapResource* resource = FindBitmapResource(name);
        if (!resource)
            return FALSE;
        data = resource->data;
        size = resource->size;
    }
    return LoadFromMemory(data, size);
}

int CDIB::Draw(CDC* dc, int x, int y)
{
    if (!dc || !HasPixels())
        return 0;
    const int width = GetDibWidth();
    const int height = GetDibHeight();
    return dc->StretchDIBits(x, y, width, height, 0, 0, width, height, m_pBits, m_pInfo, DIB_RGB_COLORS, SRCCOPY);
}

BOOL CDIB::LoadFromMemory(const BYTE* data, std::size_t size)
{
    if (!data)
        return FALSE;

    // A .bmp file starts with "BM" and says where its pixels lie; a bitmap
    // resource starts with the header size (never "BM") and has its pixels
    // right after the colour table.
    BitmapBytes located;
    if (!LocateBitmapHeader(data, size, &located))
        return FALSE;
    const std::size_t infoOffset = static_cast<std::size_t>(located.header - data);
    std::size_t bitsOffset = located.pixelsOffset;
    const bool fileImage = located.file;
    const BYTE* hdr = located.header;
    BitmapHeaderFields fields;
    // Core headers (12 bytes) store their colours as triples and are not
    // taken; later, longer headers begin with the same 40 bytes.
    if (!ReadBitmapHeader(hdr, located.headerBytes, &fields) || fields.core || fields.size < kInfoHeaderSize ||
        fields.size > located.headerBytes)
        return FALSE;
    const DWORD headerSize = fields.size;

    const LONG width = fields.width;
    const LONG height = fields.height;
    const WORD planes = fields.planes;
    const WORD bitCount = fields.bitCount;
    const DWORD compression = fields.compression;
    const DWORD colorsUsed = fields.colorsUsed;
    // This also refuses negative heights, the mark of top-down pictures, whose rows would read
    // upside down here.
    if (width < 1 || width > kMaxDimension || height < 1 || height > kMaxDimension)
        return FALSE;
    // The colour count is held to 256 so that the loop below cannot write past the colour table.
    if (planes != 1 || bitCount != 8 || compression != BI_RGB || colorsUsed > 256)
        return FALSE;

    // A used count of 0 gives 256 entries of 4 bytes: after a 40-byte header the table ends 1064
    // bytes past the header's start.
    const std::size_t colors = static_cast<std::size_t>(GetNumColors(hdr, size - infoOffset));
    const std::size_t tableOffset = infoOffset + headerSize;
    if (size - tableOffset < 4 * colors)
        return FALSE;
    const std::size_t tableEnd = tableOffset + 4 * colors;
    if (!fileImage)
        bitsOffset = tableEnd;
    else if (bitsOffset < tableEnd)
        return FALSE;
    // The image-size field is often 0 and may be wrong; the rows the
    // picture needs are what counts.
    const std::size_t imageSize = static_cast<std::size_t>(StrideFor(width)) * static_cast<std::size_t>(height);
    // The offset is tested first; otherwise the unsigned subtraction would wrap and accept pixels
    // beyond the data.
    if (bitsOffset > size || size - bitsOffset < imageSize)
        return FALSE;

    // Nothing of the current picture has changed so far: refused data or a failed allocation
    // leaves it as it was.
    BITMAPINFO* info;
    BYTE* bits;
    if (!AllocateImage(imageSize, info, bits))
        return FALSE;
    BITMAPINFOHEADER& h = info->bmiHeader;
    h.biSize = kInfoHeaderSize;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = planes;
    h.biBitCount = bitCount;
    h.biCompression = compression;
    h.biSizeImage = static_cast<DWORD>(imageSize);
    h.biXPelsPerMeter = fields.xPelsPerMeter;
    h.biYPelsPerMeter = fields.yPelsPerMeter;
    h.biClrUsed = colorsUsed;
    h.biClrImportant = fields.colorsImportant;
    for (std::size_t i = 0; i < colors; ++i) {
        const BYTE* q = data + tableOffset + 4 * i;
        // The stored order of blue, green, red, reserved is also RGBQUAD's member order.
        info->bmiColors[i] = RGBQUAD{q[0], q[1], q[2], q[3]};
    }
    std::memcpy(bits, data + bitsOffset, imageSize);
    Replace(info, bits, TRUE);
    return TRUE;
}

int CDIB::GetWidth() const { return GetDibWidth(); }
int CDIB::GetHeight() const { return GetDibHeight(); }
int CDIB::GetDibWidth() const { return m_pInfo ? m_pInfo->bmiHeader.biWidth : 0; }
int CDIB::GetDibHeight() const { return m_pInfo ? m_pInfo->bmiHeader.biHeight : 0; }
int CDIB::GetStride() const { return StrideFor(GetDibWidth()); }

int CDIB::GetNumColors(const BYTE* header, std::size_t size)
{
    BitmapHeaderFields fields;
    if (!ReadBitmapHeader(header, size, &fields))
        return 0;
    const DWORD used = fields.colorsUsed;   // 0 in a core header
    // The cap keeps the result positive; a count of 0xFFFFFFFF would otherwise turn into -1 and
    // slip under Attach's limit of 256.
    if (used != 0)
        return used > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(used);
    return ColorsForBitCount(fields.bitCount);
}

int CDIB::GetNumColors() const
{
    if (!m_pInfo)
        return 0;
    const BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
    if (h.biClrUsed != 0)
        return static_cast<int>(std::min<DWORD>(h.biClrUsed, 256));
    return ColorsForBitCount(h.biBitCount);
}

BYTE* CDIB::GetPixelAddress(int x, int y)
{
    return const_cast<BYTE*>(static_cast<const CDIB*>(this)->GetPixelAddress(x, y));
}

const BYTE* CDIB::GetPixelAddress(int x, int y) const
{
    const int width = GetDibWidth();
    const int height = GetDibHeight();
    if (!HasPixels() || x < 0 || y < 0 || x >= width || y >= height)
        return nullptr;
    // Rows lie bottom up: in a picture 16 high, y 0 is the row at index 15 and y 15 the first in
    // memory.
    return m_pBits + static_cast<std::size_t>(height - y - 1) * GetStride() + x;
}

void CDIB::GetRect(CRect* rect) const
{
    if (rect)
        rect->SetRect(0, 0, GetDibWidth(), GetDibHeight());
}

// Renumbers the pixels so that index i means the palette's entry i, taking the nearest colour for
// each old entry. Old entries that share a nearest colour become one, so their distinction is
// lost.
BOOL CDIB::MapColorsToPalette(CDIBPalette* palette)
{
    if (!palette || !HasPixels())
        return FALSE;
    // Pixels are bytes: only the first 256 entries can be reached.
    const int count = std::min(256, palette->GetEntryCount());
    if (count <= 0)
        return FALSE;
    PALETTEENTRY entries[256] = {};
    palette->GetPaletteEntries(0, static_cast<UINT>(count), entries);

    RGBQUAD* table = m_pInfo->bmiColors;
    // Worked out once per table entry, so each pixel costs one lookup; this must come before the
    // table is overwritten below.
    BYTE map[256];
    for (int i = 0; i < 256; ++i)
        map[i] = static_cast<BYTE>(
            CDIBPalette::NearestIndex(entries, count, table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue));

    const std::size_t bytes = static_cast<std::size_t>(GetStride()) * GetDibHeight();
    for (std::size_t i = 0; i < bytes; ++i)
        m_pBits[i] = map[m_pBits[i]];

    // A palette shorter than 256 leaves the rest of the table black; no
    // pixel refers to it any more.
    for (int i = 0; i < 256; ++i) {
        const PALETTEENTRY& e = entries[i];
        table[i].rgbRed = i < count ? e.peRed : 0;
        table[i].rgbGreen = i < count ? e.peGreen : 0;
        table[i].rgbBlue = i < count ? e.peBlue : 0;
    }
    m_pInfo->bmiHeader.biClrUsed = 256;
    return TRUE;
}

void CDIB::CopyBits(CDIB* target, int tx, int ty, int width, int height, int sx, int sy, int transparent)
{
    if (!target || !HasPixels() || !target->HasPixels() || width <= 0 || height <= 0)
        return;

    // Work in 64 bits so that far-off coordinates cannot overflow; cut the
    // source rectangle to this picture, then its image to the target.
    const long long dx = static_cast<long long>(tx) - sx;
    const long long dy = static_cast<long long>(ty) - sy;
    // A target column is the source column plus dx. Copying 10 columns from sx 0 to tx -3 gives dx
    // -3, so x0 rises to 3 and columns 3 to 9 land on 0 to 6.
    long long x0 = std::max<long long>(sx, 0);
    long long y0 = std::max<long long>(sy, 0);
    long long x1 = std::min<long long>(static_cast<long long>(sx) + width, GetDibWidth());
    long long y1 = std::min<long long>(static_cast<long long>(sy) + height, GetDibHeight());
    x0 = std::max(x0, -dx);
    y0 = std::max(y0, -dy);
    x1 = std::min(x1, target->GetDibWidth() - dx);
    y1 = std::min(y1, target->GetDibHeight() - dy);
    if (x0 >= x1 || y0 >= y1)
        return;

    const std::size_t rowBytes = static_cast<std::size_t>(x1 - x0);
    const int rows = static_cast<int>(y1 - y0);
    const int srcStride = GetStride();
    const int srcHeight = GetDibHeight();
    // x0 is already part of the row address, so the copying below indexes both rows from 0.
    auto sourceRow = [&](int y) { return m_pBits + static_cast<std::size_t>(srcHeight - y - 1) * srcStride + x0; };

    // A copy within one picture reads the whole source before writing, so
    // overlapping rectangles copy as if from an untouched picture.
    std::vector<BYTE> scratch;
    if (target == this) {
        scratch.resize(rowBytes * rows);
        for (int r = 0; r < rows; ++r)
            std::memcpy(scratch.data() + rowBytes * r, sourceRow(static_cast<int>(y0) + r), rowBytes);
    }

    const int dstStride = target->GetStride();
    const int dstHeight = target->GetDibHeight();
    // The value -1 is tested on the whole int, since its low byte is 255, itself a possible key.
    const bool opaque = transparent == -1;
    const BYTE key = static_cast<BYTE>(transparent & 0xFF);
    // Bottom row first, as both pictures store their rows.
    for (int r = rows - 1; r >= 0; --r) {
        const int y = static_cast<int>(y0) + r;
        // The cut rectangle has at least one byte, so scratch is empty exactly when the target is
        // another picture.
        const BYTE* src = scratch.empty() ? sourceRow(y) : scratch.data() + rowBytes * r;
        BYTE* dst = target->m_pBits + static_cast<std::size_t>(dstHeight - (y + dy) - 1) * dstStride + (x0 + dx);
        if (opaque) {
            std::memcpy(dst, src, rowBytes);
        } else {
            for (std::size_t i = 0; i < rowBytes; ++i)
                if (src[i] != key)
                    dst[i] = src[i];
        }
    }
}
