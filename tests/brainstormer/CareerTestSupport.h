/*
 * Gives the career database tests their expected error strings, an id list reader and a
 * three-record table, all as inline functions so that several sources can include them. They share
 * no state: strings and vectors are returned by value, so a test may change its copy.
 */
#pragma once
// A small career table for the career database's tests and the messages
// its loading reports.
#include <string>
#include <vector>

#include "brainstormer/CareerDbWriter.h"
#include "brainstormer/CareerTable.h"
#include "vocabulary/CareerCategory.h"

namespace careers_test {

inline std::string NotFound(const std::string& path) { return "Can't find database file '" + path + "'."; }

inline std::string VersionMessage(int found)
{
    return "This version of Vocatrix requires career database version 2 but is using version " + std::to_string(found) +
           ".\r\n\r\nPlease contact Quorvane.";
}

// Reads ids up to the terminator 98 and leaves that out: {13, 14, 98} becomes {13, 14}. The array
// must hold a 98, since nothing else ends the loop, and 98 itself can't be returned as an id.
inline std::vector<int> List(const int* ids)
{
    std::vector<int> out;
    while (*ids != 98)
        out.push_back(*ids++);
    return out;
}

// Three careers: one in a category, one in none, one without personality
// data (E 0) but with other percentages, which must not count.
inline std::vector<CareerSpec> SmallCareers()
{
    CareerSpec actuary;
    actuary.title = "Actuary";
    actuary.description = "Uses statistics to estimate risk.";
    actuary.crosswalk1 = "1.234\tActuaries";
    actuary.oohPath = "ocos041.htm";
    // Neighbouring entries add up to 100: 60 + 40, 30 + 70, 55 + 45, 80 + 20. The other two
    // careers keep to this too.
    actuary.stylePercent = {60, 40, 30, 70, 55, 45, 80, 20};
    actuary.activityIds = {13, 14};
    actuary.traitIds = {44};
    actuary.category = 0;
    actuary.growthLevel = OUTLOOK_HIGH;
    actuary.education = 1;

    CareerSpec astronomer;
    astronomer.title = "Astronomer";
    astronomer.description = "Studies the universe.";
    astronomer.crosswalk1 = "2.345\tAstronomers";
    astronomer.crosswalk2 = "AB123\tPhysical scientists";
    astronomer.stylePercent = {25, 75, 50, 50, 90, 10, 40, 60};
    astronomer.activityIds = {17, 13};
    astronomer.traitIds = {35, 31};
    astronomer.contextIds = {62};
    astronomer.category = CAREER_CATEGORY_NONE;
    astronomer.education = 6;

    CareerSpec bookkeeper;
    bookkeeper.title = "Bookkeeper";
    bookkeeper.description = "Keeps financial records.";
    bookkeeper.crosswalk1 = "3.456\tBookkeepers";
    bookkeeper.stylePercent = {0, 100, 0, 100, 0, 100, 0, 100};
    bookkeeper.activityIds = {16};
    bookkeeper.category = 3;
    return {actuary, astronomer, bookkeeper};
}

}   // namespace careers_test
