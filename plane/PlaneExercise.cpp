/*
 * Keeps the magazine order and the seat choices and carries them to the data file and the account.
 * What comes from the file, the rack or a view is checked on the way in, so the table stays an
 * order of the ten known magazines. A save procedure takes over what the active screen shows, asks
 * if the account already has such a list, sets its own section flag, has the site write the file
 * and then updates the account. Serialize obeys the section flags, and each section's routine
 * clears its changed flag.
 */
#include "plane/PlaneExercise.h"

#include <algorithm>
#include <string>

#include "app/AccountDoc.h"
#include "plane/Magazine.h"
#include "plane/PlaneFrameSite.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/base/ObList.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

const MagazineRow CPlaneExercise::kDefaultOrder[kMagazines] = {
    {338, 344, 81},   // Arts
    {531, 333, 85},   // Plants and Animals
    {337, 341, 87},   // Business
    {530, 335, 82},   // Finance
    {529, 342, 84},   // Government and Politics
    {532, 334, 83},   // Science
    {526, 528, 89},   // Health and Medicine
    {525, 527, 88},   // General Interest
    {340, 332, 86},   // Social Behavior
    {339, 343, 90},   // Technology
};

// Each pair stands here both ways round, so a search of the first column finds each type with its
// opposite beside it.
const int CPlaneExercise::kOppositeTypes[kTypes][2] = {
    {91, 94}, {92, 95}, {93, 96}, {94, 91}, {95, 92}, {96, 93},
};

// The index is the rank, not the magazine: in the default order interests 81 and 85 get 2, and 87
// and 82 get 1.
const int CPlaneExercise::kRowLevels[kMagazines] = {2, 2, 1, 1, -1, -1, 0, 0, -2, -2};

namespace {

const char kDefaultSeatNoun[] = "changes to your Occupational Personality Code (seat selection)";
const char kMagazineNoun[] = "changes to your interests (magazine selection)";

// Refuses a section that the file does not hold in full, before any of it
// is read; offset is where the section starts, which may lie beyond the
// end of the file.
void RequireSection(CArchive& ar, std::uint64_t size, const char* section, std::uint64_t offset)
{
    const std::uint64_t remaining = ar.BytesRemaining();
    if (remaining >= size)
        return;
    const std::string reason = std::string(section) + " needs " + std::to_string(size) + " bytes at offset " +
                               std::to_string(offset) + ", the file holds " + std::to_string(remaining) +
                               (remaining == 1 ? " byte" : " bytes") + " from there";
    throw CArchiveException(CArchiveException::endOfFile, CString(reason));
}

}   // namespace

CPlaneExercise::CPlaneExercise()
{
    std::copy(std::begin(kDefaultOrder), std::end(kDefaultOrder), std::begin(m_Magazines));
    std::fill(std::begin(m_nChoices), std::end(m_nChoices), ATTR_NONE);
}

bool CPlaneExercise::IsTypeId(int id)
{
    return std::any_of(std::begin(kOppositeTypes), std::end(kOppositeTypes),
                       [id](const int* row) { return row[0] == id; });
}

bool CPlaneExercise::IsMagazineOrder(const MagazineRow rows[kMagazines])
{
    bool seen[kMagazines] = {};
    for (int i = 0; i < kMagazines; ++i) {
        const MagazineRow* known = std::find(std::begin(kDefaultOrder), std::end(kDefaultOrder), rows[i]);
        if (known == std::end(kDefaultOrder))
            return false;
        bool& already = seen[known - std::begin(kDefaultOrder)];
        if (already)
            return false;
        already = true;
    }
    // Ten rows, all known and none repeated, must be all ten magazines.
    return true;
}

int CPlaneExercise::SerializeHeader(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<BYTE>(kFormatVersion);
        m_nFormatVersion = kFormatVersion;
    } else {
        m_nFormatVersion = ar.ReadByte();
    }
    return 1 + SerializeTipFlags(ar);
}

int CPlaneExercise::SerializeTipFlags(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<BYTE>(m_bRackTip) << static_cast<BYTE>(m_bSeatTip) << static_cast<BYTE>(m_bResultsTip);
    } else {
        m_bRackTip = ar.ReadByte();
        m_bSeatTip = ar.ReadByte();
        m_bResultsTip = ar.ReadByte();
    }
    return kHeaderSize - 1;
}

void CPlaneExercise::Serialize(CArchive& ar)
{
    // Flushing puts the file where the archive stands (a loading archive
    // gives back what it buffered), so the seek below is exact either way.
    ar.Flush();
    // Right after the header this is 4, so the magazine section starts at 16 whether or not the
    // seat section, bytes 4 to 9, is included.
    const std::uint64_t bodyStart = ar.GetFile()->GetPosition();
    if (m_bSeatSection)
        SerializeSeatChoices(ar);
    ar.Flush();
    if (m_bMagazineSection)
        SerializeMagazineOrder(ar, bodyStart + kMagazineSectionGap);
    ar.Flush();
}

