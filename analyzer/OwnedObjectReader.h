#pragma once
// Reading the journal's objects, each of which has exactly one owner.
//
// The archive answers a back-reference with an object it has already
// handed out; in the journal's files every object stands in one place
// only, so a back-reference (or a missing object) makes the file invalid
// instead of giving one object two owners. An object is marked as owned
// the moment it is taken, so a later reference to it is recognised.
#include <memory>

#include "platform/base/Archive.h"
#include "platform/base/String.h"

// cls is T's class record: the archive checks that the object is of that
// class or derived from it.
template <typename T>
std::unique_ptr<T> ReadOwnedObject(CArchive& ar, const CRuntimeClass* cls, const char* what)
{
    CObject* obj = ar.ReadObject(cls);
    if (!obj)
        throw CArchiveException(CArchiveException::genericException,
                                CString("no object where ") + what + " was expected");
    T* typed = static_cast<T*>(obj);
    if (typed->IsOwned())
        throw CArchiveException(CArchiveException::badIndex, CString(what) + " stored in two places");
    typed->SetOwned();
    return std::unique_ptr<T>(typed);
}

// A count of objects that each need at least their two-byte tag.
inline void EnsureObjectsAvailable(CArchive& ar, std::uint64_t count) { ar.EnsureAvailable(count * 2); }
