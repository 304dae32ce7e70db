// The French and German cups: the first season, the choice of a season's
// entrants, the draws, the day driver, the European place and the change of
// season.
#include "manager/competitions/spain_france_germany/france_germany/NationalCup.h"

#include <algorithm>
#include <new>
#include <string>

#include "manager/competitions/engine/CareerScreens.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/competitions/spain_france_germany/france_germany/FirstLevelLeague.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "pxlkit/core/PxlException.h"

namespace {

// Candidate clubs for the first season only. Start feeds these lists to ChooseEntrants; from then
// on ExchangeParticipants builds the two sets from the leagues themselves.
constexpr uint16_t kFrenchTop[] = {503, 510, 521, 558, 520, 515, 501, 535, 504,
                                   507, 517, 508, 509, 505, 506, 538, 502, 513};
constexpr uint16_t kFrenchSecond[] = {533, 528, 519, 514, 541, 522, 530, 523, 540, 547,
                                      526, 529, 539, 511, 527, 512, 524, 518, 536, 516};
constexpr uint16_t kGermanTop[] = {406, 415, 421, 401, 404, 420, 409, 419, 411,
                                   408, 412, 405, 403, 410, 422, 418, 429, 436};
constexpr uint16_t kGermanSecond[] = {442, 402, 416, 427, 428, 439, 426, 425, 413,
                                      435, 465, 430, 434, 433, 423, 438, 407, 417};

} // namespace

// frenchRules is true here, so a field needs at least one second-league and one lower club, home
// advantage follows the club's level in each round, and the qualified club is handed to the top
// league when the season changes. The six dates rise from round to round, which DrawLaterRound
// relies on.
const CNationalCupData kFrenchCupData = {
    "French Cup",
    "French C.",
    {8, 16, 24, 0, 1, 0},
    1010,
    1011,
    kFrenchTop,
    kFrenchSecond,
    {{24, 1, 100}, {21, 2, 100}, {14, 3, 100}, {11, 4, 100}, {28, 4, 100}, {30, 5, 100}},
    true,
    9950,
    3,
    "CFRANCE",
    6,
    nullptr,
    3,
    nullptr,
    {"Graficos\\copas\\med\\copa_francia med.bmp", "Graficos\\copas\\mini\\copa_francia mini.bmp",
     "Graficos\\copas\\big\\copa_francia big.bmp", "Graficos\\comps\\sorteo\\copa_francia.jpg",
     "Graficos\\copas\\calendario\\mini\\copa_francia calendario.bmp",
     "Graficos\\copas\\calendario\\big\\copa_francia calendario big.bmp",
     "Graficos\\copas\\resultado_competiciones\\r_copa_francia.bmp", "graficos\\ingles\\campeon\\copafra_ING_fon.jpg"},
    {0xC0C0C0, 0x000000, 0x505050, 0xFFFFFF, 0xC0C0C0, 0x000000, 0x505050, 0x000000, 0x505050, 0x000000, 0xFFFFFF,
     0xFFFFFF, 0xC0C0C0, 0x505050},
};

// Rounds 0 to 3 fall in 1999 and the semi-finals and final in 2000. With frenchRules false, home
// sides are tossed for after the first round. The final's ground, 421, is also one of the clubs in
// kGermanTop.
const CNationalCupData kGermanCupData = {
    "German Cup",
    "German C.",
    {8, 16, 2, 0, 1, 0},
    1012,
    1013,
    kGermanTop,
    kGermanSecond,
    {{8, 8, 99}, {13, 10, 99}, {1, 12, 99}, {22, 12, 99}, {16, 2, 100}, {27, 5, 100}},
    false,
    421,
    4,
    "CBUNDES",
    kGermanNonEuSigningLimit,
    kGermanNonEuSigningMessage,
    kGermanNonEuPlayingLimit,
    kGermanNonEuPlayingMessage,
    {"Graficos\\copas\\med\\copa alemana med.bmp", "Graficos\\copas\\mini\\copa alemana mini.bmp",
     "Graficos\\copas\\big\\copa alemana big.bmp", "Graficos\\comps\\sorteo\\copa_alemana.jpg",
     "Graficos\\copas\\calendario\\mini\\copa alemana calendario.bmp",
     "Graficos\\copas\\calendario\\big\\copa alemana calendario big.bmp",
     "Graficos\\copas\\resultado_competiciones\\r_copa alemana.bmp", "graficos\\ingles\\campeon\\copaale_ING_fon.jpg"},
    {0xFFFFAA, 0x000000, 0x808000, 0xFFFFFF, 0xFFFFAA, 0x000000, 0xD4BF00, 0x555F00, 0xFFDF55, 0x808000, 0xFFFFFF,
     0xFFFFFF, 0xFFFF55, 0x808000},
};

