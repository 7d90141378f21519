/*
 * Converts between a frame's saved tests and the tab-separated lines of a list box. FillTestList
 * writes the lines through FormatTestLine, and ExtractTestName recovers a test's name from a
 * chosen line. Both depend on the name being the third field, so a change of layout must be made
 * in both.
 */
#include "personality/screens/TestLister.h"

#include <cstring>

#include "personality/screens/PTypeFrame.h"
#include "platform/ui/controls/ListBox.h"

void CTestLister::FillTestList(CListBox& list, BOOL withXType) const
{
    if (!m_pFrame)
        return;
    if (withXType && m_pFrame->m_szXTypeCode[0]) {
        CString line;
        line.Format("%s\t%s", kActiveMarker, m_pFrame->m_szXTypeCode);
        list.AddString(line);
    }
    for (const CPTypeTest& test : m_pFrame->m_tests)
        if (test.IsUsed())
            list.AddString(FormatTestLine(test));
}

CString CTestLister::FormatTestLine(const CPTypeTest& test) const
{
    const bool active = m_pFrame && test.m_strName == m_pFrame->m_szActiveName;
    const bool evaluated = test.IsEvaluated();
    CString line;
    // The formatted date is a temporary that lives until this statement ends, long enough for
    // Format to copy its text.
    line.Format("%s\t%s\t%s\t%s", active ? kActiveMarker : "", evaluated ? test.m_strTypeCode.GetString() : " ",
                test.m_strName.GetString(), evaluated ? test.m_timeEvaluated.Format("%m/%d/%y").GetString() : " ");
    return line;
}

CString CTestLister::ExtractTestName(const char* line)
{
    const char* first = line ? std::strchr(line, '\t') : nullptr;
    const char* second = first ? std::strchr(first + 1, '\t') : nullptr;
    const char* third = second ? std::strchr(second + 1, '\t') : nullptr;
    // For "\tENFP\tAnn\t01/02/97" the name lies between the second and third tab, giving "Ann". A
    // null line or a missing tab carries through the chain as null and ends here.
    if (!third)
        return CString();
    return CString(second + 1, static_cast<int>(third - second - 1));
}
