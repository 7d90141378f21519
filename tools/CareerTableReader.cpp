/*
 * Reads the tab-separated career table into CareerSpec records and gathers messages for the faults
 * it finds. Read takes the header first and maps field positions to columns; for each later row it
 * builds a RowReader, whose methods convert and check the columns and report through Fail into the
 * shared error list. A row that failed is dropped but reading goes on, so one run can show the
 * faults of many rows; at the end a single message is enough to clear the careers. ColumnHelp
 * prints the accepted names from the same tables that the row checks search.
 */
#include "tools/CareerTableReader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "brainstormer/CareerTexts.h"
#include "platform/base/Cp1252.h"
#include "vocabulary/AttrTables.h"
#include "vocabulary/CareerCategory.h"

namespace {

// The values index kColumnNames and the fields of a RowReader. The eight style columns from COL_E
// to COL_P must stay together and in pairs, because Percentages reaches them as COL_E + s and adds
// up neighbours.
enum Column : int {
    COL_TITLE,
    COL_DESCRIPTION,
    COL_CROSSWALK1,
    COL_CROSSWALK2,
    COL_OOH_PATH,
    COL_E,
    COL_I,
    COL_S,
    COL_N,
    COL_T,
    COL_F,
    COL_J,
    COL_P,
    COL_CODE,
    COL_INTERESTS,
    COL_ACTIVITIES,
    COL_TRAITS,
    COL_CONTEXTS,
    COL_CATEGORY,
    COL_GROWTH,
    COL_GROWTH_PERCENT,
    COL_OPENINGS,
    COL_EARNINGS,
    COL_UNEMPLOYMENT,
    COL_PART_TIME,
    COL_EDUCATION,
    COL_SELF_EMPLOYED,
    COL_COUNT
};

// In the order of Column. The array has a fixed size, so a name left out would not fail to compile
// but leave a null pointer at the end.
const char* const kColumnNames[COL_COUNT] = {
    "title",      "description", "crosswalk1",
    "crosswalk2", "oohPath",     "E",
    "I",          "S",           "N",
    "T",          "F",           "J",
    "P",          "code",        "interests",
    "activities", "traits",      "contexts",
    "category",   "growth",      "growthPercent",
    "openings",   "earnings",    "unemployment",
    "partTime",   "education",   "selfEmployed",
};

// The attribute table of each id-list column and how messages call one of
// its attributes.
struct ListColumn {
    Column column;
    const AttrEntry* table;
    const char* noun;
};

// Read picks these rows by number, 0 for interests up to 3 for contexts, so their order is tied to
// the calls there.
const ListColumn kListColumns[] = {
    {COL_INTERESTS, g_InterestTable, "an interest"},
    {COL_ACTIVITIES, g_ActivityTable, "an activity"},
    {COL_TRAITS, g_TraitTable, "a character trait"},
    {COL_CONTEXTS, g_ContextTable, "a work context"},
};

// Folds the ASCII letters alone and does not depend on the locale. Accented letters stay as they
// are, so two names that differ in the case of such a letter count as different.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Folded(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = FoldCase(c);
    return out;
}

