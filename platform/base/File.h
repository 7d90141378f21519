#pragma once
// CFile: a file opened with the modes the program's saves and loads use.
//
// A file opened for reading only is read from disk as it is asked for.
// Every file opened for writing is a safe replacement of the old one: the
// old bytes are read at open (none with modeCreate unless modeNoTruncate),
// this session's writes are applied to them at their offsets (seeks and
// short rewrites included, so old tails stay exactly as an in-place write
// would leave them), and Close writes the result to a temporary file in the
// same folder, flushes it to disk and renames it over the old file. A
// failed or interrupted save (an exception, Abort, a crash) therefore
// leaves the previous file whole.
//
// Sharing modes are advisory locks between instances of the program:
// shareExclusive takes an exclusive lock, shareDenyWrite a shared one,
// shareDenyNone none; a lock that cannot be had fails the open with
// sharingViolation.
#include <cstdint>
#include <ctime>
#include <functional>
#include <vector>

#include "platform/base/Exception.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

struct CFileStatus {
    std::time_t m_mtime = 0;
    std::uint64_t m_size = 0;
    bool m_bDirectory = false;
    CString m_szFullName;
};

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    ~CFile();   // commits like Close, unless an exception is unwinding
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE on failure, with the cause in *error when given.
    BOOL Open(const char* path, UINT flags, CFileException* error = nullptr);
    bool IsOpen() const { return m_fd >= 0; }

    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    std::uint64_t Seek(std::int64_t offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    std::uint64_t SeekToEnd() { return Seek(0, end); }
    std::uint64_t GetPosition() const { return m_pos; }
    std::uint64_t GetLength() const { return m_bWrite ? m_data.size() : m_nReadLength; }
    void SetLength(std::uint64_t length);
    void Flush() {}

    // Commits a written file (see above) and closes; throws CFileException
    // when the replacement cannot be written, leaving the old file.
    void Close();
    // Closes without committing; never throws.
    void Abort();

    const CString& GetFilePath() const { return m_strPath; }

    static BOOL GetStatus(const char* path, CFileStatus& status);
    static void Remove(const char* path);                   // throws CFileException
    static void Rename(const char* from, const char* to);   // throws CFileException

    // Test hook: called before each commit; returning false makes the
    // commit fail as a full disk would.
    static void SetCommitHookForTesting(std::function<bool(const char* path)> hook);

private:
    void Commit();
    void Release();

    int m_fd = -1;
    bool m_bWrite = false;
    bool m_bDirty = false;
    bool m_bCreatedEmpty = false;   // the open created the file, so Abort removes it
    int m_nUncaught = 0;
    std::vector<BYTE> m_data;          // a written file's new contents
    std::uint64_t m_nReadLength = 0;   // a file opened for reading is read from disk as asked
    std::uint64_t m_pos = 0;
    CString m_strPath;
};
