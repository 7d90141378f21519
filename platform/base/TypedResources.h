#pragma once
// Resources of a named type that neither the resource tables nor the
// bitmap tables hold, such as sound data (type "WAVE"): bytes with a
// number and a type. Tables are registered like the bitmap tables, before
// anything looks a resource up, and searched in registration order.
// Not thread-safe: register at start-up.
#include <cstddef>

#include "platform/base/Types.h"

struct TypedResource {
    UINT id;
    const char* type;   // compared without regard to case
    const BYTE* data;
    std::size_t size;
};

class CTypedResources {
public:
    // The table stays the caller's and must outlive its registration.
    // Registering the same table twice registers it once.
    static void Register(const TypedResource* table, int count);
    static void Unregister(const TypedResource* table);
};

// The resource of that number and type; null when none is registered.
const TypedResource* FindTypedResource(UINT id, const char* type);
