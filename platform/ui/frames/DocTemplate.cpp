/*
 * Makes documents and frames from run-time classes and keeps track of which documents belong to
 * which template. Each template enters itself in a shared list when constructed and leaves it when
 * destroyed, which is how ForgetDocument reaches them all. Opening runs CreateNewDocument,
 * CreateNewFrame and InitialUpdateFrame in that order, the frame receiving its view class and
 * document through a CCreateContext.
 */
#include "platform/ui/frames/DocTemplate.h"

#include <algorithm>

#include "platform/base/Document.h"
#include "platform/ui/frames/CreateContext.h"
#include "platform/ui/frames/FrameWnd.h"
#include "platform/ui/frames/View.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CObject)

namespace {

std::vector<CDocTemplate*>& LiveTemplates()
{
    // A static inside a function is ready at its first call, so templates constructed as globals
    // in other files can register too.
    static std::vector<CDocTemplate*> templates;
    return templates;
}

}   // namespace

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_nIDResource(nIDResource), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass)
{
    LiveTemplates().push_back(this);
}

CDocTemplate::~CDocTemplate()
{
    auto& live = LiveTemplates();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void CDocTemplate::ForgetDocument(CDocument* doc)
{
    for (CDocTemplate* tmpl : LiveTemplates())
        tmpl->RemoveDocument(doc);
}

void CDocTemplate::AddDocument(CDocument* doc)
{
    // Null and documents already listed are ignored, so each document is listed once.
    if (doc && std::find(m_docs.begin(), m_docs.end(), doc) == m_docs.end())
        m_docs.push_back(doc);
}

void CDocTemplate::RemoveDocument(CDocument* doc)
{
    // Does nothing for a document that is not in the list, which lets ForgetDocument call it on
    // every template.
    m_docs.erase(std::remove(m_docs.begin(), m_docs.end(), doc), m_docs.end());
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (!m_pDocClass)
        return nullptr;
    CObject* object = m_pDocClass->CreateObject();
    auto* doc = dynamic_cast<CDocument*>(object);
    // The class made nothing, or an object that is not a document; deleting a null pointer is
    // harmless, so both cases share this path.
    if (!doc) {
        delete object;
        return nullptr;
    }
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd* other)
{
    if (!m_pFrameClass)
        return nullptr;
    CObject* object = m_pFrameClass->CreateObject();
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = doc;
    context.m_pNewDocTemplate = this;
    // The context lives on this stack frame, so nothing may keep a pointer to it after LoadFrame
    // returns.
    context.m_pLastView = other ? other->GetActiveView() : nullptr;
    context.m_pCurrentFrame = other;
    // The frame is ours until it exists: a failed load is cleaned up here.
    const BOOL autoDelete = frame->m_bAutoDelete;
    frame->m_bAutoDelete = FALSE;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        if (!frame->GetSafeHwnd())
            delete frame;
        return nullptr;
    }
    // From here the frame follows its own auto-delete setting again and goes with its window.
    frame->m_bAutoDelete = autoDelete;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible)
{
    if (frame)
        frame->InitialUpdateFrame(doc, makeVisible);
}
