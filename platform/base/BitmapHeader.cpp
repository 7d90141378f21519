/*
 * Finds the header in a picture's bytes and decodes its fields: the pointer and byte count from
 * LocateBitmapHeader are what ReadBitmapHeader takes. Both fill a local struct and copy it out
 * last, so a false return leaves the caller's struct untouched.
 */
#include "platform/base/BitmapHeader.h"

#include "platform/base/ByteOrder.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kCoreHeaderSize = 12;

}   // namespace

bool LocateBitmapHeader(const BYTE* data, std::size_t size, BitmapBytes* bytes)
{
    BitmapBytes b;
    b.header = data;
    b.headerBytes = size;
    // A packed DIB starts with its header size instead, 28 00 00 00 for 40 bytes, and so passes by
    // this branch.
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
        if (size < kFileHeaderSize)
            return false;
        b.file = true;
        // Counted from data, not from b.header: an offset of 54 lies 40 bytes after the header's
        // start.
        b.pixelsOffset = GetLittleEndian<DWORD>(data + 10);
        b.header = data + kFileHeaderSize;
        b.headerBytes = size - kFileHeaderSize;
    }
    *bytes = b;
    return true;
}

bool ReadBitmapHeader(const BYTE* header, std::size_t bytes, BitmapHeaderFields* fields)
{
    if (!header || bytes < 4)
        return false;
    BitmapHeaderFields f;
    f.size = GetLittleEndian<DWORD>(header);
    if (f.size == kCoreHeaderSize) {
        if (bytes < kCoreHeaderSize)
            return false;
        f.core = true;
        // Core sizes are unsigned WORDs, so the height is never negative here.
        f.width = GetLittleEndian<WORD>(header + 4);
        f.height = GetLittleEndian<WORD>(header + 6);
        f.planes = GetLittleEndian<WORD>(header + 8);
        f.bitCount = GetLittleEndian<WORD>(header + 10);
    } else {
        if (bytes < kInfoHeaderSize)
            return false;
        f.width = GetLittleEndian<LONG>(header + 4);
        f.height = GetLittleEndian<LONG>(header + 8);
        f.planes = GetLittleEndian<WORD>(header + 12);
        f.bitCount = GetLittleEndian<WORD>(header + 14);
        f.compression = GetLittleEndian<DWORD>(header + 16);
        // The DWORD at offset 20, biSizeImage, is passed over.
        f.xPelsPerMeter = GetLittleEndian<LONG>(header + 24);
        f.yPelsPerMeter = GetLittleEndian<LONG>(header + 28);
        f.colorsUsed = GetLittleEndian<DWORD>(header + 32);
        f.colorsImportant = GetLittleEndian<DWORD>(header + 36);
    }
    *fields = f;
    return true;
}
