/*
 * Gives the form screens their shared behaviour: centring, buffered 8-bit pictures, sprite
 * dragging, tips, help and demonstration data. A picture goes from its resource to CreateBuffer,
 * which derives the view palette and the DIB section from it; it is then mapped to that palette,
 * composed with the sprites into m_pBuffer and copied out by BlitBuffer. m_pBuffer works on the
 * pixels of m_dibSection, so the two are made and dropped together. Later changes travel through
 * the dirty list, which RenderDirtyRects composes and then copies. A resize hides the tip balloon,
 * moves the controls and only then shows it again.
 */
#include "framework/FormViewEx.h"

#include <cstring>
#include <optional>

#include "app/AppPaths.h"
#include "framework/DlgTemplateReader.h"
#include "framework/MainFrame.h"
#include "framework/SerialFrame.h"
#include "framework/Sprite.h"
#include "framework/StockBrushes.h"
#include "platform/base/Archive.h"
#include "platform/base/BitmapHeader.h"
#include "platform/base/BitmapResources.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/ClientDC.h"
#include "platform/ui/draw/PaintDC.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CFormViewEx, CFormView)

BEGIN_MESSAGE_MAP(CFormViewEx, CFormView)
    ON_MESSAGE(WM_REALIZE_PALETTE, OnRealizePalette)
    ON_MESSAGE(WM_SHOW_TIP, OnShowTip)
    ON_MESSAGE(WM_RESTART_TIP_GUIDE, OnRestartTipGuide)
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
    ON_WM_SIZE()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CFormViewEx::CPictureCtrl, CClickThroughStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr UINT kNoAnchor = static_cast<UINT>(-1);

// The picture area of the screens with one big picture: the frame item
// sits this far down, the picture a margin further in.
constexpr int kPictureMargin = 3;
constexpr int kPictureTop = 28;
// The frame item is this much larger than the picture.
constexpr int kPictureFrameExtra = 7;
// The cursor may leave the confining window by this much during a drag.
constexpr int kDragConfineSlack = 15;

const char* const kMsgLoadFailed = "Failed to load DIB from resource";
const char* const kMsgNot8Bpp = "Only 8-bpp DIBs are supported";
const char* const kMsgDemoMissing = "Cannot find the demo init data file.\nPlease contact Quorvane.";
const char* const kMsgDemoOpenFailed = "Cannot open the demo init data file.\nPlease contact Quorvane";

// The bit count the bitmap resource declares; 0 when there is none or its
// header cannot be read.
int ResourceBitCount(UINT bitmapId)
{
    const BitmapResource* res = FindBitmapResource(bitmapId);
    if (!res || !res->data)
        return 0;
    BitmapBytes bytes;
    BitmapHeaderFields header;
    if (!LocateBitmapHeader(res->data, res->size, &bytes) ||
        !ReadBitmapHeader(bytes.header, bytes.headerBytes, &header))
        return 0;
    return header.bitCount;
}

// A new picture from the bitmap resource, or null after the message that
// says why not.
CDIB* LoadPicture(UINT bitmapId)
{
    auto* picture = new CDIB;
    if (!picture->Load(bitmapId)) {
        // The picture class takes 8-bit pictures only: a picture of another
        // depth fails the load and is told apart by its header.
        const int bits = ResourceBitCount(bitmapId);
        // A bit count of 0 means that no header could be read and counts as a load failure: 24
        // gives the depth message, 0 or 8 the load message.
        AfxMessageBox(bits != 0 && bits != 8 ? kMsgNot8Bpp : kMsgLoadFailed);
        delete picture;
        return nullptr;
    }
    // Checked even after a successful load, because the palette and the buffer are built for 8-bit
    // pixels.
    if (picture->GetInfo()->bmiHeader.biBitCount != 8) {
        AfxMessageBox(kMsgNot8Bpp);
        delete picture;
        return nullptr;
    }
    return picture;
}

// Null for a missing frame as well as for one of another class, so callers can test and use the
// result in one step; the cast relies on the IsKindOf test before it.
CSerialFrame* SerialFrameOf(CWnd* frame)
{
    return frame && frame->IsKindOf(RUNTIME_CLASS(CSerialFrame)) ? static_cast<CSerialFrame*>(frame) : nullptr;
}

// The main toolbar's hover tip would stay over a balloon or a drag.
void HideMainToolbarTip()
{
    CWnd* main = AfxGetMainWnd();
    if (main && main->IsKindOf(RUNTIME_CLASS(CMainFrame)))
        static_cast<CMainFrame*>(main)->HideToolbarTip();
}

}   // namespace

BOOL MeasureDialogTemplate(UINT templateId, CSize* size)
{
    CDlgTemplateReader reader(templateId);
    reader.GetTemplate().GetSizeInPixels(size);
    return TRUE;
}

