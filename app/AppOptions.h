#pragma once
// The options the program keeps in the installation's settings (section
// "Options"): the main frame's normal rectangle and whether it opens
// maximised, and the welcome message shown after login with its switch.
// Loaded once at start-up, written back at exit only when they were
// loaded, so a second instance or a start-up that stopped early writes
// nothing.
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CAppOptions {
public:
    // The welcome texts are read into buffers of this size: a longer value
    // counts as missing.
    static constexpr int kWelcomeBufferSize = 1600;
    static constexpr int kMinFrameWidth = 640;
    static constexpr int kMinFrameHeight = 485;
    static constexpr int kDefaultFrameWidth = 783;
    static constexpr int kDefaultFrameHeight = 617;

    CAppOptions();

    BOOL m_bMaximized = FALSE;
    CRect m_rcFrame;
    BOOL m_bDisplayMsg = FALSE;
    CString m_strWelcomeHdr;
    CString m_strWelcomeMsg;

    // Reads the options. A stored rectangle narrower than 640 or lower
    // than 485 is widened or heightened from its top-left corner. Without
    // the section or without a stored rectangle every option takes its
    // default: the rectangle centred in workArea (the desktop without its
    // panels), at most 783 x 617 and at least 640 x 485.
    void LoadOptions(const RECT& workArea);
    // Writes Maximized, FrameRect, DisplayMsg, WelcomeHdr and WelcomeMsg
    // in that order, creating the section; stops at the first write that
    // fails. Does nothing unless LoadOptions ran. FALSE when a write failed.
    BOOL SaveOptions();
    BOOL WereLoaded() const { return m_bLoaded; }

    // The frame rectangle of the defaults for a work area.
    static CRect DefaultFrameRect(const RECT& workArea);
    static const char* DefaultWelcomeHeading();
    static const char* DefaultWelcomeText();

private:
    void SetDefaults(const RECT& workArea);
    BOOL m_bLoaded = FALSE;
};

// The installation's values ("Installation"): the Occupational Outlook
// Handbook's base address (at most 255 characters). Missing: tells the user
// "Unable to read a required registry entry.\nVocatrix was not installed
// properly -- please reinstall." and answers FALSE.
BOOL ReadInstallation(CString* oohBaseUrl);
