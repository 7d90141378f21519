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

// The component's commands (menu 862, toolbar 126); each command's prompt
// is the string of the same number.
#define ID_PTYPE_SAVE 32782
#define ID_PTYPE_FIND_UNANSWERED 32783
#define ID_PTYPE_ERASE_ALL 32784
#define ID_VIEW_PTYPE_RESULTS 32796
#define ID_VIEW_PTYPE_QUESTIONS 32797
#define ID_PTYPE_NEW 32798
#define ID_PTYPE_OPEN 32799
#define ID_PTYPE_DELETE 32800
#define ID_PTYPE_RENAME 32802
#define ID_VIEW_PTYPE_TABLE 32805
#define ID_PTYPE_SAVE_ANSWERS 32879

// The screens and dialogs.
#define IDD_PTYPE_QUESTIONS 814
#define IDD_PTYPE_RESULTS 813
#define IDD_PTYPE_TABLE 815
#define IDD_PTYPE_END 825
#define IDD_PTYPE_OPEN_TEST 819
#define IDD_PTYPE_TEST_NAME 793
#define IDD_PTYPE_DESCRIPTION 823
#define IDD_PTYPE_NOTE 824

// Controls more than one screen has: the anchor of the results and the
// summary, the rich-text placeholder of the question screen and the
// summary, and the header panels over the test lists.
#define IDC_PTYPE_ANCHOR 807
#define IDC_PTYPE_TEXT_PLACEHOLDER 999
#define IDC_PTYPE_HEADER_TYPE 637
#define IDC_PTYPE_HEADER_NAME 640
#define IDC_PTYPE_HEADER_DATE 638

// Pictures: the answer scale in its six states (unanswered, then the five
// positions from answer A to answer B) and the Page Down button.
#define IDB_PTYPE_SCALE_STRONG_A 404
#define IDB_PTYPE_SCALE_NONE 406
#define IDB_PTYPE_SCALE_SLIGHT_A 407
#define IDB_PTYPE_SCALE_EQUAL 408
#define IDB_PTYPE_SCALE_SLIGHT_B 409
#define IDB_PTYPE_SCALE_STRONG_B 410
#define IDB_PTYPE_PAGE_DOWN 912
// The results' bars, towards the second style of a pair and towards the
// first.
#define IDB_PTYPE_BAR_SECOND 137
#define IDB_PTYPE_BAR_FIRST 139
// The type table's letters and style names.
#define IDB_PTYPE_NAME_E 651
#define IDB_PTYPE_NAME_F 652
#define IDB_PTYPE_NAME_I 653
#define IDB_PTYPE_NAME_N 654
#define IDB_PTYPE_NAME_J 655
#define IDB_PTYPE_NAME_S 656
#define IDB_PTYPE_NAME_T 657
#define IDB_PTYPE_NAME_P 658
#define IDB_PTYPE_LETTER_E 662
#define IDB_PTYPE_LETTER_F 663
#define IDB_PTYPE_LETTER_I 664
#define IDB_PTYPE_LETTER_J 665
#define IDB_PTYPE_LETTER_N 666
#define IDB_PTYPE_LETTER_P 667
#define IDB_PTYPE_LETTER_T 668
#define IDB_PTYPE_LETTER_S 669

// The question screen (dialog 814): the Page Down and "Done !" buttons, the
// legend (the scale picture, its captions, the bracket and the example
// question); the instruction text goes over IDC_PTYPE_TEXT_PLACEHOLDER.
#define IDC_PTYPE_PAGE_DOWN 1131
#define IDC_PTYPE_DONE 803
#define IDC_PTYPE_LEGEND_SCALE 895
#define IDC_PTYPE_LEGEND_ANSWER_A 896
#define IDC_PTYPE_LEGEND_ANSWER_B 897
#define IDC_PTYPE_LEGEND_STRONG_A 898
#define IDC_PTYPE_LEGEND_SLIGHT_A 899
#define IDC_PTYPE_LEGEND_EQUAL 900
#define IDC_PTYPE_LEGEND_SLIGHT_B 901
#define IDC_PTYPE_LEGEND_STRONG_B 902
#define IDC_PTYPE_LEGEND_PREFERENCE 873
#define IDC_PTYPE_LEGEND_BRACKET 512
#define IDC_PTYPE_LEGEND_EXAMPLE 508
