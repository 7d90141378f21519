/*
 * Encodes values, strings and linked objects into a buffered file and decodes them again. The
 * stream operators turn numbers into little-endian bytes and hand them to Write or Read, which go
 * to the file only when m_buf is full or used up. Classes and objects are numbered as they are
 * met, by address in m_storeMap when storing and by position in m_loadArray when loading, so both
 * sides must assign numbers in exactly the same order. Storing has to end with Close or Flush, or
 * the last bytes stay unwritten.
 */
#include "platform/base/Archive.h"

#include <algorithm>
#include <cstring>

#include "platform/base/ByteOrder.h"
#include "platform/base/Cp1252.h"
#include "platform/base/File.h"

namespace {
// A tag is one WORD: 0 is null, 0xFFFF starts a new class record, bit 0x8000 marks a known class,
// and any other number refers to an object already met. 0x7FFF means that a DWORD with the index
// follows, whose top bit marks a class.
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;
constexpr DWORD kMaxMapIndex = 0x3FFFFFFE;

[[noreturn]] void Fail(CArchiveException::Cause cause, const char* detail = nullptr)
{
    throw CArchiveException(cause, CString(detail));
}
}   // namespace

CArchive::CArchive(CFile* file, Mode mode, int bufSize)
    : m_file(file), m_mode(mode), m_buf(static_cast<std::size_t>(std::max(bufSize, 128)))
{
    // Slot 0 is taken at once so that the first real entry gets index 1, the start value of
    // m_nextIndex, and tag 0 stays free for null.
    if (m_mode == load)
        m_loadArray.push_back({nullptr, nullptr});
}

CArchive::~CArchive()
{
    // An archive that is dropped without Close (an exception unwinding the
    // save) must not push its pending bytes into the file.
}

std::uint64_t CArchive::BytesRemaining() const
{
    // A position past the end counts as nothing left. The sum holds for loading only: a storing
    // archive counts pending bytes in m_bufPos and leaves m_bufLen at 0.
    std::uint64_t inFile =
        m_file->GetLength() > m_file->GetPosition() ? m_file->GetLength() - m_file->GetPosition() : 0;
    return (m_bufLen - m_bufPos) + inFile;
}

void CArchive::EnsureAvailable(std::uint64_t n) const
{
    if (n > BytesRemaining())
        Fail(CArchiveException::endOfFile);
}

void CArchive::Write(const void* data, std::size_t n)
{
    if (!IsStoring())
        Fail(CArchiveException::readOnly);
    const BYTE* p = static_cast<const BYTE*>(data);
    while (n > 0) {
        // A full buffer is written out only when more bytes come. With a buffer of 128 and 100
        // pending, writing 50 copies 28, flushes, then copies 22.
        if (m_bufPos == m_buf.size())
            Flush();
        std::size_t chunk = std::min(n, m_buf.size() - m_bufPos);
        std::memcpy(m_buf.data() + m_bufPos, p, chunk);
        m_bufPos += chunk;
        p += chunk;
        n -= chunk;
    }
}

void CArchive::FillBuffer(std::size_t need)
{
    // Keep the unread rest at the front, then read as much as fits.
    std::size_t rest = m_bufLen - m_bufPos;
    std::memmove(m_buf.data(), m_buf.data() + m_bufPos, rest);
    m_bufPos = 0;
    m_bufLen = rest;
    // One Read may deliver less than asked, so this repeats until need bytes are there or the file
    // ends. need must not exceed the buffer's size.
    while (m_bufLen < need) {
        UINT got = m_file->Read(m_buf.data() + m_bufLen, static_cast<UINT>(m_buf.size() - m_bufLen));
        if (got == 0)
            break;
        m_bufLen += got;
    }
}

std::size_t CArchive::ReadSome(void* data, std::size_t n)
{
    if (!IsLoading())
        Fail(CArchiveException::writeOnly);
    BYTE* p = static_cast<BYTE*>(data);
    std::size_t done = 0;
    while (done < n) {
        if (m_bufPos == m_bufLen) {
            FillBuffer(1);
            if (m_bufLen == 0)
                break;
        }
        std::size_t chunk = std::min(n - done, m_bufLen - m_bufPos);
        std::memcpy(p + done, m_buf.data() + m_bufPos, chunk);
        m_bufPos += chunk;
        done += chunk;
    }
    return done;
}

