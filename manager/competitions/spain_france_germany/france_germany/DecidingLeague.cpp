/*
 * Adds deciding matches to a national league, for clubs that finish level on points where a title
 * or a relegation place is at stake. BuildFinalTable gives the final order, DecideTitle and
 * DecideRelegation compare points in it, and SetUpDecider puts a match into a slot when they are
 * equal. PlayDecider then readies the match in the first pass of its day and plays it in the
 * second. The date, round name and match queries ask the base league first and then the dated
 * slots, so a decider shows up like a normal match. The slots are saved and loaded with the
 * league.
 */
#include "manager/competitions/spain_france_germany/france_germany/DecidingLeague.h"

#include <new>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/engine/StandingsTable.h"
#include "manager/competitions/england_italy/ItalianLeagueBase.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"

namespace {
constexpr const char kDeciderName[] = "Qualifier";
// Stands for any club in DatedDeciderOn.
constexpr uint16_t kAnyTeam = 0;
constexpr uint32_t kDecidingLeagueDeciderBits = 0x48;
} // namespace

// Defined here and not in the header, where CFairPlayStandings is only declared: the unique_ptr
// needs the full type to delete it.
CFinalTable::CFinalTable() = default;
CFinalTable::~CFinalTable() = default;

// A place outside the order reads as club 0, and a table without standings answers 0.
int CFinalTable::Points(int i) const { return standings ? standings->GetPoints(At(i)) : 0; }
int CFinalTable::GoalDifference(int i) const { return standings ? standings->GetGoalDifference(At(i)) : 0; }
int CFinalTable::GoalsFor(int i) const { return standings ? standings->GetGoalsFor(At(i)) : 0; }

// The data is kept by reference, so it must outlive the league. The catalogue entry may be null;
// the name getters then answer an empty text and the type record falls back to the base's.
template <class Base>
CDecidingLeague<Base>::CDecidingLeague(const uint32_t& staticId, const CDecidingLeagueData& data)
    : Base(staticId, data.swapPrefix), m_data(data), m_catalogue(FindCatalogueEntry(staticId))
{
}

template <class Base> CDecidingLeague<Base>::~CDecidingLeague() = default;

template <class Base> bool CDecidingLeague<Base>::ExchangeParticipants(uint32_t, bool, void**)
{
    // The season change of these leagues is not built yet.
    return false;
}

template <class Base> bool CDecidingLeague<Base>::LoadSeason()
{
    if (!this->LoadFixtures(m_data.fixtures))
        return false;
    // Only after the fixtures are accepted; a refusal leaves seasonEnd as it was.
    ApplySeasonDates();
    return true;
}

template <class Base> void CDecidingLeague<Base>::ApplySeasonDates()
{
    this->ApplyFixtureDates(m_data.fixtures);
    const CFixtureDate& end = m_data.fixtures.seasonEnd;
    seasonEnd = SeasonDate(end.day, end.month, end.year);
}

template <class Base> const CCompetitionTypeRecord* CDecidingLeague<Base>::GetTypeRecord() const
{
    return m_catalogue ? &m_catalogue->type : Base::GetTypeRecord();
}

template <class Base> char* CDecidingLeague<Base>::GetName(char* buffer, uint32_t size) const
{
    return this->CopyText(GetNameText(), buffer, size);
}

template <class Base> const char* CDecidingLeague<Base>::GetNameText() const
{
    return m_catalogue ? m_catalogue->longName : "";
}

template <class Base> char* CDecidingLeague<Base>::GetShortName(char* buffer, uint32_t size) const
{
    return this->CopyText(GetShortNameText(), buffer, size);
}

template <class Base> const char* CDecidingLeague<Base>::GetShortNameText() const
{
    return m_catalogue ? m_catalogue->shortName : "";
}

template <class Base>
const typename CDecidingLeague<Base>::Decider* CDecidingLeague<Base>::DatedDeciderOn(const CGameDate& date,
                                                                                     uint16_t team) const
{
    // Only the dated slots are searched. With 4 slots of which 3 are dated, slot 3 is saved but
    // never names or claims a day.
    for (int i = 0; i < m_data.datedDeciders && i < kMaxDeciders; ++i) {
        const Decider& d = deciders[i];
        // The match is tested first because an emptied slot keeps its old date.
        if (d.match && d.date == date &&
            (team == kAnyTeam || d.match->homeTeam == team || d.match->awayTeam == team))
            return &d;
    }
    return nullptr;
}

