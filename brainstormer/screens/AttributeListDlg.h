#pragma once
// CAttributeListDlg: what the two attribute dialogs share. Up to six lists
// of attribute names, each paired with the criteria summary whose weights
// mark its lines: a plus mark beside an attribute the user weighted
// positively, a minus mark beside one weighted negatively, none beside a
// neutral or unweighted one. Every control is painted off-white.
#include "platform/base/Rect.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/draw/Bitmap.h"
#include "vocabulary/AttrTables.h"
#include "vocabulary/RatingList.h"

class CDC;
class CDefinitionListBox;
class CRatingSummary;

class CAttributeListDlg : public CDialog {
public:
    // The pairs, in the order they were set up.
    enum Pair { kTraits, kActivities, kContexts, kInterests, kStyles, kTypes, kPairCount };

    CAttributeListDlg(UINT nIDTemplate, CWnd* pParentWnd);

    // The first item with the id: TRUE with its sign (-1, 0 or +1).
    static BOOL FindItemSign(int id, const RatingItem* items, int count, int* sign);

    // The mark picture was loaded (the marks are drawn).
    BOOL HasMarks() const { return m_bmpMarks.GetSafeHandle() != nullptr; }
    const CSize& GetMarkSize() const { return m_szMark; }

protected:
    BOOL OnInitDialog() override;
    void OnPaint();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);

    // Marks every line of the list whose attribute the summary weighs.
    void DrawMarks(CDC* dc, CDefinitionListBox* list, const CRatingSummary* summary);
    // A mark left of the rectangle (dialog client coordinates), centred on
    // its height.
    void DrawMark(BOOL bPlus, CDC* dc, const CRect& line);

    // Shrinks the list to its lines (0 high when empty), width kept; its
    // new rectangle in dialog client coordinates.
    CRect ShrinkList(CWnd* list);
    // The control's rectangle in dialog client coordinates.
    CRect ItemRect(int id) const;
    // Moves the control's top to y, size kept.
    void MoveItemTop(int id, int y);
    // Puts the legend at y, makes the dialog as high as the legend needs
    // plus the Close button's margin, and puts Close that margin above the
    // new bottom.
    void PlaceLegendAndClose(int y);
    // Sets the list up over the table and fills it with the names of the
    // ATTR_END-ended ids, each followed by "...".
    static void FillList(CDefinitionListBox& list, const AttrEntry* table, const int* ids);
    // Disables a list and its caption panel.
    void DisableList(CWnd* list, int captionId);

    CDefinitionListBox* m_pLists[kPairCount] = {};
    const CRatingSummary* m_pSummaries[kPairCount] = {};

    DECLARE_MESSAGE_MAP()

private:
    CBitmap m_bmpMarks;
    CSize m_szMark;
};
