/*
 * Runs the cabin screen, where the user puts three numbers on vacant seats, reads conversations
 * and looks up passengers. The frame owns the scene and its sprites, while this view keeps the
 * seat of each number in m_markers and works on the scene through GetScene. One timer drives both
 * the passengers' movements and the tour of conversations. A conversation runs a modal dialog,
 * during which the timer and mouse handlers can be entered again, and m_bTalkOpen tells them so.
 * InitScene must succeed and the timer start before m_bSceneReady lets the mouse act.
 */
#include "plane/screens/SeatChoice.h"

#include <cstdlib>

#include "framework/DefinitionPopupShow.h"
#include "framework/ItemHitTest.h"
#include "framework/MainMenuItems.h"
#include "framework/Sprite.h"
#include "framework/Wave.h"
#include "plane/screens/PassengerTalkDlg.h"
#include "plane/screens/PlaneArtwork.h"
#include "plane/screens/PlaneFrame.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/core/CmdUI.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/desktop/Cursor.h"
#include "resources/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CSeatChoice, CFormViewEx)

BEGIN_MESSAGE_MAP(CSeatChoice, CFormViewEx)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_COMMAND(ID_PLANE_SAVE, OnFileSave)
    ON_UPDATE_COMMAND_UI(ID_PLANE_SAVE, OnUpdateFileSave)
    ON_COMMAND(ID_PLANE_READ_ALL, OnShowAll)
    ON_UPDATE_COMMAND_UI(ID_PLANE_READ_ALL, OnUpdateShowAll)
    ON_COMMAND(ID_PLANE_STOP_TALK, OnStopShowing)
    ON_UPDATE_COMMAND_UI(ID_PLANE_STOP_TALK, OnUpdateStopShowing)
    ON_COMMAND(ID_HELP_TIPS, OnHelpTips)
END_MESSAGE_MAP()

const char* const CSeatChoice::kStartErrorText =
    "Error starting the plane test.\rTry closing some applications and restarting.";
const char* const CSeatChoice::kNoTimerText = "No timer resources available.  Try closing some running applications.";

namespace {

// Two prompts, each after the Symbol font's arrow.
const char* const kPromptRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\ftech\\fcharset2 Symbol;}}"
    "\\pard\\qc\\plain\\f0\\fs20\\b {\\f1\\'de} Click on the six {\\ul vacant seats}"
    "\\~\\~\\~\\~\\~\\~\\~\\~{\\f1\\'de} Click on {\\ul passengers} next to a vacant seat\\par }";

const char* const kTipTitle = "Seat Selection";
const char* const kTipAction = "start the test";
const char* const kSeatsTip =
    "One of 6 vacant seats to choose from.\\par \\par Click on a vacant seat to read a discussion between the "
    "passengers on either side.";
const char* const kPassengersTip =
    "Click on a passenger next to a vacant seat to see detailed information about the passenger.";
const char* const kNumbersTip =
    "Drag each of the numbers to a seat to indicate your first three choices.  Once placed, you can drag a "
    "number to another seat.";
const char* const kTourTip =
    "Click to automatically cycle through the discussions between the passengers in each of the 6 rows with a "
    "vacant seat.";
// A number's tip rectangle.
constexpr int kMarkerTipWidth = 23;
// Width and height of the rectangle that SetupTipGuide marks for a number, whether it is at home
// or on a seat.
constexpr int kMarkerTipHeight = 25;
constexpr int kPassengerPopupWidth = 400;

// Text for an RTF document: its control characters escaped.
CString RtfEscaped(const char* text)
{
    // Puts a backslash before the three characters RTF treats as its own: a{b} becomes a\\{b\\}.
    // The text must not be null.
    CString out;
    for (const char* p = text; *p; ++p) {
        if (*p == '\\' || *p == '{' || *p == '}')
            out += '\\';
        out += *p;
    }
    return out;
}

void CentreOn(CSprite* sprite, CPoint centre)
{
    // Halves are rounded down: a sprite of 23 by 25 centred on (100, 100) is put at (89, 88).
    sprite->SetPosition(centre.x - sprite->GetWidth() / 2, centre.y - sprite->GetHeight() / 2);
}

}   // namespace

