#pragma once
// CSearchResults: the Career Brainstormer's list of suggested careers,
// ranked by how well they match the included criteria.
#include "framework/FormViewEx.h"
#include "resources/BrainstormerIds.h"

class CCareerInfoDlg;
class CCareerList;
class CSearchFrame;

class CSearchResults : public CFormViewEx {
    DECLARE_DYNCREATE(CSearchResults)
public:
    CSearchResults();

    // Copies the criteria buttons' states into the frame's included flags.
    void ApplyCheckStates();
    // Runs the search again with the included criteria (Search Again).
    void OnNewSearch();

    // The career table index of the list's row; -1 when there is none.
    int FindCareer(int row);
    CCareerList* GetCareerList() { return m_pCareerList; }
    CSearchFrame* GetFrame() const { return m_pFrame; }
    // The career description while one is open (it registers itself);
    // the print command prints it instead of the list meanwhile.
    CCareerInfoDlg* GetOpenDescription() const { return m_pOpenDescription; }
    void SetOpenDescription(CCareerInfoDlg* dialog) { m_pOpenDescription = dialog; }

protected:
    CCareerList* m_pCareerList = nullptr;
    CSearchFrame* m_pFrame = nullptr;
    CCareerInfoDlg* m_pOpenDescription = nullptr;
};
