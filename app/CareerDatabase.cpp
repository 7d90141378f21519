/*
 * Holds the run's single career table and its file version; loading must come before preparing,
 * and freeing leaves the version as it was.
 */
#include "app/CareerDatabase.h"

#include "app/AppPaths.h"

namespace {
DWORD g_careerDbVersion = 0;
}

CareerTable& TheCareerTable()
{
    static CareerTable table;
    return table;
}

BOOL LoadCareerDatabase()
{
    // The path functions share one buffer: keep our own copy.
    const CString path = GetSystemPath("occ.db");
    return TheCareerTable().Load(path, &g_careerDbVersion);
}

void PrepareCareerData() { TheCareerTable().Prepare(); }

void FreeCareerDatabase() { TheCareerTable().Free(); }

DWORD GetCareerDbVersionNumber() { return g_careerDbVersion; }

CString GetCareerDbVersion()
{
    CString text;
    // The high 16 bits are the major number: 0x00020005 gives "2.5".
    text.Format("%i.%i", static_cast<int>(g_careerDbVersion >> 16), static_cast<int>(g_careerDbVersion & 0xFFFF));
    return text;
}
