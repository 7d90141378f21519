#pragma once
// How the journal's look-ups treat a missing year, month or day page.
enum JournalFindMode {
    FIND_ONLY = 0,     // answer null (or FALSE)
    FIND_CREATE = 1,   // append a new one and answer it
};