void CPlaneExercise::SerializeSeatChoices(CArchive& ar)
{
    if (ar.IsStoring()) {
        for (int choice : m_nChoices)
            ar << static_cast<WORD>(choice);
    } else {
        const std::uint64_t length = ar.GetFile()->GetLength();
        // The section's start is the length less what remains; the min keeps the unsigned
        // subtraction from wrapping.
        RequireSection(ar, kSeatSectionSize, "the seat section", length - std::min(length, ar.BytesRemaining()));
        int choices[kSeatChoices];
        for (int& choice : choices)
            choice = ar.ReadWord();
        // Ids from the file pass the same check as ids from a view, so an unknown one cannot reach
        // m_nChoices.
        SetSeatChoices(choices);
    }
    m_bSeatsChanged = FALSE;
}

void CPlaneExercise::SerializeMagazineOrder(CArchive& ar, std::uint64_t position)
{
    // Buffered bytes must be written out, or given back when loading, before the file position is
    // moved under the archive.
    ar.Flush();
    ar.GetFile()->Seek(static_cast<std::int64_t>(position), CFile::begin);
    if (ar.IsStoring()) {
        for (const MagazineRow& row : m_Magazines)
            ar << static_cast<WORD>(row.cover) << static_cast<WORD>(row.page) << static_cast<WORD>(row.interest);
    } else {
        RequireSection(ar, kMagazineSectionSize, "the magazine section", position);
        MagazineRow rows[kMagazines];
        for (MagazineRow& row : rows) {
            row.cover = ar.ReadWord();
            row.page = ar.ReadWord();
            row.interest = ar.ReadWord();
        }
        const MagazineRow* source = IsMagazineOrder(rows) ? rows : kDefaultOrder;
        std::copy(source, source + kMagazines, m_Magazines);
    }
    m_bMagazinesChanged = FALSE;
}

BOOL CPlaneExercise::HasAccountList(const CAccountDoc& doc, int kind)
{
    switch (kind) {
    case 0: return !doc.m_Interests.IsEmpty();
    case 1: return !doc.m_OccCode.IsEmpty();
    default: return FALSE;
    }
}

// Builds the new order in a local array while matching against the old table, and marks each row
// taken so that a duplicate or unknown magazine is passed over. A rack listing only table rows 2
// and 0 gives 2, 0, 1, then 3 to 9; an empty list changes nothing.
void CPlaneExercise::ReadRackOrder(const CObList& magazines)
{
    MagazineRow rows[kMagazines];
    bool placed[kMagazines] = {};
    int count = 0;
    for (CObject* obj : magazines) {
        if (count == kMagazines)
            break;
        if (!obj || !obj->IsKindOf(RUNTIME_CLASS(CMagazine)))
            continue;
        const MagazineRow row = static_cast<const CMagazine*>(obj)->GetRow();
        for (int j = 0; j < kMagazines; ++j) {
            if (!placed[j] && m_Magazines[j] == row) {
                placed[j] = true;
                rows[count++] = row;
                break;
            }
        }
    }
    for (int j = 0; j < kMagazines; ++j)
        if (!placed[j])
            rows[count++] = m_Magazines[j];
    std::copy(std::begin(rows), std::end(rows), std::begin(m_Magazines));
}

void CPlaneExercise::ReadChoicesFromView(IPlaneFrameSite& site)
{
    const IPlaneFrameSite::PlaneView view = site.GetActivePlaneView();
    if (view != IPlaneFrameSite::viewSeats && view != IPlaneFrameSite::viewResults)
        return;
    int choices[kSeatChoices];
    // Filled beforehand so that an entry the view does not set counts as no choice.
    std::fill(std::begin(choices), std::end(choices), ATTR_NONE);
    site.GetViewChoices(choices);
    SetSeatChoices(choices);
}

void CPlaneExercise::SetSeatChoices(const int choices[kSeatChoices])
{
    for (int i = 0; i < kSeatChoices; ++i) {
        const int id = choices[i];
        // Only the earlier entries are searched, so the first of two equal ids wins: {91, 91, 95}
        // becomes {91, 97, 95}.
        const bool repeated = std::find(choices, choices + i, id) != choices + i;
        m_nChoices[i] = IsTypeId(id) && !repeated ? id : ATTR_NONE;
    }
}

const char* CPlaneExercise::GetPersonalityCode() const
{
    // The buffer is shared by all calls, so the next call replaces the text a caller still points
    // to.
    static char code[kSeatChoices + 1];
    const CAttrTable types(g_TypeTable);
    for (int i = 0; i < kSeatChoices; ++i) {
        const char* name = IsTypeId(m_nChoices[i]) ? types.NameFromId(m_nChoices[i]) : nullptr;
        if (!name) {
            code[0] = '\0';
            return code;
        }
        code[i] = name[0];
    }
    code[kSeatChoices] = '\0';
    return code;
}

