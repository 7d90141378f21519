// vxscreens: opens every screen of the program that exists, with
// demonstration data, on Qt's offscreen platform and writes one PNG per
// screen into a folder, so that all of them can be looked at quickly.
//
//   vxscreens OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analyzer/Activity.h"
#include "analyzer/Context.h"
#include "analyzer/DayEntry.h"
#include "analyzer/EntryInfo.h"
#include "analyzer/Trait.h"
#include "analyzer/screens/IntroViewJournal.h"
#include "analyzer/screens/JournalAnalysis.h"
#include "analyzer/screens/JournalAnalysisPropSheet.h"
#include "analyzer/screens/JournalFrame.h"
#include "analyzer/screens/JournalView.h"
// The Life Analyzer's entry and date dialogs.
#include "analyzer/DayEntry.h"
#include "analyzer/EntryInfo.h"
#include "analyzer/screens/JournalEntryDlg.h"
#include "analyzer/screens/NewDateDlg.h"
#include "app/AccountDoc.h"
#include "app/AppPaths.h"
#include "app/CareerDatabase.h"
#include "app/RegistryHelpers.h"
#include "app/program/ComponentScreens.h"
#include "app/screens/AboutDlg.h"
#include "app/screens/AdminDlg.h"
#include "app/screens/BkgndFrame.h"
#include "app/screens/BkgndView.h"
#include "app/screens/FindUserDlg.h"
#include "app/screens/ProductSupportDlg.h"
#include "app/screens/TestLauncher.h"
#include "app/screens/UserLoginDlg.h"
#include "app/screens/UserStatsDlg.h"
#include "app/screens/VocatrixApp.h"
#include "app/screens/WelcomeAdminDlg.h"
#include "app/screens/WelcomeMsgDlg.h"
#include "attributes/screens/AttributesEnd.h"
#include "attributes/screens/AttributesPropSheet.h"
#include "attributes/screens/AttributesResults.h"
#include "attributes/screens/AttributesView.h"
#include "attributes/screens/IntroViewAttributes.h"
#include "attributes/screens/RateAttributes.h"
#include "brainstormer/CareerDbWriter.h"
#include "brainstormer/CareerTable.h"
#include "brainstormer/SearchCriteria.h"
#include "brainstormer/screens/CareerAttributesDlg.h"
#include "brainstormer/screens/CareerCategoriesDlg.h"
#include "brainstormer/screens/CareerInfoDlg.h"
#include "brainstormer/screens/CategoryAttributesDlg.h"
#include "brainstormer/screens/CrosswalkDlg.h"
#include "brainstormer/screens/IntroViewSearch.h"
#include "brainstormer/screens/IntroViewSearch2.h"
#include "brainstormer/screens/OOHUrlDlg.h"
#include "brainstormer/screens/SearchFilterPage.h"
#include "brainstormer/screens/SearchFrame.h"
#include "brainstormer/screens/SearchPage.h"
#include "brainstormer/screens/SearchPropSheet.h"
#include "brainstormer/screens/SearchResults.h"
#include "brainstormer/screens/SearchView.h"
#include "framework/CareerListPrintDlg.h"
#include "framework/CurrentAccount.h"
#include "framework/DefinitionPopupDlg.h"
#include "framework/MainFrame.h"
#include "framework/PropertySheetPlus.h"
#include "framework/ResultsPrintDlg.h"
#include "framework/TipBalloonDlg.h"
#include "framework/TipGuide.h"
#include "framework/ToolbarSetups.h"
// The help viewer.
#include "personality/PTypeTexts.h"
#include "personality/PersonalityTypeTable.h"
#include "personality/screens/IntroViewPType.h"
#include "personality/screens/IntroViewPType2.h"
#include "personality/screens/OpenTestDlg.h"
#include "personality/screens/PTResults.h"
#include "personality/screens/PTTable.h"
#include "personality/screens/PTypeDlg.h"
#include "personality/screens/PTypeEnd.h"
#include "personality/screens/PTypeFrame.h"
#include "personality/screens/QuestionCtrl.h"
#include "personality/screens/TestNameDlg.h"
#include "personality/screens/TypeDescriptionDlg.h"
#include "personality/screens/TypeNoteDlg.h"
#include "plane/screens/IntroViewPlane.h"
#include "plane/screens/IntroViewPlaneMags.h"
#include "plane/screens/IntroViewPlaneSeats.h"
#include "plane/screens/MagChoice.h"
#include "plane/screens/PassengerTalkDlg.h"
#include "plane/screens/PlaneEnd.h"
#include "plane/screens/PlaneFrame.h"
#include "plane/screens/PlaneResults.h"
#include "plane/screens/SeatChoice.h"
#include "platform/base/Time.h"
#include "platform/ui/controls/BitmapButton.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/harness/TestHarness.h"
#include "platform/ui/help/HelpViewer.h"
#include "vocabulary/AttrTable.h"

// The Plane Flight introduction with two tips on it, so that the tip
// guide's balloons can be shown on a real screen.
class CTipDemoScreen : public CIntroViewPlane {
    // Adds the run-time class data that lets RenderTipGuide name this screen with RUNTIME_CLASS
    // when it asks the Plane Flight launcher to open it. The matching IMPLEMENT_DYNCREATE below
    // names CIntroViewPlane as the base and has to change with it if the base class ever changes.
    DECLARE_DYNCREATE(CTipDemoScreen)
public:
    // Builds the tip list from the size the view has when this is called: two areas are worked out
    // in client coordinates, turned into screen coordinates and written into m_tips. The texts and
    // the end entry go to SetTipList first; the positions and rectangles are then filled into the
    // same member array.
    void SetupTipGuide() override
    {
        CRect client;
        GetClientRect(&client);
        // The areas are fractions of the client area, so they follow the view's size. For a client
        // of 600 by 400 the first runs from (150, 133) to (300, 200) and the second from (300,
        // 133) to (580, 200), the 20 keeping it off the right edge.
        const CRect areas[] = {
            CRect(client.Width() / 4, client.Height() / 3, client.Width() / 2, client.Height() / 2),
            CRect(client.Width() / 2, client.Height() / 3, client.Width() - 20, client.Height() / 2)};
        m_tips[0] = TipEntry{0, 0, 0, "{\\rtf1\\ansi\\f0 The introduction tells what the exercise asks of you.}", {}};
        m_tips[1] = TipEntry{0, 0, 1, "{\\rtf1\\ansi\\f0 The picture shows the plane you are about to board.}", {}};
        // The list has no separate count: this entry, with kEndDirection and no text, marks its
        // end. It has to stay last, and the loop below stops at 2 so that it gets neither a
        // position nor a rectangle.
        m_tips[2] = TipEntry{0, 0, TipEntry::kEndDirection, nullptr, {}};
        SetTipList(m_tips, "Plane Flight", "read the introduction");
        for (int i = 0; i < 2; ++i) {
            CRect area = areas[i];
            // ClientToScreen changes the rectangle in place, which is why the loop works on a copy
            // of the constant area. The tip's x and y and its rectangle are then all taken from
            // the converted copy, so they agree with each other.
            ClientToScreen(&area);
            m_tips[i].x = area.left;
            m_tips[i].y = area.top;
            AddTipRect(m_tips[i].rects, &area);
        }
    }

private:
    // A member and not a local of SetupTipGuide, so the entries live as long as the screen does.
    // The size is the two tips plus the end entry; a further tip needs a larger array and a higher
    // limit in the loop that places them.
    TipEntry m_tips[3] = {};
};
IMPLEMENT_DYNCREATE(CTipDemoScreen, CIntroViewPlane)

namespace {

// The folder that Save and SaveHelpViewer put in front of a picture's name. It has to hold an
// absolute path by the time rendering starts, because main makes a temporary folder the current
// one and a relative path would then lead there.
std::string g_folder;
int g_written = 0;
// Raised for a picture that could not be written and for a screen or dialog that could not be
// shown. Rendering goes on after such a failure; main turns a count above zero into exit status 1
// at the very end.
int g_failed = 0;
// The career database the rendering writes, kept for the dialogs that
// show a career.
std::vector<std::uint8_t> g_careerDb;

// Writes the window's picture to g_folder under the given name, which comes without folder or
// extension. A written path goes to standard output and a failure to standard error, so the output
// can be read as the list of pictures made.
void Save(CWnd* wnd, const char* name)
{
    // Messages that the window or an earlier step has posted are handled before the picture is
    // taken. Without this a change that is carried out by a posted message could be absent from
    // the picture.
    harness::DeliverPosted();
    const std::string path = g_folder + "/" + name + ".png";
    if (harness::SavePng(wnd, path.c_str())) {
        std::printf("%s\n", path.c_str());
        ++g_written;
    } else {
        std::fprintf(stderr, "vxscreens: could not write %s\n", path.c_str());
        ++g_failed;
    }
}

// A file name from a frame's name: lower case, words joined by '-'.
std::string Slug(const char* name)
{
    // Built character by character: a run of other characters becomes a single '-', and such
    // characters at the start give none. One at the end does leave a '-': "Plane (Test)" becomes
    // "plane-test-". Bytes outside ASCII count as separators too, so two names that differ in
    // nothing else would share a file.
    std::string slug;
    for (const char* p = name; *p; ++p) {
        const char c = *p;
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            slug += c;
        else if (c >= 'A' && c <= 'Z')
            slug += static_cast<char>(c - 'A' + 'a');
        else if (!slug.empty() && slug.back() != '-')
            slug += '-';
    }
    return slug;
}

// The main toolbar as each component frame sets it up, with the frame's
// combo boxes and picture buttons filled with demonstration entries.
void RenderToolbarSetups(CMainFrame* mainFrame)
{
    CMainToolBar& bar = mainFrame->GetToolBar();
    CSerialFrame* owner = mainFrame->GetBackgroundFrame();
    // The setups below are applied one after another to the one toolbar the main window has, so
    // the controls that the main screen keeps on it are hidden first. SetupToolbar after the loop
    // brings the main screen's own arrangement back.
    owner->HideToolbarControls();
    // Starts behind the main screen's setup, whose toolbar is already seen in the pictures of the
    // main window. The loop relies on the component setups having consecutive values up to
    // TOOLBAR_SETUP_COUNT.
    for (int kind = TOOLBAR_SETUP_MAIN_SCREEN + 1; kind < TOOLBAR_SETUP_COUNT; ++kind) {
        const ToolbarSetup& setup = GetToolbarSetup(static_cast<ToolbarSetupKind>(kind));
        std::vector<std::unique_ptr<CComboBox>> combos;
        // Two lists of the same boxes: combos owns them, while comboPointers is the plain array
        // that ApplyToolbarSetup takes. The pointers stay good when combos grows, since growing
        // moves the owners and not the boxes themselves. The picture buttons below are held in the
        // same way.
        std::vector<CComboBox*> comboPointers;
        for (int i = 0; i < setup.comboCount; ++i) {
            combos.push_back(std::make_unique<CComboBox>());
            comboPointers.push_back(combos.back().get());
        }
        std::vector<std::unique_ptr<CBitmapButton>> pictures;
        std::vector<CBitmapButton*> picturePointers;
        // Each frame has a help button of its own: a fresh one here too, as
        // the main screen's stays where the main screen's toolbar put it.
        for (int i = 0; i < setup.pictureCount; ++i) {
            pictures.push_back(std::make_unique<CBitmapButton>());
            picturePointers.push_back(pictures.back().get());
        }
        if (!ApplyToolbarSetup(bar, static_cast<ToolbarSetupKind>(kind), owner,
                               comboPointers.empty() ? nullptr : comboPointers.data(),
                               picturePointers.empty() ? nullptr : picturePointers.data())) {
            std::fprintf(stderr, "vxscreens: the toolbar of %s could not be set up\n", setup.frameName);
            ++g_failed;
            continue;
        }
        // Demonstration entries: today's page of the journal, a test name.
        static const char* const kDemoEntries[][3] = {{"December", "19", "2026"}, {"Jordan Lee", "", ""}};
        // Each row has three columns, one for each combo box up to the third; a box beyond that
        // gets column 0. The journal's setup shows month, day and year, and in the other setups
        // the first box shows the name while a second or third one gets an empty string.
        const auto* demo = kind == TOOLBAR_SETUP_ANALYZER ? kDemoEntries[0] : kDemoEntries[1];
        for (std::size_t i = 0; i < combos.size(); ++i) {
            // A box without a window cannot take strings or be shown, so it is passed over here,
            // and the clean-up after the picture makes the same test.
            if (!combos[i]->GetSafeHwnd())
                continue;
            combos[i]->AddString(demo[i < 3 ? i : 0]);
            combos[i]->SetCurSel(0);
            combos[i]->ShowWindow(SW_SHOW);
        }
        for (auto& picture : pictures)
            if (picture->GetSafeHwnd())
                picture->ShowWindow(SW_SHOW);
        bar.Invalidate();
        Save(&bar, ("toolbar-" + Slug(setup.frameName)).c_str());
        // The boxes and buttons sit on the shared toolbar, so their windows are destroyed once the
        // picture is saved. Otherwise they would still be there when the next setup is applied,
        // while the objects behind them end with this pass of the loop.
        for (auto& combo : combos)
            if (combo->GetSafeHwnd())
                combo->DestroyWindow();
        for (auto& picture : pictures)
            if (picture->GetSafeHwnd())
                picture->DestroyWindow();
    }
    // Puts the main screen's toolbar back and tells the background frame that it is the active one
    // again, since the renderers that follow photograph the main window with this toolbar on it.
    owner->SetupToolbar();
    owner->OnFrameActivated();
    harness::DeliverPosted();
}

// The components as their launchers open them, each on its introduction
// screen, and the further introduction screens of those that have more.
void RenderIntroductions(CMainFrame* mainFrame)
{
    // Rows of one component stand together, and its frame is still open from the row before, as
    // the frames are closed after the loop and not inside it. A further screen takes one more row
    // with the launcher, the view's class and the picture's name.
    const struct {
        int launcher;
        const CRuntimeClass* viewClass;   // null: the component's first screen
        const char* name;
    } screens[] = {
        {LAUNCHER_ATTRIBUTES, nullptr, "intro-attributes"},
        {LAUNCHER_JOURNAL, nullptr, "intro-journal"},
        {LAUNCHER_PTYPE, nullptr, "intro-ptype"},
        {LAUNCHER_PTYPE, RUNTIME_CLASS(CIntroViewPType2), "intro-ptype2"},
        {LAUNCHER_PLANE, nullptr, "intro-plane"},
        {LAUNCHER_PLANE, RUNTIME_CLASS(CIntroViewPlaneMags), "intro-planemags"},
        {LAUNCHER_PLANE, RUNTIME_CLASS(CIntroViewPlaneSeats), "intro-planeseats"},
        {LAUNCHER_SEARCH, nullptr, "intro-search"},
        {LAUNCHER_SEARCH, RUNTIME_CLASS(CIntroViewSearch2), "intro-search2"},
    };
    for (const auto& screen : screens) {
        CTestLauncher* launcher = CTestLauncher::Get(screen.launcher);
        // A launcher that is not registered and an Open that fails both end in a null frame, so
        // one check serves for both. The row is then counted as failed and the loop goes on with
        // the next one.
        CSerialFrame* frame = launcher ? launcher->Open(screen.viewClass, -1) : nullptr;
        if (!frame) {
            std::fprintf(stderr, "vxscreens: %s could not be shown\n", screen.name);
            ++g_failed;
            continue;
        }
        Save(mainFrame, screen.name);
    }
    // Closes the component frames and then handles what the closing has posted, so that the next
    // renderer starts from the bare main screen with nothing of these frames left in the queue.
    mainFrame->CloseAllFrames(FALSE);
    harness::DeliverPosted();
}

// The Plane Flight's magazine rack: the ten covers on their shelves, a
// cover being dragged across the top shelf, and a magazine opened at its
// table of contents.
void RenderMagazineRack(CMainFrame* mainFrame)
{
    CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_PLANE);
    CSerialFrame* frame = launcher ? launcher->Open(RUNTIME_CLASS(CMagChoice), -1) : nullptr;
    // The cast fails when the launcher has opened some other screen than the one asked for, so a
    // wrong view is reported just like a missing frame. The picture window is tested as well
    // because the mouse positions below are given in its coordinates.
    auto* rack = frame ? dynamic_cast<CMagChoice*>(frame->GetActiveView()) : nullptr;
    if (!rack || !rack->GetPictureWnd()) {
        std::fprintf(stderr, "vxscreens: the magazine rack could not be shown\n");
        ++g_failed;
        mainFrame->CloseAllFrames(FALSE);
        harness::DeliverPosted();
        return;
    }
    Save(mainFrame, "plane-rack");

