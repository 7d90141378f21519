/*
 * Checks how an account document is stored, loaded and judged complete. The storage tests build
 * the expected file by hand with ByteWriter and compare it byte for byte with what the document
 * wrote, then load it into a second document to prove the way back. The others cover failed saves,
 * a cut-off file, the completeness rules, the category lookup and the update of the criteria view.
 * Documents are created with automatic deletion off, since the tests own them. MessageLog collects
 * the error messages that a failing load or save shows.
 */
#include <gtest/gtest.h>

#include "app/AccountDoc.h"
#include "platform/base/File.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TempDir.h"

// Stands in for the Career Brainstormer's criteria view, which the account
// finds by its class name.
class CSearchView : public CObject {
    // The runtime class made by these macros carries the name "CSearchView", and that name is all
    // the lookup needs, so the class has no members.
    DECLARE_DYNAMIC(CSearchView)
};
IMPLEMENT_DYNAMIC(CSearchView, CObject)

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes a list without items: a zero count, the four values that go with the ratings, and two
// zero Dwords. That is 2 + 16 + 8 = 26 bytes.
void EmptyList(ByteWriter& w, int p2, int p1, int m1, int m2)
{
    w.Word(0).Long(p2).Long(p1).Long(m1).Long(m2).Dword(0).Dword(0);
}

// The file of a freshly created account, field by field.
Bytes NewAccountImage(const std::string& user)
{
    // The parts add up to 290 bytes for "abc": nine lists of 26 (234), three empty averages (6),
    // the name with its length byte (4), the entry count (2), two empty strings (2), eight scores
    // (16), sixteen empty lines (16) and the closing 10 bytes. A longer name adds one byte for
    // each character.
    ByteWriter w;
    EmptyList(w, 3, 2, 1, -1);    // occupational personality code
    EmptyList(w, 2, 1, -1, -2);   // personality-type criteria
    EmptyList(w, 3, 2, 1, -1);    // interests
    for (int i = 0; i < 6; ++i)   // Attribute Ratings and Life Analyzer lists
        EmptyList(w, 2, 1, -1, -2);
    w.Word(0).Word(0).Word(0);   // activity, trait, context averages
    // After the name come the analyzer entry count and two empty strings, the type code and the
    // occupational code letters.
    w.ShortString(user).Word(0).Byte(0).Byte(0);
    for (int i = 0; i < 8; ++i)
        w.Word(0);
    // Each empty category line is a single zero length byte.
    for (int i = 0; i < 16; ++i)
        w.Byte(0);
    w.Dword(0).Dword(0).Byte(0).Byte(0);
    return w.bytes();
}

// The caller owns the document. With m_bAutoDelete off the framework does not delete it on
// closing, which would leave the unique_ptr to delete it a second time.
CAccountDoc* NewDoc()
{
    auto* doc = new CAccountDoc;
    doc->m_bAutoDelete = false;
    return doc;
}

TEST(AccountDocTest, ANewAccountIs290Bytes)
{
    TempDir dir;
    const std::string path = dir.File("user.act");
    std::unique_ptr<CAccountDoc> doc(NewDoc());
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(doc->m_strUserName, "NoName");
    // The size of 290 holds for a name of three letters; the default "NoName" would give 293.
    doc->m_strUserName = "abc";
    ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
    const Bytes bytes = TempDir::ReadAll(path);
    EXPECT_EQ(bytes.size(), 290u);
    EXPECT_EQ(bytes, NewAccountImage("abc"));
}

