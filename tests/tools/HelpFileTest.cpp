// The built help folder against the program: every context the program can
// ask the help viewer for has a topic in the context maps, every topic the
// maps name exists and every link between topics resolves, and every topic
// has a title and index keywords.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/IdHeader.h"
#include "tools/ResourceCompiler.h"

namespace {

namespace fs = std::filesystem;

const fs::path kHelpDir = fs::path(VX_BINARY_DIR) / "help";
const fs::path kResourcesDir = fs::path(VX_FIXTURES_DIR) / ".." / ".." / "resources";

// The contexts that are not a template's: the main frame without an active
// view, and the Career Brainstormer's search-text syntax.
constexpr UINT kNoActiveViewContext = 0x20002;
constexpr UINT kSearchSyntaxContext = 163;
// A screen's context is its template ID plus this; a framework command's
// (above kLastPlainCommand) is its command ID plus kCommandContextBase.
constexpr UINT kScreenContextBase = 0x20000;
constexpr UINT kCommandContextBase = 0x10000;
constexpr UINT kLastPlainCommand = 0xE001;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folder's files of one extension, in name order.
std::vector<fs::path> FilesOf(const fs::path& folder, const std::string& extension)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Hex(UINT value)
{
    std::ostringstream text;
    text << "0x" << std::hex << std::uppercase << value;
    return text.str();
}

// Every text that follows an opening (such as `href="`) up to the next
// quote.
std::vector<std::string> Quoted(const std::string& text, const std::string& opening)
{
    std::vector<std::string> values;
    for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        at += opening.size();
        const auto end = text.find('"', at);
        if (end == std::string::npos)
            break;
        values.push_back(text.substr(at, end - at));
        at = end;
    }
    return values;
}

// The text between the first opening and the closing after it, with the
// characters of `blank` removed; empty when either is missing or the text
// holds a '<' (another element).
std::string Between(const std::string& text, const std::string& opening, const std::string& closing,
                    const std::string& blank)
{
    const auto start = text.find(opening);
    if (start == std::string::npos)
        return {};
    const auto from = start + opening.size();
    const auto end = text.find(closing, from);
    if (end == std::string::npos)
        return {};
    std::string inside = text.substr(from, end - from);
    if (inside.find('<') != std::string::npos)
        return {};
    std::erase_if(inside, [&](char c) { return blank.find(c) != std::string::npos; });
    return inside;
}

struct Context {
    UINT number = 0;
    std::string what;   // "dialog 811 "Validate Account" (shell.vxrc)"
};

void AddMenuItems(const std::vector<CResourceCompiler::MenuItem>& items, const std::string& script,
                  std::map<UINT, Context>& contexts)
{
    for (const auto& item : items) {
        AddMenuItems(item.items, script, contexts);
        if (item.items.empty() && item.id > kLastPlainCommand)
            contexts.try_emplace(item.id + kCommandContextBase,
                                 Context{item.id + kCommandContextBase, "menu item " + std::to_string(item.id) + " \"" +
                                                                            item.text + "\" (" + script + ")"});
    }
}

// Every context the program can ask for: each dialog's and form view's
// template of the resource scripts, each framework command of their menus,
// and the two contexts of the code's own.
std::map<UINT, Context> ProgramContexts()
{
    std::map<UINT, Context> contexts;
    for (const fs::path& path : FilesOf(kResourcesDir, ".vxrc")) {
        const std::string script = path.filename().string();
        CResourceCompiler compiler;
        compiler.AddFile(path.string());
        EXPECT_TRUE(compiler.Errors().empty()) << script << ": " << compiler.Errors().front();
        for (const auto& [id, dialog] : compiler.Dialogs()) {
            contexts[id + kScreenContextBase] =
                Context{id + kScreenContextBase, "dialog " + std::to_string(id) +
                                                     (dialog.caption.empty() ? "" : " \"" + dialog.caption + "\"") +
                                                     " (" + script + ")"};
        }
        for (const auto& [id, menu] : compiler.Menus())
            AddMenuItems(menu.items, script, contexts);
    }
    contexts[kNoActiveViewContext] = Context{kNoActiveViewContext, "the main frame without an active view"};
    contexts[kSearchSyntaxContext] = Context{kSearchSyntaxContext, "the search text syntax"};
    return contexts;
}

struct MapLine {
    std::string topic;
    std::string where;   // "shell.map:12"
};

