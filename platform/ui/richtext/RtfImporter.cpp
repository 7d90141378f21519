/*
 * Turns RTF, or plain Windows-1252 text, into formatted blocks of a Qt text document, either
 * filling a whole document or inserting at a cursor. One pass over the bytes splits them into
 * braces, control words and characters; a stack of group states decides where characters go and
 * how they look. Shown characters gather in a run that enters the document when their format
 * changes or a group or paragraph ends, so the run must be flushed before the cursor is used for
 * anything else. Paragraph properties live outside the stack and are applied when the paragraph
 * ends. The new block itself waits until something follows it, so a closing \par adds no empty
 * paragraph to a whole document.
 */
#include "platform/ui/richtext/RtfImporter.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Cp1252.h"
#include "platform/ui/draw/Font.h"
#include "platform/ui/draw/FontTable.h"

namespace {

// Groups deeper than this are read as the deepest one kept; no text of the
// program comes near it.
constexpr int kMaxDepth = 256;
// 24 half-points are 12 points, the size for text with no \fs or after \plain.
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxTwips = 31680;   // 22 inches
constexpr int kMaxWordLength = 32;
// Ten digits reach at most 9999999999, which fits the long long they are summed in; further digits
// are read but not added.
constexpr int kMaxParamDigits = 10;
// Takes the place of a Symbol byte that has no character, so the text keeps its length.
constexpr char16_t kReplacement = 0xFFFD;

// Adobe's Symbol encoding from 0x20 on; 0 marks a byte with no character.
constexpr char16_t kSymbol[224] = {
    // 0x20
    0x0020,
    0x0021,
    0x2200,
    0x0023,
    0x2203,
    0x0025,
    0x0026,
    0x220B,
    0x0028,
    0x0029,
    0x2217,
    0x002B,
    0x002C,
    0x2212,
    0x002E,
    0x002F,
    // 0x30
    0x0030,
    0x0031,
    0x0032,
    0x0033,
    0x0034,
    0x0035,
    0x0036,
    0x0037,
    0x0038,
    0x0039,
    0x003A,
    0x003B,
    0x003C,
    0x003D,
    0x003E,
    0x003F,
    // 0x40
    0x2245,
    0x0391,
    0x0392,
    0x03A7,
    0x0394,
    0x0395,
    0x03A6,
    0x0393,
    0x0397,
    0x0399,
    0x03D1,
    0x039A,
    0x039B,
    0x039C,
    0x039D,
    0x039F,
    // 0x50
    0x03A0,
    0x0398,
    0x03A1,
    0x03A3,
    0x03A4,
    0x03A5,
    0x03C2,
    0x03A9,
    0x039E,
    0x03A8,
    0x0396,
    0x005B,
    0x2234,
    0x005D,
    0x22A5,
    0x005F,
    // 0x60
    0x203E,
    0x03B1,
    0x03B2,
    0x03C7,
    0x03B4,
    0x03B5,
    0x03C6,
    0x03B3,
    0x03B7,
    0x03B9,
    0x03D5,
    0x03BA,
    0x03BB,
    0x03BC,
    0x03BD,
    0x03BF,
    // 0x70
    0x03C0,
    0x03B8,
    0x03C1,
    0x03C3,
    0x03C4,
    0x03C5,
    0x03D6,
    0x03C9,
    0x03BE,
    0x03C8,
    0x03B6,
    0x007B,
    0x007C,
    0x007D,
    0x223C,
    0,
    // 0x80 - 0x9F: nothing
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    // 0xA0
    0x20AC,
    0x03D2,
    0x2032,
    0x2264,
    0x2044,
    0x221E,
    0x0192,
    0x2663,
    0x2666,
    0x2665,
    0x2660,
    0x2194,
    0x2190,
    0x2191,
    0x2192,
    0x2193,
    // 0xB0
    0x00B0,
    0x00B1,
    0x2033,
    0x2265,
    0x00D7,
    0x221D,
    0x2202,
    0x2022,
    0x00F7,
    0x2260,
    0x2261,
    0x2248,
    0x2026,
    0x23D0,
    0x23AF,
    0x21B5,
    // 0xC0
    0x2135,
    0x2111,
    0x211C,
    0x2118,
    0x2297,
    0x2295,
    0x2205,
    0x2229,
    0x222A,
    0x2283,
    0x2287,
    0x2284,
    0x2282,
    0x2286,
    0x2208,
    0x2209,
    // 0xD0
    0x2220,
    0x2207,
    0x00AE,
    0x00A9,
    0x2122,
    0x220F,
    0x221A,
    0x22C5,
    0x00AC,
    0x2227,
    0x2228,
    0x21D4,
    0x21D0,
    0x21D1,
    0x21D2,
    0x21D3,
    // 0xE0
    0x25CA,
    0x2329,
    0x00AE,
    0x00A9,
    0x2122,
    0x2211,
    0x239B,
    0x239C,
    0x239D,
    0x23A1,
    0x23A2,
    0x23A3,
    0x23A7,
    0x23A8,
    0x23A9,
    0x23AA,
    // 0xF0
    0,
    0x232A,
    0x222B,
    0x2320,
    0x23AE,
    0x2321,
    0x239E,
    0x239F,
    0x23A0,
    0x23A4,
    0x23A5,
    0x23A6,
    0x23AB,
    0x23AC,
    0x23AD,
    0,
};

// Where the bytes and words of a group go. A nested group inherits the value from its parent, so
// everything inside a dropped group is dropped too. Only Text and NumberText let characters into
// the document.
enum class Dest {
    Text,   // shown
    FontTable,
    ColorTable,
    Skip,           // read and dropped
    NumberText,     // \pntext: shown, and the paragraph has its bullet
    Numbering,      // \pn: the paragraph's bullet properties
    NumberBefore,   // \pntxtb inside \pn: the bullet's text
};

// One font of the font table: \f opens the entry, the bytes up to the semicolon form its name.
struct FontEntry {
    // The number that \f selects it by, not its index in m_fonts; of two entries with one number
    // FindFont takes the first.
    int number = 0;
    std::string name;
    int charset = 0;
    // Set once the name is complete; later bytes are not added to it.
    bool done = false;
};

// Character properties of a group. They are copied when a group opens and dropped when it closes,
// so in "{\b x}y" the y has the weight from before the brace.
struct CharState {
    // -2 is set by PlainText alone as a marker and stands for the control's plain font at 10
    // points, see CurrentFont and CurrentFormat.
    int font = -1;   // font number, -1: the default font
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;   // colour table index, 0: automatic
    int uc = 1;      // fallback characters after \u
};

struct GroupState {
    CharState chars;
    Dest dest = Dest::Text;
    bool starred = false;   // \* seen, the next control word names the destination
};

struct TabStop {
    int twips = 0;
    QTextOption::TabType type = QTextOption::LeftTab;
};

// Paragraph properties, lengths in twips. They are not part of the group stack: a closing brace
// leaves them alone, and they carry over from one paragraph to the next until \pard resets them.
struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int left = 0;
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    std::vector<TabStop> tabs;
    // Set by \tqr, \tqc or \tqdec for the next stop only; \tx uses it and puts it back to LeftTab.
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    bool numbered = false;   // a \pn group gave a bullet
    QString numberText;      // its text
};

