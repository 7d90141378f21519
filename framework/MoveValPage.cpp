/*
 * Spreads named attributes over five list boxes by weight, from 2 down to -2, and lets the mouse
 * start dragging a name out of its box. LoadValues and MoveValues turn a rating list into lines,
 * and SaveValues reads the lines back, so in between the boxes themselves hold the ratings. A
 * press is first only remembered; moving far enough turns it into a drag, while releasing it in
 * place shows the item's definition. The owner view's tip guide is suspended at the press and
 * resumed when the press or drag comes to nothing.
 */
#include "framework/MoveValPage.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/FormViewEx.h"
#include "framework/ListBoxLines.h"
#include "platform/ui/core/Messages.h"
#include "vocabulary/AttrTable.h"
#include "vocabulary/RatingList.h"

IMPLEMENT_DYNCREATE(CMoveValPage, CPropertyPagePlus)

BEGIN_MESSAGE_MAP(CMoveValPage, CPropertyPagePlus)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

// Runs in step with the array in ListAt: entry 0 is weight 2 and m_listPlus2, entry 4 is -2 and
// m_listMinus2. Reordering one alone would save names under the wrong weights.
constexpr int kWeightOfList[] = {2, 1, 0, -1, -2};
constexpr int kListCount = 5;

}   // namespace

CMoveValPage::CMoveValPage() = default;

CMoveValPage::CMoveValPage(UINT nIDTemplate, UINT nIDCaption, const char* title, const AttrEntry* table,
                           CRatingList* list, CFormViewEx* ownerView)
    : CPropertyPagePlus(nIDTemplate, nIDCaption), m_pRatingList(list), m_pAttrTable(table), m_pOwnerView(ownerView)
{
    if (title) {
        std::strncpy(m_szTitle, title, sizeof(m_szTitle) - 1);
        // strncpy writes no terminator when the title fills the buffer.
        m_szTitle[sizeof(m_szTitle) - 1] = '\0';
    }
}

CMoveValPage::~CMoveValPage()
{
    // The dragger before the lists it points into.
    m_pDragger.reset();
}

CPointDefinitionListBox* CMoveValPage::ListAt(int index)
{
    CPointDefinitionListBox* lists[kListCount] = {&m_listPlus2, &m_listPlus1, &m_listZero, &m_listMinus1,
                                                  &m_listMinus2};
    return lists[index];
}

CPointDefinitionListBox& CMoveValPage::ListOfWeight(int weight)
{
    for (int i = 0; i < kListCount; ++i)
        if (kWeightOfList[i] == weight)
            return *ListAt(i);
    // A weight no list stands for: the item stays in sight among the
    // unrated ones rather than vanish from the page.
    return m_listZero;
}

void CMoveValPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPagePlus::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WEIGHT_ZERO, m_listZero);
    DDX_Control(pDX, IDC_WEIGHT_PLUS2, m_listPlus2);
    DDX_Control(pDX, IDC_WEIGHT_PLUS1, m_listPlus1);
    DDX_Control(pDX, IDC_WEIGHT_MINUS2, m_listMinus2);
    DDX_Control(pDX, IDC_WEIGHT_MINUS1, m_listMinus1);
}

BOOL CMoveValPage::OnInitDialog()
{
    CPropertyPagePlus::OnInitDialog();
    for (int i = 0; i < kListCount; ++i)
        ListAt(i)->Setup(m_pAttrTable);
    m_pDragger.reset();
    return TRUE;
}

void CMoveValPage::LoadValues(CRatingList* list)
{
    // Emptied before the null check, so a null list leaves the page blank.
    for (int i = 0; i < kListCount; ++i)
        ListAt(i)->ResetContent();
    if (!list)
        return;
    const CAttrTable table(m_pAttrTable);
    for (int i = 0; i < list->GetCount(); ++i) {
        const RatingItem& item = list->GetItem(i);
        const char* name = table.NameFromId(item.id);
        ListOfWeight(item.value).AddString(name ? name : "");
    }
}

