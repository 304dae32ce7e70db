#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "manager/competitions/spain_france_germany/france_germany/LeagueBase.h"

class CSectionWriter;
class CSectionReader;
class CFairPlayStandings;
struct CCompetitionCatalogueEntry;

// What a French or German league's season change carries from its collect
// phase to its apply phase: its clubs in table order, the first level's three
// relegated clubs and the second level's three promoted clubs.
struct CSeasonChangeRecord {
    CLista<uint16_t> teams;
    uint16_t relegated[3] = {};
    uint16_t promoted[3] = {};
};

// Empties every place of the list that holds one of the three clubs.
inline void EmptyPlacesOf(CLista<uint16_t>& list, const uint16_t (&clubs)[3])
{
    for (int i = 0; i < list.count; ++i)
        for (uint16_t club : clubs)
            if (club != 0 && list.items[i] == club)
                list.items[i] = 0;
}

// A season's order after every match, with the table that gave it.
struct CFinalTable {
    CFinalTable();
    ~CFinalTable();
    uint16_t At(int i) const { return i >= 0 && size_t(i) < order.size() ? order[size_t(i)] : 0; }
    int Points(int i) const;
    int GoalDifference(int i) const;
    int GoalsFor(int i) const;

    std::unique_ptr<CFairPlayStandings> standings;
    std::vector<uint16_t> order;
};

// What a league of this family declares beside its fixtures.
struct CDecidingLeagueData {
    const CLeagueFixtureList& fixtures;
    const char* swapPrefix;
    const char* sectionTag;
    int firstObjectiveCode;
    std::span<const int> objectiveBounds;          // the least quality of each code but the last
    std::span<const char* const> objectiveTexts;   // from the first code on
    int positionTexts;                             // "POS 1" up to "POS <n>"
    int deciders;                                  // deciding-match slots
    int datedDeciders;                             // the first slots, which name and date a day
};

// A national league of the engine with its fixed first season and its
// deciding matches ("Qualifier"): a match the league owns beside its
// matchdays, played when clubs finish level on points at a boundary. Names
// and type record are the catalogue's.
template <class Base> class CDecidingLeague : public Base {
public:
    static constexpr int kMaxDeciders = 4;

    CDecidingLeague(const uint32_t& staticId, const CDecidingLeagueData& data);
    ~CDecidingLeague() override;

    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
    char* GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const override;
    bool FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                       uint32_t size) override;
    bool PlaysOnDate(const CGameDate* date, uint16_t team) override;
    int GetRoundDateCount() const override;
    CGameDate* GetRoundDate(int index) override;
    int GetClubLevel(int quality) const override;
    const char* GetBandText(int band) const override;
    CGameDate GetFirstDate() override;
    CGameDate GetLastDate() override;
    const char* GetStatusText(int status) const override;
    bool HasLegend(uint32_t value) const override;
    bool AllocateRounds(bool free) override;

    // Dates every match and the season end from the fixed first season; the
    // records and their results stay.
    void ApplySeasonDates();
    void RedateSeason() override { ApplySeasonDates(); }

    struct Decider {
        std::unique_ptr<CMatchRecord> match;
        CGameDate date;
    };
    Decider deciders[kMaxDeciders];
    // The preferred date of a deciding match, and the last date of the league.
    CGameDate seasonEnd;

protected:
    const CDecidingLeagueData& Data() const { return m_data; }
    // The club's season objective code, 12 for a club that is not known.
    static uint32_t ObjectiveCode(uint16_t team);
    // Loads the fixed first season; false when the teams were refused.
    bool LoadSeason();
    void FreeDeciders(int count);
    // Each slot: a present byte, the record when present, then its date.
    void WriteDeciders(CSectionWriter& out) const;
    void ReadDeciders(CSectionReader& in);

    // The order after every match of the season; false while the league's
    // lists do not hold its clubs.
    bool BuildFinalTable(CFinalTable& table) const;
    // The final table for a step of the season's end: false once the step
    // has decided, or while the last matchday is still to be played.
    bool SeasonEndTable(bool decided, CFinalTable& table) const
    {
        return !decided && this->IsLastMatchdayPlayed() && BuildFinalTable(table);
    }
    // A ground of the league with room for `seats`, neither side's, drawn at
    // random: the 10000th draw is taken whatever it is, and a draw that
    // finds no club ends the search at the home side's ground.
    uint16_t DrawVenue(uint16_t home, uint16_t away, uint32_t seats) const;
    // A deciding match in the slot at a ground of the league with room for
    // `ground`, dated by the league's rule (or the day after today).
    void SetUpDecider(int slot, uint16_t home, uint16_t away, const CGameDate& today, uint32_t ground,
                      bool nextDay = false);
    // The slot's decider when it is dated today: readied in the first pass;
    // played in the second, which answers its winner and loser and deletes it.
    bool PlayDecider(int slot, const CGameDate& today, bool firstPass, uint16_t& winner, uint16_t& loser);
    using Base::SeedNextSeason;
    bool SeedNextSeason(const CSeasonChangeRecord& record) { return Base::SeedNextSeason(record.teams); }
    // The title at a season's end from the final table: champion and
    // runner-up, or a deciding match in the slot (at a ground of `ground`
    // seats) between clubs level on points at first or at second place.
    // True when the slot's match was readied or played today.
    bool DecideTitle(const CFinalTable& t, const CGameDate& date, bool firstPass, int slot, uint32_t ground);
    // The last `count` clubs go down; the last of them is decided by a
    // deciding match in the slot when it is level on points with the club
    // above. relegated[] is filled, last club first, once all are known.
    bool DecideRelegation(const CFinalTable& t, const CGameDate& date, bool firstPass, int slot, uint32_t ground,
                          uint16_t* relegated, int count);

private:
    const Decider* DatedDeciderOn(const CGameDate& date, uint16_t team) const;

    const CDecidingLeagueData& m_data;
    const CCompetitionCatalogueEntry* m_catalogue;
};

extern template class CDecidingLeague<CFrenchLeagueBase>;
extern template class CDecidingLeague<CGermanLeagueBase>;
