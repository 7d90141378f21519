/*
 * Lets the user check and rearrange three numbered choices on a picture of six types. m_records
 * holds what stands where: BuildScene fills it from the frame's stored choices, OnMouseMove clears
 * a record when its number is dragged off, and DropNumber writes the new place. The prompt text,
 * the tips and GetTypeChoices are worked out from it. The number sprites stay in the frame's list,
 * so the view keeps plain pointers and detaches itself from the list's sink when destroyed. Press,
 * move and release share m_nSelected, m_nSource and m_bPressed to tell a click from a drag.
 */
#include "plane/screens/PlaneResults.h"

#include <algorithm>
#include <cstdlib>

#include "framework/DefinitionPopupDlg.h"
#include "framework/DefinitionPopupShow.h"
#include "framework/ItemHitTest.h"
#include "framework/MainMenuItems.h"
#include "framework/PointingCursor.h"
#include "framework/Sprite.h"
#include "plane/screens/InterestsDlg.h"
#include "plane/screens/PlaneArtwork.h"
#include "plane/screens/PlaneFrame.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/desktop/Cursor.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTable.h"

IMPLEMENT_DYNCREATE(CPlaneResults, CFormViewEx)

BEGIN_MESSAGE_MAP(CPlaneResults, CFormViewEx)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_BN_CLICKED(IDC_SHOW_INTERESTS, OnShowInterests)
    ON_COMMAND(ID_HELP_TIPS, OnHelpTips)
    ON_COMMAND(ID_PLANE_SAVE, OnFileSave)
    ON_UPDATE_COMMAND_UI(ID_PLANE_SAVE, OnUpdateFileSave)
END_MESSAGE_MAP()

const CRect CPlaneResults::kLabelRects[kRecords] = {
    {29, 99, 188, 128},   {39, 239, 188, 270},  {271, 319, 349, 348},
    {433, 239, 524, 267}, {436, 100, 587, 131}, {258, 8, 363, 38},
};
// Picture coordinates, in the same order as kLabelRects. Every rectangle is 27 by 31 and does two
// jobs: it is the area that takes a press, and its top left corner is where the number's sprite is
// put.
const CRect CPlaneResults::kNumberRects[kRecords] = {
    {0, 101, 27, 132},    {9, 239, 36, 270},    {355, 321, 382, 352},
    {530, 239, 557, 270}, {593, 101, 620, 132}, {227, 10, 254, 41},
};
// Parallel to the two rectangle tables, so record i has type 96 - i: record 0 is type 96 and
// record 5 is type 91. The three tables must be reordered together.
const int CPlaneResults::kRecordTypes[kRecords] = {96, 95, 94, 93, 92, 91};

const char* const CPlaneResults::kErrorText =
    "Error displaying the plane results.\rTry closing some applications and restarting.";

