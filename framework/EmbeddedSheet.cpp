/*
 * Holds a self-deleting property sheet together with its window handle. Create comes first, then
 * Place, then Destroy; the latter two reach the sheet through Get, which does nothing but check
 * that its window still exists.
 */
#include "framework/EmbeddedSheet.h"

#include "framework/PropertySheetPlus.h"
#include "framework/RichCaptionCtrl.h"
#include "framework/TabCtrlPlus.h"

BOOL CEmbeddedSheet::Create(CPropertySheetPlus* sheet, CWnd* parent)
{
    m_pSheet = nullptr;
    m_hSheet = HWND();
    if (!sheet)
        return FALSE;
    if (!sheet->Create(parent, WS_CHILD | WS_VISIBLE)) {
        // Ownership passes in with the call, so after FALSE the caller must not use the sheet
        // again.
        delete sheet;
        return FALSE;
    }
    m_pSheet = sheet;
    m_hSheet = sheet->GetSafeHwnd();
    return TRUE;
}

CPropertySheetPlus* CEmbeddedSheet::Get() const
{
    // The handle is asked, not the sheet, because the pointer may dangle once the window has gone.
    return m_pSheet && m_hSheet && IsWindow(m_hSheet) ? m_pSheet : nullptr;
}

BOOL CEmbeddedSheet::Place(CWnd* parent, CWnd& placeholder, CTabCtrlPlus& tabs, CRichCaptionCtrl& caption,
                           const char* captionRtf)
{
    CPropertySheetPlus* sheet = Get();
    // A tabs object that already has a window marks the sheet as placed; subclassing happens once.
    if (!sheet || !parent || tabs.GetSafeHwnd())
        return FALSE;
    CRect place;
    placeholder.GetWindowRect(&place);
    parent->ScreenToClient(&place);
    sheet->SetWindowPos(&placeholder, place.left - 6, place.top - 7, 0, 0,
                        SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    placeholder.ShowWindow(SW_HIDE);

    CTabCtrl* tab = sheet->GetTabControl();
    tab->ModifyStyle(0, TCS_OWNERDRAWFIXED | TCS_RAGGEDRIGHT);
    tabs.SubclassWindow(tab->GetSafeHwnd());
    tabs.SetSheet(sheet);

    caption.CreateAbove(parent, sheet, captionRtf);
    return TRUE;
}

void CEmbeddedSheet::Destroy(CRichCaptionCtrl& caption)
{
    if (CPropertySheetPlus* sheet = Get())
        sheet->DestroyWindow();
    // Cleared at once, as the sheet deletes itself with its window.
    m_pSheet = nullptr;
    m_hSheet = HWND();
    if (caption.GetSafeHwnd())
        caption.ShowWindow(SW_HIDE);
}
