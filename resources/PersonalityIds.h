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

// The type table (dialog 815): its anchor, the 16 type cells, the letters
// round the grid (above the columns, below them, left and right of the
// rows, each from the left or the top), the style names beside it and
// the legend with its two colour swatches.
#define IDC_PTTABLE_ANCHOR 407
#define IDC_PTTABLE_ISTJ 299
#define IDC_PTTABLE_ISFJ 300
#define IDC_PTTABLE_INFJ 301
#define IDC_PTTABLE_INTJ 302
#define IDC_PTTABLE_ISTP 303
#define IDC_PTTABLE_ISFP 304
#define IDC_PTTABLE_INFP 305
#define IDC_PTTABLE_INTP 306
#define IDC_PTTABLE_ENTP 307
#define IDC_PTTABLE_ENTJ 308
#define IDC_PTTABLE_ENFJ 309
#define IDC_PTTABLE_ENFP 310
#define IDC_PTTABLE_ESFJ 311
#define IDC_PTTABLE_ESFP 312
#define IDC_PTTABLE_ESTP 313
#define IDC_PTTABLE_ESTJ 314
#define IDC_PTTABLE_TOP_S1 946
#define IDC_PTTABLE_TOP_S2 947
#define IDC_PTTABLE_TOP_N1 948
#define IDC_PTTABLE_TOP_N2 949
#define IDC_PTTABLE_BOTTOM_T1 955
#define IDC_PTTABLE_BOTTOM_F1 956
#define IDC_PTTABLE_BOTTOM_F2 957
#define IDC_PTTABLE_BOTTOM_T2 954
#define IDC_PTTABLE_LEFT_I1 961
#define IDC_PTTABLE_LEFT_I2 960
#define IDC_PTTABLE_LEFT_E1 959
#define IDC_PTTABLE_LEFT_E2 958
#define IDC_PTTABLE_RIGHT_J1 950
#define IDC_PTTABLE_RIGHT_P1 952
#define IDC_PTTABLE_RIGHT_P2 953
#define IDC_PTTABLE_RIGHT_J2 951
#define IDC_PTTABLE_NAME_E 848
#define IDC_PTTABLE_NAME_I 963
#define IDC_PTTABLE_NAME_S 198
#define IDC_PTTABLE_NAME_N 511
#define IDC_PTTABLE_NAME_T 199
#define IDC_PTTABLE_NAME_F 203
#define IDC_PTTABLE_NAME_J 513
#define IDC_PTTABLE_NAME_P 514
#define IDC_PTTABLE_LEGEND_LIKELY 832
#define IDC_PTTABLE_LEGEND_OTHERS 831
#define IDC_PTTABLE_SWATCH_LIKELY 318
#define IDC_PTTABLE_SWATCH_OTHERS 322

// The type description (dialog 823): per statement its heading, its
// strength field with the field's spin and its text; the Advanced/Basic
// button and the box that makes the type the active one.
#define IDC_TYPEDESC_DOMINANT_HEADING 1034
#define IDC_TYPEDESC_ATTITUDE_HEADING 845
#define IDC_TYPEDESC_AUXILIARY_HEADING 846
#define IDC_TYPEDESC_LIFESTYLE_HEADING 1035
#define IDC_TYPEDESC_DOMINANT_STRENGTH 828
#define IDC_TYPEDESC_DOMINANT_SPIN 829
#define IDC_TYPEDESC_ATTITUDE_STRENGTH 790
#define IDC_TYPEDESC_ATTITUDE_SPIN 785
#define IDC_TYPEDESC_AUXILIARY_STRENGTH 791
#define IDC_TYPEDESC_AUXILIARY_SPIN 786
#define IDC_TYPEDESC_LIFESTYLE_STRENGTH 792
#define IDC_TYPEDESC_LIFESTYLE_SPIN 787
#define IDC_TYPEDESC_DOMINANT_TEXT 825
#define IDC_TYPEDESC_ATTITUDE_TEXT 826
#define IDC_TYPEDESC_AUXILIARY_TEXT 824
#define IDC_TYPEDESC_LIFESTYLE_TEXT 827
#define IDC_TYPEDESC_ADVANCED 931
#define IDC_TYPEDESC_USE_TYPE 1033

// The note on a type with X (dialog 824): the type and the note.
#define IDC_TYPENOTE_TITLE 834
#define IDC_TYPENOTE_TEXT 833

// The results screen (dialog 813): the bar, the two style names and the
// two scores of each pair, the type and the date of the evaluation.
#define IDC_PTRESULTS_BAR_EI 192
#define IDC_PTRESULTS_BAR_JP 193
#define IDC_PTRESULTS_BAR_TF 194
#define IDC_PTRESULTS_BAR_SN 195
#define IDC_PTRESULTS_TYPE 196
#define IDC_PTRESULTS_SCORE_E 197
#define IDC_PTRESULTS_SCORE_S 198
#define IDC_PTRESULTS_SCORE_T 199
#define IDC_PTRESULTS_SCORE_J 200
#define IDC_PTRESULTS_SCORE_I 201
#define IDC_PTRESULTS_SCORE_N 202
#define IDC_PTRESULTS_SCORE_F 203
#define IDC_PTRESULTS_SCORE_P 204
#define IDC_PTRESULTS_DATE 205
#define IDC_PTRESULTS_NAME_E 702
#define IDC_PTRESULTS_NAME_S 703
#define IDC_PTRESULTS_NAME_T 704
#define IDC_PTRESULTS_NAME_J 705
#define IDC_PTRESULTS_NAME_I 706
#define IDC_PTRESULTS_NAME_N 707
#define IDC_PTRESULTS_NAME_F 708
#define IDC_PTRESULTS_NAME_P 709

// The test dialogs and the summary (dialogs 819, 793 and 825): the
// open-test list, the name field, the summary's test and criteria lists
// with their frames, and "Use This Type" with its caption.
#define IDC_PTYPE_OPEN_LIST 297
#define IDC_PTYPE_NAME_EDIT 278
#define IDC_PTYPE_END_TESTS 276
#define IDC_PTYPE_END_CRITERIA 277
#define IDC_PTYPE_END_TESTS_FRAME 635
#define IDC_PTYPE_END_CRITERIA_FRAME 636
#define IDC_PTYPE_USE_TYPE 280
#define IDC_PTYPE_USE_TYPE_CAPTION 941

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
