#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionScreen.h"
#include "manager/screens/competitions/widgets/CupBoxes.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CCompetition;
class CPxlDialog;

// How one competition's final is laid out over the finals' background.
struct CSingleFinalLayout {
    uint32_t competition;
    const char* caption;
    // The English layout: the caption a label of its own at (79, 89) beside
    // the bar, the winner box made before the emblem; else the caption sits
    // in the bar at (2, 2).
    bool captionBesideBar;
    CColor captionColour;
    bool antiAliased; // style bit 0x08 on the caption
    const char* fixedEmblem; // null: the competition's results picture
    CPunto emblemCentre;
    CPunto winnerAt;
    bool trophyShadow; // step 16, maximum 128
};

// What every final's screen object builds in its host: the title bar with
// its caption, the emblem, the winner box and the trophy. It closes no
// control group: its windows go with its members.
class CFinalScreenBase : public CCompetitionScreen {
public:
    CCompetition* GetCompetition() override { return competition; }

    CCompetition* competition = nullptr;
    CPxlDialog* parent = nullptr;
    uint16_t controlGroup = 0;
    uint16_t team = 0;
    // The window the emblem goes into: the base's.
    CPictureWindow* emblem = &titlePicture;
    CPxlSurface barPicture, barMask;
    CPxlSurface trophyPicture;
    CPxlWindow bar;
    CPxlStaticControl caption;
    CWinnerBox winnerBox;
    CPxlWindow trophyWindow;

protected:
    // Keeps what Show was given.
    void Keep(CPxlDialog* host, CCompetition* shown, uint16_t group, uint16_t club);
    // The finals' strip at (39, 89) with its picture.
    void CreateBar();
    // The caption inside the strip.
    void CreateBarCaption(const char* text, CColor colour);
    // The big trophy of the competition of that id, with the finals' shadow
    // when asked (step 16, maximum 128).
    void ShowTrophy(uint32_t competitionId, bool shadow);
};

// The screen object of a one-match final (the English, Italian and French
// supercups, the Valdoria Super Trophy and the world challenge shield): the
// title bar, the emblem, the match box with the ground and the score, the
// winner box and the trophy. It has no rounds and no arrows.
class CSingleFinalScreen : public CFinalScreenBase {
public:
    explicit CSingleFinalScreen(const CSingleFinalLayout& layout) : layout_(layout) {}

    // False only when the emblem's window is refused (what came before stays
    // until the object goes).
    bool Show(CPxlDialog* parent, CCompetition* competition, uint16_t group, uint16_t team) override;
    const CSingleFinalLayout& Layout() const { return layout_; }

    CVenueLabel matchBox;

private:
    void ShowWinner(const CMatchRecord* final);

    const CSingleFinalLayout& layout_;
};

// The Spanish supercup's two legs, one box above the other, on its own
// background; the winner once both legs are played, never on penalties.
class CSpanishSupercupScreen : public CFinalScreenBase {
public:
    bool Show(CPxlDialog* parent, CCompetition* competition, uint16_t group, uint16_t team) override;

    CCupTieLabels legBoxes[2];
};

// The layout of a final by competition id; null for one that has none.
const CSingleFinalLayout* SingleFinalLayout(uint32_t competition);

CCompetitionScreen* CreateSingleFinalScreen(CCompetition& competition, uint32_t index);
CCompetitionScreen* CreateSpanishSupercupScreen(CCompetition& competition, uint32_t index);
