#pragma once
// CareerTableReader: reads the career table that the database builder turns
// into occ.db. The table is plain tab-separated UTF-8 text that people edit
// by hand: a header row naming the columns, then one career per row, with
// attributes written as the names the program shows (ColumnHelp() describes
// every column). Everything a career record holds is checked here, so that
// the file written from the careers is one the program accepts.
#include <string>
#include <string_view>
#include <vector>

#include "brainstormer/CareerDbWriter.h"

class CareerTableReader {
public:
    // Reads a whole table. name is how messages call the table (usually its
    // path). Returns false when any row is refused; every refusal is kept,
    // one message per faulty field, as "NAME:LINE: column COLUMN: reason".
    bool Read(std::string_view text, const std::string& name);
    // Reads the file at path; an unreadable file is one refusal.
    bool ReadFile(const std::string& path);

    // The careers of the table, in row order, with their texts converted
    // to Windows-1252. Complete only after a successful read.
    const std::vector<CareerSpec>& GetCareers() const { return m_careers; }
    const std::vector<std::string>& GetErrors() const { return m_errors; }

    // The columns, in the order the sample table uses; a table may put
    // them in any order.
    static const std::vector<std::string>& ColumnNames();
    // What each column holds and how it is written, with the names every
    // attribute column accepts, for --help and people editing a table.
    static std::string ColumnHelp();

private:
    std::vector<CareerSpec> m_careers;
    std::vector<std::string> m_errors;
};
