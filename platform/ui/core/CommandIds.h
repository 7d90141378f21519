#pragma once
// The framework's own commands that the window layer handles itself. Plain
// #define lines: the resource scripts name them too, and the resource
// compiler reads this header.

// Closes the main window as the user's close does (User, Close Program).
#define ID_APP_EXIT 57665   // 0xE141
// Saves the active document (File, Save; Ctrl+S).
#define ID_FILE_SAVE 57603   // 0xE103
// Prints the active view (CView::OnFilePrint, for the views that map it).
#define ID_FILE_PRINT 57607   // 0xE107
// Shows or hides the toolbar (View, Toolbar).
#define ID_VIEW_TOOLBAR 59392   // 0xE800
