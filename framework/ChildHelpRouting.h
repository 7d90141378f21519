#pragma once
// F1 pressed in a control of a screen reaches the screen: WM_HELP that a
// child does not handle itself is passed up to its parent.
class CWnd;

// Installs that passing on every direct child of window, first to last.
// Children that already have a window procedure of their own kind keep
// it.
void RouteChildHelpToParent(CWnd* window);
