#pragma once
// Rescaling a window and its children to another font, as a property
// sheet does to take on its first page's font.
class CDC;
class CFont;
class CWnd;

// Gives window and its direct children the font and rescales their
// rectangles by the ratio of the two fonts' average character widths
// (horizontally) and the whole-number quotient of their line heights
// (vertically; the children's bottom edges follow the exact ratio). Fixed
// corrections apply whatever the fonts: the window loses twice the
// dialog-frame width and gains 66 pixels of height, each child moves down
// 2 pixels and loses 3 of width and 4 of height. Modes: 0 keep the
// window's centre, 1 keep its top-left corner, 2 leave the window's own
// rectangle alone and treat only the children.
void ApplyDialogFont(CWnd* window, CFont* font, int mode);

// The average character width of the font selected in the context: the
// width of the 52 letters A-Z a-z, plus 26, divided by 52.
int AverageCharWidth(CDC* dc);
