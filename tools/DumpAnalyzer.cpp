#include "ComponentDumpers.h"

#include "platform/base/Archive.h"

void DumpAnalyzer(CArchive&, std::ostream&)
{
    throw CArchiveException(CArchiveException::genericException, "this kind of file cannot be printed yet");
}

void DumpInitAnalyzer(CArchive&, std::ostream&)
{
    throw CArchiveException(CArchiveException::genericException, "this kind of file cannot be printed yet");
}
