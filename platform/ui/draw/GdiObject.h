#pragma once
// CGdiObject: the common base of pens, brushes, bitmaps, fonts and regions.
// A handle is the address of the object that owns it, so a handle passed
// through the interfaces finds its object again with FromHandle; an object
// that has not been created (or was deleted) has the null handle.
#include "platform/base/Types.h"

struct GdiHandleTag;
using HGDIOBJ = GdiHandleTag*;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HBITMAP = HGDIOBJ;
using HFONT = HGDIOBJ;
using HRGN = HGDIOBJ;

// The stock objects SelectStockObject knows.
enum : int {
    WHITE_BRUSH = 0,
    LTGRAY_BRUSH = 1,
    GRAY_BRUSH = 2,
    DKGRAY_BRUSH = 3,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    HOLLOW_BRUSH = NULL_BRUSH,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
    OEM_FIXED_FONT = 10,
    ANSI_FIXED_FONT = 11,
    ANSI_VAR_FONT = 12,
    SYSTEM_FONT = 13,
    DEVICE_DEFAULT_FONT = 14,
    SYSTEM_FIXED_FONT = 16,
    DEFAULT_GUI_FONT = 17,
};

class CGdiObject {
public:
    enum class Kind { Pen, Brush, Bitmap, Font, Region, Palette };

    virtual ~CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ GetSafeHandle() const { return m_created ? Handle() : nullptr; }
    operator HGDIOBJ() const { return GetSafeHandle(); }
    Kind GetKind() const { return m_kind; }

    // Forgets what the object holds; FALSE when it held nothing.
    BOOL DeleteObject();

    // The object of a handle (null for the null handle).
    static CGdiObject* FromHandle(HGDIOBJ h) { return reinterpret_cast<CGdiObject*>(h); }

    // The shared stock object of that number, null for an unknown number.
    static CGdiObject* GetStockObject(int index);

protected:
    explicit CGdiObject(Kind kind) : m_kind(kind) {}
    void SetCreated(bool created) { m_created = created; }
    bool IsCreated() const { return m_created; }
    // Drops the object's own data; called by DeleteObject.
    virtual void Release() {}

private:
    HGDIOBJ Handle() const { return reinterpret_cast<HGDIOBJ>(const_cast<CGdiObject*>(this)); }

    Kind m_kind;
    bool m_created = false;
};