TEST(AccountDocTest, EveryFieldIsStoredInTheFileOrder)
{
    TempDir dir;
    const std::string path = dir.File("user.act");
    std::unique_ptr<CAccountDoc> doc(NewDoc());
    doc->OnNewDocument();
    doc->m_strUserName = "Dana";
    // Two different bytes, so that a swapped byte order would show.
    doc->m_wAnalyzerEntries = 0x1234;
    const RatingItem one[] = {{0, 2}};
    // Puts one item with rating 2 and its own id into a list. The ids differ from list to list, so
    // two lists written in the wrong order cannot produce the expected file.
    auto give = [&](CRatingList& list, int id) {
        RatingItem item = one[0];
        item.id = id;
        list.SetItems(&item, 1);
    };
    give(doc->m_OccCode, 91);
    give(doc->m_PTypeCriteria, 63);
    give(doc->m_Interests, 81);
    give(doc->m_AttrActivities, 13);
    give(doc->m_AttrTraits, 31);
    give(doc->m_AttrContexts, 57);
    give(doc->m_AnalyzerActivities, 16);
    give(doc->m_AnalyzerTraits, 32);
    give(doc->m_AnalyzerContexts, 58);
    const AttrScore activity{16, 1.0f}, trait{32, -1.0f}, context{58, 0.5f};
    doc->m_AnalyzerActivityScores.SetData(&activity, 1);
    doc->m_AnalyzerTraitScores.SetData(&trait, 1);
    doc->m_AnalyzerContextScores.SetData(&context, 1);
    doc->m_strTypeCode = "ENXP";
    doc->m_strOccCodeLetters = "RIA";
    for (int i = 0; i < 8; ++i)
        doc->m_nPrefScores[i] = 30 + i;
    // Only the first and the last of the sixteen lines are filled, which pins both ends of the
    // array and the empty lines between them.
    doc->m_strCategoryLines[0] = "95%\tDesign";
    doc->m_strCategoryLines[15] = " -3%\tSales";
    doc->SetPathName(path.c_str());
    ASSERT_TRUE(doc->Save());

    ByteWriter w;
    auto list = [&](int id, int p2, int p1, int m1, int m2) {
        // Same layout as EmptyList, but with a count of 1 and one item before the four values: the
        // id as a Word and the rating as a Long, 32 bytes in all.
        w.Word(1).Word(id).Long(2).Long(p2).Long(p1).Long(m1).Long(m2).Dword(0).Dword(0);
    };
    list(91, 3, 2, 1, -1);
    list(63, 2, 1, -1, -2);
    list(81, 3, 2, 1, -1);
    list(13, 2, 1, -1, -2);
    list(31, 2, 1, -1, -2);
    list(57, 2, 1, -1, -2);
    list(16, 2, 1, -1, -2);
    list(32, 2, 1, -1, -2);
    list(58, 2, 1, -1, -2);
    w.Word(1).Word(16).Float(1.0f);   // activity averages come first in the file
    w.Word(1).Word(32).Float(-1.0f);
    w.Word(1).Word(58).Float(0.5f);
    w.ShortString("Dana").Word(0x1234).ShortString("ENXP").ShortString("RIA");
    for (int i = 0; i < 8; ++i)
        w.Word(30 + i);
    w.ShortString("95%\tDesign");
    for (int i = 1; i < 15; ++i)
        w.Byte(0);
    w.ShortString(" -3%\tSales");
    w.Dword(0).Dword(0).Byte(0).Byte(0);
    EXPECT_EQ(TempDir::ReadAll(path), w.bytes());

    // Loading into a fresh document and saving again must give the same bytes. This also covers
    // the fields that are not compared one by one here, because a field lost in loading would
    // change the second file.
    std::unique_ptr<CAccountDoc> back(NewDoc());
    ASSERT_TRUE(back->OnOpenDocument(path.c_str()));
    EXPECT_EQ(back->m_strUserName, "Dana");
    EXPECT_EQ(back->GetEntryCount(), 0x1234);
    EXPECT_EQ(back->m_AnalyzerTraitScores.GetAt(0).id, 32);
    EXPECT_EQ(back->m_OccCode.GetItem(0).id, 91);
    EXPECT_EQ(back->m_nPrefScores[7], 37);
    EXPECT_EQ(back->m_strCategoryLines[15], " -3%\tSales");
    const std::string savedAgain = dir.File("again.act");
    ASSERT_TRUE(back->OnSaveDocument(savedAgain.c_str()));
    EXPECT_EQ(TempDir::ReadAll(savedAgain), w.bytes());
}

// The fixtures are only read; the document is saved to a copy in a temporary folder, so a failing
// test cannot change them.
TEST(AccountDocTest, StoredAccountsLoadAndSaveToTheSameBytes)
{
    for (const char* name : {"user_new_abc.act", "user_results.act"}) {
        SCOPED_TRACE(name);
        const std::string fixture = std::string(VX_FIXTURES_DIR) + "/" + name;
        TempDir dir;
        const std::string copy = dir.File("user.act");
        std::unique_ptr<CAccountDoc> doc(NewDoc());
        ASSERT_TRUE(doc->OnOpenDocument(fixture.c_str()));
        ASSERT_TRUE(doc->OnSaveDocument(copy.c_str()));
        EXPECT_EQ(TempDir::ReadAll(copy), TempDir::ReadAll(fixture));
    }
}

