// vxrc: compiles resource scripts into a C++ source of constant tables and
// the header that declares its registration function.
//
//   vxrc --name <Name> --source <out.cpp> --header <out.h> [--depfile <out.d>] script.vxrc...
//
// The depfile (make syntax) names the headers the scripts include, so the
// build reruns vxrc when one of them changes. Errors go to stderr as "file:line: what is wrong"; then nothing is
// written and the exit status is 1.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tools/ResourceCompiler.h"

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: vxrc --name <Name> --source <out.cpp> --header <out.h> [--depfile <out.d>] script...\n");
    return 2;
}

bool IsIdentifier(const std::string& name)
{
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_'))
        return false;
    for (char ch : name) {
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'))
            return false;
    }
    return true;
}

// A path as a make rule spells it.
std::string MakeEscaped(const std::string& path)
{
    std::string out;
    for (char ch : path) {
        if (ch == ' ' || ch == '#' || ch == '\\')
            out += '\\';
        if (ch == '$')
            out += '$';
        out += ch;
    }
    return out;
}

bool Write(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "vxrc: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}   // namespace

int main(int argc, char** argv)
{
    std::string name, source, header, depfile;
    std::vector<std::string> scripts;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--name" || arg == "--source" || arg == "--header" || arg == "--depfile") && i + 1 < argc) {
            std::string& target = arg == "--name"     ? name
                                  : arg == "--source" ? source
                                  : arg == "--header" ? header
                                                      : depfile;
            target = argv[++i];
        } else if (arg.starts_with("--")) {
            return Usage();
        } else {
            scripts.push_back(arg);
        }
    }
    if (name.empty() || source.empty() || header.empty() || scripts.empty())
        return Usage();
    if (!IsIdentifier(name)) {
        std::fprintf(stderr, "vxrc: the name \"%s\" is not a C++ identifier\n", name.c_str());
        return 2;
    }
    CResourceCompiler rc;
    for (const std::string& script : scripts)
        rc.AddFile(script);
    if (!rc.Errors().empty()) {
        for (const std::string& error : rc.Errors())
            std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!depfile.empty()) {
        std::string deps = MakeEscaped(source) + ":";
        for (const std::string& included : rc.Headers())
            deps += " " + MakeEscaped(included);
        if (!Write(depfile, deps + "\n"))
            return 1;
    }
    return Write(source, rc.GenerateSource(name)) && Write(header, rc.GenerateHeader(name)) ? 0 : 1;
}
