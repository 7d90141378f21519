/*
 * Draws careers in two columns: the title over a bar as long as the match score, and a rating
 * picture beside it. Rows are built from the frame's result list, and each carries the address of
 * its career record, from which sorting and drawing then work; the records must stay in place
 * while the list shows them. Rating levels come from a scale set up with the frame's display
 * factor and offset. The drawing of part of a picture at the end also serves the strip of the
 * career description dialog.
 */
#include "brainstormer/screens/CareerList.h"

#include <algorithm>
#include <cstring>

#include "app/CareerDatabase.h"
#include "brainstormer/CareerSearch.h"
#include "brainstormer/CareerTable.h"
#include "brainstormer/screens/SearchFrame.h"
#include "framework/FormViewEx.h"
#include "framework/ListCellDrawing.h"
#include "framework/OverlayBitmapWnd.h"
#include "framework/StockBrushes.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/SysColors.h"
#include "resources/BrainstormerIds.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CCareerList, CListCtrlEx)

BEGIN_MESSAGE_MAP(CCareerList, CListCtrlEx)
END_MESSAGE_MAP()

namespace {

// The bar's end reaches this far into the row above or below when their
// bars are as long, so that equal bars form one block.
constexpr int kJoinWidth = 20;
// The rating picture's place in its cell.
constexpr int kRatingLeft = 6;
constexpr int kRatingTop = 1;

// The title caption, and the three tick marks of its scale: runs of spaces
// ended by '|', drawn from the caption's origin.
const char* const kTitleCaption = "Title  ";
// All three are drawn from the same origin, so where the ticks fall depends on the width of a
// space in the header's font.
const char* const kTicks[] = {
    "                         |",
    "                                                      |",
    "                                                                                   |",
};

// The search scale of the frame, over the program's career table.
CCareerSearch ScaleOf(const CSearchFrame& frame)
{
    // Built anew for each question, so a change of the frame's factor or offset counts from the
    // next call on.
    CCareerSearch scale(TheCareerTable());
    scale.m_fDisplayFactor = frame.GetDisplayFactor();
    scale.m_fDisplayOffset = frame.GetDisplayOffset();
    return scale;
}

// The title of a record of the program's career table.
const char* TitleOf(const CareerRecord& record)
{
    const CareerTable& table = TheCareerTable();
    // The index is the distance from record 0, which works only for a record inside the table's
    // own array. The address of a copy would give a meaningless index.
    return table.GetTitle(static_cast<int>(&record - &table.GetRecord(0)));
}

void FillBrush(CDC* pDC, int left, int top, int right, int bottom, int brush)
{
    if (right <= left || bottom <= top)
        return;
    const CRect r(left, top, right, bottom);
    pDC->FillRect(&r, GetStockBrushes().GetBrush(brush));
}

}   // namespace

CCareerList::~CCareerList()
{
    if (m_bStarLoaded)
        m_starPicture.DeleteObject();
    if (m_bQuestionLoaded)
        m_questionPicture.DeleteObject();
}

void CCareerList::Init(CSearchFrame* frame)
{
    m_pFrame = frame;
    m_bySortNatural[kTitleColumn] = 1;
    m_bySortNatural[kMatchColumn] = 1;
    m_nSortColumn = kMatchColumn;
    m_nPrevSortColumn = kTitleColumn;

    CRect client;
    GetClientRect(&client);
    // The title column takes what the rating column leaves. The second width is narrower by a
    // vertical scroll bar, for when the list shows one.
    const int width = client.Width() - kRatingColumnWidth;
    m_nStretchColumn = kTitleColumn;
    m_nStretchWidthNoScroll = width;
    m_nStretchWidthWithScroll = width - GetSystemMetrics(SM_CXVSCROLL);

    DeleteAllItems();
    // DeleteColumn fails once no column is left, which ends the loop. Clearing them lets Init run
    // again without piling up columns.
    while (DeleteColumn(0)) {
    }
    // The header draws the captions itself, so this heading never shows.
    InsertColumn(kTitleColumn, "DOWN", LVCFMT_LEFT, width);
    InsertColumn(kMatchColumn, "Rating", LVCFMT_LEFT, kRatingColumnWidth);
    ModifyStyle(0, LVS_SHOWSELALWAYS);

    SetResizableColumns(nullptr);
    SetColumnCaption(kTitleColumn, kTitleCaption, 1);
    SetColumnCaption(kMatchColumn, "Rating", 1);

    if (!m_bStarLoaded)
        m_bStarLoaded = m_starPicture.LoadBitmap(IDB_CAREER_STARS);
    if (!m_bQuestionLoaded)
        m_bQuestionLoaded = m_questionPicture.LoadBitmap(IDB_CAREER_QUESTION_MARK);
    // The list stays usable after this message: DrawRating leaves the cell blank when the picture
    // it needs is not loaded.
    if (!m_bStarLoaded || !m_bQuestionLoaded)
        AfxMessageBox(LoadResourceString(IDS_NO_BITMAP_MEMORY));
}

