#pragma once
// The account document the program works on: the one document of the
// logged-in user, which every frame's views show (CSerialFrame creates its
// views on it and never owns it). Null while nobody is logged in. The
// login sets it and the logout clears it.
class CAccountDoc;

CAccountDoc* GetCurrentAccount();
void SetCurrentAccount(CAccountDoc* doc);
