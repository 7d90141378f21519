/*
 * Moves one criteria type's settings between the page's controls and the frame's criteria list.
 * Loading runs through ReloadPage, which fills the weight lists, the weight controls and the
 * results list; saving runs through SaveToCriteria, which reads the four edits and two option
 * boxes back and recomputes the largest weight. Because saving trusts whatever the controls show,
 * a changed criteria list has to be loaded into them before anything saves. Drops, spins and the
 * option boxes save at once and mark the frame modified. The subclass constructors at the end
 * supply each type's table, criteria list and account results.
 */
#include "brainstormer/screens/SearchPage.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "app/AccountDoc.h"
#include "app/screens/BkgndView.h"
#include "brainstormer/screens/SearchFrame.h"
#include "brainstormer/screens/SearchView.h"
#include "framework/ListBoxLines.h"
#include "framework/MainFrame.h"
#include "framework/StockBrushes.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/frames/CreateContext.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CSearchPage, CMoveValPage)

BEGIN_MESSAGE_MAP(CSearchPage, CMoveValPage)
    ON_BN_CLICKED(IDC_SEARCH_OPEN_TEST, OnOpenTest)
    ON_BN_CLICKED(IDC_SEARCH_REQUIRE_TOP, OnRequire)
    ON_BN_CLICKED(IDC_SEARCH_ELIMINATE_BOTTOM, OnEliminate)
    ON_BN_CLICKED(IDC_SEARCH_ADVANCED, OnAdvanced)
    ON_BN_CLICKED(IDC_SEARCH_NEW_SEARCH, OnNewSearch)
    ON_BN_CLICKED(IDC_SEARCH_RESET_CRITERIA, OnResetCriteria)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SEARCH_SPIN_PLUS2, OnSpinPlus2)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SEARCH_SPIN_PLUS1, OnSpinPlus1)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SEARCH_SPIN_MINUS1, OnSpinMinus1)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SEARCH_SPIN_MINUS2, OnSpinMinus2)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

// The results list's one tab stop, in dialog units.
constexpr int kResultsTabStop = 12;
constexpr const char* kResetQuestion = "You will lose the changes you've made to the criteria.";

// A type outside 0..CRITERIA_LIST_COUNT-1 yields an empty name, so g_CriteriaTypeNames is not read
// beyond its entries.
const char* CriteriaName(int type)
{
    return type >= 0 && type < CRITERIA_LIST_COUNT ? g_CriteriaTypeNames[type].criteriaName : "";
}

// Blue for a positive weight, red for a negative one, black for 0. The basic labels and the
// advanced edits share this rule, so a weight keeps its colour when the mode changes.
COLORREF WeightColor(int weight) { return g_StockColors[weight > 0 ? SC_BLUE : weight < 0 ? SC_RED : SC_BLACK]; }

// The main screen, whose openers send the user to an exercise and back.
CBkgndView* MainScreen()
{
    // Each step may yield null: no main frame, no background frame, or a first pane that is not a
    // CBkgndView. Callers must test the result.
    auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    CSerialFrame* background = main ? main->GetBackgroundFrame() : nullptr;
    return background ? dynamic_cast<CBkgndView*>(background->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
}

}   // namespace

// Needed by DYNCREATE, which builds objects without arguments. Such a page has null frame, view
// and results pointers, which is why the methods test them before use.
CSearchPage::CSearchPage() = default;

// The criteria list goes to the base as its rating list, and GetCriteriaList casts it back with an
// unchecked static_cast, so the page's rating list must be a CCriteriaList. The type selects the
// names here and later the tab, the advanced flag and the exercise to open.
CSearchPage::CSearchPage(CSearchFrame* frame, CSearchView* view, UINT nIDCaption, const AttrEntry* table,
                         CCriteriaList* criteria, CRatingList* results, CString* resultsText, int type)
    : CMoveValPage(IDD, nIDCaption, CriteriaName(type), table, criteria, view),
      m_pFrame(frame),
      m_pView(view),
      m_pResults(results),
      m_pResultsText(resultsText),
      m_strShortName(type >= 0 && type < CRITERIA_LIST_COUNT ? g_CriteriaTypeNames[type].shortName : ""),
      m_nType(type)
{
}

