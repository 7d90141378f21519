// Feeds arbitrary bytes to the archive reader and the account loader: any
// input must end in a clean result or an archive/file exception, never a
// crash, a hang or an allocation sized by the input.
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/AccountDoc.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/base/ObList.h"
#include "tests/fuzz/FuzzTempFile.h"

namespace {

class CFuzzItem : public CObject {
    DECLARE_SERIAL(CFuzzItem)
public:
    CString m_text;
    CObject* m_pChild = nullptr;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsLoading()) {
            ar >> m_text;
            m_pChild = ar.ReadObject(RUNTIME_CLASS(CObject));
        }
    }
};
IMPLEMENT_SERIAL(CFuzzItem, CObject, 1)

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const FuzzTempFile input("archive", "input");
    {
        std::FILE* f = std::fopen(input.Path().c_str(), "wb");
        if (!f)
            return 0;
        std::fwrite(data + 1, 1, size - 1, f);
        std::fclose(f);
    }
    CFile file;
    if (!file.Open(input.Path().c_str(), CFile::modeRead))
        return 0;
    try {
        CArchive ar(&file, CArchive::load);
        switch (data[0] % 3) {
        case 0: {
            // Read objects are not freed: their children may be
            // back-references, so ownership is not the fuzzer's to settle.
            CObList list;
            list.Serialize(ar);
            break;
        }
        case 1: {
            CAccountDoc doc;
            doc.m_bAutoDelete = false;
            doc.Serialize(ar);
            break;
        }
        default: {
            CString s;
            while (ar.BytesRemaining() > 0)
                ar >> s;
            break;
        }
        }
    } catch (const CException&) {
    }
    return 0;
}
