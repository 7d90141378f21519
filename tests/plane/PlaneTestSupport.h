#pragma once
// Shared pieces of the Plane Flight tests: the plane.dat image built field
// by field, and a frame stand-in that runs the save procedures against a
// real data file and account in a temporary folder.
#include <array>
#include <cstdint>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "app/AccountDoc.h"
#include "plane/Magazine.h"
#include "plane/PlaneDataFile.h"
#include "plane/PlaneExercise.h"
#include "plane/PlaneFrameSite.h"
#include "platform/base/File.h"
#include "platform/base/ObList.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/TempDir.h"

// Stands in for the Career Brainstormer's criteria view, which the account
// finds by its class name (defined in PlaneScoringTest.cpp).
class CSearchView : public CObject {
    DECLARE_DYNAMIC(CSearchView)
};

namespace planetest {

using Bytes = std::vector<std::uint8_t>;

struct Row {
    unsigned cover, page, interest;
};
using Rows = std::array<Row, 10>;

inline bool operator==(const Row& a, const Row& b)
{
    return a.cover == b.cover && a.page == b.page && a.interest == b.interest;
}
inline void PrintTo(const Row& r, std::ostream* os)
{
    *os << "{" << r.cover << ", " << r.page << ", " << r.interest << "}";
}

// The order a new exercise starts with, row by row: Arts, Plants and
// Animals, Business, Finance, Government and Politics, Science, Health and
// Medicine, General Interest, Social Behavior, Technology.
inline const Rows kDefaultRows = {{
    {338, 344, 81},
    {531, 333, 85},
    {337, 341, 87},
    {530, 335, 82},
    {529, 342, 84},
    {532, 334, 83},
    {526, 528, 89},
    {525, 527, 88},
    {340, 332, 86},
    {339, 343, 90},
}};

inline Rows Reversed(const Rows& rows)
{
    return {rows[9], rows[8], rows[7], rows[6], rows[5], rows[4], rows[3], rows[2], rows[1], rows[0]};
}

// plane.dat: version, three tip flags, three seat WORDs, six bytes never
// written, ten WORD triples.
struct PlaneImage {
    unsigned version = 1;
    std::array<unsigned, 3> tips = {1, 1, 1};
    std::array<unsigned, 3> seats = {97, 97, 97};
    std::array<unsigned, 6> gap = {0, 0, 0, 0, 0, 0};
    Rows rows = kDefaultRows;

    Bytes Build() const
    {
        ByteWriter w;
        w.Byte(version);
        for (unsigned tip : tips)
            w.Byte(tip);
        for (unsigned seat : seats)
            w.Word(seat);
        for (unsigned b : gap)
            w.Byte(b);
        for (const Row& row : rows)
            w.Word(row.cover).Word(row.page).Word(row.interest);
        return w.bytes();
    }
};

inline Rows RowsOf(const CPlaneExercise& exercise)
{
    Rows rows{};
    for (int i = 0; i < 10; ++i)
        rows[static_cast<std::size_t>(i)] = {static_cast<unsigned>(exercise.m_Magazines[i].cover),
                                             static_cast<unsigned>(exercise.m_Magazines[i].page),
                                             static_cast<unsigned>(exercise.m_Magazines[i].interest)};
    return rows;
}

inline std::array<int, 3> ChoicesOf(const CPlaneExercise& exercise)
{
    return {exercise.m_nChoices[0], exercise.m_nChoices[1], exercise.m_nChoices[2]};
}

inline std::vector<std::pair<int, int>> ItemsOf(const CRatingList& list)
{
    std::vector<std::pair<int, int>> items;
    for (int i = 0; i < list.GetCount(); ++i)
        items.emplace_back(list.GetItem(i).id, list.GetItem(i).value);
    return items;
}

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
    explicit FakePlaneFrame(const TempDir& dir)
        : accountPath(dir.File("user.act")), dataFile(CPlaneDataFile::PathForAccount(accountPath.c_str()))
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
    CPlaneDataFile dataFile;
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