// The context maps of the help folder. Malformed lines and contexts listed
// twice are reported as failures.
std::map<UINT, MapLine> ReadMaps()
{
    std::map<UINT, MapLine> lines;
    for (const fs::path& map : FilesOf(kHelpDir, ".map")) {
        std::istringstream text(ReadText(map));
        std::string line;
        for (int number = 1; std::getline(text, line); ++number) {
            const std::string where = map.filename().string() + ":" + std::to_string(number);
            if (const auto hash = line.find('#'); hash != std::string::npos)
                line.erase(hash);
            std::istringstream words(line);
            std::string context, topic, extra;
            if (!(words >> context))
                continue;
            long long value = 0;
            if (!(words >> topic) || (words >> extra) || !ParseIdNumber(context, value) || value <= 0) {
                ADD_FAILURE() << where << ": not a line \"<context> <topic-file>\": " << line;
                continue;
            }
            const auto [known, added] = lines.try_emplace(static_cast<UINT>(value), MapLine{topic, where});
            if (!added)
                ADD_FAILURE() << "context " << Hex(static_cast<UINT>(value))
                              << " is listed twice: " << known->second.where << " and " << where;
        }
    }
    return lines;
}

std::vector<fs::path> Topics() { return FilesOf(kHelpDir, ".html"); }

// Each context that has no map line, one per line.
std::string MissingContexts()
{
    const std::map<UINT, MapLine> maps = ReadMaps();
    std::string missing;
    for (const auto& [number, context] : ProgramContexts())
        if (!maps.contains(number))
            missing += "\n  " + Hex(number) + ": " + context.what;
    return missing;
}

// Each link of a topic that leads nowhere: a file the folder lacks, an
// anchor its target lacks, or an address outside the folder.
std::string BrokenLinks()
{
    std::string broken;
    for (const fs::path& topic : Topics()) {
        const std::string text = ReadText(topic);
        for (const std::string& target : Quoted(text, "href=\"")) {
            const auto hash = target.find('#');
            const std::string file = target.substr(0, hash);
            const fs::path path = file.empty() ? topic : kHelpDir / file;
            const std::string where = "\n  " + topic.filename().string() + ": " + target;
            if (file.find_first_of(":/\\") != std::string::npos) {
                broken += where + " (not a topic of the folder)";
            } else if (!fs::is_regular_file(path)) {
                broken += where + " (no such file)";
            } else if (hash != std::string::npos) {
                const std::string anchor = target.substr(hash + 1);
                const std::string targetText = ReadText(path);
                if (targetText.find("name=\"" + anchor + "\"") == std::string::npos &&
                    targetText.find("id=\"" + anchor + "\"") == std::string::npos)
                    broken += where + " (no such anchor)";
            }
        }
    }
    return broken;
}

TEST(HelpFileTest, MapsNameExistingTopicsOnce)
{
    const std::map<UINT, MapLine> maps = ReadMaps();
    ASSERT_FALSE(maps.empty()) << "no context map in " << kHelpDir;
    for (const auto& [context, line] : maps) {
        SCOPED_TRACE(line.where);
        EXPECT_TRUE(line.topic.ends_with(".html") && fs::is_regular_file(kHelpDir / line.topic))
            << "context " << Hex(context) << ": no topic " << line.topic;
    }
}

TEST(HelpFileTest, EveryTopicHasATitleAndKeywords)
{
    ASSERT_TRUE(fs::is_regular_file(kHelpDir / "contents.html"));
    ASSERT_TRUE(fs::is_regular_file(kHelpDir / "index.html"));
    for (const fs::path& topic : Topics()) {
        SCOPED_TRACE(topic.filename().string());
        const std::string text = ReadText(topic);
        EXPECT_FALSE(Between(text, "<title>", "</title>", " \t\r\n").empty()) << "no title";
        // The index is written from the other topics' keywords and has none.
        if (topic.filename() != "index.html") {
            EXPECT_FALSE(Between(text, "<meta name=\"keywords\" content=\"", "\">", " ;").empty()) << "no keywords";
        }
    }
}

// The index lists the keywords alphabetically whatever their case, each
// once under its first spelling, linking to every topic that names it.
TEST(HelpFileTest, IndexListsTheTopicsKeywords)
{
    TempDir dir;
    const fs::path fixture = fs::path(VX_FIXTURES_DIR) / "help-index";
    const std::string command = std::string(VX_CMAKE_COMMAND) + " -DTOPICS=" + (fixture / "topics").string() +
                                " -DINDEX=" + dir.File("index.html") + " -P " + VX_HELP_INDEX_SCRIPT;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(ReadText(dir.File("index.html")), ReadText(fixture / "index.html"));
}

// Every context the program can ask for has a topic, and every link
// between topics leads somewhere.
TEST(HelpFileTest, CoversEveryContext)
{
    const std::string missing = MissingContexts();
    EXPECT_TRUE(missing.empty()) << "contexts without a topic:" << missing;
    const std::string broken = BrokenLinks();
    EXPECT_TRUE(broken.empty()) << "links that lead nowhere:" << broken;
}

}   // namespace