namespace {

// Places per round; the ties are half of that. Round 0 is sized and dated like the others, but the
// draws begin at round 1 and PlayTies accepts only rounds 1 to 5, so the 32 entrants start at
// index 1.
constexpr int kRoundPlaces[CNationalCup::kRounds] = {64, 32, 16, 8, 4, 2};
constexpr const char* kDrawCaptions[CNationalCup::kRounds] = {"", "1st Round", "2nd Round", "Qtr. Finals",
                                                             "Semifinals", ""};
// ORed into gMatchContext while a tie of that round is being prepared; rounds 0 and 2 add nothing.
constexpr uint32_t kNationalCupRoundBits[CNationalCup::kRounds] = {0, 0x280, 0, 0x800, 0x1000, 0x2000};
// For rounds 1 to 5 this is the number of ties, 16 down to 1. The extra match for the European
// place uses -1 instead, so it cannot be mistaken for a round.
constexpr int32_t kRoundCodes[CNationalCup::kRounds] = {0, 16, 8, 4, 2, 1};
constexpr uint32_t kExtraMatchBit = 0x8;
constexpr int kShuffleSwaps = 1001;
constexpr uint32_t kExtraMatchGround = 30000;
constexpr int kVenuePicks = 10000;

// The Valdoria Cup places of a first division of this family; null for any
// other competition.
const uint16_t* ValdoriaCupPlacesOf(CCompetition* league)
{
    // A dynamic_cast of a null pointer gives null, so an unregistered league falls through to the
    // null return, which DecideEuropeanPlace checks for.
    if (auto* french = dynamic_cast<CFirstLevelLeague<CFrenchLeagueBase>*>(league))
        return french->valdoriaCup;
    if (auto* german = dynamic_cast<CFirstLevelLeague<CGermanLeagueBase>*>(league))
        return german->valdoriaCup;
    return nullptr;
}

std::string Upper(const char* text)
{
    // Building a std::string from a null pointer is undefined, hence the fallback. The
    // upper-casing then works in place on this copy and leaves the constant data alone.
    std::string upper = text ? text : "";
    plat::CharUpperText(upper.data());
    return upper;
}

} // namespace

// m_data is a reference, not a copy, so the data passed in must outlive the cup; the two constants
// above last for the whole program.
CNationalCup::CNationalCup(const uint32_t& staticId, const CNationalCupData& data)
    : CCompetition(staticId), m_data(data)
{
    InitFields(0);
}

CNationalCup::~CNationalCup() { AllocateRounds(true); }

CFrenchCup::CFrenchCup() : CNationalCup(kFrenchCupId, kFrenchCupData) {}
CGermanCup::CGermanCup() : CNationalCup(kGermanCupId, kGermanCupData) {}

// Resets the progress of the season but leaves the rounds and the four club sets as they are;
// those belong to AllocateRounds and ChooseEntrants.
void CNationalCup::InitFields(uint16_t fileNumber)
{
    m_swap.SetNumber(fileNumber);
    // Stage 7 means nothing drawn, 1 to 5 the round last drawn, 6 the final played. Because 7 lies
    // outside 1 to 5, PlayTies ignores it and no later round can take it for its predecessor.
    stage = kNothingDrawn;
    entrantsValid = false;
    champion = runnerUp = qualifiedClub = 0;
    extraMatch.reset();
}

uint16_t CNationalCup::SetFileNumber(uint16_t number) { return m_swap.SetNumber(number); }

