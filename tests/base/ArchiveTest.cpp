/*
 * Checks the byte format of CArchive in both directions: strings, numbers, and object graphs whose
 * classes and repeated objects are written as indexes. Two small serializable classes, one derived
 * from the other, supply the objects. The fixture turns a lambda into stored bytes, or hands given
 * bytes to a loading lambda. Tests compare stored output with bytes built by hand, so an error
 * made alike in writing and reading still shows, and then feed good or damaged bytes back in.
 */
#include <gtest/gtest.h>

#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/base/ObList.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/TempDir.h"

namespace {

// Its payload is one LONG, so an object costs four bytes after its tag, which keeps the expected
// bytes easy to count.
class CTestItem : public CObject {
    DECLARE_SERIAL(CTestItem)
public:
    LONG m_value = 0;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
};
// The schema number 1 is written into the class record and compared on loading; the "wrong schema"
// case below stores 7 instead.
IMPLEMENT_SERIAL(CTestItem, CObject, 1)

class CTestOther : public CTestItem {
    // Serialize is inherited, so the payload stays one LONG; in a stream only the class record,
    // with its own name and schema 2, tells the two classes apart.
    DECLARE_SERIAL(CTestOther)
};
IMPLEMENT_SERIAL(CTestOther, CTestItem, 2)

using Bytes = std::vector<std::uint8_t>;

class ArchiveTest : public ::testing::Test {
protected:
    // Runs fn on a storing archive and returns the file's bytes.
    template <typename Fn>
    Bytes Store(Fn fn)
    {
        const std::string path = dir.File("store.bin");
        CFile file;
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and cannot be
        // used in a function that returns Bytes.
        EXPECT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        fn(ar);
        // The archive closes before its file so that buffered output still has an open file to go
        // to, and both close before the bytes are read back.
        ar.Close();
        file.Close();
        return TempDir::ReadAll(path);
    }

    // Runs fn on a loading archive over the bytes.
    template <typename Fn>
    void Load(const Bytes& bytes, Fn fn)
    {
        const std::string path = dir.File("load.bin");
        TempDir::WriteAll(path, bytes);
        CFile file;
        // A failed ASSERT returns from Load only; fn is then not run, but the calling test goes
        // on.
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
        // Declared after the file, so it is destroyed first, also when fn throws.
        CArchive ar(&file, CArchive::load);
        fn(ar);
    }

    // Shared by Store and Load, which use different file names; a repeated Store in one test
    // overwrites its earlier file.
    TempDir dir;
};

TEST_F(ArchiveTest, StringLengthTakesTheShortestFormThatHoldsIt)
{
    struct Case {
        std::uint32_t length;
        Bytes prefix;
    };
    // Lengths sit on both sides of each switch. 254 fits one byte; 255 is the escape byte itself,
    // so it becomes FF and the word 00FF. 0xFFFD is the last word length, since 0xFFFE marks
    // two-byte text and 0xFFFF announces a dword.
    const Case cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const CString text(std::string(c.length, 'x'));
        Bytes bytes = Store([&](CArchive& ar) { ar << text; });
        // Stops the test on a wrong size, since the next line takes an iterator range as long as
        // the prefix.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(c.prefix.size())), c.prefix);
        Load(bytes, [&](CArchive& ar) {
            CString back;
            ar >> back;
            EXPECT_EQ(back, text);
            // Nothing may be left over: the reader has consumed exactly the prefix and the text.
            EXPECT_EQ(ar.BytesRemaining(), 0u);
        });
    }
}

TEST_F(ArchiveTest, TwoByteCharacterStringsAreReadAsSingleByteText)
{
    // 255, 0xFFFE, then the length in the usual forms, then UTF-16 units.
    const Bytes shortForm = ByteWriter()
                                .Byte(0xFF)
                                .Word(0xFFFE)
                                .Byte(3)
                                .Word('a')
                                .Word(0x20AC)
                                .Word(0x4E2D)   // a, euro sign, a character cp1252 lacks
                                .bytes();
    // The length 3 counts characters, not bytes. 0x20AC becomes the cp1252 byte 0x80, and 0x4E2D,
    // which has no such byte, becomes a question mark.
    Load(shortForm, [](CArchive& ar) {
        CString s;
        ar >> s;
        EXPECT_EQ(s, CString("a\x80?"));
    });

    ByteWriter longForm;
    // The second 0xFF escapes the length after the marker: 300 exceeds 254 and so takes a word,
    // followed by 600 bytes of text.
    longForm.Byte(0xFF).Word(0xFFFE).Byte(0xFF).Word(300);
    for (int i = 0; i < 300; ++i)
        longForm.Word('z');
    Load(longForm.bytes(), [](CArchive& ar) {
        CString s;
        ar >> s;
        EXPECT_EQ(s, CString(std::string(300, 'z')));
    });
}

