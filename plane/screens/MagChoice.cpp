/*
 * Runs the magazine rack: it shows the covers in their slots, lets the user drag them into another
 * order and opens a magazine on a click. The frame owns the magazine list and the sprites, and the
 * list order is the real state; cover positions are worked out from it by PlaceMagazines. A press
 * starts in OnLButtonDown, may turn into a drag in OnMouseMove and ends in OnLButtonUp, which
 * calls either OpenMagazine or DropMagazine. m_nPictureState tells rack from open page, and the
 * mouse, cursor and tip code all branch on it.
 */
#include "plane/screens/MagChoice.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "framework/ItemHitTest.h"
#include "framework/MainMenuItems.h"
#include "framework/PointingCursor.h"
#include "framework/Sprite.h"
#include "plane/Magazine.h"
#include "plane/screens/PlaneArtwork.h"
#include "plane/screens/PlaneFrame.h"
#include "platform/base/MessageBox.h"
#include "platform/base/String.h"
#include "platform/base/WaitCursor.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/dialogs/Dialog.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CMagChoice, CFormViewEx)

BEGIN_MESSAGE_MAP(CMagChoice, CFormViewEx)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_COMMAND(ID_PLANE_SAVE, OnFileSave)
    ON_UPDATE_COMMAND_UI(ID_PLANE_SAVE, OnUpdateFileSave)
    ON_COMMAND(ID_HELP_TIPS, OnHelpTips)
END_MESSAGE_MAP()

const CPoint CMagChoice::kSlotPos[kSlots] = {
    {26, 15}, {141, 15}, {256, 15}, {370, 15}, {484, 15}, {26, 196}, {141, 196}, {256, 196}, {370, 196}, {484, 196},
};
// BuildRack also uses the first y as the dividing line when it sorts the shelf sprites into top
// and bottom.
const CPoint CMagChoice::kShelfPos[2] = {{13, 151}, {13, 332}};

const char* const CMagChoice::kRackPrompt = "Click on a magazine to read its table of contents";
const char* const CMagChoice::kOpenPrompt = "Click anywhere on the magazine to close it";
const char* const CMagChoice::kRackErrorText =
    "Error displaying the magazine rack.\rTry closing some applications and restarting.";

namespace {

// The prompt strip's text: bold, centred, 12-point Arial.
const char* const kPromptFormat =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\qc\\plain\\f0\\fs24\\b %s\\par}";

const char* const kTipTitle = "Magazine Selection";
const char* const kTipAction = "start the test";
// The indexes match m_tips in SetupTipGuide, and CloseMagazine picks the third one by number.
const char* const kRackTips[3] = {
    "Place the magazines in order of your preference, from most interest (\\b best\\b0 )...",
    "... to least interest (\\b worst\\b0 ).",
    "You can:\\par \\pard\\fi-200\\li200\\plain\\f4\\fs22 \\bullet\\tab drag a magazine to a new position\\par "
    "\\bullet\\tab click to open a magazine to read its table of contents\\par "
    "\\bullet\\tab click to close an opened magazine",
};
const char* const kOpenTip = "Click anywhere on the open magazine to close it and return to the magazine rack";

}   // namespace

CMagChoice::CMagChoice() : CFormViewEx(IDD, IDC_PLANE_ANCHOR) {}

CMagChoice::~CMagChoice() = default;

int CMagChoice::GetHelpID() { return static_cast<int>(IDD); }

void CMagChoice::DoDataExchange(CDataExchange* pDX)
{
    CFormViewEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MAG_PICTURE, m_picture);
}

int CMagChoice::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFormViewEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pFrame = dynamic_cast<CPlaneFrame*>(GetParentFrame());
    return 0;
}

// The sink is cleared only while it still names this view, since another view may have put itself
// there through BuildRack. The magazines and sprites are left alone, as they belong to the frame.
void CMagChoice::OnDestroy()
{
    // The frame's rack outlives this view: it must not tell a view that
    // is gone what changed.
    if (m_pFrame && m_pFrame->GetRackSprites().GetSink()->GetView() == this)
        m_pFrame->GetRackSprites().GetSink()->SetView(nullptr);
    CFormViewEx::OnDestroy();
}

