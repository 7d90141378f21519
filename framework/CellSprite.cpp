/*
 * Lays a grid over one bitmap and turns the current row and column into the pixel offset at which
 * drawing and hit testing start. Every load drops the grid, so rows and columns have to be set
 * again after it. Dividing the picture tells the notifier nothing; choosing another cell does.
 */
#include "framework/CellSprite.h"

namespace {

// Divides size into n cells; false when n <= 0 or a cell would be empty.
bool DivideInto(int size, int n, int* count, int* current, int* cell)
{
    // Left-over pixels belong to no cell: a size of 50 in 3 rows gives cells of 16, and the last 2
    // are not shown.
    if (n <= 0 || size / n <= 0)
        return false;
    *count = n;
    *current = 0;
    *cell = size / n;
    return true;
}

}   // namespace

CCellSprite::CCellSprite() : m_cellHeight(GetDibHeight()), m_cellWidth(GetDibWidth()) {}

int CCellSprite::Render(CDIB* target, const RECT* clip)
{
    return RenderFrom(target, clip, m_column * m_cellWidth, m_row * m_cellHeight);
}

BOOL CCellSprite::HitTest(int px, int py) { return HitTestFrom(px, py, m_column * m_cellWidth, m_row * m_cellHeight); }

void CCellSprite::InitPicture()
{
    CSprite::InitPicture();
    ResetCells();
}

void CCellSprite::ResetCells()
{
    m_rows = m_columns = 1;
    m_row = m_column = 0;
    m_cellHeight = GetDibHeight();
    m_cellWidth = GetDibWidth();
}

BOOL CCellSprite::SetRows(int n) { return DivideInto(GetDibHeight(), n, &m_rows, &m_row, &m_cellHeight); }

BOOL CCellSprite::SetColumns(int n) { return DivideInto(GetDibWidth(), n, &m_columns, &m_column, &m_cellWidth); }

BOOL CCellSprite::SetRow(int row) { return ShowCell(&m_row, row, m_rows); }

BOOL CCellSprite::SetColumn(int column) { return ShowCell(&m_column, column, m_columns); }

BOOL CCellSprite::ShowCell(int* current, int value, int count)
{
    if (value < 0 || value >= count || value == *current)
        return FALSE;
    *current = value;
    // The index is already changed here, so a notifier that redraws at once gets the new cell.
    if (m_pNotify) {
        CRect rect;
        GetRect(&rect);
        m_pNotify->Change(this, CSpriteNotify::CellChanged, &rect, nullptr);
    }
    return TRUE;
}
