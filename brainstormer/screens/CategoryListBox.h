#pragma once
// CCategoryListBox: the 16 career categories with the user's match for
// each, best first, eliminated ones last, drawn in colour by the sign of
// the percentage. It leaves the mouse to its owner, which opens a
// category's attributes on a click (ShowCategoryAttributes) and shows the
// pointing cursor over the lines (SetCategoryListCursor).
//
// A scored line reads "  74%\tAnalytical..." (spaces line the numbers
// up), an eliminated one "     ---\tAnalytical".
#include "framework/MouseRelayListBox.h"
#include "platform/ui/dialogs/DialogItems.h"

class CDC;
class CSearchCriteria;

class CCategoryListBox : public CMouseRelayListBox {
public:
    // Styles the owner creates the list with (an empty rectangle, control
    // id 0) before PlaceInDialog puts it in place.
    static constexpr DWORD kStyle =
        WS_VISIBLE | WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT;

    // Takes the place and font of the placeholder static of the owner (a
    // dialog or a form view), which shrinks to nothing; the 16 lines fill
    // the list's height.
    void PlaceInDialog(CWnd* dialog);
    // Refills the list from the 16 category scores (-999 eliminated).
    static void FillCategoryList(CListBox* list, const float scores[16]);
    // Inserts a scored line above the first line whose number is not
    // greater, so that among equal numbers the later line stands first.
    static void InsertCategoryLine(CListBox* list, const char* text);
    // The pointing cursor when the latest mouse position lies on a line of
    // the list; TRUE when it was set.
    static BOOL SetCategoryListCursor(CListBox* list, CWnd* owner);
    // Opens the attributes of the category whose line lies under the
    // latest mouse position. bFromSearch: the owner is the Career
    // Brainstormer's (its disabled criteria disable their lists). FALSE
    // when no line was hit, so that the owner's default handling runs.
    static BOOL ShowCategoryAttributes(CListBox* list, CPoint point, CWnd* owner, CSearchCriteria* criteria,
                                       BOOL bFromSearch);
    // One line at (x, y): the percentage in red, black or blue by its sign,
    // the name 50 pixels right of x.
    static void DrawCategoryLine(CDC* dc, int x, int y, const char* text);

    // The line in the list's font, no selection shown.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};
