/*
 * Reads the new password twice from a stream, compares the entries and checks the length before
 * handing the text to SetAdministratorPassword. Those checks all come before that call, so a
 * refused entry ends with exit code 1 and nothing changed.
 */
#include "app/screens/AdminPasswordCommand.h"

#include <termios.h>
#include <unistd.h>

#include <string>

#include "app/AdminPassword.h"
#include "app/UserPassword.h"

namespace {

// One line from in; on a terminal the typed characters are not shown.
bool ReadSecretLine(std::FILE* in, std::FILE* out, const char* prompt, std::string& line)
{
    std::fputs(prompt, out);
    std::fflush(out);
    const int fd = fileno(in);
    termios saved{};
    const bool terminal = isatty(fd) && tcgetattr(fd, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        // With ECHO off, ECHONL still shows the newline, so the next prompt starts on its own
        // line.
        quiet.c_lflag |= ECHONL;
        tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    line.clear();
    bool ok = false;
    // Input that ends without a newline still counts as a line. An immediate end of input returns
    // false, unlike an empty line, which returns true and leads to removing the password.
    for (int c; (c = std::fgetc(in)) != EOF;) {
        if (c == '\n') {
            ok = true;
            break;
        }
        line += static_cast<char>(c);
        ok = true;
    }
    if (terminal)
        tcsetattr(fd, TCSAFLUSH, &saved);
    // Input with CR LF line ends would otherwise leave the CR in the password.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return ok;
}

}   // namespace

int RunSetAdministratorPassword(std::FILE* in, std::FILE* out)
{
    std::string first;
    std::string second;
    if (!ReadSecretLine(in, out, "New administrator password (nothing: no administrator password): ", first) ||
        !ReadSecretLine(in, out, "The same again: ", second)) {
        std::fputs("No password was entered; nothing was changed.\n", out);
        return 1;
    }
    if (first != second) {
        std::fputs("The two entries differ; nothing was changed.\n", out);
        return 1;
    }
    if (static_cast<int>(first.size()) > kMaxPlainPassword) {
        std::fprintf(out, "A password has at most %d characters; nothing was changed.\n", kMaxPlainPassword);
        return 1;
    }
    if (!SetAdministratorPassword(first.c_str())) {
        std::fprintf(out, "The administrator password could not be kept in %s.\n", GetAdminPasswordPath().GetString());
        return 1;
    }
    std::fputs(first.empty() ? "There is no administrator password now.\n" : "The administrator password is set.\n",
               out);
    return 0;
}
