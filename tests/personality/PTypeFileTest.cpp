/*
 * Pins the byte layout of the personality type data file and of the demonstration answers.
 * Expected files are built as images by the helpers in ptype_images, then compared with what Store
 * writes or fed to Load, so reading and writing are checked against the layout and not just
 * against each other. SampleFile supplies a filled file that cases alter in one place, and Loaded
 * reads bytes back while checking that nothing is left over. The later cases cover values that
 * Load corrects and input it must refuse.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "personality/PTypeData.h"
#include "personality/PTypeInitData.h"
#include "personality/PTypeTest.h"
#include "tests/personality/PTypeImages.h"

namespace {

using namespace ptype_images;

// A data file as the program leaves it after a few saves: an active test,
// a stored X-Type, one tip tour switched off, a free slot that still holds
// a deleted test's answers, and a test that was saved unfinished.
struct Sample {
    HeaderImage header;
    TestImage slots[3];
};

// Builds a new sample on each call, so a case can change a field without touching the others. Its
// active name must match a used slot, or loading would drop it.
Sample SampleFile()
{
    Sample s;
    s.header.activeName = "Test1";
    s.header.xTypeCode = "ENTJ";
    s.header.weights = {1, 0, -1, 1, 2, -2, 1, -1};
    s.header.flags = {0, 1, 1};
    s.slots[0].name = "Test1";
    s.slots[0].time = 1700000000;
    s.slots[0].typeCode = "INFX";
    // Cycles through the five valid answers 0 to 4, so neighbouring questions differ and a shift
    // by one is noticed: question index 40 holds 0 and index 41 holds 1.
    for (int q = 0; q < kQuestionCount; ++q)
        s.slots[0].answers[q] = q % 5;
    // Agrees with the code INFX: 18 beats 10, 32 beats 0, 27 beats 5, and the tie at 12 gives the
    // X.
    s.slots[0].scores = {10, 18, 0, 32, 5, 27, 12, 12};
    s.slots[1].time = 1600000000;   // deleted: only the name was emptied
    s.slots[1].typeCode = "ESTJ";
    s.slots[1].answers = AllAnswers(0);
    s.slots[1].scores = {40, 0, 40, 0, 40, 0, 40, 0};
    s.slots[2].name = "Half done";
    s.slots[2].answers = AllAnswers(-1);
    // One answer among unanswered questions; type code and time stay at the image's defaults, as
    // nothing was evaluated.
    s.slots[2].answers[3] = 4;
    return s;
}

Bytes SampleBytes()
{
    const Sample s = SampleFile();
    return File(s.header, s.slots[0], s.slots[1], s.slots[2]);
}

void ExpectTest(const CPTypeTest& test, const TestImage& image)
{
    EXPECT_EQ(test.m_strName, image.name.c_str());
    EXPECT_EQ(test.m_timeEvaluated.GetTime(), static_cast<std::time_t>(image.time));
    EXPECT_EQ(test.m_strTypeCode, image.typeCode.c_str());
    for (int q = 0; q < kQuestionCount; ++q)
        EXPECT_EQ(test.m_nAnswers[q], image.answers[q]) << "question " << q + 1;
    for (int s = 0; s < kStyleCount; ++s)
        EXPECT_EQ(test.m_scores[s], image.scores[s]) << "style " << s;
}

// Loads the bytes and passes on Load's result, which is TRUE only when the tests were read too. An
// archive exception is not caught here, so this suits only input that must load.
CPTypeData Loaded(const Bytes& bytes, BOOL* bodyRead = nullptr)
{
    CPTypeData data;
    ReadBytes(bytes, [&](CArchive& ar) {
        const BOOL read = data.Load(ar);
        if (bodyRead)
            *bodyRead = read;
        // Load has to use up its whole input; a field read too short would leave bytes behind.
        EXPECT_EQ(ar.BytesRemaining(), 0u);
    });
    return data;
}

TEST(PTypeFileTest, ANewFileIs1082BytesWithEmptyStateAndThreeFreeSlots)
{
    CPTypeData data;
    BOOL bodyRead = TRUE;
    // No bytes at all is new data, not an error.
    ReadBytes({}, [&](CArchive& ar) { bodyRead = data.Load(ar); });
    EXPECT_FALSE(bodyRead);
    const Bytes written = WriteBytes([&](CArchive& ar) { data.Store(ar, TRUE); });
    // The header takes 56 bytes and each empty slot 342, of which the 80 answers at 4 bytes take
    // 320: 56 + 3 * 342 = 1082.
    EXPECT_EQ(written.size(), 1082u);
    EXPECT_EQ(written, File(HeaderImage{}));
}

TEST(PTypeFileTest, EveryFieldIsWrittenAtItsOffset)
{
    const Sample s = SampleFile();
    CPTypeData data;
    // The fields are set by hand rather than loaded, so a mistake made alike in Load and Store
    // cannot cancel out.
    std::strcpy(data.m_szActiveName, "Test1");
    std::strcpy(data.m_szXTypeCode, "ENTJ");
    for (int i = 0; i < kStyleCount; ++i)
        data.m_nXTypeWeights[i] = s.header.weights[i];
    data.m_bAutoTips[CPTypeData::TIP_QUESTIONS] = 0;
    for (int slot = 0; slot < 3; ++slot) {
        CPTypeTest& test = data.m_tests[slot];
        const TestImage& image = s.slots[slot];
        test.m_strName = image.name.c_str();
        test.m_timeEvaluated = CTime(image.time);
        test.m_strTypeCode = image.typeCode.c_str();
        for (int q = 0; q < kQuestionCount; ++q)
            test.m_nAnswers[q] = image.answers[q];
        for (int st = 0; st < kStyleCount; ++st)
            test.m_scores[st] = static_cast<WORD>(image.scores[st]);
    }
    const Bytes written = WriteBytes([&](CArchive& ar) { data.Store(ar, TRUE); });
    EXPECT_EQ(written, SampleBytes());
    // The header alone is 56 bytes.
    const Bytes header = WriteBytes([&](CArchive& ar) { EXPECT_EQ(data.SerializeHeader(ar), 56); });
    const Bytes whole = SampleBytes();
    // One format byte, 15 for the active name, 5 for the type code, eight weights of 4 bytes and
    // three tip flags: 1 + 15 + 5 + 32 + 3 = 56.
    EXPECT_EQ(header, Bytes(whole.begin(), whole.begin() + 56));
}

TEST(PTypeFileTest, AFileReadsBackIntoEveryFieldAndWritesTheSameBytes)
{
    const Sample s = SampleFile();
    BOOL bodyRead = FALSE;
    CPTypeData data = Loaded(SampleBytes(), &bodyRead);
    EXPECT_TRUE(bodyRead);
    EXPECT_EQ(data.m_nFormatVersion, 1);
    EXPECT_STREQ(data.m_szActiveName, "Test1");
    EXPECT_STREQ(data.m_szXTypeCode, "ENTJ");
    for (int i = 0; i < kStyleCount; ++i)
        EXPECT_EQ(data.m_nXTypeWeights[i], s.header.weights[i]);
    EXPECT_EQ(data.m_bAutoTips[0], 0);
    EXPECT_EQ(data.m_bAutoTips[1], 1);
    EXPECT_EQ(data.m_bAutoTips[2], 1);
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot + 1);
        ExpectTest(data.m_tests[slot], s.slots[slot]);
    }
    EXPECT_EQ(WriteBytes([&](CArchive& ar) { data.Store(ar, TRUE); }), SampleBytes());
}

TEST(PTypeFileTest, AHeaderOnlySaveLeavesTheBodyBehindIt)
{
    CPTypeData data = Loaded(SampleBytes());
    std::strcpy(data.m_szActiveName, "Half done");
    data.m_bAutoTips[CPTypeData::TIP_TYPE_TABLE] = 0;
    data.m_tests[0].m_strName = "Changed";   // not written by a header save
    // The second argument is the content already in the file. FALSE writes the header over its
    // start, and the tests behind it must stay as they were.
    const Bytes after = WriteBytes([&](CArchive& ar) { data.Store(ar, FALSE); }, SampleBytes());

    Sample expected = SampleFile();
    expected.header.activeName = "Half done";
    expected.header.flags = {0, 1, 0};
    EXPECT_EQ(after, File(expected.header, expected.slots[0], expected.slots[1], expected.slots[2]));
}

TEST(PTypeFileTest, AFileWithNoMoreThanTheHeaderIsNewData)
{
    // The header is kept; with no tests read, an active test name names
    // nothing and is dropped, while the X-Type marker stays.
    struct Case {
        std::string active;
        std::string expectedActive;
    };
    const Case cases[] = {{"Test1", ""}, {CPTypeData::kXTypeMarker, CPTypeData::kXTypeMarker}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        HeaderImage h;
        h.activeName = c.active;
        h.xTypeCode = "ISFP";
        h.flags = {1, 0, 1};
        ByteWriter w;
        Header(w, h);
        // Exactly the header and nothing more: the largest file still taken as new data. One byte
        // further, a body is expected.
        ASSERT_EQ(w.size(), 56u);
        BOOL bodyRead = TRUE;
        CPTypeData data = Loaded(w.bytes(), &bodyRead);
        EXPECT_FALSE(bodyRead);
        EXPECT_EQ(data.m_szActiveName, c.expectedActive);
        EXPECT_STREQ(data.m_szXTypeCode, "ISFP");
        EXPECT_EQ(data.m_bAutoTips[1], 0);
        for (const CPTypeTest& test : data.m_tests)
            EXPECT_FALSE(test.IsUsed());
    }
}

TEST(PTypeFileTest, TheFormatByteIsAcceptedWhateverItsValueAndWrittenAsOne)
{
    Bytes bytes = SampleBytes();
    bytes[0] = 7;
    CPTypeData data = Loaded(bytes);
    // The value read is kept in memory, yet Store does not write it back: the rewritten file
    // starts with 1 again.
    EXPECT_EQ(data.m_nFormatVersion, 7);
    EXPECT_EQ(WriteBytes([&](CArchive& ar) { data.Store(ar, TRUE); }), SampleBytes());
}

TEST(PTypeFileTest, FixedFieldsAreCutAtTheirLastByteAndTheirTailsCleared)
{
    // No terminator in the name field: it reads as its first 14 bytes,
    // which a saved test is named; the code field likewise. Bytes after a
    // terminator are dropped, so a rewrite has zeros there.
    Sample s = SampleFile();
    // Must equal the active name after cutting. Otherwise that name would match no saved test and
    // be read as empty, which would hide how the field was cut.
    s.slots[0].name = std::string(14, 'A');
    ByteWriter w;
    // Both fields are filled to the last byte without a terminator: 15 characters read as 14 and
    // "ENTJQ" as "ENTJ".
    w.Byte(1).Chars(std::string(15, 'A')).Chars("ENTJQ");
    for (int i = 0; i < kStyleCount; ++i)
        w.Long(0);
    w.Byte(1).Byte(1).Byte(1);
    for (const TestImage& t : s.slots)
        TestRecord(w, t);
    CPTypeData data = Loaded(w.bytes());
    EXPECT_EQ(data.m_szActiveName, std::string(14, 'A'));
    EXPECT_STREQ(data.m_szXTypeCode, "ENTJ");

    ByteWriter stale;
    HeaderImage tail;
    stale.Byte(1);
    // The bytes behind the terminator hold 'z', and 'q' in the next field, so a rewrite that
    // carried them over would differ from the clean image.
    Field(stale, "Test1", 15, 'z');
    Field(stale, "IN", 5, 'q');
    for (int i = 0; i < kStyleCount; ++i)
        stale.Long(0);
    stale.Byte(1).Byte(1).Byte(1);
    // Slot 0 was renamed above; it has to be Test1 again for the active name to survive loading.
    s = SampleFile();
    for (const TestImage& t : s.slots)
        TestRecord(stale, t);
    data = Loaded(stale.bytes());
    EXPECT_STREQ(data.m_szActiveName, "Test1");
    EXPECT_STREQ(data.m_szXTypeCode, "IN");
    tail.activeName = "Test1";
    tail.xTypeCode = "IN";
    EXPECT_EQ(WriteBytes([&](CArchive& ar) { data.Store(ar, TRUE); }), File(tail, s.slots[0], s.slots[1], s.slots[2]));
}

TEST(PTypeFileTest, AnActiveNameThatNamesNoSavedTestReadsAsEmpty)
{
    struct Case {
        std::string active;
        std::string expected;
    };
    const Case cases[] = {
        {"Test1", "Test1"},
        {"Half done", "Half done"},
        {"test1", ""},   // names are compared exactly
        {"Gone", ""},
        {"", ""},   // the deleted test's slot has no name
        {CPTypeData::kXTypeMarker, CPTypeData::kXTypeMarker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        Sample s = SampleFile();
        s.header.activeName = c.active;
        CPTypeData data = Loaded(File(s.header, s.slots[0], s.slots[1], s.slots[2]));
        EXPECT_EQ(data.m_szActiveName, c.expected);
    }
}

TEST(PTypeFileTest, AnswersOutsideTheScaleReadAsUnanswered)
{
    struct Case {
        int stored;
        int read;
    };
    // Valid answers are 0 to 4, and -1 stands for unanswered. Both neighbours of that range, 5 and
    // -2, and the int limits become -1 instead of failing the load.
    const Case cases[] = {{-1, -1}, {0, 0}, {4, 4}, {5, -1}, {-2, -1}, {INT_MAX, -1}, {INT_MIN, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Sample s = SampleFile();
        s.slots[0].answers[40] = c.stored;
        CPTypeData data = Loaded(File(s.header, s.slots[0], s.slots[1], s.slots[2]));
        EXPECT_EQ(data.m_tests[0].m_nAnswers[40], c.read);
        // The next answer keeps its value, 41 % 5 = 1, so only the bad one is replaced.
        EXPECT_EQ(data.m_tests[0].m_nAnswers[41], 1);

        ByteWriter init;
        Answers answers = AllAnswers(3);
        // The demonstration file has the same rule; the last of its 80 answers is used to show
        // that the check reaches the end.
        answers[79] = c.stored;
        for (int a : answers)
            init.Long(a);
        CPTypeInitData demo;
        ReadBytes(init.bytes(), [&](CArchive& ar) { demo.Serialize(ar); });
        EXPECT_EQ(demo.m_nAnswers[79], c.read);
        EXPECT_EQ(demo.m_nAnswers[78], 3);
    }
}

TEST(PTypeFileTest, EvaluationTimesAreUnsignedThirtyTwoBitSeconds)
{
    struct Case {
        std::uint32_t stored;
        int year;
    };
    // The last signed second, the first one after it (January 2038) and the
    // last one 32 bits hold (February 2106).
    const Case cases[] = {{0, 1970}, {1700000000, 2023}, {0x7FFFFFFF, 2038}, {0x80000000, 2038}, {0xFFFFFFFF, 2106}};
    // Offset of the first slot's time: the 56-byte header and "Test1" with its length byte.
    constexpr std::size_t kTimeOffset = 56 + 1 + 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Sample s = SampleFile();
        s.slots[0].time = c.stored;
        const Bytes bytes = File(s.header, s.slots[0], s.slots[1], s.slots[2]);
        const Bytes timeBytes(bytes.begin() + kTimeOffset, bytes.begin() + kTimeOffset + 4);
        // The low byte comes first: 1700000000 is 0x6553F100 and is stored as 00 F1 53 65.
        EXPECT_EQ(timeBytes,
                  (Bytes{static_cast<std::uint8_t>(c.stored), static_cast<std::uint8_t>(c.stored >> 8),
                         static_cast<std::uint8_t>(c.stored >> 16), static_cast<std::uint8_t>(c.stored >> 24)}));
        CPTypeData data = Loaded(bytes);
        // Read as signed, 0x80000000 would become a time before 1970; the value has to widen
        // without its top bit turning into a sign.
        EXPECT_EQ(data.m_tests[0].m_timeEvaluated.GetTime(), static_cast<std::time_t>(c.stored));
        EXPECT_EQ(data.m_tests[0].m_timeEvaluated.GetYear(), c.year);
        EXPECT_EQ(WriteBytes([&](CArchive& ar) { data.Store(ar, TRUE); }), bytes);
    }
}

TEST(PTypeFileTest, AFileCutShortOrWithALengthBeyondItsEndIsAnArchiveError)
{
    const Bytes whole = SampleBytes();
    auto cut = [&](std::size_t size) { return Bytes(whole.begin(), whole.begin() + static_cast<long>(size)); };
    // Slot 1's name claims 200 characters where only a few bytes remain.
    Bytes longName = cut(57);
    // Byte 56 is the first after the header, the length of the first slot's name. It promises 200
    // characters and only three follow.
    longName[56] = 200;
    longName.insert(longName.end(), {'a', 'b', 'c'});
    // A name with a WORD length past the end.
    ByteWriter wordLength;
    // A length byte of 255 announces a WORD length, here 0xFFFD or 65533 characters, with three
    // present.
    wordLength.Append(cut(56)).Byte(255).Word(0xFFFD).Chars("xyz");
    // Two-byte characters that are not all there.
    ByteWriter wideLength;
    // The WORD 0xFFFE marks a two-byte string, and the real length follows it: 100 characters, for
    // which two bytes are left.
    wideLength.Append(cut(56)).Byte(255).Word(0xFFFE).Byte(100).Chars("ab");
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // These sizes lie on both sides of the header. One byte is already an error although an empty
    // file is not, and 57 bytes is an error although 56 is new data.
    const Case cases[] = {
        {"one byte", cut(1)},
        {"inside the header", cut(30)},
        {"the header and one byte", cut(57)},
        {"inside the first test image", cut(56 + 200)},
        {"all but the last byte", cut(whole.size() - 1)},
        {"a name longer than the file", longName},
        {"a long name's length", wordLength.bytes()},
        {"a two-byte name's length", wideLength.bytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPTypeData data;
        ReadBytes(c.bytes, [&](CArchive& ar) {
            try {
                data.Load(ar);
                // Reached only when Load returns normally, which must fail the case.
                ADD_FAILURE() << "loaded";
            } catch (const CArchiveException& e) {
                EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
            }
        });
    }
}

TEST(PTypeFileTest, DemonstrationAnswersAreEightyValuesAndNothingElseIsRead)
{
    Answers answers;
    // Gives -1 and 2 in turn, since q * 3 % 6 is 0 or 3. Both are valid, so reading must not alter
    // them.
    for (int q = 0; q < kQuestionCount; ++q)
        answers[q] = (q * 3) % 6 - 1;
    ByteWriter w;
    for (int a : answers)
        w.Long(a);
    const Bytes exact = w.bytes();
    ASSERT_EQ(exact.size(), 320u);
    w.Chars("tail");
    CPTypeInitData demo;
    ReadBytes(w.bytes(), [&](CArchive& ar) {
        demo.Serialize(ar);
        // The four bytes of "tail" stay unread: Serialize takes its 320 bytes and does not look
        // for the end of the file.
        EXPECT_EQ(ar.BytesRemaining(), 4u);
    });
    for (int q = 0; q < kQuestionCount; ++q)
        EXPECT_EQ(demo.m_nAnswers[q], answers[q]) << q;
    EXPECT_EQ(WriteBytes([&](CArchive& ar) { demo.Serialize(ar); }), exact);

    // Here an empty file is refused as well, unlike the data file, and so is one that lacks a
    // single byte.
    for (std::size_t size : {0u, 4u, 319u}) {
        SCOPED_TRACE(size);
        CPTypeInitData shortDemo;
        ReadBytes(Bytes(exact.begin(), exact.begin() + static_cast<long>(size)),
                  [&](CArchive& ar) { EXPECT_THROW(shortDemo.Serialize(ar), CArchiveException); });
    }
}

TEST(PTypeFileTest, ATestIsAClassThatCanBeCreatedByName)
{
    // Schema 1; the file itself never carries it.
    const CRuntimeClass* cls = CRuntimeClass::FromName("CPTypeTest");
    // Compares addresses: the lookup by name must return the class's own descriptor, not a copy.
    ASSERT_EQ(cls, RUNTIME_CLASS(CPTypeTest));
    EXPECT_EQ(cls->m_wSchema, 1u);
    std::unique_ptr<CObject> made(cls->CreateObject());
    ASSERT_TRUE(made);
    const auto* test = static_cast<CPTypeTest*>(made.get());
    EXPECT_FALSE(test->IsUsed());
    // An object created by name starts with its answers unanswered, not at 0, which is a valid
    // answer.
    EXPECT_EQ(test->m_nAnswers[0], kAnswerUnanswered);
}

}   // namespace
