/*
 * Checks a typed password against the verifier kept in the administrator file, and writes or
 * removes that file. ReadStoredVerifier turns an unreadable file into an empty string, which
 * IsAdministratorPassword treats as no password set, so nothing matches.
 */
#include "app/AdminPassword.h"

#include <string>

#include "app/AppPaths.h"
#include "app/UserPassword.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"

namespace {

// The first line of the file, without its line end; empty when the file
// cannot be read. A verifier is short: anything longer is not one.
CString ReadStoredVerifier()
{
    CFile file;
    if (!file.Open(GetAdminPasswordPath(), CFile::modeRead | CFile::shareDenyWrite))
        return CString();
    char buffer[512] = {};
    const UINT count = file.Read(buffer, sizeof buffer - 1);
    file.Abort();
    std::string text(buffer, count);
    // SetAdministratorPassword ends the line with a newline; cutting at the first CR or LF gives
    // back the bare verifier.
    const auto end = text.find_first_of("\r\n");
    if (end != std::string::npos)
        text.resize(end);
    return CString(text.c_str());
}

}   // namespace

CString GetAdminPasswordPath() { return CString(GetSystemPath(kAdminPasswordFileName)); }

bool IsAdministratorPassword(const CString& typed)
{
    const CString stored = ReadStoredVerifier();
    if (stored.IsEmpty() || IsPlainPassword(stored))
        return false;
    return PasswordMatches(stored, typed);
}

bool SetAdministratorPassword(const CString& password)
{
    const CString path = GetAdminPasswordPath();
    try {
        if (password.IsEmpty()) {
            CFileStatus status;
            // Remove throws for a missing file, so this test lets an already absent password count
            // as success.
            if (CFile::GetStatus(path, status))
                CFile::Remove(path);
            return true;
        }
        CString verifier;
        // Made before the file is opened, because modeCreate empties the old one.
        if (!MakePasswordVerifier(password, verifier))
            return false;
        CFile file;
        if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive))
            return false;
        file.Write(verifier.GetString(), static_cast<UINT>(verifier.GetLength()));
        file.Write("\n", 1);
        file.Close();
        return true;
    } catch (const CException&) {
        return false;
    }
}
