#pragma once
// Helpers of the journal tests: archives over temporary files, a pinned
// "today", journals built page by page and a one-line picture of a
// journal's tree to compare against.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "analyzer/Activity.h"
#include "analyzer/Context.h"
#include "analyzer/Journal.h"
#include "analyzer/Trait.h"
#include "platform/base/Archive.h"
#include "platform/base/Clock.h"
#include "platform/base/File.h"
#include "platform/base/Time.h"
#include "tests/support/TempDir.h"

namespace journal_test {

using Bytes = std::vector<std::uint8_t>;

// Runs fn on a storing archive and returns the bytes written.
inline Bytes Store(const std::function<void(CArchive&)>& fn)
{
    TempDir dir;
    const std::string path = dir.File("store.bin");
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite))
        return {};
    CArchive ar(&file, CArchive::store);
    fn(ar);
    ar.Close();
    file.Close();
    return TempDir::ReadAll(path);
}

// Runs fn on a loading archive over the bytes; returns the bytes the
// archive left unread.
inline std::uint64_t Load(const Bytes& bytes, const std::function<void(CArchive&)>& fn)
{
    TempDir dir;
    const std::string path = dir.File("load.bin");
    TempDir::WriteAll(path, bytes);
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead))
        return ~std::uint64_t{0};
    CArchive ar(&file, CArchive::load);
    fn(ar);
    return ar.BytesRemaining();
}

// Today is this local date (at noon) while the object lives.
class Today {
public:
    Today(int year, int month, int day) : m_scope(CTime(year, month, day, 12, 0, 0).GetTime()) {}

private:
    CClock::CFixedScope m_scope;
};

// An attribute of a kind, by id.
template <typename Kind>
CAttribute* Attr(const AttrEntry* table, int id)
{
    auto* attribute = new Kind(table);
    attribute->SetId(id);
    return attribute;
}
inline CAttribute* Activity(int id) { return Attr<CActivity>(g_ActivityTable, id); }
inline CAttribute* Trait(int id) { return Attr<CTrait>(g_TraitTable, id); }
inline CAttribute* Context(int id) { return Attr<CContext>(g_ContextTable, id); }

// Appends an entry to the page of that date (made when missing).
inline CEntryInfo* AddEntry(CJournal& journal, int year, int month, int day, const char* description, int rating,
                            std::initializer_list<CAttribute*> attributes = {})
{
    CDayEntry* page = journal.FindYear(year, FIND_CREATE)->FindMonth(month, FIND_CREATE)->FindDay(day, FIND_CREATE);
    CEntryInfo* entry = page->AddNewEntry();
    entry->m_strDescription = description;
    entry->m_nRating = rating;
    for (CAttribute* attribute : attributes)
        entry->AddAttribute(attribute);
    return entry;
}

// Makes an empty page.
inline void AddPage(CJournal& journal, int year, int month, int day)
{
    journal.FindYear(year, FIND_CREATE)->FindMonth(month, FIND_CREATE)->FindDay(day, FIND_CREATE);
}

// The tree in list order: "1998-2-31:2 1999-1-5:0" (date and entry
// count of each page); a month without pages shows as "1998-4:-", a year
// without months as "1998:-".
inline std::string Pages(const CJournal& journal)
{
    std::string text;
    auto add = [&text](const std::string& item) { text += (text.empty() ? "" : " ") + item; };
    for (int y = 0; y < journal.GetYearCount(); ++y) {
        const CYearEntry* year = journal.GetYearAt(y);
        const std::string ys = std::to_string(year->GetYear());
        if (year->IsEmpty())
            add(ys + ":-");
        for (int m = 0; m < year->GetMonthCount(); ++m) {
            const CMonthEntry* month = year->GetMonthAt(m);
            const std::string ms = ys + "-" + std::to_string(month->GetMonth());
            if (month->IsEmpty())
                add(ms + ":-");
            for (int d = 0; d < month->GetDayCount(); ++d) {
                const CDayEntry* day = month->GetDayAt(d);
                add(ms + "-" + std::to_string(day->GetDay()) + ":" + std::to_string(day->GetEntryCount()));
            }
        }
    }
    return text;
}

// Every entry in list order: "description/rating/Kind id,Kind id;".
inline std::string Entries(const CJournal& journal)
{
    std::string text;
    for (int y = 0; y < journal.GetYearCount(); ++y)
        for (int m = 0; m < journal.GetYearAt(y)->GetMonthCount(); ++m) {
            const CMonthEntry* month = journal.GetYearAt(y)->GetMonthAt(m);
            for (int d = 0; d < month->GetDayCount(); ++d)
                for (int e = 0; e < month->GetDayAt(d)->GetEntryCount(); ++e) {
                    const CEntryInfo* entry = month->GetDayAt(d)->GetEntryAt(e);
                    text += entry->m_strDescription.str() + "/" + std::to_string(entry->m_nRating) + "/";
                    for (int a = 0; a < entry->GetAttributeCount(); ++a) {
                        const CAttribute* attribute = entry->GetAttributeAt(a);
                        text += std::string(a ? "," : "") + attribute->GetRuntimeClass()->m_lpszClassName + " " +
                                std::to_string(attribute->GetId());
                    }
                    text += ";";
                }
        }
    return text;
}

}   // namespace journal_test
