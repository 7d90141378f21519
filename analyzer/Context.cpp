/*
 * Directs a work context's ratings and list selection to the context array and list.
 */
#include "analyzer/Context.h"

#include "analyzer/AttrListSelector.h"
#include "analyzer/AttrRatingArray.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CContext, CAttribute, 1)

void CContext::Serialize(CArchive& ar)
{
    CAttribute::Serialize(ar);
    if (ar.IsLoading())
        SetTable(g_ContextTable);
}

void CContext::Accumulate(int rating) { g_ContextRatings.AddRating(this, rating); }

void CContext::SelectInList(IAttrListSelector& lists) const
{
    // No table or an unknown id gives a null name, and then nothing is selected.
    if (const char* name = GetName())
        lists.SelectContext(name);
}
