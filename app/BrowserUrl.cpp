/*
 * Builds and checks addresses byte by byte. The two builders differ in what they keep: a local
 * path is taken literally, so its '%' is encoded, while a handbook address may already hold
 * escapes and delimiters. GetHandbookUrl reads the base address and passes it to MakeHandbookUrl,
 * whose result must pass IsOpenableUrl or comes back empty.
 */
#include "app/BrowserUrl.h"

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "app/RegistryHelpers.h"
#include "platform/base/Cp1252.h"

namespace {
constexpr char kHex[] = "0123456789ABCDEF";

void AppendEscaped(std::string& out, unsigned char byte)
{
    // The high half comes first: a space, 0x20, becomes "%20".
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

bool IsUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Bytes that may stand in an address as they are: the unreserved ones and
// the URL's own delimiters. Everything else (space, controls, quotes,
// angle brackets, backslash ...) is encoded.
bool KeepsInAddress(unsigned char c)
{
    if (IsUnreserved(c))
        return true;
    // strchr also finds the string's closing zero, so a zero byte has to be ruled out separately.
    return std::strchr(":/?#[]@!$&'()*+,;=", c) != nullptr && c != '\0';
}
}   // namespace

BOOL IsOpenableUrl(const char* url)
{
    if (!url)
        return FALSE;
    const std::string_view text(url);
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return FALSE;
    // Only this copy is lowered for the comparison; the address itself is not changed.
    std::string scheme(text.substr(0, colon));
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https" && scheme != "file")
        return FALSE;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7F)
            return FALSE;
    }
    return TRUE;
}

CString MakeLocalPageUrl(const char* folder, const char* fileName)
{
    const std::string path = std::string(folder ? folder : "") + (fileName ? fileName : "");
    if (path.empty() || path.front() != '/')
        return CString();
    std::string url = "file://";
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        // Delimiters are encoded too, since in a file name they are plain text: "a#1.htm" becomes
        // "a%231.htm" and is not cut at a fragment.
        if (IsUnreserved(c) || c == '/')
            url += ch;
        else
            AppendEscaped(url, c);
    }
    return CString(url);
}

CString MakeHandbookUrl(const char* baseUrl, const char* careerPath)
{
    // Converted before encoding, so the Windows-1252 byte 0xE9 becomes C3 A9 and then "%C3%A9".
    const std::string joined = Cp1252ToUtf8(std::string(baseUrl ? baseUrl : "") + (careerPath ? careerPath : ""));
    std::string url;
    for (std::size_t i = 0; i < joined.size(); ++i) {
        const auto c = static_cast<unsigned char>(joined[i]);
        // An escape already in the text stays; a lone '%' is encoded.
        const bool escape = c == '%' && i + 2 < joined.size() && IsHexDigit(joined[i + 1]) && IsHexDigit(joined[i + 2]);
        if (escape || KeepsInAddress(c))
            url += joined[i];
        else
            AppendEscaped(url, c);
    }
    // Catches a missing or foreign scheme, for example when the base address is empty.
    if (!IsOpenableUrl(url.c_str()))
        return CString();
    return CString(url);
}

BOOL GetHandbookUrl(const char* careerPath, CString& url)
{
    url.Empty();
    // 255 characters and the closing zero.
    char base[256] = {};
    if (!ReadRegString("Installation", "Url_OOH", base, sizeof base))
        return FALSE;
    url = MakeHandbookUrl(base, careerPath);
    return !url.IsEmpty();
}
