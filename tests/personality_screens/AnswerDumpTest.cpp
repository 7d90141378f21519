// The answer dump: File/(temp save test) writes the current test's
// answers into a new text file named after the user in the current
// directory, and never overwrites one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/AccountDoc.h"
#include "personality/PTypeQuestions.h"
#include "tests/personality_screens/SavedTestsFixture.h"
#include "tests/support/TempDir.h"

namespace {

class AnswerDumpTest : public SavedTestsFixture {
protected:
    void SetUp() override
    {
        SavedTestsFixture::SetUp();
        m_previousDir = std::filesystem::current_path();
        std::filesystem::current_path(m_cwd.path());
        m_pAccount->m_strUserName = "Robin";
    }
    void TearDown() override { std::filesystem::current_path(m_previousDir); }

    // The current test is saved in slot 1 as "Test1".
    CPTypeTest& PutCurrent()
    {
        CPTypeTest& test = PutTest(1, "Test1", "ENTJ", CTime(2026, 3, 4, 10, 0, 0));
        m_pFrame->GetCurrentName() = "Test1";
        return test;
    }
    void Dump() { EXPECT_TRUE(harness::SendCommand(m_pFrame, ID_PTYPE_SAVE_ANSWERS)); }

    TempDir m_cwd;
    std::filesystem::path m_previousDir;
};

// One question's block as the dump writes it, with its two marks.
std::string Block(int number, const char* markA, const char* markB)
{
    const QuestionEntry& q = g_QuestionTable[number - 1];
    return std::to_string(number) + ".  " + q.question + ":\r\n" + markA + "__" + q.answerA + "\r\n" + markB + "__" +
           q.answerB + "\r\n\r\n";
}

TEST_F(AnswerDumpTest, EachAnswerIsMarkedWithItsPointsOnItsSide)
{
    CPTypeTest& test = PutCurrent();
    // Strong A, slight A, equal, slight B, strong B, unanswered.
    const int answers[] = {0, 1, 2, 3, 4, -1};
    std::copy(std::begin(answers), std::end(answers), test.m_nAnswers);
    Dump();

    std::string expected = "03/04/26\r\nENTJ\r\n\r\n";
    expected += Block(1, "2", "_") + Block(2, "1", "_") + Block(3, "_", "_") + Block(4, "_", "1") + Block(5, "_", "2") +
                Block(6, "?", "?");
    for (int number = 7; number <= kQuestionCount; ++number)
        expected += Block(number, "_", "_");
    EXPECT_EQ(TempDir::ReadText(m_cwd.File("Robin.txt")), expected);
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(AnswerDumpTest, AnExistingFileIsNeverOverwritten)
{
    PutCurrent();
    TempDir::WriteAll(m_cwd.File("Robin.txt"), {'k', 'e', 'e', 'p'});
    m_boxes.Expect("temporary answer file (Robin.txt) already exists", IDOK);
    Dump();
    EXPECT_EQ(TempDir::ReadText(m_cwd.File("Robin.txt")), "keep");
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_FALSE(m_boxes.HadUnexpected());

    // Nor a link that points elsewhere: the file is made, not followed.
    std::filesystem::remove(m_cwd.File("Robin.txt"));
    std::filesystem::create_symlink(m_cwd.File("elsewhere.txt"), m_cwd.File("Robin.txt"));
    m_boxes.Expect("temporary answer file (Robin.txt) already exists", IDOK);
    Dump();
    EXPECT_FALSE(std::filesystem::exists(m_cwd.File("elsewhere.txt")));
    EXPECT_EQ(m_boxes.Count(), 2);
}

TEST_F(AnswerDumpTest, AUserNameThatIsNoPlainFileNameIsAnErrorOpeningTheFile)
{
    PutCurrent();
    std::filesystem::create_directory(m_cwd.File("sub"));
    std::filesystem::current_path(m_cwd.File("sub"));
    std::filesystem::create_directory(m_cwd.File("sub/inner"));
    for (const std::string& name :
         {std::string("../Robin"), std::string("inner/Robin"), m_cwd.File("sub/inner/Robin")}) {
        SCOPED_TRACE(name);
        m_pAccount->m_strUserName = name.c_str();
        harness::CScriptedMessageBoxes boxes;
        boxes.Expect((std::string("Error opening new temporary test answer file (") + name + ".txt)").c_str(), IDOK);
        Dump();
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_FALSE(boxes.HadUnexpected());
    }
    EXPECT_FALSE(std::filesystem::exists(m_cwd.File("Robin.txt")));
    EXPECT_TRUE(std::filesystem::is_empty(m_cwd.File("sub/inner")));
}

TEST_F(AnswerDumpTest, ATestWithoutASavedSlotIsNotDumped)
{
    PutTest(0, "Test1", "ENTJ", CTime(2026, 3, 4, 10, 0, 0));
    ASSERT_TRUE(m_pFrame->IsNewTest());   // the current test has no slot
    m_boxes.Expect("Save the test before continuing.", IDOK);
    Dump();
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_FALSE(m_boxes.HadUnexpected());
    EXPECT_TRUE(std::filesystem::is_empty(m_cwd.path()));
}

}   // namespace
