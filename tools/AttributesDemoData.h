#pragma once
// The Attribute Ratings' demonstration data, InitAttributes.dat in the
// system folder: a sample student's three rating lists as the rating pages
// store them (character traits, activities, work contexts, one rating-list
// image each), made at build time from a readable text source.
//
// The source names every attribute of the three tables once, under its
// table's heading, with its group:
//
//     # a comment
//     [character traits]
//     +2 creative
//     -1 good at math
//     [activities]
//     ...
//
// Headings come in the file's order; blanks around the fields do not
// count. Each list is written as the rating pages save theirs: the groups
// +2, +1, 0, -1, -2 in turn and each group's names in the order of the
// pages' sorted lists (alphabetical, ignoring letter case), with the
// lists' default weights.
#include <string>

#include "platform/base/Object.h"
#include "vocabulary/RatingList.h"

class CArchive;
struct AttrEntry;

class CAttributesDemoData : public CObject {
public:
    static constexpr int kListCount = 3;

    // The heading and attribute table of list i, in the file's order.
    static const char* Heading(int list);
    static const AttrEntry* Table(int list);

    // Reads a source; on a fault keeps the lists empty, sets *error to
    // "line N: reason" (or the reason alone for what the whole text lacks)
    // and returns false.
    bool Parse(const std::string& text, std::string* error);

    // Writes or reads the three images.
    void Serialize(CArchive& ar) override;

    CRatingList& List(int list) { return m_lists[list]; }
    const CRatingList& List(int list) const { return m_lists[list]; }

private:
    CRatingList m_lists[kListCount];
};
