#pragma once
// CCareerInfoDlg: the description of one career of the results list: its
// text, personality descriptors, occupational characteristics and
// employment outlook, each value explained in a pop-up when clicked, with
// the career's match and stars in a strip across the top. Previous and
// Next step through the list; the other buttons open the career's
// crosswalk codes, how the user's criteria match it and its page of the
// Occupational Outlook Handbook.
//
// The match is drawn inside the dialog rather than into its caption bar:
// the desktop's window manager owns the title bar, so the caption itself
// carries the career's title only.
#include "brainstormer/CareerRecord.h"
#include "framework/ClickThroughStatic.h"
#include "framework/ReadOnlyEdit.h"
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/Font.h"
#include "resources/BrainstormerIds.h"
#include "vocabulary/AttrTables.h"

class CDC;
class CSearchResults;

class CCareerInfoDlg : public CDialog {
public:
    enum : UINT { IDD = IDD_CAREER_INFO };
    // Widths of the explanation pop-ups, in pixels.
    static constexpr int kPreferencePopupWidth = 120;
    static constexpr int kUndecidedPreferencePopupWidth = 270;
    static constexpr int kCodePopupWidth = 80;
    static constexpr int kEducationPopupWidth = 250;
    static constexpr int kConditionsPopupWidth = 230;
    static constexpr int kOutlookPopupWidth = 120;
    // Where the pop-up goes: above the click.
    static constexpr int kPopupPlacement = 2;
    // Height of the match strip at the top, in dialog units.
    static constexpr int kMatchStripHeight = 18;

    // The career of that row of the view's list. The view knows of the
    // dialog while it lives (its print command prints the description).
    CCareerInfoDlg(int row, CSearchResults* view);
    ~CCareerInfoDlg() override;

    // Shows the career of the current row; FALSE (and nothing changed) when
    // the row maps to no career.
    BOOL Fill();
    // Static 843: per pair E-I, S-N, T-F, J-P the letter of the clearly
    // larger percentage, X for a difference of 8 or less, then "...".
    void SetPreferenceLetters();
    // Static 842: the first letters of the career's occupational types, in
    // code order, then "...".
    void SetCodeLetters();
    // The percentages of the eight styles as lines (both of a tied pair),
    // led by a note on X when static 843 shows one and rtf is asked for.
    // TRUE when it shows an X.
    BOOL BuildPreferenceText(CString& buffer, const LONG* percentages, BOOL rtf) const;
    // The names of the ids (ended by 98) joined by separator; buffer is
    // left as it is for an empty list.
    static void BuildIdList(CString& buffer, const AttrEntry* table, const LONG* ids, const char* separator);
    // The explanation shown for a click on that static and the pop-up's
    // width; FALSE when the static explains nothing (its value has no
    // data, or it is not one of the explained statics).
    BOOL GetExplanation(UINT staticId, CString& text, int& width) const;
    // "80% match"; a score that rounds to zero reads "0% match", never
    // "-0% match".
    static CString FormatMatchText(float score);
    // The strip's rectangle in client coordinates.
    CRect GetMatchStripRect() const;
    // Paints the strip: the title, and unless the career is eliminated its
    // match text and stars.
    void DrawMatchCaption(CDC* dc);

    int GetRow() const { return m_nRow; }
    float GetScore() const { return m_fScore; }
    // The shown career's index in the career table; -1 before Fill.
    int GetCareerIndex() const { return m_nCareer; }
    const CareerRecord* GetCareer() const { return m_pCareer; }

    CReadOnlyEdit m_editDescription;
    CButton m_btnMoreInfo;
    CButton m_btnPrevious;
    CButton m_btnNext;
    CButton m_grpOutlook;
    CButton m_grpPersonality;
    CButton m_grpOccupation;
    CClickThroughStatic m_stcUnemployment;
    CStatic m_stcSelfEmployed;
    CClickThroughStatic m_stcEarnings;
    CClickThroughStatic m_stcGrowthPercent;
    CClickThroughStatic m_stcPartTime;
    CClickThroughStatic m_stcGrowth;
    CClickThroughStatic m_stcOpenings;
    CClickThroughStatic m_stcEducation;
    CClickThroughStatic m_stcTypeLetters;
    CClickThroughStatic m_stcCodeLetters;
    CString m_strDescription;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The view's answers, through which the dialog reaches the list: the
    // career index of a row (-1 for none) and the rating level of a score
    // (-1 question mark, 0 nothing, 1..3 stars).
    virtual int FindCareer(int row) const;
    virtual int RatingLevel(float score) const;

    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnNext();
    void OnPrevious();
    void OnCrosswalks();
    void OnHowIMatch();
    void OnMoreInfo();
    // Prints the shown career's description through the view.
    void OnPrint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);

    DECLARE_MESSAGE_MAP()

private:
    // Shows another row; the row stays when it maps to no career.
    void StepTo(int row);
    // The explained static whose window holds the screen point; 0 when
    // none.
    UINT ExplainedStaticAt(CPoint screen) const;
    void Redraw();

    int m_nRow;
    float m_fScore = 0.0f;
    const CareerRecord* m_pCareer = nullptr;
    const int* m_pMerged = nullptr;
    CSearchResults* m_pView;
    int m_nCareer = -1;
    CFont m_fontTitle;
};
