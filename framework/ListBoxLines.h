#pragma once
// CListBoxLines: a list box seen as the model code's list target, so that
// the attribute tables can fill it.
#include "platform/base/ListBoxTarget.h"
#include "platform/ui/controls/ListBox.h"

class CListBoxLines : public IListBoxTarget {
public:
    explicit CListBoxLines(CListBox& list) : m_list(list) {}

    void ResetContent() override { m_list.ResetContent(); }
    int AddString(const char* text) override { return m_list.AddString(text); }
    int InsertString(int index, const char* text) override { return m_list.InsertString(index, text); }
    int GetCount() const override { return m_list.GetCount(); }
    CString GetText(int index) const override
    {
        CString text;
        m_list.GetText(index, text);
        return text;
    }

private:
    CListBox& m_list;
};
