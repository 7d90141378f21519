/*
 * Keeps the buttons in one vector and derives their places from it: GetItemRect and HitTest add up
 * the same widths, so nothing stored has to follow a change of size. The mouse handlers and the
 * idle update pass both change a button through SetButtonStyle, which compares first and repaints
 * only a difference. m_nTracking links button down, mouse move and button up; SetButtons,
 * SetButtonInfo and the update pass drop it when the pressed button is replaced or disabled, and
 * the release then sends nothing. Painting takes the pictures from m_strip, a 32-bit copy of the
 * loaded bitmap.
 */
#include "platform/ui/controls/ToolBar.h"

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/base/ResourceTables.h"
#include "platform/ui/core/CmdUI.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/PaintDC.h"
#include "platform/ui/draw/SysColors.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace {

// The etched line along the bottom edge of a bar with CBRS_BORDER_BOTTOM.
constexpr int kBottomLineHeight = 2;

// The smallest margin a button needs round its picture for its edges.
constexpr int kMinButtonMarginX = 7;
constexpr int kMinButtonMarginY = 6;

// System colours in the layout of QImage pixels with the top byte 0, so that DrawImage can compare
// them with strip pixels and both drawing methods can write them into 32-bit bitmaps.
unsigned SysRgb(int index) { return ColorToRgb(GetSysColor(index)); }

}   // namespace

// These are the smallest button sizes SetSizes accepts for this picture size: 16 + 7 = 23 and 15 +
// 6 = 22.
CToolBar::CToolBar() : m_sizeButton(23, 22), m_sizeImage(16, 15) {}

CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT nID)
{
    if (!parent)
        return FALSE;
    // The bar style, the low 16 bits, must be set before CalcFixedLayout, whose height depends on
    // CBRS_BORDER_BOTTOM. The height does not depend on the buttons, so they may be loaded after
    // the window is made.
    SetBarStyle(style & 0xFFFF);
    RECT client{};
    parent->GetClientRect(&client);
    const CSize size = CalcFixedLayout(TRUE, TRUE);
    const RECT rect{0, 0, client.right - client.left, size.cy};
    return CWnd::Create(nullptr, (style & 0xFFFF0000u) | WS_CHILD, rect, parent, nID);
}

int CToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct) { return CWnd::OnCreate(lpCreateStruct); }

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    const ToolbarTemplate* tmpl = FindToolbarTemplate(nIDResource);
    if (!tmpl)
        return FALSE;
    // A missing bitmap does not fail the load: the answer of LoadBitmap is not looked at, and the
    // buttons are set all the same.
    if (tmpl->bitmapName && *tmpl->bitmapName)
        LoadBitmap(tmpl->bitmapName);
    else
        LoadBitmap(nIDResource);
    return SetButtons(tmpl->buttons, tmpl->buttonCount);
}

BOOL CToolBar::LoadBitmap(UINT nIDResource)
{
    CBitmap strip;
    const BOOL loaded = strip.LoadBitmap(nIDResource);
    SetStrip(loaded ? &strip : nullptr);
    return loaded;
}

BOOL CToolBar::LoadBitmap(const char* name)
{
    CBitmap strip;
    const BOOL loaded = name ? strip.LoadBitmap(name) : FALSE;
    SetStrip(loaded ? &strip : nullptr);
    return loaded;
}

void CToolBar::SetStrip(CBitmap* strip)
{
    // The old pictures go even when no new strip comes, which is how a failed load ends in blank
    // pictures.
    m_strip.DeleteObject();
    if (strip) {
        const QImage& image = strip->Image();
        // RGB32 gives every pixel four bytes whatever the source format, which the cast of the
        // scan lines to QRgb relies on. The rows are then packed without gaps: in a strip 32 wide,
        // pixel (3, 2) goes to index 2 * 32 + 3 = 67.
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        std::vector<DWORD> bits(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x)
                bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgb.width()) +
                     static_cast<std::size_t>(x)] = row[x] & 0x00FFFFFFu;
        }
        m_strip.CreateBitmap(rgb.width(), rgb.height(), 1, 32, bits.data());
    }
    Invalidate();
}

