/*
 * Shows the sixteen personality types as a table of clickable cells, marks the ones that fit the
 * current test and opens descriptions of types and styles on a click. OnUpdate stores each cell's
 * panel in the global type table, and MarkPossibleTypes then walks that table to set the marks.
 * Those marks are state that other methods read: the bevel width tells OpenTypeDescription whether
 * a type is marked, m_pMostLikely and m_pOthers choose the tips, and the visibility of the legends
 * decides which swatches OnDraw paints. Tips and descriptions therefore reflect the latest
 * OnUpdate. The destructor takes the panels out of the global table again.
 */
#include "personality/screens/PTTable.h"

#include <cstring>

#include "framework/DIB.h"
#include "framework/DefinitionPopupDlg.h"
#include "framework/DefinitionPopupShow.h"
#include "framework/ItemHitTest.h"
#include "framework/PointingCursor.h"
#include "framework/StockBrushes.h"
#include "personality/PTypeScoring.h"
#include "personality/screens/PTypeFrame.h"
#include "personality/screens/TypeDescriptionDlg.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/draw/Dc.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CPTTable, CFormViewEx)

BEGIN_MESSAGE_MAP(CPTTable, CFormViewEx)
    ON_WM_CREATE()
    ON_WM_SETCURSOR()
    ON_WM_SIZE()
    ON_COMMAND(ID_HELP_TIPS, OnHelpTips)
    // The 16 cells' clicks: their ids follow each other.
    {WM_COMMAND, static_cast<UINT>(SPN_CLICKED), static_cast<UINT>(IDC_PTTABLE_ISTJ),
     static_cast<UINT>(IDC_PTTABLE_ESTJ), &MessageThunks::CommandRange<&ThisClass::OnCellClick>},
END_MESSAGE_MAP()

const UINT CPTTable::kStyleNameIds[kStyleNameCount] = {IDC_PTTABLE_NAME_E, IDC_PTTABLE_NAME_I, IDC_PTTABLE_NAME_S,
                                                       IDC_PTTABLE_NAME_N, IDC_PTTABLE_NAME_T, IDC_PTTABLE_NAME_F,
                                                       IDC_PTTABLE_NAME_J, IDC_PTTABLE_NAME_P};

// Pairs each control with its type code. The code, not the position, links a cell to its row in
// g_PersonalityTypeTable, so the two tables need not share an order. The position here does matter
// for m_rcHot, where cell i lies at kStyleNameCount + i.
const CPTTable::Cell CPTTable::kCells[kPersonalityTypeCount] = {
    {IDC_PTTABLE_ISTJ, "ISTJ"}, {IDC_PTTABLE_ISFJ, "ISFJ"}, {IDC_PTTABLE_INFJ, "INFJ"}, {IDC_PTTABLE_INTJ, "INTJ"},
    {IDC_PTTABLE_ISTP, "ISTP"}, {IDC_PTTABLE_ISFP, "ISFP"}, {IDC_PTTABLE_INFP, "INFP"}, {IDC_PTTABLE_INTP, "INTP"},
    {IDC_PTTABLE_ENTP, "ENTP"}, {IDC_PTTABLE_ENTJ, "ENTJ"}, {IDC_PTTABLE_ENFJ, "ENFJ"}, {IDC_PTTABLE_ENFP, "ENFP"},
    {IDC_PTTABLE_ESFJ, "ESFJ"}, {IDC_PTTABLE_ESFP, "ESFP"}, {IDC_PTTABLE_ESTP, "ESTP"}, {IDC_PTTABLE_ESTJ, "ESTJ"},
};

