/*
 * Looks a name up in an attribute table and shows its RTF text at the latest mouse position,
 * through one global presenter if set, else a modal dialog. The text is freed as soon as the
 * showing returns, so a presenter must copy whatever it wants to keep.
 */
#include "framework/DefinitionPopupShow.h"

#include <vector>

#include "framework/DefinitionPopupDlg.h"
#include "framework/ItemHitTest.h"
#include "platform/ui/core/Wnd.h"
#include "vocabulary/AttrTable.h"

namespace {

DefinitionPopupPresenter g_presenter = nullptr;

}   // namespace

DefinitionPopupPresenter SetDefinitionPopupPresenter(DefinitionPopupPresenter presenter)
{
    const DefinitionPopupPresenter previous = g_presenter;
    g_presenter = presenter;
    return previous;
}

void ShowDefinitionPopup(CString name, CWnd* focus, const AttrEntry* table)
{
    // The focus moves even when no pop-up follows.
    if (focus)
        focus->SetFocus();
    if (!table)
        return;
    // The lookup takes a non-const char pointer, so it gets its own copy, terminating null
    // included.
    std::vector<char> buffer(name.GetString(), name.GetString() + name.GetLength() + 1);
    CAttrTable attrs(table);
    int width = 0;
    char* rtf = attrs.GetDescriptionRtf(buffer.data(), width);
    if (!rtf)
        return;
    ShowDefinitionPopupAtMouse(rtf, width, kDefinitionPopupBelow);
    delete[] rtf;
}

void ShowDefinitionPopupAtMouse(const char* rtf, int width, int placement)
{
    POINT pt{};
    GetLatestMessagePos(&pt);
    if (g_presenter) {
        g_presenter(rtf, width, placement, CPoint(pt.x, pt.y), TRUE);
        return;
    }
    CDefinitionPopupDlg popup(rtf, width, placement, CPoint(pt.x, pt.y), TRUE);
    popup.DoModal();
}
