/*
 * Keeps 8-bit indexed pixels with their colour table, converts them to and from a 32-bit image,
 * and decodes DIB bytes into such images. Expand and Quantize are the two directions over the same
 * clipped area; Quantize asks NearestIndex only about pixels whose colour no longer matches their
 * index. For decoding, DecodePacked finds the header, Parse checks it and fills a Layout, and
 * PixelColor then reads the pixels by that Layout, so it relies on Parse having succeeded.
 */
#include "platform/ui/draw/DibSection.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/base/BitmapHeader.h"

namespace {

constexpr std::size_t kInfoHeaderSize = 40;
constexpr QRgb kOpaque = 0xFF000000u;

// Leaves rgbReserved out, so the result compares equal to a pixel whose alpha has been masked off.
unsigned Rgb(const RGBQUAD& q)
{
    return (static_cast<unsigned>(q.rgbRed) << 16) | (static_cast<unsigned>(q.rgbGreen) << 8) | q.rgbBlue;
}

}   // namespace

// The count is clamped to 1..256, so the table has at least one entry even without colours. A
// width of 5 and a height of 3 take 24 bytes, as each row is padded to 8.
CDibSection::CDibSection(int width, int height, bool topDown, const RGBQUAD* colors, int count)
    : m_width(width),
      m_height(height),
      m_topDown(topDown),
      m_colorCount(std::clamp(count, 1, 256)),
      m_colors{},
      m_bits(static_cast<std::size_t>(StrideFor(width, 8)) * height, 0)
{
    if (colors)
        std::copy_n(colors, std::min(count, 256), m_colors);
}

BYTE* CDibSection::PixelAt(int x, int y)
{
    // Bottom-up pixels store the lowest row first: with a height of 10, y 0 is stored row 9. The
    // caller keeps x and y inside the section.
    const int row = m_topDown ? y : m_height - 1 - y;
    return m_bits.data() + static_cast<std::size_t>(row) * Stride() + x;
}

UINT CDibSection::SetColorTable(UINT start, UINT count, const RGBQUAD* colors)
{
    if (!colors || start >= static_cast<UINT>(m_colorCount))
        return 0;
    // The test of start above keeps this subtraction from wrapping. With 16 entries, start 10 and
    // count 20, 6 are copied; the table never grows. Stored indexes stay, so pixels show the new
    // colours at the next Expand.
    const UINT n = std::min<UINT>(count, m_colorCount - start);
    std::copy_n(colors, n, m_colors + start);
    return n;
}

UINT CDibSection::GetColorTable(UINT start, UINT count, RGBQUAD* colors) const
{
    if (!colors || start >= static_cast<UINT>(m_colorCount))
        return 0;
    const UINT n = std::min<UINT>(count, m_colorCount - start);
    std::copy_n(m_colors + start, n, colors);
    return n;
}

void CDibSection::Expand(QImage& image, const QRect& area) const
{
    // Clipping to both the section and the image keeps each row access inside its buffer. The
    // QRect edges are inclusive, hence the <= in the loops.
    const QRect r = area.intersected(QRect(0, 0, m_width, m_height)).intersected(image.rect());
    if (r.isEmpty())
        return;
    // All 256 byte values get a colour, black beyond the table, so the pixel loop needs no range
    // test.
    QRgb lookup[256];
    for (int i = 0; i < 256; ++i)
        lookup[i] = kOpaque | (i < m_colorCount ? Rgb(m_colors[i]) : 0u);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const int row = m_topDown ? y : m_height - 1 - y;
        const BYTE* src = m_bits.data() + static_cast<std::size_t>(row) * Stride();
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            dst[x] = lookup[src[x]];
    }
}

void CDibSection::Quantize(const QImage& image, const QRect& area)
{
    const QRect r = area.intersected(QRect(0, 0, m_width, m_height)).intersected(image.rect());
    if (r.isEmpty())
        return;
    // Flat drawing has few colours: remember each one's index.
    std::unordered_map<unsigned, BYTE> nearest;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const int row = m_topDown ? y : m_height - 1 - y;
        BYTE* dst = m_bits.data() + static_cast<std::size_t>(row) * Stride();
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const unsigned rgb = src[x] & 0xFFFFFFu;
            const BYTE old = dst[x];
            // If entries 3 and 7 are both white, a white pixel of index 7 stays 7, where a search
            // would give 3. An index beyond the table is searched for anew.
            if (old < m_colorCount && Rgb(m_colors[old]) == rgb)
                continue;
            auto it = nearest.find(rgb);
            if (it == nearest.end())
                it = nearest.emplace(rgb, NearestIndex(rgb)).first;
            dst[x] = it->second;
        }
    }
}