CSeatChoice::CSeatChoice() : CFormViewEx(IDD, IDC_PLANE_ANCHOR) {}

CSeatChoice::~CSeatChoice() = default;

int CSeatChoice::GetHelpID() { return static_cast<int>(IDD); }

void CSeatChoice::DoDataExchange(CDataExchange* pDX)
{
    CFormViewEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SEAT_PICTURE, m_pictureFrame);
}

int CSeatChoice::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFormViewEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pFrame = dynamic_cast<CPlaneFrame*>(GetParentFrame());
    return 0;
}

void CSeatChoice::OnDestroy()
{
    // Comes before the base class call, while the window still exists for KillTimer. It also stops
    // the animations of a scene that lives on in the frame.
    StopTimer();
    // The sprite list outlives this screen.
    if (CSpriteZList* list = GetSpriteList(); list && list->GetSink()->GetView() == this)
        list->GetSink()->SetView(nullptr);
    CFormViewEx::OnDestroy();
}

// Null without a frame. Methods that can run before the scene is built test this, the others rely
// on m_bSceneReady.
CSeatScene* CSeatChoice::GetScene() const { return m_pFrame ? &m_pFrame->GetSeatScene() : nullptr; }

void CSeatChoice::OnInitialUpdate()
{
    CFormViewEx::OnInitialUpdate();
    if (!m_pFrame)
        return;
    SetSpriteList(&m_pFrame->GetSeatSprites());
    if (!m_bSceneInitDone) {
        // Set before the attempt, so a failed scene reports its error once and is not tried again
        // at a later update.
        m_bSceneInitDone = TRUE;
        if (!InitScene()) {
            m_pFrame->FrameMessageBox(kStartErrorText, MB_OK | MB_ICONEXCLAMATION);
            m_pFrame->SetViewInitFailed();
        } else {
            // The picture window has to exist before it can be made transparent to the mouse and
            // before the prompt is placed above it.
            CreatePictureArea(IDC_SEAT_PICTURE);
            // Presses on the picture and its frame are the screen's own.
            SetMouseTransparent(GetPictureWnd(), TRUE);
            SetMouseTransparent(GetDlgItem(IDC_SEAT_PICTURE), TRUE);
            m_prompt.CreateAbove(this, GetPictureWnd(), kPromptRtf);
        }
    }
    EnableMainMenuItem("Options", TRUE);
    if (CWnd* anchor = GetDlgItem(IDC_PLANE_ANCHOR))
        anchor->ShowWindow(SW_HIDE);
}

void CSeatChoice::PrepareSilentWave()
{
    // The screen holds a sound it never plays: 16 silent samples, made
    // with the first seat screen and kept until the program ends.
    static CWave silence;
    silence.SetPlaying(FALSE);
}

BOOL CSeatChoice::InitScene()
{
    PrepareSilentWave();
    if (!LoadBackground(IDB_CABIN))
        return FALSE;
    CSpriteZList& list = m_pFrame->GetSeatSprites();
    list.GetSink()->SetView(this);
    // The sprites are built for an empty list only. A later view takes over those already in the
    // frame's list.
    if (list.IsEmpty() && !m_pFrame->BuildSeatScene(list, this))
        return FALSE;
    if (!GetScene()->IsBuilt())
        return FALSE;

    for (int i = 0; i < CSeatScene::kPassengerCount; ++i) {
        const CRect& box = CSeatScene::kPassengerInfo[i].box;
        // Frees a region left from an earlier run before a new one is made in the same object.
        m_passengerRegions[i].DeleteObject();
        m_passengerRegions[i].CreateRoundRectRgn(box.left, box.top, box.right, box.bottom, CSeatScene::kPassengerCorner,
                                                 CSeatScene::kPassengerCorner);
    }
    RestoreMarkers();
    Render();
    // A timer that cannot be had does not fail the scene: the picture is shown, but m_bSceneReady
    // stays FALSE and the mouse handlers do not act on it.
    if (StartTimer())
        m_bSceneReady = TRUE;
    return TRUE;
}

