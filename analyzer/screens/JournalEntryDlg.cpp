/*
 * Runs the entry dialog: the controls are loaded from an entry, edited and written back to the
 * same object. OnInitDialog fills the lists and then calls LoadEntry; OK, Previous and Next go
 * through StoreEntry, which refuses incomplete input before it changes anything. The description
 * travels between edit box and code through m_strDescription and UpdateData, while the slider and
 * the lists are read directly. The list boxes are globals that DDX_Control attaches to the
 * dialog's windows, so only one such dialog can be open at a time.
 */
#include "analyzer/screens/JournalEntryDlg.h"

#include <algorithm>

#include "analyzer/Attribute.h"
#include "analyzer/DayEntry.h"
#include "analyzer/EntryInfo.h"
#include "analyzer/screens/JournalFrame.h"
#include "framework/ListBoxLines.h"
#include "framework/StockBrushes.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Rect.h"
#include "platform/ui/draw/Dc.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/AttrTables.h"

const char* const g_RatingTexts[6] = {
    "",
    "It was tedious -- I had low energy\r\nfelt bored or anxious, watched the clock",
    "I disliked it somewhat",
    "I felt neutral about it",
    "I liked it somewhat",
    "It was fun, like play -- I had high energy\r\nforgot everything, time passed quickly",
};

CDefinitionListBox g_TraitListBox;
CDefinitionListBox g_ActivityListBox;
CDefinitionListBox g_ContextListBox;

namespace {

constexpr int kLowestRating = 1;
constexpr int kHighestRating = 5;
constexpr int kNeutralRating = 3;

// The tick labels, lowest rating first.
constexpr int kTickLabels[] = {IDC_ENTRY_TICK1, IDC_ENTRY_TICK2, IDC_ENTRY_TICK3, IDC_ENTRY_TICK4, IDC_ENTRY_TICK5};

const char* RatingText(int rating)
{
    // A rating outside 1 to 5 gets no explanation, so the table is not read past its ends.
    return rating >= kLowestRating && rating <= kHighestRating ? g_RatingTexts[rating] : "";
}

void SelectFirstNamed(CListBox& list, const char* name)
{
    // The whole name must match, and -1 starts the search at the top. A name that the list does
    // not hold selects nothing.
    const int index = list.FindStringExact(-1, name);
    if (index >= 0)
        list.SetSel(index, TRUE);
}

}   // namespace

BEGIN_MESSAGE_MAP(CJournalEntryDlg, CDialog)
    ON_MESSAGE(WM_HSCROLL, OnHScroll)
    ON_BN_CLICKED(IDC_ENTRY_NEXT, OnNextEntry)
    ON_BN_CLICKED(IDC_ENTRY_PREV, OnPrevEntry)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CJournalEntryDlg::CJournalEntryDlg(CJournalFrame* frame) : CDialog(IDD, frame), m_pFrame(frame) {}

void CJournalEntryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ENTRY_POPUP_FOCUS, m_stPopupFocus);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDC_ENTRY_DESCRIPTION, m_edDescription);
    DDX_Control(pDX, IDC_ENTRY_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_ENTRY_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_ENTRY_RATING, m_slRating);
    DDX_Control(pDX, IDC_ENTRY_TRAITS, g_TraitListBox);
    DDX_Control(pDX, IDC_ENTRY_ACTIVITIES, g_ActivityListBox);
    DDX_Control(pDX, IDC_ENTRY_CONTEXTS, g_ContextListBox);
    DDX_Text(pDX, IDC_ENTRY_DESCRIPTION, m_strDescription);
}

