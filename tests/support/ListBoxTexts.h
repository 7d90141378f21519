#pragma once
// The lines of a list box, first to last, for the screens' tests to compare.
#include <string>
#include <vector>

#include "platform/ui/controls/ListBox.h"

inline std::vector<std::string> ListBoxTexts(CListBox* list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list->GetCount(); ++i) {
        CString text;
        list->GetText(i, text);
        lines.emplace_back(text.GetString());
    }
    return lines;
}
