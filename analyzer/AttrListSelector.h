#pragma once
// The entry dialog's three attribute lists as the attributes see them:
// each attribute selects its own name in the list of its kind, so the
// dialog need not ask what kind an attribute is.
class IAttrListSelector {
public:
    virtual ~IAttrListSelector() = default;
    // Each selects the first item with that name in its list.
    virtual void SelectActivity(const char* name) = 0;
    virtual void SelectTrait(const char* name) = 0;
    virtual void SelectContext(const char* name) = 0;
};
