#pragma once
// The application shell's resource IDs: its dialogs and messages and the
// main screen. Plain #define lines, read by the resource compiler as well.

// Dialogs.
#define IDD_WELCOME_MSG 955
#define IDD_ADMIN 956
#define IDD_WELCOME_ADMIN 957
#define IDD_USER_STATS 868
#define IDD_ABOUT 787
#define IDD_PRODUCT_SUPPORT 855
#define IDD_USER_LOGIN 811
#define IDD_FIND_USER 866
#define IDD_BKGND_VIEW 782

// Messages.
#define IDS_USER_STATS_ERROR 8681
#define IDS_LOAD_TEMPLATE_QUESTION 9571

// The login (and modify-user) dialog's controls.
#define IDC_LOGIN_NAME 230
#define IDC_LOGIN_PASSWORD 231
#define IDC_LOGIN_INSTRUCTION 249
#define IDC_LOGIN_LABEL 805
#define IDC_LOGIN_PROMPT 1076
#define IDC_LOGIN_FIND_USER 1071
#define IDC_LOGIN_LOGO 1123
// Find User Login Name.
#define IDC_FIND_USER_LIST 238
// The welcome message and its administration.
#define IDC_WELCOME_HEADING 1145
#define IDC_WELCOME_TEXT 1149
#define IDC_WELCOME_DISPLAY 1139
#define IDC_WELCOME_HEADING_EDIT 1140
#define IDC_WELCOME_TEXT_EDIT 1141
#define IDC_WELCOME_PREVIEW 1133
#define IDC_WELCOME_LOAD_TEMPLATE 1153
// The administrator's dialog.
#define IDC_ADMIN_WELCOME_PANEL 506
#define IDC_ADMIN_STATS_PANEL 507
#define IDC_ADMIN_SEPARATOR 508
#define IDC_ADMIN_SET_WELCOME 1133
#define IDC_ADMIN_SHOW_STATS 1142
// User statistics: the year, its total, the twelve months in a row from
// September, the labels and the count of all users.
#define IDC_STATS_YEAR 1038
#define IDC_STATS_YEAR_TOTAL 1039
#define IDC_STATS_SEPTEMBER 1040
#define IDC_STATS_OCTOBER 1041
#define IDC_STATS_NOVEMBER 1042
#define IDC_STATS_DECEMBER 1043
#define IDC_STATS_JANUARY 1044
#define IDC_STATS_FEBRUARY 1045
#define IDC_STATS_MARCH 1046
#define IDC_STATS_APRIL 1047
#define IDC_STATS_MAY 1048
#define IDC_STATS_JUNE 1049
#define IDC_STATS_JULY 1050
#define IDC_STATS_AUGUST 1051
#define IDC_STATS_YEAR_PANEL 1055
#define IDC_STATS_YEAR_LABEL 1056
#define IDC_STATS_ALL_USERS 1057
// About and Product Support.
#define IDC_ABOUT_PROGRAM_VERSION 1066
#define IDC_ABOUT_USERDB_VERSION 1068
#define IDC_ABOUT_CAREERDB_VERSION 1070
#define IDC_ABOUT_LEGAL 1122
#define IDC_ABOUT_LOGO 1123
#define IDC_SUPPORT_LOGO 1123

// The main screen: the component buttons, the corner placeholders that fix
// the view's extent and the labels over the buttons.
#define IDC_BKGND_PLANE 232
#define IDC_BKGND_PTYPE 418
#define IDC_BKGND_ANALYZER 817
#define IDC_BKGND_SEARCH 244
#define IDC_BKGND_ATTRIBUTES 243
#define IDC_BKGND_TOP_LEFT 735
#define IDC_BKGND_BOTTOM_RIGHT 736
#define IDC_BKGND_HEADING 508
#define IDC_BKGND_PLANE_LABEL 509
#define IDC_BKGND_PTYPE_LABEL 510
#define IDC_BKGND_ATTRIBUTES_LABEL 511
#define IDC_BKGND_ANALYZER_LABEL 507
#define IDC_BKGND_SEARCH_LABEL 506

// The main screen's pictures: the component buttons' (found by name, their
// caption plus "U"), the Personality Type button's portrait and the status
// boxes.
#define IDB_PLANE_IMAGE 7820
#define IDB_PTYPE_IMAGE 7821
#define IDB_ANALYZER_IMAGE 7822
#define IDB_SEARCH_IMAGE 7823
#define IDB_ATTRIBUTE_IMAGE 7824
#define IDB_PTYPE_PORTRAIT 745
#define IDB_BOX_CHECKED 495
#define IDB_BOX_EMPTY 496
