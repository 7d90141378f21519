/*
 * Gives a window and its direct children a new font and rescales their layout to suit.
 * ApplyDialogFont measures the old and new fonts on a memory DC, resizes the window unless mode is
 * 2, then moves each child. It starts from the current rectangles, so the fixed adjustments add up
 * over repeated calls.
 */
#include "framework/ApplyDialogFont.h"

#include <cmath>

#include "platform/base/Rect.h"
#include "platform/ui/core/Wnd.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/Font.h"

namespace {

// What the window gains in height besides the font's own growth.
constexpr int kExtraHeight = 66;

struct FontMeasure {
    int averageWidth;
    int lineHeight;   // text height plus external leading
};

FontMeasure Measure(CDC& dc, CFont* font)
{
    dc.SelectObject(font);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    return {AverageCharWidth(&dc), static_cast<int>(tm.tmHeight + tm.tmExternalLeading)};
}

int RoundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

// The window's rectangle in its parent's client coordinates (the screen's
// for a top-level window).
CRect RectInParent(const CWnd* wnd)
{
    CRect rect;
    wnd->GetWindowRect(&rect);
    if (const CWnd* parent = wnd->GetParent())
        parent->ScreenToClient(&rect);
    return rect;
}

}   // namespace

int AverageCharWidth(CDC* dc)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const int width = dc->GetTextExtent(kLetters, 52).cx;
    // Adding half of 52 rounds to the nearest pixel: a width of 390 gives 416 / 52 = 8, where
    // plain division gives 7.
    return (width + 26) / 52;
}

void ApplyDialogFont(CWnd* window, CFont* font, int mode)
{
    if (!window || !window->GetSafeHwnd() || !font)
        return;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* current = window->GetFont();
    const FontMeasure before = Measure(dc, current ? current : GetDefaultControlFont());
    const FontMeasure after = Measure(dc, font);
    const double ratio = before.averageWidth ? static_cast<double>(after.averageWidth) / before.averageWidth : 1.0;
    // Integer division makes this a whole factor: line heights of 16 and 20 give 1, 16 and 32 give
    // 2.
    const int factor = before.lineHeight ? after.lineHeight / before.lineHeight : 1;
    const int oldLine = before.lineHeight ? before.lineHeight : 1;

    if (mode != 2) {
        CRect client;
        window->GetClientRect(&client);
        const CRect outer = RectInParent(window);
        const int width = RoundHalfUp(client.Width() * ratio);
        const int height = client.Height() * factor;
        int left = outer.left;
        int top = outer.top;
        // Mode 0 grows the window around its centre: a client width going from 200 to 250 moves
        // left by 25. Mode 1 keeps the top left corner.
        if (mode == 0) {
            left -= (width - client.Width()) / 2;
            top -= (height - client.Height()) / 2;
        }
        const int right = left + width + (outer.Width() - client.Width()) - 2 * GetSystemMetrics(SM_CXDLGFRAME);
        const int bottom = top + height + (outer.Height() - client.Height()) + kExtraHeight;
        window->MoveWindow(left, top, right - left, bottom - top, TRUE);
    }
    window->SetFont(font, TRUE);

    for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        child->SetFont(font, TRUE);
        CRect rect = RectInParent(child);
        rect.left = RoundHalfUp(rect.left * ratio);
        rect.right = RoundHalfUp(rect.right * ratio);
        rect.top = rect.top * factor;
        // The bottom uses the exact proportion, multiplied before dividing to keep precision,
        // while the top uses the whole factor. With lines of 16 and 20, a child from 40 to 56
        // becomes 40 to 70, and 42 to 68 after the adjustments below.
        rect.bottom = rect.bottom * after.lineHeight / oldLine;
        rect.OffsetRect(0, 2);
        rect.right -= 3;
        rect.bottom -= 4;
        child->MoveWindow(&rect, TRUE);
    }
}
