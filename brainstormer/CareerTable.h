#pragma once
// CareerTable: the whole career database in memory. The file's data block
// (records, then string pool) is one allocation read as it is; string
// offsets stay offsets and are resolved through the accessors, which give
// the same texts (and nulls for absent optional texts) that relocating
// them in place would.
//
// Loading checks the file instead of trusting it: a damaged database is
// reported as corrupted and not used.
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "brainstormer/CareerRecord.h"
#include "platform/base/Types.h"

constexpr WORD CAREER_DB_MAJOR_VERSION = 2;
constexpr int CAREER_MERGED_INTS = 120;   // activities [0..39], traits [40..79], contexts [80..119]
constexpr int CAREER_MERGED_LIST = 40;

static_assert(std::endian::native == std::endian::little, "records are read in place as little-endian words");

class CareerTable {
public:
    CareerTable() = default;
    CareerTable(const CareerTable&) = delete;
    CareerTable& operator=(const CareerTable&) = delete;

    // Loads occ.db from path, reporting every failure in a message box.
    // *version receives major << 16 | minor as soon as the header is read,
    // even when the version is then refused.
    BOOL Load(const char* path, DWORD* version);
    // The same checks on a file already in memory; path names the file in
    // messages.
    BOOL LoadFromBytes(const BYTE* bytes, std::size_t size, const char* path, DWORD* version);
    // Merged attribute lists and the four pair spreads; once after Load.
    void Prepare();
    void Free();

    bool IsLoaded() const { return !m_data.empty(); }
    int GetCount() const { return m_nCount; }

    const CareerRecord& GetRecord(int index) const { return Records()[index]; }
    // The search writes each listed career's score.
    CareerRecord& GetRecord(int index) { return Records()[index]; }

    // Texts of a career. The first three are never null; crosswalk2 and
    // oohPath are null when the career has none.
    const char* GetCrosswalk1(int index) const { return Text(GetRecord(index).crosswalk1); }
    const char* GetTitle(int index) const { return Text(GetRecord(index).title); }
    const char* GetDescription(int index) const { return Text(GetRecord(index).description); }
    const char* GetCrosswalk2(int index) const { return OptionalText(GetRecord(index).crosswalk2); }
    const char* GetOohPath(int index) const { return OptionalText(GetRecord(index).oohPath); }

    // The career's merged lists: activities, traits, contexts, 40 ints each.
    const int* GetMergedIds(int index) const { return &m_merged[static_cast<std::size_t>(index) * CAREER_MERGED_INTS]; }
    // Spreads of the pairs E-I, S-N, T-F, J-P.
    float GetPairSpread(int pair) const { return m_pairSpread[pair]; }
    const float* GetPairSpreads() const { return m_pairSpread; }

    // The raw data block and its parts, for tools and benchmarks.
    const std::vector<BYTE>& GetDataBlock() const { return m_data; }
    std::size_t GetRecordBlockSize() const { return m_nRecordBytes; }

    // Test hook: asked before each of the table's allocations with its size
    // in bytes; returning false makes it fail as an exhausted heap would.
    static void SetAllocationHookForTesting(std::function<bool(std::size_t bytes)> hook);

private:
    CareerRecord* Records() { return reinterpret_cast<CareerRecord*>(m_data.data()); }
    const CareerRecord* Records() const { return reinterpret_cast<const CareerRecord*>(m_data.data()); }
    const char* Text(DWORD offset) const
    {
        return reinterpret_cast<const char*>(m_data.data() + m_nRecordBytes + offset);
    }
    const char* OptionalText(DWORD offset) const { return offset ? Text(offset) : nullptr; }
    BOOL CheckRecords() const;
    // Loading in two steps around filling the data block: the header's
    // checks and the allocations, then the checks of the block.
    BOOL BeginLoad(const BYTE* header, std::size_t headerBytes, std::size_t size, const char* path, DWORD* version);
    BOOL FinishLoad(const char* path);

    std::vector<BYTE> m_data;         // record block, then string pool (kept 4-byte aligned)
    std::size_t m_nRecordBytes = 0;   // B
    int m_nCount = 0;
    std::vector<int> m_merged;   // count x 120
    float m_pairSpread[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

// Appends each id of source (up to its 98) that target does not already
// hold, then ends target with 98.
void MergeIdList(int* target, const int* source);
