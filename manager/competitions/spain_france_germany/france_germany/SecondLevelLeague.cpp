/*
 * Settles the champion, the runner-up and the three promoted clubs of a second-level league, and
 * exchanges clubs with the league above. A day goes to the base league first, then to a title step
 * and a promotion step, which read the final table and use a decider where clubs are level on
 * points. A decider is set up on the preparing pass and gives its result on the playing pass. The
 * change of season also takes two calls: one collects both leagues' movements in a record, the
 * other applies it and clears the old results. Those results are kept in the league's section
 * along with the deciders.
 */
#include "manager/competitions/spain_france_germany/france_germany/SecondLevelLeague.h"

#include <algorithm>
#include <new>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/spain_france_germany/france_germany/FirstLevelLeague.h"
#include "manager/competitions/spain_france_germany/france_germany/FrenchGermanFixtures.h"

namespace {

constexpr int kSecondLevelBounds[] = {64, 60};
constexpr const char* kSecondLevelTexts[] = {"Promotion", "Mid Table", "Avoid Relegation"};

// Both share one swap-file name; their swap files are told apart by owner.
// Twenty position texts in both, also for the 18 clubs of Bundesliga 2.
const CSecondLevelData kDivision2Data = {
    {kDivision2Fixtures, "FRAN2", "FRANCE2", 4, kSecondLevelBounds, kSecondLevelTexts, 20, 2, 2}, 1010, true};
// A league keeps a reference to its record, not a copy, so both records must outlive the leagues.
const CSecondLevelData kBundesliga2Data = {
    {kBundesliga2Fixtures, "FRAN2", "BUNDES2", 4, kSecondLevelBounds, kSecondLevelTexts, 20, 2, 2}, 1012, false};


constexpr uint32_t kPromotionCode = 4;
constexpr uint32_t kMidTableCode = 5;
constexpr uint32_t kStayUpCode = 6;
// Deciders here want a ground of this size.
constexpr uint32_t kSecondLevelLeagueDeciderGround = 25000;

} // namespace

template <class Base>
CSecondLevelLeague<Base>::CSecondLevelLeague(const uint32_t& staticId, const CSecondLevelData& data)
    : CDecidingLeague<Base>(staticId, data.league), m_second(data)
{
    // The base depends on the template parameter, so its members are only found through this.
    this->InitFields(0);
    this->FreeDeciders(this->kMaxDeciders);
    this->LoadSeason();
}

template <class Base> bool CSecondLevelLeague<Base>::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (m_second.marksMatchdayCounter)
        this->matchdayCounter = 0;
    bool played = Base::PlayDay(date, prepareOnly);
    if (m_second.marksMatchdayCounter)
        this->matchdayCounter = -1;
    // Without a date there is no decider to look for, but the counter has already been put back.
    if (!date)
        return played;
    // The step stands left of the or so that it runs even when the league itself has played; the
    // other way round it would be skipped.
    played = TitleDeciderStep(*date, prepareOnly) || played;
    played = PromotionDeciderStep(*date, prepareOnly) || played;
    return played;
}

template <class Base> bool CSecondLevelLeague<Base>::TitleDeciderStep(const CGameDate& date, bool firstPass)
{
    CFinalTable t;
    // The step ends here when SeasonEndTable gives no table; it is told whether both places are
    // already filled.
    if (!this->SeasonEndTable(this->champion && this->runnerUp, t))
        return false;
    // Only the preparing pass sets up a decider, and an existing one is not set up twice.
    if (firstPass && !this->deciders[kTitleDecider].match) {
        // Only points count here. With 68 each the top two play a decider; with 68 and 67 the
        // table settles both places at once.
        if (t.Points(0) == t.Points(1)) {
            this->SetUpDecider(kTitleDecider, t.At(0), t.At(1), date, kSecondLevelLeagueDeciderGround);
        } else {
            this->champion = t.At(0);
            this->runnerUp = t.At(1);
        }
    }
    uint16_t winner = 0, loser = 0;
    // False means no decider was handled on this date, even if the places were just filled from
    // the table.
    if (!this->PlayDecider(kTitleDecider, date, firstPass, winner, loser))
        return false;
    // Winner and loser mean something only after the playing pass.
    if (!firstPass) {
        this->champion = winner;
        this->runnerUp = loser;
    }
    return true;
}

template <class Base> bool CSecondLevelLeague<Base>::PromotionDeciderStep(const CGameDate& date, bool firstPass)
{
    CFinalTable t;
    if (!this->SeasonEndTable(promoted[0] && promoted[1] && promoted[2], t))
        return false;
    uint16_t third = 0, winner = 0, loser = 0;
    if (firstPass && !this->deciders[kPromotionDecider].match) {
        // The first two go up in any case, so only a tie on points between third and fourth needs
        // a match.
        if (t.Points(2) == t.Points(3))
            this->SetUpDecider(kPromotionDecider, t.At(2), t.At(3), date, kSecondLevelLeagueDeciderGround);
        else
            third = t.At(2);
    }
    const bool played = this->PlayDecider(kPromotionDecider, date, firstPass, winner, loser);
    if (played && !firstPass)
        third = winner;
    // The third club stays 0 until it is known, and the three places are filled together, so
    // promoted is not left half filled.
    if (third) {
        promoted[0] = t.At(0);
        promoted[1] = t.At(1);
        promoted[2] = third;
    }
    return played;
}