    // The mouse as the view hears it: points of the picture in the view.
    CWnd* picture = rack->GetPictureWnd();
    // Turns a point of the picture into a point of the view. The drag below is sent to the view as
    // mouse messages, whose positions count from the view's client corner, while the slots are
    // given in the picture's coordinates.
    const auto inView = [picture, rack](CPoint p) {
        POINT pt{p.x, p.y};
        picture->MapWindowPoints(rack, &pt, 1);
        return CPoint(pt.x, pt.y);
    };
    // The press lies 56 to the right of and 70 below the position of slot 2. The points of the
    // drag are measured from here, so the last of them is 105 further right and 38 further down.
    const CPoint grab = CMagChoice::kSlotPos[2] + CPoint(56, 70);
    rack->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inView(grab).x, inView(grab).y));
    // Each step is an offset from the point where the cover was grabbed, not from the step before.
    // SendMessage returns after the view has handled the move, so no waiting is needed between the
    // steps. The button is not released yet, which leaves the cover in mid-drag for the picture.
    for (const CPoint step : {CPoint(10, 4), CPoint(60, 20), CPoint(105, 38)}) {
        const CPoint p = inView(grab + step);
        rack->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    }
    Save(mainFrame, "plane-rack-drag");
    // The mouse returns to the point of the press before the button goes up, so the cover is
    // released where it was taken from and not over a neighbour's slot. The pictures that follow
    // are thus taken of a rack whose order the drag was not meant to change.
    const CPoint back = inView(grab);
    rack->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(back.x, back.y));
    rack->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(back.x, back.y));

    // harness::Click is given the picture window itself, so the point is used in the picture's
    // coordinates and needs no inView, unlike the messages sent to the view above.
    harness::Click(picture, CMagChoice::kSlotPos[5] + CPoint(56, 70));
    Save(mainFrame, "plane-rack-open");
    harness::Click(picture, CPoint(300, 180));

    // The tour: the first tip at the top shelf, and the last over the
    // covers.
    rack->StartTipGuide(TRUE);
    // The guide exists for the view, but its balloon is what the clicks need, so both are tested.
    // If either is missing the two tour pictures are left out and one failure is counted.
    CTipGuide* guide = rack->GetTipGuide();
    if (!guide || !guide->GetBalloon()) {
        std::fprintf(stderr, "vxscreens: the magazine rack's tour did not start\n");
        ++g_failed;
    } else {
        harness::Click(guide->GetBalloon(), guide->GetBalloon()->GetStripRect().CenterPoint());
        Save(mainFrame, "plane-rack-tip");
        // The first click, on the strip, has led to the first tip; two clicks on Next then lead to
        // the third. The balloon is asked for again at each use, since a click can close it or put
        // another in its place, and the loop ends early when there is none.
        for (int next = 0; next < 2 && guide->GetBalloon(); ++next)
            harness::Click(guide->GetBalloon(), guide->GetBalloon()->GetNextRect().CenterPoint());
        Save(mainFrame, "plane-rack-tip-last");
        guide->HideTip();
    }

    mainFrame->CloseAllFrames(FALSE);
    harness::DeliverPosted();
}

// The Personality Type's question screen: the first questions answered,
// then Find Unanswered's band under the first question left open, and a
// style's answers marked as the results ask for them.
void RenderQuestionScreen(CMainFrame* mainFrame)
{
    // The tour seen, so that no balloon covers the questions.
    if (CAccountDoc* account = GetCurrentAccount()) {
        // The exercise's data file lies beside the account's own file, so the folder is taken from
        // the account's path. The file has to be in place before the launcher opens the component
        // below.
        const QString folder =
            QFileInfo(QString::fromLocal8Bit(static_cast<const char*>(account->GetPathName()))).path();
        QFile data(folder + "/ptype.dat");
        // A file that is already there is left as it is. The new one is 56 bytes, the first of
        // them 1 and the rest zero, followed by three blocks of 342 zero bytes: 56 + 3 * 342 =
        // 1082 bytes in all.
        if (!data.exists() && data.open(QIODevice::WriteOnly)) {
            QByteArray image(1 + 55, '\0');
            image[0] = 1;
            for (int slot = 0; slot < 3; ++slot)
                image += QByteArray(342, '\0');
            data.write(image);
        }
    }
    CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_PTYPE);
    CSerialFrame* frame = launcher ? launcher->Open(RUNTIME_CLASS(CPTypeDlg), -1) : nullptr;
    auto* view = frame ? dynamic_cast<CPTypeDlg*>(frame->GetActiveView()) : nullptr;
    if (!view) {
        std::fprintf(stderr, "vxscreens: the question screen could not be shown\n");
        ++g_failed;
        mainFrame->CloseAllFrames(FALSE);
        return;
    }
    // A second guard against a balloon over the questions: should a tour have started in spite of
    // the data file, it is hidden before the first click.
    if (view->GetTipGuide())
        view->GetTipGuide()->HideTip();
    // The index is the question's row and the value the answer to click, with -1 for a row left
    // open. Rows 0 to 4 and 6 and 7 are answered, so row 5 is the gap that Find Unanswered has to
    // come upon. Moving the -1 moves the band in the second picture.
    const int answers[] = {0, 3, 1, 4, 2, -1, 1, 0};
    for (int i = 0; i < static_cast<int>(std::size(answers)); ++i)
        if (answers[i] >= 0)
            harness::Click(view->GetRow(i), CQuestionCtrl::HitRect(answers[i]).CenterPoint());
    Save(mainFrame, "ptype-questions");
    harness::SendCommand(frame, ID_PTYPE_FIND_UNANSWERED);
    Save(mainFrame, "ptype-questions-unanswered");
    // The band that Find Unanswered has put up is taken away first, so that the third picture
    // shows the style's marks without it.
    view->RemoveMark();
    view->ShowStyle(STYLE_F);
    Save(mainFrame, "ptype-questions-style");
    // The clicks count as changes to the test. The frame and the Personality Type frame keep
    // separate flags for this, and both are cleared so that CloseAllFrames finds nothing to save.
    frame->SetModified(FALSE);
    if (auto* ptype = dynamic_cast<CPTypeFrame*>(frame))
        ptype->SetTestModified(FALSE);
    mainFrame->CloseAllFrames(FALSE);
    harness::DeliverPosted();
}

// The main screen of a user who has done some of the exercises.
void RenderMainScreen(CMainFrame* mainFrame)
{
    CAccountDoc* account = GetCurrentAccount();
    // The main screen is the view inside the background frame, not the main frame itself. Both it
    // and the account are needed: the account is altered below, and the view is told to look at it
    // again.
    auto* view = dynamic_cast<CBkgndView*>(mainFrame->GetBackgroundFrame()->GetActiveView());
    if (!account || !view) {
        std::fprintf(stderr, "vxscreens: the main screen is not there\n");
        ++g_failed;
        return;
    }
    // Taken before the account is touched, so it shows the user as the login has left them. This
    // holds as long as no renderer that leaves results in the account runs earlier in main.
    Save(mainFrame, "main-screen-new-user");
    // One item with zeroed fields is enough to make the list count as filled; its content plays no
    // part in this picture. Together with the 12 entries it gives the buttons results to show.
    const RatingItem item{};
    account->m_PTypeCriteria.SetItems(&item, 1);
    account->m_wAnalyzerEntries = 12;
    view->RefreshButtons();
    Save(mainFrame, "main-screen");
    // The account is shared with the renderers that follow, so both made-up results are taken out
    // again. The buttons are then refreshed once more, or the main screen would go on showing
    // exercises as done.
    account->m_PTypeCriteria.RemoveAll();
    account->m_wAnalyzerEntries = 0;
    view->RefreshButtons();
}

// Each modal dialog as it opens: saved, then closed again.

