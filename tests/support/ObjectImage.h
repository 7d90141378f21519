#pragma once
// An object's archive image: what Serialize stores, and loading an object
// back from given bytes, through a real file as the program does.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "tests/support/TempDir.h"

inline std::vector<std::uint8_t> StoreObject(CObject& obj)
{
    TempDir dir;
    const std::string path = dir.File("image.bin");
    CFile file;
    EXPECT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&file, CArchive::store);
    obj.Serialize(ar);
    ar.Close();
    file.Close();
    return TempDir::ReadAll(path);
}

// Loads obj from bytes; with exact, the image must be used up.
inline void LoadObject(CObject& obj, const std::vector<std::uint8_t>& bytes, bool exact = true)
{
    TempDir dir;
    const std::string path = dir.File("image.bin");
    TempDir::WriteAll(path, bytes);
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    CArchive ar(&file, CArchive::load);
    obj.Serialize(ar);
    if (exact) {
        EXPECT_EQ(ar.BytesRemaining(), 0u);
    }
}
