/*
 * Implements two cup screens: a dialog and screen pair for the French and German cups, told apart
 * by a CNationalCupLayout, and another pair for the German League Cup. In both, the strip's
 * SetRound stores and names the round, passes it to the screen's ShowRound and then limits the
 * arrows by CurrentRound, while ViewOf and BuildView choose and fill the view from the cup's
 * records. Ties are single matches here, so a view gets one record for each. National cup rounds
 * count from 1 to 5, League Cup rounds from 0 to 2, and the shared helpers treat a missing record
 * as unplayed.
 */
#include "manager/screens/competitions/cups/NationalCupScreens.h"

#include <vector>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/spain_france_germany/france_germany/GermanLeagueCup.h"
#include "manager/competitions/spain_france_germany/france_germany/NationalCup.h"
#include "pxlkit/core/NewOrThrow.h"

// What sets the French and German cups' views apart.
struct CNationalCupLayout {
    CCupStrip strip;
    CPunto viewStrip; // the strip's place while a round is on view
    CRectangulo firstHeader;
    // Header format of the first round; bracketFormat is the same for the second round.
    int firstFormat;
    CRectangulo firstList;
    int bracketFormat;
    // Captions of the semi-final boxes, the left one first.
    const char* semiCaptions[2];
    bool goalsPerSemiFinal; // else once both semi-finals are played
};

namespace {

constexpr int32_t kNationalCupScreensFinalRound = 5;
// The cup's stage values as plain integers, so that they compare directly with round numbers.
constexpr int32_t kNothingDrawn = static_cast<int32_t>(CNationalCup::kNothingDrawn);
constexpr int32_t kFinalPlayed = static_cast<int32_t>(CNationalCup::kFinalPlayed);
const CPunto kStripAt(65, 116);
const CColor kPale(200, 220, 240);

const CNationalCupLayout kFrenchCup = {
    {kFrenchCupId, "FRENCH CUP", kPale, false, CPunto(39, 80)},
    CPunto(55, 105),
    CRectangulo(0, 150, 472, 169),
    1,
    CRectangulo(6, 169, 478, 426),
    3,
    {"RESULT", "RESULT"},
    false,
};

const CNationalCupLayout kGermanCup = {
    {kGermanCupId, "GERMAN CUP", kPale, false, CPunto(39, 80)},
    CPunto(65, 105),
    CRectangulo(0, 140, 472, 169),
    4,
    CRectangulo(6, 157, 478, 414),
    1,
    {"SEMIFINAL 1", "SEMIFINAL 2"},
    true,
};

// Rounds count from 1, so the name of round r is at r - 1, while the cup's own rounds array is
// indexed by r itself.
constexpr const char* kNationalCupScreensRoundNames[kNationalCupScreensFinalRound] = {"1st Round", "2nd Round", "Qtr. Finals", "Semifinals", "Final"};
constexpr uint16_t kTrophyMode = 0x40;
const CPunto kFirstQualifierAt(103, 340), kSecondQualifierAt(103, 429);

// Record i of a list, or null past its records.
const CMatchRecord* RecordOf(const CLista<CMatchRecord>& list, int i)
{
    return i >= 0 && i < list.count ? &list.items[i] : nullptr;
}

// True implies that the record exists, so callers may read it after this test.
bool Played(const CMatchRecord* record) { return record && record->played; }

bool Plays(const CMatchRecord* record, uint16_t team)
{
    return record && (record->homeTeam == team || record->awayTeam == team);
}

// The finalists in the semi-finals' order, whichever was decided first.
void FinalistsInOrder(const CLista<uint16_t>& list, const CMatchRecord* first, const CMatchRecord* second,
                      uint16_t (&out)[2])
{
    // Say the first semi-final is 10 against 11, the second 20 against 21, and 20 got through
    // first, so the list is 20, 10. Club 20 does not play in the first match, so out[0] becomes
    // 10; club 10 does not play in the second, so out[1] becomes 20. With 10 alone in the list
    // both entries become 10, so the result is usable only once both semi-finals are decided.
    const uint16_t a = list.count > 0 ? list.items[0] : 0;
    const uint16_t b = list.count > 1 ? list.items[1] : 0;
    out[0] = Plays(first, a) ? a : b;
    out[1] = Plays(second, b) ? b : a;
}

} // namespace

