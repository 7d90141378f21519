/*
 * Defines a common base with a message method and two exception types that carry a cause. Handlers
 * can catch the base by reference and use dynamic_cast to reach the cause, as the document code
 * does.
 */
#pragma once
// The program's own exceptions for file and archive failures. They are
// thrown by value and caught by reference.
#include "platform/base/String.h"

class CException {
public:
    virtual ~CException() = default;
    virtual CString GetErrorMessage() const = 0;
};

class CFileException : public CException {
public:
    // The values index the message table in GetErrorMessage, so their order matters.
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    // The defaults let a caller declare an empty exception for CFile::Open to fill in.
    CFileException(Cause cause = none, int osError = 0, CString fileName = CString())
        : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName))
    {
    }

    CString GetErrorMessage() const override;
    static Cause CauseFromErrno(int err);

    Cause m_cause;
    int m_lOsError;
    CString m_strFileName;
};

class CArchiveException : public CException {
public:
    // Names shared with CFileException differ in value: endOfFile is 3 here and 14 there.
    enum Cause {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema,
    };

    explicit CArchiveException(Cause cause = none, CString detail = CString())
        : m_cause(cause), m_strDetail(std::move(detail))
    {
    }

    CString GetErrorMessage() const override;

    Cause m_cause;
    CString m_strDetail;
};
