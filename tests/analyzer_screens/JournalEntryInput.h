#pragma once
// The journal entry dialog worked as a user works it: attributes picked
// with clicks on their lines, the rating slider's thumb dragged.
#include <gtest/gtest.h>

#include <vector>

#include "analyzer/screens/JournalEntryDlg.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/SliderCtrl.h"
#include "platform/ui/harness/TestHarness.h"

namespace journal_entry_input {

// A click on each named line, scrolled into view first.
inline void Pick(CListBox& list, const std::vector<const char*>& names)
{
    for (const char* name : names) {
        const int index = list.FindStringExact(-1, name);
        ASSERT_GE(index, 0) << name;
        list.SetTopIndex(index);
        CRect line;
        list.GetItemRect(index, &line);
        harness::Click(&list, line.CenterPoint());
    }
}

inline void DragSlider(CJournalEntryDlg& dlg, int rating)
{
    CSliderCtrl& slider = dlg.GetRatingSlider();
    const CPoint from = slider.GetThumbRect().CenterPoint();
    harness::Drag(&slider, from, CPoint(slider.PositionToX(rating), from.y));
    EXPECT_EQ(slider.GetPos(), rating);
}

}   // namespace journal_entry_input
