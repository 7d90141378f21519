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

// The component's commands (menu 863); each command's prompt is the string
// of the same number.
#define ID_JOURNAL_NEW_ENTRY 32821
#define ID_JOURNAL_REMOVE_ENTRY 32822
#define ID_JOURNAL_NEW_PAGE 32828
#define ID_JOURNAL_SAVE 32830
#define ID_JOURNAL_DELETE_PAGE 32832
#define ID_JOURNAL_SORT_BY_RATING 32838
#define ID_JOURNAL_SORT_BY_ACTIVITY 32839
#define ID_VIEW_JOURNAL_ENTRIES 32846
#define ID_VIEW_JOURNAL_ANALYSIS 32847
#define ID_JOURNAL_OPEN_ENTRY 33090

// The screens and dialogs.
#define IDD_JOURNAL_VIEW 788
#define IDD_JOURNAL_ANALYSIS 799
#define IDD_JOURNAL_ANALYSIS_PAGE 809
#define IDD_JOURNAL_ENTRY 812
#define IDD_JOURNAL_NEW_DATE 792

// Controls more than one screen has: the journal view's anchor and the
// rich-text placeholder of the analysis.
#define IDC_JOURNAL_ANCHOR 807
#define IDC_JOURNAL_TEXT_PLACEHOLDER 999

// The entries screen (dialog 788): the list of the page's entries, the
// three panels framing it, the caption above it, the entry buttons, and
// the marker of the form's far corner (hidden with the anchor).
#define IDC_JOURNAL_LIST 353
#define IDC_JOURNAL_FRAME_OUTER 381
#define IDC_JOURNAL_FRAME_MIDDLE 382
#define IDC_JOURNAL_FRAME_INNER 383
#define IDC_JOURNAL_CAPTION 1075
#define IDC_JOURNAL_NEW_ENTRY 523
#define IDC_JOURNAL_OPEN_ENTRY 728
#define IDC_JOURNAL_REMOVE_ENTRY 726
#define IDC_JOURNAL_END_ANCHOR 806

// The analysis screen (dialog 799): the button that goes on to the
// Attribute Ratings, the place of the property sheet, the panel framing
// the sheet and its caption strip, and the two corner statics.
#define IDC_ANALYSIS_RATE_ATTRIBUTES 987
#define IDC_ANALYSIS_SHEET_PLACE 417
#define IDC_ANALYSIS_PANEL 871
#define IDC_ANALYSIS_ANCHOR 415
#define IDC_ANALYSIS_CORNER 416
// One page of the analysis (dialog 809): the liked, neutral and disliked
// lists, the frames of the outer two, their labels and the pictures beside
// them. The pictures name bitmaps 447 and 448, which the program does not
// have, so they stay empty.
#define IDC_ANALYSIS_POSITIVE 392
#define IDC_ANALYSIS_NEUTRAL 400
#define IDC_ANALYSIS_NEGATIVE 396
#define IDC_ANALYSIS_NEGATIVE_PANEL 403
#define IDC_ANALYSIS_POSITIVE_PANEL 404
#define IDC_ANALYSIS_NEGATIVE_LABEL 510
#define IDC_ANALYSIS_NEUTRAL_LABEL 905
#define IDC_ANALYSIS_POSITIVE_LABEL 904
#define IDC_ANALYSIS_POSITIVE_PICTURE 906
#define IDC_ANALYSIS_NEGATIVE_PICTURE 907
// The pages' tab captions.
#define IDS_ACTIVITIES_ANALYSIS 61218
#define IDS_TRAITS_ANALYSIS 61219
#define IDS_CONTEXTS_ANALYSIS 61220

// The entry dialog (812): the three steps' captions, the description, the
// rating slider with its tick labels (ratings 1 to 5, shown as -2 to 2)
// and its explanation, the three attribute lists with their headings, the
// window the lists' definition pop-ups give the focus to, and the buttons
// that move to the entry before or after.
#define IDC_ENTRY_STEP1 1129
#define IDC_ENTRY_STEP2 1128
#define IDC_ENTRY_STEP3 1127
#define IDC_ENTRY_DESCRIPTION 356
#define IDC_ENTRY_RATING 610
#define IDC_ENTRY_TICK1 908
#define IDC_ENTRY_TICK2 909
#define IDC_ENTRY_TICK3 910
#define IDC_ENTRY_TICK4 911
#define IDC_ENTRY_TICK5 912
#define IDC_ENTRY_RATING_TEXT 366
#define IDC_ENTRY_TRAITS_HEADING 516
#define IDC_ENTRY_ACTIVITIES_HEADING 633
#define IDC_ENTRY_CONTEXTS_HEADING 518
#define IDC_ENTRY_TRAITS 360
#define IDC_ENTRY_ACTIVITIES 357
#define IDC_ENTRY_CONTEXTS 359
#define IDC_ENTRY_POPUP_FOCUS 866
#define IDC_ENTRY_PREV 523
#define IDC_ENTRY_NEXT 637

// The new page's date (792).
#define IDC_NEW_DATE_YEAR 289
#define IDC_NEW_DATE_MONTH 375
#define IDC_NEW_DATE_DAY 374
