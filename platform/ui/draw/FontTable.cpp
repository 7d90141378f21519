#include "platform/ui/draw/FontTable.h"

#include <strings.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <cstring>

#include "platform/ui/draw/Font.h"

namespace {

struct FaceMapping {
    const char* faceName;
    const char* family;
    QFont::StyleHint hint;
};

// The faces the program names and their stand-ins. "Symbol" has no
// metric-compatible free counterpart; its characters (arrows, Greek,
// mathematical signs) arrive as their Unicode characters and are drawn in
// a face that has nearly all of them. The serif faces have few, and the
// face a missing character falls back to draws the double arrow as "=" at
// the prompts' sizes.
constexpr FaceMapping kFaces[] = {
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif},
    {"MS Shell Dlg", "Liberation Sans", QFont::SansSerif},
    {"System", "Liberation Sans", QFont::SansSerif},
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"Helvetica", "Liberation Sans", QFont::SansSerif},
    {"Times New Roman", "Liberation Serif", QFont::Serif},
    {"Times", "Liberation Serif", QFont::Serif},
    {"MS Serif", "Liberation Serif", QFont::Serif},
    {"Symbol", "DejaVu Sans", QFont::SansSerif},
    {"Courier New", "Liberation Mono", QFont::Monospace},
    {"Courier", "Liberation Mono", QFont::Monospace},
};

const FaceMapping& MappingFor(const char* faceName)
{
    for (const FaceMapping& m : kFaces)
        if (faceName && strcasecmp(faceName, m.faceName) == 0)
            return m;
    return kFaces[0];
}

int CellHeight(const QFont& font)
{
    const QFontMetrics fm(font);
    return fm.ascent() + fm.descent();
}

}   // namespace

QString CFontTable::FamilyFor(const char* faceName)
{
    const FaceMapping& m = MappingFor(faceName);
    const QString family = QString::fromLatin1(m.family);
    if (QFontDatabase::hasFamily(family))
        return family;
    QFont generic;
    generic.setStyleHint(m.hint);
    return generic.defaultFamily();
}

QFont CFontTable::MakeFont(const LOGFONT& logFont)
{
    QFont font(FamilyFor(logFont.lfFaceName));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    const int weight = logFont.lfWeight <= 0 ? FW_NORMAL : logFont.lfWeight > 1000 ? 1000 : logFont.lfWeight;
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);

    int height = logFont.lfHeight;
    if (height == 0)
        height = -11;   // 8 points at 96 dpi
    if (height < 0) {
        font.setPixelSize(-height);
    } else {
        // The largest em whose cell fits the height asked for.
        int px = height;
        font.setPixelSize(px);
        int cell = CellHeight(font);
        if (cell > 0 && cell != height) {
            px = height * px / cell;
            if (px < 1)
                px = 1;
            font.setPixelSize(px);
            while (px > 1 && CellHeight(font) > height)
                font.setPixelSize(--px);
            while (true) {
                QFont bigger(font);
                bigger.setPixelSize(px + 1);
                if (CellHeight(bigger) > height)
                    break;
                font = bigger;
                ++px;
            }
        }
    }
    return font;
}
