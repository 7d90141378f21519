/*
 * Keeps the user list in memory and moves it to and from one file as a whole. Load fills the list,
 * lookups and edits work on it, and an edit that passes its checks ends in Save, which writes
 * every record again. Both directions go through Serialize, so the order of fields there is the
 * file format. Each user also has a folder, made before the record is added and deleted before the
 * record is erased.
 */
#include "app/UserInfo.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <string>

#include "app/AppPaths.h"
#include "app/FolderTree.h"
#include "app/UserPassword.h"
#include "app/UserStats.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"

IMPLEMENT_SERIAL(CUserInfo, CObject, 0)

namespace {

constexpr int kArchiveBuffer = 4096;

}   // namespace

CUserInfo::CUserInfo() : m_strPath(GetDataPath("userinfo.dat")) {}

CUserInfo::~CUserInfo() = default;

void CUserInfo::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_dwVersion << m_wCapacity << static_cast<WORD>(m_records.size());
        ar << static_cast<DWORD>(0) << static_cast<DWORD>(0) << CString() << CString();
        for (const auto& record : m_records)
            record->Serialize(ar);
        return;
    }
    m_records.clear();
    WORD capacity = 0;
    WORD count = 0;
    ar >> m_dwVersion >> capacity >> count;
    // A count equal to the capacity is allowed: 10 of 10 loads, 11 of 10 is refused.
    if (count > capacity) {
        CString reason;
        reason.Format("user count %u is above the capacity %u", count, capacity);
        throw CArchiveException(CArchiveException::genericException, reason);
    }
    DWORD reserved = 0;
    CString reservedText;
    // These four fields are read only to move past them to the first record; their values are not
    // used.
    ar >> reserved >> reserved >> reservedText >> reservedText;
    // The records must fit in what is left before any slot is made for them.
    ar.EnsureAvailable(static_cast<std::uint64_t>(count) * CUserRecord::kMinStoredSize);
    m_wCapacity = capacity;
    // A count of 10 has by now been checked against 210 remaining bytes, 21 for each record, so a
    // count the file cannot back never reaches this allocation.
    m_records.reserve(count);
    for (WORD i = 0; i < count; ++i) {
        m_records.push_back(std::make_unique<CUserRecord>());
        m_records.back()->Serialize(ar);
    }
}

BOOL CUserInfo::Load()
{
    CFileStatus status;
    // With no file the list starts empty with room for 10 users, and the file first appears when
    // Save runs.
    if (!CFile::GetStatus(m_strPath, status)) {
        m_records.clear();
        m_wCapacity = kCapacityStep;
        return TRUE;
    }
    CFile file;
    if (!file.Open(m_strPath, CFile::modeReadWrite | CFile::shareExclusive)) {
        AfxMessageBox("Error opening User Info file");
        return FALSE;
    }
    // The handlers only note the text. The box is shown after the file has been let go, so the
    // file is not held while the box waits for an answer.
    const char* failure = nullptr;
    try {
        CArchive ar(&file, CArchive::load, kArchiveBuffer);
        Serialize(ar);
    } catch (const CArchiveException&) {
        // This handler must stand before the one for CException, or that one would catch these
        // too. A count above the capacity and a bad folder name raise the same type, so they also
        // get this text.
        failure = "Error reading user information due to a version incompatibility.\n\nPlease contact Quorvane.";
    } catch (const CException&) {
        failure = "Error reading user information.  Please notify Quorvane.";
    } catch (const std::exception&) {
        failure = "Error reading user information.  Please notify Quorvane.";
    }
    // Loading writes nothing back.
    file.Abort();
    if (failure) {
        AfxMessageBox(failure);
        return FALSE;
    }
    // Only the upper 16 bits are compared: 0x00010004 and 0x00010009 both pass as 1, while
    // 0x00020000 is refused as 2.
    if (GetMajorVersion() != kRequiredMajorVersion) {
        CString text;
        text.Format("This version of Vocatrix requires user database version %d but is using version %d.\r\n\r\n"
                    "Please contact Quorvane.",
                    kRequiredMajorVersion, GetMajorVersion());
        AfxMessageBox(text);
        return FALSE;
    }
    return TRUE;
}

BOOL CUserInfo::Save(BOOL* openFailed)
{
    if (openFailed)
        *openFailed = FALSE;
    // All plain passwords are replaced before the file is opened, so a failure here leaves the
    // file untouched and *openFailed FALSE.
    for (const auto& record : m_records)
        if (!record->UpgradePassword())
            return FALSE;
    // The new image replaces the old file only once it is completely
    // written (see CFile), so a failed save leaves the old one whole.
    CFile file;
    if (!file.Open(m_strPath, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive)) {
        AfxMessageBox("Error opening User Info file");
        if (openFailed)
            *openFailed = TRUE;
        return FALSE;
    }
    try {
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        Serialize(ar);
        // The archive closes first so that its buffered bytes reach the file before the file
        // itself is closed. Both calls stay inside the try, so an exception from either one ends
        // in Abort.
        ar.Close();
        file.Close();
    } catch (const CException&) {
        file.Abort();
        return FALSE;
    } catch (const std::exception&) {
        file.Abort();
        return FALSE;
    }
    return TRUE;
}

CUserRecord* CUserInfo::FindUser(const CString& name) const
{
    for (const auto& record : m_records)
        if (record->m_strName == name)
            return record.get();
    return nullptr;
}

BOOL CUserInfo::CheckPassword(const CString& name, const CString& password) const
{
    const CUserRecord* record = FindUser(name);
    // An unknown name and a wrong password give the same FALSE.
    return record && record->MatchesPassword(password) ? TRUE : FALSE;
}

