#pragma once
// CPlaneDataFile: plane.dat in the user's folder, the Plane Flight
// exercise's component data file. It is opened for each load and each save
// and closed again (read-write, exclusive, created when missing, never
// truncated), and read and written through an archive with a 4096-byte
// buffer: the header first, then the body when there is one. Every write
// is a safe replacement of the old file in which only the bytes written
// change, so a save of one section keeps the other section's bytes.
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CFile;
class CPlaneExercise;

class CPlaneDataFile {
public:
    static constexpr const char* kFileName = "plane.dat";
    // Caption of the file's error message.
    static constexpr const char* kFrameName = "Plane Flight Exercise";

    explicit CPlaneDataFile(const char* path) : m_strPath(path) {}

    // The folder of the account document's file (up to and including its
    // last '/') followed by "plane.dat".
    static CString PathForAccount(const char* accountPath);

    const CString& GetPath() const { return m_strPath; }
    // TRUE once the file was found empty or without a body and written
    // anew; the exercise's saves then store without asking. Never cleared.
    BOOL IsNewData() const { return m_bNewData; }

    // FALSE, after the message "Error opening data file", when the file
    // cannot be opened.
    BOOL OpenDataFile(CFile& file);
    // Sets both section flags, then reads the header and the body. A file
    // with no more than the header's bytes is new data: InitNewData writes
    // it anew. Archive and file exceptions of a damaged file pass through.
    BOOL LoadData(CPlaneExercise& exercise);
    // Marks the data new, then writes the whole file (header with the
    // current tip flags, both sections) from byte 0; both section flags
    // end cleared.
    void InitNewData(CPlaneExercise& exercise);
    // Writes the header and, when full, the body with the sections whose
    // flags are set.
    BOOL SaveData(CPlaneExercise& exercise, BOOL full);

private:
    CString m_strPath;
    BOOL m_bNewData = FALSE;
};