void CSeatChoice::RestoreMarkers()
{
    CSeatScene& scene = *GetScene();
    const CPlaneExercise& exercise = m_pFrame->GetExercise();
    // The sprites may still stand where an earlier view left them. The seated and dragged forms
    // are hidden first, then each number is shown once, at its seat or its home.
    for (int m = 0; m < CSeatScene::kMarkerCount; ++m) {
        CSeatScene::Hide(scene.GetLeftSprite(m));
        CSeatScene::Hide(scene.GetRightSprite(m));
        CSeatScene::Hide(scene.GetDragSprite(m));
    }
    for (int m = 0; m < CSeatScene::kMarkerCount; ++m) {
        // The exercise stores types and the screen works with seats, so the choice is translated.
        // GetSeatChoices goes the other way.
        const int seat = CSeatScene::SeatOfType(exercise.m_nChoices[m]);
        m_markers[m].seat = seat;
        ShowMarkerAt(m, seat);
    }
}

void CSeatChoice::ShowMarkerAt(int marker, int seat)
{
    CSeatScene& scene = *GetScene();
    // A negative seat means the number is at home. This method does not hide the sprite of the
    // seat the number comes from: the caller has to do that while it still knows the seat.
    if (seat < 0) {
        const CPoint home = CSeatScene::kHomes[marker].topLeft;
        scene.GetHomeSprite(marker)->SetPosition(home.x, home.y);
        return;
    }
    CSeatScene::Hide(scene.GetHomeSprite(marker));
    CSprite* sprite = scene.GetSeatedSprite(marker, seat);
    // One less than the seat's own depth, so the order among seats at different depths carries
    // over to the numbers.
    sprite->SetZ(CSeatScene::kSeats[seat].z - 1);
    CentreOn(sprite, CSeatScene::kSeats[seat].centre);
}

void CSeatChoice::SendMarkerHome(int marker)
{
    CSeatScene& scene = *GetScene();
    // The seat is read before it is cleared, as it decides which seated sprite has to be hidden.
    if (m_markers[marker].seat >= 0)
        CSeatScene::Hide(scene.GetSeatedSprite(marker, m_markers[marker].seat));
    m_markers[marker].seat = -1;
    ShowMarkerAt(marker, -1);
}

int CSeatChoice::MarkerOnSeat(int seat) const
{
    for (int m = 0; m < CSeatScene::kMarkerCount; ++m)
        if (m_markers[m].seat == seat)
            return m;
    return -1;
}

void CSeatChoice::GetSeatChoices(int choices[3]) const
{
    // Numbers at home give ATTR_NONE, so the result has an entry for each number.
    for (int m = 0; m < CSeatScene::kMarkerCount; ++m)
        choices[m] = m_markers[m].seat >= 0 ? CSeatScene::kSeats[m_markers[m].seat].type : ATTR_NONE;
}

// The mask is passed while a conversation is open, and none at other times.
void CSeatChoice::Render() { RenderDirtyRects(m_bTalkOpen ? m_pMask : nullptr, TRUE); }

// The timer.

