#pragma once
// The Personality Type component's resource IDs. Plain #define lines, read
// by the resource compiler as well.

// The frame's document template and menu; its toolbar.
#define IDR_PTYPE_FRAME 862
#define IDR_PTYPE_TOOLBAR 126
#define ID_PTYPE_CLOSE 32776
#define ID_PTYPE_TEST_COMBO 32779

// The introduction screens and their pictures.
#define IDD_INTRO_PTYPE 795
#define IDD_INTRO_PTYPE2 796
#define IDB_PTYPE_CHART 762
#define IDB_PTYPE_PAIRS 761
// Their controls: the texts on the types and the pairs, and the pictures.
#define IDC_INTRO_PTYPE_TYPES 1014
#define IDC_INTRO_PTYPE_PAIRS 1013
#define IDC_INTRO_PTYPE_CHART 1018
#define IDC_INTRO_PTYPE_PAIRS_PICTURE 1017
