#pragma once
#include <cstdint>
#include <vector>

#include "manager/app/frame/CompetitionScreen.h"
#include "manager/screens/competitions/widgets/Bracket.h"
#include "manager/screens/competitions/widgets/CupBoxes.h"
#include "manager/screens/competitions/widgets/RoundResultsHeader.h"
#include "manager/screens/competitions/widgets/TieList.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CCompetition;
class CCupRoundScreen;

// The round views' backgrounds that the cups share.
inline constexpr const char* kCupTieListBackground = "Graficos\\comps\\fondo_001.jpg";
inline constexpr const char* kCupBracketBackground =
    "Graficos\\comps\\resultados copa del rey\\octavos\\fondo_octavos.jpg";
inline constexpr const char* kCupQuarterBackground =
    "Graficos\\comps\\resultados copa del rey\\cuartos\\fondo_cuartos.jpg";
inline constexpr const char* kCupSemiBackground =
    "Graficos\\comps\\resultados copa del rey\\semifinal\\fondo_semifinal2.jpg";
// The semi-finals played as single matches.
inline constexpr const char* kCupSingleSemiBackground =
    "Graficos\\comps\\resultados vesperin\\semifinal\\fondo_semifinal2.jpg";
inline constexpr const char* kCupFinalBackground =
    "Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg";
// A final of two matches side by side; "\xF1" is "ñ" of the system's code page.
inline constexpr const char* kCupTwoMatchFinalBackground = "Graficos\\comps\\resultados supercopa de espa\xF1"
                                                           "a\\fondo_supercopa espa\xF1"
                                                           "a.jpg";

// The semi-final views' two colour sets.
extern const CColor kBlueTieColours[7];
extern const CColor kGreenTieColours[7];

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
    // The strip's last window: the emblem of the strip's competition. A
    // false answer fails Create.
    virtual bool CreateEmblem(CPxlWindow* parent, int x, int y);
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
    // Builds the view of the kind ViewOf gives the round: what a cup's
    // BuildView calls once the cup has reached the round.
    void BuildViewOfKind(int32_t round);
    // The builders of the kinds; a cup overrides those its rounds use.
    virtual void BuildTieListView(int32_t /*round*/) {}
    virtual void BuildBracketView(int32_t /*round*/) {}
    virtual void BuildTieBoxesView(int32_t /*round*/) {}
    virtual void BuildSemiFinalsView(int32_t /*round*/) {}
    virtual void BuildFinalView(int32_t /*round*/) {}
    virtual void BuildOwnView(int32_t /*round*/) {}

    // The parent's background picture from the file, repainted.
    void SetBackground(const char* path);
    // A view's background, and the strip moved to its place over it.
    void OpenView(const char* background, CPunto strip);
    // A round's header of that format (in the font, when one is named).
    void ShowRoundHeader(const CRectangulo& place, int format, const char* font = nullptr);
    // The tie list's ties: their first legs and, unless single, their
    // second legs (null past the round's records).
    void ShowTieList(const CRectangulo& place, int rows, const std::vector<CMatchRecord*>& first,
                     const std::vector<CMatchRecord*>& second, bool single = false);
    // The sixteen ties' bracket under the header already shown.
    void ShowBracket(const std::vector<CMatchRecord*>& first, const std::vector<CMatchRecord*>& second,
                     bool single = false);
    // The two-legged semi-finals' four boxes: the first legs on the row at y
    // top, the second legs 130 below them.
    void ShowLegBoxes(const CMatchRecord* const (&legs)[4], bool firstLegs, bool secondLegs, int top = 141,
                      const char* secondCaption = "2ND LEG", const CColor* secondLeftColours = kBlueTieColours);
    // The single final: the winner box (the champion once played), the
    // trophy of that id and the match box.
    void ShowSingleFinal(const CMatchRecord* final, uint32_t trophyId);
    // The big trophy of the competition of that id, centred on (188, 383).
    void ShowTrophy(uint32_t competitionId, uint16_t mode);
    // The big trophy of that picture, centred on (188, 383).
    void ShowTrophy(const char* path, uint16_t mode);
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


// Whether every record of the list that names both clubs is played.
bool AllPlayed(const CMatchRecord* const* records, int n);
