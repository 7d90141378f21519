/*
 * Checks the rich texts that explain the four preference scales and the plain note shown for a
 * type with X in it. Show reduces a scale text to its visible characters and bold runs, so the
 * scale test can check wording, order and emphasis apart from most of the markup. The note is
 * compared whole, since it is built from the tied pairs of the code.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "personality/PTypeTexts.h"

namespace {

// What a scale text shows: its plain text (paragraph ends as '\n') and the
// runs it shows in bold. Fails the test on unbalanced braces, a bold run
// left open or opened twice, or an escape the program's texts don't use.
struct Shown {
    // Bold characters are kept here too; the runs in bold are copies.
    std::string text;
    std::vector<std::string> bold;
};

// Makes one pass in which each branch moves i forward. The checks don't stop it, so a malformed
// text is still read to its end. Control words other than par, b and plain are dropped.
Shown Show(const std::string& rtf)
{
    Shown shown;
    int depth = 0;
    bool inBold = false;
    for (std::size_t i = 0; i < rtf.size();) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            ++i;
            if (rtf.compare(i, 9, "\\fonttbl{") == 0) {   // skipped with the groups inside it
                // The depth already counts the font table's own group, so the loop ends just after
                // the brace that takes it below outer. Without this skip the font names would
                // count as shown text.
                const int outer = depth;
                while (i < rtf.size() && depth >= outer) {
                    depth += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
                    ++i;
                }
            }
        } else if (c == '}') {
            --depth;
            ++i;
            EXPECT_GE(depth, 0) << "at " << i;
        } else if (c == '\\') {
            std::size_t end = i + 1;
            while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end])))
                ++end;
            // A control word is letters, then an optional number: "\\fs20 " gives word "fs" and
            // number "20". An escaped symbol has no letters, so the word is empty and the check
            // below reports it.
            const std::string word = rtf.substr(i + 1, end - i - 1);
            EXPECT_FALSE(word.empty()) << "escape at " << i;
            std::size_t digits = end;
            while (digits < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[digits])))
                ++digits;
            const std::string number = rtf.substr(end, digits - end);
            // One blank after a control word belongs to it and isn't shown; a second blank would
            // be text.
            i = digits < rtf.size() && rtf[digits] == ' ' ? digits + 1 : digits;
            if (word == "par") {
                shown.text += '\n';
            } else if (word == "b") {
                // A bare \\b opens bold and \\b0 closes it, so the state before must differ from
                // the one asked for. Opening twice makes both true, closing twice makes both
                // false, and either fails.
                EXPECT_NE(inBold, number.empty()) << "bold at " << digits;
                inBold = number.empty();
                if (inBold)
                    shown.bold.emplace_back();
            } else if (word == "plain") {
                inBold = false;
            }
        } else {
            shown.text += c;
            if (inBold)
                shown.bold.back() += c;
            ++i;
        }
    }
    EXPECT_EQ(depth, 0);
    // Closing a brace doesn't end bold in this reader, so a text has to end it with \\b0 or
    // \\plain.
    EXPECT_FALSE(inBold);
    return shown;
}

TEST(PTypeTextsTest, EachScaleTextNamesItsScaleInBoldThenExplainsBothStyles)
{
    struct Scale {
        const char* name;
        const char* first;
        const char* second;
    };
    const Scale scales[] = {
        {"Extraversion-Introversion", "Extraversion", "Introversion"},
        {"Sensing-iNtuition", "Sensing", "iNtuition"},
        {"Thinking-Feeling", "Thinking", "Feeling"},
        {"Judgment-Perception", "Judgment", "Perception"},
    };
    for (int pair = 0; pair < 4; ++pair) {
        const Scale& scale = scales[pair];
        SCOPED_TRACE(scale.name);
        // Must stop the test on null, because the next line builds a string from the pointer.
        ASSERT_NE(ScaleText(pair), nullptr);
        const std::string rtf = ScaleText(pair);
        EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
        EXPECT_NE(rtf.find("MS Sans Serif;"), std::string::npos);
        EXPECT_NE(rtf.find("\\fs20 "), std::string::npos);   // 10 points

        const Shown shown = Show(rtf);
        // Compares the whole list, so an extra, missing or split bold run fails as well.
        EXPECT_EQ(shown.bold, (std::vector<std::string>{scale.name, scale.first, scale.second}));
        EXPECT_EQ(shown.text.rfind(std::string("The ") + scale.name + " scale measures ", 0), 0u) << shown.text;
        // Three paragraphs, blank lines between, the styles' in pair order.
        const std::size_t firstStyle = shown.text.find(std::string("\n\n") + scale.first + ": ");
        // Two line ends in a row make the blank line, and the colon tells the paragraph's heading
        // from other mentions of the style.
        const std::size_t secondStyle = shown.text.find(std::string("\n\n") + scale.second + ": ");
        EXPECT_NE(firstStyle, std::string::npos);
        EXPECT_NE(secondStyle, std::string::npos);
        EXPECT_LT(firstStyle, secondStyle);
        EXPECT_EQ(shown.text.back(), '\n');
        for (char c : shown.text)
            EXPECT_TRUE(c == '\n' || (c >= ' ' && c < 0x7f));
    }
    EXPECT_EQ(ScaleText(-1), nullptr);
    EXPECT_EQ(ScaleText(4), nullptr);
}

TEST(PTypeTextsTest, XNoteNamesTheTiedPairsInPairOrder)
{
    // Follows both the singular and the plural opening. The note is compared character by
    // character, including its \\r\\n line ends and double blanks.
    const std::string closing =
        ".\r\n\r\nSince at least one of your preferences are not clear, you do not have a definitive "
        "type.  For more information, hit the F1 key.";
    struct Case {
        const char* code;
        const char* opening;
    };
    // One X takes the singular wording, more take the plural. Tied pairs are joined by commas with
    // "or" before the last: IXXX lists three pairs as "a, b or c". The first pair is named
    // Introversion first, unlike the others, which follow style order.
    const Case cases[] = {
        {"XNTJ", "The X in your type indicates that you showed no preference between Introversion and Extraversion"},
        {"ISXP", "The X in your type indicates that you showed no preference between Thinking and Feeling"},
        {"XXTP", "The X's  in your type indicate that you showed no preference between Introversion and Extraversion "
                 "or Sensing and iNtuition"},
        {"IXXX", "The X's  in your type indicate that you showed no preference between Sensing and iNtuition, "
                 "Thinking and Feeling or Judgment and Perception"},
        {"XXXX", "The X's  in your type indicate that you showed no preference between Introversion and "
                 "Extraversion, Sensing and iNtuition, Thinking and Feeling or Judgment and Perception"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(FormatXTypeNote(c.code)), c.opening + closing) << c.code;
}

}   // namespace
