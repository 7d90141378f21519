#include "app/screens/BkgndView.h"

#include "app/AccountDoc.h"
#include "app/screens/TestLauncher.h"
#include "framework/DIB.h"
#include "framework/SerialFrame.h"
#include "framework/StockBrushes.h"
#include "generated/MainScreenResources.h"
#include "generated/ShellPictures.h"
#include "platform/base/WaitCursor.h"
#include "platform/ui/controls/CtlColor.h"
#include "platform/ui/controls/SSPNCtrl.h"
#include "resources/FrameworkIds.h"
#include "resources/ShellIds.h"
#include "vocabulary/AttrTables.h"

IMPLEMENT_DYNCREATE(CBkgndView, CFormViewEx)

BEGIN_MESSAGE_MAP(CBkgndView, CFormViewEx)
    ON_BN_CLICKED(CBkgndView::kPlaneButton, OnPlaneFlight)
    ON_COMMAND(ID_COMPONENT_PLANE, OnPlaneFlight)
    ON_BN_CLICKED(CBkgndView::kPTypeButton, OnPersonalityType)
    ON_COMMAND(ID_COMPONENT_PTYPE, OnPersonalityType)
    ON_BN_CLICKED(CBkgndView::kAnalyzerButton, OnLifeAnalyzer)
    ON_COMMAND(ID_COMPONENT_JOURNAL, OnLifeAnalyzer)
    ON_BN_CLICKED(CBkgndView::kSearchButton, OnCareerBrainstormer)
    ON_COMMAND(ID_COMPONENT_SEARCH, OnCareerBrainstormer)
    ON_BN_CLICKED(CBkgndView::kAttributesButton, OnAttributeRatings)
    ON_COMMAND(ID_COMPONENT_ATTRIBUTES, OnAttributeRatings)
    ON_MESSAGE(WM_OPEN_ATTRIBUTES, OnOpenAttributes)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

// The labels set in Arial (the others keep the dialog font).
constexpr UINT kArialLabels[] = {IDC_BKGND_HEADING, IDC_BKGND_ANALYZER_LABEL, IDC_BKGND_SEARCH_LABEL};

}   // namespace

CBkgndView::CBkgndView() : CFormViewEx(IDD, kTopLeftPlaceholder) {}

CBkgndView::~CBkgndView() = default;

void CBkgndView::RegisterResources()
{
    RegisterMainScreenResources();
    RegisterShellPictures();
}

void CBkgndView::DoDataExchange(CDataExchange* pDX) { CFormViewEx::DoDataExchange(pDX); }

void CBkgndView::OnInitialUpdate()
{
    CFormViewEx::OnInitialUpdate();

    m_btnPlane.AutoLoad(kPlaneButton, this);
    m_btnPType.AutoLoad(kPTypeButton, this);
    m_btnAnalyzer.AutoLoad(kAnalyzerButton, this);
    m_btnSearch.AutoLoad(kSearchButton, this);
    m_btnAttributes.AutoLoad(kAttributesButton, this);

    m_btnPlane.SetKind(TEST_PLANE);
    m_btnPType.SetKind(TEST_PERSONALITY);
    m_btnAnalyzer.SetKind(TEST_ANALYZER);
    m_btnAttributes.SetKind(TEST_ATTRIBUTES);

    if (!m_pPicture)
        m_pPicture.reset(LoadDIB(kPTypePicture));
    m_btnPType.SetPicture(m_pPicture.get(), this, kPTypePictureX, kPTypePictureY);

    for (UINT id : kArialLabels)
        if (auto* label = dynamic_cast<CSSPNCtrl*>(GetDlgItem(id)))
            label->SetFont(GetStockBrushes().GetFont(0));

    if (!m_topLeft.GetSafeHwnd())
        m_topLeft.SubclassDlgItem(kTopLeftPlaceholder, this);
    if (!m_bottomRight.GetSafeHwnd())
        m_bottomRight.SubclassDlgItem(kBottomRightPlaceholder, this);
    if (m_topLeft.GetSafeHwnd())
        m_topLeft.ShowWindow(SW_HIDE);
    if (m_bottomRight.GetSafeHwnd()) {
        m_bottomRight.ShowWindow(SW_HIDE);
        m_bottomRight.SetFocus();
    }
}

