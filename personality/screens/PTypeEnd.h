#pragma once
// CPTypeEnd: the summary of the Personality Type Inventory: the type used
// for the career search, the saved tests and the criteria the type gives.
#include "framework/FormViewEx.h"
#include "personality/screens/TestLister.h"
#include "resources/PersonalityIds.h"

class CPTypeEnd : public CFormViewEx, public CTestLister {
    DECLARE_DYNCREATE(CPTypeEnd)
public:
    static constexpr UINT IDD = IDD_PTYPE_END;

    CPTypeEnd();
    ~CPTypeEnd() override;
};
