/*
 * Checks the report printer's measurements and its header, footer and text helpers against a
 * device context that records what is drawn, then prints a real two-page report to a folder and
 * reads it back. The fixture names a current account, pins the clock and begins printing, since
 * the header takes the user's name and date from there and the fonts exist only between
 * BeginPrinting and DeleteFonts. On each page GetPageRect comes first, PrintHeader then lowers the
 * top of that rectangle, and the body starts at the new top. Expected positions are whole pixels,
 * mostly at 600 dots per inch.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "app/RegistryHelpers.h"
#include "framework/CurrentAccount.h"
#include "framework/PrintFolderSetting.h"
#include "framework/ReportPrinter.h"
#include "platform/base/Clock.h"
#include "platform/base/Registry.h"
#include "platform/base/Time.h"
#include "platform/ui/frames/View.h"
#include "platform/ui/harness/RecordingPrinterDC.h"
#include "platform/ui/print/PrintDestination.h"
#include "platform/ui/print/PrintInfo.h"
#include "tests/support/TempDir.h"

namespace {

using harness::CRecordingPrinterDC;
using harness::PrintedPage;
using harness::PrintedText;

// A report printer begun on a recording printer, with an account and a
// pinned date for the header.
class ReportPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_account.m_strUserName = "Pat Doe";
        SetCurrentAccount(&m_account);
        m_printer.BeginPrinting(&m_dc, &m_info);
    }
    // The fonts are let go while the device context still exists, and the global account pointer
    // is cleared before the account it points to is destructed.
    void TearDown() override
    {
        m_printer.DeleteFonts();
        SetCurrentAccount(nullptr);
    }
    const PrintedPage& Page() { return m_dc.CurrentPage(); }
    // Measures the font selected at the moment, which is the normal one after BeginPrinting. The
    // line height comes from this sum.
    int HeightWithLeading()
    {
        TEXTMETRIC tm{};
        m_dc.GetTextMetrics(&tm);
        return tm.tmHeight + tm.tmExternalLeading;
    }

    // Fixes the date that the header prints as 3/5/98 and the report's file name carries as
    // 1998-03-05.
    CClock::CFixedScope m_clock{CTime(1998, 3, 5, 10, 0, 0).GetTime()};
    CAccountDoc m_account;
    CRecordingPrinterDC m_dc;
    CPrintInfo m_info;
    CReportPrinter m_printer;
};

// A page of 8.5 by 11 inches with the same unprintable border on its four sides. The width is
// multiplied before it is halved, so the half inch is kept: at 300 dpi it is 300 * 17 / 2 = 2550,
// and an offset of 50 leaves 2450 printable.
PrinterPage PageAt(int dpi, int offset)
{
    PrinterPage page;
    page.dpi = dpi;
    page.paperWidth = dpi * 17 / 2;
    page.paperHeight = dpi * 11;
    page.offsetX = page.offsetY = offset;
    page.width = page.paperWidth - 2 * offset;
    page.height = page.paperHeight - 2 * offset;
    return page;
}

}   // namespace

// 94 * 1.125 = 105.75 gives 105, and 95 * 1.125 = 106.875 gives 106 by truncation. 200 would give
// 225 and is held at the cap.
TEST(ReportPrinterLineHeightTest, IsAnEighthMoreThanTheFontsLineTruncatedAndCappedAt106)
{
    const struct {
        int heightWithLeading;
        int lineHeight;
    } cases[] = {{80, 90}, {94, 105}, {95, 106}, {200, 106}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heightWithLeading);
        EXPECT_EQ(CReportPrinter::LineHeightFor(c.heightWithLeading), c.lineHeight);
    }
}

// Heights are points * dpi / 72, negative because they give the character height without internal
// leading: 10 points at 600 dpi is 83.3, so -83, and 12 points is -100.
TEST_F(ReportPrinterTest, BeginPrintingMakesTheFontsInPrinterPointsAndMeasuresTheNormalOne)
{
    const struct {
        int kind;
        int height;
        int weight;
    } fonts[] = {{CReportPrinter::FONT_NORMAL, -83, FW_NORMAL},
                 {CReportPrinter::FONT_BOLD, -83, FW_BOLD},
                 {CReportPrinter::FONT_TITLE, -100, FW_BOLD}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.kind);
        LOGFONT lf{};
        ASSERT_TRUE(m_printer.GetFont(f.kind)->GetLogFont(&lf));
        EXPECT_EQ(lf.lfHeight, f.height);
        EXPECT_EQ(lf.lfWeight, f.weight);
        EXPECT_STREQ(lf.lfFaceName, "Arial");
        EXPECT_EQ(lf.lfPitchAndFamily, static_cast<BYTE>(VARIABLE_PITCH) | static_cast<BYTE>(FF_SWISS));
    }
    // One past the last kind gives null instead of reading beyond the fonts.
    EXPECT_EQ(m_printer.GetFont(3), nullptr);
    EXPECT_EQ(m_dc.GetCurrentFont(), m_printer.GetFont(CReportPrinter::FONT_NORMAL));
    // A 10-point line at 600 dpi is taller than the cap.
    EXPECT_GT(HeightWithLeading() * 1.125, 106.0);
    EXPECT_EQ(m_printer.GetLineHeight(), 106);
    TEXTMETRIC tm{};
    m_dc.GetTextMetrics(&tm);
    EXPECT_GT(tm.tmInternalLeading, 0);
    EXPECT_EQ(m_printer.GetAveCharWidth(), tm.tmAveCharWidth);
    // This is the resolution in dots per inch, not the width of the page.
    EXPECT_EQ(m_printer.GetHorzRes(), 600);
    EXPECT_FALSE(m_printer.IsDone());
}

TEST_F(ReportPrinterTest, LineAndInchArithmeticTruncatesAndAFullPageIncludesTheExactEnd)
{
    EXPECT_EQ(m_printer.InchesToPixels(0.1f), 60);
    EXPECT_EQ(m_printer.InchesToPixels(0.083f), 49);   // 49.8
    EXPECT_EQ(m_printer.LinesDown(100, 1.25f), 232);   // 100 + 132.5 truncated
    // Room for 222 pixels. Two lines of 106 plus 10 reach the bottom exactly and count as full;
    // with 9 they stop one pixel short and still fit.
    const CRect exact(0, 1000, 100, 1000 + 2 * 106 + 10);
    EXPECT_TRUE(m_printer.IsPageFull(&exact, 2.0f, 10));
    EXPECT_FALSE(m_printer.IsPageFull(&exact, 2.0f, 9));
    EXPECT_TRUE(m_printer.IsPageFull(&exact, 2.1f, 0));

    // The same tenth of an inch is 30 pixels at 300 dpi, so the resolution is taken from the
    // device context. BeginPrinting is given no print info here.
    CRecordingPrinterDC coarse(nullptr, PageAt(300, 50));
    CReportPrinter printer;
    printer.BeginPrinting(&coarse, nullptr);
    EXPECT_EQ(printer.InchesToPixels(0.1f), 30);
    printer.DeleteFonts();
}

TEST_F(ReportPrinterTest, ThePageRectKeepsTheQuarterAndEighthInchAsFarAsThePrinterAllows)
{
    CRect page;
    m_printer.GetPageRect(&m_dc, &page);
    // The laser printer's sixth of an inch leaves 50 pixels of the quarter
    // inch and nothing of the eighth.
    const int footer = 6400 - HeightWithLeading();
    // Margins count from the paper's edge, so the 100 pixels the printer cannot reach are taken
    // off: 150 - 100 leaves 50 on the left, and 75 - 100 is held at 0 on top. The body ends one
    // line of 106 above the footer.
    EXPECT_EQ(page, CRect(50, 0, 4900, footer - 106));
    EXPECT_EQ(m_printer.GetFooterLine(), footer);

    CRecordingPrinterDC edgeless(nullptr, PageAt(600, 0));
    CReportPrinter printer;
    printer.BeginPrinting(&edgeless, nullptr);
    printer.GetPageRect(&edgeless, &page);
    // With no unprintable border the margins come out whole: a quarter inch is 150 pixels and an
    // eighth is 75.
    EXPECT_EQ(page.left, 150);
    EXPECT_EQ(page.top, 75);
    EXPECT_EQ(page.right, 5100 - 150);
    EXPECT_EQ(printer.GetFooterLine(), 6600 - 75 - HeightWithLeading());
    printer.DeleteFonts();
}

TEST_F(ReportPrinterTest, TheHeaderNamesUserTitleProgramAndDateOverARule)
{
    // With the top at 0 the text goes two lines down, at 212. The rule follows 1.25 lines lower,
    // 132.5 truncated to 132, at 344, and the body may start two lines below that, at 556.
    CRect page(50, 0, 4900, 6000);
    m_printer.PrintHeader(&page, "Test Results");

    const PrintedText* left = Page().FindText("Test Results");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->text, "Pat Doe      Test Results");
    EXPECT_EQ(left->topLeft, CPoint(50, 212));
    const PrintedText* right = Page().FindText("Vocatrix");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->text, "Vocatrix     3/5/98");
    EXPECT_EQ(right->topLeft.y, 212);
    // The right-hand text is placed by its measured width, so that it ends exactly on the page's
    // right edge.
    EXPECT_EQ(right->topLeft.x + right->width, 4900);
    ASSERT_EQ(Page().lines.size(), 1u);
    const int ruleY = 212 + 106 + 26;
    EXPECT_EQ(Page().lines[0].from, CPoint(50, ruleY));
    EXPECT_EQ(Page().lines[0].to, CPoint(4900, ruleY));
    EXPECT_EQ(Page().lines[0].width, 3);
    EXPECT_EQ(page.top, ruleY + 212);
    // The title also goes to the device context; the printed file in the last test is named after
    // the report's title.
    EXPECT_EQ(m_dc.GetReportTitle(), "Test Results");
    // The DC's font and pen are as they were.
    EXPECT_EQ(m_dc.GetCurrentFont(), m_printer.GetFont(CReportPrinter::FONT_NORMAL));
    EXPECT_EQ(m_dc.GetCurrentPen()->GetWidth(), 1);
}

TEST_F(ReportPrinterTest, TheFooterCentresThePageNumberOnTheFooterLine)
{
    CRect page;
    m_printer.GetPageRect(&m_dc, &page);
    m_info.m_nCurPage = 2;
    m_printer.PrintFooter(&page, &m_info);
    const PrintedText* footer = Page().FindText("page");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->text, "page 2");
    // Both halves are truncated separately. With the page from 50 to 4900 the middle is 50 + 2425
    // = 2475, from which half the text's width is taken.
    EXPECT_EQ(footer->topLeft, CPoint(page.left + page.Width() / 2 - footer->width / 2, m_printer.GetFooterLine()));
}

TEST_F(ReportPrinterTest, TextHelpersPutTheFontBackAndLabelValuesDropTheEllipsis)
{
    // PrintText has to return to the font selected before it, here the title font and not the
    // normal one, or a caller's own selection would be lost halfway through a block.
    m_printer.SelectFont(CReportPrinter::FONT_TITLE);
    m_printer.PrintText(10, 20, "Bold", CReportPrinter::FONT_BOLD);
    EXPECT_EQ(m_dc.GetCurrentFont(), m_printer.GetFont(CReportPrinter::FONT_TITLE));
    m_printer.RestoreFont();
    EXPECT_EQ(m_dc.GetCurrentFont(), m_printer.GetFont(CReportPrinter::FONT_NORMAL));
    EXPECT_EQ(Page().texts.back().weight, FW_BOLD);

    m_printer.PrintLabelValue(CPoint(300, 400), "Education:", "Bachelor's degree...see the handbook");
    // A label and its value are recorded as two texts, the label first. The value starts 48 pixels
    // after the label's measured end and stops before the first "...".
    const PrintedText& label = Page().texts[Page().texts.size() - 2];
    const PrintedText& value = Page().texts.back();
    EXPECT_EQ(label.text, "Education:");
    EXPECT_EQ(label.weight, FW_BOLD);
    EXPECT_EQ(value.text, "Bachelor's degree");
    EXPECT_EQ(value.weight, FW_NORMAL);
    EXPECT_EQ(value.topLeft, CPoint(300 + label.width + 48, 400));

    CRect box(0, 0, 1200, 0);
    // DT_CALCRECT measures without drawing and writes the result into the box; since its top is 0,
    // the new bottom equals the returned height.
    const int height = m_printer.DrawText("a few words that wrap over more than one line of the box", &box,
                                          DT_WORDBREAK | DT_CALCRECT);
    EXPECT_GT(height, m_dc.GetTextExtent(CString("x")).cy);
    EXPECT_EQ(box.bottom, height);
}

// DeleteFonts empties the font objects but GetFont still returns them, now with a null handle, and
// the device context no longer has the normal font selected. BeginPrinting makes the fonts again
// and clears the done mark, so one printer can serve job after job.
TEST_F(ReportPrinterTest, FontsDeletedAtTheJobsEndAreMadeAgainByTheNext)
{
    m_printer.SetDone();
    EXPECT_TRUE(m_printer.IsDone());
    m_printer.DeleteFonts();
    EXPECT_EQ(m_printer.GetFont(CReportPrinter::FONT_BOLD)->GetSafeHandle(), nullptr);
    EXPECT_NE(m_dc.GetCurrentFont(), m_printer.GetFont(CReportPrinter::FONT_NORMAL));
    m_printer.BeginPrinting(&m_dc, &m_info);
    EXPECT_NE(m_printer.GetFont(CReportPrinter::FONT_BOLD)->GetSafeHandle(), nullptr);
    EXPECT_FALSE(m_printer.IsDone());
}

namespace {

// Two pages with the reports' header and footer.
class CHeaderPagesView : public CView {
public:
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        // The preview flag keeps DoPreparePrinting from showing the print dialog, which would wait
        // for a user. It is cleared again so that the job runs as a real print.
        info->m_bPreview = TRUE;
        const BOOL ok = DoPreparePrinting(info);
        info->m_bPreview = FALSE;
        return ok;
    }
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override
    {
        m_printer.BeginPrinting(dc, info);
        info->m_nCurPage = 1;
    }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override
    {
        // The base class sets m_bContinuePrinting itself, so the view's answer comes after it.
        // There is no print info when the view is prepared for the screen.
        CView::OnPrepareDC(dc, info);
        if (info)
            info->m_bContinuePrinting = !m_printer.IsDone();
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        CRect page;
        m_printer.GetPageRect(dc, &page);
        m_printer.PrintHeader(&page, "Career Description");
        m_printer.PrintText(page.left, page.top, info->m_nCurPage == 1 ? "First section" : "Second section",
                            CReportPrinter::FONT_BOLD);
        // The number of pages is not given beforehand: page 2 marks the report done, and
        // OnPrepareDC then stops the job before a third page. The footer is still printed, as the
        // mark does not end the current page.
        if (info->m_nCurPage == 2)
            m_printer.SetDone();
        m_printer.PrintFooter(&page, info);
    }
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override
    {
        m_printer.DeleteFonts();
        CView::OnEndPrinting(dc, info);
    }

    CReportPrinter m_printer;
};

}   // namespace

TEST_F(ReportPrinterTest, AReportPrintedToTheInstallationsFolderReadsBackWithHeaderAndFooter)
{
    TempDir folder;
    RegResetForTests();
    ASSERT_TRUE(WriteRegString("Installation", "PrintFolder", folder.path().c_str(), TRUE));
    UseInstallationPrintFolder();
    CHeaderPagesView view;
    view.OnFilePrint();
    // The folder source and the registry are shared by the whole program, so they are put back
    // before the checks below, which may leave the test early.
    SetPrintFolderSource(nullptr);
    RegResetForTests();

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files.push_back(entry.path());
    // The folder is listed before out.txt is written into it, so the report is the one file there,
    // both pages together.
    ASSERT_EQ(files.size(), 1u);
    // rfind from position 0 tests for a prefix; the rest of the name is left open.
    EXPECT_EQ(files[0].filename().string().rfind("Career_Description_1998-03-05_", 0), 0u) << files[0];
    const std::string txt = folder.File("out.txt");
    // Needs the pdftotext program on the path. The text is read from the finished file, not from
    // what was recorded while drawing.
    ASSERT_EQ(std::system(("pdftotext -layout '" + files[0].string() + "' '" + txt + "'").c_str()), 0);
    const std::vector<std::uint8_t> bytes = TempDir::ReadAll(txt);
    const std::string text(bytes.begin(), bytes.end());
    for (const char* expected : {"Pat Doe", "Career Description", "Vocatrix", "3/5/98", "First section",
                                 "Second section", "page 1", "page 2"}) {
        SCOPED_TRACE(expected);
        EXPECT_NE(text.find(expected), std::string::npos) << text;
    }
}