BOOL CSeatChoice::StartTimer()
{
    // Safe to repeat: a running timer is left as it is, which lets OnLButtonUp and OnActivateView
    // call this without a check.
    if (m_nTimer)
        return TRUE;
    // StartAmbient returns at once unless this is set, so it comes first.
    m_bAmbient = TRUE;
    m_nTimer = GetSafeHwnd() ? SetTimer(kTimerId, kTimerInterval) : 0;
    if (!m_nTimer) {
        if (m_pFrame)
            m_pFrame->FrameMessageBox(kNoTimerText, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (m_pFrame && !m_pFrame->GetExercise().m_bSaving)
        StartAmbient();
    return TRUE;
}

void CSeatChoice::StopTimer()
{
    // Cleared before StopConversation, which would otherwise start the movements again.
    m_bAmbient = FALSE;
    if (m_nTimer && GetSafeHwnd())
        KillTimer(m_nTimer);
    m_nTimer = 0;
    StopConversation();
    // Runs after the conversation has been closed, and halts the pairs at every seat.
    if (CSeatScene* scene = GetScene(); scene && scene->IsBuilt())
        for (int seat = 0; seat < CSeatScene::kSeatCount; ++seat)
            scene->GetAmbientArea(seat).StopAnimation();
}

void CSeatChoice::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CFormViewEx::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (!m_bSceneReady || !m_pFrame)
        return;
    if (bActivate && pActivateView == this) {
        // The timer runs while the view is active. It is not started while the exercise is marked
        // as saving.
        if (!m_pFrame->GetExercise().m_bSaving)
            StartTimer();
    } else if (!bActivate && pDeactiveView == this) {
        StopTimer();
    }
}

void CSeatChoice::StartAmbient()
{
    CSeatScene* scene = GetScene();
    if (!m_bAmbient || !scene || !scene->IsBuilt())
        return;
    for (int seat = 0; seat < CSeatScene::kSeatCount; ++seat) {
        CConversationArea& area = scene->GetAmbientArea(seat);
        // Pairs already moving are left alone, so repeated calls do not throw them back to their
        // start.
        if (!area.IsAnimating())
            area.StartAnimation(this);
    }
    RenderDirtyRects(m_bTalkOpen ? m_pMask : nullptr, FALSE);
}

void CSeatChoice::OnTimer(UINT_PTR nIDEvent)
{
    // A timer message can still be in the queue after KillTimer, so the handler checks that the
    // timer is meant to be running.
    if (nIDEvent != kTimerId || !m_nTimer)
        return;
    // The main toolbar's hover tips go on while the timer keeps the queue
    // from ever being idle.
    if (CWinApp* app = AfxGetApp()) {
        app->OnIdle(500);
        app->OnIdle(0);
    }
    // An open conversation (this very handler may be running its dialog
    // further down the stack) keeps the tour where it is.
    if (!m_bTalkOpen && m_nTour >= 0)
        NextTourStop();
    // The tour stop above may have run a dialog for a long time, and the view may have been
    // deactivated or destroyed meanwhile. StopTimer has then set this to 0 and nothing may be
    // drawn.
    if (!m_nTimer)
        return;
    StepAnimators();
    RenderDirtyRects(m_bTalkOpen ? m_pMask : nullptr, FALSE);
}

// While a conversation is open only its two passengers move. A pair whose
// scripts both ended starts again from rest, and the pass ends there.
void CSeatChoice::StepAnimators()
{
    CSeatScene* scene = GetScene();
    if (!scene || !scene->IsBuilt())
        return;
    // The pair that moves is the ambient area of the seat shown. The conversation area itself
    // supplies the mask and the dialog's text.
    const CConversationArea* talking = m_bTalkOpen && m_nShown >= 0 ? &scene->GetAmbientArea(m_nShown) : nullptr;
    for (int i = 0; i < CSeatScene::kPassengerCount; ++i) {
        CSpriteAnimator& animator = scene->GetAnimator(i);
        if (!animator.IsRunning())
            continue;
        CConversationArea* owner = animator.GetOwner();
        // Skips the ambient pairs of other seats. Animators without an owner, or with one that is
        // not ambient, go on.
        if (m_bTalkOpen && owner && owner->m_bAmbient && owner != talking)
            continue;
        animator.Advance();
        if (!animator.AtEnd()) {
            animator.Update(this);
            continue;
        }
        animator.Stop();
        // When the first passenger of a pair ends, the owner is still animating and that passenger
        // just waits. When the second ends too, the pair is stopped and started together, which
        // keeps the two in step.
        if (owner && !owner->IsAnimating()) {
            owner->StopAnimation();
            owner->StartAnimation(this);
            if (m_bTalkOpen)
                RenderDirtyRects(m_pMask, TRUE);
            return;
        }
    }
}

// Conversations and the tour.

void CSeatChoice::NextTourStop()
{
    // m_nTour is -1 without a tour, otherwise the number of stops already begun. OnShowAll sets it
    // to 0, this call makes it 1 and opens seat 0, and a later timer tick makes it 2 and opens
    // seat 1. Once it equals the seat count the next tick ends the tour.
    if (m_nTour >= CSeatScene::kSeatCount) {
        m_nTour = -1;
        return;
    }
    // Raised before the call, because StartConversation does not return until the dialog is
    // closed.
    ++m_nTour;
    StartConversation(m_nTour - 1);
}

void CSeatChoice::StartConversation(int seat)
{
    CSeatScene* scene = GetScene();
    if (!scene || !scene->IsBuilt() || seat < 0 || seat >= CSeatScene::kSeatCount)
        return;
    // Set before the dialog opens, since its message loop delivers timer and mouse messages to
    // this view.
    m_bTalkOpen = TRUE;
    m_pMask = &scene->GetConversationArea(seat).m_region;
    PlayConversation(seat);
}

void CSeatChoice::PlayConversation(int seat)
{
    CConversationArea& area = GetScene()->GetConversationArea(seat);
    // Tells StepAnimators which pair may move and OnSetCursor which seat shows the listening
    // cursor.
    m_nShown = seat;
    RenderDirtyRects(m_pMask, TRUE);

    CPassengerTalkDlg dialog(area.m_fileName.GetString(), area.m_bLeftSide, m_nTour >= 0, this);
    const int result = dialog.DoModal();
    // Cancel ends the whole tour. Any other result leaves m_nTour standing, and the next timer
    // tick moves on to the following seat.
    if (m_nTour >= 0 && result == IDCANCEL)
        StopConversation();

    // Clears the conversation's state on every way out, also after StopConversation has already
    // done part of it. The mask goes before the full redraw, so the whole picture is drawn again.
    m_nShown = -1;
    m_bTalkOpen = FALSE;
    m_pMask = nullptr;
    // The window may have been destroyed while the dialog ran.
    if (GetSafeHwnd())
        RenderDirtyRects(nullptr, TRUE);
    m_nLastArea = m_nTour >= 0 ? m_nTour - 1 : -1;
    // StopTimer may have cleared this during the dialog, and StartAmbient would then do nothing.
    m_bAmbient = TRUE;
    StartAmbient();
}

void CSeatChoice::StopConversation()
{
    if (!m_bTalkOpen)
        return;
    // Worked out before m_nTour is reset: with three stops begun the open seat is 2. For a single
    // conversation OnLButtonUp has already stored the seat.
    if (m_nTour >= 0)
        m_nLastArea = m_nTour - 1;
    m_nTour = -1;
    CSeatScene* scene = GetScene();
    // Stops the pair that was talking. StartAmbient skips pairs in motion, so without this it
    // would not begin afresh with its next start.
    if (scene && m_nLastArea >= 0)
        scene->GetAmbientArea(m_nLastArea).StopAnimation();
    m_bTalkOpen = FALSE;
    m_pMask = nullptr;
    if (GetSafeHwnd())
        RenderDirtyRects(nullptr, TRUE);
    if (m_bAmbient)
        StartAmbient();
    m_nLastArea = -1;
    ResumeTipGuide();
}

// The mouse.

CPoint CSeatChoice::ToPicture(CPoint viewPoint)
{
    if (CWnd* picture = GetPictureWnd())
        MapPointToWindow(&viewPoint, picture);
    return viewPoint;
}

int CSeatChoice::HomeMarkerAt(CPoint point) const
{
    CSeatScene* scene = GetScene();
    for (int m = 0; m < CSeatScene::kMarkerCount; ++m)
        if (CSeatScene::IsShown(scene->GetHomeSprite(m)) && CSeatScene::kHomes[m].hit.PtInRect(point))
            return m;
    return -1;
}

int CSeatChoice::SeatAt(CPoint point)
{
    CSeatScene* scene = GetScene();
    for (int seat = 0; seat < CSeatScene::kSeatCount; ++seat)
        if (scene->GetConversationArea(seat).m_rect.PtInRect(point))
            return seat;
    return -1;
}

void CSeatChoice::OnLButtonDown(UINT nFlags, CPoint point)
{
    // No number can be grabbed during a conversation or while another is being dragged.
    if (!m_bSceneReady || m_bTalkOpen || IsDragging()) {
        CFormViewEx::OnLButtonDown(nFlags, point);
        return;
    }
    const CPoint p = ToPicture(point);
    // Numbers at home are tried first, then the one on the seat under the pointer. A seat without
    // a number gives -1, and its click is dealt with on release.
    m_nSelected = HomeMarkerAt(p);
    if (m_nSelected < 0) {
        const int seat = SeatAt(p);
        if (seat >= 0)
            m_nSelected = MarkerOnSeat(seat);
    }
    if (m_nSelected < 0)
        return;
    // The drag begins at once, but the number's usual sprite stays in place until OnMouseMove has
    // seen enough movement.
    BeginSpriteDrag(GetScene()->GetDragSprite(m_nSelected), p.x, p.y, GetPictureWnd());
    m_ptPress = p;
    m_bPressed = TRUE;
    SuspendTipGuide();
}

void CSeatChoice::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!IsDragging() || m_nSelected < 0) {
        CFormViewEx::OnMouseMove(nFlags, point);
        return;
    }
    const CPoint p = ToPicture(point);
    CRect background;
    GetBackgroundRect(&background);
    if (!background.PtInRect(p))
        return;
    if (m_bPressed) {
        // Below the threshold on both axes the press may still turn out to be a click on the seat.
        if (std::abs(p.x - m_ptPress.x) < kDragThreshold && std::abs(p.y - m_ptPress.y) < kDragThreshold)
            return;
        CSeatScene& scene = *GetScene();
        // Order matters: the seated sprite is found through the old seat, so it is hidden before
        // the seat is cleared. With the seat cleared, MarkerOnSeat no longer finds the dragged
        // number.
        if (m_markers[m_nSelected].seat >= 0)
            CSeatScene::Hide(scene.GetSeatedSprite(m_nSelected, m_markers[m_nSelected].seat));
        m_markers[m_nSelected].seat = -1;
        scene.GetDragSprite(m_nSelected)->SetZ(0);
        SetCursor(AfxLoadCursor(IDC_PLANE_DRAG));
        m_bPressed = FALSE;
        CSeatScene::Hide(scene.GetHomeSprite(m_nSelected));
        StartMarkerDrag(p);
        return;
    }
    DragSpriteTo(p.x, p.y);
}

