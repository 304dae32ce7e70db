/*
 * Draws the rounds of two English knock-out cups with one strip class and one screen class, both
 * steered by a constant CEnglishCupInstance that they hold by reference. An arrow on the strip
 * leads to SetRound, which writes the caption and asks the screen to show the round. BuildView
 * reads the cup afresh through the instance's read function, checks that the round has been
 * reached and passes its two record lists to the builder for that round's view. Match records stay
 * the competition's own; the builders handle pointers to them, with null for a match that is not
 * in its list.
 */
#include "manager/screens/competitions/cups/EnglishCupScreens.h"

#include <algorithm>
#include <vector>

#include "manager/competitions/england_italy/EnglishCup.h"
#include "manager/competitions/england_italy/EnglishLeagueTrophy.h"
#include "manager/database/Stadium.h"
#include "pxlkit/core/NewOrThrow.h"

// The round data of one of the two cups, as the screens read it.
struct CEnglishCupRounds {
    int32_t round = 0;
    // Borrowed from the cup and indexed by round, so first[2] is the list for the third round.
    // They last only as long as the cup does, and stay null when ReadRounds fails.
    const CLista<CMatchRecord>* first = nullptr;  // per round: each tie's first match
    const CLista<CMatchRecord>* second = nullptr; // per round: its replay or second leg
    const CLista<uint16_t>* teams = nullptr;      // per round: its clubs (the final's: the finalists)
};

// One round's place in the instance: name, view and the tie list's layout.
struct CEnglishRoundLayout {
    // Only rounds shown as a TieList use header, format, list and replay. A bracket round takes
    // its header from the instance instead, and the other views have fixed places.
    const char* name;
    ECupView view;
    CRectangulo header;
    int format;
    CRectangulo list;
    bool replay;
};

// Sized for the longer cup: the English cup fills rows 0 to 7, the League Trophy has rounds in 0
// to 6 and one filler row.
inline constexpr int kEnglishRoundsMax = 8;

struct CEnglishCupInstance {
    CCupStrip strip;
    // The last index that has a view. The next two fields are values of the cup's own round
    // counter: finished is mapped back to finalRound by SetRound, and notStarted makes the screen
    // unavailable.
    int32_t finalRound;
    int32_t finished;
    int32_t notStarted;
    const char* secondCaption; // semi-final boxes 3 and 4
    CRectangulo bracketHeader;
    int bracketFormat;
    CEnglishRoundLayout rounds[kEnglishRoundsMax];
    // False for a competition that is not the instance's.
    bool (*read)(CCompetition* competition, CEnglishCupRounds& out);
};

