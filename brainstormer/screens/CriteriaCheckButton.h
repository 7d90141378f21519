#pragma once
// CCriteriaCheckButton: one criteria type's button on the results screen:
// a check box that includes the type in the next search, beside a face
// with the type's name. In basic mode the whole button toggles the check;
// in advanced mode the face is a button that leads to the type's criteria
// page and only the check box toggles.
#include "platform/base/Rect.h"
#include "platform/ui/controls/Button.h"

class CCareerFilter;
class CCriteriaList;
class CDC;
class CSearchFrame;
class CSearchResults;

class CCriteriaCheckButton : public CButton {
public:
    CCriteriaCheckButton() = default;

    // Checked when the frame includes the type; disabled while the list
    // is undefined.
    void Init(CSearchResults* view, const CCriteriaList& list, const char* criteriaName, int type);
    // The career filter: checked in advanced mode when the frame includes
    // it; never disabled.
    void InitFilter(CSearchResults* view, const CCareerFilter& filter, const char* criteriaName, int type);
    // The check state into the criteria set and the frame's included flag;
    // nothing while disabled.
    void Apply();

    // Button press (down) or release at point (client coordinates); FALSE
    // when the button leaves it to the default handling.
    BOOL HandleClick(CPoint point, BOOL down);

    void DrawCheck(CDC* pDC, BOOL pressed);
    void DrawFace(CDC* pDC, BOOL pressed);

    int GetType() const { return m_nType; }
    BOOL IsChecked() const { return m_bChecked; }
    void SetChecked(BOOL checked) { m_bChecked = checked; }
    BOOL IsDisabled() const { return m_bDisabled; }
    const CRect& GetCheckRect() const { return m_rcCheck; }
    const CRect& GetFaceRect() const { return m_rcFace; }

    // The check box's place in a button of that client rectangle, and the
    // face's.
    static CRect FaceRectOf(const CRect& client);
    static CRect CheckRectOf(const CRect& client);

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    BOOL IsAdvanced() const;
    void Store(CSearchResults* view, const char* criteriaName, int type);
    void ShowNotDefined();

    CSearchResults* m_pView = nullptr;
    CSearchFrame* m_pFrame = nullptr;
    int m_nType = 0;
    const char* m_pszCriteriaName = "";
    BOOL m_bChecked = FALSE;
    BOOL m_bDisabled = FALSE;
    CRect m_rcCheck;
    CRect m_rcFace;
    // Shown by the next paint until the release: the paint of a pressed
    // part must survive a repaint of the button meanwhile.
    BOOL m_bCheckPressed = FALSE;
    BOOL m_bFacePressed = FALSE;
};