namespace {

// The pictures of the styles, in style order (E, I, S, N, T, F, J, P).
const UINT kLetterPictures[CPTTable::kStyleNameCount] = {IDB_PTYPE_LETTER_E, IDB_PTYPE_LETTER_I, IDB_PTYPE_LETTER_S,
                                                         IDB_PTYPE_LETTER_N, IDB_PTYPE_LETTER_T, IDB_PTYPE_LETTER_F,
                                                         IDB_PTYPE_LETTER_J, IDB_PTYPE_LETTER_P};
// LoadPictures indexes this table by style, and kStyleNameIds goes with it entry by entry, so all
// the style tables must keep the same order.
const UINT kNamePictures[CPTTable::kStyleNameCount] = {IDB_PTYPE_NAME_E, IDB_PTYPE_NAME_I, IDB_PTYPE_NAME_S,
                                                       IDB_PTYPE_NAME_N, IDB_PTYPE_NAME_T, IDB_PTYPE_NAME_F,
                                                       IDB_PTYPE_NAME_J, IDB_PTYPE_NAME_P};

// The letters round the grid: above the columns and below them from the
// left, left and right of the rows from the top.
struct LetterPlace {
    UINT id;
    PreferenceStyle style;
};
// Each style appears twice, and both places show the same picture.
const LetterPlace kLetters[CPTTable::kLetterCount] = {
    {IDC_PTTABLE_TOP_S1, STYLE_S},    {IDC_PTTABLE_TOP_S2, STYLE_S},    {IDC_PTTABLE_TOP_N1, STYLE_N},
    {IDC_PTTABLE_TOP_N2, STYLE_N},    {IDC_PTTABLE_BOTTOM_T1, STYLE_T}, {IDC_PTTABLE_BOTTOM_F1, STYLE_F},
    {IDC_PTTABLE_BOTTOM_F2, STYLE_F}, {IDC_PTTABLE_BOTTOM_T2, STYLE_T}, {IDC_PTTABLE_LEFT_I1, STYLE_I},
    {IDC_PTTABLE_LEFT_I2, STYLE_I},   {IDC_PTTABLE_LEFT_E1, STYLE_E},   {IDC_PTTABLE_LEFT_E2, STYLE_E},
    {IDC_PTTABLE_RIGHT_J1, STYLE_J},  {IDC_PTTABLE_RIGHT_P1, STYLE_P},  {IDC_PTTABLE_RIGHT_P2, STYLE_P},
    {IDC_PTTABLE_RIGHT_J2, STYLE_J},
};

// The swatches lie inside their statics, this much shorter at the top and
// at the bottom.
constexpr int kSwatchInset = 3;
// The width of a style's description.
constexpr int kStyleDescriptionWidth = 302;

const char* const kStyleNamesTip = "Click on a style name to see its description";
const char* const kMostLikelyTip = "Your most likely type.\\par \\par Click to see its description.";
const char* const kOthersTip = "One of the other types you tested close to that you might want to consider.\\par "
                               "\\par Click to see its description.";
const char* const kOneOtherTip =
    "Another type you tested close to that you might want to consider.\\par \\par Click to see its description.";
const char* const kPossibleTip = "One of your possible types.\\par \\par Click to see its description.";
const char* const kRemainingTip = "Click on any of the 4-letter types to see its description.";

// Null when the control does not exist or is not a CSSPNCtrl, so callers test the result.
CSSPNCtrl* PanelOf(CWnd* parent, UINT id) { return dynamic_cast<CSSPNCtrl*>(parent->GetDlgItem(static_cast<int>(id))); }

// Tips at a cell's centre point from the cell towards the middle of the
// screen, so that the balloon stays on it.
int CellTipDirection(CWnd* view, CSSPNCtrl* cell)
{
    // Both rectangles are in screen coordinates, so their centres can be compared. With the client
    // centre at x = 400, a cell centred at 250 gives 0 and one centred at 400 or beyond gives 2.
    CRect client;
    view->GetClientRect(&client);
    view->ClientToScreen(&client);
    CRect rect;
    cell->GetWindowRect(&rect);
    return rect.CenterPoint().x < client.CenterPoint().x ? 0 : 2;
}

}   // namespace

CPTTable::CPTTable() : CFormViewEx(IDD, IDC_PTTABLE_ANCHOR) { SetFrameToolbarControls(TRUE); }

// The descriptions go first, because each dialog was given the address of a slot in this object's
// m_pDescriptions. The type table is global and outlives the view, so its panel pointers are reset
// lest they dangle. The view owns the pictures; each letter picture is deleted once although two
// controls show it.
CPTTable::~CPTTable()
{
    CloseDescriptions();
    for (PersonalityTypeEntry& type : g_PersonalityTypeTable)
        type.cellPanel = nullptr;
    for (int i = 0; i < kStyleNameCount; ++i) {
        delete m_pLetterDibs[i];
        delete m_pNameDibs[i];
    }
}

