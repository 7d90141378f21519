/*
 * Builds a form screen from an RTF body, titles and pictures, and answers commands from a framed
 * picture with a notice. The constructor only records the text; OnInitialUpdate creates the body
 * control and tests it for overflow. ShowPicture and ShowTitle keep the objects they make in the
 * view's vectors and return borrowed pointers. The framed picture is borrowed too, so its window
 * handle is tested before each later use.
 */
#include "framework/IntroView.h"

#include "framework/DibStatic.h"
#include "framework/RichIntroCtrl.h"
#include "framework/SerialFrame.h"
#include "framework/StockBrushes.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/draw/Dc.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CIntroView, CFormViewEx)

BEGIN_MESSAGE_MAP(CIntroView, CFormViewEx)
    ON_WM_CTLCOLOR()
    ON_WM_SIZE()
    ON_MESSAGE(WM_CONTENT_CHANGED, OnContentChanged)
END_MESSAGE_MAP()

const char* const CIntroView::kOverflowMessage = "Please notify Quorvane of introduction screen error #402";
const char* const CIntroView::kPictureNotice =
    "This is only a picture of the test, which you will\nfind on the next screen.\n\n"
    "Click the \"Next\" toolbar button to start the test.";

namespace {

// How far the frame panel reaches outside its picture, and its bevel.
constexpr int kFrameMargin = 5;
constexpr short kFrameBevel = 5;

}   // namespace

CIntroView::CIntroView() : CIntroView(0, nullptr, FALSE) {}

CIntroView::CIntroView(UINT templateId, const char* text, BOOL textIsFile) : CFormViewEx(templateId, kAnchorId)
{
    // At most one of the two pointers is set. The default constructor passes a null text, which
    // leaves both null.
    if (textIsFile)
        m_pszRtfFile = text;
    else
        m_pszRtfText = text;
}

CIntroView::~CIntroView() = default;

void CIntroView::DoDataExchange(CDataExchange* pDX) { CFormViewEx::DoDataExchange(pDX); }

void CIntroView::OnInitialUpdate()
{
    CFormViewEx::OnInitialUpdate();

    m_bodyText.CreateFromPlaceholder(this, m_pszRtfText, SC_OFFWHITE, this, m_pszRtfFile, 0);
    if (m_bodyText.GetSafeHwnd()) {
        // The flags make the zero position and size ignored, so only the z-order changes and the
        // text lies beneath the form's other controls.
        m_bodyText.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        m_bodyText.ShowWindow(SW_SHOW);
    }

    if (CWnd* anchor = GetDlgItem(kAnchorId)) {
        anchor->ShowWindow(SW_HIDE);
        anchor->SetFocus();
    }

    // The control keeps WS_VSCROLL in its style and shows the bar only
    // when the text is taller than its client area.
    m_bTextOverflow = m_bodyText.GetSafeHwnd() && m_bodyText.IsVScrollBarShown();
    if (m_bTextOverflow)
        AfxMessageBox(kOverflowMessage);
}