// The dragged number comes up centred under the pointer: where the
// desktop lets the pointer be moved it goes to the number's drag start,
// elsewhere the number goes to where the pointer is.
void CSeatChoice::StartMarkerDrag(CPoint point)
{
    CSprite* sprite = GetScene()->GetDragSprite(m_nSelected);
    CPoint centre = CSeatScene::kHomes[m_nSelected].dragCentre;
    CPoint screen = centre;
    if (CWnd* picture = GetPictureWnd())
        picture->ClientToScreen(&screen);
    // If the pointer could not be moved, the number is centred on the place where the pointer
    // already is.
    if (!SetCursorPos(screen.x, screen.y))
        centre = point;
    // The drag is ended and begun again so that the grab point becomes the sprite's centre and not
    // the place of the first press.
    EndSpriteDrag(centre.x, centre.y, FALSE);
    CentreOn(sprite, centre);
    BeginSpriteDrag(sprite, centre.x, centre.y, GetPictureWnd());
    DragSpriteTo(centre.x, centre.y);
}

void CSeatChoice::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bSceneReady) {
        CFormViewEx::OnLButtonUp(nFlags, point);
        return;
    }
    const CPoint p = ToPicture(point);
    if (IsDragging()) {
        // A press that never passed the threshold was a click. It goes on to the passengers and
        // seats below, so a seat that carries a number can still be clicked for its conversation.
        const BOOL realDrag = !m_bPressed;
        EndSpriteDrag(p.x, p.y, realDrag);
        m_bPressed = FALSE;
        if (realDrag) {
            DropMarker(p);
            ResumeTipGuide();
            return;
        }
        m_nSelected = -1;
        ResumeTipGuide();
    }
    for (int i = 0; i < CSeatScene::kPassengerCount; ++i) {
        // Passengers are tried before seats, so where the two areas overlap the passenger's
        // details are shown.
        if (m_passengerRegions[i].PtInRegion(p.x, p.y)) {
            SuspendTipGuide();
            ShowPassengerInfo(i);
            ResumeTipGuide();
            return;
        }
    }
    const int seat = SeatAt(p);
    if (seat < 0 || m_nTour >= 0 || m_bTalkOpen)
        return;
    // Remembered for StopConversation, which has no tour count to go by in a single conversation.
    m_nLastArea = seat;
    // StartTimer does not start the movements while this is set, so it is cleared first.
    m_pFrame->GetExercise().m_bSaving = FALSE;
    SuspendTipGuide();
    StartTimer();
    StartConversation(seat);
    // Ends a drag that is still going on when the dialog has closed.
    if (IsDragging())
        EndSpriteDrag(p.x, p.y, FALSE);
}

