#pragma once
// Reading a picture's header from its bytes, for every reader of pictures:
// where the header and the pixels lie (a .bmp file or a packed DIB) and
// what the header's fields say. Each reader checks the fields against what
// it takes itself.
#include <cstddef>

#include "platform/base/BitmapInfo.h"

// The largest width and height of a picture.
constexpr int kMaxBitmapDimension = 16384;

// Where a picture's header lies in its bytes. A .bmp file starts with its
// 14-byte file header ("BM"), which gives the offset of the pixels from
// the file's start; a packed DIB (a bitmap resource) starts with the
// header and has its pixels right after the colour table.
struct BitmapBytes {
    const BYTE* header = nullptr;
    std::size_t headerBytes = 0;   // from the header to the end of the bytes
    bool file = false;
    std::size_t pixelsOffset = 0;   // a file's, from its start
};

// False when the bytes start with "BM" but hold no whole file header.
bool LocateBitmapHeader(const BYTE* data, std::size_t size, BitmapBytes* bytes);

// The fields of a 12-byte core header or of the 40 bytes every info header
// (and every longer one) starts with.
struct BitmapHeaderFields {
    DWORD size = 0;      // the header's own
    bool core = false;   // colour entries of 3 bytes; no fields after the bit count
    LONG width = 0;
    LONG height = 0;   // negative: rows stored top-down
    WORD planes = 0;
    WORD bitCount = 0;
    DWORD compression = BI_RGB;
    LONG xPelsPerMeter = 0;
    LONG yPelsPerMeter = 0;
    DWORD colorsUsed = 0;
    DWORD colorsImportant = 0;
};

// Reads the header at header, of which bytes bytes are there: a core header
// when its size says 12, else the 40 bytes of an info header whatever its
// size says. False when fewer bytes are there than that.
bool ReadBitmapHeader(const BYTE* header, std::size_t bytes, BitmapHeaderFields* fields);
