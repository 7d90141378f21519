#pragma once
// CFormViewEx: the base of every screen of the program, a form view built
// from a dialog template and shown in a component frame (CSerialFrame).
// What all screens share:
// - centring: the form stays in the middle of the frame's client area,
//   measured from an anchor control at the form's top-left corner (anchor
//   -1: the form never moves);
// - flicker-free 8-bit pictures: an off-screen 8-bit buffer (a DIB section
//   of the size of the screen's first picture), a view palette made from
//   that picture, an optional background, sprites on top of it, and a list
//   of dirty rectangles that are composed and copied to the screen together;
// - sprite dragging for the screens with sprites;
// - the screen's tip guide;
// - help contexts (the dialog ID + 0x20000);
// - demonstration data read from a file of the system folder;
// - grey control backgrounds.
//
// Every picture drawn through the buffer has 8 bits per pixel, is no larger
// than the buffer and has first been mapped to the view palette.
#include <deque>
#include <memory>

#include "framework/ClickThroughStatic.h"
#include "framework/DIB.h"
#include "framework/DIBPalette.h"
#include "framework/TipGuide.h"
#include "platform/base/Point.h"
#include "platform/base/Rect.h"
#include "platform/base/Size.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Rgn.h"
#include "platform/ui/frames/FormView.h"

class CArchive;
class CDC;
class CFile;
class CSprite;
class CSpriteZList;

class CFormViewEx : public CFormView {
    DECLARE_DYNCREATE(CFormViewEx)
public:
    // Help contexts of screens: the dialog ID plus this.
    static constexpr DWORD kHelpContextBase = 0x20000;
    // Control ID of the picture control that CreatePictureArea makes.
    static constexpr UINT kPictureControlId = 0xFFFF;

    // Template 0 and no anchor: only for creation by name.
    CFormViewEx();
    // anchorId: the control that marks the form's top-left corner; -1 (as
    // UINT) for a form that is never centred.
    CFormViewEx(UINT templateId, UINT anchorId);
    ~CFormViewEx() override;

