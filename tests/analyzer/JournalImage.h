#pragma once
// analyzer.dat written from its layout, for the tests that compare the
// file the program writes or give it one to read: the version and the two
// tip flags, then the years as an object list; every object has its class
// tag (a class not yet seen brings its name and schema 1, a class seen
// before is referred to by its index; classes and objects count together
// from 1).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/support/ByteWriter.h"

namespace journal_image {

using Bytes = std::vector<std::uint8_t>;

struct AttrImage {
    const char* kind;   // "CActivity", "CTrait" or "CContext"
    unsigned id;
};
struct EntryImage {
    std::string description;
    unsigned rating;
    std::vector<AttrImage> attributes;
};
struct DayImage {
    unsigned day;
    std::vector<EntryImage> entries;
};
struct MonthImage {
    unsigned month;
    std::vector<DayImage> days;
};
struct YearImage {
    unsigned year;
    std::vector<MonthImage> months;
};

class ImageWriter {
public:
    Bytes File(const std::vector<YearImage>& years, unsigned entriesTip = 0, unsigned analysisTip = 0)
    {
        m_w.Byte(1).Byte(entriesTip).Byte(analysisTip);
        m_w.Word(static_cast<unsigned>(years.size()));
        for (const YearImage& year : years) {
            Tag("CYearEntry");
            m_w.Word(year.year).Word(static_cast<unsigned>(year.months.size()));
            for (const MonthImage& month : year.months) {
                Tag("CMonthEntry");
                m_w.Word(month.month).Word(static_cast<unsigned>(month.days.size()));
                for (const DayImage& day : month.days) {
                    Tag("CDayEntry");
                    m_w.Word(day.day).Word(static_cast<unsigned>(day.entries.size()));
                    for (const EntryImage& entry : day.entries) {
                        Tag("CEntryInfo");
                        m_w.ShortString(entry.description).Word(static_cast<unsigned>(entry.attributes.size()));
                        for (const AttrImage& attribute : entry.attributes) {
                            Tag(attribute.kind);
                            m_w.Word(attribute.id);
                        }
                        m_w.Word(entry.rating).Dword(0).Dword(0).ShortString("");
                    }
                }
            }
        }
        return m_w.bytes();
    }

private:
    void Tag(const std::string& name)
    {
        auto known = m_classes.find(name);
        if (known != m_classes.end()) {
            m_w.Word(0x8000 | known->second);
            ++m_nextIndex;
            return;
        }
        m_w.Word(0xFFFF).Word(1).Word(static_cast<unsigned>(name.size())).Chars(name);
        m_classes[name] = m_nextIndex;
        m_nextIndex += 2;
    }

    ByteWriter m_w;
    std::map<std::string, unsigned> m_classes;
    unsigned m_nextIndex = 1;
};

inline Bytes Image(const std::vector<YearImage>& years, unsigned entriesTip = 0, unsigned analysisTip = 0)
{
    return ImageWriter().File(years, entriesTip, analysisTip);
}

}   // namespace journal_image
