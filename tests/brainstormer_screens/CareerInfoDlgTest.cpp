// The career description: a career's values as the dialog shows them,
// their explanations, the match strip at the top, the steps through the
// results list and the dialogs and page it leads to.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/AppPaths.h"
#include "app/CareerDatabase.h"
#include "app/HandbookBaseUrl.h"
#include "app/RegistryHelpers.h"
#include "brainstormer/CareerDbWriter.h"
#include "brainstormer/CareerTexts.h"
#include "brainstormer/screens/BrainstormerScreens.h"
#include "brainstormer/screens/CareerInfoDlg.h"
#include "brainstormer/screens/CrosswalkDlg.h"
#include "brainstormer/screens/SearchFrame.h"
#include "brainstormer/screens/SearchResults.h"
#include "framework/DefinitionPopupDlg.h"
#include "framework/PointingCursor.h"
#include "framework/StockBrushes.h"
#include "generated/FrameworkPictures.h"
#include "generated/FrameworkResources.h"
#include "platform/base/Registry.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/desktop/Shell.h"
#include "platform/ui/draw/SysColors.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowText.h"
#include "vocabulary/AttrTables.h"

namespace fs = std::filesystem;

namespace {

// A results view whose frame the test gives.
class CTestResults : public CSearchResults {
public:
    // Stores the pointer without owning the frame. The view is a fixture member and outlives a
    // frame local to a test, so such a test must set it back to null before it ends.
    void UseFrame(CSearchFrame* frame) { m_pFrame = frame; }
};

// The description with the list's answers given by the test: rows[i] is
// the career of list row i, and the rating level of every score is level.
class CTestCareerInfoDlg : public CCareerInfoDlg {
public:
    // While the base constructor runs, the two overrides below are not yet in force, so the test's
    // rows and level count only once construction is complete.
    CTestCareerInfoDlg(int row, CSearchResults* view, std::vector<int> rows, int level = 0)
        : CCareerInfoDlg(row, view), m_rows(std::move(rows)), m_nLevel(level)
    {
    }

protected:
    // Gives -1 for a row before or after the list, which is how the dialog learns that it has
    // reached an end. With rows {2, 0, 1}, row 0 gives career 2, and rows -1 and 3 give -1. The
    // negative test has to come before the cast, which would turn -1 into a huge index.
    int FindCareer(int row) const override
    {
        return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[static_cast<std::size_t>(row)] : -1;
    }
    // Ignores the score, so a test can combine any rating picture with any career.
    int RatingLevel(float) const override { return m_nLevel; }

private:
    std::vector<int> m_rows;
    // 1 to 3 draw that many stars, 0 draws nothing and -1 draws the question mark.
    int m_nLevel;
};

// A pop-up as it was shown.
struct ShownPopup {
    // RecordPopups fills this struct by position, so the order of the fields must match the order
    // there.
    std::string rtf;
    int width = 0;
    int placement = -1;
    BOOL highlighted = FALSE;
    CPoint anchor;
};

// Converts before comparing because the two formats order their bytes differently: pure red is
// 0xFFFF0000 as a QRgb but 0x000000FF as a COLORREF. The alpha value is dropped.
COLORREF PixelOf(const QImage& image, int x, int y)
{
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Wraps the expected text in the header and the closing paragraph that a pop-up's RTF carries. The
// text goes in unescaped, so callers write line breaks as \par and may use other RTF control
// words.
std::string PopupRtf(const std::string& text)
{
    return "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f1\\fnil\\fcharset2 Symbol;}{\\f4\\fswiss\\fprq2 MS Sans "
           "Serif;}}\\deflang1033\\pard\\plain\\f4\\fs22 " +
           text + "\\par }";
}

class CareerInfoDlgTest : public testing::Test {
protected:
    // Runs once for the suite and has no matching tear-down, so what is registered here stays in
    // place for every test.
    static void SetUpTestSuite()
    {
        RegisterFrameworkResources();
        RegisterFrameworkPictures();
        RegisterBrainstormerScreens();
        GetStockBrushes().CreateBrushes();
        RegisterPointingCursor();
    }

    void SetUp() override
    {
        // Read before SetProgramFolder replaces it, since TearDown has to put it back.
        m_oldFolder = GetProgramFolder();
        // More Info writes its InternetFrame.html into this folder, and a test reads it from
        // there.
        fs::create_directories(m_dir / "system");
        SetProgramFolder(m_dir.c_str());
        // Clears values left from before, then ties the machine hive to a file in the temporary
        // folder. A leftover DisableOOH, for instance, would hide More Info in tests that expect
        // to see it.
        RegResetForTests();
        RegSetHiveFile(HKEY_LOCAL_MACHINE, (m_dir / "registry" / "machine.reg").c_str());
        SetOohBaseUrl("https://www.bls.gov/ooh/");
        // Records the address and reports success to the caller. The hook captures this, so it
        // must be taken out before the fixture is destroyed, which TearDown does first.
        SetShellOpenHook([this](const char* url) -> BOOL {
            m_opened.push_back(url);
            return TRUE;
        });
        LoadCareers();
    }

    void TearDown() override
    {
        SetShellOpenHook({});
        SetOohBaseUrl("");
        // Freed while m_db still exists, because the fixture's members are destroyed only after
        // TearDown has returned.
        TheCareerTable().Free();
        RegResetForTests();
        SetProgramFolder(m_oldFolder.c_str());
    }

    // 0: a physicist with every value; 1: a career without data, handbook
    // page or codes; 2: a nurse whose personality pairs are all clear.
    void LoadCareers()
    {
        CareerSpec physicist;
        physicist.title = "Physicists";
        physicist.description = "Conduct research into physical phenomena and develop theories on the basis of "
                                "observation and experiments.";
        physicist.crosswalk1 = "19-2012.00\tPhysicists";
        physicist.crosswalk2 = "023.061-014\tPhysicist";
        // Relative to the base address given in SetUp. The two joined make the full address that
        // the More Info test looks for.
        physicist.oohPath = "life-physical-and-social-science/physicists-and-astronomers.htm";
        // Four pairs in the order E/I, S/N, T/F, J/P. Here 54/46 and 50/50 are too close and show
        // X, while 30/70 gives N and 60/40 gives T, so the letters read XNTX.
        physicist.stylePercent = {54, 46, 30, 70, 60, 40, 50, 50};
        // These show as the letters ASE and are explained, in this order, as Artistic, Social and
        // Enterprising.
        physicist.codeIds = {93, 94, 95};
        physicist.category = 12;
        physicist.education = 6;
        physicist.earningsLevel = OUTLOOK_VERY_HIGH;
        physicist.selfEmployedPercent = 7.4f;
        physicist.partTimeLevel = OUTLOOK_LOW;
        physicist.unemploymentLevel = OUTLOOK_VERY_LOW;
        physicist.openingsLevel = OUTLOOK_HIGH;
        // The one outlook value left without data, so that a career which is otherwise filled in
        // also shows "--" and has a value that opens no pop-up.
        physicist.growthLevel = OUTLOOK_NO_DATA;
        physicist.growthPercentLevel = OUTLOOK_VERY_HIGH;
        CareerSpec unknown;
        unknown.title = "Models";
        unknown.description = "Pose for artists and photographers.";
        // The fields not set here keep their defaults, and those are what the tests for missing
        // data rely on.
        unknown.crosswalk1 = "41-9012.00";
        CareerSpec nurse;
        nurse.title = "Registered Nurses";
        nurse.description = "Assess patient health problems and needs, and administer nursing care.";
        nurse.crosswalk1 = "29-1141.00";
        nurse.oohPath = "healthcare/registered-nurses.htm";
        nurse.stylePercent = {70, 30, 80, 20, 20, 80, 35, 65};
        nurse.codeIds = {94, 92};
        nurse.education = 9;
        const std::vector<std::uint8_t> db = WriteCareerDb({physicist, unknown, nurse});
        // Kept in the fixture so that the pointer handed to the table stays valid for the whole
        // test, not just until this function returns.
        m_db = db;
        DWORD version = 0;
        // A failed assertion returns only from this function, but it is still a fatal failure
        // during SetUp, so the framework skips the test's body.
        ASSERT_TRUE(TheCareerTable().LoadFromBytes(m_db.data(), m_db.size(), "occ.db", &version));
        TheCareerTable().Prepare();
        // The scores are written straight into the records after Prepare. 79.6 rounds up to an 80%
        // match, -999 marks career 1 as eliminated, and -0.4 is the value that could round to a
        // negative zero.
        TheCareerTable().GetRecord(0).score = 79.6f;
        TheCareerTable().GetRecord(1).score = -999.0f;
        TheCareerTable().GetRecord(2).score = -0.4f;
    }

    // Opens the description of row on the rows given and runs check while
    // it is up.
    void Show(int row, std::vector<int> rows, const std::function<void(CTestCareerInfoDlg&)>& check, int level = 0)
    {
        CTestCareerInfoDlg dlg(row, &m_view, std::move(rows), level);
        // The check runs only if the dialog really opens. Without the comparison after DoModal, a
        // dialog that failed to open would let the test pass with nothing checked.
        const int opened = m_dialogs.OpenCount(CCareerInfoDlg::IDD);
        m_dialogs.AnswerOnce(CCareerInfoDlg::IDD, [&](CDialog&) {
            // Hands over dlg itself instead of the CDialog reference, so the check can call the
            // description's own methods without a cast. An assertion that fails inside the check
            // leaves only the check; the dialog is still closed by the answer below.
            check(dlg);
            return IDCANCEL;
        });
        dlg.DoModal();
        EXPECT_EQ(m_dialogs.OpenCount(CCareerInfoDlg::IDD), opened + 1);
    }

    // Records every definition pop-up and closes it.
    void RecordPopups()
    {
        // Stays in force for the rest of the test, as one test may open many pop-ups. They pile up
        // in m_popups, so a caller that looks at the first entry has to clear the list before each
        // click.
        m_dialogs.AnswerAlways(CDefinitionPopupDlg::kTemplateId, [this](CDialog& dialog) {
            auto& popup = dynamic_cast<CDefinitionPopupDlg&>(dialog);
            // The values are copied while the pop-up is open, because the dialog object need not
            // exist once it has been answered.
            m_popups.push_back(
                {popup.GetText(), popup.GetWidth(), popup.GetPlacement(), popup.IsHighlighted(), popup.GetAnchor()});
            return IDCANCEL;
        });
    }

    // Must stay ahead of m_dir, which is initialised from it: members are built in the order of
    // their declaration. It is also destroyed after the members below it, so the folder outlasts
    // them.
    TempDir m_tempDir;
    const fs::path m_dir = m_tempDir.path();
    std::string m_oldFolder;
    std::vector<std::uint8_t> m_db;
    std::vector<std::string> m_opened;
    std::vector<ShownPopup> m_popups;
    CTestResults m_view;
    harness::CScriptedDialogs m_dialogs;
};

TEST_F(CareerInfoDlgTest, ShowsTheCareersValuesAndTitle)
{
    // A value that can be explained ends in three dots, and one without data reads "--". The
    // self-employed share has neither, so a career without data shows 0.0%. Career 1 has no
    // percentages, which leaves all four pairs undecided, and no codes, which leaves just the
    // dots.
    const struct {
        const char* name;
        int career;
        const char* title;
        std::vector<std::pair<UINT, const char*>> statics;
    } cases[] = {
        {"every value",
         0,
         "Physicists",
         {{IDC_CAREER_UNEMPLOYMENT, "Very Low..."},
          {IDC_CAREER_SELF_EMPLOYED, "7.4%"},
          {IDC_CAREER_EARNINGS, "Very High..."},
          {IDC_CAREER_GROWTH, "--"},
          {IDC_CAREER_GROWTH_PERCENT, "Very High..."},
          {IDC_CAREER_PART_TIME, "Low..."},
          {IDC_CAREER_OPENINGS, "High..."},
          {IDC_CAREER_EDUCATION, "Doctoral degree..."},
          {IDC_CAREER_TYPE_LETTERS, "XNTX..."},
          {IDC_CAREER_CODE_LETTERS, "ASE..."}}},
        {"no data",
         1,
         "Models",
         {{IDC_CAREER_UNEMPLOYMENT, "--"},
          {IDC_CAREER_SELF_EMPLOYED, "0.0%"},
          {IDC_CAREER_EDUCATION, "--"},
          {IDC_CAREER_TYPE_LETTERS, "XXXX..."},
          {IDC_CAREER_CODE_LETTERS, "..."}}},
        {"clear preferences", 2, "Registered Nurses", {{IDC_CAREER_TYPE_LETTERS, "ESFP..."}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The career is the list's only row, so row and career number differ for careers 1 and 2.
        // A dialog that mixed up the two would show the physicist each time.
        Show(0, {c.career}, [&](CTestCareerInfoDlg& dlg) {
            EXPECT_EQ(TextOf(&dlg), c.title);
            EXPECT_EQ(TextOf(dlg.GetDialogItem(IDC_CAREER_DESCRIPTION)), TheCareerTable().GetDescription(c.career));
            EXPECT_EQ(dlg.GetCareerIndex(), c.career);
            // Exact equality is right for these floats, because the score is passed on and not
            // calculated again.
            EXPECT_EQ(dlg.GetScore(), TheCareerTable().GetRecord(c.career).score);
            for (const auto& [id, text] : c.statics)
                EXPECT_EQ(TextOf(dlg.GetDialogItem(static_cast<int>(id))), text) << id;
        });
    }
}

TEST_F(CareerInfoDlgTest, TheTemplateCarriesEveryCaption)
{
    // The leading blanks and the odd "Part -time" belong to the expected text. An ampersand marks
    // the access key, so it is compared as well.
    const std::pair<UINT, const char*> captions[] = {
        {IDC_CAREER_PERSONALITY_GROUP, " Personality Descriptors"},
        {IDC_CAREER_TYPE_CAPTION, "Personality Type"},
        {IDC_CAREER_CODE_CAPTION, " Occ. Personality Code"},
        {IDC_CAREER_OCCUPATION_GROUP, " Occupational Characteristics "},
        {IDC_CAREER_EDUCATION_CAPTION, " Required Education"},
        {IDC_CAREER_EARNINGS_CAPTION, " Annual Earnings"},
        {IDC_CAREER_SELF_EMPLOYED_CAPTION, " Self-Employed"},
        {IDC_CAREER_PART_TIME_CAPTION, " Part -time Jobs"},
        {IDC_CAREER_UNEMPLOYMENT_CAPTION, " Unemployment Rate"},
        {IDC_CAREER_OUTLOOK_GROUP, " Employment Outlook: 1994-2005 "},
        {IDC_CAREER_OPENINGS_CAPTION, "Annual Openings"},
        {IDC_CAREER_CHANGE_CAPTION, "Employment Change"},
        {IDC_CAREER_PRINT, "P&rint"},
        {IDC_CAREER_CROSSWALKS, "Cross&walks"},
        {IDC_CAREER_HOW_I_MATCH, "&How I match"},
        {IDC_CAREER_PREVIOUS, "&Previous"},
        {IDC_CAREER_NEXT, "&Next"},
        {IDOK, "&Close"},
        {IDC_CAREER_MORE_INFO, "More Info..."},
    };
    Show(0, {0}, [&](CTestCareerInfoDlg& dlg) {
        for (const auto& [id, caption] : captions) {
            CWnd* control = dlg.GetDialogItem(static_cast<int>(id));
            ASSERT_NE(control, nullptr) << id;
            // A panel is asked for its own caption, while the other controls are read through
            // their window text. The cast picks the way, so the table need not say which kind a
            // control is.
            if (auto* panel = dynamic_cast<CSSPNCtrl*>(control))
                EXPECT_EQ(std::string(panel->GetCaption()), caption) << id;
            else
                EXPECT_EQ(TextOf(control), caption) << id;
        }
        EXPECT_TRUE(dlg.GetDialogItem(IDC_CAREER_PRINT)->IsWindowEnabled());
    });
}

TEST_F(CareerInfoDlgTest, AnUndecidedPairShowsXAndItsPopUpExplainsIt)
{
    RecordPopups();
    // Only the pop-up with the note about X indents its lines. The one for clear pairs starts them
    // at the left.
    const std::string indent(27, ' ');
    const struct {
        const char* name;
        int career;
        std::string lines;
        int width;
    } cases[] = {
        // E 54 / I 46 differ by 8: X, and only the larger's line; S 50 / N
        // 50 give both lines.
        {"undecided pairs", 0,
         "An \\plain\\f4\\fs20\\b X\\plain\\f4\\fs20  indicates that people in this career do not show a clear "
         "preference for one style in a pair ( i.e. the percentages are close to 50/50).\\par \\par " +
             indent + "54%   Extraversion\\par " + indent + "70%   iNtuition\\par " + indent + "60%   Thinking\\par " +
             indent + "50%   Judgment\\par " + indent + "50%   Perception",
         CCareerInfoDlg::kUndecidedPreferencePopupWidth},
        {"clear pairs", 2, "70%   Extraversion\\par 80%   Sensing\\par 80%   Feeling\\par 65%   Perception",
         CCareerInfoDlg::kPreferencePopupWidth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder goes on adding for the whole test, so without this the second case would
        // find two entries.
        m_popups.clear();
        Show(0, {c.career}, [&](CTestCareerInfoDlg& dlg) {
            // The pop-up opens and is closed by the recorder while the click is being handled, so
            // its entry is already there when this returns.
            EXPECT_TRUE(harness::ClickControl(&dlg, IDC_CAREER_TYPE_LETTERS));
            ASSERT_EQ(m_popups.size(), 1u);
            EXPECT_EQ(m_popups[0].rtf, PopupRtf(c.lines));
            EXPECT_EQ(m_popups[0].width, c.width);
            EXPECT_EQ(m_popups[0].placement, CDefinitionPopupDlg::kAbove);
            EXPECT_TRUE(m_popups[0].highlighted);
            CRect letters;
            dlg.GetDialogItem(IDC_CAREER_TYPE_LETTERS)->GetWindowRect(&letters);
            EXPECT_TRUE(letters.PtInRect(m_popups[0].anchor)) << "the click, in screen coordinates";
        });
    }
    // Printed, the lines are plain text without the note.
    Show(0, {0}, [&](CTestCareerInfoDlg& dlg) {
        CString text;
        // Uses the career whose pop-up does carry the note, so that its absence here means
        // something. The lines are parted by a carriage return and line feed instead of \par, have
        // no indent, and end without a break.
        EXPECT_TRUE(dlg.BuildPreferenceText(text, dlg.GetCareer()->stylePercent, FALSE));
        EXPECT_STREQ(text,
                     "54%   Extraversion\r\n70%   iNtuition\r\n60%   Thinking\r\n50%   Judgment\r\n50%   Perception");
    });
}

TEST_F(CareerInfoDlgTest, EachValueExplainsItselfInAPopUpOfItsWidth)
{
    RecordPopups();
    // The outlook and education texts come from the same functions the program offers, so these
    // rows check that the right field and level are chosen, not how the explanation is worded.
    const struct {
        UINT id;
        std::string text;   // empty: no pop-up
        int width;
    } physicist[] = {
        {IDC_CAREER_CODE_LETTERS, "Artistic\\par Social\\par Enterprising", 80},
        {IDC_CAREER_EDUCATION, GetEducationExplanation(6), 250},
        {IDC_CAREER_UNEMPLOYMENT, GetOutlookText(OUTLOOK_FIELD_UNEMPLOYMENT, OUTLOOK_VERY_LOW), 230},
        {IDC_CAREER_EARNINGS, GetOutlookText(OUTLOOK_FIELD_EARNINGS, OUTLOOK_VERY_HIGH), 230},
        {IDC_CAREER_PART_TIME, GetOutlookText(OUTLOOK_FIELD_PART_TIME, OUTLOOK_LOW), 230},
        {IDC_CAREER_GROWTH_PERCENT, GetOutlookText(OUTLOOK_FIELD_GROWTH_PERCENT, OUTLOOK_VERY_HIGH), 120},
        {IDC_CAREER_OPENINGS, GetOutlookText(OUTLOOK_FIELD_OPENINGS, OUTLOOK_HIGH), 120},
        {IDC_CAREER_GROWTH, "", 0},          // no data
        {IDC_CAREER_SELF_EMPLOYED, "", 0},   // explains nothing
        {IDC_CAREER_DESCRIPTION, "", 0},
    };
    Show(0, {0}, [&](CTestCareerInfoDlg& dlg) {
        for (const auto& c : physicist) {
            SCOPED_TRACE(c.id);
            m_popups.clear();
            // The click itself must succeed even on a value that explains nothing. Only the
            // recorded list tells whether a pop-up came up.
            EXPECT_TRUE(harness::ClickControl(&dlg, c.id));
            if (c.text.empty()) {
                EXPECT_TRUE(m_popups.empty());
                continue;
            }
            ASSERT_EQ(m_popups.size(), 1u);
            EXPECT_EQ(m_popups[0].rtf, PopupRtf(c.text));
            EXPECT_EQ(m_popups[0].width, c.width);
        }
    });
    // A career without data explains none of its values.
    Show(0, {1}, [&](CTestCareerInfoDlg& dlg) {
        m_popups.clear();
        // The same kinds of value that explained themselves for the physicist must stay silent
        // here, including the codes, which still show their dots.
        for (UINT id : {IDC_CAREER_CODE_LETTERS, IDC_CAREER_EDUCATION, IDC_CAREER_UNEMPLOYMENT, IDC_CAREER_EARNINGS,
                        IDC_CAREER_PART_TIME, IDC_CAREER_GROWTH_PERCENT, IDC_CAREER_GROWTH, IDC_CAREER_OPENINGS})
            EXPECT_TRUE(harness::ClickControl(&dlg, id));
        EXPECT_TRUE(m_popups.empty());
    });
}

TEST_F(CareerInfoDlgTest, TheExplainedValuesShowThePointingCursor)
{
    HCURSOR pointing = AfxLoadCursor(IDC_POINTING_HAND);
    // A null handle has to stop the test, since comparing against it below would no longer show
    // which cursor is set.
    ASSERT_NE(pointing, nullptr);
    Show(0, {0}, [&](CTestCareerInfoDlg& dlg) {
        for (UINT id : {IDC_CAREER_TYPE_LETTERS, IDC_CAREER_CODE_LETTERS, IDC_CAREER_EDUCATION, IDC_CAREER_UNEMPLOYMENT,
                        IDC_CAREER_EARNINGS, IDC_CAREER_PART_TIME, IDC_CAREER_GROWTH_PERCENT, IDC_CAREER_GROWTH,
                        IDC_CAREER_OPENINGS, IDC_CAREER_SELF_EMPLOYED, IDC_CAREER_EARNINGS_CAPTION}) {
            SCOPED_TRACE(id);
            ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
            CWnd* control = dlg.GetDialogItem(static_cast<int>(id));
            ASSERT_NE(control, nullptr);
            CRect rc;
            control->GetClientRect(&rc);
            harness::MoveMouse(control, rc.CenterPoint());
            // The two controls that explain nothing come last, right after ones that show the
            // hand, so the arrow set before each move keeps a leftover hand from counting. The
            // growth value shows the hand although this career has no data for it and a click
            // opens nothing.
            const bool explained = id != IDC_CAREER_SELF_EMPLOYED && id != IDC_CAREER_EARNINGS_CAPTION;
            EXPECT_EQ(GetCursor() == pointing, explained);
        }
    });
}

TEST_F(CareerInfoDlgTest, PreviousAndNextStepThroughTheListAndStopAtItsEnds)
{
    // Deliberately not in career order: rows 0, 1 and 2 are careers 2, 0 and 1, so stepping by
    // career number instead of by row would show the wrong titles.
    const std::vector<int> rows = {2, 0, 1};
    Show(0, rows, [&](CTestCareerInfoDlg& dlg) {
        const auto expect = [&](int row, const char* title, BOOL previous, BOOL next) {
            EXPECT_EQ(dlg.GetRow(), row);
            EXPECT_EQ(TextOf(&dlg), title);
            EXPECT_EQ(dlg.GetDialogItem(IDC_CAREER_PREVIOUS)->IsWindowEnabled(), previous);
            EXPECT_EQ(dlg.GetDialogItem(IDC_CAREER_NEXT)->IsWindowEnabled(), next);
        };
        expect(0, "Registered Nurses", FALSE, TRUE);
        EXPECT_TRUE(harness::ClickControl(&dlg, IDC_CAREER_NEXT));
        expect(1, "Physicists", TRUE, TRUE);
        EXPECT_TRUE(harness::ClickControl(&dlg, IDC_CAREER_NEXT));
        expect(2, "Models", TRUE, FALSE);
        EXPECT_TRUE(harness::ClickControl(&dlg, IDC_CAREER_PREVIOUS));
        expect(1, "Physicists", TRUE, TRUE);
        // A row that maps to no career changes nothing.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CAREER_NEXT, BN_CLICKED), 0);
        // The message before this one moves from row 1 to row 2. This one asks for row 3, for
        // which FindCareer gives -1, so the dialog stays where it is. The command is sent directly
        // because Next is disabled on the last row and a click would not get through.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CAREER_NEXT, BN_CLICKED), 0);
        expect(2, "Models", TRUE, FALSE);
    });
}

TEST_F(CareerInfoDlgTest, TheViewKnowsTheOpenDescription)
{
    EXPECT_EQ(m_view.GetOpenDescription(), nullptr);
    {
        // The dialog is built but never opened: its constructor alone makes it known to the view,
        // and its destructor at the end of the block withdraws it.
        CTestCareerInfoDlg dlg(0, &m_view, {0});
        EXPECT_EQ(m_view.GetOpenDescription(), &dlg);
    }
    EXPECT_EQ(m_view.GetOpenDescription(), nullptr);
}

TEST_F(CareerInfoDlgTest, MoreInfoOpensTheHandbookPageOfACareerThatHasOne)
{
    // Row 1 is the career without a handbook page, so one step with Next shows how the button
    // changes within the same dialog.
    Show(0, {0, 1}, [&](CTestCareerInfoDlg& dlg) {
        CWnd* more = dlg.GetDialogItem(IDC_CAREER_MORE_INFO);
        EXPECT_TRUE(more->IsWindowVisible());
        EXPECT_TRUE(more->IsWindowEnabled());
        EXPECT_TRUE(harness::ClickControl(&dlg, IDC_CAREER_MORE_INFO));
        EXPECT_EQ(m_opened.size(), 1u);
        // The page is written during the click, so it can be read straight away. Its frame source
        // is the base address followed by the career's own path.
        const std::string page = TempDir::ReadText((m_dir / "system" / "InternetFrame.html").string());
        EXPECT_NE(page.find("src=\"https://www.bls.gov/ooh/life-physical-and-social-science/"
                            "physicists-and-astronomers.htm\""),
                  std::string::npos);
        EXPECT_TRUE(harness::ClickControl(&dlg, IDC_CAREER_NEXT));
        // The control fetched at the start is still valid, since stepping refills the open dialog
        // instead of building another.
        EXPECT_FALSE(more->IsWindowEnabled()) << "a career without a handbook page";
    });
}

TEST_F(CareerInfoDlgTest, DisableOohHidesMoreInfoWhateverTheCareer)
{
    ASSERT_TRUE(WriteRegString("Installation", "DisableOOH", "1", TRUE));
    // Covers a career with a page and one without. The setting hides the button in both cases,
    // whereas a missing page alone only disables it.
    for (int career : {0, 1}) {
        SCOPED_TRACE(career);
        Show(0, {career}, [&](CTestCareerInfoDlg& dlg) {
            EXPECT_FALSE(dlg.GetDialogItem(IDC_CAREER_MORE_INFO)->IsWindowVisible());
        });
    }
}

TEST_F(CareerInfoDlgTest, CrosswalksAndHowIMatchOpenOnTheShownCareer)
{
    CSearchFrame frame;
    m_view.UseFrame(&frame);
    // Starts at a count no list box can have, so a crosswalk dialog that never opened cannot pass
    // for one.
    int onetCodes = -1;
    m_dialogs.AnswerOnce(IDD_CROSSWALK, [&](CDialog& dialog) {
        // Counted while the dialog is up, because its list box holds the entries only as long as
        // its window exists.
        onetCodes = dynamic_cast<CCrosswalkDlg&>(dialog).m_lbOnetCodes.GetCount();
        return IDOK;
    });
    std::string title;
    m_dialogs.AnswerOnce(IDD_CAREER_ATTRIBUTES, [&](CDialog& dialog) {
        title = TextOf(&dialog);
        return IDOK;
    });
    Show(0, {0}, [&](CTestCareerInfoDlg& dlg) {
        // Both answers were set up before Show, as these clicks open their dialogs on top of the
        // description while it is still running.
        EXPECT_TRUE(harness::ClickControl(&dlg, IDC_CAREER_CROSSWALKS));
        EXPECT_TRUE(harness::ClickControl(&dlg, IDC_CAREER_HOW_I_MATCH));
    });
    EXPECT_EQ(m_dialogs.OpenCount(IDD_CROSSWALK), 1);
    EXPECT_EQ(m_dialogs.OpenCount(IDD_CAREER_ATTRIBUTES), 1);
    EXPECT_EQ(onetCodes, 2);
    EXPECT_EQ(title, "Physicists Attributes");
    EXPECT_FALSE(m_dialogs.HadUnexpected());
    // The frame is a local that ends with this test, while the view lives on in the fixture until
    // after TearDown.
    m_view.UseFrame(nullptr);
}

TEST_F(CareerInfoDlgTest, TheMatchTextRoundsAndNeverShowsANegativeZero)
{
    const struct {
        float score;
        const char* text;
    } cases[] = {{-0.4f, "0% match"}, {0.4f, "0% match"}, {79.6f, "80% match"}, {100.0f, "100% match"}};
    // Rounding -0.4 to a whole number gives negative zero, which plain formatting would print as
    // "-0% match". 0.4 and 79.6 show ordinary rounding down and up. The function is static, so no
    // dialog is needed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_STREQ(CCareerInfoDlg::FormatMatchText(c.score), c.text);
    }
}

// The strip at the top: the caption colour, the title at the left, the
// match text 90 pixels from the right and the stars 55 pixels left of it.
TEST_F(CareerInfoDlgTest, TheMatchStripShowsTheTextAndStarsOfTheScore)
{
    const COLORREF caption = GetSysColor(COLOR_ACTIVECAPTION);
    const COLORREF text = GetSysColor(COLOR_CAPTIONTEXT);
    const COLORREF yellow = RGB(0xFF, 0xFF, 0x00);
    const COLORREF darkRed = RGB(0x80, 0x00, 0x00);
    // Whether a column range of the strip holds the colour.
    const auto holds = [](const QImage& image, const CRect& strip, int left, int right, COLORREF color) {
        // The right column is left out, so neighbouring ranges do not overlap. The search ends at
        // the first hit, because a text's exact pixels depend on the font.
        for (int x = left; x < right; ++x)
            for (int y = strip.top; y < strip.bottom; ++y)
                if (PixelOf(image, x, y) == color)
                    return true;
        return false;
    };
    const struct {
        const char* name;
        int career;
        int level;
        // False only for career 1, whose score of -999 marks it as eliminated. Its level is 3 all
        // the same, so that row shows that elimination suppresses the stars as well as the text.
        bool matchText;
        int stars;   // -1: the question mark
    } cases[] = {
        {"three stars", 0, 3, true, 3}, {"one star", 0, 1, true, 1},    {"question mark", 0, -1, true, -1},
        {"no rating", 0, 0, true, 0},   {"eliminated", 1, 3, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Show(
            0, {c.career},
            [&](CTestCareerInfoDlg& dlg) {
                // Forces a full repaint at once, so that the picture grabbed next does not depend
                // on what was painted earlier.
                dlg.Invalidate();
                dlg.UpdateWindow();
                const QImage image = harness::GrabClient(&dlg);
                const CRect strip = dlg.GetMatchStripRect();
                EXPECT_GT(strip.Height(), 20);
                // Column 2 lies left of the title, which is looked for from column 6, so this is
                // plain background.
                EXPECT_EQ(PixelOf(image, 2, strip.top + 2), caption);
                // A rectangle's bottom is the first row below it, so the dialog's own colour must
                // begin exactly here.
                EXPECT_EQ(PixelOf(image, 2, strip.bottom), g_StockColors[SC_OFFWHITE]);
                EXPECT_TRUE(holds(image, strip, 6, 60, text)) << "the title";
                const int matchLeft = strip.right - 90;
                // The three stars take 51 of these 55 pixels, which leaves 4 between them and the
                // match text.
                const int starsLeft = matchLeft - 55;
                EXPECT_EQ(holds(image, strip, matchLeft, strip.right, text), c.matchText);
                // Centres the 15-pixel picture and moves it up by one, in whole numbers: a strip
                // 24 pixels high gives 12 - 7 - 1 = 4 rows below its top. If the drawing rounded
                // differently, the probes below would miss.
                const int top = strip.top + strip.Height() / 2 - 15 / 2 - 1;
                for (int star = 0; star < 3; ++star) {
                    SCOPED_TRACE(star);
                    // Probes the yellow middle at (8, 8) of each star, 17 pixels apart. With one
                    // star only the first position is yellow; with 0 or -1 the comparison is false
                    // for all three.
                    EXPECT_EQ(PixelOf(image, starsLeft + star * 17 + 8, top + 8) == yellow, star < c.stars);
                }
                // The question mark is 13 pixels high and so starts lower: 12 - 6 - 1 = 5 in a
                // 24-pixel strip. Its dot, at (5, 12) in the picture, then lies 17 rows below the
                // strip's top.
                const int questionTop = strip.top + strip.Height() / 2 - 13 / 2 - 1;
                EXPECT_EQ(PixelOf(image, starsLeft + 5, questionTop + 12) == darkRed, c.stars == -1);
            },
            c.level);
    }
}

TEST_F(CareerInfoDlgTest, ColoursFollowTheControlKinds)
{
    Show(0, {0}, [&](CTestCareerInfoDlg& dlg) {
        dlg.Invalidate();
        dlg.UpdateWindow();
        const CRect strip = dlg.GetMatchStripRect();
        EXPECT_EQ(harness::PixelAt(&dlg, CPoint(1, strip.bottom + 2)), g_StockColors[SC_OFFWHITE]);
        CWnd* value = dlg.GetDialogItem(IDC_CAREER_OPENINGS);
        // The corner of the value's field has the same off-white as the dialog, so no grey box
        // shows round the text.
        EXPECT_EQ(harness::PixelAt(value, CPoint(0, 0)), g_StockColors[SC_OFFWHITE]);
        // The group boxes' captions are blue.
        bool blue = false;
        CWnd* group = dlg.GetDialogItem(IDC_CAREER_OUTLOOK_GROUP);
        CRect rc;
        group->GetClientRect(&rc);
        // Looks through the top 14 rows only, where a group box draws its caption, and stops at
        // the first blue pixel. One is enough, since where the letters fall depends on the font.
        for (int x = 0; x < rc.Width() && !blue; ++x)
            for (int y = 0; y < 14 && !blue; ++y)
                blue = harness::PixelAt(group, CPoint(x, y)) == g_StockColors[SC_BLUE];
        EXPECT_TRUE(blue);
    });
}

}   // namespace
