#pragma once
// CRtfImporter: turns the RTF of the program's texts and files into a Qt
// text document, as the rich text control shows them.
//
// Understood: paragraphs (\par, \pard resetting the paragraph format,
// \line), alignment (\ql \qc \qr \qj), indents and spacing in twips (\li
// \ri \fi \sb \sa), tab stops (\tx, \deftab) and \tab, character formats
// (\plain, \b \i \ul \ulnone \strike and their 0 forms, \f with the font
// table, \fs in half points, \cf with the colour table), bullets and
// numbers (the text of a \pntext group as it stands; a \pn group with a
// bullet text when the paragraph has no \pntext), \bullet and the other
// typographic symbols, \'hh in Windows-1252, \uN followed by its fallback
// (\uc), the escapes \~ \- \_ \{ \} \\. Characters in a Symbol font (by
// name or \fcharset2) are mapped to the Unicode characters they show,
// drawn in the Symbol face's stand-in. Unknown control words are
// ignored, unknown destinations marked \* are skipped with everything in
// them, as are the font and colour tables, \info, \stylesheet, pictures
// and fields' instructions (a field shows its result).
//
// Malformed input never fails: unbalanced braces close at the end, a
// truncated escape or control word at the end is dropped, nesting deeper
// than the importer keeps is read as the innermost group kept.
//
// Sizes: points become pixels at CFontTable's 96 dots per inch, twips
// (1/20 point) become pixels at 15 twips per pixel. Fonts come from
// CFontTable::FamilyFor; text without \fs is 12 points, the RTF default.
#include <cstddef>
#include <string_view>

class QTextCursor;
class QTextDocument;

class CRtfImporter {
public:
    // Replaces the document's content by the text. Answers the number of
    // characters of text it holds (paragraph ends count one each, the last
    // paragraph's end not at all).
    static int Import(std::string_view rtf, QTextDocument& document);
    // Inserts the text at the cursor (replacing its selection); the first
    // paragraph joins the cursor's paragraph. Answers the characters
    // inserted, counted as above.
    static int Insert(std::string_view rtf, QTextCursor& cursor);
    // TRUE when the bytes start (after white space) with "{\rtf".
    static bool IsRtf(std::string_view data);

    // The Unicode character a byte of a Symbol font shows; bytes with no
    // character (controls, undefined positions) give U+FFFD.
    static char16_t SymbolToUnicode(unsigned char byte);

    // The unit conversions above.
    static int TwipsToPixels(int twips);
    static int HalfPointsToPixels(int halfPoints);
};
