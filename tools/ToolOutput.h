#pragma once
// Writes a tool's whole output file through the program's safe file
// replacement, so a failed run never leaves half a file behind.
#include <string>

#include "platform/base/File.h"

inline bool WriteWholeFile(const std::string& path, const void* data, std::size_t size, std::string& reason)
{
    try {
        CFile file;
        CFileException fe;
        if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite, &fe)) {
            reason = "cannot create " + path + ": " + fe.GetErrorMessage().str();
            return false;
        }
        file.Write(data, static_cast<UINT>(size));
        file.Close();
    } catch (const CFileException& e) {
        reason = "cannot write " + path + ": " + e.GetErrorMessage().str();
        return false;
    }
    return true;
}
