#pragma once
// The run's copy of the Occupational Outlook Handbook's base address
// (Installation\Url_OOH). The start-up reads it once; a change the user
// makes from the Career Brainstormer replaces it, so the change holds for
// the rest of the run even where the settings cannot be written.
#include "platform/base/String.h"

const CString& GetOohBaseUrl();
void SetOohBaseUrl(const CString& url);
