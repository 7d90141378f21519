/*
 * Runs the print loop of CView against print targets that the tests swap in: a recorder of jobs, a
 * factory that yields no printer, and a folder that receives PDF files. One view logs each step of
 * the protocol and decides before each page whether to go on; the other leaves all but the drawing
 * to the base. A target has to be in place before OnFilePrint, and the factory and the folder
 * source are shared settings that each test using them clears again. The remaining tests call the
 * recording printer DC and the PDF naming directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/Time.h"
#include "platform/ui/frames/View.h"
#include "platform/ui/harness/RecordingPrinterDC.h"
#include "platform/ui/harness/TestHarness.h"
#include "platform/ui/print/PrintDestination.h"
#include "platform/ui/print/PrintInfo.h"
#include "platform/ui/print/PrinterDC.h"
#include "tests/support/TempDir.h"

namespace {

// A view that prints a fixed number of pages the way the program's reports
// do: done after its last page, the loop stopped by OnPrepareDC.
class CPagesView : public CView {
public:
    explicit CPagesView(int pages) : m_nPages(pages) {}

    // In MFC the preview flag makes DoPreparePrinting take the default printer without showing the
    // print dialog. It is cleared afterwards so that the job runs as a real print. A FALSE result
    // ends the job before OnBeginPrinting.
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        m_log.push_back("prepare");
        info->m_bPreview = TRUE;
        const BOOL ok = DoPreparePrinting(info);
        info->m_bPreview = FALSE;
        return ok;
    }
    void OnBeginPrinting(CDC*, CPrintInfo* info) override
    {
        m_log.push_back("begin");
        info->m_nCurPage = 1;
        // Without this reset a second OnFilePrint on the same view would start with the count of
        // the first job and print no page; the PDF folder test prints twice.
        m_nPrinted = 0;
    }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override
    {
        // The base goes first because it may set m_bContinuePrinting itself, and the view's own
        // answer has to be the last one. With three pages the test is 0 < 3, 1 < 3, 2 < 3, and
        // then 3 < 3 stops the loop before a fourth page.
        CView::OnPrepareDC(dc, info);
        // MFC passes no print info when the DC is prepared for the screen.
        if (info)
            info->m_bContinuePrinting = m_nPrinted < m_nPages;
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        CString line;
        line.Format("%s page %u", m_strTitle.GetString(), info->m_nCurPage);
        m_log.push_back(line.GetString());
        // The title belongs to printer DCs alone; the cast gives null for any other DC. It ends up
        // in the recorded job and in the name of the PDF file.
        if (auto* printer = dynamic_cast<CPrinterDC*>(dc))
            printer->SetReportTitle(m_strTitle);
        dc->TextOut(600, 600, line);
        m_rects.push_back(info->m_rectDraw);
        // Counted after the page is drawn, so the next OnPrepareDC sees the number of finished
        // pages.
        ++m_nPrinted;
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { m_log.push_back("end"); }

    int m_nPages;
    // Pages finished in the current job; m_log and m_rects, by contrast, grow over all jobs of the
    // view.
    int m_nPrinted = 0;
    CString m_strTitle = "Sample Report";
    std::vector<std::string> m_log;
    std::vector<CRect> m_rects;
};

// A view that leaves the protocol to the base: one page of OnDraw.
class CPlainView : public CView {
public:
    void OnDraw(CDC* dc) override { dc->TextOut(0, 0, CString("drawn")); }
};

// Runs the external tool pdftotext, which writes its text beside the PDF, and reads that file
// back. A failed run gives an empty string, so the searches of the caller fail.
std::string PdfText(const std::string& pdf)
{
    const std::string txt = pdf + ".txt";
    const std::string command = "pdftotext -layout '" + pdf + "' '" + txt + "'";
    if (std::system(command.c_str()) != 0)
        return std::string();
    const std::vector<std::uint8_t> bytes = TempDir::ReadAll(txt);
    return std::string(bytes.begin(), bytes.end());
}

}   // namespace

TEST(PrintLoopTest, PagesRunUntilTheViewStopsThemAndEachPageGetsThePrintableArea)
{
    harness::CRecordedPrinting printing;
    CPagesView view(3);
    view.OnFilePrint();

    // The whole log is compared, so a fourth page, a missing step or a changed order fails here.
    EXPECT_EQ(view.m_log, (std::vector<std::string>{"prepare", "begin", "Sample Report page 1", "Sample Report page 2",
                                                    "Sample Report page 3", "end"}));
    ASSERT_EQ(printing.JobCount(), 1);
    const harness::PrintJob& job = printing.Job(0);
    EXPECT_TRUE(job.ended);
    EXPECT_FALSE(job.aborted);
    EXPECT_EQ(job.reportTitle, "Sample Report");
    ASSERT_EQ(job.pages.size(), 3u);
    const harness::PrintedText* text = job.pages[2].FindText("page 3");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->topLeft, CPoint(600, 600));
    // The rectangle starts at 0, 0, the corner of the printable area and not that of the paper,
    // and its size matches HORZRES and VERTRES.
    for (const CRect& r : view.m_rects)
        EXPECT_EQ(r, CRect(0, 0, 4900, 6400));
}

TEST(PrintLoopTest, AViewWithoutItsOwnProtocolPrintsOnePageOfItsDrawing)
{
    harness::CRecordedPrinting printing;
    CPlainView view;
    // Nothing in this view sets a page count or stops the loop, so the base has to end the job
    // after one page.
    view.OnFilePrint();
    ASSERT_EQ(printing.JobCount(), 1);
    ASSERT_EQ(printing.Job(0).pages.size(), 1u);
    EXPECT_NE(printing.Job(0).pages[0].FindText("drawn"), nullptr);
}

TEST(PrintLoopTest, WithoutAPrinterTheUserIsToldAndNothingPrints)
{
    // An empty pointer from the factory stands for a system without a printer.
    SetPrinterFactory([] { return std::unique_ptr<CPrinterDC>(); });
    harness::CScriptedMessageBoxes boxes;
    boxes.Expect(kNoPrinterMessage, IDOK);
    CPagesView view(2);
    view.OnFilePrint();
    // The factory is a shared setting and would otherwise still be in force for the tests that
    // follow.
    SetPrinterFactory(nullptr);

    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_FALSE(boxes.HadUnexpected());
    // Preparing failed, so neither begin nor end may be logged.
    EXPECT_EQ(view.m_log, std::vector<std::string>{"prepare"});
}

TEST(PrintLoopTest, ThePrinterAnswersItsPageAtSixHundredDotsPerInch)
{
    harness::CRecordingPrinterDC dc;
    EXPECT_TRUE(dc.IsPrinting());
    // The values depend on each other: paper of 5100 by 6600 dots less an offset of 100 on both
    // sides leaves 4900 by 6400 to print on. At 600 dots per inch the paper is 8.5 by 11 inches.
    const struct {
        int index;
        int value;
    } caps[] = {{LOGPIXELSX, 600},     {LOGPIXELSY, 600},      {HORZRES, 4900},        {VERTRES, 6400},
                {PHYSICALWIDTH, 5100}, {PHYSICALHEIGHT, 6600}, {PHYSICALOFFSETX, 100}, {PHYSICALOFFSETY, 100}};
    for (const auto& c : caps) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(dc.GetDeviceCaps(c.index), c.value);
    }
}

TEST(PrintLoopTest, TextLinesAndFillsReachThePageWhereTheDcLaidThemOut)
{
    harness::CRecordingPrinterDC dc;
    CFont font;
    // A negative height asks for the character height without internal leading; 83 dots at 600 per
    // inch are about 10 points.
    font.CreateFont(-83, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    const int stop = 300;
    // With a single stop given, the stops repeat at each multiple of it, counted here from the
    // origin 1000. The tab splits the string into two recorded texts.
    const CSize extent = dc.TabbedTextOut(1000, 200, CString("  1.\tArtistic"), 1, &stop, 1000);
    CRect box(1000, 500, 1900, 500);
    // DT_CALCRECT measures without drawing. If it did draw, the wrapped lines would be recorded
    // twice and the line count below would no longer match the height.
    const int calc = dc.DrawText(CString("one two three four five six"), &box, DT_WORDBREAK | DT_CALCRECT);
    CRect target(1000, 500, 1900, 2000);
    const int drawn = dc.DrawText(CString("one two three four five six"), &target, DT_WORDBREAK);
    CPen pen(PS_SOLID, 3, RGB(0, 0, 0));
    dc.SelectObject(&pen);
    dc.MoveTo(100, 3000);
    dc.LineTo(900, 3000);
    CBrush black(RGB(0, 0, 0));
    const CRect frame(10, 20, 110, 220);
    // Frame and fill use the same rectangle and brush, so exactly one black fill below shows that
    // a frame is not recorded as a fill.
    dc.FrameRect(&frame, &black);
    dc.FillRect(&frame, &black);

    const harness::PrintedPage& page = dc.Job().pages.at(0);
    ASSERT_GE(page.texts.size(), 3u);
    EXPECT_EQ(page.texts[0].text, "  1.");
    EXPECT_EQ(page.texts[0].topLeft, CPoint(1000, 200));
    EXPECT_EQ(page.texts[0].face, "Arial");
    EXPECT_EQ(page.texts[0].height, -83);
    EXPECT_EQ(page.texts[0].weight, FW_BOLD);
    EXPECT_EQ(page.texts[1].text, "Artistic");
    // The next multiple of 300 beyond the first text: a width of 120 gives (0 + 1) * 300, so the
    // second text starts at 1300.
    EXPECT_EQ(page.texts[1].topLeft.x, 1000 + (page.texts[0].width / stop + 1) * stop);
    EXPECT_EQ(extent.cx, page.texts[1].topLeft.x - 1000 + page.texts[1].width);
    // The word-wrapped lines, one under the other, measured as drawn.
    EXPECT_EQ(calc, drawn);
    int lines = 0;
    for (const harness::PrintedText& t : page.texts)
        if (t.topLeft.x == 1000 && t.topLeft.y >= 500) {
            // 900 is the width of the target rectangle, 1900 - 1000.
            EXPECT_LE(t.width, 900) << t.text.GetString();
            ++lines;
        }
    EXPECT_GT(lines, 1);
    EXPECT_EQ(drawn, lines * dc.GetTextExtent(CString("x")).cy);
    ASSERT_EQ(page.lines.size(), 1u);
    EXPECT_EQ(page.lines[0].from, CPoint(100, 3000));
    EXPECT_EQ(page.lines[0].to, CPoint(900, 3000));
    EXPECT_EQ(page.lines[0].width, 3);
    ASSERT_EQ(page.frames.size(), 1u);
    EXPECT_EQ(page.frames[0].rect, frame);
    ASSERT_EQ(page.FillsOf(RGB(0, 0, 0)).size(), 1u);
    EXPECT_EQ(page.FillsOf(RGB(0, 0, 0))[0].rect, frame);
}

TEST(PrintLoopTest, PdfFileNamesKeepToTheFolder)
{
    const std::time_t t = CTime(1998, 3, 5, 14, 22, 33).GetTime();
    // Each character that is not kept becomes one underscore, so "../../" turns into six of them
    // and the name cannot leave the folder. The byte \xe9 and the space after it become two. An
    // empty title is replaced by "Report".
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"Test Results", "Test_Results_1998-03-05_142233.pdf"},
        {"../../etc/passwd", "______etc_passwd_1998-03-05_142233.pdf"},
        {"", "Report_1998-03-05_142233.pdf"},
        {"Caf\xe9 r\xe9sum\xe9", "Caf__r_sum__1998-03-05_142233.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(PdfFileName(c.title, t), c.name);
    }
}

TEST(PrintLoopTest, APrintFolderGetsEveryJobAsAPdfWithItsText)
{
    TempDir folder;
    SetPrintFolderSource([&folder] { return folder.path(); });
    // The fixed clock makes the file name predictable and puts both jobs into the same second,
    // which forces the name clash checked below.
    CClock::CFixedScope clock(CTime(2026, 3, 5, 14, 22, 33).GetTime());
    CPagesView view(2);
    view.m_strTitle = "Career Titles";
    view.OnFilePrint();
    view.OnFilePrint();
    // The source holds a reference to the local folder, so it is cleared before the first ASSERT,
    // which could leave the test early.
    SetPrintFolderSource(nullptr);

    const std::string first = folder.File("Career_Titles_2026-03-05_142233.pdf");
    ASSERT_TRUE(std::filesystem::exists(first));
    // The second job of the same second does not overwrite the first.
    EXPECT_TRUE(std::filesystem::exists(folder.File("Career_Titles_2026-03-05_142233_2.pdf")));
    const std::string text = PdfText(first);
    EXPECT_NE(text.find("Career Titles page 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Career Titles page 2"), std::string::npos) << text;
    // Two pages: pdftotext ends each with a form feed.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
}

TEST(PrintLoopTest, AMissingPrintFolderIsReportedAsAFailedPrint)
{
    // The folder is not there, so the job fails on output and not for want of a printer; a box
    // with any other message would count as unexpected.
    SetPrintFolderSource([] { return std::string("/nonexistent-vocatrix-print-folder"); });
    harness::CScriptedMessageBoxes boxes;
    boxes.Expect("could not be printed", IDOK);
    CPagesView view(1);
    view.OnFilePrint();
    SetPrintFolderSource(nullptr);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_FALSE(boxes.HadUnexpected());
}
