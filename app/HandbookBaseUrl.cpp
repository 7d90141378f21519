/*
 * Keeps the address in memory only; setting it stores nothing.
 */
#include "app/HandbookBaseUrl.h"

namespace {
CString g_strOohBaseUrl;
}

const CString& GetOohBaseUrl() { return g_strOohBaseUrl; }

void SetOohBaseUrl(const CString& url) { g_strOohBaseUrl = url; }