// Saving over a longer file replaces the start and does not cut the rest. The first name has 23
// characters, which makes 310 bytes; the second save writes 290, so the last 20 bytes of the first
// file remain.
TEST(AccountDocTest, AShorterSaveLeavesTheOldTailAndReopensToTheSavedValues)
{
    TempDir dir;
    const std::string path = dir.File("user.act");
    std::unique_ptr<CAccountDoc> doc(NewDoc());
    doc->OnNewDocument();
    doc->m_strUserName = "a much longer user name";
    doc->SetPathName(path.c_str());
    ASSERT_TRUE(doc->Save());
    const Bytes longer = TempDir::ReadAll(path);

    doc->m_strUserName = "abc";
    ASSERT_TRUE(doc->Save());
    const Bytes bytes = TempDir::ReadAll(path);
    // This must hold before the ranges below are taken, since they rely on there being at least
    // 290 bytes.
    ASSERT_EQ(bytes.size(), longer.size());
    const Bytes image = NewAccountImage("abc");
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 290), image);
    EXPECT_EQ(Bytes(bytes.begin() + 290, bytes.end()), Bytes(longer.begin() + 290, longer.end()));

    std::unique_ptr<CAccountDoc> back(NewDoc());
    // The leftover bytes do not disturb loading: the fields end before them. A document just
    // opened also counts as unmodified.
    ASSERT_TRUE(back->OnOpenDocument(path.c_str()));
    EXPECT_EQ(back->m_strUserName, "abc");
    EXPECT_FALSE(back->IsModified());
}

TEST(AccountDocTest, SaveFailuresAreReportedAndKeepTheOldFile)
{
    TempDir dir;
    MessageLog log;
    std::unique_ptr<CAccountDoc> doc(NewDoc());
    doc->OnNewDocument();
    // Set by hand so that the failed save has a flag to keep: work that did not reach the disk
    // must still count as unsaved.
    doc->SetModifiedFlag();
    EXPECT_FALSE(doc->OnSaveDocument(dir.File("no-such-folder/user.act").c_str()));
    EXPECT_TRUE(doc->IsModified());

    const std::string path = dir.File("user.act");
    TempDir::WriteAll(path, {1, 2, 3});
    // The hook makes the commit of the new contents fail, which stands for a full disk. It is
    // shared by all files, so it is taken out again right after the save; left in place it would
    // fail the saves of later tests.
    CFile::SetCommitHookForTesting([](const char*) { return false; });
    EXPECT_FALSE(doc->OnSaveDocument(path.c_str()));
    CFile::SetCommitHookForTesting(nullptr);
    EXPECT_EQ(TempDir::ReadAll(path), (Bytes{1, 2, 3}));
    // One message for each failure, in order: the missing folder first, then the failed commit.
    EXPECT_EQ(log.texts, (std::vector<std::string>{"Invalid filename.", "Destination disk drive is full."}));
}

TEST(AccountDocTest, ATruncatedAccountDoesNotOpen)
{
    TempDir dir;
    const std::string path = dir.File("user.act");
    Bytes image = NewAccountImage("abc");
    // Seven lists take 182 bytes, so the cut at 200 falls 18 bytes into the eighth, after its
    // count and four values and before its two Dwords.
    image.resize(200);
    TempDir::WriteAll(path, image);
    MessageLog log;
    std::unique_ptr<CAccountDoc> doc(NewDoc());
    EXPECT_FALSE(doc->OnOpenDocument(path.c_str()));
    EXPECT_EQ(log.texts, std::vector<std::string>{"Unexpected file format."});
}