// Destinations dropped with everything in them even without \*.
constexpr const char* kSkippedDestinations[] = {
    "author",     "buptim",       "colorschememapping",
    "comment",    "creatim",      "datastore",
    "doccomm",    "falt",         "fldinst",
    "filetbl",    "footer",       "footerf",
    "footerl",    "footerr",      "footnote",
    "generator",  "header",       "headerf",
    "headerl",    "headerr",      "info",
    "keywords",   "latentstyles", "listoverridetable",
    "listtable",  "object",       "operator",
    "panose",     "pict",         "pntxta",
    "printim",    "private",      "revtbl",
    "revtim",     "rsidtbl",      "rxe",
    "stylesheet", "subject",      "tc",
    "themedata",  "title",        "txe",
    "xe",         "xmlnstbl",     "pnseclvl",
    "upr",
};

// Compares whole words and case, so "Footer" is not taken for "footer".
bool IsSkippedDestination(const std::string& word)
{
    return std::any_of(std::begin(kSkippedDestinations), std::end(kSkippedDestinations),
                       [&](const char* name) { return word == name; });
}

// Does a single import. Run does not reset the stack, the tables or the paragraph state, so each
// import needs an object of its own.
class Importer {
public:
    Importer(QTextCursor& cursor, bool wholeDocument) : m_cursor(cursor), m_whole(wholeDocument) {}

    // Answers how far the cursor moved, which counts each paragraph end as one character, as the
    // control's positions do. Number texts added in front of a paragraph count too, since they
    // push the cursor along.
    int Run(std::string_view rtf)
    {
        // The selection goes first: start and m_paragraphStart must be positions in the text that
        // remains.
        if (m_cursor.hasSelection())
            m_cursor.removeSelectedText();
        const int start = m_cursor.position();
        m_paragraphStart = m_cursor.block().position();
        if (CRtfImporter::IsRtf(rtf))
            Parse(rtf);
        else
            PlainText(rtf);
        return m_cursor.position() - start;
    }

private:
    // --- the stream ---------------------------------------------------

    void Parse(std::string_view rtf)
    {
        m_data = rtf;
        m_pos = 0;
        // Skips what stands before the first brace; IsRtf allows blanks there.
        while (m_pos < m_data.size() && m_data[m_pos] != '{')
            ++m_pos;
        // The first group is the document; its brace starts the state.
        while (m_pos < m_data.size() && !m_finished) {
            const char c = m_data[m_pos++];
            switch (c) {
            case '{': OpenGroup(); break;
            case '}': CloseGroup(); break;
            case '\\': ControlWord(); break;
            // Bare line ends only fold the RTF source. A paragraph ends through \par or through a
            // backslash before the line end.
            case '\r':
            case '\n': break;
            // Goes straight to Put, because PutByte drops unescaped bytes below 0x20.
            case '\t': Put(u'\t'); break;
            default: PutByte(static_cast<unsigned char>(c)); break;
            }
        }
        // Also reached when the data stops inside open groups, so that the text read up to there
        // still gets into the document.
        EndDocument();
    }

