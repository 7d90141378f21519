#pragma once
// MDIClientArea: the window inside the main frame that holds the child
// frames (the MDI client). Its children are always maximised: each fills
// the whole area, and the topmost of them (the first in z-order) is the
// one seen and, normally, the active one. The main frame keeps its handle
// in m_hWndMDIClient; a subclass may take the window over
// (CWnd::SubclassWindow) and then receives the requests the main frame
// sends it, to refuse some. Each request is carried out by the window's
// default handling (Default() / DefWindowProc), which stays with the
// window whichever object has it:
//   WM_MDIACTIVATE (wParam: the child) make that child active;
//   WM_MDIMAXIMIZE (wParam: the child) show it maximised (children are
//                  shown maximised anyway; this also ends a minimised
//                  state);
//   WM_MDIRESTORE  (wParam: the child) the same;
//   WM_MDINEXT     (wParam: the child to start from, lParam: non-zero for
//                  the previous child) activate the child below it in
//                  z-order and move it to the bottom;
//   WM_MDIDESTROY  (wParam: the child) destroy it;
//   WM_MDIGETACTIVE (lParam: BOOL* maximised, may be null) answers the
//                  active child's handle.
#include <vector>

#include "platform/ui/core/Wnd.h"

class CMDIChildWnd;
class CMDIFrameWnd;

class MDIClientArea : public CWnd {
    DECLARE_DYNAMIC(MDIClientArea)
public:
    MDIClientArea();

    // Makes the client area as a child of frame with that ID; null on
    // failure. The object belongs to the layer (it deletes itself with
    // its window, or when a subclass takes the window over).
    static MDIClientArea* CreateFor(CMDIFrameWnd* frame, UINT nID);

    // The active child frame of a client area, null when there is none.
    static CMDIChildWnd* GetActiveChild(HWND hWndClient);
    // The child frames, topmost first.
    static std::vector<CMDIChildWnd*> GetChildren(HWND hWndClient);

protected:
    void PostNcDestroy() override;

private:
    friend class CMDIChildWnd;
    static LRESULT ClassProc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled);
    // Makes child the active one (see MDIChildWnd.h).
    static void Activate(HWND hWndClient, HWND child);
    // A child is being destroyed: the next one in z-order becomes active.
    static void OnChildGone(HWND hWndClient, HWND child);
    // Gives every child the whole area.
    static void FitChildren(HWND hWndClient);
    static void ActivateNext(HWND hWndClient, HWND from, bool previous);
};
