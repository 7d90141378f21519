#pragma once
// CAccountDoc: one logged-in user's results, stored as user.act in the
// user's folder. Every exercise copies its results in and saves at once;
// the main screen, the printout and the Career Brainstormer read them.
#include "platform/base/Document.h"
#include "platform/base/String.h"
#include "vocabulary/RatingList.h"

// Which exercise a completeness test or main-screen button is about.
enum TestKind {
    TEST_PERSONALITY = 0,
    TEST_PLANE = 1,
    TEST_ANALYZER = 2,
    TEST_ATTRIBUTES = 3,
    TEST_NONE = 4,   // the Career Brainstormer
};

class CAccountDoc : public CDocument {
    DECLARE_SERIAL(CAccountDoc)
public:
    static constexpr int kCategoryLines = 16;
    static constexpr int kPreferenceScores = 8;

    CAccountDoc();
    ~CAccountDoc() override = default;

    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;
    BOOL OnSaveDocument(const char* path) override;

    BOOL Save() { return OnSaveDocument(m_strPathName); }
    // Makes an open Career Brainstormer criteria view re-read its criteria.
    void UpdateSearchView();

    BOOL IsComplete(int kind) const;
    BOOL AttributesComplete() const;
    WORD GetEntryCount() const { return m_wAnalyzerEntries; }
    // Index 0-15 of the first career category (in table order) whose name
    // occurs in the line, else -1.
    int FindCategory(const char* line) const;

    CString m_strUserName;
    WORD m_wAnalyzerEntries = 0;
    CRatingList m_AnalyzerActivities;
    CRatingList m_AnalyzerTraits;
    CRatingList m_AnalyzerContexts;
    CAttrScoreArray m_AnalyzerTraitScores;
    CAttrScoreArray m_AnalyzerActivityScores;
    CAttrScoreArray m_AnalyzerContextScores;
    CRatingList m_AttrActivities;
    CRatingList m_AttrTraits;
    CRatingList m_AttrContexts;
    CInterestRatingList m_Interests;
    CCodeRatingList m_OccCode;
    int m_nPrefScores[kPreferenceScores] = {};   // E, I, S, N, T, F, J, P
    CRatingList m_PTypeCriteria;
    CString m_strTypeCode;
    CString m_strOccCodeLetters;
    CString m_strCategoryLines[kCategoryLines];

private:
    void ResetContents();
};
