#pragma once
// Removing a user's folder with everything in it.
#include "platform/base/Types.h"

// Deletes every entry of the folder as a file, then the folder itself.
// An entry that cannot be deleted (a subfolder, say) is reported as
// "Can't delete <name>.  Error: <errno>." and ends the deletion; a folder
// that cannot be removed is reported with the system's text for the error,
// captioned "GetLastError". On every path the current directory is left at
// the folder's parent. A folder that is a symbolic link is not followed.
// TRUE when the folder is gone.
BOOL DeleteFolderTree(const char* folderPath);