BYTE CDibSection::NearestIndex(unsigned rgb) const
{
    const int red = static_cast<int>((rgb >> 16) & 0xFF);
    const int green = static_cast<int>((rgb >> 8) & 0xFF);
    const int blue = static_cast<int>(rgb & 0xFF);
    // The table holds at most 256 entries, so an index into it fits a BYTE.
    return static_cast<BYTE>(NearestColorIndex(m_colorCount, red, green, blue, [this](int i) {
        const RGBQUAD& c = m_colors[i];
        return (unsigned{c.rgbRed} << 16) | (unsigned{c.rgbGreen} << 8) | c.rgbBlue;
    }));
}

bool CDibSection::Parse(const void* header, std::size_t headerBytes, Layout* layout)
{
    if (!layout)
        return false;
    const auto* p = static_cast<const BYTE*>(header);
    BitmapHeaderFields fields;
    if (!ReadBitmapHeader(p, headerBytes, &fields))
        return false;
    if (!fields.core && (fields.size < kInfoHeaderSize || headerBytes < fields.size))
        return false;
    if (fields.planes != 1 || fields.compression != BI_RGB)
        return false;
    const DWORD size = fields.size;
    // Filled locally and copied out at the end, so a failed parse leaves the caller's layout as it
    // was.
    Layout l;
    l.width = fields.width;
    long height = fields.height;
    l.bitCount = fields.bitCount;
    const std::size_t entrySize = fields.core ? 3 : 4;
    const DWORD used = fields.colorsUsed;
    if (l.bitCount != 1 && l.bitCount != 4 && l.bitCount != 8 && l.bitCount != 24)
        return false;
    // The sign of the height carries the row order, so it is noted before the height is made
    // positive.
    l.topDown = height < 0;
    if (height < 0)
        height = -height;
    // Checked before the stride is computed, which keeps width * bitCount within an int.
    if (l.width < 1 || l.width > kMaxBitmapDimension || height < 1 || height > kMaxBitmapDimension)
        return false;
    l.height = static_cast<int>(height);
    l.stride = StrideFor(l.width, l.bitCount);
    const int maxColors = l.bitCount == 24 ? 0 : 1 << l.bitCount;
    // This limit also keeps the loop below inside the 256 entries of colors.
    if (used > static_cast<DWORD>(maxColors))
        return false;
    // A count of 0 means the full table, 16 entries at 4 bits.
    l.colorCount = used ? static_cast<int>(used) : maxColors;
    // A 40-byte header at 8 bits with a count of 0 gives 40 + 4 * 256 = 1064 bytes, which must all
    // be present before the entries are read.
    l.headerSize = size + entrySize * static_cast<std::size_t>(l.colorCount);
    if (l.headerSize > headerBytes)
        return false;
    for (int i = 0; i < l.colorCount; ++i) {
        const BYTE* e = p + size + entrySize * static_cast<std::size_t>(i);
        // Entries of both sizes begin with blue, green, red; a fourth byte is ignored.
        l.colors[i] = RGBQUAD{e[0], e[1], e[2], 0};
    }
    *layout = l;
    return true;
}

unsigned CDibSection::PixelColor(const Layout& layout, const BYTE* bits, int x, int y)
{
    const int row = layout.topDown ? y : layout.height - 1 - y;
    const BYTE* line = bits + static_cast<std::size_t>(row) * layout.stride;
    int index = 0;
    switch (layout.bitCount) {
    // The leftmost pixel is the highest bit: x 10 is in byte 1, shifted right by 5.
    case 1: index = (line[x / 8] >> (7 - x % 8)) & 1; break;
    case 4: index = (x % 2) ? (line[x / 2] & 0x0F) : (line[x / 2] >> 4); break;
    case 8: index = line[x]; break;
    default: {
        // 24-bit pixels hold their colour directly as blue, green, red and bypass the table.
        const BYTE* px = line + 3 * x;
        return (static_cast<unsigned>(px[2]) << 16) | (static_cast<unsigned>(px[1]) << 8) | px[0];
    }
    }
    return index < layout.colorCount ? Rgb(layout.colors[index]) : 0u;
}

QImage CDibSection::DecodePacked(const BYTE* data, std::size_t size)
{
    if (!data)
        return QImage();
    BitmapBytes located;
    if (!LocateBitmapHeader(data, size, &located))
        return QImage();
    const BYTE* header = located.header;
    const std::size_t headerBytes = located.headerBytes;
    const std::size_t pixelsOffset = located.pixelsOffset;
    const bool file = located.file;
    Layout l;
    if (!Parse(header, headerBytes, &l))
        return QImage();
    // A file states where its pixels start, counted from its first byte; in a packed DIB they
    // follow the colour table, counted from the header.
    const std::size_t start = file ? pixelsOffset : l.headerSize;
    const std::size_t available = file ? size : headerBytes;
    const std::size_t needed = static_cast<std::size_t>(l.stride) * l.height;
    // Testing start first keeps the subtraction from wrapping.
    if (start > available || available - start < needed)
        return QImage();
    const BYTE* bits = (file ? data : header) + start;
    QImage image(l.width, l.height, QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    for (int y = 0; y < l.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < l.width; ++x)
            row[x] = kOpaque | PixelColor(l, bits, x, y);
    }
    return image;
}