bool EqualNoCase(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

// Strips spaces only. A tab cannot occur inside a field, since Read has already split the row at
// the tabs.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Keeps empty pieces, so n separators give n + 1 parts: "a||b" gives "a", "" and "b", and an empty
// text gives one empty part. Read relies on this to keep fields in their places. The parts are
// views into the caller's text and are valid only as long as that text is.
std::vector<std::string_view> Split(std::string_view s, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = s.find(separator);
        parts.push_back(s.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        s.remove_prefix(at + 1);
    }
}

// The whole text must be the number: "12a" stops before the end and fails, as do a plus sign, a
// leading space and a value too large for int. A minus sign is accepted, so -1 passes here and is
// left to the callers' range checks. After a failure value may still have been written, as 12 is
// for "12a", so only the result counts.
bool ParseInt(std::string_view s, int& value)
{
    if (s.empty())
        return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

// The fixed format knows no exponent, so "1e2" stops at the e and fails. from_chars does accept
// "inf" and "nan"; isfinite refuses them. The decimal sign is a point in every locale.
bool ParseNumber(std::string_view s, double& value)
{
    if (s.empty())
        return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(value);
}

// Why a text cannot be held in Windows-1252: the first character that
// does not survive the conversion.
std::string Unconvertible(std::string_view utf8, const std::string& back)
{
    // The first byte where the input and its round trip differ marks the character that was lost.
    std::size_t at = 0;
    while (at < utf8.size() && at < back.size() && utf8[at] == back[at])
        ++at;
    // The difference may lie in the middle of a character. UTF-8 continuation bytes have the form
    // 10xxxxxx, so this steps back to the byte that starts it.
    while (at > 0 && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80)
        --at;
    const auto lead = static_cast<unsigned char>(utf8[at]);
    // The lead byte tells how many bytes the character has. Length 0 stands for a byte below 0xC0,
    // which cannot start a multi-byte character.
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // Keeps the payload bits of the lead byte; each continuation byte adds six more. For the bytes
    // E2 86 92 this goes 0x2, then 0x86, then 0x2192, reported as U+2192.
    char32_t cp = length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0F : lead & 0x1F;
    for (int i = 1; i < length; ++i) {
        const std::size_t k = at + static_cast<std::size_t>(i);
        // A character cut off by the end of the text, or followed by something other than a
        // continuation byte, is reported as a bad byte and not as a code point.
        if (k >= utf8.size() || (static_cast<unsigned char>(utf8[k]) & 0xC0) != 0x80) {
            length = 0;
            break;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[k]) & 0x3F);
    }
    // The position in the message counts bytes from 1 within the text passed in, which for a
    // crosswalk is one item and not the field.
    char buf[96];
    if (length == 0)
        std::snprintf(buf, sizeof buf, "byte 0x%02X at position %zu is not UTF-8 text", lead, at + 1);
    else
        std::snprintf(buf, sizeof buf, "the character U+%04X has no place in Windows-1252", static_cast<unsigned>(cp));
    return buf;
}

bool IsControl(unsigned char c)
{
    // The five bytes Windows-1252 leaves undefined stand for C1 controls.
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// One data row being read: its fields by column and the refusals it earns.
class RowReader {
public:
    // fields must hold COL_COUNT entries in the order of Column, as Field indexes them unchecked.
    // The name and the error list are kept by reference and have to outlive the reader.
    RowReader(const std::string& name, int line, std::vector<std::string_view> fields, std::vector<std::string>& errors)
        : m_name(name), m_line(line), m_fields(std::move(fields)), m_errors(errors)
    {
    }

    // Once set, the flag stays set, so it can be asked after all columns were read.
    bool Failed() const { return m_bFailed; }

    std::string_view Field(Column c) const { return m_fields[static_cast<std::size_t>(c)]; }

    // Gives messages such as "careers.txt:12: column title: is empty". It does not stop the row:
    // the calling method returns a stand-by value and the next column is read as usual.
    void Fail(Column c, const std::string& reason)
    {
        m_errors.push_back(m_name + ":" + std::to_string(m_line) + ": column " + kColumnNames[c] + ": " + reason);
        m_bFailed = true;
    }

    // A text in Windows-1252.
    std::string Text(Column c, std::string_view utf8, bool required)
    {
        // An empty optional text is returned as empty without a fault, so an empty result alone
        // does not mean failure.
        if (utf8.empty()) {
            if (required)
                Fail(c, "is empty");
            return {};
        }
        // Converting to Windows-1252 and back must give the same bytes; any difference means that
        // a character was lost or that the input was not proper UTF-8.
        const std::string bytes = Utf8ToCp1252(utf8);
        const std::string back = Cp1252ToUtf8(bytes);
        if (back != utf8) {
            Fail(c, Unconvertible(utf8, back));
            return {};
        }
        // TAB is refused here too. Crosswalk can still use it as separator because it adds the TAB
        // after each item has passed this check.
        for (char ch : bytes) {
            if (IsControl(static_cast<unsigned char>(ch))) {
                Fail(c, "holds a control character");
                return {};
            }
        }
        return bytes;
    }

    std::string Text(Column c, bool required) { return Text(c, Field(c), required); }

    // Items separated by '|' become items separated by TAB; empty items
    // are dropped.
    std::string Crosswalk(Column c, bool required)
    {
        // "13-2011 | Accountants and Auditors" becomes the two trimmed items with one TAB between
        // them.
        std::string joined;
        bool empty = true;
        for (std::string_view item : Split(Field(c), '|')) {
            item = Trim(item);
            if (item.empty())
                continue;
            // The item is not empty, so an empty result can only mean that Text refused it. The
            // fault is already reported, and returning here avoids a second message.
            const std::string bytes = Text(c, item, true);
            if (bytes.empty())
                return {};
            if (!empty)
                joined += '\t';
            joined += bytes;
            empty = false;
        }
        // A field such as "| |" is a fault even in an optional column, while a field left wholly
        // empty is one only where the column is required.
        if (empty && !Field(c).empty())
            Fail(c, "holds separators but no item");
        else if (empty && required)
            Fail(c, "is empty");
        return joined;
    }

    // highest is included in the range. An empty field is refused as not a whole number, so the
    // level columns must be filled. The 0 returned on a fault is also a valid level; the row is
    // dropped through Failed(), not by this value.
    int Level(Column c, int highest)
    {
        int value = 0;
        if (!ParseInt(Field(c), value)) {
            Fail(c, Quote(Field(c)) + " is not a whole number");
            return 0;
        }
        if (value < 0 || value > highest) {
            Fail(c, std::to_string(value) + " is out of range 0.." + std::to_string(highest));
            return 0;
        }
        return value;
    }

    void Percentages(std::array<int, CAREER_STYLE_COUNT>& percent)
    {
        // The zeros stay when the eight fields are empty and then stand for no personality data.
        // Since E must be at least 1 otherwise, a filled row cannot be mistaken for such a one.
        percent.fill(0);
        int given = 0;
        for (int s = 0; s < CAREER_STYLE_COUNT; ++s)
            if (!Field(static_cast<Column>(COL_E + s)).empty())
                ++given;
        if (given == 0)
            return;
        // Remembers which fields were read without fault, because a 0 in percent may be either a
        // real value or a refused one.
        bool valid[CAREER_STYLE_COUNT] = {};
        for (int s = 0; s < CAREER_STYLE_COUNT; ++s) {
            const auto c = static_cast<Column>(COL_E + s);
            int value = 0;
            if (Field(c).empty()) {
                Fail(c, "is empty while other personality columns are filled (leave all eight empty for no personality "
                        "data)");
            } else if (!ParseInt(Field(c), value)) {
                Fail(c, Quote(Field(c)) + " is not a whole number");
            } else if (s == 0 && (value < 1 || value > 99)) {
                Fail(c,
                     std::to_string(value) + " is out of range 1..99 (leave all eight empty for no personality data)");
            } else if (value < 0 || value > 100) {
                Fail(c, std::to_string(value) + " is out of range 0..100");
            } else {
                percent[static_cast<std::size_t>(s)] = value;
                valid[s] = true;
            }
        }
        // Steps over the pairs E+I, S+N, T+F and J+P. E 45 with I 54 is reported at column I. A
        // pair with a refused half is skipped, since its sum would only repeat the first fault.
        for (int s = 0; s < CAREER_STYLE_COUNT; s += 2) {
            const int a = percent[static_cast<std::size_t>(s)];
            const int b = percent[static_cast<std::size_t>(s + 1)];
            if (valid[s] && valid[s + 1] && a + b != 100)
                Fail(static_cast<Column>(COL_E + s + 1), std::string(kColumnNames[COL_E + s]) + " " +
                                                             std::to_string(a) + " and " + kColumnNames[COL_E + s + 1] +
                                                             " " + std::to_string(b) + " do not sum to 100");
        }
    }

    // Returns the ids in the order of the letters, so "RIA" and "AIR" differ. Blanks are skipped
    // and small letters accepted; an empty field gives an empty list without a fault.
    std::vector<int> Code()
    {
        std::vector<int> ids;
        for (char ch : Field(COL_CODE)) {
            if (ch == ' ')
                continue;
            const char upper = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
            // A letter is the first letter of an occupational type's name.
            int id = ATTR_END;
            // The loop has no break, so the last matching row would win. The result is unique only
            // while the names in the table start with different letters.
            for (const AttrEntry* row = g_TypeTable; row->name; ++row)
                if (row->name[0] == upper)
                    id = row->id;
            if (id == ATTR_END) {
                Fail(COL_CODE, Quote(std::string_view(&ch, 1)) + " is not one of the letters R I A S E C");
                return {};
            }
            // Stops at the first repeated letter with an empty list, as for an unknown one, so
            // this column earns at most one message per row.
            for (int seen : ids) {
                if (seen == id) {
                    Fail(COL_CODE, std::string("the letter ") + upper + " repeats");
                    return {};
                }
            }
            ids.push_back(id);
        }
        return ids;
    }

    // Turns names or id numbers into ids, in the order of the field. Unlike Code it goes on after
    // a bad item, so each unknown or repeated item gets its own message.
    std::vector<int> IdList(const ListColumn& list)
    {
        // Empty items are dropped before counting, so a closing semicolon does no harm: "reading;
        // writing;" has two items.
        std::vector<std::string_view> items;
        for (std::string_view item : Split(Field(list.column), ';'))
            if (!Trim(item).empty())
                items.push_back(Trim(item));
        // The limit is tested on the items as written, before any lookup, so unknown and repeated
        // items count towards it.
        if (items.size() > static_cast<std::size_t>(CAREER_MAX_IDS)) {
            Fail(list.column,
                 std::to_string(items.size()) + " ids; a list holds at most " + std::to_string(CAREER_MAX_IDS));
            return {};
        }
        std::vector<int> ids;
        for (std::string_view item : items) {
            int id = ATTR_END;
            int number = 0;
            // An item that is wholly a number is compared with the ids only; anything else is
            // compared with the names only.
            const bool isNumber = ParseInt(item, number);
            for (const AttrEntry* row = list.table; row->name; ++row) {
                if (isNumber ? row->id == number : EqualNoCase(row->name, item)) {
                    id = row->id;
                    break;
                }
            }
            if (id == ATTR_END) {
                Fail(list.column, Quote(item) + " is not " + list.noun + " (vxoccdb --help lists them)");
                continue;
            }
            // The comparison is by id, so an attribute given once by name and once by its number
            // is found as a repeat.
            bool repeated = false;
            for (int seen : ids)
                repeated = repeated || seen == id;
            if (repeated) {
                Fail(list.column, Quote(item) + " is listed twice");
                continue;
            }
            ids.push_back(id);
        }
        return ids;
    }

    int Category()
    {
        // A whole number is taken as an index and not tried as a name, so one out of range is
        // refused at once. Other text, an empty field included, goes to the name search below.
        const std::string_view field = Field(COL_CATEGORY);
        int index = 0;
        if (ParseInt(field, index)) {
            if (index < 0 || index >= CAREER_CATEGORY_ROWS) {
                Fail(COL_CATEGORY,
                     std::to_string(index) + " is out of range 0.." + std::to_string(CAREER_CATEGORY_ROWS - 1));
                return CAREER_CATEGORY_NONE;
            }
            return index;
        }
        for (int i = 0; i < CAREER_CATEGORY_ROWS; ++i)
            if (EqualNoCase(g_CareerCategories[i].name, field))
                return i;
        Fail(COL_CATEGORY, Quote(field) + " is neither a category index 0.." +
                               std::to_string(CAREER_CATEGORY_ROWS - 1) + " nor a category name");
        return CAREER_CATEGORY_NONE;
    }

    // Takes fractions, unlike Level: 12.5 is kept as 12.5. An empty field is refused as not a
    // number, so the column cannot be left blank. The range is tested as double before the value
    // is narrowed to float.
    float Percent(Column c)
    {
        double value = 0;
        if (!ParseNumber(Field(c), value)) {
            Fail(c, Quote(Field(c)) + " is not a number");
            return 0.0f;
        }
        if (value < 0 || value > 100) {
            Fail(c, Quote(Field(c)) + " is out of range 0..100");
            return 0.0f;
        }
        return static_cast<float>(value);
    }

    // Static and public, because Read quotes a repeated title with it.
    static std::string Quote(std::string_view s) { return "'" + std::string(s) + "'"; }

private:
    const std::string& m_name;
    int m_line;
    std::vector<std::string_view> m_fields;
    std::vector<std::string>& m_errors;
    bool m_bFailed = false;
};

// Appends words to text, breaking lines before width, each new line
// indented by indent spaces.
void AppendWrapped(std::string& text, const std::vector<std::string>& words, std::size_t indent, std::size_t width)
{
    std::size_t column = width;   // start on a fresh line
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The semicolon is joined to its word before measuring, so it cannot slip to the next
        // line; the last word gets none.
        const std::string word = words[i] + (i + 1 < words.size() ? ";" : "");
        // The 1 is for the blank between words. With a width of 79 and 70 columns used, eight more
        // characters just fit and nine start a new line. A word longer than a whole line is not
        // broken but gets a line to itself.
        if (column + 1 + word.size() > width) {
            text += "\n" + std::string(indent, ' ');
            column = indent;
        } else {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
    }
    text += "\n";
}

}   // namespace

const std::vector<std::string>& CareerTableReader::ColumnNames()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<std::string> names(std::begin(kColumnNames), std::end(kColumnNames));
    return names;
}

