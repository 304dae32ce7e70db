/*
 * Runs the top division of a country and hands out what its season decides. PlayDay lets the base
 * play the matchday and then tries each step of the season's end: title, direct cup places,
 * European places, relegation and league cup. Each step returns early until what it waits for is
 * known, and does nothing once its own places are filled, so calling them daily is harmless. At
 * the change of season ExchangeParticipants enters clubs for Europe and swaps the relegated clubs
 * for those promoted from the partner league. The places and deciders are saved in one section.
 */
#include "manager/competitions/spain_france_germany/france_germany/FirstLevelLeague.h"

#include <algorithm>
#include <new>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/LeagueQualifiers.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/spain_france_germany/france_germany/FrenchGermanFixtures.h"
#include "manager/competitions/spain_france_germany/france_germany/NationalCup.h"
#include "manager/competitions/spain_france_germany/france_germany/SecondLevelLeague.h"
#include "manager/database/Team.h"

namespace {

// Three bounds serve four codes, the last code having none, so each list of texts must be one
// longer than its bounds.
constexpr int kDivision1Bounds[] = {76, 72, 68};
constexpr int kBundesliga1Bounds[] = {80, 76, 72};
constexpr const char* kDivision1Texts[] = {"Champions", "Europe", "Mid Table", "Avoid Relegation"};
constexpr const char* kBundesliga1Texts[] = {"Champions", "Europe.", "Mid Table", "Avoid Relegation"};

// Both share one swap-file name; their swap files are told apart by owner.
const CFirstLevelData kDivision1Data = {
    {kDivision1Fixtures, "FRAN1", "FRANCE1", 0, kDivision1Bounds, kDivision1Texts, 18, 3, 3},
    3, false, 0, 4, 1011, 3004, 24};
const CFirstLevelData kBundesliga1Data = {
    {kBundesliga1Fixtures, "FRAN1", "BUNDES1", 0, kBundesliga1Bounds, kBundesliga1Texts, 18, 4, 3},
    4, true, 6, 3, 1013, 3005, 2};


// Clubs with a code above this have no objective in this league.
constexpr int kHighestCode = 3;
constexpr uint32_t kInterClubId = 5001;
// Deciders at the top and at the bottom want a ground of this size.
constexpr uint32_t kDeciderGround = 40000;

// The national cup once its final is played; null before.
CNationalCup* FinishedCup(uint32_t id)
{
    // Also null when no competition has this id or it is of another type.
    auto* cup = dynamic_cast<CNationalCup*>(RegisteredCompetition(id));
    return cup && cup->stage == CNationalCup::kFinalPlayed && cup->GetChampion() && cup->GetRunnerUp() ? cup
                                                                                                         : nullptr;
}

// Club 0 marks an empty place and so never counts as a member.
bool IsOneOf(uint16_t team, std::initializer_list<uint16_t> set)
{
    return team != 0 && std::find(set.begin(), set.end(), team) != set.end();
}

} // namespace

template <class Base>
CFirstLevelLeague<Base>::CFirstLevelLeague(const uint32_t& staticId, const CFirstLevelData& data)
    : CDecidingLeague<Base>(staticId, data.league), m_first(data)
{
    SetUpSeason(0);
}

template <class Base> void CFirstLevelLeague<Base>::SetUpSeason(uint16_t fileNumber)
{
    this->InitFields(fileNumber);
    // All four entries are cleared, even where the league uses fewer.
    for (uint16_t* places : {valdoriaCup, european, interClub})
        for (int i = 0; i < 4; ++i)
            places[i] = 0;
    for (uint16_t& team : relegated)
        team = 0;
    for (uint16_t& team : leagueCup)
        team = 0;
    holder = 0;
    seasonDecided = 0;
    decidedCount = 0;
    // Empties every slot there is, not only those the league's data declares.
    this->FreeDeciders(this->kMaxDeciders);
    this->LoadSeason();
}

// When the league's data says so, the fourth place is read from interClub and not from `european`,
// so code that wants the list as shown must come through here.
template <class Base> uint16_t CFirstLevelLeague<Base>::GetEuropeanPlace(int i) const
{
    if (i < 0 || i > 3)
        return 0;
    if (i == 3 && m_first.trophyListEndsWithInterClub)
        return interClub[0];
    return european[i];
}

