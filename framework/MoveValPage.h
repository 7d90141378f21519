#pragma once
// CMoveValPage: the property page on which the user sorts the items of one
// attribute table into five lists for the weights +2, +1, 0, -1 and -2 by
// dragging them from list to list; a plain click on an item shows its
// definition. The page loads its lists from a rating list and saves them
// back into one; its subclasses give the dialog template with the five
// list boxes and react to each change.
#include <memory>

#include "framework/ListItemDragger.h"
#include "framework/PointDefinitionListBox.h"
#include "framework/PropertyPagePlus.h"
#include "resources/FrameworkIds.h"
#include "vocabulary/AttrTables.h"

class CFormViewEx;
class CRatingList;

class CMoveValPage : public CPropertyPagePlus {
    DECLARE_DYNCREATE(CMoveValPage)
public:
    CMoveValPage();
    // table, list and owner view are not owned; title: at most 39
    // characters are kept.
    CMoveValPage(UINT nIDTemplate, UINT nIDCaption, const char* title, const AttrEntry* table, CRatingList* list,
                 CFormViewEx* ownerView);
    ~CMoveValPage() override;

    // Empties the lists and puts each item's name into the list of its
    // weight; an item of any other weight goes into the 0 list.
    void LoadValues(CRatingList* list);
    // Moves each item's name into the list of its weight (the 0 list for
    // any other weight), adding it when it stands nowhere; the page's
    // other names stay where they are.
    void MoveValues(CRatingList* list);
    // Every name of the table in the 0 list, the others empty.
    void ResetValues();
    // ResetValues when the page's own list has no items, else LoadValues.
    void ResetOrLoadValues();
    // One {id, weight} pair per line, lists +2 ... -2, each top to bottom,
    // into the list given or the page's own; a name the table lacks is
    // saved with id ATTR_END.
    virtual void SaveValues(CRatingList* list);
    // Called after every drop.
    virtual void OnValuesChanged();

    // The first list (+2 ... -2) holding the name, and its index there;
    // null and -1 when none does.
    CPointDefinitionListBox* FindItemList(const char* name, int& index);
    // The first list whose rectangle holds the client point, and with item
    // the index of its line under the point (-1 for none); null for none.
    CPointDefinitionListBox* ListFromPoint(CPoint point, int* item);
    // The list whose rectangle's centre is nearest to the client point;
    // the earlier list (+2 ... -2) wins a tie.
    CPointDefinitionListBox* NearestList(CPoint point);
    // A new dragger for that item of that list, replacing the latest.
    void StartDrag(CPointDefinitionListBox* list, int item);

    // The weight's list (2 ... -2); any other weight: the 0 list.
    CPointDefinitionListBox& ListOfWeight(int weight);
    CListItemDragger* GetDragger() const { return m_pDragger.get(); }
    BOOL IsPressPending() const { return m_bPressPending; }
    const char* GetTitle() const { return m_szTitle; }
    CFormViewEx* GetOwnerView() const { return m_pOwnerView; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    std::unique_ptr<CListItemDragger> m_pDragger;
    BOOL m_bWhiteBackground = TRUE;
    BOOL m_bFocusRect = TRUE;
    CRatingList* m_pRatingList = nullptr;
    char m_szTitle[40] = {};
    const AttrEntry* m_pAttrTable = nullptr;
    CFormViewEx* m_pOwnerView = nullptr;
    BOOL m_bPressPending = FALSE;
    CPointDefinitionListBox* m_pPressedList = nullptr;
    CPoint m_ptPress;
    int m_nPressedItem = -1;
    CPointDefinitionListBox m_listPlus2;
    CPointDefinitionListBox m_listPlus1;
    CPointDefinitionListBox m_listZero;
    CPointDefinitionListBox m_listMinus1;
    CPointDefinitionListBox m_listMinus2;

private:
    void ClearPress();
    // The lists in the order +2, +1, 0, -1, -2, and their weights.
    CPointDefinitionListBox* ListAt(int index);
};
