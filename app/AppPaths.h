#pragma once
// The program folder and the paths built from it. The folder is the one
// that holds the program file, taken once when the program starts: the
// directory it is started from, and later changes of the current directory
// (deleting a user's folder leaves one), move nothing the program finds
// through these functions.
#include "platform/base/Types.h"

// Takes the folder of the running program file as the program folder
// (once; later calls keep the first answer).
void InitProgramFolder();
// Sets the program folder explicitly: tests and tools that work on a
// folder of their own; a '/' is added when missing.
void SetProgramFolder(const char* folder);
// The program folder, always ending in '/'.
const char* GetProgramFolder();

// The three path functions share one buffer: a result is valid until the
// next call to any of them.
const char* GetProgramPath(const char* name, BOOL noSeparator);   // folder + name (+ '/')
const char* GetDataPath(const char* name);                        // folder + "data/" + name
const char* GetSystemPath(const char* name);                      // folder + "system/" + name
