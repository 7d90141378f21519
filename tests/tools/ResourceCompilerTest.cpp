#include <gtest/gtest.h>

#include <fstream>

#include "generated/FrameworkResources.h"
#include "tests/support/TempDir.h"
#include "tools/ResourceCompiler.h"

namespace {

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

const char* const kScript = R"(# a comment line
dialog 837
    caption "Definition"
    size 200 100
    font "Arial" 10
    style child clipchildren
    panel 269 "O*NET Codes" 5 6 100 12 back rgb(255,255,0) fore rgb(0,0,128) bevel 4 prop18 2
    defpushbutton 1 "Close" 10 80 50 14 style group
    listbox 841 "" 5 20 242 77 style sort ~tabstop
    custom "VxReorderList" 522 "" 0 0 10 10
    static -1 "Café # no comment" 1 2 3 4   # a trailing comment
end

menu 862
    popup "&File"
        item 57603 "&Save\tCtrl+S"
        separator
        popup "&More"
            item 33051 "[Demo Init]" grayed
        end
    end
    popup "&Help"
        item 32974 "&Tips" checked
    end
end

accelerators 2
    Alt+Shift+F12 57669
    ctrl+a 57600
end

strings
    61216 "Line one\nTab\there \"quoted\" back\\slash\r"
          " and more"
    61217 "Café"
end

toolbar 206 bitmap "toolbar206"
    button 33056
    separator
    button 33023
end
)";

class ResourceCompilerTest : public ::testing::Test {
protected:
    void TearDown() override { CResourceTables::Unregister(m_module); }

    const CResourceModule* m_module = nullptr;
};

TEST_F(ResourceCompilerTest, ScriptBecomesTablesWithDefaultsAndEscapes)
{
    CResourceCompiler rc;
    ASSERT_TRUE(rc.AddScript("test.vxrc", kScript)) << (rc.Errors().empty() ? "" : rc.Errors()[0]);
    m_module = &rc.BuildModule();
    CResourceTables::Register(m_module);

    const DialogTemplate* dlg = FindDialogTemplate(837);
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg->caption, "Definition");
    EXPECT_EQ(dlg->cx, 200);
    EXPECT_EQ(dlg->cy, 100);
    EXPECT_STREQ(dlg->fontName, "Arial");
    EXPECT_EQ(dlg->pointSize, 10);
    EXPECT_EQ(dlg->style, 0x42000040u);   // child, clip children, and the font flag
    ASSERT_EQ(dlg->itemCount, 5);

    const DialogItemTemplate& panel = dlg->items[0];
    EXPECT_EQ(panel.kind, DialogControlKind::Panel);
    EXPECT_EQ(panel.id, 269u);
    EXPECT_STREQ(panel.text, "O*NET Codes");
    EXPECT_EQ(panel.x, 5);
    EXPECT_EQ(panel.y, 6);
    EXPECT_EQ(panel.cx, 100);
    EXPECT_EQ(panel.cy, 12);
    EXPECT_EQ(panel.style, 0x50000000u);
    EXPECT_EQ(panel.panel.backColor, RGB(255, 255, 0));
    EXPECT_EQ(panel.panel.foreColor, RGB(0, 0, 128));
    EXPECT_EQ(panel.panel.bevelWidth, 4);
    EXPECT_EQ(panel.panel.property18, 2);

    EXPECT_EQ(dlg->items[1].kind, DialogControlKind::DefPushButton);
    EXPECT_EQ(dlg->items[1].style, 0x50030001u);   // + tabstop by default, group added
    EXPECT_EQ(dlg->items[2].style, 0x50A00003u);   // notify, border, vscroll, sort; tab stop removed
    EXPECT_EQ(dlg->items[3].kind, DialogControlKind::Custom);
    EXPECT_STREQ(dlg->items[3].className, "VxReorderList");
    EXPECT_EQ(dlg->items[4].id, 0xFFFFu);
    EXPECT_STREQ(dlg->items[4].text, "Caf\xE9 # no comment");

    const MenuTemplate* menu = FindMenuTemplate(862);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->itemCount, 2);
    const MenuItemTemplate& file = menu->items[0];
    EXPECT_EQ(file.flags, MENU_POPUP);
    EXPECT_STREQ(file.text, "&File");
    ASSERT_EQ(file.itemCount, 3);
    EXPECT_EQ(file.items[0].id, 57603u);
    EXPECT_STREQ(file.items[0].text, "&Save\tCtrl+S");
    EXPECT_EQ(file.items[1].flags, MENU_SEPARATOR);
    ASSERT_EQ(file.items[2].itemCount, 1);
    EXPECT_EQ(file.items[2].items[0].flags, MENU_GRAYED);
    EXPECT_STREQ(file.items[2].items[0].text, "[Demo Init]");
    EXPECT_EQ(menu->items[1].items[0].flags, MENU_CHECKED);

    const AcceleratorTable* accel = FindAcceleratorTable(2);
    ASSERT_NE(accel, nullptr);
    ASSERT_EQ(accel->entryCount, 2);
    EXPECT_EQ(accel->entries[0].modifiers, ACCEL_ALT | ACCEL_SHIFT);
    EXPECT_EQ(accel->entries[0].key, 0x7B);
    EXPECT_EQ(accel->entries[0].command, 57669u);
    EXPECT_EQ(accel->entries[1].modifiers, ACCEL_CONTROL);
    EXPECT_EQ(accel->entries[1].key, 'A');

    EXPECT_EQ(LoadResourceString(61216), "Line one\nTab\there \"quoted\" back\\slash\r and more");
    EXPECT_EQ(LoadResourceString(61217), "Caf\xE9");   // UTF-8 script text becomes Windows-1252

    const ToolbarTemplate* bar = FindToolbarTemplate(206);
    ASSERT_NE(bar, nullptr);
    EXPECT_STREQ(bar->bitmapName, "toolbar206");
    ASSERT_EQ(bar->buttonCount, 3);
    EXPECT_EQ(bar->buttons[0], 33056u);
    EXPECT_EQ(bar->buttons[1], 0u);
    EXPECT_EQ(bar->buttons[2], 33023u);
}