// Construction and screen set-up.

CFormViewEx::CFormViewEx() : CFormViewEx(0, kNoAnchor) {}

CFormViewEx::CFormViewEx(UINT templateId, UINT anchorId)
    : CFormView(templateId), m_nAnchorId(anchorId), m_nTemplateId(templateId)
{
    // The screen's depth is bits per pixel times colour planes, for example 32 * 1 = 32. If no DC
    // can be made, m_nScreenBits keeps its default of 32.
    CDC screen;
    if (screen.CreateCompatibleDC(nullptr))
        m_nScreenBits = screen.GetDeviceCaps(BITSPIXEL) * screen.GetDeviceCaps(PLANES);
    // BlitMasked copies into this region with CopyRgn, which needs a region that exists already;
    // its first size does not matter.
    m_maskRgn.CreateRectRgn(0, 0, 2, 2);
}

CFormViewEx::~CFormViewEx()
{
    // The buffer shows the DIB section's pixels: it goes first.
    delete m_pBuffer;
    m_pBuffer = nullptr;
    delete m_pPalette;
    m_pPalette = nullptr;
    delete m_pHeaderBlock;
    m_pHeaderBlock = nullptr;
    m_dibSection.DeleteObject();
    m_pTipGuide.reset();
    m_dirtyRects.clear();
    delete m_pBackground;
    m_pBackground = nullptr;
}

void CFormViewEx::DoDataExchange(CDataExchange* pDX) { CFormView::DoDataExchange(pDX); }

void CFormViewEx::OnInitialUpdate()
{
    // Made before the base's update, so that whatever the update sets off already finds a guide.
    m_pTipGuide = std::make_unique<CTipGuide>();
    CFormView::OnInitialUpdate();
    if (CSerialFrame* frame = SerialFrameOf(GetParentFrame()))
        frame->OnViewChanged(this);
}

void CFormViewEx::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (!bActivate)
        return;
    if (pActivateView == pDeactiveView) {
        // The view was active already: every screen realizes its palette
        // again.
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(WM_PALETTECHANGED, static_cast<WPARAM>(m_hWnd.Value()));
    } else if (CSerialFrame* frame = SerialFrameOf(GetParentFrame())) {
        frame->OnViewChanged(this);
    }
}

void CFormViewEx::OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd)
{
    CFormView::OnActivateFrame(nState, pFrameWnd);
    CSerialFrame* frame = SerialFrameOf(pFrameWnd);
    if (!frame)
        return;
    frame->OnViewChanged(this);
    if (m_bPendingPlacement) {
        // Cleared before the placement is set, so that an activation brought about by
        // SetWindowPlacement cannot run this block again.
        m_bPendingPlacement = FALSE;
        WINDOWPLACEMENT placement{};
        // The platform's placement calls need the length filled in beforehand.
        placement.length = sizeof placement;
        frame->GetWindowPlacement(&placement);
        frame->SetSavedNormalRect(placement.rcNormalPosition);
        placement.showCmd = SW_HIDE;
        frame->SetWindowPlacement(&placement);
    }
}

void CFormViewEx::OnUpdate(IDocumentView* sender, LPARAM hint, CObject* hintObject)
{
    CFormView::OnUpdate(sender, hint, hintObject);
}

void CFormViewEx::OnDraw(CDC* pDC)
{
    if (m_bNoDraw)
        return;
    // The view paints through the DC of its own paint: a DC made on the
    // side during a paint would ask for the next paint, and the screen
    // would never rest. A picture control paints itself from the buffer.
    if (m_pPictureWnd || !pDC)
        return;
    // The buffer lies at the client area's corner whatever the scroll
    // position, as on a DC of the window itself.
    const int saved = pDC->SaveDC();
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    BlitBuffer(nullptr, nullptr, pDC);
    pDC->RestoreDC(saved);
}

void CFormViewEx::CPictureCtrl::OnPaint()
{
    // Made even without a view, because CPaintDC validates the control; otherwise paint messages
    // would keep coming. BlitBuffer cuts its copy to this DC's clip box.
    CPaintDC dc(this);
    if (m_pView)
        m_pView->BlitBuffer(nullptr, nullptr, &dc);
}

int CFormViewEx::GetHelpID() { return -1; }

void CFormViewEx::SerializeInitData(CArchive&) {}

BOOL CFormViewEx::GetTemplateSize()
{
    CSize size;
    MeasureDialogTemplate(m_nTemplateId, &size);
    m_formSize = size;
    return TRUE;
}

void CFormViewEx::SetupTipGuide() {}