bool CNationalCup::AllocateRounds(bool freeOnly)
{
    if (freeOnly) {
        for (CTeamSet* set : {&topLeagueClubs, &secondLeagueClubs, &lowerClubs, &entrants})
            set->RemoveAll();
        extraMatch.reset();
    }
    // The old ties must go before the lists are sized again: both draw methods refuse a round
    // whose first tie already has a home team.
    for (Round& round : rounds) {
        round.teams.RemoveAll();
        round.matches.RemoveAll();
        round.dates.RemoveAll();
    }
    if (freeOnly)
        return true;
    for (int k = 0; k < kRounds; ++k) {
        Round& round = rounds[k];
        round.teams.SetSize(kRoundPlaces[k]);
        round.matches.SetSize(kRoundPlaces[k] / 2);
        round.dates.SetSize(kRoundPlaces[k] / 2);
        // A list still at zero after SetSize counts as a failed allocation. Everything is then
        // released, the club sets included; the nested call returns early because of freeOnly, so
        // it goes one level deep.
        if (round.teams.count == 0 || round.matches.count == 0 || round.dates.count == 0) {
            AllocateRounds(true);
            return false;
        }
    }
    return true;
}

void CNationalCup::SetDates()
{
    // Works on the date lists as they are sized now, so it has to follow AllocateRounds.
    // ChooseEntrants clears the dates, which is why Start calls this after it.
    for (int k = 0; k < kRounds; ++k) {
        const uint8_t* d = m_data.roundDates[k];
        // The table stores the year less 1900: {8, 8, 99} becomes 8 August 1999 and {24, 1, 100}
        // becomes 24 January 2000. All ties of a round share the one date.
        const CGameDate date = SeasonDate(d[0], d[1], 1900 + d[2]);
        for (int t = 0; t < rounds[k].dates.count; ++t)
            rounds[k].dates.items[t] = date;
    }
}

// --- the entrants of a season ---------------------------------------------------

bool CNationalCup::ChooseEntrants(const CTeamSet& top, const CTeamSet& second, const CTeamSet& excluded)
{
    AllocateRounds(false);
    topLeagueClubs = top;
    secondLeagueClubs = second;
    CTeamSet exclusion = excluded;
    // Clubs of the two leagues join the exclusions so that the lower clubs drawn below cannot
    // repeat them.
    for (const CTeamSet* set : {&top, &second})
        for (int i = 0; i < set->Count(); ++i)
            exclusion.Add((*set)[i]);

    lowerClubs.RemoveAll();
    CLista<uint16_t> countries;
    countries.Add(m_data.type.country);
    const int n1 = topLeagueClubs.Count(), n2 = secondLeagueClubs.Count();
    // Aims at 64 candidates in all, twice the field. With the first French lists, 18 and 20 clubs,
    // that makes 26 draws; with 64 or more league clubs there are none.
    for (int i = 0; i < 2 * kEntrants - n1 - n2; ++i)
        lowerClubs.DrawFromCountries(countries, 1, 0, exclusion);
    const int n3 = lowerClubs.Count();

    // An early test on the candidates only. The German minimum of 16 does not make a field valid
    // by itself, since the last check still asks for exactly 32 entrants.
    entrantsValid = m_data.frenchRules ? n2 > 0 && n3 > 0 : n2 > 0 && n1 + n2 + n3 >= kEntrants / 2;
    if (!entrantsValid)
        return false;

    // The top league sends 75 to 99 percent of its clubs and the second 50 to 74 percent, rounded
    // down; lower clubs fill the rest. With 18 and 20 clubs and shares of 80 and 60, that is 14,
    // 12 and 6.
    const int share1 = 75 + int(RandomBelow(25));
    int k1 = share1 * n1 / 100;
    const int share2 = 50 + int(RandomBelow(25));
    int k2 = share2 * n2 / 100;
    int k3 = std::clamp(kEntrants - k1 - k2, 0, n3);
    // Too few candidates for 32: stop once no quota can grow.
    while (k1 + k2 + k3 < kEntrants && (k1 < n1 || k2 < n2 || k3 < n3)) {
        // The total is short only when the clamp stopped k3 at n3, so in practice the extra places
        // go to the two leagues: three in four to the top one while both have clubs left, and all
        // to the other once one runs out. Each pass adds exactly one place.
        const uint32_t r1 = RandomBelow(100);
        const uint32_t r2 = RandomBelow(100);
        if (r1 < 75 && k1 < n1) {
            ++k1;
        } else if (k2 == n2 && k3 == n3) {
            if (k1 < n1)
                ++k1;
        } else if (r2 < 75 && k2 < n2) {
            ++k2;
        } else if (k3 == n3) {
            if (k2 < n2)
                ++k2;
        } else if (k3 < n3) {
            ++k3;
        }
    }
    // Reached only when the two leagues alone exceed 32, which leaves k3 at 0. For example 19 and
    // 16 make 35, so three places go; the second league gives up each with a chance of three in
    // four while it has any.
    while (k1 + k2 + k3 > kEntrants) {
        const uint32_t r1 = RandomBelow(100);
        const uint32_t r2 = RandomBelow(100);
        if (r1 < 75 && k3 > 0) {
            --k3;
        } else if (k1 == 0 && k2 == 0) {
            if (k3 > 0)
                --k3;
        } else if (r2 < 75 && k2 > 0) {
            --k2;
        } else if (k1 == 0) {
            if (k2 > 0)
                --k2;
        } else {
            --k1;
        }
    }

    entrants.RemoveAll();
    // Draws again on an empty or already chosen club. This ends because a quota never exceeds the
    // size of its set, provided the sets hold no zeros and share no clubs.
    const auto pick = [&](const CTeamSet& from, int count) {
        for (int i = 0; i < count; ++i) {
            uint16_t club = 0;
            do
                club = from[int(RandomBelow(uint32_t(from.Count())))];
            while (club == 0 || entrants.Contains(club));
            entrants.Add(club);
        }
    };
    pick(topLeagueClubs, k1);
    pick(secondLeagueClubs, k2);
    pick(lowerClubs, k3);
    // A field short of 32 clubs is marked invalid even if the candidates passed the earlier test.
    entrantsValid = entrantsValid && entrants.Count() == kEntrants;
    return entrantsValid;
}

