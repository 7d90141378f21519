#pragma once
// CMagazine: one magazine of the Plane Flight rack. The frame's magazine
// list holds them in rack order (list item i sits in rack slot i); the
// exercise copies that order into its magazine-order table.
#include "platform/base/Object.h"

class CSprite;
struct MagazineRow;

class CMagazine : public CObject {
    DECLARE_DYNAMIC(CMagazine)
public:
    CMagazine(int cover, int page, int interest) : m_nCover(cover), m_nPage(page), m_nInterest(interest) {}
    explicit CMagazine(const MagazineRow& row);

    MagazineRow GetRow() const;

    int m_nCover;                   // bitmap resource id of the cover (112 x 149)
    int m_nPage;                    // bitmap resource id of the open magazine (621 x 372)
    int m_nInterest;                // interest id 81-90
    CSprite* m_pSprite = nullptr;   // the cover's sprite in the rack's sprite list; not owned
};
