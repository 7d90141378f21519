#pragma once
// The Career Brainstormer component's resource IDs. Plain #define lines,
// read by the resource compiler as well.

// The frame's document template, menu and toolbar share one number.
#define IDR_SEARCH_FRAME 206
#define ID_SEARCH_CLOSE 32813

// The introduction screens and their pictures.
#define IDD_INTRO_SEARCH 797
#define IDD_INTRO_SEARCH2 798
#define IDB_SEARCH_BAR 850
#define IDB_SEARCH_SYMBOLS 874
// The second screen's controls: the texts on the groups and on finding
// careers, the pictures and the panel behind them.
#define IDC_INTRO_SEARCH_GROUPS 1001
#define IDC_INTRO_SEARCH_FIND 1000
#define IDC_INTRO_SEARCH_BAR 1030
#define IDC_INTRO_SEARCH_SYMBOLS 1072
#define IDC_INTRO_SEARCH_BACK 1031