bool CNationalCup::Start()
{
    CTeamSet top, second;
    for (uint16_t club : m_data.firstTopLeague)
        top.Add(club);
    for (uint16_t club : m_data.firstSecondLeague)
        second.Add(club);
    ChooseEntrants(top, second, CTeamSet());
    SetDates();
    return true;
}

// --- the draws ----------------------------------------------------------------------

bool CNationalCup::FirstAtHome(uint16_t a, uint16_t b, bool firstRound)
{
    // A lower club hosts a top-league club whichever place it was drawn in: as a it passes the
    // first test, as b it gets the ground because the result is false. If either side is from the
    // second league, the first drawn stays at home.
    if (m_data.frenchRules)
        return (lowerClubs.Contains(a) && topLeagueClubs.Contains(b)) || secondLeagueClubs.Contains(a) ||
               secondLeagueClubs.Contains(b);
    // In the first round a lower club drawn first is at home; in every other case the second drawn
    // is, so a lower club facing a league club always hosts.
    if (firstRound)
        return lowerClubs.Contains(a);
    return (plat::Rand() & 1) != 0;
}

void CNationalCup::PairRound(int k, bool firstRound)
{
    Round& round = rounds[k];
    // Tie t takes places 2t and 2t + 1, so tie 3 pairs places 6 and 7. The order of the places is
    // therefore the draw itself.
    for (int t = 0; t < round.matches.count && 2 * t + 1 < round.teams.count; ++t) {
        const uint16_t a = round.teams.items[2 * t], b = round.teams.items[2 * t + 1];
        CMatchRecord& tie = round.matches.items[t];
        const bool aHome = FirstAtHome(a, b, firstRound);
        tie.homeTeam = aHome ? a : b;
        tie.awayTeam = aHome ? b : a;
        // The default ground is the home club's; DrawLaterRound replaces it afterwards for the
        // final.
        tie.venue = tie.homeTeam;
    }
}

void CNationalCup::ShowDraw(int k, const char* caption)
{
    Round& round = rounds[k];
    // Held in locals because the draw screen receives bare pointers into these strings.
    const std::string title = Upper(m_data.longName), text = Upper(caption);
    const uint32_t end = RunDrawScreen(
        {GetId(), round.teams.count, round.matches.items, nullptr, nullptr, title.c_str(), text.c_str(), true});
    // Leaving the game from the draw screen unwinds the whole day by exception. The callers set
    // stage only after this returns, so the round does not count as drawn.
    if (end == kFlowQuit || end == kFlowExit)
        throw CPxlException("", int32_t(end));
}

