#pragma once
// CAttrTable: a short-lived wrapper made on the spot around one of the
// static attribute tables. It looks names and ids up, fills list boxes and
// builds the RTF text of a description pop-up.
#include "platform/base/Types.h"
#include "vocabulary/AttrTables.h"

class IListBoxTarget;
class CRatingList;

class CAttrTable {
public:
    explicit CAttrTable(const AttrEntry* table) : m_pTable(table) {}

    // Empties the list box and adds every name in table order.
    void FillListBox(IListBoxTarget& listBox) const;
    // Empties the list box and adds "weight\tname" for each item of the
    // rating list (items of value 0 only when bAll), highest weight first;
    // items of equal weight keep the rating list's order.
    void FillRatedListBox(IListBoxTarget& listBox, const CRatingList& ratings, BOOL bAll) const;
    // Empties the list box and adds the name of each id of an id list ended
    // by ATTR_END, in list order; with bEllipsis each name gets "..." (names
    // are at most 36 characters).
    void FillListBoxFromIds(IListBoxTarget& listBox, const int* ids, BOOL bEllipsis) const;

    // Id of the first row whose name equals the text exactly, else ATTR_END.
    int IdFromName(const char* name) const;
    // Name of the first row with the id, else null.
    const char* NameFromId(int id) const;

    // Strips a trailing "..." from the name in place, then builds the
    // pop-up text of the row with that name. Returns null (height 0) when
    // no row has the name. The buffer comes from new[]: the caller owns it
    // and frees it with delete[]; this object never frees it.
    char* GetDescriptionRtf(char* name, int& height);
    // The plain pop-up template around a description; height 302 for the
    // preference styles, else 202. Same ownership as GetDescriptionRtf.
    char* FormatDescriptionRtf(const char* description, int& height);
    // The occupational type layout of a "name|summary|values|work|
    // environment" description; height 302. Same ownership as
    // GetDescriptionRtf.
    char* FormatTypeDescriptionRtf(const char* description, int& height);

    // The buffer built last (null until one is built); not owned.
    char* GetRtf() const { return m_pRtf; }
    const AttrEntry* GetTable() const { return m_pTable; }

private:
    char* m_pRtf = nullptr;
    const AttrEntry* m_pTable;
};

// Weight text in one static buffer that the next call overwrites: "+%d"
// for a positive value with bSigned, " %d" for a negative value, "  %d"
// otherwise.
const char* FormatWeight(int value, BOOL bSigned);

// Cuts the text in place at its first "..." and returns the position of
// the cut, or null when there is none.
char* StripEllipsis(char* text);