CSearchPage::~CSearchPage() = default;

// A negative number brings its own sign from to_string, so only positive ones get a plus here. The
// padding does not disturb reading back: atoi skips leading blanks and accepts either sign, so "
// +3" returns to 3 in WeightOfEdit.
CString CSearchPage::FormatWeightText(int weight)
{
    const char* lead = weight > 0 ? "  +" : weight < 0 ? "   " : "    ";
    return CString(lead) + CString(std::to_string(weight).c_str());
}

CString CSearchPage::ResultsLabelText(const char* shortName)
{
    // A null name is treated as empty and gives just " Results".
    std::string name(shortName ? shortName : "");
    // Capitalises the first letter of each word, a word starting at index 0 or after a blank. The
    // casts to unsigned char are required because toupper is undefined for negative char values.
    for (std::size_t i = 0; i < name.size(); ++i)
        if (i == 0 || name[i - 1] == ' ')
            name[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
    auto endsWithIes = [&] {
        if (name.size() < 3)
            return false;
        for (std::size_t i = 0; i < 3; ++i)
            if (std::tolower(static_cast<unsigned char>(name[name.size() - 3 + i])) != "ies"[i])
                return false;
        return true;
    };
    // The "ies" test must come before the plain "s" test: "Activities" would otherwise lose only
    // its last letter and become "Activitie". Names ending in neither stay as they are.
    if (endsWithIes())
        name.replace(name.size() - 3, 3, "y");
    else if (!name.empty() && name.back() == 's')
        name.pop_back();
    return CString((name + " Results").c_str());
}

// Attaches the control members to the dialog's windows. Before this has run they have no window
// handle, the state that SaveToCriteria and UpdateGroupDisplay check for.
void CSearchPage::DoDataExchange(CDataExchange* pDX)
{
    CMoveValPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SEARCH_ADVANCED, m_btnAdvanced);
    DDX_Control(pDX, IDC_SEARCH_RESULTS_LIST, m_listResults);
    DDX_Control(pDX, IDC_SEARCH_REQUIRED_PICTURE, m_picRequired);
    DDX_Control(pDX, IDC_SEARCH_ELIMINATING_PICTURE, m_picEliminating);
    DDX_Control(pDX, IDC_SEARCH_EDIT_PLUS2, m_editPlus2);
    DDX_Control(pDX, IDC_SEARCH_EDIT_PLUS1, m_editPlus1);
    DDX_Control(pDX, IDC_SEARCH_EDIT_MINUS2, m_editMinus2);
    DDX_Control(pDX, IDC_SEARCH_EDIT_MINUS1, m_editMinus1);
    DDX_Control(pDX, IDC_SEARCH_REQUIRE_TOP, m_chkRequire);
    DDX_Control(pDX, IDC_SEARCH_SPIN_PLUS2, m_spinPlus2);
    DDX_Control(pDX, IDC_SEARCH_SPIN_PLUS1, m_spinPlus1);
    DDX_Control(pDX, IDC_SEARCH_SPIN_MINUS2, m_spinMinus2);
    DDX_Control(pDX, IDC_SEARCH_ELIMINATE_BOTTOM, m_chkEliminate);
    DDX_Control(pDX, IDC_SEARCH_SPIN_MINUS1, m_spinMinus1);
    DDX_Control(pDX, IDC_SEARCH_RESULTS_PANEL, m_panelResults);
    DDX_Control(pDX, IDC_SEARCH_RESULTS_LABEL, m_labelResults);
    DDX_Control(pDX, IDC_SEARCH_RESULTS_TEXT, m_labelResultsText);
    DDX_Control(pDX, IDC_SEARCH_LABEL_MINUS1, m_labelMinus1);
    DDX_Control(pDX, IDC_SEARCH_LABEL_MINUS2, m_labelMinus2);
    DDX_Control(pDX, IDC_SEARCH_LABEL_PLUS1, m_labelPlus1);
    DDX_Control(pDX, IDC_SEARCH_LABEL_PLUS2, m_labelPlus2);
    DDX_Control(pDX, IDC_SEARCH_PAGE_TITLE, m_labelTitle);
}

