#pragma once
// CTestLister: lists the saved tests of a Personality Type frame as
// tab-separated lines in a list box; the open-test dialog and the summary
// use it.
class CPTypeFrame;

class CTestLister {
public:
    explicit CTestLister(CPTypeFrame* frame = nullptr) : m_pFrame(frame) {}
    virtual ~CTestLister() = default;

    CPTypeFrame* GetListerFrame() const { return m_pFrame; }
    void SetListerFrame(CPTypeFrame* frame) { m_pFrame = frame; }

protected:
    CPTypeFrame* m_pFrame;
};
