/*
 * Narrows the platform's case-blind exact search to a case-sensitive one by stepping through its
 * matches until one compares equal.
 */
#include "framework/ExactComboBox.h"

#include <cstring>

int CExactComboBox::FindStringExact(int nIndexStart, const char* text) const
{
    const char* wanted = text ? text : "";
    const int first = CComboBox::FindStringExact(nIndexStart, wanted);
    int hit = first;
    while (hit != CB_ERR) {
        // Items are read as the platform's fixed buffer holds them: the
        // first 31 characters.
        CString item;
        GetLBText(hit, item);
        if (std::strcmp(item.Left(31).GetString(), wanted) == 0)
            return hit;
        hit = CComboBox::FindStringExact(hit, wanted);
        // The base search goes round, so getting the first match back means that every candidate
        // was tried; otherwise the loop would never end.
        if (hit == first)
            break;
    }
    return CB_ERR;
}

int CExactComboBox::SelectStringExact(int nIndexStart, const char* text)
{
    const int index = FindStringExact(nIndexStart, text);
    if (index != CB_ERR)
        SetCurSel(index);
    return index;
}
