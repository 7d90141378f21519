/*
 * Shows the entries of one journal page in a sortable list and lets the user add, open and remove
 * them. The page holds the order: RefreshList sorts the page's own entries and FillList then
 * writes them out one by one, so a row number is also the entry's index on the page. The editing
 * commands rely on this and end in RefreshList to restore the match. Page changes go to the frame,
 * which is also told when an entry was changed. The list's ToggleSort calls back into RefreshList,
 * so header clicks and menu sorts take the same path.
 */
#include "analyzer/screens/JournalView.h"

#include <cstring>

#include "analyzer/AnalysisLine.h"
#include "analyzer/DayEntry.h"
#include "analyzer/EntryInfo.h"
#include "analyzer/screens/JournalEntryDlg.h"
#include "analyzer/screens/JournalFrame.h"
#include "framework/DIB.h"
#include "framework/StockBrushes.h"
#include "framework/SummaryColors.h"
#include "platform/base/Archive.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/Dc.h"
#include "resources/AttributesIds.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTable.h"

IMPLEMENT_DYNCREATE(CJournalView, CFormViewEx)

BEGIN_MESSAGE_MAP(CJournalView, CFormViewEx)
    ON_WM_CREATE()
    ON_WM_CTLCOLOR()
    ON_COMMAND(ID_JOURNAL_NEW_ENTRY, OnNewEntry)
    ON_BN_CLICKED(IDC_JOURNAL_NEW_ENTRY, OnNewEntry)
    ON_COMMAND(ID_JOURNAL_OPEN_ENTRY, OnOpenEntry)
    ON_BN_CLICKED(IDC_JOURNAL_OPEN_ENTRY, OnOpenEntry)
    ON_UPDATE_COMMAND_UI(ID_JOURNAL_OPEN_ENTRY, OnUpdateHasRows)
    ON_COMMAND(ID_JOURNAL_REMOVE_ENTRY, OnRemoveEntry)
    ON_BN_CLICKED(IDC_JOURNAL_REMOVE_ENTRY, OnRemoveEntry)
    ON_UPDATE_COMMAND_UI(ID_JOURNAL_REMOVE_ENTRY, OnUpdateHasRows)
    ON_COMMAND(ID_JOURNAL_SORT_BY_ACTIVITY, OnSortByActivity)
    ON_UPDATE_COMMAND_UI(ID_JOURNAL_SORT_BY_ACTIVITY, OnUpdateSortByActivity)
    ON_COMMAND(ID_JOURNAL_SORT_BY_RATING, OnSortByRating)
    ON_UPDATE_COMMAND_UI(ID_JOURNAL_SORT_BY_RATING, OnUpdateSortByRating)
    ON_COMMAND(ID_JOURNAL_NEW_PAGE, OnNewPage)
    ON_COMMAND(ID_JOURNAL_DELETE_PAGE, OnDeletePage)
    ON_UPDATE_COMMAND_UI(ID_JOURNAL_DELETE_PAGE, OnUpdateDeletePage)
    ON_COMMAND(ID_JOURNAL_PREV_LIST, OnPrevPage)
    ON_UPDATE_COMMAND_UI(ID_JOURNAL_PREV_LIST, OnUpdatePrevPage)
    ON_COMMAND(ID_JOURNAL_NEXT_LIST, OnNextPage)
    ON_UPDATE_COMMAND_UI(ID_JOURNAL_NEXT_LIST, OnUpdateNextPage)
    ON_NOTIFY(NM_CLICK, IDC_JOURNAL_LIST, OnListClick)
    ON_NOTIFY(NM_DBLCLK, IDC_JOURNAL_LIST, OnListDblClk)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_JOURNAL_LIST, OnColumnClick)
    ON_COMMAND(ID_HELP_TIPS, OnHelpTips)
    ON_COMMAND(ID_HELP_DEMO_INIT, OnDemoInit)
END_MESSAGE_MAP()

