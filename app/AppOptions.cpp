/*
 * Keeps the frame position, the welcome message and its switch in the registry's Options key, and
 * reads a base address from the installation key. LoadOptions fills the members from the key or
 * from SetDefaults; SaveOptions writes them back, but only after a load. The small helpers fix the
 * byte layout: the frame rectangle is one 16-byte value of four little-endian longs, in the order
 * left, top, right, bottom.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/RegistryHelpers.h"
#include "platform/base/MessageBox.h"

namespace {

constexpr const char* kOptions = "Options";
constexpr int kOohBufferSize = 256;

// A REG_DWORD or REG_BINARY value of exactly size bytes; FALSE when it is
// missing or of another size (the destination is then left as it was).
BOOL ReadBinary(HKEY key, const char* name, void* data, DWORD size)
{
    DWORD type = 0;
    DWORD got = size;
    std::vector<BYTE> buffer(size);
    // A longer value makes the query fail and a shorter one is caught by got; copying only after
    // both checks keeps the caller's default.
    if (RegQueryValueEx(key, name, nullptr, &type, buffer.data(), &got) != ERROR_SUCCESS || got != size)
        return FALSE;
    std::memcpy(data, buffer.data(), size);
    return TRUE;
}

BOOL ReadText(HKEY key, const char* name, CString* text)
{
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueEx(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        size > static_cast<DWORD>(CAppOptions::kWelcomeBufferSize))
        return FALSE;
    // Registry strings may be stored without their final zero, so one byte more is kept for it: 5
    // bytes read get a buffer of 6 and buffer[5] = 0.
    std::vector<BYTE> buffer(size + 1, 0);
    if (RegQueryValueEx(key, name, nullptr, &type, buffer.data(), &size) != ERROR_SUCCESS)
        return FALSE;
    buffer[size] = 0;
    *text = reinterpret_cast<const char*>(buffer.data());
    return TRUE;
}

BOOL WriteDword(HKEY key, const char* name, DWORD value)
{
    BYTE bytes[4] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
                     static_cast<BYTE>(value >> 24)};
    return RegSetValueEx(key, name, 0, REG_DWORD, bytes, 4) == ERROR_SUCCESS;
}

// Stores the low byte first. Going through DWORD keeps the shifts well defined for negative
// positions: -8 becomes F8 FF FF FF, and GetLong turns that back into -8.
void PutLong(BYTE* out, LONG value)
{
    const auto v = static_cast<DWORD>(value);
    out[0] = static_cast<BYTE>(v);
    out[1] = static_cast<BYTE>(v >> 8);
    out[2] = static_cast<BYTE>(v >> 16);
    out[3] = static_cast<BYTE>(v >> 24);
}

// Each byte is widened to DWORD first, since in[3] << 24 as an int could overflow.
LONG GetLong(const BYTE* in)
{
    return static_cast<LONG>(static_cast<DWORD>(in[0]) | (static_cast<DWORD>(in[1]) << 8) |
                             (static_cast<DWORD>(in[2]) << 16) | (static_cast<DWORD>(in[3]) << 24));
}

BOOL WriteText(HKEY key, const char* name, const CString& text)
{
    return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()),
                         static_cast<DWORD>(text.GetLength() + 1)) == ERROR_SUCCESS;
}

}   // namespace

CAppOptions::CAppOptions() : m_strWelcomeHdr(DefaultWelcomeHeading()), m_strWelcomeMsg(DefaultWelcomeText()) {}

const char* CAppOptions::DefaultWelcomeHeading() { return "Welcome to the Northfield College Career Services Office!"; }

const char* CAppOptions::DefaultWelcomeText()
{
    return "     Thank you for using the Vocatrix Career Guidance System.  The\r\n"
           "exercises you are about to take will help you learn about your\r\n"
           "interests, your personality and the kinds of work that suit you.\r\n"
           "\r\n"
           "     When you have finished, please make an appointment to talk over\r\n"
           "your results with one of our career counsellors.  We are in Room 214\r\n"
           "of the Student Services Building; call us at (555) 014-2290.\r\n"
           "\r\n"
           "     Please print your results and bring them with you: your\r\n"
           "personality profile (the Print button on the main toolbar) and your\r\n"
           "list of careers (from the Career Brainstormer).\r\n"
           "\r\n"
           "     Our counsellors:  Dana Whitfield, Marcus Oyelaran and\r\n"
           "Priya Castellanos.\r\n"
           "\r\n"
           "     Office hours:  Monday to Thursday 8:30 a.m. - 6:00 p.m.,\r\n"
           "                    Friday 8:30 a.m. - 4:30 p.m.\r\n"
           "\r\n"
           "     Visit us on the web at https://careers.northfield.example.edu/\r\n"
           "\r\n"
           "     Good luck, and enjoy discovering your options!";
}

CRect CAppOptions::DefaultFrameRect(const RECT& workArea)
{
    const int workWidth = workArea.right - workArea.left;
    const int workHeight = workArea.bottom - workArea.top;
    // The minimum is applied last, so it wins over a smaller work area. The frame is then centred,
    // for example at 500 - 300 = 200 for a frame 600 wide in 1000; the floor of 0 matters when the
    // frame is wider than the work area.
    const int width = std::max(std::min(workWidth, kDefaultFrameWidth), kMinFrameWidth);
    const int height = std::max(std::min(workHeight, kDefaultFrameHeight), kMinFrameHeight);
    const int left = std::max(workWidth / 2 - width / 2, 0);
    const int top = std::max(workHeight / 2 - height / 2, 0);
    return CRect(left, top, left + width, top + height);
}

void CAppOptions::SetDefaults(const RECT& workArea)
{
    m_rcFrame = DefaultFrameRect(workArea);
    m_bMaximized = FALSE;
    m_bDisplayMsg = FALSE;
    m_strWelcomeHdr = DefaultWelcomeHeading();
    m_strWelcomeMsg = DefaultWelcomeText();
}

void CAppOptions::LoadOptions(const RECT& workArea)
{
    // Set even when the defaults are used, so a later SaveOptions writes them.
    m_bLoaded = TRUE;
    HKEY key = nullptr;
    if (!OpenRegKey(kOptions, &key, FALSE)) {
        SetDefaults(workArea);
        return;
    }
    DWORD maximized = 0;
    ReadBinary(key, "Maximized", &maximized, 4);
    BYTE rect[16] = {};
    // FrameRect decides whether the stored options count at all: without its full 16 bytes every
    // option takes its default, and the Maximized value just read is dropped.
    if (!ReadBinary(key, "FrameRect", rect, 16)) {
        RegCloseKey(key);
        SetDefaults(workArea);
        return;
    }
    m_bMaximized = maximized ? TRUE : FALSE;
    m_rcFrame = CRect(GetLong(rect), GetLong(rect + 4), GetLong(rect + 8), GetLong(rect + 12));
    // The top left corner stays and the far edge moves. A reversed rectangle is covered too: left
    // 100 and right 50 give width -50, so right becomes 100 + kMinFrameWidth.
    if (m_rcFrame.Width() < kMinFrameWidth)
        m_rcFrame.right = m_rcFrame.left + kMinFrameWidth;
    if (m_rcFrame.Height() < kMinFrameHeight)
        m_rcFrame.bottom = m_rcFrame.top + kMinFrameHeight;
    DWORD display = 0;
    ReadBinary(key, "DisplayMsg", &display, 4);
    m_bDisplayMsg = display ? TRUE : FALSE;
    // Each text falls back on its own; one missing does not discard the other.
    if (!ReadText(key, "WelcomeHdr", &m_strWelcomeHdr))
        m_strWelcomeHdr = DefaultWelcomeHeading();
    if (!ReadText(key, "WelcomeMsg", &m_strWelcomeMsg))
        m_strWelcomeMsg = DefaultWelcomeText();
    RegCloseKey(key);
}

BOOL CAppOptions::SaveOptions()
{
    // Before a load the members do not hold the stored settings, and saving would overwrite those.
    if (!m_bLoaded)
        return TRUE;
    HKEY key = nullptr;
    if (!OpenRegKey(kOptions, &key, TRUE))
        return FALSE;
    BYTE rect[16];
    PutLong(rect, m_rcFrame.left);
    PutLong(rect + 4, m_rcFrame.top);
    PutLong(rect + 8, m_rcFrame.right);
    PutLong(rect + 12, m_rcFrame.bottom);
    // The first failed write stops the chain, so the values after it keep what the registry had;
    // the key is closed either way.
    const BOOL ok = WriteDword(key, "Maximized", m_bMaximized ? 1 : 0) &&
                    RegSetValueEx(key, "FrameRect", 0, REG_BINARY, rect, 16) == ERROR_SUCCESS &&
                    WriteDword(key, "DisplayMsg", m_bDisplayMsg ? 1 : 0) &&
                    WriteText(key, "WelcomeHdr", m_strWelcomeHdr) && WriteText(key, "WelcomeMsg", m_strWelcomeMsg);
    RegCloseKey(key);
    return ok;
}

BOOL ReadInstallation(CString* oohBaseUrl)
{
    char buffer[kOohBufferSize] = {};
    // *oohBaseUrl is changed only on success.
    if (!ReadRegString("Installation", "Url_OOH", buffer, kOohBufferSize)) {
        AfxMessageBox(
            "Unable to read a required registry entry.\nVocatrix was not installed properly -- please reinstall.");
        return FALSE;
    }
    *oohBaseUrl = buffer;
    return TRUE;
}
