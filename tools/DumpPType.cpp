/*
 * Prints the saved personality tests and the initial answers as text. DumpPType reads the header
 * and then, if bytes remain, every test slot into one CPTypeData, and prints only after all
 * reading is done, so a damaged part raises its exception before any output. DumpAnswers serves
 * both files and scores the answers afresh through EvaluateTest, which lets a reader compare that
 * result with the stored type and scores.
 */
#include <cstdio>
#include <string>
#include <string_view>

#include "personality/PTypeData.h"
#include "personality/PTypeInitData.h"
#include "personality/PTypeScoring.h"
#include "platform/base/Archive.h"
#include "tools/ComponentDumpers.h"

namespace {

// A fixed-field or stored text, quoted, with odd bytes as escapes.
std::string QuotedText(std::string_view text)
{
    std::string out = "\"";
    for (char ch : text) {
        // Plain char may be signed, which would make bytes from 0x80 up negative. The cast keeps
        // them in 0 to 255, so byte 0xE9 prints as \xE9.
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// With sign set, a positive value gets a plus while zero and negative values stay as they are: 3
// prints as "=+3", 0 as "=0", -2 as "=-2".
std::string StyleValues(const int values[kStyleCount], bool sign)
{
    std::string text;
    for (int style = 0; style < kStyleCount; ++style) {
        char buf[24];
        std::snprintf(buf, sizeof buf, sign && values[style] > 0 ? " %c=+%d" : " %c=%d", StyleLetter(style),
                      values[style]);
        text += buf;
    }
    return text;
}

std::string ScoreValues(const PreferenceScores& scores)
{
    int values[kStyleCount];
    for (int style = 0; style < kStyleCount; ++style)
        values[style] = scores[style];
    return StyleValues(values, false);
}

std::string TimeText(const CTime& time)
{
    // The raw number comes first, so a stored time that can't be turned into a local date is still
    // shown.
    std::string text = std::to_string(static_cast<long long>(time.GetTime()));
    struct tm parts;
    if (time.GetLocalTm(parts))
        text += " (" + std::string(time.Format("%Y-%m-%d %H:%M:%S").GetString()) + ")";
    return text;
}

// The answers ten to a line, "-" for unanswered, and what they score.
void DumpAnswers(std::ostream& out, const char* indent, const int answers[kQuestionCount])
{
    // The inner loop always takes ten answers, so kQuestionCount has to be a multiple of ten. With
    // first at 70 the label reads "answers 71-80".
    for (int first = 0; first < kQuestionCount; first += 10) {
        char label[32];
        std::snprintf(label, sizeof label, "%sanswers %2d-%2d:", indent, first + 1, first + 10);
        out << label;
        for (int q = first; q < first + 10; ++q)
            out << ' ' << (answers[q] == kAnswerUnanswered ? std::string("-") : std::to_string(answers[q]));
        out << "\n";
    }
    int unanswered = 0;
    int firstUnanswered = 0;
    // Walking backwards leaves the lowest unanswered question in firstUnanswered. If questions 5
    // and 12 are open, 12 is stored first and then replaced by 5, with a count of 2.
    for (int q = kQuestionCount - 1; q >= 0; --q) {
        if (answers[q] == kAnswerUnanswered) {
            ++unanswered;
            firstUnanswered = q + 1;
        }
    }
    PreferenceScores scores;
    CString type;
    // EvaluateTest needs somewhere to put a time. It isn't printed, as it doesn't come from the
    // file.
    CTime when;
    if (!EvaluateTest(answers, scores, type, when)) {
        out << indent << "evaluates to: nothing, " << unanswered << " unanswered (first: question " << firstUnanswered
            << ")\n";
        return;
    }
    out << indent << "evaluates to: " << type.GetString() << "," << ScoreValues(scores) << "\n";
}

// Reads one part of the file; a failure names the part it happened in.
template <typename Read>
void ReadPart(const char* part, Read read)
{
    try {
        read();
    } catch (const CArchiveException& e) {
        // The cause is kept and only the detail changes: "header" alone when there was no detail,
        // otherwise "header: " and the original text. Other exception types pass through
        // untouched.
        CString detail = CString(part) + (e.m_strDetail.IsEmpty() ? "" : ": ") + e.m_strDetail;
        throw CArchiveException(e.m_cause, detail);
    }
}

}   // namespace

void DumpPType(CArchive& ar, std::ostream& out)
{
    CPTypeData data;
    if (ar.BytesRemaining() == 0) {
        out << "empty: the program treats it as new data and writes a new file of " << CPTypeData::kNewFileSize
            << " bytes\n";
        return;
    }
    // An empty file has already returned, so this catches a header cut short and can name both
    // sizes before anything is read.
    if (ar.BytesRemaining() < static_cast<std::uint64_t>(CPTypeData::kHeaderSize)) {
        throw CArchiveException(CArchiveException::endOfFile,
                                "the header is " + std::to_string(CPTypeData::kHeaderSize) + " bytes, the file " +
                                    std::to_string(ar.BytesRemaining()));
    }
    ReadPart("header", [&] { data.SerializeHeader(ar); });
    // Copied now because DropUnknownActiveName or InitNewData may change the name. The copy is
    // compared with the final name further down, to report what the file really held.
    const std::string activeInFile = data.m_szActiveName;
    const bool hasBody = ar.BytesRemaining() > 0;
    if (hasBody) {
        for (int slot = 0; slot < CPTypeData::kSlotCount; ++slot) {
            const std::string part = "test image of slot " + std::to_string(slot + 1);
            ReadPart(part.c_str(), [&] { data.m_tests[slot].Serialize(ar); });
        }
        // Has to wait until all slots are read, since the name is checked against the saved tests.
        data.DropUnknownActiveName();
    } else {
        data.InitNewData();
    }

    out << "format version: " << data.m_nFormatVersion << "\n";
    out << "active name: " << QuotedText(data.m_szActiveName);
    if (data.IsXTypeActive())
        out << " (the X-Type)";
    else if (!data.m_szActiveName[0])
        out << " (none)";
    if (activeInFile != data.m_szActiveName)
        out << "; the file names " << QuotedText(activeInFile) << ", which is no saved test";
    out << "\n";
    out << "X-Type code: " << QuotedText(data.m_szXTypeCode) << (data.m_szXTypeCode[0] ? "" : " (none)") << "\n";
    out << "X-Type weights:" << StyleValues(data.m_nXTypeWeights, true) << "\n";
    out << "auto-tip flags: question screen " << data.m_bAutoTips[CPTypeData::TIP_QUESTIONS] << ", results screen "
        << data.m_bAutoTips[CPTypeData::TIP_RESULTS] << ", type table screen "
        << data.m_bAutoTips[CPTypeData::TIP_TYPE_TABLE] << "\n";
    const CString active = data.GetActiveType();
    out << "active type: " << (active.IsEmpty() ? "(none)" : active.GetString()) << "\n";
    if (!hasBody) {
        out << "no body: the program treats it as new data and writes the whole file again\n";
        return;
    }
    for (int slot = 0; slot < CPTypeData::kSlotCount; ++slot) {
        const CPTypeTest& test = data.m_tests[slot];
        out << "slot " << slot + 1 << ": " << QuotedText(test.m_strName.view()) << (test.IsUsed() ? "" : " (free)")
            << "\n";
        out << "  evaluation time: " << TimeText(test.m_timeEvaluated) << "\n";
        out << "  type code: " << QuotedText(test.m_strTypeCode.view())
            << (test.IsEvaluated() ? "" : " (not evaluated)") << "\n";
        DumpAnswers(out, "  ", test.m_nAnswers);
        out << "  scores:" << ScoreValues(test.m_scores) << "\n";
        int weights[kStyleCount];
        // These weights aren't read from the slot but worked out from its stored scores, unlike
        // the X-Type weights, which are printed straight from the loaded data.
        PairWeights(test.m_scores, weights);
        out << "  weights of the scores:" << StyleValues(weights, true) << "\n";
    }
}

void DumpInitPType(CArchive& ar, std::ostream& out)
{
    CPTypeInitData init;
    // Each answer takes 4 bytes, so 80 answers need 320. A shorter file is refused with both sizes
    // in the message, while bytes beyond the answers aren't reported.
    if (ar.BytesRemaining() < 4u * kQuestionCount) {
        throw CArchiveException(CArchiveException::endOfFile, "80 answers are " + std::to_string(4 * kQuestionCount) +
                                                                  " bytes, the file " +
                                                                  std::to_string(ar.BytesRemaining()));
    }
    init.Serialize(ar);
    DumpAnswers(out, "", init.m_nAnswers);
}
