/*
 * Checks dialogs built from resource templates: the controls they make, who owns those controls,
 * modal and modeless running, keyboard handling, data exchange and background painting. The
 * fixture registers a module of constexpr templates and a custom control class, and creates an
 * owner window for the dialogs. Modal tests install a hook that DoModal calls once the dialog is
 * initialised. If the hook returns a number, that is DoModal's result, and if it returns nullopt
 * the modal loop runs, so input has to be queued or given in the hook beforehand. CExchangeDialog
 * ties its members to the controls, and ScriptedBoxes answers the message boxes that refused input
 * brings up.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/base/MessageBox.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/core/WinApp.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/FontTable.h"
#include "tests/ui/UiTest.h"

namespace {

using namespace uitest;

// WS_CHILD and WS_VISIBLE together. Item 109 below has the child bit alone and so starts hidden.
constexpr DWORD kChildVisible = 0x50000000;
// The ids must differ from each other and from 7999, which a test uses as an id without a
// template.
constexpr UINT kTemplate = 7101;
constexpr UINT kCustomTemplate = 7102;
constexpr UINT kModelessTemplate = 7103;

// Each entry gives the kind, class name, id, text, then x, y, width and height in dialog units,
// the style and the panel's own values. The order counts: 101 is the first tab stop and gets the
// first focus. WS_GROUP on 103 starts the radio group, 104 joins it, and WS_GROUP on 105 ends it,
// so radio index 0 is 103 and index 1 is 104.
constexpr DialogItemTemplate kItems[] = {
    {DialogControlKind::Static, "", 0xFFFF, "&Name:", 5, 5, 40, 8, kChildVisible | SS_LEFT, {}},
    {DialogControlKind::Edit, "", 101, "", 50, 5, 100, 12, kChildVisible | WS_BORDER | WS_TABSTOP, {}},
    {DialogControlKind::CheckBox, "", 102, "Check", 5, 20, 60, 10, kChildVisible | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {DialogControlKind::Radio, "", 103, "One", 5, 35, 50, 10, kChildVisible | WS_GROUP | BS_AUTORADIOBUTTON, {}},
    {DialogControlKind::Radio, "", 104, "Two", 5, 45, 50, 10, kChildVisible | BS_AUTORADIOBUTTON, {}},
    {DialogControlKind::ComboBox,
     "",
     105,
     "",
     5,
     60,
     80,
     50,
     kChildVisible | WS_GROUP | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT,
     {}},
    {DialogControlKind::ListBox,
     "",
     106,
     "",
     100,
     20,
     60,
     40,
     kChildVisible | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT,
     {}},
    {DialogControlKind::Panel, "", 107, "Panel", 100, 70, 60, 12, kChildVisible, {RGB(1, 2, 3), RGB(4, 5, 6), 3, 77}},
    {DialogControlKind::Custom, "VxTestCustom", 108, "custom", 100, 90, 30, 10, kChildVisible, {}},
    {DialogControlKind::DefPushButton,
     "",
     IDOK,
     "OK",
     40,
     100,
     50,
     14,
     kChildVisible | WS_TABSTOP | BS_DEFPUSHBUTTON,
     {}},
    {DialogControlKind::Button, "", IDCANCEL, "Cancel", 100, 100, 50, 14, kChildVisible | WS_TABSTOP, {}},
    {DialogControlKind::Static, "", 109, "hidden", 5, 110, 40, 8, 0x40000000 | SS_LEFT, {}},
};
constexpr DialogItemTemplate kUnknownCustom[] = {
    {DialogControlKind::Custom, "VxNoSuchClass", 201, "", 5, 5, 30, 10, kChildVisible, {}},
};
constexpr DialogItemTemplate kModelessItems[] = {
    {DialogControlKind::Button, "", IDOK, "OK", 5, 5, 50, 14, kChildVisible | WS_TABSTOP, {}},
};
// The styles differ in the bit 0x10000000, WS_VISIBLE. The modeless template has it and shows on
// creation, while the other two leave showing to the caller or to DoModal.
constexpr DialogTemplate kDialogs[] = {
    {kTemplate, "Test dialog", 200, 120, "MS Sans Serif", 8, 0x80C800C0u, kItems, int(std::size(kItems))},
    {kCustomTemplate, "Unknown", 100, 50, "MS Sans Serif", 8, 0x80C800C0u, kUnknownCustom, 1},
    {kModelessTemplate, "Modeless", 100, 50, "MS Sans Serif", 8, 0x90C800C0u, kModelessItems, 1},
};
constexpr CResourceModule kModule{"dialog test", kDialogs, int(std::size(kDialogs)), nullptr, 0, nullptr, 0, nullptr, 0,
                                  nullptr,       0};

// The custom window class the template names.
class CTestCustomWnd : public CWnd {
public:
    // Counts over all instances and all tests, so a test that reads one of them resets it first.
    static int s_made;
    static int s_deleted;
    CTestCustomWnd() { ++s_made; }
    ~CTestCustomWnd() override { ++s_deleted; }
};
int CTestCustomWnd::s_made = 0;
int CTestCustomWnd::s_deleted = 0;

// Answers message boxes without showing them, keeping their texts.
class ScriptedBoxes : public IMessageBoxHandler {
public:
    // Installs itself for as long as it lives. The destructor sets no handler instead of an
    // earlier one, so two of these must not overlap.
    ScriptedBoxes() { SetMessageBoxHandler(this); }
    ~ScriptedBoxes() override { SetMessageBoxHandler(nullptr); }
    int DoMessageBox(const char* text, UINT type, UINT) override
    {
        // The text is kept before answering, so a test can check both how many boxes came up and
        // what they said.
        texts.push_back(text);
        return DefaultMessageBoxAnswer(type);
    }
    std::vector<std::string> texts;
};

// The members the test dialog exchanges with its controls.
class CExchangeDialog : public CDialog {
public:
    explicit CExchangeDialog(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

    CString m_strName = "Ann";
    int m_nCheck = 1;
    int m_nRadio = 1;
    int m_nCombo = -1;
    CString m_strCombo;
    // Switches control 101 from exchanging m_strName to exchanging m_nNumber.
    bool m_bExchangeNumber = false;
    int m_nNumber = 0;
    int m_nMaxChars = 0;   // the name's maximum; 0 for none
    // Set in OnInitDialog, so a hook that finds it filled knows that initialisation came first.
    CString m_strInitText;
    CEdit m_edit;

protected:
    // The strings go into the combo box before the base class runs, because the base call moves
    // the members into the controls and m_strCombo can select only an item that is already there.
    BOOL OnInitDialog() override
    {
        CComboBox* combo = static_cast<CComboBox*>(GetDialogItem(105));
        for (const char* text : {"Pear", "apple", "Fig"})
            combo->AddString(text);
        m_strInitText = "after init";
        return CDialog::OnInitDialog();
    }

    // Runs in both directions: UpdateData(FALSE) fills the controls and UpdateData(TRUE) reads
    // them. The control is attached first so that m_edit is usable from the first exchange on. In
    // number mode 101 is exchanged twice, and the number comes second so that its digits are what
    // stays in the field. The length check follows the exchange of the text it checks, so that a
    // refusal goes back to that field.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, 101, m_edit);
        DDX_Text(pDX, 101, m_bExchangeNumber ? m_strScratch : m_strName);
        if (m_bExchangeNumber)
            DDX_Text(pDX, 101, m_nNumber);
        else if (m_nMaxChars)
            DDV_MaxChars(pDX, m_strName, m_nMaxChars);
        DDX_Check(pDX, 102, m_nCheck);
        DDX_Radio(pDX, 103, m_nRadio);
        // When filling, the index goes first and the string after it, so an index of -1 does not
        // undo the selection made by the string. When reading, both describe the same selection.
        DDX_CBIndex(pDX, 105, m_nCombo);
        DDX_CBString(pDX, 105, m_strCombo);
    }

private:
    // Takes the raw text in number mode, so that m_strName is left alone.
    CString m_strScratch;
};

// A dialog that paints itself green.
class CGreenDialog : public CDialog {
public:
    CGreenDialog() : CDialog(kModelessTemplate) {}
    // The control types in the order they were asked for, which lets a test check that the dialog
    // itself came first.
    std::vector<UINT> asked;

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType)
    {
        asked.push_back(ctlType);
        // Only the dialog's own background is green. Questions about its controls go on to the
        // base class.
        if (ctlType == CTLCOLOR_DLG && control == this)
            return m_green;
        return CDialog::OnCtlColor(dc, control, ctlType);
    }
    DECLARE_MESSAGE_MAP()

private:
    // Owned by the dialog, so the brush returned from OnCtlColor stays valid after that call.
    CBrush m_green{RGB(0, 255, 0)};
};

// OnCtlColor is not marked as an override. The entry in this map is what routes the message to it.
BEGIN_MESSAGE_MAP(CGreenDialog, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class DialogTest : public UiTest {
protected:
    void SetUp() override
    {
        // The templates and the custom class have to be known before any Create, which looks them
        // up by id and by name.
        CResourceTables::Register(&kModule);
        RegisterDialogControlClass("VxTestCustom", [] { return new CTestCustomWnd; });
        owner.Create("owner", WS_POPUP, Rect(0, 0, 300, 200), nullptr);
    }
    void TearDown() override
    {
        // The hooks capture locals of their test by reference, so none may stay installed after
        // it.
        SetModalDialogHook(nullptr);
        owner.DestroyWindow();
        UnregisterDialogControlClass("VxTestCustom");
        CResourceTables::Unregister(&kModule);
    }

    QWidget* Widget(CDialog& dlg, int id) { return dlg.GetDialogItem(id)->GetWidget(); }

    CWnd owner;
};

// Dialog units become pixels at 6/4 across and 13/8 down for this font, rounded to the nearest
// pixel with halves going up. The edit at 50, 5 sized 100 by 12 lands at 75, 8 (from 8.125) and
// measures 150 by 20 (from 19.5).
TEST_F(DialogTest, TemplateItemsBecomeControlsAtTheirPixelPlaces)
{
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(kTemplate, &owner));
    CRect client;
    dlg.GetClientRect(&client);
    // 200 * 6 / 4 = 300, and 120 * 13 / 8 = 195.
    EXPECT_EQ(client.Width(), 300);    // 200 du
    EXPECT_EQ(client.Height(), 195);   // 120 du

    struct Case {
        int id;
        const char* className;
        QRect pixels;
    };
    const Case cases[] = {
        {0xFFFF, "CStatic", QRect(8, 8, 60, 13)},
        {101, "CEdit", QRect(75, 8, 150, 20)},
        {102, "CButton", QRect(8, 33, 90, 16)},
        {103, "CButton", QRect(8, 57, 75, 16)},
        {104, "CButton", QRect(8, 73, 75, 16)},
        {105, "CComboBox", QRect(8, 98, 120, 21)},   // the selection field; dropped it is 81 tall
        {106, "CListBox", QRect(150, 33, 90, 65)},
        {107, "CSSPNCtrl", QRect(150, 114, 90, 20)},
        {IDOK, "CButton", QRect(60, 163, 75, 23)},
        {IDCANCEL, "CButton", QRect(150, 163, 75, 23)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CWnd* control = dlg.GetDialogItem(c.id);
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->GetRuntimeClass()->m_lpszClassName, c.className);
        EXPECT_EQ(control->GetWidget()->geometry(), c.pixels);
        EXPECT_TRUE(control->GetStyle() & WS_VISIBLE);
        EXPECT_EQ(control->GetFont(), dlg.GetDialogFont());
    }
    // The controls draw in the dialog font at the fixed 96 dpi: 8 points
    // are 11 pixels.
    const QFont font = dlg.GetDialogItem(101)->GetWidget()->font();
    EXPECT_EQ(font.family(), CFontTable::FamilyFor("MS Sans Serif"));
    // 8 * 96 / 72 is 10.67, which rounds to 11.
    EXPECT_EQ(font.pixelSize(), 11);
    // The template's height of 50 units is the dropped height: 50 * 13 / 8 = 81.25, so 81. The
    // closed field's height of 21 does not come from it.
    EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDialogItem(105))->GetDroppedHeight(), 81);
    EXPECT_FALSE(dlg.GetDialogItem(109)->GetStyle() & WS_VISIBLE);

    CString text;
    dlg.GetDialogItem(0xFFFF)->GetWindowText(text);
    EXPECT_STREQ(text, "&Name:");
    EXPECT_STREQ(static_cast<CButton*>(dlg.GetDialogItem(102))->GetCaption(), "Check");
    EXPECT_EQ(static_cast<CButton*>(dlg.GetDialogItem(IDOK))->GetButtonStyle() & BS_TYPEMASK, BS_DEFPUSHBUTTON);
}

TEST_F(DialogTest, PanelsAndCustomClassesComeFromTheTemplate)
{
    CTestCustomWnd::s_made = 0;
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(kTemplate, &owner));
    auto* panel = dynamic_cast<CSSPNCtrl*>(dlg.GetDialogItem(107));
    ASSERT_NE(panel, nullptr);
    EXPECT_STREQ(panel->GetCaption(), "Panel");
    EXPECT_EQ(panel->GetBackColor(), RGB(1, 2, 3));
    EXPECT_EQ(panel->GetForeColor(), RGB(4, 5, 6));
    EXPECT_EQ(panel->GetBevelWidth(), 3);
    long prop18 = 0;
    // The last of the panel's four template values arrives as this property.
    EXPECT_TRUE(panel->GetLongProperty(SSPN_DISPID_18, &prop18));
    EXPECT_EQ(prop18, 77);

    EXPECT_EQ(CTestCustomWnd::s_made, 1);
    CWnd* custom = dlg.GetDialogItem(108);
    ASSERT_NE(dynamic_cast<CTestCustomWnd*>(custom), nullptr);
    EXPECT_TRUE(IsLayerOwnedControl(custom));
    // 90 * 13 / 8 = 146.25 gives 146, and 30 by 10 units gives 45 by 16. A custom class is placed
    // by the same rule as the built-in kinds.
    EXPECT_EQ(custom->GetWidget()->geometry(), QRect(150, 146, 45, 16));

    // A template naming a class nobody registered cannot be made.
    CDialog unknown;
    EXPECT_FALSE(unknown.Create(kCustomTemplate, &owner));
    // One item that cannot be made fails the whole dialog, and no window is left behind.
    EXPECT_FALSE(unknown.GetSafeHwnd());
}

// Controls made from the template belong to the dialog layer. Subclassing one with a member object
// moves the window to that object: the id now finds the member, and the layer gives up the object
// it had made. The neighbouring check box is not affected.
TEST_F(DialogTest, LayerMadeControlsGoWithTheirWindowUnlessTakenOver)
{
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(kTemplate, &owner));
    CWnd* layerEdit = dlg.GetDialogItem(101);
    CWnd* layerCheck = dlg.GetDialogItem(102);
    ASSERT_TRUE(IsLayerOwnedControl(layerEdit));
    CEdit member;
    ASSERT_TRUE(member.SubclassDlgItem(101, &dlg));
    EXPECT_FALSE(IsLayerOwnedControl(layerEdit));
    EXPECT_EQ(dlg.GetDialogItem(101), &member);
    EXPECT_TRUE(IsLayerOwnedControl(layerCheck));

    dlg.DestroyWindow();
    // Destroying the window does not delete the control objects at once. They go in a later pass
    // of the event loop, which this gives them.
    PumpFor(20);
    EXPECT_FALSE(IsLayerOwnedControl(layerCheck));
    EXPECT_FALSE(member.GetSafeHwnd());
}

// The program's last closed windows and a test's are not followed by a
// pass of the event loop: their control objects go at the program's end
// (the application object's) and when asked.
TEST_F(DialogTest, LayerMadeControlsGoWithoutAnotherPassOfTheEventLoop)
{
    CTestCustomWnd::s_deleted = 0;
    {
        // Declared before the dialog, so it is destroyed after it, and its destructor finds the
        // control objects still waiting to be deleted.
        CWinApp app;
        CDialog dlg;
        ASSERT_TRUE(dlg.Create(kTemplate, &owner));
        dlg.DestroyWindow();
        EXPECT_EQ(CTestCustomWnd::s_deleted, 0) << "not while the closing call may still be running";
    }
    EXPECT_EQ(CTestCustomWnd::s_deleted, 1) << "at the program's end";

    // The second round has no application object, so the explicit call is what deletes the
    // controls.
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(kTemplate, &owner));
    CWnd* check = dlg.GetDialogItem(102);
    dlg.DestroyWindow();
    ASSERT_TRUE(IsLayerOwnedControl(check));
    DeletePendingDialogControls();
    // The count carries on from the first round: one custom control there and one here.
    EXPECT_EQ(CTestCustomWnd::s_deleted, 2);
    EXPECT_FALSE(IsLayerOwnedControl(check));
}

TEST_F(DialogTest, ModalHookAnswersAfterInitDialogWhileTheOwnerIsDisabled)
{
    CExchangeDialog dlg(&owner);
    bool ownerWasDisabled = false;
    CString initText;
    bool shown = false;
    bool focusOnFirstTabStop = false;
    // What the hook sees is stored in locals, because the dialog's window is gone and the owner is
    // enabled again once DoModal has returned.
    SetModalDialogHook([&](CDialog& running) -> std::optional<int> {
        focusOnFirstTabStop = CWnd::GetFocus() == running.GetDialogItem(101);
        ownerWasDisabled = !owner.IsWindowEnabled() && running.GetWidget()->isEnabled();
        initText = static_cast<CExchangeDialog&>(running).m_strInitText;
        shown = running.IsWindowVisible();
        // A number ends the dialog without running the loop and becomes DoModal's result.
        return 42;
    });
    EXPECT_EQ(dlg.DoModal(), 42);
    EXPECT_TRUE(ownerWasDisabled);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(focusOnFirstTabStop);
    EXPECT_STREQ(initText, "after init");
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_FALSE(dlg.GetSafeHwnd());
}

TEST_F(DialogTest, ModalDialogEndsWithTheButtonTheUserClicks)
{
    // The hook lets the loop run; a click on OK during the loop ends it,
    // and OnOK takes the edit's text in.
    CExchangeDialog dlg(&owner);
    SetModalDialogHook([&](CDialog& running) -> std::optional<int> {
        // A zero timer fires once the event loop runs, that is, after the hook has returned
        // nullopt and the modal loop has started.
        QTimer::singleShot(0, [&running] {
            static_cast<QLineEdit*>(running.GetDialogItem(101)->GetWidget())->setText("Bea");
            QTest::mouseClick(running.GetDialogItem(IDOK)->GetWidget(), Qt::LeftButton);
        });
        return std::nullopt;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(dlg.m_strName, "Bea");

    // A button the hook presses itself ends the dialog with its result.
    CExchangeDialog cancelled(&owner);
    // Here the click comes before the loop starts. The result it sets must still count, or DoModal
    // would wait for ever.
    SetModalDialogHook([](CDialog& running) -> std::optional<int> {
        QTest::mouseClick(running.GetDialogItem(IDCANCEL)->GetWidget(), Qt::LeftButton);
        return std::nullopt;
    });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeCancels)
{
    struct Case {
        const char* name;
        int focusId;
        Qt::Key key;
        // A nonzero id is made the default button before the key is sent.
        UINT defId;   // 0: the template's
        int result;
    };
    const Case cases[] = {
        {"enter in the edit", 101, Qt::Key_Return, 0, IDOK},
        {"keypad enter", 101, Qt::Key_Enter, 0, IDOK},
        {"escape in the edit", 101, Qt::Key_Escape, 0, IDCANCEL},
        {"enter on a push button presses it", IDCANCEL, Qt::Key_Return, 0, IDCANCEL},
        {"enter after the default moved", 101, Qt::Key_Return, IDCANCEL, IDCANCEL},
        {"escape on the check box", 102, Qt::Key_Escape, 0, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CExchangeDialog dlg(&owner);
        SetModalDialogHook([&c](CDialog& running) -> std::optional<int> {
            if (c.defId)
                running.SetDefID(c.defId);
            CWnd* focus = running.GetDialogItem(c.focusId);
            // The key goes to this control's widget, so the focus has to be there when it arrives.
            running.GotoDlgCtrl(focus);
            // The pointer is captured by value because the local is gone when the timer fires. The
            // case can be taken by reference, since DoModal returns before the loop moves on.
            QTimer::singleShot(0, [focus, &c] { QTest::keyClick(focus->GetWidget(), c.key); });
            return std::nullopt;
        });
        EXPECT_EQ(dlg.DoModal(), c.result);
    }
}

TEST_F(DialogTest, SetDefIdMovesTheDefaultButtonLook)
{
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(kTemplate, &owner));
    // The low word holds the id and the high word the flag that there is a default button.
    EXPECT_EQ(dlg.GetDefID(), static_cast<DWORD>(MAKELPARAM(IDOK, DC_HASDEFID)));
    dlg.SetDefID(IDCANCEL);
    EXPECT_EQ(LOWORD(dlg.GetDefID()), IDCANCEL);
    // Just one button may have the default look, so the old one has to lose it when the new one
    // gains it.
    EXPECT_EQ(static_cast<CButton*>(dlg.GetDialogItem(IDOK))->GetButtonStyle() & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_EQ(static_cast<CButton*>(dlg.GetDialogItem(IDCANCEL))->GetButtonStyle() & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_TRUE(qobject_cast<QPushButton*>(dlg.GetDialogItem(IDCANCEL)->GetWidget())->isDefault());
}

TEST_F(DialogTest, ClosingTheWindowCancels)
{
    CExchangeDialog dlg(&owner);
    SetModalDialogHook([](CDialog& running) -> std::optional<int> {
        // Posted rather than sent, so the close is handled by the modal loop after the hook has
        // returned.
        running.PostMessage(WM_CLOSE);
        return std::nullopt;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// Goes once from the members into the controls and then back twice, with a selection and without
// one.
TEST_F(DialogTest, DataExchangeRoundTrip)
{
    CExchangeDialog dlg(&owner);
    dlg.m_strName = "Zo\xEB";   // Windows-1252 e with diaeresis
    dlg.m_nCheck = 1;
    dlg.m_nRadio = 1;
    dlg.m_strCombo = "f";                         // the first item starting with it
    ASSERT_TRUE(dlg.Create(kTemplate, &owner));   // OnInitDialog fills the controls

    EXPECT_EQ(dlg.m_edit.GetSafeHwnd(), dlg.GetDialogItem(101)->GetSafeHwnd());
    EXPECT_STREQ(dlg.m_edit.GetText(), "Zo\xEB");
    // The program holds the byte 0xEB in Windows-1252 and Qt holds U+00EB, so this checks the
    // conversion between them.
    EXPECT_EQ(static_cast<QLineEdit*>(dlg.m_edit.GetWidget())->text(), QString::fromUtf8("Zo\u00EB"));
    auto* check = static_cast<CButton*>(dlg.GetDialogItem(102));
    auto* one = static_cast<CButton*>(dlg.GetDialogItem(103));
    auto* two = static_cast<CButton*>(dlg.GetDialogItem(104));
    auto* combo = static_cast<CComboBox*>(dlg.GetDialogItem(105));
    EXPECT_EQ(check->GetCheck(), BST_CHECKED);
    EXPECT_EQ(one->GetCheck(), BST_UNCHECKED);
    // The index counts from the start of the group, so m_nRadio = 1 is the second button, 104.
    EXPECT_EQ(two->GetCheck(), BST_CHECKED);
    // Sorted: apple, Fig, Pear; "f" selects Fig.
    EXPECT_EQ(combo->GetCurSel(), 1);

    dlg.m_edit.SetWindowText("Yu");
    check->SetCheck(BST_UNCHECKED);
    one->SetCheck(BST_CHECKED);
    two->SetCheck(BST_UNCHECKED);
    combo->SetCurSel(2);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_STREQ(dlg.m_strName, "Yu");
    EXPECT_EQ(dlg.m_nCheck, 0);
    EXPECT_EQ(dlg.m_nRadio, 0);
    EXPECT_EQ(dlg.m_nCombo, 2);
    EXPECT_STREQ(dlg.m_strCombo, "Pear");

    // With no button of the group checked and no combo item selected, both indexes read back as
    // -1.
    one->SetCheck(BST_UNCHECKED);
    combo->SetCurSel(-1);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_nRadio, -1);
    EXPECT_EQ(dlg.m_nCombo, -1);
    EXPECT_STREQ(dlg.m_strCombo, "");
}

TEST_F(DialogTest, NumbersAreTakenInOrRefused)
{
    struct Case {
        const char* text;
        bool accepted;
        int value;
    };
    // Blanks around a number and a plus sign are allowed, but not a blank inside it. 99999999999
    // is made of digits alone and is refused because it does not fit in an int, whose largest
    // value is 2147483647.
    const Case cases[] = {
        {"17", true, 17},  {" -42 ", true, -42}, {"+3", true, 3},           {"", false, 0},
        {"12a", false, 0}, {"1 2", false, 0},    {"99999999999", false, 0},
    };
    ScriptedBoxes boxes;
    CExchangeDialog dlg(&owner);
    dlg.m_bExchangeNumber = true;
    ASSERT_TRUE(dlg.Create(kTemplate, &owner));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        boxes.texts.clear();
        // A value that none of the cases gives, so finding it again shows that a refusal left the
        // member alone.
        dlg.m_nNumber = -7;
        dlg.m_edit.SetWindowText(c.text);
        // Moves the focus away from the edit, so that finding it there after a refusal shows that
        // the exchange put it back.
        dlg.GotoDlgCtrl(dlg.GetDialogItem(IDOK));
        EXPECT_EQ(dlg.UpdateData(TRUE) != FALSE, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(dlg.m_nNumber, c.value);
            EXPECT_TRUE(boxes.texts.empty());
        } else {
            EXPECT_EQ(dlg.m_nNumber, -7);
            ASSERT_EQ(boxes.texts.size(), 1u);
            EXPECT_EQ(boxes.texts[0], "Please enter an integer.");
            EXPECT_EQ(CWnd::GetFocus(), &dlg.m_edit);
        }
    }
    // In the other direction the number is written after the scratch text and replaces it in the
    // field.
    dlg.m_nNumber = 250;
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_STREQ(dlg.m_edit.GetText(), "250");
}

TEST_F(DialogTest, ATextLongerThanItsMaximumIsRefusedAndTheFieldTakesNoMore)
{
    ScriptedBoxes boxes;
    CExchangeDialog dlg(&owner);
    dlg.m_nMaxChars = 5;
    ASSERT_TRUE(dlg.Create(kTemplate, &owner));
    // Filling the controls during Create also hands the maximum to the edit, which then limits
    // what can be typed.
    EXPECT_EQ(dlg.m_edit.GetLimitText(), 5u);

    dlg.m_edit.SetWindowText("Annabel");   // the program's own text is not cut
    dlg.GotoDlgCtrl(dlg.GetDialogItem(IDOK));
    // The limit does not shorten a text set by the program, so all 7 characters of "Annabel" reach
    // the check and are refused against 5.
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Enter no more than 5 characters.");
    EXPECT_EQ(CWnd::GetFocus(), &dlg.m_edit);

    boxes.texts.clear();
    dlg.m_edit.SetWindowText("Anna");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_STREQ(dlg.m_strName, "Anna");
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(DialogTest, ModelessDialogShowsWhenItsTemplateSaysSoAndHidesOnEnd)
{
    CDialog visible;
    ASSERT_TRUE(visible.Create(kModelessTemplate, &owner));
    EXPECT_TRUE(visible.IsWindowVisible());
    EXPECT_FALSE(visible.IsModal());
    // Stands for a click on OK. Ending a modeless dialog hides it but leaves its window in place,
    // so destroying it is up to the caller.
    visible.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_FALSE(visible.IsWindowVisible());
    EXPECT_TRUE(visible.GetSafeHwnd());

    CDialog hidden;
    ASSERT_TRUE(hidden.Create(kTemplate, &owner));
    EXPECT_FALSE(hidden.IsWindowVisible());

    CDialog missing;
    // No registered template has this id, so Create fails and DoModal gives -1 instead of a
    // button's id.
    EXPECT_FALSE(missing.Create(7999, &owner));
    EXPECT_EQ(missing.DoModal(), -1);
}

TEST_F(DialogTest, DialogAsksItselfForItsBackground)
{
    CGreenDialog dlg;
    ASSERT_TRUE(dlg.Create(kModelessTemplate, &owner));
    const QImage image = dlg.GetWidget()->grab().toImage();
    // The mask drops the alpha byte. A point near the lower right corner is bare background, since
    // the OK button ends at about 83 by 31 pixels in a client area of 150 by 81.
    EXPECT_EQ(image.pixel(image.width() - 2, image.height() - 2) & 0xFFFFFF, 0x00FF00u);
    ASSERT_FALSE(dlg.asked.empty());
    EXPECT_EQ(dlg.asked.front(), CTLCOLOR_DLG);
}

}   // namespace
