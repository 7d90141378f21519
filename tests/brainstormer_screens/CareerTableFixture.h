#pragma once
// A career table made in memory from career specs, for the screens that
// show a career.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "brainstormer/CareerDbWriter.h"
#include "brainstormer/CareerTable.h"

class CareerTableFixture {
public:
    // Replaces the table with the careers; a failed load fails the test.
    void LoadCareers(const std::vector<CareerSpec>& careers)
    {
        m_db = WriteCareerDb(careers);
        DWORD version = 0;
        ASSERT_TRUE(m_table.LoadFromBytes(m_db.data(), m_db.size(), "occ.db", &version));
    }
    const CareerTable& Table() const { return m_table; }

private:
    std::vector<std::uint8_t> m_db;
    CareerTable m_table;
};
