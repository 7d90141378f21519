#include "platform/ui/draw/Bitmap.h"

#include <algorithm>
#include <cstring>

#include "platform/base/BitmapHeader.h"
#include "platform/base/BitmapResources.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/DibSection.h"

namespace {

// Pictures larger than the DIBs take are refused.
bool ValidSize(int width, int height)
{
    return width > 0 && height > 0 && width <= kMaxBitmapDimension && height <= kMaxBitmapDimension;
}

}   // namespace

CBitmap::CBitmap() : CGdiObject(Kind::Bitmap) {}

CBitmap::~CBitmap() = default;

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    if (IsCreated() || !ValidSize(width, height))
        return FALSE;
    m_image = QImage(width, height, QImage::Format_RGB32);
    if (m_image.isNull())
        return FALSE;
    m_image.fill(0xFF000000u);
    m_mono = false;
    SetCreated(true);
    return TRUE;
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (IsCreated() || !ValidSize(width, height) || planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32))
        return FALSE;
    m_image = QImage(width, height, QImage::Format_RGB32);
    if (m_image.isNull())
        return FALSE;
    m_image.fill(0xFF000000u);
    m_mono = bitsPerPixel == 1;
    if (bits) {
        const auto* src = static_cast<const unsigned char*>(bits);
        if (m_mono) {
            const int stride = (width + 15) / 16 * 2;
            for (int y = 0; y < height; ++y) {
                auto* row = reinterpret_cast<QRgb*>(m_image.scanLine(y));
                for (int x = 0; x < width; ++x) {
                    const bool white = (src[y * stride + x / 8] >> (7 - x % 8)) & 1;
                    row[x] = white ? 0xFFFFFFFFu : 0xFF000000u;
                }
            }
        } else {
            for (int y = 0; y < height; ++y) {
                auto* row = reinterpret_cast<QRgb*>(m_image.scanLine(y));
                std::memcpy(row, src + static_cast<std::size_t>(y) * width * 4, static_cast<std::size_t>(width) * 4);
                for (int x = 0; x < width; ++x)
                    row[x] |= 0xFF000000u;
            }
        }
    }
    SetCreated(true);
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    const BitmapResource* resource = FindBitmapResource(id);
    return resource ? LoadFromResource(resource->data, resource->size) : FALSE;
}

BOOL CBitmap::LoadBitmap(const char* name)
{
    const BitmapResource* resource = FindBitmapResource(name);
    return resource ? LoadFromResource(resource->data, resource->size) : FALSE;
}

BOOL CBitmap::LoadFromResource(const BYTE* data, std::size_t size)
{
    if (IsCreated())
        return FALSE;
    QImage image = CDibSection::DecodePacked(data, size);
    if (image.isNull())
        return FALSE;
    m_image = std::move(image);
    m_mono = false;
    SetCreated(true);
    return TRUE;
}

BOOL CBitmap::CreateDIBSection(CDC* dc, const BITMAPINFO* info, UINT usage, void** bits)
{
    if (bits)
        *bits = nullptr;
    if (IsCreated() || !info || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS))
        return FALSE;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biBitCount != 8 || h.biCompression != BI_RGB || h.biPlanes != 1 ||
        h.biClrUsed > 256)
        return FALSE;
    const int width = h.biWidth;
    const bool topDown = h.biHeight < 0;
    const long height = topDown ? -static_cast<long>(h.biHeight) : h.biHeight;
    if (!ValidSize(width, static_cast<int>(std::min<long>(height, kMaxBitmapDimension + 1))))
        return FALSE;
    const int count = h.biClrUsed ? static_cast<int>(h.biClrUsed) : 256;
    RGBQUAD colors[256] = {};
    if (usage == DIB_RGB_COLORS) {
        std::memcpy(colors, info->bmiColors, sizeof(RGBQUAD) * static_cast<std::size_t>(count));
    } else {
        // The colour table holds WORD indexes into the DC's palette.
        const CPalette* palette =
            dc && dc->GetCurrentPalette() ? dc->GetCurrentPalette() : CPalette::GetDefaultPalette();
        const auto* indexes = reinterpret_cast<const WORD*>(info->bmiColors);
        for (int i = 0; i < count; ++i) {
            PALETTEENTRY e{0, 0, 0, 0};
            palette->GetPaletteEntries(indexes[i], 1, &e);
            colors[i] = RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
        }
    }
    auto dib = std::make_unique<CDibSection>(width, static_cast<int>(height), topDown, colors, count);
    QImage image(width, static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull())
        return FALSE;
    dib->Expand(image, image.rect());
    m_image = std::move(image);
    m_mono = false;
    m_dib = std::move(dib);
    if (bits)
        *bits = m_dib->Bits();
    SetCreated(true);
    return TRUE;
}

const QImage& CBitmap::Image() const
{
    if (m_dib)
        m_dib->Expand(m_image, m_image.rect());
    return m_image;
}

UINT CBitmap::SetDIBColorTable(UINT start, UINT count, const RGBQUAD* colors)
{
    return m_dib ? m_dib->SetColorTable(start, count, colors) : 0;
}

UINT CBitmap::GetDIBColorTable(UINT start, UINT count, RGBQUAD* colors) const
{
    return m_dib ? m_dib->GetColorTable(start, count, colors) : 0;
}

int CBitmap::GetBitmap(BITMAP* info) const
{
    if (!IsCreated() || !info)
        return 0;
    info->bmType = 0;
    info->bmWidth = m_image.width();
    info->bmHeight = m_image.height();
    info->bmPlanes = 1;
    info->bmBitsPixel = m_mono ? 1 : 32;
    info->bmWidthBytes = m_mono ? (m_image.width() + 15) / 16 * 2 : m_image.width() * 4;
    info->bmBits = nullptr;
    if (m_dib) {
        info->bmBitsPixel = 8;
        info->bmWidthBytes = m_dib->Stride();
        info->bmBits = m_dib->Bits();
    }
    return static_cast<int>(sizeof(BITMAP));
}

void CBitmap::Release()
{
    m_image = QImage();
    m_mono = false;
    m_dib.reset();
}

UINT SetDIBColorTable(CDC* dc, UINT start, UINT count, const RGBQUAD* colors)
{
    CBitmap* bitmap = dc ? dc->GetCurrentBitmap() : nullptr;
    return bitmap ? bitmap->SetDIBColorTable(start, count, colors) : 0;
}

UINT GetDIBColorTable(CDC* dc, UINT start, UINT count, RGBQUAD* colors)
{
    CBitmap* bitmap = dc ? dc->GetCurrentBitmap() : nullptr;
    return bitmap ? bitmap->GetDIBColorTable(start, count, colors) : 0;
}

BOOL GdiFlush() { return TRUE; }
