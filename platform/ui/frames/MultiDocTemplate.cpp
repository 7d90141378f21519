#include "platform/ui/frames/MultiDocTemplate.h"

#include "platform/base/Document.h"
#include "platform/ui/frames/FrameWnd.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                                     const CRuntimeClass* viewClass)
    : CDocTemplate(nIDResource, docClass, frameClass, viewClass)
{
}

CMultiDocTemplate::~CMultiDocTemplate() = default;

CDocument* CMultiDocTemplate::OpenDocumentFile(const char* path, BOOL makeVisible)
{
    CDocument* doc = CreateNewDocument();
    if (!doc)
        return nullptr;
    // The document stays while the frame is made (a failed frame must not
    // take it along through its views).
    const bool autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = false;
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    doc->m_bAutoDelete = autoDelete;
    if (!frame) {
        RemoveDocument(doc);
        delete doc;
        return nullptr;
    }
    const BOOL loaded = path ? doc->OnOpenDocument(path) : doc->OnNewDocument();
    if (!loaded) {
        // The frame goes, and the document with it (or here, when it does
        // not delete itself).
        RemoveDocument(doc);
        doc->m_bAutoDelete = false;
        frame->DestroyWindow();
        delete doc;
        return nullptr;
    }
    if (path)
        doc->SetPathName(path);
    InitialUpdateFrame(frame, doc, makeVisible);
    return doc;
}