template <class Base> bool CFirstLevelLeague<Base>::IsEuropean(uint16_t team) const
{
    for (int i = 0; i < 4; ++i)
        if (team != 0 && GetEuropeanPlace(i) == team)
            return true;
    return false;
}

// The list starts with the bottom club, so a count of 2 looks at the two last clubs and leaves out
// the place a decider may settle.
template <class Base> bool CFirstLevelLeague<Base>::IsRelegated(uint16_t team, int count) const
{
    for (int i = 0; i < count; ++i)
        if (team != 0 && relegated[i] == team)
            return true;
    return false;
}

// Switches the objective checks from provisional positions to final places. One empty place is
// enough to keep them provisional; the Inter-club places are not looked at.
template <class Base> bool CFirstLevelLeague<Base>::AreAllPlacesDecided()
{
    bool decided = this->champion && this->runnerUp && valdoriaCup[0] && valdoriaCup[1];
    for (int i = 0; i < 3; ++i)
        decided = decided && european[i] && relegated[i];
    for (int i = 0; i < m_first.leagueCupPlaces; ++i)
        decided = decided && leagueCup[i];
    return decided;
}

// Positions count from 0. A club with code 2 is tried against 2, then 1, then 0, so one outside
// the top twelve still succeeds if it has won a European place.
template <class Base> bool CFirstLevelLeague<Base>::IsObjectiveMet(uint16_t team)
{
    if (!this->TakesPart(team))
        return false;
    const uint32_t code = this->ObjectiveCode(team);
    if (code > kHighestCode)
        return false;
    const int p = this->GetTeamPosition(team);
    const bool decided = AreAllPlacesDecided();
    // A club also meets its objective by meeting a more ambitious one.
    for (int c = int(code); c >= 0; --c) {
        bool met = false;
        switch (c) {
        case 3:
            met = decided ? !IsRelegated(team, 3) : p < 16;
            break;
        case 2:
            met = p < 12;
            break;
        case 1:
            // IsEuropean does not know the Valdoria cup places, so clubs that finished higher are
            // caught by position: with the third European club at position 6, positions 0 to 5
            // pass.
            met = decided ? IsEuropean(team) || p < this->GetTeamPosition(GetEuropeanPlace(2)) : p < 6;
            break;
        default:
            met = decided ? team == this->champion : p == 0;
            break;
        }
        if (met)
            return true;
    }
    return false;
}

// A softer test than IsObjectiveMet: only the club's own code is looked at, but with wider limits.
template <class Base> bool CFirstLevelLeague<Base>::IsObjectiveAcceptable(uint16_t team)
{
    if (!this->TakesPart(team))
        return false;
    const int p = this->GetTeamPosition(team);
    const bool decided = AreAllPlacesDecided();
    switch (this->ObjectiveCode(team)) {
    case 0:
        return decided ? team == this->champion || IsEuropean(team) ||
                             p < this->GetTeamPosition(GetEuropeanPlace(3))
                       : p < 3;
    case 1:
        return decided ? IsEuropean(team) || p < 8 : p < 9;
    case 2:
        // Only the two bottom clubs fail here; the club in the third relegation place is still
        // accepted.
        return decided ? p < 13 || !IsRelegated(team, 2) : p <= 15;
    case 3:
        // Nothing is held against such a club until the places are final.
        return decided ? !IsRelegated(team, 3) : true;
    default:
        return false;
    }
}

// ReadSection must follow this order field by field. The list lengths come from the league's data
// and are not stored, so changing a number of places changes the layout.
template <class Base> bool CFirstLevelLeague<Base>::WriteSection(CMvWriteBinaryFile* file)
{
    CSectionWriter out(file, this->Data().sectionTag);
    if (out.Ok())
        out.Nested(CRoundRobinLeague::WriteSection(file));
    for (int i = 0; i < m_first.valdoriaCupPlaces; ++i)
        out.U16(valdoriaCup[i]);
    out.U16(holder);
    for (uint16_t team : interClub)
        out.U16(team);
    for (int i = 0; i < EuropeanListEntries(); ++i)
        out.U16(european[i]);
    for (uint16_t team : relegated)
        out.U16(team);
    for (int i = 0; i < m_first.leagueCupPlaces; ++i)
        out.U16(leagueCup[i]);
    out.Date(this->seasonEnd);
    out.U8(seasonDecided ? 1 : 0);
    out.U16(uint16_t(decidedCount));
    this->WriteDeciders(out);
    return out.Finish();
}

