#pragma once
// CTypeDescriptionDlg: the modeless description of one of the 16 types in
// four statements whose strengths the user may set; checking "Use this
// type when suggesting careers" makes the type the active one when the
// dialog closes.
#include "framework/ModelessDlg.h"
#include "resources/PersonalityIds.h"

class CPTypeFrame;

class CTypeDescriptionDlg : public CModelessDlg {
public:
    static constexpr UINT IDD = IDD_PTYPE_DESCRIPTION;

    // Made and shown at once; *ownerSlot points at the dialog while it is
    // open and is cleared when it closes (it deletes itself).
    CTypeDescriptionDlg(CPTypeFrame* frame, CTypeDescriptionDlg** ownerSlot, int typeRow, BOOL strengthsFromScores);

    // The close path: takes the checked type over, clears the owner's
    // pointer and destroys the dialog.
    void CloseDescription();

private:
    CPTypeFrame* m_pFrame;
    CTypeDescriptionDlg** m_ppOwnerSlot;
    int m_nTypeRow;
    BOOL m_bStrengthsFromScores;
};
