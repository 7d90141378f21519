/*
 * Holds one user's exercise results and moves them to and from the account file. ResetContents
 * gives the blank state, both for a new object and for a new document. OnSaveDocument opens the
 * file and runs Serialize through an archive; loading uses the same Serialize, so its two halves
 * must keep one field order. IsComplete and AttributesComplete judge from the rating lists alone
 * whether an exercise has results, and UpdateSearchView tells an open criteria view to read them
 * again.
 */
#include "app/AccountDoc.h"

#include <cstring>

#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/base/WaitCursor.h"
#include "vocabulary/CareerCategory.h"

IMPLEMENT_SERIAL(CAccountDoc, CDocument, 0)

CAccountDoc::CAccountDoc() { ResetContents(); }

void CAccountDoc::ResetContents()
{
    m_strUserName = "NoName";
    m_wAnalyzerEntries = 0;
    // The lists are of more than one class, and the braces need one pointer type, so each is cast
    // to its base.
    for (CRatingList* list :
         {static_cast<CRatingList*>(&m_AnalyzerActivities), static_cast<CRatingList*>(&m_AnalyzerTraits),
          static_cast<CRatingList*>(&m_AnalyzerContexts), static_cast<CRatingList*>(&m_AttrActivities),
          static_cast<CRatingList*>(&m_AttrTraits), static_cast<CRatingList*>(&m_AttrContexts),
          static_cast<CRatingList*>(&m_Interests), static_cast<CRatingList*>(&m_OccCode),
          static_cast<CRatingList*>(&m_PTypeCriteria)}) {
        list->RemoveAll();
        list->SetDefaultWeights();
    }
    m_AnalyzerTraitScores.RemoveAll();
    m_AnalyzerActivityScores.RemoveAll();
    m_AnalyzerContextScores.RemoveAll();
    for (int& score : m_nPrefScores)
        score = 0;
    m_strTypeCode.Empty();
    m_strOccCodeLetters.Empty();
    for (CString& line : m_strCategoryLines)
        line.Empty();
}

void CAccountDoc::Serialize(CArchive& ar)
{
    // The file's order differs from the members' order and is what stored
    // accounts rely on.
    m_OccCode.Serialize(ar);
    m_PTypeCriteria.Serialize(ar);
    m_Interests.Serialize(ar);
    m_AttrActivities.Serialize(ar);
    m_AttrTraits.Serialize(ar);
    m_AttrContexts.Serialize(ar);
    m_AnalyzerActivities.Serialize(ar);
    m_AnalyzerTraits.Serialize(ar);
    m_AnalyzerContexts.Serialize(ar);
    m_AnalyzerActivityScores.Serialize(ar);
    m_AnalyzerTraitScores.Serialize(ar);
    m_AnalyzerContextScores.Serialize(ar);

    if (ar.IsStoring()) {
        ar << m_strUserName << m_wAnalyzerEntries << m_strTypeCode << m_strOccCodeLetters;
        // A score takes 16 bits and reads back unsigned, so only 0 to 65535 survives the round
        // trip.
        for (int score : m_nPrefScores)
            ar << static_cast<WORD>(score);
        for (const CString& line : m_strCategoryLines)
            ar << line;
        // Two zero numbers and two empty strings fill reserved places at the end; loading reads
        // them in the same order and drops them.
        ar << static_cast<DWORD>(0) << static_cast<DWORD>(0) << CString() << CString();
        return;
    }
    ar >> m_strUserName >> m_wAnalyzerEntries >> m_strTypeCode >> m_strOccCodeLetters;
    for (int& score : m_nPrefScores)
        score = ar.ReadWord();
    for (CString& line : m_strCategoryLines)
        ar >> line;
    CString reserved;
    ar.ReadDword();
    ar.ReadDword();
    ar >> reserved >> reserved;
}

BOOL CAccountDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    ResetContents();
    return TRUE;
}

BOOL CAccountDoc::OnSaveDocument(const char* path)
{
    // The file is rewritten from its start without truncation: bytes past
    // the new end stay and are never read.
    UINT flags = CFile::modeReadWrite | CFile::shareExclusive;
    CFileStatus status;
    // modeCreate would empty an existing file, so it is added only when no file status can be had.
    if (!CFile::GetStatus(path, status))
        flags |= CFile::modeCreate;

    CFile file;
    CFileException fe;
    if (!file.Open(path, flags, &fe)) {
        ReportSaveLoadException(path, &fe, TRUE, "Invalid filename.");
        return FALSE;
    }
    {
        CWaitCursor wait;
        try {
            CArchive ar(&file, CArchive::store, 4096);
            Serialize(ar);
            // Closing the archive writes out what its buffer still holds, so it comes before the
            // file is closed, and inside the try because that write can fail too.
            ar.Close();
            file.Close();
        } catch (const CException& e) {
            // Abort closes the file without throwing, and the wait cursor ends before the error is
            // reported. The modified flag stays as it was.
            file.Abort();
            wait.End();
            ReportSaveLoadException(path, &e, TRUE, "Failed to save document.");
            return FALSE;
        }
    }
    SetModifiedFlag(false);
    return TRUE;
}

void CAccountDoc::UpdateSearchView()
{
    const CRuntimeClass* searchView = CRuntimeClass::FromName("CSearchView");
    if (!searchView)
        return;
    for (IDocumentView* view : m_views) {
        if (view->GetViewClass() && view->GetViewClass()->IsDerivedFrom(searchView)) {
            view->OnUpdate(nullptr, 0, nullptr);
            return;
        }
    }
}

BOOL CAccountDoc::IsComplete(int kind) const
{
    switch (kind) {
    case TEST_PERSONALITY: return !m_PTypeCriteria.IsEmpty();
    case TEST_PLANE: return !m_Interests.IsEmpty() && !m_OccCode.IsEmpty();
    case TEST_ATTRIBUTES: return AttributesComplete();
    default: return FALSE;   // the Life Analyzer is judged by its entry count
    }
}

BOOL CAccountDoc::AttributesComplete() const
{
    for (const CRatingList* list : {&m_AttrActivities, &m_AttrTraits, &m_AttrContexts})
        if (list->IsEmpty() || list->IsAllZero())
            return FALSE;
    return TRUE;
}

int CAccountDoc::FindCategory(const char* line) const
{
    if (!line)
        return -1;
    // The name may stand anywhere in the line, and case counts. If two names occur, the one
    // earlier in the table wins, not the one earlier in the line.
    for (int i = 0; i < CAREER_CATEGORY_COUNT; ++i)
        if (std::strstr(line, g_CareerCategories[i].name))
            return i;
    return -1;
}
