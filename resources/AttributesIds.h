#pragma once
// The Attribute Ratings component's resource IDs. Plain #define lines, read
// by the resource compiler as well.

// The frame's document template and menu; its toolbar.
#define IDR_ATTRIBUTES_FRAME 865
#define IDR_ATTRIBUTES_TOOLBAR 499
#define ID_ATTRIBUTES_CLOSE 32898
// The frame's own commands: File/Save, the rating screen and the results
// in the View menu, and the Options menu's commands on the rating page
// shown.
#define ID_ATTRIBUTES_SAVE 32896
#define ID_VIEW_ATTRIBUTES_RATE 32905
#define ID_VIEW_ATTRIBUTES_RESULTS 32904
#define ID_ATTRIBUTES_RESET_LISTS 32901
#define ID_ATTRIBUTES_USE_ANALYZER 32902
#define ID_ATTRIBUTES_UNDO_ANALYZER 32903

// The introduction screen and its picture.
#define IDD_INTRO_ATTRIBUTES 807
#define IDB_ATTRIBUTES_SCALE 756
// Its controls: the title and the picture.
#define IDC_INTRO_ATTRIBUTES_TITLE 1010
#define IDC_INTRO_ATTRIBUTES_PICTURE 1009

// The rating pages' pictures between the list columns: toward the two
// positive lists on the left of the pool, toward the two negative lists on
// its right.
#define IDB_RATE_TOWARD_POSITIVE 948
#define IDB_RATE_TOWARD_NEGATIVE 947
// The results screen's background tile (10 x 10), which the Life
// Analyzer's entries list shares.
#define IDB_RESULTS_BACKGROUND 884

// The rating screen: its form (with the placeholder of the property sheet
// and the anchor) and the template of its three pages.
#define IDD_ATTRIBUTES_VIEW 786
#define IDD_RATE_ATTRIBUTES 943
// The form's controls: where the sheet goes and the anchor.
#define IDC_RATE_SHEET_PLACE 712
#define IDC_RATE_ANCHOR 807
// The page's controls besides its five weight lists (IDC_WEIGHT_*): the
// captions over the lists, the pictures between the columns and the Life
// Analyzer button.
#define IDC_RATE_CAPTION_PLUS2 774
#define IDC_RATE_CAPTION_PLUS1 773
#define IDC_RATE_CAPTION_ZERO 775
#define IDC_RATE_CAPTION_MINUS1 776
#define IDC_RATE_CAPTION_MINUS2 777
#define IDC_RATE_TOWARD_POSITIVE 893
#define IDC_RATE_TOWARD_NEGATIVE 894
#define IDC_USE_LIFE_ANALYZER 724
// The three pages' tab captions.
#define IDS_RATE_TRAITS_TAB 61204
#define IDS_RATE_ACTIVITIES_TAB 61205
#define IDS_RATE_CONTEXTS_TAB 61206

// The results screen (the career categories by match) and the summary.
#define IDD_ATTRIBUTES_RESULTS 785
#define IDD_ATTRIBUTES_END 784
// The results screen's controls: its anchor and the control that holds
// the focus while the screen is made (both hidden); the category list, its
// panel and the introduction take the Career Brainstormer's
// IDC_CATEGORY_LIST_PLACE, IDC_CATEGORY_LIST_PANEL and the rich text
// placeholder.
#define IDC_RESULTS_ANCHOR 867
#define IDC_RESULTS_FOCUS 868
// The light green panel the introduction lies on.
#define IDC_RESULTS_INTRO_PANEL 869
// The summary's controls: its anchor (hidden), the panels behind the three
// lists (IDC_ATTR_TRAITS, IDC_ATTR_ACTIVITIES, IDC_ATTR_CONTEXTS) and the
// caption panels above them.
#define IDC_SUMMARY_ANCHOR 1028
#define IDC_SUMMARY_TRAITS_PANEL 742
#define IDC_SUMMARY_ACTIVITIES_PANEL 632
#define IDC_SUMMARY_CONTEXTS_PANEL 511
#define IDC_SUMMARY_TRAITS_CAPTION 516
#define IDC_SUMMARY_ACTIVITIES_CAPTION 633
#define IDC_SUMMARY_CONTEXTS_CAPTION 518