template <class Base>
char* CDecidingLeague<Base>::GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const
{
    if (char* name = Base::GetRoundName(group, date, buffer, size))
        return name;
    if (!date || !DatedDeciderOn(*date, kAnyTeam))
        return nullptr;
    return this->CopyText(kDeciderName, buffer, size);
}

template <class Base>
bool CDecidingLeague<Base>::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team,
                                          char* roundName, uint32_t size)
{
    // A match of the base league wins over a decider on the same day.
    if (Base::FindTeamMatch(match, date, team, roundName, size))
        return true;
    const Decider* d = date ? DatedDeciderOn(*date, team) : nullptr;
    if (!d)
        return false;
    const bool named = GetRoundName(0, date, roundName, size) != nullptr;
    // The slot keeps ownership: the pointer handed out is good only until the second pass of
    // PlayDecider, or FreeDeciders, deletes the record.
    if (match)
        *match = named ? d->match.get() : nullptr;
    return named;
}

template <class Base> bool CDecidingLeague<Base>::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    return Base::PlaysOnDate(date, team) || (date && DatedDeciderOn(*date, team));
}

// One more than the base's dates, for the season end that GetRoundDate passes along; the two must
// change together.
template <class Base> int CDecidingLeague<Base>::GetRoundDateCount() const { return Base::GetRoundDateCount() + 1; }

template <class Base> CGameDate* CDecidingLeague<Base>::GetRoundDate(int index)
{
    return this->RoundDateOrEnd(index, seasonEnd);
}

template <class Base> int CDecidingLeague<Base>::GetClubLevel(int quality) const
{
    return Base::ObjectiveBand(quality, m_data.firstObjectiveCode, m_data.objectiveBounds);
}

template <class Base> const char* CDecidingLeague<Base>::GetBandText(int band) const
{
    // Texts are indexed from the league's first code: with a first code of 4, band 5 reads text 1.
    // A band outside the list answers null.
    const int at = band - m_data.firstObjectiveCode;
    return at >= 0 && size_t(at) < m_data.objectiveTexts.size() ? m_data.objectiveTexts[size_t(at)] : nullptr;
}

template <class Base> CGameDate CDecidingLeague<Base>::GetFirstDate()
{
    CGameDate first = Base::GetFirstDate();
    // A slot counts only while it holds a match, since the date of an empty one is stale or was
    // never set.
    for (int i = 0; i < m_data.datedDeciders && i < kMaxDeciders; ++i)
        if (deciders[i].match && deciders[i].date < first)
            first = deciders[i].date;
    return first;
}

template <class Base> CGameDate CDecidingLeague<Base>::GetLastDate()
{
    CGameDate last = Base::GetLastDate();
    for (int i = 0; i < m_data.datedDeciders && i < kMaxDeciders; ++i)
        if (deciders[i].match && last < deciders[i].date)
            last = deciders[i].date;
    return last;
}

template <class Base> const char* CDecidingLeague<Base>::GetStatusText(int status) const
{
    return Base::PositionText(status, m_data.positionTexts);
}

template <class Base> uint32_t CDecidingLeague<Base>::ObjectiveCode(uint16_t team)
{
    const CTeam* record = gTeamTable.FindById(team);
    // 12 lies above the codes of the first three levels, so an unknown club matches no objective.
    return record ? record->clubLevel : 12;
}

template <class Base> bool CDecidingLeague<Base>::HasLegend(uint32_t) const { return true; }

template <class Base> void CDecidingLeague<Base>::FreeDeciders(int count)
{
    for (int i = 0; i < count && i < kMaxDeciders; ++i)
        deciders[i].match.reset();
}

template <class Base> bool CDecidingLeague<Base>::AllocateRounds(bool free)
{
    // The dated slots are emptied whichever way `free` is set.
    FreeDeciders(m_data.datedDeciders);
    // A failure frees everything through this same operation.
    return Base::AllocateRounds(free);
}

