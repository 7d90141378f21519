#pragma once
// The table of users by year and month of creation, filled by
// CUserInfo::BuildStatistics and shown by the User Statistics dialog.

struct UserStatsYear {
    int year;   // -1: row unused
    int total;
    int months[12];   // January to December
};

constexpr int kUserStatsYears = 10;

// Rows in the order in which each year first appears in the user list.
extern UserStatsYear g_UserStats[kUserStatsYears];

// The row of that year, else null.
UserStatsYear* FindStatsYear(int year);
