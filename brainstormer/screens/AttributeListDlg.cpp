/*
 * Paints plus and minus marks beside the lines of up to six attribute lists and supplies the
 * helpers a derived dialog uses to fill, shrink and place its controls. The derived class sets
 * m_pLists and m_pSummaries; OnInitDialog then loads the mark picture. Each OnPaint works the
 * marks out afresh, from a line's text to its attribute id and from there to the sign of its
 * weight. Fill a list before shrinking it, and place the legend last, because each step measures
 * what the one before it left.
 */
#include "brainstormer/screens/AttributeListDlg.h"

#include <cstdio>

#include "brainstormer/RatingSummary.h"
#include "framework/DefinitionListBox.h"
#include "framework/ListBoxLines.h"
#include "framework/StockBrushes.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/PaintDC.h"
#include "resources/BrainstormerIds.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTable.h"

namespace {

// In the order the marks are drawn.
constexpr CAttributeListDlg::Pair kDrawOrder[] = {CAttributeListDlg::kActivities, CAttributeListDlg::kTraits,
                                                  CAttributeListDlg::kContexts,   CAttributeListDlg::kInterests,
                                                  CAttributeListDlg::kStyles,     CAttributeListDlg::kTypes};

// Pixels left free between a mark's right edge and the left edge of its line.
constexpr int kMarkGap = 2;

}   // namespace

