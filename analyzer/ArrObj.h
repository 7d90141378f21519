#pragma once
// CArrObj: the base of the objects an entry keeps in its attribute array.
// It has no data of its own; its defaults say "no name" and do nothing.
#include "platform/base/Object.h"

class CArrObj : public CObject {
    DECLARE_DYNAMIC(CArrObj)
public:
    CArrObj() = default;
    ~CArrObj() override = default;
    CArrObj(const CArrObj&) = delete;
    CArrObj& operator=(const CArrObj&) = delete;

    // Writes and reads nothing.
    void Serialize(CArchive& ar) override;
    virtual const char* GetName() const;   // null
    virtual int GetIndex() const;          // 12
    virtual void Accumulate(int rating);   // nothing

    // Loading: set when a parent takes the object into its array. An
    // object that a file names twice (a back-reference of the archive)
    // would otherwise end up with two owners.
    bool IsOwned() const { return m_bOwned; }
    void SetOwned() { m_bOwned = true; }

private:
    bool m_bOwned = false;
};