int CPTTable::GetHelpID() { return static_cast<int>(IDD); }

int CPTTable::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFormViewEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Null when the parent is some other kind of frame; MarkPossibleTypes then treats the screen
    // as having no test.
    m_pFrame = dynamic_cast<CPTypeFrame*>(GetParentFrame());
    return 0;
}

void CPTTable::DoDataExchange(CDataExchange* pDX)
{
    CFormViewEx::DoDataExchange(pDX);
    for (int i = 0; i < kLetterCount; ++i)
        DDX_Control(pDX, static_cast<int>(kLetters[i].id), m_letterCtrls[i]);
    for (int i = 0; i < kStyleNameCount; ++i)
        DDX_Control(pDX, static_cast<int>(kStyleNameIds[i]), m_nameCtrls[i]);
}

// Takes a row of g_PersonalityTypeTable, not an index into kCells, and finds the control by
// comparing the codes. A row out of range gives null.
CSSPNCtrl* CPTTable::GetCell(int row) const
{
    if (row < 0 || row >= kPersonalityTypeCount)
        return nullptr;
    for (const Cell& cell : kCells)
        if (std::strcmp(cell.code, g_PersonalityTypeTable[row].code) == 0)
            return PanelOf(const_cast<CPTTable*>(this), cell.id);
    return nullptr;
}

