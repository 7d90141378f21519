#pragma once
// CPTResults: the results of the evaluated current test: its type, the
// date, the eight scores and a bar per pair of styles that grows from the
// middle towards the stronger style. Every element is clickable: a style
// name explains the style, a bar its scale, a score shows the questions
// that produced it (through the frame), and the type opens its description
// or, for a type with X, the note that explains the X.
#include <memory>

#include "framework/BkgndPanelCtrl.h"
#include "framework/FormViewEx.h"
#include "framework/TipGuide.h"
#include "personality/PTypeScoring.h"
#include "platform/base/Rect.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/draw/Font.h"
#include "resources/PersonalityIds.h"

class CDIB;
class CPTypeFrame;
class CTypeDescriptionDlg;

class CPTResults : public CFormViewEx {
    DECLARE_DYNCREATE(CPTResults)
public:
    static constexpr UINT IDD = IDD_PTYPE_RESULTS;
    // The pop-ups: a style's description and a scale's explanation.
    static constexpr int kStylePopupWidth = 302;
    static constexpr int kScalePopupWidth = 452;
    // The hot rectangles: the four bars, the eight scores, the eight style
    // names and the type.
    static constexpr int kHotRectCount = 21;
    // Scores run 0..kMaxScore; a difference of kMaxScore fills half a bar.
    static constexpr int kMaxScore = 40;
    // Panels by pair (E/I, S/N, T/F, J/P) and by style (E I S N T F J P).
    static const UINT kBarIds[kPairCount];
    static const UINT kScoreIds[kStyleCount];
    static const UINT kNameIds[kStyleCount];

    CPTResults();
    ~CPTResults() override;

    void DoDataExchange(CDataExchange* pDX) override;
    // Loads the two bar pictures once, then the base.
    void OnInitialUpdate() override;
    // Shows the frame's current test; a non-zero hint redraws the bars.
    void OnUpdate(IDocumentView* sender, LPARAM hint, CObject* hintObject) override;
    int GetHelpID() override;
    void SetupTipGuide() override;

    // Closes the type description opened from here, when one is open.
    void CloseDescription();
    // The type description opened from here; null when none is open.
    CTypeDescriptionDlg* GetDescription() const { return m_pDescription; }

    // The panels of the screen; null before the screen is made.
    CSSPNCtrl* GetPanel(UINT id) const;
    // The client rectangles the hand cursor shows over, as taken at the
    // latest size change: bars, scores (E I S N T F J P), names, type.
    const CRect& GetHotRect(int index) const { return m_hotRects[index]; }

    // Draws the bar of a pair into the panel's device context: the bar
    // from the middle towards the style with the higher score, a unit of
    // half the inner width / 40 per point of difference, then the middle
    // mark (BLACK).
    void DrawBar(CDC* dc, CSSPNCtrl* panel, int firstScore, int secondScore);

protected:
    // A bar panel: it paints itself, then its bar over it, so that a
    // repaint of the panel alone never loses the bar.
    class CBarPanel : public CSSPNCtrl {
    public:
        CBarPanel() = default;
        void SetOwner(CPTResults* view, int pair)
        {
            m_pView = view;
            m_nPair = pair;
        }

    protected:
        void OnPaint();
        DECLARE_MESSAGE_MAP()

    private:
        CPTResults* m_pView = nullptr;
        int m_nPair = 0;
    };

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnSize(UINT nType, int cx, int cy);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnHelpTips();
    // The panels' events: Click (WM_COMMAND) and MouseDown (WM_NOTIFY).
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    DECLARE_MESSAGE_MAP()

private:
    void OnScoreClick(int style);
    void ShowStyleDescription(int style);
    void ShowScaleText(int pair, CPoint panelPoint);
    void OnTypeClick();
    void TakeHotRects();
    // The scores of the pair's two styles, as the frame holds them.
    void GetPairScores(int pair, int* first, int* second) const;

    CPTypeFrame* m_pFrame = nullptr;
    CTypeDescriptionDlg* m_pDescription = nullptr;
    std::unique_ptr<CDIB> m_pBarFirst;    // bitmap 139
    std::unique_ptr<CDIB> m_pBarSecond;   // bitmap 137
    CRect m_hotRects[kHotRectCount];
    CBarPanel m_bars[kPairCount];
    CBkgndPanelCtrl m_names[kStyleCount];
    CBkgndPanelCtrl m_date;
    CFont m_typeFont;
    TipEntry m_tips[5] = {};
};
