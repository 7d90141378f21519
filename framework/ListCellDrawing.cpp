/*
 * Paints one cell or caption per call straight onto the caller's DC. DrawCellText copies the text
 * into a local buffer, lets FitTextToWidth shorten that copy and draws it, so the caller's string
 * stays as it was. DrawSortArrow loads its picture anew on each call; only the flag that a failed
 * load was reported outlives a call.
 */
#include "framework/ListCellDrawing.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/base/MessageBox.h"
#include "platform/base/ResourceTables.h"
#include "platform/base/String.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Dc.h"
#include "resources/FrameworkIds.h"

namespace {

constexpr const char* kEllipsis = "...";
constexpr int kEllipsisLength = 3;
constexpr int kCellBufferSize = 256;

int TextWidth(CDC* pDC, const std::string& text, int tabCount, int* tabStops)
{
    const CString value(text.c_str());
    return tabStops ? pDC->GetTabbedTextExtent(value, tabCount, tabStops).cx : pDC->GetTextExtent(value).cx;
}

bool g_bSortArrowsReported = false;

}   // namespace

BOOL FitTextToWidth(CDC* pDC, char* text, int bufferSize, int maxWidth, int tabCount, int* tabStops)
{
    if (!pDC || !text)
        return FALSE;
    const std::string whole(text);
    if (TextWidth(pDC, whole, tabCount, tabStops) <= maxWidth)
        return TRUE;
    if (TextWidth(pDC, kEllipsis, tabCount, tabStops) > maxWidth)
        return FALSE;
    for (int kept = static_cast<int>(whole.size()) - 1; kept >= 0; --kept) {
        // The kept characters, the three dots and the terminating null need kept + 4 bytes: a
        // 256-byte buffer takes at most 252 characters of the text.
        if (kept + kEllipsisLength >= bufferSize)
            continue;
        const std::string shortened = whole.substr(0, static_cast<size_t>(kept)) + kEllipsis;
        if (TextWidth(pDC, shortened, tabCount, tabStops) <= maxWidth) {
            std::memcpy(text, shortened.c_str(), shortened.size() + 1);
            return TRUE;
        }
    }
    return FALSE;
}

void DrawCellText(CDC* pDC, const char* text, const RECT& rect, BOOL opaque)
{
    if (!pDC)
        return;
    char buffer[kCellBufferSize] = {};
    // strncpy adds no null to a text that fills its count; the zeroed last byte of the buffer ends
    // it.
    std::strncpy(buffer, text ? text : "", kCellBufferSize - 1);
    // The result can be ignored: when not even the dots fit, the whole text is drawn and the clip
    // below cuts it.
    FitTextToWidth(pDC, buffer, kCellBufferSize, rect.right - rect.left - 4, 0, nullptr);
    if (opaque)
        pDC->FillSolidRect(&rect, pDC->GetBkColor());
    const int saved = pDC->SaveDC();
    pDC->IntersectClipRect(&rect);
    pDC->TextOut(rect.left + 2, rect.top + 1, buffer, static_cast<int>(std::strlen(buffer)));
    pDC->RestoreDC(saved);
}

void DrawSortArrow(CDC* pDC, const RECT& rect, int state)
{
    if (!pDC)
        return;
    CBitmap picture;
    if (!picture.LoadBitmap(IDB_SORT_ARROWS)) {
        if (!g_bSortArrowsReported) {
            g_bSortArrowsReported = true;
            AfxMessageBox(LoadResourceString(IDS_NO_BITMAP_MEMORY));
        }
        return;
    }
    BITMAP info{};
    picture.GetBitmap(&info);
    const int half = info.bmWidth / 2;
    const int width = std::min(half, static_cast<int>(rect.right - rect.left));
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap* old = memory.SelectObject(&picture);
    // A picture 20 wide has halves of 10; for state 1 and a rectangle 6 wide, 6 pixels are copied
    // from x = 10 on.
    pDC->BitBlt(rect.left, rect.top + 4, width, info.bmHeight, &memory, state == 0 ? 0 : half, 0, SRCCOPY);
    memory.SelectObject(old);
}