// ---- the French and German strip --------------------------------------------------------

CNationalCupDialog::CNationalCupDialog(const CNationalCupLayout& layout)
    : CCupRoundDialog(layout.strip, 0, kNothingDrawn)
{
}

void CNationalCupDialog::SetRound(int32_t round)
{
    // Both go on first, so that a limit set for the round shown before does not stay.
    prevArrow.EnableIfNecessary(true);
    nextArrow.EnableIfNecessary(true);
    const int32_t current = screen ? screen->CurrentRound() : kNothingDrawn;
    // Mapped before shownRound is stored, so that a step back from a finished cup leads to the
    // semi-finals.
    if (round == kFinalPlayed)
        round = kNationalCupScreensFinalRound;
    shownRound = round;
    // Tested before the name table is indexed. A rejected round leaves the view alone and both
    // arrows on; shownRound keeps the bad value, which the step methods ignore.
    if (round < 1 || round > kNationalCupScreensFinalRound) {
        caption.SetText("ERROR", false);
        return;
    }
    caption.SetText(kNationalCupScreensRoundNames[round - 1], false);
    if (screen)
        screen->ShowRound(round);
    if (round == 1)
        prevArrow.EnableIfNecessary(false);
    // With round 3 the last drawn, round 2 keeps its next arrow and round 3 loses it. The final
    // has its own test because current is kFinalPlayed, not 5, once it has been played.
    if (round == kNationalCupScreensFinalRound || round >= current)
        nextArrow.EnableIfNecessary(false);
}

void CNationalCupDialog::StepBack()
{
    // SetRound also resets both arrows, so only a step that has nowhere to go touches an arrow
    // here.
    if (shownRound >= 2 && shownRound <= kNationalCupScreensFinalRound)
        SetRound(shownRound - 1);
    else if (shownRound == 1)
        prevArrow.EnableIfNecessary(false);
}

void CNationalCupDialog::StepForward()
{
    if (shownRound >= 1 && shownRound < kNationalCupScreensFinalRound)
        SetRound(shownRound + 1);
    else if (shownRound == kNationalCupScreensFinalRound)
        nextArrow.EnableIfNecessary(false);
}

// ---- the French and German views --------------------------------------------------------

CNationalCupScreen::CNationalCupScreen(const CNationalCupLayout& layout)
    : CCupRoundScreen(NewOrThrow<CNationalCupDialog>(layout), kNothingDrawn, kStripAt), layout_(layout)
{
}

CNationalCup* CNationalCupScreen::Cup() const { return dynamic_cast<CNationalCup*>(competition); }

bool CNationalCupScreen::IsAvailable(uintptr_t, CCompetition* competition)
{
    const auto* cup = dynamic_cast<const CNationalCup*>(competition);
    // A cup with nothing drawn has no round to show.
    return cup && cup->stage != CNationalCup::kNothingDrawn;
}

int32_t CNationalCupScreen::CurrentRound() const
{
    const CNationalCup* cup = Cup();
    return cup ? static_cast<int32_t>(cup->stage) : kNothingDrawn;
}

ECupView CNationalCupScreen::ViewOf(int32_t round) const
{
    static constexpr ECupView kViews[kNationalCupScreensFinalRound] = {ECupView::TieList, ECupView::Bracket, ECupView::TieBoxes,
                                                     ECupView::SemiFinals, ECupView::Final};
    return round >= 1 && round <= kNationalCupScreensFinalRound ? kViews[round - 1] : ECupView::None;
}