bool CUserInfo::CreateUserFolder(CString& folder) const
{
    // The first number whose folder can be made wins, so a deleted user's
    // number comes back once the folder is gone. When every number below
    // the capacity is taken, each further search reaches further.
    int limit = m_wCapacity;
    // A capacity of 10 gives six passes, over numbers 0 to 9, then 0 to 19, and so on up to 0 to
    // 59. Each pass starts again at 0.
    for (int attempt = 0; attempt <= kFolderRetries; ++attempt, limit += kCapacityStep) {
        for (int number = 0; number < limit; ++number) {
            const CString name = CUserRecord::MakeFolderName(number);
            const std::string path = GetDataPath(name);
            // Making the folder is itself the test for a free number, so two processes cannot both
            // take the same one.
            if (::mkdir(path.c_str(), 0777) == 0) {
                folder = name;
                return true;
            }
            // Only a taken name is worth passing over: without a writable
            // data folder no other number does better.
            if (errno != EEXIST)
                return false;
        }
    }
    return false;
}

BOOL CUserInfo::AddUser(const CString& name, const CString& password, BOOL& failureReported)
{
    failureReported = FALSE;
    auto cannotCreate = [&failureReported]() {
        AfxMessageBox("Unable to create a new user.\nPlease contact Quorvane.");
        failureReported = TRUE;
        return FALSE;
    };
    if (m_records.size() >= m_wCapacity) {
        // The count is 16 bits, so the capacity stops at 0xFFFF.
        const WORD grown = static_cast<WORD>(std::min<unsigned>(m_wCapacity + kCapacityStep, 0xFFFF));
        // A full capacity of 10 grows to 20, and 65530 grows to 65535 instead of 65540. A list
        // that already holds 65535 users cannot grow, so the user is refused.
        if (m_records.size() >= grown)
            return cannotCreate();
        // CreateUserFolder takes its first search limit from this value, so it is raised before
        // the search.
        m_wCapacity = grown;
    }
    CString verifier;
    // The verifier comes before the folder, so a failure here leaves no empty folder behind.
    if (!MakePasswordVerifier(password, verifier))
        return cannotCreate();
    CString folder;
    if (!CreateUserFolder(folder))
        return cannotCreate();

    auto record = std::make_unique<CUserRecord>();
    record->m_strName = name;
    record->m_strPassword = verifier;
    record->m_tCreated = CTime::GetCurrentTime();
    record->m_strFolder = folder;
    m_records.push_back(std::move(record));

    if (!Save()) {
        AfxMessageBox("Unable to save your login information... please try again.");
        const std::string path = GetDataPath(folder);
        DeleteFolderTree(path.c_str());
        return FALSE;
    }
    return TRUE;
}

BOOL CUserInfo::ModifyUser(const CString& oldName, const CString& newName, const CString& newPassword, CString& message,
                           BOOL& failureReported)
{
    failureReported = FALSE;
    CUserRecord* record = FindUser(oldName);
    const CUserRecord* holder = FindUser(newName);
    // Keeping the old name skips the clash test, which lets a user change only the password.
    if (record && newName != oldName && holder && holder != record) {
        message =
            "The user name '" + newName + "' is already being used by another user.\r\nPlease choose another name.";
        return FALSE;
    }
    CString verifier;
    if (!record || !MakePasswordVerifier(newPassword, verifier)) {
        message = "Unable to save your changes... please try again.";
        return FALSE;
    }
    // Neither field is touched until the verifier exists, so a failure above leaves the record as
    // it was.
    record->m_strName = newName;
    record->m_strPassword = verifier;
    // Save sets failureReported only when the file could not be opened, the one failure it shows
    // itself; after any other, message is all the caller has to show.
    if (!Save(&failureReported)) {
        message = "Unable to save your changes... please try again.";
        return FALSE;
    }
    return TRUE;
}

BOOL CUserInfo::DeleteUser(const CString& name)
{
    // The search is done here instead of through FindUser because erase needs the iterator.
    const auto found =
        std::find_if(m_records.begin(), m_records.end(), [&name](const auto& r) { return r->m_strName == name; });
    if (found == m_records.end())
        return FALSE;
    // The folder's fate does not stop the deletion: a folder that stays
    // only keeps its number from being used again.
    const CString folder = (*found)->GetFolder();
    // A whole tree is about to be deleted, so an empty name or one such as "user3/.." must not get
    // through.
    if (CUserRecord::IsValidFolderName(folder)) {
        const std::string path = GetDataPath(folder);
        DeleteFolderTree(path.c_str());
    }
    // The users after it move down one slot, keeping their order.
    m_records.erase(found);
    return Save();
}

void CUserInfo::FormatVersion(CString& text) const
{
    text.Format("%i.%i", GetMajorVersion(), static_cast<int>(m_dwVersion & 0xFFFF));
}

int CUserInfo::BuildStatistics() const
{
    for (UserStatsYear& row : g_UserStats) {
        // The table is global and may hold an earlier run's counts. The -1 also marks the row as
        // free for the search below.
        row.year = -1;
        row.total = 0;
        std::fill(std::begin(row.months), std::end(row.months), 0);
    }
    for (const auto& record : m_records) {
        struct tm local {};
        record->GetCreated().GetLocalTm(local);
        const int year = local.tm_year + 1900;
        UserStatsYear* row = FindStatsYear(year);
        if (!row)
            row = FindStatsYear(-1);   // the first unused row
        // Ten different years fit; a user from an eleventh ends the run, with the rows filled so
        // far left in the table.
        if (!row) {
            AfxMessageBox("The number of years for statistics was exceeded.\nPlease notify Quorvane.");
            return -1;
        }
        row->year = year;
        ++row->total;
        // tm_mon runs from 0 for January to 11, which matches the array's index directly.
        ++row->months[local.tm_mon];
    }
    return GetCount();
}