void CMagChoice::OnInitialUpdate()
{
    CFormViewEx::OnInitialUpdate();
    // A second try, for the case that OnCreate did not find the frame.
    if (!m_pFrame)
        m_pFrame = dynamic_cast<CPlaneFrame*>(GetParentFrame());
    // On failure the first-update flag stays set and the frame is told that the view could not be
    // set up. The prompt is created only after the rack and the picture area.
    if (IsFirstUpdate() && m_pFrame) {
        SetSpriteList(&m_pFrame->GetRackSprites());
        if (!BuildRack()) {
            m_pFrame->FrameMessageBox(kRackErrorText, MB_OK | MB_ICONEXCLAMATION);
            m_pFrame->SetViewInitFailed();
        } else {
            CreatePictureArea(IDC_MAG_PICTURE);
            CString rtf;
            rtf.Format(kPromptFormat, kRackPrompt);
            m_prompt.CreateAbove(this, &m_picture, rtf);
            m_pszPrompt = kRackPrompt;
            SetFirstUpdate(FALSE);
        }
    }
    EnableMainMenuItem("Options", TRUE);
    if (CWnd* anchor = GetDlgItem(IDC_PLANE_ANCHOR))
        anchor->ShowWindow(SW_HIDE);
}

CSpriteZList* CMagChoice::RackSprites() const { return m_pFrame ? &m_pFrame->GetRackSprites() : nullptr; }

// Gives null for an index outside the list and when there is no frame, so loops stay within
// GetMagazineCount before they use the result.
CMagazine* CMagChoice::GetMagazine(int index) const
{
    if (!m_pFrame || index < 0 || index >= m_pFrame->GetMagazines().GetCount())
        return nullptr;
    return static_cast<CMagazine*>(m_pFrame->GetMagazines().GetAt(index));
}

int CMagChoice::GetMagazineCount() const { return m_pFrame ? m_pFrame->GetMagazines().GetCount() : 0; }

int CMagChoice::IndexOf(const CMagazine* magazine) const
{
    for (int i = 0; i < GetMagazineCount(); ++i)
        if (GetMagazine(i) == magazine)
            return i;
    return -1;
}

// ---------------------------------------------------------------------------
// The rack

BOOL CMagChoice::BuildRack()
{
    if (!m_pFrame)
        return FALSE;
    ShowPicture(IDB_MAG_RACK, stateRack);
    CSpriteZList& sprites = m_pFrame->GetRackSprites();
    // Set on every visit, because the sprites outlast the view and their changes must reach the
    // one now on screen.
    sprites.GetSink()->SetView(this);
    // Covers and shelves are made only while the frame's list is empty. A later visit finds them
    // in the frame and goes straight on to look up the shelves.
    if (m_pFrame->GetMagazines().IsEmpty()) {
        for (const MagazineRow& row : m_pFrame->GetExercise().m_Magazines) {
            auto* magazine = new CMagazine(row);
            if (!AddMagazine(magazine))
                delete magazine;   // no cover: the exercise's table keeps its row
        }
        static const UINT kShelves[2] = {IDB_MAG_SHELF_TOP, IDB_MAG_SHELF_BOTTOM};
        for (int i = 0; i < 2; ++i) {
            auto* shelf = new CSprite;
            if (!shelf->Load(kShelves[i])) {
                delete shelf;
                return FALSE;
            }
            sprites.Insert(shelf);
            shelf->MapColorsToPalette(GetViewPalette());
            shelf->SetZ(kShelfZ);
            shelf->SetPosition(kShelfPos[i].x, kShelfPos[i].y);
        }
    }
    // The shelf fronts are the rack's sprites that belong to no magazine;
    // they never move, so the upper one is the top shelf's.
    m_pShelves[0] = m_pShelves[1] = nullptr;
    for (int i = 0; i < sprites.GetCount(); ++i) {
        CSprite* sprite = sprites.GetSprite(i);
        const bool cover =
            std::any_of(m_pFrame->GetMagazines().begin(), m_pFrame->GetMagazines().end(),
                        [sprite](CObject* m) { return static_cast<CMagazine*>(m)->m_pSprite == sprite; });
        // A shelf at y 151 is not below the dividing line and gets index 0; the one at 332 gets
        // index 1.
        if (!cover)
            m_pShelves[sprite->GetY() > kShelfPos[0].y ? 1 : 0] = sprite;
    }
    if (!m_pShelves[0] || !m_pShelves[1])
        return FALSE;
    ShowRack(FALSE);
    return TRUE;
}

