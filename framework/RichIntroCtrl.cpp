/*
 * Shows rich text where a hidden placeholder control marks the position and size.
 */
#include "framework/RichIntroCtrl.h"

#include "vocabulary/AttrTables.h"

CRichIntroCtrl::CRichIntroCtrl() = default;

BOOL CRichIntroCtrl::CreateInPlace(CWnd* parent, CWnd* placeholder, const char* rtfText, int flag)
{
    if (!parent || !placeholder)
        return FALSE;
    placeholder->ShowWindow(SW_HIDE);
    RECT rect;
    placeholder->GetWindowRect(&rect);
    // Create needs the parent's client coordinates, while GetWindowRect gives screen ones.
    parent->ScreenToClient(&rect);
    if (!Create(rect, parent, flag))
        return FALSE;
    return SetRtfText(rtfText, SC_OFFWHITE);
}
