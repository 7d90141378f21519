#pragma once
// The link from a career description to the career's page of the
// Occupational Outlook Handbook: a frameset page written into the system
// folder (a header frame showing the installation's FrameTop.html above
// the handbook's page) and opened in the web browser; the change of the
// handbook's base address, which the Career Brainstormer's Help menu
// offers; and the installation value that switches the link off.
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CareerTable;

// The page that the browser is given, in the system folder.
constexpr const char* VX_HANDBOOK_FRAME_PAGE = "InternetFrame.html";

// Writes the frameset page to filePath (created or truncated, locked
// against other instances while it is written), its main frame showing
// baseUrl followed by careerPath as they stand. Both are written escaped
// for the attribute they stand in (& < > " as character references), so a
// changed base address cannot end the attribute or add markup. When the
// file cannot be written the user is told "Unable to write the html
// file:\n<path>\nMake sure this file is not read-only." and the answer is
// FALSE.
BOOL WriteInternetFrameFile(const char* baseUrl, const char* careerPath, const char* filePath);

// The More Info... of a career description: under the wait cursor, writes
// the page for the career of that index with the run's base address and
// opens it in the browser. FALSE (and no browser) when the career has no
// handbook page or the page could not be written.
BOOL OpenHandbookPage(const CareerTable& table, int career);

// Asks for a new base address (the dialog, then, unless it was cancelled
// or the address is unchanged, whether the change was asked for and, when
// not, whether to make it all the same). TRUE with the new address in url
// when it is to change.
BOOL ChangeOOHUrl(CString& url);

// Help, Change OOH Url of the Career Brainstormer: starts from the
// address in the settings (empty when it cannot be read); a change is
// written back to the settings and replaces the run's copy. Where the
// settings cannot be written (an installation that keeps them read-only)
// the change holds for this run only; that is not reported. TRUE when the
// address changed.
BOOL ChangeOOHUrlSetting();

// TRUE when the installation value DisableOOH is present, which hides
// More Info... in every career description.
BOOL IsOOHDisabled();
