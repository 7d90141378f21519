#pragma once
// CPlaneFrame: the frame of the Plane Flight exercise. It holds the
// exercise's state from screen to screen (CPlaneExercise: the magazine
// order, the three seat choices, their change flags and the tip flags)
// and keeps it in plane.dat, runs the screen sequence introduction,
// magazine introduction, rack, seat introduction, seats, results and
// summary with the checks between them, and closes only after both save
// questions were answered, asking first about what the active screen
// shows. The objects that outlive one screen live here: the magazines of
// the rack and the three sprite lists of the rack, seat and results
// pictures.
//
// The frame has a fixed size (no sizing border). While the seat screen is
// shown its animation timer stops when the frame is minimised and runs
// again when it is restored.
//
// When another component opened the exercise and wants it closed again
// when the user steps back, the main screen sets a completion callback:
// Previous Screen then runs it and does nothing else; the introductions,
// the results and the summary drop it (the user went on).
#include "framework/SerialFrame.h"
#include "framework/Sprite.h"
#include "plane/PlaneExercise.h"
#include "plane/PlaneFrameSite.h"
#include "plane/screens/SeatScene.h"
#include "platform/base/ObList.h"
#include "platform/ui/controls/BitmapButton.h"
#include "platform/ui/core/CmdUI.h"
#include "resources/PlaneIds.h"

class CAccountDoc;
class CSeatChoice;

class CPlaneFrame : public CSerialFrame, public IPlaneFrameSite {
    DECLARE_DYNCREATE(CPlaneFrame)
public:
    static constexpr const char* kFrameName = "Plane Flight Exercise";
    static constexpr const char* kDataFileName = "plane.dat";
    static constexpr const char* kSaveNoun = "Plane Flight";
    // Closes the component; the first button of its toolbar.
    static constexpr UINT kCloseCommand = ID_PLANE_CLOSE;
    // The refusals of the screen checks.
    static const char* const kPlaceNumbersText;
    static const char* const kOrderMagazinesText;

    CPlaneFrame();
    ~CPlaneFrame() override;

    // The exercise's state, which the screens read and change.
    CPlaneExercise& GetExercise() { return m_exercise; }
    const CPlaneExercise& GetExercise() const { return m_exercise; }
    // The rack's CMagazine objects in rack order (owned; filled once by
    // the rack) and the sprite lists of the three pictures (their sprites
    // are owned too and deleted with the frame).
    CObList& GetMagazines() { return m_magazines; }
    CSpriteZList& GetRackSprites() { return m_rackSprites; }
    CSpriteZList& GetSeatSprites() { return m_seatSprites; }
    CSpriteZList& GetResultsSprites() { return m_resultsSprites; }
    // The seat picture's overlays, numbers, passengers, animators and
    // areas, made once into the seat sprite list by the first seat screen
    // (mapped to its palette); FALSE when a picture cannot be loaded.
    BOOL BuildSeatScene(CSpriteZList& list, CFormViewEx* view) { return m_seatScene.Build(list, view); }
    CSeatScene& GetSeatScene() { return m_seatScene; }

    // The exercise's operations as the screens call them.
    int SaveSeatChoices(BOOL bAllowCancel, const char* pszNoun = nullptr);
    int SaveMagazineOrder(BOOL bAllowCancel);
    void ReadRackOrder();
    const char* GetPersonalityCode() const { return m_exercise.GetPersonalityCode(); }
    BOOL HasAccountList(int kind);

