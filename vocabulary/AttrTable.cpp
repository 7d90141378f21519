/*
 * Looks attributes up and presents them by walking a static table row by row until a null name,
 * with no index or cache. List boxes are filled in table, id-list or weight order. A pop-up
 * request goes from a displayed name through ellipsis stripping and an exact name match to one of
 * two RTF formatters, which fill a template in a new buffer and report a height. Rated lines pass
 * through the static buffers of FormatWeight and s_ratedLine, so each must be consumed before the
 * next one is built.
 */
#include "vocabulary/AttrTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/base/ListBoxTarget.h"
#include "vocabulary/RatingList.h"

namespace {

// The first row's id tells the two tables with their own pop-up layout.
constexpr int kFirstStyleId = 63;
// Compared with the id of row 0, not of the matched row, so reordering the type table would switch
// its pop-ups to the plain layout.
constexpr int kFirstTypeId = 91;

constexpr int kStyleHeight = 302;
constexpr int kTypeHeight = 302;
constexpr int kPlainHeight = 202;

// Font 1 (Symbol) is declared for the bullets of the style profiles.
constexpr char kPlainTemplate[] =
    R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f1\fnil\fcharset2 Symbol;}{\f4\fswiss\fprq2 MS Sans Serif;}})"
    R"(\deflang1033\pard\plain\f4\fs22 %s\par })";

// Centred bold name, the summary with its full stop, then three headed
// sections.
constexpr char kTypeTemplate[] = R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f4\fswiss\fprq2 MS Sans Serif;}})"
                                 R"(\deflang1033\pard\qc\plain\f4\fs24\b %s\par \pard\plain\f4\fs22 \par %s.\par \par )"
                                 R"(\plain\f4\fs22\b Values:\par \plain\f4\fs22 %s\par \par )"
                                 R"(\plain\f4\fs22\b Preferred Work:\par \plain\f4\fs22 %s\par \par )"
                                 R"(\plain\f4\fs22\b Preferred Environment:\par \pard\plain\f4\fs22 %s \par })";

constexpr int kTypeParts = 5;

// Room for the longest weight text, a tab and the longest name.
char s_ratedLine[128];

// The number before a line's tab: leading spaces and a sign allowed.
int LeadingWeight(const char* line)
{
    // "+12\tcreative" gives 12 and "  0\tcreative" gives 0. Without a tab the whole text is
    // parsed, and text that does not start with a number counts as 0.
    const char* tab = std::strchr(line, '\t');
    const std::string number = tab ? std::string(line, static_cast<std::size_t>(tab - line)) : std::string(line);
    return static_cast<int>(std::strtol(number.c_str(), nullptr, 10));
}

}   // namespace

void CAttrTable::FillListBox(IListBoxTarget& listBox) const
{
    listBox.ResetContent();
    for (const AttrEntry* row = m_pTable; row->name; ++row)
        listBox.AddString(row->name);
}

void CAttrTable::FillRatedListBox(IListBoxTarget& listBox, const CRatingList& ratings, BOOL bAll) const
{
    listBox.ResetContent();
    for (int i = 0; i < ratings.GetCount(); ++i) {
        // The filter tests the item's value while the sorting uses GetWeight, so an item with a
        // nonzero value is listed even if its weight comes out as 0.
        if (ratings.GetItem(i).value == 0 && !bAll)
            continue;
        const int weight = ratings.GetWeight(i);
        // An id from another table has no name here; show the weight alone
        // rather than nothing.
        const char* name = NameFromId(ratings.GetItem(i).id);
        std::snprintf(s_ratedLine, sizeof s_ratedLine, "%s\t%s", FormatWeight(weight, TRUE), name ? name : "");

        // Before the first line of a smaller weight, so equal weights keep
        // the rating list's order.
        int index = -1;
        // Read again for each item because the list grows. Weights 3, 5, 3 go in as follows: 3
        // into the empty list, 5 before it at index 0, and the last 3 finds no smaller line, so
        // index stays -1, which in a Windows list box means append.
        const int count = listBox.GetCount();
        for (int line = 0; line < count; ++line) {
            if (LeadingWeight(listBox.GetText(line)) < weight) {
                index = line;
                break;
            }
        }
        listBox.InsertString(index, s_ratedLine);
    }
}

