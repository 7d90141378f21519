#pragma once
// Numbers as the program's files, archives, bitmaps and resources store
// them: little-endian, read from and written to bytes.
#include <cstddef>
#include <type_traits>

#include "platform/base/Types.h"

// The number of type T in the sizeof(T) bytes at p.
template <typename T>
T GetLittleEndian(const BYTE* p)
{
    using U = std::make_unsigned_t<T>;
    U u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        u = static_cast<U>(u | (static_cast<U>(p[i]) << (8 * i)));
    return static_cast<T>(u);
}

// Writes v into the sizeof(T) bytes at p.
template <typename T>
void PutLittleEndian(BYTE* p, T v)
{
    const auto u = static_cast<std::make_unsigned_t<T>>(v);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        p[i] = static_cast<BYTE>(u >> (8 * i));
}
