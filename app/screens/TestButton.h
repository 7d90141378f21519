#pragma once
// CTestButton: a picture button of the main screen, one per component. It
// shows its own picture (loaded from its caption), an optional extra
// picture drawn through its view's off-screen buffer, a raised edge (sunken
// while pressed, with the pictures one pixel right and down) and, while an
// account is open and the button stands for an exercise, a status box with
// "complete" or "incomplete" below the picture; the Life Analyzer's box
// holds its number of entries instead.
#include "platform/base/Rect.h"
#include "platform/base/String.h"
#include "platform/ui/controls/BitmapButton.h"
#include "resources/ShellIds.h"

class CDIB;
class CFormViewEx;

class CTestButton : public CBitmapButton {
    DECLARE_DYNAMIC(CTestButton)
public:
    // Status box bitmaps (19 x 19).
    static constexpr UINT kCheckedBox = IDB_BOX_CHECKED;
    static constexpr UINT kEmptyBox = IDB_BOX_EMPTY;
    // The status box's size and where it lies in the button.
    static constexpr int kBoxSize = 20;
    static constexpr int kBoxLeft = 6;
    static constexpr int kBoxFromBottom = 24;

    CTestButton();

    // TestKind of the component (TEST_PERSONALITY ... TEST_ATTRIBUTES);
    // TEST_NONE (the default) shows no status.
    void SetKind(int kind) { m_nKind = kind; }
    int GetKind() const { return m_nKind; }

    // The extra picture (not owned) at (x, y) of the button, drawn through
    // view's buffer; a null picture or view: none.
    void SetPicture(CDIB* picture, CFormViewEx* view, int x, int y);
    CDIB* GetPicture() const { return m_pPicture; }
    CFormViewEx* GetPictureView() const { return m_pView; }
    const CRect& GetPictureRect() const { return m_rcPicture; }

    // The Life Analyzer's count as its box shows it: "99+" from 100 on,
    // else the number.
    static CString EntryCountText(int count);
    // The word beside the box: for the Life Analyzer "entry" for a count
    // of 1, else "entries"; for the other exercises "complete" or
    // "incomplete".
    static const char* StatusWord(int kind, BOOL complete, int count);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    void DrawPicture(CDC* dc, BOOL pressed);
    void DrawStatus(CDC* dc, const CRect& rect);

    int m_nKind;
    CRect m_rcPicture;
    CFormViewEx* m_pView = nullptr;
    CDIB* m_pPicture = nullptr;
};