BOOL CToolBar::SetButtons(const UINT* ids, int count)
{
    if (count < 0)
        return FALSE;
    // The tracked index refers to the old buttons; kept, a release could send the command of an
    // unrelated new one.
    m_nTracking = -1;
    m_buttons.assign(static_cast<std::size_t>(count), Button{});
    // Counts pictures apart from i, since separators use none: IDs {100, 0, 101} give picture 0, a
    // gap of 8 pixels and picture 1.
    int image = 0;
    for (int i = 0; i < count; ++i) {
        Button& button = m_buttons[static_cast<std::size_t>(i)];
        button.id = ids ? ids[i] : 0;
        if (ids && ids[i] == 0) {
            button.style = TBBS_SEPARATOR;
            button.image = TOOLBAR_SEPARATOR_WIDTH;
        } else {
            button.style = TBBS_BUTTON;
            button.image = image++;
        }
    }
    Invalidate();
    return TRUE;
}

BOOL CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    // Both sizes are checked before either is stored, so a refused call leaves the pair
    // consistent.
    if (sizeImage.cx <= 0 || sizeImage.cy <= 0 || sizeButton.cx < sizeImage.cx + kMinButtonMarginX ||
        sizeButton.cy < sizeImage.cy + kMinButtonMarginY)
        return FALSE;
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    Invalidate();
    return TRUE;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return 0;
    return m_buttons[static_cast<std::size_t>(nIndex)].id;
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    // Separators are searched too, so looking for ID 0 finds the first one without an ID.
    for (int i = 0; i < GetCount(); ++i)
        if (m_buttons[static_cast<std::size_t>(i)].id == nIDFind)
            return i;
    return -1;
}

int CToolBar::ButtonWidth(const Button& button) const
{
    // A negative separator width counts as 0, which keeps the positions from ever running
    // backwards; OnPaint needs that for its early end.
    return (button.style & TBBS_SEPARATOR) ? std::max(button.image, 0) : m_sizeButton.cx;
}

void CToolBar::GetItemRect(int nIndex, RECT* rect) const
{
    *rect = RECT{0, 0, 0, 0};
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    // With 23 x 22 buttons, the third item of {button, separator of 8, button} starts at 4 + 23 +
    // 8 = 35 and ends before 58, from y 2 to 24.
    int x = TOOLBAR_BORDER_LEFT;
    for (int i = 0; i < nIndex; ++i)
        x += ButtonWidth(m_buttons[static_cast<std::size_t>(i)]);
    *rect = RECT{x, TOOLBAR_BORDER_TOP, x + ButtonWidth(m_buttons[static_cast<std::size_t>(nIndex)]),
                 TOOLBAR_BORDER_TOP + m_sizeButton.cy};
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    // The 0 for a bad index equals TBBS_BUTTON, so a caller cannot tell it from a plain enabled
    // button and has to check the index itself.
    if (nIndex < 0 || nIndex >= GetCount())
        return 0;
    return m_buttons[static_cast<std::size_t>(nIndex)].style;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Button& button = m_buttons[static_cast<std::size_t>(nIndex)];
    if (button.style == nStyle)
        return;
    // XOR leaves the bits that differ. A changed separator bit switches the width between the
    // button size and the image field; going from 0x0100 to 0x0300 changes only TBBS_PRESSED, and
    // one button's rectangle is enough.
    const bool kindChanged = ((button.style ^ nStyle) & TBBS_SEPARATOR) != 0;
    button.style = nStyle;
    if (kindChanged)
        Invalidate();   // the buttons behind it move
    else
        InvalidateButton(nIndex);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    if (nIndex < 0 || nIndex >= GetCount()) {
        nID = 0;
        nStyle = 0;
        iImage = 0;
        return;
    }
    const Button& button = m_buttons[static_cast<std::size_t>(nIndex)];
    nID = button.id;
    nStyle = button.style;
    iImage = button.image;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Button& button = m_buttons[static_cast<std::size_t>(nIndex)];
    button.id = nID;
    button.style = nStyle;
    button.image = iImage;
    // The press belonged to the button that was here before, so its release must not send the new
    // ID.
    if (m_nTracking == nIndex)
        m_nTracking = -1;
    Invalidate();
}

void CToolBar::SetButtonImage(int nIndex, int iImage)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Button& button = m_buttons[static_cast<std::size_t>(nIndex)];
    // A separator keeps its width in the image field, so a picture index written there would move
    // the buttons behind it.
    if ((button.style & TBBS_SEPARATOR) || button.image == iImage)
        return;
    button.image = iImage;
    InvalidateButton(nIndex);
}

int CToolBar::GetButtonImage(int nIndex) const
{
    // DrawImage takes a negative index as a blank picture, so -1 can be handed on to
    // SetButtonImage. For a separator the answer is its width.
    if (nIndex < 0 || nIndex >= GetCount())
        return -1;
    return m_buttons[static_cast<std::size_t>(nIndex)].image;
}

