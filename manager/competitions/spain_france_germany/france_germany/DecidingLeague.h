#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "manager/competitions/spain_france_germany/france_germany/LeagueBase.h"

class CSectionWriter;
class CSectionReader;
struct CCompetitionCatalogueEntry;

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

private:
    const Decider* DatedDeciderOn(const CGameDate& date, uint16_t team) const;

    const CDecidingLeagueData& m_data;
    const CCompetitionCatalogueEntry* m_catalogue;
};

extern template class CDecidingLeague<CFrenchLeagueBase>;
extern template class CDecidingLeague<CGermanLeagueBase>;
