#pragma once
// CArchive: the binary encoding of every file the program writes.
// Little-endian BYTE/WORD/DWORD values; strings with a length prefix
// (BYTE, or 255 + WORD, or 255 + 0xFFFF + DWORD; readers also accept the
// 255 + 0xFFFE mark of a two-byte-character string); objects with class
// tags, new-class records and back-references that share one index space
// per archive.
//
// A loading archive never trusts a count or a length: anything that would
// need more bytes than remain in the file raises CArchiveException before
// memory is allocated for it.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/base/Exception.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CFile;

class CArchive {
public:
    enum Mode { load = 1, store = 0 };

    CArchive(CFile* file, Mode mode, int bufSize = 4096);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }
    CFile* GetFile() const { return m_file; }

    // Bytes not yet read: the rest of the buffer plus the rest of the file.
    std::uint64_t BytesRemaining() const;
    // Raises endOfFile when fewer than n bytes remain (a loading archive).
    void EnsureAvailable(std::uint64_t n) const;

    void Write(const void* data, std::size_t n);
    // Reads exactly n bytes or raises endOfFile.
    void Read(void* data, std::size_t n);
    // Reads up to n bytes; returns how many were read.
    std::size_t ReadSome(void* data, std::size_t n);

    void Flush();
    void Close();   // flushes a storing archive; the file stays open
    void Abort();   // drops unwritten bytes; the file stays open

    CArchive& operator<<(BYTE v);
    CArchive& operator<<(WORD v);
    CArchive& operator<<(DWORD v);
    CArchive& operator<<(LONG v);
    CArchive& operator<<(std::int16_t v);
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    CArchive& operator<<(const CString& s);
    CArchive& operator<<(const CObject* obj)
    {
        WriteObject(obj);
        return *this;
    }

    CArchive& operator>>(BYTE& v);
    CArchive& operator>>(WORD& v);
    CArchive& operator>>(DWORD& v);
    CArchive& operator>>(LONG& v);
    CArchive& operator>>(std::int16_t& v);
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(CString& s);

    BYTE ReadByte()
    {
        BYTE v;
        *this >> v;
        return v;
    }
    WORD ReadWord()
    {
        WORD v;
        *this >> v;
        return v;
    }
    DWORD ReadDword()
    {
        DWORD v;
        *this >> v;
        return v;
    }
    LONG ReadLong()
    {
        LONG v;
        *this >> v;
        return v;
    }

    // Counts of object lists: WORD when below 0xFFFF, else 0xFFFF + DWORD.
    void WriteCount(DWORD count);
    DWORD ReadCount();

    // One object with its class tag (null writes tag 0).
    void WriteObject(const CObject* obj);
    // Reads one tagged object; it must be of class required or derived
    // from it. A back-reference answers the object read before (owned by
    // whoever took it then). Returns null for tag 0.
    CObject* ReadObject(const CRuntimeClass* required);

    void WriteClass(const CRuntimeClass* cls);
    const CRuntimeClass* ReadClass(const CRuntimeClass* required, UINT* schema = nullptr);

    // The longest class name a reader accepts.
    static constexpr int kMaxClassName = 63;

private:
    void FillBuffer(std::size_t need);
    void WriteTag(DWORD index, bool isClass);
    const CRuntimeClass* ClassFromTag(WORD tag, DWORD index, const CRuntimeClass* required, UINT* schema);

    CFile* m_file;
    Mode m_mode;
    std::vector<BYTE> m_buf;
    std::size_t m_bufPos = 0;   // loading: next byte; storing: bytes pending
    std::size_t m_bufLen = 0;   // loading: valid bytes in the buffer

    // Storing: index of each object and class written so far.
    std::unordered_map<const void*, DWORD> m_storeMap;
    DWORD m_nextIndex = 1;
    // Loading: what each index stands for.
    struct LoadEntry {
        const CRuntimeClass* cls;
        CObject* obj;
    };
    std::vector<LoadEntry> m_loadArray;   // index 0 is the null entry
};
