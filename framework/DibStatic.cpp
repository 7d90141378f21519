/*
 * Paints a picture by way of the owner view's buffer. SetDib stores both pointers and settles the
 * rectangle whose size OnPaint later copies, so picture and view must outlive the painting or be
 * reset with SetDib.
 */
#include "framework/DibStatic.h"

#include "framework/DIB.h"
#include "framework/FormViewEx.h"
#include "platform/ui/draw/PaintDC.h"

BEGIN_MESSAGE_MAP(CDibStatic, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// Pictures placed beside another control keep this gap.
constexpr int kPlaceRightGap = 75;

}   // namespace

CDibStatic::CDibStatic() = default;

CDibStatic::~CDibStatic() = default;

void CDibStatic::SetDib(CDIB* picture, CFormViewEx* owner)
{
    m_pDib = picture;
    m_pOwner = owner;
    GetClientRect(&m_rcClient);
    if (!picture)
        return;
    const int width = picture->GetWidth();
    const int height = picture->GetHeight();
    if (m_rcClient.Width() != width || m_rcClient.Height() != height) {
        m_rcClient.right = m_rcClient.left + width;
        m_rcClient.bottom = m_rcClient.top + height;
        SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CDibStatic::OnPaint()
{
    // Constructed before the early return because it validates the update region; without it
    // Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    if (!m_pDib || !m_pOwner)
        return;
    m_pOwner->DrawDIBToBuffer(m_pDib, nullptr);
    m_pOwner->BlitBufferRect(&dc, 0, 0, 0, 0, m_rcClient.Width(), m_rcClient.Height(), nullptr);
}

void CDibStatic::PlaceRightOf(const RECT* rect, CWnd* parent)
{
    if (!rect || !parent)
        return;
    CRect own;
    GetWindowRect(&own);
    // SetWindowPos places a child in its parent's client coordinates, so the screen rectangle is
    // converted first. A rect ending at 200 gives x = 275.
    parent->ScreenToClient(&own);
    SetWindowPos(nullptr, rect->right + kPlaceRightGap, own.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