// The dialog of templateId that open() shows.
void RenderDialogOf(UINT templateId, const char* name, const std::function<void()>& open)
{
    // The answer has to be registered before open() runs, because a modal dialog keeps open() from
    // returning until it is closed. When the dialog with this template comes up, the handler saves
    // its picture and returns IDCANCEL, which closes it. open() may be anything that leads to the
    // dialog: a DoModal call or a click on a control.
    harness::CScriptedDialogs dialogs;
    dialogs.AnswerOnce(templateId, [name](CDialog& shown) {
        Save(&shown, name);
        return IDCANCEL;
    });
    open();
    // The handler alone cannot report a dialog that did not appear, as it would just not be
    // called. The count, read after open() has returned, tells that case.
    if (dialogs.OpenCount(templateId) == 0) {
        std::fprintf(stderr, "vxscreens: the dialog %s did not open\n", name);
        ++g_failed;
    }
}

// The Plane Flight results: the code of three seat choices on the types,
// number 2 dropped on the type of number 1 (which then hangs under the
// mouse), the interests in magazine order, and the summary.
void RenderPlaneResults(CMainFrame* mainFrame)
{
    CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_PLANE);
    // The results are reached by way of the magazine rack: the frame is opened there, the exercise
    // is filled in, and GoToView then moves on. The frame has to exist first, since the seat
    // choices belong to its exercise.
    auto* frame = dynamic_cast<CPlaneFrame*>(launcher ? launcher->Open(RUNTIME_CLASS(CMagChoice), -1) : nullptr);
    if (frame) {
        // Index 0 holds the type that carries number 1, index 1 that of number 2 and index 2 that
        // of number 3. So number 1 starts on Artistic and number 2 on Social, which the drag
        // further down depends on.
        const int choices[3] = {93, 94, 92};   // Artistic, Social, Investigative
        frame->GetExercise().SetSeatChoices(choices);
        // Both tip flags are cleared before GoToView, so that no tour opens its balloon over the
        // results when the screen comes up.
        frame->GetExercise().m_bRackTip = FALSE;
        frame->GetExercise().m_bResultsTip = FALSE;
        frame->GoToView(RUNTIME_CLASS(CPlaneResults));
        harness::DeliverPosted();
    }
    auto* results = frame ? dynamic_cast<CPlaneResults*>(frame->GetActiveView()) : nullptr;
    if (!results || !results->GetPictureWnd()) {
        std::fprintf(stderr, "vxscreens: the plane results could not be shown\n");
        ++g_failed;
        mainFrame->CloseAllFrames(FALSE);
        harness::DeliverPosted();
        return;
    }
    Save(mainFrame, "plane-results");

    CWnd* picture = results->GetPictureWnd();
    // The press on the button happens inside the function passed in, so the answer for the dialog
    // is already registered when the click opens it. The point is the middle of the button in its
    // own client coordinates.
    RenderDialogOf(IDD_PLANE_INTERESTS, "plane-interests", [results] {
        CButton& button = results->GetInterestsButton();
        CRect rect;
        button.GetClientRect(&rect);
        harness::Click(&button, rect.CenterPoint());
    });
    RenderDialogOf(CDefinitionPopupDlg::kTemplateId, "plane-results-type",
                   [picture] { harness::Click(picture, CPlaneResults::kLabelRects[5].CenterPoint()); });

    // Number 2 (on Social) onto Artistic, which carries number 1.
    const CPoint from = CPlaneResults::kNumberRects[2].CenterPoint();
    const CPoint to = CPlaneResults::kLabelRects[3].CenterPoint();
    // The drag goes from number to label in six moves, and both points are in the picture's
    // coordinates. The first picture after it catches the displaced number hanging under the
    // mouse, the second the state after a click on another label.
    harness::Drag(picture, from, to, 6);
    Save(mainFrame, "plane-results-swap");
    harness::Click(picture, CPlaneResults::kLabelRects[2].CenterPoint());
    Save(mainFrame, "plane-results-swapped");

    // The summary shows the account: both halves stored there first.
    int choices[3] = {};
    // The choices are read back from the screen, because the swap has changed them since they were
    // set at the top. They go into the exercise, and from there both the magazine order and the
    // seat choices are applied to the account, which the summary reads.
    results->GetTypeChoices(choices);
    frame->GetExercise().SetSeatChoices(choices);
    frame->GetExercise().ApplyMagazineOrder(frame->GetAccountDoc());
    frame->GetExercise().ApplySeatChoices(frame->GetAccountDoc());
    // Both halves are in the account by now, so the two change flags are cleared before moving on;
    // the exercise then holds nothing that still waits to be saved.
    frame->GetExercise().m_bSeatsChanged = FALSE;
    frame->GetExercise().m_bMagazinesChanged = FALSE;
    frame->GoToView(RUNTIME_CLASS(CPlaneEnd), TRUE);
    harness::DeliverPosted();
    Save(mainFrame, "plane-summary");

    mainFrame->CloseAllFrames(FALSE);
    harness::DeliverPosted();
}

// Shows a dialog that the caller has built and set up, and returns after it has been closed as
// cancelled. templateId must be the dialog's own template, as the answer is found by it; with
// another one nothing would answer the dialog while DoModal waits. The dialog has to be fully
// filled in beforehand.
void RenderDialog(CDialog& dialog, UINT templateId, const char* name)
{
    RenderDialogOf(templateId, name, [&dialog] { dialog.DoModal(); });
}

// The career category dialogs over criteria that like analysing and
// research and dislike routine and selling.
void RenderCategoryDialogs(CWnd* mainWnd)
{
    CSearchCriteria criteria;
    // Fills one of the criteria's lists and switches it on. The items go in before PrepareLookup,
    // which has to see the final list. The greatest weight is given as 2, the highest value used
    // in the lists below, so raising a weight above it would call for changing both.
    const auto weigh = [](CRatingSummary& summary, std::vector<RatingItem> items) {
        summary.SetItems(items.data(), static_cast<int>(items.size()));
        summary.m_bEnabled = TRUE;
        summary.m_nMaxWeight = 2;
        summary.PrepareLookup();
    };
    weigh(criteria.m_ActivitySummary, {{16, 2}, {17, 2}, {13, 1}, {26, -2}, {23, -1}, {24, 0}});
    weigh(criteria.m_TraitSummary, {{35, 2}, {46, 1}, {36, -999}, {44, -1}});
    weigh(criteria.m_ContextSummary, {{62, 2}, {58, -2}, {60, -1}});
    weigh(criteria.m_InterestSummary, {{83, 2}, {87, -1}});

    static const char kExplanation[] =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 "
        "Careers fall into sixteen categories, each typified by its activities, character traits and work "
        "contexts.\\par\\par The list shows how well your ratings match each category, best first. A category "
        "with an attribute you ruled out is listed last.\\par\\par Click a category to see its "
        "attributes.\\par}";
    // The dialogs here are given a pointer to the criteria and not a copy of their own making, so
    // criteria has to outlive them; as a local declared first it does.
    CCareerCategoriesDlg categories(&criteria, kExplanation, mainWnd);
    RenderDialog(categories, CCareerCategoriesDlg::IDD, "career-categories");
    CCategoryAttributesDlg research("Research...", &criteria, mainWnd, TRUE);
    RenderDialog(research, CCategoryAttributesDlg::IDD, "category-attributes");

    CareerTable table;
    DWORD version = 0;
    // Reads back the bytes that main kept in g_careerDb when it wrote the one-career database.
    // Record 0 below is therefore the astronomer, and the dialog shows how that career meets the
    // criteria above.
    if (!table.LoadFromBytes(g_careerDb.data(), g_careerDb.size(), "occ.db", &version)) {
        std::fprintf(stderr, "vxscreens: cannot read the career database back\n");
        ++g_failed;
        return;
    }
    // Has to follow the loading and come before the record, title and merged ids are asked for, as
    // the next statement hands all three to the dialog.
    table.Prepare();
    CCareerAttributesDlg howIMatch(table.GetRecord(0), table.GetTitle(0), table.GetMergedIds(0), &criteria, mainWnd);
    RenderDialog(howIMatch, CCareerAttributesDlg::IDD, "career-attributes");
}

// The handbook link's dialogs: a career's code crosswalks and the change
// of the handbook's address.
void RenderHandbookDialogs(CWnd* mainWnd)
{
    // A career made for these dialogs alone. It goes through WriteCareerDb and back into a local
    // table, so neither the program's career table nor g_careerDb is changed by it.
    CareerSpec career;
    career.title = "Accountants and Auditors";
    career.description = "Prepare and examine financial records.";
    // Code and title alternate, separated by tabs, so this string holds three pairs: the first is
    // 13-2011.00 with Accountants and Auditors. The second crosswalk has the same form, and a
    // missing tab would shift the codes and titles that follow it.
    career.crosswalk1 = "13-2011.00\tAccountants and Auditors\t13-2011.01\tAccountants\t13-2011.02\tAuditors";
    career.crosswalk2 = "160.162-018\tAccountant\t160.162-022\tAccountant, Budget\t160.167-054\tAuditor";
    career.oohPath = "business-and-financial/accountants-and-auditors.htm";
    const std::vector<std::uint8_t> db = WriteCareerDb({career});
    CareerTable table;
    DWORD version = 0;
    if (!table.LoadFromBytes(db.data(), db.size(), "occ.db", &version)) {
        std::fprintf(stderr, "vxscreens: cannot read the crosswalk career back\n");
        ++g_failed;
        return;
    }
    // The table holds a single career, so row 0 is the one written above. The dialog works on this
    // local table, which lives until the end of the function.
    CCrosswalkDlg crosswalks(table, 0);
    RenderDialog(crosswalks, CCrosswalkDlg::IDD, "crosswalks");
    COOHUrlDlg url("https://www.bls.gov/ooh/", mainWnd);
    RenderDialog(url, COOHUrlDlg::IDD, "change-ooh-url");
}

// A career description as the results list opens it, its list given here:
// three careers of the program's database in list order, the middle one
// shown with three stars.
class CDemoCareerInfoDlg : public CCareerInfoDlg {
public:
    // The 1 given to the base class is the row to open, so with three rows the dialog starts on
    // the middle one and has a neighbour on either side. The rows are indices into the career
    // table, not titles.
    CDemoCareerInfoDlg(CSearchResults* view, std::vector<int> rows) : CCareerInfoDlg(1, view), m_rows(std::move(rows))
    {
    }

protected:
    // Maps a row of the list to a career's index in the table. With three rows, row 1 gives
    // m_rows[1], while -1 and 3 both give -1, so a step past either end is answered with no career
    // and not with a read outside the vector.
    int FindCareer(int row) const override
    {
        return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[static_cast<std::size_t>(row)] : -1;
    }
    // The score is ignored and the level is 3 in each case, so the stars do not depend on how a
    // score would be graded.
    int RatingLevel(float) const override { return 3; }

private:
    std::vector<int> m_rows;
};

// The program's career database, which the build wrote, in the career
// table while this lives; the one career the start-up loaded comes back
// afterwards for the screens that follow.
class CRealCareerTable {
public:
    // Replaces the content of the program's one career table, so it changes what any code using
    // TheCareerTable sees. PrepareCareerData follows a successful load, as the data derived from
    // the table must match its new content. A failed load is counted here, and callers just ask
    // IsLoaded.
    CRealCareerTable()
    {
        DWORD version = 0;
        m_bLoaded = TheCareerTable().Load(VX_CAREER_DATABASE_FILE, &version);
        if (m_bLoaded) {
            PrepareCareerData();
        } else {
            std::fprintf(stderr, "vxscreens: cannot load %s\n", VX_CAREER_DATABASE_FILE);
            ++g_failed;
        }
    }
    // Loads the one-career database again from memory, even when the constructor's load has
    // failed, since that attempt may have touched the table as well. Screens or dialogs that hold
    // records of the real table have to be gone before this runs.
    ~CRealCareerTable()
    {
        DWORD version = 0;
        if (TheCareerTable().LoadFromBytes(g_careerDb.data(), g_careerDb.size(), "occ.db", &version))
            PrepareCareerData();
    }
    // A copy would run the destructor a second time and put the small table back while the first
    // object is still meant to keep the real one in place.
    CRealCareerTable(const CRealCareerTable&) = delete;
    CRealCareerTable& operator=(const CRealCareerTable&) = delete;

    bool IsLoaded() const { return m_bLoaded; }

private:
    bool m_bLoaded = false;
};

