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
