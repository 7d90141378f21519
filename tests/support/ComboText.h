#pragma once
// The text a combo box shows as selected, as a test compares it.
#include <string>

#include "platform/base/String.h"
#include "platform/ui/controls/ComboBox.h"

// Empty while nothing is selected.
inline std::string SelectedText(CComboBox& combo)
{
    CString text;
    if (combo.GetCurSel() != CB_ERR)
        combo.GetLBText(combo.GetCurSel(), text);
    return text.GetString();
}
