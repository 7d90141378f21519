#pragma once
// The Plane Flight component's resource IDs. Plain #define lines, read by
// the resource compiler as well.

// The frame's document template and menu; its toolbar.
#define IDR_PLANE_FRAME 864
#define IDR_PLANE_TOOLBAR 240
#define ID_PLANE_CLOSE 32850
// Options/Show All Conversations; the toolbar's Read All Conversations.
#define ID_PLANE_READ_ALL 32851
#define ID_PLANE_SAVE 32859
#define ID_PLANE_STOP_TALK 32870
// The View menu's working screens.
#define ID_VIEW_PLANE_RACK 32863
#define ID_VIEW_PLANE_SEATS 32864
#define ID_VIEW_PLANE_RESULTS 32869
// The Read All button's pictures: up, pressed, disabled.
#define IDB_READ_ALL_UP 565
#define IDB_READ_ALL_DOWN 566
#define IDB_READ_ALL_DISABLED 570

// The introduction screens and their pictures.
#define IDD_INTRO_PLANE 801
#define IDD_INTRO_PLANE_MAGS 800
#define IDD_INTRO_PLANE_SEATS 794
#define IDB_PLANE_INTRO 754
#define IDB_PLANE_MAGS 767
#define IDB_PLANE_SEATS 768
// Their controls: the titles and pictures.
#define IDC_INTRO_PLANE_TITLE 1005
#define IDC_INTRO_PLANE_PICTURE 1006
#define IDC_INTRO_PLANE_MAGS_TITLE 1000
#define IDC_INTRO_PLANE_MAGS_PICTURE 998
#define IDC_INTRO_PLANE_SEATS_TITLE 1003
#define IDC_INTRO_PLANE_SEATS_PICTURE 1004

// The Plane Flight's pictures (resources/pictures/plane.pics).
// The magazine rack, its shelf fronts, the covers and the opened magazines.
#define IDB_MAG_RACK 326
#define IDB_MAG_SHELF_TOP 345
#define IDB_MAG_SHELF_BOTTOM 346
#define IDB_COVER_ARTS 338
#define IDB_COVER_PLANTS 531
#define IDB_COVER_BUSINESS 337
#define IDB_COVER_FINANCE 530
#define IDB_COVER_GOVERNMENT 529
#define IDB_COVER_SCIENCE 532
#define IDB_COVER_HEALTH 526
#define IDB_COVER_GENERAL 525
#define IDB_COVER_SOCIAL 340
#define IDB_COVER_TECHNOLOGY 339
#define IDB_PAGE_ARTS 344
#define IDB_PAGE_PLANTS 333
#define IDB_PAGE_BUSINESS 341
#define IDB_PAGE_FINANCE 335
#define IDB_PAGE_GOVERNMENT 342
#define IDB_PAGE_SCIENCE 334
#define IDB_PAGE_HEALTH 528
#define IDB_PAGE_GENERAL 527
#define IDB_PAGE_SOCIAL 332
#define IDB_PAGE_TECHNOLOGY 343
// The cabin and the rows of seats in front of its last row.
#define IDB_CABIN 599
#define IDB_CABIN_MIDDLE_ROW 600
#define IDB_CABIN_FRONT_ROW 602
#define IDB_CABIN_BULKHEAD 601
// The passengers (three cels stacked).
#define IDB_PASSENGER_DESIGNER 603
#define IDB_PASSENGER_AUTHOR 604
#define IDB_PASSENGER_RECORDS_TECHNICIAN 605
#define IDB_PASSENGER_ACCOUNTANT 606
#define IDB_PASSENGER_ENTREPRENEUR 607
#define IDB_PASSENGER_SALES_EXECUTIVE 608
#define IDB_PASSENGER_RESEARCHER 609
#define IDB_PASSENGER_ANTHROPOLOGIST 610
#define IDB_PASSENGER_ENGINEER 611
#define IDB_PASSENGER_FORESTER 612
#define IDB_PASSENGER_TEACHER 613
#define IDB_PASSENGER_COUNSELOR 614
// The numbers 1-3: at home, on a left or right seat, dragged, on the results.
#define IDB_NUMBER_1_HOME 622
#define IDB_NUMBER_2_HOME 623
#define IDB_NUMBER_3_HOME 624
#define IDB_NUMBER_1_LEFT_SEAT 625
#define IDB_NUMBER_2_LEFT_SEAT 626
#define IDB_NUMBER_3_LEFT_SEAT 627
#define IDB_NUMBER_1_RIGHT_SEAT 628
#define IDB_NUMBER_2_RIGHT_SEAT 629
#define IDB_NUMBER_3_RIGHT_SEAT 630
#define IDB_NUMBER_1_DRAG 632
#define IDB_NUMBER_2_DRAG 633
#define IDB_NUMBER_3_DRAG 634
#define IDB_NUMBER_1_RESULT 635
#define IDB_NUMBER_2_RESULT 636
#define IDB_NUMBER_3_RESULT 637
// The results picture.
#define IDB_PLANE_RESULTS_TYPES 418
// The cursors, registered from these pictures under the same numbers.
#define IDB_CURSOR_PASSENGER 371
#define IDB_CURSOR_SEAT 372
#define IDB_CURSOR_DRAG 438
#define IDB_CURSOR_LISTENING 537

// The working screens: the magazine rack, the seats, the results and the
// summary; the control at the top-left corner of each.
#define IDD_MAG_CHOICE 804
#define IDD_SEAT_CHOICE 810
#define IDD_PLANE_RESULTS 803
#define IDD_PLANE_END 805
#define IDC_PLANE_ANCHOR 807

// The magazine rack: the frame around its picture.
#define IDC_MAG_PICTURE 487

// The results: the frame around the picture and the button that lists the
// interests; the interests dialog with its list in a panel.
#define IDC_RESULTS_PICTURE 984
#define IDC_SHOW_INTERESTS 939
#define IDD_PLANE_INTERESTS 806
#define IDC_INTERESTS_LIST 750
#define IDC_INTERESTS_PANEL 871
// The summary: the code and interests lists and the five panels.
#define IDC_END_CODE_LIST 494
#define IDC_END_INTERESTS_LIST 493
#define IDC_END_PANEL_CODE_HEAD 503
#define IDC_END_PANEL_INTERESTS_HEAD 502
#define IDC_END_PANEL_CODE 515
#define IDC_END_PANEL_INTERESTS 506
#define IDC_END_PANEL_CODE_TEXT 443

// The seat choice: the frame around its picture. The passenger
// conversation: its dialog, the Stop Listening button and the hint that
// more text follows below.
#define IDC_SEAT_PICTURE 482
#define IDD_PASSENGER_TALK 820
#define IDC_STOP_LISTENING 1024
#define IDC_TALK_MORE 995
