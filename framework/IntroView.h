#pragma once
// CIntroView: the introduction screen every component opens on. A fixed
// form (anchor control 968 at its top-left corner) with a block of RTF
// text over the placeholder control 999, and, in the subclasses, titles in
// rich text and pictures of the exercise. A body text that does not fit
// its placeholder gets a scroll bar and sets the text-overflow flag, which
// is reported once as an error of the screen. A framed picture (a 3-D
// panel drawn round it, a caption above) answers a click with a notice that
// it is only a picture.
#include <memory>
#include <vector>

#include "framework/FormViewEx.h"
#include "framework/RichTextCtrl.h"
#include "platform/base/Rect.h"
#include "resources/FrameworkIds.h"

class CDibStatic;

class CIntroView : public CFormViewEx {
    DECLARE_DYNCREATE(CIntroView)
public:
    // The anchor control of every introduction dialog.
    static constexpr UINT kAnchorId = IDC_INTRO_ANCHOR;
    // Shown when the body text needs a scroll bar.
    static const char* const kOverflowMessage;
    // Shown when the user clicks a framed picture.
    static const char* const kPictureNotice;

    // Template 0 and no text: only for creation by name.
    CIntroView();
    // text: the RTF file name (of the system folder) when textIsFile, else
    // the RTF text itself; not owned.
    CIntroView(UINT templateId, const char* text, BOOL textIsFile);
    ~CIntroView() override;

    void DoDataExchange(CDataExchange* pDX) override;
    // The form view's update, then the body text over placeholder 999 at
    // the bottom of the z-order, the anchor hidden and focused, and the
    // overflow check (with its message).
    void OnInitialUpdate() override;

    // Bevel 5 on the panel, the panel 5 pixels outside the picture on every
    // side and shown, the caption directly above the panel and as wide;
    // remembers the picture and its rectangle.
    void FramePicture(CWnd* picture, CWnd* panel, CWnd* caption);

    const char* GetRtfFileName() const { return m_pszRtfFile; }
    const char* GetRtfText() const { return m_pszRtfText; }
    BOOL IsTextOverflow() const { return m_bTextOverflow; }
    CWnd* GetFramedPicture() const { return m_pFramedPicture; }
    const CRect& GetFramedPictureRect() const { return m_rcFramedPicture; }
    CRichTextCtrl& GetBodyText() { return m_bodyText; }

    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnContentChanged(WPARAM wParam, LPARAM lParam);

protected:
    // A click on the framed picture shows the notice; then the base.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Loads the bitmap (kept until the view goes) and gives it to the
    // picture control, which takes its size. Null when either is missing;
    // the control then stays empty.
    CDibStatic* ShowPicture(UINT controlId, UINT bitmapId);
    // A rich text on colour 4 over the control. overControl: a plain
    // control on the control's rectangle (the control hidden); otherwise
    // an introduction control in the control's place. Null when the
    // control is missing.
    CRichTextCtrl* ShowTitle(UINT controlId, const char* rtfText, BOOL overControl);

    DECLARE_MESSAGE_MAP()

private:
    // Reads the framed picture's rectangle in client coordinates.
    void UpdateFramedPictureRect();

    const char* m_pszRtfFile = nullptr;
    const char* m_pszRtfText = nullptr;
    BOOL m_bTextOverflow = FALSE;
    CWnd* m_pFramedPicture = nullptr;
    CRect m_rcFramedPicture;
    CRichTextCtrl m_bodyText;
    std::vector<std::unique_ptr<CDIB>> m_pictures;
    std::vector<std::unique_ptr<CDibStatic>> m_pictureCtrls;
    std::vector<std::unique_ptr<CRichTextCtrl>> m_titles;
};