void CPTTable::OnInitialUpdate()
{
    CFormViewEx::OnInitialUpdate();
    // A second pass would create the font again and overwrite the picture pointers, leaking the
    // pictures already loaded.
    if (m_bPicturesLoaded)
        return;
    m_bPicturesLoaded = TRUE;
    // The type codes in large letters.
    m_fontCells.CreateFont(-18, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    for (const Cell& cell : kCells)
        if (CSSPNCtrl* panel = PanelOf(this, cell.id))
            panel->SetFont(&m_fontCells);
    LoadPictures();
    // The screen shows no picture of its own: the buffer only carries the
    // small pictures to their controls.
    SetNoDraw(TRUE);
    // The rectangles are taken here as well as in OnSize, so that the swatches and the hand cursor
    // work without waiting for another size change.
    TakeRectangles();
}

void CPTTable::LoadPictures()
{
    // A style name first: it makes the buffer, which must hold every
    // picture, and the style names are the widest.
    for (int style = 0; style < kStyleNameCount; ++style)
        m_pNameDibs[style] = LoadDIB(kNamePictures[style]);
    for (int style = 0; style < kStyleNameCount; ++style)
        m_pLetterDibs[style] = LoadDIB(kLetterPictures[style]);
    // The controls receive a pointer to a shared picture, which stays in m_pLetterDibs until the
    // destructor deletes it.
    for (int i = 0; i < kLetterCount; ++i)
        m_letterCtrls[i].SetDib(m_pLetterDibs[kLetters[i].style], this);
    // The style names are all lined up against the first J at the right of the grid, so its
    // rectangle is first converted to client coordinates.
    CRect j;
    if (CWnd* firstJ = GetDlgItem(IDC_PTTABLE_RIGHT_J1)) {
        firstJ->GetWindowRect(&j);
        ScreenToClient(&j);
    }
    for (int style = 0; style < kStyleNameCount; ++style) {
        m_nameCtrls[style].SetDib(m_pNameDibs[style], this);
        m_nameCtrls[style].PlaceRightOf(&j, this);
    }
}

// The panels must be in the type table before the marking, which skips every type without one. A
// code unknown to FindPersonalityType gives a negative row and is passed over.
void CPTTable::OnUpdate(IDocumentView*, LPARAM, CObject*)
{
    for (const Cell& cell : kCells) {
        const int row = FindPersonalityType(cell.code);
        if (row >= 0)
            g_PersonalityTypeTable[row].cellPanel = PanelOf(this, cell.id);
    }
    MarkPossibleTypes();
}

// Lists the types that fit the current scores, then sets every cell to one of three looks: most
// likely, possible or plain. Without a frame or a current type the count stays 0, so all cells
// become plain and both legends are hidden.
void CPTTable::MarkPossibleTypes()
{
    PossibleType possible[kMaxPossibleTypes] = {};
    int count = 0;
    if (m_pFrame && !m_pFrame->GetCurrentType().IsEmpty())
        count = ListPossibleTypes(m_pFrame->GetCurrentScores(), possible);

    // Both results are rebuilt on each call. The whole of m_pOthers is cleared because
    // SetupTipGuide counts its entries up to the first null.
    m_pMostLikely = nullptr;
    int others = 0;
    for (CSSPNCtrl*& other : m_pOthers)
        other = nullptr;
    for (const PersonalityTypeEntry& type : g_PersonalityTypeTable) {
        CSSPNCtrl* cell = type.cellPanel;
        if (!cell)
            continue;
        const PossibleType* listed = nullptr;
        for (int i = 0; i < count && !listed; ++i)
            if (std::strcmp(possible[i].code, type.code) == 0)
                listed = &possible[i];
        if (listed && listed->mostLikely) {
            // Each update that finds a most likely type also moves the keyboard focus to its cell.
            cell->SetFocus();
            cell->SetShortProperty(SSPN_DISPID_BEVELWIDTH, kMostLikelyBevel);
            cell->SetLongProperty(SSPN_DISPID_18, kMarkedProperty18);
            cell->SetForeColor(g_StockColors[SC_BLUE]);
            m_pMostLikely = cell;
        } else if (listed) {
            cell->SetShortProperty(SSPN_DISPID_BEVELWIDTH, kPossibleBevel);
            cell->SetLongProperty(SSPN_DISPID_18, kMarkedProperty18);
            cell->SetForeColor(g_StockColors[SC_PURPLE]);
            m_pOthers[others++] = cell;
        } else {
            // Plain cells are reset explicitly, since they may still carry the marks of the test
            // shown before.
            cell->SetShortProperty(SSPN_DISPID_BEVELWIDTH, 0);
            cell->SetLongProperty(SSPN_DISPID_18, 0);
            cell->SetForeColor(g_StockColors[SC_BLACK]);
        }
    }

    // The second legend has two wordings: kOthersLegend beside a most likely type, kPossibleLegend
    // when no type stands out. With three possible types and none most likely, the first legend is
    // hidden and the second shows kPossibleLegend.
    if (m_pMostLikely) {
        SetLegend(IDC_PTTABLE_LEGEND_LIKELY, TRUE, kMostLikelyLegend);
        SetLegend(IDC_PTTABLE_LEGEND_OTHERS, others > 0, kOthersLegend);
    } else {
        SetLegend(IDC_PTTABLE_LEGEND_LIKELY, FALSE, nullptr);
        SetLegend(IDC_PTTABLE_LEGEND_OTHERS, others > 0, kPossibleLegend);
    }
    // OnDraw paints a swatch only while its legend is visible, so a change of the legends needs
    // the swatches repainted.
    for (const CRect& swatch : m_rcSwatches)
        InvalidateRect(&swatch, TRUE);
}

// A null text leaves the present wording in place, which is enough when the legend is being
// hidden.
void CPTTable::SetLegend(UINT id, BOOL show, const char* text)
{
    CWnd* legend = GetDlgItem(static_cast<int>(id));
    if (!legend)
        return;
    if (text)
        legend->SetWindowText(text);
    legend->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CPTTable::OnDraw(CDC* pDC)
{
    CFormViewEx::OnDraw(pDC);
    if (!pDC)
        return;
    // The swatch rectangles are in client coordinates, so the origins are set to zero for the
    // painting. Each way out below restores the saved state, leaving the caller's device context
    // as it was.
    const int saved = pDC->SaveDC();
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    // The screen's grey, the controls' background too.
    FillDialogBackground(this, pDC);
    if (!m_bSwatchesSet) {
        pDC->RestoreDC(saved);
        return;
    }
    const UINT legends[2] = {IDC_PTTABLE_LEGEND_LIKELY, IDC_PTTABLE_LEGEND_OTHERS};
    const int colours[2] = {SC_BLUE, SC_PURPLE};
    for (int i = 0; i < 2; ++i) {
        CWnd* legend = GetDlgItem(static_cast<int>(legends[i]));
        if (legend && legend->IsWindowVisible())
            pDC->FillRect(&m_rcSwatches[i], GetStockBrushes().GetBrush(colours[i]));
    }
    pDC->RestoreDC(saved);
}

void CPTTable::OnSize(UINT nType, int cx, int cy)
{
    CFormViewEx::OnSize(nType, cx, cy);
    TakeRectangles();
}

// Records where the swatches and the clickable controls lie, in client coordinates. A missing
// control clears the flag of its group, and OnDraw or OnSetCursor then ignores that group
// altogether.
void CPTTable::TakeRectangles()
{
    const auto clientRect = [this](UINT id, CRect& rect) {
        CWnd* control = GetDlgItem(static_cast<int>(id));
        if (!control)
            return false;
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
        return true;
    };
    const UINT swatches[2] = {IDC_PTTABLE_SWATCH_LIKELY, IDC_PTTABLE_SWATCH_OTHERS};
    m_bSwatchesSet = TRUE;
    for (int i = 0; i < 2; ++i) {
        if (!clientRect(swatches[i], m_rcSwatches[i])) {
            m_bSwatchesSet = FALSE;
            continue;
        }
        // Only the height shrinks, by the inset at both ends: a static 20 high gives a swatch 14
        // high.
        m_rcSwatches[i].DeflateRect(0, kSwatchInset);
    }
    m_bHotRectsSet = TRUE;
    // The operator &= does not short-circuit, so the remaining rectangles are still taken after
    // one has failed. The style names fill the first entries of m_rcHot and the cells follow them.
    for (int i = 0; i < kStyleNameCount; ++i)
        m_bHotRectsSet &= clientRect(kStyleNameIds[i], m_rcHot[i]) ? TRUE : FALSE;
    for (int i = 0; i < kPersonalityTypeCount; ++i)
        m_bHotRectsSet &= clientRect(kCells[i].id, m_rcHot[kStyleNameCount + i]) ? TRUE : FALSE;
}

// Tests the mouse position of the latest message against the stored rectangles instead of looking
// at pWnd. TRUE ends the handling, so that the base does not replace the hand cursor; elsewhere
// the base decides.
BOOL CPTTable::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_bHotRectsSet) {
        POINT pt{};
        GetLatestMessagePos(&pt);
        CPoint client(pt.x, pt.y);
        ScreenToClient(&client);
        for (const CRect& hot : m_rcHot) {
            if (hot.PtInRect(client)) {
                SetPointingCursor();
                return TRUE;
            }
        }
    }
    return CFormViewEx::OnSetCursor(pWnd, nHitTest, message);
}