// Loads the cover before anything is handed over, so a failure leaves the frame's list and sprites
// unchanged and the caller still owns the magazine. On success the frame's list holds it.
BOOL CMagChoice::AddMagazine(CMagazine* magazine)
{
    if (!magazine || !m_pFrame)
        return FALSE;
    auto* sprite = new CSprite;
    if (!sprite->Load(static_cast<UINT>(magazine->m_nCover))) {
        delete sprite;
        magazine->m_pSprite = nullptr;
        return FALSE;
    }
    magazine->m_pSprite = sprite;
    m_pFrame->GetRackSprites().Insert(sprite);
    sprite->MapColorsToPalette(GetViewPalette());
    // A lower z is nearer to the front: covers at 50 lie behind the shelf fronts at 40.
    sprite->SetZ(kCoverZ);
    m_pFrame->GetMagazines().AddTail(magazine);
    return TRUE;
}

void CMagChoice::ShowPicture(UINT bitmapId, int state)
{
    // Recorded before the bitmap is loaded, so after a failed load both states are equal. Opening
    // a page from the rack leaves stateRack here and stateMagazineOpen as the current state.
    m_nPrevPictureState = m_nPictureState;
    if (LoadBackground(bitmapId))
        m_nPictureState = state;
}

// The list index is the slot number: index 5 goes to (26, 196), the first place on the bottom
// shelf. Magazines past the tenth keep their position.
void CMagChoice::PlaceMagazines()
{
    for (int i = 0; i < GetMagazineCount() && i < kSlots; ++i)
        if (CSprite* sprite = GetMagazine(i)->m_pSprite)
            sprite->SetPosition(kSlotPos[i].x, kSlotPos[i].y);
}

// A reload is needed after an open page, whose bitmap has replaced the rack's background. After a
// drag the background is still there, and redrawing the changed areas is enough.
void CMagChoice::ShowRack(BOOL bReload)
{
    for (int i = 0; i < 2; ++i)
        if (m_pShelves[i])
            m_pShelves[i]->SetPosition(kShelfPos[i].x, kShelfPos[i].y);
    PlaceMagazines();
    if (bReload)
        ShowPicture(IDB_MAG_RACK, stateRack);
    else
        RenderDirtyRects(nullptr, FALSE);
}

// Keeps the pointer and not a copy, so the text must outlive the view, as the constant prompts do.
// Before the control exists the text is only remembered.
void CMagChoice::SetPrompt(const char* text)
{
    m_pszPrompt = text;
    if (!m_prompt.GetSafeHwnd())
        return;
    CString rtf;
    rtf.Format(kPromptFormat, text);
    m_prompt.SetRtfText(rtf, SC_GRAY);
}

CMagazine* CMagChoice::MagazineAt(CPoint point) const
{
    for (int i = 0; i < GetMagazineCount(); ++i) {
        CMagazine* magazine = GetMagazine(i);
        if (magazine->m_pSprite && magazine->m_pSprite->HitTest(point.x, point.y))
            return magazine;
    }
    return nullptr;
}