    // plane.dat: the body is the seat section and the magazine section,
    // each written or read when its section flag is set.
    void Serialize(CArchive& ar) override;
    // The rack's, seat screen's or results screen's tip flag; null for the
    // other screens.
    BOOL* GetAutoTipFlag(CView* view) override;
    // The Show All Conversations button is on the toolbar only while the
    // seat screen is shown.
    void OnViewChanged(CView* view) override;
    // The format version and the three tip flags: 4 bytes. A file too
    // short for the tip flags keeps the defaults and counts as new data.
    int SerializeHeader(CArchive& ar) override;
    // Drops the completion callback and runs the close protocol.
    void CloseFrame() override;
    // Both sections are read.
    BOOL LoadData() override;
    // New data: the whole file is written at once (header, both
    // sections), and no later save of this frame asks a question.
    void InitNewData() override;
    BOOL SetupToolbar() override;
    void HideToolbarControls() override;
    // The close protocol: the seat choices and the magazine order are each
    // saved (or dropped) after a question, first the one the active
    // screen shows; a cancelled question keeps the frame open on its
    // screen. TRUE once the frame is closed.
    BOOL QueryClose() override;

    // Shows a screen of viewClass after the checks between screens (the
    // numbers all seated before the results, the rack's tip guide seen
    // before the seat introduction); nothing when it is already shown.
    void GoToView(const CRuntimeClass* viewClass, BOOL bLastScreen = FALSE);
    // Leaves the active screen (taking its state into the exercise) and
    // shows one of viewClass. FALSE when it could not be shown.
    BOOL ShowPlaneView(const CRuntimeClass* viewClass, BOOL bLastScreen);

    // The screen shown, when it is of that kind; else null.
    CSeatChoice* GetSeatView() const;

    CBitmapButton& GetShowAllButton() { return m_showAllButton; }

    // IPlaneFrameSite: what the save procedures need of the frame.
    CAccountDoc& GetAccountDoc() override;
    PlaneView GetActivePlaneView() override;
    void GetViewChoices(int choices[3]) override;
    const CObList& GetMagazineList() override { return m_magazines; }
    void GoToRack() override;
    int AskSave(const char* noun, BOOL allowCancel) override { return CSerialFrame::AskSave(noun, allowCancel); }
    BOOL SaveData(BOOL full) override { return CSerialFrame::SaveData(full); }

    // Commands.
    void OnCloseComponent();
    void OnViewIntro();
    void OnViewMagsIntro();
    void OnViewRack();
    void OnViewSeatsIntro();
    void OnViewSeats();
    void OnViewResults();
    void OnViewSummary();
    void OnPrevScreen();
    void OnNextScreen();
    void OnUpdateViewIntro(CCmdUI* cmdUI);
    void OnUpdateViewMagsIntro(CCmdUI* cmdUI);
    void OnUpdateViewRack(CCmdUI* cmdUI);
    void OnUpdateViewSeatsIntro(CCmdUI* cmdUI);
    void OnUpdateViewSeats(CCmdUI* cmdUI);
    void OnUpdateViewResults(CCmdUI* cmdUI);
    void OnUpdateViewSummary(CCmdUI* cmdUI);
    // WM_CLOSE: as CloseFrame.
    void OnClose();
    // The base's handling, then the seat screen's timer: stopped while the
    // frame is minimised, running again once it is restored or maximised
    // (unless the frame is saving or closing).
    void OnSize(UINT nType, int cx, int cy);
    // The component's base message: answered with 0.
    LRESULT OnBaseMessage(WPARAM wParam, LPARAM lParam);

protected:
    // No sizing border.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    DECLARE_MESSAGE_MAP()

private:
    BOOL IsShown(const CRuntimeClass* viewClass) const;
    void UpdateScreenCheck(CCmdUI* cmdUI, const CRuntimeClass* viewClass);
    void ClearCompletionCallback() { SetCompletionCallback(nullptr); }
    // The seat screen's timer, when the seat screen is shown.
    void StopSeatTimer();
    void StartSeatTimer();

    CPlaneExercise m_exercise;
    CObList m_magazines;
    CSpriteZList m_rackSprites;
    CSpriteZList m_seatSprites;
    CSpriteZList m_resultsSprites;
    CSeatScene m_seatScene;
    CBitmapButton m_showAllButton;
};
