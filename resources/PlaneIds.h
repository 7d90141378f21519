#pragma once
// The Plane Flight component's resource IDs. Plain #define lines, read by
// the resource compiler as well.

// The frame's document template and menu; its toolbar.
#define IDR_PLANE_FRAME 864
#define IDR_PLANE_TOOLBAR 240
#define ID_PLANE_CLOSE 32850
#define ID_PLANE_READ_ALL 32851

// The introduction screens and their pictures.
#define IDD_INTRO_PLANE 801
#define IDD_INTRO_PLANE_MAGS 800
#define IDD_INTRO_PLANE_SEATS 794
#define IDB_PLANE_INTRO 754
#define IDB_PLANE_MAGS 767
#define IDB_PLANE_SEATS 768