BOOL CJournalEntryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    CRect window;
    GetWindowRect(&window);
    // Centring can put a large dialog partly off the screen, with its title bar out of reach. A
    // corner at -20, 50 is moved to 0, 50 and the size is kept.
    if (window.left < 0 || window.top < 0)
        MoveWindow(std::max(0, static_cast<int>(window.left)), std::max(0, static_cast<int>(window.top)),
                   window.Width(), window.Height());

    const struct {
        CDefinitionListBox* list;
        const AttrEntry* table;
    } lists[] = {
        {&g_TraitListBox, g_TraitTable}, {&g_ContextListBox, g_ContextTable}, {&g_ActivityListBox, g_ActivityTable}};
    // The names must be in the lists before LoadEntry runs, because an entry's attributes are
    // selected by name.
    for (const auto& entry : lists) {
        // A click selects or deselects; a double click shows the
        // definition and leaves the selection alone.
        entry.list->Setup(entry.table, &m_stPopupFocus, FALSE, FALSE);
        CListBoxLines lines(*entry.list);
        CAttrTable(entry.table).FillListBox(lines);
    }

    // The cast gives null when the control is missing or of another class, so the panel pointers
    // are tested before use.
    const auto panel = [this](int id) { return dynamic_cast<CSSPNCtrl*>(GetDialogItem(id)); };
    m_pnRatingText = panel(IDC_ENTRY_RATING_TEXT);
    m_pnStep1 = panel(IDC_ENTRY_STEP1);
    m_pnStep2 = panel(IDC_ENTRY_STEP2);
    m_pnStep3 = panel(IDC_ENTRY_STEP3);
    m_pnActivities = panel(IDC_ENTRY_ACTIVITIES_HEADING);
    m_pnContexts = panel(IDC_ENTRY_CONTEXTS_HEADING);
    m_pnTraits = panel(IDC_ENTRY_TRAITS_HEADING);

    m_slRating.SetRange(kLowestRating, kHighestRating);
    // An entry without a description counts as new. It gets the neutral rating here, because
    // LoadEntry returns early for it and leaves the slider alone.
    if (m_pEntry && m_pEntry->m_strDescription.IsEmpty()) {
        m_slRating.SetPos(kNeutralRating);
        if (m_pnRatingText)
            m_pnRatingText->SetCaption(g_RatingTexts[kNeutralRating]);
    }
    PlaceTickLabels();

    // LoadEntry puts the description only into m_strDescription; the UpdateData(FALSE) after it
    // brings the text into the edit box.
    LoadEntry();
    UpdateData(FALSE);
    UpdateEntryButtons();

    GotoDlgCtrl(&m_edDescription);
    for (CSSPNCtrl* p : {m_pnRatingText, m_pnStep1, m_pnStep2, m_pnStep3, m_pnActivities, m_pnContexts, m_pnTraits})
        if (p)
            p->SetBackColor(g_StockColors[SC_GRAY]);
    // FALSE because GotoDlgCtrl has already placed the focus.
    return FALSE;
}

void CJournalEntryDlg::PlaceTickLabels()
{
    CRect slider;
    m_slRating.GetWindowRect(&slider);
    ScreenToClient(&slider);
    CWnd* middle = GetDialogItem(IDC_ENTRY_TICK3);
    if (!middle)
        return;
    CRect middleRect;
    middle->GetWindowRect(&middleRect);
    ScreenToClient(&middleRect);
    const int x0 = slider.left + 6;
    // These are left edges, so the last label is set back by a label's width, taken from the
    // middle one. A slider from 10 to 210 with labels 20 wide gives x0 = 16 and x4 = 184, and the
    // labels start at 16, 58, 100, 142 and 184.
    const int x4 = slider.right - middleRect.Width() - 6;
    const int xs[] = {x0, x0 + (x4 - x0) / 4, x0 + (x4 - x0) / 2, x0 + 3 * (x4 - x0) / 4, x4};
    for (int i = 0; i < 5; ++i) {
        if (CWnd* label = GetDialogItem(kTickLabels[i])) {
            CRect rect;
            label->GetWindowRect(&rect);
            label->MoveWindow(xs[i], middleRect.top, rect.Width(), rect.Height());
        }
    }
}

void CJournalEntryDlg::LoadEntry()
{
    // Index -1 addresses all items of a multiple-selection list. Without this step the selections
    // of the entry shown before would remain under those of the new one.
    for (CListBox* list : {&g_TraitListBox, &g_ActivityListBox, &g_ContextListBox})
        list->SetSel(-1, FALSE);
    if (!m_pEntry || m_pEntry->m_strDescription.IsEmpty())
        return;
    m_slRating.SetPos(m_pEntry->m_nRating);
    if (m_pnRatingText)
        m_pnRatingText->SetCaption(RatingText(m_pEntry->m_nRating));
    m_strDescription = m_pEntry->m_strDescription;
    // The dialog passes itself as the selector, so that an attribute can call the Select function
    // for its own kind.
    for (int i = 0; i < m_pEntry->GetAttributeCount(); ++i)
        m_pEntry->GetAttributeAt(i)->SelectInList(*this);
}

void CJournalEntryDlg::SelectActivity(const char* name) { SelectFirstNamed(g_ActivityListBox, name); }
void CJournalEntryDlg::SelectTrait(const char* name) { SelectFirstNamed(g_TraitListBox, name); }
void CJournalEntryDlg::SelectContext(const char* name) { SelectFirstNamed(g_ContextListBox, name); }

