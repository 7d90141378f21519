#pragma once
// The Plane Flight's pictures, and the cursors of its rack and seat screens,
// which are made from four of those pictures and keep their numbers.
#include "platform/base/Types.h"
#include "resources/PlaneIds.h"

// Over a passenger (whose details a click shows).
constexpr UINT IDC_PLANE_PASSENGER = IDB_CURSOR_PASSENGER;
// Over a vacant seat (a click opens its conversation).
constexpr UINT IDC_PLANE_SEAT = IDB_CURSOR_SEAT;
// While a magazine or a number is dragged, and over a number that can be.
constexpr UINT IDC_PLANE_DRAG = IDB_CURSOR_DRAG;
// Over the seat whose conversation is open.
constexpr UINT IDC_PLANE_LISTENING = IDB_CURSOR_LISTENING;

// Registers the pictures, then the four cursors from them.
void RegisterPlaneArtwork();
