#pragma once
// CUserRecord: one user of the user database (userinfo.dat): the login
// name, the password verifier, the user's folder under data/ and when the
// user was created. Stored without a class tag, inside the database's own
// image.
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Time.h"

class CUserRecord : public CObject {
public:
    // The fewest bytes one stored record can take: three empty strings for
    // name, password and folder, three 32-bit values, two empty strings and
    // the trailing 32-bit time.
    static constexpr int kMinStoredSize = 3 + 3 * 4 + 2 + 4;

    CUserRecord() = default;
    ~CUserRecord() override = default;
    CUserRecord(const CUserRecord&) = delete;
    CUserRecord& operator=(const CUserRecord&) = delete;

    // The fields of one user in file order. Loading refuses (with
    // CArchiveException) a folder name that is not "user" and digits.
    void Serialize(CArchive& ar) override;

    const CString& GetName() const { return m_strName; }
    const CString& GetFolder() const { return m_strFolder; }
    CTime GetCreated() const { return m_tCreated; }
    // Whether the password field is a plain password of an older file,
    // still to be replaced by a verifier.
    bool HasPlainPassword() const;

    // "user" followed by one or more digits and nothing else: the only
    // folder names the program opens or deletes, so that no name can reach
    // outside the data folder.
    static bool IsValidFolderName(const CString& folder);
    // "user%d".
    static CString MakeFolderName(int number);

private:
    // Only the user database sets users and tests their passwords.
    friend class CUserInfo;

    bool MatchesPassword(const CString& password) const;
    // Stores a fresh verifier of the password; false when none could be made.
    bool SetPassword(const CString& password);
    // Replaces a plain password by its verifier; true when nothing was left
    // to do or the replacement was made.
    bool UpgradePassword();

    CString m_strName;
    CString m_strPassword;   // a verifier, or a plain password read from an older file
    CString m_strFolder;
    CTime m_tCreated;
};