BOOL CSearchPage::OnInitDialog()
{
    // The base call comes first because it runs the data exchange; the captions, colours and
    // ranges below need attached controls.
    CMoveValPage::OnInitDialog();
    const COLORREF whiteYellow = g_StockColors[SC_WHITE_YELLOW];
    m_panelResults.SetBackColor(whiteYellow);
    m_labelResults.SetBackColor(whiteYellow);
    m_labelResultsText.SetBackColor(whiteYellow);

    const char* exercise = m_nType >= 0 && m_nType < CRITERIA_LIST_COUNT ? g_CriteriaTypeNames[m_nType].exercise : "";
    m_labelTitle.SetCaption(CString("Criteria from your ") + exercise);
    m_labelResults.SetCaption(ResultsLabelText(m_strShortName));
    const int tabStop = kResultsTabStop;
    m_listResults.SetTabStops(1, &tabStop);

    // The order +2, +1, -1, -2 is the group index used by OnSpin and by the parallel arrays in the
    // other methods; changing it in one place would pair a spin with the wrong edit.
    CSpinButtonCtrl* spins[] = {&m_spinPlus2, &m_spinPlus1, &m_spinMinus1, &m_spinMinus2};
    CEdit* edits[] = {&m_editPlus2, &m_editPlus1, &m_editMinus1, &m_editMinus2};
    for (int i = 0; i < 4; ++i) {
        // The range has to be set before ReloadPage sets positions, as an up-down control limits
        // its position to its range. Positions 0..10 stand for weights -5..+5.
        spins[i]->SetRange(0, kSpinMax);
        spins[i]->SetBuddy(edits[i]);
    }

    // The bitmaps are members and can outlast the dialog window, so a handle that already exists
    // is used again instead of loading a second one. If either load fails, one message is shown
    // and the page carries on without that picture.
    const BOOL eliminating = m_bmpEliminating.GetSafeHandle() || m_bmpEliminating.LoadBitmap(kEliminatingPicture);
    const BOOL required = m_bmpRequired.GetSafeHandle() || m_bmpRequired.LoadBitmap(kRequiredPicture);
    if (!eliminating || !required)
        AfxMessageBox(LoadResourceString(IDS_NO_BITMAP_MEMORY), MB_OK);
    if (eliminating)
        m_picEliminating.SetBitmap(m_bmpEliminating.GetSafeHandle());
    if (required)
        m_picRequired.SetBitmap(m_bmpRequired.GetSafeHandle());
    // Both pictures start hidden; UpdateGroupDisplay, reached through ReloadPage below, shows the
    // one whose option box is marked.
    m_picEliminating.ShowWindow(SW_HIDE);
    m_picRequired.ShowWindow(SW_HIDE);

    m_chkRequire.SetWindowText(CString("Require a career to match on the top ") + m_strShortName);
    m_chkEliminate.SetWindowText(CString("Eliminate careers that match on the bottom ") + m_strShortName);

    ReloadPage();
    m_labelResults.SetFocus();
    // The mode comes from the frame, so a page created again opens the way the user left it.
    // Without a frame it opens in basic mode.
    const BOOL advanced = m_pFrame ? m_pFrame->IsPageAdvanced(m_nType) : FALSE;
    ShowAdvanced(advanced);
    m_btnAdvanced.SetCheck(advanced ? BST_CHECKED : BST_UNCHECKED);
    // FALSE tells the dialog manager that the focus has been set here, so it does not move it to
    // the first control.
    return FALSE;
}

// The argument only steers the base's saving. The weights and options go to the page's own
// criteria list whatever list is passed.
void CSearchPage::SaveValues(CRatingList* list)
{
    CMoveValPage::SaveValues(list);
    SaveToCriteria();
}