void CArchive::Read(void* data, std::size_t n)
{
    if (ReadSome(data, n) != n)
        Fail(CArchiveException::endOfFile);
}

void CArchive::Flush()
{
    if (IsStoring()) {
        if (m_bufPos > 0)
            m_file->Write(m_buf.data(), static_cast<UINT>(m_bufPos));
        m_bufPos = 0;
    } else {
        // Give back what was buffered but not read, so that the file's
        // position is where the archive stopped.
        std::size_t rest = m_bufLen - m_bufPos;
        if (rest > 0)
            m_file->Seek(-static_cast<std::int64_t>(rest), CFile::current);
        m_bufPos = m_bufLen = 0;
    }
}

void CArchive::Close() { Flush(); }

void CArchive::Abort() { m_bufPos = m_bufLen = 0; }

namespace {
template <typename T>
void PutLE(CArchive& ar, T v)
{
    BYTE b[sizeof(T)];
    PutLittleEndian(b, v);
    ar.Write(b, sizeof(T));
}

template <typename T>
T GetLE(CArchive& ar)
{
    BYTE b[sizeof(T)];
    ar.Read(b, sizeof(T));
    return GetLittleEndian<T>(b);
}
}   // namespace

CArchive& CArchive::operator<<(BYTE v)
{
    PutLE(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(WORD v)
{
    PutLE(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(DWORD v)
{
    PutLE(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(LONG v)
{
    PutLE(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(std::int16_t v)
{
    PutLE(*this, v);
    return *this;
}

CArchive& CArchive::operator<<(float v)
{
    // PutLittleEndian takes integers only, so the bit pattern travels in one of the same size:
    // 1.0f is stored as 00 00 80 3F.
    std::uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    PutLE(*this, u);
    return *this;
}

CArchive& CArchive::operator<<(double v)
{
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    PutLE(*this, u);
    return *this;
}

CArchive& CArchive::operator>>(BYTE& v)
{
    v = GetLE<BYTE>(*this);
    return *this;
}
CArchive& CArchive::operator>>(WORD& v)
{
    v = GetLE<WORD>(*this);
    return *this;
}
CArchive& CArchive::operator>>(DWORD& v)
{
    v = GetLE<DWORD>(*this);
    return *this;
}
CArchive& CArchive::operator>>(LONG& v)
{
    v = GetLE<LONG>(*this);
    return *this;
}
CArchive& CArchive::operator>>(std::int16_t& v)
{
    v = GetLE<std::int16_t>(*this);
    return *this;
}

CArchive& CArchive::operator>>(float& v)
{
    auto u = GetLE<std::uint32_t>(*this);
    std::memcpy(&v, &u, sizeof v);
    return *this;
}

CArchive& CArchive::operator>>(double& v)
{
    auto u = GetLE<std::uint64_t>(*this);
    std::memcpy(&v, &u, sizeof v);
    return *this;
}

CArchive& CArchive::operator<<(const CString& s)
{
    const auto len = static_cast<DWORD>(s.GetLength());
    // 255 and 0xFFFE are marks to a reader, so those lengths move up to the next form. A text of
    // 300 bytes starts with FF 2C 01.
    if (len < 255) {
        *this << static_cast<BYTE>(len);
    } else if (len < 0xFFFE) {
        *this << static_cast<BYTE>(255) << static_cast<WORD>(len);
    } else {
        *this << static_cast<BYTE>(255) << static_cast<WORD>(0xFFFF) << len;
    }
    Write(s.GetString(), len);
    return *this;
}

CArchive& CArchive::operator>>(CString& s)
{
    // Length forms: BYTE; 255 + WORD; 255 + 0xFFFF + DWORD. After 255, a
    // WORD 0xFFFE marks two-byte characters, whose length follows again.
    bool wide = false;
    DWORD len = 0;
    for (int pass = 0;; ++pass) {
        BYTE b = ReadByte();
        if (b < 255) {
            len = b;
            break;
        }
        WORD w = ReadWord();
        // After the mark a fresh length is read by a second pass: FF FE FF 05 announces five
        // characters in ten bytes. Refusing another mark limits the loop to two passes.
        if (w == 0xFFFE) {
            if (pass > 0)
                Fail(CArchiveException::genericException, "repeated two-byte string mark");
            wide = true;
            continue;
        }
        len = w == 0xFFFF ? ReadDword() : w;
        break;
    }
    if (!wide) {
        EnsureAvailable(len);
        std::string text(len, '\0');
        Read(text.data(), len);
        s = CString(std::move(text));
        return *this;
    }
    // Widened before doubling, since in 32 bits 0x80000000 * 2 would wrap to 0 and pass the check.
    EnsureAvailable(static_cast<std::uint64_t>(len) * 2);
    std::string text;
    text.reserve(len);
    for (DWORD i = 0; i < len; ++i)
        text += UnicodeToCp1252(static_cast<char16_t>(ReadWord()));
    s = CString(std::move(text));
    return *this;
}

void CArchive::WriteCount(DWORD count)
{
    // 0xFFFF itself needs the long form, being the mark for it; 70000 is stored as FF FF 70 11 01
    // 00.
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
    } else {
        *this << static_cast<WORD>(0xFFFF) << count;
    }
}

DWORD CArchive::ReadCount()
{
    WORD w = ReadWord();
    return w == 0xFFFF ? ReadDword() : w;
}

void CArchive::WriteTag(DWORD index, bool isClass)
{
    // Index 0x7FFF would look like the big-index mark, or with the class bit like the new-class
    // mark 0xFFFF, so the DWORD form starts there. Class 5 is written as 0x8005, object 5 as
    // 0x0005.
    if (index < kBigObjectTag) {
        *this << static_cast<WORD>(isClass ? (kClassTag | index) : index);
    } else {
        *this << kBigObjectTag << (isClass ? (kBigClassTag | index) : index);
    }
}

void CArchive::WriteClass(const CRuntimeClass* cls)
{
    if (!IsStoring())
        Fail(CArchiveException::readOnly);
    if (cls->m_wSchema == 0xFFFF)
        Fail(CArchiveException::badClass, cls->m_lpszClassName);
    auto it = m_storeMap.find(cls);
    if (it != m_storeMap.end()) {
        WriteTag(it->second, true);
        return;
    }
    const auto nameLen = static_cast<WORD>(std::strlen(cls->m_lpszClassName));
    *this << kNewClassTag << static_cast<WORD>(cls->m_wSchema) << nameLen;
    Write(cls->m_lpszClassName, nameLen);
    m_storeMap[cls] = m_nextIndex++;
}

void CArchive::WriteObject(const CObject* obj)
{
    if (!IsStoring())
        Fail(CArchiveException::readOnly);
    if (!obj) {
        *this << kNullTag;
        return;
    }
    // Objects are told apart by address, so each must stay alive until saving ends; a new one at a
    // reused address would be written as a reference to the old.
    auto it = m_storeMap.find(obj);
    if (it != m_storeMap.end()) {
        WriteTag(it->second, false);
        return;
    }
    WriteClass(obj->GetRuntimeClass());
    // Numbered after its class and before its contents: the first object makes class 1 and object
    // 2, a second of that class writes 0x8001 and becomes 3. Being in the map before Serialize, an
    // object that leads back to itself writes a reference instead of recursing forever.
    m_storeMap[obj] = m_nextIndex++;
    const_cast<CObject*>(obj)->Serialize(*this);
}

const CRuntimeClass* CArchive::ClassFromTag(WORD tag, DWORD index, const CRuntimeClass* required, UINT* schema)
{
    const CRuntimeClass* cls = nullptr;
    if (tag == kNewClassTag) {
        WORD wSchema = ReadWord();
        WORD nameLen = ReadWord();
        if (nameLen > kMaxClassName)
            Fail(CArchiveException::badClass, "class name too long");
        EnsureAvailable(nameLen);
        // One byte longer than the longest name and zeroed, so even 63 characters end in a
        // terminator.
        char name[kMaxClassName + 1] = {};
        Read(name, nameLen);
        // A zero byte inside would end the name early and make another
        // class's name of it.
        if (std::memchr(name, 0, nameLen))
            Fail(CArchiveException::badClass, "class name with a zero byte");
        cls = CRuntimeClass::FromName(name);
        if (!cls)
            Fail(CArchiveException::badClass, name);
        if (cls->m_wSchema != wSchema)
            Fail(CArchiveException::badSchema, name);
        if (m_loadArray.size() > kMaxMapIndex)
            Fail(CArchiveException::badIndex);
        m_loadArray.push_back({cls, nullptr});
    } else {
        // An entry holds a class or an object, not both, so an index that belongs to an object has
        // a null cls and is refused.
        if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].cls)
            Fail(CArchiveException::badIndex);
        cls = m_loadArray[index].cls;
    }
    if (required && !cls->IsDerivedFrom(required))
        Fail(CArchiveException::badClass, cls->m_lpszClassName);
    if (schema)
        *schema = cls->m_wSchema;
    return cls;
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* required, UINT* schema)
{
    if (!IsLoading())
        Fail(CArchiveException::writeOnly);
    WORD tag = ReadWord();
    DWORD index = 0;
    if (tag == kBigObjectTag) {
        DWORD big = ReadDword();
        if (!(big & kBigClassTag))
            Fail(CArchiveException::badIndex, "object where a class was expected");
        index = big & ~kBigClassTag;
    } else if (tag != kNewClassTag) {
        if (!(tag & kClassTag))
            Fail(CArchiveException::badIndex, "object where a class was expected");
        index = tag & ~kClassTag;
    }
    return ClassFromTag(tag, index, required, schema);
}

CObject* CArchive::ReadObject(const CRuntimeClass* required)
{
    if (!IsLoading())
        Fail(CArchiveException::writeOnly);
    WORD tag = ReadWord();
    if (tag == kNullTag)
        return nullptr;

    bool isClass = true;
    DWORD index = 0;
    if (tag == kBigObjectTag) {
        DWORD big = ReadDword();
        isClass = (big & kBigClassTag) != 0;
        index = big & ~kBigClassTag;
    } else if (tag != kNewClassTag) {
        isClass = (tag & kClassTag) != 0;
        index = tag & ~kClassTag;
    }

    if (!isClass) {
        if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].obj)
            Fail(CArchiveException::badIndex);
        // In cyclic data this object may still be inside its own Serialize, so its fields need not
        // be complete yet.
        CObject* obj = m_loadArray[index].obj;
        if (required && !obj->IsKindOf(required))
            Fail(CArchiveException::badClass, obj->GetRuntimeClass()->m_lpszClassName);
        return obj;
    }

    const CRuntimeClass* cls = ClassFromTag(tag, index, required, nullptr);
    CObject* obj = cls->CreateObject();
    if (!obj)
        Fail(CArchiveException::badClass, cls->m_lpszClassName);
    // Checked again because ClassFromTag may just have used the last index; nobody else holds the
    // new object yet, so it is deleted here.
    if (m_loadArray.size() > kMaxMapIndex) {
        delete obj;
        Fail(CArchiveException::badIndex);
    }
    const std::size_t slot = m_loadArray.size();
    // Entered before Serialize, as WriteObject does, so that nested objects get the writer's
    // numbers and can refer back to this one.
    m_loadArray.push_back({nullptr, obj});
    try {
        obj->Serialize(*this);
    } catch (...) {
        // The slot stays, keeping later numbers right, but a reference to it now raises badIndex
        // instead of reaching a deleted object. It is found by index because nested reads may have
        // moved the vector's storage.
        m_loadArray[slot].obj = nullptr;
        delete obj;
        throw;
    }
    return obj;
}
