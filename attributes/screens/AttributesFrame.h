#pragma once
// CAttributesFrame: the frame of the Attribute Ratings exercise, for now only its introduction
// screens (CIntroViewAttributes).
#include "framework/IntroScreensFrame.h"
#include "resources/AttributesIds.h"
#include "vocabulary/RatingList.h"

class CAccountDoc;

class CAttributesFrame : public CIntroScreensFrame {
    DECLARE_DYNCREATE(CAttributesFrame)
public:
    static constexpr const char* kFrameName = "Attribute Ratings";
    // Closes the component; the first button of its toolbar.
    static constexpr UINT kCloseCommand = ID_ATTRIBUTES_CLOSE;

    CAttributesFrame();

    // The account the exercise works on (the current one at construction)
    // and the editable copies of its three Attribute Ratings lists, which
    // the screens read and change and a save copies back.
    CAccountDoc* GetAccount() const { return m_pAccount; }
    CRatingList& GetActivities() { return m_activities; }
    CRatingList& GetTraits() { return m_traits; }
    CRatingList& GetContexts() { return m_contexts; }

protected:
    DECLARE_MESSAGE_MAP()

    CAccountDoc* m_pAccount = nullptr;
    CRatingList m_activities;
    CRatingList m_traits;
    CRatingList m_contexts;
};
