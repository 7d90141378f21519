#pragma once
// CCellSprite: a sprite that shows one cell of a grid of equally sized
// pictures held in one bitmap (a passenger's faces stacked as rows). Its
// width, height and rectangle are the cell's; the bitmap's own size stays
// GetDibWidth x GetDibHeight.
#include "framework/Sprite.h"

class CCellSprite : public CSprite {
public:
    // One row, one column, cell (0, 0) of the whole 16 x 16 picture.
    CCellSprite();
    ~CCellSprite() override = default;

    int GetWidth() const override { return m_cellWidth; }
    int GetHeight() const override { return m_cellHeight; }
    // Draws the current cell's part inside clip into target, at the sprite's
    // place; without a clip the whole target serves as one.
    int Render(CDIB* target, const RECT* clip) override;
    // The bounds test of CSprite with the cell's size, on the current cell's
    // pixels.
    BOOL HitTest(int px, int py) override;
    // After every load: the transparent index, and one cell of the whole
    // picture again.
    void InitPicture() override;

    virtual int GetRows() const { return m_rows; }
    virtual int GetColumns() const { return m_columns; }
    virtual int GetRow() const { return m_row; }
    virtual int GetColumn() const { return m_column; }
    // Divides the picture into n rows (columns), showing row (column) 0;
    // FALSE, and nothing changed, when n <= 0 or a cell would be under one
    // pixel.
    virtual BOOL SetRows(int n);
    virtual BOOL SetColumns(int n);
    // Shows another row (column); the notifier hears CellChanged. FALSE,
    // and nothing told, for a row outside the grid or the current one.
    virtual BOOL SetRow(int row);
    virtual BOOL SetColumn(int column);

private:
    void ResetCells();
    BOOL ShowCell(int* current, int value, int count);

    int m_rows = 1;
    int m_columns = 1;
    int m_row = 0;
    int m_column = 0;
    int m_cellHeight;
    int m_cellWidth;
};
