#include "ControlBar.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
