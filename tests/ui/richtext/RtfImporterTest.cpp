/*
 * Feeds short RTF texts to CRtfImporter and compares the resulting QTextDocument with the expected
 * text, formats and character count. Two tables hold most of the work: one pairs well-formed
 * snippets with checks on fonts, blocks and tabs, the other holds broken input that must still
 * yield a sensible text. The last tests insert RTF at a cursor inside an existing document and
 * look up single bytes of the Symbol font. Indents, spacing and tabs are given in twips and
 * expected in pixels at 96 dots per inch, 15 twips to the pixel.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <string>

#include "platform/ui/richtext/RtfImporter.h"

namespace {

// The prologue of the program's texts: font 1 Symbol, font 4 the dialog
// face, red as colour 1.
const std::string kHead =
    R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f1\fnil\fcharset2 Symbol;}{\f4\fswiss\fprq2 MS Sans Serif;}})"
    R"({\colortbl;\red255\green0\blue0;}\deflang1033\pard\plain\f4\fs22 )";

// The text as stored: paragraph ends as \n, every other character as it is.
QString Text(const QTextDocument& document)
{
    // The raw text is used because toPlainText would turn no-break spaces into plain ones and line
    // separators into \n, and the cases on control symbols and line breaks check for exactly those
    // characters.
    QString text = document.toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    return text;
}

int Alignment(const QTextDocument& document, int block)
{
    // The mask drops the vertical alignment bits that Qt keeps in the same flags.
    return static_cast<int>(document.findBlockByNumber(block).blockFormat().alignment() & Qt::AlignHorizontal_Mask);
}

// The format of the character at a position.
QTextCharFormat FormatAt(const QTextDocument& document, int position)
{
    // QTextCursor takes a document it may change, hence the cast; the cursor is used for reading
    // alone.
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    // charFormat describes the character before the cursor, so the cursor goes one past the
    // position asked for.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

QTextBlock BlockAt(const QTextDocument& document, int number) { return document.findBlockByNumber(number); }

struct Case {
    const char* name;
    std::string rtf;
    QString text;   // the document's plain text, paragraphs joined by \n
    // Looks at the formats after the text has matched up; null where the text says enough.
    std::function<void(const QTextDocument&)> check;
};

TEST(RtfImporterTest, SnippetsBecomeTheirTextAndFormats)
{
    const Case cases[] = {
        {"bold and italic runs switch on and off", kHead + R"(a\b b\b0 c\i d\i0 e\b\i f\plain g})", "abcdefg",
         [](const QTextDocument& d) {
             // One entry for each letter from a to g. \b0 and \i0 switch off one format each,
             // while \plain before g ends both at once.
             const bool bold[] = {false, true, false, false, false, true, false};
             const bool italic[] = {false, false, false, true, false, true, false};
             for (int i = 0; i < 7; ++i) {
                 SCOPED_TRACE(i);
                 EXPECT_EQ(FormatAt(d, i).font().bold(), bold[i]);
                 EXPECT_EQ(FormatAt(d, i).font().italic(), italic[i]);
             }
         }},
        {"underline ends with ulnone and ul0", kHead + R"(\ul a\ulnone b\ul c\ul0 d})", "abcd",
         [](const QTextDocument& d) {
             EXPECT_TRUE(FormatAt(d, 0).fontUnderline());
             EXPECT_FALSE(FormatAt(d, 1).fontUnderline());
             EXPECT_TRUE(FormatAt(d, 2).fontUnderline());
             EXPECT_FALSE(FormatAt(d, 3).fontUnderline());
         }},
        {"alignment belongs to each paragraph and pard resets it",
         kHead + R"(\qc one\par two\par \pard\qr three\par \pard\qj four\par \pard five})",
         "one\ntwo\nthree\nfour\nfive",
         [](const QTextDocument& d) {
             // The second paragraph has no alignment of its own and keeps the centring, since \par
             // does not reset it; \pard does, so the last one is back at the left.
             EXPECT_EQ(Alignment(d, 0), static_cast<int>(Qt::AlignHCenter));
             EXPECT_EQ(Alignment(d, 1), static_cast<int>(Qt::AlignHCenter));
             EXPECT_EQ(Alignment(d, 2), static_cast<int>(Qt::AlignRight));
             EXPECT_EQ(Alignment(d, 3), static_cast<int>(Qt::AlignJustify));
             EXPECT_EQ(Alignment(d, 4), static_cast<int>(Qt::AlignLeft));
         }},
        {"colour comes from the colour table, index 0 is automatic", kHead + R"(a\cf1 b\cf0 c\cf7 d})", "abcd",
         [](const QTextDocument& d) {
             EXPECT_EQ(FormatAt(d, 0).foreground().color(), QColor(0, 0, 0));
             EXPECT_EQ(FormatAt(d, 1).foreground().color(), QColor(255, 0, 0));
             EXPECT_EQ(FormatAt(d, 2).foreground().color(), QColor(0, 0, 0));
             EXPECT_EQ(FormatAt(d, 3).foreground().color(), QColor(0, 0, 0));   // past the table
         }},
        {"font sizes are half points at 96 dots per inch", kHead + R"(a\fs24 b\fs20 c\fs48 d\fs e})", "abcde",
         [](const QTextDocument& d) {
             // Half points times 2 / 3 are pixels: 22 gives 14.67 and so 15, 20 gives 13.33 and so
             // 13, 48 gives 32. \fs without a number falls back to 24 half points, which is 16
             // pixels.
             const int pixels[] = {15, 16, 13, 32, 16};
             for (int i = 0; i < 5; ++i) {
                 SCOPED_TRACE(i);
                 EXPECT_EQ(FormatAt(d, i).font().pixelSize(), pixels[i]);
             }
         }},
        {"an escape is Windows-1252", kHead + R"(caf\'e9 \'80\'96\'93})", QString::fromUtf8("café €–“"), nullptr},
        {"a Symbol-font bullet is the bullet character",
         kHead + R"(\pard\li180\fi-180{\*\pn\pnlvlblt\pnf1\pnindent180{\pntxtb\'b7}}{\pntext\f1\'b7\tab}item\par )"
                 R"({\pntext\f1\'b7\tab}next})",
         QString::fromUtf8("•\titem\n•\tnext"),
         [](const QTextDocument& d) {
             // The bullet hangs: the first tab stops at the indent.
             const QTextBlockFormat block = BlockAt(d, 0).blockFormat();
             // 180 twips / 15 = 12 pixels; the first line is pulled back by the same amount, so
             // the bullet starts at the margin.
             EXPECT_EQ(block.leftMargin(), 12);
             EXPECT_EQ(block.textIndent(), -12);
             // front() on an empty list is undefined, so the case stops here if there is no tab.
             ASSERT_FALSE(block.tabPositions().isEmpty());
             EXPECT_EQ(block.tabPositions().front().position, 12);
         }},
        {"a bullet paragraph without number text gets the bullet of its pn group",
         kHead + R"(\pard{\*\pn\pnlvlblt\pnf1{\pntxtb\'b7}}one\par two})", QString::fromUtf8("•\tone\n•\ttwo"),
         nullptr},
        {"Symbol letters are Greek", kHead + R"({\f1 abgW}\'b1})", QString::fromUtf8("αβγΩ±"), nullptr},
        {"tabs stop where tx says", kHead + R"(\tx1440\tqr\tx2880 a\tab b\tab c})", "a\tb\tc",
         [](const QTextDocument& d) {
             // \tqr applies to the next \tx alone: the stop at 1440 / 15 = 96 stays a left tab and
             // the one at 2880 / 15 = 192 becomes a right tab. The default distance of 48 comes
             // from \deftab720 in the prologue.
             const QList<QTextOption::Tab> tabs = BlockAt(d, 0).blockFormat().tabPositions();
             ASSERT_EQ(tabs.size(), 2);
             EXPECT_EQ(tabs[0].position, 96);
             EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
             EXPECT_EQ(tabs[1].position, 192);
             EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
             EXPECT_EQ(d.defaultTextOption().tabStopDistance(), 48);
         }},
        {"indents and spacing are twips", kHead + R"(\li300\ri150\fi-75\sb60\sa120 x})", "x",
         [](const QTextDocument& d) {
             // By the same 15 twips to the pixel: 300 gives 20, 150 gives 10, -75 gives -5, 60
             // gives 4 and 120 gives 8.
             const QTextBlockFormat block = BlockAt(d, 0).blockFormat();
             EXPECT_EQ(block.leftMargin(), 20);
             EXPECT_EQ(block.rightMargin(), 10);
             EXPECT_EQ(block.textIndent(), -5);
             EXPECT_EQ(block.topMargin(), 4);
             EXPECT_EQ(block.bottomMargin(), 8);
         }},
        {"unicode takes its fallback's place", kHead + R"(\u8364?\uc2\u8211--x\uc0\u65 y})", QString::fromUtf8("€–xAy"),
         nullptr},
        {"control symbols", kHead + R"(\{a\}\\b\~c\-d\_e})", QString::fromUtf8("{a}\\b\u00a0c\u00add\u2011e"), nullptr},
        {"line breaks stay inside the paragraph", kHead + R"(one\line two})", QString::fromUtf8("one\u2028two"),
         [](const QTextDocument& d) { EXPECT_EQ(d.blockCount(), 1); }},
        {"unknown and ignored destinations are skipped",
         kHead +
             R"({\*\unknown hidden}{\info{\title t}}{\stylesheet{\s0 Normal;}}a{\field{\*\fldinst HYPER}{\fldrslt b}}c})",
         "abc", nullptr},
        {"the last paragraph end adds no empty line, a second one does", kHead + R"(one\par \par })", "one\n", nullptr},
        {"fonts come from the table", kHead + R"(\f4 a{\f9 b}})", "ab",
         [](const QTextDocument& d) {
             // Font 9 is not in the table, and its text has to come out in the same face as that
             // of font 4.
             EXPECT_EQ(FormatAt(d, 0).font().family(), FormatAt(d, 1).font().family());
             EXPECT_FALSE(FormatAt(d, 0).font().family().isEmpty());
         }},
        {"a group keeps its formats to itself", kHead + R"(a{\b b}c})", "abc",
         [](const QTextDocument& d) {
             EXPECT_FALSE(FormatAt(d, 0).font().bold());
             EXPECT_TRUE(FormatAt(d, 1).font().bold());
             EXPECT_FALSE(FormatAt(d, 2).font().bold());
         }},
        {"text that is not RTF is plain text", "first\r\nsecond", "first\nsecond", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        const int count = CRtfImporter::Import(c.rtf, document);
        EXPECT_EQ(Text(document), c.text);
        // The count takes each paragraph end as one character, just as the expected text writes it
        // as a single \n.
        EXPECT_EQ(count, c.text.size());
        if (c.check)
            c.check(document);
    }
}

TEST(RtfImporterTest, MalformedInputNeverFails)
{
    const struct {
        std::string rtf;
        QString text;
    } cases[] = {
        {R"({\rtf1 abc)", "abc"},           // the group never closes
        {R"({\rtf1 abc}}}} def)", "abc"},   // extra braces; text after the end is not read
        {R"({\rtf1 ab\')", "ab"},           // truncated escapes
        {R"({\rtf1 ab\'4)", "ab"},
        {R"({\rtf1 ab\'zzc})", "abzzc"},
        {R"({\rtf1 ab\)", "ab"},   // a lone backslash
        {R"({\rtf1 ab\u)", "ab"},
        {R"({\rtf1 ab\u-)", "ab"},
        {R"({\rtf1 \fs-5 \fs99999999999999 \li-99999999999 x})", "x"},
        {R"({\rtf1 \bin999999 x})", ""},
        {R"({\rtf1 {\fonttbl{\f0 Arial)", ""},
        {R"({\rtf1 {\colortbl\red999;}\cf1 x})", "x"},
        {R"({\rtf1 {\*)", ""},
        {R"({\rtf1 \uc99999\u65 abc})", "A"},
        {R"({\rtf1 \abcdefghijklmnopqrstuvwxyzabcdefghijklmnop x})", "x"},
        {std::string("{\\rtf1 a\0b}", 11), "ab"},
        {"{\\rtf1 " + std::string(5000, '{') + "deep" + std::string(5000, '}') + "}", "deep"},
        {"{\\rtf1 " + std::string(3000, '{') + "x", "x"},
        {"", ""},
        {"{", "{"},   // not RTF: shown as it is
    };
    for (const auto& c : cases) {
        // Cut to 60 characters because the nested cases run to thousands of braces.
        SCOPED_TRACE(c.rtf.substr(0, 60));
        QTextDocument document;
        CRtfImporter::Import(c.rtf, document);
        EXPECT_EQ(Text(document), c.text);
    }
}

TEST(RtfImporterTest, InsertJoinsTheCursorsParagraph)
{
    QTextDocument document;
    CRtfImporter::Import(kHead + "before MARK after}", document);
    QTextCursor cursor(&document);
    // "before " has seven characters, so MARK covers 7 to 11; the selection is what Insert
    // replaces.
    cursor.setPosition(7);
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    const int count = CRtfImporter::Insert(R"({\rtf1 \b new\par line})", cursor);
    EXPECT_EQ(Text(document), "before new\nline after");
    // "new", one paragraph end and "line": 3 + 1 + 4 = 8. The rest of the old paragraph, " after",
    // follows the last inserted word without a break.
    EXPECT_EQ(count, 8);
    // Bold comes from the inserted RTF, as the text around the marker is plain.
    EXPECT_TRUE(FormatAt(document, 7).font().bold());
}

TEST(RtfImporterTest, SymbolBytesWithoutACharacterAreReplacements)
{
    // A byte with no character in the Symbol font gives U+FFFD, here two control codes and 0xFF,
    // while the digit 1 stays itself.
    EXPECT_EQ(CRtfImporter::SymbolToUnicode(0xB7), u'\u2022');
    EXPECT_EQ(CRtfImporter::SymbolToUnicode(0xDE), u'\u21D2');
    EXPECT_EQ(CRtfImporter::SymbolToUnicode('p'), u'\u03C0');
    EXPECT_EQ(CRtfImporter::SymbolToUnicode('1'), u'1');
    EXPECT_EQ(CRtfImporter::SymbolToUnicode(0x05), u'\uFFFD');
    EXPECT_EQ(CRtfImporter::SymbolToUnicode(0x85), u'\uFFFD');
    EXPECT_EQ(CRtfImporter::SymbolToUnicode(0xFF), u'\uFFFD');
}

}   // namespace