void CAttrTable::FillListBoxFromIds(IListBoxTarget& listBox, const int* ids, BOOL bEllipsis) const
{
    listBox.ResetContent();
    for (const int* id = ids; *id != ATTR_END; ++id) {
        const char* name = NameFromId(*id);
        if (!name)
            continue;
        if (bEllipsis) {
            // Holds the longest name of 36 characters, three dots and the terminator, exactly 40.
            char line[40];
            std::snprintf(line, sizeof line, "%s...", name);
            listBox.AddString(line);
        } else {
            listBox.AddString(name);
        }
    }
}

int CAttrTable::IdFromName(const char* name) const
{
    if (!name)
        return ATTR_END;
    for (const AttrEntry* row = m_pTable; row->name; ++row)
        if (std::strcmp(row->name, name) == 0)
            return row->id;
    return ATTR_END;
}

const char* CAttrTable::NameFromId(int id) const
{
    for (const AttrEntry* row = m_pTable; row->name; ++row)
        if (row->id == id)
            return row->name;
    return nullptr;
}

char* CAttrTable::GetDescriptionRtf(char* name, int& height)
{
    height = 0;
    if (!name)
        return nullptr;
    // Writes into the caller's text, so name must be a modifiable buffer; a string literal will
    // not do.
    StripEllipsis(name);
    for (const AttrEntry* row = m_pTable; row->name; ++row) {
        if (std::strcmp(row->name, name) != 0)
            continue;
        if (m_pTable[0].id == kFirstTypeId)
            return FormatTypeDescriptionRtf(row->description, height);
        return FormatDescriptionRtf(row->description, height);
    }
    return nullptr;
}

char* CAttrTable::FormatDescriptionRtf(const char* description, int& height)
{
    if (!description)
        description = "";
    // The description replaces the two characters of %s, so the extra 10 more than cover the
    // terminator.
    const std::size_t size = (sizeof kPlainTemplate - 1) + std::strlen(description) + 10;
    m_pRtf = new char[size];
    std::snprintf(m_pRtf, size, kPlainTemplate, description);
    height = m_pTable[0].id == kFirstStyleId ? kStyleHeight : kPlainHeight;
    return m_pRtf;
}

char* CAttrTable::FormatTypeDescriptionRtf(const char* description, int& height)
{
    if (!description)
        description = "";
    // Split a copy at '|'; parts a short text lacks stay empty.
    std::string copy(description);
    const char* parts[kTypeParts] = {"", "", "", "", ""};
    std::size_t start = 0;
    for (int part = 0; part < kTypeParts; ++part) {
        // The last part is not searched, so a fifth bar would remain in its text. "A|B" gives
        // parts "A" and "B" and three empty ones.
        const std::size_t bar = part + 1 < kTypeParts ? copy.find('|', start) : std::string::npos;
        parts[part] = copy.c_str() + start;
        if (bar == std::string::npos)
            break;
        // Ends the part in place. The string keeps its length, so the next find continues past
        // this null, and the pointers in parts stay valid until the text is formatted.
        copy[bar] = '\0';
        start = bar + 1;
    }

    const std::size_t size = (sizeof kTypeTemplate - 1) + std::strlen(description) + 10;
    m_pRtf = new char[size];
    std::snprintf(m_pRtf, size, kTypeTemplate, parts[0], parts[1], parts[2], parts[3], parts[4]);
    height = kTypeHeight;
    return m_pRtf;
}

const char* FormatWeight(int value, BOOL bSigned)
{
    // The widest int needs 11 characters, plus one leading space and the terminator, 13 in total.
    static char buffer[16];
    if (value > 0 && bSigned)
        std::snprintf(buffer, sizeof buffer, "+%d", value);
    else if (value < 0)
        std::snprintf(buffer, sizeof buffer, " %d", value);
    else
        std::snprintf(buffer, sizeof buffer, "  %d", value);
    return buffer;
}

char* StripEllipsis(char* text)
{
    if (!text)
        return nullptr;
    char* dots = std::strstr(text, "...");
    if (dots)
        *dots = '\0';
    // Points at the new terminator; writing a '.' there restores the full text, since the other
    // two dots are untouched.
    return dots;
}