// Finds where the form stands now from the anchor's position and the form size, then shifts all
// children by the distance to the wanted place. The position is measured afresh on each call, so
// it can run after every resize.
void CFormViewEx::CenterForm()
{
    if (m_nAnchorId == kNoAnchor || !m_hWnd)
        return;
    CWnd* anchor = GetDlgItem(static_cast<int>(m_nAnchorId));
    if (!anchor)
        return;
    if (m_formSize.cx == 0 && m_formSize.cy == 0)
        GetTemplateSize();
    // The base GetTemplateSize answers TRUE in any case, so the size itself is tested again; a
    // form measured as 0 by 0 is not moved.
    if (m_formSize.cx == 0 && m_formSize.cy == 0)
        return;

    CRect anchorRect;
    anchor->GetWindowRect(&anchorRect);
    ScreenToClient(&anchorRect);
    // Scrolling shifts the child windows, so the scroll position is added back to get the
    // unscrolled place: an anchor at y = -40 in a view scrolled by 40 counts as 0 and is not taken
    // for a misplaced form.
    const CPoint scroll = GetScrollPosition();
    const CRect form(CPoint(anchorRect.left + scroll.x, anchorRect.top + scroll.y), m_formSize);

    CRect available;
    if (CFrameWnd* frame = GetParentFrame())
        frame->GetClientRect(&available);
    else
        GetClientRect(&available);
    available.right -= 4;
    available.bottom -= 4;
    // The frame's client area still includes the view's scroll bars, so their thickness is taken
    // off before the centre is worked out.
    if (GetStyle() & WS_VSCROLL)
        available.right -= GetSystemMetrics(SM_CXVSCROLL);
    if (GetStyle() & WS_HSCROLL)
        available.bottom -= GetSystemMetrics(SM_CYHSCROLL);

    const CPoint formCentre = form.CenterPoint();
    const CPoint clientCentre = available.CenterPoint();
    // A form that fits is centred: from 10 to 310 its centre is 160, and in an area from 0 to 500
    // it moves by 250 - 160 = 90, to 100. One that does not fit goes to 0, so that scrolling can
    // reach its beginning.
    const int dx = form.Width() < available.Width() ? clientCentre.x - formCentre.x : -form.left;
    const int dy = form.Height() < available.Height() ? clientCentre.y - formCentre.y : -form.top;
    MoveChildWindows(dx, dy);
}

