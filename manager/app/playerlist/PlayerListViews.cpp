// The eighteen header layouts of the player list: which columns, in which
// order, how wide, with which caption, tooltip, pictures and sort key.
#include <span>

#include "manager/app/playerlist/PlayerList.h"

namespace {

// Height of the strip and of the captions and headers in it, except in the Picture views, where a
// header takes its picture's height.
constexpr int kStripHeight = 17;
constexpr uint32_t kViewCaptionStyle = 0x800;
// Radio-type headers that react to a second click; drawn over the strip when
// their picture has a mask.
constexpr uint32_t kHeaderStyle = 0x60000;
// kHeaderStyle with the bit 0x800 added, the same bit that kViewCaptionStyle carries.
constexpr uint32_t kMaskedHeaderStyle = 0x60800;

// What a column shows: its caption, tooltip, control id and the key a click selects.
enum EColumn : uint8_t {
    // The values index kColumnKinds, so a new column needs its row at the same place there.
    // cContractLength has to stay last, because the size check after the table counts up to it.
    cSquadNumber, cName, cEnergy, cSpeed, cStamina, cAggression, cQuality, cFitness, cMorale, cAverage, cRole,
    cPosition, cAge, cMonthlyWage, cInsurance, cPremium, cAnnualWage, cContractYears, cHandling, cTackling, cPassing,
    cDribbling, cHeading, cShooting, cPenalty, cLeftFreeKick, cRightFreeKick, cLeftCorner, cRightCorner, cMatches,
    cMinutes, cPossession, cManOfMatch, cGoals, cShots, cPasses, cTackles, cSaves, cYellowCards, cRedCards, cSentOff,
    cMatchInjuries, cMedicalServices, cInjuryType, cRecoveryWeeks, cHospital, cTreatmentCost, cMedicalInsurance,
    cTotalCost, cClubFee, cRating, cMatchRole, cTeam, cNationality, cTransferName, cTeamJoined, cPreviousClub,
    cTransferDate, cTransferRating, cTransferRole, cTransferPosition, cTransferFee, cContractLength,
};

// The part of a column that does not change from view to view. An id need not be unique: the
// transfers view has two headers with id 4002, told apart by their keys 0 and 1. The ids stay
// within CPlayerListScreen's header range, 4001 to 4049.
struct CColumnKind {
    const char* caption;
    const char* tooltip;
    uint32_t id;
    uint32_t key;
};

// In the order of EColumn. The nine transfer kinds' keys are only the
// column's place in the latest-transfers view, which sorts its own log.
constexpr CColumnKind kColumnKinds[] = {
    {"N.", "Player's squad number", 4001, kKeySquadNumber},
    {"PLAYER", "Player name", 4002, kKeyName},
    {"EN", "Player energy", 4013, kKeyEnergy},
    {"SP", "Player's speed", 4003, kKeySpeed},
    {"ST", "Player's stamina", 4005, kKeyStamina},
    {"AG", "Player's aggression", 4004, kKeyAggression},
    {"QU", "Player's quality", 4006, kKeyQuality},
    {"FI", "Player fitness", 4014, kKeyFitness},
    {"MO", "Player morale", 4008, kKeyMorale},
    {"AV", "Player average", 4007, kKeyAverage},
    {"ROL.", "Player role", 4010, kKeyRole},
    {"POS", "Player position", 4009, kKeyPosition},
    {"AGE", "Player's age", 4045, kKeyAge},
    {"WAGE", "Monthly player salary", 4011, kKeyWage},
    {"INSUR.", "Player insurance", 4041, kKeyInsurance},
    {"COST", "Insurance premium", 4040, kKeyPremium},
    {"WAGE", "ANNUAL WAGE", 4043, kKeyWage},
    {"YEARS", "Years remaining / Years of contract.", 4012, kKeyContractYears},
    {"HA", "Handling", 4020, kKeyHandling},
    {"TA", "Tackling", 4021, kKeyTackling},
    {"PA", "Passing", 4023, kKeyPassing},
    {"DR", "Dribbling", 4024, kKeyDribbling},
    {"HE", "Heading", 4022, kKeyHeading},
    {"SH", "Shooting", 4049, kKeyShooting},
    {"PEN", "Penalty", 4015, kKeyPenalty},
    {"LFK", "Left free kick", 4016, kKeyLeftFreeKick},
    {"RFK", "Right free kick", 4017, kKeyRightFreeKick},
    {"LC", "Left corner", 4018, kKeyLeftCorner},
    {"RC", "Right corner", 4019, kKeyRightCorner},
    {"MP", "Matches played", 4025, kKeyMatches},
    {"MIN", "Minutes played", 4026, kKeyMinutes},
    {"POS.", "Ball possesion", 4027, kKeyPossession},
    {"MoM", "Man of match", 4028, kKeyManOfMatch},
    {"G.", "Goals by this player", 4035, kKeyGoals},
    {"SHOTS", "Shots On/Off target", 4031, kKeyShots},
    {"PASSES", "Passes successful/unsuccessful", 4032, kKeyPasses},
    {"TAC.", "Tackles successful/unsuccessful", 4033, kKeyTackles},
    {"S.", "Saves (only goalkeeper)", 4034, kKeySaves},
    {"", "Yellow cards", 4029, kKeyYellowCards},
    {"", "Red cards", 4030, kKeyRedCards},
    {"OFF", "Sent off", 4036, kKeySentOff},
    {"", "Injuries during match", 4037, kKeyMatchInjuries},
    {"M S", "Medical services", 4038, kKeyTreatment},
    {"TYPE OF INJURY", "Type of injury", 4044, kKeyInjuryType},
    {"WEEK", "No. Weeks of recovery", 4042, kKeyRecoveryWeeks},
    {"", "Hospital treatment", 4037, kKeyHospital},
    {"PRICE", "Treatment cost", 4043, kKeyTreatmentCost},
    {"INSUR.", "Player insurance", 4041, kKeyMedicalInsurance},
    {"COST", "Total cost", 4040, kKeyTotalCost},
    {"PRICE", "Club fee", 4048, kKeyClubFee},
    {"AV", "RATING", 4044, kKeyAverage},
    {"ROL.", "ROLE DURING THE MATCH", 4042, kKeyRole},
    {"TEAM", "The team of the player", 4047, kKeyTeam},
    {"NATIONALITY", "Nationality of the player", 4046, kKeyNationality},
    {"PLAYER", "Player name", 4002, 0},
    {"TEAM", "TEAM JOINED", 4002, 1},
    {"PREVIOUS TEAM", "PLAYER'S PREVIOUS CLUB", 4010, 2},
    {"DATE", "DATE OF TRANSFER", 4009, 3},
    {"AV", "RATING", 4044, 4},
    {"ROL.", "ROLE DURING THE MATCH", 4042, 5},
    {"POS", "POSITION", 4037, 6},
    {"PRICE", "TRANSFER FEE", 4043, 7},
    {"YEARS", "YEARS OF CONTRACT", 4040, 8},
};
// Catches a missing or extra row but not two rows in the wrong order, which would give a column
// another one's caption, id and key.
static_assert(std::size(kColumnKinds) == cContractLength + 1);

// Header pictures: bar number n (1-60), the list's own bars, or the extra ones.
enum : int8_t { pNone = -5, pH2 = -4, pH = -3, pTro = -2, pTam = -1, pList = 0 };

// One column as one view shows it. BuildView adds up the widths from left to right to place the
// headers, so x counts only in the compact views. With the default mask and style a header gets
// kHeaderStyle.
struct CColumn {
    EColumn kind;
    int16_t width; // the picture's own size in the views that follow their pictures
    int8_t picture;
    int8_t mask = pNone; // the bar whose mask goes with the picture
    uint32_t style = 0;  // 0: the header rule
    int16_t x = 0;       // where a compact view places the caption
};

// kMaskedHeaderStyle plus the bit 0x10000, given only to first columns. A first column that leaves
// it out, as in kRating, falls back on the header rule.
constexpr uint32_t kFirstStyle = 0x70800;

// View 0 in layout mode 0; the six attribute columns begin at index 3 and
// every later variant of views 0-2 swaps them the same way.
constexpr CColumn kGeneral0[] = {
    {cSquadNumber, 50, pList, pList, kFirstStyle}, {cName, 95, 2}, {cEnergy, 21, 3}, {cSpeed, 21, 3},
    {cStamina, 21, 3}, {cAggression, 21, 3}, {cQuality, 21, 3}, {cFitness, 21, 3}, {cMorale, 23, 4},
    {cAverage, 21, 3}, {cRole, 26, 5}, {cPosition, 32, 13}, {cAge, 37, 18}, {cMonthlyWage, 56, 19},
    {cInsurance, 57, 20}, {cPremium, 70, 21, 21},
};
// The first twelve columns are those of kGeneral0, 373 pixels together; the yearly wage and the
// contract years add 55 and 46 to make the 474 in kGeneralWidths.
constexpr CColumn kGeneral1[] = {
    {cSquadNumber, 50, pList, pList, kFirstStyle}, {cName, 95, 2}, {cEnergy, 21, 3}, {cSpeed, 21, 3},
    {cStamina, 21, 3}, {cAggression, 21, 3}, {cQuality, 21, 3}, {cFitness, 21, 3}, {cMorale, 23, 4},
    {cAverage, 21, 3}, {cRole, 26, 5}, {cPosition, 32, 13}, {cAnnualWage, 55, 15}, {cContractYears, 46, 41, 41},
};
// Without the number and energy columns the six attributes begin at index 1, which kAttributesAt
// has to match. The name gets its masked style from mask 60, not from kFirstStyle.
constexpr CColumn kGeneral2[] = {
    {cName, 115, 60, 60}, {cSpeed, 21, 3}, {cStamina, 21, 3}, {cAggression, 21, 3}, {cQuality, 21, 3},
    {cFitness, 21, 3}, {cMorale, 23, 4}, {cAverage, 21, 3}, {cRole, 26, 5}, {cAnnualWage, 55, 15},
    {cContractYears, 42, 23, 23},
};
// The position comes last here and takes bar 6 with its mask, 37 wide; in kGeneral0 and kGeneral1,
// where other columns follow it, it is bar 13 without a mask, 32 wide.
constexpr CColumn kGeneral3[] = {
    {cSquadNumber, 50, pList, pList, kFirstStyle}, {cName, 95, 2}, {cEnergy, 21, 3}, {cSpeed, 21, 3},
    {cStamina, 21, 3}, {cAggression, 21, 3}, {cQuality, 21, 3}, {cFitness, 21, 3}, {cMorale, 23, 4},
    {cAverage, 21, 3}, {cRole, 26, 5}, {cPosition, 37, 6, 6},
};
// What takes the place of speed, stamina, aggression, quality, fitness and
// morale in views 1 and 2: as wide together, so later columns stay put.
constexpr CColumn kSpecific[] = {
    {cHandling, 21, 3}, {cTackling, 21, 3}, {cPassing, 21, 3}, {cDribbling, 21, 3}, {cHeading, 23, 4},
    {cShooting, 21, 3},
};
// Five columns stand in for six: 29 + 22 + 26 + 23 + 28 = 128, the same as five attributes of 21
// and the morale's 23. A width changed here must be made up in another column, or the later
// headers shift and no longer fit the strip's width.
constexpr CColumn kSetPieces[] = {
    {cPenalty, 29, 7}, {cLeftFreeKick, 22, 8}, {cRightFreeKick, 26, 9}, {cLeftCorner, 23, 4}, {cRightCorner, 28, 10},
};
// How many general columns are left out, not how many are put in: kSetPieces has only five.
constexpr int kAttributeColumns = 6;

// Views 3 and 4 both use this layout. Its widths add up to the 603 given in kViewLayouts, and a
// changed width has to be carried over there.
constexpr CColumn kStatistics[] = {
    {cSquadNumber, 50, pList, pList, kFirstStyle}, {cName, 95, 2}, {cMatches, 21, 3}, {cMinutes, 29, 7},
    {cPossession, 49, 24}, {cManOfMatch, 21, 3}, {cGoals, 35, 25}, {cShots, 51, 14}, {cPasses, 57, 20},
    {cTackles, 51, 14}, {cSaves, 35, 12}, {cYellowCards, 21, pTam}, {cRedCards, 21, pTro}, {cSentOff, 28, 10},
    {cMatchInjuries, 39, pH, pH},
};
// The picture and mask codes are looked up separately, so the position can take its picture from
// bar 11 and its mask from bar 6.
constexpr CColumn kMedical[] = {
    {cMedicalServices, 37, 43, 43, kFirstStyle}, {cName, 95, 2}, {cRole, 26, 9}, {cPosition, 34, 11, 6},
    {cInjuryType, 180, 45}, {cRecoveryWeeks, 32, 13}, {cHospital, 22, pH2}, {cTreatmentCost, 51, 14},
    {cMedicalInsurance, 55, 15}, {cTotalCost, 49, 44, 44},
};
// kGeneral3 without the energy and the six attributes: 378 - 21 - 128 = 229, the width in
// kViewLayouts.
constexpr CColumn kBasic[] = {
    {cSquadNumber, 50, pList, pList, kFirstStyle}, {cName, 95, 2}, {cAverage, 21, 3}, {cRole, 26, 5},
    {cPosition, 37, 6, 6},
};
// The zero widths are replaced in BuildView, since this is a Picture view and each header is as
// wide as its picture. The strip itself stays at the 403 of kViewLayouts, so pictures of another
// size need a new number there.
constexpr CColumn kMarket[] = {
    {cSquadNumber, 0, 30, 30, kFirstStyle}, {cName, 0, 2}, {cAverage, 0, 3}, {cMorale, 0, 3}, {cRole, 0, 5},
    {cPosition, 0, 13}, {cClubFee, 0, 15}, {cAnnualWage, 0, 15}, {cContractYears, 0, 41, 41},
};
constexpr CColumn kTraining[] = {
    {cSquadNumber, 0, 30, 30, kFirstStyle}, {cName, 0, 2}, {cRole, 0, 5}, {cPosition, 0, 52, 52},
};
// The keys of these nine columns run from 0 to 8 in this order, so moving a column means
// renumbering the keys in kColumnKinds as well.
constexpr CColumn kTransfers[] = {
    {cTransferName, 100, 48, 48, kFirstStyle}, {cTeamJoined, 122, 49}, {cPreviousClub, 122, 49},
    {cTransferDate, 55, 15}, {cTransferRating, 21, 3}, {cTransferRole, 26, 5}, {cTransferPosition, 32, 13},
    {cTransferFee, 55, 15}, {cContractLength, 46, 41, 41},
};
// The rating has bar 4 at 21 wide while the morale has the same bar at 23: in a Fixed view the
// width given here sets the header's box, whatever the picture's size.
constexpr CColumn kTeam[] = {
    {cName, 100, 48, 48, kFirstStyle}, {cTeam, 122, 49}, {cNationality, 96, 50}, {cRating, 21, 4},
    {cMatchRole, 37, 6, 6},
};
// kTeam without its team and nationality columns: 376 - 122 - 96 = 158.
constexpr CColumn kRating[] = {{cName, 100, 48, 48}, {cRating, 21, 4}, {cMatchRole, 37, 6, 6}};
constexpr CColumn kSelectionColumns[] = {
    {cSquadNumber, 0, 53, 53, kFirstStyle}, {cName, 0, 54}, {cRating, 0, 10}, {cMatchRole, 0, 7},
    {cPosition, 0, 55}, {cClubFee, 0, 56}, {cAnnualWage, 0, 57}, {cContractYears, 0, 58, 58},
};
// The age names kHeaderStyle outright because the header rule would choose the masked style on
// account of mask 44.
constexpr CColumn kYouth[] = {
    {cName, 131, 59, 59}, {cAverage, 21, 3}, {cRole, 26, 5}, {cAnnualWage, 55, 15}, {cAge, 49, 44, 44, kHeaderStyle},
};
// Both explicit styles go against the header rule: the name has no mask but gets the masked style,
// and the position has a mask but gets the plain one.
constexpr CColumn kHistory[] = {
    {cSquadNumber, 0, 1, 1, kFirstStyle}, {cName, 0, 2, pNone, kMaskedHeaderStyle}, {cAverage, 0, 3},
    {cPosition, 0, 6, 6, kHeaderStyle},
};
// The compact views place their captions one by one.
constexpr CColumn kCompactGeneral[] = {
    {cSquadNumber, 50, pNone, pNone, 0, 0}, {cName, 95, pNone, pNone, 0, 50}, {cEnergy, 21, pNone, pNone, 0, 144},
    {cSpeed, 21, pNone, pNone, 0, 165}, {cStamina, 21, pNone, pNone, 0, 186},
    {cAggression, 21, pNone, pNone, 0, 206}, {cQuality, 21, pNone, pNone, 0, 228},
    {cFitness, 21, pNone, pNone, 0, 249}, {cMorale, 23, pNone, pNone, 0, 268}, {cAverage, 21, pNone, pNone, 0, 292},
    {cRole, 26, pNone, pNone, 0, 315}, {cPosition, 37, pNone, pNone, 0, 339},
};
// The x values are not sums of the widths: tackling ends at 208 while passing begins at 207.
// Changing a width therefore moves no other caption.
constexpr CColumn kCompactSpecific[] = {
    {cSquadNumber, 50, pNone, pNone, 0, 0}, {cName, 95, pNone, pNone, 0, 50}, {cEnergy, 21, pNone, pNone, 0, 145},
    {cHandling, 21, pNone, pNone, 0, 165}, {cTackling, 21, pNone, pNone, 0, 187},
    {cPassing, 21, pNone, pNone, 0, 207}, {cDribbling, 21, pNone, pNone, 0, 228},
    {cHeading, 23, pNone, pNone, 0, 248}, {cShooting, 21, pNone, pNone, 0, 269},
    {cAverage, 21, pNone, pNone, 0, 292}, {cRole, 26, pNone, pNone, 0, 315}, {cPosition, 37, pNone, pNone, 0, 339},
};
// The average begins at 293, where the right corner's box ends, one pixel further right than in
// the other two compact views.
constexpr CColumn kCompactSetPieces[] = {
    {cSquadNumber, 50, pNone, pNone, 0, 0}, {cName, 95, pNone, pNone, 0, 50}, {cEnergy, 21, pNone, pNone, 0, 145},
    {cPenalty, 29, pNone, pNone, 0, 165}, {cLeftFreeKick, 22, pNone, pNone, 0, 194},
    {cRightFreeKick, 26, pNone, pNone, 0, 216}, {cLeftCorner, 23, pNone, pNone, 0, 242},
    {cRightCorner, 28, pNone, pNone, 0, 265}, {cAverage, 21, pNone, pNone, 0, 293},
    {cRole, 26, pNone, pNone, 0, 315}, {cPosition, 37, pNone, pNone, 0, 339},
};

// Views 0-2 by layout mode: 0, 1, 2 and every other value.
constexpr std::span<const CColumn> kGeneralByMode[] = {kGeneral0, kGeneral1, kGeneral2, kGeneral3};
// The sum of each variant's column widths, in the order of kGeneralByMode. They hold for views 1
// and 2 too, because the columns swapped in are as wide as those they replace.
constexpr int kGeneralWidths[] = {593, 474, 387, 378};
// Where the six attribute columns begin in each of them.
constexpr int kAttributesAt[] = {3, 3, 1, 3};
// The last caption ends at 339 + 37 = 376, so all of them fit inside.
constexpr int kCompactWidth = 378;

// Where a column's box comes from: Fixed uses the column's width and the strip's height, Picture
// the size of the "on" picture, and Compact the column's own x and width, for a plain caption
// instead of a button.
enum class Sizing { Fixed, Picture, Compact };

// The span owns nothing, so the array behind it must live as long as the layout is in use.
struct CViewLayout {
    std::span<const CColumn> columns;
    int width;
    Sizing sizing;
};

// The layouts of views 3-17 (views 0-2 go by the layout mode).
const CViewLayout kViewLayouts[] = {
    {kStatistics, 603, Sizing::Fixed},        {kStatistics, 603, Sizing::Fixed},
    {kMedical, 581, Sizing::Fixed},           {kBasic, 229, Sizing::Fixed},
    {kMarket, 403, Sizing::Picture},          {kTraining, 210, Sizing::Picture},
    {kTransfers, 579, Sizing::Fixed},         {kTeam, 376, Sizing::Fixed},
    {kRating, 158, Sizing::Fixed},            {kSelectionColumns, 460, Sizing::Picture},
    {kYouth, 282, Sizing::Fixed},             {kHistory, 210, Sizing::Picture},
    {kCompactGeneral, kCompactWidth, Sizing::Compact}, {kCompactSpecific, kCompactWidth, Sizing::Compact},
    {kCompactSetPieces, kCompactWidth, Sizing::Compact},
};

// Both pointers are set or both are null, which is why BuildView tests only the first.
struct CPictures {
    CPxlSurface* on = nullptr;
    CPxlSurface* off = nullptr;
};

// pList gives the bars held by the list itself; the other codes give bars from
// gListHeaderPictures, which the lists share.
CPictures PicturesOf(CPlayerList& list, int8_t code)
{
    CListHeaderPictures& bars = gListHeaderPictures;
    switch (code) {
    case pList: return {&list.headerOn, &list.headerOff};
    case pTam: return {&bars.tamOn, &bars.tamOff};
    case pTro: return {&bars.troOn, &bars.troOff};
    case pH: return {&bars.hOn, &bars.hOff};
    case pH2: return {&bars.h2On, &bars.h2Off};
    default:
        // Bar numbers start at 1 and the arrays at 0, so code 13 reads index 12. pNone and numbers
        // past kCount fall through to two nulls, and the header then gets no picture.
        if (code >= 1 && code <= CListHeaderPictures::kCount)
            return {&bars.on[code - 1], &bars.off[code - 1]};
        return {};
    }
}

// pTam, pTro and pH2 give null just as pNone does. In BuildView a null mask decides two things:
// the plain header style and the SetImage calls without a mask.
CPxlSurface* MaskOf(CPlayerList& list, int8_t code)
{
    if (code == pList)
        return &list.headerMask;
    if (code == pH)
        return &gListHeaderPictures.hMask;
    if (code >= 1 && code <= CListHeaderPictures::kCount)
        return &gListHeaderPictures.mask[code - 1];
    return nullptr;
}

} // namespace

