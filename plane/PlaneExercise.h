#pragma once
// CPlaneExercise: the state of the Plane Flight exercise that its frame
// keeps from screen to screen and in plane.dat: the order in which the user
// ranks the ten magazines, the three seats chosen beside passengers of the
// six occupational personality types, the change and section flags and the
// three tip flags. It turns the results into the account's interests list,
// occupational-code list and three-letter code, and runs the two save
// procedures with their questions.
//
// plane.dat, little-endian, 76 bytes once created:
//   0   BYTE format version (1)
//   1   BYTE rack tip flag, 2 seat-view tip flag, 3 results-view tip flag
//   4   seat section: 3 WORD type ids, 1st, 2nd, 3rd choice (97 = none)
//   10  6 bytes never written
//   16  magazine section: 10 x {WORD cover, WORD page, WORD interest id},
//       most preferred first
// The two sections are written independently of each other: the magazine
// section is reached by seeking, so a save of one section keeps the bytes
// of the other.
#include "platform/base/Types.h"

class CAccountDoc;
class CArchive;
class CObList;
class IPlaneFrameSite;

// One row of the magazine-order table.
struct MagazineRow {
    int cover;      // bitmap resource id of the cover
    int page;       // bitmap resource id of the open magazine
    int interest;   // interest id 81-90

    friend bool operator==(const MagazineRow&, const MagazineRow&) = default;
};

class CPlaneExercise {
public:
    static constexpr int kMagazines = 10;
    static constexpr int kSeatChoices = 3;
    static constexpr int kTypes = 6;
    static constexpr int kFormatVersion = 1;
    static constexpr int kHeaderSize = 4;   // version byte and three tip flags
    static constexpr int kSeatSectionSize = 6;
    static constexpr int kMagazineSectionGap = 12;   // from the end of the header to the magazine section
    static constexpr int kMagazineSectionSize = 60;
    static constexpr int kFileSize = kHeaderSize + kMagazineSectionGap + kMagazineSectionSize;

    // The order a new exercise starts with.
    static const MagazineRow kDefaultOrder[kMagazines];
    // {type, opposite}: Realistic-Social, Investigative-Enterprising,
    // Artistic-Conventional, and back.
    static const int kOppositeTypes[kTypes][2];
    // Interest level of each magazine-order row: +2, +2, +1, +1, -1, -1,
    // 0, 0, -2, -2.
    static const int kRowLevels[kMagazines];

    CPlaneExercise();

    // Header: the version byte, then the three tip flags (each its low
    // byte); on loading any version is accepted. Returns the header's
    // size, 4.
    int SerializeHeader(CArchive& ar);
    // The tip flags alone, for a frame base that handles the version byte
    // itself; returns 3.
    int SerializeTipFlags(CArchive& ar);
    // Body, storing and loading alike: the seat section when its flag is
    // set, then the magazine section 12 bytes after the header when its
    // flag is set. A loading archive raises CArchiveException (endOfFile,
    // with the reason) when a section it is to read does not lie wholly
    // in the file; the section's fields are then unchanged.
    void Serialize(CArchive& ar);
    // The three WORD type ids; clears the seats-changed flag. Ids read
    // that are not 91-96, or that repeat an earlier choice, become 97.
    void SerializeSeatChoices(CArchive& ar);
    // Seeks the archive's file to the absolute position, then the ten WORD
    // triples; clears the magazines-changed flag. A section read that is
    // not an order of the ten magazines (each exactly once) leaves the
    // default order.
    void SerializeMagazineOrder(CArchive& ar, std::uint64_t position);

    // Whether the account already holds the interests list (kind 0) or the
    // occupational-code list (kind 1); FALSE for any other kind.
    static BOOL HasAccountList(const CAccountDoc& doc, int kind);
    // Copies the rack order into the table: the CMagazine objects of the
    // list in list order, then, should the rack lack any of the ten
    // magazines, the table's remaining rows in their present order, so the
    // table always holds all ten.
    void ReadRackOrder(const CObList& magazines);
    // Takes the choices of the active seat or results view; nothing for
    // any other view.
    void ReadChoicesFromView(IPlaneFrameSite& site);
    // Sets the three choices; an id that is not 91-96 or repeats an
    // earlier choice becomes 97.
    void SetSeatChoices(const int choices[kSeatChoices]);

    // The first letters of the three chosen types' names ("ARC"), in a
    // static four-byte buffer; the empty string when any choice is 97.
    const char* GetPersonalityCode() const;
    // The account's interests items from the magazine order; does not save.
    void ApplyMagazineOrder(CAccountDoc& doc) const;
    // The account's code letters; with three choices also its
    // occupational-code items, then the account is saved and the
    // criteria view re-synchronised.
    void ApplySeatChoices(CAccountDoc& doc) const;

    // The save procedures: 1 stored, 0 not stored, -1 cancelled (only with
    // bAllowCancel). pszNoun null or empty asks about the seat selection.
    int SaveSeatChoices(IPlaneFrameSite& site, BOOL bAllowCancel, const char* pszNoun = nullptr);
    int SaveMagazineOrder(IPlaneFrameSite& site, BOOL bAllowCancel);

    // Whether the rows are an order of the ten magazines of the default
    // table, each exactly once.
    static bool IsMagazineOrder(const MagazineRow rows[kMagazines]);
    // Whether the id is one of the six occupational personality types.
    static bool IsTypeId(int id);

    MagazineRow m_Magazines[kMagazines];     // row 0 the most preferred
    int m_nChoices[kSeatChoices];            // 91-96, or 97 (ATTR_NONE) for no choice
    int m_nFormatVersion = kFormatVersion;   // as the header last read or wrote it

    BOOL m_bSeatsChanged = FALSE;
    BOOL m_bMagazinesChanged = FALSE;
    // Which sections the next body write (or read) includes.
    BOOL m_bSeatSection = FALSE;
    BOOL m_bMagazineSection = FALSE;
    // Set while the seat choices are saved and while the frame closes: the
    // seat view does not restart its timer on a resize meanwhile.
    BOOL m_bSaving = FALSE;

    // 1 = start that screen's tip tour by itself.
    BOOL m_bRackTip = TRUE;
    BOOL m_bSeatTip = TRUE;
    BOOL m_bResultsTip = TRUE;
};
