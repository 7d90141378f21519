#pragma once
// The multimedia file functions that sound data is read with: a read-only
// file over a file already opened, or over bytes in memory (a resource),
// and the navigation of its RIFF chunks.
//
// A RIFF file is a tree of chunks. Each chunk is a four-character id, a
// DWORD size (little-endian) and that many bytes of data, followed by one
// pad byte when the size is odd. The data of a "RIFF" or "LIST" chunk
// begins with a four-character form type; the chunks it holds follow.
//
// Reads are not bounded by the chunk the position is in: a read runs on
// into whatever follows, as far as the file goes. Callers compare a
// chunk's size with what they need before reading it.
#include <cstddef>

#include "platform/audio/MmResult.h"
#include "platform/base/Types.h"

class CFile;

using FOURCC = DWORD;
constexpr FOURCC mmioFOURCC(char a, char b, char c, char d)
{
    return static_cast<FOURCC>(static_cast<BYTE>(a)) | (static_cast<FOURCC>(static_cast<BYTE>(b)) << 8) |
           (static_cast<FOURCC>(static_cast<BYTE>(c)) << 16) | (static_cast<FOURCC>(static_cast<BYTE>(d)) << 24);
}
constexpr FOURCC FOURCC_RIFF = mmioFOURCC('R', 'I', 'F', 'F');
constexpr FOURCC FOURCC_LIST = mmioFOURCC('L', 'I', 'S', 'T');

// One chunk: its id, its data size, the form type of a RIFF or LIST chunk
// (else 0) and the file offset of its data (for RIFF and LIST chunks, of
// the form type).
struct MMCKINFO {
    FOURCC ckid;
    DWORD cksize;
    FOURCC fccType;
    DWORD dwDataOffset;
    DWORD dwFlags;
};

// How mmioDescend looks: at the chunk at the position (0), or for the next
// chunk with the id in ckid (MMIO_FINDCHUNK), or for the next RIFF / LIST
// chunk with the form type in fccType.
constexpr UINT MMIO_FINDCHUNK = 0x0010;
constexpr UINT MMIO_FINDRIFF = 0x0020;
constexpr UINT MMIO_FINDLIST = 0x0040;

struct MmioFile;
using HMMIO = MmioFile*;

// A file reading through file from its start; the file stays open and
// the caller's, and must outlive the handle. Null when file is not open.
HMMIO mmioOpenFile(CFile* file);
// A file reading size bytes at data, which stay the caller's.
HMMIO mmioOpenMemory(const void* data, std::size_t size);
MMRESULT mmioClose(HMMIO h);

// Reads up to count bytes at the position: the number read (short at the
// end of the file), -1 on a read error.
LONG mmioRead(HMMIO h, void* buffer, LONG count);
// Moves the position (origin SEEK_SET, SEEK_CUR or SEEK_END): the new
// position, -1 when it would be negative.
LONG mmioSeek(HMMIO h, LONG offset, int origin);

// Finds a chunk from the position onwards, inside parent when one is given
// (chunks whose header ends past the parent's data do not count), and
// leaves the position at its data (after the form type of a RIFF or LIST
// chunk). MMIOERR_CHUNKNOTFOUND when there is none.
MMRESULT mmioDescend(HMMIO h, MMCKINFO* ck, const MMCKINFO* parent, UINT flags);
// Moves the position past the end of chunk ck (its pad byte included).
MMRESULT mmioAscend(HMMIO h, MMCKINFO* ck, UINT flags);
