#pragma once
#include <cstdint>

#include "manager/app/CompetitionScreen.h"
#include "manager/screens/competitions/widgets/Bracket.h"
#include "manager/screens/competitions/widgets/CupBoxes.h"
#include "manager/screens/competitions/widgets/RoundResultsHeader.h"
#include "manager/screens/competitions/widgets/TieList.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CCompetition;
class CCupRoundScreen;

// The kinds of view of a cup's rounds.
// Own: widgets of the cup's own that its CloseOwnView closes.
enum class ECupView : uint8_t { None, TieList, Bracket, TieBoxes, SemiFinals, Final, Own };

// What a cup's title strip shows and where its emblem goes.
struct CCupStrip {
    uint32_t competition; // whose results emblem stands beside the strip
    const char* title;
    CColor titleColour;
    bool logoAtStrip; // the emblem centred on the strip's corner, else on logoCentre
    CPunto logoCentre;
};

// The strip over a cup's round view: title, round caption and two arrows
// that step through the rounds drawn. Each cup gives its own rules for the
// arrows and captions.
class CCupRoundDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kPrevId = 3, kNextId = 4;

    CCupRoundDialog(const CCupStrip& strip, int32_t constructedRound, int32_t createdRound)
        : shownRound(constructedRound), strip_(strip), createdRound_(createdRound)
    {
    }
    using CPxlDialog::Create;
    // False at the first window refused, or when the emblem's window is.
    bool Create(CPxlWindow* parent, int x, int y, CCupRoundScreen* owner);
    virtual void SetRound(int32_t round) = 0;
    // Moves the strip and its emblem (whose corner goes to (x - 10, y - 14)).
    void MoveTo(int x, int y);

    int OnPrevRound(CPxlWindow& arrow);
    int OnNextRound(CPxlWindow& arrow);

    CPxlSurface bar, barMask;
    CPxlSurface prevOff, prevOn, prevOffMask, prevOnMask;
    CPxlSurface nextOff, nextOn, nextOffMask, nextOnMask;
    int32_t shownRound;
    CCupRoundScreen* screen = nullptr;
    CPictureWindow emblem;
    CPxlStaticControl title;
    CPxlStaticControl caption;
    CPxlButtonControl prevArrow;
    CPxlButtonControl nextArrow;

protected:
    // The arrows' steps; the handlers then set the main window's effect 4.
    virtual void StepBack() = 0;
    virtual void StepForward() = 0;

private:
    const CCupStrip& strip_;
    int32_t createdRound_;
};

// A cup's screen object inside the results screen: the strip and the view
// of one round at a time, read from the cup's own round data.
class CCupRoundScreen : public CCompetitionScreen {
public:
    ~CCupRoundScreen() override;

    bool Show(CPxlDialog* parent, CCompetition* competition, uint16_t group, uint16_t team) override;
    CCompetition* GetCompetition() override { return competition; }
    // Replaces the round view: closes the old round's widgets and builds the
    // new one's when the cup has reached it. The same round twice does nothing.
    void ShowRound(int32_t round);

    CCompetition* competition = nullptr;
    int32_t viewRound;
    CCupRoundDialog* dialog = nullptr;
    CTieList* tieList = nullptr;
    CBracket* bracket = nullptr;
    CCupTieResultsView* tieBoxes[4] = {};
    CCupTieLabels semiFinalBoxes[4];
    CFinalistBox finalistBoxes[2];
    CWinnerBox winnerBox;
    CPxlWindow trophyWindow;
    CPxlSurface trophyPicture;
    CCupTieLabels finalBoxes[2];
    CVenueLabel matchBox;
    CCupRoundLabels roundHeader;
    CPxlDialog* parent = nullptr;
    int16_t controlGroup = 0;
    uint16_t highlightTeam = 0;

    // The cup's round field as the strip reads it.
    virtual int32_t CurrentRound() const = 0;

protected:
    // Takes the subclass's strip dialog; allocates the widgets (throws when
    // one cannot be allocated).
    CCupRoundScreen(CCupRoundDialog* ownDialog, int32_t noView, CPunto stripAt);

    virtual ECupView ViewOf(int32_t round) const = 0;
    // Closes the widgets of a cup's own view (ECupView::Own).
    virtual void CloseOwnView() {}
    // Builds the round's view (the cup's own layout and reach test).
    virtual void BuildView(int32_t round) = 0;

    // The parent's background picture from the file, repainted.
    void SetBackground(const char* path);
    // The big trophy of the competition of that id, centred on (188, 383).
    void ShowTrophy(uint32_t competitionId, uint16_t mode);
    // The final's match box at (279, 156).
    void ShowMatchBox(const CMatchRecord& final);
    // The two finalist boxes, each with its club once known (0 none).
    void ShowFinalists(uint16_t first, uint16_t second, CPunto firstAt = CPunto(120, 415),
                       CPunto secondAt = CPunto(120, 491), const char* firstCaption = "FINALIST 1",
                       const char* secondCaption = "FINALIST 2");
    // A semi-final or final match box: colours first, so that a human
    // manager's club keeps its orange; the ground by the record's venue.
    void ShowSemiFinalBox(CCupTieLabels& box, CPunto at, const CMatchRecord* record, const char* caption,
                          const CColor* colours, bool showGoals);
    // Four tie boxes of the tie form, from the ties' records.
    void ShowTieBoxes(const CMatchRecord* const (&first)[4], const CMatchRecord* const (&second)[4], bool showFirst,
                      bool showSecond, bool replay, bool single = false);

private:
    void CloseView(ECupView view);
    void FreeOwned();

    CPunto stripAt_;
    int32_t noView_;
};

// The semi-final views' two colour sets.
extern const CColor kBlueTieColours[7];
extern const CColor kGreenTieColours[7];

// Whether every record of the list that names both clubs is played.
bool AllPlayed(const CMatchRecord* const* records, int n);