TEST_F(ResourceCompilerTest, DialogWithoutStyleGetsThePopUpDefaultAndTheDialogFont)
{
    CResourceCompiler rc;
    ASSERT_TRUE(rc.AddScript("d.vxrc", "dialog 5\nsize 10 20\nend\n"));
    const CResourceCompiler::Dialog& d = rc.Dialogs().at(5);
    EXPECT_EQ(d.style, 0x80C800C0u);
    EXPECT_EQ(d.fontName, "MS Sans Serif");
    EXPECT_EQ(d.pointSize, 8);
    EXPECT_TRUE(d.controls.empty());
}

TEST(ResourceCompilerOutput, GeneratedSourceOfASmallScriptIsExact)
{
    CResourceCompiler ok;
    ASSERT_TRUE(ok.AddScript("s.vxrc", "dialog 7\n size 20 10\n style child\n"
                                       " panel 3 \"P\" 1 2 3 4 bevel 2\nend\n"
                                       "menu 9\n popup \"&A\"\n  item 100 \"&B\\tF2\"\n  separator\n end\nend\n"
                                       "strings\n 2 \"x\\\"y?\"\n 1 \"\xC3\xA9\"\nend\n"
                                       "toolbar 4 bitmap \"tb\"\n button 100\n separator\nend\n"));
    const char* const expected =
        "// Generated by vxrc from resource scripts; do not edit.\n"
        "#include \"SmallResources.h\"\n"
        "\n"
        "namespace {\n"
        "\n"
        "const DialogItemTemplate kDialog7Items[] = {\n"
        "    {DialogControlKind::Panel, \"\", 3, \"P\", 1, 2, 3, 4, 0x50000000u, {0x00C0C0C0u, 0x00000000u, 2, 0}},\n"
        "};\n"
        "\n"
        "const DialogTemplate kDialogs[] = {\n"
        "    {7, \"\", 20, 10, \"MS Sans Serif\", 8, 0x40000040u, kDialog7Items, 1},\n"
        "};\n"
        "\n"
        "const MenuItemTemplate kMenu9_0[] = {\n"
        "    {0x0, 100, \"&B\\tF2\", nullptr, 0},\n"
        "    {0x800, 0, \"\", nullptr, 0},\n"
        "};\n"
        "\n"
        "const MenuItemTemplate kMenu9[] = {\n"
        "    {0x10, 0, \"&A\", kMenu9_0, 2},\n"
        "};\n"
        "\n"
        "const MenuTemplate kMenus[] = {\n"
        "    {9, kMenu9, 1},\n"
        "};\n"
        "\n"
        "const StringTableEntry kStrings[] = {\n"
        "    {1, \"\\351\"},\n"
        "    {2, \"x\\\"y?\"},\n"
        "};\n"
        "\n"
        "const UINT kToolbar4Buttons[] = {100, 0};\n"
        "\n"
        "const ToolbarTemplate kToolbars[] = {\n"
        "    {4, \"tb\", kToolbar4Buttons, 2},\n"
        "};\n"
        "\n"
        "const CResourceModule kModule = {\n"
        "    \"Small\",\n"
        "    kDialogs, 1,\n"
        "    kMenus, 1,\n"
        "    nullptr, 0,\n"
        "    kStrings, 2,\n"
        "    kToolbars, 1,\n"
        "};\n"
        "\n"
        "} // namespace\n"
        "\n"
        "const CResourceModule& SmallResources()\n"
        "{\n"
        "    return kModule;\n"
        "}\n"
        "\n"
        "void RegisterSmallResources()\n"
        "{\n"
        "    CResourceTables::Register(&kModule);\n"
        "}\n";
    EXPECT_EQ(ok.GenerateSource("Small"), expected);
    EXPECT_EQ(ok.GenerateHeader("Small"), "#pragma once\n"
                                          "// Generated by vxrc from resource scripts; do not edit.\n"
                                          "#include \"platform/base/ResourceTables.h\"\n\n"
                                          "// The compiled tables.\n"
                                          "const CResourceModule& SmallResources();\n"
                                          "// Adds them to the resource lookups; calling it again changes nothing.\n"
                                          "void RegisterSmallResources();\n");
}

