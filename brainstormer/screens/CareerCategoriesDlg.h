#pragma once
// CCareerCategoriesDlg: the 16 career categories listed by how well the
// user's attribute criteria match them, beside an explanation; a click on
// a category shows its attributes.
#include "framework/RichTextCtrl.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/BrainstormerIds.h"

class CCategoryListBox;
class CSearchCriteria;

class CCareerCategoriesDlg : public CDialog {
public:
    enum : UINT { IDD = IDD_CAREER_CATEGORIES };

    // criteria: scored when the dialog opens; rtfText: the explanation.
    CCareerCategoriesDlg(CSearchCriteria* criteria, const char* rtfText, CWnd* pParent);
    ~CCareerCategoriesDlg() override;

    CCategoryListBox* GetCategoryList() const { return m_pCategoryList; }
    const float* GetScores() const { return m_fScores; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnInitDialog() override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);

    DECLARE_MESSAGE_MAP()

private:
    CCategoryListBox* m_pCategoryList = nullptr;
    CSearchCriteria* m_pCriteria;
    const char* m_pszRtf;
    float m_fScores[16] = {};
    CRichTextCtrl m_rtfExplanation;
};