void CNationalCupScreen::BuildView(int32_t round)
{
    const CNationalCup* cup = Cup();
    const int32_t current = CurrentRound();
    // Keeps the table index in range and stops a round from being built before it is drawn: with
    // current at 2, rounds 1 and 2 go on and 3 returns before the background changes.
    if (!cup || round < 1 || round > kNationalCupScreensFinalRound || current < round || current > kFinalPlayed)
        return;
    struct RoundView {
        const char* background;
        void (CNationalCupScreen::*build)(const CNationalCup&);
    };
    // In round order, each background beside the builder that places its windows on it; the order
    // has to match the kinds in ViewOf.
    static constexpr RoundView kRounds[kNationalCupScreensFinalRound] = {
        {kCupTieListBackground, &CNationalCupScreen::BuildTieList},
        {kCupBracketBackground, &CNationalCupScreen::BuildBracket},
        {kCupQuarterBackground, &CNationalCupScreen::BuildQuarterFinals},
        {kCupSingleSemiBackground, &CNationalCupScreen::BuildSemiFinals},
        {kCupFinalBackground, &CNationalCupScreen::BuildFinal},
    };
    const RoundView& view = kRounds[round - 1];
    SetBackground(view.background);
    dialog->MoveTo(layout_.viewStrip.x, layout_.viewStrip.y);
    (this->*view.build)(*cup);
}

void CNationalCupScreen::BuildTieList(const CNationalCup& cup)
{
    roundHeader.CreateRoundHeader(parent, layout_.firstHeader, layout_.firstFormat);
    const CLista<CMatchRecord>& matches = cup.rounds[1].matches;
    if (!tieList->Create(parent, layout_.firstList, highlightTeam, 16, matches.count, false, true))
        return;
    // The pointers lead to the cup's own records, not to copies. The null passed to SetTies stands
    // for the second legs, which these ties do not have.
    std::vector<CMatchRecord*> ties;
    for (int t = 0; t < matches.count; ++t)
        ties.push_back(const_cast<CMatchRecord*>(&matches.items[t]));
    tieList->SetTies(ties.data(), nullptr);
}

void CNationalCupScreen::BuildBracket(const CNationalCup& cup)
{
    roundHeader.CreateRoundHeader(parent, CRectangulo(6, 140, 494, 159), layout_.bracketFormat);
    if (!bracket->Create(parent, CPunto(6, 157), highlightTeam, false, true))
        return;
    CMatchRecord* ties[CBracket::kCells] = {};
    // A list shorter than the bracket leaves null in the remaining cells instead of being read
    // past its end.
    for (int i = 0; i < CBracket::kCells; ++i)
        ties[i] = const_cast<CMatchRecord*>(RecordOf(cup.rounds[2].matches, i));
    bracket->SetTies(ties, nullptr);
}

void CNationalCupScreen::BuildQuarterFinals(const CNationalCup& cup)
{
    const CLista<CMatchRecord>& matches = cup.rounds[3].matches;
    const CMatchRecord* ties[4] = {RecordOf(matches, 0), RecordOf(matches, 1), RecordOf(matches, 2),
                                   RecordOf(matches, 3)};
    // A missing record counts as unplayed, so three played ties and an absent fourth still hold
    // all results back.
    bool all = true;
    for (const CMatchRecord* tie : ties)
        all = all && Played(tie);
    // One match per tie: no second record, and no result until all four are played.
    const CMatchRecord blank;
    const CMatchRecord* none[4] = {&blank, &blank, &blank, &blank};
    ShowTieBoxes(ties, none, all, all, false, true);
}

void CNationalCupScreen::BuildSemiFinals(const CNationalCup& cup)
{
    const CMatchRecord* semis[2] = {RecordOf(cup.rounds[4].matches, 0), RecordOf(cup.rounds[4].matches, 1)};
    const bool both = Played(semis[0]) && Played(semis[1]);
    const CPunto places[2] = {CPunto(20, 174), CPunto(252, 174)};
    // With only the first semi-final played, the German layout shows that result at once, while
    // the French one shows neither until the second is played as well.
    for (int k = 0; k < 2; ++k)
        ShowSemiFinalBox(semiFinalBoxes[k], places[k], semis[k], layout_.semiCaptions[k], kBlueTieColours,
                         layout_.goalsPerSemiFinal ? Played(semis[k]) : both);
    uint16_t finalists[2];
    FinalistsInOrder(cup.rounds[5].teams, semis[0], semis[1], finalists);
    // Zeros go out until both matches are played, since FinalistsInOrder can give the same club
    // twice while one finalist is known.
    ShowFinalists(both ? finalists[0] : 0, both ? finalists[1] : 0, kFirstQualifierAt, kSecondQualifierAt);
}