// The career description on the real career database.
void RenderCareerDescription()
{
    // Declared before anything that uses the table. Locals end in reverse order, so the dialog and
    // the view below are gone before this object's destructor swaps the table's content.
    const CRealCareerTable real;
    if (!real.IsLoaded())
        return;
    CareerTable& table = TheCareerTable();
    // The titles are looked up one after another in the order they are named, so rows follows that
    // order and rows[1] is Registered Nurses. A title that is absent gives two rows and one that
    // occurs twice gives four; the check for exactly three stops in both cases.
    std::vector<int> rows;
    for (const char* title :
         {"Licensed Practical and Licensed Vocational Nurses", "Registered Nurses", "Nurse Practitioners"})
        for (int i = 0; i < table.GetCount(); ++i)
            if (std::string(table.GetTitle(i)) == title)
                rows.push_back(i);
    if (rows.size() != 3) {
        std::fprintf(stderr, "vxscreens: the nurses are not in the career database\n");
        ++g_failed;
        return;
    }
    // The dialog opens on its row 1, which is this record, so this is the score it shows. The
    // change is made in the loaded table and goes away with it when the small database is loaded
    // again.
    table.GetRecord(rows[1]).score = 86.4f;
    // A plain object without a window: the dialog's constructor wants a results view, while the
    // list itself comes from the overrides of CDemoCareerInfoDlg.
    CSearchResults view;
    CDemoCareerInfoDlg description(&view, rows);
    RenderDialog(description, CCareerInfoDlg::IDD, "career-description");
}

// The print-specification dialogs: the test results of a user who has
// done all but the Attribute Ratings, and a career list of 35 titles none
// of which has three stars.
void RenderPrintDialogs(CWnd* mainWnd)
{
    CResultsPrintDlg results(TRUE, TRUE, FALSE, TRUE, mainWnd);
    RenderDialog(results, CResultsPrintDlg::IDD, "print-test-results");
    CCareerListPrintDlg careers(mainWnd);
    // Both fields have to be set before RenderDialog: the picture is taken while the dialog is
    // modal, and nothing here can change it in between.
    careers.m_nListCount = 35;
    careers.m_b3StarAvail = FALSE;
    RenderDialog(careers, CCareerListPrintDlg::IDD, "print-career-list");
}

// Saves the dialogs that belong to the program itself and not to an exercise. Each is built, shown
// and cancelled before the next one is made, so just one is open at a time. They are shown over
// the main window with the user who logged in at start-up.
void RenderShellDialogs(CVocatrixApp& app, CWnd* mainWnd)
{
    // The login and the change of a user are the same dialog class: TRUE, FALSE gives the login
    // and FALSE, TRUE the change. The latter is told a user name before it opens, since it shows
    // an existing user.
    CUserLoginDlg login(TRUE, FALSE, mainWnd);
    RenderDialog(login, CUserLoginDlg::IDD, "login");
    CUserLoginDlg modify(FALSE, TRUE, mainWnd);
    modify.SetCurrentUserName("Jordan Lee");
    RenderDialog(modify, CUserLoginDlg::IDD, "modify-user");
    // A copy of the program's options, made once for the three dialogs that take them. Whatever a
    // dialog should do to it stays in this copy and does not reach the program.
    CAppOptions options = app.GetOptions();
    CWelcomeMsgDlg welcome(options, mainWnd);
    RenderDialog(welcome, CWelcomeMsgDlg::IDD, "welcome-message");
    CAdminDlg admin(options, mainWnd);
    RenderDialog(admin, CAdminDlg::IDD, "administration");
    CWelcomeAdminDlg welcomeAdmin(options, mainWnd);
    RenderDialog(welcomeAdmin, CWelcomeAdminDlg::IDD, "welcome-message-administration");
    CAboutDlg about("1.0", mainWnd);
    RenderDialog(about, CAboutDlg::IDD, "about");
    CProductSupportDlg support(mainWnd);
    RenderDialog(support, CProductSupportDlg::IDD, "product-support");
    CFindUserDlg findUser(mainWnd, mainWnd);
    RenderDialog(findUser, CFindUserDlg::IDD, "find-user");
    CUserStatsDlg stats(mainWnd);
    RenderDialog(stats, CUserStatsDlg::IDD, "user-statistics");
}

// The Attribute Ratings' rating screen: each step with the demonstration
// ratings, then an item of the pool carried toward the +2 list.
void RenderRatingScreen(CMainFrame* mainFrame)
{
    // The demonstration file where the screen looks for it, and the tours
    // seen, so that no balloon covers the lists.
    QFile::copy(VX_INIT_ATTRIBUTES_FILE, QString::fromLocal8Bit(GetSystemPath(CAttributesView::kDemoFileName)));
    // QFile::copy does not replace a file that exists, so the demonstration data above is put in
    // place once and kept. The same holds for the account's file here, which is written when there
    // is none, and both are done before the launcher opens the screen.
    if (CAccountDoc* account = GetCurrentAccount()) {
        const QString folder =
            QFileInfo(QString::fromLocal8Bit(static_cast<const char*>(account->GetPathName()))).path();
        QFile data(folder + "/attr.dat");
        // The length is given with the bytes because two of the three are zero: without it the
        // array would be made from a C string and end after the first byte.
        if (!data.exists() && data.open(QIODevice::WriteOnly))
            data.write(QByteArray("\x01\x00\x00", 3));
    }
    CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_ATTRIBUTES);
    CSerialFrame* frame = launcher ? launcher->Open(RUNTIME_CLASS(CAttributesView), -1) : nullptr;
    auto* view = frame ? dynamic_cast<CAttributesView*>(frame->GetActiveView()) : nullptr;
    // Frame, view and sheet are each taken only if the one before was there, so a failure at any
    // stage ends in a null sheet and is reported once.
    CAttributesPropSheet* sheet = view ? view->GetSheet() : nullptr;
    if (!sheet) {
        std::fprintf(stderr, "vxscreens: the rating screen could not be shown\n");
        ++g_failed;
        return;
    }
    Save(mainFrame, "rating-new-user");
    // Goes through the three pages and ends on the first, so that all of them have been shown by
    // the time the demonstration command fills in their ratings.
    for (int step : {1, 2, 0})
        sheet->SetActivePage(step);
    harness::SendCommand(frame, ID_HELP_DEMO_INIT);
    // Indexed by the page number in the loop below, so the names have to follow the order of the
    // pages and there must be one for each of kPageCount.
    const char* const names[] = {"rating-traits", "rating-activities", "rating-contexts"};
    for (int step = 0; step < CAttributesPropSheet::kPageCount; ++step) {
        sheet->SetActivePage(step);
        Save(mainFrame, names[step]);
    }

    // Carried: pressed on the pool's first item, moved, shown, released
    // over the +2 list. The events are queued, as the drag's own loop takes
    // them.
    sheet->SetActivePage(0);
    CRateAttributes* page = sheet->GetRatingPage(0);
    CListBox& pool = page->ListOfWeight(0);
    QWidget* widget = pool.GetClientWidget();
    // Posted events go straight to the widget they are addressed to; Qt does not look for a child
    // under the mouse as it does for real input. A list can have an inner widget that takes its
    // mouse events, so the child found near the corner is used when there is one, and the list's
    // widget otherwise.
    QWidget* target = widget->childAt(QPoint(2, 2)) ? widget->childAt(QPoint(2, 2)) : widget;
    // Takes a point in the list's client coordinates and posts a mouse event to target, converting
    // the point to target's own and to global coordinates. postEvent takes over the event and
    // deletes it after delivery, which is why it is made with new and not deleted here.
    const auto post = [target, widget](QEvent::Type type, CPoint client, Qt::MouseButton button,
                                       Qt::MouseButtons buttons) {
        const QPointF local = QPointF(target->mapFrom(widget, QPoint(client.x, client.y)));
        QApplication::postEvent(
            target, new QMouseEvent(type, local, target->mapToGlobal(local), button, buttons, Qt::KeyboardModifiers()));
    };
    RECT line{};
    pool.GetItemRect(0, &line);
    const CPoint start = CRect(line).CenterPoint();
    // The middle of the +2 list is known in the page's coordinates, while post expects those of
    // the pool. It therefore goes to the screen and from there back into the pool's client area;
    // the result may well lie outside the pool.
    POINT drop = CRect(page->ListOfWeight(2).GetOwnRect()).CenterPoint();
    page->ClientToScreen(&drop);
    pool.ScreenToClient(&drop);
    post(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // A move of 5 to the right comes first, giving the pool a small movement after the press
    // before the long one. The next point is 20 to the right of and 30 below the middle of the
    // target list, and the release comes at the middle itself.
    post(QEvent::MouseMove, start + CPoint(5, 0), Qt::NoButton, Qt::LeftButton);
    post(QEvent::MouseMove, CPoint(drop.x + 20, drop.y + 30), Qt::NoButton, Qt::LeftButton);
    bool carried = false;
    // Queued between the last move and the release, so it runs while the item is still being
    // carried. Whether something is carried has to be noted at that moment; after the release the
    // dragger has stopped tracking and the question could no longer be answered.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            carried = page->GetDragger() && page->GetDragger()->IsTracking();
            Save(mainFrame, "rating-drag");
        },
        Qt::QueuedConnection);
    post(QEvent::MouseButtonRelease, CPoint(drop.x, drop.y), Qt::LeftButton, Qt::NoButton);
    // Starts the whole sequence. The press is delivered from here, and the drag that it begins
    // takes the queued moves, the picture and the release in the order in which they were posted.
    // For that reason nothing may be posted out of order above.
    QCoreApplication::sendPostedEvents();
    // Waits until the drag is over, or there is no dragger at all, before the result is judged and
    // the frame is closed. Closing the page in the middle of a drag would take the lists away from
    // under it.
    harness::PumpUntil([&] { return !page->GetDragger() || !page->GetDragger()->IsTracking(); });
    if (!carried) {
        std::fprintf(stderr, "vxscreens: no item was carried on the rating screen\n");
        ++g_failed;
    }
    frame->SetModified(FALSE);
    mainFrame->CloseAllFrames(FALSE);
    harness::DeliverPosted();
}

// A sample student's Attribute Ratings: every attribute of the table, the
// ones named here in their group and the rest neutral.
struct DemoRating {
    // Has to be spelled as in the attribute table, because RateDemo finds the attribute's id by
    // it.
    const char* name;
    int group;
};

// Makes one item for each entry of the table, up to the entry without a name that ends it, with
// the value 0. Then each named rating is turned into an id and set on the item that has it: {"good
// at math", -2} gives that item -2, while an attribute not named keeps its 0. The finished items
// are handed to the list at once.
void RateDemo(CRatingList& list, const AttrEntry* table, std::initializer_list<DemoRating> rated)
{
    std::vector<RatingItem> items;
    for (const AttrEntry* entry = table; entry->name; ++entry)
        items.push_back({entry->id, 0});
    for (const DemoRating& rating : rated)
        for (RatingItem& item : items)
            if (item.id == CAttrTable(table).IdFromName(rating.name))
                item.value = rating.group;
    list.SetItems(items.data(), static_cast<int>(items.size()));
}

