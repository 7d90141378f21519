/*
 * Shows one career of a results list at a time, with a match strip painted across the top and
 * pop-ups that explain some of the values. The dialog holds a row number; Fill turns it into a
 * career index through the view and keeps the record, merged lists and score that painting, clicks
 * and buttons read later. Stepping changes the row and fills again, and setting the window title
 * is what gets the strip repainted. The view learns of the dialog in the constructor and is told
 * to forget it in the destructor.
 */
#include "brainstormer/screens/CareerInfoDlg.h"

#include <QAbstractScrollArea>
#include <cstdlib>
#include <vector>

#include "app/CareerDatabase.h"
#include "brainstormer/CareerTable.h"
#include "brainstormer/CareerTexts.h"
#include "brainstormer/screens/CareerAttributesDlg.h"
#include "brainstormer/screens/CareerList.h"
#include "brainstormer/screens/CrosswalkDlg.h"
#include "brainstormer/screens/HandbookLink.h"
#include "brainstormer/screens/SearchFrame.h"
#include "brainstormer/screens/SearchResults.h"
#include "framework/DefinitionPopupDlg.h"
#include "framework/ItemHitTest.h"
#include "framework/PointingCursor.h"
#include "framework/StockBrushes.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/draw/Bitmap.h"
#include "platform/ui/draw/Dc.h"
#include "platform/ui/draw/PaintDC.h"
#include "platform/ui/draw/SysColors.h"
#include "vocabulary/AttrTable.h"

namespace {

// A pair of preferences shows its letter only when the two percentages
// differ by more than this.
constexpr LONG kUndecidedSpread = 8;
// A style's line of the preference pop-up is cut to this length.
constexpr int kPreferenceLineLength = 19;
// The lines under the X note are indented by this many spaces.
constexpr int kUndecidedIndent = 27;

// This is RTF source, so it is used only when RTF is asked for. Its font number f4 refers to the
// font table in kPopupTemplate.
constexpr const char kUndecidedNote[] =
    "An \\plain\\f4\\fs20\\b X\\plain\\f4\\fs20  indicates that people in this career do not show a clear "
    "preference for one style in a pair ( i.e. the percentages are close to 50/50).";
// The body put in place of %s is read as RTF, so its lines must be parted by \par and not by CR
// LF.
constexpr const char kPopupTemplate[] =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f1\\fnil\\fcharset2 Symbol;}{\\f4\\fswiss\\fprq2 MS Sans "
    "Serif;}}\\deflang1033\\pard\\plain\\f4\\fs22 %s\\par }";

// From the right edge of the strip: where the match text starts, and how
// far left of it the stars start.
constexpr int kMatchTextOffset = 90;
constexpr int kStarsOffset = 55;
// Space between the strip's left edge and the title, and between the
// title and the stars.
constexpr int kTitleMargin = 6;

// The statics that explain their value, with the outlook field each shows
// (-1: explained otherwise).
struct ExplainedStatic {
    UINT id;
    int field;
    // Zero for the type letters, whose width GetExplanation chooses by whether an X is shown.
    int width;
};

// A static is clickable, and gets the pointing cursor, by being listed here. An entry with field
// -1 needs its own branch in GetExplanation, because the last branch uses the field to look up the
// outlook text.
constexpr ExplainedStatic kExplained[] = {
    {IDC_CAREER_TYPE_LETTERS, -1, 0},
    {IDC_CAREER_CODE_LETTERS, -1, CCareerInfoDlg::kCodePopupWidth},
    {IDC_CAREER_EDUCATION, -1, CCareerInfoDlg::kEducationPopupWidth},
    {IDC_CAREER_UNEMPLOYMENT, OUTLOOK_FIELD_UNEMPLOYMENT, CCareerInfoDlg::kConditionsPopupWidth},
    {IDC_CAREER_EARNINGS, OUTLOOK_FIELD_EARNINGS, CCareerInfoDlg::kConditionsPopupWidth},
    {IDC_CAREER_PART_TIME, OUTLOOK_FIELD_PART_TIME, CCareerInfoDlg::kConditionsPopupWidth},
    {IDC_CAREER_GROWTH_PERCENT, OUTLOOK_FIELD_GROWTH_PERCENT, CCareerInfoDlg::kOutlookPopupWidth},
    {IDC_CAREER_GROWTH, OUTLOOK_FIELD_GROWTH, CCareerInfoDlg::kOutlookPopupWidth},
    {IDC_CAREER_OPENINGS, OUTLOOK_FIELD_OPENINGS, CCareerInfoDlg::kOutlookPopupWidth},
};

// The letter that stands for a style: the first character of its name
// that is not a lower-case letter ("iNtuition" gives N).
char StyleLetter(const char* name)
{
    for (const char* p = name; p && *p; ++p)
        if (*p < 'a' || *p > 'z')
            return *p;
    // Reached for a null or empty name and for one made up of lower-case letters alone.
    return '?';
}

bool IsGroupBox(UINT id)
{
    return id == IDC_CAREER_OCCUPATION_GROUP || id == IDC_CAREER_PERSONALITY_GROUP || id == IDC_CAREER_OUTLOOK_GROUP;
}

}   // namespace

