#pragma once
// CMainScreenPlaceholder: what the background frame shows until the main
// screen with its component buttons takes its place: the program's logo
// and name on the workspace colour.
#include "platform/ui/View.h"

class CMainScreenPlaceholder : public CView {
    DECLARE_DYNCREATE(CMainScreenPlaceholder)
public:
    static constexpr UINT kLogoBitmap = 31234;

    CMainScreenPlaceholder() = default;

    void OnDraw(CDC* dc) override;
};
