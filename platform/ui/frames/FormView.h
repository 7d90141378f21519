#pragma once
// CFormView: a scroll view whose contents are the controls of a dialog
// template. When its window is made, every item of the template becomes a
// child control (CreateDialogControls, with the template's font) and the
// scroll sizes become the template's size in pixels. OnInitialUpdate runs
// UpdateData(FALSE), so DoDataExchange fills the controls from the view's
// members; UpdateData(TRUE) reads them back.
#include "platform/ui/draw/Font.h"
#include "platform/ui/frames/ScrollView.h"

class CDataExchange;

class CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT nIDTemplate);
    ~CFormView() override;

    UINT GetTemplateId() const { return m_nIDTemplate; }

    // Moves data between the controls and the members through
    // DoDataExchange: bSaveAndValidate TRUE reads the controls. FALSE when
    // the exchange failed.
    virtual BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    void OnInitialUpdate() override;

protected:
    // The exchange of the form's members with its controls; the base
    // exchanges nothing.
    virtual void DoDataExchange(CDataExchange* pDX);

    int OnCreate(LPCREATESTRUCT cs);
    DECLARE_MESSAGE_MAP()

    UINT m_nIDTemplate;

private:
    CFont m_font;   // the template's font, for the controls
};