int CToolBar::HitTest(CPoint point) const
{
    if (point.y < TOOLBAR_BORDER_TOP || point.y >= TOOLBAR_BORDER_TOP + m_sizeButton.cy)
        return -1;
    int x = TOOLBAR_BORDER_LEFT;
    for (int i = 0; i < GetCount(); ++i) {
        const int width = ButtonWidth(m_buttons[static_cast<std::size_t>(i)]);
        // The left edge belongs to the item and the right edge to the next one: with a first
        // button 23 wide, x 26 hits it and x 27 the item after it. A separator of width 0 is never
        // hit.
        if (point.x >= x && point.x < x + width)
            return i;
        x += width;
    }
    return -1;
}

CWnd* CToolBar::GetChildControlAt(CPoint point) const
{
    QWidget* widget = GetWidget();
    if (!widget)
        return nullptr;
    // The deepest widget under the point belongs to the bar's child window
    // that holds it (a combo box's own parts included).
    for (QWidget* child = widget->childAt(point.x, point.y); child && child != widget; child = child->parentWidget()) {
        CWnd* wnd = CWnd::FromWidget(child);
        // Inner parts without a CWnd and windows nested deeper are passed over until a direct
        // child of the bar turns up.
        if (wnd && wnd->GetParent() == this)
            return wnd;
    }
    return nullptr;
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    int width = TOOLBAR_BORDER_LEFT;
    for (const Button& button : m_buttons)
        width += ButtonWidth(button);
    width += TOOLBAR_BORDER_LEFT;
    // The stretched width exceeds what a window needs, so Create uses only the height of this
    // result and takes the width from the parent.
    if (bStretch)
        width = std::max(width, 32767);
    // For buttons 22 tall this gives 22 + 2 + 2 = 26, or 28 with the etched line.
    int height = m_sizeButton.cy + TOOLBAR_BORDER_TOP + TOOLBAR_BORDER_BOTTOM;
    if (m_dwBarStyle & CBRS_BORDER_BOTTOM)
        height += kBottomLineHeight;
    return CSize(width, height);
}

CWnd* CToolBar::GetCommandTarget() const
{
    if (CFrameWnd* frame = GetParentFrame())
        return frame;
    return GetParent();
}

BOOL CToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CWnd* target = GetCommandTarget();
    // Control notifications carry the control's handle in lParam; a command with lParam 0 comes
    // from no control and takes the base class's way.
    if (lParam == 0 || !target)
        return CControlBar::OnCommand(wParam, lParam);
    target->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) { UpdateButtons(target, disableIfNoHandler); }

void CToolBar::UpdateButtons(CCmdTarget* target, BOOL disableIfNoHandler)
{
    if (!target)
        return;
    // Copied so that the test after each handler can ask about the window without reading a member
    // of a bar that may be gone.
    const HWND self = m_hWnd;
    for (int i = 0; i < GetCount(); ++i) {
        // A copy, not a reference: a handler that calls SetButtons would leave a reference into
        // the vector dangling.
        const Button button = m_buttons[static_cast<std::size_t>(i)];
        if ((button.style & TBBS_SEPARATOR) || button.id == 0)
            continue;
        CCmdUI state(button.id, static_cast<UINT>(i));
        state.DoUpdate(target, disableIfNoHandler);
        // A handler may have changed the buttons or ended the bar.
        if (!IsWindow(self) || i >= GetCount() || m_buttons[static_cast<std::size_t>(i)].id != button.id)
            return;
        // Read again, because the handler may have changed this button's style while its ID stayed
        // the same.
        UINT style = m_buttons[static_cast<std::size_t>(i)].style;
        // An empty m_bEnabled or m_nCheck says nothing about that state, and the style bits stay
        // as they are. Disabling also lifts a pressed button.
        if (state.m_bEnabled) {
            if (*state.m_bEnabled)
                style &= ~TBBS_DISABLED;
            else
                style = (style & ~TBBS_PRESSED) | TBBS_DISABLED;
        }
        // Any non-zero check value shows as checked; there is no third look.
        if (state.m_nCheck) {
            if (*state.m_nCheck)
                style |= TBBS_CHECKED;
            else
                style &= ~TBBS_CHECKED;
        }
        // Disabled in the middle of a press: OnLButtonUp then finds -1 and sends no command.
        if ((style & TBBS_DISABLED) && m_nTracking == i)
            m_nTracking = -1;
        SetButtonStyle(i, style);   // repaints only a change
    }
}

