/*
 * Keeps a fixed set of personality tests together with one type entered directly as a code and
 * weights, and records which of them is active. The active-name field decides: empty means none,
 * the marker kXTypeMarker means the direct type, and other text names a test. A file holds a
 * version byte, the fixed-size header fields and then the tests, so the header must be read before
 * the body. Choosing a type updates these fields, and ApplyActiveType carries the result into the
 * account.
 */
#include "personality/PTypeData.h"

#include <cstring>

#include "app/AccountDoc.h"
#include "platform/base/Archive.h"
#include "platform/base/MessageBox.h"
#include "vocabulary/RatingList.h"

namespace {

// Copies text into a fixed field, cut to fit, with the rest of the field
// zero so that no stale bytes reach the file.
void CopyField(char* field, std::size_t size, const char* text)
{
    // At most size - 1 bytes are copied over these zeros, so the text always stays terminated: a
    // field of 8 keeps 7 letters of a 10-letter name. A null text leaves the field empty.
    std::memset(field, 0, size);
    if (text)
        std::memcpy(field, text, strnlen(text, size - 1));
}

// A field as read: the text up to the first NUL, which is forced into the
// last byte; the bytes after it carry no meaning and are cleared.
void TerminateField(char* field, std::size_t size)
{
    // This must come before strlen, which would run past a field that was read without a NUL.
    field[size - 1] = 0;
    const std::size_t length = std::strlen(field);
    std::memset(field + length, 0, size - length);
}

bool SameWeights(const int a[kStyleCount], const int b[kStyleCount])
{
    for (int i = 0; i < kStyleCount; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

static_assert(sizeof CPTypeData::kXTypeMarker == CPTypeData::kActiveNameSize);
static_assert(CPTypeData::kHeaderSize == 56 && CPTypeData::kNewFileSize == 1082);

}   // namespace

CPTypeData::CPTypeData()
{
    std::memset(m_szActiveName, 0, sizeof m_szActiveName);
    std::memset(m_szXTypeCode, 0, sizeof m_szXTypeCode);
    for (int& weight : m_nXTypeWeights)
        weight = 0;
    for (int& flag : m_bAutoTips)
        flag = 1;
}

int CPTypeData::SerializeHeader(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<BYTE>(kFormatVersion);
    } else {
        // The version read is kept here but not written back; storing always writes
        // kFormatVersion.
        m_nFormatVersion = ar.ReadByte();
    }
    return 1 + SerializeHeaderFields(ar);
}

int CPTypeData::SerializeHeaderFields(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The loading branch below reads the same fields in the same order and widths, four bytes
        // for a weight and one for a flag, so a change here needs its match there.
        ar.Write(m_szActiveName, sizeof m_szActiveName);
        ar.Write(m_szXTypeCode, sizeof m_szXTypeCode);
        for (int weight : m_nXTypeWeights)
            ar << static_cast<LONG>(weight);
        for (int flag : m_bAutoTips)
            ar << static_cast<BYTE>(flag);
        return kHeaderFieldsSize;
    }
    ar.EnsureAvailable(kHeaderFieldsSize);
    ar.Read(m_szActiveName, sizeof m_szActiveName);
    TerminateField(m_szActiveName, sizeof m_szActiveName);
    ar.Read(m_szXTypeCode, sizeof m_szXTypeCode);
    TerminateField(m_szXTypeCode, sizeof m_szXTypeCode);
    for (int& weight : m_nXTypeWeights)
        weight = ar.ReadLong();
    for (int& flag : m_bAutoTips)
        flag = ar.ReadByte();
    return kHeaderFieldsSize;
}

void CPTypeData::Serialize(CArchive& ar)
{
    for (CPTypeTest& test : m_tests)
        test.Serialize(ar);
    // The active name came in with the header, before the tests, so only now can it be checked
    // against them.
    if (ar.IsLoading())
        DropUnknownActiveName();
}

void CPTypeData::InitNewData()
{
    for (CPTypeTest& test : m_tests)
        test = CPTypeTest();
    // A test name left over from the header would refer to a test that was just reset. The marker
    // stays, since the direct type lives in the header and not in a test.
    DropUnknownActiveName();
}

