/*
 * Routes an activity's ratings and list selection to the activity array and list.
 */
#include "analyzer/Activity.h"

#include "analyzer/AttrListSelector.h"
#include "analyzer/AttrRatingArray.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CActivity, CAttribute, 1)

void CActivity::Serialize(CArchive& ar)
{
    CAttribute::Serialize(ar);
    // The archive holds only the id, so the name can be found only once the table is set.
    if (ar.IsLoading())
        SetTable(g_ActivityTable);
}

void CActivity::Accumulate(int rating) { g_ActivityRatings.AddRating(this, rating); }

void CActivity::SelectInList(IAttrListSelector& lists) const
{
    if (const char* name = GetName())
        lists.SelectActivity(name);
}
