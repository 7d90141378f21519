/*
 * Hosts the rating sheet inside a form view and passes ratings between its pages, the frame and
 * the demo file. OnCreate makes the sheet and OnInitialUpdate puts it in its place and may open a
 * requested step. SavePages has to run before DestroySheet, because the ratings are read from live
 * page windows. The methods that walk the pages use tab order, and since a property page gets its
 * window only when first shown, they test for the window before reading or filling a page.
 */
#include "attributes/screens/AttributesView.h"

#include <cstdio>

#include "app/screens/TestLauncher.h"
#include "attributes/screens/AttributesFrame.h"
#include "attributes/screens/AttributesPropSheet.h"
#include "attributes/screens/RateAttributes.h"
#include "framework/ChildHelpRouting.h"
#include "platform/base/Archive.h"
#include "platform/base/Exception.h"
#include "platform/base/MessageBox.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/RatingList.h"

IMPLEMENT_DYNCREATE(CAttributesView, CFormViewEx)

BEGIN_MESSAGE_MAP(CAttributesView, CFormViewEx)
    ON_WM_CREATE()
    ON_COMMAND(ID_HELP_DEMO_INIT, OnDemoInit)
    ON_COMMAND(ID_HELP_TIPS, OnTips)
END_MESSAGE_MAP()

namespace {

const char* const kSheetCaption = "PropSheet Caption";
const char* const kCaptionRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2 Arial;}}\\pard\\qc\\plain\\f0\\fs24"
    "\\b Click on \\ul each\\ulnone  of the three tabs to rate all three types of attributes\\par }";
const char* const kShowAllTabsText = "Click on each of the 3 tabs before initializing demo data.";
// CheckComplete formats this into 128 bytes. The fixed text takes 45 characters, so a step name of
// up to 82 fits; a longer one is cut.
const char* const kCompleteFormat = "Please complete %s\r\nbefore viewing the results.";

// The bullets under every list's tip.
#define VX_LIST_BULLETS                                                                                  \
    "\\par \\pard\\li180\\fi-180{\\*\\pn\\pnlvlblt\\pnf1\\pnindent180{\\pntxtb\\'b7}}\\plain\\f4\\fs22 " \
    "{\\pntext\\f1\\'b7\\tab}drag an item to another box"                                                \
    "\\par{\\pntext\\f1\\'b7\\tab}click on an item to see its description"

const char* const kTabsTip =
    "Click on the tabs labeled Step 1, Step 2, and Step 3 to rate the character traits, activities, and work "
    "contexts";
const char* const kZeroTip =
    "Move each attribute to the box that best describes how you feel about it.  Leave the attributes you feel "
    "neutral about in this box.\\par \\par To move an attribute:" VX_LIST_BULLETS;
const char* const kPlus2Tip = "Place {\\b highest} rated attributes here.\\par" VX_LIST_BULLETS;
const char* const kPlus1Tip = "Place {\\b next to highest} rated attributes here.\\par" VX_LIST_BULLETS;
const char* const kMinus1Tip = "Place {\\b next to lowest} rated attributes here.\\par" VX_LIST_BULLETS;
const char* const kMinus2Tip = "Place {\\b lowest} rated attributes here.\\par" VX_LIST_BULLETS;
const char* const kButtonTip =
    "After you\\rquote ve used the {\\b Life Analyzer} exercise, you can click to automatically move items to "
    "the appropriate list, based on the ratings that result from that exercise.";

#undef VX_LIST_BULLETS

// The lists' tips, in table order after the tabs': each list's control,
// its text and the side its arrow comes from (the right column's from the
// left).
struct ListTip {
    int controlId;
    const char* text;
    int direction;
};
// Position i here becomes tip i + 1 in SetupTipGuide, after the tabs' tip: the box for next to
// lowest, at index 3, is tip 4. The loops there run over exactly five entries.
const ListTip kListTips[] = {
    {IDC_WEIGHT_ZERO, kZeroTip, 0},     {IDC_WEIGHT_PLUS2, kPlus2Tip, 0},   {IDC_WEIGHT_PLUS1, kPlus1Tip, 0},
    {IDC_WEIGHT_MINUS1, kMinus1Tip, 2}, {IDC_WEIGHT_MINUS2, kMinus2Tip, 2},
};

}   // namespace

