/*
 * Finds the pixel size of a font's dialog units and converts coordinates with it.
 * GetDialogBaseUnits fills in a missing face or size, answers the default font with constants and
 * measures any other font once, keeping the result in a static map. The conversions share
 * RoundedMulDiv.
 */
#include "platform/ui/dialogs/DialogUnits.h"

#include <strings.h>

#include <QFontMetrics>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "platform/ui/draw/Font.h"
#include "platform/ui/draw/FontTable.h"

namespace {

constexpr const char* kDefaultFace = "MS Sans Serif";
constexpr int kDefaultPointSize = 8;

int RoundedMulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // The product is taken in 64 bits so it cannot overflow. Half the divisor is added to the
    // magnitude and the sign put back last: 1 * 6 / 4 gives (6 + 2) / 4 = 2, and -1 gives -2.
    const long long product = static_cast<long long>(a) * b;
    const long long half = std::llabs(static_cast<long long>(c)) / 2;
    const bool negative = (product < 0) != (c < 0);
    const long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(c));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

DialogBaseUnits MeasureFont(const char* faceName, int pointSize)
{
    LOGFONT lf{};
    // A negative height asks for the character height without internal leading. At 96 dpi, 9
    // points give -12.
    lf.lfHeight = -RoundedMulDiv(pointSize, CFontTable::kLogicalDpi, 72);
    lf.lfWeight = FW_NORMAL;
    // The structure starts zeroed and the last byte is never written, so a long name is cut but
    // stays terminated.
    std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    const QFontMetrics metrics(CFontTable::MakeFont(lf));
    int total = 0;
    for (char ch = 'A'; ch <= 'Z'; ++ch)
        total += metrics.horizontalAdvance(QChar(ch));
    for (char ch = 'a'; ch <= 'z'; ++ch)
        total += metrics.horizontalAdvance(QChar(ch));
    // Adding 26, half of 52, rounds the average: a total of 338 is 6.5 per letter and gives 7.
    const int width = (total + 26) / 52;
    const int height = metrics.ascent() + metrics.descent();
    return DialogBaseUnits{width > 0 ? width : 1, height > 0 ? height : 1};
}

}   // namespace

DialogBaseUnits GetDialogBaseUnits(const char* fontName, int pointSize)
{
    if (!fontName || !*fontName)
        fontName = kDefaultFace;
    if (pointSize <= 0)
        pointSize = kDefaultPointSize;
    if (strcasecmp(fontName, kDefaultFace) == 0 && pointSize == kDefaultPointSize)
        return DialogBaseUnits{6, 13};
    // Measuring needs the fonts; the answer never changes, so it is kept.
    static std::map<std::pair<std::string, int>, DialogBaseUnits> measured;
    // Faces that differ only in letter case share one entry.
    std::string key(fontName);
    for (char& ch : key)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    auto it = measured.find({key, pointSize});
    if (it == measured.end())
        it = measured.emplace(std::make_pair(key, pointSize), MeasureFont(fontName, pointSize)).first;
    return it->second;
}

DialogBaseUnits GetDialogBaseUnits(const DialogTemplate& tmpl)
{
    return GetDialogBaseUnits(tmpl.fontName, tmpl.pointSize);
}

int DialogUnitsToPixelsX(const DialogBaseUnits& units, int du) { return RoundedMulDiv(du, units.cx, 4); }

int DialogUnitsToPixelsY(const DialogBaseUnits& units, int du) { return RoundedMulDiv(du, units.cy, 8); }

void MapDialogRect(const DialogBaseUnits& units, RECT* rect)
{
    if (!rect)
        return;
    // Each edge is rounded on its own, so a width can differ from one converted directly: at base
    // width 6, edges 1 and 2 become 2 and 3.
    rect->left = DialogUnitsToPixelsX(units, rect->left);
    rect->right = DialogUnitsToPixelsX(units, rect->right);
    rect->top = DialogUnitsToPixelsY(units, rect->top);
    rect->bottom = DialogUnitsToPixelsY(units, rect->bottom);
}

void MapDialogRect(const DialogTemplate& tmpl, RECT* rect) { MapDialogRect(GetDialogBaseUnits(tmpl), rect); }
