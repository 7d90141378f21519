#pragma once
// CPTypeDlg: the question screen of the Personality Type Inventory, the 80
// questions as a scrolling column of rows, each answered on a five-position
// scale. It edits the frame's working copy of the current test.
//
// Above the rows a legend explains the scale and the instructions say how
// to answer. Page Down scrolls the first question that is not wholly in
// view to the top; Find Unanswered scrolls to the first unanswered question
// and lays a red band under it until the frame's highlight timer ends it;
// the results screen can ask for the answers that scored for one style,
// shown in white on blue; "Done !" asks the frame for the results.
#include <memory>
#include <vector>

#include "framework/FormViewEx.h"
#include "framework/RichTextCtrl.h"
#include "personality/PTypeScoring.h"
#include "platform/base/Rect.h"
#include "platform/base/Size.h"
#include "platform/base/String.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Font.h"
#include "resources/PersonalityIds.h"

class CArchive;
class CCmdUI;
class CPTypeFrame;
class CQuestionCtrl;

class CPTypeDlg : public CFormViewEx {
    DECLARE_DYNCREATE(CPTypeDlg)
public:
    static constexpr UINT IDD = IDD_PTYPE_QUESTIONS;
    static constexpr const char* kDemoFileName = "InitPType.dat";
    // The rows start this far down, this far in, with this gap between them.
    static constexpr int kRowsTop = 148;
    static constexpr int kRowLeft = 15;
    static constexpr int kRowGap = 18;
    // Where a question scrolled to comes to rest.
    static constexpr int kScrollToY = 70;
    // The band reaches this far below its row.
    static constexpr int kMarkBelow = 5;
    // The tips: the rows, Page Down, the scroll bar, then the end record.
    static constexpr int kTipCount = 3;

    CPTypeDlg();
    ~CPTypeDlg() override;

    // FALSE with the index of the first unanswered row (when wanted) while
    // a question is unanswered; TRUE when every question is answered.
    BOOL AllAnswered(int* firstUnanswered = nullptr) const;
    // Scrolls to the first unanswered question and marks it with the band;
    // its number into *number. FALSE when every question is answered.
    BOOL GoToFirstUnanswered(CString* number);
    // Takes the band away.
    void RemoveMark();
    // Marks the answers that scored for the style and scrolls to the
    // first of them.
    void ShowStyle(int style);
    // The frame's current answers into the rows, and back.
    void CopyAnswersToRows();
    void CopyRowsToAnswers(int answers[kQuestionCount]) const;

    // Shows Page Down above the first row not wholly in view, or hides it
    // when every question is answered or "Done !" is in view.
    void PositionPageDown();

    int GetHelpID() override;
    void OnInitialUpdate() override;
    // Scrolls to the top, drops the style marks and takes the frame's
    // answers; a non-zero hint repaints every row.
    void OnUpdate(IDocumentView* sender, LPARAM hint, CObject* hintObject) override;
    // Loading: the 80 answers into the rows; storing: the rows' answers.
    void SerializeInitData(CArchive& ar) override;
    void SetupTipGuide() override;
    // Swallows the arrow keys Up and Down while they are held.
    BOOL PreTranslateMessage(MSG* msg) override;
    // The user scrolled: Page Down and the tips follow.
    BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE) override;

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CQuestionCtrl* GetRow(int index) const { return m_rows[static_cast<std::size_t>(index)].get(); }
    // The row's rectangle in the view's client coordinates.
    CRect GetRowRect(int index) const;
    CFont& GetRowFont() { return m_rowFont; }
    const CRect& GetMarkRect() const { return m_markRect; }
    BOOL AreStyleMarksShown() const { return m_bStyleMarksShown; }
    int GetPageTarget() const { return m_nPageTarget; }
    CSize GetScrollSize() const { return m_scrollSize; }
    CButton& GetPageDownButton() { return m_btnPageDown; }
    CButton& GetDoneButton() { return m_btnDone; }
    CRichTextCtrl& GetInstructions() { return m_instructions; }
    TipEntry* GetTips() { return m_tips; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The screen's grey, with the band while there is one.
    void OnDraw(CDC* pDC) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnVScrollMessage(WPARAM wParam, LPARAM lParam);
    void OnEraseAll();
    void OnFindUnanswered();
    void OnUpdateFindUnanswered(CCmdUI* cmdUI);
    void OnDone();
    void OnTips();
    void OnDemoInit();
    void OnPageDown();
    DECLARE_MESSAGE_MAP()

private:
    void LayOutLegend();
    void CreateRows();
    // The scroll sizes once the rows are made: total, page = client, line.
    void ApplyScrollSizes();
    // Scrolls so that the row's top comes to client y 70 (never above the
    // top of the screen).
    void ScrollRowTo(int index);
    void MarkRow(int index);
    void RepaintRows();
    // The answers were changed for the user: the frame's flags.
    void NoteAnswersChanged();

    std::vector<std::unique_ptr<CQuestionCtrl>> m_rows;
    CPTypeFrame* m_pFrame = nullptr;
    BOOL m_bStyleMarksShown = FALSE;
    CRect m_markRect;
    CFont m_rowFont;
    CBitmap m_bmpPageDown;
    int m_nPageTarget = -1;
    CSize m_scrollSize;

    CButton m_btnPageDown;
    CButton m_btnDone;
    CStatic m_scalePicture;
    CBitmap m_bmpLegendScale;
    CFont m_bracketFont;
    CRichTextCtrl m_instructions;
    TipEntry m_tips[kTipCount + 1] = {};
};
