#pragma once
// CMultiDocTemplate: a template whose documents each open in a frame of
// their own inside the main frame (MDI child frames); any number of them
// may be open at once.
#include "platform/ui/frames/DocTemplate.h"

class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                      const CRuntimeClass* viewClass);
    ~CMultiDocTemplate() override;

    // Document (new or loaded from path), frame, initial update. A document
    // whose loading fails is deleted and null is answered; a frame that
    // cannot be made deletes the new document.
    CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE) override;
};
