/*
 * Builds the rating screen's tabbed sheet and hooks its pages up to their data. Each page receives
 * two list pointers, the frame's editable copy and the account's Life Analyzer list, both resolved
 * once in the constructor. The pages keep working on those lists directly, so the frame and its
 * account have to outlive the sheet.
 */
#include "attributes/screens/AttributesPropSheet.h"

#include "app/AccountDoc.h"
#include "attributes/screens/AttributesFrame.h"
#include "framework/FormViewEx.h"

IMPLEMENT_DYNAMIC(CAttributesPropSheet, CPropertySheetPlus)

namespace {

CRatingList* FrameList(CAttributesFrame* frame, CRatingList& (CAttributesFrame::*list)())
{
    return frame ? &(frame->*list)() : nullptr;
}

// Steps from frame to account to the list member; null at either step gives a null list, so a page
// can be built without an account.
CRatingList* AnalyzerList(CAttributesFrame* frame, CRatingList CAccountDoc::*list)
{
    CAccountDoc* account = frame ? frame->GetAccount() : nullptr;
    return account ? &(account->*list) : nullptr;
}

}   // namespace

CAttributesPropSheet::CAttributesPropSheet(const char* caption, CFormViewEx* view, CAttributesFrame* frame)
    : CPropertySheetPlus(caption, view, 0),
      m_traits(view, frame, FrameList(frame, &CAttributesFrame::GetTraits),
               AnalyzerList(frame, &CAccountDoc::m_AnalyzerTraits)),
      m_activities(view, frame, FrameList(frame, &CAttributesFrame::GetActivities),
                   AnalyzerList(frame, &CAccountDoc::m_AnalyzerActivities)),
      m_contexts(view, frame, FrameList(frame, &CAttributesFrame::GetContexts),
                 AnalyzerList(frame, &CAccountDoc::m_AnalyzerContexts))
{
    // The order of adding sets the tab index, which GetRatingPage repeats: index 1 is the
    // activities page in both. Callers pass one index to both, so change them together.
    AddPage(&m_traits);
    AddPage(&m_activities);
    AddPage(&m_contexts);
    m_traits.SetListCaptions(
        "I'm almost always:", "I'm often:", "I'm sometimes:", "I'm infrequently:", "I'm almost never:");
    m_activities.SetListCaptions("I'm very good at AND love:", "I'm good at AND like:", "I'm fair at OR neutral to:",
                                 "I'm not good at OR avoid:", "I'm bad at OR hate:");
    m_contexts.SetListCaptions("I love work that('s):", "I like work that('s):", "I'm neutral to work that('s):",
                               "I avoid work that('s):", "I hate work that('s):");
}

CAttributesPropSheet::~CAttributesPropSheet() = default;

CRateAttributes* CAttributesPropSheet::GetRatingPage(int index)
{
    switch (index) {
    case 0: return &m_traits;
    case 1: return &m_activities;
    case 2: return &m_contexts;
    default: return nullptr;
    }
}
