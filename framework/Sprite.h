#pragma once
// Sprites: 8-bit pictures with a position in a scene, a stacking order (Z)
// and a transparent colour index, drawn over a form view's background.
// A lower Z stands in front: the view draws the scene's list from its tail
// (highest Z) to its head (lowest Z), so later pictures cover earlier ones.
//
// CSpriteZList keeps a scene's sprites sorted by Z and hears of every change
// of a sprite through its CSpriteChangeSink, which keeps the list sorted and
// marks the changed areas dirty in the form view that shows the scene.
// Everything a scene needs beyond that (cell sprites, animators) builds on
// these classes.
#include "framework/DIB.h"
#include "platform/base/ObList.h"
#include "platform/base/Rect.h"

class CFormViewEx;
class CSprite;

// What a sprite tells of its changes. rect1 and rect2 are in the scene's
// coordinates.
class CSpriteNotify : public CObject {
public:
    enum : UINT {
        ZChanged = 1,      // rect1: the sprite's rectangle; rect2 null
        Moved = 2,         // rect1: old rectangle; rect2: new rectangle
        CellChanged = 4,   // rect1: the sprite's rectangle; rect2 null
    };
    virtual void Change(CSprite* sprite, UINT flags, const CRect* rect1, const CRect* rect2) = 0;
};

class CSprite : public CDIB {
    DECLARE_DYNCREATE(CSprite)
public:
    static constexpr int kDefaultZ = 50;

    // A 16 x 16 picture at (0, 0), Z 50, transparent index 0, nobody told.
    CSprite();
    ~CSprite() override = default;

    // CDIB::Load, then InitPicture; FALSE when the load failed.
    BOOL Load(UINT bitmapId) override;
    // Maps the picture, then takes the transparent index again from the
    // top-left pixel (it now holds the palette's index); nothing else of the
    // picture's set-up changes.
    BOOL MapColorsToPalette(CDIBPalette* palette) override;
    // (x, y, x + width, y + height), with the virtual width and height.
    void GetRect(CRect* rect) const override;

    virtual int GetX() const { return m_x; }
    virtual int GetY() const { return m_y; }
    virtual int GetZ() const { return m_z; }
    // Moves the picture; the notifier hears Moved with the old and the new
    // rectangle.
    virtual void SetPosition(int x, int y);
    // Copies the sprite's part inside clip (all of it without a clip) into
    // target at the same place, leaving the transparent index out; the part
    // is cut to the target too. Returns TRUE when something was drawn.
    virtual int Render(CDIB* target, const RECT* clip);
    // TRUE when x < px < x + width and y < py < y + height and the pixel
    // there is not the transparent index (the first column and row never
    // hit).
    virtual BOOL HitTest(int px, int py);
    // A new Z is kept and the notifier hears ZChanged; the same Z changes
    // nothing.
    virtual void SetZ(int z);
    virtual void SetNotifier(CSpriteNotify* notifier) { m_pNotify = notifier; }
    // After every load: the transparent index is the top-left pixel.
    virtual void InitPicture();

    BYTE GetTransparentIndex() const { return m_transparent; }
    CSpriteNotify* GetNotifier() const { return m_pNotify; }

protected:
    // Render and HitTest for a sprite whose shown picture starts at
    // (sourceX, sourceY) of the bitmap and has the virtual size.
    int RenderFrom(CDIB* target, const RECT* clip, int sourceX, int sourceY);
    BOOL HitTestFrom(int px, int py, int sourceX, int sourceY);
    // The transparent index from the bitmap's top-left pixel.
    void TakeTransparentIndex();

    int m_x = 0;
    int m_y = 0;
    int m_z = kDefaultZ;
    BYTE m_transparent = 0;
    CSpriteNotify* m_pNotify = nullptr;
};

class CSpriteZList;

// Hears the sprites of one list: a new Z re-sorts the list and marks the
// sprite dirty, a move marks the old and the new rectangle dirty, a cell
// change marks nothing (whoever changes the cell marks it).
class CSpriteChangeSink : public CSpriteNotify {
public:
    explicit CSpriteChangeSink(CSpriteZList* list) : m_pList(list) {}
    // The view whose dirty list receives the rectangles; null: none.
    void SetView(CFormViewEx* view) { m_pView = view; }
    CFormViewEx* GetView() const { return m_pView; }
    void Change(CSprite* sprite, UINT flags, const CRect* rect1, const CRect* rect2) override;

private:
    CSpriteZList* m_pList;
    CFormViewEx* m_pView = nullptr;
};

// A scene's sprites in ascending Z. The list does not own them except
// through DeleteAll.
class CSpriteZList : public CObList {
public:
    CSpriteZList();
    ~CSpriteZList() override = default;

    // Makes the list's sink the sprite's notifier and inserts it before the
    // first sprite (from the head) whose Z is greater or equal, else at the
    // tail: sprites of equal Z stand in the reverse order of insertion.
    BOOL Insert(CSprite* sprite);
    // The sprite when it was in the list (now removed), else null.
    CSprite* Remove(CSprite* sprite);
    // Removes and inserts again, when the sprite is in the list.
    void Resort(CSprite* sprite);
    // The first sprite from the head (the front-most) that the point hits.
    CSprite* HitTest(int x, int y);
    // Deletes every sprite and empties the list.
    void DeleteAll();

    CSprite* GetSprite(int index) const { return static_cast<CSprite*>(GetAt(index)); }
    CSpriteChangeSink* GetSink() { return &m_sink; }

private:
    CSpriteChangeSink m_sink;
};
