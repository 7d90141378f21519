/*
 * Connects the print jobs to a registry value through a callback that reads it afresh at each
 * call.
 */
#include "framework/PrintFolderSetting.h"

#include <string>

#include "app/RegistryHelpers.h"
#include "platform/ui/print/PrintDestination.h"

namespace {

constexpr int kFolderBufferSize = 1024;

}   // namespace

const char* ReadPrintFolder(char* buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0)
        return buffer;
    buffer[0] = '\0';
    // A failed read or a relative path such as "reports" gives the empty string; "/srv/reports" is
    // kept.
    if (!ReadRegString("Installation", "PrintFolder", buffer, bufferSize) || buffer[0] != '/')
        buffer[0] = '\0';
    return buffer;
}

void UseInstallationPrintFolder()
{
    SetPrintFolderSource([] {
        char buffer[kFolderBufferSize];
        return std::string(ReadPrintFolder(buffer, kFolderBufferSize));
    });
}