// The Attribute Ratings' results and summary for a student who likes
// working with people and ideas, then the summary again before the work
// contexts were rated.
void RenderAttributesResults(CMainFrame* mainFrame)
{
    CAccountDoc* account = GetCurrentAccount();
    CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_ATTRIBUTES);
    if (!account || !launcher) {
        std::fprintf(stderr, "vxscreens: the Attribute Ratings cannot be opened\n");
        ++g_failed;
        return;
    }
    // The ratings are put into the account before the screen is opened, as the results and the
    // summary are shown from there. They are taken out again at the end of the function.
    RateDemo(account->m_AttrTraits, g_TraitTable,
             {{"creative", 2},
              {"good at communicating", 2},
              {"good with people", 2},
              {"sensitive to others", 2},
              {"intellectually curious", 1},
              {"open-minded", 1},
              {"good at writing", 1},
              {"self-motivated", 1},
              {"self-confident", -1},
              {"manually dexterous", -1},
              {"assertive/aggressive", -2},
              {"good at math", -2}});
    RateDemo(account->m_AttrActivities, g_ActivityTable,
             {{"helping others", 2},
              {"instructing/teaching", 2},
              {"active listening", 2},
              {"motivating others", 1},
              {"coordinating/planning", 1},
              {"problem solving", 1},
              {"negotiating", -1},
              {"analyzing", -1},
              {"using equipment", -2},
              {"spatial visualization", -2}});
    RateDemo(account->m_AttrContexts, g_ContextTable,
             {{"with young people", 2},
              {"allows self-expression", 2},
              {"socially interactive", 1},
              {"allows independence", 1},
              {"involves routine", -1},
              {"competitive", -2}});

    CSerialFrame* frame = launcher->Open(RUNTIME_CLASS(CAttributesResults), -1);
    // Looks up the active view anew at each call, because ShowView puts another in its place. The
    // lambda is made before the frame has been checked but is called in the branch where it
    // exists. The short pump lets the screen repaint where the balloon was.
    const auto hideTour = [frame] {
        if (auto* view = dynamic_cast<CFormViewEx*>(frame->GetActiveView()); view && view->GetTipGuide())
            view->GetTipGuide()->HideTip();
        harness::PumpFor(20);
    };
    if (!frame || !dynamic_cast<CAttributesResults*>(frame->GetActiveView())) {
        std::fprintf(stderr, "vxscreens: the Attribute Ratings' results could not be shown\n");
        ++g_failed;
    } else {
        hideTour();
        Save(mainFrame, "attributes-results");
        // The tour's one tip, at the category list.
        auto* results = static_cast<CAttributesResults*>(frame->GetActiveView());
        // The plain picture comes first, with the tour hidden; the tour is then started on
        // purpose. A click on the introduction balloon's strip leads to the tip, and hideTour
        // clears it away before the summary.
        results->StartTipGuide(TRUE);
        if (CTipBalloonDlg* balloon = results->GetTipGuide()->GetBalloon()) {
            const CRect strip = balloon->GetStripRect();
            harness::Click(balloon, strip.CenterPoint());
            Save(mainFrame, "attributes-results-tip");
        }
        hideTour();
        frame->ShowView(RUNTIME_CLASS(CAttributesEnd), TRUE);
        hideTour();
        Save(mainFrame, "attributes-summary");
        // Emptying the contexts in the account turns the student into one who has not rated them.
        // The summary is then shown a second time, so that it is built from the changed account
        // and not left as it stands.
        account->m_AttrContexts.RemoveAll();
        frame->ShowView(RUNTIME_CLASS(CAttributesEnd), TRUE);
        hideTour();
        Save(mainFrame, "attributes-summary-unrated");
    }
    mainFrame->CloseAllFrames(FALSE);
    harness::DeliverPosted();
    // Reached after a failure to show the results as well, so the made-up ratings do not stay in
    // the account that the later renderers share.
    account->m_AttrTraits.RemoveAll();
    account->m_AttrActivities.RemoveAll();
    account->m_AttrContexts.RemoveAll();
}

// The Life Analyzer's analysis of a student's week: each tab, then the
// screen of a journal that holds no entries yet.
struct JournalDemoEntry {
    int daysBack;   // the page: today minus this many days
    const char* description;
    int rating;
    std::initializer_list<const char*> traits, activities, contexts;
};

// Writes the sample week into the open journal. For each entry the journal's date is moved to that
// day, the day's page is found or made, and the entry is added with its attributes. Entries with
// the same daysBack share a page: the ten entries lie on seven pages, with two each on days 6, 4
// and 0. RenderJournalAnalysis runs the analysis afterwards.
void FillDemoJournal(CJournalFrame* frame)
{
    const JournalDemoEntry entries[] = {
        {6,
         "Tutored two classmates for the chemistry test",
         5,
         {"good at communicating", "sensitive to others"},
         {"instructing/teaching", "helping others"},
         {"with young people"}},
        {6, "Balanced the club's budget spreadsheet", 2, {"good at math"}, {"analyzing"}, {"involves routine"}},
        {5,
         "Painted the set for the school play",
         5,
         {"creative", "manually dexterous"},
         {"spatial visualization"},
         {"allows self-expression"}},
        {4, "Debate practice against the seniors", 2, {"assertive/aggressive"}, {"negotiating"}, {"competitive"}},
        {4,
         "Wrote an article for the school paper",
         4,
         {"good at writing", "creative"},
         {"problem solving"},
         {"allows independence"}},
        {3,
         "Helped at the food bank on Saturday",
         5,
         {"good with people"},
         {"helping others", "active listening"},
         {"socially interactive"}},
        {2, "Fixed the printer in the library", 3, {"manually dexterous"}, {"using equipment"}, {"involves routine"}},
        {1,
         "Planned the class trip with the student council",
         4,
         {"good at communicating"},
         {"coordinating/planning", "motivating others"},
         {"socially interactive"}},
        {0,
         "Read about black holes for fun",
         4,
         {"intellectually curious", "open-minded"},
         {"analyzing"},
         {"allows independence"}},
        {0, "Sorted returned books for two hours", 1, {}, {"using equipment"}, {"involves routine"}},
    };
    const CTime today = CTime::GetCurrentTime();
    for (const JournalDemoEntry& demo : entries) {
        // The subtraction is done on times, so it passes month and year ends correctly: on 3 March
        // 2026, six days back gives 25 February. Counting from the current day keeps the week
        // recent whenever the program is run.
        const CTime day = today - CTimeSpan(demo.daysBack, 0, 0, 0);
        // The qualified call runs CJournal's own version, even if the frame has one of the same
        // name that does more. The same is done when the date goes back to today after the loop.
        frame->CJournal::SetPageDate(day.GetYear(), day.GetMonth(), day.GetDay());
        CDayEntry* page = nullptr;
        // FIND_CREATE asks for the page to be made when the day has none yet. If there is still no
        // page, this entry is left out and the others go on.
        if (!frame->FindPage(nullptr, nullptr, &page, FIND_CREATE))
            continue;
        CEntryInfo* entry = page->AddNewEntry();
        entry->m_strDescription = demo.description;
        entry->m_nRating = demo.rating;
        for (const char* name : demo.traits) {
            // The attribute is made for this entry and handed over to it; nothing in this function
            // deletes it. The table is given before the name, as SetName needs to know which names
            // there are. Activities and contexts are added in the same way, each with its own
            // class and table.
            auto* trait = new CTrait(g_TraitTable);
            trait->SetName(name);
            entry->AddAttribute(trait);
        }
        for (const char* name : demo.activities) {
            auto* activity = new CActivity(g_ActivityTable);
            activity->SetName(name);
            entry->AddAttribute(activity);
        }
        for (const char* name : demo.contexts) {
            auto* context = new CContext(g_ContextTable);
            context->SetName(name);
            entry->AddAttribute(context);
        }
    }
    // Leaves the journal on today's page, as the loop has moved the date about while filling the
    // pages.
    frame->CJournal::SetPageDate(today.GetYear(), today.GetMonth(), today.GetDay());
}

// Opens the Life Analyzer twice, first with the sample week and then without it. Each pass fills
// the journal if it is to be filled, runs the analysis, and then shows the screen, which needs the
// finished analysis. The frame is closed at the end of a pass, so the second one begins with a
// newly opened journal.
void RenderJournalAnalysis(CMainFrame* mainFrame)
{
    // The tours seen, so that no balloon covers the lists.
    if (CAccountDoc* account = GetCurrentAccount()) {
        const QString folder =
            QFileInfo(QString::fromLocal8Bit(static_cast<const char*>(account->GetPathName()))).path();
        // Unlike the files of the other exercises, this one is overwritten even when it exists, so
        // nothing that an earlier renderer may have left in it reaches the analysis. The length 3
        // is needed here too, because of the zero bytes.
        QFile data(folder + "/analyzer.dat");
        if (data.open(QIODevice::WriteOnly | QIODevice::Truncate))
            data.write(QByteArray("\x01\x00\x00", 3));
    }
    CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_JOURNAL);
    for (bool filled : {true, false}) {
        auto* frame = launcher ? dynamic_cast<CJournalFrame*>(launcher->Open(nullptr, -1)) : nullptr;
        if (!frame) {
            std::fprintf(stderr, "vxscreens: the Life Analyzer could not be opened\n");
            ++g_failed;
            return;
        }
        if (filled)
            FillDemoJournal(frame);
        frame->RunAnalysis();
        frame->ShowView(RUNTIME_CLASS(CJournalAnalysis), TRUE);
        harness::DeliverPosted();
        auto* view = dynamic_cast<CJournalAnalysis*>(frame->GetActiveView());
        CJournalAnalysisPropSheet* sheet = view ? view->GetSheet() : nullptr;
        if (!sheet) {
            std::fprintf(stderr, "vxscreens: the Life Analyzer's analysis could not be shown\n");
            ++g_failed;
        } else if (filled) {
            const char* const names[] = {"journal-analysis-traits", "journal-analysis-activities",
                                         "journal-analysis-contexts"};
            for (int tab = 0; tab < CJournalAnalysisPropSheet::kPageCount; ++tab) {
                sheet->SetActivePage(tab);
                Save(mainFrame, names[tab]);
            }
        } else {
            Save(mainFrame, "journal-analysis-no-entries");
        }
        // Clears the change flag that filling the journal may have set, so that closing leaves the
        // sample week unsaved. The second pass depends on it: saved entries would turn up in the
        // picture of a journal that has none.
        frame->SetModified(FALSE);
        mainFrame->CloseAllFrames(FALSE);
        harness::DeliverPosted();
    }
}

// The Personality Type's results for a clear type, ENFP, then the pop-up
// that a press on the Sensing/iNtuition bar opens.
void RenderPersonalityResults(CMainFrame* mainFrame)
{
    CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_PTYPE);
    auto* frame = launcher ? dynamic_cast<CPTypeFrame*>(launcher->Open(RUNTIME_CLASS(CIntroViewPType), -1)) : nullptr;
    if (!frame) {
        std::fprintf(stderr, "vxscreens: the Personality Type cannot be opened\n");
        ++g_failed;
        return;
    }
    // The scores come in pairs of opposite styles that add up to 40, and the higher one gives the
    // letter: 27 over 13 is E, 29 over 11 is N, 24 over 16 is F and 26 over 14 is P. The type set
    // below is written out by hand, so it has to be changed together with the scores.
    const int scores[] = {27, 13, 11, 29, 16, 24, 14, 26};   // E I S N T F J P
    frame->GetCurrentType() = "ENFP";
    for (int style = 0; style < 8; ++style)
        frame->GetCurrentScores()[style] = static_cast<WORD>(scores[style]);
    // A fixed time, so that the date on the results is the same in each run. Type, scores and time
    // are all set before ShowView brings up the screen that shows them.
    frame->GetCurrentEvalTime() = CTime(2026, 3, 7, 14, 30, 0);
    frame->ShowView(RUNTIME_CLASS(CPTResults), FALSE);
    auto* results = dynamic_cast<CPTResults*>(frame->GetActiveView());
    if (!results) {
        std::fprintf(stderr, "vxscreens: the Personality Type's results could not be shown\n");
        ++g_failed;
    } else {
        if (results->GetTipGuide())
            results->GetTipGuide()->HideTip();
        harness::PumpFor(20);
        Save(mainFrame, "ptype-results");
        harness::CScriptedDialogs dialogs;
        // The picture is of the main window and not of the pop-up alone, so that it can be seen
        // over the bar it explains. The answer is registered before the click, because the click
        // does not return while the pop-up is open.
        dialogs.AnswerOnce(CDefinitionPopupDlg::kTemplateId, [mainFrame](CDialog&) {
            Save(mainFrame, "ptype-results-scale");
            return IDCANCEL;
        });
        CWnd* bar = results->GetPanel(IDC_PTRESULTS_BAR_SN);
        CRect rect;
        // The bar's rectangle is taken on the screen and brought into the coordinates of the
        // results view, which is the window the click goes to. The point lies 40 to the right of
        // the bar's centre at half its height.
        bar->GetWindowRect(&rect);
        results->ScreenToClient(&rect);
        harness::Click(results, CPoint(rect.CenterPoint().x + 40, rect.CenterPoint().y));
        if (dialogs.OpenCount(CDefinitionPopupDlg::kTemplateId) == 0) {
            std::fprintf(stderr, "vxscreens: the scale pop-up did not open\n");
            ++g_failed;
        }
    }
    mainFrame->CloseAllFrames(FALSE);
    harness::DeliverPosted();
}