void CNationalCup::ForceInHumanClubs()
{
    const auto human = [](uint16_t club) {
        const CTeam* team = gTeamTable.FindById(club);
        return team && team->IsHumanManaged();
    };
    const auto outside = [&](uint16_t club) { return club != 0 && human(club) && !entrants.Contains(club); };
    // Counts human-managed league clubs that missed the field, so that room can be made for them.
    // With 32 entrants and one such club outside, h1 becomes 1, one entrant is dropped to leave
    // 31, and the club takes the free place.
    int h1 = 0, h2 = 0;
    for (int i = 0; i < topLeagueClubs.Count(); ++i)
        if (outside(topLeagueClubs[i]) && entrants.Count() + h1 <= kEntrants)
            ++h1;
    for (int i = 0; i < secondLeagueClubs.Count(); ++i)
        if (outside(secondLeagueClubs[i]) && entrants.Count() + h1 + h2 <= kEntrants)
            ++h2;
    while (entrants.Count() + h1 + h2 > kEntrants) {
        const uint16_t club = entrants[int(RandomBelow(uint32_t(entrants.Count())))];
        // Human-managed clubs are never dropped. When picked, top-league and lower clubs survive
        // three times in four and second-league clubs half the time; the loop keeps picking until
        // enough have gone.
        const bool stays = human(club) || (topLeagueClubs.Contains(club) && RandomBelow(100) < 75) ||
                           (secondLeagueClubs.Contains(club) && RandomBelow(100) < 50) ||
                           (lowerClubs.Contains(club) && RandomBelow(100) < 75);
        if (!stays && club != 0)
            entrants.Remove(club);
    }
    for (const CTeamSet* set : {&topLeagueClubs, &secondLeagueClubs})
        for (int i = 0; i < set->Count(); ++i)
            if (outside((*set)[i]) && entrants.Count() + h1 + h2 <= kEntrants)
                entrants.Add((*set)[i]);
}

void CNationalCup::DrawFirstRound()
{
    Round& round = rounds[1];
    // PlayDay calls this on every preparing day, so these tests make it act once a season. No date
    // is checked: the draw takes place on the first day prepared.
    if (stage != kNothingDrawn || round.matches.count == 0 || round.matches.items[0].homeTeam != 0)
        return;
    ForceInHumanClubs();
    // Places follow the order of the entrants set, without the shuffle used in later rounds. Any
    // place beyond the set stays 0.
    for (int i = 0; i < round.teams.count; ++i)
        round.teams.items[i] = i < entrants.Count() ? entrants[i] : 0;
    PairRound(1, true);
    ShowDraw(1, kDrawCaptions[1]);
    stage = 1;
}

void CNationalCup::DrawLaterRound(int k, const CGameDate& date)
{
    Round& round = rounds[k];
    const Round& before = rounds[k - 1];
    // Round k is drawn on the first preparing day strictly after round k - 1 was due. The French
    // second round, for instance, cannot be drawn before 22 February 2000, the day after the
    // first.
    if (stage != uint32_t(k - 1) || round.matches.count == 0 || round.matches.items[0].homeTeam != 0 ||
        before.dates.count == 0 || !(before.dates.items[0] < date))
        return;
    const int n = round.teams.count;
    // PlayTies fills the places in tie order, so without mixing them the winners of neighbouring
    // ties would always meet. Empty places are moved around as well.
    for (int s = 0; s < kShuffleSwaps; ++s) {
        const uint32_t i = RandomBelow(uint32_t(n));
        const uint32_t j = RandomBelow(uint32_t(n));
        std::swap(round.teams.items[i], round.teams.items[j]);
    }
    PairRound(k, false);
    if (k < kRounds - 1) {
        ShowDraw(k, kDrawCaptions[k]);
    } else {
        // Must come after PairRound, which has just set the venue to the home side's.
        round.matches.items[0].venue = m_data.finalVenue;
    }
    stage = uint32_t(k);
}

// --- the day --------------------------------------------------------------------------

