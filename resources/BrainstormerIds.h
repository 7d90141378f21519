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

// The career category dialogs: the 16 categories by match, a category's
// attributes and a career's attributes ("How I match"), and the plus and
// minus marks beside the attributes the user weighted (two 10 x 10 marks).
#define IDD_CAREER_CATEGORIES 790
#define IDD_CATEGORY_ATTRIBUTES 791
#define IDD_CAREER_ATTRIBUTES 781
#define IDB_ATTRIBUTE_MARKS 542
// The categories dialog: where the category list goes and the panel
// around it (the explanation takes the rich text placeholder).
#define IDC_CATEGORY_LIST_PLACE 749
#define IDC_CATEGORY_LIST_PANEL 871
// The attribute lists and their caption panels.
#define IDC_ATTR_TRAITS 759
#define IDC_ATTR_ACTIVITIES 760
#define IDC_ATTR_CONTEXTS 628
#define IDC_ATTR_TYPES 629
#define IDC_ATTR_STYLES 630
#define IDC_ATTR_INTERESTS 913
#define IDC_ATTR_TRAITS_CAPTION 798
#define IDC_ATTR_ACTIVITIES_CAPTION 799
#define IDC_ATTR_CONTEXTS_CAPTION 800
#define IDC_ATTR_INTERESTS_CAPTION 801
#define IDC_ATTR_STYLES_CAPTION 796
#define IDC_ATTR_TYPES_CAPTION 797
// The legend lines beside a plus and a minus mark.
#define IDC_ATTR_LEGEND_PLUS 761
#define IDC_ATTR_LEGEND_MINUS 762
// A category's description and the frame around it; a career's category.
#define IDC_CATEGORY_DESCRIPTION 873
#define IDC_CATEGORY_DESCRIPTION_FRAME 874
#define IDC_CAREER_CATEGORY_NAME 818

// The criteria pages' pictures shown in place of a group's weight: the -2
// group eliminates, the +2 group is required (20 x 20).
#define IDB_WEIGHT_ELIMINATES 483
#define IDB_WEIGHT_REQUIRED 484
// The results screen's check buttons: the 13 x 13 check boxes (the pressed
// unchecked one also stands for every disabled state), and the mark of a
// face that leads to its criteria page in advanced mode (10 x 10).
#define IDB_CHECK_UNCHECKED 486
#define IDB_CHECK_CHECKED 487
#define IDB_CHECK_CHECKED_PRESSED 489
#define IDB_CHECK_PRESSED 490
#define IDB_CRITERIA_PAGE_MARK 577
// The criteria tabs' check boxes in their 16 x 16 places (the pressed one of
// a left-out type also stands for a type not yet defined).
#define IDB_TAB_INCLUDED 491
#define IDB_TAB_INCLUDED_PRESSED 492
#define IDB_TAB_EXCLUDED 493
#define IDB_TAB_EXCLUDED_PRESSED 494
// The career list's ratings: three stars side by side (51 x 15), and the
// question mark of the weakest matches (12 x 13).
#define IDB_CAREER_STARS 509
#define IDB_CAREER_QUESTION_MARK 940

// The Occupational Outlook Handbook link: the dialog that changes the
// handbook's base address and its edit, and the crosswalk dialog with its
// O*NET and DOT code lists under their caption panels.
#define IDD_OOH_URL 171
#define IDC_OOH_URL 8014
#define IDD_CROSSWALK 789
#define IDC_CROSSWALK_ONET_LIST 841
#define IDC_CROSSWALK_DOT_LIST 768
#define IDC_CROSSWALK_ONET_CAPTION 943
#define IDC_CROSSWALK_DOT_CAPTION 944

// The results screen: the career list in its panel, the count, the seven
// criteria check buttons under their caption, New Search, Advanced and
// Career Categories with its caption, and the corner markers (the anchor
// top left). The View menu's sort commands.
#define IDD_SEARCH_RESULTS 777
#define IDC_RESULTS_CAREER_LIST 624
#define IDC_RESULTS_LIST_PANEL 903
#define IDC_RESULTS_COUNT 745
#define IDC_RESULTS_RANK_CAPTION 506
#define IDC_RESULTS_CHECK_STYLES 796
#define IDC_RESULTS_CHECK_TYPES 797
#define IDC_RESULTS_CHECK_INTERESTS 801
#define IDC_RESULTS_CHECK_TRAITS 798
#define IDC_RESULTS_CHECK_ACTIVITIES 799
#define IDC_RESULTS_CHECK_CONTEXTS 800
#define IDC_RESULTS_CHECK_FILTER 802
#define IDC_RESULTS_NEW_SEARCH 815
#define IDC_RESULTS_ADVANCED 931
#define IDC_RESULTS_CATEGORIES 869
#define IDC_RESULTS_CATEGORIES_CAPTION 870
#define IDC_RESULTS_CORNER_ANCHOR 696
#define IDC_RESULTS_CORNER_END 697
#define ID_VIEW_SORT_TITLE 32894
#define ID_VIEW_SORT_MATCH 32895