namespace {

const char* const kSelectToOpen = "First select the entry you'd like to open.";
const char* const kSelectToRemove = "First select the entry to be removed.";
const char* const kConfirmRemove = "Are you sure you want to delete this entry?";
const char* const kAttributeSeparator = ", ";

// The tip guide's title and action, and its tips in table order.
const char* const kTipTitle = "Activity Specification";
const char* const kTipAction = "start the exercise";
const char* const kTipNewEntry = "Click to add a new entry.";
const char* const kTipOpenEntry = "Click to open a selected entry.";
const char* const kTipRemoveEntry = "Click to remove a selected entry.";
const char* const kTipList = "Your entries will be listed here.\\par \\par Double-click on an entry to open it.";
// The list tip's arrow points this far left of the list's centre.
constexpr int kListTipShift = 50;

// Whether two entries stand the wrong way round for the key and direction.
bool OutOfOrder(const CEntryInfo& left, const CEntryInfo& right, int key, int direction)
{
    int order = 0;
    if (key == CJournalListCtrl::kSortByDescription)
        order = std::strcmp(left.m_strDescription.GetString(), right.m_strDescription.GetString());
    else
        order = left.m_nRating < right.m_nRating ? -1 : (left.m_nRating > right.m_nRating ? 1 : 0);
    // Equal entries give order 0 and so are in order for both directions, which the two passes of
    // RefreshList depend on. Ratings 3 and 5 give order -1: right for ascending, the wrong way
    // round for descending.
    return direction ? order > 0 : order < 0;
}

}   // namespace

CJournalView::CJournalView() : CFormViewEx(IDD, IDC_JOURNAL_ANCHOR)
{
    // The view draws no picture of its own; the frame's date boxes serve it.
    SetNoDraw(TRUE);
    SetFrameToolbarControls(TRUE);
}

// The view owns the tile loaded in OnInitialUpdate; if none was loaded, deleting null does
// nothing.
CJournalView::~CJournalView() { delete m_pDIB; }

int CJournalView::GetHelpID() { return static_cast<int>(IDD); }

int CJournalView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFormViewEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The cast gives null under any other kind of frame, hence the tests of m_pFrame before the
    // page commands and message boxes.
    m_pFrame = dynamic_cast<CJournalFrame*>(GetParentFrame());
    return 0;
}

void CJournalView::DoDataExchange(CDataExchange* pDX)
{
    CFormViewEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JOURNAL_LIST, m_list);
    DDX_Control(pDX, IDC_JOURNAL_FRAME_OUTER, m_framePanels[0]);
    DDX_Control(pDX, IDC_JOURNAL_FRAME_MIDDLE, m_framePanels[1]);
    DDX_Control(pDX, IDC_JOURNAL_FRAME_INNER, m_framePanels[2]);
    DDX_Control(pDX, IDC_JOURNAL_CAPTION, m_caption);
}

void CJournalView::OnInitialUpdate()
{
    // The view owns a single tile, so a repeated initial update must not load another over it. The
    // rest may run again, because Setup rebuilds the columns and the sort state.
    if (IsFirstUpdate()) {
        SetFirstUpdate(FALSE);
        // The Attribute Ratings results' background tile, compiled with the
        // framework's pictures; it gives the view its palette.
        m_pDIB = LoadDIB(IDB_RESULTS_BACKGROUND);
    }
    CFormViewEx::OnInitialUpdate();
    if (m_pFrame)
        m_pFrame->UpdateCaption();
    if (m_caption.GetSafeHwnd())
        m_caption.SetBackColor(g_StockColors[SC_LT_GREEN]);
    for (UINT id : {IDC_JOURNAL_ANCHOR, IDC_JOURNAL_END_ANCHOR})
        if (CWnd* anchor = GetDlgItem(static_cast<int>(id)))
            anchor->ShowWindow(SW_HIDE);

    // Setup has to come before the sort below: it makes the columns the rows go into and gives the
    // list its owner, without which ToggleSort would refresh nothing.
    m_list.Setup(this);
    // Setting the font again makes the rows as high as the font asks.
    m_list.SetFont(m_list.GetFont());
    if (m_pFrame)
        m_pFrame->GoToDate(m_pFrame->GetYear(), m_pFrame->GetMonth(), m_pFrame->GetDay());
    // Setup left the description as the previous key, so this call counts as a change of key:
    // ratings start descending, and RefreshList fills the list.
    m_list.ToggleSort(CJournalListCtrl::kSortByRating);
    EnableEntryButtons();
}

void CJournalView::OnDraw(CDC* pDC) { FillSummaryBackground(this, pDC); }

void CJournalView::SetCaption(const char* caption)
{
    if (m_caption.GetSafeHwnd())
        m_caption.SetCaption(caption);
}

// ---------------------------------------------------------------------------
// The list

void CJournalView::RefreshList()
{
    // The first pass puts the descriptions in ascending order, and the second keeps that order
    // among equals, because equal neighbours are not swapped. Sorted by descending rating, Run 5,
    // Bake 5 and Read 3 first become Bake 5, Read 3, Run 5 and then Bake 5, Run 5, Read 3. Without
    // the first pass, equal ratings would stay in whatever order the page had.
    SortEntries(CJournalListCtrl::kSortByDescription, 1);
    const int key = m_list.GetSortKey();
    SortEntries(key, m_list.GetSortDirection(key));
    FillList();
    UpdateData(FALSE);
    EnableEntryButtons();
}

