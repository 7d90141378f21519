#pragma once
// File images of ptype.dat built field by field from its layout, and the
// plumbing that reads a model from bytes and writes it back to bytes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "personality/PTypeScoring.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/TempDir.h"

namespace ptype_images {

using Bytes = std::vector<std::uint8_t>;
using Answers = std::array<int, kQuestionCount>;

inline Answers AllAnswers(int value)
{
    Answers answers;
    answers.fill(value);
    return answers;
}

// The answers that give every point of a pair to one side: the first
// style (E, S, T, J) where firstSide[pair] is true, else the second.
inline Answers StrongAnswers(const bool firstSide[kPairCount])
{
    Answers answers;
    for (int q = 0; q < kQuestionCount; ++q) {
        const int pair = QuestionStyleA(q) / 2;
        const bool aIsFirst = QuestionStyleA(q) % 2 == 0;
        answers[q] = aIsFirst == firstSide[pair] ? kAnswerStrongA : kAnswerStrongB;
    }
    return answers;
}

// A NUL-terminated text in a fixed field of size bytes; the bytes after
// the text are filler (zero unless given).
inline ByteWriter& Field(ByteWriter& w, const std::string& text, std::size_t size, unsigned filler = 0)
{
    w.Chars(text);
    for (std::size_t i = text.size(); i < size; ++i)
        w.Byte(i == text.size() ? 0 : filler);
    return w;
}

struct HeaderImage {
    unsigned version = 1;
    std::string activeName;
    std::string xTypeCode;
    std::array<int, kStyleCount> weights{};
    std::array<unsigned, 3> flags{1, 1, 1};
};

inline void Header(ByteWriter& w, const HeaderImage& h)
{
    w.Byte(h.version);
    Field(w, h.activeName, 15);
    Field(w, h.xTypeCode, 5);
    for (int weight : h.weights)
        w.Long(weight);
    for (unsigned flag : h.flags)
        w.Byte(flag);
}

struct TestImage {
    std::string name;
    std::uint32_t time = 0;
    std::string typeCode;
    Answers answers = AllAnswers(-1);
    std::array<unsigned, kStyleCount> scores{};
};

inline void TestRecord(ByteWriter& w, const TestImage& t)
{
    w.ShortString(t.name).Dword(t.time).ShortString(t.typeCode);
    for (int answer : t.answers)
        w.Long(answer);
    for (unsigned score : t.scores)
        w.Word(score);
}

inline Bytes File(const HeaderImage& h, const TestImage& t1 = {}, const TestImage& t2 = {}, const TestImage& t3 = {})
{
    ByteWriter w;
    Header(w, h);
    TestRecord(w, t1);
    TestRecord(w, t2);
    TestRecord(w, t3);
    return w.bytes();
}

// Runs read on a loading archive over the bytes.
template <typename Read>
void ReadBytes(const Bytes& bytes, Read read)
{
    TempDir dir;
    const std::string path = dir.File("image.dat");
    TempDir::WriteAll(path, bytes);
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

// Runs write on a storing archive over a file that holds before (none for
// a new file), as a save opens it: not truncated. Answers the file after.
template <typename Write>
Bytes WriteBytes(Write write, const Bytes& before = {})
{
    TempDir dir;
    const std::string path = dir.File("image.dat");
    UINT flags = CFile::modeReadWrite | CFile::shareExclusive;
    if (before.empty())
        flags |= CFile::modeCreate;
    else
        TempDir::WriteAll(path, before);
    {
        CFile file;
        EXPECT_TRUE(file.Open(path.c_str(), flags));
        CArchive ar(&file, CArchive::store, 4096);
        write(ar);
        ar.Close();
        file.Close();
    }
    return TempDir::ReadAll(path);
}

}   // namespace ptype_images