    void PlainText(std::string_view text)
    {
        // No group is ever opened here, so the one state is pushed by hand. CR LF, a lone LF and a
        // lone CR each end a paragraph: "a", CR LF, "b" gives two blocks and a count of 3. Other
        // bytes below 0x20, except the tab, are dropped.
        m_stack.push_back(GroupState{});
        m_stack.back().chars.font = -2;   // the control's plain font
        for (std::size_t i = 0; i < text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c == '\r') {
                if (i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
                Paragraph();
            } else if (c == '\n') {
                Paragraph();
            } else if (c == '\t' || c >= 0x20) {
                Put(c == '\t' ? u'\t' : Cp1252ToUnicode(c));
            }
        }
        EndDocument();
    }

    void OpenGroup()
    {
        if (m_stack.empty() && m_started) {
            // Text after the document's closing brace is not read.
            m_finished = true;
            return;
        }
        m_started = true;
        // Past the limit braces are only counted. What such a group changes lands in the deepest
        // kept state and lasts until that one closes.
        if (static_cast<int>(m_stack.size()) >= kMaxDepth) {
            ++m_overflow;
            return;
        }
        // Puts the text read so far into the document before the group can change anything.
        FlushRun();
        // The child starts as a copy of its parent, destination included. Only the \* mark is
        // cleared, since it belongs to the group it was read in.
        GroupState state = m_stack.empty() ? GroupState{} : m_stack.back();
        state.starred = false;
        m_stack.push_back(state);
        m_skipFallback = 0;
    }

