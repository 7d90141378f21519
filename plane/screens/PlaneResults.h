#pragma once
// CPlaneResults: the Plane Flight exercise's results, the six occupational
// personality types with the numbers 1-3 beside the chosen ones, which the
// user may move to other types. A click on a type's name shows its
// description; "Show Interests" lists the interests in magazine order.
//
// Mouse points are taken in the picture's coordinates. A press on a number
// grabs it; it only moves once the mouse has gone 3 pixels from the press
// on either axis. A number let go goes to the type whose name is nearest;
// a number that stood there is picked up at once and hangs under the
// mouse until the next release places it, so every type carries at most
// one number.
#include "framework/FormViewEx.h"
#include "framework/RichPromptCtrl.h"
#include "framework/TipGuide.h"
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/core/CmdUI.h"
#include "resources/PlaneIds.h"
#include "vocabulary/AttrTables.h"

class CPlaneFrame;
class CSprite;

class CPlaneResults : public CFormViewEx {
    DECLARE_DYNCREATE(CPlaneResults)
public:
    static constexpr UINT IDD = IDD_PLANE_RESULTS;
    static constexpr int kRecords = 6;
    static constexpr int kNumberZ = 5;
    static constexpr int kDragThreshold = 3;

    // One type on the picture: where its name and its number stand.
    struct ResultRecord {
        CRect label;
        CRect number;
        int type;                  // 91-96
        const char* description;   // the type table's text
        int placed;                // the number on it: -1 none, 0-2 for 1-3
    };
    static const CRect kLabelRects[kRecords];
    static const CRect kNumberRects[kRecords];
    static const int kRecordTypes[kRecords];

    static const char* const kErrorText;

    CPlaneResults();
    ~CPlaneResults() override;

    int GetHelpID() override;
    // The numbers start beside the frame's seat choices.
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL GetTemplateSize() override { return TRUE; }
    void SetupTipGuide() override;

    // The types the numbers 1, 2, 3 stand beside (ATTR_NONE for a number
    // beside none), which the frame takes when the screen is left.
    void GetTypeChoices(int choices[3]) const;

    // The background and the three number sprites (made once per frame),
    // each number beside its type. FALSE when a picture cannot be had.
    BOOL BuildScene();
    // Puts the dragged number on the type nearest to the point; a number
    // already there is picked up.
    void DropNumber(CPoint point);
    // The prompt strip's text from the numbers on the types.
    CString BuildCodeRtf() const;
    void ShowTypeDescription(int record);

    const ResultRecord& GetRecord(int index) const { return m_records[index]; }
    CSprite* GetNumberSprite(int number) const { return m_pNumbers[number]; }
    int GetSelectedNumber() const { return m_nSelected; }
    BOOL IsPressed() const { return m_bPressed; }
    CButton& GetInterestsButton() { return m_btnInterests; }
    CRichPromptCtrl& GetPrompt() { return m_prompt; }
    TipEntry* GetTips() { return m_tips; }

    // Commands and messages.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnShowInterests();
    void OnHelpTips();
    // Saves the seat choices, then the magazine order, without Cancel.
    void OnFileSave();
    void OnUpdateFileSave(CCmdUI* cmdUI);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CPoint ToPicture(CPoint point);
    CPoint PictureToScreen(CPoint point) const;
    int LabelAt(CPoint point) const;
    int NumberAt(CPoint point) const;
    void PlaceButton();
    void ShowButton();
    void SetCodePrompt();

    CPlaneFrame* m_pFrame = nullptr;
    ResultRecord m_records[kRecords];
    CSprite* m_pNumbers[3] = {nullptr, nullptr, nullptr};
    CRichPromptCtrl m_prompt;
    CStatic m_picture;   // item IDC_RESULTS_PICTURE: the frame around the picture
    CButton m_btnInterests;
    int m_nSelected = -1;
    int m_nSource = -1;
    BOOL m_bPressed = FALSE;
    CPoint m_ptPress;
    TipEntry m_tips[5] = {};
};