template <class Base> bool CFirstLevelLeague<Base>::ReadSection(CMvReadBinaryFile* file)
{
    // The base block sizes the season for its own team count, so nothing
    // needs allocating first (after a swap-out the count is 0).
    CSectionReader in(file, this->Data().sectionTag);
    if (in.Ok())
        in.Nested(CRoundRobinLeague::ReadSection(file));
    for (int i = 0; i < m_first.valdoriaCupPlaces; ++i)
        in.U16(valdoriaCup[i]);
    in.U16(holder);
    for (uint16_t& team : interClub)
        in.U16(team);
    for (int i = 0; i < EuropeanListEntries(); ++i)
        in.U16(european[i]);
    for (uint16_t& team : relegated)
        in.U16(team);
    for (int i = 0; i < m_first.leagueCupPlaces; ++i)
        in.U16(leagueCup[i]);
    in.Date(this->seasonEnd);
    // Read into locals, so a failed read leaves the members as they are. Any stored flag but 1
    // loads as 0.
    uint8_t decided = 0;
    uint16_t count = 0;
    if (in.U8(decided))
        seasonDecided = decided == 1 ? 1 : 0;
    if (in.U16(count))
        decidedCount = count;
    this->ReadDeciders(in);
    return in.Finish();
}


// --- the end of the season ---------------------------------------------------------

template <class Base> bool CFirstLevelLeague<Base>::PlayDay(const CGameDate* date, bool prepareOnly)
{
    // The matches come first, so that the steps below see a last matchday played in this same
    // call.
    bool any = Base::PlayDay(date, prepareOnly);
    if (!date)
        return any;
    // The step stands on the left of || on purpose: with `any` first, a day with matches would
    // skip it.
    any = TitleStep(*date, prepareOnly) || any;
    // Needs the champion and runner-up from the title step, and must come before the two steps
    // that wait for these places.
    ValdoriaCupDirectPlaces();
    any = EuropeanPlacesStep() || any;
    any = RelegationStep(*date, prepareOnly) || any;
    if (m_first.leagueCupPlaces > 0)
        any = LeagueCupStep(*date, prepareOnly) || any;
    return any;
}

template <class Base> bool CFirstLevelLeague<Base>::TitleStep(const CGameDate& date, bool firstPass)
{
    CFinalTable t;
    // Once both are known the step ends here, so the competition screen below is shown once a
    // season.
    if (!this->SeasonEndTable(this->champion && this->runnerUp, t))
        return false;
    // The places after the first two follow the table and do not wait for a title decider.
    for (int i = 2; i < m_first.valdoriaCupPlaces; ++i)
        valdoriaCup[i] = t.At(i);
    const bool played = this->DecideTitle(t, date, firstPass, kTitleDecider, kDeciderGround);
    if (this->champion && this->runnerUp) {
        // This flag is what lets EuropeanPlacesStep start.
        seasonDecided = 1;
        decidedCount = m_first.decidedCount;
        ShowCompetitionHome(this->GetId(), this->champion);
    }
    return played;
}

template <class Base> void CFirstLevelLeague<Base>::ValdoriaCupDirectPlaces()
{
    if ((valdoriaCup[0] && valdoriaCup[1]) || !this->champion || !this->runnerUp)
        return;
    valdoriaCup[0] = this->champion;
    valdoriaCup[1] = this->runnerUp;
}

