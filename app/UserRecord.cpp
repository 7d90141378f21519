#include "app/UserRecord.h"

#include "app/UserPassword.h"
#include "platform/base/Archive.h"

namespace {

// The value every record's last field is written with: 2000-01-01 01:01:00
// in local time. Readers ignore it.
DWORD ReservedStamp() { return static_cast<DWORD>(CTime(2000, 1, 1, 1, 1, 0).GetTime()); }

}   // namespace

void CUserRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_strPassword << m_strFolder << static_cast<DWORD>(m_tCreated.GetTime());
        ar << static_cast<DWORD>(0) << static_cast<DWORD>(0) << CString() << CString() << ReservedStamp();
        return;
    }
    CString reservedText;
    DWORD created = 0;
    DWORD reserved = 0;
    ar >> m_strName >> m_strPassword >> m_strFolder >> created;
    if (!IsValidFolderName(m_strFolder))
        throw CArchiveException(CArchiveException::genericException,
                                "a user's folder name is not \"user\" followed by digits");
    // Times are unsigned 32-bit seconds, which reach beyond 2038.
    m_tCreated = CTime(static_cast<std::time_t>(created));
    ar >> reserved >> reserved >> reservedText >> reservedText >> reserved;
}

bool CUserRecord::HasPlainPassword() const { return IsPlainPassword(m_strPassword); }

bool CUserRecord::IsValidFolderName(const CString& folder)
{
    // The whole text counts: a zero byte inside would end the name early
    // for the system and hide what follows it.
    const std::string_view name = folder.view();
    if (name.size() <= 4 || name.substr(0, 4) != "user")
        return false;
    for (char ch : name.substr(4))
        if (ch < '0' || ch > '9')
            return false;
    return true;
}

CString CUserRecord::MakeFolderName(int number)
{
    CString name;
    name.Format("user%d", number);
    return name;
}

bool CUserRecord::MatchesPassword(const CString& password) const { return PasswordMatches(m_strPassword, password); }

bool CUserRecord::SetPassword(const CString& password)
{
    CString verifier;
    if (!MakePasswordVerifier(password, verifier))
        return false;
    m_strPassword = verifier;
    return true;
}

bool CUserRecord::UpgradePassword()
{
    if (!IsPlainPassword(m_strPassword))
        return true;
    return SetPassword(m_strPassword);
}