int CBkgndView::GetHelpID() { return IDD; }

void CBkgndView::OnDraw(CDC* pDC)
{
    // The off-screen buffer only serves the Personality Type button's
    // portrait: the view shows nothing of it.
    if (!pDC)
        return;
    const int saved = pDC->SaveDC();
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    CRect client;
    GetClientRect(&client);
    CBrush* brush = CBrush::FromHandle(SendCtlColor(this, pDC, CTLCOLOR_DLG));
    if (brush && !brush->IsNull())
        pDC->FillRect(&client, brush);
    pDC->RestoreDC(saved);
}

void CBkgndView::RefreshButtons()
{
    for (CTestButton* button : {&m_btnPlane, &m_btnPType, &m_btnAnalyzer, &m_btnAttributes})
        if (button->GetSafeHwnd())
            button->Invalidate();
    UpdateWindow();
}

CTestButton* CBkgndView::GetButton(UINT controlId)
{
    switch (controlId) {
    case kPlaneButton: return &m_btnPlane;
    case kPTypeButton: return &m_btnPType;
    case kAnalyzerButton: return &m_btnAnalyzer;
    case kSearchButton: return &m_btnSearch;
    case kAttributesButton: return &m_btnAttributes;
    default: return nullptr;
    }
}

CSerialFrame* CBkgndView::OpenComponent(int launcher, const CRuntimeClass* viewClass, int index, BOOL returnWhenDone)
{
    CWaitCursor wait;
    CTestLauncher* opener = CTestLauncher::Get(launcher);
    if (!opener)
        return nullptr;
    CSerialFrame* frame = opener->Open(viewClass, index);
    if (frame && returnWhenDone)
        frame->SetCompletionCallback([](CSerialFrame* done) { done->CloseFrame(); });
    return frame;
}

BOOL CBkgndView::OpenPersonalityType(BOOL returnWhenDone)
{
    // The question screen comes with the component; without it the
    // component opens on its first view.
    return OpenComponent(LAUNCHER_PTYPE, CRuntimeClass::FromName("CPTypeDlg"), -1, returnWhenDone) != nullptr;
}

BOOL CBkgndView::OpenPlaneFlight(const CRuntimeClass* viewClass, BOOL returnWhenDone)
{
    return OpenComponent(LAUNCHER_PLANE, viewClass, -1, returnWhenDone) != nullptr;
}

BOOL CBkgndView::OpenAttributeRatings(int tab, BOOL returnWhenDone)
{
    return OpenComponent(LAUNCHER_ATTRIBUTES, CRuntimeClass::FromName("CAttributesView"), tab, returnWhenDone) !=
           nullptr;
}

void CBkgndView::OnPlaneFlight() { OpenPlaneFlight(CRuntimeClass::FromName("CIntroViewPlane"), FALSE); }

void CBkgndView::OnPersonalityType() { OpenComponent(LAUNCHER_PTYPE, nullptr, -1, FALSE); }

void CBkgndView::OnLifeAnalyzer() { OpenComponent(LAUNCHER_JOURNAL, nullptr, -1, FALSE); }

void CBkgndView::OnCareerBrainstormer() { OpenComponent(LAUNCHER_SEARCH, nullptr, -1, FALSE); }

void CBkgndView::OnAttributeRatings() { OpenComponent(LAUNCHER_ATTRIBUTES, nullptr, -1, FALSE); }

LRESULT CBkgndView::OnOpenAttributes(WPARAM, LPARAM)
{
    OpenAttributeRatings(0, FALSE);
    return 0;
}

HBRUSH CBkgndView::OnCtlColor(CDC* pDC, CWnd*, UINT)
{
    if (pDC)
        pDC->SetBkColor(g_StockColors[SC_DK_GRAY]);
    return GetStockBrushes().GetBrushHandle(SC_DK_GRAY);
}
