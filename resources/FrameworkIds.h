#pragma once
// The program's own window messages and the resource IDs that every
// component's menu and toolbar share. The numbers are fixed: frames, views
// and controls of different components agree on them, and the menu and
// toolbar resources carry the command IDs (a command's prompt is the string
// resource of the same number). The IDs are plain #define lines because the
// resource compiler reads them too (resources/README.md); the messages are
// the code's alone.
#include "platform/ui/core/Messages.h"

// Own window messages, numbered upwards from WM_APP. "Send" waits for the
// answer, "Post" does not; a handler whose answer is not named returns 0.
// The numbers left out (WM_APP + 8, 9, 11, 14, 17-19, 22-24, 27, 29) are
// not used.

// Send, main frame to every form view on a palette change (to the active
// view only when the palette is requested anew). wParam: the window of the
// view that realizes its palette in the foreground.
constexpr UINT WM_REALIZE_PALETTE = WM_APP + 1;
// Send, main frame's close-all to each component frame. Answer: non-zero
// when the frame agreed and closed itself, 0 when it refused.
constexpr UINT WM_CLOSE_FRAME = WM_APP + 2;
// Post, tip guide to its form view: show the current tip. wParam, lParam:
// the click point in screen coordinates (pick mode), else 0, 0.
constexpr UINT WM_SHOW_TIP = WM_APP + 3;
// Post, tip guide or criteria page to the form view: start the tour again
// from the first tip, unless the guide is active.
constexpr UINT WM_RESTART_TIP_GUIDE = WM_APP + 4;
// Post, rich text control to its parent after a vertical scroll (0, 0);
// Send, reorder list box to its parent after a drag moved an item
// (wParam: the list box object).
constexpr UINT WM_CONTENT_CHANGED = WM_APP + 5;
// Background frame: show the main-screen view. Nothing sends it.
constexpr UINT WM_SHOW_BKGND_VIEW = WM_APP + 6;
// Post, Life Analyzer frame to the main-screen view: open the Attribute
// Ratings component on its first page.
constexpr UINT WM_OPEN_ATTRIBUTES = WM_APP + 7;
// The components' base messages (their launchers keep them and only test
// them for non-zero); never sent, answered with 0.
constexpr UINT WM_PTYPE_BASE = WM_APP + 10;
constexpr UINT WM_SEARCH_BASE = WM_APP + 15;
constexpr UINT WM_JOURNAL_BASE = WM_APP + 20;
constexpr UINT WM_ATTRIBUTES_BASE = WM_APP + 25;
constexpr UINT WM_PLANE_BASE = WM_APP + 30;
// Post, Personality Type results view to its frame: show the questions
// that scored for a style. wParam: style index 0..7 (E I S N T F J P).
constexpr UINT WM_PTYPE_SHOW_STYLE = WM_APP + 12;
// Send, question row to the Personality Type frame: an answer was clicked.
constexpr UINT WM_PTYPE_MODIFIED = WM_APP + 13;
// Post, Career Brainstormer results view to its frame: switch to a
// criteria page. wParam: criteria type 0..6.
constexpr UINT WM_SEARCH_SHOW_PAGE = WM_APP + 16;
// Post, Life Analyzer analysis view ("Rate Attributes Now") to its frame.
constexpr UINT WM_JOURNAL_RATE_ATTRIBUTES = WM_APP + 21;
// Property sheet base: answered with 0. Nothing sends it.
constexpr UINT WM_PROPSHEET_RESERVED = WM_APP + 26;
// Post, Personality Type question view ("Done !") to its frame: evaluate.
constexpr UINT WM_PTYPE_EVALUATE = WM_APP + 28;

// Shared command IDs.
#define ID_HELP_TIPS 32974
#define ID_VIEW_PREV_SCREEN 32983
#define ID_VIEW_NEXT_SCREEN 32984
#define ID_VIEW_INTRO 32994   // no menu entry, no handler
#define ID_VIEW_ATTRIBUTES_INTRO 32995
#define ID_VIEW_ATTRIBUTES_SUMMARY 32996
#define ID_VIEW_SEARCH_INTRO 32997
#define ID_VIEW_PLANE_INTRO 32998
#define ID_VIEW_PLANE_SEATS_INTRO 32999
#define ID_VIEW_PLANE_SUMMARY 33000
#define ID_VIEW_JOURNAL_INTRO 33001
#define ID_VIEW_JOURNAL_SUMMARY 33002   // no menu entry, no handler
#define ID_VIEW_PTYPE_INTRO 33003
#define ID_VIEW_PTYPE_SUMMARY 33004
#define ID_VIEW_PLANE_MAGS_INTRO 33005
// The last button of every component toolbar resource: where the frame puts
// its context-help button on the main toolbar. No handler.
#define ID_TOOLBAR_HELP_SLOT 33023
#define ID_HELP_DEMO_INIT 33051
#define ID_VIEW_PTYPE_TEST_INTRO 33054
#define ID_VIEW_SEARCH_INTRO2 33055
#define ID_HELP_THIS_SCREEN 33089