TEST(AccountDocTest, CompletenessFollowsEachExercisesResults)
{
    std::unique_ptr<CAccountDoc> doc(NewDoc());
    const RatingItem rated[] = {{13, 1}};
    const RatingItem unrated[] = {{13, 0}};
    // Entries alone do not complete the analyzer exercise.
    doc->m_wAnalyzerEntries = 5;
    EXPECT_FALSE(doc->IsComplete(TEST_ANALYZER));
    EXPECT_FALSE(doc->IsComplete(TEST_NONE));

    EXPECT_FALSE(doc->IsComplete(TEST_PERSONALITY));
    // One item is enough for the personality exercise, even with a rating of 0.
    doc->m_PTypeCriteria.SetItems(unrated, 1);
    EXPECT_TRUE(doc->IsComplete(TEST_PERSONALITY));

    doc->m_Interests.SetItems(rated, 1);
    // Interests without an occupational code leave the plane exercise incomplete.
    EXPECT_FALSE(doc->IsComplete(TEST_PLANE));
    doc->m_OccCode.SetItems(rated, 1);
    EXPECT_TRUE(doc->IsComplete(TEST_PLANE));

    doc->m_AttrActivities.SetItems(rated, 1);
    doc->m_AttrTraits.SetItems(rated, 1);
    // Here the rating counts: an item rated 0 in one of the three lists keeps the attributes
    // incomplete until it is rated.
    doc->m_AttrContexts.SetItems(unrated, 1);
    EXPECT_FALSE(doc->AttributesComplete());
    EXPECT_FALSE(doc->IsComplete(TEST_ATTRIBUTES));
    doc->m_AttrContexts.SetItems(rated, 1);
    EXPECT_TRUE(doc->IsComplete(TEST_ATTRIBUTES));
}

TEST(AccountDocTest, FindCategoryAnswersTheFirstCategoryOfTheTable)
{
    CAccountDoc doc;
    doc.m_bAutoDelete = false;
    struct Case {
        const char* line;
        int expected;
    };
    // A category is found anywhere in the line, so the percentage and the tab do not matter. When
    // a line names two, the lower table index wins, not the earlier position in the text; -1 means
    // no category was found.
    const Case cases[] = {
        {"87%\tAnalytical", 0},          {" 12%\tTeaching", 14},
        {"50%\tSales and Research", 12},   // Research comes before Sales in the table
        {"40%\tnothing here", -1},       {"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(doc.FindCategory(c.line), c.expected);
    }
}

// A view that reports whichever class it is given and counts its updates. It also checks that the
// update comes without sender, hint or object.
class FakeView : public IDocumentView {
public:
    explicit FakeView(const CRuntimeClass* cls) : m_cls(cls) {}
    void OnUpdate(IDocumentView* sender, LPARAM hint, CObject* obj) override
    {
        ++updates;
        EXPECT_EQ(sender, nullptr);
        EXPECT_EQ(hint, 0);
        EXPECT_EQ(obj, nullptr);
    }
    const CRuntimeClass* GetViewClass() const override { return m_cls; }
    const CRuntimeClass* m_cls;
    int updates = 0;
};

TEST(AccountDocTest, UpdateSearchViewUpdatesOnlyTheFirstCriteriaView)
{
    CAccountDoc doc;
    // The document lives on the stack. With automatic deletion on, removing its last view would
    // make the framework delete it.
    doc.m_bAutoDelete = false;
    // The first view added has another class and must be skipped; the last has the right class but
    // comes too late.
    FakeView other(RUNTIME_CLASS(CObject)), first(RUNTIME_CLASS(CSearchView)), second(RUNTIME_CLASS(CSearchView));
    doc.UpdateSearchView();   // no views: nothing happens
    doc.AddView(&other);
    doc.AddView(&first);
    doc.AddView(&second);
    doc.UpdateSearchView();
    EXPECT_EQ(other.updates, 0);
    EXPECT_EQ(first.updates, 1);
    EXPECT_EQ(second.updates, 0);
    // The views are destroyed before the document, being declared after it, so they are taken out
    // while its pointers to them are still good.
    doc.RemoveView(&other);
    doc.RemoveView(&first);
    doc.RemoveView(&second);
}

TEST(AccountDocTest, TheAccountClassCanBeCreatedByName)
{
    // Creation by name works only for a class registered for dynamic creation; an unknown name
    // gives null.
    std::unique_ptr<CObject> obj(CRuntimeClass::CreateObject("CAccountDoc"));
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CDocument)));
    EXPECT_EQ(RUNTIME_CLASS(CAccountDoc)->m_wSchema, 0u);
    static_cast<CAccountDoc*>(obj.get())->m_bAutoDelete = false;
}

}   // namespace
