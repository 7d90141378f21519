#pragma once
// Showing an attribute's definition pop-up below the mouse position of
// the latest message.
#include "platform/base/Point.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "vocabulary/AttrTables.h"

class CWnd;

// Placement of the pop-up under its anchor point.
constexpr int kDefinitionPopupBelow = 3;

// Gives focus the focus when given; looks the name up in the table (a
// trailing "..." of the name is ignored); when the table has the name,
// shows the definition pop-up modally with its RTF text and width, below
// the latest mouse position, highlighted. A name the table lacks shows
// nothing.
void ShowDefinitionPopup(CString name, CWnd* focus, const AttrEntry* table);

// Shows the RTF text modally in the definition pop-up of the width, placed
// (a CDefinitionPopupDlg placement) beside the mouse position of the
// latest message, highlighted; through the presenter when one is
// installed.
void ShowDefinitionPopupAtMouse(const char* rtf, int width, int placement);

// What shows the pop-up: rtf and width from the table, placement and
// anchor (screen coordinates), highlight. Null restores the definition
// pop-up dialog. Returns the presenter installed before.
using DefinitionPopupPresenter = void (*)(const char* rtf, int width, int placement, CPoint anchor, BOOL bHighlight);
DefinitionPopupPresenter SetDefinitionPopupPresenter(DefinitionPopupPresenter presenter);