void CNationalCupScreen::BuildFinal(const CNationalCup& cup)
{
    const CMatchRecord* final = RecordOf(cup.rounds[5].matches, 0);
    const bool played = Played(final);
    // The champion is held back as 0 until the match is played. A missing record makes played
    // false, so the && does not read shootoutTaken through null.
    winnerBox.Create(parent, CPunto(12, 424), played ? cup.champion : 0, kPale, played && final->shootoutTaken);
    ShowTrophy(layout_.strip.competition, kTrophyMode);
    if (final)
        ShowMatchBox(*final);
}

// ---- the League Cup's strip -------------------------------------------------------------

namespace {

constexpr int32_t kLeagueCupRounds = 3; // first round, semi-finals, final
const CCupStrip kLeagueCupStrip = {kGermanLeagueCupId, "League Cup", CColor(255, 255, 255), false, CPunto(39, 80)};
constexpr const char* kLeagueCupRoundNames[kLeagueCupRounds] = {"1st Round", "Semifinals", "Final"};

} // namespace

CLeagueCupDialog::CLeagueCupDialog() : CCupRoundDialog(kLeagueCupStrip, 0, CGermanLeagueCup::kNotSetUp) {}

void CLeagueCupDialog::SetRound(int32_t round)
{
    prevArrow.EnableIfNecessary(true);
    nextArrow.EnableIfNecessary(true);
    // How far the cup has been paired: at stage 1, round 0 keeps its next arrow and round 1 loses
    // it.
    const int32_t stage = screen ? screen->CurrentRound() : CGermanLeagueCup::kNotSetUp;
    // A finished cup is shown as its final, as the strip has no later round.
    if (round == CGermanLeagueCup::kFinished)
        round = CGermanLeagueCup::kFinalReady;
    shownRound = round;
    // Rounds start at 0 here, so the round indexes the name table directly once this test has
    // passed. A rejected round returns before ShowRound and leaves both arrows on.
    if (round < 0 || round >= kLeagueCupRounds) {
        caption.SetText("ERROR", false);
        return;
    }
    caption.SetText(kLeagueCupRoundNames[round], false);
    if (screen)
        screen->ShowRound(round);
    if (round == 0)
        prevArrow.EnableIfNecessary(false);
    // The next round only once the cup has paired it.
    if (round == kLeagueCupRounds - 1 || stage <= round)
        nextArrow.EnableIfNecessary(false);
}

void CLeagueCupDialog::StepBack()
{
    // Rounds 1 and 2 alone have a round before them, so SetRound is not called with -1 from here.
    if (shownRound == 1 || shownRound == 2)
        SetRound(shownRound - 1);
    else if (shownRound == 0)
        prevArrow.EnableIfNecessary(false);
}

void CLeagueCupDialog::StepForward()
{
    // The final has nothing after it, so it only makes sure that the arrow is off.
    if (shownRound == 0 || shownRound == 1)
        SetRound(shownRound + 1);
    else if (shownRound == 2)
        nextArrow.EnableIfNecessary(false);
}

// ---- the League Cup's views -------------------------------------------------------------

CLeagueCupScreen::CLeagueCupScreen()
    : CCupRoundScreen(NewOrThrow<CLeagueCupDialog>(), CGermanLeagueCup::kNotSetUp, kStripAt)
{
}

CGermanLeagueCup* CLeagueCupScreen::Cup() const { return dynamic_cast<CGermanLeagueCup*>(competition); }

bool CLeagueCupScreen::IsAvailable(uintptr_t, CCompetition* competition)
{
    const auto* cup = dynamic_cast<const CGermanLeagueCup*>(competition);
    return cup && cup->stage != CGermanLeagueCup::kNotSetUp;
}

