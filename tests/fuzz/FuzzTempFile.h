#pragma once
// A temporary file of a fuzz target: in /tmp, named for the target, the
// process and its use, and removed when the object goes. A target makes
// its files inside each input's run, so a run that ends between inputs
// (the time limit, a stop) leaves nothing behind.
#include <unistd.h>

#include <cstdio>
#include <string>

class FuzzTempFile {
public:
    FuzzTempFile(const char* target, const char* what)
        : m_path("/tmp/vx_fuzz_" + std::string(target) + "_" + std::to_string(::getpid()) + "_" + what)
    {
    }
    ~FuzzTempFile() { std::remove(m_path.c_str()); }
    FuzzTempFile(const FuzzTempFile&) = delete;
    FuzzTempFile& operator=(const FuzzTempFile&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
