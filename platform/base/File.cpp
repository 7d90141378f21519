/*
 * Implements a file whose writes are gathered in memory and reach the disk as one replacement when
 * it is closed. Open takes the lock and, for writing, loads the old bytes into m_data; Read, Write
 * and Seek then work at m_pos. Close runs Commit if there is something to store, while Abort drops
 * the changes, and both end in Release. The descriptor stays open throughout, as it holds the lock
 * and gives Commit the old file's permissions.
 */
#include "platform/base/File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace {
// A static inside a function is built on first use, so the hook does not depend on the order in
// which globals are initialised.
std::function<bool(const char*)>& CommitHook()
{
    static std::function<bool(const char*)> hook;
    return hook;
}

// A write may take fewer bytes than asked or be interrupted by a signal, so it repeats until all
// bytes are out. On failure errno still tells the cause.
bool WriteAll(int fd, const BYTE* data, std::size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// "/a/b" gives "/a", "/b" gives "/" and "b" gives ".".
std::string FolderOf(const std::string& path)
{
    auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
}   // namespace

void CFile::SetCommitHookForTesting(std::function<bool(const char*)> hook) { CommitHook() = std::move(hook); }

CFile::~CFile()
{
    if (!IsOpen())
        return;
    // More exceptions in flight than at Open means that one was thrown since, and the contents may
    // be half written. Comparing with the count, not with zero, lets a file opened and finished
    // during another unwinding still commit.
    if (std::uncaught_exceptions() > m_nUncaught) {
        Abort();
        return;
    }
    try {
        Close();
    } catch (const CException&) {
        // A destructor cannot report; the old file is whole.
    }
}

BOOL CFile::Open(const char* path, UINT flags, CFileException* error)
{
    auto fail = [&](CFileException::Cause cause, int err) {
        if (error)
            *error = CFileException(cause, err, CString(path));
        return FALSE;
    };
    // Opening again drops the unsaved writes of the file that was open before.
    if (IsOpen())
        Abort();
    m_strPath = path ? path : "";
    m_data.clear();
    m_pos = 0;
    m_bDirty = false;
    m_bCreatedEmpty = false;
    m_nUncaught = std::uncaught_exceptions();
    if (m_strPath.IsEmpty())
        return fail(CFileException::badPath, ENOENT);

    const UINT access = flags & 0x3;
    m_bWrite = access == modeWrite || access == modeReadWrite;
    const bool create = (flags & modeCreate) != 0;
    // Old bytes are dropped only by modeCreate without modeNoTruncate; plain modeWrite keeps them.
    const bool keepOld = !create || (flags & modeNoTruncate) != 0;

    struct stat st {};
    const bool existed = ::stat(path, &st) == 0;
    if (existed && S_ISDIR(st.st_mode))
        return fail(CFileException::accessDenied, EISDIR);

    // O_TRUNC is left out on purpose: it would empty the old file before its replacement exists.
    // Writing also asks for read access, because the old contents are loaded through this
    // descriptor.
    int oflags = O_CLOEXEC | (m_bWrite ? O_RDWR : O_RDONLY);
    if (create)
        oflags |= O_CREAT;
    int fd = ::open(path, oflags, 0666);
    if (fd < 0) {
        // Saved at once, since later calls may change errno.
        int err = errno;
        return fail(CFileException::CauseFromErrno(err), err);
    }

    int lock = 0;
    switch (flags & 0x70) {
    case shareExclusive:
    case shareDenyRead: lock = LOCK_EX; break;
    case shareDenyWrite: lock = LOCK_SH; break;
    default: lock = 0; break;
    }
    // LOCK_NB makes a held lock fail immediately instead of waiting for its owner.
    if (lock && ::flock(fd, lock | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        return fail(err == EWOULDBLOCK ? CFileException::sharingViolation : CFileException::CauseFromErrno(err), err);
    }

    m_nReadLength = 0;
    if (!m_bWrite) {
        if (::fstat(fd, &st) == 0)
            m_nReadLength = static_cast<std::uint64_t>(st.st_size);
    } else if (keepOld) {
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            m_data.resize(static_cast<std::size_t>(st.st_size));
            std::size_t got = 0;
            while (got < m_data.size()) {
                ssize_t r = ::pread(fd, m_data.data() + got, m_data.size() - got, static_cast<off_t>(got));
                if (r < 0 && errno == EINTR)
                    continue;
                if (r <= 0)
                    break;
                got += static_cast<std::size_t>(r);
            }
            // If the file ended early or a read failed, only the bytes that arrived are kept.
            m_data.resize(got);
        }
    } else {
        // A truncating create starts from no bytes, but the old file stays
        // on disk until the new one is committed.
        m_bDirty = true;
    }
    m_bCreatedEmpty = !existed;
    m_fd = fd;
    return TRUE;
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (!IsOpen())
        throw CFileException(CFileException::invalidFile, EBADF, m_strPath);
    // Reads at m_pos with pread, so the descriptor's own offset plays no part and Seek needs no
    // system call. Fewer bytes than asked means the end of the file.
    if (!m_bWrite) {
        BYTE* out = static_cast<BYTE*>(buffer);
        UINT done = 0;
        while (done < count) {
            ssize_t r = ::pread(m_fd, out + done, count - done, static_cast<off_t>(m_pos));
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0)
                throw CFileException(CFileException::hardIO, errno, m_strPath);
            if (r == 0)
                break;
            done += static_cast<UINT>(r);
            m_pos += static_cast<std::uint64_t>(r);
        }
        return done;
    }
    // A file open for writing is read from memory, so it sees its own writes. The position may lie
    // past the end, which must be caught before the subtraction below.
    if (m_pos >= m_data.size())
        return 0;
    std::uint64_t n = std::min<std::uint64_t>(count, m_data.size() - m_pos);
    std::memcpy(buffer, m_data.data() + m_pos, static_cast<std::size_t>(n));
    m_pos += n;
    return static_cast<UINT>(n);
}

