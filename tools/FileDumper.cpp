/*
 * Turns a data file into readable text. DumpFile settles the kind, checks the options, opens the
 * file and passes it on: every kind but the career database goes through the table in Dumpers(),
 * whose functions load the program's own classes from a CArchive and print what they hold. A
 * career database is loaded from a byte vector instead, and its loader's complaints are collected
 * by MessageCapture. Both paths gather their output in a string stream and copy it to the caller's
 * stream only on success, so a failed load yields an error line and no partial dump.
 */
#include "tools/FileDumper.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "app/AccountDoc.h"
#include "brainstormer/CareerTable.h"
#include "brainstormer/CareerTexts.h"
#include "platform/base/Archive.h"
#include "platform/base/Cp1252.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "tools/AttributesDemoData.h"
#include "tools/ComponentDumpers.h"
#include "tools/DumpText.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"
#include "vocabulary/CareerCategory.h"

namespace {

// Searches the tables in the order listed and takes the first hit, so an id present in two tables
// gets the name from the earlier one. ATTR_NONE is tested only after the tables, and the two
// bracketed results keep the return value from ever being empty for an id without a name.
std::string AttributeName(int id)
{
    for (const AttrEntry* table :
         {g_InterestTable, g_ActivityTable, g_TraitTable, g_ContextTable, g_StyleTable, g_TypeTable}) {
        CAttrTable lookup(table);
        if (const char* name = lookup.NameFromId(id))
            return name;
    }
    if (id == ATTR_NONE)
        return "(none)";
    return "(unknown id)";
}

// An item's group is its stored value, while its weight comes from the list, which is asked by
// position and not by id. A value of 2 prints as "+2"; zero is handled apart because "%+d" would
// give "+0".
void DumpRatingList(std::ostream& out, const char* title, const CRatingList& list)
{
    out << title << ": " << list.GetCount() << " item" << (list.GetCount() == 1 ? "" : "s")
        << "; weights +2=" << list.m_nWeightPlus2 << " +1=" << list.m_nWeightPlus1 << " -1=" << list.m_nWeightMinus1
        << " -2=" << list.m_nWeightMinus2 << "\n";
    for (int i = 0; i < list.GetCount(); ++i) {
        const RatingItem& item = list.GetItem(i);
        char group[8];
        std::snprintf(group, sizeof group, "%+d", item.value);
        out << "  " << item.id << " " << AttributeName(item.id) << ": group " << (item.value == 0 ? "0" : group)
            << ", weight " << list.GetWeight(i) << "\n";
    }
}

void DumpScoreArray(std::ostream& out, const char* title, const CAttrScoreArray& scores)
{
    out << title << ": " << scores.GetCount() << " score" << (scores.GetCount() == 1 ? "" : "s") << "\n";
    for (int i = 0; i < scores.GetCount(); ++i) {
        char value[32];
        // "%g" keeps up to six significant digits and drops trailing zeros: 1.5 prints as "1.5"
        // and 2.0 as "2".
        std::snprintf(value, sizeof value, "%g", static_cast<double>(scores.GetAt(i).score));
        out << "  " << scores.GetAt(i).id << " " << AttributeName(scores.GetAt(i).id) << ": " << value << "\n";
    }
}

void DumpAccount(CArchive& ar, std::ostream& out)
{
    CAccountDoc doc;
    // The document lives on the stack, so nothing may delete it as a heap object when it closes.
    doc.m_bAutoDelete = false;
    doc.Serialize(ar);
    out << "user name: " << Quoted(doc.m_strUserName) << "\n";
    out << "Life Analyzer entries: " << doc.m_wAnalyzerEntries << "\n";
    out << "type code: " << Quoted(doc.m_strTypeCode) << "\n";
    out << "occupational code letters: " << Quoted(doc.m_strOccCodeLetters) << "\n";
    // Score i is labelled with letter i, so the letters must stay in the order of the stored
    // scores and cover all kPreferenceScores of them.
    static const char kStyles[] = "EISNTFJP";
    out << "preference scores:";
    for (int i = 0; i < CAccountDoc::kPreferenceScores; ++i)
        out << " " << kStyles[i] << "=" << doc.m_nPrefScores[i];
    out << "\n";
    DumpRatingList(out, "occupational personality code", doc.m_OccCode);
    DumpRatingList(out, "personality-type criteria", doc.m_PTypeCriteria);
    DumpRatingList(out, "interests", doc.m_Interests);
    DumpRatingList(out, "Attribute Ratings activities", doc.m_AttrActivities);
    DumpRatingList(out, "Attribute Ratings character traits", doc.m_AttrTraits);
    DumpRatingList(out, "Attribute Ratings work contexts", doc.m_AttrContexts);
    DumpRatingList(out, "Life Analyzer activities", doc.m_AnalyzerActivities);
    DumpRatingList(out, "Life Analyzer character traits", doc.m_AnalyzerTraits);
    DumpRatingList(out, "Life Analyzer work contexts", doc.m_AnalyzerContexts);
    DumpScoreArray(out, "Life Analyzer activity averages", doc.m_AnalyzerActivityScores);
    DumpScoreArray(out, "Life Analyzer trait averages", doc.m_AnalyzerTraitScores);
    DumpScoreArray(out, "Life Analyzer context averages", doc.m_AnalyzerContextScores);
    out << "category lines:\n";
    // Empty lines are skipped but the others keep their own numbers: if only the third is filled,
    // the output is a single line numbered 3.
    for (int i = 0; i < CAccountDoc::kCategoryLines; ++i)
        if (!doc.m_strCategoryLines[i].IsEmpty())
            out << "  " << (i + 1) << ": " << Quoted(doc.m_strCategoryLines[i]) << "\n";
}

void DumpInitAttributes(CArchive& ar, std::ostream& out)
{
    CAttributesDemoData data;
    data.Serialize(ar);
    for (int i = 0; i < CAttributesDemoData::kListCount; ++i)
        DumpRatingList(out, CAttributesDemoData::Heading(i), data.List(i));
}

// Keeps the texts of the message boxes shown while it exists, instead of
// showing them; the handler that was installed before comes back after.
class MessageCapture : public IMessageBoxHandler {
public:
    // The old handler is fetched in the initializer, before this object is installed. In the other
    // order m_previous would point to this object, and the destructor would leave a dead handler
    // in place. Nested captures must end in reverse order, as local variables do.
    MessageCapture() : m_previous(GetMessageBoxHandler()) { SetMessageBoxHandler(this); }
    ~MessageCapture() override { SetMessageBoxHandler(m_previous); }
    // Copying is ruled out because a copy's destructor would also put the old handler back,
    // perhaps while the first capture is still in use.
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    // Stands in for the user: the text is stored, several messages are joined by line ends, and
    // the default answer for the box type is returned so that the calling code can go on without
    // waiting.
    int DoMessageBox(const char* text, UINT type, UINT) override
    {
        std::string message = text ? text : "";
        // Each search starts again from the front, and each replacement shortens the text by one
        // character, so the loop ends. "\r\r\n" first becomes "\r\n" and then "\n".
        for (std::size_t at; (at = message.find("\r\n")) != std::string::npos;)
            message.replace(at, 2, "\n");
        if (!m_text.empty())
            m_text += "\n";
        m_text += message;
        return DefaultMessageBoxAnswer(type);
    }
    const std::string& Text() const { return m_text; }

private:
    IMessageBoxHandler* m_previous;
    std::string m_text;
};

// Database texts are Windows-1252; the dump is UTF-8 like the terminal.
std::string QuotedText(const char* text) { return text ? Quoted(text) : "(none)"; }

// A list ends at ATTR_END or after CAREER_ID_SLOTS entries, so a full list needs no end mark. The
// slot count is tested first, which keeps the loop from reading past the array.
std::string IdListText(const LONG* ids)
{
    std::string text;
    for (int i = 0; i < CAREER_ID_SLOTS && ids[i] != ATTR_END; ++i)
        text += (i ? ", " : "") + std::to_string(ids[i]) + " " + AttributeName(ids[i]);
    return text.empty() ? "(none)" : text;
}

std::string LevelText(LONG level) { return std::to_string(level) + " " + GetOutlookLevelName(level); }

bool HasPersonalityData(const CareerRecord& r)
{
    // As the career matching sees it: an E percentage of 0 means none.
    return r.stylePercent[0] != 0;
}

// The index must be one the table holds, as FindCareer returns when it finds a career. The record
// is used by reference, so the table has to stay loaded meanwhile.
void DumpCareer(const CareerTable& table, int index, std::ostream& out)
{
    const CareerRecord& r = table.GetRecord(index);
    out << "career " << index << ": " << QuotedText(table.GetTitle(index)) << "\n";
    out << "  description: " << QuotedText(table.GetDescription(index)) << "\n";
    out << "  crosswalk1: " << QuotedText(table.GetCrosswalk1(index)) << "\n";
    out << "  crosswalk2: " << QuotedText(table.GetCrosswalk2(index)) << "\n";
    out << "  oohPath: " << QuotedText(table.GetOohPath(index)) << "\n";
    static const char kStyles[] = "EISNTFJP";
    out << "  personality:";
    // Stricter than HasPersonalityData, which looks at the first percentage only: a record with 0
    // there and other values after it counts as without data in the summary, yet its numbers are
    // printed here.
    if (std::all_of(std::begin(r.stylePercent), std::end(r.stylePercent), [](LONG p) { return p == 0; })) {
        out << " (none)";
    } else {
        for (int s = 0; s < CAREER_STYLE_COUNT; ++s)
            out << " " << kStyles[s] << "=" << r.stylePercent[s];
    }
    out << "\n";
    std::string letters;
    for (int i = 0; i < CAREER_ID_SLOTS && r.codeIds[i] != ATTR_END; ++i)
        letters += AttributeName(r.codeIds[i]).substr(0, 1);
    out << "  code: " << (letters.empty() ? "" : letters + " = ") << IdListText(r.codeIds) << "\n";
    out << "  interests: " << IdListText(r.interestIds) << "\n";
    out << "  activities: " << IdListText(r.activityIds) << "\n";
    out << "  traits: " << IdListText(r.traitIds) << "\n";
    out << "  contexts: " << IdListText(r.contextIds) << "\n";
    out << "  category: " << r.category << " " << g_CareerCategories[r.category].name << "\n";
    out << "  growth: " << LevelText(r.growthLevel) << "\n";
    out << "  growthPercent: " << LevelText(r.growthPercentLevel) << "\n";
    out << "  openings: " << LevelText(r.openingsLevel) << "\n";
    out << "  earnings: " << LevelText(r.earningsLevel) << "\n";
    out << "  unemployment: " << LevelText(r.unemploymentLevel) << "\n";
    out << "  partTime: " << LevelText(r.partTimeLevel) << "\n";
    out << "  education: " << r.education << " " << GetEducationLabel(r.education) << "\n";
    char number[32];
    std::snprintf(number, sizeof number, "%g", static_cast<double>(r.selfEmployedPercent));
    out << "  selfEmployed: " << number << "%\n";
    std::snprintf(number, sizeof number, "%g", static_cast<double>(r.score));
    out << "  score: " << number << "\n";
}

// The career a --career argument names, or -1.
int FindCareer(const CareerTable& table, const std::string& which)
{
    // A string of digits is always an index and never tried as a title. A number too large for
    // strtoul comes back as the largest unsigned long, fails the range test and gives -1. "-1" is
    // not all digits, so it is looked up as a title.
    if (!which.empty() && which.find_first_not_of("0123456789") == std::string::npos) {
        const unsigned long index = std::strtoul(which.c_str(), nullptr, 10);
        return index < static_cast<unsigned long>(table.GetCount()) ? static_cast<int>(index) : -1;
    }
    // The table's titles are Windows-1252, so the argument is converted before any comparison;
    // otherwise a title with an accented letter would not match.
    const std::string title = Utf8ToCp1252(which);
    // The exact pass covers the whole table before letter case is ignored, so an earlier title
    // that differs only in case cannot win over an exact one. Within a pass the first match is
    // taken.
    for (int i = 0; i < table.GetCount(); ++i)
        if (title == table.GetTitle(i))
            return i;
    for (int i = 0; i < table.GetCount(); ++i)
        if (CString(table.GetTitle(i)).CompareNoCase(title.c_str()) == 0)
            return i;
    return -1;
}

int DumpCareerDb(const std::string& path, const std::vector<BYTE>& bytes, const DumpOptions& options, std::ostream& out,
                 std::ostream& err)
{
    CareerTable table;
    DWORD version = 0;
    // Must exist before the load, because the loader reports its reason through message boxes; the
    // error line below prints what was captured.
    MessageCapture messages;
    if (!table.LoadFromBytes(bytes.data(), bytes.size(), path.c_str(), &version)) {
        err << path << ": invalid career database: " << messages.Text() << "\n";
        return 1;
    }
    std::ostringstream text;
    const std::size_t dataBytes = table.GetDataBlock().size();
    const std::size_t recordBytes = table.GetRecordBlockSize();
    text << path << ": career database, " << bytes.size() << " bytes\n";
    // The high 16 bits are the major version and the low 16 bits the minor one: 0x00020001 prints
    // as 2.1.
    text << "version: " << (version >> 16) << "." << (version & 0xFFFF) << "\n";
    text << "data block N: " << dataBytes << " bytes; record block B: " << recordBytes << " bytes ("
         << recordBytes / CAREER_RECORD_SIZE
         << " records with the end record); string pool: " << dataBytes - recordBytes << " bytes\n";
    int withPersonality = 0;
    // Starts at zero for every row. A record's category is used directly as the index, so it must
    // lie in 0..CAREER_CATEGORY_ROWS - 1.
    int perCategory[CAREER_CATEGORY_ROWS] = {};
    for (int i = 0; i < table.GetCount(); ++i) {
        const CareerRecord& r = table.GetRecord(i);
        withPersonality += HasPersonalityData(r) ? 1 : 0;
        ++perCategory[r.category];
    }
    text << "careers: " << table.GetCount() << " (" << withPersonality << " with personality data, "
         << table.GetCount() - withPersonality << " without)\n";
    text << "careers per category:\n";
    for (int c = 0; c < CAREER_CATEGORY_ROWS; ++c) {
        char line[96];
        std::snprintf(line, sizeof line, "  %2d %s: %d\n", c, g_CareerCategories[c].name, perCategory[c]);
        text << line;
    }
    if (!options.career.empty()) {
        // The summary is already built at this point but not yet sent to out, so an unknown career
        // leaves only the error line.
        const int index = FindCareer(table, options.career);
        if (index < 0) {
            err << path << ": no career " << options.career << " (indexes 0.." << table.GetCount() - 1
                << ", or a title)\n";
            return 1;
        }
        DumpCareer(table, index, text);
    }
    out << text.str();
    return 0;
}

using Dumper = std::function<void(CArchive&, std::ostream&)>;

// Maps a kind to its label, used in the heading and in error messages, and to its dumper. The
// table is built on the first call and lives until the program ends, so iterators into it stay
// valid. "occdb" is absent because DumpFile handles it apart. "ratinglist" and "scorearray" have
// no file name of their own and must be named by the caller.
const std::map<std::string, std::pair<const char*, Dumper>>& Dumpers()
{
    static const std::map<std::string, std::pair<const char*, Dumper>> dumpers = {
        {"account", {"account document", DumpAccount}},
        {"ratinglist",
         {"rating list image",
          [](CArchive& ar, std::ostream& out) {
              CRatingList list;
              list.Serialize(ar);
              DumpRatingList(out, "rating list", list);
          }}},
        {"scorearray",
         {"score array image",
          [](CArchive& ar, std::ostream& out) {
              CAttrScoreArray scores;
              scores.Serialize(ar);
              DumpScoreArray(out, "score array", scores);
          }}},
        {"userinfo", {"user database", DumpUserInfo}},
        {"ptype", {"Personality Type data file", DumpPType}},
        {"initptype", {"Personality Type demonstration file", DumpInitPType}},
        {"plane", {"Plane Flight data file", DumpPlane}},
        {"analyzer", {"Life Analyzer data file", DumpAnalyzer}},
        {"initanalyzer", {"Life Analyzer demonstration file", DumpInitAnalyzer}},
        {"initattributes", {"Attribute Ratings demonstration file", DumpInitAttributes}},
    };
    return dumpers;
}

}   // namespace

