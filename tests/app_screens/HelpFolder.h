#pragma once
// The program's help in a test's program folder: the build's help folder
// when the build has one with topics, else the small help of the test
// fixtures, copied to <program folder>/help where the program looks for
// it. The tests ask the installed maps which topic a context opens, so the
// same checks hold for either help.
#include <filesystem>
#include <string>

#include "platform/base/Types.h"
#include "platform/ui/help/HelpMap.h"
#include "platform/ui/help/HelpViewer.h"

inline std::string InstallTestHelp(const std::string& programFolder)
{
    namespace fs = std::filesystem;
    const fs::path built = fs::path(VX_BINARY_DIR) / "help";
    const fs::path source =
        fs::is_regular_file(built / CHelpViewer::kContentsTopic) ? built : fs::path(VX_FIXTURES_DIR) / "help";
    const fs::path target = fs::path(programFolder) / "help";
    fs::create_directories(target);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return target.string();
}

// The topic the installed help opens for the context: the maps' file, the
// contents where they name none.
inline std::string InstalledTopic(const std::string& helpFolder, DWORD context)
{
    CHelpMap map;
    map.Load(helpFolder);
    const std::string topic = map.Find(context);
    return topic.empty() ? CHelpViewer::kContentsTopic : topic;
}
