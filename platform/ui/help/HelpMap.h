#pragma once
// The context map of a help folder: every "*.map" file in it, read in name
// order. A line is "<context> <topic file>", the context decimal or 0x hex;
// '#' starts a comment and blank lines are skipped. A context that two
// lines name keeps the first of them (the help's own checks report the
// second); lines that are not of that form are skipped.
#include <map>
#include <string>

#include "platform/base/Types.h"

class CHelpMap {
public:
    // Reads the maps of the folder; an empty map when there are none.
    void Load(const std::string& folder);
    // Reads one map's text, adding what earlier texts did not name.
    void Parse(const std::string& text);

    // The topic file of the context; empty when the map has none.
    std::string Find(DWORD context) const;
    bool IsEmpty() const { return m_topics.empty(); }

private:
    std::map<DWORD, std::string> m_topics;
};