void CSeatChoice::DropMarker(CPoint point)
{
    if (m_nSelected < 0)
        return;
    // The aisle's lines first, then the seats; only a strictly nearer
    // candidate wins.
    int target = -1;
    // The aisle counts by its horizontal distance alone, a seat by the sum of both. A drop 40 from
    // the nearer aisle line and 40 from a seat goes to the aisle, and the number returns home; at
    // 39 from the seat it takes the seat.
    int best = std::abs(point.x - CSeatScene::kAisleLeft);
    if (const int right = std::abs(point.x - CSeatScene::kAisleRight); right < best)
        best = right;
    for (int seat = 0; seat < CSeatScene::kSeatCount; ++seat) {
        const CPoint centre = CSeatScene::kSeats[seat].centre;
        const int distance = std::abs(point.x - centre.x) + std::abs(point.y - centre.y);
        if (distance < best) {
            best = distance;
            target = seat;
        }
    }
    if (target >= 0) {
        // A seat holds one number. The one already there goes home, unlike on the results screen,
        // where it is picked up.
        const int other = MarkerOnSeat(target);
        if (other >= 0 && other != m_nSelected)
            SendMarkerHome(other);
    }
    // The dragged form is replaced by the seated or home sprite, so the number does not show
    // twice.
    CSeatScene::Hide(GetScene()->GetDragSprite(m_nSelected));
    m_markers[m_nSelected].seat = target;
    ShowMarkerAt(m_nSelected, target);
    m_nSelected = -1;
    m_pFrame->GetExercise().m_bSeatsChanged = TRUE;
    RenderDirtyRects(nullptr, FALSE);
}

