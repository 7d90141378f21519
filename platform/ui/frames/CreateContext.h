#pragma once
// CCreateContext: what a frame needs to make its view when it is created
// (or when it switches views): the view's run-time class, the document the
// view shows, the template that made the frame, the view to take the
// settings from and the frame itself. Every member may be null.
#include "platform/base/Types.h"

struct CRuntimeClass;
class CDocument;
class CDocTemplate;
class CView;
class CFrameWnd;

// The child ID of a frame's first (and in this program only) view.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};
