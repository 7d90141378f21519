#pragma once
// Shared pieces of the Plane Flight tests: the plane.dat image built field
// by field, and a frame stand-in that runs the save procedures against a
// real data file and account in a temporary folder. The frame's own file
// handling (open, load, save, new data) is tested with the frame.
#include <array>
#include <cstdint>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "plane/Magazine.h"
#include "plane/PlaneExercise.h"
#include "plane/PlaneFrameSite.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/base/ObList.h"
#include "tests/plane/PlaneImage.h"
#include "tests/support/TempDir.h"

// Stands in for the Career Brainstormer's criteria view, which the account
// finds by its class name (defined in PlaneScoringTest.cpp).
class CSearchView : public CObject {
    DECLARE_DYNAMIC(CSearchView)
};

namespace planetest {

inline std::vector<std::pair<int, int>> ItemsOf(const CRatingList& list)
{
    std::vector<std::pair<int, int>> items;
    for (int i = 0; i < list.GetCount(); ++i)
        items.emplace_back(list.GetItem(i).id, list.GetItem(i).value);
    return items;
}

// plane.dat as the frame keeps it, reduced to what the save procedures
// need: opened for each load and save and never truncated, the header,
// then the body; a file no longer than the header is new data, written
// anew at once.
class DataFileStandIn {
public:
    explicit DataFileStandIn(const std::string& path) : m_strPath(path.c_str()) {}

    const CString& GetPath() const { return m_strPath; }
    BOOL IsNewData() const { return m_bNewData; }

    BOOL LoadData(CPlaneExercise& exercise)
    {
        exercise.m_bSeatSection = exercise.m_bMagazineSection = TRUE;
        CFile file;
        if (!Open(file))
            return FALSE;
        const bool body = file.GetLength() > static_cast<std::uint64_t>(CPlaneExercise::kHeaderSize);
        if (body) {
            CArchive ar(&file, CArchive::load);
            exercise.SerializeHeader(ar);
            exercise.Serialize(ar);
            ar.Close();
        }
        file.Close();
        if (!body) {
            m_bNewData = TRUE;
            SaveData(exercise, TRUE);
            exercise.m_bSeatSection = exercise.m_bMagazineSection = FALSE;
        }
        return TRUE;
    }
    BOOL SaveData(CPlaneExercise& exercise, BOOL full)
    {
        CFile file;
        if (!Open(file))
            return FALSE;
        CArchive ar(&file, CArchive::store);
        exercise.SerializeHeader(ar);
        if (full)
            exercise.Serialize(ar);
        ar.Close();
        file.Close();
        return TRUE;
    }

private:
    BOOL Open(CFile& file)
    {
        return file.Open(m_strPath, CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate);
    }

    CString m_strPath;
    BOOL m_bNewData = FALSE;
};

// A criteria view on the account that writes its updates into an event
// list, into which every commit of a file goes too, so a test sees the
// order of saves and updates.
class EventLog : public IDocumentView {
public:
    EventLog(CAccountDoc& doc, std::vector<std::string>& events) : m_doc(doc), m_events(events)
    {
        m_doc.AddView(this);
        CFile::SetCommitHookForTesting([this](const char* path) {
            const std::string name(path);
            m_events.push_back("write " + name.substr(name.rfind('/') + 1));
            return true;
        });
    }
    ~EventLog() override
    {
        CFile::SetCommitHookForTesting(nullptr);
        m_doc.RemoveView(this);
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void OnUpdate(IDocumentView*, LPARAM, CObject*) override
    {
        m_events.push_back("criteria view");
        interestsSeen = ItemsOf(m_doc.m_Interests);
        codeSeen = ItemsOf(m_doc.m_OccCode);
        accountFileSeen = !TempDir::ReadAll(m_doc.GetPathName().str()).empty();
    }
    const CRuntimeClass* GetViewClass() const override { return RUNTIME_CLASS(CSearchView); }

    std::vector<std::pair<int, int>> interestsSeen, codeSeen;
    bool accountFileSeen = false;

private:
    CAccountDoc& m_doc;
    std::vector<std::string>& m_events;
};

// The frame as the save procedures see it: the account and plane.dat in a
// temporary folder, the active screen and what it shows, and scripted
// answers to the save question (asked only while the data is not new).
class FakePlaneFrame : public IPlaneFrameSite {
public:
    explicit FakePlaneFrame(const TempDir& dir) : accountPath(dir.File("user.act")), dataFile(dir.File("plane.dat"))
    {
        doc.m_bAutoDelete = false;
        doc.SetPathName(accountPath.c_str());
    }
    ~FakePlaneFrame() override { magazines.DeleteAll(); }

    CAccountDoc& GetAccountDoc() override { return doc; }
    PlaneView GetActivePlaneView() override { return view; }
    void GetViewChoices(int choices[3]) override
    {
        ++viewChoiceReads;
        for (int i = 0; i < 3; ++i)
            choices[i] = viewChoices[static_cast<std::size_t>(i)];
    }
    const CObList& GetMagazineList() override { return magazines; }
    void GoToRack() override
    {
        events.push_back("go to rack");
        view = viewRack;
    }
    int AskSave(const char* noun, BOOL allowCancel) override
    {
        if (dataFile.IsNewData())
            return 1;
        questions.push_back({noun, allowCancel});
        if (answers.empty())
            return 1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    BOOL SaveData(BOOL full) override
    {
        savingDuringWrite = exercise.m_bSaving;
        return dataFile.SaveData(exercise, full);
    }

    void AddMagazine(const Row& row)
    {
        magazines.AddTail(
            new CMagazine(static_cast<int>(row.cover), static_cast<int>(row.page), static_cast<int>(row.interest)));
    }

    struct Question {
        std::string noun;
        BOOL allowCancel;
    };

    std::string accountPath;
    CAccountDoc doc;
    CPlaneExercise exercise;
    DataFileStandIn dataFile;
    PlaneView view = viewOther;
    std::array<int, 3> viewChoices = {97, 97, 97};
    int viewChoiceReads = 0;
    CObList magazines;
    std::deque<int> answers;
    std::vector<Question> questions;
    std::vector<std::string> events;
    BOOL savingDuringWrite = FALSE;
};

}   // namespace planetest
