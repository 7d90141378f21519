#pragma once
// CRateAttributes: one page of the rating screen, on which the user sorts
// the attributes of one table into the five weight lists; a button takes
// the Life Analyzer's ratings of the same attributes over and undoes that.
// CRateTraits, CRateActivities and CRateContexts are its three kinds.
#include "framework/MoveValPage.h"
#include "platform/base/String.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/draw/Bitmap.h"
#include "resources/AttributesIds.h"
#include "vocabulary/RatingList.h"

class CAttributesFrame;

class CRateAttributes : public CMoveValPage {
    DECLARE_DYNCREATE(CRateAttributes)
public:
    static constexpr int kCaptionCount = 5;
    static constexpr const char* kUseText = "Use Life Analyzer Results";
    static constexpr const char* kUndoText = "Undo";

    CRateAttributes() = default;
    // view, frame, lists: not owned. list: the frame's rating list the page
    // edits; analyzerList: the account's Life Analyzer list of the same
    // attributes (null: the page offers no button).
    CRateAttributes(CFormViewEx* view, CAttributesFrame* frame, UINT captionId, const AttrEntry* table,
                    CRatingList* list, CRatingList* analyzerList);

    // The Life Analyzer button: takes its results over, or undoes that.
    void UseLifeAnalyzer();
    // TRUE while the button offers "Undo".
    BOOL IsUndoAvailable() const { return m_bUndoAvailable; }
    // FALSE when the page has no Life Analyzer list (the button hidden).
    BOOL HasLifeAnalyzerList() const { return m_pAnalyzerList != nullptr; }
    // TRUE: the button reads "Undo" and undoing is possible; FALSE: it
    // reads "Use Life Analyzer Results".
    void SetUndoState(BOOL undo);
    // The captions of the +2, +1, 0, -1 and -2 lists, shown when the page
    // opens.
    void SetListCaptions(const char* plus2, const char* plus1, const char* zero, const char* minus1,
                         const char* minus2);
    const CString& GetListCaption(int index) const { return m_strCaptions[index]; }

    // Rated: with its window, one of the +2, +1, -1 and -2 lists holds an
    // item; never shown, its rating list holds a value other than 0.
    BOOL IsRated();
    // The plural name of the page's attributes ("character traits" ...)
    // and the title of its step ("Step 1:  Rate Character Traits" ...).
    const char* GetKindName() const;
    const char* GetStepName() const;
    CRatingList* GetRatingList() const { return m_pRatingList; }
    const CRatingList& GetUndoList() const { return m_undoList; }

    // Drops an undo, resumes the screen's tips and marks the frame's data
    // changed.
    void OnValuesChanged() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnUseLifeAnalyzer();
    DECLARE_MESSAGE_MAP()

    CRatingList m_undoList;
    CString m_strCaptions[kCaptionCount];
    CAttributesFrame* m_pFrame = nullptr;
    BOOL m_bUndoAvailable = FALSE;
    CRatingList* m_pAnalyzerList = nullptr;
    CStatic m_towardPositive;
    CStatic m_towardNegative;
    CButton m_btnLifeAnalyzer;
    CSSPNCtrl m_captionPlus2;
    CSSPNCtrl m_captionPlus1;
    CSSPNCtrl m_captionZero;
    CSSPNCtrl m_captionMinus1;
    CSSPNCtrl m_captionMinus2;

private:
    void MarkModified();
    // Centres the picture (its bitmap's size) in the gap between the two
    // lists' rectangles, at the height of the middle list's centre.
    void CenterInGap(CStatic& picture, const CBitmap& bitmap, const CRect& left, const CRect& right);

    CBitmap m_bmpPositive;
    CBitmap m_bmpNegative;
};

// Step 1: the character traits.
class CRateTraits : public CRateAttributes {
public:
    CRateTraits(CFormViewEx* view, CAttributesFrame* frame, CRatingList* list, CRatingList* analyzerList);
};

// Step 2: the activities.
class CRateActivities : public CRateAttributes {
public:
    CRateActivities(CFormViewEx* view, CAttributesFrame* frame, CRatingList* list, CRatingList* analyzerList);
};

// Step 3: the work contexts.
class CRateContexts : public CRateAttributes {
public:
    CRateContexts(CFormViewEx* view, CAttributesFrame* frame, CRatingList* list, CRatingList* analyzerList);
};