namespace {

// Fills out from a competition of type Cup. The cast yields null for a null pointer or for another
// kind of competition, and then out keeps its defaults and the caller gets false.
template <typename Cup> bool ReadRounds(CCompetition* competition, CEnglishCupRounds& out)
{
    const Cup* cup = dynamic_cast<const Cup*>(competition);
    if (!cup)
        return false;
    out.round = cup->currentRound;
    out.first = cup->firstMatches;
    // The two cup classes name their second list differently. Because the choice is made at
    // compile time inside a template, the branch naming a member that Cup lacks is never
    // instantiated.
    if constexpr (std::is_same_v<Cup, CEnglishCup>)
        out.second = cup->replays;
    else
        out.second = cup->secondMatches;
    out.teams = cup->roundTeams;
    return true;
}

// Must stay above the two instances: namespace-scope objects in one source file are initialised in
// order of definition, and both tables copy this rectangle.
const CRectangulo kNoRect(0, 0, 0, 0);
constexpr ECupView kList = ECupView::TieList;

const CEnglishCupInstance kEnglishCupInstance = {
    {kEnglishCupId, "ENGLISH CUP", CColor(200, 220, 240), false, CPunto(30, 90)},
    7,
    kEnglishCupSettled,
    kEnglishCupNotDrawn,
    "REPLAY",
    CRectangulo(22, 140, 510, 159),
    2,
    {{"1st Round", kList, CRectangulo(8, 150, 480, 169), 2, CRectangulo(6, 169, 478, 426), true},
     {"2nd Round", kList, CRectangulo(8, 150, 480, 169), 2, CRectangulo(6, 169, 478, 426), true},
     {"3rd Round", kList, CRectangulo(8, 150, 480, 169), 2, CRectangulo(6, 169, 478, 426), true},
     {"4th Round", kList, CRectangulo(0, 150, 472, 169), 2, CRectangulo(6, 169, 478, 426), true},
     {"5th Round", ECupView::Bracket, kNoRect, 0, kNoRect, true},
     {"Qtr. Finals", ECupView::TieBoxes, kNoRect, 0, kNoRect, true},
     {"Semifinals", ECupView::SemiFinals, kNoRect, 0, kNoRect, true},
     {"Final", ECupView::Final, kNoRect, 0, kNoRect, true}},
    &ReadRounds<CEnglishCup>,
};

// Final round 6, so ViewOf never reaches the eighth row; its null name and None view only fill the
// array.
const CEnglishCupInstance kLeagueTrophy = {
    {kEnglishLeagueTrophyId, "ENGLISH LEAGUE TROPHY", CColor(255, 255, 255), true, CPunto(0, 0)},
    6,
    kLeagueTrophyDecided,
    kLeagueTrophyNotDrawn,
    "2ND LEG",
    CRectangulo(6, 140, 494, 159),
    6,
    {{"1st Round", kList, CRectangulo(6, 140, 478, 169), 5, CRectangulo(6, 157, 478, 414), false},
     {"2nd Round", kList, CRectangulo(6, 140, 478, 169), 5, CRectangulo(6, 157, 478, 414), false},
     {"3rd Round", kList, CRectangulo(6, 140, 478, 169), 4, CRectangulo(14, 157, 486, 414), true},
     {"4th Round", ECupView::Bracket, kNoRect, 0, kNoRect, true},
     {"Qtr. Finals", ECupView::TieBoxes, kNoRect, 0, kNoRect, true},
     {"Semifinals", ECupView::SemiFinals, kNoRect, 0, kNoRect, false},
     {"Final", ECupView::Final, kNoRect, 0, kNoRect, true},
     {nullptr, ECupView::None, kNoRect, 0, kNoRect, false}},
    &ReadRounds<CEnglishLeagueTrophy>,
};

// Where each of the five builders moves the strip, in place of the point given to the constructor.
const CPunto kEnglishCupViewStrip(55, 105);

const CMatchRecord* At(const CLista<CMatchRecord>& list, int i)
{
    return i >= 0 && i < list.count ? &list.items[i] : nullptr;
}

// Whether every record of the list (up to n) that names both clubs is played.
bool ListPlayed(const CLista<CMatchRecord>& list, int n)
{
    // Records without both clubs are passed over, so unneeded replays do not hold a round back:
    // with replays named for ties 0 and 2 only, those two being played is enough. An empty list
    // counts as played.
    for (int i = 0; i < std::min(n, list.count); ++i)
        if (NamesBothClubs(list.items[i]) && !list.items[i].played)
            return false;
    return true;
}

} // namespace

// ---- the strip --------------------------------------------------------------------------

CEnglishCupRoundDialog::CEnglishCupRoundDialog(const CEnglishCupInstance& instance)
    : CCupRoundDialog(instance.strip, 0, instance.notStarted), instance_(instance)
{
}

// Both arrows are enabled first, then the tests at the end switch off the ones that lead nowhere.
// Arrow steps and outside callers both come through here, so caption, view and arrows change
// together.
void CEnglishCupRoundDialog::SetRound(int32_t round)
{
    prevArrow.EnableIfNecessary(true);
    nextArrow.EnableIfNecessary(true);
    const int32_t current = screen ? screen->CurrentRound() : instance_.notStarted;
    // A finished cup's counter is no row of the table, so it is turned into the final before the
    // range check and the lookup of the name.
    if (round == instance_.finished)
        round = instance_.finalRound;
    // Stored even when the round turns out to be invalid; StepBack and StepForward then find it
    // out of range and do nothing.
    shownRound = round;
    if (round < 0 || round > instance_.finished) {
        caption.SetText("ERROR", true);
        return;
    }
    caption.SetText(instance_.rounds[round].name, true);
    if (screen)
        screen->ShowRound(round);
    if (round == 0)
        prevArrow.EnableIfNecessary(false);
    // Rounds beyond the cup's current one cannot be opened: with current at 3, showing round 2
    // leaves the arrow on and showing round 3 turns it off. A negative current does not disable
    // it.
    if (round == instance_.finalRound || (current >= 0 && current <= round))
        nextArrow.EnableIfNecessary(false);
}

// Moves only from a round in 1 to finalRound; on round 0 it just makes sure that the arrow is off.
void CEnglishCupRoundDialog::StepBack()
{
    if (shownRound == 0)
        prevArrow.EnableIfNecessary(false);
    else if (shownRound >= 1 && shownRound <= instance_.finalRound)
        SetRound(shownRound - 1);
}

// On the final nothing happens, since SetRound has already disabled the arrow there.
void CEnglishCupRoundDialog::StepForward()
{
    if (shownRound >= 0 && shownRound < instance_.finalRound)
        SetRound(shownRound + 1);
}

