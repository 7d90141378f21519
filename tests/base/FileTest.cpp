/*
 * Exercises file writing, file sharing and document persistence on real files in temporary
 * folders. The file tests write through CFile and read the result back with TempDir, so they judge
 * what is on the disk after Close or after destruction, not what an object still holds. One test
 * sets a static commit hook and has to clear it again. The document tests drive a small CDocument
 * subclass through open, save and the removal of its views, with MessageLog catching the messages
 * shown on failure.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/base/Archive.h"
#include "platform/base/Document.h"
#include "platform/base/File.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The offset counts from the start of the file, so the position left by an earlier call does not
// matter.
void WriteAt(CFile& file, std::int64_t offset, const std::string& text)
{
    file.Seek(offset, CFile::begin);
    file.Write(text.data(), static_cast<UINT>(text.size()));
}

TEST(FileTest, WritesLandAtTheirOffsetsOverTheOldBytes)
{
    struct Case {
        const char* what;
        UINT flags;
        std::int64_t offset;
        std::string write;
        std::string expected;
    };
    // All rows start from "ABCDEFGH". In the third, four bytes at offset 6 replace G and H and add
    // two more, giving ten bytes.
    const Case cases[] = {
        {"shorter rewrite keeps the old tail", CFile::modeReadWrite, 0, "xy", "xyCDEFGH"},
        {"no-truncate create keeps the old bytes", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, 3, "Q",
         "ABCQEFGH"},
        {"write past the end grows the file", CFile::modeReadWrite, 6, "1234", "ABCDEF1234"},
        {"truncating create starts from nothing", CFile::modeCreate | CFile::modeWrite, 0, "new", "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.File("f.dat");
        TempDir::WriteAll(path, B("ABCDEFGH"));
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), c.flags));
        WriteAt(file, c.offset, c.write);
        // Close comes before the read, because a truncating create reaches its path only when
        // Close commits it, as the next test shows.
        file.Close();
        EXPECT_EQ(TempDir::ReadAll(path), B(c.expected));
        // A single entry proves that no working file was left beside f.dat.
        EXPECT_EQ(dir.Entries().size(), 1u);
    }
}

TEST(FileTest, AFailedCommitLeavesTheOldFileWhole)
{
    TempDir dir;
    const std::string path = dir.File("f.dat");
    TempDir::WriteAll(path, B("old contents"));
    // A hook that returns false makes the commit fail. It is set on the class, not on one object,
    // so it stays in force until it is replaced.
    CFile::SetCommitHookForTesting([](const char*) { return false; });
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    WriteAt(file, 0, "new");
    try {
        file.Close();
        // Reached only if Close returns normally; without this line a commit that succeeded would
        // slip past the catch block.
        ADD_FAILURE() << "commit did not fail";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::diskFull);
    }
    // Cleared before the checks, so that files closed later commit as usual.
    CFile::SetCommitHookForTesting(nullptr);
    EXPECT_EQ(TempDir::ReadAll(path), B("old contents"));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"f.dat"});
}

TEST(FileTest, AnExceptionWhileWritingCommitsNothing)
{
    TempDir dir;
    const std::string old = dir.File("old.dat");
    const std::string fresh = dir.File("fresh.dat");
    TempDir::WriteAll(old, B("keep me"));
    try {
        // Both files live inside the try block, so unwinding destroys them, still unclosed, before
        // the checks run. Destruction without Close must drop the new data.
        CFile a, b;
        ASSERT_TRUE(a.Open(old.c_str(), CFile::modeCreate | CFile::modeWrite));
        ASSERT_TRUE(b.Open(fresh.c_str(), CFile::modeCreate | CFile::modeWrite));
        WriteAt(a, 0, "half");
        WriteAt(b, 0, "half");
        throw CArchiveException(CArchiveException::genericException);
    } catch (const CArchiveException&) {
    }
    EXPECT_EQ(TempDir::ReadAll(old), B("keep me"));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"old.dat"});   // the new file is gone
}

TEST(FileTest, SharingModesLockOutOtherOpeners)
{
    TempDir dir;
    const std::string path = dir.File("f.dat");
    TempDir::WriteAll(path, B("x"));
    struct Case {
        UINT first;
        UINT second;
        bool secondOpens;
    };
    // The first two rows show that a reader denying writes and an exclusive writer shut each other
    // out in either order. The last row shows that an opener asking for shareDenyNone gets in even
    // while the file is held exclusively.
    const Case cases[] = {
        {CFile::modeReadWrite | CFile::shareExclusive, CFile::modeRead | CFile::shareDenyWrite, false},
        {CFile::modeRead | CFile::shareDenyWrite, CFile::modeReadWrite | CFile::shareExclusive, false},
        {CFile::modeRead | CFile::shareDenyWrite, CFile::modeRead | CFile::shareDenyWrite, true},
        {CFile::modeReadWrite | CFile::shareExclusive, CFile::modeRead | CFile::shareDenyNone, true},
    };
    for (const Case& c : cases) {
        // Packs both flag sets into one number, the first shifted up by 16 bits, so that a failure
        // identifies its row.
        SCOPED_TRACE(c.first * 0x10000 + c.second);
        // Made anew for each row, so no lock carries over into the next one.
        CFile first, second;
        ASSERT_TRUE(first.Open(path.c_str(), c.first));
        CFileException fe;
        EXPECT_EQ(second.Open(path.c_str(), c.second, &fe) != FALSE, c.secondOpens);
        if (!c.secondOpens) {
            EXPECT_EQ(fe.m_cause, CFileException::sharingViolation);
        }
    }
}

TEST(FileTest, OpeningAMissingFileForReadingFails)
{
    TempDir dir;
    CFile file;
    CFileException fe;
    EXPECT_FALSE(file.Open(dir.File("none.dat").c_str(), CFile::modeRead, &fe));
    EXPECT_EQ(fe.m_cause, CFileException::fileNotFound);
}

// A document whose whole content is one LONG, so a two-byte file is too short to load. Its
// destructor reports through m_pDeleted, which lets a test see the deletion without touching the
// freed object.
class CTestDoc : public CDocument {
public:
    LONG m_value = 0;
    // Not owned; null means nobody is watching. The flag it points to must outlive the document.
    bool* m_pDeleted = nullptr;
    ~CTestDoc() override
    {
        if (m_pDeleted)
            *m_pDeleted = true;
    }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
};

// Counts its updates, so a test can tell which views a document notified.
class NullView : public IDocumentView {
public:
    void OnUpdate(IDocumentView*, LPARAM, CObject*) override { ++updates; }
    const CRuntimeClass* GetViewClass() const override { return RUNTIME_CLASS(CObject); }
    int updates = 0;
};

TEST(DocumentTest, OpenFailuresAreReportedByCause)
{
    TempDir dir;
    TempDir::WriteAll(dir.File("short.dat"), B("ab"));
    struct Case {
        const char* file;
        std::string message;
    };
    // The message for a missing file starts with its full path, which is known only once the
    // temporary folder exists.
    const Case cases[] = {
        {"short.dat", "Unexpected file format."},
        {"missing.dat", dir.File("missing.dat") +
                            "\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Created per row, so the comparison with a one-element list also fails if a second
        // message appears.
        MessageLog log;
        CTestDoc doc;
        // The document is on the stack and must not delete itself.
        doc.m_bAutoDelete = false;
        EXPECT_FALSE(doc.OnOpenDocument(dir.File(c.file).c_str()));
        EXPECT_EQ(log.texts, std::vector<std::string>{c.message});
    }
}

TEST(DocumentTest, SaveAndOpenRoundTripAndClearTheModifiedFlag)
{
    TempDir dir;
    const std::string path = dir.File("doc.dat");
    CTestDoc doc;
    doc.m_bAutoDelete = false;
    doc.m_value = 77;
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    EXPECT_FALSE(doc.IsModified());
    // A second document, whose value starts at 0, shows that the 77 came from the file.
    CTestDoc back;
    back.m_bAutoDelete = false;
    ASSERT_TRUE(back.OnOpenDocument(path.c_str()));
    EXPECT_EQ(back.m_value, 77);
    EXPECT_FALSE(back.IsModified());
}

TEST(DocumentTest, ADocumentWithAutoDeleteGoesWithItsLastView)
{
    bool deleted = false;
    // Allocated with new because removing the last view deletes it; after that the pointer must
    // not be used.
    auto* doc = new CTestDoc;
    doc->m_pDeleted = &deleted;
    NullView a, b;
    doc->AddView(&a);
    doc->AddView(&b);
    // The view passed in is the sender and is skipped, so only b counts an update.
    doc->UpdateAllViews(&a);
    EXPECT_EQ(a.updates, 0);
    EXPECT_EQ(b.updates, 1);
    doc->RemoveView(&a);
    EXPECT_FALSE(deleted);
    doc->m_bAutoDelete = false;   // switched off around a view switch
    doc->RemoveView(&b);
    EXPECT_FALSE(deleted);
    doc->AddView(&b);
    // Switched on while b is attached: the flag is consulted when the last view goes, not when a
    // view is added.
    doc->m_bAutoDelete = true;
    doc->RemoveView(&b);
    EXPECT_TRUE(deleted);
}

}   // namespace