void CJournalView::SortEntries(int key, int direction)
{
    if (!m_pPage)
        return;
    // Each inner pass walks up from the last entry and carries the one that belongs at position i
    // there by swapping neighbours. With three entries, last is 2 and i takes 0 and 1; an empty
    // page gives -1 and a single entry 0, so neither enters the loop.
    const int last = m_pPage->GetEntryCount() - 1;
    for (int i = 0; i < last; ++i)
        for (int d = last; d > i; --d)
            if (OutOfOrder(*m_pPage->GetEntryAt(d - 1), *m_pPage->GetEntryAt(d), key, direction))
                m_pPage->SwapEntries(d - 1, d);
}

void CJournalView::FillList()
{
    if (!m_list.GetSafeHwnd())
        return;
    m_list.DeleteAllItems();
    if (!m_pPage)
        return;
    for (int row = 0; row < m_pPage->GetEntryCount(); ++row) {
        CEntryInfo* entry = m_pPage->GetEntryAt(row);
        CString description;
        CString attributes;
        CString rating;
        FormatEntryRow(*entry, description, attributes, rating);
        // Each row carries the bare pointer to its entry, which is valid only while the entry is
        // on the page. After a removal or a change of journal the list must therefore be refilled
        // before the rows are used again.
        const LPARAM data = reinterpret_cast<LPARAM>(entry);
        m_list.SetCellText(row, CJournalListCtrl::kActivityColumn, description.GetString(), data);
        m_list.SetCellText(row, CJournalListCtrl::kAttributesColumn, attributes.GetString(), data);
        m_list.SetCellText(row, CJournalListCtrl::kRatingColumn, rating.GetString(), data);
    }
}

void CJournalView::FormatEntryRow(const CEntryInfo& entry, CString& description, CString& attributes, CString& rating)
{
    // The description is shown whole: the list shortens a long cell with
    // "..." itself.
    description = entry.m_strDescription;
    attributes = "";
    for (int i = 0; i < entry.GetAttributeCount(); ++i) {
        const char* name = entry.GetAttributeAt(i)->GetName();
        if (!name)
            name = "";
        // The length counts the text so far, the separator, the name and one more for a
        // terminator. After "Patient" (7), the name "Calm" needs 7 + 2 + 4 + 1 = 14, which must
        // stay below kRowBufferSize. The first name that doesn't fit ends the list, even if a
        // later one is shorter.
        const int separator = attributes.IsEmpty() ? 0 : static_cast<int>(std::strlen(kAttributeSeparator));
        const int length = attributes.GetLength() + separator + static_cast<int>(std::strlen(name)) + 1;
        if (length >= kRowBufferSize)
            break;
        if (separator)
            attributes += kAttributeSeparator;
        attributes += name;
    }
    // The text shows the rating converted to a score and cut to a whole number, whereas sorting
    // compares the stored m_nRating.
    rating = FormatWeight(static_cast<int>(RatingToScore(static_cast<float>(entry.m_nRating))), FALSE);
}

// The form's buttons have IDs of their own that the message map's update handlers don't cover, so
// RefreshList calls this to enable them. The condition is the one in OnUpdateHasRows: rows, not a
// selection, which is why the open and remove commands check for a selected row themselves.
void CJournalView::EnableEntryButtons()
{
    const BOOL rows = m_list.GetSafeHwnd() && m_list.GetItemCount() > 0;
    for (UINT id : {IDC_JOURNAL_OPEN_ENTRY, IDC_JOURNAL_REMOVE_ENTRY})
        if (CWnd* button = GetDlgItem(static_cast<int>(id)))
            button->EnableWindow(rows);
}

void CJournalView::OnListClick(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    m_list.ItemAtCursor(TRUE);
}

void CJournalView::OnListDblClk(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    const int row = m_list.ItemAtCursor(TRUE);
    if (row < 0)
        OnNewEntry();   // a double click below the last row
    else
        OpenEntryAt(row);
}

