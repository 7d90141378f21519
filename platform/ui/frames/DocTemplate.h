#pragma once
// CDocTemplate: ties a document class to the frame and view classes that
// show it, with the resource (menu, accelerators, title) the frames are
// loaded from. Opening a document makes the document (by its run-time
// class), a frame for it (CreateNewFrame) with a view of the template's
// current view class, and runs the frame's initial update. The view class
// may be changed (SetViewClass): frames made afterwards get the new one.
#include <vector>

#include "platform/base/Object.h"
#include "platform/base/Types.h"
#include "platform/ui/core/CmdTarget.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CObject, public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    ~CDocTemplate() override;

    UINT GetResourceId() const { return m_nIDResource; }
    const CRuntimeClass* GetDocClass() const { return m_pDocClass; }
    const CRuntimeClass* GetFrameClass() const { return m_pFrameClass; }
    const CRuntimeClass* GetViewClass() const { return m_pViewClass; }
    void SetViewClass(const CRuntimeClass* viewClass) { m_pViewClass = viewClass; }

    // The template's documents, in the order they were added. A document
    // leaves the list when its last view goes and takes it along
    // (auto-delete); one deleted in any other way must be removed first.
    const std::vector<CDocument*>& GetDocuments() const { return m_docs; }
    virtual void AddDocument(CDocument* doc);
    virtual void RemoveDocument(CDocument* doc);
    // Takes a document that is about to be deleted out of every template.
    static void ForgetDocument(CDocument* doc);

    // A new document of the template's class (null when it cannot be
    // made); it is added to the template.
    virtual CDocument* CreateNewDocument();
    // A new frame for doc (a CMDIChildWnd of the main frame when the
    // frame class is one), loaded from the template's resource, with a
    // view of the current view class attached to doc. other: a frame to
    // take the view from, may be null. Null when the frame could not be
    // made.
    virtual CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other);
    virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);
    // Opens the file in a new document and frame (path null: a new, empty
    // document); null when the document, its file or its frame failed.
    virtual CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE) = 0;

protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                 const CRuntimeClass* viewClass);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::vector<CDocument*> m_docs;
};
