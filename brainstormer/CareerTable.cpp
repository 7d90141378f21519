/*
 * Loads the career database into one block of bytes, checks it, and derives the merged id lists
 * and pair spreads from it. Load and LoadFromBytes take the same path: Free, BeginLoad for the
 * header and allocations, filling m_data, then FinishLoad for the contents. A failure shows a
 * message and leaves the table empty. Prepare must follow a successful load, since m_merged holds
 * only zeros until then, and it relies on the end marks and category indexes that CheckRecords has
 * verified.
 */
#include "brainstormer/CareerTable.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/base/ByteOrder.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "platform/base/String.h"
#include "vocabulary/CareerCategory.h"

namespace {

// Major and minor are 16-bit words at offsets 0 and 2. N, at 4, is the size of the whole data
// block; B, at 8, is the size of its record part.
constexpr std::size_t kHeaderBytes = 12;   // major, minor, N, B

enum class DbError { NotFound, Open, Corrupted, Read, Memory };

// One hook shared by all tables. Being a local static, it is constructed on first use, whatever
// the order of static initialization.
std::function<bool(std::size_t)>& AllocationHook()
{
    static std::function<bool(std::size_t)> hook;
    return hook;
}

// Every allocation of the table asks the hook first, so tests can make
// any one of them fail.
template <typename T>
void Allocate(std::vector<T>& v, std::size_t count)
{
    if (AllocationHook() && !AllocationHook()(count * sizeof(T)))
        throw std::bad_alloc();
    v.resize(count);
}

// Returns FALSE so that callers can report and fail in one statement.
BOOL Report(DbError error, const char* path)
{
    // Load passes a null path on to here, and %s must not be given one.
    if (!path)
        path = "";
    CString text;
    switch (error) {
    case DbError::NotFound: text.Format("Can't find database file '%s'.", path); break;
    case DbError::Open: text.Format("Error opening database file '%s'.", path); break;
    case DbError::Corrupted: text.Format("Database file '%s' is corrupted. Please reinstall program.", path); break;
    case DbError::Read: text.Format("Error reading database file '%s'.", path); break;
    case DbError::Memory: text = "Insufficient memory available. Try closing some applications."; break;
    }
    AfxMessageBox(text, MB_OK);
    return FALSE;
}

BOOL ReportVersion(int major)
{
    CString text;
    text.Format("This version of Vocatrix requires career database version %d but is using version %d.\r\n\r\n"
                "Please contact Quorvane.",
                static_cast<int>(CAREER_DB_MAJOR_VERSION), major);
    AfxMessageBox(text, MB_OK);
    return FALSE;
}

// The list walks in BuildMergedList and MergeIdList stop only at ATTR_END, so a list without it
// would be read past its 20 slots.
bool HasEndMark(const LONG (&ids)[CAREER_ID_SLOTS])
{
    return std::find(std::begin(ids), std::end(ids), ATTR_END) != std::end(ids);
}

bool IsOutlookLevel(LONG level) { return level >= 0 && level <= OUTLOOK_NO_DATA; }

// The career's own list, then the ids of its category's list it lacks.
void BuildMergedList(int* merged, const LONG* own, const int* category)
{
    // The own list holds at most 19 ids and the end mark takes one of the 40 ints, which leaves
    // room for 20 ids from the category. More would run into the neighbouring list.
    int n = 0;
    while (own[n] != ATTR_END) {
        merged[n] = own[n];
        ++n;
    }
    merged[n] = ATTR_END;
    MergeIdList(merged, category);
}

}   // namespace

// The hook stays in force until it is replaced; an empty function removes it.
void CareerTable::SetAllocationHookForTesting(std::function<bool(std::size_t)> hook)
{
    AllocationHook() = std::move(hook);
}

