#pragma once
// Prints the program's files as readable text, so that a person can check
// a file by hand. Each kind of file has its own dumper; the kind is taken
// from the file name unless given.
#include <ostream>
#include <string>

// What to print beyond a file's summary.
struct DumpOptions {
    // For a career database: one career in full, by its index (a number,
    // 0-based) or by its title (exact, else ignoring letter case); empty
    // for none.
    std::string career;
};

// Kinds: "account" (user.act), "ratinglist", "scorearray", "occdb"
// (occ.db), "userinfo", "ptype", "initptype", "plane", "analyzer",
// "initanalyzer", "initattributes". Returns 0 on success; on an unreadable or invalid file (or a
// career that is not in the database) writes the reason to err and
// returns 1; 2 when the kind is unknown or an option does not apply to it.
int DumpFile(const std::string& path, const std::string& kind, std::ostream& out, std::ostream& err,
             const DumpOptions& options = {});

// The kind a file name stands for, or "" when unknown.
std::string KindFromFileName(const std::string& path);
