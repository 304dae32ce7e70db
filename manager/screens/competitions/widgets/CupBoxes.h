#pragma once
#include <cstdint>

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

    bool played = true;
    const CMatchRecord* match = nullptr;
    const char* ground = nullptr;
    CColor colours[10];
};