CAttributesView::CAttributesView() : CFormViewEx(IDD, IDC_RATE_ANCHOR) {}

CAttributesView::~CAttributesView() = default;

int CAttributesView::GetHelpID() { return static_cast<int>(IDD); }

void CAttributesView::DoDataExchange(CDataExchange* pDX)
{
    CFormViewEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RATE_SHEET_PLACE, m_sheetPlace);
}

int CAttributesView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFormViewEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Must be set before the sheet is built, because the pages take their lists from this frame in
    // their constructors. Under another kind of parent it is null and the pages have no lists.
    m_pFrame = dynamic_cast<CAttributesFrame*>(GetParentFrame());
    return m_sheet.Create(new CAttributesPropSheet(kSheetCaption, this, m_pFrame), this) ? 0 : -1;
}

// The plain cast is enough because OnCreate puts this class of sheet into m_sheet; a null pointer
// stays null, which callers test for.
CAttributesPropSheet* CAttributesView::GetSheet() const { return static_cast<CAttributesPropSheet*>(m_sheet.Get()); }

void CAttributesView::OnInitialUpdate()
{
    CFormViewEx::OnInitialUpdate();
    // Makes sure that DoDataExchange has bound m_sheetPlace to its control before Place uses it.
    UpdateData(TRUE);
    if (!m_sheet.Place(this, m_sheetPlace, m_tabCtrl, m_caption, kCaptionRtf))
        return;
    CAttributesPropSheet* sheet = GetSheet();

    // Opened on a given step (from another component, or the main
    // screen's box of an unrated list).
    if (CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_ATTRIBUTES)) {
        // -1 means that no step was asked for; other values are tab indexes, so 2 opens the work
        // contexts.
        const int pending = launcher->GetPendingIndex();
        if (pending != -1)
            sheet->SetActivePage(pending);
    }

    if (CWnd* anchor = GetDlgItem(IDC_RATE_ANCHOR))
        anchor->ShowWindow(SW_HIDE);
    RouteChildHelpToParent(this);
}

void CAttributesView::SetupTipGuide()
{
    // The texts and the end marker are set before positions are measured, so the table is complete
    // even when the sheet or page is missing and the method returns early; the unmeasured tips
    // then keep position 0, 0.
    m_tips[0] = TipEntry{0, 0, 0, kTabsTip, {}};
    for (int i = 0; i < 5; ++i)
        m_tips[1 + i] = TipEntry{0, 0, kListTips[i].direction, kListTips[i].text, {}};
    m_tips[6] = TipEntry{0, 0, 1, kButtonTip, {}};
    m_tips[kTipCount] = TipEntry{0, 0, TipEntry::kEndDirection, nullptr, {}};
    SetTipList(m_tips, "Attribute Selection", "start the test");

    CAttributesPropSheet* sheet = GetSheet();
    if (!sheet || !m_tabCtrl.GetSafeHwnd())
        return;
    // The tabs: the arrow 2 pixels under the middle one.
    for (int item = 0; item < m_tabCtrl.GetItemCount(); ++item) {
        // GetItemRect answers in the tab control's own coordinates, while tips use the screen's,
        // hence the conversion. Each tab adds its rectangle to the one tip, but only the middle
        // tab places the arrow: a bottom edge at 140 gives y = 142.
        CRect rect;
        m_tabCtrl.GetItemRect(item, &rect);
        m_tabCtrl.ClientToScreen(&rect);
        AddTipRect(m_tips[0].rects, &rect);
        if (item == 1) {
            m_tips[0].x = rect.CenterPoint().x;
            m_tips[0].y = rect.bottom + 2;
        }
    }
    // The remaining tips are measured on the page shown at this moment, as the list controls have
    // the same ids on whichever page is active.
    CRateAttributes* page = GetActiveRatingPage();
    if (!page || !page->GetSafeHwnd())
        return;
    for (int i = 0; i < 5; ++i) {
        TipEntry& tip = m_tips[1 + i];
        RECT rect{};
        GetDlgItemRect(page, kListTips[i].controlId, &rect);
        AddTipRect(tip.rects, &rect);
        const CPoint centre = CRect(rect).CenterPoint();
        tip.x = centre.x;
        tip.y = centre.y;
    }
    TipEntry& button = m_tips[6];
    RECT rect{};
    GetDlgItemRect(page, IDC_USE_LIFE_ANALYZER, &rect);
    AddTipRect(button.rects, &rect);
    button.x = CRect(rect).CenterPoint().x;
    // Two pixels below the button's upper edge, while the list tips point at the centre of their
    // box.
    button.y = rect.top + 2;
}