// Text that does not start with a number counts as 0.
int CSearchPage::WeightOfEdit(CEdit& edit) const { return std::atoi(edit.GetText()); }

void CSearchPage::SaveToCriteria()
{
    CCriteriaList* criteria = GetCriteriaList();
    // Without this test a save before the controls exist would read empty edits and unchecked
    // boxes, and overwrite the stored weights with 0 and the options with FALSE.
    if (!criteria || !m_editPlus2.GetSafeHwnd())
        return;
    criteria->m_nWeightPlus2 = WeightOfEdit(m_editPlus2);
    criteria->m_nWeightPlus1 = WeightOfEdit(m_editPlus1);
    criteria->m_nWeightMinus1 = WeightOfEdit(m_editMinus1);
    criteria->m_nWeightMinus2 = WeightOfEdit(m_editMinus2);
    criteria->m_bRequireTop = m_chkRequire.GetCheck() == BST_CHECKED;
    criteria->m_bEliminateBottom = m_chkEliminate.GetCheck() == BST_CHECKED;
    // Must follow the assignments above, since it works from the stored weights and the stored
    // eliminate flag.
    UpdateMaxWeight();
}

// Item counts come from the list boxes while weights come from the criteria list, so both must be
// up to date. With items in +2 (weight 3) and -1 (weight -4) and an empty +1 group of weight 5,
// the result is 4: the sign is dropped and the empty group is ignored.
void CSearchPage::UpdateMaxWeight()
{
    CCriteriaList* criteria = GetCriteriaList();
    if (!criteria)
        return;
    int largest = 0;
    auto count = [&](CListBox& list, int weight) {
        if (list.GetSafeHwnd() && list.GetCount() > 0)
            largest = std::max(largest, std::abs(weight));
    };
    count(m_listPlus2, criteria->m_nWeightPlus2);
    count(m_listPlus1, criteria->m_nWeightPlus1);
    count(m_listMinus1, criteria->m_nWeightMinus1);
    // An eliminating bottom group is left out: if it holds items at -5 and the only other filled
    // group has weight 2, the maximum is 2, not 5.
    if (!criteria->m_bEliminateBottom)
        count(m_listMinus2, criteria->m_nWeightMinus2);
    criteria->m_nMaxWeight = largest;
}

void CSearchPage::OnValuesChanged()
{
    // Saving comes first because UpdateTabState asks the criteria list, not the controls, whether
    // the type is still undefined.
    SaveValues(nullptr);
    UpdateTabState();
    // Clearing the flag marks the list as the user's own, no longer to be replaced by the
    // exercise's results.
    if (CCriteriaList* criteria = GetCriteriaList())
        criteria->m_bNeedsResync = FALSE;
    if (m_pView)
        m_pView->ResumeTipGuide();
    if (m_pFrame)
        m_pFrame->SetModified();
}

void CSearchPage::UpdateTabState()
{
    if (!m_pView)
        return;
    CCriteriaList* criteria = GetCriteriaList();
    // A page without a criteria list counts as undefined.
    m_pView->SetUndefined(m_nType, criteria ? criteria->IsUndefined() : TRUE);
    m_pView->RedrawTabCheck(m_nType);
}

// Without results the list box is emptied, so nothing from an earlier fill stays visible; without
// a results text the caption is blank.
void CSearchPage::FillResultsList()
{
    m_labelResultsText.SetCaption(m_pResultsText ? static_cast<const char*>(*m_pResultsText) : "");
    CListBoxLines lines(m_listResults);
    if (m_pResults)
        CAttrTable(m_pAttrTable).FillRatedListBox(lines, *m_pResults, TRUE);
    else
        lines.ResetContent();
    m_listResults.Invalidate();
}

void CSearchPage::ReloadPage()
{
    ResetOrLoadValues();
    UpdateWeightControls();
    FillResultsList();
}

BOOL CSearchPage::HasRatedItems()
{
    // The middle, neutral list is not asked: items lying there do not count as the user's work.
    return m_listPlus2.GetCount() > 0 || m_listPlus1.GetCount() > 0 || m_listMinus1.GetCount() > 0 ||
           m_listMinus2.GetCount() > 0;
}