// The Life Analyzer's entries screen on the demonstration journal's page
// to show, its tour seen, the second entry selected.
void RenderJournalEntries(CMainFrame* mainFrame)
{
    // The demonstration journal is copied to where the screen looks for it, before the component
    // is opened, so that the demonstration command below has a file to read.
    QFile::copy(VX_INIT_ANALYZER_FILE, QString::fromLocal8Bit(GetSystemPath(CJournalView::kDemoFileName)));
    CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_JOURNAL);
    auto* frame =
        launcher ? dynamic_cast<CJournalFrame*>(launcher->Open(RUNTIME_CLASS(CIntroViewJournal), -1)) : nullptr;
    if (!frame) {
        std::fprintf(stderr, "vxscreens: the Life Analyzer cannot be opened\n");
        ++g_failed;
        return;
    }
    // Cleared before the entries screen is shown, since a tour would otherwise start with it. The
    // frame is opened on the introduction for this reason: it gives a chance to set the flag
    // before the screen comes up.
    frame->m_bEntriesTip = FALSE;
    frame->ShowView(RUNTIME_CLASS(CJournalView), FALSE);
    auto* view = dynamic_cast<CJournalView*>(frame->GetActiveView());
    if (!view) {
        std::fprintf(stderr, "vxscreens: the Life Analyzer's entries could not be shown\n");
        ++g_failed;
    } else {
        // The demonstration's page to show; the frame captions it.
        harness::SendCommand(frame, ID_HELP_DEMO_INIT);
        CJournalListCtrl& list = view->GetList();
        // Index 1 is the second entry, selected when the page has at least two. A shorter page is
        // still saved, just without a selection. The flags are given twice, as the new state and
        // as the mask of the states to change.
        if (list.GetItemCount() > 1)
            list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        harness::PumpFor(20);
        Save(mainFrame, "journal-entries");
    }
    mainFrame->CloseAllFrames(FALSE);
    harness::DeliverPosted();
}

// The Career Brainstormer's results for the sample student's attribute
// ratings, ranked over the program's career database when the build made
// one: in basic mode, then in advanced mode with the career filter's
// button.
void RenderSearchResults(CMainFrame* mainFrame)
{
    // Lives until the end of the function, so the frame with the ranked results is closed before
    // the small career table comes back. A load that fails has been counted by the constructor
    // already; the results are then shown over the small table with a note on standard error.
    const CRealCareerTable real;
    CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_SEARCH);
    auto* frame = launcher ? dynamic_cast<CSearchFrame*>(launcher->Open(RUNTIME_CLASS(CIntroViewSearch), -1)) : nullptr;
    if (!frame) {
        std::fprintf(stderr, "vxscreens: the Career Brainstormer cannot be opened\n");
        ++g_failed;
    } else {
        // The ratings go into the lists of the search frame and not into the account, so there is
        // nothing in the account to clear afterwards.
        RateDemo(frame->GetCriteriaList(CRITERIA_TRAITS), g_TraitTable,
                 {{"creative", 2},
                  {"good at communicating", 2},
                  {"good with people", 2},
                  {"sensitive to others", 1},
                  {"intellectually curious", 1},
                  {"manually dexterous", -1},
                  {"good at math", -2}});
        RateDemo(frame->GetCriteriaList(CRITERIA_ACTIVITIES), g_ActivityTable,
                 {{"helping others", 2},
                  {"instructing/teaching", 2},
                  {"active listening", 1},
                  {"motivating others", 1},
                  {"using equipment", -2},
                  {"spatial visualization", -1}});
        RateDemo(frame->GetCriteriaList(CRITERIA_CONTEXTS), g_ContextTable,
                 {{"with young people", 2}, {"socially interactive", 1}, {"competitive", -2}});
        // Rated lists take part in the ranking when they are included, so the three that were
        // filled above are switched on before the results screen is shown. The remaining criteria
        // are left as the frame has them.
        for (int type : {CRITERIA_TRAITS, CRITERIA_ACTIVITIES, CRITERIA_CONTEXTS})
            frame->SetIncluded(type, TRUE);
        const auto hideTour = [frame] {
            if (auto* view = dynamic_cast<CFormViewEx*>(frame->GetActiveView()); view && view->GetTipGuide())
                view->GetTipGuide()->HideTip();
            harness::PumpFor(20);
        };
        frame->ShowView(RUNTIME_CLASS(CSearchResults), TRUE);
        auto* results = dynamic_cast<CSearchResults*>(frame->GetActiveView());
        if (!results) {
            std::fprintf(stderr, "vxscreens: the Career Brainstormer's results could not be shown\n");
            ++g_failed;
        } else {
            if (!real.IsLoaded())
                std::fprintf(stderr, "vxscreens: the results are ranked over the sample career table\n");
            hideTour();
            Save(mainFrame, "search-results");
            // Switches the same results to advanced mode. The tour is hidden once more afterwards,
            // in case the switch brings up a balloon of its own.
            harness::ClickControl(results, IDC_RESULTS_ADVANCED);
            hideTour();
            Save(mainFrame, "search-results-advanced");
        }
    }
    mainFrame->CloseAllFrames(FALSE);
    harness::DeliverPosted();
}

// The Personality Type table for a test whose type is INTJ with Feeling
// close behind Thinking, the description of INTJ from those scores in both
// layouts, and the note on a type with two X's.
void RenderTypeTable(CMainFrame* mainFrame)
{
    CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_PTYPE);
    auto* frame = launcher ? dynamic_cast<CPTypeFrame*>(launcher->Open(nullptr, -1)) : nullptr;
    if (!frame) {
        std::fprintf(stderr, "vxscreens: the Personality Type cannot be opened\n");
        ++g_failed;
        return;
    }
    // Clears the flags of all the tours of this component at once, so that neither the table nor
    // another of its screens opens a balloon by itself.
    for (int& tip : frame->m_bAutoTips)
        tip = 0;
    PreferenceScores& scores = frame->GetCurrentScores();
    // Pairs of opposite styles again, each adding up to 40: 28 over 12 is I, 31 over 9 is N, 21
    // over 19 is T and 30 over 10 is J. Feeling is just two points behind Thinking, which makes a
    // second type likely.
    const WORD demo[kStyleCount] = {12, 28, 9, 31, 21, 19, 30, 10};
    for (int style = 0; style < kStyleCount; ++style)
        scores[style] = demo[style];
    // Here the type is computed from the scores, so the two agree even if the numbers above are
    // changed. The descriptions below, however, are asked for INTJ by name.
    frame->GetCurrentType() = ComputeTypeLetters(scores);
    frame->ShowView(RUNTIME_CLASS(CPTTable), FALSE);
    CPTTable* table = frame->GetTableScreen();
    if (!table) {
        std::fprintf(stderr, "vxscreens: the type table could not be shown\n");
        ++g_failed;
    } else {
        Save(mainFrame, "ptype-table");
        // The tour's second tip, at the most likely type.
        table->StartTipGuide(TRUE);
        if (CTipBalloonDlg* balloon = table->GetTipGuide()->GetBalloon()) {
            // A click on the strip leads from the introduction to the first tip and a click on
            // Next to the second. The balloon is fetched again after the first click, because the
            // earlier pointer may no longer be the one shown.
            harness::Click(balloon, balloon->GetStripRect().CenterPoint());
            if (CTipBalloonDlg* first = table->GetTipGuide()->GetBalloon())
                harness::Click(first, first->GetNextRect().CenterPoint());
            harness::DeliverPosted();
            Save(mainFrame, "ptype-table-tip");
            table->GetTipGuide()->HideTip();
        }
        // The description does not hold up the program as a modal dialog would: the call returns,
        // and the window is then looked up by its type. It can thus be photographed and clicked
        // directly, without a scripted answer.
        table->OpenTypeDescription(FindPersonalityType("INTJ"));
        if (CTypeDescriptionDlg* description = table->GetDescription(FindPersonalityType("INTJ"))) {
            // The controls take their colours as they first paint.
            harness::PumpFor(20);
            Save(description, "ptype-type-description");
            harness::ClickControl(description, IDC_TYPEDESC_ADVANCED);
            harness::PumpFor(20);
            Save(description, "ptype-type-description-advanced");
        } else {
            std::fprintf(stderr, "vxscreens: the type description did not open\n");
            ++g_failed;
        }
        // The descriptions are separate windows that belong to the table, so they are closed
        // before the note is shown and before the frame itself goes.
        table->CloseDescriptions();
    }
    // Needs nothing from the table screen, so the note is rendered even when the table could not
    // be shown. IXXJ is the type with its two middle letters undecided.
    const CString note = FormatXTypeNote("IXXJ");
    CTypeNoteDlg noteDlg("IXXJ", note, mainFrame);
    RenderDialog(noteDlg, CTypeNoteDlg::IDD, "ptype-x-note");
    mainFrame->CloseAllFrames(FALSE);
    harness::DeliverPosted();
}

// The tip guide: its introduction balloon, then its first tip with the
// arrow.
void RenderTipGuide(CMainFrame* mainFrame)
{
    CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_PLANE);
    // The launcher takes the class of the view to open, so it can show the demonstration screen
    // defined at the top in place of one of the component's own.
    CSerialFrame* frame = launcher ? launcher->Open(RUNTIME_CLASS(CTipDemoScreen), -1) : nullptr;
    auto* view = frame ? dynamic_cast<CTipDemoScreen*>(frame->GetActiveView()) : nullptr;
    if (!view) {
        std::fprintf(stderr, "vxscreens: the tip guide's screen could not be shown\n");
        ++g_failed;
        return;
    }
    view->StartTipGuide(TRUE);
    CTipGuide* guide = view->GetTipGuide();
    if (!guide || !guide->GetBalloon()) {
        std::fprintf(stderr, "vxscreens: the tip guide did not start\n");
        ++g_failed;
    } else {
        // The tour opens with its introduction balloon, so that is saved first. A click in the
        // middle of the balloon's strip then moves on to the first tip, whose place SetupTipGuide
        // has worked out.
        Save(mainFrame, "tip-guide-introduction");
        CTipBalloonDlg* balloon = guide->GetBalloon();
        const CRect strip = balloon->GetStripRect();
        harness::Click(balloon, CPoint((strip.left + strip.right) / 2, (strip.top + strip.bottom) / 2));
        Save(mainFrame, "tip-guide-tip");
        guide->HideTip();
    }
    mainFrame->CloseAllFrames(FALSE);
    harness::DeliverPosted();
}

// The Plane Flight's seat choice: the cabin at rest with two numbers on
// seats and one at home, then a conversation open (the rest of the cabin
// shaded) and its dialog.
void RenderSeatChoice(CMainFrame* mainFrame)
{
    // The conversations, in the program folder's system folder.
    for (const char* talk : {"RealistTalk.rtf", "InvestTalk.rtf", "ArtistTalk.rtf", "SocialTalk.rtf", "EnterpTalk.rtf",
                             "ConventTalk.rtf"}) {
        const QString target = QString(GetProgramFolder()) + "/system/" + talk;
        // The old file is removed first because QFile::copy refuses to write over an existing one.
        // The program folder is the temporary one that main has made, so just copies are lost
        // here.
        QFile::remove(target);
        QFile::copy(QString(VX_PLANE_TALKS_DIR "/") + talk, target);
    }
    CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_PLANE);
    auto* frame =
        launcher ? dynamic_cast<CPlaneFrame*>(launcher->Open(RUNTIME_CLASS(CIntroViewPlaneSeats), -1)) : nullptr;
    // Without the tip guide's tour, which a new user's first visit starts.
    if (frame) {
        // The component is opened on its seat introduction so that the flag can be cleared before
        // the command brings up the seats, where the tour would start.
        frame->GetExercise().m_bSeatTip = FALSE;
        harness::SendCommand(frame, ID_VIEW_PLANE_SEATS);
    }
    // The view comes from the frame and not from the active view, and it also has to say that its
    // scene is ready: the drags below start on the scene's homes and end on its seats.
    CSeatChoice* view = frame ? frame->GetSeatView() : nullptr;
    if (!view || !view->IsSceneReady()) {
        std::fprintf(stderr, "vxscreens: the seat choice could not be shown\n");
        ++g_failed;
        if (frame)
            mainFrame->CloseAllFrames(FALSE);
        return;
    }
    // Goes by way of the screen from the picture's coordinates to the view's, because the mouse
    // actions are aimed at the view. The point is passed by value, so changing it in place does
    // not touch the scene's constants.
    const auto inView = [view](CPoint picture) {
        view->GetPictureWnd()->ClientToScreen(&picture);
        view->ScreenToClient(&picture);
        return picture;
    };
    // The first number goes to seat 5 and the second to seat 1; the third is not moved and stays
    // at its home. Seat 3 is left free for the click below.
    harness::Drag(view, inView(CSeatScene::kHomes[0].hit.CenterPoint()), inView(CSeatScene::kSeats[5].centre), 5);
    harness::Drag(view, inView(CSeatScene::kHomes[1].hit.CenterPoint()), inView(CSeatScene::kSeats[1].centre), 5);
    harness::PumpFor(20);
    Save(mainFrame, "plane-seats");

    harness::CScriptedDialogs dialogs;
    // Two pictures are made from one opening: the whole main window with the cabin behind the
    // dialog, and then the dialog alone. The pump before them gives the cabin time to repaint.
    // This dialog is closed with IDOK, unlike the others, which are cancelled.
    dialogs.AnswerOnce(CPassengerTalkDlg::IDD, [mainFrame](CDialog& talk) {
        harness::PumpFor(20);
        Save(mainFrame, "plane-seats-conversation");
        Save(&talk, "plane-conversation");
        return IDOK;
    });
    harness::Click(view, inView(CSeatScene::kSeats[3].centre));
    if (dialogs.OpenCount(CPassengerTalkDlg::IDD) == 0) {
        std::fprintf(stderr, "vxscreens: the passengers' conversation did not open\n");
        ++g_failed;
    }
    // The two drags have changed the seats; the flag is cleared so that the frame is closed
    // without anything to save.
    frame->GetExercise().m_bSeatsChanged = FALSE;
    mainFrame->CloseAllFrames(FALSE);
    harness::DeliverPosted();
}

