#pragma once
// CPTTable: the type table, the 16 personality types as a four-by-four
// grid of cells with the letters of its rows and columns round it. The
// types the current test makes possible are marked, the most likely one in
// its own colour; a click on a cell opens the type's description, a click
// on a style name beside the grid explains the style.
#include "framework/DibStatic.h"
#include "framework/FormViewEx.h"
#include "framework/TipGuide.h"
#include "personality/PersonalityTypeTable.h"
#include "platform/base/Rect.h"
#include "platform/ui/draw/Font.h"
#include "resources/PersonalityIds.h"

class CDC;
class CDIB;
class CPTypeFrame;
class CSSPNCtrl;
class CTypeDescriptionDlg;

class CPTTable : public CFormViewEx {
    DECLARE_DYNCREATE(CPTTable)
public:
    static constexpr UINT IDD = IDD_PTYPE_TABLE;
    // The bevel widths that mark the most likely and the other possible
    // types' cells; the description of a marked type starts from the
    // test's scores.
    static constexpr short kMostLikelyBevel = 6;
    static constexpr short kPossibleBevel = 4;
    static constexpr long kMarkedProperty18 = 2;
    static constexpr int kStyleNameCount = 8;
    static constexpr int kLetterCount = 16;
    static constexpr int kHotRectCount = kStyleNameCount + kPersonalityTypeCount;
    // The legend's texts.
    static constexpr const char* kMostLikelyLegend = "Your most likely type";
    static constexpr const char* kOthersLegend = "Other types to consider";
    static constexpr const char* kPossibleLegend = "      Your possible types";

    CPTTable();
    ~CPTTable() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    // Gives the table's cells to g_PersonalityTypeTable, then marks them.
    void OnUpdate(IDocumentView* sender, LPARAM hint, CObject* hintObject) override;
    void OnDraw(CDC* pDC) override;
    int GetHelpID() override;
    void SetupTipGuide() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Opens the description of the type row, or brings its open one to the
    // front.
    void OpenTypeDescription(int row);
    // Closes every type description opened from here; a description whose
    // box is checked makes its type the active one as it closes.
    void CloseDescriptions();
    // Marks the types the current scores make possible (none when the
    // current test is not evaluated) and sets the legend to match.
    void MarkPossibleTypes();
    // The style's description beside the mouse, style 0..7 (E ... P).
    void ShowStyleDescription(int style);

    CTypeDescriptionDlg* GetDescription(int row) const { return m_pDescriptions[row]; }
    CSSPNCtrl* GetMostLikelyCell() const { return m_pMostLikely; }
    // The other possible types' cells, ended by null.
    CSSPNCtrl* const* GetOtherCells() const { return m_pOthers; }
    CSSPNCtrl* GetCell(int row) const;
    // The swatches' rectangles in client coordinates, once taken.
    const CRect& GetSwatchRect(int index) const { return m_rcSwatches[index]; }
    BOOL AreSwatchesSet() const { return m_bSwatchesSet; }
    // The style names' and the cells' rectangles in client coordinates.
    const CRect& GetHotRect(int index) const { return m_rcHot[index]; }
    // The style-name control ids in style order (E, I, S, N, T, F, J, P).
    static const UINT kStyleNameIds[kStyleNameCount];
    // The cell ids in id order, with their types.
    struct Cell {
        UINT id;
        const char* code;
    };
    static const Cell kCells[kPersonalityTypeCount];

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnSize(UINT nType, int cx, int cy);
    void OnCellClick(UINT nID);
    void OnHelpTips();

    DECLARE_MESSAGE_MAP()

private:
    // The swatch and hot rectangles from the controls as they lie now.
    void TakeRectangles();
    void LoadPictures();
    void SetLegend(UINT id, BOOL show, const char* text);

    static constexpr int kTipCount = 4;

    CPTypeFrame* m_pFrame = nullptr;
    CTypeDescriptionDlg* m_pDescriptions[kPersonalityTypeCount] = {};
    CSSPNCtrl* m_pMostLikely = nullptr;
    CSSPNCtrl* m_pOthers[kPersonalityTypeCount + 1] = {};
    CRect m_rcSwatches[2];
    BOOL m_bSwatchesSet = FALSE;
    CRect m_rcHot[kHotRectCount];
    BOOL m_bHotRectsSet = FALSE;
    CDibStatic m_letterCtrls[kLetterCount];
    CDibStatic m_nameCtrls[kStyleNameCount];
    CDIB* m_pLetterDibs[kStyleNameCount] = {};
    CDIB* m_pNameDibs[kStyleNameCount] = {};
    BOOL m_bPicturesLoaded = FALSE;
    CFont m_fontCells;
    TipEntry m_tips[kTipCount + 1] = {};
};