BOOL CPTypeData::Load(CArchive& ar)
{
    if (ar.BytesRemaining() == 0) {
        InitNewData();
        return FALSE;
    }
    SerializeHeader(ar);
    // A file may end after its header, as Store writes it without a body. The header fields are
    // then kept, the tests start new, and the caller gets FALSE.
    if (ar.BytesRemaining() == 0) {
        InitNewData();
        return FALSE;
    }
    Serialize(ar);
    return TRUE;
}

void CPTypeData::Store(CArchive& ar, BOOL withBody)
{
    SerializeHeader(ar);
    if (withBody)
        Serialize(ar);
}

void CPTypeData::DropUnknownActiveName()
{
    // The marker is let through because it is not the name of a test and the search would not be
    // expected to find it.
    if (m_szActiveName[0] != 0 && !IsXTypeActive() && !FindTestByName(m_szActiveName))
        std::memset(m_szActiveName, 0, sizeof m_szActiveName);
}

CPTypeTest* CPTypeData::FindTestByName(const char* name)
{
    return const_cast<CPTypeTest*>(static_cast<const CPTypeData*>(this)->FindTestByName(name));
}

const CPTypeTest* CPTypeData::FindTestByName(const char* name) const
{
    // Refused here so that an empty name can't match a slot that has no name.
    if (!name || !*name)
        return nullptr;
    for (const CPTypeTest& test : m_tests)
        if (test.m_strName == name)
            return &test;
    return nullptr;
}

CPTypeTest* CPTypeData::FindFreeTest()
{
    for (CPTypeTest& test : m_tests)
        if (!test.IsUsed())
            return &test;
    return nullptr;
}

CString CPTypeData::DefaultTestName() const
{
    // Three slots hold at most three names, so one of 1..4 is free.
    CString name;
    // Takes the lowest free number: with Test1 and Test3 present the result is Test2.
    for (int number = 1;; ++number) {
        name.Format("Test%d", number);
        if (!FindTestByName(name))
            return name;
    }
}

BOOL CPTypeData::CreateTest(const char* name)
{
    // Only a name in use brings a message; when no slot is free the method returns FALSE silently.
    if (FindTestByName(name)) {
        FrameMessageBox(kNameInUseMessage, MB_OK);
        return FALSE;
    }
    CPTypeTest* slot = FindFreeTest();
    if (!slot)
        return FALSE;
    slot->m_strName = name;
    return TRUE;
}

CString CPTypeData::FirstSavedTestName() const
{
    for (const CPTypeTest& test : m_tests)
        if (test.IsUsed())
            return test.m_strName;
    return CString();
}

int CPTypeData::CountEvaluatedTests(CString* firstName) const
{
    int count = 0;
    // Emptied first, so that a count of 0 never leaves the caller with an old name.
    if (firstName)
        firstName->Empty();
    for (const CPTypeTest& test : m_tests) {
        if (!test.IsUsed() || !test.IsEvaluated())
            continue;
        if (count == 0 && firstName)
            *firstName = test.m_strName;
        ++count;
    }
    return count;
}

CString CPTypeData::GetActiveType(const PreferenceScores** scores) const
{
    if (scores)
        *scores = nullptr;
    if (m_szActiveName[0] == 0)
        return CString();
    // Here scores stays null although a type is active, which tells ApplyActiveType to use the
    // stored weights instead.
    if (IsXTypeActive())
        return CString(m_szXTypeCode);
    const CPTypeTest* test = FindTestByName(m_szActiveName);
    if (!test)
        return CString();
    if (scores)
        *scores = &test->m_scores;
    return test->m_strTypeCode;
}