// The main menu's User and Component commands, which every component menu
// repeats, and Help's Product Support.
#define ID_USER_LOGOUT 33074
#define ID_USER_MODIFY 33073
#define ID_USER_DELETE 33072
#define ID_USER_PRINT_RESULTS 33056
#define ID_USER_ADMINISTRATION 33097
#define ID_COMPONENT_PLANE 32862
#define ID_COMPONENT_PTYPE 32861
#define ID_COMPONENT_ATTRIBUTES 32900
#define ID_COMPONENT_JOURNAL 32860
#define ID_COMPONENT_SEARCH 32809
#define ID_PRODUCT_SUPPORT 32773

// The framework's standard commands that the resources carry (the window
// layer names Save, Print, Exit and Toolbar itself).
#define ID_APP_ABOUT 57664
#define ID_HELP_INDEX 57666
#define ID_HELP_FINDER 57667
#define ID_HELP_USING 57668
#define ID_CONTEXT_HELP 57669
#define ID_HELP 57670
// The framework's default help (the help's contents).
#define ID_DEFAULT_HELP 57671

// The main frame: its menu, accelerator table and first toolbar share
// resource number 2; its window icon.
#define IDR_MAINFRAME 2
#define IDI_MAINFRAME 31234
// The Enter key of the accelerator table: restores the active child frame
// when it is minimised.
#define ID_RESTORE_ACTIVE_CHILD 32872

// The framework's dialogs and messages.
#define IDD_TIP_BALLOON 836
#define IDD_DEFINITION_POPUP 837
#define IDS_NO_BITMAP_MEMORY 61216
#define IDS_SYSTEM_PROBLEM 61221
// 61222, the request to close Navigator, is named by the model code that
// shows it (app/BrowserSettingsRegistration.h).

// The controls of the framework's dialogs: the balloon's button strip, the
// definition pop-up's panel; in every introduction screen the anchor at its
// top-left corner, the placeholder of the rich text and the title, and the
// panel with its caption that frames a picture.
#define IDC_TIP_STRIP 936
#define IDC_DEFINITION_PANEL 269
#define IDC_INTRO_ANCHOR 968
#define IDC_RICH_TEXT_PLACEHOLDER 999
#define IDC_INTRO_TITLE 891
#define IDC_INTRO_FRAME_PANEL 1007
#define IDC_INTRO_FRAME_CAPTION 1008

// The pictures every component shares: the context-help button of the
// toolbars (up, pressed); the tip guide's button strips under a balloon's
// text, its curved arrows (one per corner, up-left, down-left, up-right,
// down-right) and the pick mode's help cursor; the pointing hand over list
// items that explain their entries; the report lists' sort arrows (two
// halves side by side: left for one direction, right for the other).
#define IDB_HELP_UP 549
#define IDB_HELP_DOWN 556
#define IDB_TIP_STRIP_ALL 583
#define IDB_TIP_STRIP_NO_PREV 680
#define IDB_TIP_STRIP_NO_NEXT 681
#define IDB_TIP_STRIP_INTRO 683
#define IDB_TIP_STRIP_END 684
#define IDB_TIP_STRIP_END_NO_PREV 685
#define IDB_TIP_STRIP_NONE 686
#define IDB_TIP_ARROW_UP_LEFT 584
#define IDB_TIP_ARROW_DOWN_LEFT 585
#define IDB_TIP_ARROW_UP_RIGHT 586
#define IDB_TIP_ARROW_DOWN_RIGHT 587
#define IDB_HELP_CURSOR 596
#define IDB_POINTING_HAND 436
#define IDB_SORT_ARROWS 512

// The five weight lists of a weight-list page's template.
#define IDC_WEIGHT_PLUS2 766
#define IDC_WEIGHT_PLUS1 765
#define IDC_WEIGHT_ZERO 769
#define IDC_WEIGHT_MINUS1 767
#define IDC_WEIGHT_MINUS2 768

// The print-specification dialogs: which test results go on paper, and
// which career titles (all, the top count, or a minimum star rating).
#define IDD_RESULTS_PRINT 808
#define IDC_PRINT_PLANE 1020
#define IDC_PRINT_PTYPE 1021
#define IDC_PRINT_ATTRIBUTES 1022
#define IDC_PRINT_JOURNAL 1023
#define IDD_CAREER_LIST_PRINT 822
#define IDC_PRINT_ALL_TITLES 914
#define IDC_PRINT_TOP 915
#define IDC_PRINT_TOP_COUNT 920
#define IDC_PRINT_3_STARS 921
#define IDC_PRINT_2_STARS 922
#define IDC_PRINT_1_STAR 924