template <class Base> bool CFirstLevelLeague<Base>::EuropeanPlacesStep()
{
    if (!seasonDecided || !this->champion || !this->runnerUp || !valdoriaCup[0] || !valdoriaCup[1])
        return false;
    // Only the entries this league uses can keep the step open.
    bool open = false;
    for (int i = 0; i < 4; ++i)
        open = open || (i < EuropeanListEntries() && european[i] == 0);
    auto* valdoria = dynamic_cast<CValdoriaCup*>(RegisteredCompetition(kValdoriaCupId));
    CNationalCup* cup = FinishedCup(m_first.nationalCup);
    // Both cups must be over, because their winners can take a place that would otherwise go by
    // the table.
    if (!open || !cup || !valdoria || valdoria->GetStage() != kValdoriaCupFinished)
        return false;
    CFinalTable t;
    if (!this->BuildFinalTable(t))
        return false;
    DistributeEuropeanPlaces(t, valdoria->GetChampion(), cup->GetChampion(), cup->GetRunnerUp());
    return true;
}

template <class Base>
void CFirstLevelLeague<Base>::DistributeEuropeanPlaces(const CFinalTable& t, uint16_t cupHolder, uint16_t cupWinner,
                                                       uint16_t cupRunnerUp)
{
    const int n = m_first.valdoriaCupPlaces;
    for (int i = 0; i < n; ++i)
        valdoriaCup[i] = t.At(i);
    const CTeam* holderTeam = cupHolder ? gTeamTable.FindById(cupHolder) : nullptr;
    // The cup holder gets a place of its own only if it is from this country and the table has not
    // already given it one.
    if (holderTeam && holderTeam->country == m_first.country &&
        std::find(valdoriaCup, valdoriaCup + n, cupHolder) == valdoriaCup + n)
        holder = cupHolder;
    const uint16_t h = holder;
    // s1 and s2 step over the holder. With n = 3 and the holder at index 4, u1 is index 3 and u2
    // index 5; with the holder at index 3, they are 4 and 5. The test of h matters because At
    // answers 0 past the end, which would equal an absent holder.
    const int s1 = t.At(n) == h && h ? 1 : 0;
    const uint16_t u1 = t.At(n + s1);
    const int s2 = s1 + (t.At(n + 1 + s1) == h && h ? 1 : 0);
    const uint16_t u2 = t.At(n + 1 + s2);
    const auto placed = [&](uint16_t club) {
        // Club 0 counts as placed, so a missing cup finalist is passed over.
        return club == 0 || club == h || club == u1 || club == u2 ||
               std::find(valdoriaCup, valdoriaCup + n, club) != valdoriaCup + n;
    };
    uint16_t u3 = 0;
    // k is the table index where the Inter-club places start. It is moved further on only when the
    // third European place also comes from the table.
    int k = n + 2;
    if (!placed(cupWinner)) {
        u3 = cupWinner;
    } else if (!placed(cupRunnerUp)) {
        u3 = cupRunnerUp;
    } else {
        u3 = t.At(n + 2 + s2);
        k = n + 3 + s2;
    }
    european[0] = u1;
    european[1] = u2;
    european[2] = u3;
    // Continuing with n = 3 and the holder at index 4, let the cup winner be at index 9. Then k is
    // 5, which is u2, so a is 1 and interClub[0] is index 6. Index 7 is free and becomes
    // interClub[1].
    const auto trophy = [&](uint16_t club) { return IsOneOf(club, {h, u1, u2, u3}); };
    const int a = trophy(t.At(k)) ? 1 : 0;
    interClub[0] = t.At(k + a);
    const int b = trophy(t.At(k + a + 1)) ? 1 : 0;
    interClub[1] = t.At(k + a + b + 1);
    // Places 2 and 3 are never handed on: the next two clubs of the table
    // that hold no place.
    int filled = 2;
    // In the same example the search starts at index 8, which takes place 2; index 9 already has
    // its European place, so index 10 takes place 3.
    for (int i = k + a + b + 2; i < int(t.order.size()) && filled < 4; ++i) {
        const uint16_t club = t.At(i);
        if (!trophy(club) && !IsOneOf(club, {interClub[0], interClub[1]}))
            interClub[filled++] = club;
    }
}

