/*
 * Fills, orders, hit-tests and paints a list whose line text carries all the data: the number
 * before the tab decides position and colour, the name after it decides which category a click
 * opens. FillCategoryList writes the lines through InsertCategoryLine, and DrawItem and
 * ShowCategoryAttributes later parse the same text, so a change to the line format must be made in
 * all of them. The static methods keep no state and work on the list they are given.
 */
#include "brainstormer/screens/CategoryListBox.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "brainstormer/screens/CategoryAttributesDlg.h"
#include "framework/ItemHitTest.h"
#include "framework/PointingCursor.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/Dc.h"
#include "resources/BrainstormerIds.h"
#include "vocabulary/AttrTables.h"
#include "vocabulary/CareerCategory.h"

namespace {

constexpr float kEliminated = -999.0f;
constexpr int kTabStopDu = 16;
constexpr int kNameTabPixels = 50;
constexpr int kLines = 16;

// The number a line begins with, leading spaces skipped.
int LeadingNumber(const char* text) { return std::atoi(text); }

}   // namespace

void CCategoryListBox::PlaceInDialog(CWnd* dialog)
{
    CWnd* place = dialog ? dialog->GetDlgItem(IDC_CATEGORY_LIST_PLACE) : nullptr;
    if (!place)
        return;
    // The placeholder's rectangle must be read before it is shrunk to nothing below.
    CRect rect;
    place->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    // Above the panel that frames it, which the template made after it.
    SetWindowPos(&wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
    place->MoveWindow(rect.left, rect.top, 0, 0);
    SetFont(place->GetFont(), TRUE);
    SetTabStops(kTabStopDu);
    CRect client;
    GetClientRect(&client);
    // The division rounds down: a client height of 200 gives lines of 12 pixels and leaves 8
    // unused at the bottom.
    SetItemHeight(0, static_cast<UINT>(client.Height() / kLines));
}

void CCategoryListBox::FillCategoryList(CListBox* list, const float scores[16])
{
    list->ResetContent();
    char line[128];
    // Eliminated categories wait here until the scored ones are in. Their "---" reads as the
    // number 0, so a negative score inserted after them would land below them.
    int eliminated[CAREER_CATEGORY_COUNT];
    int eliminatedCount = 0;
    for (int i = 0; i < CAREER_CATEGORY_COUNT; ++i) {
        // The marker is compared exactly, so a score must be -999 itself, not merely close to it.
        if (scores[i] == kEliminated) {
            eliminated[eliminatedCount++] = i;
            continue;
        }
        std::snprintf(line, sizeof line, "%.0f%%\t%s...", static_cast<double>(scores[i]), g_CareerCategories[i].name);
        InsertCategoryLine(list, line);
    }
    for (int i = 0; i < eliminatedCount; ++i) {
        std::snprintf(line, sizeof line, "     ---\t%s", g_CareerCategories[eliminated[i]].name);
        list->AddString(line);
    }
}

void CCategoryListBox::InsertCategoryLine(CListBox* list, const char* text)
{
    // Each missing character before the percent sign is made up with two spaces: 5 gets six, 74
    // gets four and 100 gets two. A minus sign counts as a character.
    const char* percent = std::strchr(text, '%');
    const std::size_t length = percent ? static_cast<std::size_t>(percent - text) : std::strlen(text);
    const char* pad = length == 3 ? "  " : length == 2 ? "    " : length == 1 ? "      " : "";
    CString line(pad);
    line += text;
    const int number = LeadingNumber(text);
    const int count = list->GetCount();
    for (int i = 0; i < count; ++i) {
        CString existing;
        list->GetText(i, existing);
        // This needs the list to be in descending order already. Inserting 60 into 80, 60, 40
        // stops at index 1, in front of the old 60.
        if (LeadingNumber(existing) <= number) {
            list->InsertString(i, line);
            return;
        }
    }
    list->InsertString(-1, line);
}

BOOL CCategoryListBox::SetCategoryListCursor(CListBox* list, CWnd* owner)
{
    if (!list || !owner || !::IsWindow(list->GetSafeHwnd()) || !list->IsWindowVisible())
        return FALSE;
    POINT pt{};
    GetLatestMessagePos(&pt);
    CRect rect;
    list->GetWindowRect(&rect);
    // Both the window rectangle and the mouse position are in screen coordinates.
    if (!rect.PtInRect(CPoint(pt.x, pt.y)) || ListBoxItemAtCursor(list) < 0)
        return FALSE;
    SetPointingCursor();
    return TRUE;
}

BOOL CCategoryListBox::ShowCategoryAttributes(CListBox* list, CPoint, CWnd* owner, CSearchCriteria* criteria,
                                              BOOL bFromSearch)
{
    // A missing list counts as handled, unlike a click that hits no line.
    if (!list || !::IsWindow(list->GetSafeHwnd()))
        return TRUE;
    const int line = ListBoxItemAtCursor(list);
    if (line < 0)
        return FALSE;
    CString text;
    list->GetText(line, text);
    list->SetCurSel(-1);
    // The pointer passed to the dialog lies inside text, which outlives the modal loop. A line
    // without a tab passes an empty name.
    const char* tab = std::strchr(text.GetString(), '\t');
    CCategoryAttributesDlg dlg(tab ? tab + 1 : "", criteria, owner, bFromSearch);
    dlg.DoModal();
    return TRUE;
}

void CCategoryListBox::DrawCategoryLine(CDC* dc, int x, int y, const char* text)
{
    const CString line(text);
    const char* all = line.GetString();
    const char* tab = std::strchr(all, '\t');
    const char* percent = std::strchr(all, '%');
    if (percent) {
        const int number = LeadingNumber(all);
        // The sign is taken from the rounded text, not the score: 0.4 was written as 0% and is
        // drawn black.
        const int color = number < 0 ? SC_RED : number > 0 ? SC_BLUE : SC_BLACK;
        dc->SetTextColor(g_StockColors[color]);
        dc->TextOut(x, y, all, static_cast<int>(percent - all) + 1);
    } else {
        dc->SetTextColor(g_StockColors[SC_BLACK]);
        dc->TextOut(x, y, all, tab ? static_cast<int>(tab - all) : static_cast<int>(line.GetLength()));
    }
    if (!tab)
        return;
    dc->SetTextColor(g_StockColors[SC_BLACK]);
    const int stop = kNameTabPixels;
    // The string starts with the tab itself and tab stops count from x, so the name begins at x +
    // 50 however wide the number was.
    dc->TabbedTextOut(x, y, CString(tab), 1, &stop, x);
}

void CCategoryListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // Changes of focus or selection alone draw nothing.
    if (!(lpDrawItemStruct->itemAction & ODA_DRAWENTIRE))
        return;
    CDC* dc = lpDrawItemStruct->hDC;
    CString text;
    // An empty list can ask for item -1, which has no text and ends here.
    if (GetText(static_cast<int>(lpDrawItemStruct->itemID), text) == LB_ERR)
        return;
    CFont* font = GetFont();
    CFont* old = font ? dc->SelectObject(font) : nullptr;
    dc->SetBkMode(TRANSPARENT);
    DrawCategoryLine(dc, lpDrawItemStruct->rcItem.left + 4, lpDrawItemStruct->rcItem.top + 1, text);
    if (old)
        dc->SelectObject(old);
}