// ---- the screen object ------------------------------------------------------------------

CEnglishCupRoundScreen::CEnglishCupRoundScreen(const CEnglishCupInstance& instance)
    : CCupRoundScreen(NewOrThrow<CEnglishCupRoundDialog>(instance), instance.notStarted, CPunto(65, 116)),
      instance_(instance)
{
}

// Reads the cup passed in, not the screen's own competition, so it can be asked before the screen
// is shown. A competition of the wrong type is unavailable, like one whose counter is still at
// notStarted.
bool CEnglishCupRoundScreen::IsAvailable(uintptr_t, CCompetition* cup)
{
    CEnglishCupRounds data;
    return instance_.read(cup, data) && data.round != instance_.notStarted;
}

// A competition that cannot be read answers notStarted, so callers need no separate error case.
int32_t CEnglishCupRoundScreen::CurrentRound() const
{
    CEnglishCupRounds data;
    return instance_.read(competition, data) ? data.round : instance_.notStarted;
}

ECupView CEnglishCupRoundScreen::ViewOf(int32_t round) const
{
    return round >= 0 && round <= instance_.finalRound ? instance_.rounds[round].view : ECupView::None;
}

// Leaves the view empty when the cup cannot be read or the round has not been reached; otherwise
// it picks the builder from the table.
void CEnglishCupRoundScreen::BuildView(int32_t round)
{
    CEnglishCupRounds data;
    if (!instance_.read(competition, data))
        return;
    // With the counter at 3, rounds 0 to 3 are built and later ones are not. A finished counter
    // opens every round, which needs its own test because the first one stops at finalRound.
    const bool reached = (data.round >= round && data.round <= instance_.finalRound) || data.round == instance_.finished;
    if (!reached)
        return;
    const CLista<CMatchRecord>& first = data.first[round];
    const CLista<CMatchRecord>& second = data.second[round];
    switch (ViewOf(round)) {
    case ECupView::TieList:
        BuildTieList(round, first, second);
        break;
    case ECupView::Bracket:
        BuildBracket(first, second);
        break;
    case ECupView::TieBoxes:
        BuildQuarterFinals(first, second);
        break;
    case ECupView::SemiFinals:
        // The finalists are the club list of the final's round, not of the semi-final's.
        BuildSemiFinals(first, second, data.teams[instance_.finalRound]);
        break;
    case ECupView::Final:
        BuildFinal(first, second);
        break;
    case ECupView::Own:
    case ECupView::None:
        break;
    }
}

// The number of ties comes from the first matches alone. A tie with no second record gets a null
// in the same position, so both arrays always have the same length and tie t matches in both.
void CEnglishCupRoundScreen::BuildTieList(int32_t round, const CLista<CMatchRecord>& first,
                                          const CLista<CMatchRecord>& second)
{
    const CEnglishRoundLayout& layout = instance_.rounds[round];
    SetBackground(kCupTieListBackground);
    dialog->MoveTo(kEnglishCupViewStrip.x, kEnglishCupViewStrip.y);
    roundHeader.CreateRoundHeader(parent, layout.header, layout.format);
    const int ties = first.count;
    if (!tieList->Create(parent, layout.list, highlightTeam, 16, ties, layout.replay, false))
        return;
    std::vector<CMatchRecord*> firsts, seconds;
    for (int t = 0; t < ties; ++t) {
        firsts.push_back(const_cast<CMatchRecord*>(At(first, t)));
        seconds.push_back(const_cast<CMatchRecord*>(At(second, t)));
    }
    tieList->SetTies(firsts.data(), seconds.data());
}

void CEnglishCupRoundScreen::BuildBracket(const CLista<CMatchRecord>& first, const CLista<CMatchRecord>& second)
{
    SetBackground(kCupBracketBackground);
    dialog->MoveTo(kEnglishCupViewStrip.x, kEnglishCupViewStrip.y);
    roundHeader.CreateRoundHeader(parent, instance_.bracketHeader, instance_.bracketFormat);
    if (!bracket->Create(parent, CPunto(6, 157), highlightTeam, true, false))
        return;
    // The bracket takes exactly kCells ties. With any other count its frame stays on screen
    // without ties, because the arrays below have that fixed size.
    if (first.count != CBracket::kCells)
        return;
    CMatchRecord* firsts[CBracket::kCells] = {};
    CMatchRecord* seconds[CBracket::kCells] = {};
    for (int i = 0; i < CBracket::kCells; ++i) {
        firsts[i] = const_cast<CMatchRecord*>(At(first, i));
        seconds[i] = const_cast<CMatchRecord*>(At(second, i));
    }
    bracket->SetTies(firsts, seconds);
}

