#pragma once
// The Life Analyzer component's resource IDs. Plain #define lines, read by
// the resource compiler as well.

// The frame's document template and menu; its toolbar with the date boxes
// and the list paging buttons.
#define IDR_JOURNAL_FRAME 863
#define IDR_JOURNAL_TOOLBAR 212
#define ID_JOURNAL_CLOSE 32815
#define IDC_JOURNAL_MONTH 162
#define IDC_JOURNAL_DAY 161
#define IDC_JOURNAL_YEAR 155
#define ID_JOURNAL_PREV_LIST 32840
#define ID_JOURNAL_NEXT_LIST 32841
// The paging buttons' pictures: up, pressed, disabled.
#define IDB_PREV_LIST_UP 550
#define IDB_PREV_LIST_DOWN 554
#define IDB_PREV_LIST_DISABLED 553
#define IDB_NEXT_LIST_UP 551
#define IDB_NEXT_LIST_DOWN 555
#define IDB_NEXT_LIST_DISABLED 552

// The introduction screen.
#define IDD_INTRO_JOURNAL 802