TEST(ResourceCompilerErrors, EachErrorNamesFileLineAndProblem)
{
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"strings\n1 \"a\"\nend\nwidget 3\n",
         "e.vxrc:4: unknown resource \"widget\" (include, dialog, menu, menupart, accelerators, strings or toolbar)"},
        {"dialog 1\nsize 1 1\nend\ndialog 1\nsize 1 1\nend\n",
         "e.vxrc:4: duplicate dialog id 1 (first defined at e.vxrc:1)"},
        {"strings\n5 \"a\"\n5 \"b\"\nend\n", "e.vxrc:3: duplicate string id 5 (first defined at e.vxrc:2)"},
        {"strings\n5 \"a\nend\n", "e.vxrc:2: string is not closed"},
        {"strings\n5 \"a\\q\"\nend\n", "e.vxrc:2: unknown escape \\q in a string"},
        {"strings\n70000 \"a\"\nend\n", "e.vxrc:2: \"70000\" is not an id (a number 1-65535)"},
        {"strings\n  \"a\"\nend\n", "e.vxrc:2: a continued string needs a string line before it"},
        {"\n\nmenu 3\npopup \"&F\"\nitem 4 \"x\"\nend\n", "e.vxrc:3: menu is not closed with \"end\""},
        {"end\n", "e.vxrc:1: \"end\" without an open block"},
        {"dialog 2\nsize 1 1\nbutton 1 \"OK\" 1 2 3\nend\n",
         "e.vxrc:3: expected: button <id> \"<text>\" <x> <y> <width> <height> [options]"},
        {"dialog 2\nsize 1 1\nedit 1 \"\" 1 2 3 4 style shiny\nend\n", "e.vxrc:3: unknown style flag \"shiny\""},
        {"dialog 2\nsize 1 1\npanel 1 \"\" 1 2 3 4 back rgb(1,2)\nend\n",
         "e.vxrc:3: colour \"rgb(1,2)\" is not rgb(red,green,blue) with values 0-255"},
        {"dialog 2\nsize 1 1\nbutton 1 \"\" 1 2 3 4 bevel 2\nend\n",
         "e.vxrc:3: unknown button option \"bevel\" (style)"},
        {"dialog 2\ncaption \"x\"\nend\n", "e.vxrc:1: dialog 2 has no size"},
        {"accelerators 2\nHyper+A 5\nend\n", "e.vxrc:2: unknown modifier \"Hyper\" (Ctrl, Shift, Alt)"},
        {"accelerators 2\nCtrl+F25 5\nend\n", "e.vxrc:2: unknown key \"F25\""},
        {"menu 3\nitem 4 \"x\" bold\nend\n", "e.vxrc:2: unknown menu item flag \"bold\" (grayed, checked)"},
        {"toolbar 3 \"tb\"\nend\n", "e.vxrc:1: expected: toolbar <id> bitmap \"<name>\""},
        {"toolbar 3 bitmap \"tb\"\nbutton x-1\nend\n", "e.vxrc:2: \"x-1\" is not an id (a number 1-65535)"},
        {"toolbar 3 bitmap \"tb\"\nbutton ID_NONE\nend\n",
         "e.vxrc:2: unknown name \"ID_NONE\" (no included header defines it)"},
        {"dialog 2\nsize 1 1\nstatic IDC_NONE \"\" 1 2 3 4\nend\n",
         "e.vxrc:3: unknown name \"IDC_NONE\" (no included header defines it)"},
        {"include \"NoSuchIds.h\"\n", "e.vxrc:1: cannot read the header \"NoSuchIds.h\""},
        {"menu 3\npopup \"&Help\"\nuse help\nend\nend\n",
         "e.vxrc:3: unknown menu part \"help\" (a menupart block before the menu defines it)"},
        {"menupart help\nend\nmenupart help\nend\n", "e.vxrc:3: duplicate menu part \"help\""},
        {"menupart 7up\nend\n", "e.vxrc:1: \"7up\" is not a menu part name (letters, digits and _)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        CResourceCompiler rc;
        EXPECT_FALSE(rc.AddScript("e.vxrc", c.script));
        ASSERT_FALSE(rc.Errors().empty());
        EXPECT_EQ(rc.Errors()[0], c.error);
        EXPECT_EQ(rc.Errors().size(), 1u);
    }
}

