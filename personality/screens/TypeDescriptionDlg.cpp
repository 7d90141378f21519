/*
 * Runs a modeless window that describes one personality type in four statements, each with a
 * strength from 0 to 2. The strengths come from the frame's X-Type or current scores, are shown as
 * words in edit fields and are stepped by spin buttons. From the fields CollectWeights builds a
 * weight array, used both to decide whether "use type" is ticked and to hand the type to the frame
 * on closing. The owner's pointer slot is filled once the window exists and cleared when it goes.
 */
#include "personality/screens/TypeDescriptionDlg.h"

#include "framework/BasicAdvancedText.h"
#include "framework/StockBrushes.h"
#include "personality/PersonalityTypeTable.h"
#include "personality/screens/PTypeFrame.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/draw/Dc.h"
#include "vocabulary/AttrTables.h"

// The four id tables run in parallel: one statement index picks the heading, field, spin and text,
// in the order dominant, attitude, auxiliary, lifestyle. StatementStyle and the text array in
// OnInitDialog follow the same order.
const UINT CTypeDescriptionDlg::kHeadingIds[kStatementCount] = {
    IDC_TYPEDESC_DOMINANT_HEADING, IDC_TYPEDESC_ATTITUDE_HEADING, IDC_TYPEDESC_AUXILIARY_HEADING,
    IDC_TYPEDESC_LIFESTYLE_HEADING};
const UINT CTypeDescriptionDlg::kFieldIds[kStatementCount] = {
    IDC_TYPEDESC_DOMINANT_STRENGTH, IDC_TYPEDESC_ATTITUDE_STRENGTH, IDC_TYPEDESC_AUXILIARY_STRENGTH,
    IDC_TYPEDESC_LIFESTYLE_STRENGTH};
const UINT CTypeDescriptionDlg::kSpinIds[kStatementCount] = {IDC_TYPEDESC_DOMINANT_SPIN, IDC_TYPEDESC_ATTITUDE_SPIN,
                                                             IDC_TYPEDESC_AUXILIARY_SPIN, IDC_TYPEDESC_LIFESTYLE_SPIN};
const UINT CTypeDescriptionDlg::kTextIds[kStatementCount] = {IDC_TYPEDESC_DOMINANT_TEXT, IDC_TYPEDESC_ATTITUDE_TEXT,
                                                             IDC_TYPEDESC_AUXILIARY_TEXT, IDC_TYPEDESC_LIFESTYLE_TEXT};

BEGIN_MESSAGE_MAP(CTypeDescriptionDlg, CModelessDlg)
    ON_WM_CLOSE()
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_TYPEDESC_ADVANCED, OnAdvanced)
    ON_NOTIFY(UDN_DELTAPOS, IDC_TYPEDESC_DOMINANT_SPIN, OnDominantSpin)
    ON_NOTIFY(UDN_DELTAPOS, IDC_TYPEDESC_ATTITUDE_SPIN, OnAttitudeSpin)
    ON_NOTIFY(UDN_DELTAPOS, IDC_TYPEDESC_AUXILIARY_SPIN, OnAuxiliarySpin)
    ON_NOTIFY(UDN_DELTAPOS, IDC_TYPEDESC_LIFESTYLE_SPIN, OnLifestyleSpin)
END_MESSAGE_MAP()

namespace {

constexpr int kLowestStrength = 0;
constexpr int kHighestStrength = 2;

const PersonalityTypeEntry& TypeRow(int row) { return g_PersonalityTypeTable[row]; }

}   // namespace

// typeRow indexes the type table without a check, so it must be a valid row. The base class gets
// its title from the parameter because m_nTypeRow isn't set yet at that point.
CTypeDescriptionDlg::CTypeDescriptionDlg(CPTypeFrame* frame, CTypeDescriptionDlg** ownerSlot, int typeRow,
                                         BOOL strengthsFromScores)
    : CModelessDlg(IDD, TypeRow(typeRow).fullName, nullptr),
      m_pFrame(frame),
      m_ppOwnerSlot(ownerSlot),
      m_nTypeRow(typeRow),
      m_bStrengthsFromScores(strengthsFromScores)
{
    // The slot stays null through creation and receives the pointer only on success, so the owner
    // can tell from it whether a window exists.
    if (m_ppOwnerSlot)
        *m_ppOwnerSlot = nullptr;
    if (!Create())
        return;
    if (m_ppOwnerSlot)
        *m_ppOwnerSlot = this;
    ShowWindow(SW_SHOW);
}

void CTypeDescriptionDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDlg::DoDataExchange(pDX);
    for (int i = 0; i < kStatementCount; ++i) {
        DDX_Control(pDX, static_cast<int>(kFieldIds[i]), m_fields[i]);
        DDX_Control(pDX, static_cast<int>(kSpinIds[i]), m_spins[i]);
    }
    DDX_Control(pDX, IDC_TYPEDESC_ADVANCED, m_btnAdvanced);
    DDX_Control(pDX, IDC_TYPEDESC_USE_TYPE, m_chkUseType);
}

CSSPNCtrl* CTypeDescriptionDlg::GetTextPanel(int statement) const
{
    // Gives null when the control is missing or of another class; callers test for that.
    return dynamic_cast<CSSPNCtrl*>(GetDialogItem(static_cast<int>(kTextIds[statement])));
}

PreferenceStyle CTypeDescriptionDlg::StatementStyle(int statement) const
{
    const PersonalityTypeEntry& type = TypeRow(m_nTypeRow);
    switch (statement) {
    case DOMINANT: return type.dominant;
    case ATTITUDE: return type.attitude;
    case AUXILIARY: return type.auxiliary;
    case LIFESTYLE: return type.lifestyle;
    default: return STYLE_NONE;
    }
}

int CTypeDescriptionDlg::StatementOfPair(int pair) const
{
    // Statements are ordered by their role in the type, weights by style pair, and this search
    // translates between them. Styles 2n and 2n + 1 form pair n, so a statement with style 5
    // belongs to pair 5 / 2 = 2. The result is -1 when no statement has the pair.
    for (int statement = 0; statement < kStatementCount; ++statement)
        if (StatementStyle(statement) / 2 == pair)
            return statement;
    return -1;
}

BOOL CTypeDescriptionDlg::OnInitDialog()
{
    // The base class runs the data exchange, which attaches m_fields and m_spins to their
    // controls; the calls on them below need that.
    CModelessDlg::OnInitDialog();
    const PersonalityTypeEntry& type = TypeRow(m_nTypeRow);

    // One font for the texts and what leads into them: the texts' own.
    CSSPNCtrl* dominantText = GetTextPanel(DOMINANT);
    // Falls back to the dialog's font when the text panel is missing or has none. The font is then
    // copied into m_font, which the controls go on using, so it has to live as long as they do.
    CFont* textFont = dominantText && dominantText->GetFont() ? dominantText->GetFont() : GetDialogFont();
    LOGFONT logFont{};
    textFont->GetLogFont(&logFont);
    m_font.CreateFontIndirect(&logFont);

    if (CWnd* heading = GetDialogItem(IDC_TYPEDESC_ATTITUDE_HEADING))
        heading->SetWindowText(type.attitudeHeading);
    if (CWnd* heading = GetDialogItem(IDC_TYPEDESC_AUXILIARY_HEADING))
        heading->SetWindowText(type.auxiliaryHeading);
    for (int i = 0; i < kStatementCount; ++i) {
        if (CWnd* heading = GetDialogItem(static_cast<int>(kHeadingIds[i])))
            heading->SetFont(&m_font);
        m_fields[i].SetFont(&m_font);
    }

    // Has to run before the loop below, which shows m_nStrengths in the spins and fields.
    InitStrengths();
    const char* texts[kStatementCount] = {type.dominantText, type.attitudeText, type.auxiliaryText, type.lifestyleText};
    for (int i = 0; i < kStatementCount; ++i) {
        // The range comes before the position, because an up-down control limits a position to the
        // range it has.
        m_spins[i].SetRange(kLowestStrength, kHighestStrength);
        m_spins[i].SetBuddy(&m_fields[i]);
        m_spins[i].SetPos(m_nStrengths[i]);
        m_fields[i].SetWindowText(StrengthWord(m_nStrengths[i], UsesStrengthWords(i)));
        if (CSSPNCtrl* panel = GetTextPanel(i)) {
            panel->SetFont(&m_font);
            panel->SetCaption(texts[i]);
            panel->SetBackColor(g_StockColors[SC_OFFWHITE]);
        }
    }
    SetBasicAdvancedText(&m_btnAdvanced, FALSE);
    // Matches the button's starting state set just above. Hidden fields keep their text, so the
    // weights can be collected while they are out of sight.
    ShowStrengthFields(FALSE);
    SetWindowText(type.fullName);
    // Comes last because it reads the strengths back from the fields filled above.
    UpdateUseTypeBox();
    return TRUE;
}