// One handler serves the whole range of cell ids; the id leads to the code, and the code to the
// row that OpenTypeDescription expects.
void CPTTable::OnCellClick(UINT nID)
{
    for (const Cell& cell : kCells)
        if (cell.id == nID)
            OpenTypeDescription(FindPersonalityType(cell.code));
}

// Keeps at most one description per type: while the row's slot is filled, a further click only
// brings that dialog to the front.
void CPTTable::OpenTypeDescription(int row)
{
    if (row < 0 || row >= kPersonalityTypeCount)
        return;
    if (CTypeDescriptionDlg* open = m_pDescriptions[row]) {
        open->BringWindowToTop();
        return;
    }
    short bevel = 0;
    // The mark is read back from the bevel that MarkPossibleTypes set, so the two bevel constants
    // must differ from the 0 of a plain cell. A missing panel leaves the bevel at 0 and counts as
    // unmarked.
    if (CSSPNCtrl* cell = g_PersonalityTypeTable[row].cellPanel)
        cell->GetShortProperty(SSPN_DISPID_BEVELWIDTH, &bevel);
    const BOOL marked = bevel == kMostLikelyBevel || bevel == kPossibleBevel;
    // The dialog receives the address of its slot. A slot still null after construction means that
    // no dialog was registered there, so the object is deleted here.
    auto* dialog = new CTypeDescriptionDlg(m_pFrame, &m_pDescriptions[row], row, marked);
    if (!m_pDescriptions[row])
        delete dialog;
}

void CPTTable::CloseDescriptions()
{
    for (CTypeDescriptionDlg*& description : m_pDescriptions)
        if (description)
            description->CloseDescription();
}

BOOL CPTTable::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base handles the command first and its result is returned unchanged. STN_CLICKED is 0, a
    // code that menu commands carry too, so it is the comparison of ids that singles out the style
    // names.
    const BOOL handled = CFormViewEx::OnCommand(wParam, lParam);
    if (HIWORD(wParam) == STN_CLICKED)
        for (int style = 0; style < kStyleNameCount; ++style)
            if (LOWORD(wParam) == kStyleNameIds[style])
                ShowStyleDescription(style);
    return handled;
}

