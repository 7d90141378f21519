#include "analyzer/EntryInfo.h"

#include "analyzer/Activity.h"
#include "analyzer/Context.h"
#include "analyzer/OwnedObjectReader.h"
#include "analyzer/Trait.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CEntryInfo, CObject, 1)

namespace {
// The kinds an entry stores. Naming them here links their class records
// into every program that reads entries, so a loader finds them by name.
[[maybe_unused]] const CRuntimeClass* const kAttributeKinds[] = {
    RUNTIME_CLASS(CActivity),
    RUNTIME_CLASS(CTrait),
    RUNTIME_CLASS(CContext),
};
}   // namespace

CEntryInfo::~CEntryInfo() = default;

void CEntryInfo::AddAttribute(CAttribute* attribute) { m_attributes.emplace_back(attribute); }

void CEntryInfo::RemoveAllAttributes() { m_attributes.clear(); }

void CEntryInfo::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The count is a plain WORD, not an object-list count.
        if (m_attributes.size() > 0xFFFF)
            throw CArchiveException(CArchiveException::genericException, "more attributes than an entry can store");
        ar << m_strDescription << static_cast<WORD>(m_attributes.size());
        for (const auto& attribute : m_attributes)
            ar.WriteObject(attribute.get());
        ar << static_cast<WORD>(m_nRating) << static_cast<DWORD>(0) << static_cast<DWORD>(0) << CString();
        return;
    }
    ar >> m_strDescription;
    const WORD count = ar.ReadWord();
    EnsureObjectsAvailable(ar, count);
    m_attributes.clear();
    m_attributes.reserve(count);
    for (WORD i = 0; i < count; ++i)
        m_attributes.push_back(ReadOwnedObject<CAttribute>(ar, RUNTIME_CLASS(CAttribute), "an attribute"));
    m_nRating = ar.ReadWord();
    m_dwReserved1 = ar.ReadDword();
    m_dwReserved2 = ar.ReadDword();
    ar >> m_strReserved;
}
