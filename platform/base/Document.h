#pragma once
// CDocument: the Qt-free base of the program's documents. It knows its file
// (path and title), whether it has unsaved changes, whether it goes away
// with its last view, and the views attached to it. Views live in the
// windowing layer and attach through IDocumentView.
#include <vector>

#include "platform/base/Exception.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"

class CArchive;
class CDocument;

class IDocumentView {
public:
    virtual ~IDocumentView() = default;
    // The document changed; sender is the view that caused it, or null.
    virtual void OnUpdate(IDocumentView* sender, LPARAM hint, CObject* hintObject) = 0;
    // The view's own run-time class, so that documents can find views of a
    // kind without depending on the screens.
    virtual const CRuntimeClass* GetViewClass() const = 0;
};

class CDocument : public CObject {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    ~CDocument() override = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const char* title) { m_strTitle = title; }
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const char* path);

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // A document with auto-delete on deletes itself when its last view is
    // removed.
    bool m_bAutoDelete = true;

    void AddView(IDocumentView* view);
    void RemoveView(IDocumentView* view);
    const std::vector<IDocumentView*>& GetViews() const { return m_views; }
    void UpdateAllViews(IDocumentView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

    virtual BOOL OnNewDocument();
    // Opens the file for reading (others may read, not write) and loads it
    // with Serialize; reports a failure and returns FALSE.
    virtual BOOL OnOpenDocument(const char* path);
    // Creates the file and stores it with Serialize; reports a failure and
    // returns FALSE.
    virtual BOOL OnSaveDocument(const char* path);
    // Called when the last view goes with auto-delete on, and by the
    // frames' close; deletes the document when auto-delete is on.
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}

    // Tells the user why a load or save failed: a message chosen by the
    // exception's cause, else the default prompt.
    virtual void ReportSaveLoadException(const char* path, const CException* e, BOOL saving, const char* defaultPrompt);
    // The text ReportSaveLoadException shows.
    static CString SaveLoadMessage(const char* path, const CException* e, BOOL saving, const char* defaultPrompt);

protected:
    virtual void OnChangedViewList();

    CString m_strTitle;
    CString m_strPathName;
    bool m_bModified = false;
    std::vector<IDocumentView*> m_views;
};