int32_t CLeagueCupScreen::CurrentRound() const
{
    const CGermanLeagueCup* cup = Cup();
    return cup ? cup->stage : CGermanLeagueCup::kNotSetUp;
}

ECupView CLeagueCupScreen::ViewOf(int32_t round) const
{
    // The first round and the semi-finals share the semi-finals' boxes.
    static constexpr ECupView kViews[kLeagueCupRounds] = {ECupView::SemiFinals, ECupView::SemiFinals,
                                                          ECupView::Final};
    return round >= 0 && round < kLeagueCupRounds ? kViews[round] : ECupView::None;
}

void CLeagueCupScreen::BuildView(int32_t round)
{
    const CGermanLeagueCup* cup = Cup();
    const int32_t stage = CurrentRound();
    // With the cup at stage 0, rounds 1 and 2 return here, before the background or the strip's
    // place changes.
    if (!cup || stage < round || stage > CGermanLeagueCup::kFinished)
        return;
    // Round 2 is the final; rounds 0 and 1 show two matches each and share a background and a
    // builder.
    SetBackground(round == 2 ? kCupFinalBackground : kCupSingleSemiBackground);
    dialog->MoveTo(65, 105);
    if (round == 2)
        BuildFinal(*cup);
    else
        BuildMatches(*cup, round);
}

void CLeagueCupScreen::BuildMatches(const CGermanLeagueCup& cup, int32_t round)
{
    const CLista<CMatchRecord>& matches = cup.rounds[round].matches;
    const CMatchRecord* ties[2] = {RecordOf(matches, 0), RecordOf(matches, 1)};
    const CPunto places[2] = {CPunto(20, 174), CPunto(252, 174)};
    const char* captions[2] = {"SEMIFINAL 1", "SEMIFINAL 2"};
    // Each box shows its result as soon as its own match is played; the clubs going through wait
    // for both.
    for (int k = 0; k < 2; ++k)
        ShowSemiFinalBox(semiFinalBoxes[k], places[k], ties[k], captions[k], kBlueTieColours, Played(ties[k]));
    const bool both = Played(ties[0]) && Played(ties[1]);
    uint16_t through[2] = {};
    if (round == 0) {
        // The first round's clubs come from the records themselves. Any winner value but 1 picks
        // the away club, so an entry means something only for a played match, and the call below
        // passes them on only when both are played.
        for (int k = 0; k < 2; ++k)
            if (ties[k])
                through[k] = ties[k]->GetWinner() == 1 ? ties[k]->homeTeam : ties[k]->awayTeam;
        ShowFinalists(both ? through[0] : 0, both ? through[1] : 0, kFirstQualifierAt, kSecondQualifierAt,
                      "RUNNER-UP 1", "RUNNER-UP 2");
    } else {
        // After the semi-finals the clubs come from the final's team list, put in the order of the
        // boxes above them.
        FinalistsInOrder(cup.rounds[2].teams, ties[0], ties[1], through);
        ShowFinalists(both ? through[0] : 0, both ? through[1] : 0, kFirstQualifierAt, kSecondQualifierAt);
    }
}

void CLeagueCupScreen::BuildFinal(const CGermanLeagueCup& cup)
{
    const CMatchRecord* final = RecordOf(cup.rounds[2].matches, 0);
    const bool played = Played(final);
    // Without a record for the final the box gets club 0, shootoutTaken is not read, and the match
    // box is left out below.
    winnerBox.Create(parent, CPunto(22, 424), played ? cup.champion : 0, kPale, played && final->shootoutTaken);
    ShowTrophy(kGermanLeagueCupId, kTrophyMode);
    if (final)
        ShowMatchBox(*final);
}

CCompetitionScreen* CreateNationalCupScreen(CCompetition& competition, uint32_t)
{
    // An id other than the German cup's gets the French layout.
    return NewOrThrow<CNationalCupScreen>(competition.GetId() == kGermanCupId ? kGermanCup : kFrenchCup);
}

CCompetitionScreen* CreateLeagueCupScreen(CCompetition&, uint32_t) { return NewOrThrow<CLeagueCupScreen>(); }
