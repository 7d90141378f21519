#include "FileDumper.h"

#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "app/AccountDoc.h"
#include "app/AttrTable.h"
#include "app/AttrTables.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"

namespace {

// Text as a quoted C-style literal, so tabs and odd bytes show.
std::string Quoted(const CString& s)
{
    std::string out = "\"";
    for (char ch : s.str()) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (ch == '\t') {
            out += "\\t";
        } else if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string AttributeName(int id)
{
    for (const AttrEntry* table : {g_InterestTable, g_ActivityTable, g_TraitTable, g_ContextTable, g_StyleTable, g_TypeTable}) {
        CAttrTable lookup(table);
        if (const char* name = lookup.NameFromId(id))
            return name;
    }
    if (id == ATTR_NONE)
        return "(none)";
    return "(unknown id)";
}

void DumpRatingList(std::ostream& out, const char* title, const CRatingList& list)
{
    out << title << ": " << list.GetCount() << " item" << (list.GetCount() == 1 ? "" : "s") << "; weights +2=" << list.m_nWeightPlus2
        << " +1=" << list.m_nWeightPlus1 << " -1=" << list.m_nWeightMinus1 << " -2=" << list.m_nWeightMinus2 << "\n";
    for (int i = 0; i < list.GetCount(); ++i) {
        const RatingItem& item = list.GetItem(i);
        char group[8];
        std::snprintf(group, sizeof group, "%+d", item.value);
        out << "  " << item.id << " " << AttributeName(item.id) << ": group " << (item.value == 0 ? "0" : group) << ", weight "
            << list.GetWeight(i) << "\n";
    }
}

void DumpScoreArray(std::ostream& out, const char* title, const CAttrScoreArray& scores)
{
    out << title << ": " << scores.GetCount() << " score" << (scores.GetCount() == 1 ? "" : "s") << "\n";
    for (int i = 0; i < scores.GetCount(); ++i) {
        char value[32];
        std::snprintf(value, sizeof value, "%g", static_cast<double>(scores.GetAt(i).score));
        out << "  " << scores.GetAt(i).id << " " << AttributeName(scores.GetAt(i).id) << ": " << value << "\n";
    }
}

void DumpAccount(CArchive& ar, std::ostream& out)
{
    CAccountDoc doc;
    doc.m_bAutoDelete = false;
    doc.Serialize(ar);
    out << "user name: " << Quoted(doc.m_strUserName) << "\n";
    out << "Life Analyzer entries: " << doc.m_wAnalyzerEntries << "\n";
    out << "type code: " << Quoted(doc.m_strTypeCode) << "\n";
    out << "occupational code letters: " << Quoted(doc.m_strOccCodeLetters) << "\n";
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
    for (int i = 0; i < CAccountDoc::kCategoryLines; ++i)
        if (!doc.m_strCategoryLines[i].IsEmpty())
            out << "  " << (i + 1) << ": " << Quoted(doc.m_strCategoryLines[i]) << "\n";
}

using Dumper = std::function<void(CArchive&, std::ostream&)>;

const std::map<std::string, std::pair<const char*, Dumper>>& Dumpers()
{
    static const std::map<std::string, std::pair<const char*, Dumper>> dumpers = {
        {"account", {"account document", DumpAccount}},
        {"ratinglist", {"rating list image", [](CArchive& ar, std::ostream& out) {
             CRatingList list;
             list.Serialize(ar);
             DumpRatingList(out, "rating list", list);
         }}},
        {"scorearray", {"score array image", [](CArchive& ar, std::ostream& out) {
             CAttrScoreArray scores;
             scores.Serialize(ar);
             DumpScoreArray(out, "score array", scores);
         }}},
    };
    return dumpers;
}

}  // namespace

std::string KindFromFileName(const std::string& path)
{
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name == "user.act" || (name.size() > 4 && name.compare(name.size() - 4, 4, ".act") == 0))
        return "account";
    return "";
}

int DumpFile(const std::string& path, const std::string& kindGiven, std::ostream& out, std::ostream& err)
{
    const std::string kind = kindGiven.empty() ? KindFromFileName(path) : kindGiven;
    auto it = Dumpers().find(kind);
    if (it == Dumpers().end()) {
        err << path << ": unknown kind of file" << (kind.empty() ? "" : " '" + kind + "'") << "; give one with --type\n";
        return 2;
    }
    CFile file;
    CFileException fe;
    if (!file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone, &fe)) {
        err << path << ": cannot open: " << fe.GetErrorMessage().GetString() << "\n";
        return 1;
    }
    const std::uint64_t length = file.GetLength();
    // Nothing is printed unless the whole file reads.
    std::ostringstream text;
    try {
        CArchive ar(&file, CArchive::load);
        text << path << ": " << it->second.first << ", " << length << " bytes\n";
        it->second.second(ar, text);
        const std::uint64_t rest = ar.BytesRemaining();
        if (rest > 0)
            text << "after the image: " << rest << (rest == 1 ? " byte" : " bytes") << " that readers ignore\n";
        out << text.str();
    } catch (const CException& e) {
        err << path << ": invalid " << it->second.first << ": " << e.GetErrorMessage().GetString() << "\n";
        return 1;
    }
    return 0;
}
