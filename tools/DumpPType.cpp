#include "ComponentDumpers.h"

#include "platform/base/Archive.h"

void DumpPType(CArchive&, std::ostream&)
{
    throw CArchiveException(CArchiveException::genericException, "this kind of file cannot be printed yet");
}

void DumpInitPType(CArchive&, std::ostream&)
{
    throw CArchiveException(CArchiveException::genericException, "this kind of file cannot be printed yet");
}