namespace {

// A number of the results picture; the frame's list outlives the views,
// so each new view finds its numbers by this.
class CNumberSprite : public CSprite {
public:
    // The number is an index from 0 to 2 into kNumberBitmaps and m_pNumbers, one less than the
    // digit the user is told about.
    explicit CNumberSprite(int number) : m_nNumber(number) {}
    int GetNumber() const { return m_nNumber; }

private:
    int m_nNumber;
};

// A place outside the picture. A number without a type is parked here rather than taken out of the
// list.
const CPoint kHidden(-100, -100);
const UINT kNumberBitmaps[3] = {IDB_NUMBER_1_RESULT, IDB_NUMBER_2_RESULT, IDB_NUMBER_3_RESULT};

// Opens an RTF group that BuildCodeRtf closes with the final "\\par}". Text put in between must
// keep its own braces balanced.
const char* const kPromptHead = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\qc\\plain\\f0\\fs24\\b ";
const char* const kNoCode = "You have not yet defined your Occupational Personality Code ";
const char* const kCodeLead = "Your Occupational Personality Code is:   ";

const char* const kTipTitle = "Plane Exercise Results";
const char* const kTipAction = "continue";
const char* const kCodeTip =
    "This is your Occupational Personality Code, based on your seat selection.\\par \\par \\ul Verify that the "
    "three types in your code best describe you\\ulnone \\par \\par by learning about the types on this screen.";
const char* const kNumbersTip =
    "The numbers are placed next to your top three types in order of your preference.\\par \\par Read the "
    "descriptions of all six types.  If these three types don't accurately describe you, move the numbers to "
    "the types that describe you best.";
const char* const kLabelsTip = "Click on a type name to read its description.";
const char* const kButtonTip = "Click to see your interests, based on your magazine selection.";

const char* TypeName(int type)
{
    // The table has no stored length: an entry with a null name ends it. An unknown type gives an
    // empty string, so callers need no null check.
    for (const AttrEntry* e = g_TypeTable; e->name; ++e)
        if (e->id == type)
            return e->name;
    return "";
}

const char* TypeDescription(int type)
{
    // The pointer returned belongs to the table. The records keep it as it is and must not free
    // it.
    for (const AttrEntry* e = g_TypeTable; e->name; ++e)
        if (e->id == type)
            return e->description;
    return "";
}

}   // namespace

CPlaneResults::CPlaneResults() : CFormViewEx(IDD, IDC_PLANE_ANCHOR)
{
    // Every record starts without a number (-1). The frame's choices cannot be read yet, as
    // m_pFrame is first set in OnCreate.
    for (int i = 0; i < kRecords; ++i)
        m_records[i] =
            ResultRecord{kLabelRects[i], kNumberRects[i], kRecordTypes[i], TypeDescription(kRecordTypes[i]), -1};
}

CPlaneResults::~CPlaneResults() = default;

int CPlaneResults::GetHelpID() { return static_cast<int>(IDD); }

void CPlaneResults::DoDataExchange(CDataExchange* pDX)
{
    CFormViewEx::DoDataExchange(pDX);
    // Until this has run the button has no window, which is why PlaceButton and ShowButton test
    // its handle before they use it.
    DDX_Control(pDX, IDC_RESULTS_PICTURE, m_picture);
    DDX_Control(pDX, IDC_SHOW_INTERESTS, m_btnInterests);
}

int CPlaneResults::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFormViewEx::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pFrame = dynamic_cast<CPlaneFrame*>(GetParentFrame());
    return 0;
}

void CPlaneResults::OnDestroy()
{
    // The frame's numbers outlive this view: they must not tell a view
    // that is gone what changed.
    if (m_pFrame && m_pFrame->GetResultsSprites().GetSink()->GetView() == this)
        m_pFrame->GetResultsSprites().GetSink()->SetView(nullptr);
    CFormViewEx::OnDestroy();
}

void CPlaneResults::OnInitialUpdate()
{
    CFormViewEx::OnInitialUpdate();
    // A second attempt, for the case where the lookup in OnCreate gave no plane frame. Without a
    // frame no scene is built below.
    if (!m_pFrame)
        m_pFrame = dynamic_cast<CPlaneFrame*>(GetParentFrame());
    if (CWinApp* app = AfxGetApp())
        app->OnIdle(0);
    if (m_pFrame)
        SetSpriteList(&m_pFrame->GetResultsSprites());
    // The scene comes first, as it sets the records that BuildCodeRtf reads. The picture area
    // follows, since the prompt and the button are both placed by it. The first-update flag is
    // cleared after success alone, so a failed build does not count as done.
    if (IsFirstUpdate() && m_pFrame) {
        if (!BuildScene()) {
            m_pFrame->FrameMessageBox(kErrorText, MB_OK | MB_ICONEXCLAMATION);
            m_pFrame->SetViewInitFailed();
        } else {
            CreatePictureArea(IDC_RESULTS_PICTURE);
            // The background was first copied into the view itself, which
            // had no picture control yet: the view is drawn again.
            Invalidate();
            m_prompt.CreateAbove(this, &m_picture, BuildCodeRtf());
            PlaceButton();
            SetFirstUpdate(FALSE);
        }
    }
    m_picture.ShowWindow(SW_HIDE);
    EnableMainMenuItem("Options", FALSE);
    ShowButton();
    if (CWnd* anchor = GetDlgItem(IDC_PLANE_ANCHOR))
        anchor->ShowWindow(SW_HIDE);
}