    // Base exchange only; every derived view calls it first.
    void DoDataExchange(CDataExchange* pDX) override;
    // Creates the tip guide, runs the base's initial update and tells the
    // frame that this view is shown (CSerialFrame::OnViewChanged). Every
    // derived view calls it first.
    void OnInitialUpdate() override;
    // On activation: the same view again makes every screen realize its
    // palette (WM_PALETTECHANGED to the main window); another view tells
    // the frame (CSerialFrame::OnViewChanged).
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // Tells a component frame that this view is shown; applies a pending
    // window placement (the frame keeps its normal rectangle and is hidden
    // until the launcher shows it).
    void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd) override;
    // The view base's update: invalidates the view.
    void OnUpdate(IDocumentView* sender, LPARAM hint, CObject* hintObject) override;
    // Copies the buffer into the client area, its corner at the client
    // area's whatever the scroll position; nothing when the no-draw flag is
    // set or a picture control shows the buffer (it paints itself).
    void OnDraw(CDC* pDC) override;

    // The view's own operations.
    // The help context base of the screen: -1 here; every concrete view
    // answers its dialog ID.
    virtual int GetHelpID();
    // Reads the view's demonstration data; the base reads nothing.
    virtual void SerializeInitData(CArchive& ar);
    // Measures the template in pixels into the form size; TRUE.
    virtual BOOL GetTemplateSize();
    // Fills the view's tip table and hands it over with SetTipList; the
    // base has no tips.
    virtual void SetupTipGuide();

    // Flags.
    void SetPendingPlacement(BOOL pending) { m_bPendingPlacement = pending; }
    BOOL IsPendingPlacement() const { return m_bPendingPlacement; }
    void SetNoDraw(BOOL noDraw) { m_bNoDraw = noDraw; }
    BOOL IsNoDraw() const { return m_bNoDraw; }
    BOOL IsFirstUpdate() const { return m_bFirstUpdate; }
    void SetFirstUpdate(BOOL first) { m_bFirstUpdate = first; }
    // Set by the views that work with their frame's combo boxes on the main
    // toolbar; the frame enables those controls while such a view is active.
    BOOL HasFrameToolbarControls() const { return m_bFrameToolbarControls; }
    void SetFrameToolbarControls(BOOL has) { m_bFrameToolbarControls = has; }
    UINT GetTemplateId() const { return m_nTemplateId; }
    UINT GetAnchorId() const { return m_nAnchorId; }
    CSize GetFormSize() const { return m_formSize; }
    void SetFormSize(CSize size) { m_formSize = size; }
    int GetScreenBitsPerPixel() const { return m_nScreenBits; }

    // Screen set-up.
    // Keeps the form centred in the frame's client area (see the .cpp).
    void CenterForm();
    // Moves every child window by (dx, dy), keeping sizes and z-order;
    // nothing when both are 0.
    void MoveChildWindows(int dx, int dy);
    // For screens that show one big picture: a picture control over the
    // background at (4, 32), the frame item itemId around it at (0, 28),
    // the form and scroll sizes made to fit.
    void CreatePictureArea(UINT itemId);

    // Pictures and drawing.
    // Loads the bitmap resource as the background and prepares the buffer
    // from it; FALSE (after a message) when it cannot be had.
    BOOL LoadBackground(UINT bitmapId);
    // Loads a bitmap resource mapped to the view palette, making the buffer
    // and palette from it when the view has no buffer yet. The caller owns
    // the result; null (after a message) on failure.
    CDIB* LoadDIB(UINT bitmapId);
    // Takes the picture (owned) as the background instead of the old one,
    // which is deleted, and prepares the buffer from it.
    BOOL SetBackground(CDIB* picture);
    // Makes buffer and palette from the picture, maps it, composes the
    // buffer and copies it to the screen.
    BOOL PrepareBackground(CDIB* picture);
    // The buffer and the view palette from the picture's header and colour
    // table (run for a view's first picture).
    BOOL CreateBuffer(CDIB* picture);

    CDIB* GetBackgroundDIB() const { return m_pBackground; }
    // The background's rectangle; rect is left as it was without one.
    void GetBackgroundRect(CRect* rect) const;
    CDIBPalette* GetViewPalette() const { return m_pPalette; }
    CDIB* GetBuffer() const { return m_pBuffer; }
    CSpriteZList* GetSpriteList() const { return m_pSpriteList; }
    // The scene's sprites (not owned); null: none.
    void SetSpriteList(CSpriteZList* list) { m_pSpriteList = list; }
    // The window the buffer is copied into: the picture control, or null
    // for the view itself.
    CWnd* GetPictureWnd() const { return m_pPictureWnd; }

    // Maps the picture to the view palette when there is one; with
    // recompose, composes the whole buffer again.
    void MapDIBToPalette(CDIB* picture, BOOL recompose);
    // Copies the picture's rectangle, cut to clip when given, opaquely
    // into the buffer's top-left corner.
    void DrawDIBToBuffer(CDIB* picture, const RECT* clip);
    // Selects the view palette into dc in the foreground and realizes it;
    // FALSE without a palette.
    BOOL SelectViewPalette(CDC* dc);

    // The dirty list: rect is merged into the newest rectangle (the head)
    // when they overlap, else added at the head.
    void AddDirtyRect(const CRect& rect);
    void ClearDirtyRects();
    int GetDirtyRectCount() const { return static_cast<int>(m_dirtyRects.size()); }
    // Index 0 is the head (the newest).
    CRect GetDirtyRect(int index) const { return m_dirtyRects[static_cast<std::size_t>(index)]; }
    // The background (cut to clip), then the sprites from tail to head.
    void ComposeBuffer(const RECT* clip);
    // Composes every dirty rectangle, then copies each to the screen and
    // empties the list. wholeBackground: the background's rectangle
    // replaces the list first.
    void RenderDirtyRects(CRgn* mask, BOOL wholeBackground);
    // Copies the buffer to the screen: rect (client coordinates; null for
    // the client area) through dc (null: the picture window's or the
    // view's), with the buffer read at rect's corner plus offset, or at
    // source when given.
    void BlitBuffer(const RECT* rect = nullptr, CRgn* mask = nullptr, CDC* dc = nullptr, CPoint offset = CPoint(0, 0),
                    const POINT* source = nullptr);
    // Copies (w, h) from (sx, sy) of the buffer to (dx, dy) of dc, the
    // colour table refreshed from the view palette first. With a mask, the
    // buffer is shaded with the checkerboard outside the mask (BlitMasked).
    void BlitBufferRect(CDC* dc, int sx, int sy, int dx, int dy, int w, int h, CRgn* mask);
    // Keeps the buffer's pixels of (x, y, w, h) inside the region (buffer
    // coordinates) and shades them with brush 25 outside it. memDC holds
    // the DIB section. FALSE when no memory DC can be made.
    BOOL BlitMasked(CDC* memDC, CRgn* mask, int x, int y, int w, int h);

    // Sprite dragging.
    // From this view's client coordinates into other's.
    void MapPointToWindow(POINT* point, CWnd* other);
    // Captures the mouse for the drag of sprite grabbed at (x, y); confine:
    // the cursor stays within that window's screen rectangle grown by 15.
    void BeginSpriteDrag(CSprite* sprite, int x, int y, CWnd* confine);
    // Moves the dragged sprite by the mouse, kept inside the background,
    // and draws what changed.
    void DragSpriteTo(int x, int y);
    // Ends the drag; with drop the sprite goes to (x, y) minus the grab
    // offset, without clamping.
    void EndSpriteDrag(int x, int y, BOOL drop);
    // (x, y) kept inside the background: a negative x or y becomes 1, a
    // right or bottom beyond the background's puts the sprite 1 pixel
    // inside that edge.
    CPoint ClampSpritePos(int x, int y, int right, int bottom, CSprite* sprite);
    BOOL IsDragging() const { return m_bDragging; }
    CSprite* GetDragSprite() const { return m_pDragSprite; }
    CPoint GetGrabOffset() const { return m_ptGrabOffset; }

    // Tips.
    // Empties the rectangles of every entry up to the end entry, then gives
    // the guide the table, this view, the title and the action phrase.
    void SetTipList(TipEntry* tips, const char* title, const char* action);
    // tour FALSE: pick mode; TRUE: the tour from the introduction.
    void StartTipGuide(BOOL tour);
    // Hides a shown balloon for a resize; ResumeTipGuide shows it again.
    void SuspendTipGuide();
    void ResumeTipGuide();
    BOOL IsTipGuideSuspended() const { return m_bTipGuideSuspended; }
    // Builds the tip list again when the guide holds one.
    void RebuildTipList();
    CTipGuide* GetTipGuide() const { return m_pTipGuide.get(); }

    // Demonstration data.
    // Reads the file of the system folder through SerializeInitData;
    // FALSE (after a message) when it cannot be opened.
    BOOL LoadInitData(int archiveMode, const char* fileName);
    // Read-only, exclusive sharing; FALSE after a message when the file is
    // missing or cannot be opened.
    BOOL OpenInitDataFile(CFile& file, const char* fileName);

    // Message handlers.
    LRESULT OnRealizePalette(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowTip(WPARAM wParam, LPARAM lParam);
    LRESULT OnRestartTipGuide(WPARAM wParam, LPARAM lParam);
    LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    // Every control's colours: background GRAY, brush 2 of the shared
    // brushes.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

protected:
    DECLARE_MESSAGE_MAP()

    // The picture control of CreatePictureArea: a bitmap static that shows
    // the buffer whenever it paints. Its left presses go on to the view
    // (in the view's coordinates), which works the picture with the mouse.
    class CPictureCtrl : public CClickThroughStatic {
    public:
        explicit CPictureCtrl(CFormViewEx* view) : m_pView(view) {}

    protected:
        void OnPaint();
        DECLARE_MESSAGE_MAP()

    private:
        CFormViewEx* m_pView;
    };

    BOOL m_bPendingPlacement = FALSE;
    std::unique_ptr<CTipGuide> m_pTipGuide;
    BOOL m_bTipGuideSuspended = FALSE;
    int m_nScreenBits = 32;
    BOOL m_bNoDraw = FALSE;
    UINT m_nAnchorId;
    CSize m_formSize;
    UINT m_nTemplateId;
    BOOL m_bFirstUpdate = TRUE;
    BOOL m_bFrameToolbarControls = FALSE;
    CPictureCtrl m_pictureCtrl{this};
    CRgn m_maskRgn;
    CWnd* m_pPictureWnd = nullptr;
    CSprite* m_pDragSprite = nullptr;
    BOOL m_bDragging = FALSE;
    CPoint m_ptGrabOffset;
    CDIB* m_pBuffer = nullptr;
    CDIBPalette* m_pPalette = nullptr;
    CDIB* m_pBackground = nullptr;
    CBitmap m_dibSection;
    BITMAPINFO* m_pHeaderBlock = nullptr;
    std::deque<CRect> m_dirtyRects;   // front: the head
    CSpriteZList* m_pSpriteList = nullptr;
};

// Measures the dialog template in pixels; TRUE.
BOOL MeasureDialogTemplate(UINT templateId, CSize* size);
