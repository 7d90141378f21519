#pragma once
// CAttributesView: the Attribute Ratings' rating screen, a property sheet
// of three weight-list pages (character traits, activities, work contexts)
// that edit the frame's rating lists, under a caption strip that asks for
// all three. It loads the demonstration ratings and checks that every page
// was rated before the results are shown.
#include "framework/EmbeddedSheet.h"
#include "framework/FormViewEx.h"
#include "framework/RichCaptionCtrl.h"
#include "framework/TabCtrlPlus.h"
#include "platform/ui/controls/Static.h"
#include "resources/AttributesIds.h"

class CArchive;
class CAttributesFrame;
class CAttributesPropSheet;
class CRateAttributes;

class CAttributesView : public CFormViewEx {
    DECLARE_DYNCREATE(CAttributesView)
public:
    static constexpr UINT IDD = IDD_ATTRIBUTES_VIEW;
    static constexpr const char* kDemoFileName = "InitAttributes.dat";
    // The tips: the tabs, the five lists (0, +2, +1, -1, -2) and the Life
    // Analyzer button, then the end record.
    static constexpr int kTipCount = 7;

    CAttributesView();
    ~CAttributesView() override;

    int GetHelpID() override;
    void OnInitialUpdate() override;
    void SetupTipGuide() override;
    // Loading: every page takes the file's list of its kind (the file is
    // read whole first); storing: every page's lists are written. Either
    // stops at the first page not shown yet, with a message.
    void SerializeInitData(CArchive& ar) override;

    // Every page whose window exists saves its lists into its rating list.
    void SavePages();
    // FALSE, with the page that is not rated made active and the message
    // shown, unless all three pages are rated.
    BOOL CheckComplete();
    // Destroys the property sheet's window and hides the caption strip
    // (the pages' lists must have been saved first).
    void DestroySheet();
    // The page shown; null when there is no sheet.
    CRateAttributes* GetActiveRatingPage();

    // The sheet while its window lives, else null.
    CAttributesPropSheet* GetSheet() const;
    CRichCaptionCtrl& GetCaptionStrip() { return m_caption; }
    CTabCtrlPlus& GetTabs() { return m_tabCtrl; }
    TipEntry* GetTips() { return m_tips; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDemoInit();
    void OnTips();
    DECLARE_MESSAGE_MAP()

    CRichCaptionCtrl m_caption;
    CEmbeddedSheet m_sheet;
    CTabCtrlPlus m_tabCtrl;
    CStatic m_sheetPlace;
    CAttributesFrame* m_pFrame = nullptr;

private:
    TipEntry m_tips[kTipCount + 1] = {};
};
