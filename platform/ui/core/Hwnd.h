#pragma once
// HWND: the handle of one of the program's windows. Handles are numbers
// handed out by the handle table (HandleMap.h) and never reused while the
// program runs, so a message posted to a window that has gone finds no
// window at all rather than a newcomer with a recycled number.
//
// A handle travels in a message parameter by cast, the way window messages
// carry it: (WPARAM)hWnd, (LPARAM)hWnd and back with (HWND)wParam. NULL and
// 0 convert to the null handle; any other number needs the cast.
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>

class HWND {
public:
    constexpr HWND() = default;
    constexpr HWND(std::nullptr_t) {}
    template <std::integral T>
    constexpr explicit HWND(T value) : m_value(static_cast<std::uintptr_t>(value))
    {
    }

    constexpr explicit operator bool() const { return m_value != 0; }
    constexpr explicit operator std::uintptr_t() const { return m_value; }
    constexpr explicit operator std::intptr_t() const { return static_cast<std::intptr_t>(m_value); }
    constexpr std::uintptr_t Value() const { return m_value; }

    friend constexpr bool operator==(const HWND&, const HWND&) = default;
    friend constexpr std::strong_ordering operator<=>(const HWND&, const HWND&) = default;

private:
    std::uintptr_t m_value = 0;
};

inline std::ostream& operator<<(std::ostream& out, HWND hWnd) { return out << "HWND(" << hWnd.Value() << ")"; }

template <>
struct std::hash<HWND> {
    std::size_t operator()(HWND hWnd) const noexcept { return std::hash<std::uintptr_t>()(hWnd.Value()); }
};
