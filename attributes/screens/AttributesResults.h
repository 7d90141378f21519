#pragma once
// CAttributesResults: the Attribute Ratings' results screen, the 16 career
// categories listed by how well they match the user's current ratings (the
// frame's lists, saved or not). A click on a category opens its attributes
// beside the ratings that match them.
#include <memory>

#include "brainstormer/SearchCriteria.h"
#include "framework/FormViewEx.h"
#include "framework/RichTextCtrl.h"
#include "platform/ui/draw/Bitmap.h"
#include "resources/AttributesIds.h"

class CAttributesFrame;
class CCategoryListBox;
class CSSPNCtrl;

class CAttributesResults : public CFormViewEx {
    DECLARE_DYNCREATE(CAttributesResults)
public:
    static constexpr UINT IDD = IDD_ATTRIBUTES_RESULTS;
    // The introduction: the frame, filled with what was analysed and the
    // kind of result, then the two things a click shows.
    static const char* const kIntroFormat;
    static const char* const kIntroBullets;
    static const char* const kTipText;

    CAttributesResults();
    ~CAttributesResults() override;

    int GetHelpID() override;
    void OnInitialUpdate() override;
    // The background picture repeated over the whole client area.
    void OnDraw(CDC* pDC) override;
    // The tip at the category list.
    void SetupTipGuide() override;

    // Scores the 16 categories against the frame's three rating lists.
    void ComputeScores();
    // Copies the category list's 16 lines into the account's category
    // lines (each cut at its "...", a space before a line with a "-") and
    // saves the account.
    void StoreCategoryLines();

    CCategoryListBox* GetCategoryList() const { return m_pCategoryList.get(); }
    const float* GetScores() const { return m_fScores; }
    CSearchCriteria& GetCriteria() { return m_criteria; }
    CRichTextCtrl& GetIntroText() { return m_introText; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnLButtonDown(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnHelpTips();

    DECLARE_MESSAGE_MAP()

private:
    // A block of whole background tiles, made at the first paint, that
    // the paints copy over the client area.
    void MakeTileBlock(CDC* dc);

    CSSPNCtrl* m_pListPanel = nullptr;
    CRichTextCtrl m_introText;
    std::unique_ptr<CCategoryListBox> m_pCategoryList;
    float m_fScores[16] = {};
    CSearchCriteria m_criteria;
    CAttributesFrame* m_pFrame = nullptr;
    CBitmap m_tileBlock;
    TipEntry m_tips[2] = {};
};
