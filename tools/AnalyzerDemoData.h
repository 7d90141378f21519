#pragma once
// The Life Analyzer's demonstration journal, InitAnalyzer.dat in the system
// folder, made at build time from a readable text source:
//
//     # a comment
//     show 2025-10-09                  # the page the demonstration opens on
//     page 2025-10-06
//     entry 4 Led the study group for the chemistry quiz
//         traits good at communicating; patient/persevering
//         activities instructing/teaching
//         contexts socially interactive
//
// "show" comes once and names one of the pages; each "page" date comes
// once (month 1-12, day 1-31); an entry belongs to the page above it, with
// a rating of 1 to 5, a description of printable ASCII, and at least one
// attribute named as the attribute lists show it, none twice. The
// attributes are stored as the entry dialog stores them: the traits, then
// the activities, then the work contexts, each group in list order.
#include <string>

class CJournal;

// Reads a source into journal (its pages and the page to show); on a fault
// leaves journal empty, sets *error to "line N: reason" (or the reason
// alone for what the whole text lacks) and returns false.
bool ParseAnalyzerDemoJournal(const std::string& text, CJournal& journal, std::string* error);

// Pages and entries of a journal, for the tool's summary.
int CountJournalPages(const CJournal& journal);