// The tip guide is suspended while the pop-up is brought up and resumed afterwards. The formatted
// text is an array owned by this method, deleted once the pop-up call has returned. The style
// number indexes g_StyleTable directly.
void CPTTable::ShowStyleDescription(int style)
{
    if (style < 0 || style >= kStyleNameCount)
        return;
    SuspendTipGuide();
    CAttrTable styles(g_StyleTable);
    int width = 0;
    char* rtf = styles.FormatDescriptionRtf(g_StyleTable[style].description, width);
    ShowDefinitionPopupAtMouse(rtf, kStyleDescriptionWidth, CDefinitionPopupDlg::kLeft);
    delete[] rtf;
    ResumeTipGuide();
}

void CPTTable::OnHelpTips() { StartTipGuide(FALSE); }

// Builds up to four tips: the style names, the most likely type, the other possible types and the
// remaining ones. It relies on the pointers left by MarkPossibleTypes, so it describes the marks
// now on the screen.
void CPTTable::SetupTipGuide()
{
    const int others = [this] {
        int n = 0;
        while (m_pOthers[n])
            ++n;
        return n;
    }();
    // Without a most likely type the marked cells are simply possible types; beside one, the
    // wording depends on whether there is a single other type or several.
    const char* othersTip = !m_pMostLikely ? kPossibleTip : others == 1 ? kOneOtherTip : kOthersTip;
    m_tips[0] = TipEntry{0, 0, 2, kStyleNamesTip, {}};
    // A null text stands for a group without cells. The fourth tip starts that way too and gets
    // its text below, when the first unmarked cell turns up.
    m_tips[1] = TipEntry{0, 0, 0, m_pMostLikely ? kMostLikelyTip : nullptr, {}};
    m_tips[2] = TipEntry{0, 0, 0, others ? othersTip : nullptr, {}};
    m_tips[3] = TipEntry{0, 0, 0, nullptr, {}};
    m_tips[kTipCount] = TipEntry{0, 0, TipEntry::kEndDirection, nullptr, {}};
    SetTipList(m_tips, "Personality Type Table", "continue");

    // The tip for the style names points at the left edge of the T name, halfway down: a top of
    // 200 and a height of 30 give y = 215. Its rectangles cover all the names.
    CRect t;
    GetDlgItemRect(this, IDC_PTTABLE_NAME_T, &t);
    m_tips[0].x = t.left;
    m_tips[0].y = t.top + t.Height() / 2;
    for (UINT id : kStyleNameIds) {
        CRect rect;
        GetDlgItemRect(this, static_cast<int>(id), &rect);
        AddTipRect(m_tips[0].rects, &rect);
    }

    // Each cell joins its group's tip; the first cell of a group anchors it.
    const auto addCell = [this](TipEntry& tip, CSSPNCtrl* cell) {
        // A first rectangle with top and bottom both 0 means that the tip has no cell yet, so this
        // cell sets its position and direction. Later cells only add their rectangles.
        CRect rect;
        cell->GetWindowRect(&rect);
        if (tip.rects[0].top == 0 && tip.rects[0].bottom == 0) {
            tip.x = rect.CenterPoint().x;
            tip.y = rect.CenterPoint().y;
            tip.direction = CellTipDirection(this, cell);
        }
        AddTipRect(tip.rects, &rect);
    };
    // Cells are sorted into groups by comparing panel pointers, so each cell joins exactly one
    // tip. The walk follows the type table, whose order decides which cell anchors a group.
    for (const PersonalityTypeEntry& type : g_PersonalityTypeTable) {
        CSSPNCtrl* cell = type.cellPanel;
        if (!cell)
            continue;
        bool other = false;
        for (int i = 0; i < others && !other; ++i)
            other = m_pOthers[i] == cell;
        if (cell == m_pMostLikely) {
            addCell(m_tips[1], cell);
        } else if (other) {
            addCell(m_tips[2], cell);
        } else {
            m_tips[3].text = kRemainingTip;
            addCell(m_tips[3], cell);
        }
    }
}