void CJournalView::OnColumnClick(NMHDR* nm, LRESULT* result)
{
    if (result)
        *result = 0;
    const auto* click = reinterpret_cast<const NMLISTVIEW*>(nm);
    if (!click)
        return;
    // A click on the Attributes header matches neither branch and sorts nothing. ToggleSort has
    // already refilled the list when it returns the direction for the arrow. The first click on
    // Rating after opening flips the initial descending order to ascending.
    if (click->iSubItem == CJournalListCtrl::kActivityColumn) {
        const BYTE direction = m_list.ToggleSort(CJournalListCtrl::kSortByDescription);
        m_list.SetSortArrow(CJournalListCtrl::kActivityColumn, direction);
    } else if (click->iSubItem == CJournalListCtrl::kRatingColumn) {
        const BYTE direction = m_list.ToggleSort(CJournalListCtrl::kSortByRating);
        m_list.SetSortArrow(CJournalListCtrl::kRatingColumn, direction);
    }
}

// The menu's sorts leave the header's arrows as they are.
void CJournalView::OnSortByActivity() { m_list.ToggleSort(CJournalListCtrl::kSortByDescription); }
void CJournalView::OnSortByRating() { m_list.ToggleSort(CJournalListCtrl::kSortByRating); }

void CJournalView::OnUpdateSortByActivity(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(m_list.GetSortKey() == CJournalListCtrl::kSortByDescription ? 1 : 0);
}

void CJournalView::OnUpdateSortByRating(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(m_list.GetSortKey() == CJournalListCtrl::kSortByRating ? 1 : 0);
}

void CJournalView::OnUpdateHasRows(CCmdUI* cmdUI) { cmdUI->Enable(m_list.GetSafeHwnd() && m_list.GetItemCount() > 0); }

// ---------------------------------------------------------------------------
// Entries

BOOL CJournalView::RunEntryDialog(CEntryInfo* entry)
{
    CJournalEntryDlg dialog(m_pFrame);
    dialog.m_pEntry = entry;
    dialog.m_pPage = m_pPage;
    return dialog.DoModal() == IDOK;
}

void CJournalView::MarkModified()
{
    if (m_pFrame)
        m_pFrame->SetModified();
}

void CJournalView::EditEntry(int row)
{
    if (!m_pPage || row < 0 || row >= m_pPage->GetEntryCount())
        return;
    if (RunEntryDialog(m_pPage->GetEntryAt(row)))
        MarkModified();
    // The refresh also runs after Cancel. An accepted change may move the entry to another row, so
    // the row number should not be used after this.
    RefreshList();
}

void CJournalView::OpenEntryAt(int row)
{
    // A state of 0 under the mask LVIS_SELECTED clears the row's highlight, and the redraw shows
    // this before the modal dialog opens.
    m_list.SetItemState(row, 0, LVIS_SELECTED);
    m_list.RedrawItems(row, row);
    EditEntry(row);
}

void CJournalView::OnNewEntry()
{
    if (!m_pPage)
        return;
    // The entry is on the page while the dialog runs; Cancel takes it off.
    CEntryInfo* entry = m_pPage->AddNewEntry();
    if (RunEntryDialog(entry))
        MarkModified();
    else
        m_pPage->RemoveEntry(entry);
    RefreshList();
}

void CJournalView::OnOpenEntry()
{
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        if (m_pFrame)
            m_pFrame->FrameMessageBox(kSelectToOpen, MB_OK);
        return;
    }
    OpenEntryAt(row);
}

void CJournalView::OnRemoveEntry()
{
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (!m_pFrame || !m_pPage)
        return;
    if (row < 0) {
        m_pFrame->FrameMessageBox(kSelectToRemove, MB_OK);
        return;
    }
    if (m_pFrame->FrameMessageBox(kConfirmRemove, MB_YESNO) == IDNO)
        return;
    // The row serves directly as the index on the page, which holds because FillList wrote the
    // rows in page order. Until RefreshList runs, the list still shows the removed entry and holds
    // its pointer.
    m_pPage->RemoveEntryAt(row);
    MarkModified();
    RefreshList();
}

// ---------------------------------------------------------------------------
// Pages: the frame carries them out.

void CJournalView::OnNewPage()
{
    if (m_pFrame)
        m_pFrame->NewPage();
}

void CJournalView::OnDeletePage()
{
    if (m_pFrame)
        m_pFrame->DeletePage();
}

void CJournalView::OnUpdateDeletePage(CCmdUI* cmdUI) { cmdUI->Enable(m_pFrame && !m_pFrame->IsTodayPage()); }

void CJournalView::OnPrevPage()
{
    if (m_pFrame)
        m_pFrame->StepPage(TRUE, FALSE);
}

void CJournalView::OnNextPage()
{
    if (m_pFrame)
        m_pFrame->StepPage(FALSE, FALSE);
}