LRESULT CToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if (!IsWindowVisible())
        return 0;
    // With a frame the pass goes through the virtual OnUpdateCmdUI, so an override in a derived
    // bar takes part; a parent that is not a frame is handed to UpdateButtons directly.
    if (CFrameWnd* frame = GetParentFrame())
        OnUpdateCmdUI(frame, static_cast<BOOL>(wParam));
    else
        UpdateButtons(GetParent(), static_cast<BOOL>(wParam));
    return 0;
}

void CToolBar::InvalidateButton(int nIndex)
{
    RECT rect;
    GetItemRect(nIndex, &rect);
    // A bad index or a separator of width 0 gives an empty rectangle, and nothing is repainted.
    if (rect.right > rect.left)
        InvalidateRect(&rect);
}

void CToolBar::SetPressed(int nIndex, bool pressed)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    const UINT style = m_buttons[static_cast<std::size_t>(nIndex)].style;
    SetButtonStyle(nIndex, pressed ? (style | TBBS_PRESSED) : (style & ~TBBS_PRESSED));
}

void CToolBar::OnLButtonDown(UINT, CPoint point)
{
    const int index = HitTest(point);
    if (index < 0)
        return;
    const UINT style = GetButtonStyle(index);
    if ((style & (TBBS_SEPARATOR | TBBS_DISABLED)) != 0)
        return;
    m_nTracking = index;
    SetPressed(index, true);
}

void CToolBar::OnMouseMove(UINT, CPoint point)
{
    if (m_nTracking < 0)
        return;
    // Dragging off the button raises it and coming back presses it again. Moves that change
    // nothing cost no repaint, as SetButtonStyle drops equal styles.
    SetPressed(m_nTracking, HitTest(point) == m_nTracking);
}

void CToolBar::OnLButtonUp(UINT, CPoint point)
{
    const int index = m_nTracking;
    if (index < 0)
        return;
    m_nTracking = -1;
    SetPressed(index, false);
    // Read after SetPressed has cleared TBBS_PRESSED; a style taken earlier would bring the
    // pressed look back when the toggle below stores it.
    const UINT style = GetButtonStyle(index);
    if (HitTest(point) != index || (style & (TBBS_SEPARATOR | TBBS_DISABLED)) != 0)
        return;
    // Toggled before the command goes out, so its handler already sees the new state: 0x0002
    // becomes 0x0102, and the next click turns it back.
    if (style & TBBS_CHECKBOX)
        SetButtonStyle(index, style ^ TBBS_CHECKED);
    const UINT id = GetItemID(index);
    if (id == 0)
        return;
    // Nothing of the bar is used after the send, since the handler may replace the buttons or end
    // the bar. The command carries only the low 16 bits of the ID.
    if (CWnd* target = GetCommandTarget())
        target->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
}

void CToolBar::OnPaint()
{
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    if (m_dwBarStyle & CBRS_BORDER_BOTTOM) {
        dc.FillSolidRect(client.left, client.bottom - 2, client.right - client.left, 1, GetSysColor(COLOR_BTNSHADOW));
        dc.FillSolidRect(client.left, client.bottom - 1, client.right - client.left, 1,
                         GetSysColor(COLOR_BTNHIGHLIGHT));
    }
    for (int i = 0; i < GetCount(); ++i) {
        const Button& button = m_buttons[static_cast<std::size_t>(i)];
        if (button.style & TBBS_SEPARATOR)
            continue;
        RECT rect;
        GetItemRect(i, &rect);
        // Positions only grow to the right, so no later button can be visible either.
        if (rect.left >= client.right)
            break;
        DrawButton(&dc, button, rect);
    }
}

