#pragma once
// CAttributesFrame: the frame of the Attribute Ratings exercise. It keeps
// editable copies of the account's three attribute rating lists while the
// exercise is open, runs the screens introduction, rating screen, results
// and summary, and copies the ratings back into the account when the user
// saves. Its data file attr.dat holds only the two tip flags; the ratings
// themselves live in the account (user.act).
//
// When another component opened the exercise and wants it closed again
// when the user steps back, the main screen sets a completion callback:
// Previous Screen then runs it and does nothing else, while Next Screen,
// Introduction, Results and Summary drop it (the user went on).
#include "framework/SerialFrame.h"
#include "platform/ui/core/CmdUI.h"
#include "resources/AttributesIds.h"
#include "vocabulary/RatingList.h"

class CAccountDoc;
class CAttributesResults;
class CAttributesView;
class CRateAttributes;

class CAttributesFrame : public CSerialFrame {
    DECLARE_DYNCREATE(CAttributesFrame)
public:
    static constexpr const char* kFrameName = "Attribute Ratings";
    static constexpr const char* kDataFileName = "attr.dat";
    static constexpr const char* kSaveNoun = "the attribute ratings";
    // Closes the component; the first button of its toolbar.
    static constexpr UINT kCloseCommand = ID_ATTRIBUTES_CLOSE;

    CAttributesFrame();

    // The account the exercise works on (the current one at construction)
    // and the editable copies of its three Attribute Ratings lists, which
    // the screens read and change and a save copies back.
    CAccountDoc* GetAccount() const { return m_pAccount; }
    CRatingList& GetActivities() { return m_activities; }
    CRatingList& GetTraits() { return m_traits; }
    CRatingList& GetContexts() { return m_contexts; }

    // The tip flags the data file keeps: whether the tip tour starts by
    // itself on the rating screen and on the results screen.
    BOOL GetRatingTips() const { return m_bRatingTips; }
    void SetRatingTips(BOOL on) { m_bRatingTips = on; }
    BOOL GetResultsTips() const { return m_bResultsTips; }
    void SetResultsTips(BOOL on) { m_bResultsTips = on; }

    // The body of attr.dat is empty: nothing is written or read.
    void Serialize(CArchive& ar) override;
    // The rating screen's tip flag for CAttributesView, the results
    // screen's for CAttributesResults, null for the other screens.
    BOOL* GetAutoTipFlag(CView* view) override;
    // The format version and the two tip flags: 3 bytes.
    int SerializeHeader(CArchive& ar) override;
    // The save question; when the answer is to save, the screen shown puts
    // its state into the frame (the rating pages their lists, the results
    // the account's category lines), the three lists go into the account,
    // which is saved, and an open Career Brainstormer criteria view re-reads
    // them. Answers as the base: 1 saved, 0 not saved, -1 cancelled.
    int SaveModified(BOOL allowCancel) override;
    // Drops the completion callback and closes as the close command does
    // (asking to save first; a cancel keeps the frame).
    void CloseFrame() override;
    // New data only for a user without stored ratings: a user whose
    // account holds some is asked before saving.
    void InitNewData() override;
    // The component's buttons on the main toolbar.
    BOOL SetupToolbar() override;
    // Asks to save (FALSE on cancel), takes the rating sheet down when it
    // is shown, then closes the frame.
    BOOL QueryClose() override;

    // Shows a screen of viewClass unless one is already shown; the rating
    // sheet is taken down first when the rating screen is left.
    void GoToView(const CRuntimeClass* viewClass, BOOL lastScreen = FALSE);
    // The rating screen saves its pages into the frame's lists and
    // destroys its property sheet.
    void CloseRatingSheet();

    // The screen shown, when it is of that kind; else null.
    CAttributesView* GetRatingView() const;
    CAttributesResults* GetResultsView() const;
    // The rating page shown; null when the rating screen is not shown or
    // has no sheet.
    CRateAttributes* GetActiveRatingPage() const;

    // Commands.
    void OnSave();
    void OnUpdateSave(CCmdUI* cmdUI);
    void OnCloseComponent();
    void OnViewIntro();
    void OnViewRate();
    void OnViewResults();
    void OnViewSummary();
    void OnUpdateViewIntro(CCmdUI* cmdUI);
    void OnUpdateViewRate(CCmdUI* cmdUI);
    void OnUpdateViewResults(CCmdUI* cmdUI);
    void OnPrevScreen();
    void OnNextScreen();
    void OnResetLists();
    void OnUpdateResetLists(CCmdUI* cmdUI);
    void OnUseLifeAnalyzer();
    void OnUpdateUseLifeAnalyzer(CCmdUI* cmdUI);
    void OnUpdateUndoLifeAnalyzer(CCmdUI* cmdUI);
    // WM_CLOSE: as CloseFrame.
    void OnClose();
    // The component's base message: answered with 0.
    LRESULT OnBaseMessage(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()

private:
    // TRUE when the screen shown is of viewClass.
    BOOL IsShown(const CRuntimeClass* viewClass) const;
    void UpdateScreenCheck(CCmdUI* cmdUI, const CRuntimeClass* viewClass);
    void ClearCompletionCallback() { SetCompletionCallback(nullptr); }

    CAccountDoc* m_pAccount = nullptr;
    CRatingList m_activities;
    CRatingList m_traits;
    CRatingList m_contexts;
    BOOL m_bRatingTips = TRUE;
    BOOL m_bResultsTips = TRUE;
};
