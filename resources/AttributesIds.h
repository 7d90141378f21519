#pragma once
// The Attribute Ratings component's resource IDs. Plain #define lines, read
// by the resource compiler as well.

// The frame's document template and menu; its toolbar.
#define IDR_ATTRIBUTES_FRAME 865
#define IDR_ATTRIBUTES_TOOLBAR 499
#define ID_ATTRIBUTES_CLOSE 32898

// The introduction screen and its picture.
#define IDD_INTRO_ATTRIBUTES 807
#define IDB_ATTRIBUTES_SCALE 756
// Its controls: the title and the picture.
#define IDC_INTRO_ATTRIBUTES_TITLE 1010
#define IDC_INTRO_ATTRIBUTES_PICTURE 1009