CString CSeatChoice::PassengerInfoRtf(int index)
{
    const CSeatScene::PassengerInfo& info = CSeatScene::kPassengerInfo[index];
    CString rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss MS Sans Serif;}}\\pard\\plain\\f0\\fs20 {\\b Occupation:}   ";
    // The texts are escaped before they are joined, so that a brace in them cannot upset the
    // groups around them.
    rtf += RtfEscaped(info.occupation);
    rtf += "\\par \\par {\\b Hobbies:}   ";
    rtf += RtfEscaped(info.hobbies);
    rtf += "\\par \\par {\\b Description:}   ";
    rtf += RtfEscaped(info.description);
    rtf += "\\par }";
    return rtf;
}

void CSeatChoice::ShowPassengerInfo(int index)
{
    ShowDefinitionPopupAtMouse(PassengerInfoRtf(index).GetString(), kPassengerPopupWidth, kDefinitionPopupBelow);
}

BOOL CSeatChoice::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_bSceneReady && GetPictureWnd()) {
        POINT pt{};
        GetLatestMessagePos(&pt);
        CPoint p(pt.x, pt.y);
        GetPictureWnd()->ScreenToClient(&p);
        UINT cursor = 0;
        const int seat = SeatAt(p);
        // Follows the order of OnLButtonDown, with numbers at home before seats. During a
        // conversation the seats other than the one shown and the passengers get no cursor of
        // their own.
        if (HomeMarkerAt(p) >= 0) {
            cursor = IDC_PLANE_DRAG;
        } else if (seat >= 0) {
            if (!m_bTalkOpen)
                cursor = IDC_PLANE_SEAT;
            else if (seat == m_nShown)
                cursor = IDC_PLANE_LISTENING;
        } else if (!m_bTalkOpen) {
            for (const CRgn& region : m_passengerRegions) {
                if (region.PtInRegion(p.x, p.y)) {
                    cursor = IDC_PLANE_PASSENGER;
                    break;
                }
            }
        }
        if (cursor) {
            SetCursor(AfxLoadCursor(cursor));
            return TRUE;
        }
    }
    return CFormViewEx::OnSetCursor(pWnd, nHitTest, message);
}

// Commands.

void CSeatChoice::OnFileSave() { m_pFrame->SaveSeatChoices(FALSE); }

void CSeatChoice::OnUpdateFileSave(CCmdUI* cmdUI)
{
    cmdUI->Enable(m_pFrame && m_pFrame->GetExercise().m_bSeatsChanged);
}