// Unlike LoadValues, this keeps lines the list does not mention and touches only names whose box
// changes. A name standing in the 0 box with a new value of 2 is deleted there and added to the 2
// box; one found in no box is just added.
void CMoveValPage::MoveValues(CRatingList* list)
{
    if (!list)
        return;
    const CAttrTable table(m_pAttrTable);
    for (int i = 0; i < list->GetCount(); ++i) {
        const RatingItem& item = list->GetItem(i);
        const char* found = table.NameFromId(item.id);
        const char* name = found ? found : "";
        CPointDefinitionListBox& target = ListOfWeight(item.value);
        int index = -1;
        CPointDefinitionListBox* now = FindItemList(name, index);
        if (now && now != &target)
            now->DeleteString(static_cast<UINT>(index));
        if (now != &target)
            target.AddString(name);
    }
}

void CMoveValPage::ResetValues()
{
    m_listPlus2.ResetContent();
    m_listPlus1.ResetContent();
    m_listMinus1.ResetContent();
    m_listMinus2.ResetContent();
    CListBoxLines pool(m_listZero);
    CAttrTable(m_pAttrTable).FillListBox(pool);
}

// An empty rating list counts as none: the page then starts from the attribute table, where
// LoadValues would leave all five boxes blank.
void CMoveValPage::ResetOrLoadValues()
{
    if (!m_pRatingList || m_pRatingList->GetCount() == 0)
        ResetValues();
    else
        LoadValues(m_pRatingList);
}

void CMoveValPage::SaveValues(CRatingList* list)
{
    // Null stands for the page's own list.
    if (!list)
        list = m_pRatingList;
    if (!list)
        return;
    const CAttrTable table(m_pAttrTable);
    std::vector<RatingItem> items;
    for (int i = 0; i < kListCount; ++i) {
        CPointDefinitionListBox* box = ListAt(i);
        for (int line = 0; line < box->GetCount(); ++line) {
            CString text;
            box->GetText(line, text);
            // The line's text is the sole link back to the attribute, so its id is looked up by
            // name; the weight comes from the box it stands in.
            items.push_back({table.IdFromName(text), kWeightOfList[i]});
        }
    }
    list->SetItems(items.data(), static_cast<int>(items.size()));
}

void CMoveValPage::OnValuesChanged() {}

// The index counts within the box returned and is -1 when the answer is null.
CPointDefinitionListBox* CMoveValPage::FindItemList(const char* name, int& index)
{
    for (int i = 0; i < kListCount; ++i) {
        CPointDefinitionListBox* box = ListAt(i);
        // The whole name: a search by prefix would take "Art" for
        // "Artistic".
        const int found = box->FindStringExact(-1, name);
        if (found >= 0) {
            index = found;
            return box;
        }
    }
    index = -1;
    return nullptr;
}

CPointDefinitionListBox* CMoveValPage::ListFromPoint(CPoint point, int* item)
{
    for (int i = 0; i < kListCount; ++i) {
        CPointDefinitionListBox* box = ListAt(i);
        if (!box->GetOwnRect().PtInRect(point))
            continue;
        // A hit on a box but on none of its lines answers the box with item -1, so a caller that
        // needs a line must check both.
        if (item) {
            *item = -1;
            // The box's rectangle is tested in the page's coordinates, but GetItemRect answers in
            // the box's own, so the point is converted by way of the screen.
            POINT pt{point.x, point.y};
            ClientToScreen(&pt);
            box->ScreenToClient(&pt);
            for (int line = 0; line < box->GetCount(); ++line) {
                RECT rc{};
                if (box->GetItemRect(line, &rc) != LB_ERR && CRect(rc).PtInRect(CPoint(pt.x, pt.y))) {
                    *item = line;
                    break;
                }
            }
        }
        return box;
    }
    return nullptr;
}

