#pragma once
// Prints the program's files as readable text, so that a person can check
// a file by hand. Each kind of file has its own dumper; the kind is taken
// from the file name unless given.
#include <ostream>
#include <string>

// Kinds: "account" (user.act), "ratinglist", "scorearray".
// Returns 0 on success; on an unreadable or invalid file writes the reason
// to err and returns non-zero.
int DumpFile(const std::string& path, const std::string& kind, std::ostream& out, std::ostream& err);

// The kind a file name stands for, or "" when unknown.
std::string KindFromFileName(const std::string& path);