// Picks the layout from view and layoutMode, resizes the strip, then makes one child control per
// column and closes the unused ones of that kind. The view must not exceed 17, the last one
// kViewLayouts covers.
void CPlayerList::BuildView()
{
    // Views 0-2 take the variant of the layout mode; views 1 and 2 swap in
    // their columns for the six attributes.
    CColumn swapped[kHeaders];
    CViewLayout layout;
    if (view <= 2) {
        // Layout modes outside 0 to 2, negative ones included, take the last variant: mode 7 gives
        // kGeneral3, 378 wide.
        const int variant = layoutMode >= 0 && layoutMode <= 2 ? layoutMode : 3;
        const std::span<const CColumn> general = kGeneralByMode[variant];
        layout = {general, kGeneralWidths[variant], Sizing::Fixed};
        if (view != 0) {
            const std::span<const CColumn> instead = view == 1 ? std::span<const CColumn>(kSpecific)
                                                               : std::span<const CColumn>(kSetPieces);
            // Copies the columns before the attributes, then the replacements, then what follows
            // the attributes. View 2 in mode 2 takes the name, five set pieces and the four
            // columns from index 7 on, ten in all; view 1 in mode 0 needs 3 + 6 + 7 = 16, so
            // kHeaders cannot be smaller than that.
            const size_t at = static_cast<size_t>(kAttributesAt[variant]);
            size_t n = 0;
            for (size_t c = 0; c < at; ++c)
                swapped[n++] = general[c];
            for (const CColumn& column : instead)
                swapped[n++] = column;
            for (size_t c = at + kAttributeColumns; c < general.size(); ++c)
                swapped[n++] = general[c];
            // The span now points into the local array, which is declared outside this block so
            // that it still exists in the loop below.
            layout.columns = std::span<const CColumn>(swapped, n);
        }
    } else {
        // View 3 is entry 0, so view 12 reads entry 9, kSelectionColumns.
        layout = kViewLayouts[view - 3];
    }

    Move(CRectangulo(originX, originY, originX + layout.width, originY + kStripHeight), 1);
    const CColor white(255, 255, 255);
    const int n = static_cast<int>(layout.columns.size());
    // Left edge of the next header, measured inside the strip. The compact branch neither reads
    // nor advances it.
    int x = 0;
    for (int c = 0; c < n; ++c) {
        const CColumn& column = layout.columns[static_cast<size_t>(c)];
        const CColumnKind& kind = kColumnKinds[column.kind];
        if (layout.sizing == Sizing::Compact) {
            CPxlStaticControl& caption = captions[c];
            // A caption gets neither the kind's id nor its key, unlike the header buttons below.
            caption.Create(this, CRectangulo(column.x, 0, column.x + column.width, kStripHeight), kind.caption,
                           kViewCaptionStyle, 0, white, CColor(kNoColour));
            caption.SetFont("helneb9");
            caption.SetToolTipText(kind.tooltip);
            caption.SetMargin(0);
            continue;
        }
        const CPictures pictures = PicturesOf(*this, column.picture);
        CPxlSurface* mask = MaskOf(*this, column.mask);
        int width = column.width, height = kStripHeight;
        if (layout.sizing == Sizing::Picture && pictures.on) {
            width = pictures.on->Width();
            height = pictures.on->Height();
        }
        // A style given in the table wins; otherwise the mask decides.
        const uint32_t style = column.style ? column.style : mask ? kMaskedHeaderStyle : kHeaderStyle;
        CListHeaderButton& header = headers[c];
        header.Create(this, CRectangulo(x, 0, x + width, height), kind.caption, style, kind.id, white,
                      CColor(kNoColour));
        header.SetFont("helneb9");
        header.SetToolTipText(kind.tooltip);
        // The key travels with the button, so headers that share an id still differ.
        header.SetValue(kind.key);
        if (pictures.on) {
            if (mask) {
                // The "on" picture goes to state 2 and the "off" one to state 0, both with the
                // same mask.
                header.SetImage(*pictures.on, *mask, 2, 0, 50, 0);
                header.SetImage(*pictures.off, *mask, 0, 0, 50, 0);
            } else {
                header.SetImage(*pictures.on, 2, 0, 50, 0);
                header.SetImage(*pictures.off, 0, 0, 50, 0);
            }
        }
        x += width;
    }
    if (layout.sizing == Sizing::Compact) {
        // The captions have no pictures of their own, so the strip itself carries one bar behind
        // them all.
        SetImage(headerOn, headerMask, 0, 0, 50, 0);
        for (int c = n; c < kHeaders; ++c)
            captions[c].Close();
        return;
    }
    // Closes headers left from a view with more columns: going from view 3 to view 6 keeps five
    // and closes the ten after them.
    for (int c = n; c < kHeaders; ++c)
        headers[c].Close();
}