// The first argument is the direction and the second asks for a test only, so updating the command
// never turns the page.
void CJournalView::OnUpdatePrevPage(CCmdUI* cmdUI) { cmdUI->Enable(m_pFrame && m_pFrame->StepPage(TRUE, TRUE)); }

void CJournalView::OnUpdateNextPage(CCmdUI* cmdUI) { cmdUI->Enable(m_pFrame && m_pFrame->StepPage(FALSE, TRUE)); }

// ---------------------------------------------------------------------------
// Colours, tips and the demonstration journal

HBRUSH CJournalView::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
{
    if (pDC)
        SelectViewPalette(pDC);
    // The text's background colour matches the brush returned with it, so no differently coloured
    // box shows behind the text: white for edit fields, list boxes, message boxes and static text,
    // light green for the rest.
    switch (nCtlColor) {
    case CTLCOLOR_MSGBOX:
    case CTLCOLOR_EDIT:
    case CTLCOLOR_LISTBOX:
    case CTLCOLOR_STATIC:
        if (pDC) {
            pDC->SetTextColor(g_StockColors[SC_BLACK]);
            pDC->SetBkColor(g_StockColors[SC_WHITE]);
        }
        return GetStockBrushes().GetBrushHandle(SC_WHITE);
    default:
        if (pDC)
            pDC->SetBkColor(g_StockColors[SC_LT_GREEN]);
        return GetStockBrushes().GetBrushHandle(SC_LT_GREEN);
    }
}

void CJournalView::OnHelpTips() { StartTipGuide(FALSE); }

void CJournalView::SetupTipGuide()
{
    // Tips 0 to 2 must keep the order of the buttons array below, since the loop gives both the
    // same index. The last entry has no text, only the end mark.
    m_tips[0] = TipEntry{0, 0, 1, kTipNewEntry, {}};
    m_tips[1] = TipEntry{0, 0, 3, kTipOpenEntry, {}};
    m_tips[2] = TipEntry{0, 0, 3, kTipRemoveEntry, {}};
    m_tips[3] = TipEntry{0, 0, 0, kTipList, {}};
    m_tips[4] = TipEntry{0, 0, TipEntry::kEndDirection, nullptr, {}};
    SetTipList(m_tips, kTipTitle, kTipAction);

    const UINT buttons[] = {IDC_JOURNAL_NEW_ENTRY, IDC_JOURNAL_OPEN_ENTRY, IDC_JOURNAL_REMOVE_ENTRY};
    for (int i = 0; i < 3; ++i) {
        CRect rect;
        GetDlgItemRect(this, static_cast<int>(buttons[i]), &rect);
        AddTipRect(m_tips[i].rects, &rect);
        m_tips[i].x = rect.CenterPoint().x;
        m_tips[i].y = rect.top;
    }
    CRect caption;
    GetDlgItemRect(this, IDC_JOURNAL_CAPTION, &caption);
    CRect list;
    GetDlgItemRect(this, IDC_JOURNAL_LIST, &list);
    // The list tip covers the area from just below the caption to the list's bottom; a caption
    // ending at 40 makes it start at 41. Its arrow points 50 left of the centre, at 250 for a
    // centre of 300.
    const CRect area(list.left, caption.bottom + 1, list.right, list.bottom);
    AddTipRect(m_tips[3].rects, &area);
    m_tips[3].x = list.CenterPoint().x - kListTipShift;
    m_tips[3].y = list.CenterPoint().y;
}

void CJournalView::OnDemoInit()
{
    // A damaged file, or one whose page to show is not among its pages,
    // leaves the journal and the screen as they were.
    try {
        // This LoadInitData is the view's own and takes a mode and a file name; the one called in
        // SerializeInitData works on an open archive and belongs to the frame.
        LoadInitData(CArchive::load, kDemoFileName);
    } catch (const CException& e) {
        AfxMessageBox(e.GetErrorMessage());
    }
}

void CJournalView::SerializeInitData(CArchive& ar)
{
    if (!m_pFrame)
        return;
    if (ar.IsStoring()) {
        m_pFrame->StoreInitData(ar);
        return;
    }
    // The whole file is read before it replaces the journal.
    m_pFrame->LoadInitData(ar);
    // The old pointer led into the journal just replaced, so it is cleared and looked up again
    // before anything draws or sorts the page. If the load throws, these lines are skipped and
    // m_pPage still points to its page in the old journal.
    m_pPage = nullptr;
    m_pFrame->FindPage(nullptr, nullptr, &m_pPage, FIND_ONLY);
    m_pFrame->GoToDate(m_pFrame->GetYear(), m_pFrame->GetMonth(), m_pFrame->GetDay());
    RefreshList();
}
