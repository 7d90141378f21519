#pragma once
// CProductSupportDlg: how to reach the maker's product support, with the
// logo.
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/Bitmap.h"
#include "resources/FrameworkIds.h"
#include "resources/ShellIds.h"

class CProductSupportDlg : public CDialog {
public:
    enum : UINT { IDD = IDD_PRODUCT_SUPPORT };
    static constexpr UINT kLogoBitmap = IDI_MAINFRAME;

    explicit CProductSupportDlg(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()

private:
    CBitmap m_logo;
};
