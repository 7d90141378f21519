/*
 * Keeps one requested cursor and a count of nested waits, and turns the two into at most one Qt
 * override cursor for the application. Changes to either go through Apply, which asks
 * GetShownCursor what should be visible. Handles point into two maps, one of standard shapes and
 * one of registered pictures, whose entries stay for the life of the program, so callers must not
 * free them. The state is plain globals without locking, so it belongs to the GUI thread.
 */
#include "platform/ui/desktop/Cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <map>
#include <memory>

#include "platform/base/WaitCursor.h"
#include "platform/ui/draw/Bitmap.h"

struct CursorHandleTag {
    UINT standardId = 0;   // 0 for the program's own pictures
    QCursor cursor;
    CPoint hotSpot;
};

namespace {

struct StandardShape {
    UINT id;
    Qt::CursorShape shape;
};

constexpr StandardShape kStandard[] = {
    {IDC_ARROW.id, Qt::ArrowCursor},      {IDC_IBEAM.id, Qt::IBeamCursor},     {IDC_WAIT.id, Qt::WaitCursor},
    {IDC_CROSS.id, Qt::CrossCursor},      {IDC_UPARROW.id, Qt::UpArrowCursor}, {IDC_SIZEALL.id, Qt::SizeAllCursor},
    {IDC_SIZEWE.id, Qt::SizeHorCursor},   {IDC_NO.id, Qt::ForbiddenCursor},    {IDC_HAND.id, Qt::PointingHandCursor},
    {IDC_APPSTARTING.id, Qt::BusyCursor},
};

std::map<UINT, std::unique_ptr<CursorHandleTag>>& Standard()
{
    static std::map<UINT, std::unique_ptr<CursorHandleTag>> cursors;
    return cursors;
}

std::map<UINT, std::unique_ptr<CursorHandleTag>>& Registered()
{
    static std::map<UINT, std::unique_ptr<CursorHandleTag>> cursors;
    return cursors;
}

HCURSOR g_current = nullptr;
// Tells SetCursor(nullptr), which hides the cursor, from no request so far, which counts as the
// arrow.
bool g_currentSet = false;
int g_waitCount = 0;
// True while this code has an entry on Qt's override stack; Apply pushes once and then only
// changes it, so one restore takes it off.
bool g_overridden = false;

// Shows what the program asks for over all its windows. The arrow is what
// every window shows unless it has its own cursor, so asking for it lets
// the windows' own cursors (an edit's I-beam) show again.
void Apply()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const HCURSOR shown = GetShownCursor();
    // A null that was asked for leaves shown null, so it is not plain and ends in the blank cursor
    // below.
    const bool plain = !g_waitCount && (!g_currentSet || (shown && shown->standardId == IDC_ARROW.id));
    if (plain) {
        if (g_overridden) {
            QGuiApplication::restoreOverrideCursor();
            g_overridden = false;
        }
        return;
    }
    const QCursor cursor = shown ? shown->cursor : QCursor(Qt::BlankCursor);
    if (g_overridden) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        g_overridden = true;
    }
}

}   // namespace

HCURSOR LoadCursor(std::nullptr_t, CursorResourceId id)
{
    auto& cursors = Standard();
    if (auto it = cursors.find(id.id); it != cursors.end())
        return it->second.get();
    for (const StandardShape& s : kStandard) {
        if (s.id == id.id) {
            auto cursor = std::make_unique<CursorHandleTag>();
            cursor->standardId = s.id;
            cursor->cursor = QCursor(s.shape);
            return cursors.emplace(s.id, std::move(cursor)).first->second.get();
        }
    }
    return nullptr;
}

void RegisterCursorPicture(UINT id, const CBitmap& picture, CPoint hotSpot)
{
    // ARGB32 gives each pixel one QRgb, so the loop can test the colour with alpha masked off:
    // 0xFFFFFFFF becomes 0, fully transparent, while 0xFFFEFEFE stays.
    QImage image = picture.Image().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                row[x] = 0;
    }
    auto& cursors = Registered();
    auto& slot = cursors[id];
    // A repeated id refills the same object, so handles already given out stay valid and show the
    // new picture.
    if (!slot)
        slot = std::make_unique<CursorHandleTag>();
    slot->standardId = 0;
    slot->hotSpot = hotSpot;
    slot->cursor = QCursor(QPixmap::fromImage(image), hotSpot.x, hotSpot.y);
    // Qt holds its own copy of the override cursor, so a picture now on show must be applied
    // again.
    if (GetShownCursor() == slot.get())
        Apply();
}

HCURSOR AfxLoadCursor(UINT id)
{
    auto it = Registered().find(id);
    return it != Registered().end() ? it->second.get() : nullptr;
}

BOOL GetCursorPicture(HCURSOR cursor, CPoint* hotSpot)
{
    if (!cursor || cursor->standardId)
        return FALSE;
    if (hotSpot)
        *hotSpot = cursor->hotSpot;
    return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    const HCURSOR previous = GetCursor();
    g_current = cursor;
    g_currentSet = true;
    Apply();
    return previous;
}

HCURSOR GetCursor() { return g_currentSet ? g_current : LoadCursor(nullptr, IDC_ARROW); }

HCURSOR GetShownCursor() { return g_waitCount > 0 ? LoadCursor(nullptr, IDC_WAIT) : GetCursor(); }

UINT GetCursorResourceId(HCURSOR cursor) { return cursor ? cursor->standardId : 0; }

void BeginWaitCursor()
{
    ++g_waitCount;
    Apply();
}

void EndWaitCursor()
{
    // An End without a Begin stops at 0; a count of -1 would make the next Begin reach 0 and show
    // no wait cursor.
    if (g_waitCount > 0)
        --g_waitCount;
    Apply();
}

void RestoreWaitCursor() { Apply(); }

BOOL IsWaitCursorShown() { return g_waitCount > 0 ? TRUE : FALSE; }

void InstallWaitCursorHook()
{
    CWaitCursor::SetHook([](int delta) {
        if (delta > 0)
            BeginWaitCursor();
        else
            EndWaitCursor();
    });
}