BEGIN_MESSAGE_MAP(CCareerInfoDlg, CDialog)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_CAREER_NEXT, OnNext)
    ON_BN_CLICKED(IDC_CAREER_PREVIOUS, OnPrevious)
    ON_BN_CLICKED(IDC_CAREER_CROSSWALKS, OnCrosswalks)
    ON_BN_CLICKED(IDC_CAREER_HOW_I_MATCH, OnHowIMatch)
    ON_BN_CLICKED(IDC_CAREER_MORE_INFO, OnMoreInfo)
    ON_BN_CLICKED(IDC_CAREER_PRINT, OnPrint)
    ON_WM_LBUTTONDOWN()
    ON_WM_SETCURSOR()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CCareerInfoDlg::CCareerInfoDlg(int row, CSearchResults* view) : CDialog(IDD, view), m_nRow(row), m_pView(view)
{
    if (m_pView)
        m_pView->SetOpenDescription(this);
}

CCareerInfoDlg::~CCareerInfoDlg()
{
    if (m_pView)
        m_pView->SetOpenDescription(nullptr);
}

void CCareerInfoDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CAREER_DESCRIPTION, m_editDescription);
    DDX_Control(pDX, IDC_CAREER_MORE_INFO, m_btnMoreInfo);
    DDX_Control(pDX, IDC_CAREER_PREVIOUS, m_btnPrevious);
    DDX_Control(pDX, IDC_CAREER_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_CAREER_OUTLOOK_GROUP, m_grpOutlook);
    DDX_Control(pDX, IDC_CAREER_PERSONALITY_GROUP, m_grpPersonality);
    DDX_Control(pDX, IDC_CAREER_OCCUPATION_GROUP, m_grpOccupation);
    DDX_Control(pDX, IDC_CAREER_UNEMPLOYMENT, m_stcUnemployment);
    DDX_Control(pDX, IDC_CAREER_SELF_EMPLOYED, m_stcSelfEmployed);
    DDX_Control(pDX, IDC_CAREER_EARNINGS, m_stcEarnings);
    DDX_Control(pDX, IDC_CAREER_GROWTH_PERCENT, m_stcGrowthPercent);
    DDX_Control(pDX, IDC_CAREER_PART_TIME, m_stcPartTime);
    DDX_Control(pDX, IDC_CAREER_GROWTH, m_stcGrowth);
    DDX_Control(pDX, IDC_CAREER_OPENINGS, m_stcOpenings);
    DDX_Control(pDX, IDC_CAREER_EDUCATION, m_stcEducation);
    DDX_Control(pDX, IDC_CAREER_TYPE_LETTERS, m_stcTypeLetters);
    DDX_Control(pDX, IDC_CAREER_CODE_LETTERS, m_stcCodeLetters);
    // The description edit is bound twice, as a control and as text; Fill relies on this line when
    // it calls UpdateData(FALSE) to show the new description.
    DDX_Text(pDX, IDC_CAREER_DESCRIPTION, m_strDescription);
}