// Measures to each box's centre as horizontal plus vertical distance: from (100, 50) to a centre
// at (130, 90) is 30 + 40 = 70. On a tie the box earlier in ListAt's order wins.
CPointDefinitionListBox* CMoveValPage::NearestList(CPoint point)
{
    CPointDefinitionListBox* best = nullptr;
    int bestDistance = 0;
    for (int i = 0; i < kListCount; ++i) {
        CPointDefinitionListBox* box = ListAt(i);
        const CRect& rc = box->GetOwnRect();
        const int cx = rc.left + rc.Width() / 2;
        const int cy = rc.top + rc.Height() / 2;
        const int distance = std::abs(point.x - cx) + std::abs(point.y - cy);
        if (!best || distance < bestDistance) {
            best = box;
            bestDistance = distance;
        }
    }
    return best;
}

// A finished dragger stays until the next drag replaces it, which is why the mouse handlers ask
// IsTracking as well as testing the pointer.
void CMoveValPage::StartDrag(CPointDefinitionListBox* list, int item)
{
    m_pDragger = std::make_unique<CListItemDragger>(list, item, this);
}

void CMoveValPage::ClearPress()
{
    m_bPressPending = FALSE;
    m_pPressedList = nullptr;
    m_nPressedItem = -1;
}

void CMoveValPage::OnLButtonDown(UINT, CPoint point)
{
    // A second press must not overwrite the item of a pending one or disturb a running drag.
    if (m_bPressPending || (m_pDragger && m_pDragger->IsTracking()))
        return;
    int item = -1;
    CPointDefinitionListBox* list = ListFromPoint(point, &item);
    if (!list || item < 0)
        return;
    m_pPressedList = list;
    m_nPressedItem = item;
    m_ptPress = point;
    m_bPressPending = TRUE;
    if (m_pOwnerView)
        m_pOwnerView->SuspendTipGuide();
}

void CMoveValPage::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_pDragger && m_pDragger->IsTracking()) {
        POINT pt{point.x, point.y};
        ClientToScreen(&pt);
        m_pDragger->MoveTo(CPoint(pt.x, pt.y));
        return;
    }
    if (!m_bPressPending)
        return;
    // The button went up where the page could not hear it: the press is
    // over, and nothing may follow the pointer.
    if (!(nFlags & MK_LBUTTON)) {
        ClearPress();
        if (m_pOwnerView)
            m_pOwnerView->ResumeTipGuide();
        return;
    }
    // Both distances must stay below 3 for the press to remain a click: a move of (2, 2) does
    // nothing, one of (3, 0) starts the drag.
    if (std::abs(point.x - m_ptPress.x) < 3 && std::abs(point.y - m_ptPress.y) < 3)
        return;
    StartDrag(m_pPressedList, m_nPressedItem);
    m_pDragger->m_bWhiteBackground = m_bWhiteBackground;
    m_pDragger->m_bFocusRect = m_bFocusRect;
    // The drag starts from where the button went down, not from where the pointer is now.
    POINT press{m_ptPress.x, m_ptPress.y};
    ClientToScreen(&press);
    // Comes after StartDrag, which needs the pressed list and item, and before Track, so that no
    // press is pending while the drag runs.
    ClearPress();
    // A drop tells the subclasses, which resume the guide; a drag that
    // ended without one resumes it here.
    if (!m_pDragger->Track(CPoint(press.x, press.y)) && m_pOwnerView)
        m_pOwnerView->ResumeTipGuide();
}

void CMoveValPage::OnLButtonUp(UINT, CPoint point)
{
    // A release during a drag only drops; the press was cleared when the drag began, and the guide
    // is not resumed here.
    if (m_pDragger && m_pDragger->IsTracking()) {
        POINT pt{point.x, point.y};
        ClientToScreen(&pt);
        m_pDragger->DropAt(CPoint(pt.x, pt.y));
        return;
    }
    if (m_bPressPending && m_pPressedList) {
        // A release outside the page ends the press without a definition.
        CRect client;
        GetClientRect(&client);
        if (client.PtInRect(point)) {
            POINT pt{point.x, point.y};
            ClientToScreen(&pt);
            // A press still pending here never became a drag, so it counts as a click on the item.
            m_pPressedList->ShowDefinitionAt(CPoint(pt.x, pt.y));
        }
    }
    ClearPress();
    if (m_pOwnerView)
        m_pOwnerView->ResumeTipGuide();
    Default();
}