BEGIN_MESSAGE_MAP(CAttributeListDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CAttributeListDlg::CAttributeListDlg(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

// With duplicate ids the first item decides. An item of value 0 still returns TRUE, with sign 0;
// when the id is absent *sign is left untouched, so callers preset it.
BOOL CAttributeListDlg::FindItemSign(int id, const RatingItem* items, int count, int* sign)
{
    for (int i = 0; i < count; ++i) {
        if (items[i].id == id) {
            *sign = items[i].value > 0 ? 1 : items[i].value < 0 ? -1 : 0;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CAttributeListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_bmpMarks.LoadBitmap(IDB_ATTRIBUTE_MARKS)) {
        const CSize size = m_bmpMarks.GetSize();
        // The picture holds both marks side by side, plus on the left, so one mark is half its
        // width.
        m_szMark = CSize(size.cx / 2, size.cy);
    } else {
        AfxMessageBox(LoadResourceString(IDS_NO_BITMAP_MEMORY));
    }
    for (int id : {IDC_ATTR_TRAITS_CAPTION, IDC_ATTR_CONTEXTS_CAPTION, IDC_ATTR_ACTIVITIES_CAPTION}) {
        // The cast gives null both for an absent control and for one of another class, so either
        // is skipped.
        if (auto* panel = dynamic_cast<CSSPNCtrl*>(GetDialogItem(id)))
            panel->SetBackColor(g_StockColors[SC_OFFWHITE]);
    }
    return TRUE;
}

void CAttributeListDlg::OnPaint()
{
    CDialog::OnPaint();   // the background
    CPaintDC dc(this);
    for (Pair pair : kDrawOrder)
        DrawMarks(&dc, m_pLists[pair], m_pSummaries[pair]);
    // The check matters because ItemRect returns a default rectangle for an absent control, and a
    // mark would be drawn against that.
    if (GetDialogItem(IDC_ATTR_LEGEND_PLUS))
        DrawMark(TRUE, &dc, ItemRect(IDC_ATTR_LEGEND_PLUS));
    if (GetDialogItem(IDC_ATTR_LEGEND_MINUS))
        DrawMark(FALSE, &dc, ItemRect(IDC_ATTR_LEGEND_MINUS));
}

void CAttributeListDlg::DrawMarks(CDC* dc, CDefinitionListBox* list, const CRatingSummary* summary)
{
    if (!list || !summary || !summary->m_bEnabled || summary->GetCount() == 0)
        return;
    CAttrTable table(list->GetAttrTable());
    const int count = list->GetCount();
    for (int i = 0; i < count; ++i) {
        CString text;
        list->GetText(i, text);
        char name[128];
        std::snprintf(name, sizeof name, "%s", text.GetString());
        // The lines end in "...", which has to go before the name is looked up in the table. The
        // text is copied first because it is edited in place; the copy keeps at most 127
        // characters.
        StripEllipsis(name);
        int sign = 0;
        if (!FindItemSign(table.IdFromName(name), summary->GetItems(), summary->GetCount(), &sign) || sign == 0)
            continue;
        CRect line;
        list->GetItemRect(i, &line);
        // GetItemRect answers in the list's own client coordinates, but the mark is painted on the
        // dialog, outside the list.
        list->MapWindowPoints(this, &line);
        DrawMark(sign > 0, dc, line);
    }
}

void CAttributeListDlg::DrawMark(BOOL bPlus, CDC* dc, const CRect& line)
{
    if (!HasMarks())
        return;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&m_bmpMarks);
    // For a line at left 50, top 10, height 16 and a 12 by 12 mark, x is 50 - 12 - 2 = 36 and y is
    // 10 + 8 - 6 + 1 = 13.
    const int x = line.left - m_szMark.cx - kMarkGap;
    const int y = line.top + line.Height() / 2 - m_szMark.cy / 2 + 1;
    dc->BitBlt(x, y, m_szMark.cx, m_szMark.cy, &memory, bPlus ? 0 : m_szMark.cx, 0, SRCCOPY);
    // The bitmap outlives this call and is selected again for the next mark, so it must be
    // released before the memory DC goes.
    memory.SelectObject(old);
}

HBRUSH CAttributeListDlg::OnCtlColor(CDC* dc, CWnd*, UINT)
{
    dc->SetBkColor(g_StockColors[SC_OFFWHITE]);
    return GetStockBrushes().GetBrushHandle(SC_OFFWHITE);
}

CRect CAttributeListDlg::ItemRect(int id) const
{
    CRect rect;
    if (CWnd* item = GetDialogItem(id)) {
        item->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    return rect;
}

CRect CAttributeListDlg::ShrinkList(CWnd* control)
{
    auto* list = dynamic_cast<CListBox*>(control);
    if (!list)
        return CRect();
    CRect rect = ItemRect(list->GetDlgCtrlID());
    // The frame stays outside the lines, so that the last one shows whole:
    // the first line's top is the frame's width.
    const int count = list->GetCount();
    CRect first;
    if (count > 0)
        list->GetItemRect(0, &first);
    const int border = 2 * first.top;
    const int height = count > 0 ? count * list->GetItemHeight(0) + border : 0;
    list->MoveWindow(rect.left, rect.top, rect.Width(), height);
    rect.bottom = rect.top + height;
    return rect;
}

void CAttributeListDlg::MoveItemTop(int id, int y)
{
    if (CWnd* item = GetDialogItem(id)) {
        const CRect rect = ItemRect(id);
        item->MoveWindow(rect.left, y, rect.Width(), rect.Height());
    }
}

void CAttributeListDlg::PlaceLegendAndClose(int y)
{
    CRect client;
    GetClientRect(&client);
    const CRect close = ItemRect(IDOK);
    // Measured before anything moves. With a margin of 10, a legend ending at 300 and a Close
    // button 25 high, the client area becomes 310 high and Close runs from 275 to 300, level with
    // the legend's end.
    const int margin = client.right - close.right;
    MoveItemTop(IDC_ATTR_LEGEND_PLUS, y);
    MoveItemTop(IDC_ATTR_LEGEND_MINUS, ItemRect(IDC_ATTR_LEGEND_PLUS).bottom);
    // Close sits beside the legend, at the right.
    const int clientBottom = ItemRect(IDC_ATTR_LEGEND_MINUS).bottom + margin;
    CRect window;
    GetWindowRect(&window);
    // SetWindowPos takes the outer size, so the height of caption and borders is added to the
    // wanted client height.
    const int frame = window.Height() - client.Height();
    SetWindowPos(nullptr, 0, 0, window.Width(), clientBottom + frame, SWP_NOMOVE | SWP_NOZORDER);
    MoveItemTop(IDOK, clientBottom - margin - close.Height());
}

void CAttributeListDlg::DisableList(CWnd* list, int captionId)
{
    if (list)
        list->EnableWindow(FALSE);
    if (CWnd* caption = GetDialogItem(captionId))
        caption->EnableWindow(FALSE);
}

void CAttributeListDlg::FillList(CDefinitionListBox& list, const AttrEntry* table, const int* ids)
{
    list.Setup(table, nullptr, FALSE, FALSE);
    CListBoxLines lines(list);
    CAttrTable(table).FillListBoxFromIds(lines, ids, TRUE);
}