// No slot count is written: the reader takes it from the same league data, so changing `deciders`
// changes the layout of the section. The date is written for an empty slot too.
template <class Base> void CDecidingLeague<Base>::WriteDeciders(CSectionWriter& out) const
{
    for (int i = 0; i < m_data.deciders && i < kMaxDeciders; ++i) {
        const Decider& d = deciders[i];
        out.U8(d.match ? 1 : 0);
        if (d.match && out.Ok())
            out.Nested(d.match->Write(*out.File()));
        out.Date(d.date);
    }
}

template <class Base> void CDecidingLeague<Base>::ReadDeciders(CSectionReader& in)
{
    for (int i = 0; i < m_data.deciders && i < kMaxDeciders && in.Ok(); ++i) {
        Decider& d = deciders[i];
        uint8_t present = 0;
        if (!in.U8(present))
            return;
        // Drops the old record first, so a slot saved as empty ends up empty.
        d.match.reset();
        if (present != 0) {
            d.match.reset(CheckAllocation(new (std::nothrow) CMatchRecord()));
            if (!in.Nested(d.match->Read(*in.Reader()))) {
                // A record that was only partly read must not stay behind as a decider.
                d.match.reset();
                return;
            }
        }
        in.Date(d.date);
    }
}

template <class Base> bool CDecidingLeague<Base>::BuildFinalTable(CFinalTable& table) const
{
    const int n = this->teamCount;
    // The table needs the team count and both lists to agree, because the calls below take the
    // lists as bare pointers.
    if (n < 2 || this->teams.count != n || this->keys.count != n)
        return false;
    // Borrowed pointers to the league's own records; nothing here owns or copies a match.
    std::vector<CMatchRecord*> records;
    for (const auto& matchday : this->matches)
        for (const CMatchRecord& record : matchday)
            records.push_back(const_cast<CMatchRecord*>(&record));
    // Every matchday must be complete: 34 matchdays of 9 matches need 306 records. The upper limit
    // is there because the count is passed on as 16 bits.
    if (records.size() != size_t(this->matchdayCount) * this->perMatchday || records.size() > 0xFFFF)
        return false;
    table.standings.reset(CheckAllocation(new (std::nothrow) CFairPlayStandings(uint16_t(n), uint16_t(records.size()))));
    table.standings->Fill(this->teams.items, this->keys.items, records.data());
    // The order is the league's own; the table answers points and goals.
    table.order.assign(size_t(n), 0);
    // SortTable writes through a bare pointer, so the order must already have its full size. The
    // cast is needed because this method is const.
    const_cast<CDecidingLeague*>(this)->SortTable(table.order.data(), records.data(), uint16_t(records.size()), true);
    return true;
}

template <class Base>
uint16_t CDecidingLeague<Base>::DrawVenue(uint16_t home, uint16_t away, uint32_t seats) const
{
    // The clubs are drawn from the league registered under this id; without one, n is 0 and the
    // home side's ground is the answer.
    const CCompetition* league = gRegistry ? gRegistry->Find(this->GetId()) : nullptr;
    const int n = league ? league->GetTeamCount() : 0;
    for (int draw = 1; n > 0 && draw <= kVenueDraws; ++draw) {
        const uint16_t club = league->GetTeam(RandomBelow(uint32_t(n)));
        const CTeam* team = club ? gTeamTable.FindById(club) : nullptr;
        if (!team)
            break;
        // The last draw is taken unchecked so that the search ends even when no ground is large
        // enough. It may then be one side's own ground.
        if (draw == kVenueDraws || (team->GetStadiumCapacity() >= seats && club != home && club != away))
            return club;
    }
    return home;
}

// The match goes to seasonEnd while that is still ahead, otherwise to tomorrow. With a season end
// on the 30th, a call on the 20th gives the 30th and a call on the 30th gives the 31st; with
// nextDay, the 20th gives the 21st. It is never dated today, so PlayDecider refuses it in the call
// that set it up.
template <class Base>
void CDecidingLeague<Base>::SetUpDecider(int slot, uint16_t home, uint16_t away, const CGameDate& today,
                                         uint32_t ground, bool nextDay)
{
    Decider& d = deciders[slot];
    d.match.reset(CheckAllocation(new (std::nothrow) CMatchRecord()));
    d.match->homeTeam = home;
    d.match->awayTeam = away;
    d.match->venue = DrawVenue(home, away, ground);
    d.match->extraTimeAllowed = true;
    d.match->decidingMatch = true;
    d.date = today;
    if (nextDay || !(today < seasonEnd))
        d.date.NextDay();
    else
        d.date = seasonEnd;
}