// The names of an included header stand for numbers wherever an id goes;
// the header's other lines are C++ and left alone.
TEST(ResourceCompilerNames, IncludedHeaderNamesTheIds)
{
    TempDir dir;
    WriteText(dir.File("DemoIds.h"), "#pragma once\n"
                                     "// Demo ids.\n"
                                     "#include \"platform/ui/Messages.h\"\n"
                                     "constexpr UINT WM_DEMO = WM_APP + 1;\n"
                                     "#define IDD_DEMO 836\n"
                                     "#  define IDC_DEMO_PANEL 0x10D   // a panel\n"
                                     "#define IDC_STATIC -1\n"
                                     "#define ID_DEMO_SAVE 57603\n"
                                     "#define IDR_DEMO 2\n");
    const std::string script = dir.File("demo.vxrc");
    WriteText(script, "include \"DemoIds.h\"\n"
                      "dialog IDD_DEMO\n  size 10 10\n  panel IDC_DEMO_PANEL \"\" 0 0 5 5\n"
                      "  static IDC_STATIC \"x\" 0 0 5 5\nend\n"
                      "menu IDR_DEMO\n  item ID_DEMO_SAVE \"&Save\"\nend\n"
                      "accelerators IDR_DEMO\n  Ctrl+S ID_DEMO_SAVE\nend\n"
                      "strings\n  ID_DEMO_SAVE \"Save\"\nend\n"
                      "toolbar IDR_DEMO bitmap \"tb\"\n  button ID_DEMO_SAVE\nend\n");
    CResourceCompiler rc;
    ASSERT_TRUE(rc.AddFile(script)) << (rc.Errors().empty() ? "" : rc.Errors()[0]);
    EXPECT_EQ(rc.Headers(), std::vector<std::string>{dir.File("DemoIds.h")});
    ASSERT_EQ(rc.Dialogs().count(836), 1u);
    const auto& controls = rc.Dialogs().at(836).controls;
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].id, 0x10Du);
    EXPECT_EQ(controls[1].id, 0xFFFFu);
    ASSERT_EQ(rc.Menus().count(2), 1u);
    EXPECT_EQ(rc.Menus().at(2).items.at(0).id, 57603u);
    ASSERT_EQ(rc.AcceleratorTables().count(2), 1u);
    EXPECT_EQ(rc.AcceleratorTables().at(2).entries.at(0).command, 57603u);
    EXPECT_EQ(rc.Strings().at(57603), "Save");
    EXPECT_EQ(rc.Toolbars().at(2).buttons, std::vector<UINT>{57603});
}

