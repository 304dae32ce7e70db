#pragma once
#include <cstdint>
#include <vector>

#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CMatchRecord;

// The box of one match of a tie: caption, venue, and per side the badge,
// name and goals.
class CCupTieLabels : public CPxlWindow {
public:
    using CPxlWindow::Create;
    bool Create(CPxlWindow* parent, CPunto pos);
    // A null match empties both sides; a side without a team (id 0, or one
    // the team table lacks) keeps what it showed. Names of human-managed
    // clubs turn orange, until SetColors recolours them.
    void SetMatch(const CMatchRecord* match, const char* captionText, const char* venueText, bool showGoals);
    // caption c2 on c1, goals c4 on c3, names c6 on c5; c7 unused.
    void SetColors(CColor c1, CColor c2, CColor c3, CColor c4, CColor c5, CColor c6, CColor c7);
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlStaticControl caption;
    CPxlStaticControl venue;
    CPxlStaticControl homeName;
    CPxlStaticControl awayName;
    CPxlStaticControl homeGoals;
    CPxlStaticControl awayGoals;
    CPxlWindow spare;
    CPxlWindow homeBadge;
    CPxlWindow awayBadge;

private:
    void SetSide(uint16_t teamId, uint8_t goals, bool showGoals, CPxlWindow& badge, int badgeY,
                 CPxlStaticControl& name, CPxlStaticControl& goalsLabel);
};

// The box of one finalist: caption, the club's name and nano badge, and a
// line of text.
class CFinalistBox : public CPxlWindow {
public:
    using CPxlWindow::Create;
    bool Create(CPxlWindow* parent, CPunto pos, CColor textColour);
    // With club 0 (or one the table lacks) the name and badge stay as they were.
    void SetTeam(const char* captionText, uint16_t club, const char* text);

    CPxlStaticControl caption;
    CPxlStaticControl teamName;
    CPxlStaticControl textLabel;
    CPxlWindow badge;
    CPxlWindow spare;
};

// The box of one match with its ground; it paints from what its match and
// colours give it.
class CVenueLabel : public CPxlWindow {
public:
    using CPxlWindow::Create;
    bool Create(CPxlWindow* parent, CPunto pos);
    // The record and the ground's name must outlive the box; the goals are
    // read at each paint, the played flag only here. The badges' shadows
    // are made here, once per match.
    void SetMatch(const CMatchRecord* record, const char* groundName, bool isPlayed);
    // Colour 1 the "GROUND" caption, 2 the ground, 4 and 6 the names, 8 and
    // 10 the goals; the others are kept.
    void SetColors(const CColor (&c)[10]);
    void PaintWindow(CPxlDrawContext& ctx) override;
    // What the box writes, in paint order.
    std::vector<CPaintedText> Texts() const;

    bool played = true;
    const CMatchRecord* match = nullptr;
    const char* ground = nullptr;
    CColor colours[10];
    CPxlSurface* homeBadge = nullptr;
    CPxlSurface* awayBadge = nullptr;
    CPxlSurface homeShadow;
    CPxlSurface awayShadow;
};

// The winner of a final: "WINNER" (with " (on penalties)"), the club's name
// and its mini badge. It paints nothing itself.
class CWinnerBox : public CPxlWindow {
public:
    using CPxlWindow::Create;
    // Winner 0 (or one the team table lacks): an empty name and no badge.
    // False only when the box itself is refused.
    bool Create(CPxlWindow* parent, CPunto pos, uint16_t winner, CColor nameBackground, bool onPenalties);

    CPxlWindow* parentWindow = nullptr;
    CPxlWindow badge;
    CPxlStaticControl caption;
    CPxlStaticControl teamName;
};
