#pragma once
// Writes a career database in the occ.db format: header, records, end
// record and string pool (with a NUL at offset 0, so that offset 0 reads as
// an empty text and means "none" for the optional ones). Used by the
// database builder, the benchmarks and tests.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "brainstormer/CareerRecord.h"

struct CareerSpec {
    std::string title;
    std::string description;
    std::string crosswalk1;
    std::string crosswalk2;                               // empty: none
    std::string oohPath;                                  // empty: none
    std::array<int, CAREER_STYLE_COUNT> stylePercent{};   // all 0: no personality data
    std::vector<int> codeIds;
    std::vector<int> interestIds;
    std::vector<int> activityIds;
    std::vector<int> traitIds;
    std::vector<int> contextIds;
    int category = 16;
    int growthLevel = OUTLOOK_NO_DATA;
    int growthPercentLevel = OUTLOOK_NO_DATA;
    int openingsLevel = OUTLOOK_NO_DATA;
    int earningsLevel = OUTLOOK_NO_DATA;
    int unemploymentLevel = OUTLOOK_NO_DATA;
    int partTimeLevel = OUTLOOK_NO_DATA;
    int education = 8;   // no data
    float selfEmployedPercent = 0.0f;
};

// The whole file. Id lists longer than 19 ids are cut to 19 (the builder
// refuses them before this point).
std::vector<std::uint8_t> WriteCareerDb(const std::vector<CareerSpec>& careers, WORD major = 2, WORD minor = 0);
