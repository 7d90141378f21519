#pragma once
// CPTTable: the type table, the 16 personality types as a four-by-four
// grid with the types the current test makes possible marked.
#include "framework/FormViewEx.h"
#include "resources/PersonalityIds.h"

class CPTTable : public CFormViewEx {
    DECLARE_DYNCREATE(CPTTable)
public:
    static constexpr UINT IDD = IDD_PTYPE_TABLE;

    CPTTable();
    ~CPTTable() override;

    // Closes every type description opened from here; a description whose
    // box is checked makes its type the active one as it closes.
    void CloseDescriptions();
};
