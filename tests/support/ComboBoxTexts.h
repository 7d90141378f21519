#pragma once
// The items of a combo box's list, first to last, for the screens' tests
// to compare.
#include <string>
#include <vector>

#include "platform/ui/controls/ComboBox.h"

inline std::vector<std::string> ComboBoxTexts(const CComboBox& combo)
{
    std::vector<std::string> items;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString text;
        combo.GetLBText(i, text);
        items.emplace_back(text.GetString());
    }
    return items;
}