void CMagChoice::OpenMagazine(CPoint point)
{
    if (m_nPictureState != stateRack) {
        CloseMagazine(point);
        return;
    }
    CWaitCursor wait;
    CMagazine* magazine = MagazineAt(point);
    if (!magazine)
        return;
    // The rack's sprites are taken off the picture so that no cover is drawn over the page;
    // CloseMagazine puts them back.
    SetSpriteList(nullptr);
    SuspendTipGuide();
    ShowPicture(static_cast<UINT>(magazine->m_nPage), stateMagazineOpen);
    SetPrompt(kOpenPrompt);
    // Must follow ShowPicture, because SetupTipGuide chooses its tips by the picture state. The
    // guide is suspended until the new tips are in place.
    SetupTipGuide();
    if (CTipGuide* guide = GetTipGuide())
        guide->SetCurrentTip(0);
    ResumeTipGuide();
}

void CMagChoice::CloseMagazine(CPoint point)
{
    CWaitCursor wait;
    CWnd* picture = GetPictureWnd();
    if (!picture || !m_pFrame)
        return;
    CRect client;
    picture->GetClientRect(&client);
    // The point is in picture coordinates, so a click elsewhere in the view leaves the magazine
    // open.
    if (!client.PtInRect(point))
        return;
    // Attached again before ShowRack, which moves these sprites and draws the rack.
    SetSpriteList(&m_pFrame->GetRackSprites());
    SuspendTipGuide();
    ShowRack(TRUE);
    SetPrompt(kRackPrompt);
    SetupTipGuide();
    if (CTipGuide* guide = GetTipGuide())
        guide->SetCurrentTip(2);
    // The guide resumes at the third rack tip, the one on dragging, opening and closing, and does
    // not start over.
    ResumeTipGuide();
}

