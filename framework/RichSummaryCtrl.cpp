/*
 * Wraps a plain text in a fixed RTF frame and shows it in place of a hidden placeholder control.
 */
#include "framework/RichSummaryCtrl.h"

#include "framework/FormViewEx.h"
#include "platform/base/String.h"

// RTF counts font sizes in half points, so \fs24 is 12 points; the text replaces %s.
const char* const CRichSummaryCtrl::kTemplate = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f5\\fswiss\\fprq2 Arial;}}"
                                                "{\\colortbl\\red0\\green0\\blue0;\\red0\\green0\\blue255;}"
                                                "\\deflang1033\\pard\\plain\\f5\\fs24\\b %s\\par }";

CRichSummaryCtrl::CRichSummaryCtrl() = default;

BOOL CRichSummaryCtrl::CreateInPlace(CWnd* parent, CWnd* placeholder, const char* text, int colorIndex)
{
    if (!parent || !placeholder)
        return FALSE;
    placeholder->ShowWindow(SW_HIDE);
    // A parent that is not a CFormViewEx makes the cast null, and null is passed on.
    SetOwnerView(dynamic_cast<CFormViewEx*>(parent));
    RECT rect;
    placeholder->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    if (!Create(rect, parent, 0))
        return FALSE;
    CString rtf;
    rtf.Format(kTemplate, text ? text : "");
    return SetRtfText(rtf.GetString(), colorIndex);
}
