#pragma once
// The Plane Flight component's resource IDs. Plain #define lines, read by
// the resource compiler as well.

// The frame's document template and menu; its toolbar.
#define IDR_PLANE_FRAME 864
#define IDR_PLANE_TOOLBAR 240
#define ID_PLANE_CLOSE 32850
// Options/Show All Conversations; the toolbar's Read All Conversations.
#define ID_PLANE_READ_ALL 32851
#define ID_PLANE_SAVE 32859
#define ID_PLANE_STOP_TALK 32870
// The View menu's working screens.
#define ID_VIEW_PLANE_RACK 32863
#define ID_VIEW_PLANE_SEATS 32864
#define ID_VIEW_PLANE_RESULTS 32869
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

// The working screens: the magazine rack, the seats, the results and the
// summary; the control at the top-left corner of each.
#define IDD_MAG_CHOICE 804
#define IDD_SEAT_CHOICE 810
#define IDD_PLANE_RESULTS 803
#define IDD_PLANE_END 805
#define IDC_PLANE_ANCHOR 807
