#pragma once
// CExactComboBox: a combo box that finds its items by their exact text,
// letter case included (the plain combo box's exact search ignores case).
#include "platform/ui/controls/ComboBox.h"

class CExactComboBox : public CComboBox {
public:
    CExactComboBox() = default;

    // The first item after nIndexStart (-1: from the top, going round)
    // whose text equals text exactly, case included; CB_ERR when none.
    int FindStringExact(int nIndexStart, const char* text) const;
    // Selects what FindStringExact finds; its index, or CB_ERR and no
    // change.
    int SelectStringExact(int nIndexStart, const char* text);
};