    void CloseGroup()
    {
        // The braces counted beyond the limit are closed first, so the kept groups still meet
        // their own closing braces.
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_stack.empty())
            return;
        FlushRun();
        // A copy, since the pop destroys the original and its destination is still needed below.
        const GroupState closing = m_stack.back();
        m_stack.pop_back();
        m_skipFallback = 0;
        // The parent's character format is back in force, so the next character has to compare
        // formats again.
        m_formatDirty = true;
        // Groups inside the font table inherit its destination; only the brace that leaves the
        // table itself finishes the last font.
        if (closing.dest == Dest::FontTable && !m_stack.empty() && m_stack.back().dest != Dest::FontTable)
            FinishFont();
        if (closing.dest == Dest::NumberBefore && !m_stack.empty() && m_stack.back().dest == Dest::Numbering)
            m_para.numberText = m_numberText;
        // Leaving \pn: the paragraph becomes a bulleted one only if \pnlvlblt was read. A bullet
        // that came without \pntxtb text gets U+2022.
        if (closing.dest == Dest::Numbering && (m_stack.empty() || m_stack.back().dest != Dest::Numbering)) {
            if (m_numberBullet) {
                m_para.numbered = true;
                if (m_para.numberText.isEmpty())
                    m_para.numberText = QString(QChar(0x2022));
            }
        }
        // The first group is the whole document, so its closing brace stops Parse and what follows
        // is not read.
        if (m_stack.empty())
            m_finished = true;
    }

    // The reference is good only until the stack next grows or shrinks, so do not hold it over
    // OpenGroup or CloseGroup.
    GroupState& Top()
    {
        if (m_stack.empty())
            m_stack.push_back(GroupState{});
        return m_stack.back();
    }

    // Reads the word after a backslash that Parse has already taken. "\fs24 Hi" gives the word
    // "fs" with value 24, swallows the one blank, and the text starts at H.
    void ControlWord()
    {
        if (m_pos >= m_data.size())
            return;   // a lone backslash at the end
        const char c = m_data[m_pos];
        if (!IsLetter(c)) {
            ++m_pos;
            ControlSymbol(c);
            return;
        }
        std::string word;
        while (m_pos < m_data.size() && IsLetter(m_data[m_pos]) && static_cast<int>(word.size()) < kMaxWordLength)
            word += m_data[m_pos++];
        while (m_pos < m_data.size() && IsLetter(m_data[m_pos]))
            ++m_pos;   // an overlong word is cut, not read as text
        // Kept apart from the value because "\b" turns bold on and "\b0" turns it off, and both
        // have value 0.
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        // A minus counts only with a digit behind it; otherwise it stays in the data and is read
        // as text.
        if (m_pos < m_data.size() && m_data[m_pos] == '-' && m_pos + 1 < m_data.size() && IsDigit(m_data[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        int digits = 0;
        while (m_pos < m_data.size() && IsDigit(m_data[m_pos])) {
            if (digits < kMaxParamDigits)
                param = param * 10 + (m_data[m_pos] - '0');
            ++digits;
            ++m_pos;
            hasParam = true;
        }
        // Exactly one blank ends a control word and belongs to it; a second one is text.
        if (m_pos < m_data.size() && m_data[m_pos] == ' ')
            ++m_pos;
        // Limits the number to the int range before the sign is applied, so the negation cannot
        // overflow: 9999999999 becomes 2147483647.
        param = std::clamp(param, 0LL, 0x7FFFFFFFLL);
        const int value = static_cast<int>(negative ? -param : param);
        Word(word, hasParam, value);
    }

    void ControlSymbol(char c)
    {
        switch (c) {
        // Two hex digits name a byte: \'e9 is 14 * 16 + 9 = 233, an e with acute accent in
        // Windows-1252. The byte is marked as escaped, so PutByte does not drop it for being below
        // 0x20.
        case '\'': {
            int hi = m_pos < m_data.size() ? HexValue(m_data[m_pos]) : -1;
            int lo = m_pos + 1 < m_data.size() ? HexValue(m_data[m_pos + 1]) : -1;
            if (hi < 0 || lo < 0) {
                // A truncated escape: its digit is dropped with it.
                if (hi >= 0)
                    ++m_pos;
                return;
            }
            m_pos += 2;
            PutByte(static_cast<unsigned char>(hi * 16 + lo), true);
            return;
        }
        case '*': Top().starred = true; return;
        // No-break space; the two below are the soft hyphen and the non-breaking hyphen.
        case '~': PutSpecial(0x00A0); return;
        case '-': PutSpecial(0x00AD); return;
        case '_': PutSpecial(0x2011); return;
        // A backslash before a line end works like \par. Of a CR LF only the CR is taken here, and
        // Parse then passes over the LF, so there is still just one paragraph end. EndStar comes
        // first so that a starred group is already dropped and ends no paragraph.
        case '\r':
        case '\n':
            EndStar();
            Paragraph();
            return;
        case '\\':
        case '{':
        case '}': PutByte(static_cast<unsigned char>(c), true); return;
        default: EndStar(); return;   // other symbols (\| \: ...) carry nothing the texts show
        }
    }

    // A starred group whose first control word is not one we read is
    // dropped.
    void EndStar()
    {
        GroupState& top = Top();
        if (top.starred) {
            top.starred = false;
            top.dest = Dest::Skip;
        }
    }

    // The order of the tests matters. Destinations the importer reads come before the starred
    // test, so "{\*\pn" is read while a starred word it does not know drops its group. Words
    // inside the tables and \pn are handled before the formats, because there \f declares a font
    // instead of choosing one.
    void Word(const std::string& word, bool hasParam, int value)
    {
        GroupState& top = Top();
        const bool starred = top.starred;
        top.starred = false;

        // Destinations.
        if (word == "fonttbl") {
            top.dest = Dest::FontTable;
            return;
        }
        if (word == "colortbl") {
            top.dest = Dest::ColorTable;
            // The next colour word or semicolon starts a new entry.
            m_colorOpen = false;
            return;
        }
        if (word == "pntext") {
            if (top.dest == Dest::Skip)
                return;
            // The number text opens the paragraph that follows a \par.
            top.dest = Dest::NumberText;
            // Must come before the flag is set: starting the pending paragraph clears
            // m_paraHasNumberText.
            BreakIfPending();
            m_paraHasNumberText = true;
            return;
        }
        if (word == "pn") {
            if (top.dest != Dest::Skip) {
                top.dest = Dest::Numbering;
                // Forgets what an earlier \pn gathered, so that its bullet font and text do not
                // leak into this one.
                m_numberBullet = false;
                m_numberFont = -1;
                m_para.numberText.clear();
            }
            return;
        }
        if (word == "pntxtb") {
            if (top.dest == Dest::Numbering) {
                top.dest = Dest::NumberBefore;
                m_numberText.clear();
            } else {
                // Outside \pn there is no bullet to give a text to.
                top.dest = Dest::Skip;
            }
            return;
        }
        if (word == "fldrslt")
            return;   // the field's result is shown as text
        if (IsSkippedDestination(word) || starred) {
            top.dest = Dest::Skip;
            return;
        }
        if (top.dest == Dest::Skip)
            return;

        if (top.dest == Dest::FontTable) {
            FontTableWord(word, hasParam, value);
            return;
        }
        if (top.dest == Dest::ColorTable) {
            ColorWord(word, value);
            return;
        }
        if (top.dest == Dest::Numbering) {
            if (word == "pnlvlblt")
                m_numberBullet = true;
            else if (word == "pnf")
                m_numberFont = value;
            return;
        }

        // After \u its fallback is skipped; a control word counts as one
        // fallback character.
        if (m_skipFallback > 0) {
            --m_skipFallback;
            return;
        }

        // Refers into the stack's top state, so what is set through it ends with the group.
        CharState& ch = top.chars;
        // A toggle word alone or with a number other than 0 switches on; only an explicit 0, as in
        // "\b0", switches off.
        const bool on = !hasParam || value != 0;
        // Lengths beyond a page's width are nobody's text.
        const int twips = std::clamp(value, -kMaxTwips, kMaxTwips);
        // Paragraphs and breaks.
        if (word == "par" || word == "sect" || word == "page" || word == "row") {
            Paragraph();
        } else if (word == "line") {
            // Breaks the line inside the paragraph, so the block and its format go on.
            PutSpecial(QChar::LineSeparator);
        } else if (word == "tab" || word == "cell") {
            // The cells of a table row end up in one paragraph with tabs between them.
            Put(u'\t');
        } else if (word == "pard") {
            // Clears tab stops and the bullet as well as indents and alignment.
            m_para = ParaState{};
        } else if (word == "ql") {
            m_para.align = Qt::AlignLeft;
        } else if (word == "qc") {
            m_para.align = Qt::AlignHCenter;
        } else if (word == "qr") {
            m_para.align = Qt::AlignRight;
        } else if (word == "qj") {
            m_para.align = Qt::AlignJustify;
        } else if (word == "li") {
            m_para.left = twips;
        } else if (word == "ri") {
            m_para.right = twips;
        } else if (word == "fi") {
            m_para.first = twips;
        } else if (word == "sb") {
            m_para.before = twips;
        } else if (word == "sa") {
            m_para.after = twips;
        } else if (word == "tqr") {
            m_para.nextTabType = QTextOption::RightTab;
        } else if (word == "tqc") {
            m_para.nextTabType = QTextOption::CenterTab;
        } else if (word == "tqdec") {
            m_para.nextTabType = QTextOption::DelimiterTab;
        } else if (word == "tx" || word == "tb") {
            // "\tqr\tx1440" adds a right tab at 1440 twips; a following "\tx2880" is a left tab
            // again.
            m_para.tabs.push_back(TabStop{twips, m_para.nextTabType});
            m_para.nextTabType = QTextOption::LeftTab;
        }
        // Character formats.
        else if (word == "plain") {
            const int uc = ch.uc;
            ch = CharState{};
            ch.uc = uc;
            m_formatDirty = true;
        } else if (word == "b") {
            ch.bold = on;
            m_formatDirty = true;
        } else if (word == "i") {
            ch.italic = on;
            m_formatDirty = true;
        } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash") {
            ch.underline = on;
            m_formatDirty = true;
        } else if (word == "ulnone") {
            ch.underline = false;
            m_formatDirty = true;
        } else if (word == "strike") {
            ch.strike = on;
            m_formatDirty = true;
        } else if (word == "f") {
            ch.font = value;
            m_formatDirty = true;
        } else if (word == "fs") {
            // A missing, zero or negative size means the default, not invisible text.
            ch.halfPoints = hasParam && value > 0 ? std::min(value, 3276) : kDefaultHalfPoints;
            m_formatDirty = true;
        } else if (word == "cf") {
            ch.color = std::max(value, 0);
            m_formatDirty = true;
        } else if (word == "uc") {
            ch.uc = std::clamp(value, 0, 16);
        } else if (word == "u") {
            const int code = value < 0 ? value + 65536 : value;
            PutSpecial(static_cast<char16_t>(code & 0xFFFF));
            m_skipFallback = ch.uc;
        }
        // Document properties.
        else if (word == "deff") {
            // Only the number is kept, so \deff may come before the font table; the font is looked
            // up when a format is built.
            m_defaultFont = value;
            m_formatDirty = true;
        } else if (word == "deftab") {
            // The default tab distance belongs to the whole document, so an insertion leaves it
            // alone, or the text around it would move.
            if (m_whole && twips > 0)
                m_cursor.document()->setDefaultTextOption(DefaultOption(twips));
        } else if (word == "bin") {
            // Binary data: skipped, it never shows.
            const std::size_t count = static_cast<std::size_t>(std::max(value, 0));
            // The count starts after the blank that ended the word. The limit keeps m_pos inside
            // the data when the count is larger than what is left.
            m_pos = std::min(m_data.size(), m_pos + count);
        }
        // Typographic symbols.
        else if (word == "bullet") {
            PutSpecial(0x2022);
        } else if (word == "endash") {
            PutSpecial(0x2013);
        } else if (word == "emdash") {
            PutSpecial(0x2014);
        } else if (word == "lquote") {
            PutSpecial(0x2018);
        } else if (word == "rquote") {
            PutSpecial(0x2019);
        } else if (word == "ldblquote") {
            PutSpecial(0x201C);
        } else if (word == "rdblquote") {
            PutSpecial(0x201D);
        } else if (word == "emspace") {
            PutSpecial(0x2003);
        } else if (word == "enspace") {
            PutSpecial(0x2002);
        } else if (word == "qmspace") {
            PutSpecial(0x2005);
        }
        // Everything else (\ansi, \deflang, \fswiss ...) changes nothing
        // the control shows.
    }

    // Replaces the option set by Import, so the wrap mode has to be given again here.
    static QTextOption DefaultOption(int twips)
    {
        QTextOption option;
        option.setTabStopDistance(CRtfImporter::TwipsToPixels(twips));
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return option;
    }

    // --- font and colour tables ---------------------------------------

    void FontTableWord(const std::string& word, bool hasParam, int value)
    {
        if (word == "f" && hasParam) {
            // Closes the font before, in case its name had no semicolon; the bytes to come belong
            // to the new entry.
            FinishFont();
            m_fonts.push_back(FontEntry{value, {}, 0, false});
        } else if (word == "fcharset" && !m_fonts.empty()) {
            m_fonts.back().charset = value;
        }
    }

    // May be called several times for one font (semicolon, next \f, end of the table); after the
    // first call it does nothing.
    void FinishFont()
    {
        if (m_fonts.empty() || m_fonts.back().done)
            return;
        FontEntry& font = m_fonts.back();
        font.done = true;
        // IsSymbolFont compares the name exactly, so trailing blanks must go.
        while (!font.name.empty() && font.name.back() == ' ')
            font.name.pop_back();
        m_formatDirty = true;
    }

    // An entry's place in the list is its \cf number. In "{\colortbl;\red255\green0\blue0;}" the
    // first semicolon adds entry 0 with no colour, \red255 opens entry 1 and the last semicolon
    // closes it, so \cf1 is red.
    void ColorWord(const std::string& word, int value)
    {
        const int component = std::clamp(value, 0, 255);
        if (!m_colorOpen) {
            m_colors.emplace_back(std::nullopt);
            m_colorOpen = true;
        }
        // Components that are not named count as 0.
        QColor color = m_colors.back().value_or(QColor(0, 0, 0));
        if (word == "red")
            color.setRed(component);
        else if (word == "green")
            color.setGreen(component);
        else if (word == "blue")
            color.setBlue(component);
        else
            return;
        m_colors.back() = color;
    }

    // Null when the number is not in the table. The pointer goes stale when the table grows, so
    // use it at once.
    const FontEntry* FindFont(int number) const
    {
        for (const FontEntry& font : m_fonts)
            if (font.number == number)
                return &font;
        return nullptr;
    }

    // Falls back to the \deff font for a number that is not in the table. Null for plain text, and
    // when the default font is missing too; CurrentFormat then uses "MS Sans Serif".
    const FontEntry* CurrentFont()
    {
        const int number = Top().chars.font;
        if (number == -2)
            return nullptr;
        if (const FontEntry* font = FindFont(number >= 0 ? number : m_defaultFont))
            return font;
        return FindFont(m_defaultFont);
    }

    static bool IsSymbolFont(const FontEntry* font)
    {
        if (!font)
            return false;
        // Charset 2 is the symbol character set: bytes of such a font are read through kSymbol and
        // shown in the Symbol face.
        return font->charset == 2 || font->name == "Symbol";
    }

    // --- text -----------------------------------------------------------

    void PutByte(unsigned char byte, bool escaped = false)
    {
        // Sends one byte of data to where its group belongs. Only bytes that pass the switch are
        // text, and only those use up the fallback count.
        GroupState& top = Top();
        if (top.starred)
            EndStar();
        switch (top.dest) {
        case Dest::Skip: return;
        case Dest::FontTable:
            if (byte == ';') {
                FinishFont();
            } else if (!m_fonts.empty() && !m_fonts.back().done && (escaped || byte >= 0x20)) {
                // Bytes of a name beyond 64 are dropped, so damaged data cannot make it grow
                // without end.
                if (m_fonts.back().name.size() < 64)
                    m_fonts.back().name += static_cast<char>(byte);
            }
            return;
        case Dest::ColorTable:
            if (byte == ';') {
                // A semicolon with no component before it is the automatic colour; it still takes
                // an index.
                if (!m_colorOpen)
                    m_colors.emplace_back(std::nullopt);
                m_colorOpen = false;
            }
            return;
        case Dest::Numbering: return;
        case Dest::NumberBefore: {
            // The bullet's font comes from \pnf, not from the text around it. With no such font in
            // the table the byte is read as Windows-1252.
            const FontEntry* font = FindFont(m_numberFont);
            m_numberText += IsSymbolFont(font) ? SymbolChar(byte) : QChar(Cp1252ToUnicode(byte));
            return;
        }
        case Dest::Text:
        case Dest::NumberText: break;
        }
        if (m_skipFallback > 0) {
            --m_skipFallback;
            return;
        }
        if (!escaped && byte < 0x20)
            return;
        // In a Symbol font the byte 0x61 becomes U+03B1, a Greek alpha, instead of the letter a.
        const bool symbol = IsSymbolFont(CurrentFont());
        const char16_t ch = symbol ? SymbolChar(byte) : Cp1252ToUnicode(byte);
        Put(ch, symbol);
    }

    static char16_t SymbolChar(unsigned char byte) { return CRtfImporter::SymbolToUnicode(byte); }

    // A character that comes from a control word: it is shown in the
    // current font whatever the font's encoding.
    void PutSpecial(char16_t ch)
    {
        GroupState& top = Top();
        if (top.dest == Dest::NumberBefore) {
            m_numberText += QChar(ch);
            return;
        }
        if (top.dest != Dest::Text && top.dest != Dest::NumberText)
            return;
        Put(ch);
    }

    // Adds one character to the run. The format is worked out again only after a change or when
    // symbol text starts or ends, and the run is split only if the result really differs.
    void Put(char16_t ch, bool symbol = false)
    {
        GroupState& top = Top();
        if (top.dest != Dest::Text && top.dest != Dest::NumberText)
            return;
        if (ch == 0)
            return;
        // Before the character is added, since it belongs to the paragraph after the pending
        // break.
        BreakIfPending();
        if (m_formatDirty || symbol != m_runSymbol) {
            const QTextCharFormat format = CurrentFormat(symbol);
            if (format != m_runFormat) {
                // The old run goes out in its old format before m_runFormat is replaced.
                FlushRun();
                m_runFormat = format;
            }
            m_formatDirty = false;
            m_runSymbol = symbol;
        }
        m_run += QChar(ch);
        m_paraHasText = true;
    }

    // Uses the format the run was built with, not the current state, so it may be called after the
    // state has changed.
    void FlushRun()
    {
        if (m_run.isEmpty())
            return;
        m_cursor.insertText(m_run, m_runFormat);
        m_run.clear();
    }

    QTextCharFormat CurrentFormat(bool symbol)
    {
        const CharState& ch = Top().chars;
        const FontEntry* font = CurrentFont();
        LOGFONT lf{};
        // A negative height asks for the character height without internal leading, the Windows
        // convention. Plain text takes 20 half-points, which is 10 points.
        lf.lfHeight = -CRtfImporter::HalfPointsToPixels(ch.font == -2 ? 20 : ch.halfPoints);
        lf.lfWeight = ch.bold ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = ch.italic ? 1 : 0;
        lf.lfUnderline = ch.underline ? 1 : 0;
        lf.lfStrikeOut = ch.strike ? 1 : 0;
        const char* face = symbol ? "Symbol" : font ? font->name.c_str() : "MS Sans Serif";
        // The zeroed structure and the length less one keep the name terminated, with a longer one
        // cut.
        std::strncpy(lf.lfFaceName, face, sizeof lf.lfFaceName - 1);
        QTextCharFormat format;
        format.setFont(CFontTable::MakeFont(lf), QTextCharFormat::FontPropertiesAll);
        // Index 0, an index past the table and an entry without a colour all give black.
        if (ch.color > 0 && ch.color < static_cast<int>(m_colors.size()) && m_colors[ch.color])
            format.setForeground(*m_colors[ch.color]);
        else
            format.setForeground(QColor(0, 0, 0));
        return format;
    }

    // --- paragraphs -----------------------------------------------------

    void BreakIfPending()
    {
        // Carries out the paragraph break that Paragraph only noted. The new block starts with the
        // format of the one before and gets its own in FinishParagraph.
        if (!m_breakPending)
            return;
        m_breakPending = false;
        FlushRun();
        m_cursor.insertBlock(m_cursor.blockFormat(), m_breakFormat);
        m_paragraphStart = m_cursor.block().position();
        m_paraHasText = false;
        m_paraHasNumberText = false;
    }

    void Paragraph()
    {
        // Ends the current paragraph but leaves the next block pending. Carrying out an earlier
        // break first is what makes two \par in a row give an empty paragraph.
        GroupState& top = Top();
        if (top.dest != Dest::Text && top.dest != Dest::NumberText)
            return;
        BreakIfPending();
        FinishParagraph();
        // Taken now because the group may close, and its format be gone, before the break is
        // carried out.
        m_breakFormat = CurrentFormat(false);
        m_breakPending = true;
    }

    // The paragraph's format as it stands at its end.
    void FinishParagraph()
    {
        // The paragraph's text must be in the document before its start is read or its format set.
        FlushRun();
        // The data gave a bullet but no \pntext for this paragraph, so the bullet and a tab are
        // put in front. An empty paragraph gets none, as there is no first character to take the
        // format from.
        if (m_para.numbered && !m_paraHasNumberText && m_paraHasText) {
            // In the format of the paragraph's first character.
            QTextCursor start(m_cursor.document());
            // One past the start, because charFormat answers for the character before the cursor.
            start.setPosition(m_paragraphStart + 1);
            const QTextCharFormat format = start.charFormat();
            start.setPosition(m_paragraphStart);
            start.insertText(m_para.numberText + QLatin1Char('\t'), format);
            m_paraHasNumberText = true;
        }
        QTextBlockFormat block;
        block.setAlignment(m_para.align);
        block.setLeftMargin(CRtfImporter::TwipsToPixels(m_para.left));
        block.setRightMargin(CRtfImporter::TwipsToPixels(m_para.right));
        block.setTextIndent(CRtfImporter::TwipsToPixels(m_para.first));
        block.setTopMargin(CRtfImporter::TwipsToPixels(m_para.before));
        block.setBottomMargin(CRtfImporter::TwipsToPixels(m_para.after));
        // RTF measures tab stops from the text's left edge, the layout from
        // where the line starts: the first line starts at the indent plus
        // the first-line indent, which is where the tabs that matter are
        // (bullets, columns of a single line).
        const int lineStart = CRtfImporter::TwipsToPixels(m_para.left) + CRtfImporter::TwipsToPixels(m_para.first);
        QList<QTextOption::Tab> tabs;
        for (const TabStop& stop : m_para.tabs) {
            const int at = CRtfImporter::TwipsToPixels(stop.twips) - lineStart;
            // Stops at or before the line's start cannot be reached and are left out.
            if (at > 0)
                tabs.append(QTextOption::Tab(at, stop.type));
        }
        // A hanging first line stops its first tab at the indent, so that
        // a bullet's text lines up with the lines below it.
        if (m_para.first < 0 && m_para.left > 0) {
            // With \li720\fi-360 the line starts at 48 - 24 = 24 pixels, so the indent lies 24
            // pixels on. A \tx1440 becomes 96 - 24 = 72, which is beyond it, so a left stop at 24
            // is added.
            const qreal indent = CRtfImporter::TwipsToPixels(m_para.left) - lineStart;
            if (std::none_of(tabs.begin(), tabs.end(), [&](const QTextOption::Tab& t) { return t.position <= indent; }))
                tabs.append(QTextOption::Tab(indent, QTextOption::LeftTab));
        }
        // The stop at the indent was added last, and \tx words may come in no order.
        std::sort(tabs.begin(), tabs.end(),
                  [](const QTextOption::Tab& a, const QTextOption::Tab& b) { return a.position < b.position; });
        block.setTabPositions(tabs);
        m_cursor.setBlockFormat(block);
        // With no characters to carry a font, the block's own character format decides how high
        // the empty line is.
        if (!m_paraHasText)
            m_cursor.setBlockCharFormat(CurrentFormat(false));
    }

    void EndDocument()
    {
        // If the last paragraph had no \par it is finished here. If it had one, the pending break
        // is dropped for a whole document, so "a\par b\par" has two blocks, not three.
        FlushRun();
        if (!m_breakPending) {
            FinishParagraph();
        } else if (!m_whole) {
            // Into a selection the last paragraph end counts.
            BreakIfPending();
        }
        FlushRun();
    }

    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static int HexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // The caller's cursor; it ends up after the imported text.
    QTextCursor& m_cursor;
    bool m_whole;
    // A view of the caller's bytes, which must stay in place until Run returns.
    std::string_view m_data;
    std::size_t m_pos = 0;
    std::vector<GroupState> m_stack;
    // Open groups beyond kMaxDepth that have no state on the stack.
    int m_overflow = 0;
    bool m_started = false;
    bool m_finished = false;

    std::vector<FontEntry> m_fonts;
    int m_defaultFont = 0;
    // Indexed by the \cf number; an empty entry is the automatic colour.
    std::vector<std::optional<QColor>> m_colors;
    bool m_colorOpen = false;

    ParaState m_para;
    // This and the next flag describe the block the cursor is in; BreakIfPending clears both.
    bool m_paraHasText = false;
    bool m_paraHasNumberText = false;
    int m_paragraphStart = 0;
    // True from a paragraph's end until the next character, number text or paragraph end starts
    // the new block.
    bool m_breakPending = false;
    QTextCharFormat m_breakFormat;
    // The bullet as gathered inside \pn; it reaches m_para only when the groups close.
    bool m_numberBullet = false;
    int m_numberFont = -1;
    QString m_numberText;

    // Characters read but not yet in the document; until FlushRun the cursor's position does not
    // count them.
    QString m_run;
    QTextCharFormat m_runFormat;
    bool m_runSymbol = false;
    // True at first, so the first character works out a format.
    bool m_formatDirty = true;
    int m_skipFallback = 0;
};

}   // namespace

