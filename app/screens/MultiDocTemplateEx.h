#pragma once
// CMultiDocTemplateEx: the launchers' document template, always on the
// account document, whose view class can be swapped for one frame's
// creation and put back afterwards.
#include "platform/ui/frames/MultiDocTemplate.h"

class CMultiDocTemplateEx : public CMultiDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplateEx)
public:
    CMultiDocTemplateEx(UINT nIDResource, const CRuntimeClass* frameClass, const CRuntimeClass* viewClass);
    ~CMultiDocTemplateEx() override;

    // Saves the template's view class and makes viewClass the one new
    // frames get.
    void SwapViewClass(const CRuntimeClass* viewClass);
    // Puts the saved view class back.
    void RestoreViewClass();

private:
    const CRuntimeClass* m_pSavedViewClass = nullptr;
};
