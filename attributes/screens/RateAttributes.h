#pragma once
// CRateAttributes: one page of the rating screen, on which the user sorts
// the attributes of one table into the five weight lists; a button takes
// the Life Analyzer's ratings of the same attributes over and undoes that.
#include "framework/MoveValPage.h"
#include "resources/AttributesIds.h"

class CRateAttributes : public CMoveValPage {
    DECLARE_DYNCREATE(CRateAttributes)
public:
    CRateAttributes() = default;

    // The Life Analyzer button: takes its results over, or undoes that.
    void UseLifeAnalyzer();
    // TRUE while the button offers "Undo".
    BOOL IsUndoAvailable() const { return m_bUndoAvailable; }
    // FALSE when the page has no Life Analyzer list (the button hidden).
    BOOL HasLifeAnalyzerList() const { return m_pAnalyzerList != nullptr; }

protected:
    BOOL m_bUndoAvailable = FALSE;
    CRatingList* m_pAnalyzerList = nullptr;
};
