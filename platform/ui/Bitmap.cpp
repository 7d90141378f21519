/*
 * Creates and describes in-memory bitmaps, all stored as 32-bit QImages, even monochrome ones. A
 * flag alone marks the one-bit kind, and it decides how source rows are unpacked and which layout
 * is reported. Both creators refuse an object that already holds a bitmap, and mark it created
 * only once the image exists.
 */
#include "platform/ui/Bitmap.h"

#include <cstring>

namespace {

// Pictures larger than this are refused, as the DIBs are.
constexpr int kMaxDimension = 16384;

bool ValidSize(int width, int height)
{
    return width > 0 && height > 0 && width <= kMaxDimension && height <= kMaxDimension;
}

}  // namespace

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
    // Opaque black is the content when bits is null.
    m_image.fill(0xFF000000u);
    m_mono = bitsPerPixel == 1;
    if (bits) {
        const auto* src = static_cast<const unsigned char*>(bits);
        if (m_mono) {
            // Rows round up to whole 16-bit words: 17 pixels give (17 + 15) / 16 * 2 = 4 bytes.
            const int stride = (width + 15) / 16 * 2;
            for (int y = 0; y < height; ++y) {
                auto* row = reinterpret_cast<QRgb*>(m_image.scanLine(y));
                for (int x = 0; x < width; ++x) {
                    // The leftmost pixel is the top bit: x = 9 reads byte 1, shifted right by 6.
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

int CBitmap::GetBitmap(BITMAP* info) const
{
    if (!IsCreated() || !info)
        return 0;
    info->bmType = 0;
    info->bmWidth = m_image.width();
    info->bmHeight = m_image.height();
    info->bmPlanes = 1;
    info->bmBitsPixel = m_mono ? 1 : 32;
    // The width in bytes follows the packed layout CreateBitmap reads, not the QImage's own rows,
    // and the pixel pointer stays null.
    info->bmWidthBytes = m_mono ? (m_image.width() + 15) / 16 * 2 : m_image.width() * 4;
    info->bmBits = nullptr;
    return static_cast<int>(sizeof(BITMAP));
}

void CBitmap::Release()
{
    m_image = QImage();
    m_mono = false;
}
