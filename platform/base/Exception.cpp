/*
 * Turns system error numbers into file exception causes, and causes into English sentences for the
 * user. CFile maps errno through CauseFromErrno when it builds an exception, and GetErrorMessage
 * later uses the stored cause as an index into a table of texts. The archive exception has its own
 * table, since its causes are numbered differently.
 */
#include "platform/base/Exception.h"

#include <cerrno>

// Several errors share a cause, so the original number is worth keeping beside it in m_lOsError.
// Numbers not listed become genericException.
CFileException::Cause CFileException::CauseFromErrno(int err)
{
    switch (err) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EISDIR:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS: return accessDenied;
    // This is what a non-blocking flock reports when another holder has the lock.
    case EWOULDBLOCK: return sharingViolation;
    case ENOSPC:
    case EDQUOT: return diskFull;
    case EIO: return hardIO;
    case ESPIPE:
    case EINVAL: return badSeek;
    default: return genericException;
    }
}

CString CFileException::GetErrorMessage() const
{
    // One text per Cause, in the order of the enum; a cause added or moved there needs the same
    // change here, or messages shift.
    static const char* const kTexts[] = {
        "No error occurred.",
        "An unspecified error occurred.",
        "The file could not be located.",
        "All or part of the path is invalid.",
        "The permitted number of open files was exceeded.",
        "The file could not be accessed.",
        "There was an attempt to use an invalid file handle.",
        "The current working directory cannot be removed.",
        "There are no more directory entries.",
        "There was an error trying to set the file pointer.",
        "There was a hardware error.",
        "The file is in use by another program.",
        "There was an attempt to lock a region that was already locked.",
        "The disk is full.",
        "The end of file was reached.",
    };
    CString text(kTexts[m_cause]);
    // With a file name the result reads like "/a/b: The disk is full."
    if (!m_strFileName.IsEmpty())
        text = m_strFileName + ": " + text;
    return text;
}

CString CArchiveException::GetErrorMessage() const
{
    // Follows the order of CArchiveException::Cause, as the index below relies on it.
    static const char* const kTexts[] = {
        "No error occurred.",
        "An unspecified archive error occurred.",
        "There was an attempt to write to an archive opened for loading.",
        "The end of the archive was reached unexpectedly.",
        "There was an attempt to read from an archive opened for storing.",
        "The archive holds an invalid object index.",
        "The archive holds an unexpected or unknown class.",
        "The archive holds an object of a different schema.",
    };
    CString text(kTexts[m_cause]);
    if (!m_strDetail.IsEmpty())
        text += CString(" (") + m_strDetail + ")";
    return text;
}
