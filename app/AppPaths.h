#pragma once
// The program folder and the paths built from it. The folder is the
// current directory when the program starts, taken once: later changes of
// the current directory (deleting a user's folder leaves one) move nothing
// the program finds through these functions.
#include "platform/base/Types.h"

// Takes the current directory as the program folder (once; later calls
// keep the first answer).
void InitProgramFolder();
// Sets the program folder explicitly (tests, tools); a '/' is added when
// missing.
void SetProgramFolder(const char* folder);
// The program folder, always ending in '/'.
const char* GetProgramFolder();

// The three path functions share one buffer: a result is valid until the
// next call to any of them.
const char* GetProgramPath(const char* name, BOOL noSeparator);   // folder + name (+ '/')
const char* GetDataPath(const char* name);                        // folder + "data/" + name
const char* GetSystemPath(const char* name);                      // folder + "system/" + name