bool CareerTableReader::ReadFile(const std::string& path)
{
    // Binary mode hands the bytes over unchanged; Read deals with the carriage returns itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        m_careers.clear();
        // Replaces the messages of an earlier call, so exactly one message remains and no careers.
        m_errors.assign(1, path + ": cannot open the career table");
        return false;
    }
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        m_careers.clear();
        m_errors.assign(1, path + ": cannot read the career table");
        return false;
    }
    return Read(text, path);
}

// Replaces the careers and messages of an earlier call. name is used only in the messages. The
// views taken from text live no longer than this call; the careers hold strings of their own.
bool CareerTableReader::Read(std::string_view text, const std::string& name)
{
    m_careers.clear();
    m_errors.clear();
    // A UTF-8 byte order mark would otherwise become part of the first column name and make it
    // unknown.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    // While it is empty the header has not been read yet. Split returns at least one field, so a
    // header row fills it for certain.
    std::vector<int> columnOfField;   // column of each field of a row
    // Folded title to the line where it first appeared.
    std::map<std::string, int> titleLines;
    int lineNumber = 0;
    for (std::string_view line : Split(text, '\n')) {
        // Counted before any row is skipped, so the numbers match the lines of the file.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Blank lines are tested first, which keeps front() away from an empty line. A # counts
        // only as the very first character. A line of tabs alone is not blank here, as Trim leaves
        // tabs, and is read as a row of empty fields.
        if (Trim(line).empty() || line.front() == '#')
            continue;
        const std::vector<std::string_view> fields = Split(line, '\t');
        const std::string where = name + ":" + std::to_string(lineNumber) + ": ";

        if (columnOfField.empty()) {
            // The header: every column exactly once, in any order.
            std::vector<int> seen(COL_COUNT, 0);
            for (std::string_view field : fields) {
                const std::string_view head = Trim(field);
                int column = -1;
                for (int c = 0; c < COL_COUNT; ++c)
                    if (EqualNoCase(head, kColumnNames[c]))
                        column = c;
                // An unknown column is still entered below, as -1, to keep the positions in step.
                // The -1 is not used as an index, because the message makes the function return
                // after the header.
                if (column < 0)
                    m_errors.push_back(where + "the header names an unknown column '" + std::string(head) + "'");
                else if (seen[static_cast<std::size_t>(column)]++)
                    m_errors.push_back(where + "the header names the column '" + kColumnNames[column] + "' twice");
                columnOfField.push_back(column);
            }
            // With no unknown, repeated or missing name left, fields and columns match one to one,
            // and the rows below depend on that.
            for (int c = 0; c < COL_COUNT; ++c)
                if (!seen[static_cast<std::size_t>(c)])
                    m_errors.push_back(where + "the header lacks the column '" + kColumnNames[c] + "'");
            if (!m_errors.empty())
                return false;
            continue;
        }

        // With a different number of fields the assignment to columns would be a guess, so the row
        // is refused as a whole and the next one is read.
        if (fields.size() != columnOfField.size()) {
            m_errors.push_back(where + std::to_string(fields.size()) + " columns where the header has " +
                               std::to_string(columnOfField.size()));
            continue;
        }
        std::vector<std::string_view> byColumn(COL_COUNT);
        for (std::size_t f = 0; f < fields.size(); ++f)
            byColumn[static_cast<std::size_t>(columnOfField[f])] = Trim(fields[f]);

        RowReader row(name, lineNumber, std::move(byColumn), m_errors);
        CareerSpec career;
        career.title = row.Text(COL_TITLE, true);
        // A refused title is left out of the comparison. The title of a row that fails in another
        // column is still entered, so a later repeat is found in the same run.
        if (!career.title.empty()) {
            const auto [it, added] = titleLines.emplace(Folded(career.title), lineNumber);
            if (!added)
                row.Fail(COL_TITLE, RowReader::Quote(row.Field(COL_TITLE)) + " repeats the title of line " +
                                        std::to_string(it->second));
        }
        // The columns are read even when the title was refused, so that one run reports the other
        // faults of the row as well.
        career.description = row.Text(COL_DESCRIPTION, true);
        career.crosswalk1 = row.Crosswalk(COL_CROSSWALK1, true);
        career.crosswalk2 = row.Crosswalk(COL_CROSSWALK2, false);
        career.oohPath = row.Text(COL_OOH_PATH, false);
        row.Percentages(career.stylePercent);
        career.codeIds = row.Code();
        career.interestIds = row.IdList(kListColumns[0]);
        career.activityIds = row.IdList(kListColumns[1]);
        career.traitIds = row.IdList(kListColumns[2]);
        career.contextIds = row.IdList(kListColumns[3]);
        career.category = row.Category();
        career.growthLevel = row.Level(COL_GROWTH, OUTLOOK_NO_DATA);
        career.growthPercentLevel = row.Level(COL_GROWTH_PERCENT, OUTLOOK_NO_DATA);
        career.openingsLevel = row.Level(COL_OPENINGS, OUTLOOK_NO_DATA);
        career.earningsLevel = row.Level(COL_EARNINGS, OUTLOOK_NO_DATA);
        career.unemploymentLevel = row.Level(COL_UNEMPLOYMENT, OUTLOOK_NO_DATA);
        career.partTimeLevel = row.Level(COL_PART_TIME, OUTLOOK_NO_DATA);
        // Education is an index into the labels, so the highest value is one less than their
        // count; the outlook levels above include OUTLOOK_NO_DATA itself.
        career.education = row.Level(COL_EDUCATION, CAREER_EDUCATION_COUNT - 1);
        career.selfEmployedPercent = row.Percent(COL_SELF_EMPLOYED);
        if (!row.Failed())
            m_careers.push_back(std::move(career));
    }
    // The complaint about a table without careers is added only when there is no other message;
    // otherwise the refused rows already explain why none are left.
    if (columnOfField.empty())
        m_errors.push_back(name + ": the table has no header row");
    else if (m_errors.empty() && m_careers.empty())
        m_errors.push_back(name + ": the table holds no careers");
    if (!m_errors.empty()) {
        m_careers.clear();
        return false;
    }
    return true;
}