void CPlaneResults::OnDraw(CDC* pDC)
{
    CFormViewEx::OnDraw(pDC);
    // Raises the button again after each drawing of the view, so that the picture does not stay
    // over it.
    ShowButton();
}

void CPlaneResults::ShowButton()
{
    if (!m_btnInterests.GetSafeHwnd())
        return;
    // The picture control is made after the button: the button is kept
    // above it.
    m_btnInterests.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_btnInterests.ShowWindow(SW_SHOW);
    m_btnInterests.Invalidate();
}

void CPlaneResults::OnSize(UINT nType, int cx, int cy)
{
    CFormViewEx::OnSize(nType, cx, cy);
    // A size message can arrive before the controls exist. PlaceButton then returns early, and
    // OnInitialUpdate calls it again once they do.
    PlaceButton();
}

void CPlaneResults::PlaceButton()
{
    // Sets the button against the picture's right edge, level with the top of record 5's label.
    // Both windows are measured on the screen and turned into the view's client coordinates, which
    // SetWindowPos expects for a child. With the picture's right edge at 630 and a button 100
    // wide, the left edge comes to 630 - 100 - 1 = 529.
    CWnd* picture = GetPictureWnd();
    if (!picture || !m_btnInterests.GetSafeHwnd())
        return;
    CRect button;
    m_btnInterests.GetWindowRect(&button);
    CRect area;
    picture->GetWindowRect(&area);
    ScreenToClient(&area);
    const CPoint top = PictureToScreen(CPoint(0, m_records[5].label.top));
    POINT pt{top.x, top.y};
    ScreenToClient(&pt);
    m_btnInterests.SetWindowPos(nullptr, area.right - button.Width() - 1, pt.y, 0, 0,
                                SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---------------------------------------------------------------------------
// The scene

BOOL CPlaneResults::BuildScene()
{
    if (!m_pFrame || !LoadBackground(IDB_PLANE_RESULTS_TYPES))
        return FALSE;
    CSpriteZList& sprites = m_pFrame->GetResultsSprites();
    // The list may still be tied to no view or to an earlier one. It is pointed at this view
    // before any sprite is moved.
    sprites.GetSink()->SetView(this);
    // The numbers are made for an empty list only. A later view finds them in the list and skips
    // the loading.
    if (sprites.IsEmpty()) {
        for (int i = 0; i < 3; ++i) {
            auto* number = new CNumberSprite(i);
            if (!number->Load(kNumberBitmaps[i])) {
                // Not yet inserted, so the list does not own it and it has to be deleted here.
                delete number;
                return FALSE;
            }
            // Off the picture until a type carries it.
            number->SetPosition(kHidden.x, kHidden.y);
            sprites.Insert(number);
            number->MapColorsToPalette(GetViewPalette());
            number->SetZ(kNumberZ);
        }
    }
    // Finds the numbers by the index they carry and not by their place in the list, so the list's
    // order does not matter. The dynamic_cast passes over sprites of another class.
    for (int i = 0; i < sprites.GetCount(); ++i)
        if (auto* number = dynamic_cast<CNumberSprite*>(sprites.GetSprite(i)))
            m_pNumbers[number->GetNumber()] = number;
    // Catches a list that lacks one of the numbers. The code below and the mouse handlers use
    // these pointers without a test.
    if (!m_pNumbers[0] || !m_pNumbers[1] || !m_pNumbers[2])
        return FALSE;
    // A list that is used again still has the positions an earlier view left. Parking the numbers
    // first keeps a number without a choice from showing at its old place.
    for (CSprite* number : m_pNumbers)
        number->SetPosition(kHidden.x, kHidden.y);
    const char* code = m_pFrame->GetPersonalityCode();
    // Without a personality code the stored choices are not looked at and the numbers stay parked.
    // With one, choices[0] = 94 puts number index 0 on record 2, the record of type 94.
    if (code && *code) {
        const int* choices = m_pFrame->GetExercise().m_nChoices;
        for (int i = 0; i < 3; ++i)
            for (ResultRecord& record : m_records)
                if (record.type == choices[i]) {
                    record.placed = i;
                    m_pNumbers[i]->SetPosition(record.number.left, record.number.top);
                }
    }
    // Before the picture control exists the scene is only composed: the
    // control shows the buffer once it is made.
    if (GetPictureWnd())
        RenderDirtyRects(nullptr, TRUE);
    else
        ComposeBuffer(nullptr);
    return TRUE;
}

CString CPlaneResults::BuildCodeRtf() const
{
    // Turns the records round, from "number on a type" to "type of a number", so that the names
    // come out in order of preference whatever the order of the records.
    int types[3] = {ATTR_NONE, ATTR_NONE, ATTR_NONE};
    for (const ResultRecord& record : m_records)
        if (record.placed >= 0 && record.placed < 3)
            types[record.placed] = record.type;
    CString rtf = kPromptHead;
    // One number without a type is enough to give the "not yet defined" text. A partial code is
    // not shown.
    if (std::find(types, types + 3, ATTR_NONE) != types + 3) {
        rtf += kNoCode;
    } else {
        rtf += kCodeLead;
        for (int type : types) {
            const char* name = TypeName(type);
            CString part;
            part.Format("{\\ul %c}%s ", name[0], name + 1);
            rtf += part;
        }
    }
    rtf += "\\par}";
    return rtf;
}

void CPlaneResults::SetCodePrompt()
{
    // The strip is made late in OnInitialUpdate. Before that there is nothing to update, and it is
    // created with the current text anyway.
    if (m_prompt.GetSafeHwnd())
        m_prompt.SetRtfText(BuildCodeRtf(), SC_GRAY);
}

void CPlaneResults::GetTypeChoices(int choices[3]) const
{
    // Numbers beside no type keep ATTR_NONE. If record 2 carries number index 0 and nothing else
    // is placed, the result is {94, ATTR_NONE, ATTR_NONE}.
    std::fill_n(choices, 3, ATTR_NONE);
    for (const ResultRecord& record : m_records)
        if (record.placed >= 0 && record.placed < 3)
            choices[record.placed] = record.type;
}

void CPlaneResults::DropNumber(CPoint point)
{
    CSprite* dragged = GetDragSprite();
    if (m_nSelected < 0 || m_nSelected > 2)
        return;
    if (!dragged)
        dragged = m_pNumbers[m_nSelected];
    // Takes the label centre with the smallest sum of x and y distances. There is no upper limit,
    // so a drop far from every name still lands on a type, and a tie keeps the lower index. A drop
    // at (100, 110) is 8 + 3 = 11 from record 0's centre (108, 113) and 13 + 144 = 157 from record
    // 1's (113, 254), so record 0 takes it.
    int target = 0;
    int best = -1;
    for (int i = 0; i < kRecords; ++i) {
        const CPoint centre = m_records[i].label.CenterPoint();
        const int distance = std::abs(centre.x - point.x) + std::abs(centre.y - point.y);
        if (best < 0 || distance < best) {
            best = distance;
            target = i;
        }
    }
    ResultRecord& record = m_records[target];
    // Must be read before it is overwritten, as it is the one trace of the number that stood here.
    const int former = record.placed;
    record.placed = m_nSelected;
    CSprite* sprite = m_pNumbers[m_nSelected];
    sprite->SetPosition(record.number.left, record.number.top);
    sprite->SetZ(kNumberZ);
    // Cleared first and set again below if another number is picked up. OnLButtonUp reads a
    // negative value as the end of the move.
    m_nSelected = -1;
    m_nSource = -1;
    if (m_pFrame)
        m_pFrame->GetExercise().m_bSeatsChanged = TRUE;

    // Example: number index 0 dropped on a type that carries index 1 takes the place, and index 1
    // becomes the selected number with a drag of its own. m_bPressed is already FALSE, so it
    // follows the next mouse move without a threshold, and the next release comes back to this
    // method.
    if (former >= 0 && former != record.placed) {
        // The number that stood there stays under the mouse, just below
        // the drop, until the next release places it.
        CSprite* other = m_pNumbers[former];
        const int w = other->GetWidth();
        const int h = other->GetHeight();
        const int left = point.x - w / 2;
        const int top = point.y + 30 - h / 2;
        // left and top are worked out from a centre 30 pixels below the drop. The point that comes
        // back is used as a centre again, both for the position and as the grab point.
        const CPoint q = ClampSpritePos(left, top, left + w, top + h, other);
        other->SetPosition(q.x - w / 2, q.y - h / 2);
        m_nSelected = former;
        if (HCURSOR cursor = AfxLoadCursor(IDC_PLANE_DRAG))
            SetCursor(cursor);
        other->SetZ(0);
        BeginSpriteDrag(other, q.x, q.y, GetPictureWnd());
    }
    RenderDirtyRects(nullptr, FALSE);
}

void CPlaneResults::ShowTypeDescription(int record)
{
    SuspendTipGuide();
    CAttrTable types(g_TypeTable);
    int size = 0;
    // The buffer is the caller's to free. It is deleted after the popup call has returned, and the
    // tips are held back for that time.
    char* rtf = types.FormatTypeDescriptionRtf(m_records[record].description, size);
    ShowDefinitionPopupAtMouse(rtf, size, CDefinitionPopupDlg::kAbove);
    delete[] rtf;
    ResumeTipGuide();
}

// ---------------------------------------------------------------------------
// The mouse

CPoint CPlaneResults::ToPicture(CPoint point)
{
    // Label and number rectangles are in picture coordinates while mouse messages come in the
    // view's. Without a picture window the point comes back unchanged.
    POINT pt{point.x, point.y};
    if (CWnd* picture = GetPictureWnd())
        MapPointToWindow(&pt, picture);
    return CPoint(pt.x, pt.y);
}

CPoint CPlaneResults::PictureToScreen(CPoint point) const
{
    POINT pt{point.x, point.y};
    if (CWnd* picture = GetPictureWnd())
        picture->ClientToScreen(&pt);
    return CPoint(pt.x, pt.y);
}

int CPlaneResults::LabelAt(CPoint point) const
{
    for (int i = 0; i < kRecords; ++i)
        if (m_records[i].label.PtInRect(point))
            return i;
    return -1;
}

int CPlaneResults::NumberAt(CPoint point) const
{
    // The place of a type without a number does not count as a hit, so nothing can be grabbed
    // there.
    for (int i = 0; i < kRecords; ++i)
        if (m_records[i].placed >= 0 && m_records[i].number.PtInRect(point))
            return i;
    return -1;
}

void CPlaneResults::OnLButtonDown(UINT, CPoint point)
{
    SuspendTipGuide();
    // A number that DropNumber has just picked up hangs on the mouse with no button held. The
    // press that comes before its release must not start a second drag.
    if (IsDragging())
        return;
    const CPoint pt = ToPicture(point);
    if (const int label = LabelAt(pt); label >= 0) {
        ShowTypeDescription(label);
        return;
    }
    const int record = NumberAt(pt);
    if (record < 0)
        return;
    // The record still keeps its number here. OnMouseMove takes it off once the press has become a
    // real drag, so a mere click changes nothing.
    m_nSelected = m_records[record].placed;
    m_nSource = record;
    BeginSpriteDrag(m_pNumbers[m_nSelected], pt.x, pt.y, GetPictureWnd());
    m_ptPress = pt;
    m_bPressed = TRUE;
}

void CPlaneResults::OnMouseMove(UINT, CPoint point)
{
    CSprite* sprite = GetDragSprite();
    const CPoint pt = ToPicture(point);
    CRect background;
    GetBackgroundRect(&background);
    // Outside the background the number stays at its last position and does not follow the pointer
    // off the picture.
    if (!IsDragging() || !sprite || !background.PtInRect(pt))
        return;
    if (m_bPressed) {
        // Both axes must stay under the threshold for the press to remain a click: a move of (2,
        // 2) still waits, one of (3, 0) starts the drag.
        if (std::abs(pt.x - m_ptPress.x) < kDragThreshold && std::abs(pt.y - m_ptPress.y) < kDragThreshold)
            return;
        // m_nSource is -1 for a number picked up in DropNumber, whose record already belongs to
        // the number that replaced it.
        if (m_nSource >= 0)
            m_records[m_nSource].placed = -1;
        sprite->SetZ(0);
        if (HCURSOR cursor = AfxLoadCursor(IDC_PLANE_DRAG))
            SetCursor(cursor);
        m_bPressed = FALSE;
        DragSpriteTo(m_ptPress.x, m_ptPress.y);
    }
    DragSpriteTo(pt.x, pt.y);
    m_btnInterests.Invalidate();
}

void CPlaneResults::OnLButtonUp(UINT, CPoint point)
{
    if (!IsDragging())
        return;
    const CPoint pt = ToPicture(point);
    // Released before the threshold: the drag is dropped without a move, and the record still has
    // its number.
    if (m_bPressed) {
        EndSpriteDrag(pt.x, pt.y, FALSE);
        m_nSelected = -1;
        m_nSource = -1;
        m_bPressed = FALSE;
        return;
    }
    EndSpriteDrag(pt.x, pt.y, TRUE);
    DropNumber(pt);
    // While a displaced number hangs on the mouse one type is still missing, so the prompt and the
    // tips wait until the last number is down. The tip rectangles are then rebuilt, as they follow
    // the numbers.
    if (m_nSelected < 0) {
        SetCodePrompt();
        CFormViewEx::SetupTipGuide();
        SetupTipGuide();
        ResumeTipGuide();
    }
    m_btnInterests.Invalidate();
}

BOOL CPlaneResults::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (CWnd* picture = GetPictureWnd()) {
        // The message carries no coordinates, so the pointer's position is fetched and brought
        // into the picture's. Returning TRUE keeps the base class from setting its own cursor over
        // this one.
        POINT pt{};
        GetLatestMessagePos(&pt);
        picture->ScreenToClient(&pt);
        const CPoint point(pt.x, pt.y);
        if (LabelAt(point) >= 0) {
            SetPointingCursor();
            return TRUE;
        }
        if (NumberAt(point) >= 0) {
            if (HCURSOR cursor = AfxLoadCursor(IDC_PLANE_DRAG)) {
                SetCursor(cursor);
                return TRUE;
            }
        }
    }
    return CFormViewEx::OnSetCursor(pWnd, nHitTest, message);
}

// ---------------------------------------------------------------------------
// Commands and tips

void CPlaneResults::OnShowInterests()
{
    if (!m_pFrame)
        return;
    CInterestsDlg dialog(m_pFrame, this);
    dialog.DoModal();
}

void CPlaneResults::OnHelpTips() { StartTipGuide(FALSE); }

void CPlaneResults::OnFileSave()
{
    // Both halves of the exercise have their own save; the results show
    // the outcome of both, so both are stored, the seats first.
    if (!m_pFrame)
        return;
    // DropNumber writes to m_records and the changed flag alone. The exercise therefore has to
    // take the choices from the view before they are saved.
    m_pFrame->GetExercise().ReadChoicesFromView(*m_pFrame);
    m_pFrame->SaveSeatChoices(FALSE);
    m_pFrame->SaveMagazineOrder(FALSE);
}

void CPlaneResults::OnUpdateFileSave(CCmdUI* cmdUI)
{
    // One save covers both halves, so a change in either enables it.
    cmdUI->Enable(m_pFrame && (m_pFrame->GetExercise().m_bSeatsChanged || m_pFrame->GetExercise().m_bMagazinesChanged));
}

void CPlaneResults::SetupTipGuide()
{
    const bool anyNumber =
        std::any_of(m_records, m_records + kRecords, [](const ResultRecord& r) { return r.placed >= 0; });
    m_tips[0] = TipEntry{0, 0, 2, kCodeTip, {}};
    // Without a number on any type this tip has nothing to point at and gets no text.
    m_tips[1] = TipEntry{0, 0, 0, anyNumber ? kNumbersTip : nullptr, {}};
    m_tips[2] = TipEntry{0, 0, 0, kLabelsTip, {}};
    m_tips[3] = TipEntry{0, 0, 2, kButtonTip, {}};
    m_tips[4] = TipEntry{0, 0, TipEntry::kEndDirection, nullptr, {}};
    SetTipList(m_tips, kTipTitle, kTipAction);
    if (!GetPictureWnd())
        return;
    if (m_prompt.GetSafeHwnd()) {
        CRect prompt;
        m_prompt.GetWindowRect(&prompt);
        AddTipRect(m_tips[0].rects, &prompt);
        // About two thirds along the strip. The division comes first: a strip 400 wide with its
        // left edge at 100 gives 100 + 133 * 2 - 10 = 356.
        m_tips[0].x = prompt.left + (prompt.Width() / 3) * 2 - 10;
        m_tips[0].y = prompt.bottom + 5;
    }
    // Tip rectangles are in screen coordinates. The corner is converted and the size kept.
    const auto screenRect = [this](const CRect& r) {
        const CPoint tl = PictureToScreen(r.TopLeft());
        return CRect(tl.x, tl.y, tl.x + r.Width(), tl.y + r.Height());
    };
    for (const ResultRecord& record : m_records) {
        if (record.placed >= 0) {
            const CRect r = screenRect(record.number);
            AddTipRect(m_tips[1].rects, &r);
        }
        const CRect label = screenRect(record.label);
        AddTipRect(m_tips[2].rects, &label);
    }
    // A starting place for the labels tip, which stays when the search below finds no number.
    const CRect first = screenRect(m_records[0].label);
    m_tips[2].x = first.CenterPoint().x;
    m_tips[2].y = first.bottom;
    // Pairs of record index and tip direction, in order of preference. The first record with a
    // number gets both tips. Record 2 is left out, yet with three numbers on different types at
    // least two stand on records listed here.
    static const int kOrder[5][2] = {{0, 0}, {5, 0}, {1, 0}, {4, 2}, {3, 2}};
    for (const auto& [index, direction] : kOrder) {
        if (m_records[index].placed < 0)
            continue;
        const CRect label = screenRect(m_records[index].label);
        const CRect number = screenRect(m_records[index].number);
        m_tips[2].x = label.CenterPoint().x;
        m_tips[2].y = label.bottom;
        m_tips[2].direction = direction;
        m_tips[1].x = number.CenterPoint().x;
        m_tips[1].y = number.bottom;
        m_tips[1].direction = direction;
        break;
    }
    if (m_btnInterests.GetSafeHwnd()) {
        CRect button;
        m_btnInterests.GetWindowRect(&button);
        AddTipRect(m_tips[3].rects, &button);
        m_tips[3].x = button.CenterPoint().x;
        m_tips[3].y = button.bottom;
    }
}