BOOL CareerTable::Load(const char* path, DWORD* version)
{
    // The old table goes first, so a failed load never leaves the previous database in use.
    Free();
    CFileStatus status;
    if (!path || !CFile::GetStatus(path, status))
        return Report(DbError::NotFound, path);

    try {
        CFile file;
        // Exclusive: another instance must not be loading or replacing it.
        if (!file.Open(path, CFile::modeRead | CFile::shareExclusive))
            return Report(DbError::Open, path);
        const std::size_t size = static_cast<std::size_t>(file.GetLength());
        BYTE header[kHeaderBytes] = {};
        const UINT headerBytes = file.Read(header, static_cast<UINT>(std::min<std::size_t>(size, kHeaderBytes)));
        if (!BeginLoad(header, std::min<std::size_t>(size, headerBytes), size, path, version))
            return FALSE;
        // The data block is read straight into its place.
        std::size_t got = 0;
        // Read may deliver less than asked, so the loop goes on until the block is full. A return
        // of 0 ends it early, and the short count is reported as a read error below.
        while (got < m_data.size()) {
            const UINT chunk = static_cast<UINT>(std::min<std::size_t>(m_data.size() - got, 1u << 30));
            const UINT n = file.Read(m_data.data() + got, chunk);
            if (n == 0)
                break;
            got += n;
        }
        file.Close();
        if (got < m_data.size()) {
            // IsLoaded only looks at whether m_data is empty, so a partly filled block would pass
            // for a loaded table.
            Free();
            return Report(DbError::Read, path);
        }
    } catch (const CFileException&) {
        Free();
        return Report(DbError::Read, path);
    }
    return FinishLoad(path);
}

BOOL CareerTable::LoadFromBytes(const BYTE* bytes, std::size_t size, const char* path, DWORD* version)
{
    Free();
    if (!BeginLoad(bytes, std::min<std::size_t>(size, kHeaderBytes), size, path, version))
        return FALSE;
    // BeginLoad has sized m_data to no more than size - 12, so the copy stays inside bytes;
    // anything after the data block is ignored.
    std::memcpy(m_data.data(), bytes + kHeaderBytes, m_data.size());
    return FinishLoad(path);
}

BOOL CareerTable::BeginLoad(const BYTE* header, std::size_t headerBytes, std::size_t size, const char* path,
                            DWORD* version)
{
    if (size == 0)
        return Report(DbError::Corrupted, path);
    if (headerBytes < 4)
        return Report(DbError::Read, path);

    // The version is judged from the first 4 bytes alone, so a file of another major version gets
    // the version message even if the rest of its header is cut short.
    const WORD major = GetLittleEndian<WORD>(header);
    const WORD minor = GetLittleEndian<WORD>(header + 2);
    // Version 2.5 gives 0x00020005. It is stored before the check, so the caller also learns a
    // refused version.
    if (version)
        *version = static_cast<DWORD>(major) << 16 | minor;
    if (major != CAREER_DB_MAJOR_VERSION)
        return ReportVersion(major);
    if (headerBytes < kHeaderBytes)
        return Report(DbError::Read, path);

    // Both callers cap headerBytes at size, so size is at least 12 here and the subtraction below
    // cannot wrap.
    const std::size_t dataBytes = GetLittleEndian<DWORD>(header + 4);
    const std::size_t recordBytes = GetLittleEndian<DWORD>(header + 8);
    // Nothing is allocated for a data block the file does not hold.
    if (dataBytes > size - kHeaderBytes)
        return Report(DbError::Read, path);
    // Whole records, an end record among them, and a string pool after them.
    if (recordBytes % CAREER_RECORD_SIZE != 0 || recordBytes < CAREER_RECORD_SIZE || recordBytes >= dataBytes)
        return Report(DbError::Corrupted, path);

    // The end record is not counted: 1476 record bytes are 3 records and give 2 careers. A lone
    // end record is a valid, empty table.
    const std::size_t count = recordBytes / CAREER_RECORD_SIZE - 1;
    try {
        Allocate(m_data, dataBytes);
        // Reserved now although Prepare fills it, so that a lack of memory is reported while
        // loading. Two careers take 960 bytes.
        Allocate(m_merged, count * CAREER_MERGED_INTS);
    } catch (const std::bad_alloc&) {
        Free();
        return Report(DbError::Memory, path);
    }
    m_nRecordBytes = recordBytes;
    m_nCount = static_cast<int>(count);
    return TRUE;
}

// A final NUL, together with offsets below the pool size, guarantees that each text ends inside
// the block. back() is valid because BeginLoad requires at least one pool byte.
BOOL CareerTable::FinishLoad(const char* path)
{
    // The pool must end its last string, and every record must be usable.
    if (m_data.back() != 0 || !CheckRecords()) {
        Free();
        return Report(DbError::Corrupted, path);
    }
    return TRUE;
}

