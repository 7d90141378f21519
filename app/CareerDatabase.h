#pragma once
// The career database of the run, as the application object holds it: one
// table, loaded from the system folder after the first login, prepared
// once, freed at exit, and the version of the file it came from.
#include "brainstormer/CareerTable.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

// The one career table of the run.
CareerTable& TheCareerTable();

// Loads system/occ.db into the table, reporting any failure; TRUE on
// success. The file's version is kept even when the load then fails.
BOOL LoadCareerDatabase();
// Merged attribute lists and pair spreads; once, right after a load.
void PrepareCareerData();
// Releases whatever the table holds.
void FreeCareerDatabase();

// major << 16 | minor of the database last read; 0 before any.
DWORD GetCareerDbVersionNumber();
// "major.minor", as the About dialog shows it.
CString GetCareerDbVersion();