template <class Base>
bool CDecidingLeague<Base>::PlayDecider(int slot, const CGameDate& today, bool firstPass, uint16_t& winner,
                                        uint16_t& loser)
{
    Decider& d = deciders[slot];
    if (!d.match || !(d.date == today))
        return false;
    // The first pass only readies the match: it returns true but leaves winner and loser
    // untouched, so callers must not read them yet.
    if (firstPass) {
        d.match->ComputeGate(100, -1, -1, 100);
        gMatchContext |= kDecidingLeagueDeciderBits;
        d.match->Play(true, true);
        return true;
    }
    d.match->Play(true, false);
    const bool homeWins = d.match->GetWinner() == 1;
    // Both clubs are copied out before the reset below deletes the record.
    winner = homeWins ? d.match->homeTeam : d.match->awayTeam;
    loser = homeWins ? d.match->awayTeam : d.match->homeTeam;
    d.match.reset();
    return true;
}

// Points of 70, 66, 60 settle both places at once. With 70, 70, 65 the first two play for the
// title. With 70, 66, 66 the champion is known and the second and third play for second place.
template <class Base>
bool CDecidingLeague<Base>::DecideTitle(const CFinalTable& t, const CGameDate& date, bool firstPass, int slot,
                                        uint32_t ground)
{
    bool played = false;
    uint16_t winner = 0, loser = 0;
    if (!this->champion) {
        // Points are compared only in the first pass and with an empty slot, so a match already
        // waiting is not replaced on the following days.
        if (firstPass && !deciders[slot].match) {
            if (t.Points(0) == t.Points(1)) {
                SetUpDecider(slot, t.At(0), t.At(1), date, ground);
            } else {
                this->champion = t.At(0);
                if (t.Points(1) != t.Points(2))
                    this->runnerUp = t.At(1);
            }
        }
        if (!this->champion && PlayDecider(slot, date, firstPass, winner, loser)) {
            played = true;
            if (!firstPass) {
                this->champion = winner;
                // The loser is runner-up at once, so second place is not contested again even if
                // the third club has the same points.
                this->runnerUp = loser;
            }
        }
    }
    // The same slot can serve here: a champion without a runner-up means that no title decider was
    // needed.
    if (this->champion && !this->runnerUp) {
        if (firstPass && !deciders[slot].match)
            SetUpDecider(slot, t.At(1), t.At(2), date, ground);
        if (PlayDecider(slot, date, firstPass, winner, loser)) {
            played = true;
            if (!firstPass)
                this->runnerUp = winner;
        }
    }
    return played;
}

// With 18 clubs and count 3, indexes 17 and 16 go down outright, and index 15 does too unless it
// is level on points with index 14. Then the two play and the loser goes down, which may be the
// club at index 14.
template <class Base>
bool CDecidingLeague<Base>::DecideRelegation(const CFinalTable& t, const CGameDate& date, bool firstPass, int slot,
                                             uint32_t ground, uint16_t* relegated, int count)
{
    const int n = int(t.order.size());
    // There must be a club above the relegation places to compare with.
    if (count < 1 || n <= count)
        return false;
    uint16_t last = 0, winner = 0, loser = 0;
    bool played = false;
    if (firstPass && !deciders[slot].match) {
        if (t.Points(n - count) == t.Points(n - count - 1))
            SetUpDecider(slot, t.At(n - count), t.At(n - count - 1), date, ground);
        else
            last = t.At(n - count);
    }
    if (PlayDecider(slot, date, firstPass, winner, loser)) {
        played = true;
        if (!firstPass)
            last = loser;
    }
    // Nothing is stored while a decider is pending, so a caller can take filled entries as the
    // sign that the step is finished.
    if (last) {
        for (int i = 0; i < count - 1; ++i)
            relegated[i] = t.At(n - 1 - i);
        relegated[count - 1] = last;
    }
    return played;
}

// The bodies live in this file, so a league on another base needs its own line here.
template class CDecidingLeague<CFrenchLeagueBase>;
template class CDecidingLeague<CGermanLeagueBase>;
template class CDecidingLeague<CItalianLeagueBase>;
