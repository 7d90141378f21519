/*
 * Moves the exercise's state between memory and disk, opening the file anew for each transfer.
 * Loading reads the header, then the body; when there is no body it goes on to write a complete
 * new file. The exercise does the encoding, and its section flags pick the parts of the body that
 * are touched.
 */
#include "plane/PlaneDataFile.h"

#include "plane/PlaneExercise.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"

CString CPlaneDataFile::PathForAccount(const char* accountPath)
{
    const CString path(accountPath);
    // "data/u1/a.doc" gives "data/u1/plane.dat"; without a slash ReverseFind returns -1 and the
    // bare file name is left.
    return path.Left(path.ReverseFind('/') + 1) + kFileName;
}

BOOL CPlaneDataFile::OpenDataFile(CFile& file)
{
    UINT flags = CFile::modeReadWrite | CFile::shareExclusive;
    // modeCreate is added only when there is no file yet, because it would empty an existing one.
    CFileStatus status;
    if (!CFile::GetStatus(m_strPath, status))
        flags |= CFile::modeCreate;
    if (!file.Open(m_strPath, flags)) {
        const CString text = CString(kFrameName) + "|Error opening data file";
        AfxMessageBox(text, MB_OK, HELP_ID_FRAME_MESSAGE);
        return FALSE;
    }
    return TRUE;
}

BOOL CPlaneDataFile::LoadData(CPlaneExercise& exercise)
{
    exercise.m_bSeatSection = TRUE;
    exercise.m_bMagazineSection = TRUE;
    CFile file;
    if (!OpenDataFile(file))
        return FALSE;
    const std::uint64_t length = file.GetLength();
    bool newData = true;
    if (length > 0) {
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load, 4096);
        // A file too short for the header is new data like an empty one.
        if (length >= static_cast<std::uint64_t>(CPlaneExercise::kHeaderSize)) {
            // A file of just 4 bytes still gives its tip flags here, and InitNewData then writes
            // those same flags back.
            const int headerSize = exercise.SerializeHeader(ar);
            if (length > static_cast<std::uint64_t>(headerSize)) {
                exercise.Serialize(ar);
                newData = false;
            }
        }
        ar.Close();
    }
    // Closed before the file is written anew: the exclusive lock of this
    // open would refuse the second open.
    file.Close();
    if (newData)
        InitNewData(exercise);
    return TRUE;
}

void CPlaneDataFile::InitNewData(CPlaneExercise& exercise)
{
    m_bNewData = TRUE;
    CFile file;
    if (!OpenDataFile(file))
        return;
    file.SeekToBegin();
    CArchive ar(&file, CArchive::store, 4096);
    exercise.SerializeHeader(ar);
    exercise.m_bSeatSection = TRUE;
    exercise.m_bMagazineSection = TRUE;
    exercise.Serialize(ar);
    exercise.m_bSeatSection = FALSE;
    exercise.m_bMagazineSection = FALSE;
    ar.Close();
    file.Close();
}

BOOL CPlaneDataFile::SaveData(CPlaneExercise& exercise, BOOL full)
{
    CFile file;
    if (!OpenDataFile(file))
        return FALSE;
    file.SeekToBegin();
    CArchive ar(&file, CArchive::store, 4096);
    exercise.SerializeHeader(ar);
    if (full)
        exercise.Serialize(ar);
    // Closing the archive writes out its buffer, so it has to come before the file is closed.
    ar.Close();
    file.Close();
    return TRUE;
}
