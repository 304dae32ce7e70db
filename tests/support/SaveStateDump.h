/*
 * Turns the database tables into one long text and finds where two such texts part. Database reads
 * the global tables and passes them to Tables and Countries, which walk them in storage order and
 * call one function per kind of record. Each of those writes through a Dump, which starts a line
 * for a record and appends " name=value" pairs to it. Since order is kept, two states with the
 * same records in another order give different dumps. A caller takes one dump before and one after
 * an operation and hands both to FirstDifference.
 */
#pragma once
// A text dump of every field of the database's career state: the stadium,
// coach, player and team tables, the player statistics store and the country
// table's club lists and name picks. Two states are equal when their dumps
// are; a difference names the record and field. Pointers show as the id they
// name; floats show exactly (%a). The club layer of a team (human club,
// stadium works, correspondence) shows only as present or not.
//
//   EXPECT_EQ(save_dump::FirstDifference(save_dump::Database(), before), "");
#include <cstdio>
#include <string>

#include "manager/database/Coach.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerMatchSummary.h"
#include "manager/database/PlayerStatsStore.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"

namespace save_dump {

// A new field of these records must be dumped (and saved) before these pass.
static_assert(sizeof(CStadium) == 280 && sizeof(CCoach) == 16 && sizeof(CPlayer) == 320 && sizeof(CTeam) == 584 &&
              sizeof(CTactic) == 1876 && sizeof(CPlayerMatchSummary) == 32 && sizeof(CPlayerStatLine) == 58 &&
              sizeof(CContract) == 40 && sizeof(CContractTerms) == 40 && sizeof(CClubOffer) == 20 &&
              sizeof(CTransferOffer) == 56 && sizeof(CPlayerStatsEntry) == 104);

// Gathers the text. Line opens a record and the short methods append a named value to the line
// that is open, so a value written before any Line lands at the start of the text.
class Dump {
public:
    std::string text;

