/*
 * Takes CSearchText through its two stages: Parse turns search text into a table of terms or
 * reports a syntax error in a message box, and Match tests one career's texts against the table
 * that the latest Parse left. Match therefore needs a Parse on the same object first, and the
 * tests check the score it leaves as well as its result. Each fixture has its own CSearchText and
 * message log, while ParseSearchText and GetSearchTerms work on one shared table. The counting
 * operator new is global, so its test compares two readings taken around a single Match.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "brainstormer/SearchText.h"
#include "tests/support/MessageLog.h"

// Counts the allocations made through operator new, so that a test can
// show that matching a career allocates nothing. The replacement serves the
// whole test program and behaves like the library's own. g++ sees free()
// behind the inlined replacement delete and mistakes it for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
// Grows with allocations from anywhere in the program, so just the difference between two readings
// means something.
long g_allocations = 0;
}

// The library's array form of new calls this one by default, so arrays and the buffers of standard
// containers are counted too.
void* operator new(std::size_t size)
{
    ++g_allocations;
    // malloc(0) may return null, which would be taken for a failure here, while operator new must
    // return a usable pointer for size 0. Hence at least one byte is asked for.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free. The sized form is replaced as well because the compiler may call either.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The part before the bar is the caption of the box. "Career Brainstormer" is what the tests get
// while no frame name provider is set.
const char kUnterminated[] = "Career Brainstormer|Syntax error in search text: quoted string is not terminated.";
const char kNotSeparated[] = "Career Brainstormer|Syntax error in search text: strings must be separated by spaces.";

// The message log with the type and help id of every box.
class FrameMessageLog : public MessageLog {
public:
    // Adds one entry to each list and leaves the text to the base class, so types[i] and
    // helpIds[i] belong to texts[i]. A test that empties one list must empty all three.
    int DoMessageBox(const char* text, UINT type, UINT helpId) override
    {
        types.push_back(type);
        helpIds.push_back(helpId);
        return MessageLog::DoMessageBox(text, type, helpId);
    }
    std::vector<UINT> types;
    std::vector<UINT> helpIds;
};

// What a stored term should look like: the text in lower case, without its sign, quotes and outer
// stars, which live on in the kind and the two flags.
struct ExpectedTerm {
    std::string text;
    int kind;
    bool leading;
    bool trailing;
};

// "t1 t2 ... tn"
std::string NumberedTerms(int n)
{
    // Each term is followed by a space, the last one included, so text appended by a test starts a
    // new term: NumberedTerms(2) + "x" is "t1 t2 x".
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += "t" + std::to_string(i) + " ";
    return text;
}

class SearchTextParseTest : public ::testing::Test {
protected:
    // Removes any provider that is still set, since the expected messages carry the default
    // caption.
    void SetUp() override { SetActiveFrameNameProvider({}); }

    void ExpectTerms(const std::vector<ExpectedTerm>& want)
    {
        // A wrong count leaves this helper at once, so want[i] below can't run past its end. The
        // calling test itself goes on.
        ASSERT_EQ(search.GetCount(), static_cast<int>(want.size()));
        for (int i = 0; i < search.GetCount(); ++i) {
            SCOPED_TRACE("term " + std::to_string(i));
            const SearchTerm& term = search.GetTerm(i);
            EXPECT_EQ(std::string(term.text), want[i].text);
            // The length is stored beside the text and has to agree with it, also after stars have
            // been removed or a long term has been cut.
            EXPECT_EQ(term.length, static_cast<int>(want[i].text.size()));
            EXPECT_EQ(term.kind, want[i].kind);
            EXPECT_EQ(term.leadingWildcard, want[i].leading);
            EXPECT_EQ(term.trailingWildcard, want[i].trailing);
        }
    }

    // The syntax errors shown so far, each as a frame message with OK.
    std::vector<std::string> Errors()
    {
        // Tests that ask for the messages thereby check the type and help id of each box as well.
        for (size_t i = 0; i < log.texts.size(); ++i) {
            EXPECT_EQ(log.types[i], MB_OK);
            EXPECT_EQ(log.helpIds[i], HELP_ID_FRAME_MESSAGE);
        }
        return log.texts;
    }

    FrameMessageLog log;
    CSearchText search;
};

// A term loses its sign first, then its quotes, then one star at each end. So "+*ware*" becomes a
// required "ware" with both wildcards, "***" keeps its middle star as text, and in "+-x" the minus
// stays because one sign has already been taken.
TEST_F(SearchTextParseTest, TermsAreSplitAtSpacesAndStoredWithKindAndWildcards)
{
    // Strings with a byte such as \xC9 are split in two where a letter from A to F follows, since
    // the compiler would otherwise read that letter as part of the hex number.
    const struct {
        const char* text;
        std::vector<ExpectedTerm> terms;
    } cases[] = {
        {"", {}},
        {"    ", {}},
        {"art", {{"art", TERM_PLAIN, false, false}}},
        {"  Art   HISTORY  ", {{"art", TERM_PLAIN, false, false}, {"history", TERM_PLAIN, false, false}}},
        {"art*", {{"art", TERM_PLAIN, false, true}}},
        {"*ist", {{"ist", TERM_PLAIN, true, false}}},
        {"*ART*", {{"art", TERM_PLAIN, true, true}}},
        {"a*b", {{"a*b", TERM_PLAIN, false, false}}},
        {"**", {{"", TERM_PLAIN, true, true}}},
        {"*", {{"", TERM_PLAIN, true, false}}},   // one star is the leading wildcard only
        {"***", {{"*", TERM_PLAIN, true, true}}},
        {"**x", {{"*x", TERM_PLAIN, true, false}}},
        {"-sales", {{"sales", TERM_EXCLUDED, false, false}}},
        {"+sales -retail", {{"sales", TERM_REQUIRED, false, false}, {"retail", TERM_EXCLUDED, false, false}}},
        {"+*ware*", {{"ware", TERM_REQUIRED, true, true}}},
        {"+-x", {{"-x", TERM_REQUIRED, false, false}}},   // only the first sign counts
        {"a-b x+", {{"a-b", TERM_PLAIN, false, false}, {"x+", TERM_PLAIN, false, false}}},
        // Quotes.
        {"\"Social Work\"", {{"social work", TERM_PLAIN, false, false}}},
        {"+\"social work\" -\"night shift\"",
         {{"social work", TERM_REQUIRED, false, false}, {"night shift", TERM_EXCLUDED, false, false}}},
        {"\"*art *\"", {{"art ", TERM_PLAIN, true, true}}},
        {"\"\"", {{"", TERM_PLAIN, false, false}}},
        {"\"a\"  b", {{"a", TERM_PLAIN, false, false}, {"b", TERM_PLAIN, false, false}}},
        {"a\"b", {{"a\"b", TERM_PLAIN, false, false}}},   // a quote inside a plain term is a character
        {"a\tb", {{"a\tb", TERM_PLAIN, false, false}}},   // only the space separates
        // A sign on its own is a plain term of that character.
        {"+", {{"+", TERM_PLAIN, false, false}}},
        {"- x", {{"-", TERM_PLAIN, false, false}, {"x", TERM_PLAIN, false, false}}},
        {"x + -", {{"x", TERM_PLAIN, false, false}, {"+", TERM_PLAIN, false, false}, {"-", TERM_PLAIN, false, false}}},
        // Lower-casing touches A to Z only.
        {"\xC9"
         "COLE Caf\xC9",
         {{"\xC9"
           "cole",
           TERM_PLAIN, false, false},
          {"caf\xC9", TERM_PLAIN, false, false}}},
        {"B2B", {{"b2b", TERM_PLAIN, false, false}}},
    };
    // The same object parses all the cases, so each Parse must replace the terms of the one before
    // it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(search.Parse(c.text), static_cast<int>(c.terms.size()));
        EXPECT_FALSE(search.HasSyntaxError());
        ExpectTerms(c.terms);
    }
    EXPECT_TRUE(Errors().empty());
    // A null text is parsed like an empty one.
    EXPECT_EQ(search.Parse(nullptr), 0);
}

// A quote has to be closed, and what follows the closing quote must be a space or the end of the
// text. Breaking either rule gives -1, one message box and an empty table.
TEST_F(SearchTextParseTest, QuoteErrorsAreReportedOnceAndFailTheParse)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"\"social work", kUnterminated},      {"art \"social", kUnterminated},
        {"+\"social", kUnterminated},          {"\"", kUnterminated},
        {"\"social work\"ers", kNotSeparated}, {"-\"a\"b", kNotSeparated},
        {"\"a\"\"b\"", kNotSeparated},         {"\"a\"b \"c", kNotSeparated},   // the parse stops at the first error
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // All three lists are emptied together because Errors() pairs them by index.
        log.texts.clear();
        log.types.clear();
        log.helpIds.clear();
        EXPECT_EQ(search.Parse(c.text), -1);
        EXPECT_TRUE(search.HasSyntaxError());
        // Terms read before the error are dropped too, as with the "art" in front of the open
        // quote.
        EXPECT_EQ(search.GetCount(), 0);
        // Comparing the whole list also proves that there was no second box, for example for the
        // open quote at the end of the last case.
        EXPECT_EQ(Errors(), std::vector<std::string>{c.message});
    }
    // A later good parse clears the error.
    EXPECT_EQ(search.Parse("art"), 1);
    EXPECT_FALSE(search.HasSyntaxError());
}

TEST_F(SearchTextParseTest, ErrorIsCaptionedWithTheActiveFrame)
{
    SetActiveFrameNameProvider([] { return CString("Personality Type"); });
    EXPECT_EQ(search.Parse("\"x"), -1);
    // The provider is global, so it is removed again as soon as the parse is done.
    SetActiveFrameNameProvider({});
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "Personality Type|Syntax error in search text: quoted string is not terminated."});
}

// The table holds 40 terms. A 41st ends the parse with the result 40 and no message, but if it is
// quoted, its closing quote is looked for before the table is found to be full, so an open quote
// still fails the parse.
TEST_F(SearchTextParseTest, AFullTableEndsTheParseButAnUnterminatedQuoteIsFoundFirst)
{
    const std::string forty = NumberedTerms(40);
    // With 39 terms the appended one still fits as the 40th, so the parse goes on and the rules
    // for what follows a closing quote apply again.
    const std::string thirtyNine = NumberedTerms(39);
    const struct {
        std::string text;
        int result;
        const char* message;
    } cases[] = {
        {NumberedTerms(41), 40, nullptr},
        {NumberedTerms(60), 40, nullptr},
        {forty + "\"abc", -1, kUnterminated},   // the 41st term's quote is checked before storing
        {forty + "-\"abc", -1, kUnterminated},
        {forty + "\"abc\"x", 40, nullptr},   // storing ends the parse before the space check
        {forty + "x \"abc", 40, nullptr},    // the 41st term ends it; the quote is never reached
        {forty + "+ \"abc", 40, nullptr},    // so does a lone sign
        {thirtyNine + "\"abc", -1, kUnterminated},
        {thirtyNine + "\"abc\"x", -1, kNotSeparated},   // the 40th term is stored, then checked
        {thirtyNine + "\"abc\" \"x", -1, kUnterminated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log.texts.clear();
        log.types.clear();
        log.helpIds.clear();
        EXPECT_EQ(search.Parse(c.text.c_str()), c.result);
        // A null message stands for a case that must show no box at all.
        EXPECT_EQ(Errors(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        // The first and last entries show that the first 40 terms are kept and that surplus ones
        // overwrite nothing.
        if (c.result == 40) {
            EXPECT_STREQ(search.GetTerm(0).text, "t1");
            EXPECT_STREQ(search.GetTerm(39).text, "t40");
        }
    }
}

// A term keeps at most 80 characters. Sign, quotes and stars are taken off before the cut: in a
// star, 100 letters and a star, the last star still sets the trailing wildcard, and 80 letters
// between a plus and a star fit in full.
TEST_F(SearchTextParseTest, TermsLongerThanTheTableHoldsAreCut)
{
    const std::string a100(100, 'A');
    const std::string a80(80, 'a');
    const struct {
        std::string text;
        ExpectedTerm term;
    } cases[] = {
        {a100, {a80, TERM_PLAIN, false, false}},
        {"*" + a100 + "*", {a80, TERM_PLAIN, true, true}},
        {"-" + std::string(85, 'c'), {std::string(80, 'c'), TERM_EXCLUDED, false, false}},
        {"\"" + std::string(90, 'b') + "\"", {std::string(80, 'b'), TERM_PLAIN, false, false}},
        {std::string(80, 'd'), {std::string(80, 'd'), TERM_PLAIN, false, false}},
        {"+" + std::string(80, 'e') + "*", {std::string(80, 'e'), TERM_REQUIRED, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The added word shows that the cut-off rest is skipped: the last 20 of 100 letters must
        // not turn into a term of their own, so the count is 2.
        EXPECT_EQ(search.Parse((c.text + " tail").c_str()), 2);
        ExpectTerms({c.term, {"tail", TERM_PLAIN, false, false}});
    }
}

// ParseSearchText fills the table that GetSearchTerms returns, and each call replaces the terms
// and the error state of the call before.
TEST_F(SearchTextParseTest, SharedTableHoldsTheLatestParse)
{
    EXPECT_EQ(ParseSearchText("nurse +hospital"), 2);
    EXPECT_EQ(GetSearchTerms().GetCount(), 2);
    EXPECT_EQ(GetSearchTerms().GetTerm(1).kind, TERM_REQUIRED);
    EXPECT_STREQ(GetSearchTerms().GetTerm(1).text, "hospital");

    EXPECT_EQ(ParseSearchText("\"nurse"), -1);
    EXPECT_TRUE(GetSearchTerms().HasSyntaxError());
    EXPECT_EQ(Errors(), std::vector<std::string>{kUnterminated});

    // Besides clearing the error, this leaves the shared table without terms for whatever runs
    // next.
    EXPECT_EQ(ParseSearchText(""), 0);
    EXPECT_FALSE(GetSearchTerms().HasSyntaxError());
}

// ---- Matching ----

enum : unsigned {
    // Bits that can be combined to choose the texts to search: DESCRIPTION | TITLE is 3, and ALL
    // is 7. Check turns them into the three separate arguments of Match.
    TITLE = 1,
    DESCRIPTION = 2,
    CROSSWALKS = 4,
    ALL = TITLE | DESCRIPTION | CROSSWALKS,
};

// One search on one career. A null pointer stands for a text the career does not have.
struct MatchCase {
    const char* text;
    const char* title;
    const char* description;
    const char* crosswalk1;
    const char* crosswalk2;
    unsigned searched;
    bool passes;
};

class SearchTextMatchTest : public ::testing::Test {
protected:
    void SetUp() override { SetActiveFrameNameProvider({}); }

    // Parses each case and matches it once. A career that passes must keep the score it came with,
    // and one that fails must have it replaced by -999.
    void Check(const MatchCase* cases, size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            const MatchCase& c = cases[i];
            // Null texts are swapped for "(null)" because adding a null pointer to a std::string
            // is undefined.
            SCOPED_TRACE(std::string("\"") + c.text + "\" on title '" + (c.title ? c.title : "(null)") +
                         "', description '" + (c.description ? c.description : "(null)") + "', crosswalks '" +
                         (c.crosswalk1 ? c.crosswalk1 : "(null)") + "' / '" + (c.crosswalk2 ? c.crosswalk2 : "(null)") +
                         "', texts " + std::to_string(c.searched));
            // A case has to yield at least one term: with none, Match passes every career and the
            // case would prove nothing.
            ASSERT_GE(search.Parse(c.text), 1);
            float score = 12.5f;
            const BOOL passed =
                search.Match(c.title, c.description, c.crosswalk1, c.crosswalk2, (c.searched & TITLE) != 0,
                             (c.searched & DESCRIPTION) != 0, (c.searched & CROSSWALKS) != 0, &score);
            EXPECT_EQ(passed != FALSE, c.passes);
            EXPECT_EQ(score, c.passes ? 12.5f : -999.0f);
        }
        // None of the cases may have caused a message box, whether in parsing or in matching.
        EXPECT_TRUE(log.texts.empty());
    }

    MessageLog log;
    CSearchText search;
};

// The term is first found as a run of characters, then the word around it is measured. "art" is
// found in "Artist", but the word goes on after it, which takes a trailing star; in "start" the
// word begins before it, which takes a leading star. In "pop-art." the hyphen and the full stop
// end the word on both sides.
TEST_F(SearchTextMatchTest, TermsMatchWholeWordsUnlessWildcardsSayOtherwise)
{
    // In "social workers" the phrase is found, and the word standing there, "social", is as long
    // as the phrase's first word, so the letters after "work" do not matter. In "socialsocial
    // work" the phrase begins in the middle of a word and fails.
    const MatchCase cases[] = {
        {"art", nullptr, "Artist and painter", nullptr, nullptr, ALL, false},
        {"art*", nullptr, "Artist and painter", nullptr, nullptr, ALL, true},
        {"*ist", nullptr, "artist", nullptr, nullptr, ALL, true},
        {"*ist", nullptr, "artistry", nullptr, nullptr, ALL, false},
        {"*art", nullptr, "start", nullptr, nullptr, ALL, true},
        {"*art*", nullptr, "startup", nullptr, nullptr, ALL, true},
        {"art*", nullptr, "start", nullptr, nullptr, ALL, false},
        {"art", nullptr, "Teaches ART history", nullptr, nullptr, ALL, true},
        {"ART", nullptr, "pop-art.", nullptr, nullptr, ALL, true},
        {"art", nullptr, "art", nullptr, nullptr, ALL, true},
        // Digits belong to words; other bytes do not.
        {"art", nullptr, "art3", nullptr, nullptr, ALL, false},
        {"art", nullptr, "3art", nullptr, nullptr, ALL, false},
        {"*art", nullptr, "3art", nullptr, nullptr, ALL, true},
        {"art*", nullptr, "art3", nullptr, nullptr, ALL, true},
        {"b2b", nullptr, "B2B sales", nullptr, nullptr, ALL, true},
        {"b2", nullptr, "b2b sales", nullptr, nullptr, ALL, false},
        {"art", nullptr,
         "\xE9"
         "art_",
         nullptr, nullptr, ALL, true},
        // Only A to Z compare regardless of case.
        {"\xC9"
         "COLE",
         nullptr,
         "\xE9"
         "cole",
         nullptr, nullptr, ALL, false},
        {"\xE9"
         "cole",
         nullptr,
         "\xE9"
         "COLE",
         nullptr, nullptr, ALL, true},
        // A star at the occurrence is stepped over before the word is measured.
        {"**x", nullptr, "grade *x", nullptr, nullptr, ALL, true},
        {"**x", nullptr, "grade *xy", nullptr, nullptr, ALL, false},
        // A phrase is found as a whole, and its first word is what the
        // word in the text is measured against.
        {"\"social work\"", nullptr, "does Social Work daily", nullptr, nullptr, ALL, true},
        {"\"social work\"", nullptr, "social and work", nullptr, nullptr, ALL, false},
        {"\"social work\"", nullptr, "social workers", nullptr, nullptr, ALL, true},
        {"\"social work\"", nullptr, "socialsocial work", nullptr, nullptr, ALL, false},
        // Lone signs are characters to find.
        {"-", nullptr, "2 - 3", nullptr, nullptr, ALL, true},
        {"-", nullptr, "pre-med", nullptr, nullptr, ALL, false},
        {"+ x", nullptr, "c + d", nullptr, nullptr, ALL, true},
    };
    Check(cases, std::size(cases));
}

// Each round moves the term one position on, so in the first text it starts at offsets 1 to 48.
// This covers the places where a scan by blocks passes from one block to the next.
TEST_F(SearchTextMatchTest, TermsAreFoundWhereverTheyStandInLongTexts)
{
    // Texts long enough to be scanned many positions at a time, the term at
    // every offset and near the end; the leftmost occurrence alone counts.
    ASSERT_EQ(search.Parse("engineer"), 1);
    for (std::size_t pos = 0; pos < 48; ++pos) {
        SCOPED_TRACE(pos);
        float score = 0;
        const std::string filler(pos, 'x');
        const std::string plain = filler + " Engineer " + std::string(40, 'y');
        EXPECT_TRUE(search.Match(nullptr, plain.c_str(), nullptr, nullptr, false, true, false, &score));
        // The term ends right at the terminator, where fewer characters are left than a block may
        // hold.
        const std::string atEnd = std::string(pos + 20, 'z') + " engineeR";
        EXPECT_TRUE(search.Match(nullptr, atEnd.c_str(), nullptr, nullptr, false, true, false, &score));
        // "engineers" holds the leftmost occurrence and fails as a longer word. The whole word
        // after it is not tried.
        const std::string longerFirst = filler + " engineers, then engineer " + std::string(30, 'y');
        EXPECT_FALSE(search.Match(nullptr, longerFirst.c_str(), nullptr, nullptr, false, true, false, &score));
        // "enginee" lacks the last letter, so it is no occurrence at all and the search must go on
        // to the real one.
        const std::string partial = filler + " enginee engineer";   // a near miss before the word
        EXPECT_TRUE(search.Match(nullptr, partial.c_str(), nullptr, nullptr, false, true, false, &score));
    }
}

// Each text gets one chance per term. In "Must start early; art skills help" the first "art" is
// inside "start", so this text fails although the whole word comes later. The term can still match
// in another chosen text.
TEST_F(SearchTextMatchTest, OnlyTheFirstOccurrenceInEachTextIsTested)
{
    // The two crosswalks count as one text here: "Start" contains the term and uses up the chance,
    // so the second is not looked at, while "Music" does not contain it and the second is
    // searched.
    const MatchCase cases[] = {
        {"art", nullptr, "Must start early; art skills help", nullptr, nullptr, ALL, false},
        {"art", "Art Director", "Must start early; art skills help", nullptr, nullptr, DESCRIPTION, false},
        // The description's failed occurrence leaves the title to be searched.
        {"art", "Art Director", "Must start early; art skills help", nullptr, nullptr, DESCRIPTION | TITLE, true},
        {"art", "Starter, art", "Art teacher", nullptr, nullptr, DESCRIPTION | TITLE, true},
        {"art", "Starter, art", "Art teacher", nullptr, nullptr, TITLE, false},
        {"art", "Art Director", nullptr, nullptr, nullptr, TITLE, true},
        {"art", "Art Director", nullptr, "Art", "Art", DESCRIPTION | CROSSWALKS, true},
        {"art", "start", "start", "Fine Art", nullptr, ALL, true},
        // The second crosswalk is searched only when the first lacks the term.
        {"art", nullptr, nullptr, "Start", "Art", CROSSWALKS, false},
        {"art", nullptr, nullptr, "Music", "Art", CROSSWALKS, true},
        {"art", nullptr, nullptr, nullptr, "Art", CROSSWALKS, true},
        {"art", nullptr, nullptr, "Art", nullptr, CROSSWALKS, true},
        {"art", nullptr, nullptr, "Art", "Art", TITLE | DESCRIPTION, false},
        {"art", nullptr, "start", "Start", "Art", ALL, false},
    };
    Check(cases, std::size(cases));
}

// A career passes if a plain or required term is found, no required term is missing and no
// excluded term is found. Plain terms are alternatives: "teacher nurse" passes on "nurse" alone.
TEST_F(SearchTextMatchTest, ExcludedAndRequiredTermsDecideAloneAndTogether)
{
    // Texts that are not chosen don't count for exclusion either: "Retail Clerk" as a title
    // rejects the career under ALL, but not when just the description is searched.
    const MatchCase cases[] = {
        // An excluded term alone removes every career: none matches.
        {"-sales", nullptr, "sales clerk", nullptr, nullptr, ALL, false},
        {"-sales", nullptr, "librarian", nullptr, nullptr, ALL, false},
        {"+sales -retail", nullptr, "sales engineer", nullptr, nullptr, ALL, true},
        {"+sales -retail", nullptr, "retail sales", nullptr, nullptr, ALL, false},
        {"+sales -retail", nullptr, "retail", nullptr, nullptr, ALL, false},
        {"+sales -retail", nullptr, "librarian", nullptr, nullptr, ALL, false},
        {"+sales -retail", "Retail Clerk", "sales", nullptr, nullptr, ALL, false},
        {"+sales -retail", "Retail Clerk", "sales", nullptr, nullptr, DESCRIPTION, true},
        // Excluded and required terms count after a plain term has matched.
        {"nurse -night", nullptr, "nurse, night shifts", nullptr, nullptr, ALL, false},
        {"nurse +hospital", nullptr, "nurse in a clinic", nullptr, nullptr, ALL, false},
        // A found required term is a match of its own.
        {"teacher +school", nullptr, "school nurse", nullptr, nullptr, ALL, true},
        {"teacher nurse", nullptr, "school nurse", nullptr, nullptr, ALL, true},
        {"teacher nurse", nullptr, "school librarian", nullptr, nullptr, ALL, false},
        {"-\"night shift\" nurse", nullptr, "nurse", nullptr, nullptr, ALL, true},
        {"-\"night shift\" nurse", nullptr, "nurse on night shift", nullptr, nullptr, ALL, false},
    };
    Check(cases, std::size(cases));
}

// A term left empty once its stars or quotes are gone counts as found, even if the career has no
// texts. As an excluded term it therefore rejects each career, and as a required term it lets "+**
// art" pass on "start", where "art" itself fails.
TEST_F(SearchTextMatchTest, TermsWithoutCharactersMatchEveryCareer)
{
    const MatchCase cases[] = {
        {"**", nullptr, nullptr, nullptr, nullptr, ALL, true},
        {"**", nullptr, "anything", nullptr, nullptr, DESCRIPTION, true},
        {"**", nullptr, nullptr, nullptr, nullptr, CROSSWALKS, true},
        {"*", nullptr, "Artist", nullptr, nullptr, DESCRIPTION, true},
        {"*", "Artist", nullptr, nullptr, nullptr, TITLE, true},
        {"\"\"", nullptr, "Artist", nullptr, nullptr, ALL, true},
        {"-**", nullptr, "Artist", nullptr, nullptr, ALL, false},
        {"+** art", nullptr, "start", nullptr, nullptr, ALL, true},
        {"+* -art", nullptr, "art", nullptr, nullptr, ALL, false},
    };
    Check(cases, std::size(cases));
}

// With all three texts switched off Match returns TRUE without regard to the terms or the failed
// parse, and leaves the score alone. Both searches used here would reject this career if a text
// were chosen.
TEST_F(SearchTextMatchTest, WithoutChosenTextsEveryCareerPassesEvenAfterASyntaxError)
{
    float score = 12.5f;
    ASSERT_EQ(search.Parse("-sales"), 1);
    EXPECT_TRUE(search.Match("Sales", "sales", "sales", "sales", false, false, false, &score));
    EXPECT_EQ(search.Parse("\"sales"), -1);
    EXPECT_TRUE(search.Match("Sales", "sales", "sales", "sales", false, false, false, &score));
    EXPECT_EQ(score, 12.5f);
}

TEST_F(SearchTextMatchTest, SyntaxErrorFailsEveryCareerAndNoTermsPassEveryCareer)
{
    float score = 0.0f;
    EXPECT_EQ(search.Parse("sales \"clerk"), -1);
    EXPECT_FALSE(search.Match("Sales Clerk", "sales clerk", nullptr, nullptr, true, true, true, &score));
    // This differs from the -999 of a career that merely does not match, so the two outcomes can
    // be told apart by the score.
    EXPECT_EQ(score, -9999.0f);
    // The one message comes from Parse.
    EXPECT_EQ(log.texts.size(), 1u);   // matching reports nothing more

    score = 12.5f;
    // Text made up of spaces is no error: it gives no terms, and a search without terms passes
    // even a career with no texts and keeps its score.
    EXPECT_EQ(search.Parse("   "), 0);
    EXPECT_TRUE(search.Match(nullptr, nullptr, nullptr, nullptr, true, true, true, &score));
    EXPECT_EQ(score, 12.5f);
}

// Uses texts of realistic length and terms of several sorts, so that a temporary string made
// anywhere along the way would raise the counter.
TEST_F(SearchTextMatchTest, MatchingAllocatesNothing)
{
    const std::string description =
        "Plans, directs, or coordinates the sales and retail activities of an establishment; "
        "hires, trains and schedules staff, sets prices and keeps records of the start of every season.";
    // Six terms: a required one with both wildcards, an excluded one that does not occur, a
    // phrase, a plain word that occurs just inside "start", a quoted word in capitals and an empty
    // term.
    ASSERT_EQ(search.Parse("+*ales* -wholesale \"retail activities\" art \"STAFF\" **"), 6);
    float score = 0.0f;
    // Read after the parse and after the description is built, as both may allocate.
    const long before = g_allocations;
    // The result is kept in a variable so that no test macro, which might allocate, runs between
    // the two readings of the counter.
    const BOOL passed = search.Match("Retail Sales Managers and Supervisors of Stores", description.c_str(),
                                     "Sales Managers; First-Line Supervisors of Retail Sales Workers",
                                     "Marketing and Sales Managers", true, true, true, &score);
    EXPECT_EQ(g_allocations, before);
    EXPECT_TRUE(passed);
}

}   // namespace
