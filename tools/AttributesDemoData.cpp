/*
 * Reads the text source of the demonstration ratings into three CRatingList objects and stores
 * them one after another. Parse gathers the ratings per list in a local array, checking heading
 * order, group, name and repeats line by line, and then checks that each table is fully rated.
 * Only then does StoreInPageOrder sort each list and fill m_lists, so a fault found on the way
 * leaves them empty. Serialize runs over the same three lists for writing and for reading.
 */
#include "tools/AttributesDemoData.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/base/Archive.h"
#include "platform/base/String.h"
#include "tools/DemoDataTool.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

namespace {

struct ListInfo {
    const char* heading;
    const AttrEntry* table;
};

// Row i describes m_lists[i]. The row order is also the order in which Parse expects the headings
// and Serialize stores the lists.
const ListInfo kLists[CAttributesDemoData::kListCount] = {
    {"character traits", g_TraitTable},
    {"activities", g_ActivityTable},
    {"work contexts", g_ContextTable},
};

bool ParseGroup(const std::string& word, int* group)
{
    // The sign is part of the text: "2" and "+0" match no row and are refused.
    static const std::pair<const char*, int> kGroups[] = {{"+2", 2}, {"+1", 1}, {"0", 0}, {"-1", -1}, {"-2", -2}};
    for (const auto& [text, value] : kGroups)
        if (word == text) {
            *group = value;
            return true;
        }
    return false;
}

// One attribute as the source rates it.
struct Rated {
    int id;
    int group;
    std::string name;
};

// The pages' order: group +2 first, then by name as their sorted lists show
// it.
void StoreInPageOrder(std::vector<Rated>& rated, CRatingList& list)
{
    // For example -1 math, +2 Drawing, +2 creative becomes creative, Drawing, math. A comparison
    // by letter case would put the capital D before the small c.
    std::stable_sort(rated.begin(), rated.end(), [](const Rated& a, const Rated& b) {
        if (a.group != b.group)
            return a.group > b.group;
        return CString(a.name.c_str()).CompareNoCase(b.name.c_str()) < 0;
    });
    std::vector<RatingItem> items;
    for (const Rated& r : rated)
        items.push_back(RatingItem{r.id, r.group});
    list.SetItems(items.data(), static_cast<int>(items.size()));
}

}   // namespace

const char* CAttributesDemoData::Heading(int list) { return kLists[list].heading; }

const AttrEntry* CAttributesDemoData::Table(int list) { return kLists[list].table; }

bool CAttributesDemoData::Parse(const std::string& text, std::string* error)
{
    for (CRatingList& list : m_lists)
        list.RemoveAll();
    std::vector<Rated> rated[kListCount];
    // -1 means that no heading was read yet; current + 1 is the index of the next heading
    // expected.
    int current = -1;
    int number = 0;
    std::string fault;
    std::istringstream in(text);
    for (std::string line; fault.empty() && NextSourceLine(in, line, number);) {
        line = TrimBlanks(line);
        if (line.empty())
            continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (line.front() == '[') {
            // A line that starts with [ and ends with ] has at least two characters, so size() - 2
            // cannot wrap. A missing ] gives an empty heading, which matches none of the three.
            const std::string heading = line.back() == ']' ? TrimBlanks(line.substr(1, line.size() - 2)) : "";
            if (current + 1 == kListCount)
                fault = where + "a heading after the three lists";
            else if (heading != kLists[current + 1].heading)
                fault = where + "expected the heading [" + kLists[current + 1].heading + "]";
            else
                ++current;
            continue;
        }
        if (current < 0) {
            fault = where + "a rating before the heading [" + kLists[0].heading + "]";
            continue;
        }
        const auto blank = line.find_first_of(" \t");
        int group = 0;
        if (blank == std::string::npos || !ParseGroup(line.substr(0, blank), &group)) {
            fault = where + "expected a group (+2, +1, 0, -1 or -2) and an attribute's name";
            continue;
        }
        const std::string name = TrimBlanks(line.substr(blank));
        const CAttrTable table(kLists[current].table);
        const int id = table.IdFromName(name.c_str());
        if (id == ATTR_END) {
            fault = where + "no " + kLists[current].heading + " attribute \"" + name + "\"";
            continue;
        }
        auto& ratings = rated[current];
        if (std::any_of(ratings.begin(), ratings.end(), [id](const Rated& r) { return r.id == id; })) {
            fault = where + "\"" + name + "\" is rated twice";
            continue;
        }
        ratings.push_back(Rated{id, group, name});
    }
    for (int i = 0; fault.empty() && i < kListCount; ++i) {
        // If the source stops after [activities], current is 1 and i = 2 reports the missing work
        // contexts, once the first two lists have proved complete.
        if (i > current) {
            fault = std::string("no [") + kLists[i].heading + "] list";
            break;
        }
        for (const AttrEntry* entry = kLists[i].table; entry->name; ++entry)
            if (std::none_of(rated[i].begin(), rated[i].end(), [entry](const Rated& r) { return r.id == entry->id; })) {
                // The break leaves just the inner loop; the outer one ends because fault is now
                // set.
                fault = std::string("[") + kLists[i].heading + "] does not rate \"" + entry->name + "\"";
                break;
            }
    }
    if (!fault.empty()) {
        if (error)
            *error = fault;
        return false;
    }
    for (int i = 0; i < kListCount; ++i)
        StoreInPageOrder(rated[i], m_lists[i]);
    return true;
}

void CAttributesDemoData::Serialize(CArchive& ar)
{
    for (CRatingList& list : m_lists)
        list.Serialize(ar);
}
