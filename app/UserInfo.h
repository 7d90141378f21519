#pragma once
// CUserInfo: the user database, userinfo.dat in the data folder. It lists
// every user who can log in, in the order in which they were added. Each
// dialog that needs it makes one, loads the file, works on it and discards
// it; every change is written back at once.
//
// File image (little-endian, strings in the archive encoding, no class
// tags): DWORD version (major << 16 | minor), WORD capacity, WORD count,
// DWORD 0, DWORD 0, two empty strings, then count records (CUserRecord).
#include <memory>
#include <vector>

#include "app/UserRecord.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"

class CUserInfo : public CObject {
    DECLARE_SERIAL(CUserInfo)
public:
    static constexpr DWORD kNewVersion = 0x00010004;   // 1.4
    static constexpr int kRequiredMajorVersion = 1;
    static constexpr WORD kCapacityStep = 10;
    // How many more times the search for a free folder is made, each
    // reaching kCapacityStep numbers further, when every number below the
    // capacity is taken.
    static constexpr int kFolderRetries = 5;

    CUserInfo();
    ~CUserInfo() override;
    CUserInfo(const CUserInfo&) = delete;
    CUserInfo& operator=(const CUserInfo&) = delete;

    // The whole image. Loading refuses (CArchiveException, with the reason)
    // a count above the capacity, a count that the remaining bytes cannot
    // hold and a folder name that is not "user" and digits; it does not
    // judge the version (Load does).
    void Serialize(CArchive& ar) override;

    // Reads the file; a missing file is an empty database. Reports and
    // answers FALSE on an unreadable file or a major version other than 1.
    BOOL Load();
    // Writes the whole file, turning plain passwords into verifiers first.
    // On an open failure reports "Error opening User Info file" and sets
    // *openFailed.
    BOOL Save(BOOL* openFailed = nullptr);

    // The first user (list order) with exactly this name, else null.
    CUserRecord* FindUser(const CString& name) const;
    // Whether a user of that name exists and the password is theirs.
    BOOL CheckPassword(const CString& name, const CString& password) const;
    // Adds a user with a folder of its own and saves. The caller makes sure
    // the name is free. failureReported is set when the failure was shown
    // and the login should give up.
    BOOL AddUser(const CString& name, const CString& password, BOOL& failureReported);
    // Renames the user and sets the password; on failure message holds what
    // to show.
    BOOL ModifyUser(const CString& oldName, const CString& newName, const CString& newPassword, CString& message,
                    BOOL& failureReported);
    // Removes the user and the user's folder, then saves; TRUE when the user
    // was found and the file saved.
    BOOL DeleteUser(const CString& name);

    int GetMajorVersion() const { return static_cast<int>(m_dwVersion >> 16); }
    // "major.minor" ("1.4" for a new database).
    void FormatVersion(CString& text) const;
    // Fills g_UserStats from the creation times (local time); the number of
    // users, or -1 (reported) when they span more years than the table has.
    int BuildStatistics() const;

    int GetCount() const { return static_cast<int>(m_records.size()); }
    int GetCapacity() const { return m_wCapacity; }
    DWORD GetVersion() const { return m_dwVersion; }
    // User i, 0 <= i < GetCount().
    const CUserRecord* GetUser(int i) const { return m_records[static_cast<std::size_t>(i)].get(); }
    const CString& GetPathName() const { return m_strPath; }

private:
    // Creates the first free "user%d" folder; false when there was none.
    bool CreateUserFolder(CString& folder) const;

    // The users, in the order in which they were added. Slots up to the
    // capacity get a record when a user takes them, so a file that claims a
    // large capacity costs nothing until users fill it.
    std::vector<std::unique_ptr<CUserRecord>> m_records;
    WORD m_wCapacity = 0;
    DWORD m_dwVersion = kNewVersion;
    CString m_strPath;
};
