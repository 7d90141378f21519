/*
 * Turns careers into the bytes of a database file: a 12-byte header, fixed-size records closed by
 * an end record, then a pool of texts. Records refer to their texts by offset in the pool. The
 * header states the sizes of what follows, so records and pool are completed first and the output
 * is put together last.
 */
#include "brainstormer/CareerDbWriter.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

// Stores each distinct text once, ended by a zero byte. If "ab" is added first it gets offset 1,
// the next new text gets 4, and adding "ab" again returns 1.
class Pool {
public:
    Pool() { m_bytes.push_back(0); }   // offset 0: the empty text
    DWORD Add(const std::string& text)
    {
        if (text.empty())
            return 0;
        auto it = m_offsets.find(text);
        if (it != m_offsets.end())
            return it->second;
        const auto offset = static_cast<DWORD>(m_bytes.size());
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        m_bytes.push_back(0);
        m_offsets.emplace(text, offset);
        return offset;
    }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::unordered_map<std::string, DWORD> m_offsets;
};

// Ends the list with 98 right after the last id: {31, 32} becomes 31, 32, 98, then zeros. Ids
// beyond CAREER_MAX_IDS are dropped, which keeps a slot for the end mark.
void PutIds(LONG (&slots)[CAREER_ID_SLOTS], const std::vector<int>& ids)
{
    const std::size_t n = std::min<std::size_t>(ids.size(), CAREER_MAX_IDS);
    std::fill(std::begin(slots), std::end(slots), 0);
    for (std::size_t i = 0; i < n; ++i)
        slots[i] = ids[i];
    slots[n] = 98;
}

// Writes the lowest byte first, whatever the host's order: 0x0102 in 2 bytes gives 02 01.
void PutLE(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}   // namespace

std::vector<std::uint8_t> WriteCareerDb(const std::vector<CareerSpec>& careers, WORD major, WORD minor)
{
    Pool pool;
    std::vector<CareerRecord> records(careers.size() + 1);
    // The records are copied out as raw memory, so clearing them whole also gives any padding a
    // fixed value. It leaves the end record's title at 0 too.
    std::memset(records.data(), 0, records.size() * sizeof(CareerRecord));
    for (std::size_t i = 0; i < careers.size(); ++i) {
        const CareerSpec& c = careers[i];
        CareerRecord& r = records[i];
        r.crosswalk1 = pool.Add(c.crosswalk1);
        r.title = pool.Add(c.title);
        r.description = pool.Add(c.description);
        r.crosswalk2 = pool.Add(c.crosswalk2);
        r.oohPath = pool.Add(c.oohPath);
        for (int s = 0; s < CAREER_STYLE_COUNT; ++s)
            r.stylePercent[s] = c.stylePercent[static_cast<std::size_t>(s)];
        PutIds(r.codeIds, c.codeIds);
        PutIds(r.interestIds, c.interestIds);
        PutIds(r.activityIds, c.activityIds);
        PutIds(r.traitIds, c.traitIds);
        PutIds(r.contextIds, c.contextIds);
        r.category = c.category;
        r.growthLevel = c.growthLevel;
        r.growthPercentLevel = c.growthPercentLevel;
        r.openingsLevel = c.openingsLevel;
        r.earningsLevel = c.earningsLevel;
        r.unemploymentLevel = c.unemploymentLevel;
        r.partTimeLevel = c.partTimeLevel;
        r.education = c.education;
        r.selfEmployedPercent = c.selfEmployedPercent;
        r.score = 0.0f;
    }
    // The end record: title 0; its lists are ended like every other.
    CareerRecord& end = records.back();
    for (LONG* list : {end.codeIds, end.interestIds, end.activityIds, end.traitIds, end.contextIds})
        list[0] = 98;
    end.category = 16;
    end.growthLevel = end.growthPercentLevel = end.openingsLevel = end.earningsLevel = end.unemploymentLevel =
        end.partTimeLevel = OUTLOOK_NO_DATA;
    end.education = 8;

    const std::size_t recordBytes = records.size() * sizeof(CareerRecord);
    // Counts records and pool but not the header, whose 2 + 2 + 4 + 4 bytes are the 12 reserved
    // below.
    const std::size_t dataBytes = recordBytes + pool.bytes().size();
    std::vector<std::uint8_t> out;
    out.reserve(12 + dataBytes);
    PutLE(out, major, 2);
    PutLE(out, minor, 2);
    PutLE(out, static_cast<std::uint32_t>(dataBytes), 4);
    PutLE(out, static_cast<std::uint32_t>(recordBytes), 4);
    // Records are stored in host order, which is the file's little-endian.
    const auto* raw = reinterpret_cast<const std::uint8_t*>(records.data());
    out.insert(out.end(), raw, raw + recordBytes);
    out.insert(out.end(), pool.bytes().begin(), pool.bytes().end());
    return out;
}
