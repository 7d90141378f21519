#pragma once
// CDibStatic: a static control that shows one picture at its natural size.
// The picture reaches the screen through its owner view's off-screen
// buffer, so it shows with the view palette's colours: on every paint the
// view copies the picture into the buffer's top-left corner and copies that
// corner into the control.
#include "platform/base/Rect.h"
#include "platform/ui/controls/Static.h"

class CDIB;
class CFormViewEx;

class CDibStatic : public CStatic {
public:
    CDibStatic();
    ~CDibStatic() override;

    // Keeps the picture and the view (neither owned). When the control's
    // size differs from the picture's, the control takes the picture's
    // size, keeping its position and z-order.
    void SetDib(CDIB* picture, CFormViewEx* owner);
    CDIB* GetDib() const { return m_pDib; }
    CFormViewEx* GetOwnerView() const { return m_pOwner; }
    // The client rectangle as SetDib left it.
    const CRect& GetDibClientRect() const { return m_rcClient; }

    // Moves the control (size and z-order kept) to x = rect's right + 75,
    // rect in the parent's client coordinates, keeping its top.
    void PlaceRightOf(const RECT* rect, CWnd* parent);

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    CDIB* m_pDib = nullptr;
    CFormViewEx* m_pOwner = nullptr;
    CRect m_rcClient;
};
