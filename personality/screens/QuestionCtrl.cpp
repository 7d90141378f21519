/*
 * Shows one question as a self-drawn row and turns clicks on its scale into an answer. Setup comes
 * first: it copies the texts and styles, measures them and fixes the positions that painting and
 * hit testing use later. A click changes m_nAnswer, repaints the scale and then notifies the
 * parent frame. Scoring reads the same answer, while the highlight flags are set from outside
 * through MarkIfStyle and appear at the next paint.
 */
#include "personality/screens/QuestionCtrl.h"

#include <algorithm>

#include "platform/base/MessageBox.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/Font.h"
#include "platform/ui/draw/PaintDC.h"
#include "platform/ui/frames/FrameWnd.h"
#include "resources/FrameworkIds.h"
#include "resources/PersonalityIds.h"
#include "vocabulary/AttrTables.h"

BEGIN_MESSAGE_MAP(CQuestionCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

// The scale pictures by answer value, -1 first.
constexpr UINT kScaleBitmaps[] = {IDB_PTYPE_SCALE_NONE,  IDB_PTYPE_SCALE_STRONG_A, IDB_PTYPE_SCALE_SLIGHT_A,
                                  IDB_PTYPE_SCALE_EQUAL, IDB_PTYPE_SCALE_SLIGHT_B, IDB_PTYPE_SCALE_STRONG_B};

// A scale picture, or FALSE after the framework's message.
BOOL LoadScale(CBitmap& bitmap, UINT id)
{
    if (bitmap.LoadBitmap(id))
        return TRUE;
    AfxMessageBox(LoadResourceString(IDS_NO_BITMAP_MEMORY), MB_OK);
    return FALSE;
}

}   // namespace

CQuestionCtrl::CQuestionCtrl() = default;

CQuestionCtrl::~CQuestionCtrl() = default;

UINT CQuestionCtrl::ScaleBitmapOf(int answer)
{
    // The table starts with the picture for -1, so the value is shifted by one: unanswered (-1)
    // takes element 0, answer 4 takes element 5.
    const int value = ValidAnswer(answer);
    return kScaleBitmaps[value + 1];
}

CRect CQuestionCtrl::HitRect(int position)
{
    // Position 2, for example, starts at 38 + 2 * 13 = 64 and ends before 77. PtInRect leaves out
    // the right and bottom edges, so neighbouring positions never share a pixel.
    const int top = kHitTop + position * kHitSize;
    return CRect(kHitLeft, top, kHitLeft + kHitSize, top + kHitSize);
}