// Copies from the criteria list to the controls, the reverse of SaveToCriteria. A weight of -2
// shows as "   -2" in the edit and puts the spin at position 3.
void CSearchPage::UpdateWeightControls()
{
    CCriteriaList* criteria = GetCriteriaList();
    if (!criteria)
        return;
    const int weights[] = {criteria->m_nWeightPlus2, criteria->m_nWeightPlus1, criteria->m_nWeightMinus1,
                           criteria->m_nWeightMinus2};
    CEdit* edits[] = {&m_editPlus2, &m_editPlus1, &m_editMinus1, &m_editMinus2};
    CSpinButtonCtrl* spins[] = {&m_spinPlus2, &m_spinPlus1, &m_spinMinus1, &m_spinMinus2};
    for (int i = 0; i < 4; ++i) {
        edits[i]->SetWindowText(FormatWeightText(weights[i]));
        spins[i]->SetPos(weights[i] + kSpinOffset);
    }
    RefreshWeightLabels();
    // The boxes must be set before the UpdateGroupDisplay calls, which read them and write their
    // state back to the criteria list. In the other order, the old marks would overwrite the
    // options just loaded.
    m_chkRequire.SetCheck(criteria->m_bRequireTop ? BST_CHECKED : BST_UNCHECKED);
    m_chkEliminate.SetCheck(criteria->m_bEliminateBottom ? BST_CHECKED : BST_UNCHECKED);
    UpdateGroupDisplay(TRUE);
    UpdateGroupDisplay(FALSE);
}

// Reads the stored weights, not the edits, so a weight edited in advanced mode must be saved
// before its label is refreshed.
void CSearchPage::RefreshWeightLabels()
{
    CCriteriaList* criteria = GetCriteriaList();
    if (!criteria)
        return;
    const int weights[] = {criteria->m_nWeightPlus2, criteria->m_nWeightPlus1, criteria->m_nWeightMinus1,
                           criteria->m_nWeightMinus2};
    CSSPNCtrl* labels[] = {&m_labelPlus2, &m_labelPlus1, &m_labelMinus1, &m_labelMinus2};
    for (int i = 0; i < 4; ++i) {
        labels[i]->SetCaption(std::to_string(weights[i]).c_str());
        labels[i]->SetForeColor(WeightColor(weights[i]));
    }
}

// Besides choosing what is visible, this stores the box's state in the criteria list. It does not
// recompute the largest weight, so the click handlers call SaveToCriteria afterwards.
void CSearchPage::UpdateGroupDisplay(BOOL top)
{
    CButton& box = top ? m_chkRequire : m_chkEliminate;
    CStatic& picture = top ? m_picRequired : m_picEliminating;
    CEdit& edit = top ? m_editPlus2 : m_editMinus2;
    CSpinButtonCtrl& spin = top ? m_spinPlus2 : m_spinMinus2;
    CSSPNCtrl& label = top ? m_labelPlus2 : m_labelMinus2;
    if (!box.GetSafeHwnd())
        return;
    const BOOL marked = box.GetCheck() == BST_CHECKED;
    // A marked box hides the weight in both modes, as the picture takes its place. The weight
    // itself stays in the edit and the list, and shows again when the mark is removed.
    if (marked) {
        spin.ShowWindow(SW_HIDE);
        edit.ShowWindow(SW_HIDE);
        label.ShowWindow(SW_HIDE);
        picture.ShowWindow(SW_SHOW);
    } else {
        picture.ShowWindow(SW_HIDE);
        spin.ShowWindow(m_bAdvancedShown ? SW_SHOW : SW_HIDE);
        edit.ShowWindow(m_bAdvancedShown ? SW_SHOW : SW_HIDE);
        label.ShowWindow(m_bAdvancedShown ? SW_HIDE : SW_SHOW);
    }
    if (CCriteriaList* criteria = GetCriteriaList())
        (top ? criteria->m_bRequireTop : criteria->m_bEliminateBottom) = marked;
}

