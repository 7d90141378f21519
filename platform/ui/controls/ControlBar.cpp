/*
 * Defines the runtime class data for CControlBar, whose methods are inline.
 */
#include "platform/ui/controls/ControlBar.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
