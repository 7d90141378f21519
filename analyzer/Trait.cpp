/*
 * Ties a trait to the data shared by its kind: g_TraitTable is attached after loading, and ratings
 * are collected in g_TraitRatings.
 */
#include "analyzer/Trait.h"

#include "analyzer/AttrListSelector.h"
#include "analyzer/AttrRatingArray.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CTrait, CAttribute, 1)

void CTrait::Serialize(CArchive& ar)
{
    CAttribute::Serialize(ar);
    if (ar.IsLoading())
        SetTable(g_TraitTable);
}

void CTrait::Accumulate(int rating) { g_TraitRatings.AddRating(this, rating); }

void CTrait::SelectInList(IAttrListSelector& lists) const
{
    // A trait without a name leaves the lists' selection untouched.
    if (const char* name = GetName())
        lists.SelectTrait(name);
}
