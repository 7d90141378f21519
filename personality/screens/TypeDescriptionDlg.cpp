#include "personality/screens/TypeDescriptionDlg.h"

CTypeDescriptionDlg::CTypeDescriptionDlg(CPTypeFrame* frame, CTypeDescriptionDlg** ownerSlot, int typeRow,
                                         BOOL strengthsFromScores)
    : CModelessDlg(IDD, "", nullptr),
      m_pFrame(frame),
      m_ppOwnerSlot(ownerSlot),
      m_nTypeRow(typeRow),
      m_bStrengthsFromScores(strengthsFromScores)
{
}

void CTypeDescriptionDlg::CloseDescription() {}