void CTypeDescriptionDlg::InitStrengths()
{
    // Three sources in order of rank: the stored X-Type's weights if it is active and has this
    // type's code, the current scores if the caller asked for them, and otherwise 0 throughout.
    // Without a frame the strengths also stay 0.
    const PersonalityTypeEntry& type = TypeRow(m_nTypeRow);
    for (int& strength : m_nStrengths)
        strength = 0;
    if (!m_pFrame)
        return;
    if (m_pFrame->IsXTypeActive() && CString(m_pFrame->m_szXTypeCode) == type.code) {
        // Weights are stored by pair: pair 1 sits in elements 2 and 3, and its strength goes to
        // whichever statement holds that pair.
        for (int pair = 0; pair < kPairCount; ++pair) {
            const int statement = StatementOfPair(pair);
            if (statement >= 0)
                m_nStrengths[statement] =
                    StrengthFromWeights(m_pFrame->m_nXTypeWeights[2 * pair], m_pFrame->m_nXTypeWeights[2 * pair + 1]);
        }
        return;
    }
    if (!m_bStrengthsFromScores)
        return;
    for (int statement = 0; statement < kStatementCount; ++statement) {
        const PreferenceStyle style = StatementStyle(statement);
        int weight = 0;
        int opposite = 0;
        // The statement's own style is passed first and its opposite second. The two weights are
        // required by the call but not used here.
        m_nStrengths[statement] =
            ComparePairScores(style, OppositeStyle(style), &weight, &opposite, m_pFrame->GetCurrentScores());
    }
}

int CTypeDescriptionDlg::FieldStrength(int statement) const
{
    char text[kMaxFieldText + 1] = {};
    m_fields[statement].GetWindowText(text, kMaxFieldText + 1);
    // Some statements are worded as strengths and others as frequencies, so the text must be read
    // with the same vocabulary it was written in. A negative result means the text is none of the
    // known words.
    return UsesStrengthWords(statement) ? StrengthFromWord(text) : FrequencyFromWord(text);
}

void CTypeDescriptionDlg::CollectWeights(int weights[kStyleCount])
{
    // Cleared first, so a pair without a statement leaves zeros instead of stale values. Pair 2,
    // for example, fills elements 4 and 5.
    for (int i = 0; i < kStyleCount; ++i)
        weights[i] = 0;
    for (int pair = 0; pair < kPairCount; ++pair) {
        const int statement = StatementOfPair(pair);
        if (statement < 0)
            continue;
        int strength = FieldStrength(statement);
        // A typed text that is none of the words would leave the pair
        // without weights: the spin still says a strength.
        if (strength < 0)
            strength = m_spins[statement].GetPos();
        WeightsFromStrength(StatementStyle(statement), strength, 2 * pair, 2 * pair + 1, &weights[2 * pair],
                            &weights[2 * pair + 1]);
    }
}

