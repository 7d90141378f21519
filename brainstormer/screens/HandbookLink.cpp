/*
 * Builds a small frameset page around a career's handbook address, opens it in the browser, and
 * lets the user change the base address. OpenHandbookPage joins the run's base address with the
 * career's path from the table and writes the page before the browser is started.
 * ChangeOOHUrlSetting reads the stored address, has ChangeOOHUrl ask the user, then updates both
 * the settings and the run's copy, which the next page uses.
 */
#include "brainstormer/screens/HandbookLink.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/AppPaths.h"
#include "app/HandbookBaseUrl.h"
#include "app/RegistryHelpers.h"
#include "brainstormer/CareerTable.h"
#include "brainstormer/screens/OOHUrlDlg.h"
#include "framework/BrowserServices.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/desktop/Cursor.h"

namespace {

// The two %s stand side by side in one src value: the base address and the career path are joined
// with nothing between them, so any slash must come from one of them.
constexpr const char kFrameTemplate[] =
    "<html>\r\n<head>\r\n<title>Vocatrix Internet Link</title>\r\n</head>\r\n<frameset rows=\"67,*\">\r\n"
    "<frame name=\"header\" scrolling=\"no\" noresize target=\"main\" src=\"FrameTop.html\">\r\n"
    "<frame name=\"main\" scrolling=\"auto\" src=\"%s%s\">\r\n<noframes>\r\n<body>\r\n"
    "<p>This page uses frames, but your browser doesn't support them.</p>\r\n</body>\r\n</noframes>\r\n"
    "</frameset>\r\n</html>\r\n";

constexpr const char kWriteFailed[] = "Unable to write the html file:\n%s\nMake sure this file is not read-only.";

constexpr const char kInstructedQuestion[] = "Were you instructed to make this change by Quorvane?";
constexpr const char kOwnRiskQuestion[] =
    "Since changing this URL can cause parts of Vocatrix\rto stop working, changes should only be made by\r"
    "instruction from Quorvane.\r\rDo you want to make this change at your own risk?";

// The settings' section and values of the link.
constexpr const char kSection[] = "Installation";
constexpr const char kUrlValue[] = "Url_OOH";
constexpr const char kDisableValue[] = "DisableOOH";
// Room for the longest value the start-up reads and its zero.
constexpr int kValueBufferSize = COOHUrlDlg::kMaxUrlLength + 1;

// Text for a double-quoted attribute value: the characters that could end
// the value or start markup become character references; every other byte
// stays as it is.
std::string EscapeAttribute(const char* text)
{
    std::string out;
    // Goes through the input once, so the ampersand of a reference just added is not escaped
    // again. A null text gives an empty string.
    for (const char* p = text ? text : ""; *p; ++p) {
        switch (*p) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += *p; break;
        }
    }
    return out;
}

// Returns FALSE in every case, so that a caller can report the failure and return it in one
// statement.
BOOL ReportWriteFailure(const char* filePath)
{
    const std::string path(filePath ? filePath : "");
    // The size of kWriteFailed counts its closing zero and the two characters of %s, so the
    // message with the path in it fits whole.
    std::vector<char> text(sizeof kWriteFailed + path.size());
    std::snprintf(text.data(), text.size(), kWriteFailed, path.c_str());
    AfxMessageBox(text.data(), MB_OK);
    return FALSE;
}

}   // namespace

BOOL WriteInternetFrameFile(const char* baseUrl, const char* careerPath, const char* filePath)
{
    CFile file;
    if (!file.Open(filePath, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive))
        return ReportWriteFailure(filePath);
    const std::string base = EscapeAttribute(baseUrl);
    const std::string path = EscapeAttribute(careerPath);
    // The template's size already includes the closing zero and both %s; with the two escaped
    // texts and 20 spare bytes nothing is cut off, and length is the full number of bytes to
    // write.
    std::vector<char> page(sizeof kFrameTemplate + base.size() + path.size() + 20);
    const int length = std::snprintf(page.data(), page.size(), kFrameTemplate, base.c_str(), path.c_str());
    try {
        file.Write(page.data(), static_cast<UINT>(length));
        // Flushing and closing inside the try lets a failure that shows up this late be reported
        // like a failed write.
        file.Flush();
        file.Close();
    } catch (const CFileException&) {
        // Abort closes the file without throwing, unlike Close, so the handler itself cannot fail
        // here. The file may be left incomplete.
        file.Abort();
        return ReportWriteFailure(filePath);
    }
    return TRUE;
}

BOOL OpenHandbookPage(const CareerTable& table, int career)
{
    const char* careerPath = table.GetOohPath(career);
    if (!careerPath)
        return FALSE;
    BeginWaitCursor();
    // The path functions share one buffer: keep a copy.
    const CString pagePath(GetSystemPath(VX_HANDBOOK_FRAME_PAGE));
    const BOOL written = WriteInternetFrameFile(GetOohBaseUrl(), careerPath, pagePath);
    // The page is complete and closed by now; it was open for exclusive use while being written,
    // and the browser could not have read it then.
    if (written)
        OpenLocalPage(VX_HANDBOOK_FRAME_PAGE, CWnd::GetSafeHwnd(AfxGetMainWnd()));
    EndWaitCursor();
    return written;
}

BOOL ChangeOOHUrl(CString& url)
{
    COOHUrlDlg dlg(url, nullptr);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    if (dlg.GetEnteredUrl() == url)
        return FALSE;
    // The second question appears just when the first is not answered Yes; Yes to either lets the
    // change through. Until then url is untouched.
    if (AfxMessageBox(kInstructedQuestion, MB_YESNO) != IDYES && AfxMessageBox(kOwnRiskQuestion, MB_YESNO) != IDYES)
        return FALSE;
    url = dlg.GetEnteredUrl();
    return TRUE;
}

// Starts from an empty address when the setting cannot be read. Both copies are changed after
// ChangeOOHUrl has agreed, so a cancelled dialog leaves them alone.
BOOL ChangeOOHUrlSetting()
{
    char buffer[kValueBufferSize] = {};
    CString url;
    if (ReadRegString(kSection, kUrlValue, buffer, sizeof buffer))
        url = buffer;
    if (!ChangeOOHUrl(url))
        return FALSE;
    // A settings file the installation keeps read-only refuses the write;
    // the run's copy changes all the same.
    WriteRegString(kSection, kUrlValue, url, TRUE);
    SetOohBaseUrl(url);
    return TRUE;
}

BOOL IsOOHDisabled()
{
    char buffer[kValueBufferSize] = {};
    // The success of the read is the answer and the text is not looked at: a value of "0" hides
    // the link just as "1" does.
    return ReadRegString(kSection, kDisableValue, buffer, sizeof buffer);
}