// Adds horizontal and vertical distance. A drop at (200, 30) is 59 + 15 = 74 from slot 1 and 56 +
// 15 = 71 from slot 2, so slot 2 wins. On a tie the earlier magazine stays.
int CMagChoice::FindNearestMagazine(CPoint drop, int* index)
{
    CSprite* dragged = GetDragSprite();
    int best = -1;
    int bestDistance = INT_MAX;
    for (int i = 0; i < GetMagazineCount(); ++i) {
        const CSprite* sprite = GetMagazine(i)->m_pSprite;
        if (!sprite)
            continue;
        // The dragged cover is measured from its slot. Its present position is the drop point
        // itself, which would give distance 0 and make it win each time.
        const CPoint ref = sprite == dragged && i < kSlots ? kSlotPos[i] : CPoint(sprite->GetX(), sprite->GetY());
        const int distance = std::abs(ref.x - drop.x) + std::abs(ref.y - drop.y);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    if (best < 0)
        return -1;
    if (GetMagazine(best)->m_pSprite == dragged) {
        if (best < kSlots)
            dragged->SetPosition(kSlotPos[best].x, kSlotPos[best].y);
        return -1;
    }
    if (index)
        *index = best;
    return best;
}

void CMagChoice::DropMagazine()
{
    CSprite* dragged = GetDragSprite();
    if (!dragged || !m_pFrame)
        return;
    // Read from the sprite, so this must run while the drag is still on and the cover lies where
    // it was let go.
    const CPoint drop(dragged->GetX(), dragged->GetY());
    int targetIndex = -1;
    if (FindNearestMagazine(drop, &targetIndex) < 0)
        return;
    CMagazine* target = GetMagazine(targetIndex);
    const CPoint targetPos(target->m_pSprite->GetX(), target->m_pSprite->GetY());

    CMagazine* magazine = nullptr;
    int oldIndex = -1;
    for (int i = 0; i < GetMagazineCount() && !magazine; ++i)
        if (GetMagazine(i)->m_pSprite == dragged) {
            magazine = GetMagazine(i);
            oldIndex = i;
        }
    if (!magazine)
        return;
    CObList& list = m_pFrame->GetMagazines();
    list.RemoveAt(oldIndex);
    // Looked up again because the removal moves the target one place forward if it stood behind
    // the dragged magazine.
    const int at = IndexOf(target);
    bool after;
    // Within 40 pixels the magazine ends at the target's old index. From 2 to 5, the target slips
    // to 4 and the insert goes after it, at 5. From 5 to 2, the target stays at 2 and the insert
    // goes before it, at 2.
    if (std::abs(drop.x - targetPos.x) <= kTakeSlotDistance)
        after = oldIndex < targetIndex;   // it takes the target's slot
    else
        after = drop.x > targetPos.x;
    list.InsertAt(after ? at + 1 : at, magazine);
    // Enables the save command through OnUpdateFileSave. Only the frame's list has changed here,
    // not the exercise's table.
    m_pFrame->GetExercise().m_bMagazinesChanged = TRUE;
}

// ---------------------------------------------------------------------------
// The mouse

CPoint CMagChoice::ToPicture(CPoint point)
{
    // Works on a copy in the view's client coordinates. Without a picture window the point comes
    // back unchanged.
    POINT pt{point.x, point.y};
    if (CWnd* picture = GetPictureWnd())
        MapPointToWindow(&pt, picture);
    return CPoint(pt.x, pt.y);
}

void CMagChoice::OnLButtonDown(UINT, CPoint point)
{
    if (IsDragging())
        return;
    const CPoint pt = ToPicture(point);
    if (m_nPictureState != stateRack) {
        CloseMagazine(pt);
        return;
    }
    CMagazine* magazine = MagazineAt(pt);
    if (!magazine)
        return;
    SuspendTipGuide();
    m_ptPress = pt;
    m_bPressed = TRUE;
    // The sprite drag begins with the press, so IsDragging is already true for a mere click;
    // m_bPressed tells the two apart.
    BeginSpriteDrag(magazine->m_pSprite, pt.x, pt.y, GetPictureWnd());
}

void CMagChoice::OnMouseMove(UINT, CPoint point)
{
    CSprite* sprite = GetDragSprite();
    if (m_nPictureState != stateRack || !IsDragging() || !sprite)
        return;
    const CPoint pt = ToPicture(point);
    if (m_bPressed) {
        // Both axes must stay below the threshold to remain a click: a move of (2, 2) is still
        // one, while (3, 0) starts the drag.
        if (std::abs(pt.x - m_ptPress.x) < kDragThreshold && std::abs(pt.y - m_ptPress.y) < kDragThreshold)
            return;
        // The old z is saved for OnLButtonUp; at 0 the cover passes in front of the other covers
        // and the shelf fronts.
        m_nSavedZ = sprite->GetZ();
        sprite->SetZ(0);
        if (HCURSOR cursor = AfxLoadCursor(IDC_PLANE_DRAG))
            SetCursor(cursor);
        m_bPressed = FALSE;
        // The first step goes to the press point, so the cover does not jump by the threshold; the
        // next move follows the mouse.
        DragSpriteTo(m_ptPress.x, m_ptPress.y);
        return;
    }
    DragSpriteTo(pt.x, pt.y);
}

void CMagChoice::OnLButtonUp(UINT, CPoint point)
{
    CSprite* sprite = GetDragSprite();
    if (!IsDragging())
        return;
    const CPoint pt = ToPicture(point);
    if (m_bPressed) {
        // Flag and drag are both ended before the magazine opens, so the page starts with no drag
        // pending.
        m_bPressed = FALSE;
        EndSpriteDrag(pt.x, pt.y, FALSE);
        OpenMagazine(pt);
        return;
    }
    // Needs the drag sprite and its position, so it runs before EndSpriteDrag. ShowRack comes last
    // and moves each cover from where it lies to the slot of its new index.
    DropMagazine();
    if (sprite)
        sprite->SetZ(m_nSavedZ);
    EndSpriteDrag(pt.x, pt.y, TRUE);
    ShowRack(FALSE);
    ResumeTipGuide();
}

BOOL CMagChoice::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CWnd* picture = GetPictureWnd();
    if (picture) {
        POINT pt{};
        // The message position is in screen coordinates and is converted to the picture's, which
        // MagazineAt expects.
        GetLatestMessagePos(&pt);
        picture->ScreenToClient(&pt);
        CRect client;
        picture->GetClientRect(&client);
        const CPoint point(pt.x, pt.y);
        const bool overPicture = client.PtInRect(point) != FALSE;
        // An open page shows the pointing cursor all over, since a click anywhere on it closes it;
        // the rack shows it only over a cover. Returning TRUE keeps the base class from setting
        // another cursor.
        if ((m_nPictureState != stateRack && overPicture) ||
            (m_nPictureState == stateRack && overPicture && MagazineAt(point))) {
            SetPointingCursor();
            return TRUE;
        }
    }
    return CFormViewEx::OnSetCursor(pWnd, nHitTest, message);
}