void CToolBar::DrawButton(CDC* dc, const Button& button, const RECT& rect)
{
    const bool pressed = (button.style & TBBS_PRESSED) != 0;
    const bool checked = (button.style & TBBS_CHECKED) != 0;
    const bool disabled = (button.style & TBBS_DISABLED) != 0;
    RECT face = rect;
    // BF_ADJUST shrinks face to the area inside the edges; without it the fills below would paint
    // over them.
    dc->DrawEdge(&face, (pressed || checked) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
    if (checked && !pressed) {
        // A checked button's face is dithered with the highlight colour.
        std::vector<DWORD> bits(64);
        // A checkerboard: pixels with an even x + y, such as (0, 0) and (1, 1), get the face
        // colour, (1, 0) and (0, 1) the highlight. The even tile size lets the pattern continue
        // without a seam.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                bits[static_cast<std::size_t>(y * 8 + x)] =
                    ((x + y) & 1) ? SysRgb(COLOR_BTNHIGHLIGHT) : SysRgb(COLOR_BTNFACE);
        CBitmap pattern;
        pattern.CreateBitmap(8, 8, 1, 32, bits.data());
        CBrush brush;
        brush.CreatePatternBrush(&pattern);
        dc->FillRect(&face, &brush);
    } else {
        dc->FillSolidRect(&face, GetSysColor(COLOR_BTNFACE));
    }
    const int offset = (pressed || checked) ? 1 : 0;
    // Centred in the button: 16 x 15 in 23 x 22 leaves 3 pixels on the left and at the top, so a
    // button at (4, 2) has its picture at (7, 5), or (8, 6) when sunken.
    const int x = rect.left + (m_sizeButton.cx - m_sizeImage.cx) / 2 + offset;
    const int y = rect.top + (m_sizeButton.cy - m_sizeImage.cy) / 2 + offset;
    DrawImage(dc, button.image, x, y, disabled);
}

void CToolBar::DrawImage(CDC* dc, int iImage, int x, int y, bool embossed)
{
    const int width = m_sizeImage.cx;
    const int height = m_sizeImage.cy;
    if (!m_strip.GetSafeHandle() || iImage < 0)
        return;   // a blank picture: the face shows
    const QImage& strip = m_strip.Image();
    const int left = iImage * width;
    // A picture must lie wholly in the strip: picture 3 at width 16 covers columns 48 to 63 and
    // needs a strip at least 64 wide.
    if (left + width > strip.width())
        return;
    if (!embossed) {
        CDC memory;
        memory.CreateCompatibleDC(dc);
        CBitmap* old = memory.SelectObject(&m_strip);
        dc->BitBlt(x, y, width, std::min(height, strip.height()), &memory, left, 0, SRCCOPY);
        // m_strip outlives this DC and must not stay selected in it, or the next paint could not
        // select it again.
        memory.SelectObject(old);
        return;
    }
    // Embossed: every pixel of the picture that is neither the face colour
    // nor white is ink; the ink is drawn in the highlight colour one pixel
    // down and right, then in the shadow colour in its place.
    const unsigned faceRgb = SysRgb(COLOR_BTNFACE);
    const unsigned whiteRgb = 0xFFFFFFu;
    // A strip lower than the picture size gives fewer rows, so no pixel is read below its end.
    const int rows = std::min(height, strip.height());
    std::vector<bool> ink(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows), false);
    for (int py = 0; py < rows; ++py)
        for (int px = 0; px < width; ++px) {
            const unsigned rgb = strip.pixel(left + px, py) & 0x00FFFFFFu;
            ink[static_cast<std::size_t>(py * width + px)] = rgb != faceRgb && rgb != whiteRgb;
        }
    // One column and one row larger than the picture, to hold the highlight of ink on the right
    // and bottom edges.
    std::vector<DWORD> bits(static_cast<std::size_t>(width + 1) * static_cast<std::size_t>(rows + 1), faceRgb);
    const int stride = width + 1;
    for (int py = 0; py < rows; ++py)
        for (int px = 0; px < width; ++px)
            if (ink[static_cast<std::size_t>(py * width + px)])
                bits[static_cast<std::size_t>((py + 1) * stride + px + 1)] = SysRgb(COLOR_BTNHIGHLIGHT);
    // This pass follows the highlights so that the shadow wins where both fall on one pixel. At
    // width 16 the stride is 17: ink at (2, 1) puts highlight at 2 * 17 + 3 = 37 and shadow at 17
    // + 2 = 19.
    for (int py = 0; py < rows; ++py)
        for (int px = 0; px < width; ++px)
            if (ink[static_cast<std::size_t>(py * width + px)])
                bits[static_cast<std::size_t>(py * stride + px)] = SysRgb(COLOR_BTNSHADOW);
    CBitmap picture;
    picture.CreateBitmap(stride, rows + 1, 1, 32, bits.data());
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&picture);
    // The copy is opaque and covers a checked button's dither with plain face colour. At the
    // smallest margins a sunken picture of 17 x 16 from offset (4, 4) ends at (21, 20), just
    // inside the two-pixel edges.
    dc->BitBlt(x, y, stride, rows + 1, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}
