#pragma once
// CAttributesEnd: the Attribute Ratings' summary, the three rated lists as
// the account holds them.
#include "framework/FormViewEx.h"
#include "resources/AttributesIds.h"

class CAttributesEnd : public CFormViewEx {
    DECLARE_DYNCREATE(CAttributesEnd)
public:
    static constexpr UINT IDD = IDD_ATTRIBUTES_END;

    CAttributesEnd();
};