void CSearchPage::ShowAdvanced(BOOL advanced)
{
    // Set before the UpdateGroupDisplay calls below, which read it to choose between edit and
    // label.
    m_bAdvancedShown = advanced ? TRUE : FALSE;
    // The +1 and -1 groups have no option; the others follow theirs.
    const int show = m_bAdvancedShown ? SW_SHOW : SW_HIDE;
    const int showLabel = m_bAdvancedShown ? SW_HIDE : SW_SHOW;
    m_spinPlus1.ShowWindow(show);
    m_editPlus1.ShowWindow(show);
    m_spinMinus1.ShowWindow(show);
    m_editMinus1.ShowWindow(show);
    // Spins update the edits and the criteria list but not the labels, so the labels are brought
    // up to date just before they appear.
    if (!m_bAdvancedShown)
        RefreshWeightLabels();
    m_labelPlus1.ShowWindow(showLabel);
    m_labelMinus1.ShowWindow(showLabel);
    UpdateGroupDisplay(TRUE);
    UpdateGroupDisplay(FALSE);
}

void CSearchPage::OnSpin(int group, NMHDR* header, LRESULT* result)
{
    const auto* info = reinterpret_cast<NMUPDOWN*>(header);
    // The notification arrives before the control moves: iPos is the old position and iDelta the
    // requested step. From 7 with a step of 1 the new position is 8, weight 3, shown as "  +3";
    // from 10 the same step gives 11 and is refused.
    const int position = info->iPos + info->iDelta;
    // A result of TRUE makes the control keep its old position, so the spin and its edit stay in
    // agreement at the ends of the range.
    if (position < 0 || position > kSpinMax) {
        *result = TRUE;
        return;
    }
    *result = FALSE;
    CEdit* edits[] = {&m_editPlus2, &m_editPlus1, &m_editMinus1, &m_editMinus2};
    // The edit has to be written before SaveToCriteria, which takes the weights from the edits and
    // not from the spin positions.
    edits[group]->SetWindowText(FormatWeightText(position - kSpinOffset));
    SaveToCriteria();
    UpdateTabState();
    if (m_pFrame)
        m_pFrame->SetModified();
}

void CSearchPage::OnSpinPlus2(NMHDR* header, LRESULT* result) { OnSpin(0, header, result); }

void CSearchPage::OnSpinPlus1(NMHDR* header, LRESULT* result) { OnSpin(1, header, result); }

void CSearchPage::OnSpinMinus1(NMHDR* header, LRESULT* result) { OnSpin(2, header, result); }

void CSearchPage::OnSpinMinus2(NMHDR* header, LRESULT* result) { OnSpin(3, header, result); }

void CSearchPage::OnRequire()
{
    UpdateGroupDisplay(TRUE);
    SaveToCriteria();
    if (m_pFrame)
        m_pFrame->SetModified();
}

void CSearchPage::OnEliminate()
{
    // The display switches first, then the save recomputes the largest weight, because marking or
    // clearing this box takes the -2 group out of that maximum or puts it back.
    UpdateGroupDisplay(FALSE);
    SaveToCriteria();
    if (m_pFrame)
        m_pFrame->SetModified();
}

void CSearchPage::OnAdvanced()
{
    const BOOL advanced = m_btnAdvanced.GetCheck() == BST_CHECKED;
    // Kept in the frame so that OnInitDialog can restore the mode; the stored weights do not
    // change.
    if (m_pFrame)
        m_pFrame->SetPageAdvanced(m_nType, advanced);
    ShowAdvanced(advanced);
    if (m_pFrame)
        m_pFrame->SetModified();
}

