#pragma once
// CFontTable: the one place that says which installed font stands in for
// each face name the program asks for, and how a logical font's height
// becomes a pixel size. The program measures in pixels at a fixed 96
// logical dots per inch, so its layouts do not move with a desktop's
// settings; the Liberation fonts are metric-compatible with the faces
// the program was laid out with.
#include <QFont>
#include <QString>

struct LOGFONT;

class CFontTable {
public:
    static constexpr int kLogicalDpi = 96;

    // The installed family for a face name (case does not matter). Unknown
    // names get the proportional sans-serif stand-in, and a stand-in that
    // is not installed falls back to whatever the desktop has of its kind
    // (sans-serif, serif, fixed pitch).
    static QString FamilyFor(const char* faceName);

    // The font for a logical font: a negative height is the character
    // height (the em), a positive one the cell height (ascent + descent),
    // 0 the default 8-point size. Text is drawn without anti-aliasing so
    // its pixels have exactly the text colour.
    static QFont MakeFont(const LOGFONT& logFont);
};