BOOL CCareerInfoDlg::OnInitDialog()
{
    // The base call comes first because, as in MFC, it runs the data exchange that attaches the
    // control members used below.
    CDialog::OnInitDialog();
    // The strip's title is drawn in a bold copy of the dialog font. DrawMatchCaption falls back to
    // the plain font if this one could not be made.
    LOGFONT logFont{};
    GetDialogFont()->GetLogFont(&logFont);
    logFont.lfWeight = FW_BOLD;
    m_fontTitle.CreateFontIndirect(&logFont);
    // The description wraps at the edit's width: it never scrolls sideways.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(m_editDescription.GetWidget()))
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (CWnd* unemployment = GetDialogItem(IDC_CAREER_UNEMPLOYMENT_CAPTION))
        unemployment->SetFocus();
    // Hidden altogether when the handbook is disabled; Fill only greys the button for a career
    // that has no page.
    m_btnMoreInfo.ShowWindow(IsOOHDisabled() ? SW_HIDE : SW_SHOW);
    Fill();
    return TRUE;
}

int CCareerInfoDlg::FindCareer(int row) const { return m_pView ? m_pView->FindCareer(row) : -1; }

int CCareerInfoDlg::RatingLevel(float score) const
{
    // Without a view or a list the level is 0, which the strip draws as no picture.
    CCareerList* list = m_pView ? m_pView->GetCareerList() : nullptr;
    return list ? list->RatingLevel(score) : 0;
}

BOOL CCareerInfoDlg::Fill()
{
    const int career = FindCareer(m_nRow);
    // Nothing has been changed up to here, so after FALSE the dialog still shows the former career
    // and StepTo can simply put the old row back.
    if (career == -1)
        return FALSE;
    const CareerTable& table = TheCareerTable();
    m_nCareer = career;
    m_pCareer = &table.GetRecord(career);
    m_pMerged = table.GetMergedIds(career);

    m_strDescription = table.GetDescription(career);
    UpdateData(FALSE);
    m_editDescription.FitFormatRect(m_strDescription, 10);
    // The strip draws this copy, so a score that changes in the record shows there only after the
    // next Fill.
    m_fScore = m_pCareer->score;

    CString selfEmployed;
    selfEmployed.Format("%.1f%%", static_cast<double>(m_pCareer->selfEmployedPercent));
    m_stcUnemployment.SetWindowText(GetOutlookLevelName(m_pCareer->unemploymentLevel));
    m_stcSelfEmployed.SetWindowText(selfEmployed);
    m_stcEarnings.SetWindowText(GetOutlookLevelName(m_pCareer->earningsLevel));
    m_stcGrowth.SetWindowText(GetOutlookLevelName(m_pCareer->growthLevel));
    m_stcGrowthPercent.SetWindowText(GetOutlookLevelName(m_pCareer->growthPercentLevel));
    m_stcPartTime.SetWindowText(GetOutlookLevelName(m_pCareer->partTimeLevel));
    m_stcOpenings.SetWindowText(GetOutlookLevelName(m_pCareer->openingsLevel));
    m_stcEducation.SetWindowText(GetEducationLabel(m_pCareer->education));
    SetPreferenceLetters();
    SetCodeLetters();

    // This passes through OnSetText, which invalidates the strip, so the match text and stars are
    // repainted together with the title.
    SetWindowText(table.GetTitle(career));

    // On the first row this asks for row -1, and on the last for one past the end. The lookup has
    // to answer -1 for both, since no row count is checked here.
    m_btnPrevious.EnableWindow(FindCareer(m_nRow - 1) != -1);
    m_btnNext.EnableWindow(FindCareer(m_nRow + 1) != -1);
    m_btnMoreInfo.EnableWindow(table.GetOohPath(career) != nullptr);
    return TRUE;
}

void CCareerInfoDlg::SetPreferenceLetters()
{
    CString letters;
    for (int pair = 0; pair < CAREER_STYLE_COUNT / 2; ++pair) {
        const LONG first = m_pCareer->stylePercent[2 * pair];
        const LONG second = m_pCareer->stylePercent[2 * pair + 1];
        // The two styles of a pair lie side by side, so pair 1 uses entries 2 and 3. Percentages
        // of 60 and 40 differ by 20 and give the first style's letter; 54 and 46 differ by exactly
        // 8 and give X.
        if (std::labs(first - second) > kUndecidedSpread)
            letters += StyleLetter(g_StyleTable[2 * pair + (second > first ? 1 : 0)].name);
        else
            letters += 'X';
    }
    letters += "...";
    m_stcTypeLetters.SetWindowText(letters);
}