void CSearchPage::ResetCriteria()
{
    // The question appears only when one of the four weighted groups holds an item; Cancel leaves
    // the list and the controls untouched.
    if (HasRatedItems()) {
        const int answer = m_pFrame ? m_pFrame->FrameMessageBox(kResetQuestion, MB_OKCANCEL | MB_ICONEXCLAMATION)
                                    : AfxMessageBox(kResetQuestion, MB_OKCANCEL | MB_ICONEXCLAMATION);
        if (answer == IDCANCEL)
            return;
    }
    // With no results the criteria list is not reset, and the steps below just reload and save
    // what it already holds.
    if (CCriteriaList* criteria = GetCriteriaList(); criteria && m_pResults)
        criteria->ResetFromList(*m_pResults);
    // The controls must be reloaded before OnValuesChanged, because that saves from them: without
    // the reload, the old items and weights would be written over the list just reset.
    ResetOrLoadValues();
    UpdateWeightControls();
    OnValuesChanged();
    if (m_pFrame)
        m_pFrame->SetModified();
}

void CSearchPage::OnResetCriteria() { ResetCriteria(); }

void CSearchPage::OnOpenTest()
{
    // The view is told before the exercise opens, and also when no main screen is found and
    // nothing opens.
    if (m_pView)
        m_pView->SetTestOpened(TRUE);
    CBkgndView* main = MainScreen();
    if (!main)
        return;
    switch (m_nType) {
    case CRITERIA_STYLES: main->OpenPersonalityType(TRUE); break;
    // Without their screens the exercise opens where it can (its first one).
    case CRITERIA_TYPES: main->OpenPlaneFlight(CRuntimeClass::FromName("CSeatChoice"), TRUE); break;
    case CRITERIA_INTERESTS: main->OpenPlaneFlight(CRuntimeClass::FromName("CMagChoice"), TRUE); break;
    case CRITERIA_TRAITS: main->OpenAttributeRatings(0, TRUE); break;
    case CRITERIA_ACTIVITIES: main->OpenAttributeRatings(1, TRUE); break;
    case CRITERIA_CONTEXTS: main->OpenAttributeRatings(2, TRUE); break;
    default: break;
    }
}

void CSearchPage::OnNewSearch()
{
    // Posted: the command leaves the criteria screen, which destroys this
    // page, so it must not run from inside the page's own click.
    if (m_pFrame)
        m_pFrame->PostMessage(WM_COMMAND, ID_VIEW_SUGGESTED_CAREERS, 0);
}

BOOL CSearchPage::OnSetActive()
{
    // A tip still showing is hidden before the base activates this page. The restart below is
    // posted, not called, so it runs after this handler has returned.
    if (m_pView && m_pView->GetTipGuide() && m_pView->GetTipGuide()->IsBalloonShown())
        m_pView->GetTipGuide()->HideTip();
    const BOOL result = CMoveValPage::OnSetActive();
    // The criteria-page flag itself: while this runs the sheet still
    // shows the page being left, which the screen's flag would follow.
    if (m_pView && m_pFrame && !m_pView->IsInitialising() && m_pFrame->CriteriaPageTipFlag())
        m_pView->PostMessage(WM_RESTART_TIP_GUIDE, 0, 0);
    return result;
}

HBRUSH CSearchPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    const int id = pWnd ? pWnd->GetDlgCtrlID() : 0;
    // Matched by id rather than by nCtlColor, so an edit that asks for its colours as a static
    // control, as read-only and disabled ones do, is treated the same. The colour follows the text
    // currently shown, not the stored weight.
    if (id == IDC_SEARCH_EDIT_PLUS2 || id == IDC_SEARCH_EDIT_PLUS1 || id == IDC_SEARCH_EDIT_MINUS1 ||
        id == IDC_SEARCH_EDIT_MINUS2) {
        if (pDC) {
            const int weight = std::atoi(static_cast<CEdit*>(pWnd)->GetText());
            pDC->SetTextColor(WeightColor(weight));
            pDC->SetBkColor(g_StockColors[SC_WHITE]);
        }
        return GetStockBrushes().GetBrushHandle(SC_WHITE);
    }
    // Must stand before the general list box case, which would otherwise paint the results list
    // white instead of the panel's colour.
    if (id == IDC_SEARCH_RESULTS_LIST) {
        if (pDC) {
            pDC->SetBkMode(TRANSPARENT);
            pDC->SetBkColor(g_StockColors[SC_WHITE_YELLOW]);
        }
        return GetStockBrushes().GetBrushHandle(SC_WHITE_YELLOW);
    }
    if (nCtlColor == CTLCOLOR_LISTBOX) {
        if (pDC)
            pDC->SetBkColor(g_StockColors[SC_WHITE]);
        return GetStockBrushes().GetBrushHandle(SC_WHITE);
    }
    if (pDC)
        pDC->SetBkColor(g_StockColors[SC_GRAY]);
    return GetStockBrushes().GetBrushHandle(SC_GRAY);
}