void CTypeDescriptionDlg::UpdateUseTypeBox()
{
    // Without a frame there is nothing to compare with, and without the check box's window nothing
    // to tick.
    if (!m_pFrame || !m_chkUseType.GetSafeHwnd())
        return;
    int weights[kStyleCount];
    CollectWeights(weights);
    const char* code = TypeRow(m_nTypeRow).code;
    BOOL checked = FALSE;
    // The box is ticked when the type in use is this one with the strengths now shown. An active
    // X-Type is compared directly; otherwise the test found for this code and these weights must
    // be the active test. The tick is worked out afresh after every accepted spin step.
    if (m_pFrame->IsXTypeActive()) {
        checked = m_pFrame->IsSameXType(code, weights);
    } else if (m_pFrame->m_szActiveName[0] != '\0' && m_pFrame->FindTestByName(m_pFrame->m_szActiveName)) {
        checked = m_pFrame->FindTestMatchingType(code, weights) == m_pFrame->m_szActiveName;
    }
    m_chkUseType.SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

void CTypeDescriptionDlg::OnSpin(int statement, NMHDR* header, LRESULT* result)
{
    *result = 0;
    // The notification arrives before the spin moves, so iPos is still the old position and the
    // new one is iPos + iDelta. From 1 a step of +1 gives 2; from 2 it gives 3, which is out of
    // range and leaves the field alone. The zero result lets the control carry on with its own
    // change.
    const auto* info = reinterpret_cast<const NMUPDOWN*>(header);
    const int value = info->iPos + info->iDelta;
    if (value < kLowestStrength || value > kHighestStrength)
        return;
    // The new word is written before the box is updated, because CollectWeights reads the field
    // first and the spin still reports its old position.
    m_fields[statement].SetWindowText(StrengthWord(value, UsesStrengthWords(statement)));
    UpdateUseTypeBox();
}

void CTypeDescriptionDlg::OnDominantSpin(NMHDR* header, LRESULT* result) { OnSpin(DOMINANT, header, result); }
void CTypeDescriptionDlg::OnAttitudeSpin(NMHDR* header, LRESULT* result) { OnSpin(ATTITUDE, header, result); }
void CTypeDescriptionDlg::OnAuxiliarySpin(NMHDR* header, LRESULT* result) { OnSpin(AUXILIARY, header, result); }
void CTypeDescriptionDlg::OnLifestyleSpin(NMHDR* header, LRESULT* result) { OnSpin(LIFESTYLE, header, result); }

void CTypeDescriptionDlg::ShowStrengthFields(BOOL show)
{
    for (int i = 0; i < kStatementCount; ++i) {
        m_fields[i].ShowWindow(show ? SW_SHOW : SW_HIDE);
        m_spins[i].ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}

// The toggle's result is used as the new state, so the button's text and the fields' visibility
// change together.
void CTypeDescriptionDlg::OnAdvanced() { ShowStrengthFields(ToggleBasicAdvancedText(&m_btnAdvanced)); }

void CTypeDescriptionDlg::CloseDescription()
{
    // The choice is passed on while the window still exists, since the weights are read from its
    // controls. An unticked box closes the window without telling the frame anything.
    if (m_pFrame && m_chkUseType.GetSafeHwnd() && m_chkUseType.GetCheck() == BST_CHECKED) {
        int weights[kStyleCount];
        CollectWeights(weights);
        m_pFrame->ChooseType(TypeRow(m_nTypeRow).code, weights);
    }
    // The slot is cleared only if it still points here, so a pointer to another description isn't
    // wiped. Dropping m_ppOwnerSlot afterwards keeps PostNcDestroy, which DestroyWindow leads to,
    // from touching the owner's slot again.
    if (m_ppOwnerSlot && *m_ppOwnerSlot == this)
        *m_ppOwnerSlot = nullptr;
    m_ppOwnerSlot = nullptr;
    DestroyWindow();
}

// Replaces the default, which calls EndDialog and would only hide a modeless dialog without
// destroying it. Escape and the close box therefore take the same path.
void CTypeDescriptionDlg::OnCancel() { CloseDescription(); }

void CTypeDescriptionDlg::OnClose() { CloseDescription(); }

void CTypeDescriptionDlg::PostNcDestroy()
{
    // Destroyed along with the window it belongs to, without the close
    // path: the owner must not keep a pointer to it.
    if (m_ppOwnerSlot && *m_ppOwnerSlot == this)
        *m_ppOwnerSlot = nullptr;
    CModelessDlg::PostNcDestroy();
}

// Picks colours in three steps: strength fields on white, the check box on gray, everything else
// on off-white. Each returned brush matches the background colour set for the text, or the text
// would stand in a patch of another colour.
HBRUSH CTypeDescriptionDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlType)
{
    CStockBrushes& brushes = GetStockBrushes();
    for (int i = 0; i < kStatementCount; ++i) {
        // Compares window handles, not object addresses, since the framework may pass a temporary
        // CWnd for a control.
        if (!control || control->GetSafeHwnd() != m_fields[i].GetSafeHwnd())
            continue;
        if (dc) {
            // Blue marks a text that is one of the known words; other text keeps the colour the DC
            // already has.
            if (FieldStrength(i) >= 0)
                dc->SetTextColor(g_StockColors[SC_BLUE]);
            dc->SetBkColor(g_StockColors[SC_WHITE]);
        }
        return brushes.GetBrushHandle(SC_WHITE);
    }
    if (control && control->GetSafeHwnd() == m_chkUseType.GetSafeHwnd() && ctlType != CTLCOLOR_DLG) {
        if (dc) {
            dc->SetTextColor(g_StockColors[SC_BLACK]);
            dc->SetBkColor(g_StockColors[SC_GRAY]);
        }
        return brushes.GetBrushHandle(SC_GRAY);
    }
    if (dc) {
        dc->SetTextColor(g_StockColors[SC_BLACK]);
        dc->SetBkColor(g_StockColors[SC_OFFWHITE]);
    }
    return brushes.GetBrushHandle(SC_OFFWHITE);
}