void CIntroView::FramePicture(CWnd* picture, CWnd* panel, CWnd* caption)
{
    if (!picture || !panel)
        return;
    if (auto* spn = dynamic_cast<CSSPNCtrl*>(panel))
        spn->SetShortProperty(SSPN_DISPID_BEVELWIDTH, kFrameBevel);

    CRect pictureRect;
    picture->GetWindowRect(&pictureRect);
    // The panel and caption are placed in client coordinates, so the screen rectangle is converted
    // first. A picture at 100,80 to 300,200 gives a panel at 95,75 to 305,205, and a caption 20
    // high then starts at 95,55 and is 210 wide.
    ScreenToClient(&pictureRect);
    CRect panelRect = pictureRect;
    panelRect.InflateRect(kFrameMargin, kFrameMargin);
    panel->SetWindowPos(nullptr, panelRect.left, panelRect.top, panelRect.Width(), panelRect.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);

    if (caption) {
        CRect captionRect;
        caption->GetWindowRect(&captionRect);
        const int height = captionRect.Height();
        caption->SetWindowPos(nullptr, panelRect.left, panelRect.top - height, panelRect.Width(), height,
                              SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // A call without a picture or panel returns before this, so an earlier framed picture stays
    // remembered.
    m_pFramedPicture = picture;
    UpdateFramedPictureRect();
}

void CIntroView::UpdateFramedPictureRect()
{
    // A size message can come before any picture is framed; the stored rectangle then stays as it
    // was.
    if (!m_pFramedPicture || !m_pFramedPicture->GetSafeHwnd())
        return;
    CRect rect;
    m_pFramedPicture->GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_rcFramedPicture = rect;
}

HBRUSH CIntroView::OnCtlColor(CDC* pDC, CWnd*, UINT)
{
    // The text background and the returned brush use the same colour, so text does not stand out
    // in a differently coloured box. The control and its type are ignored, which gives them all
    // one background.
    if (pDC)
        pDC->SetBkColor(g_StockColors[SC_OFFWHITE]);
    return GetStockBrushes().GetBrushHandle(SC_OFFWHITE);
}

void CIntroView::OnSize(UINT nType, int cx, int cy)
{
    CFormViewEx::OnSize(nType, cx, cy);
    // Read after the base has handled the size, so that any move of the controls it makes is
    // included.
    UpdateFramedPictureRect();
}

LRESULT CIntroView::OnContentChanged(WPARAM, LPARAM) { return 0; }

BOOL CIntroView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_pFramedPicture && m_pFramedPicture->GetSafeHwnd() &&
        LOWORD(wParam) == static_cast<WORD>(m_pFramedPicture->GetDlgCtrlID())) {
        if (auto* frame = dynamic_cast<CSerialFrame*>(GetParentFrame()))
            frame->FrameMessageBox(kPictureNotice, MB_OK);
        else
            AfxMessageBox(kPictureNotice, MB_OK);
    }
    // The notice does not consume the command; the base receives it in either case.
    return CFormViewEx::OnCommand(wParam, lParam);
}

CDibStatic* CIntroView::ShowPicture(UINT controlId, UINT bitmapId)
{
    CWnd* control = GetDlgItem(controlId);
    if (!control)
        return nullptr;
    auto pictureCtrl = std::make_unique<CDibStatic>();
    if (!pictureCtrl->SubclassDlgItem(controlId, this))
        return nullptr;
    // Taken before the move empties pictureCtrl. The pointer stays valid when the vector grows,
    // because only the unique_ptrs move, not the controls.
    CDibStatic* result = pictureCtrl.get();
    m_pictureCtrls.push_back(std::move(pictureCtrl));

    std::unique_ptr<CDIB> picture(LoadDIB(bitmapId));
    // When the bitmap does not load, the subclassed control is still returned, with no picture
    // set.
    if (picture) {
        result->SetDib(picture.get(), this);
        // Members are destroyed in reverse order of declaration, so the controls go before the
        // bitmaps they were given.
        m_pictures.push_back(std::move(picture));
    }
    return result;
}

CRichTextCtrl* CIntroView::ShowTitle(UINT controlId, const char* rtfText, BOOL overControl)
{
    CWnd* control = GetDlgItem(controlId);
    if (!control)
        return nullptr;
    if (overControl) {
        auto title = std::make_unique<CRichTextCtrl>();
        CRect rect;
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
        control->ShowWindow(SW_HIDE);
        if (!title->Create(rect, this, 0))
            return nullptr;
        title->SetRtfText(rtfText, SC_OFFWHITE);
        m_titles.push_back(std::move(title));
    } else {
        auto title = std::make_unique<CRichIntroCtrl>();
        if (!title->CreateInPlace(this, control, rtfText, 0))
            return nullptr;
        m_titles.push_back(std::move(title));
    }
    // Each failing path has returned by now, so the last element is the title just added.
    return m_titles.back().get();
}