int CCareerList::Fill()
{
    DeleteAllItems();
    int rows = 0;
    if (m_pFrame) {
        CareerTable& table = TheCareerTable();
        for (int index : m_pFrame->GetResultList()) {
            // A negative index ends the result list, whereas one beyond the table only loses its
            // own row.
            if (index < 0)
                break;
            if (index >= table.GetCount())
                continue;
            SetCellText(0, 0, table.GetTitle(index), reinterpret_cast<LPARAM>(&table.GetRecord(index)));
            ++rows;
        }
    }
    // The list's sort keeps the order of equal rows, so careers of one
    // match stay in title order.
    SortRows(kTitleColumn, m_bySortNatural[kTitleColumn]);
    SortRows(m_nSortColumn, m_bySortNatural[m_nSortColumn]);
    RedrawList();
    return rows;
}

BYTE CCareerList::Sort(int column)
{
    if (column != kTitleColumn && column != kMatchColumn)
        return 0;
    m_nSortColumn = column;
    // Choosing the same column again turns its direction round; changing to the other column
    // starts in natural order.
    if (column == m_nPrevSortColumn)
        m_bySortNatural[column] = m_bySortNatural[column] ? 0 : 1;
    else
        m_bySortNatural[column] = 1;
    m_nPrevSortColumn = column;
    SortRows(column, m_bySortNatural[column]);
    return m_bySortNatural[column];
}

void CCareerList::SortRows(int column, BYTE flag)
{
    // The column goes in the low 16 bits and the flag above them, so a flag of 1 adds 65536 to the
    // column number. CompareCareers takes the two apart again.
    SortItems(&CCareerList::CompareCareers, static_cast<DWORD_PTR>(column | (flag << 16)));
}

int CCareerList::CompareCareers(LPARAM a, LPARAM b, LPARAM parameter)
{
    const auto* first = reinterpret_cast<const CareerRecord*>(a);
    const auto* second = reinterpret_cast<const CareerRecord*>(b);
    const int column = static_cast<int>(parameter & 0xFFFF);
    const bool natural = ((parameter >> 16) & 0xFFFF) != 0;
    if (!first || !second)
        return 0;
    if (column == kTitleColumn) {
        const int c = std::strcmp(TitleOf(*first), TitleOf(*second));
        if (natural)
            return c;
        // The order is reversed by sign alone, since strcmp promises only the sign of its result
        // and not its size.
        return c > 0 ? -1 : (c < 0 ? 1 : 0);
    }
    if (column == kMatchColumn) {
        if (first->score == second->score)
            return 0;
        const bool higher = first->score > second->score;
        // Natural order here means best first: 80 against 60 gives -1, which puts 80 ahead, and 1
        // when the order is reversed.
        return (natural == higher) ? -1 : 1;
    }
    return 0;
}

int CCareerList::RatingLevel(float score) const
{
    if (!m_pFrame)
        return 0;
    return ScaleOf(*m_pFrame).RatingLevel(score);
}

int CCareerList::CountAtLeast(int level) const
{
    if (!m_pFrame)
        return 0;
    return ScaleOf(*m_pFrame).CountAtLeast(level);
}

int CCareerList::BarWidth(int cellWidth, float score)
{
    // Written as a negation, the middle test also turns away a score that is not a number, for
    // which every comparison is false.
    if (score == SCORE_ELIMINATED || !(score > 0.0f) || cellWidth <= 0)
        return 0;
    if (score >= 100.0f)
        return cellWidth;
    // The fraction is cut off: a score of 75 in a cell 201 pixels wide gives 150.75 and so a bar
    // of 150.
    return std::clamp(static_cast<int>(static_cast<float>(cellWidth) * (score / 100.0f)), 0, cellWidth);
}

const CareerRecord* CCareerList::GetRecord(int row) const
{
    // DrawItem asks for the rows before the first and after the last, and relies on null for both.
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    return reinterpret_cast<const CareerRecord*>(GetItemData(row));
}

