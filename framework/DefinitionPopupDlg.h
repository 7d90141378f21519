#pragma once
// CDefinitionPopupDlg: the balloon that shows the definition of an
// attribute, type or category beside a point of the screen, kept inside the
// active view. It is shown modally (DoModal) and closes at the next press;
// the caller frees the text afterwards.
#include "framework/BalloonDlg.h"
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/Size.h"
#include "platform/base/Types.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "resources/FrameworkIds.h"

class CDefinitionPopupDlg : public CBalloonDlg {
public:
    static constexpr UINT kTemplateId = IDD_DEFINITION_POPUP;
    static constexpr UINT kPanelId = IDC_DEFINITION_PANEL;
    static constexpr int kPopupMargin = 20;
    static constexpr int kScreenMargin = 5;

    // Where the balloon goes relative to its anchor.
    enum Placement : int { kRight = 0, kLeft = 1, kAbove = 2, kBelow = 3, kAt = 4 };

    // A balloon on template 837 with margin 20, on OFFWHITE when
    // highlighted, else WHITE, taking the mouse capture.
    CDefinitionPopupDlg(const char* rtfText, int width, int placement, CPoint anchor, BOOL highlight);
    ~CDefinitionPopupDlg() override;

    // The top-left corner (screen coordinates) of a balloon of that size
    // placed at the anchor inside the limit (the active view's window
    // rectangle; its right and bottom edges lie outside). centre is where
    // the balloon's top-left goes when it fits nowhere near the anchor.
    static CPoint PlaceBalloon(const CRect& limit, CPoint anchor, CSize size, int placement, CPoint centre);

    int GetPlacement() const { return m_nPlacement; }
    BOOL IsHighlighted() const { return m_bHighlight; }
    CSSPNCtrl& GetPanel() { return m_ctrlPanel; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()

    int m_nPlacement;
    BOOL m_bHighlight;
    CSSPNCtrl m_ctrlPanel;
};