BOOL CJournalEntryDlg::StoreEntry()
{
    if (!UpdateData(TRUE))
        return FALSE;
    if (m_strDescription.IsEmpty()) {
        m_edDescription.SetFocus();
        m_pFrame->FrameMessageBox("Please enter a description.", MB_OK);
        return FALSE;
    }
    // GetSelCount is negative on an error, which counts here as nothing selected.
    if (g_TraitListBox.GetSelCount() <= 0 && g_ActivityListBox.GetSelCount() <= 0 &&
        g_ContextListBox.GetSelCount() <= 0) {
        g_TraitListBox.SetFocus();
        m_pFrame->FrameMessageBox("You skipped Step 3: Click to select all relevant character traits, activities, "
                                  "and contexts.",
                                  MB_OK);
        return FALSE;
    }
    if (!m_pEntry)
        return FALSE;
    // The checks are all done at this point, so a refused entry keeps its old values. The old
    // attributes are removed before the selected ones are added, or each store would add to the
    // list.
    m_pEntry->m_strDescription = m_strDescription;
    m_pEntry->RemoveAllAttributes();
    AddSelectedAttributes(g_TraitListBox, KIND_TRAIT);
    AddSelectedAttributes(g_ActivityListBox, KIND_ACTIVITY);
    AddSelectedAttributes(g_ContextListBox, KIND_CONTEXT);
    m_pEntry->m_nRating = m_slRating.GetPos();
    return TRUE;
}

BOOL CJournalEntryDlg::AddSelectedAttributes(CDefinitionListBox& list, int kind)
{
    BOOL any = FALSE;
    const int count = list.GetCount();
    for (int i = 0; i < count; ++i) {
        if (list.GetSel(i) <= 0)
            continue;
        any = TRUE;
        CAttribute* attribute = CreateAttribute(kind);
        // An item whose attribute cannot be created is skipped, but it still counts as selected in
        // the result.
        if (!attribute)
            continue;
        CString name;
        list.GetText(i, name);
        attribute->SetName(name);
        m_pEntry->AddAttribute(attribute);
    }
    return any;
}

void CJournalEntryDlg::OnOK()
{
    // EndDialog is reached only after a successful store, so incomplete input keeps the dialog
    // open.
    if (StoreEntry())
        EndDialog(IDOK);
}

int CJournalEntryDlg::EntryIndex() const
{
    if (!m_pPage)
        return -1;
    for (int i = 0; i < m_pPage->GetEntryCount(); ++i)
        if (m_pPage->GetEntryAt(i) == m_pEntry)
            return i;
    return -1;
}

void CJournalEntryDlg::MoveToEntry(int step)
{
    if (!StoreEntry())
        return;
    // The caller sets the modified flag only when the dialog ends with OK;
    // what was stored here must not be lost by a Cancel afterwards.
    m_pFrame->SetModified(TRUE);
    const int index = EntryIndex();
    const int next = index + step;
    // EntryIndex gives -1 for an entry that is not on the page. That test comes first because -1 +
    // 1 would be 0, which looks like a valid place, and because m_pPage may be null in that case.
    if (index < 0 || next < 0 || next >= m_pPage->GetEntryCount())
        return;
    m_pEntry = m_pPage->GetEntryAt(next);
    LoadEntry();
    UpdateData(FALSE);
    UpdateEntryButtons();
}

void CJournalEntryDlg::OnNextEntry() { MoveToEntry(+1); }

void CJournalEntryDlg::OnPrevEntry() { MoveToEntry(-1); }

void CJournalEntryDlg::UpdateEntryButtons()
{
    const int index = EntryIndex();
    m_btnPrev.EnableWindow(index > 0 ? TRUE : FALSE);
    // On a page of three entries, index 2 enables Previous but not Next, since 2 + 1 is not below
    // 3.
    m_btnNext.EnableWindow(index >= 0 && index + 1 < m_pPage->GetEntryCount() ? TRUE : FALSE);
}

LRESULT CJournalEntryDlg::OnHScroll(WPARAM, LPARAM)
{
    // Text typed so far is fetched first; otherwise the UpdateData(FALSE) below would overwrite
    // the edit box with the older m_strDescription.
    UpdateData(TRUE);
    if (m_pnRatingText)
        m_pnRatingText->SetCaption(RatingText(m_slRating.GetPos()));
    UpdateData(FALSE);
    return Default();
}

HBRUSH CJournalEntryDlg::OnCtlColor(CDC* dc, CWnd*, UINT ctlType)
{
    // Boxes for input and choice are white and the rest is grey; the text background and the
    // returned brush share the colour so that they blend.
    const int color = ctlType == CTLCOLOR_EDIT || ctlType == CTLCOLOR_LISTBOX ? SC_WHITE : SC_GRAY;
    dc->SetBkColor(g_StockColors[color]);
    return GetStockBrushes().GetBrushHandle(color);
}