// A definition pop-up over the main screen, as a click on a term shows it.
void RenderDefinitionPopup(CMainFrame* mainFrame)
{
    static const char kText[] = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20{\\b Realistic}\\par "
                                "People who like to work with tools, machines, plants or animals, "
                                "often outdoors.\\par}";
    CRect client;
    mainFrame->GetClientRect(&client);
    // The pop-up is placed by a point on the screen, so the middle of the main window's client
    // area is converted before it is passed on.
    CPoint anchor = client.CenterPoint();
    mainFrame->ClientToScreen(&anchor);
    CDefinitionPopupDlg popup(kText, 220, CDefinitionPopupDlg::kRight, anchor, FALSE);
    harness::CScriptedDialogs dialogs;
    // Saves the main window and not the dialog it is handed, which shows the pop-up in its place
    // over the screen. As DoModal waits for the answer, this has to be registered first.
    dialogs.AnswerOnce(CDefinitionPopupDlg::kTemplateId, [mainFrame](CDialog&) {
        Save(mainFrame, "definition-popup");
        return IDCANCEL;
    });
    popup.DoModal();
    if (dialogs.OpenCount(CDefinitionPopupDlg::kTemplateId) == 0) {
        std::fprintf(stderr, "vxscreens: the definition pop-up did not open\n");
        ++g_failed;
    }
}

// The Personality Type's test dialogs and summary over three saved tests
// of the sample student: two evaluated, one still being answered.
void RenderPersonalityTests(CMainFrame* mainFrame)
{
    CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_PTYPE);
    auto* frame = launcher ? dynamic_cast<CPTypeFrame*>(launcher->Open(nullptr, -1)) : nullptr;
    if (!frame) {
        std::fprintf(stderr, "vxscreens: the Personality Type could not be opened\n");
        ++g_failed;
        return;
    }
    // One row for each of the kSlotCount tests that the loop below fills, so the two numbers must
    // agree. The second row has no code, no time and zero scores, which makes it the unfinished
    // test. In the others the code fits the scores: 24 over 16, 25 over 15, 28 over 12 and 22 over
    // 18 give ENFJ.
    const struct {
        const char* name;
        const char* code;
        CTime evaluated;
        PreferenceScores scores;
    } tests[] = {
        {"Fall term", "ENFP", CTime(2026, 10, 14, 16, 5, 0), {{27, 13, 12, 28, 9, 31, 14, 26}}},
        {"Second try", "", CTime(), {}},
        {"Spring term", "ENFJ", CTime(2026, 4, 2, 11, 40, 0), {{24, 16, 15, 25, 12, 28, 22, 18}}},
    };
    for (int slot = 0; slot < CPTypeData::kSlotCount; ++slot) {
        CPTypeTest& test = frame->m_tests[slot];
        test.m_strName = tests[slot].name;
        test.m_strTypeCode = tests[slot].code;
        test.m_timeEvaluated = tests[slot].evaluated;
        test.m_scores = tests[slot].scores;
    }
    // The current scores and the active test's name are set from the same row, so that the dialogs
    // and the summary speak of the same test.
    frame->GetCurrentScores() = tests[0].scores;
    frame->SetActiveTest(tests[0].name);

    COpenTestDlg open(frame);
    RenderDialog(open, COpenTestDlg::IDD, "ptype-open-test");
    CTestNameDlg name(frame, "Save Test");
    name.m_strName = frame->DefaultTestName();
    RenderDialog(name, CTestNameDlg::IDD, "ptype-test-name");

    if (!frame->ShowView(RUNTIME_CLASS(CPTypeEnd), TRUE)) {
        std::fprintf(stderr, "vxscreens: the Personality Type's summary could not be shown\n");
        ++g_failed;
    } else {
        harness::PumpFor(20);
        Save(mainFrame, "ptype-summary");
        // Nothing evaluated yet: the summary asks for the inventory first.
        for (CPTypeTest& test : frame->m_tests)
            test.m_strTypeCode.Empty();
        // The codes of the three tests have been emptied above, and with no active test either
        // there is no evaluated result left to sum up. The screen is shown again so that it is
        // built from this state; the scores themselves remain in the tests.
        frame->SetActiveTest("");
        frame->ShowView(RUNTIME_CLASS(CPTypeEnd), TRUE);
        harness::PumpFor(20);
        Save(mainFrame, "ptype-summary-not-completed");
    }
    mainFrame->CloseAllFrames(FALSE);
    harness::DeliverPosted();
    // The account is fetched and checked again, and its Personality Type criteria are emptied, so
    // that the results of this sample do not carry over into the screens rendered later.
    if (CAccountDoc* account = GetCurrentAccount())
        account->m_PTypeCriteria.RemoveAll();
}

}   // namespace

// The criteria sheet's filter page, on a filter that looks for nursing
// careers in titles and descriptions with good earnings.
void RenderFilterPage(CWnd* mainWnd)
{
    // A plain object that is not opened as a window; it serves to hold the filter that the page
    // shows. It is declared first and so outlives the page, which is given a pointer to it.
    CSearchFrame frame;
    CCareerFilter& filter = frame.GetFilter();
    filter.m_strText = "+nurse \"intensive care\"";
    filter.m_bSearchTitle = TRUE;
    filter.m_bSearchDescription = TRUE;
    // Two of the education levels, at index 0 and 2, are ruled out and the rest are left as the
    // filter starts, so that the page shows both checked and unchecked boxes.
    filter.m_bEducationAllowed[0] = FALSE;
    filter.m_bEducationAllowed[2] = FALSE;
    filter.m_nEarningsThreshold = 1;
    filter.m_nOpeningsThreshold = 2;
    filter.m_nSelfEmployedThreshold = 25;
    filter.m_nUnemploymentThreshold = 1;

    // The sheet is made as a child window, so it needs a parent to sit in; this bare pop-up of 640
    // by 480 takes the place of the criteria screen.
    CWnd host;
    if (!host.Create("Career Criteria", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), mainWnd)) {
        ++g_failed;
        return;
    }
    CSearchFilterPage page(&frame, nullptr, "career filter", CRITERIA_FILTER);
    // Made with new, and deleted here just when Create fails. After a successful Create its life
    // ends by way of DestroyWindow at the bottom. The page is a local object, so the sheet's
    // window has to be destroyed before the function returns.
    auto* sheet = new CPropertySheetPlus("Career Criteria", &host, 0);
    sheet->AddPage(&page);
    if (!sheet->Create(&host, WS_CHILD | WS_VISIBLE)) {
        delete sheet;
        ++g_failed;
        return;
    }
    // The page alone: its tab belongs to the criteria screen, which draws
    // the tab's check box there.
    Save(&page, "search-filter-page");
    // What the openings heading asks.
    RenderDialogOf(IDD_DEFINITION_POPUP, "search-filter-openings-definition",
                   [&page] { page.OnHeadingClicked(CSearchFilterPage::kOpenings); });
    // The sheet is a child of the host, so it is destroyed first and the host after it.
    sheet->DestroyWindow();
    host.DestroyWindow();
}

// The Career Brainstormer's criteria pages on an account with results
// from every exercise, each page as its tab opens it, and one page in
// advanced mode with its top group required.
void RenderCriteriaPages(CMainFrame* mainFrame)
{
    CAccountDoc* account = GetCurrentAccount();
    CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_SEARCH);
    if (!account || !launcher) {
        std::fprintf(stderr, "vxscreens: the criteria screen cannot be opened\n");
        ++g_failed;
        return;
    }
    const struct {
        CRatingList* list;
        const AttrEntry* table;
    } results[] = {{&account->m_PTypeCriteria, g_StyleTable},     {&account->m_OccCode, g_TypeTable},
                   {&account->m_Interests, g_InterestTable},      {&account->m_AttrTraits, g_TraitTable},
                   {&account->m_AttrActivities, g_ActivityTable}, {&account->m_AttrContexts, g_ContextTable}};
    // Ratings from -2 to 2 that are dealt out in turn: attribute 0 gets 2, attribute 3 gets -1,
    // and attribute 12 starts over with 2, as 12 % 12 is 0. A table of any length thus gets a
    // mixture of groups.
    const int pattern[] = {2, 1, 0, -1, 0, 1, -2, 0, 0, 1, 0, 0};
    for (const auto& result : results) {
        std::vector<RatingItem> items;
        for (int i = 0; result.table[i].name; ++i)
            items.push_back({result.table[i].id, pattern[i % 12]});
        result.list->SetItems(items.data(), static_cast<int>(items.size()));
    }
    // The letters are set by hand beside the lists, since the account holds them in fields of
    // their own. They are emptied again at the end together with the lists.
    account->m_strTypeCode = "ENFJ";
    account->m_strOccCodeLetters = "SAE";
    // Declared before the screen is opened and kept until the function ends, so it is in force
    // while the pages are clicked and the frame is closed.
    harness::CScriptedMessageBoxes boxes;
    CSerialFrame* frame = launcher->Open(RUNTIME_CLASS(CSearchView), -1);
    auto* view = frame ? dynamic_cast<CSearchView*>(frame->GetActiveView()) : nullptr;
    if (view && view->GetSheet()) {
        account->UpdateSearchView();   // the results taken over, as an exercise's save does
        // Indexed by the criteria type, so the order has to be that of the types up to
        // CRITERIA_LIST_COUNT. The filter's page has a type too but is not among these;
        // RenderFilterPage saves it.
        const char* const names[] = {"criteria-ptype",  "criteria-opcode",     "criteria-interests",
                                     "criteria-traits", "criteria-activities", "criteria-contexts"};
        for (int type = 0; type < CRITERIA_LIST_COUNT; ++type) {
            view->GetSheet()->SetActivePage(type);
            harness::PumpFor(30);   // the lists lay their lines out
            Save(mainFrame, names[type]);
        }
        CSearchPage* page = view->GetCriteriaPage(CRITERIA_ACTIVITIES);
        view->GetSheet()->SetActivePage(CRITERIA_ACTIVITIES);
        // The page goes into advanced mode first and the top group is required after that, in the
        // order in which a user would do it. The page has to be the active one for both clicks.
        harness::ClickControl(page, IDC_SEARCH_ADVANCED);
        harness::ClickControl(page, IDC_SEARCH_REQUIRE_TOP);
        Save(mainFrame, "criteria-activities-advanced");
        frame->SetModified(FALSE);
    } else {
        std::fprintf(stderr, "vxscreens: the criteria screen could not be shown\n");
        ++g_failed;
    }
    mainFrame->CloseAllFrames(FALSE);
    harness::DeliverPosted();
    // Reached whether or not the screen could be shown. The lists and letters were written into
    // the shared account, so they are emptied here for the renderers that follow.
    for (const auto& result : results)
        result.list->RemoveAll();
    account->m_strTypeCode = "";
    account->m_strOccCodeLetters = "";
}

