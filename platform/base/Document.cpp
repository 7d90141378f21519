/*
 * Keeps a document's views, path and modified flag in step while it is created, loaded, saved and
 * closed. Loading and saving run the virtual Serialize through an archive over a CFile, and
 * failures of either end in one message box. The view list also governs lifetime: when it becomes
 * empty with auto-delete on, the document closes and deletes itself.
 */
#include "platform/base/Document.h"

#include <algorithm>

#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "platform/base/WaitCursor.h"

IMPLEMENT_DYNAMIC(CDocument, CObject)

void CDocument::SetPathName(const char* path)
{
    // Replaces any title set before: "/a/b.txt" gives "b.txt", and a path without a slash is the
    // title as it stands.
    m_strPathName = path;
    CString title(path);
    int slash = title.ReverseFind('/');
    m_strTitle = slash >= 0 ? title.Mid(slash + 1) : title;
}

// Attaching a view twice keeps one entry, so a single RemoveView detaches it.
void CDocument::AddView(IDocumentView* view)
{
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
    OnChangedViewList();
}

// An unknown view returns early, so it cannot close a document that has no views yet. Removing the
// last view may delete the document; callers must not touch it afterwards.
void CDocument::RemoveView(IDocumentView* view)
{
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    OnChangedViewList();
}

void CDocument::OnChangedViewList()
{
    if (m_views.empty() && m_bAutoDelete)
        OnCloseDocument();
}

void CDocument::UpdateAllViews(IDocumentView* sender, LPARAM hint, CObject* hintObject)
{
    // A view's update may attach or detach views; walk a copy.
    const std::vector<IDocumentView*> views = m_views;
    for (IDocumentView* view : views)
        if (view != sender)
            view->OnUpdate(sender, hint, hintObject);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(false);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* path)
{
    CFile file;
    CFileException fe;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &fe)) {
        ReportSaveLoadException(path, &fe, FALSE, "Failed to open document.");
        return FALSE;
    }
    // The old contents go only once the file is open, so a failed open leaves the document as it
    // was.
    DeleteContents();
    SetModifiedFlag(true);
    try {
        CWaitCursor wait;
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
        ar.Close();
        file.Close();
    } catch (const CException& e) {
        // The archive and the wait cursor are already destroyed here, as both belong to the try
        // block. If Close itself threw, the file is closed and Abort does nothing.
        file.Abort();
        DeleteContents();
        ReportSaveLoadException(path, &e, FALSE, "Failed to open document.");
        return FALSE;
    }
    SetModifiedFlag(false);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* path)
{
    CFile file;
    CFileException fe;
    if (!file.Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe)) {
        ReportSaveLoadException(path, &fe, TRUE, "Failed to save document.");
        return FALSE;
    }
    try {
        CWaitCursor wait;
        CArchive ar(&file, CArchive::store);
        Serialize(ar);
        ar.Close();
        // This Close puts the new file in place, so it must stay inside the try; left to the
        // destructor, a failure would be swallowed.
        file.Close();
    } catch (const CException& e) {
        file.Abort();
        ReportSaveLoadException(path, &e, TRUE, "Failed to save document.");
        return FALSE;
    }
    SetModifiedFlag(false);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // Kept aside because the member is cleared before DeleteContents, whose override may remove
    // views and so come back through OnChangedViewList. With auto-delete on, the document must
    // have been made with new.
    const bool autoDelete = m_bAutoDelete;
    m_bAutoDelete = false;   // no second close while the views go
    DeleteContents();
    if (autoDelete)
        delete this;
}

// Causes without a text for the given direction, and a null exception, fall back to the default
// prompt. A missing file, for example, has its own text when loading but not when saving.
CString CDocument::SaveLoadMessage(const char* path, const CException* e, BOOL saving, const char* defaultPrompt)
{
    const char* format = nullptr;
    if (const auto* fe = dynamic_cast<const CFileException*>(e)) {
        switch (fe->m_cause) {
        case CFileException::fileNotFound:
        case CFileException::badPath:
            if (!saving)
                format = "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.";
            break;
        case CFileException::diskFull: format = saving ? "Destination disk drive is full." : nullptr; break;
        case CFileException::accessDenied:
        case CFileException::sharingViolation:
        case CFileException::lockViolation:
            format = saving ? "Unable to write to %1, it is read-only or opened by someone else."
                            : "Unable to read from %1, it is opened by someone else.";
            break;
        case CFileException::hardIO:
        case CFileException::genericException:
            format = saving ? "An unexpected error occurred while writing %1."
                            : "An unexpected error occurred while reading %1.";
            break;
        case CFileException::endOfFile: format = saving ? nullptr : "Unexpected file format."; break;
        default: break;
        }
    } else if (const auto* ae = dynamic_cast<const CArchiveException*>(e)) {
        if (!saving && ae->m_cause != CArchiveException::none)
            format = "Unexpected file format.";
    }
    CString text(format ? format : defaultPrompt);
    // Runs on the default prompt too, so that may also contain %1.
    text.Replace("%1", path ? path : "");
    return text;
}

void CDocument::ReportSaveLoadException(const char* path, const CException* e, BOOL saving, const char* defaultPrompt)
{
    AfxMessageBox(SaveLoadMessage(path, e, saving, defaultPrompt), MB_ICONEXCLAMATION);
}