void CPlaneExercise::ApplyMagazineOrder(CAccountDoc& doc) const
{
    RatingItem items[kMagazines];
    for (int i = 0; i < kMagazines; ++i)
        items[i] = {m_Magazines[i].interest, kRowLevels[i]};
    doc.m_Interests.SetItems(items, kMagazines);
}

void CPlaneExercise::ApplySeatChoices(CAccountDoc& doc) const
{
    // The letters are set even when a choice is missing: they become empty, while the account's
    // old list stays and nothing is saved here.
    doc.m_strOccCodeLetters = GetPersonalityCode();
    if (std::any_of(std::begin(m_nChoices), std::end(m_nChoices), [](int id) { return !IsTypeId(id); }))
        return;

    // Six items suffice only because the choices are distinct, as SetSeatChoices leaves them; a
    // repeated one would let four more types follow.
    RatingItem items[kTypes];
    int count = 0;
    items[count++] = {m_nChoices[0], 2};
    items[count++] = {m_nChoices[1], 1};
    items[count++] = {m_nChoices[2], -1};
    // With choices 91, 93, 92, type 94 gets -2 because its opposite 91 came first, while 95 and 96
    // get 0.
    for (const int* row : kOppositeTypes) {
        const int type = row[0];
        if (std::find(std::begin(m_nChoices), std::end(m_nChoices), type) != std::end(m_nChoices))
            continue;
        items[count++] = {type, row[1] == m_nChoices[0] ? -2 : 0};
    }
    doc.m_OccCode.SetItems(items, count);
    doc.Save();
    doc.UpdateSearchView();
}

int CPlaneExercise::SaveSeatChoices(IPlaneFrameSite& site, BOOL bAllowCancel, const char* pszNoun)
{
    m_bSeatSection = FALSE;
    m_bSaving = TRUE;
    int answer = 0;
    if (m_bSeatsChanged) {
        const IPlaneFrameSite::PlaneView view = site.GetActivePlaneView();
        if (view == IPlaneFrameSite::viewSeats || view == IPlaneFrameSite::viewResults)
            ReadChoicesFromView(site);
        // The question is asked only when the account already has a list that saving would
        // replace.
        if (HasAccountList(site.GetAccountDoc(), 1))
            answer = site.AskSave(pszNoun && *pszNoun ? pszNoun : kDefaultSeatNoun, bAllowCancel);
        else
            answer = 1;
        // After a cancel (-1) the changed flag stays set, so the changes are still pending at the
        // next save.
        if (answer == 0)
            m_bSeatsChanged = FALSE;
        if (answer == 1)
            m_bSeatSection = TRUE;
    }
    // With bAllowCancel the header is written even when nothing changed or the user cancelled, so
    // the tip flags still go out; the body goes only with answer 1.
    if (m_bSeatSection || bAllowCancel) {
        // A load leaves both section flags set, so this one is cleared to keep the magazine
        // section out of the write.
        m_bMagazineSection = FALSE;
        site.SaveData(m_bSeatSection);
        if (m_bSeatSection)
            ApplySeatChoices(site.GetAccountDoc());
    }
    m_bSaving = FALSE;
    return answer;
}

int CPlaneExercise::SaveMagazineOrder(IPlaneFrameSite& site, BOOL bAllowCancel)
{
    m_bMagazineSection = FALSE;
    int answer = 0;
    if (m_bMagazinesChanged) {
        const IPlaneFrameSite::PlaneView view = site.GetActivePlaneView();
        // The order is read back only from the rack screen; from any other screen the table is
        // used as it stands.
        if (view == IPlaneFrameSite::viewRack)
            ReadRackOrder(site.GetMagazineList());
        else if (view != IPlaneFrameSite::viewResults && bAllowCancel)
            site.GoToRack();
        if (HasAccountList(site.GetAccountDoc(), 0))
            answer = site.AskSave(kMagazineNoun, bAllowCancel);
        else
            answer = 1;
        if (answer == 0)
            m_bMagazinesChanged = FALSE;
        if (answer == 1)
            m_bMagazineSection = TRUE;
    }
    // Without bAllowCancel and with nothing to store, not even the header is written.
    if (!m_bMagazineSection && !bAllowCancel)
        return answer;
    m_bSeatSection = FALSE;
    site.SaveData(m_bMagazineSection);
    if (m_bMagazineSection) {
        CAccountDoc& doc = site.GetAccountDoc();
        ApplyMagazineOrder(doc);
        // The criteria view is told before the account file is written:
        // it re-reads the lists from the document in memory, so what it
        // shows does not depend on the save.
        doc.UpdateSearchView();
        doc.Save();
    }
    return answer;
}
