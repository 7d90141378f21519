#pragma once
// IPlaneFrameSite: what the Plane Flight exercise's save procedures need of
// the frame that holds the exercise: the account document, the screen
// that is showing and what it shows, the move to the magazine rack, and
// the frame base's save question and data-file save.
#include "platform/base/Types.h"

class CAccountDoc;
class CObList;

class IPlaneFrameSite {
public:
    // The exercise's working screens; every other screen is viewOther.
    enum PlaneView {
        viewOther = 0,
        viewRack,      // CMagChoice
        viewSeats,     // CSeatChoice
        viewResults,   // CPlaneResults
    };

    virtual ~IPlaneFrameSite() = default;

    virtual CAccountDoc& GetAccountDoc() = 0;
    virtual PlaneView GetActivePlaneView() = 0;
    // The three type ids (1st, 2nd, 3rd; 97 for a number that is on no
    // type) that the active seat or results view shows.
    virtual void GetViewChoices(int choices[3]) = 0;
    // The rack's CMagazine objects in rack order (empty until the rack
    // was first shown).
    virtual const CObList& GetMagazineList() = 0;
    // Switches to the magazine rack as the View command does.
    virtual void GoToRack() = 0;
    // "Save %s?" with the noun: 1 save, 0 drop the changes, -1 cancel
    // (only with allowCancel); 1 without asking while the data is new.
    virtual int AskSave(const char* noun, BOOL allowCancel) = 0;
    // Writes the data file's header and, when full, its body.
    virtual BOOL SaveData(BOOL full) = 0;
};