void CPTypeData::ApplyActiveType(CAccountDoc& account, const PreferenceScores& currentScores) const
{
    const PreferenceScores* scores = nullptr;
    const CString code = GetActiveType(&scores);
    // Without an active type only the criteria are cleared; the type code and scores in the
    // account keep their values. Saving and the view update follow on both paths.
    if (code.IsEmpty()) {
        account.m_PTypeCriteria.RemoveAll();
    } else {
        int weights[kStyleCount];
        // The code is not empty here, so null scores can only mean the direct type, whose weights
        // are stored ready-made. A test's weights are worked out from its scores.
        if (scores)
            PairWeights(*scores, weights);
        else
            std::memcpy(weights, m_nXTypeWeights, sizeof weights);
        RatingItem items[kStyleCount];
        for (int style = 0; style < kStyleCount; ++style)
            items[style] = {CriterionCodeOfStyle(style), weights[style]};
        account.m_PTypeCriteria.SetItems(items, kStyleCount);
        account.m_strTypeCode = code;
        // These are the scores the caller passed in, not those of the active test.
        for (int style = 0; style < kStyleCount; ++style)
            account.m_nPrefScores[style] = currentScores[style];
    }
    account.Save();
    account.UpdateSearchView();
}

void CPTypeData::SetActiveTest(const char* name)
{
    const char* text = name ? name : "";
    // An unchanged test name needs no notice. The marker is the exception: it stays the same text
    // while the code and weights behind it may have changed, so OnActiveTestChanged must still
    // run.
    if (std::strcmp(m_szActiveName, text) == 0 && !IsXTypeActive())
        return;
    CopyField(m_szActiveName, sizeof m_szActiveName, text);
    OnActiveTestChanged();
}

const char* CPTypeData::SetXType(const char* code, const int weights[kStyleCount])
{
    CopyField(m_szXTypeCode, sizeof m_szXTypeCode, code);
    std::memcpy(m_nXTypeWeights, weights, sizeof m_nXTypeWeights);
    // Storing the type doesn't make it active; the caller does that by passing the returned marker
    // to SetActiveTest.
    return kXTypeMarker;
}

BOOL CPTypeData::IsSameXType(const char* code, const int weights[kStyleCount]) const
{
    if (std::strcmp(code ? code : "", m_szXTypeCode) != 0)
        return FALSE;
    return SameWeights(weights, m_nXTypeWeights) ? TRUE : FALSE;
}

BOOL CPTypeData::IsXTypeActive() const { return std::strcmp(m_szActiveName, kXTypeMarker) == 0 ? TRUE : FALSE; }

CString CPTypeData::FindTestMatchingType(const char* code, const int weights[kStyleCount]) const
{
    for (const CPTypeTest& test : m_tests) {
        // A test matches only when it is evaluated and has both the same code and, checked below,
        // the same weights for every style. The first such slot wins.
        if (!test.IsUsed() || !test.IsEvaluated() || test.m_strTypeCode != code)
            continue;
        int testWeights[kStyleCount];
        PairWeights(test.m_scores, testWeights);
        if (SameWeights(testWeights, weights))
            return test.m_strName;
    }
    return CString();
}

void CPTypeData::ReconcileXType()
{
    // The stored code is what counts here, not whether the marker is active, so a matching test
    // becomes the active one in either case.
    if (m_szXTypeCode[0] == 0)
        return;
    const CString match = FindTestMatchingType(m_szXTypeCode, m_nXTypeWeights);
    if (match.IsEmpty())
        return;
    // Cleared before SetActiveTest, so that OnActiveTestChanged already finds the direct type
    // gone. The weights stay behind, but without a code they are not looked at here.
    std::memset(m_szXTypeCode, 0, sizeof m_szXTypeCode);
    SetActiveTest(match);
}

void CPTypeData::ChooseType(const char* code, const int weights[kStyleCount])
{
    // A test with the same result is preferred, so a type is kept as a direct one only when no
    // test stands for it.
    const CString match = FindTestMatchingType(code, weights);
    if (!match.IsEmpty()) {
        std::memset(m_szXTypeCode, 0, sizeof m_szXTypeCode);
        SetActiveTest(match);
        return;
    }
    // SetXType runs first, as the argument, so the new code and weights are in place when
    // OnActiveTestChanged is called.
    SetActiveTest(SetXType(code, weights));
}

int CPTypeData::FrameMessageBox(const char* text, UINT type)
{
    CString message;
    // The text goes in as an argument and not as the format, so a percent sign in it is shown as
    // it stands.
    message.Format("%s|%s", kFrameName, text);
    return AfxMessageBox(message, type, HELP_ID_FRAME_MESSAGE);
}