void CSeatChoice::OnShowAll()
{
    if (m_nTour >= 0 || m_bTalkOpen)
        return;
    // Opens the first conversation directly. The following ones come from the timer.
    m_nTour = 0;
    NextTourStop();
}

// The same test as in OnShowAll, so the command is enabled exactly when it would act.
void CSeatChoice::OnUpdateShowAll(CCmdUI* cmdUI) { cmdUI->Enable(m_nTour < 0 && !m_bTalkOpen); }

void CSeatChoice::OnStopShowing() { StopConversation(); }

void CSeatChoice::OnUpdateStopShowing(CCmdUI* cmdUI) { cmdUI->Enable(FALSE); }

void CSeatChoice::OnHelpTips() { StartTipGuide(FALSE); }

// Tips.

CPoint CSeatChoice::MarkerTipPoint(int marker) const
{
    const int seat = m_markers[marker].seat;
    // In picture coordinates. Callers convert the point to the screen.
    return seat < 0 ? CSeatScene::kHomes[marker].dragCentre : CSeatScene::kSeats[seat].centre;
}

void CSeatChoice::SetupTipGuide()
{
    m_tips[0] = TipEntry{0, 0, 0, kSeatsTip, {}};
    m_tips[1] = TipEntry{0, 0, 0, kPassengersTip, {}};
    m_tips[2] = TipEntry{0, 0, 0, kNumbersTip, {}};
    m_tips[3] = TipEntry{0, 0, 2, kTourTip, {}};
    // The entry after the last tip marks the end of the list.
    m_tips[kTipCount] = TipEntry{0, 0, TipEntry::kEndDirection, nullptr, {}};
    SetTipList(m_tips, kTipTitle, kTipAction);
    CWnd* picture = GetPictureWnd();
    CSeatScene* scene = GetScene();
    if (!picture || !scene || !scene->IsBuilt())
        return;
    // The scene's rectangles are relative to the picture, while the tips are placed on the screen.
    auto toScreen = [picture](CRect rect) {
        picture->ClientToScreen(&rect);
        return rect;
    };
    for (int seat = 0; seat < CSeatScene::kSeatCount; ++seat) {
        const CRect rect = toScreen(scene->GetConversationArea(seat).m_rect);
        AddTipRect(m_tips[0].rects, &rect);
        // The whole row of seats is marked, but the tip itself points at the centre of seat 2.
        if (seat == 2) {
            m_tips[0].x = rect.CenterPoint().x;
            m_tips[0].y = rect.CenterPoint().y;
        }
    }
    for (int i = 0; i < CSeatScene::kPassengerCount; ++i) {
        CRect box;
        m_passengerRegions[i].GetRgnBox(&box);
        box = toScreen(box);
        AddTipRect(m_tips[1].rects, &box);
        // Overwritten on every pass, so the tip ends up pointing at the last passenger.
        m_tips[1].x = box.CenterPoint().x;
        m_tips[1].y = box.CenterPoint().y;
    }
    for (int m = 0; m < CSeatScene::kMarkerCount; ++m) {
        const CPoint corner = MarkerTipPoint(m);
        const CRect rect = toScreen(CRect(corner.x, corner.y, corner.x + kMarkerTipWidth, corner.y + kMarkerTipHeight));
        AddTipRect(m_tips[2].rects, &rect);
    }
    int pointed = 0;
    // Looks for a number still at home, trying index 1, then 2, then 0. With index 1 seated and
    // index 2 at home the tip points at index 2. If none is at home, it points at index 0 on its
    // seat.
    for (int m : {1, 2, 0}) {
        if (m_markers[m].seat < 0) {
            pointed = m;
            break;
        }
    }
    CPoint point = MarkerTipPoint(pointed);
    picture->ClientToScreen(&point);
    m_tips[2].x = point.x;
    m_tips[2].y = point.y;
    if (m_pFrame) {
        CBitmapButton& button = m_pFrame->GetShowAllButton();
        // The button is the frame's and may have no window, in which case the tour tip keeps its
        // position of (0, 0).
        if (button.GetSafeHwnd()) {
            CRect rect;
            button.GetWindowRect(&rect);
            m_tips[3].x = rect.CenterPoint().x;
            m_tips[3].y = rect.bottom + 3;
        }
    }
}