// Every career record (all records before the last) must have a title and
// only values the readers can use; the last record must be the end record.
BOOL CareerTable::CheckRecords() const
{
    const std::size_t poolBytes = m_data.size() - m_nRecordBytes;
    const CareerRecord* records = Records();
    for (int i = 0; i < m_nCount; ++i) {
        const CareerRecord& r = records[i];
        if (r.title == 0)
            return FALSE;
        // Offset 0 of an absent optional text passes too, as the pool has at least one byte.
        for (DWORD offset : {r.crosswalk1, r.title, r.description, r.crosswalk2, r.oohPath})
            if (offset >= poolBytes)
                return FALSE;
        // Prepare uses the category as an index into g_CareerCategories without checking it again.
        if (r.category < 0 || r.category >= CAREER_CATEGORY_ROWS)
            return FALSE;
        for (LONG level : {r.growthLevel, r.growthPercentLevel, r.openingsLevel, r.earningsLevel, r.unemploymentLevel,
                           r.partTimeLevel})
            if (!IsOutlookLevel(level))
                return FALSE;
        if (r.education < 0 || r.education >= CAREER_EDUCATION_COUNT)
            return FALSE;
        if (!HasEndMark(r.codeIds) || !HasEndMark(r.interestIds) || !HasEndMark(r.activityIds) ||
            !HasEndMark(r.traitIds) || !HasEndMark(r.contextIds))
            return FALSE;
    }
    // Index m_nCount is in range because the record block holds one record more than there are
    // careers.
    return records[m_nCount].title == 0;
}

void CareerTable::Prepare()
{
    // If no career has personality data, these starting values remain and give a spread of |0 -
    // 100| / 100 = 1, the same as in an empty table.
    int maxPair[4] = {0, 0, 0, 0};
    int minPair[4] = {100, 100, 100, 100};
    const CareerRecord* records = Records();
    for (int i = 0; i < m_nCount; ++i) {
        const CareerRecord& r = records[i];
        // A career without personality data has an E percentage of 0.
        if (r.stylePercent[0] != 0) {
            for (int pair = 0; pair < 4; ++pair) {
                const int first = r.stylePercent[2 * pair];
                const int second = r.stylePercent[2 * pair + 1];
                // Both halves of a pair feed one range: a single career with 30 and 70 gives 70 -
                // 30, a spread of 0.4.
                maxPair[pair] = std::max({maxPair[pair], first, second});
                minPair[pair] = std::min({minPair[pair], first, second});
            }
        }
        int* merged = &m_merged[static_cast<std::size_t>(i) * CAREER_MERGED_INTS];
        const CareerCategory& category = g_CareerCategories[r.category];
        BuildMergedList(merged + CAREER_MERGED_LIST, r.traitIds, category.traits);
        BuildMergedList(merged, r.activityIds, category.activities);
        BuildMergedList(merged + 2 * CAREER_MERGED_LIST, r.contextIds, category.contexts);
    }
    for (int pair = 0; pair < 4; ++pair) {
        // In 64 bits: percentages of a damaged file may be any int.
        const long long range = std::llabs(static_cast<long long>(maxPair[pair]) - minPair[pair]);
        m_pairSpread[pair] = static_cast<float>(static_cast<double>(range) / 100.0);
    }
}

void CareerTable::Free()
{
    // Swapping with a temporary gives the memory back, which clear() would not. Record references,
    // texts and merged lists obtained earlier become invalid.
    std::vector<BYTE>().swap(m_data);
    std::vector<int>().swap(m_merged);
    m_nRecordBytes = 0;
    m_nCount = 0;
    std::fill(std::begin(m_pairSpread), std::end(m_pairSpread), 1.0f);
}

// Both lists must have an end mark, and target needs room for the additions, because no length is
// checked here.
void MergeIdList(int* target, const int* source)
{
    int* end = target;
    while (*end != ATTR_END)
        ++end;
    // The search covers ids just appended, so repeats within source are dropped as well: 81, 83
    // merged with 83, 85, 85 gives 81, 83, 85. The first append overwrites the old end mark, which
    // is why one is written after the loop.
    for (; *source != ATTR_END; ++source)
        if (std::find(target, end, *source) == end)
            *end++ = *source;
    *end = ATTR_END;
}