// Needs exactly four first matches, otherwise only the background and the strip change. The second
// list may be shorter, and its missing entries become null.
void CEnglishCupRoundScreen::BuildQuarterFinals(const CLista<CMatchRecord>& first,
                                                const CLista<CMatchRecord>& second)
{
    SetBackground(kCupQuarterBackground);
    dialog->MoveTo(kEnglishCupViewStrip.x, kEnglishCupViewStrip.y);
    if (first.count != 4)
        return;
    const CMatchRecord* firsts[4] = {At(first, 0), At(first, 1), At(first, 2), At(first, 3)};
    const CMatchRecord* seconds[4] = {At(second, 0), At(second, 1), At(second, 2), At(second, 3)};
    ShowTieBoxes(firsts, seconds, ListPlayed(first, 4), ListPlayed(second, 4), true);
}

// The legs go in as first matches 0 and 1, then second matches 0 and 1, so the last two boxes
// carry the instance's second caption.
void CEnglishCupRoundScreen::BuildSemiFinals(const CLista<CMatchRecord>& first, const CLista<CMatchRecord>& second,
                                             const CLista<uint16_t>& finalists)
{
    dialog->MoveTo(kEnglishCupViewStrip.x, kEnglishCupViewStrip.y);
    SetBackground(kCupSemiBackground);
    const bool firsts = ListPlayed(first, 2), seconds = ListPlayed(second, 2);
    const CMatchRecord* legs[4] = {At(first, 0), At(first, 1), At(second, 0), At(second, 1)};
    ShowLegBoxes(legs, firsts, seconds, 141, instance_.secondCaption, kGreenTieColours);
    const bool decided = firsts && seconds;
    // Finalists come from the cup's own list instead of being worked out from scores. Until both
    // sets of matches are played, or if the list is short, the place gets 0: with one club listed,
    // finalist(1) is 0.
    auto finalist = [&](int i) -> uint16_t { return decided && i < finalists.count ? finalists.items[i] : 0; };
    ShowFinalists(finalist(0), finalist(1));
}

// Chooses between two layouts: two venue boxes when a replay names both clubs, a single match box
// otherwise. The champion is asked of the competition, so no score is judged here.
void CEnglishCupRoundScreen::BuildFinal(const CLista<CMatchRecord>& first, const CLista<CMatchRecord>& second)
{
    dialog->MoveTo(kEnglishCupViewStrip.x, kEnglishCupViewStrip.y);
    const CMatchRecord* final = At(first, 0);
    const CMatchRecord* replay = At(second, 0);
    // A replay record alone is not enough, since it can exist before its clubs are filled in.
    const bool replayed = replay && NamesBothClubs(*replay);
    winnerBox.Create(parent, CPunto(22, 424), competition->GetChampion(), CColor(200, 220, 240), false);
    ShowTrophy(instance_.strip.competition, 0x40);
    trophyWindow.SetStepShadow(16);
    trophyWindow.SetMaxShadow(128);
    if (replayed) {
        SetBackground(kCupTwoMatchFinalBackground);
        // Filled before coloured: a human manager's club loses its orange here.
        if (finalBoxes[0].Create(parent, CPunto(269, 143))) {
            finalBoxes[0].SetMatch(final, "Final", gStadiumTable.GetName(final ? final->venue : 0), true);
            const CColor* g = kGreenTieColours;
            finalBoxes[0].SetColors(g[0], g[1], g[2], g[3], g[4], g[5], g[6]);
        }
        if (finalBoxes[1].Create(parent, CPunto(303, 293))) {
            // A replay whose venue is still 0 skips the stadium lookup.
            finalBoxes[1].SetMatch(replay, "REPLAY", replay->venue ? gStadiumTable.GetName(replay->venue) : "", true);
            const CColor* g = kGreenTieColours;
            finalBoxes[1].SetColors(g[0], g[1], g[2], g[3], g[4], g[5], g[6]);
        }
    } else {
        SetBackground(kCupFinalBackground);
        // Without a record for the final, the winner box and trophy still appear but no match box
        // does.
        if (final)
            ShowMatchBox(*final);
    }
}

// Neither argument is used: the screen is tied only to its constant instance, which lives as long
// as the program, so the stored reference stays valid.
CCompetitionScreen* CreateEnglishCupScreen(CCompetition&, uint32_t)
{
    return NewOrThrow<CEnglishCupRoundScreen>(kEnglishCupInstance);
}

CCompetitionScreen* CreateLeagueTrophyScreen(CCompetition&, uint32_t)
{
    return NewOrThrow<CEnglishCupRoundScreen>(kLeagueTrophy);
}
