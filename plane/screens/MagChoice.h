#pragma once
// CMagChoice: the magazine rack, the Plane Flight exercise's first working
// screen, where the user puts the ten magazines in the order of interest
// (top shelf left to right, then the bottom shelf) by dragging their
// covers, and opens a magazine with a click to read its table of contents.
// The rack keeps its magazines and sprites in the frame, so the order
// survives screen changes: each visit makes a new view, which shows the
// frame's covers in the frame's order.
//
// Mouse points are taken in the picture's coordinates (those of the
// picture control that shows the rack). A press on a cover grabs it; the
// drag only begins once the mouse has gone 3 pixels from the press on
// either axis, so a shorter press is a click that opens the magazine.
#include "framework/FormViewEx.h"
#include "framework/RichPromptCtrl.h"
#include "framework/TipGuide.h"
#include "platform/base/Point.h"
#include "platform/ui/core/CmdUI.h"
#include "resources/PlaneIds.h"

class CMagazine;
class CPlaneFrame;
class CSprite;

class CMagChoice : public CFormViewEx {
    DECLARE_DYNCREATE(CMagChoice)
public:
    static constexpr UINT IDD = IDD_MAG_CHOICE;
    static constexpr int kSlots = 10;
    // Top-left corners of the ten rack slots, in picture coordinates.
    static const CPoint kSlotPos[kSlots];
    // The shelf fronts stand in front of the covers' lower edges.
    static const CPoint kShelfPos[2];
    static constexpr int kShelfZ = 40;
    static constexpr int kCoverZ = 50;
    // A press becomes a drag once the mouse moved this far on an axis.
    static constexpr int kDragThreshold = 3;
    // A drop this close (horizontally) to a magazine takes its slot.
    static constexpr int kTakeSlotDistance = 40;
    // Picture states.
    enum { stateMagazineOpen = 0, stateRack = 1 };

    static const char* const kRackPrompt;
    static const char* const kOpenPrompt;
    static const char* const kRackErrorText;

    CMagChoice();
    ~CMagChoice() override;

    int GetHelpID() override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL GetTemplateSize() override { return TRUE; }
    void SetupTipGuide() override;

    // The rack: the background, the frame's magazines (made from the
    // frame's magazine-order table the first time), the shelf fronts, every
    // cover in its slot. FALSE when a shelf front cannot be had.
    BOOL BuildRack();
    // The magazine's cover sprite into the rack and the magazine onto the
    // end of the frame's list; FALSE (the magazine is left out, and not
    // taken) when its cover cannot be loaded.
    BOOL AddMagazine(CMagazine* magazine);
    // The bitmap as the whole picture; the state becomes state when it
    // could be shown.
    void ShowPicture(UINT bitmapId, int state);
    // Every cover to the slot of its place in the list.
    void PlaceMagazines();
    // Shelves and covers to their places; bReload shows the rack's
    // background again, else only what moved is drawn.
    void ShowRack(BOOL bReload);
    // Opens the magazine under the point (closes an open one instead).
    void OpenMagazine(CPoint point);
    // Back to the rack, when the point lies on the picture.
    void CloseMagazine(CPoint point);
    // The magazine nearest to the drop point (a top-left corner): its list
    // position, also in *index; -1 when the dragged magazine's own slot is
    // the nearest (the dragged cover is then put back there).
    int FindNearestMagazine(CPoint drop, int* index);
    // Moves the dragged magazine in the list by where its cover was let go.
    void DropMagazine();

    int GetPictureState() const { return m_nPictureState; }
    int GetPrevPictureState() const { return m_nPrevPictureState; }
    BOOL IsPressed() const { return m_bPressed; }
    CMagazine* GetMagazine(int index) const;
    int GetMagazineCount() const;
    CRichPromptCtrl& GetPrompt() { return m_prompt; }
    const char* GetPromptText() const { return m_pszPrompt; }
    TipEntry* GetTips() { return m_tips; }

    // Commands and messages.
    void OnFileSave();
    void OnUpdateFileSave(CCmdUI* cmdUI);
    void OnHelpTips();
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CSpriteZList* RackSprites() const;
    // A point of the view's client area in the picture's coordinates.
    CPoint ToPicture(CPoint point);
    // The first magazine in list order whose cover the point hits.
    CMagazine* MagazineAt(CPoint point) const;
    int IndexOf(const CMagazine* magazine) const;
    void SetPrompt(const char* text);

    CPlaneFrame* m_pFrame = nullptr;
    CRichPromptCtrl m_prompt;
    const char* m_pszPrompt = nullptr;
    CStatic m_picture;   // item IDC_MAG_PICTURE: the frame around the picture
    CSprite* m_pShelves[2] = {nullptr, nullptr};
    BOOL m_bPressed = FALSE;
    CPoint m_ptPress;
    int m_nSavedZ = kCoverZ;
    int m_nPictureState = stateRack;
    int m_nPrevPictureState = stateRack;
    TipEntry m_tips[4] = {};
};