template <class Base> bool CFirstLevelLeague<Base>::RelegationStep(const CGameDate& date, bool firstPass)
{
    CFinalTable t;
    if (!this->SeasonEndTable(relegated[0] && relegated[1] && relegated[2], t))
        return false;
    // Uses another slot than the title, so both deciders can be pending at the same time.
    return this->DecideRelegation(t, date, firstPass, kRelegationDecider, kDeciderGround, relegated, 3);
}

template <class Base> bool CFirstLevelLeague<Base>::LeagueCupStep(const CGameDate& date, bool firstPass)
{
    const int places = m_first.leagueCupPlaces;
    // The direct places are filled only after the title is settled, which is why this step does
    // not ask for the last matchday itself.
    if (!valdoriaCup[0] || !valdoriaCup[1] || std::count(leagueCup, leagueCup + places, 0) == 0)
        return false;
    CFinalTable t;
    if (!this->BuildFinalTable(t))
        return false;
    // Without a national cup there is nothing to wait for, and the places simply follow the table.
    if (!gRegistry || !gRegistry->Exists(m_first.nationalCup)) {
        for (int i = 0; i < places; ++i)
            leagueCup[i] = t.At(i);
        return false;
    }
    CNationalCup* cup = FinishedCup(m_first.nationalCup);
    if (!cup)
        return false;
    const uint16_t c = cup->GetChampion(), r = cup->GetRunnerUp();
    leagueCup[0] = valdoriaCup[0];
    leagueCup[1] = valdoriaCup[1];
    // Looks at the list as it stands, so clubs added during the loop below are also skipped.
    const auto inSix = [&](uint16_t club) { return std::find(leagueCup, leagueCup + places, club) != leagueCup + places; };
    // Counted afresh in each call, because places filled on an earlier day stay while the last one
    // waits for its decider.
    int filled = int(std::count_if(leagueCup + 2, leagueCup + places, [](uint16_t club) { return club != 0; }));
    bool played = false;
    const int n = int(t.order.size());
    for (int i = 0; filled < places - 2 && i < n; ++i) {
        uint16_t club = t.At(i);
        if (inSix(club))
            continue;
        // With six places, two are direct, three go by the table, and the last goes to the cup
        // winner, else the cup runner-up, else the next club of the table.
        if (filled == places - 3) {
            if (!inSix(c)) {
                club = c;
            } else if (!inSix(r)) {
                club = r;
            } else if (this->deciders[kLeagueCupDecider].match) {
                // The last place waits for its deciding match.
                uint16_t winner = 0, loser = 0;
                club = 0;
                if (this->PlayDecider(kLeagueCupDecider, date, firstPass, winner, loser)) {
                    played = true;
                    // In the first pass the match is only readied, so there is no club yet and the
                    // place stays empty.
                    club = firstPass ? 0 : winner;
                }
                if (!club)
                    break;
            } else if (i + 1 < n && t.Points(i) == t.Points(i + 1) && t.GoalDifference(i) == t.GoalDifference(i + 1) &&
                       t.GoalsFor(i) == t.GoalsFor(i + 1)) {
                // The clubs are level on points, goal difference and goals. The match is set for
                // tomorrow, and the empty place brings this step back then.
                this->SetUpDecider(kLeagueCupDecider, t.At(i), t.At(i + 1), date, kDeciderGround, true);
                break;
            }
        }
        for (int p = 2; p < places; ++p)
            if (leagueCup[p] == 0) {
                leagueCup[p] = club;
                ++filled;
                break;
            }
    }
    return played;
}

// --- the change of season ---------------------------------------------------------------

