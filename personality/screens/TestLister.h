#pragma once
// CTestLister: lists the saved tests of a Personality Type frame as
// tab-separated lines in a list box; the open-test dialog and the summary
// use it.
//
// A test line is "marker\ttype\tname\tdate": the marker "Use This Type -->"
// on the active test only, " " for the type and the date of a test not
// evaluated yet. The X-Type line is the marker and the X-Type's code.
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CListBox;
class CPTypeFrame;
class CPTypeTest;

class CTestLister {
public:
    static constexpr const char* kActiveMarker = "Use This Type -->";

    explicit CTestLister(CPTypeFrame* frame = nullptr) : m_pFrame(frame) {}
    virtual ~CTestLister() = default;

    CPTypeFrame* GetListerFrame() const { return m_pFrame; }
    void SetListerFrame(CPTypeFrame* frame) { m_pFrame = frame; }

    // Adds the line of every slot in use, in slot order; with withXType
    // and an X-Type stored, the X-Type line first.
    void FillTestList(CListBox& list, BOOL withXType) const;
    CString FormatTestLine(const CPTypeTest& test) const;
    // The name field of a test line; empty for a line with fewer than
    // three tabs (the X-Type line).
    static CString ExtractTestName(const char* line);

protected:
    CPTypeFrame* m_pFrame;
};