// The names and indexes are printed from the tables, but the limit of 19 per list and the ranges
// are written out in the text. A change of CAREER_MAX_IDS or of a range in RowReader needs a
// change here too.
std::string CareerTableReader::ColumnHelp()
{
    std::string text = "The career table is tab-separated UTF-8 text with one career per row. The\n"
                       "first row names the columns, in any order; each column below must appear\n"
                       "exactly once (letter case of the names is ignored). Blank rows and rows\n"
                       "starting with '#' are skipped; messages give line numbers of the file.\n"
                       "Every field is trimmed of surrounding spaces. Texts are stored in\n"
                       "Windows-1252: characters it cannot hold, and control characters, are\n"
                       "refused.\n"
                       "\n"
                       "  title          the career title; required; no two rows share a title\n"
                       "                 (letter case ignored)\n"
                       "  description    the description text; required\n"
                       "  crosswalk1     codes and titles of the career in an occupational\n"
                       "                 classification, items separated by '|' (stored separated\n"
                       "                 by TAB), e.g. \"13-2011 | Accountants and Auditors\"; required\n"
                       "  crosswalk2     a second classification, written the same way; may be empty\n"
                       "  oohPath        path of the career's page below the Occupational Outlook\n"
                       "                 Handbook's base address, e.g.\n"
                       "                 \"business-and-financial/accountants-and-auditors.htm\";\n"
                       "                 may be empty\n"
                       "  E I S N T F J P  percent of people in the career who prefer each style:\n"
                       "                 whole numbers; each pair E+I, S+N, T+F, J+P sums to 100 and\n"
                       "                 E lies within 1..99. Leave all eight empty when there is no\n"
                       "                 personality data.\n"
                       "  code           the occupational personality code as letters of R I A S E C,\n"
                       "                 first letter first, e.g. \"RIA\"; may be empty\n"
                       "  interests, activities, traits, contexts\n"
                       "                 attribute names separated by ';' (letter case ignored; an\n"
                       "                 attribute's id number is accepted too), each at most once,\n"
                       "                 at most 19 per list; may be empty. The names:\n";
    for (const ListColumn& list : kListColumns) {
        std::vector<std::string> words;
        for (const AttrEntry* row = list.table; row->name; ++row)
            words.push_back(row->name);
        // No line break is added after the colon, because AppendWrapped starts with one.
        text += std::string("    ") + kColumnNames[list.column] + ":";
        AppendWrapped(text, words, 6, 79);
    }
    text += "  category       the career category, as index or name:\n";
    // The number printed is the index that Category accepts in place of the name.
    for (int i = 0; i < CAREER_CATEGORY_ROWS; ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "                 %2d %s\n", i, g_CareerCategories[i].name);
        text += line;
    }
    text += "  growth         outlook level of the employment growth in number of jobs\n"
            "  growthPercent  outlook level of the employment growth in percent\n"
            "  openings       outlook level of the yearly job openings\n"
            "  earnings       outlook level of the median earnings\n"
            "  unemployment   outlook level of the unemployment rate\n"
            "  partTime       outlook level of the share of part-time workers\n"
            "                 outlook levels: 0 very high, 1 high, 2 low, 3 very low,\n"
            "                 4 no data\n"
            "  education      the education and training index:\n";
    // The label "--" would tell a reader nothing, so it is shown as "no data"; its index is
    // accepted in the table like the others.
    for (int i = 0; i < CAREER_EDUCATION_COUNT; ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "                 %2d %s\n", i,
                      std::strcmp(GetEducationLabel(i), "--") == 0 ? "no data" : GetEducationLabel(i));
        text += line;
    }
    text += "  selfEmployed   percent of the workers who are self-employed, 0..100,\n"
            "                 e.g. 12.5\n";
    return text;
}