// Called twice. With collect set it creates the record and hands it over in the token; the second
// call applies that record, frees it and clears the token.
template <class Base> bool CSecondLevelLeague<Base>::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    if (!token)
        return false;
    if (collect) {
        *token = nullptr;
        // The league above must be of the same country's base; otherwise, or without a registry,
        // the token stays null and nothing is exchanged.
        auto* first = dynamic_cast<CFirstLevelLeague<Base>*>(gRegistry ? gRegistry->Find(m_second.firstLevel)
                                                                       : nullptr);
        if (!first)
            return false;
        auto* record = CheckAllocation(new (std::nothrow) CSeasonChangeRecord);
        this->GetTeamsAtMatchday(&record->teams, this->MatchdayCount() - 1);
        // The names are copied now because the second call clears promoted before it seeds the new
        // season.
        for (int i = 0; i < 3; ++i) {
            record->relegated[i] = first->relegated[i];
            record->promoted[i] = promoted[i];
        }
        *token = record;
        return true;
    }
    auto* record = static_cast<CSeasonChangeRecord*>(*token);
    if (!record)
        return false;
    // The promoted clubs leave their places, which gather at the front for
    // the clubs coming down, the third relegated first.
    CLista<uint16_t>& order = record->teams;
    const int count = order.count;
    EmptyPlacesOf(order, record->promoted);
    // Each empty place from the fourth on is moved to the front and the clubs before it shift back
    // by one. If the fourth club won the decider, places 0, 1 and 3 are empty; the third club
    // moves to place 3 and places 0 to 2 are free.
    for (int i = 3; i < count; ++i)
        if (order.items[i] == 0) {
            // The ranges overlap and move to the right, so the copy has to run from the back.
            std::move_backward(order.items, order.items + i, order.items + i + 1);
            order.items[0] = 0;
        }
    for (int k = 0; k < 3 && k < count; ++k)
        order.items[k] = record->promoted[k];
    // The first promoted club's place goes to relegated[2] and the third's to relegated[0]. Where
    // either entry is 0, the promoted club's place is left as it is.
    for (int k = 0; k < 3; ++k)
        if (record->promoted[k] && record->relegated[2 - k])
            std::replace(order.items, order.items + count, record->promoted[k], record->relegated[2 - k]);

    this->teamsSet = 0;
    this->champion = this->runnerUp = 0;
    for (uint16_t& team : promoted)
        team = 0;
    this->deciders[kPromotionDecider].match.reset();
    // Seeding still reads the record, so it is freed only afterwards, whatever the answer.
    const bool seeded = this->SeedNextSeason(*record);
    delete record;
    *token = nullptr;
    return seeded;
}

template <class Base> bool CSecondLevelLeague<Base>::AreAllPlacesDecided()
{
    return this->champion && this->runnerUp && promoted[0] && promoted[1] && promoted[2];
}

template <class Base> bool CSecondLevelLeague<Base>::IsPromoted(uint16_t team) const
{
    for (uint16_t p : promoted)
        if (team != 0 && p == team)
            return true;
    return false;
}

template <class Base> bool CSecondLevelLeague<Base>::IsObjectiveMet(uint16_t team)
{
    if (!this->TakesPart(team))
        return false;
    const int p = this->GetTeamPosition(team);
    const bool decided = AreAllPlacesDecided();
    switch (this->ObjectiveCode(team)) {
    case kPromotionCode:
        // Once all is decided the promoted list counts and not the position, since a decider can
        // send up the fourth club.
        return decided ? IsPromoted(team) : p < 3;
    case kMidTableCode:
        // The limit tightens by one place at the end: position 14 meets the objective while places
        // are open, but afterwards only if the club was promoted.
        return decided ? p < 14 || IsPromoted(team) : p < 15;
    case kStayUpCode:
        return true;
    default:
        return false;
    }
}

template <class Base> bool CSecondLevelLeague<Base>::IsObjectiveAcceptable(uint16_t team)
{
    if (!this->TakesPart(team))
        return false;
    const int p = this->GetTeamPosition(team);
    switch (this->ObjectiveCode(team)) {
    case kPromotionCode:
        // A wider limit than in IsObjectiveMet, and promotion is accepted whatever the position.
        return (AreAllPlacesDecided() && IsPromoted(team)) || p < 7;
    case kMidTableCode:
        return p < 18;
    case kStayUpCode:
        return true;
    default:
        return false;
    }
}

template <class Base> bool CSecondLevelLeague<Base>::WriteSection(CMvWriteBinaryFile* file)
{
    CSectionWriter out(file, this->Data().sectionTag);
    // The qualified call goes straight to the base version; a virtual call would come back here
    // without end.
    if (out.Ok())
        out.Nested(CRoundRobinLeague::WriteSection(file));
    for (uint16_t team : promoted)
        out.U16(team);
    out.Date(this->seasonEnd);
    this->WriteDeciders(out);
    return out.Finish();
}

template <class Base> bool CSecondLevelLeague<Base>::ReadSection(CMvReadBinaryFile* file)
{
    // The base block sizes the season for its own team count, so nothing
    // needs allocating first (after a swap-out the count is 0).
    CSectionReader in(file, this->Data().sectionTag);
    if (in.Ok())
        in.Nested(CRoundRobinLeague::ReadSection(file));
    // The fields follow in the order WriteSection wrote them: promoted clubs, season end,
    // deciders.
    for (uint16_t& team : promoted)
        in.U16(team);
    in.Date(this->seasonEnd);
    this->ReadDeciders(in);
    return in.Finish();
}

// The method bodies are only in this source and the header declares both instances extern, so a
// league on a further base needs its own line here.
template class CSecondLevelLeague<CFrenchLeagueBase>;
template class CSecondLevelLeague<CGermanLeagueBase>;

CDivision2::CDivision2() : CSecondLevelLeague(kDivision2Id, kDivision2Data) {}
CBundesliga2::CBundesliga2() : CSecondLevelLeague(kBundesliga2Id, kBundesliga2Data) {}