// Classes and objects draw from one running index, which is why the second object is 4 and not 3.
// 0xFFFF introduces a new class, a set high bit refers to a known class, a plain index repeats an
// object, and 0 is a null pointer.
TEST_F(ArchiveTest, ObjectListWritesClassRecordsIndexesAndBackReferences)
{
    CTestItem a, c;
    CTestOther b;
    a.m_value = 1;
    b.m_value = 2;
    c.m_value = 3;
    CObList list;
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&c);
    list.AddTail(&a);
    list.AddTail(nullptr);

    Bytes bytes = Store([&](CArchive& ar) { list.Serialize(ar); });
    const Bytes expected = ByteWriter()
                               .Word(5)
                               .Word(0xFFFF)
                               .Word(1)
                               .Word(9)
                               .Chars("CTestItem")
                               .Long(1)   // class 1, object 2
                               .Word(0xFFFF)
                               .Word(2)
                               .Word(10)
                               .Chars("CTestOther")
                               .Long(2)   // class 3, object 4
                               .Word(0x8001)
                               .Long(3)        // object 5
                               .Word(0x0002)   // object 2 again
                               .Word(0x0000)
                               .bytes();
    EXPECT_EQ(bytes, expected);

    Load(bytes, [](CArchive& ar) {
        CObList back;
        back.Serialize(ar);
        // A wrong count leaves the lambda here, before the indexed reads below.
        ASSERT_EQ(back.GetCount(), 5);
        EXPECT_STREQ(back.GetAt(1)->GetRuntimeClass()->m_lpszClassName, "CTestOther");
        EXPECT_EQ(static_cast<CTestItem*>(back.GetAt(2))->m_value, 3);
        // Compares pointers, not values: a back reference must yield the same object, not a second
        // copy.
        EXPECT_EQ(back.GetAt(3), back.GetAt(0));
        EXPECT_EQ(back.GetAt(4), nullptr);
        back.DeleteAll();
    });
}

TEST_F(ArchiveTest, IndexesFrom0x7FFFOnAreWrittenAsEscapedDwords)
{
    // Class 1 and objects 2..0x7FFF fill the short index range.
    std::vector<CTestItem> items(0x7FFE);
    CTestOther late1, late2;
    Bytes bytes = Store([&](CArchive& ar) {
        // These go first to use up the indexes: 0x7FFE objects starting at 2 end at 0x7FFF.
        for (auto& item : items)
            ar << &item;
        ar << &late1;          // new class 0x8000, object 0x8001
        ar << &late2;          // class 0x8000 by reference: escaped with the class bit
        // 0x7FFF is also the escape word, so this index cannot be written short and takes the
        // escape plus a dword.
        ar << &items.back();   // object 0x7FFF
    });
    // The 6 is three words: new-class tag, schema and name length. Then come 9 name bytes and a
    // 4-byte value; each later item is a class word and a LONG. That gives 19 + 32765 * 6 = 196609
    // bytes to skip.
    const std::size_t head =
        6 + 9 + 4 + (items.size() - 1) * 6;   // first object with its class record, then 6 bytes each
    const Bytes tail(bytes.begin() + static_cast<long>(head), bytes.end());
    const Bytes expected = ByteWriter()
                               .Word(0xFFFF)
                               .Word(2)
                               .Word(10)
                               .Chars("CTestOther")
                               .Long(0)
                               .Word(0x7FFF)
                               .Dword(0x80008000u)
                               .Long(0)
                               .Word(0x7FFF)
                               .Dword(0x00007FFFu)
                               .bytes();
    EXPECT_EQ(tail, expected);

    Load(bytes, [&](CArchive& ar) {
        std::vector<CObject*> read;
        for (std::size_t i = 0; i < items.size() + 3; ++i)
            read.push_back(ar.ReadObject(RUNTIME_CLASS(CTestItem)));
        // Index items.size() + 1 is late2, whose class came from the escaped reference; asking for
        // the base class accepts the derived object.
        EXPECT_TRUE(read[items.size() + 1]->IsKindOf(RUNTIME_CLASS(CTestOther)));
        EXPECT_EQ(read.back(), read[items.size() - 1]);
        // The last entry repeats a pointer already in the vector, so it is dropped to avoid
        // deleting that object twice.
        read.pop_back();
        for (CObject* obj : read)
            delete obj;
    });
}