// ---------------------------------------------------------------------------
// Commands and tips

void CMagChoice::OnFileSave()
{
    if (m_pFrame)
        m_pFrame->SaveMagazineOrder(FALSE);
}

void CMagChoice::OnUpdateFileSave(CCmdUI* cmdUI)
{
    // The flag is set by a drop on the rack and also by CInterestsDlg::OnOK, so either kind of
    // reordering enables the command.
    cmdUI->Enable(m_pFrame && m_pFrame->GetExercise().m_bMagazinesChanged);
}

void CMagChoice::OnHelpTips() { StartTipGuide(FALSE); }

// Fills m_tips afresh for the current picture state, which also clears the old positions and
// rectangles. An entry with kEndDirection closes the list, so the rack's three tips need all four
// places. Positions are in screen coordinates.
void CMagChoice::SetupTipGuide()
{
    const bool rack = m_nPictureState == stateRack;
    if (rack) {
        m_tips[0] = TipEntry{0, 0, 1, kRackTips[0], {}};
        m_tips[1] = TipEntry{0, 0, 3, kRackTips[1], {}};
        m_tips[2] = TipEntry{0, 0, 0, kRackTips[2], {}};
        m_tips[3] = TipEntry{0, 0, TipEntry::kEndDirection, nullptr, {}};
    } else {
        m_tips[0] = TipEntry{0, 0, 0, kOpenTip, {}};
        m_tips[1] = TipEntry{0, 0, TipEntry::kEndDirection, nullptr, {}};
    }
    SetTipList(m_tips, kTipTitle, kTipAction);
    CWnd* picture = GetPictureWnd();
    if (!picture)
        return;
    const auto toScreen = [picture](CPoint p) {
        POINT pt{p.x, p.y};
        picture->ClientToScreen(&pt);
        return CPoint(pt.x, pt.y);
    };
    if (!rack) {
        CRect area;
        picture->GetWindowRect(&area);
        m_tips[0].x = area.CenterPoint().x;
        m_tips[0].y = area.CenterPoint().y;
        AddTipRect(m_tips[0].rects, &area);
        return;
    }
    // The first tip points 40 pixels in from the left end of the top shelf, the second 40 pixels
    // in from the right end of the bottom shelf: the best and the worst place.
    if (m_pShelves[0]) {
        const CPoint p = toScreen(CPoint(m_pShelves[0]->GetX() + 40, m_pShelves[0]->GetY()));
        m_tips[0].x = p.x;
        m_tips[0].y = p.y;
    }
    if (m_pShelves[1]) {
        const CPoint p =
            toScreen(CPoint(m_pShelves[1]->GetX() + m_pShelves[1]->GetWidth() - 40, m_pShelves[1]->GetY()));
        m_tips[1].x = p.x;
        m_tips[1].y = p.y;
    }
    for (int i = 0; i < GetMagazineCount(); ++i) {
        const CSprite* sprite = GetMagazine(i)->m_pSprite;
        if (!sprite)
            continue;
        CRect rect;
        sprite->GetRect(&rect);
        const CPoint topLeft = toScreen(rect.TopLeft());
        // Shifts the rectangle by the difference of the two corners and keeps its size: a left
        // edge of 26 that lies at 326 on the screen moves by 300.
        rect.OffsetRect(topLeft.x - rect.left, topLeft.y - rect.top);
        AddTipRect(m_tips[2].rects, &rect);
        // The third tip covers all magazines but points at the second one, a quarter of the way
        // down its cover.
        if (i == 1) {
            m_tips[2].x = rect.CenterPoint().x;
            m_tips[2].y = rect.top + rect.Height() / 4;
        }
    }
}
