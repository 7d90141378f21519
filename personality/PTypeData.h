#pragma once
// CPTypeData: what the Personality Type component keeps in ptype.dat in
// the user's folder — three saved tests in fixed slots, which type is the
// active one (a saved test, the X-Type, or none), the X-Type itself and the
// three auto-tip flags — with the rules that read and change them and the
// hand-over of the active type into the account. The component's frame
// owns one and writes it through its data file.
//
// The file, little-endian:
//   offset  0  BYTE      format version, 1 (any value is accepted on reading)
//   offset  1  char[15]  active name, NUL-terminated
//   offset 16  char[5]   X-Type code, NUL-terminated
//   offset 21  LONG[8]   X-Type weights, E I S N T F J P, each -2..2
//   offset 53  BYTE[3]   auto-tip flags: question screen, results, type table
//   offset 56            body: the three tests' images in slot order
// A file that holds no more than the header is new data; a new file with
// its body is 1082 bytes. Saves rewrite from the start without shortening
// the file, and a header-only save leaves the body behind it as it is.
#include "personality/PTypeTest.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CArchive;
class CAccountDoc;

class CPTypeData {
public:
    static constexpr int kSlotCount = 3;
    static constexpr int kFormatVersion = 1;
    static constexpr int kActiveNameSize = 15;
    static constexpr int kTypeCodeSize = 5;
    static constexpr int kHeaderFieldsSize = kActiveNameSize + kTypeCodeSize + 4 * kStyleCount + 3;
    static constexpr int kHeaderSize = 1 + kHeaderFieldsSize;
    static constexpr std::size_t kNewFileSize = kHeaderSize + kSlotCount * CPTypeTest::kSmallestImage;

    // The active name that stands for the X-Type; it fills the name field
    // exactly, terminator included.
    static constexpr char kXTypeMarker[] = "#@^ X-Type ^@#";
    // Caption of the component's messages.
    static constexpr char kFrameName[] = "Personality Type Inventory";
    static constexpr char kNameInUseMessage[] = "This name is used for another test.\nPlease enter a new name.";

    // Indexes of the auto-tip flags.
    enum AutoTip { TIP_QUESTIONS = 0, TIP_RESULTS = 1, TIP_TYPE_TABLE = 2, kAutoTipCount = 3 };

    // Three free slots, no active type, no X-Type, every tip flag set.
    CPTypeData();
    virtual ~CPTypeData() = default;
    CPTypeData(const CPTypeData&) = default;
    CPTypeData& operator=(const CPTypeData&) = default;

    // The data file. The header routine covers the format byte and the
    // fields and reports 56; the fields routine covers what follows the
    // format byte (for a frame base that handles that byte) and reports 55.
    int SerializeHeader(CArchive& ar);
    int SerializeHeaderFields(CArchive& ar);
    // The body: the three tests. After loading, an active name that names
    // no saved test reads as empty.
    void Serialize(CArchive& ar);
    // New data: three free slots; the header stays as held, except that an
    // active name naming no saved test becomes empty.
    void InitNewData();
    // Reads a whole file from its start: the header, then the body when the
    // file is longer than the header. TRUE when the body was read; FALSE
    // for an empty or header-only file, which is new data (InitNewData has
    // run). A file cut short inside the header or the body raises
    // CArchiveException.
    BOOL Load(CArchive& ar);
    // Writes the header and, with withBody, the body.
    void Store(CArchive& ar, BOOL withBody);
    // An active name that is neither the marker nor a saved test's name
    // becomes empty; loading runs it once the slots are known.
    void DropUnknownActiveName();

    // Slots. An empty name matches no slot.
    CPTypeTest* FindTestByName(const char* name);
    const CPTypeTest* FindTestByName(const char* name) const;
    CPTypeTest* FindFreeTest();
    // "Test" and the smallest number from 1 that no slot's name equals.
    CString DefaultTestName() const;
    // Gives the first free slot the name. FALSE when a slot already has it
    // (after the message that says so) or when no slot is free.
    BOOL CreateTest(const char* name);
    CString FirstSavedTestName() const;
    // Slots in use that hold an evaluated test; the first one's name into
    // *firstName (empty when none), when given.
    int CountEvaluatedTests(CString* firstName) const;

    // The active type's code (empty when none, or when the active test is
    // not evaluated) and, for a saved test, its scores (null otherwise).
    CString GetActiveType(const PreferenceScores** scores = nullptr) const;
    // The hand-over, the only writer of the account's personality members:
    // with no active type the personality-type criteria become empty (the
    // type code and scores keep their values); otherwise eight criteria in
    // style order weighted by the active test's scores or the X-Type, the
    // active code, and the scores of the test loaded in the frame. Then the
    // account is saved and the Career Brainstormer told.
    void ApplyActiveType(CAccountDoc& account, const PreferenceScores& currentScores) const;
    // Makes name (a saved test's, the marker, or empty) the active name and
    // runs OnActiveTestChanged; nothing when it is already active, unless
    // the X-Type is active.
    void SetActiveTest(const char* name);
    // Stores the X-Type and answers the marker name, for SetActiveTest.
    const char* SetXType(const char* code, const int weights[kStyleCount]);
    BOOL IsSameXType(const char* code, const int weights[kStyleCount]) const;
    BOOL IsXTypeActive() const;
    // The first saved test (slot order) with that type code whose pair
    // weights equal the weights; empty when none.
    CString FindTestMatchingType(const char* code, const int weights[kStyleCount]) const;
    // After a test is saved: a stored X-Type equal to a saved test gives
    // way to that test.
    void ReconcileXType();
    // The user chose a type with strengths (the type description dialog):
    // an equal saved test becomes active, else the type as the X-Type.
    void ChooseType(const char* code, const int weights[kStyleCount]);

    CPTypeTest m_tests[kSlotCount];
    char m_szActiveName[kActiveNameSize];
    char m_szXTypeCode[kTypeCodeSize];
    int m_nXTypeWeights[kStyleCount];
    int m_bAutoTips[kAutoTipCount];
    int m_nFormatVersion = kFormatVersion;   // as last read; always written as 1

protected:
    // The active name changed: the owner rewrites the file's header and
    // hands the active type over (ApplyActiveType).
    virtual void OnActiveTestChanged() {}
    // A message of the component, captioned with its name.
    virtual int FrameMessageBox(const char* text, UINT type);
};
