#pragma once
// The program's bitmap resources: packed device-independent bitmaps as a
// bitmap resource holds them (a BITMAPINFOHEADER, the colour table, the
// pixels; no file header), each with a number and an optional name. The
// picture compiler (tools/vxpic) turns each picture list into a constant
// table and a function that registers it; the start-up calls those
// functions once, before anything loads a bitmap (registration by explicit
// call, for the same reason as the resource modules: an unreferenced object
// file of a static library is never linked).
//
// Lookups search the tables in registration order; the first holding the
// number or name wins. Not thread-safe: register at start-up.
#include <cstddef>

#include "platform/base/Types.h"

struct BitmapResource {
    UINT id;
    const char* name;   // may be null: the bitmap is found by number only
    const BYTE* data;   // the packed DIB
    std::size_t size;
};

class CBitmapResources {
public:
    // The table stays the caller's and must outlive its registration.
    // Registering the same table twice registers it once.
    static void Register(const BitmapResource* table, int count);
    static void Unregister(const BitmapResource* table);
};

// The bitmap of that number; null when none is registered.
const BitmapResource* FindBitmapResource(UINT id);
// The bitmap of that name, letters compared without regard to case; a name
// "#123" means the bitmap numbered 123. Null when none (or name is null).
const BitmapResource* FindBitmapResource(const char* name);
