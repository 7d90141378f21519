#pragma once
// The administrator password: a setting of the installation, kept only as
// a password verifier in a file of its own in the system folder
// ("admin.pwd"). The program reads that file and never writes it, so the
// installation can make it read-only for the users (unlike the options,
// which every exit writes); the program's --set-administrator-password
// command writes it. With no such file there is no administrator
// password: nothing a user types is one.
#include "platform/base/String.h"

constexpr const char* kAdminPasswordFileName = "admin.pwd";

// The file's full path in the program folder's system folder.
CString GetAdminPasswordPath();

// Whether typed is the administrator password. A file that holds anything
// but a verifier of this program's kind (a password in the clear, say)
// matches nothing.
bool IsAdministratorPassword(const CString& typed);

// Keeps a verifier of password as the administrator password; an empty
// password removes it (no administrator password). False, with the file
// left as it was, when the verifier cannot be made or written.
bool SetAdministratorPassword(const CString& password);
