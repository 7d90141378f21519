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

// The criteria screen: the view's form with the place of its property
// sheet, and the page of each criteria type.
#define IDD_SEARCH_VIEW 818
#define IDC_SEARCH_SHEET_PLACE 522
#define IDC_SEARCH_VIEW_ANCHOR 525
#define IDD_SEARCH_PAGE 779
// The page's controls: the results of the exercise behind the type, the
// weight of each group (a label, or an edit with its spin button), the
// pictures shown for a required or eliminating group, and the buttons.
#define IDC_SEARCH_PAGE_TITLE 891
#define IDC_SEARCH_RESULTS_PANEL 819
#define IDC_SEARCH_RESULTS_LABEL 821
#define IDC_SEARCH_RESULTS_TEXT 823
#define IDC_SEARCH_RESULTS_LIST 820
#define IDC_SEARCH_LABEL_PLUS2 692
#define IDC_SEARCH_LABEL_PLUS1 693
#define IDC_SEARCH_LABEL_MINUS1 691
#define IDC_SEARCH_LABEL_MINUS2 690
#define IDC_SEARCH_EDIT_PLUS2 789
#define IDC_SEARCH_EDIT_PLUS1 788
#define IDC_SEARCH_EDIT_MINUS1 790
#define IDC_SEARCH_EDIT_MINUS2 791
#define IDC_SEARCH_SPIN_PLUS2 784
#define IDC_SEARCH_SPIN_PLUS1 785
#define IDC_SEARCH_SPIN_MINUS1 786
#define IDC_SEARCH_SPIN_MINUS2 787
#define IDC_SEARCH_REQUIRED_PICTURE 793
#define IDC_SEARCH_ELIMINATING_PICTURE 792
#define IDC_SEARCH_REQUIRE_TOP 782
#define IDC_SEARCH_ELIMINATE_BOTTOM 783
#define IDC_SEARCH_ADVANCED 931
#define IDC_SEARCH_RESET_CRITERIA 772
#define IDC_SEARCH_OPEN_TEST 523
#define IDC_SEARCH_NEW_SEARCH 815
// The tabs' captions; "XXX" keeps room for each tab's check box.
#define IDS_SEARCH_TAB_ACTIVITIES 61207
#define IDS_SEARCH_TAB_TRAITS 61208
#define IDS_SEARCH_TAB_CONTEXTS 61209
#define IDS_SEARCH_TAB_INTERESTS 61210
#define IDS_SEARCH_TAB_PTYPE 61214
#define IDS_SEARCH_TAB_OPCODE 61215
#define IDS_SEARCH_TAB_FILTER 61217
// View, Suggested Careers: the results screen.
#define ID_VIEW_SEARCH_RESULTS 32881
