/*
 * Reads RIFF data through one handle laid over either an open CFile or a block of memory. The
 * handle keeps its own 64-bit position, and reading, seeking and chunk navigation all work by
 * moving it. Descending parses chunk headers and leaves the position at the found chunk's data.
 * Ascending computes the chunk's end from the MMCKINFO that descending filled in, so the caller
 * keeps that record unchanged in between.
 */
#include "platform/audio/Mmio.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/base/Exception.h"
#include "platform/base/File.h"

struct MmioFile {
    CFile* file = nullptr;
    const BYTE* data = nullptr;
    std::int64_t size = 0;   // of the memory; a file's length is asked for
    std::int64_t pos = 0;

    std::int64_t Length() const { return file ? static_cast<std::int64_t>(file->GetLength()) : size; }

    // Bytes read at the position, which moves on by them; -1 on an error.
    std::int64_t Read(void* buffer, std::int64_t count)
    {
        if (count <= 0)
            return 0;
        if (file) {
            try {
                // The handle's position decides, not the CFile's own, so each read seeks first;
                // mmioSeek therefore only has to change pos.
                file->Seek(pos, CFile::begin);
                const UINT n = file->Read(buffer, static_cast<UINT>(count));
                pos += n;
                return n;
            } catch (const CException&) {
                return -1;
            }
        }
        // Seeks and chunk ends are not clamped to the size, so pos may lie past the end; without
        // this test the remainder below would be negative.
        if (pos >= size)
            return 0;
        const std::int64_t n = count < size - pos ? count : size - pos;
        std::memcpy(buffer, data + pos, static_cast<std::size_t>(n));
        pos += n;
        return n;
    }
};

namespace {

DWORD LittleDword(const BYTE* p)
{
    return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
           (static_cast<DWORD>(p[3]) << 24);
}

bool HasFormType(FOURCC id) { return id == FOURCC_RIFF || id == FOURCC_LIST; }

// The chunk whose header is at the position; false when the header is
// cut short or (with a parent) does not fit inside it.
bool ReadChunkHeader(MmioFile* h, const MMCKINFO* parent, MMCKINFO* ck)
{
    const std::int64_t start = h->pos;
    BYTE header[8];
    if (h->Read(header, 8) != 8)
        return false;
    MMCKINFO found{};
    found.ckid = LittleDword(header);
    found.cksize = LittleDword(header + 4);
    found.dwDataOffset = static_cast<DWORD>(start + 8);
    // A form type counts as part of the header here. With parent data at 8 and size 36 the limit
    // is 44: a plain header at 36 ends at 44 and fits, a LIST there ends at 48 and does not.
    const std::int64_t headerEnd = start + (HasFormType(found.ckid) ? 12 : 8);
    if (parent && headerEnd > static_cast<std::int64_t>(parent->dwDataOffset) + parent->cksize)
        return false;
    if (HasFormType(found.ckid)) {
        BYTE form[4];
        if (h->Read(form, 4) != 4)
            return false;
        found.fccType = LittleDword(form);
    }
    *ck = found;
    return true;
}

std::int64_t ChunkEnd(const MMCKINFO& ck)
{
    // Data at 20 with size 5 ends at 26, pad byte included. The sum is 64-bit so that a huge size
    // cannot wrap round.
    return static_cast<std::int64_t>(ck.dwDataOffset) + ck.cksize + (ck.cksize & 1);
}

}   // namespace

HMMIO mmioOpenFile(CFile* file)
{
    if (!file || !file->IsOpen())
        return nullptr;
    MmioFile* h = new MmioFile;
    h->file = file;
    return h;
}

HMMIO mmioOpenMemory(const void* data, std::size_t size)
{
    if (!data && size)
        return nullptr;
    MmioFile* h = new MmioFile;
    h->data = static_cast<const BYTE*>(data);
    h->size = static_cast<std::int64_t>(size);
    return h;
}

MMRESULT mmioClose(HMMIO h)
{
    delete h;
    return MMSYSERR_NOERROR;
}

LONG mmioRead(HMMIO h, void* buffer, LONG count)
{
    if (!h || count < 0)
        return -1;
    return static_cast<LONG>(h->Read(buffer, count));
}

LONG mmioSeek(HMMIO h, LONG offset, int origin)
{
    if (!h)
        return -1;
    const std::int64_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? h->pos : h->Length();
    const std::int64_t target = base + offset;
    // The upper bound keeps the new position representable in the LONG returned.
    if (target < 0 || target > 0x7FFFFFFF)
        return -1;
    h->pos = target;
    return static_cast<LONG>(target);
}

MMRESULT mmioDescend(HMMIO h, MMCKINFO* ck, const MMCKINFO* parent, UINT flags)
{
    if (!h || !ck)
        return MMSYSERR_INVALPARAM;
    const FOURCC wantId = flags & MMIO_FINDRIFF ? FOURCC_RIFF : flags & MMIO_FINDLIST ? FOURCC_LIST : ck->ckid;
    const bool byForm = (flags & (MMIO_FINDRIFF | MMIO_FINDLIST)) != 0;
    const bool searching = (flags & (MMIO_FINDCHUNK | MMIO_FINDRIFF | MMIO_FINDLIST)) != 0;
    for (;;) {
        const std::int64_t start = h->pos;
        MMCKINFO found{};
        if (!ReadChunkHeader(h, parent, &found)) {
            // This is the header that failed, not where the search began; a caller looking for
            // another chunk next must seek back itself.
            h->pos = start;
            return MMIOERR_CHUNKNOTFOUND;
        }
        if (!searching || (found.ckid == wantId && (!byForm || found.fccType == ck->fccType))) {
            *ck = found;
            return MMSYSERR_NOERROR;
        }
        // Skips the chunk whole, nested chunks included, so the search stays on one level.
        h->pos = ChunkEnd(found);
    }
}

MMRESULT mmioAscend(HMMIO h, MMCKINFO* ck, UINT)
{
    if (!h || !ck)
        return MMSYSERR_INVALPARAM;
    h->pos = ChunkEnd(*ck);
    return MMSYSERR_NOERROR;
}