void CCareerInfoDlg::SetCodeLetters()
{
    CAttrTable types(g_TypeTable);
    CString letters;
    // The list has no count and must end with ATTR_END. An id without a name adds no letter, so
    // there can be fewer letters than ids.
    for (const LONG* id = m_pCareer->codeIds; *id != ATTR_END; ++id)
        if (const char* name = types.NameFromId(*id))
            letters += name[0];
    letters += "...";
    m_stcCodeLetters.SetWindowText(letters);
}

BOOL CCareerInfoDlg::BuildPreferenceText(CString& buffer, const LONG* percentages, BOOL rtf) const
{
    const char* separator = rtf ? "\\par " : "\r\n";
    CString letters;
    // Whether an X is shown is read back from the static and not worked out from the percentages.
    // SetPreferenceLetters must therefore have run for the same career before this is called.
    m_stcTypeLetters.GetWindowText(letters);
    const BOOL undecided = letters.Find('X') != -1;
    const bool indent = undecided && rtf;
    const CString indentation(' ', kUndecidedIndent);

    std::vector<CString> lines;
    const auto addLine = [&](int style) {
        CString line;
        line.Format("%d%%   %s", static_cast<int>(percentages[style]), g_StyleTable[style].name);
        // The percentage and spaces count towards the limit of 19: "60%   " takes 6 characters and
        // leaves 13 for the name, while "100%   " leaves 12.
        lines.push_back(line.Left(kPreferenceLineLength));
    };
    // Both tests pass on a tie, so a 50/50 pair adds two lines and a 60/40 pair only the first
    // style's. A 54/46 pair also adds one line, although its letter is X.
    for (int pair = 0; pair < CAREER_STYLE_COUNT / 2; ++pair) {
        const LONG a = percentages[2 * pair];
        const LONG b = percentages[2 * pair + 1];
        if (a >= b)
            addLine(2 * pair);
        if (b >= a)
            addLine(2 * pair + 1);
    }

    buffer.Empty();
    // Plain text gets neither the note nor the indentation, but the return value still reports the
    // X. The first separator ends the note and the second leaves a blank line; the indentation
    // added here is for the first style only, as the loop below indents the later ones.
    if (indent) {
        buffer = kUndecidedNote;
        buffer += separator;
        buffer += separator;
        buffer += indentation;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            buffer += separator;
            if (indent)
                buffer += indentation;
        }
        buffer += lines[i];
    }
    return undecided;
}

void CCareerInfoDlg::BuildIdList(CString& buffer, const AttrEntry* table, const LONG* ids, const char* separator)
{
    if (ids[0] == ATTR_END)
        return;
    CAttrTable names(table);
    const char* first = names.NameFromId(ids[0]);
    // The first name replaces what the buffer held, and later ones are appended. An id without a
    // name leaves an empty place between separators, so the number of places still matches the
    // number of ids.
    buffer = first ? first : "";
    for (const LONG* id = ids + 1; *id != ATTR_END; ++id) {
        const char* name = names.NameFromId(*id);
        buffer += separator;
        buffer += name ? name : "";
    }
}

BOOL CCareerInfoDlg::GetExplanation(UINT staticId, CString& text, int& width) const
{
    if (!m_pCareer)
        return FALSE;
    for (const ExplainedStatic& entry : kExplained) {
        if (entry.id != staticId)
            continue;
        // BuildIdList leaves the text alone for an empty list, so the caller's old text must go
        // first; otherwise the emptiness test at the end would take it for an explanation.
        text.Empty();
        width = entry.width;
        if (staticId == IDC_CAREER_TYPE_LETTERS)
            width = BuildPreferenceText(text, m_pCareer->stylePercent, TRUE) ? kUndecidedPreferencePopupWidth
                                                                             : kPreferencePopupWidth;
        else if (staticId == IDC_CAREER_CODE_LETTERS)
            BuildIdList(text, g_TypeTable, m_pCareer->codeIds, "\\par ");
        else if (staticId == IDC_CAREER_EDUCATION)
            text = GetEducationExplanation(m_pCareer->education);
        else
            text = GetOutlookText(entry.field, GetOutlookLevel(*m_pCareer, static_cast<OutlookField>(entry.field)));
        // An empty text counts as nothing to explain, so the click then gets its default handling
        // and no blank pop-up opens.
        return !text.IsEmpty();
    }
    return FALSE;
}

