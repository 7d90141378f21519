#pragma once
// The Plane Flight component's resource IDs. Plain #define lines, read by
// the resource compiler as well.

// The frame's document template and menu; its toolbar.
#define IDR_PLANE_FRAME 864
#define IDR_PLANE_TOOLBAR 240
#define ID_PLANE_CLOSE 32850
#define ID_PLANE_READ_ALL 32851
// The Read All button's pictures: up, pressed, disabled.
#define IDB_READ_ALL_UP 565
#define IDB_READ_ALL_DOWN 566
#define IDB_READ_ALL_DISABLED 570

// The introduction screens and their pictures.
#define IDD_INTRO_PLANE 801
#define IDD_INTRO_PLANE_MAGS 800
#define IDD_INTRO_PLANE_SEATS 794
#define IDB_PLANE_INTRO 754
#define IDB_PLANE_MAGS 767
#define IDB_PLANE_SEATS 768
// Their controls: the titles and pictures.
#define IDC_INTRO_PLANE_TITLE 1005
#define IDC_INTRO_PLANE_PICTURE 1006
#define IDC_INTRO_PLANE_MAGS_TITLE 1000
#define IDC_INTRO_PLANE_MAGS_PICTURE 998
#define IDC_INTRO_PLANE_SEATS_TITLE 1003
#define IDC_INTRO_PLANE_SEATS_PICTURE 1004
