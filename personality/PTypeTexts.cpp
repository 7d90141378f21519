/*
 * Supplies the explanatory wording for the results screen: a ready-made RTF document per scale,
 * and a plain text note built at run time for a type code that contains an X. Both work by pair
 * position 0 to 3, so the two tables must keep the same order as the letters of the type code. The
 * scale texts are constants that the caller must not free, while the note is returned as a string
 * of its own.
 */
#include "personality/PTypeTexts.h"

#include <cstring>

#include "personality/PTypeScoring.h"

namespace {

// Wraps a body in a complete RTF document by joining adjacent string literals at compile time, so
// the body must itself be a literal. The last piece closes the brace that the first one opens.
#define VX_SCALE_RTF(body)                                                                                           \
    R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f4\fswiss\fprq2 MS Sans Serif;}}\deflang1033\pard\plain\f4\fs20 )" body \
    R"(\par })"

// After \b0 the first space ends the control word; the second is the text's.
constexpr const char* kScaleTexts[kPairCount] = {
    VX_SCALE_RTF(
        R"(The \b Extraversion-Introversion\b0  scale measures where you like to focus your attention and where )"
        R"(you get your energy: from the outer world of people and activity, or from your inner world of )"
        R"(thoughts and ideas.\par \par )"
        R"(\b Extraversion\b0 : you are energized by being with people and doing things. You like to talk ideas )"
        R"(over, act quickly and learn by trying.\par \par )"
        R"(\b Introversion\b0 : you are energized by time alone with your own thoughts. You like to think before )"
        R"(you speak, work with focus and learn by reflecting.)"),
    VX_SCALE_RTF(
        R"(The \b Sensing-iNtuition\b0  scale measures how you prefer to take in information: through the )"
        R"(concrete facts that your five senses report, or through the patterns, meanings and possibilities )"
        R"(you see in them.\par \par )"
        R"(\b Sensing\b0 : you trust what is real and can be observed. You notice details, value practical )"
        R"(experience and like to work step by step.\par \par )"
        R"(\b iNtuition\b0 : you trust hunches and the big picture. You notice connections, enjoy new ideas and )"
        R"(like to imagine what could be.)"),
    VX_SCALE_RTF(
        R"(The \b Thinking-Feeling\b0  scale measures how you prefer to make decisions: by stepping back to weigh )"
        R"(the choice with logic, or by stepping in to weigh what matters to the people involved.\par \par )"
        R"(\b Thinking\b0 : you decide by analysis and by fair, consistent principles. You look at causes and )"
        R"(effects and value being objective.\par \par )"
        R"(\b Feeling\b0 : you decide by your values and by care for others. You look at how a choice affects )"
        R"(people and value harmony.)"),
    VX_SCALE_RTF(
        R"(The \b Judgment-Perception\b0  scale measures how you prefer to deal with the world around you: in a )"
        R"(planned and settled way, or in a flexible and open way.\par \par )"
        R"(\b Judgment\b0 : you like to plan ahead, make decisions and finish what you start. You feel best when )"
        R"(matters are settled and organized.\par \par )"
        R"(\b Perception\b0 : you like to stay flexible and keep your options open. You feel best when you can )"
        R"(adapt as new information arrives.)"),
};

#undef VX_SCALE_RTF

// By position in the type code.
constexpr const char* kTiedPairNames[kPairCount] = {
    "Introversion and Extraversion",
    "Sensing and iNtuition",
    "Thinking and Feeling",
    "Judgment and Perception",
};

}   // namespace

// The range test comes before the lookup, so a pair such as -1 or 4 gives null and never indexes
// the table.
const char* ScaleText(int pair) { return pair >= 0 && pair < kPairCount ? kScaleTexts[pair] : nullptr; }

// Collects the positions that hold an X, joins their pair names, then fits them into the sentence.
// For "XNXP" the positions are 0 and 2, and the names become "Introversion and Extraversion or
// Thinking and Feeling".
CString FormatXTypeNote(const char* code)
{
    // One slot per pair is enough, because the loop below looks at no more than kPairCount
    // letters.
    int tied[kPairCount];
    int count = 0;
    // A null code leaves the count at zero, and a short code ends the loop at its terminator, so
    // no letter past the end is read.
    for (int pair = 0; code && pair < kPairCount && code[pair]; ++pair)
        if (code[pair] == 'X')
            tied[count++] = pair;

    CString names;
    for (int i = 0; i < count; ++i) {
        // The separator goes before every name but the first. With three ties, i = 1 adds a comma
        // and i = 2, the last, adds "or".
        if (i > 0)
            names += i == count - 1 ? " or " : ", ";
        names += kTiedPairNames[tied[i]];
    }

    CString note;
    // The first %s takes the singular or plural opening, the second the joined names; the argument
    // order must follow the format.
    note.Format("%s that you showed no preference between %s.\r\n\r\nSince at least one of your preferences are not "
                "clear, you do not have a definitive type.  For more information, hit the F1 key.",
                count == 1 ? "The X in your type indicates" : "The X's  in your type indicate",
                static_cast<const char*>(names));
    return note;
}