// Only '/' separates directories, and names are compared with letter case: "plane.dat" is known,
// "Plane.dat" is not.
std::string KindFromFileName(const std::string& path)
{
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The length test demands something before the extension, so a file named just ".act" is not
    // taken for an account.
    if (name == "user.act" || (name.size() > 4 && name.compare(name.size() - 4, 4, ".act") == 0))
        return "account";
    if (name == "occ.db")
        return "occdb";
    static const std::pair<const char*, const char*> kNames[] = {
        {"userinfo.dat", "userinfo"},
        {"ptype.dat", "ptype"},
        {"InitPType.dat", "initptype"},
        {"plane.dat", "plane"},
        {"analyzer.dat", "analyzer"},
        {"InitAnalyzer.dat", "initanalyzer"},
        {"InitAttributes.dat", "initattributes"},
    };
    for (const auto& [file, kind] : kNames)
        if (name == file)
            return kind;
    return "";
}

int DumpFile(const std::string& path, const std::string& kindGiven, std::ostream& out, std::ostream& err,
             const DumpOptions& options)
{
    const std::string kind = kindGiven.empty() ? KindFromFileName(path) : kindGiven;
    const bool careerDb = kind == "occdb";
    // For a career database this is the end iterator, so the code must not use it before that kind
    // has returned below.
    auto it = Dumpers().find(kind);
    if (!careerDb && it == Dumpers().end()) {
        err << path << ": unknown kind of file" << (kind.empty() ? "" : " '" + kind + "'")
            << "; give one with --type\n";
        return 2;
    }
    // Kind and options are checked before the file is opened, so a wrong call returns 2 even when
    // the file does not exist.
    if (!careerDb && !options.career.empty()) {
        err << path << ": --career applies to career databases (occ.db) only\n";
        return 2;
    }
    CFile file;
    CFileException fe;
    if (!file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone, &fe)) {
        err << path << ": cannot open: " << fe.GetErrorMessage().GetString() << "\n";
        return 1;
    }
    const std::uint64_t length = file.GetLength();
    if (careerDb) {
        std::vector<BYTE> bytes(static_cast<std::size_t>(length));
        // An empty file skips the read and reaches the loader as zero bytes, leaving the verdict
        // to it. Afterwards the vector is cut to the bytes really read.
        const UINT got = bytes.empty() ? 0 : file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
        bytes.resize(got);
        return DumpCareerDb(path, bytes, options, out, err);
    }
    // Nothing is printed unless the whole file reads.
    std::ostringstream text;
    try {
        CArchive ar(&file, CArchive::load);
        text << path << ": " << it->second.first << ", " << length << " bytes\n";
        it->second.second(ar, text);
        // Bytes left over are no error; they are counted and reported as a last line.
        const std::uint64_t rest = ar.BytesRemaining();
        if (rest > 0)
            text << "after the image: " << rest << (rest == 1 ? " byte" : " bytes") << " that readers ignore\n";
        out << text.str();
    } catch (const CException& e) {
        // A version refused by DumpUserInfo ends here in the same way as a failed read, and the
        // text gathered so far is dropped.
        err << path << ": invalid " << it->second.first << ": " << e.GetErrorMessage().GetString() << "\n";
        return 1;
    }
    return 0;
}