void CFile::Write(const void* buffer, UINT count)
{
    if (!IsOpen())
        throw CFileException(CFileException::invalidFile, EBADF, m_strPath);
    if (!m_bWrite)
        throw CFileException(CFileException::accessDenied, EBADF, m_strPath);
    if (count == 0)
        return;
    // Grows only as far as needed: 4 bytes at position 8 of a 10-byte file make it 12. A gap left
    // by seeking past the end is filled with zeros.
    if (m_pos + count > m_data.size())
        m_data.resize(static_cast<std::size_t>(m_pos + count));
    std::memcpy(m_data.data() + m_pos, buffer, count);
    m_pos += count;
    m_bDirty = true;
}

std::uint64_t CFile::Seek(std::int64_t offset, UINT from)
{
    if (!IsOpen())
        throw CFileException(CFileException::invalidFile, EBADF, m_strPath);
    // Any value other than begin or current counts from the end, so -4 in a 100-byte file gives
    // 96. Going past the end is allowed, going before the start throws.
    std::int64_t base = from == begin     ? 0
                        : from == current ? static_cast<std::int64_t>(m_pos)
                                          : static_cast<std::int64_t>(GetLength());
    std::int64_t target = base + offset;
    if (target < 0)
        throw CFileException(CFileException::badSeek, EINVAL, m_strPath);
    m_pos = static_cast<std::uint64_t>(target);
    return m_pos;
}

void CFile::SetLength(std::uint64_t length)
{
    if (!m_bWrite)
        throw CFileException(CFileException::accessDenied, EBADF, m_strPath);
    // The position stays put; after a cut it may lie past the end, where Read returns 0.
    m_data.resize(static_cast<std::size_t>(length));
    m_bDirty = true;
}

void CFile::Commit()
{
    const std::string path = m_strPath.str();
    const std::string folder = FolderOf(path);
    // The temporary file sits beside the target because rename cannot cross file systems. mkstemp
    // overwrites the X's, hence the writable, terminated copy.
    std::string tmpl = path + ".XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');

    if (CommitHook() && !CommitHook()(path.c_str()))
        throw CFileException(CFileException::diskFull, ENOSPC, m_strPath);

    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        int err = errno;
        throw CFileException(CFileException::CauseFromErrno(err), err, m_strPath);
    }
    struct stat st {};
    // mkstemp creates a file only its owner can use, so the old file's permissions are copied
    // over. The mask removes the file type bits.
    mode_t mode = 0644;
    if (::fstat(m_fd, &st) == 0)
        mode = st.st_mode & 07777;
    ::fchmod(fd, mode);

    // The data must be on disk before the rename, or a crash could leave the name pointing at
    // incomplete contents.
    bool ok = WriteAll(fd, m_data.data(), m_data.size()) && ::fsync(fd) == 0;
    int err = errno;
    // A close error counts only if nothing failed earlier, which keeps the first cause in err.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(name.data(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(name.data());
        throw CFileException(CFileException::CauseFromErrno(err), err, m_strPath);
    }
    // Flushing the folder makes the rename itself lasting. Its result is ignored, as the new file
    // is already in place.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    m_bDirty = false;
}

// Leaves m_strPath set, so errors thrown by later calls can still name the file.
void CFile::Release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_data.clear();
    m_data.shrink_to_fit();
    m_pos = 0;
    m_bDirty = false;
    m_bCreatedEmpty = false;
}

void CFile::Close()
{
    if (!IsOpen())
        return;
    // An existing file opened for writing but not changed is left alone; a newly created one is
    // committed even when empty.
    if (m_bWrite && (m_bDirty || m_bCreatedEmpty)) {
        try {
            Commit();
        } catch (const CFileException&) {
            // The file ends up closed even when the commit fails, so a caller cannot simply call
            // Close again.
            Abort();
            throw;
        }
    }
    Release();
}

void CFile::Abort()
{
    if (!IsOpen())
        return;
    // A file that this open created holds nothing worth keeping.
    if (m_bCreatedEmpty)
        ::unlink(m_strPath.GetString());
    Release();
}

BOOL CFile::GetStatus(const char* path, CFileStatus& status)
{
    struct stat st {};
    if (!path || ::stat(path, &st) != 0)
        return FALSE;
    status.m_mtime = st.st_mtime;
    status.m_size = static_cast<std::uint64_t>(st.st_size);
    status.m_bDirectory = S_ISDIR(st.st_mode);
    // realpath allocates the result, hence the free below; if it fails, the path is kept as given.
    char* full = ::realpath(path, nullptr);
    status.m_szFullName = full ? full : path;
    std::free(full);
    return TRUE;
}

void CFile::Remove(const char* path)
{
    if (::unlink(path) != 0) {
        int err = errno;
        throw CFileException(CFileException::CauseFromErrno(err), err, CString(path));
    }
}

void CFile::Rename(const char* from, const char* to)
{
    if (::rename(from, to) != 0) {
        int err = errno;
        throw CFileException(CFileException::CauseFromErrno(err), err, CString(from));
    }
}