namespace {

CAccountDoc* AccountOf(CSearchFrame* frame) { return frame ? frame->GetAccount() : nullptr; }

// An account's list, or none without an account.
template <typename List>
List* Member(CSearchFrame* frame, List CAccountDoc::*member)
{
    // Without a frame or an account the page gets a null list or text, which FillResultsList shows
    // as empty.
    CAccountDoc* account = AccountOf(frame);
    return account ? &(account->*member) : nullptr;
}

CCriteriaList* FrameList(CSearchFrame* frame, int type) { return frame ? &frame->GetCriteriaList(type) : nullptr; }

}   // namespace

// The criteria constant is given twice and both must agree: FrameList picks the list being edited,
// while the last argument picks the names, the tab and the advanced flag. This type also has a
// result code, shown as text with the results list.
CSearchPTypePage::CSearchPTypePage(CSearchFrame* frame, CSearchView* view)
    : CSearchPage(frame, view, IDS_SEARCH_TAB_PTYPE, g_StyleTable, FrameList(frame, CRITERIA_STYLES),
                  Member(frame, &CAccountDoc::m_PTypeCriteria), Member(frame, &CAccountDoc::m_strTypeCode),
                  CRITERIA_STYLES)
{
}

CSearchOPCodePage::CSearchOPCodePage(CSearchFrame* frame, CSearchView* view)
    : CSearchPage(frame, view, IDS_SEARCH_TAB_OPCODE, g_TypeTable, FrameList(frame, CRITERIA_TYPES),
                  Member(frame, &CAccountDoc::m_OccCode), Member(frame, &CAccountDoc::m_strOccCodeLetters),
                  CRITERIA_TYPES)
{
}

// This type and the three below have no result code, so they pass null and the results text stays
// blank.
CSearchInterestsPage::CSearchInterestsPage(CSearchFrame* frame, CSearchView* view)
    : CSearchPage(frame, view, IDS_SEARCH_TAB_INTERESTS, g_InterestTable, FrameList(frame, CRITERIA_INTERESTS),
                  Member(frame, &CAccountDoc::m_Interests), nullptr, CRITERIA_INTERESTS)
{
}

CSearchTraitsPage::CSearchTraitsPage(CSearchFrame* frame, CSearchView* view)
    : CSearchPage(frame, view, IDS_SEARCH_TAB_TRAITS, g_TraitTable, FrameList(frame, CRITERIA_TRAITS),
                  Member(frame, &CAccountDoc::m_AttrTraits), nullptr, CRITERIA_TRAITS)
{
}

CSearchActivitiesPage::CSearchActivitiesPage(CSearchFrame* frame, CSearchView* view)
    : CSearchPage(frame, view, IDS_SEARCH_TAB_ACTIVITIES, g_ActivityTable, FrameList(frame, CRITERIA_ACTIVITIES),
                  Member(frame, &CAccountDoc::m_AttrActivities), nullptr, CRITERIA_ACTIVITIES)
{
}

CSearchContextsPage::CSearchContextsPage(CSearchFrame* frame, CSearchView* view)
    : CSearchPage(frame, view, IDS_SEARCH_TAB_CONTEXTS, g_ContextTable, FrameList(frame, CRITERIA_CONTEXTS),
                  Member(frame, &CAccountDoc::m_AttrContexts), nullptr, CRITERIA_CONTEXTS)
{
}
