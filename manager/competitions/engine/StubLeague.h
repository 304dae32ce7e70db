#pragma once
#include <cstdint>

#include "manager/competitions/engine/CompetitionBase.h"
#include "pxlkit/core/Lista.h"

struct CCompetitionCatalogueEntry;

// A league that plays no match, standing in for a full Spanish, Italian,
// French or German league when full leagues are off. It keeps the full
// league's identifier, names and type record; at a change of season a first
// division turns its list into a table from the clubs' quality, exchanges four
// clubs with its second division and hands its leaders to the European cups.
class CStubLeague : public CCompetition {
public:
    explicit CStubLeague(const uint32_t& staticId);
    ~CStubLeague() override;

    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
    char* GetGroupName(uint16_t group, char* buffer, uint32_t size) const override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    uint16_t SetFileNumber(uint16_t number) override;
    bool FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                       uint32_t size) override;
    bool PlaysOnDate(const CGameDate* date, uint16_t team) override;
    int GetTeamCount() const override;
    uint16_t GetTeam(uint32_t index) const override;
    bool TakesPart(uint16_t team) const override;
    int GetGroupCount() const override;
    int GetGroupTeamCount(uint16_t group) const override;
    uint16_t GetGroupTeam(uint16_t group, uint32_t index) const override;
    bool IsTeamInGroup(uint16_t group, uint16_t team) const override;
    bool IsMatchDate(CGameDate date) const override;
    const char* GetBandText(int band) const override;
    bool IsForeignNationality(uint16_t country) const override;
    bool Start() override;
    bool SwapIn() override;
    uint16_t GetChampion() override;
    uint16_t GetRunnerUp() override;
    bool IsAfterEnd(const CGameDate* date) override;
    CGameDate GetFirstDate() override;
    CGameDate GetLastDate() override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    int GetTeamStatus(uint16_t team) override;
    const char* GetStatusText(int status) const override;
    int GetPlayed(uint16_t team) override;
    int GetWon(uint16_t team) override;
    int GetDrawn(uint16_t team) override;
    int GetLost(uint16_t team) override;
    int GetGoalsFor(uint16_t team) override;
    int GetGoalsAgainst(uint16_t team) override;
    void OnBooked(CPlayer* player) override;
    void OnSentOffSecondBooking(CPlayer* player) override;
    void OnSentOffDirect(CPlayer* player) override;
    void OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals) override;

    // The two filling operations that follow the base's 121: the first-season
    // clubs are appended when fill is set.
    /* 121 */ virtual bool FillTeamsA(bool fill);
    /* 122 */ virtual bool FillTeamsB(bool fill);

    CLista<uint16_t> teams;
    CLista<uint16_t> spareB; // always empty; part of the section
    CLista<uint16_t> spareC; // likewise

protected:
    const CCompetitionCatalogueEntry* Catalogue() const { return m_catalogue; }
    bool AppendFirstSeason(uint32_t league, CLista<uint16_t>& list) const;

private:
    void SeasonChange();

    const CCompetitionCatalogueEntry* m_catalogue;
};

// The simplified form of a league of several groups: Segunda Division B (four
// groups) and Serie C1 (two).
class CStubGroupLeague : public CStubLeague {
public:
    CStubGroupLeague(const uint32_t& staticId, int groups);
    ~CStubGroupLeague() override;

    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    char* GetGroupName(uint16_t group, char* buffer, uint32_t size) const override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    int GetTeamCount() const override;
    uint16_t GetTeam(uint32_t index) const override;
    int GetGroupCount() const override;
    uint16_t GetGroupTeam(uint16_t group, uint32_t index) const override;
    bool FillTeamsA(bool fill) override;
    bool FillTeamsB(bool fill) override;

    static constexpr int kMaxGroups = 4;
    int groupCount;
    CLista<uint16_t> groupTeams[kMaxGroups];
    CLista<uint16_t> groupSpareB[kMaxGroups];
    CLista<uint16_t> groupSpareC[kMaxGroups];

private:
    const char* SectionTag() const;
};

// The simplified league of an identifier (1000-1002, 1007-1013); null for any
// other identifier.
CCompetition* CreateStubLeague(const uint32_t& staticId);