TEST(ResourceCompilerNames, HeaderErrorsNameTheHeaderLine)
{
    struct Case {
        const char* header;
        const char* error;
    };
    const Case cases[] = {
        {"#define ID_A (WM_APP + 1)\n", "h.h:1: expected: #define <name> <number 0-65535>"},
        {"\n#define ID_A 70000\n", "h.h:2: expected: #define <name> <number 0-65535>"},
        {"#define ID_A 5\n#define ID_A 6\n", "h.h:2: ID_A is 5 at h.h:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        CResourceCompiler rc;
        EXPECT_FALSE(rc.AddHeader("h.h", c.header));
        ASSERT_EQ(rc.Errors().size(), 1u);
        EXPECT_EQ(rc.Errors()[0], c.error);
    }
    // The same header read twice (two scripts include it) is no conflict.
    CResourceCompiler rc;
    EXPECT_TRUE(rc.AddHeader("h.h", "#define ID_A 5\n"));
    EXPECT_TRUE(rc.AddHeader("h.h", "#define ID_A 5\n"));
}

// A menu part is copied where a menu uses it, at any depth, and defines no
// resource of its own.
TEST(ResourceCompilerMenuParts, UseCopiesThePartsItems)
{
    CResourceCompiler rc;
    ASSERT_TRUE(rc.AddScript("a.vxrc", "menupart help\n  item 10 \"&Topics\"\n  separator\n"
                                       "  popup \"&More\"\n    item 11 \"&About\" grayed\n  end\nend\n"));
    ASSERT_TRUE(rc.AddScript("b.vxrc", "menu 1\n  popup \"&Help\"\n    use help\n  end\nend\n"
                                       "menu 2\n  item 5 \"&First\"\n  use help\n  item 6 \"&Last\"\nend\n"))
        << rc.Errors()[0];
    EXPECT_EQ(rc.Menus().size(), 2u);
    const auto& help = rc.Menus().at(1).items.at(0).items;
    ASSERT_EQ(help.size(), 3u);
    EXPECT_EQ(help[0].id, 10u);
    EXPECT_EQ(help[1].flags, MENU_SEPARATOR);
    ASSERT_EQ(help[2].items.size(), 1u);
    EXPECT_EQ(help[2].items[0].flags, MENU_GRAYED);
    const auto& flat = rc.Menus().at(2).items;
    ASSERT_EQ(flat.size(), 5u);
    EXPECT_EQ(flat[0].id, 5u);
    EXPECT_EQ(flat[1].id, 10u);
    EXPECT_EQ(flat[3].text, "&More");
    EXPECT_EQ(flat[4].id, 6u);
}

TEST(ResourceCompilerErrors, DuplicateAcrossScriptsNamesBothFiles)
{
    CResourceCompiler rc;
    EXPECT_TRUE(rc.AddScript("a.vxrc", "menu 9\nend\nstrings\n9 \"menu and string may share\"\nend\n"));
    EXPECT_FALSE(rc.AddScript("b.vxrc", "\nmenu 9\nend\n"));
    ASSERT_EQ(rc.Errors().size(), 1u);
    EXPECT_EQ(rc.Errors()[0], "b.vxrc:2: duplicate menu id 9 (first defined at a.vxrc:1)");
}

TEST(ResourceCompilerErrors, MissingFileIsNamed)
{
    CResourceCompiler rc;
    EXPECT_FALSE(rc.AddFile("/nonexistent/x.vxrc"));
    ASSERT_EQ(rc.Errors().size(), 1u);
    EXPECT_EQ(rc.Errors()[0], "/nonexistent/x.vxrc: cannot be read");
}

TEST(FrameworkResources, SharedMessagesAndMainAcceleratorsAreCompiledIn)
{
    RegisterFrameworkResources();
    EXPECT_EQ(LoadResourceString(61216), "There is insufficient memory to load a required bitmap.\n"
                                         "Try closing some applications and restarting this program.\n");
    EXPECT_EQ(LoadResourceString(61221),
              "There appears to be a system performance problem.\nPlease wait a few moments and try again.\n"
              "If the problem persists, rebooting your system will fix it. (id: %1)");
    const AcceleratorTable* accel = FindAcceleratorTable(2);
    ASSERT_NE(accel, nullptr);
    ASSERT_EQ(accel->entryCount, 5);
    EXPECT_EQ(accel->entries[1].modifiers, ACCEL_SHIFT);
    EXPECT_EQ(accel->entries[1].command, 57669u);
    CResourceTables::Unregister(&FrameworkResources());
}

}   // namespace