void CAttributesView::OnTips() { StartTipGuide(FALSE); }

void CAttributesView::OnDemoInit()
{
    // A damaged file leaves every page as it was.
    try {
        LoadInitData(CArchive::load, kDemoFileName);
    } catch (const CException& e) {
        AfxMessageBox(e.GetErrorMessage());
    }
}

// Reads and writes three rating lists in tab order with no marker between them, so the page order
// is part of the file format: traits, activities, contexts.
void CAttributesView::SerializeInitData(CArchive& ar)
{
    CAttributesPropSheet* sheet = GetSheet();
    if (!sheet)
        return;
    if (ar.IsStoring()) {
        for (int i = 0; i < CAttributesPropSheet::kPageCount; ++i) {
            CRateAttributes* page = sheet->GetRatingPage(i);
            if (!page->GetSafeHwnd()) {
                AfxMessageBox(kShowAllTabsText);
                return;
            }
            // Saving into a local list writes what the page shows without changing the frame's
            // copy.
            CRatingList list;
            page->SaveValues(&list);
            list.Serialize(ar);
        }
        return;
    }
    // Reads the three lists completely before a page is touched. An exception in the third list
    // therefore leaves the pages unchanged, which OnDemoInit relies on when it catches the error.
    CRatingList lists[CAttributesPropSheet::kPageCount];
    for (CRatingList& list : lists)
        list.Serialize(ar);
    for (int i = 0; i < CAttributesPropSheet::kPageCount; ++i) {
        CRateAttributes* page = sheet->GetRatingPage(i);
        if (!page->GetSafeHwnd()) {
            AfxMessageBox(kShowAllTabsText);
            return;
        }
        page->ResetValues();
        page->MoveValues(&lists[i]);
    }
    if (m_pFrame)
        m_pFrame->SetModified();
}

// Null instead of a list makes a page save into the frame's list it was built with. A page that
// was never shown has no window and is skipped, so the frame's list for it stays as it was.
void CAttributesView::SavePages()
{
    CAttributesPropSheet* sheet = GetSheet();
    if (!sheet)
        return;
    for (int i = 0; i < CAttributesPropSheet::kPageCount; ++i) {
        CRateAttributes* page = sheet->GetRatingPage(i);
        if (page->GetSafeHwnd())
            page->SaveValues(nullptr);
    }
}

// Stops at the first unrated page and brings it to the front. With traits rated and the other two
// not, index 0 passes, tab 1 is opened and named in the message, and contexts are not mentioned
// until a later check. Without a sheet there is nothing to hold the user back, so the answer is
// TRUE.
BOOL CAttributesView::CheckComplete()
{
    CAttributesPropSheet* sheet = GetSheet();
    if (!sheet)
        return TRUE;
    for (int i = 0; i < CAttributesPropSheet::kPageCount; ++i) {
        CRateAttributes* page = sheet->GetRatingPage(i);
        if (page->IsRated())
            continue;
        sheet->SetActivePage(i);
        char text[128];
        std::snprintf(text, sizeof text, kCompleteFormat, page->GetStepName());
        if (m_pFrame)
            m_pFrame->FrameMessageBox(text, MB_OK);
        else
            AfxMessageBox(text);
        return FALSE;
    }
    return TRUE;
}

// Takes the caption along with the sheet. Ratings not yet saved by SavePages are lost with the
// page windows.
void CAttributesView::DestroySheet() { m_sheet.Destroy(m_caption); }

CRateAttributes* CAttributesView::GetActiveRatingPage()
{
    CAttributesPropSheet* sheet = GetSheet();
    // Null both when there is no sheet and when the active page is not a rating page, so callers
    // need only one test.
    return sheet ? dynamic_cast<CRateAttributes*>(sheet->GetActivePage()) : nullptr;
}