    // Returns the dump itself, so a caller can append a value in the same statement, also one for
    // which no method exists.
    Dump& Name(const char* name)
    {
        text += ' ';
        text += name;
        text += '=';
        return *this;
    }
    // The line break goes before a new line and not after it, so a dump neither starts nor ends
    // with one; whoever joins two dumps must add it.
    void Line(const char* what)
    {
        if (!text.empty())
            text += '\n';
        text += what;
    }
    // Everything unsigned widens to 64 bits here, flags and bytes too, so a byte shows as a number
    // and not as a character.
    void U(const char* name, uint64_t v) { Name(name).text += std::to_string(v); }
    // For signed fields: -1 shows as -1, where U would print a huge number.
    void I(const char* name, int64_t v) { Name(name).text += std::to_string(v); }
    // A float widens to double without loss, so even a difference in its last bit shows. With %a,
    // 0.5 prints as 0x1p-1.
    void F(const char* name, double v)
    {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%a", v);
        Name(name).text += buffer;
    }
    // A null pointer shows as a bare null and an empty string as a pair of quotes, so the two are
    // told apart.
    void S(const char* name, const char* s)
    {
        std::string& out = Name(name).text;
        if (!s) {
            out += "null";
            return;
        }
        out += '"';
        out += s;
        out += '"';
    }
    void D(const char* name, const CGameDate& d)
    {
        Name(name).text += std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
    }
    // The length comes from the array's type, so a field that grows is dumped in full without a
    // change here.
    template <class T, size_t N> void A(const char* name, const T (&a)[N])
    {
        Name(name);
        for (size_t i = 0; i < N; ++i) {
            if (i)
                text += ',';
            text += std::to_string(a[i]);
        }
    }
    // The items keep their order, separated by commas; an empty list leaves nothing after the
    // equals sign.
    void Ids(const char* name, const CLista<uint32_t>& list)
    {
        Name(name);
        for (int i = 0; i < list.count; ++i) {
            if (i)
                text += ',';
            text += std::to_string(list.items[i]);
        }
    }
    // Only the id is written, since the player's own fields appear once, in the player table's
    // part.
    void Player(const char* name, const CPlayer* p) { Name(name).text += p ? std::to_string(p->id) : "-"; }
    void Players(const char* name, const CLista<CPlayer*>& list)
    {
        Name(name);
        for (int i = 0; i < list.count; ++i) {
            if (i)
                text += ',';
            // A null entry keeps its place as a dash, so 7,-,9 differs from 7,9.
            text += list.items[i] ? std::to_string(list.items[i]->id) : std::string("-");
        }
    }
};

// Serves both the contract in force and the one inside a pending offer, told apart by the prefix.
// It leaves its line open, so the caller can add more fields to it.
inline void Contract(Dump& d, const char* prefix, const CContract& c)
{
    d.Line(prefix);
    d.U("team", c.teamId), d.U("zero", c.zero), d.F("fee", c.clubFee), d.F("wage", c.yearlyWage);
    d.F("goal", c.goalBonus), d.F("cup", c.cupBonus), d.F("league", c.leagueBonus), d.F("europe", c.europeanBonus);
    d.F("objective", c.objectiveBonus), d.U("years", c.years), d.U("left", c.yearsLeft);
    d.U("renewal", c.matchesToRenewal), d.U("counted", c.matchesCounted), d.U("clauses", c.clauseFlags);
}

// The slot's id is written beside the player's own, so a slot that disagrees with its player shows
// up.
inline void Player(Dump& d, uint32_t slotId, const CPlayer& p)
{
    d.Line("player");
    d.U("slot", slotId), d.U("id", p.id), d.U("record", p.recordId), d.U("home", p.homeTeamId);
    d.S("first", p.firstName), d.S("second", p.secondName), d.U("team", p.teamId), d.A("recordBytes", p.recordBytes);
    d.U("group", p.positionGroup), d.A("positions", p.positions), d.U("position", p.currentPosition);
    d.U("lineup", p.lineupSlot), d.U("nationality", p.nationality), d.U("secondSlot", p.secondSlot);
    d.U("injuries", p.injuryCounter), d.U("leagueCountry", p.leagueCountry), d.U("contractFlags", p.contractFlags);
    d.U("byteB", p.byteB), d.A("season", p.seasonStats.counters);
    Contract(d, " contract", p.contract);
    // Without an offer no line is written, so gaining or losing one changes the number of lines.
    if (const CTransferOffer* o = p.pendingOffer) {
        Contract(d, " pending", o->contract);
        // These land on the " pending" line that Contract has just opened, after the contract's
        // fields.
        d.F("fee", o->fee), d.U("exA", o->exchangeA), d.U("exB", o->exchangeB);
        d.U("atOnce", o->completesAtOnce), d.U("youth", o->youth);
    }
    // These entries are contract terms, with a status and a round that the contract in force does
    // not have.
    for (int i = 0; i < p.clubOffers.count; ++i) {
        const CContractTerms& t = p.clubOffers.items[i];
        d.Line(" terms");
        d.U("team", t.teamId), d.F("fee", t.clubFee), d.F("wage", t.yearlyWage), d.F("goal", t.goalBonus);
        d.F("cup", t.cupBonus), d.F("league", t.leagueBonus), d.F("europe", t.europeanBonus);
        d.F("objective", t.objectiveBonus), d.U("years", t.years), d.U("renewal", t.matchesToRenewal);
        d.U("clauses", t.clauseFlags), d.U("status", t.status), d.U("round", t.round);
    }
    // These entries carry a fee and two exchange ids but no wages or bonuses, hence a line kind of
    // their own.
    for (int i = 0; i < p.playerOffers.count; ++i) {
        const CClubOffer& o = p.playerOffers.items[i];
        d.Line(" offer");
        d.U("team", o.teamId), d.F("fee", o.fee), d.U("exA", o.exchangeA), d.U("exB", o.exchangeB);
        d.U("status", o.status), d.U("round", o.round);
    }
    // A fresh line keeps the remaining fields off the last offer, whose presence varies from
    // player to player. It also shortens what FirstDifference has to show.
    d.Line(" state");
    d.U("approachTeam", p.approachTeam), d.U("approachValue", p.approachValue);
    d.U("approachFlags", p.approachFlags), d.U("byteA", p.byteA), d.U("countdown", p.transferCountdown);
    d.U("training", p.trainingFlag), d.U("injWeeks", p.injury.weeksLeft), d.U("injTotal", p.injury.weeksTotal);
    d.U("injType", p.injury.type), d.U("injTreatment", p.injury.treatment), d.A("attributes", p.attributes);
    d.U("fitness", p.fitness), d.U("byteC", p.byteC), d.A("ceilings", p.ceilings);
    d.U("fitnessLastWeek", p.fitnessLastWeek), d.U("formA", p.formA), d.U("formB", p.formB);
    d.U("happinessBase", p.happinessBase), d.U("happiness", p.happiness), d.U("insurance", p.insuranceGroup);
    d.U("status", p.status), d.U("statusCount", p.statusCount);
    // Each card entry becomes one value with its parts joined by colons: competition 12 with
    // values 1 and 0 gives card=12:1:0. The name repeats for every entry, and no entries leave no
    // trace.
    for (int i = 0; i < p.cards.count; ++i)
        d.Name("card").text += std::to_string(p.cards.items[i].competitionId) + ":" +
                               std::to_string(p.cards.items[i].valueA) + ":" + std::to_string(p.cards.items[i].valueB);
    for (int i = 0; i < p.statuses.count; ++i)
        d.Name("compStatus").text += std::to_string(p.statuses.items[i].competitionId) + ":" +
                                     std::to_string(p.statuses.items[i].status) + ":" +
                                     std::to_string(p.statuses.items[i].count);
    // Five parts in a fixed order: competition, status, value, weeks, spare.
    for (int i = 0; i < p.weeklyBans.count; ++i) {
        const CWeeklyBanEntry& b = p.weeklyBans.items[i];
        d.Name("ban").text += std::to_string(b.competitionId) + ":" + std::to_string(b.status) + ":" +
                              std::to_string(b.value) + ":" + std::to_string(b.weeks) + ":" + std::to_string(b.spare);
    }
    // Without a call-up both values are missing from the line, which differs from a call-up whose
    // group is 0.
    if (p.callUp)
        d.D("callUp", p.callUp->date), d.U("callUpGroup", p.callUp->group);
    d.D("born", p.birthDate), d.U("shirt", p.shirtNumber), d.U("height", p.height), d.U("weight", p.weight);
    d.U("extra", p.extraByte), d.A("setPieces", p.setPieceSkills), d.U("market", p.marketFlags);
    d.U("secondNationality", p.secondNationality);
}

inline void Tactic(Dump& d, const CTactic& t)
{
    d.Line(" tactic");
    d.S("name", t.name), d.U("reserved", t.reserved), d.U("mark", t.slotMark), d.U("spare", t.spare);
    // All positions share the tactic's line under the same names, so a position is known only by
    // its turn in the row.
    for (const CTacticPosition& p : t.positions) {
        d.A("ax", p.attackX), d.A("ay", p.attackY), d.A("dx", p.defenceX), d.A("dy", p.defenceY);
        // Anchors are written as signed numbers, so a negative coordinate stays readable.
        d.I("aAnchorX", p.attackAnchor.x), d.I("aAnchorY", p.attackAnchor.y);
        d.I("dAnchorX", p.defenceAnchor.x), d.I("dAnchorY", p.defenceAnchor.y);
    }
}

// Players, coach and stadium appear as ids or a dash, while the team's tactics are written out in
// full below it.
inline void Team(Dump& d, const CTeam& t, bool clubLayer)
{
    d.Line("team");
    d.U("id", t.id), d.S("name", t.name), d.S("short", t.shortName);
    d.Name("stadium").text += t.stadium ? std::to_string(t.stadium->id) : "-";
    d.U("valueA", t.valueA), d.Players("squad", t.squad);
    d.Name("coach").text += t.coach ? std::to_string(t.coach->id) : "-";
    d.U("country", t.country), d.A("ratingValues", t.rating.values), d.A("ratingCounts", t.rating.counts);
    d.U("valueB", t.valueB), d.Players("youth", t.youthTeam), d.Ids("listC", t.listC), d.U("league", t.leagueId);
    d.Ids("listD", t.listD), d.U("valueE", t.valueE), d.U("previousLeague", t.previousLeagueId);
    d.U("level", t.clubLevel), d.U("tactic", t.currentTactic), d.U("valueU", t.valueU), d.Ids("listG", t.listG);
    d.U("inLeague", t.inLeague), d.U("flagH", t.flagH), d.U("flagI", t.flagI), d.A("recordBytes", t.recordBytes);
    d.U("leagueCountry", t.leagueCountry), d.U("byteJ", t.recordByteJ);
    // Only whether the pointers are set is written. With clubLayer false the names are left out
    // too, so both dumps in a comparison must be made with the same setting.
    if (clubLayer)
        d.U("works", t.stadiumWorks != nullptr), d.U("human", t.humanClub != nullptr);
    d.F("cashCopy", t.cashCopy), d.F("cash", t.cash), d.U("valueK", t.valueK);
    d.U("objectiveBonus", t.objectiveBonus), d.U("winBonus", t.winBonus);
    if (clubLayer)
        d.U("correspondence", t.correspondence != nullptr);
    d.Ids("listN", t.listN);
    d.U("defLine", t.defensiveMarkingLine), d.U("midLine", t.midfieldMarkingLine), d.U("valueQ", t.valueQ);
    d.U("minutes", t.matchMinutes);
    // The takers follow row by row under one repeated name. A missing taker still writes a dash,
    // so the place in the sequence tells the row and the position.
    for (const auto& row : t.setPieceTakers)
        for (const CPlayer* p : row)
            d.Player("taker", p);
    d.U("rival", t.rivalId), d.U("partner", t.partnerTeamId), d.U("partnerFlag", t.partnerFlag);
    d.A("order", t.lineupOrder), d.A("marking", t.markingPairs), d.U("passing", t.passingStyle);
    // Each tactic opens its own line, so nothing more may be added to the team's line after this
    // loop.
    for (int i = 0; i < t.tactics.count; ++i)
        Tactic(d, t.tactics.items[i]);
}

// Writes one statistics line under the heading given by kind. Stats uses it for the three lists of
// an entry, so a field added here shows in all of them.
inline void Line(Dump& d, const char* kind, const CPlayerStatLine& l)
{
    d.Line(kind);
    d.U("season", l.season), d.U("team", l.team), d.U("league", l.league), d.U("minutes", l.minutes);
    d.U("actions", l.actions), d.U("matches", l.matches), d.U("subs", l.substituteMatches);
    d.U("statusMatches", l.statusMatches), d.U("injured", l.injuredMatches), d.U("mom", l.manOfMatch);
    d.U("morale", l.morale), d.U("position", l.leaguePosition), d.U("goals", l.goals), d.A("counters", l.counters);
    d.U("yellow", l.yellowCards), d.U("red", l.straightReds), d.U("off", l.sendingsOff);
    d.U("c15", l.counter15Matches), d.U("titles", l.titles), d.A("periods", l.goalsByPeriod);
    // The scores come in this order: home win, away win, home defeat, away defeat. A value of 3
    // and 0 gives score=3-0.
    for (const CScore* s : {&l.biggestHomeWin, &l.biggestAwayWin, &l.biggestHomeDefeat, &l.biggestAwayDefeat})
        d.Name("score").text += std::to_string(s->first) + "-" + std::to_string(s->second);
    d.U("for", l.teamGoalsFor), d.U("against", l.teamGoalsAgainst), d.U("home", l.goalsHome);
    d.U("away", l.goalsAway), d.U("againstHome", l.goalsAgainstHome), d.U("againstAway", l.goalsAgainstAway);
}

// Walks the entries by index, so the order in which the store holds its players is part of what is
// compared.
inline void Stats(Dump& d, const CPlayerStatsStore& store)
{
    d.Line("stats");
    // The capacity is written too, so two stores with the same entries but different room for them
    // count as different.
    d.I("capacity", store.GetCapacity()), d.U("count", store.GetCount());
    for (uint32_t i = 0; i < store.GetCount(); ++i) {
        const CPlayerStatsEntry& e = *store.GetEntry(i);
        d.Line("entry");
        // Of the two spare lists only the lengths are written, not what they hold.
        d.U("player", e.playerId), d.U("spareA", e.spareA.count), d.U("spareB", e.spareB.count);
        for (int k = 0; k < e.summaries.count; ++k) {
            const CPlayerMatchSummary& s = *e.summaries.items[k];
            d.Line(" summary");
            d.U("flags", s.flags), d.U("competition", s.competition), d.U("team", s.team);
            d.U("opponent", s.opponent), d.U("goals", s.goalCount);
            // Only the first goalCount minutes are written; what lies in the array beyond them
            // does not make two dumps differ.
            for (int g = 0; g < s.goalCount; ++g)
                d.U("minute", s.goalMinutes[g]);
            d.U("morale", s.morale), d.U("standing", s.leagueStanding), d.U("minutes", s.minutes);
            d.U("actions", s.actions), d.A("counters", s.counters), d.U("for", s.goalsFor);
            d.U("against", s.goalsAgainst);
        }
        // Total, league and other lines each keep their own heading, so a line that moves from one
        // list to another is noticed even when its numbers stay the same.
        for (int k = 0; k < e.totalLines.count; ++k)
            Line(d, " total", *e.totalLines.items[k]);
        for (int k = 0; k < e.leagueLines.count; ++k)
            Line(d, " league", *e.leagueLines.items[k]);
        for (int k = 0; k < e.otherLines.count; ++k)
            Line(d, " other", *e.otherLines.items[k]);
    }
}

// The given tables; without the club layer, what a human club attaches to
// teams and stadia is left out.
inline std::string Tables(const CStadiumTable& stadia, const CCoachTable& coaches, const CPlayerTable& players,
                          const CPlayerStatsStore& stats, const CTeamTable& teams, bool clubLayer = true)
{
    // One Dump runs through all the tables, so line numbers count from the first stadium to the
    // last team.
    Dump d;
    for (int i = 0; i < stadia.stadia.count; ++i) {
        const CStadium& s = stadia.stadia.items[i];
        d.Line("stadium");
        d.U("id", s.id), d.U("capacity", s.capacity), d.U("extra", s.extraCapacity), d.S("name", s.name);
        d.U("width", s.pitchWidth), d.U("length", s.pitchLength), d.U("byte", s.recordByte);
        d.I("latitude", s.latitude);
        // Follows the same switch as the team's club fields, so stadium works vanish along with
        // them.
        if (clubLayer)
            d.U("works", s.works != nullptr);
    }
    for (int i = 0; i < coaches.coaches.count; ++i) {
        d.Line("coach");
        d.U("id", coaches.coaches.items[i].id), d.S("name", coaches.coaches.items[i].name);
    }
    d.Line("players");
    d.U("nextId", players.nextId);
    // Players come bucket by bucket and in slot order within each. The same players placed in
    // other slots give another dump.
    for (int b = 0; b < CPlayerTable::kBuckets; ++b) {
        for (int i = 0; i < players.buckets[b].count; ++i) {
            const CPlayerSlot& slot = players.buckets[b].items[i];
            if (slot.player)
                Player(d, slot.id, *slot.player);
            else
                d.Line("empty slot"), d.U("id", slot.id);
        }
    }
    Stats(d, stats);
    d.Line("teams");
    d.U("count", teams.count), d.U("dayContinue", teams.dayContinue), d.U("saturday", teams.saturdayCursor);
    d.Ids("further", teams.further);
    // The cached match days stay on the line of the team table, three values to an entry, with
    // nothing written for an empty cache.
    for (int i = 0; i < teams.matchDays.count; ++i) {
        const CMatchDayCacheEntry& e = teams.matchDays.items[i];
        d.U("cacheCompetition", e.competitionId), d.I("cacheDay", e.matchDay), d.D("cacheDate", e.date);
    }
    // Reads count records from the start of the table, the same count written in the header line
    // above.
    for (uint32_t i = 0; i < teams.count; ++i)
        Team(d, teams.records[i], clubLayer);
    return d.text;
}

// The country table's club lists and its name sets' last picks.
inline std::string Countries(const CCountryTable& countries)
{
    Dump d;
    // Each code gets a line even when its list is empty, so an emptied list shows as a changed
    // line and not as a missing one.
    for (int code = 0; code < countries.teamLists.count; ++code) {
        d.Line("clubs");
        d.U("country", code), d.Ids("ids", countries.teamLists.items[code]);
    }
    for (int code = 0; code < countries.nameSets.count; ++code) {
        // Countries without a name set are skipped; the code on the line tells which country a set
        // belongs to.
        if (const CNameSet* set = countries.nameSets.items[code].set) {
            d.Line("names");
            d.U("country", code), d.I("first", set->lastFirstName), d.I("surname", set->lastSurname);
        }
    }
    return d.text;
}

// The career's database state as it is now, with the statistics store's
// readers of its working files.
inline std::string Database()
{
    // The line breaks between the parts are added here because neither part ends with one. The
    // closing line holds two yes-or-no states of the store as 1 or 0.
    return Tables(gStadiumTable, gCoachTable, gPlayerTable, gPlayerStatsStore, gTeamTable) + "\n" +
           Countries(gCountryTable) + "\nstatistics readers=" + std::to_string(gPlayerStatsStore.HasReaders()) +
           " summaryOpen=" + std::to_string(gPlayerStatsStore.IsSummaryFileOpen());
}

// "" for equal dumps, else the first line where they part (the dumps are too
// long for a test framework's own diff).
inline std::string FirstDifference(const std::string& a, const std::string& b)
{
    if (a == b)
        return "";
    size_t line = 1, start = 0, i = 0;
    for (; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
        if (a[i] == '\n')
            ++line, start = i + 1;
    // Cuts the line out of either text, up to the next break or the end. The matched part reaches
    // at least to start, so start never lies past the end of the shorter text and substr does not
    // throw.
    const auto lineOf = [start](const std::string& s) {
        const size_t end = s.find('\n', start);
        return s.substr(start, end == std::string::npos ? std::string::npos : end - start);
    };
    // Both versions are printed under the line number, the first argument's above the second's:
    // for the texts above, y=1 and then y=2.
    return "line " + std::to_string(line) + ":\n  " + lineOf(a) + "\n  " + lineOf(b);
}

} // namespace save_dump