void CCareerList::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // Requests that report only a change of focus or selection are ignored.
    if (!lpDrawItemStruct || !(lpDrawItemStruct->itemAction & ODA_DRAWENTIRE))
        return;
    CDC* pDC = lpDrawItemStruct->hDC;
    const int row = static_cast<int>(lpDrawItemStruct->itemID);
    const CareerRecord* record = reinterpret_cast<const CareerRecord*>(lpDrawItemStruct->itemData);
    if (!pDC || !record)
        return;
    if (m_pFrame)
        if (auto* view = dynamic_cast<CFormViewEx*>(m_pFrame->GetActiveView()))
            view->SelectViewPalette(pDC);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));

    const CRect& item = lpDrawItemStruct->rcItem;
    const int w0 = GetColumnWidth(kTitleColumn);
    const int w1 = GetColumnWidth(kMatchColumn);
    const CRect cell(item.left, item.top, item.left + w0, item.bottom);
    const int left = cell.left;
    const int bar = BarWidth(w0, record->score);
    FillBrush(pDC, cell.left, cell.top, cell.right, cell.bottom, SC_WHITE);

    if (bar > 0) {
        // The bar starts one pixel below the cell's top, which leaves a white line between rows.
        FillBrush(pDC, left, cell.top + 1, left + bar, cell.bottom, SC_LT_BLUE);
        const CareerRecord* above = GetRecord(row - 1);
        const CareerRecord* below = GetRecord(row + 1);
        // A bar of 150 pixels is joined from 130 to 150; one shorter than 20 pixels is joined over
        // its whole length and never left of the cell.
        const int joinLeft = std::max(left, left + bar - kJoinWidth);
        // Neighbours are compared by bar width in pixels, so slightly different scores can still
        // join. Joining the row above covers the white line at this row's top; otherwise an equal
        // row below is joined by drawing one pixel past this row's bottom. The dark edge at the
        // bar's end follows the same height.
        if (above && BarWidth(w0, above->score) == bar) {
            FillBrush(pDC, joinLeft, cell.top, left + bar, cell.bottom, SC_LT_BLUE);
            FillBrush(pDC, left + bar - 1, cell.top, left + bar, cell.bottom, SC_DK_TURQUOISE);
        } else if (below && BarWidth(w0, below->score) == bar) {
            FillBrush(pDC, joinLeft, cell.top + 1, left + bar, cell.bottom + 1, SC_LT_BLUE);
            FillBrush(pDC, left + bar - 1, cell.top + 1, left + bar, cell.bottom + 1, SC_DK_TURQUOISE);
        } else {
            FillBrush(pDC, left + bar - 1, cell.top + 1, left + bar, cell.bottom, SC_DK_TURQUOISE);
        }
    }

    DrawCellText(pDC, TitleOf(*record), cell, FALSE);
    DrawRating(pDC, CRect(left + w0, item.top, left + w0 + w1, item.bottom), record->score);
}

void CCareerList::DrawRating(CDC* pDC, const CRect& cell, float score)
{
    if (!pDC || score == SCORE_ELIMINATED)
        return;
    const int level = RatingLevel(score);
    if (level == 0)
        return;
    CBitmap* picture = level < 0 ? &m_questionPicture : &m_starPicture;
    if (level < 0 ? !m_bQuestionLoaded : !m_bStarLoaded)
        return;
    BITMAP info{};
    picture->GetBitmap(&info);
    // Stars are shown by thirds of the picture from its left edge, and the question mark in full.
    const int width = level < 0 ? info.bmWidth : level * (info.bmWidth / 3);
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC))
        return;
    CBitmap* old = memory.SelectObject(picture);
    pDC->BitBlt(cell.left + kRatingLeft, cell.top + kRatingTop, width, info.bmHeight, &memory, 0, 0, SRCCOPY);
    // The picture is a member used again for other rows, so it must leave this temporary DC: GDI
    // allows a bitmap in only one DC at a time.
    memory.SelectObject(old);
}

BOOL CCareerList::DrawTitleHeader(CDC* pDC, const CRect& rect)
{
    if (!pDC)
        return FALSE;
    // The saved state holds the clipping and both colours, so the one RestoreDC below undoes all
    // the changes made here.
    const int saved = pDC->SaveDC();
    pDC->IntersectClipRect(&rect);
    pDC->SetBkColor(g_StockColors[SC_GRAY]);
    pDC->SetTextColor(g_StockColors[SC_BLACK]);
    pDC->TextOut(rect.left + 2, rect.top + 1, kTitleCaption, static_cast<int>(std::strlen(kTitleCaption)));
    pDC->SetTextColor(g_StockColors[SC_BLUE]);
    for (const char* ticks : kTicks)
        pDC->TextOut(rect.left + 2, rect.top + 1, ticks, static_cast<int>(std::strlen(ticks)));
    pDC->RestoreDC(saved);
    return TRUE;
}

// Copies the left part of the picture into a bitmap of its own and draws that with white left
// transparent. The copy is needed because DrawTransparentBitmap is given a bitmap and a place but
// no width to stop at.
void DrawMaskedPicture(CDC* pDC, CBitmap* picture, int width, int height, int x, int y)
{
    if (!pDC || !picture || !picture->GetSafeHandle() || width <= 0 || height <= 0)
        return;
    CDC source;
    CDC part;
    CBitmap cut;
    if (!source.CreateCompatibleDC(pDC) || !part.CreateCompatibleDC(pDC) ||
        !cut.CreateCompatibleBitmap(pDC, width, height))
        return;
    CBitmap* oldSource = source.SelectObject(picture);
    CBitmap* oldPart = part.SelectObject(&cut);
    part.BitBlt(0, 0, width, height, &source, 0, 0, SRCCOPY);
    // Both bitmaps leave their DCs before the cut is drawn, so that it is free to be selected into
    // another.
    part.SelectObject(oldPart);
    source.SelectObject(oldSource);
    DrawTransparentBitmap(pDC, &cut, x, y, g_StockColors[SC_WHITE]);
}