UINT CCareerInfoDlg::ExplainedStaticAt(CPoint screen) const
{
    for (const ExplainedStatic& entry : kExplained) {
        CWnd* item = GetDialogItem(static_cast<int>(entry.id));
        if (!item)
            continue;
        // GetWindowRect gives screen coordinates, which is why callers must pass a screen point.
        // If two statics overlapped, the one listed first in kExplained would win.
        CRect rc;
        item->GetWindowRect(&rc);
        if (rc.PtInRect(screen))
            return entry.id;
    }
    return 0;
}

void CCareerInfoDlg::OnLButtonDown(UINT, CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    CString text;
    int width = 0;
    const UINT id = ExplainedStaticAt(screen);
    // The 0 for no static is tested first, so GetExplanation is asked only about listed ids. A
    // press on anything else is handed on to the default processing.
    if (!id || !GetExplanation(id, text, width)) {
        Default();
        return;
    }
    CString rtf;
    // The text goes in as an argument and not as part of the format, so percent signs in it, as in
    // "60%", are copied as they are.
    rtf.Format(kPopupTemplate, text.GetString());
    CDefinitionPopupDlg popup(rtf, width, kPopupPlacement, screen, TRUE);
    popup.DoModal();
}

BOOL CCareerInfoDlg::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // WM_SETCURSOR carries no mouse position, so it is taken from the latest message. Only the
    // position is tested: the pointing cursor also appears over a value whose explanation turns
    // out to be empty.
    POINT pt{};
    GetLatestMessagePos(&pt);
    if (ExplainedStaticAt(CPoint(pt.x, pt.y))) {
        SetPointingCursor();
        return TRUE;
    }
    return CDialog::OnSetCursor(pWnd, nHitTest, message);
}

HBRUSH CCareerInfoDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlType)
{
    // Group boxes ask as buttons do; their captions are blue whatever the
    // kind they ask as.
    if (control && IsGroupBox(control->GetDlgCtrlID()))
        dc->SetTextColor(g_StockColors[SC_BLUE]);
    // Edits and list boxes are white and all else off-white, the dialog itself included. The text
    // background is set to the brush's colour so that the two blend.
    const int color = ctlType == CTLCOLOR_EDIT || ctlType == CTLCOLOR_LISTBOX ? SC_WHITE : SC_OFFWHITE;
    dc->SetBkColor(g_StockColors[color]);
    return GetStockBrushes().GetBrushHandle(color);
}

CString CCareerInfoDlg::FormatMatchText(float score) { return CSearchResults::FormatPercent(score) + " match"; }

CRect CCareerInfoDlg::GetMatchStripRect() const
{
    CRect client;
    GetClientRect(&client);
    // The height of 18 is in dialog units and grows with the dialog font once mapped to pixels.
    // The offsets used inside the strip are plain pixels and do not.
    CRect strip(0, 0, 0, kMatchStripHeight);
    MapDialogRect(&strip);
    client.bottom = client.top + strip.Height();
    return client;
}

