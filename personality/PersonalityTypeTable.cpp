/*
 * Builds the table of the sixteen personality types at compile time and finds a row by its code.
 * Each row names the roles its styles play, and the Type helper picks the shared texts from those
 * roles, so a wording is written once however many types use it. Style values serve as array
 * indexes into the text tables, which ties their column order to the PreferenceStyle enumeration.
 * Rows hold pointers to string literals, so nothing here is allocated or freed.
 */
#include "personality/PersonalityTypeTable.h"

#include <cstring>

namespace {

// What the dominant style focuses on, for introverted types (inward) and
// for extraverted ones (turned towards other people and the world around
// them). They complete "your focus on ...", so each is a noun phrase that
// ends the sentence; the headings that follow speak of "these
// conclusions" (T, F), "this information" (S) and "these concepts" (N).
constexpr const char* kDominantTexts[2][kStyleCount] = {
    {
        // introverted S, N, T, F (E, I, J, P have no use here)
        nullptr,
        nullptr,
        "focus on gathering exact, practical information and comparing it with what you already know from "
        "experience, so that you notice the details and facts that others miss.",
        "focus on developing ideas and insights about what lies beneath the surface, forming a clear inner "
        "picture of what the future could hold and of how to get there.",
        "focus on reaching conclusions through careful logic, working out for yourself how things fit together "
        "and why, so that your decisions rest on principles that make sense.",
        "focus on making decisions that agree with your own deeply held values, weighing what matters to you and "
        "to the people you care about before you settle on what is right.",
        nullptr,
        nullptr,
    },
    {
        // extraverted S, N, T, F
        nullptr,
        nullptr,
        "focus on taking in everything that is happening around you right now: the sights, sounds, people and "
        "practical facts of the moment, which you notice quickly and enjoy fully.",
        "focus on developing new ideas and possibilities from the world around you, seeing connections between "
        "people, projects and concepts and imagining what each could become.",
        "focus on making logical, objective decisions that put things in order, setting clear goals and standards "
        "for the work around you and seeing that the job gets done well.",
        "focus on making decisions that keep people working well together, weighing how each choice will affect "
        "others and looking for the answer that meets everyone's needs.",
        nullptr,
        nullptr,
    },
};

// How the dominant style is exercised, by attitude (introverted first).
constexpr const char* kAttitudeTexts[2][kStyleCount] = {
    {
        nullptr,
        nullptr,
        "by careful, private study of the facts and by recalling what you have learned before.",
        "by quiet thought and reflection, letting your ideas take shape in your own mind.",
        "by thinking problems through on your own until the reasoning is clear and complete.",
        "by quiet reflection to help you understand your feelings.",
        nullptr,
        nullptr,
    },
    {
        nullptr,
        nullptr,
        "by direct, hands-on experience, trying things out and watching what happens.",
        "by brainstorming with others and exploring many options, often several at once.",
        "by discussing the facts openly with others and putting your conclusions into action.",
        "by talking things over with others to find out how they feel and to reach agreement together.",
        nullptr,
        nullptr,
    },
};

// What the auxiliary style adds to the dominant one: a perceiving
// auxiliary (S, N) gives the judging dominant style more to consider, a
// judging auxiliary (T, F) brings the perceiving dominant style to a
// decision.
struct AuxiliaryText {
    // The dominant and auxiliary styles together form the key of a row; the order matters, since F
    // with S and S with F have different texts.
    PreferenceStyle dominant;
    PreferenceStyle auxiliary;
    // Completes the sentence begun by AuxiliaryHeading for the same dominant style, so it starts
    // with a verb in lower case.
    const char* text;
};
// Holds the eight combinations the type table uses. Each pairs one of S and N with one of T and F,
// so a pair such as S with N has no row.
constexpr AuxiliaryText kAuxiliaryTexts[] = {
    {STYLE_F, STYLE_S,
     "consider the practical facts and details of the situation, paying attention to what has actually happened "
     "and to what will really work in everyday life."},
    {STYLE_F, STYLE_N,
     "consider the possibilities and meanings behind the situation, looking at the bigger picture and at how "
     "people and things could grow and change."},
    {STYLE_T, STYLE_S,
     "consider the concrete facts and details that you can observe and measure, checking them against your "
     "experience of what works in practice."},
    {STYLE_T, STYLE_N,
     "consider the patterns, theories and future possibilities behind the facts, looking for new ways to see a "
     "problem and new ways to solve it."},
    {STYLE_S, STYLE_F,
     "come to conclusions by weighing what matters to you and to others, choosing the course that is kind, "
     "helpful and in keeping with your values."},
    {STYLE_S, STYLE_T,
     "come to conclusions by analyzing the facts logically and objectively, choosing the course that is most "
     "sensible, efficient and fair to everyone involved."},
    {STYLE_N, STYLE_F,
     "come to conclusions by asking how your ideas will affect people, choosing the ones that fit your values "
     "and that help others grow."},
    {STYLE_N, STYLE_T,
     "come to conclusions by testing your ideas with logic and analysis, keeping the ones that hold up and "
     "turning them into workable plans."},
};

// Completes "you have a:" for the types whose code ends in J, hence the noun phrase at the start.
constexpr const char kJudgingLifestyle[] =
    "tendency to be goal-oriented, organized, and deliberate; to like planning, structure, and following-through; "
    "and to be potentially set in your ways.";
// The counterpart for the types whose code ends in P.
constexpr const char kPerceivingLifestyle[] =
    "tendency to be fun-oriented, flexible, adaptable, and casual; to like spontaneity and keeping your options "
    "open; and to be prone to procrastination.";

// Row 1 serves the extraverted attitude and row 0 any other value. Only S, N, T and F have a text;
// another style as dominant gives null.
constexpr const char* DominantText(PreferenceStyle dominant, PreferenceStyle attitude)
{
    return kDominantTexts[attitude == STYLE_E ? 1 : 0][dominant];
}

// Uses the same row and column scheme as DominantText, but takes its two arguments in the opposite
// order. Both have the same type, so the compiler would not notice a swap.
constexpr const char* AttitudeText(PreferenceStyle attitude, PreferenceStyle dominant)
{
    return kAttitudeTexts[attitude == STYLE_E ? 1 : 0][dominant];
}

// The heading must agree with the noun that the dominant text leads up to: information for S,
// concepts for N. T and F share the default, which speaks of conclusions.
constexpr const char* AttitudeHeading(PreferenceStyle dominant)
{
    switch (dominant) {
    case STYLE_S: return "Your preferred way to take in this information is:";
    case STYLE_N: return "Your preferred way to develop these concepts is:";
    default: return "Your preferred way to come to these conclusions and reach resolution is:";
    }
}

// For a dominant S or N the auxiliary style comes in afterwards, to decide; for T or F it comes in
// before the decision, to inform it. That is why the headings change from "After" to "Before".
constexpr const char* AuxiliaryHeading(PreferenceStyle dominant)
{
    switch (dominant) {
    case STYLE_S: return "After collecting this information, you:";
    case STYLE_N: return "After developing these concepts, you:";
    default: return "Before making these decisions and judgments, you:";
    }
}

// A linear search over the eight rows, which costs nothing at run time for the table below because
// it is evaluated during compilation. A combination without a row yields null rather than a
// compile error, so a new type needs a matching row here.
constexpr const char* AuxiliaryTextOf(PreferenceStyle dominant, PreferenceStyle auxiliary)
{
    for (const AuxiliaryText& row : kAuxiliaryTexts)
        if (row.dominant == dominant && row.auxiliary == auxiliary)
            return row.text;
    return nullptr;
}

constexpr PersonalityTypeEntry Type(const char* code, const char* fullName, PreferenceStyle dominant,
                                    PreferenceStyle auxiliary, PreferenceStyle attitude, PreferenceStyle lifestyle)
{
    // The values are matched to the members of PersonalityTypeEntry by position, so a change to
    // the order there must be repeated here. The null is the cell panel, which is set only while a
    // screen shows the type.
    return {code,
            nullptr,
            fullName,
            dominant,
            auxiliary,
            attitude,
            lifestyle,
            DominantText(dominant, attitude),
            AttitudeHeading(dominant),
            AttitudeText(attitude, dominant),
            AuxiliaryHeading(dominant),
            AuxiliaryTextOf(dominant, auxiliary),
            lifestyle == STYLE_J ? kJudgingLifestyle : kPerceivingLifestyle};
}

}   // namespace

