/*
 * Holds one plain pointer; setting it neither creates nor deletes a document.
 */
#include "framework/CurrentAccount.h"

namespace {
CAccountDoc* g_pCurrentAccount = nullptr;
}

CAccountDoc* GetCurrentAccount() { return g_pCurrentAccount; }

void SetCurrentAccount(CAccountDoc* doc) { g_pCurrentAccount = doc; }