// The Life Analyzer's entry dialog over the middle one of three entries of
// today's page, filled in, and over a new entry; then the new page's date.
void RenderJournalDialogs(CMainFrame* mainFrame)
{
    CTestLauncher* launcher = CTestLauncher::Get(LAUNCHER_JOURNAL);
    auto* frame =
        launcher ? dynamic_cast<CJournalFrame*>(launcher->Open(RUNTIME_CLASS(CIntroViewJournal), -1)) : nullptr;
    CDayEntry* page = nullptr;
    if (frame) {
        // The date is set to today first, as FindPage then finds or makes the page for it. If the
        // frame is missing or the page could not be made, page stays null and the check below
        // reports both cases.
        frame->SelectToday();
        frame->FindPage(nullptr, nullptr, &page, FIND_CREATE);
    }
    if (!page) {
        std::fprintf(stderr, "vxscreens: the Life Analyzer could not be opened\n");
        ++g_failed;
        return;
    }
    const struct {
        const char* description;
        int rating;
        std::vector<std::pair<int, const char*>> attributes;
    } entries[] = {
        {"paid the bills", 2, {{KIND_TRAIT, "organized"}, {KIND_ACTIVITY, "attention to details"}}},
        {"biked with Joe along the river trail",
         5,
         {{KIND_TRAIT, "creative"},
          {KIND_TRAIT, "good with people"},
          {KIND_ACTIVITY, "coordinating/planning"},
          {KIND_ACTIVITY, "active listening"},
          {KIND_CONTEXT, "allows independence"},
          {KIND_CONTEXT, "competitive"}}},
        {"tutored my neighbor in algebra", 4, {{KIND_ACTIVITY, "instructing/teaching"}}},
    };
    for (const auto& demo : entries) {
        CEntryInfo* entry = page->AddNewEntry();
        entry->m_strDescription = demo.description;
        entry->m_nRating = demo.rating;
        // CreateAttribute picks the class by the kind, so one list can mix traits, activities and
        // contexts and no loop for each of them is needed. The name is set after that and has to
        // belong to the kind given.
        for (const auto& [kind, name] : demo.attributes) {
            CAttribute* attribute = CreateAttribute(kind);
            attribute->SetName(name);
            entry->AddAttribute(attribute);
        }
    }
    CJournalEntryDlg filled(frame);
    // Index 1 is the middle one of the three entries, so the dialog has an entry before it and one
    // after it. The dialog gets pointers to the entry and its page, which therefore must not be
    // emptied while it is in use.
    filled.m_pEntry = page->GetEntryAt(1);
    filled.m_pPage = page;
    RenderDialog(filled, CJournalEntryDlg::IDD, "journal-entry");
    CJournalEntryDlg added(frame);
    // Adds a fourth, empty entry to the page itself, as the dialog wants one to work on.
    // Cancelling the dialog is not relied on to remove it: the page is cleared as a whole below.
    added.m_pEntry = page->AddNewEntry();
    added.m_pPage = page;
    RenderDialog(added, CJournalEntryDlg::IDD, "journal-entry-new");
    CNewDateDlg date(frame);
    RenderDialog(date, CNewDateDlg::IDD, "journal-new-date");

    // Comes after the dialogs that point into the page. With the entries gone and the change flag
    // cleared, the sample page is not carried into the account's journal.
    page->RemoveAllEntries();
    frame->SetModified(FALSE);
    mainFrame->CloseAllFrames(FALSE);
    harness::DeliverPosted();
}

// The help viewer on the main screen's topic, on the contents and on the
// index: of the build's help when it has topics, else of the tests' help.
void SaveHelpViewer(const char* name)
{
    // Does the work of Save for a window that is a plain Qt widget and not a CWnd: the picture
    // comes from QWidget::grab. It reports and counts in the same way, and a viewer that is not
    // there counts as a picture that could not be written.
    harness::DeliverPosted();
    CHelpViewer* viewer = GetHelpViewer();
    QWidget* window = viewer ? viewer->GetWindow() : nullptr;
    const std::string path = g_folder + "/" + name + ".png";
    if (window && window->grab().save(QString::fromStdString(path))) {
        std::printf("%s\n", path.c_str());
        ++g_written;
    } else {
        std::fprintf(stderr, "vxscreens: could not write %s\n", path.c_str());
        ++g_failed;
    }
}

// Installs the help viewer on one of two help folders, then asks the program for help in three
// ways and saves the viewer after each. The same viewer is reused from one request to the next,
// and HELP_QUIT closes it at the end. This is the last renderer that main calls.
void RenderHelpViewer(CVocatrixApp& app)
{
    // The built help counts as present when its contents topic exists; a folder without that file
    // leads to the tests' help.
    const bool built = QFileInfo::exists(QStringLiteral(VX_BUILD_HELP_DIR "/") + CHelpViewer::kContentsTopic);
    InstallHelpViewer(built ? VX_BUILD_HELP_DIR : VX_HELP_FIXTURE_DIR, CVocatrixApp::kHelpTitle);
    // The context number is the main screen's resource id plus the base for resources, the form in
    // which MFC programs number the help topics of their dialogs and views.
    app.WinHelp(IDD_BKGND_VIEW + HID_BASE_RESOURCE, HELP_CONTEXT);
    SaveHelpViewer("help-main-screen");
    app.WinHelp(0, HELP_FINDER);
    SaveHelpViewer("help-contents");
    app.WinHelp(0, HELP_INDEX);
    SaveHelpViewer("help-index");
    app.WinHelp(0, HELP_QUIT);
}

// Sets up a program folder of its own, starts the program with a scripted login, runs the
// renderers one after another and shuts the program down. Returns 2 for a wrong number of
// arguments, 1 when the set-up fails or g_failed is above zero, and 0 when nothing failed. With
// status 1 from the renderers, the pictures that worked are still in the folder.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vxscreens OUTPUT_FOLDER\n");
        return 2;
    }
    g_folder = argv[1];
    if (!QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "vxscreens: cannot make %s\n", argv[1]);
        return 1;
    }
    // Made absolute after the folder has been created and before the current folder changes below.
    // With the argument "out", a later Save would otherwise look for it inside the temporary
    // folder, which is deleted at the end.
    g_folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath().toStdString();
    // Has to come before the QApplication, which chooses its platform when it is constructed. The
    // 1 replaces a value that the environment may already have, so no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qtApp(argc, argv);

    // A program folder of its own, so that rendering touches no installed
    // program's settings or lock: the settings hold just what an
    // installation seeds.
    QTemporaryDir home;
    // The temporary folder is removed with everything in it when home goes out of scope. home is
    // declared before the program object, so it outlives that object and the files stay there for
    // as long as the program may use them.
    if (!home.isValid() || !QDir::setCurrent(home.path())) {
        std::fprintf(stderr, "vxscreens: cannot make a program folder\n");
        return 1;
    }
    // The settings and configuration are led into the temporary folder before the first use of the
    // registry functions below, so that the program reads and writes its settings there.
    setenv("VOCATRIX_REGISTRY_DIR", (home.path() + "/registry").toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit().constData(), 1);
    SetProgramFolder(home.path().toLocal8Bit().constData());
    RegConfigureDefaultLocations(GetProgramFolder());
    WriteRegString("Installation", "Url_OOH", "https://www.bls.gov/ooh/", TRUE);
    // A career database of one career, for the start-up to load.
    QDir(home.path()).mkpath("system");
    QDir(home.path()).mkpath("data");
    {
        CareerSpec career;
        career.title = "Astronomer";
        career.description = "Studies the sky.";
        career.crosswalk1 = "19-2011.00";
        career.category = 12;   // Research
        // Four pairs that add up to 100 each: 50 and 50, 35 and 65, 70 and 30, 60 and 40. A change
        // to one number calls for the opposite change to its partner.
        career.stylePercent = {50, 50, 35, 65, 70, 30, 60, 40};
        career.codeIds = {92, 91, 96};
        career.interestIds = {83, 90};
        career.activityIds = {16, 45};
        career.traitIds = {35, 46, 33};
        career.contextIds = {62};
        const std::vector<std::uint8_t> db = WriteCareerDb({career});
        // The same bytes go to the file that the start-up loads and into g_careerDb, from which
        // CRealCareerTable restores the table and RenderCategoryDialogs reads its career. It has
        // to be set before any renderer runs.
        g_careerDb = db;
        QFile file(home.path() + "/system/occ.db");
        // A short write is treated like a failure to open, as the start-up would otherwise load a
        // cut-off database. The file is closed at the end of this block, so its content is
        // complete on disk before InitInstance runs.
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(db.data()), static_cast<qint64>(db.size())) !=
                static_cast<qint64>(db.size())) {
            std::fprintf(stderr, "vxscreens: cannot write the career database\n");
            return 1;
        }
    }
    // The components' screens, as the program registers them before its
    // start-up.
    RegisterComponentScreens();
    CVocatrixApp app;
    // The start-up's login: a new user, the password typed twice.
    harness::CScriptedDialogs loginDialogs;
    loginDialogs.AnswerOnce(CUserLoginDlg::IDD, [](CDialog& dlg) {
        for (const char* password : {"demo", "demo"}) {
            dlg.GetDialogItem(IDC_LOGIN_NAME)->SetWindowText("Jordan Lee");
            dlg.GetDialogItem(IDC_LOGIN_PASSWORD)->SetWindowText(password);
            harness::ClickControl(&dlg, IDOK);
        }
        // After the second OK the dialog has a result waiting, and that is passed on as the
        // answer. If it has not accepted the input there is none, and the login is cancelled, so
        // that the start-up does not wait for ever.
        return dlg.GetPendingModalResult().value_or(IDCANCEL);
    });
    if (!app.InitInstance()) {
        std::fprintf(stderr, "vxscreens: the program's main window could not be made\n");
        return 1;
    }
    auto* mainFrame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
    // A fixed size, the smallest the main window allows, so that the pictures have the same size
    // from run to run and show the layouts where space is tightest.
    mainFrame->MoveWindow(0, 0, CMainFrame::kMinWidth, CMainFrame::kMinHeight);
    harness::DeliverPosted();
    Save(mainFrame, "main-window");

    // The hover tip of the first button, as the idle pass shows it.
    CMainToolBar& bar = mainFrame->GetToolBar();
    CRect first;
    bar.GetItemRect(0, &first);
    // The tip is called up directly at the middle of the first button, so neither a real mouse nor
    // a waiting time is needed. It is hidden again right after its picture, so that it does not
    // appear in the following ones.
    bar.ShowHoverTip(first.CenterPoint());
    Save(mainFrame, "main-window-hover-tip");
    mainFrame->HideToolbarTip();

    RenderToolbarSetups(mainFrame);
    RenderShellDialogs(app, mainFrame);
    RenderCategoryDialogs(mainFrame);
    RenderHandbookDialogs(mainFrame);
    RenderFilterPage(mainFrame);
    RenderCareerDescription();
    // Placed before the renderers of the exercises, because its first picture is that of a user
    // who has done nothing yet. The renderers share one account and one main window, so a new one
    // should close its frames and empty what it has put into the account.
    RenderMainScreen(mainFrame);
    RenderDefinitionPopup(mainFrame);
    RenderIntroductions(mainFrame);
    RenderMagazineRack(mainFrame);
    RenderPlaneResults(mainFrame);
    RenderSeatChoice(mainFrame);
    RenderAttributesResults(mainFrame);
    RenderTipGuide(mainFrame);
    RenderRatingScreen(mainFrame);
    RenderQuestionScreen(mainFrame);
    RenderCriteriaPages(mainFrame);
    RenderSearchResults(mainFrame);
    RenderTypeTable(mainFrame);
    RenderPersonalityResults(mainFrame);
    RenderPersonalityTests(mainFrame);
    RenderJournalEntries(mainFrame);
    RenderJournalAnalysis(mainFrame);
    RenderJournalDialogs(mainFrame);
    RenderPrintDialogs(mainFrame);
    RenderHelpViewer(app);

    // Asks the main window to close as a user would. If a main window is still there after the
    // posted messages have been handled, it is destroyed directly, so that ExitInstance runs with
    // the window gone in either case.
    mainFrame->SendMessage(WM_CLOSE);
    harness::DeliverPosted();
    if (AfxGetMainWnd())
        AfxGetMainWnd()->DestroyWindow();
    harness::DeliverPosted();
    app.ExitInstance();
    return g_failed ? 1 : 0;
}