// Constant-initialised: the screens may read it from any static object.
constinit PersonalityTypeEntry g_PersonalityTypeTable[kPersonalityTypeCount] = {
    Type("ISFP", "Introverted Sensing Feeling Perception", STYLE_F, STYLE_S, STYLE_I, STYLE_P),
    Type("ISFJ", "Introverted Sensing Feeling Judgment", STYLE_S, STYLE_F, STYLE_I, STYLE_J),
    Type("ISTP", "Introverted Sensing Thinking Perception", STYLE_T, STYLE_S, STYLE_I, STYLE_P),
    Type("ISTJ", "Introverted Sensing Thinking Judgment", STYLE_S, STYLE_T, STYLE_I, STYLE_J),
    Type("INFP", "Introverted iNtuition Feeling Perception", STYLE_F, STYLE_N, STYLE_I, STYLE_P),
    Type("INFJ", "Introverted iNtuition Feeling Judgment", STYLE_N, STYLE_F, STYLE_I, STYLE_J),
    Type("INTP", "Introverted iNtuition Thinking Perception", STYLE_T, STYLE_N, STYLE_I, STYLE_P),
    Type("INTJ", "Introverted iNtuition Thinking Judgment", STYLE_N, STYLE_T, STYLE_I, STYLE_J),
    Type("ESFP", "Extraverted Sensing Feeling Perception", STYLE_S, STYLE_F, STYLE_E, STYLE_P),
    Type("ESFJ", "Extraverted Sensing Feeling Judgment", STYLE_F, STYLE_S, STYLE_E, STYLE_J),
    Type("ESTP", "Extraverted Sensing Thinking Perception", STYLE_S, STYLE_T, STYLE_E, STYLE_P),
    Type("ESTJ", "Extraverted Sensing Thinking Judgment", STYLE_T, STYLE_S, STYLE_E, STYLE_J),
    Type("ENFP", "Extraverted iNtuition Feeling Perception", STYLE_N, STYLE_F, STYLE_E, STYLE_P),
    Type("ENFJ", "Extraverted iNtuition Feeling Judgment", STYLE_F, STYLE_N, STYLE_E, STYLE_J),
    Type("ENTP", "Extraverted iNtuition Thinking Perception", STYLE_N, STYLE_T, STYLE_E, STYLE_P),
    Type("ENTJ", "Extraverted iNtuition Thinking Judgment", STYLE_T, STYLE_N, STYLE_E, STYLE_J),
};

// Returns an index rather than a pointer, so that callers can keep the row number and test for -1.
// An empty string matches no row and also gives -1.
int FindPersonalityType(const char* code)
{
    if (!code)
        return -1;
    // The comparison covers the whole string, so "ISF", "isfp" and "ISFPX" all fail to match
    // "ISFP". With sixteen rows a plain scan is enough.
    for (int row = 0; row < kPersonalityTypeCount; ++row)
        if (std::strcmp(g_PersonalityTypeTable[row].code, code) == 0)
            return row;
    return -1;
}
