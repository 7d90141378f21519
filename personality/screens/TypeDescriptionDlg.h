#pragma once
// CTypeDescriptionDlg: the modeless description of one of the 16 types in
// four statements, each a heading that a text of the type completes: its
// dominant style, how it is exercised (the attitude), what the auxiliary
// style adds and its lifestyle. In the advanced layout a strength word
// stands between each heading and its text, set with the field's spin.
// Checking "Use this type when suggesting careers" makes the type, with
// those strengths, the active one when the dialog closes: an equal saved
// test when there is one, else the X-Type.
#include "framework/ModelessDlg.h"
#include "personality/PTypeScoring.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/SpinButtonCtrl.h"
#include "platform/ui/draw/Font.h"
#include "resources/PersonalityIds.h"

class CDC;
class CPTypeFrame;
class CSSPNCtrl;
struct NMHDR;

class CTypeDescriptionDlg : public CModelessDlg {
public:
    static constexpr UINT IDD = IDD_PTYPE_DESCRIPTION;
    // The four statements from the top.
    enum Statement : int { DOMINANT = 0, ATTITUDE = 1, AUXILIARY = 2, LIFESTYLE = 3, kStatementCount = 4 };
    // The longest strength text read from a field.
    static constexpr int kMaxFieldText = 20;

    // Made and shown at once; *ownerSlot points at the dialog while it is
    // open and is cleared when it goes (it deletes itself). When the window
    // cannot be made the slot stays null and the caller deletes the object.
    // strengthsFromScores: the strengths start from the frame's current
    // scores (the type is one the test made possible), else at the
    // weakest word.
    CTypeDescriptionDlg(CPTypeFrame* frame, CTypeDescriptionDlg** ownerSlot, int typeRow, BOOL strengthsFromScores);

    // The close path: with the box checked the type is chosen (an equal
    // saved test, else the X-Type, becomes the active type); then the
    // owner's pointer is cleared and the dialog destroyed.
    void CloseDescription();

    // The X-Type weights the four fields say, in style order. A field whose
    // text is none of its words counts with its spin's position.
    void CollectWeights(int weights[kStyleCount]);

    int GetTypeRow() const { return m_nTypeRow; }
    BOOL HasStrengthsFromScores() const { return m_bStrengthsFromScores; }
    // The strength a statement started with (0..2).
    int GetInitialStrength(int statement) const { return m_nStrengths[statement]; }
    // The style a statement is about.
    PreferenceStyle StatementStyle(int statement) const;
    // The statement about the style of pair 0..3 (E/I, S/N, T/F, J/P).
    int StatementOfPair(int pair) const;
    CEdit& GetStrengthField(int statement) { return m_fields[statement]; }
    CSpinButtonCtrl& GetStrengthSpin(int statement) { return m_spins[statement]; }
    CSSPNCtrl* GetTextPanel(int statement) const;
    CButton& GetAdvancedButton() { return m_btnAdvanced; }
    CButton& GetUseTypeBox() { return m_chkUseType; }
    // The font of the text panels, the headings and the fields.
    CFont& GetTextFont() { return m_font; }

    // The controls of each statement: heading, field, spin, text panel.
    static const UINT kHeadingIds[kStatementCount];
    static const UINT kFieldIds[kStatementCount];
    static const UINT kSpinIds[kStatementCount];
    static const UINT kTextIds[kStatementCount];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Close and Escape take the close path.
    void OnCancel() override;
    void OnClose();
    void PostNcDestroy() override;
    void OnAdvanced();
    void OnDominantSpin(NMHDR* header, LRESULT* result);
    void OnAttitudeSpin(NMHDR* header, LRESULT* result);
    void OnAuxiliarySpin(NMHDR* header, LRESULT* result);
    void OnLifestyleSpin(NMHDR* header, LRESULT* result);
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);

    DECLARE_MESSAGE_MAP()

private:
    void InitStrengths();
    // Statements 1 and 4 say how strong, 2 and 3 how often.
    static BOOL UsesStrengthWords(int statement) { return statement == DOMINANT || statement == LIFESTYLE; }
    // The strength a field's text says, -1 when it is none of its words.
    int FieldStrength(int statement) const;
    void OnSpin(int statement, NMHDR* header, LRESULT* result);
    void UpdateUseTypeBox();
    void ShowStrengthFields(BOOL show);

    CPTypeFrame* m_pFrame;
    CTypeDescriptionDlg** m_ppOwnerSlot;
    int m_nTypeRow;
    int m_nStrengths[kStatementCount] = {};
    BOOL m_bStrengthsFromScores;
    CFont m_font;
    CEdit m_fields[kStatementCount];
    CSpinButtonCtrl m_spins[kStatementCount];
    CButton m_btnAdvanced;
    CButton m_chkUseType;
};
