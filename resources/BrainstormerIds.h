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

// The frame's commands, beside Close and the shared ones.
#define ID_SEARCH_SAVE 32866
#define ID_VIEW_SORT_TITLE 32894
#define ID_VIEW_SORT_MATCH 32895
#define ID_VIEW_SUGGESTED_CAREERS 32881
#define ID_VIEW_CAREER_CRITERIA 32880
#define ID_SEARCH_AGAIN 3
#define ID_HELP_CHANGE_OOH_URL 33096
// The filter page: its template and tab caption, its controls, and the
// help topic of its syntax help.
#define IDD_SEARCH_FILTER 817
#define IDS_SEARCH_FILTER_CAPTION 61217
#define IDC_FILTER_SEARCH_TITLE 885
#define IDC_FILTER_SEARCH_DESCRIPTION 886
#define IDC_FILTER_SEARCH_CROSSWALKS 887
#define IDC_FILTER_TEXT 819
#define IDC_FILTER_SYNTAX_HELP 888
#define IDC_FILTER_EARNINGS_HEADING 1065
#define IDC_FILTER_EARNINGS 875
#define IDC_FILTER_OPENINGS_HEADING 1066
#define IDC_FILTER_OPENINGS 880
#define IDC_FILTER_PART_TIME_HEADING 1064
#define IDC_FILTER_PART_TIME 852
#define IDC_FILTER_SELF_EMPLOYED_HEADING 1067
#define IDC_FILTER_SELF_EMPLOYED 851
#define IDC_FILTER_UNEMPLOYMENT_HEADING 1068
#define IDC_FILTER_UNEMPLOYMENT 853
#define IDC_FILTER_EDUCATION_HEADING 1069
#define IDC_FILTER_EDUCATION 849
#define IDC_FILTER_RESET 772
#define IDC_FILTER_RESET_NOTE 892
#define IDC_FILTER_NEW_SEARCH 815
#define IDC_FILTER_TITLE 891
#define HELP_ID_SEARCH_SYNTAX 163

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

// The career description: the description text, the personality
// descriptors, the occupational characteristics and the employment outlook
// (each value beside its caption panel, under one of three group boxes),
// and its buttons.
#define IDD_CAREER_INFO 783
#define IDC_CAREER_DESCRIPTION 732
#define IDC_CAREER_PERSONALITY_GROUP 863
#define IDC_CAREER_OCCUPATION_GROUP 862
#define IDC_CAREER_OUTLOOK_GROUP 864
#define IDC_CAREER_TYPE_CAPTION 509
#define IDC_CAREER_TYPE_LETTERS 843
#define IDC_CAREER_CODE_CAPTION 510
#define IDC_CAREER_CODE_LETTERS 842
#define IDC_CAREER_EDUCATION_CAPTION 518
#define IDC_CAREER_EDUCATION 849
#define IDC_CAREER_EARNINGS_CAPTION 519
#define IDC_CAREER_EARNINGS 850
#define IDC_CAREER_SELF_EMPLOYED_CAPTION 511
#define IDC_CAREER_SELF_EMPLOYED 851
#define IDC_CAREER_PART_TIME_CAPTION 512
#define IDC_CAREER_PART_TIME 852
#define IDC_CAREER_UNEMPLOYMENT_CAPTION 513
#define IDC_CAREER_UNEMPLOYMENT 853
#define IDC_CAREER_OPENINGS_CAPTION 516
#define IDC_CAREER_OPENINGS 856
#define IDC_CAREER_CHANGE_CAPTION 517
#define IDC_CAREER_GROWTH 854
#define IDC_CAREER_GROWTH_PERCENT 855
#define IDC_CAREER_PRINT 926
#define IDC_CAREER_CROSSWALKS 840
#define IDC_CAREER_HOW_I_MATCH 841
#define IDC_CAREER_PREVIOUS 835
#define IDC_CAREER_NEXT 836
#define IDC_CAREER_MORE_INFO 1133

// The results screen: the career list in its panel, the count, the seven
// criteria check buttons under their caption, New Search, Advanced and
// Career Categories with its caption, and the corner markers (the anchor
// top left).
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
