/*
 * Shows a plane data file from two sides: the raw bytes supply the numbers as stored, and a
 * CPlaneExercise then loads the same file to show which of them it accepts. The bytes are read
 * first and the file is then set back, so both views start at its first byte. Seat lines compare
 * the two views, while the magazine lines print the raw rows and ask the exercise class only
 * whether they form an order. A file without a full header is described from its bytes alone.
 */
#include <cstdio>
#include <string>

#include "plane/PlaneExercise.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "tools/ComponentDumpers.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

namespace {

// Low byte first: the bytes 34 12 (hex) give 0x1234, or 4660. The result lies in 0..65535, and
// offset + 1 must still be inside the buffer.
unsigned WordAt(const BYTE* bytes, int offset) { return bytes[offset] | (bytes[offset + 1] << 8); }

std::string NameOf(const AttrEntry* table, int id)
{
    const char* name = CAttrTable(table).NameFromId(id);
    return name ? name : "(unknown id)";
}

void DumpSeat(std::ostream& out, const char* place, unsigned stored, int read)
{
    out << "  " << place << ": " << stored;
    if (static_cast<int>(stored) == ATTR_NONE)
        out << " no choice";
    else if (CPlaneExercise::IsTypeId(static_cast<int>(stored)))
        out << " " << NameOf(g_TypeTable, static_cast<int>(stored));
    // A difference means that the exercise did not keep the stored number. The reason is inferred:
    // a type id must be a repeat, anything else is no type.
    if (read != static_cast<int>(stored))
        out << (CPlaneExercise::IsTypeId(static_cast<int>(stored)) ? ", repeats an earlier choice" : ", not a type")
            << ": read as no choice";
    out << "\n";
}

}   // namespace

void DumpPlane(CArchive& ar, std::ostream& out)
{
    // The stored values are taken as they are for printing; the exercise
    // then reads the file from its start as the program does, which
    // decides whether the file is valid and how each value is read.
    const std::uint64_t length = ar.BytesRemaining();
    BYTE raw[CPlaneExercise::kFileSize] = {};
    const std::size_t got = ar.ReadSome(raw, sizeof raw);

    const char* const kNewData = "no body: the exercise treats the file as new data and writes it anew";
    if (got < static_cast<std::size_t>(CPlaneExercise::kHeaderSize)) {
        if (got == 0) {
            out << "empty file\n";
        } else {
            out << "format version: " << static_cast<int>(raw[0]) << "\n";
            out << "header incomplete (" << got << " of " << CPlaneExercise::kHeaderSize << " bytes)\n";
        }
        out << kNewData << " (tip flags 1, 1, 1, default magazine order, no seats)\n";
        return;
    }

    // The first read moved the file on and may have left bytes buffered, so the archive is flushed
    // before the file is set back; otherwise the exercise might not begin at byte 0.
    ar.Flush();
    ar.GetFile()->SeekToBegin();
    CPlaneExercise exercise;
    exercise.SerializeHeader(ar);
    // length was taken before the first read, since the remaining count shrinks with reading. A
    // file of exactly the header size has no body.
    const bool body = length > static_cast<std::uint64_t>(CPlaneExercise::kHeaderSize);
    if (body) {
        exercise.m_bSeatSection = TRUE;
        exercise.m_bMagazineSection = TRUE;
        exercise.Serialize(ar);
    }

    out << "format version: " << static_cast<int>(raw[0]) << "\n";
    out << "tip flags (1 = the screen's tips start by themselves): rack " << static_cast<int>(raw[1]) << ", seat view "
        << static_cast<int>(raw[2]) << ", results view " << static_cast<int>(raw[3]) << "\n";
    if (!body) {
        out << kNewData << " (these tip flags, default magazine order, no seats)\n";
        return;
    }

    const std::string code = exercise.GetPersonalityCode();
    out << "seat section (offset 4): occupational personality code "
        << (code.empty() ? "none (not all three seats chosen)" : "\"" + code + "\"") << "\n";
    static const char* const kPlaces[CPlaneExercise::kSeatChoices] = {"1st", "2nd", "3rd"};
    for (int i = 0; i < CPlaneExercise::kSeatChoices; ++i)
        DumpSeat(out, kPlaces[i], WordAt(raw, 4 + 2 * i), exercise.m_nChoices[i]);

    out << "never written (offset 10):";
    for (int offset = 10; offset < 16; ++offset) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02X", raw[offset]);
        out << hex;
    }
    out << "\n";

    MagazineRow stored[CPlaneExercise::kMagazines];
    for (int i = 0; i < CPlaneExercise::kMagazines; ++i) {
        // Each row is three words of two bytes, so row 0 starts at offset 16 and row 9 at offset
        // 70.
        const int at = 16 + 6 * i;
        stored[i] = {static_cast<int>(WordAt(raw, at)), static_cast<int>(WordAt(raw, at + 2)),
                     static_cast<int>(WordAt(raw, at + 4))};
    }
    const bool order = CPlaneExercise::IsMagazineOrder(stored);
    out << "magazine section (offset 16), most preferred first:\n";
    for (int i = 0; i < CPlaneExercise::kMagazines; ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "  %2d. cover %d, page %d, interest %d ", i + 1, stored[i].cover,
                      stored[i].page, stored[i].interest);
        out << line << NameOf(g_InterestTable, stored[i].interest);
        // Levels belong to positions in the list, so they are shown only when the rows form a
        // valid order.
        if (order) {
            const int level = CPlaneExercise::kRowLevels[i];
            char group[8];
            std::snprintf(group, sizeof group, "%+d", level);
            out << ": group " << (level == 0 ? "0" : group);
        }
        out << "\n";
    }
    if (!order)
        out << "not an order of the ten magazines: read as the default order\n";
}