void CFormViewEx::MoveChildWindows(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    // The walk follows the z-order, so the moves must leave that order alone (SWP_NOZORDER); a
    // reordering move could make it skip or repeat children.
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect rect;
        child->GetWindowRect(&rect);
        ScreenToClient(&rect);
        child->SetWindowPos(nullptr, rect.left + dx, rect.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Needs the background to be loaded first, since its rectangle gives every size used here.
void CFormViewEx::CreatePictureArea(UINT itemId)
{
    CRect background;
    GetBackgroundRect(&background);
    CRect picture = background;
    picture.OffsetRect(kPictureMargin + 1, kPictureMargin + kPictureTop + 1);
    // Made once; a later call only places the frame item and sets the form and scroll sizes again.
    if (!m_pictureCtrl.GetSafeHwnd())
        m_pictureCtrl.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP, picture, this, kPictureControlId);

    // With a background 400 wide the frame item is 407 wide: the picture starts at 4 and ends at
    // 404, which leaves 3 on the right.
    const int width = background.Width() + kPictureFrameExtra;
    const int height = background.Height() + kPictureFrameExtra;
    if (CWnd* item = GetDlgItem(static_cast<int>(itemId)))
        item->SetWindowPos(nullptr, 0, kPictureTop, width, height, SWP_NOZORDER | SWP_NOACTIVATE);

    // From here on BlitBuffer draws into the control and OnDraw leaves the picture to it.
    m_pPictureWnd = &m_pictureCtrl;
    m_formSize = CSize(width, height + kPictureTop);
    SetScrollSizes(MM_TEXT, m_formSize);
}

// Pictures and drawing.

BOOL CFormViewEx::LoadBackground(UINT bitmapId)
{
    CDIB* picture = LoadPicture(bitmapId);
    if (!picture)
        return FALSE;
    if (!SetBackground(picture)) {
        // SetBackground stores the picture before preparing it, so the pointer has to be cleared
        // here; otherwise the destructor would delete the picture a second time.
        if (m_pBackground == picture)
            m_pBackground = nullptr;
        delete picture;
        return FALSE;
    }
    return TRUE;
}

CDIB* CFormViewEx::LoadDIB(UINT bitmapId)
{
    CDIB* picture = LoadPicture(bitmapId);
    if (!picture)
        return nullptr;
    // Only a view without a buffer builds one. Later pictures are matched to the existing palette;
    // a new palette would put the colours of those mapped earlier out of step.
    if (!m_pBuffer && !CreateBuffer(picture)) {
        delete picture;
        return nullptr;
    }
    MapDIBToPalette(picture, FALSE);
    return picture;
}

BOOL CFormViewEx::SetBackground(CDIB* picture)
{
    // The current background may be passed in again to be prepared anew; it must not be deleted
    // then.
    if (picture != m_pBackground)
        delete m_pBackground;
    // The view owns the picture from here on, even when the preparation below answers FALSE;
    // LoadBackground takes it back in that case.
    m_pBackground = picture;
    return PrepareBackground(picture);
}

BOOL CFormViewEx::PrepareBackground(CDIB* picture)
{
    // The order of the steps counts: CreateBuffer makes the palette that the mapping needs, and
    // composing copies pixels that must already be mapped.
    if (!picture || !CreateBuffer(picture))
        return FALSE;
    MapDIBToPalette(picture, FALSE);
    ComposeBuffer(nullptr);
    // A view whose picture control does not exist yet paints the buffer
    // in its next paint: drawn on the view now, the picture would stay
    // behind wherever the control and the view's other children leave the
    // view uncovered.
    if (m_pPictureWnd)
        BlitBuffer(nullptr);
    else
        Invalidate(FALSE);
    return TRUE;
}

BOOL CFormViewEx::CreateBuffer(CDIB* picture)
{
    if (!picture || !picture->GetInfo())
        return FALSE;

    // The header block of the DIB section: the picture's header with room
    // for 256 colours.
    delete m_pHeaderBlock;
    m_pHeaderBlock = new BITMAPINFO{};
    m_pHeaderBlock->bmiHeader = picture->GetInfo()->bmiHeader;
    m_pHeaderBlock->bmiHeader.biClrUsed = 256;
    const int colors = picture->GetNumColors();
    std::memcpy(m_pHeaderBlock->bmiColors, picture->GetColorTable(), sizeof(RGBQUAD) * colors);

    delete m_pPalette;
    m_pPalette = new CDIBPalette;
    // Without a palette the attempt ends before the old buffer and DIB section are touched.
    if (!m_pPalette->CreateFromDIB(picture)) {
        delete m_pPalette;
        m_pPalette = nullptr;
        delete m_pHeaderBlock;
        m_pHeaderBlock = nullptr;
        return FALSE;
    }
    m_pPalette->MakeIdentity();

    delete m_pBuffer;
    m_pBuffer = new CDIB;
    m_dibSection.DeleteObject();

    void* bits = nullptr;
    BOOL made = FALSE;
    {
        // The inner block releases the DC as soon as the section exists, after the former palette
        // has been selected back.
        CClientDC dc(this);
        CPalette* oldPalette = dc.SelectPalette(m_pPalette, FALSE);
        dc.RealizePalette();
        // DIB_RGB_COLORS makes the section take its first colours from the header block as RGB
        // values; BlitBufferRect later replaces them with those of the view palette.
        made = m_dibSection.CreateDIBSection(&dc, m_pHeaderBlock, DIB_RGB_COLORS, &bits);
        // GDI may hold calls back in a batch; they have to be finished before the section's memory
        // is used directly.
        GdiFlush();
        if (oldPalette)
            dc.SelectPalette(oldPalette, FALSE);
    }

    // The buffer gets the picture's header but the section's memory, so pixels written through
    // m_pBuffer are the ones that BitBlt later reads from m_dibSection.
    BOOL attached = made && bits && m_pBuffer->Attach(picture->GetInfo(), static_cast<BYTE*>(bits));
    delete m_pHeaderBlock;
    m_pHeaderBlock = nullptr;
    // After a failure m_pBuffer is null, which turns composing and copying into calls that do
    // nothing.
    if (!attached) {
        delete m_pBuffer;
        m_pBuffer = nullptr;
        m_dibSection.DeleteObject();
        return FALSE;
    }
    return TRUE;
}

void CFormViewEx::GetBackgroundRect(CRect* rect) const
{
    if (m_pBackground && rect)
        m_pBackground->CDIB::GetRect(rect);
}

void CFormViewEx::MapDIBToPalette(CDIB* picture, BOOL recompose)
{
    if (!m_pPalette || !picture)
        return;
    picture->MapColorsToPalette(m_pPalette);
    if (recompose)
        ComposeBuffer(nullptr);
}

void CFormViewEx::DrawDIBToBuffer(CDIB* picture, const RECT* clip)
{
    if (!m_pBuffer || !picture)
        return;
    CRect r;
    picture->CDIB::GetRect(&r);
    if (clip && !r.IntersectRect(&r, clip))
        return;
    // Source and destination use the same corner: a clip of (10, 10, 50, 50) copies that part of
    // the picture to the same place in the buffer.
    picture->CopyBits(m_pBuffer, r.left, r.top, r.Width(), r.Height(), r.left, r.top, -1);
}

BOOL CFormViewEx::SelectViewPalette(CDC* dc)
{
    if (!m_pPalette || !dc)
        return FALSE;
    // The palette selected before is not handed back, so a caller that has to restore it must keep
    // track of it.
    dc->SelectPalette(m_pPalette, FALSE);
    dc->RealizePalette();
    return TRUE;
}

void CFormViewEx::AddDirtyRect(const CRect& rect)
{
    CRect added(rect);
    added.NormalizeRect();
    // A head of (0, 0, 10, 10) and a new (5, 5, 20, 20) become (0, 0, 20, 20). Only the head is
    // compared; an overlap with an older rectangle just means that the shared part is drawn twice.
    // Rectangles that merely touch stay separate.
    if (!m_dirtyRects.empty()) {
        CRect& head = m_dirtyRects.front();
        head.NormalizeRect();
        CRect common;
        if (common.IntersectRect(&head, &added)) {
            head.UnionRect(&head, &added);
            return;
        }
    }
    m_dirtyRects.push_front(added);
}

void CFormViewEx::ClearDirtyRects() { m_dirtyRects.clear(); }

void CFormViewEx::ComposeBuffer(const RECT* clip)
{
    if (!m_pBuffer)
        return;
    CRect r;
    if (m_pBackground) {
        m_pBackground->CDIB::GetRect(&r);
        if (clip)
            r.IntersectRect(&r, clip);
        // Copying the background wipes the sprites' old images inside the clip. The dirty list
        // must therefore cover the place a sprite left as well as the one it moved to.
        if (!r.IsRectEmpty())
            m_pBackground->CopyBits(m_pBuffer, r.left, r.top, r.Width(), r.Height(), r.left, r.top, -1);
    } else {
        // Without a background the sprites are kept to the buffer.
        m_pBuffer->CDIB::GetRect(&r);
        if (clip)
            r.IntersectRect(&r, clip);
    }
    // An empty rectangle means that the clip misses the picture, so no sprite is asked to render.
    if (!m_pSpriteList || r.IsRectEmpty())
        return;
    // Each sprite is painted over those before it, so the one at index 0 comes last and ends up in
    // front.
    for (int i = m_pSpriteList->GetCount() - 1; i >= 0; --i)
        m_pSpriteList->GetSprite(i)->Render(m_pBuffer, &r);
}

void CFormViewEx::RenderDirtyRects(CRgn* mask, BOOL wholeBackground)
{
    if (wholeBackground) {
        ClearDirtyRects();
        // Without a background nothing replaces the list, so the call ends with no rectangle
        // drawn.
        if (m_pBackground) {
            CRect all;
            GetBackgroundRect(&all);
            AddDirtyRect(all);
        }
    }
    // All rectangles are composed before the first is copied, so overlapping ones show the
    // finished picture. Rendering must not add dirty rectangles here: push_front would invalidate
    // the iterators of this loop.
    for (const CRect& rect : m_dirtyRects)
        ComposeBuffer(&rect);
    while (!m_dirtyRects.empty()) {
        const CRect rect = m_dirtyRects.front();
        m_dirtyRects.pop_front();
        BlitBuffer(&rect, mask);
    }
}

void CFormViewEx::BlitBuffer(const RECT* rect, CRgn* mask, CDC* dc, CPoint offset, const POINT* source)
{
    if (!m_pBuffer)
        return;
    CWnd* target = m_pPictureWnd ? m_pPictureWnd : this;
    // A DC is made only when the caller brings none; the optional keeps it alive until the method
    // returns and then releases it.
    std::optional<CClientDC> ownDC;
    if (!dc) {
        ownDC.emplace(target);
        dc = &*ownDC;
    }

    CRect wanted;
    if (rect)
        wanted = *rect;
    else
        target->GetClientRect(&wanted);
    // During a paint the clip box bounds the part that needs repainting, so the copy is cut to it;
    // an empty one means there is nothing to show.
    CRect clipBox;
    if (dc->GetClipBox(&clipBox) == NULLREGION || clipBox.IsRectEmpty())
        return;
    CRect drawn;
    drawn.IntersectRect(&wanted, &clipBox);
    if (!source) {
        const CRect buffer(0, 0, m_pBuffer->GetDibWidth() - 1, m_pBuffer->GetDibHeight() - 1);
        drawn.IntersectRect(&drawn, &buffer);
    }
    if (drawn.Width() == 0 && drawn.Height() == 0)
        return;

    CPoint from;
    if (!source) {
        // By default the buffer is read where it is drawn: a corner at (20, 30) reads from (20,
        // 30), and with an offset of (5, 0) from (25, 30).
        from = drawn.TopLeft();
        if (offset.x != 0 || offset.y != 0)
            from.Offset(offset.x, offset.y);
    } else {
        from = *source;
        from.x += drawn.left - wanted.left;
    }
    BlitBufferRect(dc, from.x, from.y, drawn.left, drawn.top, drawn.Width(), drawn.Height(), mask);
}

void CFormViewEx::BlitBufferRect(CDC* dc, int sx, int sy, int dx, int dy, int w, int h, CRgn* mask)
{
    if (!dc || !m_pBuffer || !m_dibSection.GetSafeHandle())
        return;
    // TRUE selects the palette as a background one, so that a mere copy does not claim the system
    // palette; OnRealizePalette is where the view may take the foreground.
    CPalette* oldPalette = m_pPalette ? dc->SelectPalette(m_pPalette, TRUE) : nullptr;
    if (m_pPalette)
        dc->RealizePalette();

    CDC memory;
    if (memory.CreateCompatibleDC(dc)) {
        CBitmap* oldBitmap = memory.SelectObject(&m_dibSection);
        // The shading is written into the DIB section itself, so it stays in the buffer until that
        // area is composed again.
        if (mask)
            BlitMasked(&memory, mask, sx, sy, w, h);
        if (m_pPalette) {
            // The screen shows the palette's current colours without the
            // pixels being mapped again.
            PALETTEENTRY entries[256] = {};
            const UINT count = m_pPalette->GetPaletteEntries(0, 256, entries);
            RGBQUAD colors[256] = {};
            // The fields are set one by one because PALETTEENTRY begins with red and RGBQUAD with
            // blue.
            for (UINT i = 0; i < count; ++i)
                colors[i] = RGBQUAD{entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};
            // Acts on the section selected into the memory DC, so it has to come after
            // SelectObject and before the copy.
            SetDIBColorTable(&memory, 0, count, colors);
        }
        dc->BitBlt(dx, dy, w, h, &memory, sx, sy, SRCCOPY);
        // The section must leave the DC, because a bitmap cannot be selected into two DCs at once
        // nor deleted while it is selected.
        memory.SelectObject(oldBitmap);
        memory.DeleteDC();
    }
    if (oldPalette)
        dc->SelectPalette(oldPalette, TRUE);
}

BOOL CFormViewEx::BlitMasked(CDC* memDC, CRgn* mask, int x, int y, int w, int h)
{
    if (!memDC || !mask || w <= 0 || h <= 0)
        return FALSE;
    CDC scratch;
    if (!scratch.CreateCompatibleDC(memDC))
        return FALSE;
    CPalette* oldPalette = m_pPalette ? scratch.SelectPalette(m_pPalette, FALSE) : nullptr;
    if (m_pPalette)
        scratch.RealizePalette();

    CBitmap shade;
    // A colour bitmap can be selected only into a DC of matching format, hence the screen's own
    // depth; the compatible bitmap is the fallback.
    if (!shade.CreateBitmap(w, h, 1, static_cast<UINT>(m_nScreenBits), nullptr))
        shade.CreateCompatibleBitmap(memDC, w, h);
    CBitmap* oldBitmap = scratch.SelectObject(&shade);

    CStockBrushes& brushes = GetStockBrushes();
    const CRect all(0, 0, w, h);
    // The scratch bitmap is built as an AND mask: white inside the region leaves the buffer's
    // pixels as they are, while the shadow brush outside it darkens them.
    scratch.FillRect(&all, brushes.GetBrush(CStockBrushes::SHADOW));
    // Works on a copy, because the shift below would otherwise move the caller's region.
    m_maskRgn.CopyRgn(mask);
    // The scratch bitmap starts at (x, y) of the buffer: with x = 40, a region from 50 to 60 has
    // to lie at 10 to 20.
    m_maskRgn.OffsetRgn(-x, -y);
    scratch.FillRgn(&m_maskRgn, brushes.GetBrush(SC_WHITE));
    scratch.BitBlt(0, 0, w, h, memDC, x, y, SRCAND);
    memDC->BitBlt(x, y, w, h, &scratch, 0, 0, SRCCOPY);

    scratch.SelectObject(oldBitmap);
    if (oldPalette)
        scratch.SelectPalette(oldPalette, FALSE);
    scratch.DeleteDC();
    return TRUE;
}

// Sprite dragging.

void CFormViewEx::MapPointToWindow(POINT* point, CWnd* other)
{
    if (!point || !other)
        return;
    ClientToScreen(point);
    other->ScreenToClient(point);
}

void CFormViewEx::BeginSpriteDrag(CSprite* sprite, int x, int y, CWnd* confine)
{
    if (!sprite)
        return;
    m_bDragging = TRUE;
    m_pDragSprite = sprite;
    SetCapture();
    if (confine) {
        CRect area;
        confine->GetWindowRect(&area);
        area.InflateRect(kDragConfineSlack, kDragConfineSlack);
        // The cursor limit holds for the whole desktop, so every drag begun must finish with
        // EndSpriteDrag, which lifts it and gives back the mouse capture.
        ClipCursor(&area);
    }
    // Keeps the grabbed spot under the cursor: a sprite at (100, 50) grabbed at (110, 65) gives
    // (10, 15), and moving the mouse to (200, 100) then puts the sprite at (190, 85).
    m_ptGrabOffset = CPoint(x - sprite->GetX(), y - sprite->GetY());
}

void CFormViewEx::DragSpriteTo(int x, int y)
{
    if (!m_pDragSprite)
        return;
    const int left = x - m_ptGrabOffset.x;
    const int top = y - m_ptGrabOffset.y;
    const CPoint pos =
        ClampSpritePos(left, top, left + m_pDragSprite->GetWidth(), top + m_pDragSprite->GetHeight(), m_pDragSprite);
    m_pDragSprite->SetPosition(pos.x, pos.y);
    RenderDirtyRects(nullptr, FALSE);
}

void CFormViewEx::EndSpriteDrag(int x, int y, BOOL drop)
{
    ReleaseCapture();
    ClipCursor(nullptr);
    m_bDragging = FALSE;
    // Without drop the sprite stays where the last DragSpriteTo left it. Nothing is drawn here, so
    // showing a dropped sprite is up to the caller.
    if (drop && m_pDragSprite)
        m_pDragSprite->SetPosition(x - m_ptGrabOffset.x, y - m_ptGrabOffset.y);
    m_pDragSprite = nullptr;
}

CPoint CFormViewEx::ClampSpritePos(int x, int y, int right, int bottom, CSprite* sprite)
{
    CRect rect;
    GetBackgroundRect(&rect);
    if (!rect.PtInRect(CPoint(x, y))) {
        if (x < 0)
            x = 1;
        if (y < 0)
            y = 1;
    }
    if (!rect.PtInRect(CPoint(right, bottom)) && sprite) {
        // In a background 400 wide, a sprite 50 wide at x = 370 reaches 420 and goes to 400 - 50 -
        // 1 = 349. One that ends exactly at 400 counts as outside for PtInRect but is left in
        // place by this test.
        if (right > rect.right)
            x = rect.right - sprite->GetWidth() - 1;
        if (bottom > rect.bottom)
            y = rect.bottom - sprite->GetHeight() - 1;
    }
    return CPoint(x, y);
}

// Tips.

void CFormViewEx::SetTipList(TipEntry* tips, const char* title, const char* action)
{
    // The table must close with a kEndDirection entry, which alone stops the walk; a null table
    // skips it.
    for (TipEntry* tip = tips; tip && tip->direction != TipEntry::kEndDirection; ++tip)
        std::memset(tip->rects, 0, sizeof tip->rects);
    if (!m_pTipGuide)
        m_pTipGuide = std::make_unique<CTipGuide>();
    m_pTipGuide->SetTipList(this, tips, title, action);
}

void CFormViewEx::StartTipGuide(BOOL tour)
{
    HideMainToolbarTip();
    if (!m_pTipGuide)
        m_pTipGuide = std::make_unique<CTipGuide>();
    CTipGuide* guide = m_pTipGuide.get();
    // A guide that is already running is left alone, so a second request neither restarts the tour
    // nor changes the mode.
    if (guide->IsActive())
        return;
    guide->SetActive(TRUE);
    // The tip table is built on first use, through the hook that derived views override.
    if (!guide->GetTipList())
        SetupTipGuide();
    if (!tour) {
        guide->RunPickMode();
        return;
    }
    // The tour's state is reset before the first ShowNextTip, so nothing from an earlier run
    // carries over.
    guide->SetIntroPending(TRUE);
    guide->SetCurrentTip(0);
    guide->SetPicked(FALSE);
    guide->SetPointerPos(CPoint(0, 0));
    guide->ShowNextTip();
}

LRESULT CFormViewEx::OnShowTip(WPARAM wParam, LPARAM lParam)
{
    if (m_pTipGuide) {
        // The position comes as two whole values, x in wParam and y in lParam, not packed into
        // lParam as in mouse messages.
        m_pTipGuide->SetPointerPos(CPoint(static_cast<int>(wParam), static_cast<int>(lParam)));
        m_pTipGuide->ShowNextTip();
    }
    return 0;
}

LRESULT CFormViewEx::OnRestartTipGuide(WPARAM, LPARAM)
{
    if (m_pTipGuide && !m_pTipGuide->IsActive()) {
        // With the list dropped, StartTipGuide has SetupTipGuide build it afresh instead of using
        // the old one.
        m_pTipGuide->DropTipList();
        StartTipGuide(TRUE);
    }
    return 0;
}

void CFormViewEx::SuspendTipGuide()
{
    if (!m_pTipGuide || !m_pTipGuide->IsBalloonShown())
        return;
    // Set only when a balloon was really showing, so that ResumeTipGuide does not bring up one
    // that was not there.
    m_bTipGuideSuspended = TRUE;
    m_pTipGuide->HideTip();
    // Repaints what the balloon covered at once, before the caller moves the controls.
    UpdateWindow();
}

void CFormViewEx::ResumeTipGuide()
{
    if (!m_bTipGuideSuspended)
        return;
    m_bTipGuideSuspended = FALSE;
    // A current tip of -1 means that there is none to show again.
    if (m_pTipGuide && m_pTipGuide->GetCurrentTip() != -1)
        m_pTipGuide->ShowNextTip();
}

void CFormViewEx::RebuildTipList()
{
    // SetTipList empties the stored rectangles, which no longer fit once the controls have moved.
    // A guide without a list is left to build it on first use.
    if (m_pTipGuide && m_pTipGuide->GetTipList())
        SetupTipGuide();
}

// Help.

LRESULT CFormViewEx::OnCommandHelp(WPARAM, LPARAM lParam)
{
    DWORD_PTR context = static_cast<DWORD_PTR>(lParam);
    // A context of 0 stands for the screen itself: template 130 (0x82) gives 0x20082.
    if (context == 0)
        context = m_nTemplateId + kHelpContextBase;
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(context, HELP_CONTEXT);
    return TRUE;
}

// Gives the same number that OnCommandHelp falls back on, so both ways of asking lead to the same
// topic.
LRESULT CFormViewEx::OnHelpHitTest(WPARAM, LPARAM) { return static_cast<LRESULT>(m_nTemplateId + kHelpContextBase); }

// Demonstration data.

BOOL CFormViewEx::LoadInitData(int archiveMode, const char* fileName)
{
    CFile file;
    if (!OpenInitDataFile(file, fileName))
        return FALSE;
    CArchive ar(&file, archiveMode == CArchive::load ? CArchive::load : CArchive::store, 4096);
    SerializeInitData(ar);
    ar.Flush();
    // The archive buffers for the file, so it has to be closed first.
    ar.Close();
    file.Close();
    return TRUE;
}

BOOL CFormViewEx::OpenInitDataFile(CFile& file, const char* fileName)
{
    const CString path(GetSystemPath(fileName));
    CFileException error;
    if (file.Open(path, CFile::modeRead | CFile::shareExclusive, &error))
        return TRUE;
    // Only a file that does not exist gets the first message; one that another program holds open
    // fails the exclusive open and gets the second.
    AfxMessageBox(error.m_cause == CFileException::fileNotFound ? kMsgDemoMissing : kMsgDemoOpenFailed);
    return FALSE;
}

// Window messages.

LRESULT CFormViewEx::OnRealizePalette(WPARAM wParam, LPARAM)
{
    if (!m_pPalette)
        return 0;
    CWnd* main = AfxGetMainWnd();
    CClientDC dc(main ? main : this);
    // The view named in wParam realizes in the foreground and gets its colours first; the others
    // have to make do with what is left.
    const BOOL background = static_cast<HWND>(wParam) != m_hWnd;
    CPalette* oldPalette = dc.SelectPalette(m_pPalette, background);
    const UINT changed = dc.RealizePalette();
    // A background view repaints even when no entry changed for it, since another palette may have
    // altered the system colours its pixels were drawn with.
    if (changed != 0 || background)
        Invalidate();
    if (oldPalette)
        dc.SelectPalette(oldPalette, FALSE);
    return 0;
}

void CFormViewEx::OnSize(UINT nType, int cx, int cy)
{
    // A frame that is being destroyed still sends sizes; the layout and tip work is skipped then.
    if (CSerialFrame* frame = SerialFrameOf(GetParentFrame()); frame && frame->IsDestroying())
        return;
    // The order matters: the balloon goes before the controls move, and the tip list is rebuilt
    // from their new places before the balloon returns.
    SuspendTipGuide();
    CFormView::OnSize(nType, cx, cy);
    CenterForm();
    UpdateWindow();
    RebuildTipList();
    ResumeTipGuide();
}

HBRUSH CFormViewEx::OnCtlColor(CDC* pDC, CWnd*, UINT)
{
    // Text is drawn on the DC's background colour, so it has to match the brush returned below;
    // otherwise labels would stand in boxes of another colour.
    if (pDC)
        pDC->SetBkColor(g_StockColors[SC_GRAY]);
    return GetStockBrushes().GetBrushHandle(SC_GRAY);
}
