#include "ComponentDumpers.h"

#include "platform/base/Archive.h"

void DumpUserInfo(CArchive&, std::ostream&)
{
    throw CArchiveException(CArchiveException::genericException, "this kind of file cannot be printed yet");
}
