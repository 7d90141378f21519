#pragma once
// The 16 career categories, each typified by activities, character traits
// and work contexts, and a 17th row for careers in no category. The id
// lists are laid out like one career's merged attribute lists (40 ints
// each, ended by ATTR_END), so one scorer serves careers and categories.
#include "vocabulary/AttrTables.h"   // ATTR_END only

constexpr int CAREER_CATEGORY_IDS = 40;     // ints per id list, end mark included
constexpr int CAREER_CATEGORY_COUNT = 16;   // the named categories
constexpr int CAREER_CATEGORY_ROWS = 17;    // with the "Not in a category" row
constexpr int CAREER_CATEGORY_NONE = 16;    // row of careers in no category

struct CareerCategory {
    int activities[CAREER_CATEGORY_IDS];
    int traits[CAREER_CATEGORY_IDS];
    int contexts[CAREER_CATEGORY_IDS];
    int reserved;   // always 0
    const char* name;
    const char* description;
    const char* examples;
};

extern const CareerCategory g_CareerCategories[CAREER_CATEGORY_ROWS];

// Row 0..15 of a category list line ("name..." without its percentage),
// or CAREER_CATEGORY_NONE when no category's name begins it and is
// followed by '.' (an eliminated line, "---").
int CategoryFromListText(const char* text);
