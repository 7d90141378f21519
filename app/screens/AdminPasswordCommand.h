#pragma once
// The program's --set-administrator-password command: asks for the new
// administrator password twice on the terminal, without echo, and keeps
// its verifier in the installation (app/AdminPassword.h). An empty entry
// removes it. The password never travels on the command line. Returns the
// process's exit code.
#include <cstdio>

int RunSetAdministratorPassword(std::FILE* in = stdin, std::FILE* out = stderr);
