#include <cstdio>
#include <string>

#include "app/UserInfo.h"
#include "platform/base/Archive.h"
#include "platform/base/Cp1252.h"
#include "tools/ComponentDumpers.h"
#include "tools/DumpText.h"

namespace {

}   // namespace

void DumpUserInfo(CArchive& ar, std::ostream& out)
{
    // Read exactly as the program reads it, so the dump refuses what the
    // login would refuse, for the same reason.
    CUserInfo info;
    info.Serialize(ar);
    if (info.GetMajorVersion() != CUserInfo::kRequiredMajorVersion) {
        CString reason;
        reason.Format("user database version %d.%d; the program reads version %d only", info.GetMajorVersion(),
                      static_cast<int>(info.GetVersion() & 0xFFFF), CUserInfo::kRequiredMajorVersion);
        throw CArchiveException(CArchiveException::genericException, reason);
    }
    CString version;
    info.FormatVersion(version);
    out << "version: " << version.GetString() << "\n";
    out << "users: " << info.GetCount() << " of capacity " << info.GetCapacity() << "\n";
    for (int i = 0; i < info.GetCount(); ++i) {
        const CUserRecord* user = info.GetUser(i);
        // Never the password field itself: only what kind it is.
        out << "user " << i << ": " << Quoted(user->GetName()) << ", folder " << user->GetFolder().GetString()
            << ", created " << user->GetCreated().Format("%Y-%m-%d %H:%M:%S").GetString()
            << " local time, password: " << (user->HasPlainPassword() ? "plain (older file)" : "verifier") << "\n";
    }
}
