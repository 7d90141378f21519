/*
 * Checks that string, dialog and menu lookups search the registered modules in order and take the
 * first hit. The fixture registers two static modules with overlapping ids, and the tests query
 * them through the free lookup functions. The module list is shared static state that outlives a
 * test, so the fixture takes its modules out again afterwards.
 */
#include <gtest/gtest.h>

#include "platform/base/ResourceTables.h"

namespace {

// Two modules as a compiled resource source would define them; both hold
// string 20 and dialog 7, so the order of registration decides.
const StringTableEntry kFirstStrings[] = {{10, "ten"}, {20, "twenty (first)"}, {40, "forty"}};
const StringTableEntry kSecondStrings[] = {{20, "twenty (second)"}, {30, "thirty"}};
const DialogItemTemplate kItems[] = {
    {DialogControlKind::Button, "", 1, "OK", 4, 5, 50, 14, 0x50010000u, {0, 0, 0, 0}},
};
const DialogTemplate kFirstDialogs[] = {{7, "First", 100, 50, "MS Sans Serif", 8, 0, kItems, 1}};
const DialogTemplate kSecondDialogs[] = {{7, "Second", 1, 1, "Arial", 8, 0, nullptr, 0},
                                         {9, "Nine", 1, 1, "Arial", 8, 0, nullptr, 0}};
const MenuItemTemplate kMenuItems[] = {{0, 100, "&Go", nullptr, 0}};
const MenuTemplate kMenus[] = {{3, kMenuItems, 1}};

// Each count must change with its table: this module has 1 dialog and 3 strings. A null table with
// count 0 stands for a kind the module lacks.
const CResourceModule kFirst = {"First", kFirstDialogs, 1, nullptr, 0, nullptr, 0, kFirstStrings, 3, nullptr, 0};
const CResourceModule kSecond = {"Second", kSecondDialogs, 2, kMenus, 1, nullptr, 0, kSecondStrings, 2, nullptr, 0};

class ResourceTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CResourceTables::Register(&kFirst);
        CResourceTables::Register(&kSecond);
    }
    void TearDown() override
    {
        // Also runs after a test that has already unregistered kFirst, so removing an absent
        // module must be harmless.
        CResourceTables::Unregister(&kFirst);
        CResourceTables::Unregister(&kSecond);
    }
};

TEST_F(ResourceTablesTest, LookupsSearchModulesInRegistrationOrder)
{
    struct Case {
        UINT id;
        const char* text;
    };
    // The last four ids miss (below the first, in a gap, just past 40, at the 16-bit top) and give
    // an empty string.
    const Case cases[] = {
        {10, "ten"}, {20, "twenty (first)"}, {30, "thirty"}, {40, "forty"}, {0, ""}, {15, ""}, {41, ""}, {65535, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(LoadResourceString(c.id), c.text);
    }
    ASSERT_NE(FindDialogTemplate(7), nullptr);
    EXPECT_STREQ(FindDialogTemplate(7)->caption, "First");
    EXPECT_EQ(FindDialogTemplate(7)->items[0].cx, 50);
    ASSERT_NE(FindDialogTemplate(9), nullptr);
    EXPECT_STREQ(FindDialogTemplate(9)->caption, "Nine");
    EXPECT_EQ(FindDialogTemplate(8), nullptr);
    ASSERT_NE(FindMenuTemplate(3), nullptr);
    EXPECT_STREQ(FindMenuTemplate(3)->items[0].text, "&Go");
    EXPECT_EQ(FindAcceleratorTable(3), nullptr);
    EXPECT_EQ(FindToolbarTemplate(3), nullptr);
}

TEST_F(ResourceTablesTest, RegisteringAgainKeepsTheOrderAndUnregisteringUncoversTheNext)
{
    CResourceTables::Register(&kFirst);
    EXPECT_EQ(CResourceTables::Modules().size(), 2u);
    // One call undoes both registrations because the repeat added no second entry.
    CResourceTables::Unregister(&kFirst);
    EXPECT_EQ(LoadResourceString(20), "twenty (second)");
    EXPECT_EQ(LoadResourceString(10), "");
    EXPECT_STREQ(FindDialogTemplate(7)->caption, "Second");
}

}   // namespace
