/*
 * Holds the shared statistics table and finds rows in it; a search for -1 gives the first unused
 * row.
 */
#include "app/UserStats.h"

UserStatsYear g_UserStats[kUserStatsYears] = {
    {-1, 0, {}}, {-1, 0, {}}, {-1, 0, {}}, {-1, 0, {}}, {-1, 0, {}},
    {-1, 0, {}}, {-1, 0, {}}, {-1, 0, {}}, {-1, 0, {}}, {-1, 0, {}},
};

UserStatsYear* FindStatsYear(int year)
{
    for (UserStatsYear& row : g_UserStats)
        if (row.year == year)
            return &row;
    return nullptr;
}
