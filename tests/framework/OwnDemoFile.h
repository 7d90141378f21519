#pragma once
// A copy of one of the build's demonstration files in a program folder of
// the test's own, which is the program folder while the object lives. The
// program opens a demonstration file exclusively, so test processes that
// read the build's file at the same time would turn each other away.
#include <filesystem>
#include <string>

#include "app/AppPaths.h"
#include "tests/support/TempDir.h"

class OwnDemoFile {
public:
    explicit OwnDemoFile(const char* name) : m_oldFolder(GetProgramFolder())
    {
        std::filesystem::create_directories(m_folder.File("system"));
        std::filesystem::copy_file(std::string(VX_BINARY_DIR) + "/system/" + name,
                                   m_folder.File(std::string("system/") + name));
        SetProgramFolder(m_folder.path().c_str());
    }
    ~OwnDemoFile() { SetProgramFolder(m_oldFolder.c_str()); }
    OwnDemoFile(const OwnDemoFile&) = delete;
    OwnDemoFile& operator=(const OwnDemoFile&) = delete;

private:
    std::string m_oldFolder;
    TempDir m_folder;
};
