#pragma once
// CFileDialog: the dialog in which the user picks a file to open (or names
// one to save), modal over the program's windows. The filter is given as
// pairs "description|patterns|" ending in a further '|' ("Text files
// (*.TXT)|*.TXT|All files (*.*)|*.*||"); patterns are separated by ';' and
// match without regard to case. DoModal answers IDOK with the chosen path
// in GetPathName, or IDCANCEL; a dialog that the program's end closes
// answers IDCANCEL.
//
// Tests answer the dialog instead of a person: while an answer hook is
// installed, DoModal shows nothing and returns what the hook returns; the
// hook may set the path.
#include <functional>
#include <utility>
#include <vector>

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CWnd;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;   // no read-only check box
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;   // only an existing file can be picked

class CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, const char* defaultExt = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr);

    int DoModal();

    CString GetPathName() const { return m_strPath; }
    void SetPathName(const char* path) { m_strPath = path ? path : ""; }
    BOOL IsOpenDialog() const { return m_bOpen; }
    DWORD GetFlags() const { return m_dwFlags; }
    // The filter's pairs (description, patterns) in order.
    const std::vector<std::pair<CString, CString>>& GetFilters() const { return m_filters; }

    using AnswerHook = std::function<int(CFileDialog&)>;
    // An empty hook shows the dialogs again.
    static void SetAnswerHook(AnswerHook hook);

private:
    BOOL m_bOpen;
    CString m_strDefaultExt;
    CString m_strPath;
    DWORD m_dwFlags;
    std::vector<std::pair<CString, CString>> m_filters;
    CWnd* m_pParent;
};