bool CNationalCup::PlayTies(const CGameDate& date, bool prepareOnly)
{
    if (stage < 1 || stage > 5)
        return false;
    const int k = int(stage);
    Round& round = rounds[k];
    bool any = false;
    for (int t = 0; t < round.matches.count && t < round.dates.count; ++t) {
        if (!(round.dates.items[t] == date))
            continue;
        CMatchRecord& tie = round.matches.items[t];
        // A tie with an empty side is not played: the other club goes through.
        const bool playable = tie.homeTeam != 0 && tie.awayTeam != 0;
        // Set for each tie dated today, even one that is not played, so the result says whether
        // the cup has a date today rather than whether a match took place.
        any = true;
        if (prepareOnly) {
            if (!playable)
                continue;
            if (k >= 4)
                tie.ComputeGate(100, -1, -1, 100);
            else
                tie.ComputeGate(0, -1, -1, -1);
            gMatchContext |= kNationalCupRoundBits[k];
            // Set only in the preparing pass. The playing pass reuses the same record and relies
            // on these flags being there already.
            tie.extraTimeAllowed = true;
            tie.decidingMatch = true;
            tie.Play(true, true);
            continue;
        }
        // Skipping a tie already played keeps a repeated call from sending its winner through
        // twice.
        if (tie.played || (tie.homeTeam == 0 && tie.awayTeam == 0))
            continue;
        currentRoundCode = kRoundCodes[k];
        currentHome = tie.homeTeam;
        currentAway = tie.awayTeam;
        if (playable)
            tie.Play(true, false);
        uint16_t winner = 0, loser = 0;
        DecideTie(tie, winner, loser);
        if (k < kRounds - 1) {
            CLista<uint16_t>& next = rounds[k + 1].teams;
            // The winner takes the first free place of the next round; 0 marks a free one, which
            // is why the places must start out empty.
            for (int i = 0; i < next.count; ++i)
                if (next.items[i] == 0) {
                    next.items[i] = winner;
                    break;
                }
            continue;
        }
        champion = winner;
        runnerUp = loser;
        ShowCompetitionHome(GetId(), champion);
        // Stage 6 is outside the playable range, so PlayTies does nothing more this season.
        stage = kFinalPlayed;
        break;
    }
    return any;
}

uint16_t CNationalCup::DrawExtraMatchVenue(uint16_t home, uint16_t away) const
{
    CCompetition* league = RegisteredCompetition(m_data.topLeague);
    const int n = league ? league->GetTeamCount() : 0;
    if (home == 0 || away == 0 || n <= 0)
        return 0;
    for (int budget = kVenuePicks; budget > 0;) {
        const uint16_t club = league->GetTeam(RandomBelow(uint32_t(n)));
        const CTeam* team = club ? gTeamTable.FindById(club) : nullptr;
        if (!team)
            return 0;
        --budget;
        // The ground must hold at least 30000 and belong to neither side. The 10000th pick is
        // accepted whatever it is, so the search ends even if no club qualifies.
        if (budget == 0 || (team->GetStadiumCapacity() >= kExtraMatchGround && club != home && club != away))
            return club;
    }
    return 0;
}

bool CNationalCup::SetUpExtraMatch(std::unique_ptr<CMatchRecord>& match, uint16_t home, uint16_t away)
{
    if (!match)
        match.reset(CheckAllocation(new (std::nothrow) CMatchRecord()));
    match->homeTeam = home;
    match->awayTeam = away;
    return true;
}

bool CNationalCup::DecideEuropeanPlace(const CGameDate& date, bool prepareOnly)
{
    // Nothing happens before the final has given both finalists, and nothing more once a club has
    // the place.
    if (champion == 0 || runnerUp == 0 || qualifiedClub != 0)
        return false;
    CCompetition* cup = RegisteredCompetition(kValdoriaCupId);
    const uint16_t holder = cup ? cup->GetChampion() : 0;
    const uint16_t* places = ValdoriaCupPlacesOf(RegisteredCompetition(m_data.topLeague));
    if (holder == 0 || !places || places[0] == 0 || places[1] == 0)
        return false;
    // A club already has a place if it holds the Valdoria Cup or is among the league's first
    // valdoriaCupPlaces entries, 3 in France and 4 in Germany.
    const auto placed = [&](uint16_t club) {
        return club == holder || std::find(places, places + m_data.valdoriaCupPlaces, club) !=
                                     places + m_data.valdoriaCupPlaces;
    };
    // The champion comes before the runner-up. Both exits return false because settling the place
    // this way involves no match today.
    if (!placed(champion)) {
        qualifiedClub = champion;
        return false;
    }
    if (!placed(runnerUp)) {
        qualifiedClub = runnerUp;
        return false;
    }
    if (prepareOnly && !extraMatch) {
        RenewMatchRecord(extraMatch);
        uint16_t sides[2] = {};
        int found = 0;
        // The losing semi-finalists are the clubs of round 4 missing from round 5: with A, B, C
        // and D in the semi-finals and A and C in the final, B and D meet.
        const Round& semis = rounds[4];
        for (int i = 0; i < semis.teams.count && found < 2; ++i) {
            const uint16_t club = semis.teams.items[i];
            if (club != 0 && !ContainsId(rounds[5].teams, club))
                sides[found++] = club;
        }
        SetUpExtraMatch(extraMatch, sides[0], sides[1]);
        // A draw that finds no ground leaves the home side's.
        const uint16_t venue = DrawExtraMatchVenue(sides[0], sides[1]);
        extraMatch->venue = venue != 0 ? venue : sides[0];
        // The match is set for the day after this preparing day, so the date test below ends
        // today's call and the next day's passes prepare and play it.
        extraMatchDate = date;
        extraMatchDate.NextDay();
    }
    if (!extraMatch || !(extraMatchDate == date))
        return false;
    if (prepareOnly) {
        extraMatch->extraTimeAllowed = true;
        extraMatch->decidingMatch = true;
        gMatchContext |= kExtraMatchBit;
        extraMatch->Play(true, true);
        return true;
    }
    currentHome = extraMatch->homeTeam;
    currentAway = extraMatch->awayTeam;
    currentRoundCode = -1;
    extraMatch->Play(true, false);
    uint16_t winner = 0, loser = 0;
    DecideTie(*extraMatch, winner, loser);
    qualifiedClub = winner;
    return true;
}

