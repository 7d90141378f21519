/*
 * Stores a logical font and the QFont that CFontTable makes from it. The other creation calls all
 * end in CreateFontIndirect, which alone sets the object's state.
 */
#include "platform/ui/draw/Font.h"

#include <cstring>

#include "platform/ui/draw/FontTable.h"

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, const char* faceName)
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    // Copies at most 31 characters; the zeroed struct supplies the terminator.
    if (faceName)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont)
{
    // A font already made is refused until DeleteObject has been called on it.
    if (IsCreated() || !logFont)
        return FALSE;
    m_logFont = *logFont;
    // The caller's name may fill the whole array, so it is terminated before MakeFont reads it as
    // a string.
    m_logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    m_font = CFontTable::MakeFont(m_logFont);
    SetCreated(true);
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSize, const char* faceName, CDC*)
{
    // Tenths of a point to pixels, rounded as MulDiv rounds.
    const int px = (pointSize * CFontTable::kLogicalDpi + 360) / 720;
    return CreateFont(-px, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, faceName);
}

int CFont::GetLogFont(LOGFONT* logFont) const
{
    if (!IsCreated() || !logFont)
        return 0;
    *logFont = m_logFont;
    return static_cast<int>(sizeof(LOGFONT));
}

CFont* GetDefaultControlFont()
{
    static CFont font;
    // The handle is null until the font is made, and again after a DeleteObject, in which case the
    // next call remakes it.
    if (!font.GetSafeHandle())
        font.CreatePointFont(80, "MS Sans Serif");
    return &font;
}