template <class Base> bool CFirstLevelLeague<Base>::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    if (!token)
        return false;
    // Emptied first, so that a failed collect leaves a token the apply phase refuses.
    if (collect) {
        *token = nullptr;
        auto* partner = dynamic_cast<CSecondLevelLeague<Base>*>(RegisteredCompetition(m_first.partnerLeague));
        // Checked before anything is allocated or entered, so a refusal has no side effects.
        if (!partner || !RegisteredCompetition(kValdoriaCupId) || !RegisteredCompetition(kValdoriaTrophyId))
            return false;
        auto* record = CheckAllocation(new (std::nothrow) CSeasonChangeRecord);
        this->GetTeamsAtMatchday(&record->teams, this->MatchdayCount() - 1);
        for (int i = 0; i < 3; ++i) {
            // Both lists are copied now, so the apply phase needs neither the partner league nor
            // the members it clears itself.
            record->relegated[i] = relegated[i];
            record->promoted[i] = partner->promoted[i];
        }
        // A place never decided enters nobody.
        const auto enter = [](EEuropeanEntry entry, uint16_t club) {
            if (club)
                EnterForEurope(entry, club);
        };
        enter(EEuropeanEntry::kCupChampions, valdoriaCup[0]);
        enter(EEuropeanEntry::kCupChampions, valdoriaCup[1]);
        for (int i = 2; i < m_first.valdoriaCupPlaces; ++i)
            enter(EEuropeanEntry::kCupQualifiers, valdoriaCup[i]);
        for (int i = 0; i < 3; ++i)
            enter(EEuropeanEntry::kTrophy, GetEuropeanPlace(i));
        if (RegisteredCompetition(kInterClubId)) {
            enter(EEuropeanEntry::kInterClubSecondRound, interClub[0]);
            enter(EEuropeanEntry::kInterClubThirdRound, interClub[1]);
        }
        holder = 0;
        *token = record;
        // The token now holds the only pointer to the record, and the apply phase deletes it.
        return true;
    }
    auto* record = static_cast<CSeasonChangeRecord*>(*token);
    if (!record)
        return false;
    // The relegated clubs leave their places; the others close up and the
    // promoted clubs take the last three places.
    CLista<uint16_t>& order = record->teams;
    const int count = order.count;
    EmptyPlacesOf(order, record->relegated);
    // Six places A, x, B, y, C, z with x, y and z relegated become A, 0, B, 0, C, 0 and close up
    // to A, B, C, 0, 0, 0.
    for (int i = 0; i < count - 3;) {
        if (order.items[i] != 0) {
            ++i;
            // The index stays, because the entry that moves in may be empty too.
            continue;
        }
        bool more = false;
        for (int j = i + 1; j < count; ++j)
            more = more || order.items[j] != 0;
        // With nothing but empty places left, shifting would never fill this one and the loop
        // would not end.
        if (!more)
            break;
        std::move(order.items + i + 1, order.items + count, order.items + i);
        order.items[count - 1] = 0;
    }
    // The relegated clubs go back in as placeholders, and each is then replaced by the promoted
    // club of the same index. Where no club was promoted for it, the relegated club stays in the
    // league.
    for (int k = 0; k < 3 && count >= 3; ++k)
        order.items[count - 3 + k] = record->relegated[k];
    for (int k = 0; k < 3; ++k)
        if (record->relegated[k] && record->promoted[k])
            std::replace(order.items, order.items + count, record->relegated[k], record->promoted[k]);

    this->teamsSet = 0;
    // Clearing the first place is enough: ValdoriaCupDirectPlaces refills both as soon as either
    // is empty and the title is known.
    valdoriaCup[0] = 0;
    this->champion = this->runnerUp = 0;
    // These must be empty again, or the steps of the next season would take their work as done.
    for (uint16_t& team : european)
        team = 0;
    for (uint16_t& team : relegated)
        team = 0;
    for (uint16_t& team : leagueCup)
        team = 0;
    seasonDecided = 0;
    decidedCount = 0;
    this->FreeDeciders(this->kMaxDeciders);
    const bool seeded = this->SeedNextSeason(*record);
    // Only after seeding, which still reads the club list in the record. The token is then
    // emptied, so a second apply is refused.
    delete record;
    *token = nullptr;
    return seeded;
}

template class CFirstLevelLeague<CFrenchLeagueBase>;
template class CFirstLevelLeague<CGermanLeagueBase>;

CDivision1::CDivision1() : CFirstLevelLeague(kDivision1Id, kDivision1Data) {}

// Writes the stored list only; an index outside 0 to 3 is ignored.
void CDivision1::SetEuropeanPlace(int i, uint16_t team)
{
    if (i >= 0 && i < 4)
        european[i] = team;
}

CBundesliga1::CBundesliga1() : CFirstLevelLeague(kBundesliga1Id, kBundesliga1Data) {}
