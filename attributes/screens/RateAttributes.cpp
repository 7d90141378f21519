/*
 * Runs a rating page on top of the list handling of CMoveValPage, adding captions, two direction
 * pictures and the Life Analyzer button. The button works as a toggle: the first press keeps a
 * copy of the lists in m_undoList and moves the analyzer's ratings in, the next one loads the copy
 * back. A change reported through OnValuesChanged ends the chance to undo. Changes are passed to
 * the frame, and the attribute table given at construction decides which texts the page uses.
 */
#include "attributes/screens/RateAttributes.h"

#include <cstdio>

#include "app/AccountDoc.h"
#include "attributes/screens/AttributesFrame.h"
#include "framework/FormViewEx.h"
#include "platform/base/MessageBox.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CRateAttributes, CMoveValPage)

BEGIN_MESSAGE_MAP(CRateAttributes, CMoveValPage)
    ON_BN_CLICKED(IDC_USE_LIFE_ANALYZER, OnUseLifeAnalyzer)
END_MESSAGE_MAP()

namespace {

const char* const kNoEntriesText =
    "You have not yet added any entries in the Life Analyzer exercise.\n\n"
    "The Life Analyzer is an optional, more time-consuming, alternate way to rate the attributes.\n"
    "To add entries, click on the Life Analyzer button on the Main Screen.";
const char* const kNoneFoundFormat =
    "No %s were found when analyzing your Life Analyzer entries.\nAdd more entries to get better results.";

}   // namespace

CRateAttributes::CRateAttributes(CFormViewEx* view, CAttributesFrame* frame, UINT captionId, const AttrEntry* table,
                                 CRatingList* list, CRatingList* analyzerList)
    : CMoveValPage(IDD_RATE_ATTRIBUTES, captionId, "", table, list, view),
      m_pFrame(frame),
      m_pAnalyzerList(analyzerList)
{
}

void CRateAttributes::DoDataExchange(CDataExchange* pDX)
{
    CMoveValPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RATE_TOWARD_POSITIVE, m_towardPositive);
    DDX_Control(pDX, IDC_RATE_TOWARD_NEGATIVE, m_towardNegative);
    DDX_Control(pDX, IDC_USE_LIFE_ANALYZER, m_btnLifeAnalyzer);
    DDX_Control(pDX, IDC_RATE_CAPTION_PLUS2, m_captionPlus2);
    DDX_Control(pDX, IDC_RATE_CAPTION_PLUS1, m_captionPlus1);
    DDX_Control(pDX, IDC_RATE_CAPTION_ZERO, m_captionZero);
    DDX_Control(pDX, IDC_RATE_CAPTION_MINUS1, m_captionMinus1);
    DDX_Control(pDX, IDC_RATE_CAPTION_MINUS2, m_captionMinus2);
}

BOOL CRateAttributes::OnInitDialog()
{
    CMoveValPage::OnInitDialog();

    // Same order as the texts in SetListCaptions: index 0 is +2 and index 4 is -2. The two arrays
    // must change together, or captions land over the wrong lists.
    CSSPNCtrl* captions[kCaptionCount] = {&m_captionPlus2, &m_captionPlus1, &m_captionZero, &m_captionMinus1,
                                          &m_captionMinus2};
    for (int i = 0; i < kCaptionCount; ++i)
        captions[i]->SetCaption(m_strCaptions[i]);

    ResetOrLoadValues();

    m_btnLifeAnalyzer.SetWindowText(kUseText);
    if (!m_pAnalyzerList)
        m_btnLifeAnalyzer.ShowWindow(SW_HIDE);

    // A bitmap still held from an earlier opening is used again. If loading fails, the control
    // gets no bitmap and CenterInGap goes by the control's own size.
    if (m_bmpPositive.GetSafeHandle() || m_bmpPositive.LoadBitmap(IDB_RATE_TOWARD_POSITIVE))
        m_towardPositive.SetBitmap(static_cast<HBITMAP>(m_bmpPositive.GetSafeHandle()));
    if (m_bmpNegative.GetSafeHandle() || m_bmpNegative.LoadBitmap(IDB_RATE_TOWARD_NEGATIVE))
        m_towardNegative.SetBitmap(static_cast<HBITMAP>(m_bmpNegative.GetSafeHandle()));
    // The left column's lists share their edges, as do the right column's.
    CenterInGap(m_towardPositive, m_bmpPositive, m_listPlus2.GetOwnRect(), m_listZero.GetOwnRect());
    CenterInGap(m_towardNegative, m_bmpNegative, m_listZero.GetOwnRect(), m_listMinus2.GetOwnRect());
    return TRUE;
}