// Replaces everything in the document. The tab distance of 720 twips (48 pixels) is set before the
// run, so that a \deftab in the data can override it.
int CRtfImporter::Import(std::string_view rtf, QTextDocument& document)
{
    document.clear();
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(TwipsToPixels(720));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    QTextCursor cursor(&document);
    Importer importer(cursor, true);
    importer.Run(rtf);
    // Qt counts the last block's end as a character, the control does not; an empty document
    // answers 0.
    return document.characterCount() - 1;
}

// Replaces the cursor's selection, if any, and keeps the document's other text and its default tab
// distance. Unlike Import it keeps a final paragraph end.
int CRtfImporter::Insert(std::string_view rtf, QTextCursor& cursor)
{
    Importer importer(cursor, false);
    return importer.Run(rtf);
}

bool CRtfImporter::IsRtf(std::string_view data)
{
    std::size_t i = 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    // At the end of the data substr gives an empty view, so empty or blank input is simply not
    // RTF.
    return data.substr(i, 5) == "{\\rtf";
}

char16_t CRtfImporter::SymbolToUnicode(unsigned char byte)
{
    if (byte < 0x20)
        return kReplacement;
    // The table starts at 0x20: byte 0x41 reads entry 33, U+0391.
    const char16_t ch = kSymbol[byte - 0x20];
    return ch ? ch : kReplacement;
}

int CRtfImporter::TwipsToPixels(int twips)
{
    // 15 twips to the pixel at 96 dots per inch, rounded to the nearest.
    const long long t = twips;
    // Negative lengths are rounded by their size, so that an indent and its opposite cancel out:
    // 100 twips give 7 pixels and -100 give -7, where (-100 + 7) / 15 would give -6.
    return static_cast<int>(t >= 0 ? (t + 7) / 15 : -((-t + 7) / 15));
}

int CRtfImporter::HalfPointsToPixels(int halfPoints)
{
    const long long h = std::max(halfPoints, 0);
    // An inch has 144 half-points, and adding 72 rounds to the nearest pixel. At 96 dots per inch
    // 24 half-points give (2304 + 72) / 144 = 16.
    return static_cast<int>((h * CFontTable::kLogicalDpi + 72) / 144);
}
