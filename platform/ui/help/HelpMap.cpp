/*
 * Builds a lookup from help context numbers to topic files. Load empties the table, sorts the map
 * paths and hands each file's text to Parse; its emplace leaves an existing key alone, so the
 * order of reading decides which entry stays. Find only reads the result.
 */
#include "platform/ui/help/HelpMap.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

void CHelpMap::Load(const std::string& folder)
{
    m_topics.clear();
    std::error_code error;
    std::vector<std::filesystem::path> maps;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".map" && entry.is_regular_file(error))
            maps.push_back(entry.path());
    std::sort(maps.begin(), maps.end());
    for (const auto& path : maps) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        Parse(text.str());
    }
}

void CHelpMap::Parse(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream fields(line);
        std::string number;
        std::string topic;
        std::string extra;
        if (!(fields >> number >> topic) || (fields >> extra))
            continue;
        const bool hex = number.size() > 2 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X');
        const char* digits = number.c_str() + (hex ? 2 : 0);
        // strtoul would take a sign, so "-5" is dropped here. "a1" passes this test, but in base
        // 10 it stops strtoul at once and *end rejects it.
        if (!std::isxdigit(static_cast<unsigned char>(*digits)))
            continue;
        // strtoul reports overflow through errno and never clears it. The limit below matters
        // where unsigned long has 64 bits: 4294967296 fits there but not in 32.
        errno = 0;
        char* end = nullptr;
        const unsigned long value = std::strtoul(digits, &end, hex ? 16 : 10);
        if (errno || *end || value > 0xFFFFFFFFul)
            continue;
        m_topics.emplace(static_cast<DWORD>(value), topic);
    }
}

std::string CHelpMap::Find(DWORD context) const
{
    const auto it = m_topics.find(context);
    return it == m_topics.end() ? std::string() : it->second;
}