// The x formula leaves equal space on both sides: with left.right 200, right.left 260 and a
// picture 40 wide, x is (200 + 260 - 40) / 2 = 210, so 10 remain on either side.
void CRateAttributes::CenterInGap(CStatic& picture, const CBitmap& bitmap, const CRect& left, const CRect& right)
{
    BITMAP info{};
    CSize size;
    if (bitmap.GetSafeHandle() && bitmap.GetBitmap(&info)) {
        size = CSize(info.bmWidth, info.bmHeight);
    } else {
        // GetWindowRect gives screen coordinates, so only the size is taken from it, not the
        // position.
        CRect now;
        picture.GetWindowRect(&now);
        size = now.Size();
    }
    const CRect& middle = m_listZero.GetOwnRect();
    const int x = (left.right + right.left - size.cx) / 2;
    const int y = (middle.top + middle.bottom - size.cy) / 2;
    picture.SetWindowPos(nullptr, x, y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CRateAttributes::SetListCaptions(const char* plus2, const char* plus1, const char* zero, const char* minus1,
                                      const char* minus2)
{
    // A null text becomes an empty caption. The texts are only stored here; OnInitDialog hands
    // them to the controls, so a call after that does not alter what is on screen.
    const char* texts[kCaptionCount] = {plus2, plus1, zero, minus1, minus2};
    for (int i = 0; i < kCaptionCount; ++i)
        m_strCaptions[i] = texts[i] ? texts[i] : "";
}

void CRateAttributes::SetUndoState(BOOL undo)
{
    // The flag is kept even without a window; only the button's text depends on one.
    m_bUndoAvailable = undo;
    if (m_btnLifeAnalyzer.GetSafeHwnd())
        m_btnLifeAnalyzer.SetWindowText(undo ? kUndoText : kUseText);
}

void CRateAttributes::OnUseLifeAnalyzer() { UseLifeAnalyzer(); }

void CRateAttributes::UseLifeAnalyzer()
{
    // The undo case is tested first, so an undo works whatever the analyzer's list holds by then.
    if (m_bUndoAvailable) {
        LoadValues(&m_undoList);
        SetUndoState(FALSE);
    } else if (!m_pAnalyzerList || m_pAnalyzerList->IsEmpty()) {
        // An empty analyzer list has two causes: no entries at all, or entries in which nothing of
        // this page's kind was found. The second message names the kind.
        const CAccountDoc* account = m_pFrame ? m_pFrame->GetAccount() : nullptr;
        char text[256];
        if (!account || account->GetEntryCount() == 0)
            std::snprintf(text, sizeof text, "%s", kNoEntriesText);
        else
            std::snprintf(text, sizeof text, kNoneFoundFormat, GetKindName());
        if (m_pFrame)
            m_pFrame->FrameMessageBox(text, MB_OK);
        else
            AfxMessageBox(text, MB_OK);
        // Nothing was moved, so the data is not marked as changed.
        return;
    } else {
        // The copy must be taken before the move; afterwards it would hold the analyzer's ratings
        // and undoing would restore nothing.
        SaveValues(&m_undoList);
        MoveValues(m_pAnalyzerList);
        SetUndoState(TRUE);
    }
    MarkModified();
}

void CRateAttributes::OnValuesChanged()
{
    // Going back to m_undoList now would also throw away the change just made, so the button
    // returns to its first meaning.
    if (m_bUndoAvailable)
        SetUndoState(FALSE);
    if (m_pOwnerView)
        m_pOwnerView->ResumeTipGuide();
    MarkModified();
}

void CRateAttributes::MarkModified()
{
    if (m_pFrame)
        m_pFrame->SetModified();
}

BOOL CRateAttributes::IsRated()
{
    // While the window lives, the lists on screen are the current state and the rating list may
    // lag until they are saved. Items in the 0 list do not count: a page with all its items there
    // is not rated.
    if (GetSafeHwnd())
        return m_listPlus2.GetCount() > 0 || m_listPlus1.GetCount() > 0 || m_listMinus1.GetCount() > 0 ||
               m_listMinus2.GetCount() > 0;
    return m_pRatingList && !m_pRatingList->IsEmpty() && !m_pRatingList->IsAllZero();
}

const char* CRateAttributes::GetKindName() const
{
    // The table's address is compared, not its contents; a table that is neither of these two
    // counts as work contexts, here and in GetStepName.
    if (m_pAttrTable == g_ActivityTable)
        return "activities";
    if (m_pAttrTable == g_TraitTable)
        return "character traits";
    return "work contexts";
}

const char* CRateAttributes::GetStepName() const
{
    if (m_pAttrTable == g_TraitTable)
        return "Step 1:  Rate Character Traits";
    if (m_pAttrTable == g_ActivityTable)
        return "Step 2:  Rate Activities";
    return "Step 3:  Rate Work Contexts";
}

// The three kinds differ only in tab caption and table; the table then selects the names and step
// title.
CRateTraits::CRateTraits(CFormViewEx* view, CAttributesFrame* frame, CRatingList* list, CRatingList* analyzerList)
    : CRateAttributes(view, frame, IDS_RATE_TRAITS_TAB, g_TraitTable, list, analyzerList)
{
}

CRateActivities::CRateActivities(CFormViewEx* view, CAttributesFrame* frame, CRatingList* list,
                                 CRatingList* analyzerList)
    : CRateAttributes(view, frame, IDS_RATE_ACTIVITIES_TAB, g_ActivityTable, list, analyzerList)
{
}

CRateContexts::CRateContexts(CFormViewEx* view, CAttributesFrame* frame, CRatingList* list, CRatingList* analyzerList)
    : CRateAttributes(view, frame, IDS_RATE_CONTEXTS_TAB, g_ContextTable, list, analyzerList)
{
}