int CQuestionCtrl::Setup(int index, const QuestionEntry& entry, CFont* font)
{
    // Only the pointer is kept, and OnPaint selects this font again, so the caller's font must
    // outlive the row.
    m_pRowFont = font;
    m_styleA = entry.styleA;
    m_styleB = entry.styleB;
    m_strAnswerA = entry.answerA;
    m_strAnswerB = entry.answerB;
    m_strLabel.Format("%d.  %s:", index + 1, entry.question);

    // A memory DC compatible with the screen lets the texts be measured before the row has a
    // window.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* oldFont = font ? dc.SelectObject(font) : nullptr;
    m_labelSize = dc.GetTextExtent(m_strLabel);
    const CSize sizeA = dc.GetTextExtent(m_strAnswerA);
    const CSize sizeB = dc.GetTextExtent(m_strAnswerB);
    if (oldFont)
        dc.SelectObject(oldFont);

    CBitmap scale;
    // Without the picture the row still gets a usable size: 13 wide and 5 * 13 + 3 = 68 high,
    // which makes the row 68 + 35 = 103 high.
    m_scaleSize = LoadScale(scale, IDB_PTYPE_SCALE_NONE) ? scale.GetSize() : CSize(kHitSize, 5 * kHitSize + 3);
    // The wider of the answer part and the label decides. With a scale 13 wide, answers up to 100
    // and a label of 120, that is max(13 + 100 + 33, 120 + 5) = 146.
    const int width =
        std::max<int>(m_scaleSize.cx + std::max(sizeA.cx, sizeB.cx) + kAnswerIndent, m_labelSize.cx + kLabelLeft);
    m_rowSize = CSize(width, m_scaleSize.cy + kScaleTop);

    // Each answer beside its end of the scale, centred on the position.
    const int answerX = m_scaleSize.cx + kAnswerIndent;
    // The label's height serves for the answers too, since all three texts use one font. With a
    // height of 16, answer A starts at 44 - 8 = 36 and answer B at 96 - 8 = 88.
    m_ptAnswerA = CPoint(answerX, HitRect(0).CenterPoint().y - m_labelSize.cy / 2);
    m_ptAnswerB = CPoint(answerX, HitRect(kPositionCount - 1).CenterPoint().y - m_labelSize.cy / 2);

    if (GetSafeHwnd())
        SetWindowPos(nullptr, 0, 0, m_rowSize.cx, m_rowSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return width;
}

PreferenceStyle CQuestionCtrl::GetAnswerScore(int* points) const
{
    return ::GetAnswerScore(m_nAnswer, m_styleA, m_styleB, points);
}

BOOL CQuestionCtrl::MarkIfStyle(int style)
{
    // Neither value favours a side, so such a question is never marked. Below, 0 and 1 count for
    // answer A, 3 and 4 for answer B. Marks stay until ClearStyleMarks, and nothing here repaints
    // the row.
    if (m_nAnswer == kAnswerUnanswered || m_nAnswer == kAnswerEqual)
        return FALSE;
    if (style == m_styleA && (m_nAnswer == 0 || m_nAnswer == 1)) {
        m_bHighlightA = TRUE;
        return TRUE;
    }
    if (style == m_styleB && (m_nAnswer == 3 || m_nAnswer == 4)) {
        m_bHighlightB = TRUE;
        return TRUE;
    }
    return FALSE;
}

void CQuestionCtrl::ClearStyleMarks()
{
    m_bHighlightA = FALSE;
    m_bHighlightB = FALSE;
}

void CQuestionCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, g_StockColors[SC_GRAY]);

    CFont* oldFont = m_pRowFont ? dc.SelectObject(m_pRowFont) : nullptr;
    // Opaque mode makes the background colour fill the text cells, which is what shows a
    // highlighted answer as a blue bar.
    dc.SetBkMode(OPAQUE);
    const auto text = [&dc](CPoint at, const CString& string, BOOL highlight) {
        dc.SetTextColor(g_StockColors[highlight ? SC_WHITE : SC_BLACK]);
        dc.SetBkColor(g_StockColors[highlight ? SC_BLUE : SC_GRAY]);
        dc.TextOut(at.x, at.y, string);
    };
    text(CPoint(kLabelLeft, kLabelTop), m_strLabel, FALSE);
    text(m_ptAnswerA, m_strAnswerA, m_bHighlightA);
    text(m_ptAnswerB, m_strAnswerB, m_bHighlightB);
    if (oldFont)
        dc.SelectObject(oldFont);
    DrawScale(&dc);
}

void CQuestionCtrl::DrawScale(CDC* dc)
{
    CBitmap scale;
    if (!LoadScale(scale, ScaleBitmapOf(m_nAnswer)))
        return;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&scale);
    const CSize size = scale.GetSize();
    dc->BitBlt(kScaleLeft, kScaleTop, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
    // The DC's own bitmap goes back in before the locals are destroyed, as GDI won't delete a
    // bitmap that is still selected.
    memory.SelectObject(old);
}

void CQuestionCtrl::OnLButtonDown(UINT, CPoint point)
{
    Default();
    for (int position = 0; position < kPositionCount; ++position) {
        const CRect hit = HitRect(position);
        if (!hit.PtInRect(point))
            continue;
        // With answer 3 stored, a click on position 3 gives unanswered and a click on position 1
        // gives 1.
        m_nAnswer = m_nAnswer == position ? kAnswerUnanswered : position;
        const CRect scale(CPoint(kScaleLeft, kScaleTop), m_scaleSize);
        InvalidateRect(&scale, FALSE);
        // Paints at once, so the new picture is on screen before the frame handles the message;
        // SendMessage returns only when the frame is done.
        UpdateWindow();
        if (CFrameWnd* frame = GetParentFrame())
            frame->SendMessage(WM_PTYPE_MODIFIED);
        return;
    }
}
