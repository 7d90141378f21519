#pragma once
// CQuestionCtrl: one question of the question screen, a child window with
// the question's number and text, its two answers and the five-position
// answer scale between them. A click on a position chooses it; a click on
// the chosen position takes the answer back. The frame hears of every
// change (WM_PTYPE_MODIFIED).
//
// Geometry in the row's client coordinates: the label at (5, 5), the scale
// picture at (27, 35), its five positions 13 x 13 pixels each at x 27..39
// and y 38..50, 51..63, 64..76, 77..89, 90..102 (answer A to answer B),
// the answers right of the scale at the height of the first and the last
// position.
#include "personality/PTypeQuestions.h"
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/Size.h"
#include "platform/base/String.h"
#include "platform/ui/core/Wnd.h"

class CDC;
class CFont;

class CQuestionCtrl : public CWnd {
public:
    static constexpr int kPositionCount = 5;
    // Where the scale picture is drawn and where its positions are.
    static constexpr int kScaleLeft = 27;
    static constexpr int kScaleTop = 35;
    static constexpr int kHitLeft = 27;
    static constexpr int kHitTop = 38;
    static constexpr int kHitSize = 13;
    static constexpr int kLabelLeft = 5;
    static constexpr int kLabelTop = 5;
    // The answers start this far right of the scale picture's width.
    static constexpr int kAnswerIndent = 33;

    CQuestionCtrl();
    ~CQuestionCtrl() override;

    // Takes the question (index 0..79) and the font, builds the label and
    // sizes the row; returns the row's width.
    int Setup(int index, const QuestionEntry& entry, CFont* font);

    int GetAnswer() const { return m_nAnswer; }
    void SetAnswer(int answer) { m_nAnswer = answer; }
    // The style the answer favours and its points (0, 1 or 2).
    PreferenceStyle GetAnswerScore(int* points) const;
    // Marks the answer that scored for the style: TRUE when one did.
    BOOL MarkIfStyle(int style);
    void ClearStyleMarks();
    BOOL IsHighlightA() const { return m_bHighlightA; }
    BOOL IsHighlightB() const { return m_bHighlightB; }

    const CString& GetLabel() const { return m_strLabel; }
    const CString& GetAnswerAText() const { return m_strAnswerA; }
    const CString& GetAnswerBText() const { return m_strAnswerB; }
    CSize GetLabelSize() const { return m_labelSize; }
    // The row's size as Setup made it.
    CSize GetRowSize() const { return m_rowSize; }
    // Position 0..4's hit rectangle.
    static CRect HitRect(int position);
    // The answers' text positions.
    CPoint GetAnswerAPos() const { return m_ptAnswerA; }
    CPoint GetAnswerBPos() const { return m_ptAnswerB; }
    // The scale picture of an answer value (-1..4).
    static UINT ScaleBitmapOf(int answer);

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void DrawScale(CDC* dc);

    CString m_strAnswerA;
    CString m_strAnswerB;
    CString m_strLabel;
    PreferenceStyle m_styleA = STYLE_NONE;
    PreferenceStyle m_styleB = STYLE_NONE;
    BOOL m_bHighlightA = FALSE;
    BOOL m_bHighlightB = FALSE;
    int m_nAnswer = kAnswerUnanswered;
    CSize m_labelSize;
    CSize m_rowSize;
    CSize m_scaleSize;
    CFont* m_pRowFont = nullptr;
    CPoint m_ptAnswerA;
    CPoint m_ptAnswerB;
};