void CCareerInfoDlg::DrawMatchCaption(CDC* dc)
{
    const CRect strip = GetMatchStripRect();
    dc->FillSolidRect(&strip, GetSysColor(COLOR_ACTIVECAPTION));
    const COLORREF oldText = dc->SetTextColor(GetSysColor(COLOR_CAPTIONTEXT));
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const int matchLeft = strip.right - kMatchTextOffset;
    const int starsLeft = matchLeft - kStarsOffset;
    // This score marks an eliminated career, which gets no match text and no picture, so its title
    // may use the full width.
    const bool eliminated = m_fScore == -999.0f;

    CString title;
    GetWindowText(title);
    // In a strip 500 pixels wide the match text starts at 410 and the stars at 355, so the title
    // runs from 6 to 349. For an eliminated career it runs to 494.
    CRect titleRect(strip.left + kTitleMargin, strip.top, (eliminated ? strip.right : starsLeft) - kTitleMargin,
                    strip.bottom);
    CFont* oldFont = dc->SelectObject(m_fontTitle.GetSafeHandle() ? &m_fontTitle : GetDialogFont());
    dc->DrawText(title, &titleRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The former font goes back before the next one is selected, so that oldFont always holds the
    // font to restore.
    dc->SelectObject(oldFont);

    if (!eliminated && m_pCareer) {
        oldFont = dc->SelectObject(GetDialogFont());
        const CString match = FormatMatchText(m_fScore);
        const CSize extent = dc->GetTextExtent(match);
        dc->TextOut(matchLeft, strip.top + strip.Height() / 2 - extent.cy / 2, match);
        dc->SelectObject(oldFont);

        const int level = RatingLevel(m_fScore);
        if (level != 0) {
            CBitmap picture;
            if (picture.LoadBitmap(level == -1 ? IDB_CAREER_QUESTION_MARK : IDB_CAREER_STARS)) {
                const CSize size = picture.GetSize();
                // Each level shows one more third of the star picture from the left: level 2 of a
                // picture 48 pixels wide draws 32. The question mark is drawn whole.
                const int width = level == -1 ? size.cx : level * (size.cx / 3);
                const int top = strip.top + strip.Height() / 2 - size.cy / 2 - 1;
                DrawMaskedPicture(dc, &picture, width, size.cy, starsLeft, top);
            }
        }
    }
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldText);
}

void CCareerInfoDlg::OnPaint()
{
    CPaintDC dc(this);
    // The background has to be filled before the strip is drawn, or it would cover the strip.
    FillDialogBackground(this, &dc);
    DrawMatchCaption(&dc);
}

LRESULT CCareerInfoDlg::OnSetText(WPARAM, LPARAM)
{
    // The default handling stores the new title first. The strip reads its title back from the
    // window when it is painted, so the repaint asked for below finds the new one.
    const LRESULT result = Default();
    const CRect strip = GetMatchStripRect();
    InvalidateRect(&strip);
    return result;
}

void CCareerInfoDlg::StepTo(int row)
{
    const int previous = m_nRow;
    // Fill reads the row from the member, so it must be set before the call and put back when the
    // new row has no career.
    m_nRow = row;
    if (!Fill())
        m_nRow = previous;
}

void CCareerInfoDlg::OnNext() { StepTo(m_nRow + 1); }

void CCareerInfoDlg::OnPrevious() { StepTo(m_nRow - 1); }

void CCareerInfoDlg::Redraw()
{
    // Invalidate only marks the window; UpdateWindow then paints it at once instead of when the
    // message queue gets to it.
    Invalidate();
    UpdateWindow();
}

void CCareerInfoDlg::OnCrosswalks()
{
    if (m_nCareer == -1)
        return;
    CCrosswalkDlg crosswalks(TheCareerTable(), m_nCareer);
    crosswalks.DoModal();
    Redraw();
}

void CCareerInfoDlg::OnHowIMatch()
{
    if (!m_pCareer)
        return;
    CSearchFrame* frame = m_pView ? m_pView->GetFrame() : nullptr;
    // The record and the merged lists are passed on without being copied. The new dialog is modal
    // and gone when this method returns, so this one does not step to another career in the
    // meantime. Criteria are null when there is no frame.
    CCareerAttributesDlg attributes(*m_pCareer, TheCareerTable().GetTitle(m_nCareer), m_pMerged,
                                    frame ? &frame->GetCriteria() : nullptr, this);
    attributes.DoModal();
    Redraw();
}

void CCareerInfoDlg::OnPrint()
{
    if (!m_pView)
        return;
    m_pView->RunPrintCommand();
    Redraw();
}

void CCareerInfoDlg::OnMoreInfo()
{
    if (m_nCareer != -1)
        OpenHandbookPage(TheCareerTable(), m_nCareer);
}
