#pragma once
// Password verifiers: a password is kept only as a salted Argon2id hash,
// written as text (libsodium's string form, longer than any password the
// login dialog accepts). A stored field of kMaxPlainPassword characters or
// fewer is a password that an earlier writer kept in the clear; it still
// matches by exact comparison until the file is written again.
//
// Nothing here ever prints a password or a verifier.
#include "platform/base/String.h"

// The longest password field that holds a plain password.
constexpr int kMaxPlainPassword = 20;

// Whether a stored password field is a plain password of an older file.
bool IsPlainPassword(const CString& stored);

// Makes a new verifier (fresh salt) for the password; false when none could
// be made (the hash could not get its memory, or the library failed to
// start), with verifier left as it was.
bool MakePasswordVerifier(const CString& password, CString& verifier);

// Whether the password matches the stored field: a plain password by exact
// comparison, a verifier by checking the hash. Only verifiers made with
// this program's parameters are checked, so a file cannot make a login run
// a hash of any cost it likes; anything else matches nothing.
bool PasswordMatches(const CString& stored, const CString& password);
