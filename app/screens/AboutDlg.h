#pragma once
// CAboutDlg: the program's, the career database's and the user database's
// versions, the legal notice and the logo.
#include "platform/base/String.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/Bitmap.h"
#include "resources/FrameworkIds.h"
#include "resources/ShellIds.h"

class CAboutDlg : public CDialog {
public:
    enum : UINT { IDD = IDD_ABOUT };
    static constexpr UINT kLogoBitmap = IDI_MAINFRAME;

    // careerDbVersion: the loaded career database's version text.
    explicit CAboutDlg(const CString& careerDbVersion, CWnd* pParent = nullptr);

    // The program version as shown: "a.bcL" with a letter L for d 1-4
    // ("a" to "d", none otherwise) when c is not 0, else "a.b".
    static CString FormatProgramVersion(int a, int b, int c, int d);
    // The same from a product version text "a,b,c,d"; empty when the text
    // does not hold four numbers.
    static CString FormatProgramVersion(const char* productVersion);

protected:
    BOOL OnInitDialog() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);

    DECLARE_MESSAGE_MAP()

private:
    CString m_strCareerDbVersion;
    CBitmap m_logo;
};
