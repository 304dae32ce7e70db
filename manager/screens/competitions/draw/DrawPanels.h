#pragma once
#include <cstdint>

#include "pxlkit/graphics2d/Color.h"
#include "pxlkit/gui/Control.h"

// The widgets of the draw screen that show teams. Each owns a fixed set of
// static children and builds them anew whenever it is given new content.

// Orange marks a club that a human manages; light cyan the second team of a
// pair row and the names of right-hand group rows.
inline constexpr CColor kDrawHumanColour(255, 180, 0);
inline constexpr CColor kDrawSecondColour(166, 234, 241);
inline constexpr CColor kDrawWhiteColour(255, 255, 255);

// The tie just drawn (or pointed at): both flags, badges and names, and the
// grounds of the two legs.
class CCupDrawPairsPanel : public CPxlControl {
public:
    static constexpr int kChildren = 10;
    enum : int { kHomeFlag, kAwayFlag, kHomeBadge, kAwayBadge, kHomeName, kAwayName, kFirstLeg, kSecondLeg,
                 kFirstGround, kSecondGround };

    int Create(CPxlWindow* parent, const CRectangulo& rect);
    // The two texts are not read (callers pass empty ones).
    void ShowPair(uint16_t home, uint16_t away, const char* homeText, const char* awayText, bool singleLeg);

    CPxlStaticControl children[kChildren];

private:
    using CPxlControl::Create;
};

// The group team just drawn (or pointed at): flag, badge and name.
class CCupDrawLabels : public CPxlControl {
public:
    static constexpr int kChildren = 3;
    enum : int { kFlag, kBadge, kName };

    int Create(CPxlWindow* parent, const CRectangulo& rect);
    void ShowTeam(uint16_t team);

    CPxlStaticControl children[kChildren];

private:
    using CPxlControl::Create;
};

// A row of the list of ties: both nano badges and names.
class CDrawPairRow : public CPxlButtonControl {
public:
    static constexpr int kChildren = 4;
    enum : int { kHomeBadge, kAwayBadge, kHomeName, kAwayName };

    // Also creates the large rows.
    int Create(CPxlWindow* parent, const CRectangulo& rect, uint32_t id);
    void SetPair(uint16_t home, uint16_t away);

    CPxlStaticControl children[kChildren];
    uint16_t homeTeam = 0, awayTeam = 0; // 0: no tie

protected:
    // Where the row's design puts its badges and names.
    struct Places {
        CPunto homeBadge, awayBadge, homeName, awayName;
        int nameWidth;
    };
    virtual Places PlacesFor(int homeBadgeWidth, int awayBadgeWidth) const;

private:
    using CPxlButtonControl::Create;
};

// A row of a two-tie draw: the two teams on two lines.
class CDrawLargePairRow : public CDrawPairRow {
protected:
    Places PlacesFor(int homeBadgeWidth, int awayBadgeWidth) const override;
};

// The box of one group: its caption.
class CDrawGroupBox : public CPxlWindow {
public:
    static constexpr int kWidth = 140, kHeight = 156;

    int Create(CPxlWindow* parent, CPunto topLeft);
    // "GROUP A" to "GROUP H" for 0-7, "GROUP A" for any other number.
    void SetCaption(int group, bool rightHand);

    CPxlStaticControl caption;

private:
    using CPxlWindow::Create;
};

// A team row inside a group box; the two designs differ in their layout.
class CDrawGroupRow : public CPxlButtonControl {
public:
    static constexpr int kChildren = 3;
    enum : int { kBadge, kName, kFlag };

    int Create(CPxlWindow* parent, const CRectangulo& rect, uint32_t id);
    virtual void SetTeam(uint16_t team) = 0;

    CPxlStaticControl children[kChildren];
    uint16_t team = 0; // 0: empty

private:
    using CPxlButtonControl::Create;
};

class CDrawGroupRowLeft : public CDrawGroupRow {
public:
    void SetTeam(uint16_t team) override;
};

class CDrawGroupRowRight : public CDrawGroupRow {
public:
    void SetTeam(uint16_t team) override;
};

// The text of a group box caption.
const char* DrawGroupCaption(int group);
