#pragma once
// CSeatChoice: the seat choice, the Plane Flight exercise's second working
// screen: an aeroplane cabin with six vacant seats, each between two
// passengers who stand for one of the six occupational personality types.
// The user drags the numbers 1, 2 and 3 onto the seats beside the
// passengers the user would most like to sit with; a click on a seat
// opens the two passengers' conversation, a click on a passenger tells
// who the passenger is, and a tour opens the six conversations in turn.
//
// The scene runs on a 100 ms timer: the passengers go through their idle
// loops, and while a conversation is open only the two who talk move and
// the rest of the picture is shaded. The frame stops the timer while the
// screen cannot be seen and starts it again. The conversation dialog runs
// modally from the timer's own handler while the timer keeps ticking; the
// open conversation keeps those ticks from starting another one.
//
// The picture's sprites, animators and areas belong to the frame (built
// by the first seat screen); each screen object restores the numbers from
// the frame's choices.
#include "framework/FormViewEx.h"
#include "framework/RichPromptCtrl.h"
#include "framework/TipGuide.h"
#include "plane/screens/SeatScene.h"
#include "platform/base/Point.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/draw/Rgn.h"
#include "resources/PlaneIds.h"
#include "vocabulary/AttrTables.h"

class CCmdUI;
class CPlaneFrame;

class CSeatChoice : public CFormViewEx {
    DECLARE_DYNCREATE(CSeatChoice)
public:
    static constexpr UINT IDD = IDD_SEAT_CHOICE;
    static constexpr UINT_PTR kTimerId = 1;
    static constexpr UINT kTimerInterval = 100;
    // A pressed number becomes a drag once the mouse moved this far.
    static constexpr int kDragThreshold = 3;
    static constexpr int kTipCount = 4;
    static const char* const kStartErrorText;
    static const char* const kNoTimerText;

    CSeatChoice();
    ~CSeatChoice() override;
    int GetHelpID() override;
    // The scene (made on the first seat screen of the frame), the numbers
    // on the seats of the frame's choices, the prompt, the timer.
    void OnInitialUpdate() override;
    // Activation starts the timer (unless the frame is saving),
    // deactivation stops it.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // The picture area gives the form its size.
    BOOL GetTemplateSize() override { return TRUE; }
    void SetupTipGuide() override;

    // Starts the scene's timer unless it runs (and with it the idle loops
    // unless the frame is saving); TRUE when it runs. No timer to be had:
    // a message and FALSE.
    BOOL StartTimer();
    // Stops the timer, closes the conversation and puts every passenger
    // back at rest.
    void StopTimer();
    BOOL IsTimerRunning() const { return m_nTimer != 0; }

    // The types of the seats that the numbers 1, 2, 3 are on (ATTR_NONE
    // for a number at home), which the frame takes when the screen is
    // left.
    void GetSeatChoices(int choices[3]) const;

    // The tour: the next conversation, or the end after the sixth.
    void NextTourStop();
    // Opens the conversation of a seat (its dialog runs modally).
    void StartConversation(int seat);
    // Ends an open conversation and the tour.
    void StopConversation();
    // Starts the idle loop of every row that is not animating.
    void StartAmbient();
    // Drops the selected number at a point of the picture: on the nearest
    // seat, or home when an aisle line is nearer.
    void DropMarker(CPoint point);

    // The scene's state.
    BOOL IsSceneReady() const { return m_bSceneReady; }
    int GetMarkerSeat(int marker) const { return m_markers[marker].seat; }
    int GetSelectedMarker() const { return m_nSelected; }
    BOOL IsConversationOpen() const { return m_bTalkOpen; }
    int GetTourPosition() const { return m_nTour; }
    int GetShownArea() const { return m_nShown; }
    int GetLastArea() const { return m_nLastArea; }
    const CRgn* GetConversationMask() const { return m_pMask; }
    const CRgn& GetPassengerRegion(int index) const { return m_passengerRegions[index]; }
    TipEntry* GetTips() { return m_tips; }
    CRichPromptCtrl& GetPrompt() { return m_prompt; }
    CSeatScene* GetScene() const;
    // A point of this view's client area in the picture's coordinates.
    CPoint ToPicture(CPoint viewPoint);
    // The RTF text a click on passenger index shows.
    static CString PassengerInfoRtf(int index);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnTimer(UINT_PTR nIDEvent);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnFileSave();
    void OnUpdateFileSave(CCmdUI* cmdUI);
    void OnShowAll();
    void OnUpdateShowAll(CCmdUI* cmdUI);
    void OnStopShowing();
    void OnUpdateStopShowing(CCmdUI* cmdUI);
    void OnHelpTips();
    DECLARE_MESSAGE_MAP()

private:
    // A number: where it sits (-1: at home).
    struct Marker {
        int seat = -1;
    };

    BOOL InitScene();
    // The screen keeps one silent wave of 16 samples, made with the first
    // seat screen and never played. The program has no wave sound yet, so
    // for now there is nothing to make; this is where it is made.
    static void PrepareSilentWave();
    void RestoreMarkers();
    // The number's picture at home, or on its seat.
    void ShowMarkerAt(int marker, int seat);
    void SendMarkerHome(int marker);
    void StartMarkerDrag(CPoint point);
    void PlayConversation(int seat);
    // One step of every running animator; see the .cpp.
    void StepAnimators();
    void ShowPassengerInfo(int index);
    void Render();
    int MarkerOnSeat(int seat) const;
    int HomeMarkerAt(CPoint point) const;
    int SeatAt(CPoint point);
    CPoint MarkerTipPoint(int marker) const;

    CPlaneFrame* m_pFrame = nullptr;
    CRichPromptCtrl m_prompt;
    CStatic m_pictureFrame;
    BOOL m_bSceneReady = FALSE;
    BOOL m_bSceneInitDone = FALSE;
    BOOL m_bAmbient = TRUE;
    UINT_PTR m_nTimer = 0;
    BOOL m_bTalkOpen = FALSE;
    CRgn* m_pMask = nullptr;
    int m_nTour = -1;
    int m_nShown = -1;
    int m_nLastArea = -1;
    int m_nSelected = -1;
    BOOL m_bPressed = FALSE;
    CPoint m_ptPress;
    Marker m_markers[CSeatScene::kMarkerCount];
    CRgn m_passengerRegions[CSeatScene::kPassengerCount];
    TipEntry m_tips[kTipCount + 1] = {};
};
