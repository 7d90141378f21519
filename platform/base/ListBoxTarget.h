#pragma once
// What model code needs of a list box: the attribute tables fill lists
// without knowing the control behind them (the screens' list boxes
// implement this; tests use a plain vector).
#include "platform/base/String.h"

class IListBoxTarget {
public:
    virtual ~IListBoxTarget() = default;
    virtual void ResetContent() = 0;
    virtual int AddString(const char* text) = 0;                 // index of the new line
    virtual int InsertString(int index, const char* text) = 0;   // index -1 appends
    virtual int GetCount() const = 0;
    virtual CString GetText(int index) const = 0;
};
