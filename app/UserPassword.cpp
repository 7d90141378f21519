#include "app/UserPassword.h"

#include <sodium.h>

namespace {

// The library is started once per process, on first use.
bool SodiumReady()
{
    static const bool ready = ::sodium_init() >= 0;
    return ready;
}

constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

}   // namespace

bool IsPlainPassword(const CString& stored) { return stored.GetLength() <= kMaxPlainPassword; }

bool MakePasswordVerifier(const CString& password, CString& verifier)
{
    if (!SodiumReady())
        return false;
    char text[crypto_pwhash_STRBYTES];
    if (::crypto_pwhash_str(text, password.GetString(), static_cast<unsigned long long>(password.GetLength()),
                            kOpsLimit, kMemLimit) != 0)
        return false;
    verifier = text;
    ::sodium_memzero(text, sizeof text);
    return true;
}

bool PasswordMatches(const CString& stored, const CString& password)
{
    if (!SodiumReady())
        return false;
    if (IsPlainPassword(stored)) {
        return stored.GetLength() == password.GetLength() &&
               ::sodium_memcmp(stored.GetString(), password.GetString(),
                               static_cast<std::size_t>(stored.GetLength())) == 0;
    }
    // The library reads the verifier up to its terminating zero within a
    // fixed-size text: a longer field, or one with a zero inside, is no
    // verifier of ours.
    const std::string& text = stored.str();
    if (text.size() >= crypto_pwhash_STRBYTES || text.find('\0') != std::string::npos)
        return false;
    char buffer[crypto_pwhash_STRBYTES] = {};
    text.copy(buffer, text.size());
    if (::crypto_pwhash_argon2id_str_needs_rehash(buffer, kOpsLimit, kMemLimit) != 0)
        return false;
    return ::crypto_pwhash_str_verify(buffer, password.GetString(),
                                      static_cast<unsigned long long>(password.GetLength())) == 0;
}
