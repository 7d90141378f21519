#pragma once
// The web addresses the program hands to a browser: the file URL of a page
// in the program folder and the address of a career's handbook page. Paths
// and addresses are data from files and the registry, so only http, https
// and file URLs are ever produced or accepted, and every byte that could
// end a quoted attribute, break a URL apart or be read as something other
// than text is percent-encoded.
#include "platform/base/String.h"
#include "platform/base/Types.h"

// TRUE when url starts with one of the schemes the program opens (http:,
// https:, file:, in any letter case) and holds no space, control byte or
// byte from 0x7F up (an address must reach the browser already encoded).
BOOL IsOpenableUrl(const char* url);

// The file URL of fileName in folder: "file://" followed by the absolute
// path folder + fileName, each byte outside A-Z a-z 0-9 - . _ ~ / written
// as %XX (upper-case hex). A path's bytes are the file system's own, so
// they are encoded as they stand (a UTF-8 name stays UTF-8). Empty when the
// resulting path is not absolute (it must begin with '/').
CString MakeLocalPageUrl(const char* folder, const char* fileName);

// The handbook address of a career: baseUrl followed by careerPath, joined
// as they stand (no separator is added or removed). Both are the program's
// Windows-1252 text; characters from 0x80 up become their UTF-8 bytes,
// percent-encoded, and so do spaces, control bytes and " < > \ ^ ` { | }.
// Existing %XX escapes and the URL's own delimiters (/ ? # & = : ; + ...)
// are kept. Empty when the result is not an openable URL (IsOpenableUrl).
CString MakeHandbookUrl(const char* baseUrl, const char* careerPath);

// The handbook address of careerPath with the installation's base URL
// (Installation\Url_OOH, at most 255 characters). FALSE, with url empty,
// when the value cannot be read or the address is not openable.
BOOL GetHandbookUrl(const char* careerPath, CString& url);
