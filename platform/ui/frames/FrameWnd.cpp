/*
 * Runs a frame window on Qt widgets: a client widget that holds control bars and a view, with a
 * menu bar above it in a top-level frame. LoadFrame gathers the resources and calls Create, and
 * OnCreate then fills the menu bar, makes the view and lays everything out. The Qt menus are
 * copies of the CMenu, refilled when opened, and report back to the frame as window messages. The
 * active view is held as a window handle and looked up at each use, because handlers may destroy
 * windows at many points.
 */
#include "platform/ui/frames/FrameWnd.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>
#include <algorithm>

#include "platform/base/Cp1252.h"
#include "platform/base/ResourceTables.h"
#include "platform/ui/core/CmdUI.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/dialogs/DialogItems.h"
#include "platform/ui/draw/WindowDC.h"
#include "platform/ui/frames/View.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_INITMENUPOPUP, OnInitMenuPopupMsg)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
END_MESSAGE_MAP()

namespace {

// Marks a rectangle as unset. Create tests the left edge only, so the other edges are ignored when
// left has this value.
constexpr int kUseDefault = static_cast<int>(0x80000000u);

QString MenuText(const CString& text) { return QString::fromStdString(Cp1252ToUtf8(text.GetString())); }

// Shows the band a CWindowDC drew over the right end of the menu bar,
// asking the frame to draw it (WM_NCPAINT) each time it is painted.
class MenuBand : public QWidget {
public:
    MenuBand(QMenuBar* bar, HWND frame) : QWidget(bar), m_hFrame(frame)
    {
        // The band lies on top of the bar, so mouse events must pass through it to the bar.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void SetImage(const QImage& image)
    {
        m_image = image;
        // An image that arrives during painting is drawn by that same paintEvent. Calling update()
        // then would schedule another paint, which would ask for the band again, without end.
        if (!m_bPainting)
            update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // While this message is handled the frame may draw through a CWindowDC, whose destructor
        // comes back to SetImage. The new image is therefore in m_image when the code below draws
        // it, and the flag stops a nested paint from sending again.
        if (!m_bPainting) {
            // Like WM_PAINT, not a message of the loop: repainting must not
            // restart the idle count.
            m_bPainting = true;
            ::SendMessage(m_hFrame, WM_NCPAINT, 1, 0);
            m_bPainting = false;
        }
        if (m_image.isNull())
            return;
        // The band is in window coordinates: the frame's border lies left
        // of the menu bar, and the band is centred on the bar's height.
        QPainter painter(this);
        // With a border of 4 and the last menu title ending at 120, x() is 120 and the copy starts
        // at 124 in the band. A band 18 high on a bar 26 high is drawn 4 pixels down.
        const int bandLeft = GetSystemMetrics(SM_CXFRAME) + x();
        const int top = (parentWidget()->height() - m_image.height()) / 2 - y();
        painter.drawImage(QPoint(0, top), m_image, QRect(bandLeft, 0, width(), m_image.height()));
    }

private:
    HWND m_hFrame;
    QImage m_image;
    bool m_bPainting = false;
};

}   // namespace

const RECT CFrameWnd::rectDefault{kUseDefault, kUseDefault, 0, 0};

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::Create(const char*, const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT nIDMenu,
                       DWORD, CCreateContext* context)
{
    if (GetSafeHwnd())
        return FALSE;
    // A menu that is already loaded is kept. When an ID is given and its menu cannot be loaded,
    // the frame is not created at all.
    if (nIDMenu && !m_menu.GetSafeHmenu() && !m_menu.LoadMenu(nIDMenu))
        return FALSE;
    m_strTitle = windowName ? windowName : "";
    if (m_menu.GetSafeHmenu()) {
        // Kept for child frames as well, whose m_pMenu is not set here, so that their menu can
        // still be found.
        m_hMenuShared = m_menu.GetSafeHmenu();
        // A top-level frame shows its menu; a child frame's menu is shown
        // by the main frame while the child is active.
        if (!(style & WS_CHILD))
            m_pMenu = &m_menu;
    }
    RECT r = rect;
    // A child fills its parent's client area. A top-level frame takes three quarters of the work
    // area from its top-left corner: a work area of 1600 x 900 gives 1200 x 675.
    if (r.left == kUseDefault) {
        if (style & WS_CHILD) {
            r = RECT{0, 0, 0, 0};
            if (parent)
                parent->GetClientRect(&r);
        } else {
            RECT work{};
            SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
            r = RECT{work.left, work.top, work.left + (work.right - work.left) * 3 / 4,
                     work.top + (work.bottom - work.top) * 3 / 4};
        }
    }
    return CWnd::Create(windowName, style, r, parent, 0, context);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD style, CWnd* parent, CCreateContext* context)
{
    CString title = LoadResourceString(nIDResource);
    // Only the text before the first newline is the title: "Main\nDoc" gives "Main".
    if (const int newline = title.Find('\n'); newline >= 0)
        title = title.Left(newline);
    if (FindAcceleratorTable(nIDResource))
        LoadAccelTable(nIDResource);
    // Create fails on a menu it cannot load, so a resource without a menu passes 0 and the frame
    // is made without one.
    const UINT menuId = FindMenuTemplate(nIDResource) ? nIDResource : 0;
    return Create(nullptr, title, style, rectDefault, parent, menuId, 0, context);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) { return CWnd::PreCreateWindow(cs); }

QWidget* CFrameWnd::CreateWidget(const CREATESTRUCT& cs, QWidget* parentWidget)
{
    if (cs.style & WS_CHILD) {
        // A null client widget is how the other methods recognise a child frame:
        // LayOutNonClientArea, GetNonClientInsets and SetMenu all test it.
        m_pClientWidget = nullptr;
        return CWnd::CreateWidget(cs, parentWidget);
    }
    // A top-level frame: the menu bar across the top, the client area
    // below it.
    auto* widget = new QWidget(parentWidget, Qt::Window);
    m_pClientWidget = new QWidget(widget);
    m_pClientWidget->show();
    // Depends on Create having set m_pMenu before the window is made. A frame without a menu gets
    // its bar later, from SetMenu.
    if (m_pMenu) {
        m_pMenuBar = new QMenuBar(widget);
        // A native bar would be moved out of the window on some desktops, and the layout and the
        // band need it inside.
        m_pMenuBar->setNativeMenuBar(false);
    }
    // The bar is filled in WM_CREATE, once the frame has its handle.
    return widget;
}

void CFrameWnd::LayOutNonClientArea()
{
    QWidget* widget = GetWidget();
    if (!widget || !m_pClientWidget)
        return;
    int menuHeight = 0;
    if (m_pMenuBar && m_pMenu) {
        // The bar may need more room than the system metric. With a metric of 20, a size hint of
        // 24 and a widget 600 high, the client widget starts at 24 and is 576 high.
        menuHeight = std::max(GetSystemMetrics(SM_CYMENU), m_pMenuBar->sizeHint().height());
        m_pMenuBar->setGeometry(0, 0, widget->width(), menuHeight);
        m_pMenuBar->show();
        PlaceMenuBand();
    } else if (m_pMenuBar) {
        m_pMenuBar->hide();
    }
    m_pClientWidget->setGeometry(0, menuHeight, widget->width(), std::max(widget->height() - menuHeight, 0));
}

RECT CFrameWnd::GetNonClientInsets() const
{
    RECT insets = CWnd::GetNonClientInsets();
    // The y of the client widget is the menu bar's height as last laid out, so the insets are
    // right only after LayOutNonClientArea has run.
    if (m_pClientWidget && GetWidget())
        insets.top += m_pClientWidget->y();
    return insets;
}

void CFrameWnd::ApplyWindowText(const char* text)
{
    if (QWidget* widget = GetWidget())
        widget->setWindowTitle(QString::fromStdString(Cp1252ToUtf8(text)));
}

void CFrameWnd::PostNcDestroy()
{
    // These widgets belong to the frame's Qt widget, so the pointers are dropped and not deleted.
    // Nothing may touch the object after the delete below.
    m_pClientWidget = nullptr;
    m_pMenuBar = nullptr;
    m_pMenuBand = nullptr;
    if (m_bAutoDelete)
        delete this;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    // The menu's commands need the frame's handle, which exists from here.
    if (m_pMenuBar)
        RebuildMenuBar();
    // Must come before the view is made, so that the client area the view is sized from already
    // excludes the menu bar.
    LayOutNonClientArea();
    // lpCreateParams is cast without a check, so whatever creates a frame must pass a
    // CCreateContext or null there.
    if (!OnCreateClient(cs, static_cast<CCreateContext*>(cs->lpCreateParams)))
        return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    // Having no context or no view class is not an error: the frame is then created without a
    // view. A view that cannot be made fails the whole frame.
    if (context && context->m_pNewViewClass)
        return CreateView(context, AFX_IDW_PANE_FIRST) ? TRUE : FALSE;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT nID)
{
    if (!context || !context->m_pNewViewClass || !GetSafeHwnd())
        return nullptr;
    CObject* object = context->m_pNewViewClass->CreateObject();
    auto* wnd = dynamic_cast<CWnd*>(object);
    if (!wnd) {
        delete object;
        return nullptr;
    }
    // The view deletes itself with its window; while it is being made the
    // object stays ours, so a failed creation is cleaned up here.
    auto* view = dynamic_cast<CView*>(wnd);
    // A window class that is not a CView is accepted too; it has no auto-delete flag here to save
    // and restore.
    const BOOL autoDelete = view ? view->m_bAutoDelete : FALSE;
    if (view)
        view->m_bAutoDelete = FALSE;
    RECT area{};
    // Gives the view its likely final place from the start; OnCreate still calls RecalcLayout
    // afterwards to settle it.
    GetClientAreaBelowBars(&area);
    if (!wnd->Create(nullptr, WS_CHILD | WS_VISIBLE, area, this, nID, context)) {
        if (!wnd->GetSafeHwnd())
            delete wnd;
        return nullptr;
    }
    if (view)
        view->m_bAutoDelete = autoDelete;
    return wnd;
}

// Goes from handle to object each time, so a view whose window is gone gives null and not a stale
// pointer.
CView* CFrameWnd::GetActiveView() const { return dynamic_cast<CView*>(FromHandle(m_hWndActiveView)); }

void CFrameWnd::SetActiveView(CView* view, BOOL notify)
{
    CView* old = GetActiveView();
    if (view == old)
        return;
    // No view is active while the old one is told, so a handler that calls GetActiveView gets null
    // and not the view that is leaving.
    m_hWndActiveView = HWND();
    const HWND hNew = GetSafeHwnd(view);
    if (old && notify)
        old->OnActivateView(FALSE, view, old);
    m_hWndActiveView = hNew;
    // The handler above may have destroyed the new view, so it is found again by its handle before
    // it is notified.
    view = dynamic_cast<CView*>(FromHandle(hNew));
    if (view && notify)
        view->OnActivateView(TRUE, view, old && IsWindow(old->GetSafeHwnd()) ? old : nullptr);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::GetClientAreaBelowBars(RECT* rect)
{
    GetClientRect(rect);
    for (CWnd* child : GetChildWindows()) {
        auto* bar = dynamic_cast<CControlBar*>(child);
        if (!bar || !(bar->GetStyle() & WS_VISIBLE))
            continue;
        const CSize size = bar->CalcFixedLayout(TRUE, TRUE);
        // The top edge stops at the bottom edge: two bars of 30 in a client area 40 high leave an
        // empty rectangle, not an inverted one.
        rect->top = std::min(rect->top + size.cy, rect->bottom);
    }
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (!GetSafeHwnd())
        return;
    RECT client{};
    GetClientRect(&client);
    // Visible bars are stacked downwards in child order and the pane takes the rest. Bars of 28
    // and 30 in a client area 400 high put the pane at 58 with a height of 342; when the bars need
    // more than there is, its height is 0.
    int top = 0;
    for (CWnd* child : GetChildWindows()) {
        auto* bar = dynamic_cast<CControlBar*>(child);
        if (!bar || !(bar->GetStyle() & WS_VISIBLE))
            continue;
        const CSize size = bar->CalcFixedLayout(TRUE, TRUE);
        bar->MoveWindow(0, top, client.right, size.cy);
        top += size.cy;
    }
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST))
        pane->MoveWindow(0, top, client.right, std::max(client.bottom - top, 0));
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    // -1 means the caller has no preference: a hidden frame is shown in its normal state, while a
    // visible one keeps the state it has.
    if (nCmdShow == -1)
        nCmdShow = widget->isHidden() ? SW_SHOWNORMAL : SW_SHOW;
    ShowWindow(nCmdShow);
    BringWindowToTop();
    // Showing the window sends messages that can destroy it, so the widget is fetched again. Only
    // a widget that is a window of its own is activated.
    if (QWidget* w = GetWidget(); w && w->isWindow())
        w->activateWindow();
    if (CView* view = GetActiveView()) {
        view->OnActivateFrame(WA_ACTIVE, this);
        // OnActivateFrame can change or close the active view, so the focus goes to whichever view
        // is active now.
        if (CView* still = GetActiveView())
            still->SetFocus();
    }
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL makeVisible)
{
    const HWND hWnd = GetSafeHwnd();
    // The first pane becomes the active view without being notified, because the notification
    // comes below, after the views have had their initial update.
    if (!GetActiveView())
        if (auto* view = dynamic_cast<CView*>(GetDlgItem(AFX_IDW_PANE_FIRST)))
            SetActiveView(view, FALSE);
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    // A view's initial update may close the frame. The test only compares addresses through the
    // handle, so no member of a deleted object is read.
    if (FromHandle(hWnd) != this)
        return;
    (void)doc;
    if (makeVisible) {
        ActivateFrame();
        if (CView* view = GetActiveView())
            view->OnActivateView(TRUE, view, view);
    }
    if (FromHandle(hWnd) == this)
        OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    CString title = m_strTitle;
    // With the frame title "Main" and the document "Doc1" the result is "Main - Doc1"; an empty
    // frame title gives "Doc1". Without FWS_ADDTOTITLE, or with an untitled or missing document,
    // the frame's own title stands alone.
    if (addToTitle && (GetStyle() & FWS_ADDTOTITLE))
        if (CDocument* doc = GetActiveDocument(); doc && !doc->GetTitle().IsEmpty())
            title = m_strTitle.IsEmpty() ? doc->GetTitle() : m_strTitle + " - " + doc->GetTitle();
    CString current;
    GetWindowText(current);
    // An unchanged title is not set again, which makes the method cheap to call repeatedly.
    if (current != title)
        SetWindowText(title);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    for (CWnd* child : GetChildWindows())
        if (auto* bar = dynamic_cast<CControlBar*>(child); bar && bar->GetDlgCtrlID() == nID)
            return bar;
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL)
{
    if (!bar)
        return;
    bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
    // Layout skips bars without WS_VISIBLE, so the pane grows or shrinks only when it is run again
    // after the change.
    RecalcLayout();
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* bar = GetControlBar(nID);
    // FALSE says the command was not handled here, so routing can go on to another target.
    if (!bar)
        return FALSE;
    ShowControlBar(bar, (bar->GetStyle() & WS_VISIBLE) ? FALSE : TRUE, FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* cmdUI)
{
    CControlBar* bar = GetControlBar(cmdUI->m_nID);
    if (!bar) {
        // The bar may be the frame's around this one (an MDI child's
        // command reaches the main frame next).
        cmdUI->ContinueRouting();
        return;
    }
    cmdUI->SetCheck((bar->GetStyle() & WS_VISIBLE) ? 1 : 0);
}

void CFrameWnd::OnFileSave()
{
    CDocument* doc = GetActiveDocument();
    // A document without a path is left alone; no file name is asked for.
    if (doc && !doc->GetPathName().IsEmpty())
        doc->OnSaveDocument(doc->GetPathName());
}

BOOL CFrameWnd::LoadAccelTable(UINT nIDResource)
{
    // Replaces the previous table even when the load fails, and the frame then has no
    // accelerators.
    m_hAccelTable = LoadAccelerators(nIDResource);
    return m_hAccelTable ? TRUE : FALSE;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg)
{
    // Accelerators are tried before the base class sees the key; TRUE means the key has been used
    // up and must not be dispatched.
    if (msg->message == WM_KEYDOWN && m_hAccelTable && TranslateAccelerator(GetSafeHwnd(), m_hAccelTable, msg))
        return TRUE;
    return CWnd::PreTranslateMessage(msg);
}

// A menu object whose handle is gone counts as no menu, so callers need only test for null.
CMenu* CFrameWnd::GetMenu() const { return m_pMenu && m_pMenu->GetSafeHmenu() ? m_pMenu : nullptr; }

BOOL CFrameWnd::SetMenu(CMenu* menu)
{
    QWidget* widget = GetWidget();
    if (!widget || !m_pClientWidget)
        return FALSE;   // only a top-level frame has a menu bar
    // The pointer is kept and the menu is not copied, so the caller's menu must outlive its use
    // here. Null takes the menu away: the rebuild empties the bar and the layout hides it.
    m_pMenu = menu;
    if (menu && !m_pMenuBar) {
        m_pMenuBar = new QMenuBar(widget);
        m_pMenuBar->setNativeMenuBar(false);
    }
    RebuildMenuBar();
    // The client area changes with the bar.
    ReportSize(GetSafeHwnd(), false, nullptr);
    return TRUE;
}

void CFrameWnd::DrawMenuBar()
{
    // Changes to the CMenu's top-level items do not show by themselves, because the Qt bar holds
    // copies of them; this call makes the copies again.
    if (m_pMenuBar)
        RebuildMenuBar();
}

namespace {

// The menus' look, with greyed items that highlight as the others do: the
// frame hears of every item the user points at.
class MenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* TheMenuStyle()
{
    static QPointer<MenuStyle> style;
    // The application owns the style and deletes it at its end. The QPointer then turns null, so a
    // later call makes a new style and does not return a dead one.
    if (!style) {
        style = new MenuStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

// Tells the frame which item of the popup is highlighted (WM_MENUSELECT),
// and that the menu closed when the popup goes.
void ReportMenuSelection(QMenu* qmenu, HMENU hMenu, HWND frame)
{
    qmenu->setStyle(TheMenuStyle());
    QObject::connect(qmenu, &QMenu::hovered, qmenu, [hMenu, frame](QAction* action) {
        // FillPopup stores the ID as data on command items only, so an action without data is a
        // submenu and is reported with ID 0 and MF_POPUP.
        const bool command = action->data().isValid();
        const UINT id = command ? action->data().toUInt() : 0;
        const UINT flags = command ? 0 : MF_POPUP;
        CWnd::DeliverFromQt(frame, WM_MENUSELECT, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(flags)),
                            reinterpret_cast<LPARAM>(hMenu));
    });
    // Flags of 0xFFFF with a null menu are the Windows sign that the menu has closed.
    QObject::connect(qmenu, &QMenu::aboutToHide, qmenu,
                     [frame] { CWnd::DeliverFromQt(frame, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0); });
}

// Fills a Qt menu with the items of a popup; nested popups fill
// themselves when they open.
void FillPopup(QMenu* qmenu, HMENU hMenu, HWND frame)
{
    qmenu->clear();
    // The menu is found by handle at each fill, so one destroyed in the meantime leaves an empty
    // popup.
    CMenu* menu = CMenu::FromHandle(hMenu);
    if (!menu)
        return;
    const int count = static_cast<int>(menu->GetMenuItemCount());
    for (int i = 0; i < count; ++i) {
        const UINT state = menu->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
        CString text;
        menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        if (state & MF_SEPARATOR) {
            qmenu->addSeparator();
        } else if (state & MF_POPUP) {
            CMenu* sub = menu->GetSubMenu(i);
            QMenu* qsub = qmenu->addMenu(MenuText(text));
            const HMENU hSub = sub ? sub->GetSafeHmenu() : nullptr;
            ReportMenuSelection(qsub, hSub, frame);
            // The order matters: the frame first updates the CMenu's items in answer to
            // WM_INITMENUPOPUP, and only then are they copied into the Qt menu. Filling first
            // would show the states from the last opening. The handler holds handles, not CMenu
            // pointers, as the menu may be gone by then.
            QObject::connect(qsub, &QMenu::aboutToShow, qsub, [qsub, hSub, frame, i] {
                CWnd::DeliverFromQt(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hSub),
                                    MAKELPARAM(static_cast<WORD>(i), 0));
                FillPopup(qsub, hSub, frame);
            });
            qsub->setEnabled(!(state & (MF_GRAYED | MF_DISABLED)));
        } else {
            const UINT id = menu->GetMenuItemID(i);
            QAction* action = qmenu->addAction(MenuText(text));
            action->setEnabled(!(state & (MF_GRAYED | MF_DISABLED)));
            // Only checked items are made checkable; the check is a copy of the CMenu's state and
            // is renewed at the next fill.
            if (state & MF_CHECKED) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            action->setData(id);
            // The ID is cut to 16 bits, as WM_COMMAND carries it in the low word; the zero high
            // word and lParam mark a command from a menu.
            QObject::connect(action, &QAction::triggered, action, [frame, id] {
                CWnd::DeliverFromQt(frame, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
            });
        }
    }
}

}   // namespace

void CFrameWnd::RebuildMenuBar()
{
    if (!m_pMenuBar)
        return;
    const HWND frame = GetSafeHwnd();
    m_pMenuBar->clear();
    CMenu* menu = GetMenu();
    if (menu && frame) {
        const int count = static_cast<int>(menu->GetMenuItemCount());
        for (int i = 0; i < count; ++i) {
            const UINT state = menu->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
            CString text;
            menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            // The bar itself shows no separators, but i still counts them, so it remains the
            // item's position in the CMenu.
            if (state & MF_SEPARATOR)
                continue;
            if (state & MF_POPUP) {
                CMenu* sub = menu->GetSubMenu(i);
                const HMENU hSub = sub ? sub->GetSafeHmenu() : nullptr;
                QMenu* qmenu = m_pMenuBar->addMenu(MenuText(text));
                ReportMenuSelection(qmenu, hSub, frame);
                // Filled once now and again at each opening, after the frame has updated the
                // items. Submenus inside it wait until they are opened.
                FillPopup(qmenu, hSub, frame);
                QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, [qmenu, hSub, frame, i] {
                    CWnd::DeliverFromQt(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hSub),
                                        MAKELPARAM(static_cast<WORD>(i), 0));
                    FillPopup(qmenu, hSub, frame);
                });
                qmenu->menuAction()->setEnabled(!(state & (MF_GRAYED | MF_DISABLED)));
            } else {
                const UINT id = menu->GetMenuItemID(i);
                QAction* action = m_pMenuBar->addAction(MenuText(text));
                action->setData(id);
                action->setEnabled(!(state & (MF_GRAYED | MF_DISABLED)));
                QObject::connect(action, &QAction::triggered, action, [frame, id] {
                    CWnd::DeliverFromQt(frame, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
                });
            }
        }
    }
    // Made once and kept through later rebuilds: clearing the bar removes its actions, not its
    // child widgets.
    if (!m_pMenuBand && frame)
        m_pMenuBand = new MenuBand(m_pMenuBar, frame);
    // Needed after every rebuild, as new titles can change the bar's height and the place where
    // the band begins.
    LayOutNonClientArea();
    m_pMenuBar->update();
}

void CFrameWnd::PlaceMenuBand()
{
    if (!m_pMenuBar || !m_pMenuBand)
        return;
    int right = 0;
    // QRect::right() is the last pixel inside, hence the 1. If the last title ends at pixel 119 on
    // a bar 500 wide, the band starts at 120 and is 380 wide. Titles that fill the bar leave it a
    // width of 0.
    for (QAction* action : m_pMenuBar->actions())
        right = std::max(right, m_pMenuBar->actionGeometry(action).right() + 1);
    m_pMenuBand->setGeometry(right, 0, std::max(m_pMenuBar->width() - right, 0), m_pMenuBar->height());
    m_pMenuBand->show();
    m_pMenuBand->raise();
}

void CFrameWnd::SetMenuBandImage(const QImage& band)
{
    // The cast holds because RebuildMenuBar is where m_pMenuBand is set, and it makes a MenuBand.
    // Without a band the image is dropped.
    if (m_pMenuBand)
        static_cast<MenuBand*>(m_pMenuBand)->SetImage(band);
}

LRESULT CFrameWnd::OnInitMenuPopupMsg(WPARAM wParam, LPARAM lParam)
{
    // The low word of lParam is the popup's position in its parent and the high word tells whether
    // it is the system menu; a handle with no menu behind it is ignored.
    if (CMenu* popup = CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)))
        OnInitMenuPopup(popup, LOWORD(lParam), HIWORD(lParam));
    return 0;
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL bSysMenu)
{
    if (!popup || bSysMenu)
        return;
    const HWND hWnd = GetSafeHwnd();
    const HMENU hPopup = popup->GetSafeHmenu();
    const int count = static_cast<int>(popup->GetMenuItemCount());
    for (int i = 0; i < count; ++i) {
        // A handler may change the menu (or close the frame): look again
        // at every step.
        CMenu* menu = CMenu::FromHandle(hPopup);
        if (!menu || FromHandle(hWnd) != this || i >= static_cast<int>(menu->GetMenuItemCount()))
            return;
        const UINT id = menu->GetMenuItemID(i);
        // An ID of 0 belongs to a separator and -1 to a submenu; neither has a command to ask
        // about.
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;
        CCmdUI state(id, static_cast<UINT>(i));
        state.DoUpdate(this, TRUE);
        menu = CMenu::FromHandle(hPopup);
        // The update handler may have removed or moved items. If position i no longer holds the
        // same ID, the answer is dropped so that it is not applied to another item.
        if (!menu || i >= static_cast<int>(menu->GetMenuItemCount()) || menu->GetMenuItemID(i) != id)
            continue;
        // Enabled state, check and text are applied only where a handler set them, so the item
        // otherwise keeps what it had.
        if (state.m_bEnabled)
            menu->EnableMenuItem(static_cast<UINT>(i), MF_BYPOSITION | (*state.m_bEnabled ? MF_ENABLED : MF_GRAYED));
        if (state.m_nCheck)
            menu->CheckMenuItem(static_cast<UINT>(i), MF_BYPOSITION | (*state.m_nCheck ? MF_CHECKED : MF_UNCHECKED));
        if (state.m_strText) {
            // ModifyMenu replaces the flags along with the text, so the grey and check states are
            // read back and passed on. This has to follow the two steps above, or their results
            // would be lost.
            const UINT flags = menu->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & (MF_GRAYED | MF_CHECKED);
            menu->ModifyMenu(static_cast<UINT>(i), MF_BYPOSITION | MF_STRING | flags, id, *state.m_strText);
        }
    }
}

CWnd* CFrameWnd::GetRoutingChild() const { return GetActiveView(); }

CDocument* CFrameWnd::GetRoutingDocument() const
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::OnClose()
{
    // The frame goes, and with it its views; a document whose last view
    // that was goes too when its auto-delete is on.
    DestroyWindow();
}

void CFrameWnd::OnDestroy() { CWnd::OnDestroy(); }

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimised frame keeps its layout, so the bars and the view are not squeezed to the size it
    // reports then.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    // The frame passes the focus on so that keys reach the active view; with no view the frame
    // keeps it.
    if (CView* view = GetActiveView())
        view->SetFocus();
}