bool CNationalCup::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (!date)
        return false;
    // Draws belong to the preparing pass and come before PlayTies, so a round drawn today can have
    // its ties prepared in the same call.
    if (prepareOnly) {
        DrawFirstRound();
        for (int k = 2; k < kRounds; ++k)
            DrawLaterRound(k, *date);
    }
    bool result = PlayTies(*date, prepareOnly);
    // The call stands on the left of || so that it runs even when ties were played today. On the
    // day of the final it can settle the place at once, as PlayTies has just set both finalists.
    result = DecideEuropeanPlace(*date, prepareOnly) || result;
    if (champion != 0 && runnerUp != 0)
        stage = kFinalPlayed;
    return result;
}

// --- the change of season -------------------------------------------------------------

bool CNationalCup::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    if (!token)
        return false;
    if (collect) {
        *token = nullptr;
        // Without this competition no token is made, and the second pass then leaves the cup
        // untouched.
        if (!RegisteredCompetition(kValdoriaTrophyId))
            return false;
        *token = CheckAllocation(new (std::nothrow) uint8_t(1));
        // Has to happen while collecting, because the second pass clears qualifiedClub.
        if (m_data.frenchRules)
            if (auto* league = dynamic_cast<CDivision1*>(RegisteredCompetition(m_data.topLeague)))
                league->SetEuropeanPlace(3, qualifiedClub);
        return true;
    }
    auto* carried = static_cast<uint8_t*>(*token);
    if (!carried)
        return false;
    bool changed = false;
    auto* top = dynamic_cast<CRoundRobinLeague*>(RegisteredCompetition(m_data.topLeague));
    auto* second = dynamic_cast<CRoundRobinLeague*>(RegisteredCompetition(m_data.secondLeague));
    // If either league is absent or not started, the cup keeps its old field and results; the
    // token is still freed below.
    if (top && second && gRegistry->IsStarted(m_data.topLeague) && gRegistry->IsStarted(m_data.secondLeague)) {
        CTeamSet sets[2];
        int s = 0;
        for (CRoundRobinLeague* league : {top, second}) {
            CLista<uint16_t> order;
            // Matchdays count from 0, so the last one is the count less one.
            league->GetTeamsAtMatchday(&order, league->GetMatchdayCount(0) - 1);
            for (int i = 0; i < order.count; ++i)
                sets[s].Add(order.items[i]);
            ++s;
        }
        entrantsValid = false;
        stage = kNothingDrawn;
        champion = runnerUp = qualifiedClub = 0;
        // ChooseEntrants does not clear the extra match, and a leftover one would stop
        // DecideEuropeanPlace from setting up a new one next season.
        extraMatch.reset();
        ChooseEntrants(sets[0], sets[1], CTeamSet());
        changed = true;
    }
    // The byte only marks that collecting took place; its value is not read. Clearing the token
    // afterwards makes a repeated second pass return at once instead of freeing it twice.
    delete carried;
    *token = nullptr;
    return changed;
}