TEST_F(ArchiveTest, MalformedInputRaisesAnArchiveError)
{
    struct Case {
        const char* what;
        Bytes bytes;
        CArchiveException::Cause cause;
    };
    ByteWriter longName;
    // 64 characters is one more than the longest name accepted.
    longName.Word(1).Word(0xFFFF).Word(1).Word(64).Chars(std::string(64, 'C'));
    // Each entry starts with a list count, as the bytes go through CObList. The names holding a
    // NUL are built with an explicit length, 11 or 10, because a plain literal would end at the
    // NUL; they must not match "CTestItem" by their first nine characters. In "reference to a
    // class as an object", index 1 is the class and 2 the object.
    const Case cases[] = {
        {"truncated class record", ByteWriter().Word(1).Word(0xFFFF).Word(1).bytes(), CArchiveException::endOfFile},
        {"truncated object", ByteWriter().Word(1).Word(0xFFFF).Word(1).Word(9).Chars("CTestItem").Word(7).bytes(),
         CArchiveException::endOfFile},
        {"unknown class", ByteWriter().Word(1).Word(0xFFFF).Word(1).Word(5).Chars("CNope").bytes(),
         CArchiveException::badClass},
        {"known class name with a NUL byte and more after it",
         ByteWriter().Word(1).Word(0xFFFF).Word(1).Word(11).Chars(std::string("CTestItem\0X", 11)).Long(0).bytes(),
         CArchiveException::badClass},
        {"known class name with a NUL byte at its end",
         ByteWriter().Word(1).Word(0xFFFF).Word(1).Word(10).Chars(std::string("CTestItem\0", 10)).Long(0).bytes(),
         CArchiveException::badClass},
        {"wrong schema", ByteWriter().Word(1).Word(0xFFFF).Word(7).Word(9).Chars("CTestItem").Long(0).bytes(),
         CArchiveException::badSchema},
        {"class name over 63 characters", longName.bytes(), CArchiveException::badClass},
        {"reference before any object", ByteWriter().Word(1).Word(0x0005).bytes(), CArchiveException::badIndex},
        {"class index out of range", ByteWriter().Word(1).Word(0x8005).bytes(), CArchiveException::badIndex},
        {"escaped index out of range", ByteWriter().Word(1).Word(0x7FFF).Dword(0x12345678).bytes(),
         CArchiveException::badIndex},
        {"reference to a class as an object",
         ByteWriter().Word(2).Word(0xFFFF).Word(1).Word(9).Chars("CTestItem").Long(0).Word(0x0001).bytes(),
         CArchiveException::badIndex},
        {"count larger than the bytes left", ByteWriter().Word(0xFFFF).Dword(0x7FFFFFFF).bytes(),
         CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.bytes, [&](CArchive& ar) {
            // Lives outside the try block so that objects added before the error can still be
            // deleted.
            CObList list;
            try {
                list.Serialize(ar);
                ADD_FAILURE() << "no error";
            } catch (const CArchiveException& e) {
                EXPECT_EQ(e.m_cause, c.cause);
            }
            list.DeleteAll();
        });
    }
}

TEST_F(ArchiveTest, AnObjectOfAnotherClassThanRequiredIsRefused)
{
    CTestItem item;
    Bytes bytes = Store([&](CArchive& ar) { ar << &item; });
    Load(bytes, [](CArchive& ar) {
        try {
            // The delete frees the object should the read succeed, before the failure is recorded.
            // CTestItem is the base of CTestOther, so it does not satisfy a request for the
            // derived class.
            delete ar.ReadObject(RUNTIME_CLASS(CTestOther));
            ADD_FAILURE() << "no error";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badClass);
        }
    });
}

TEST_F(ArchiveTest, StringLongerThanTheFileIsRefusedBeforeAllocating)
{
    const Bytes bytes = ByteWriter().Byte(0xFF).Word(0xFFFF).Dword(0xFFFFFFF0u).Chars("abc").bytes();
    Load(bytes, [](CArchive& ar) {
        CString s;
        // The stored length is 0xFFFFFFF0 with three bytes behind it. Only CArchiveException
        // passes, so an allocation failure from trying that length would fail the test.
        EXPECT_THROW(ar >> s, CArchiveException);
    });
}

TEST_F(ArchiveTest, NumbersAreLittleEndian)
{
    Bytes bytes = Store([](CArchive& ar) {
        // The casts select the overload and so the width written: 1 + 2 + 4 + 4 + 4 = 15 bytes,
        // with no padding between them.
        ar << static_cast<BYTE>(0x12) << static_cast<WORD>(0x3456) << static_cast<DWORD>(0x789ABCDEu)
           << static_cast<LONG>(-2) << 1.5f;
    });
    EXPECT_EQ(bytes, ByteWriter().Byte(0x12).Word(0x3456).Dword(0x789ABCDEu).Long(-2).Float(1.5f).bytes());
}

}   // namespace
