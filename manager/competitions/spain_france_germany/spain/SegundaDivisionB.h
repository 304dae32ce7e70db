#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "manager/competitions/engine/GroupCompetition.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/spain_france_germany/spain/SpanishLeague.h"

class CSegundaDivisionB;

// One group of the Segunda Division B: a Spanish league of its own on the
// common dates, answering as group `index` of the competition.
class CSegundaBGroup final : public CSpanishLeague {
public:
    CSegundaBGroup(const CSegundaDivisionB& owner, int index);

    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
    char* GetGroupName(uint16_t group, char* buffer, uint32_t size) const override;
    int GetClubLevel(int quality) const override;
    const char* GetBandText(int band) const override;
    int GetPositionBand(uint16_t team) override;
    bool IsAfterEnd(const CGameDate* date) override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    bool IsObjectiveMet(uint16_t team) override;
    bool IsObjectiveAcceptable(uint16_t team) override;
    const char* GetStatusText(int status) const override;
    bool HasLegend(uint32_t value) const override;

    // The group's fixtures from its first matchday's pairing.
    bool BuildFixtures();
    // The group's index in the competition, 0-3, and the competition.
    int Index() const { return m_index; }
    const CSegundaDivisionB& Owner() const { return m_owner; }

    uint16_t reservedWord = 0;

private:
    const CSegundaDivisionB& m_owner;
    int m_index;
};

// The Segunda Division B (1002): four groups of 20 clubs on common dates,
// then four play-off groups of the first four of every group, whose winners
// go up unless they are linked with a club that stays in the Segunda.
class CSegundaDivisionB final : public CGroupCompetition {
public:
    static constexpr int kGroups = 4;
    static constexpr int kTeamsPerGroup = 20;
    static constexpr int kPlayOffDays = 6;
    static constexpr int kPlayOffMatches = 2;
    static constexpr int kHeldIds = 10;

    CSegundaDivisionB();
    ~CSegundaDivisionB() override;

    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
    char* GetGroupName(uint16_t group, char* buffer, uint32_t size) const override;
    char* GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const override;
    bool SwapOut() override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool HasSavedState() const override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    uint16_t SetFileNumber(uint16_t number) override;
    bool FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                       uint32_t size) override;
    bool PlaysOnDate(const CGameDate* date, uint16_t team) override;
    int GetRoundDateCount() const override;
    CGameDate* GetRoundDate(int index) override;
    bool SwapIn() override;
    uint16_t GetChampion() override;
    uint16_t GetRunnerUp() override;
    CGameDate GetLastDate() override;
    // The play-off groups' matches.
    int GetSeasonEndPlayed(uint16_t team) override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    int GetPositionBand(uint16_t team) override;
    const char* GetRoundUnitName(uint32_t unused) const override;
    const char* GetRoundUnitPluralName(uint32_t unused) const override;
    void AppendStatus(char* text, uint32_t a, uint32_t b) override;
    // A group's tables: a group below 0 is the first, one past the last the
    // last.
    CLeagueTablesScreen* CreateTablesScreen(uint32_t group) override;
    // A group's menu, the group clamped the same way.
    CCompetitionScreen* CreateScreen(uint32_t group) override;

    CSegundaBGroup& Group(int g) const { return *static_cast<CSegundaBGroup*>(groups.items[g]); }
    // Installs the four groups' clubs and draws their keys; an odd or zero
    // count changes nothing.
    bool SetUpGroups(uint16_t teamsPerGroup, const uint16_t* const lists[kGroups]);
    bool TeamsAreSet() const;
    // Frees the season storage; unless freeOnly, sizes it again.
    bool AllocateRounds(bool freeOnly);
    // The league dates from the fixed table.
    void ApplySeasonDates();
    // The fixed dates again and, for new groups, their fixtures and the
    // play-off dates.
    void RedateSeason() override;
    // Each group's fixtures and the play-off dates; false without teams.
    bool BuildSeason();
    // Six dates on the Tuesdays and Saturdays after the last league date.
    void ComputePlayOffDates();
    // The play-off groups, their draw screen and their fixtures.
    void DrawPlayOffs();
    // The promoted clubs, once the Primera and the Segunda are settled.
    void DecidePromotion(const CGameDate& date);
    bool IsBarred(uint16_t club) const;

    bool ArePromotedKnown() const;
    bool IsPromoted(uint16_t team) const;
    CMatchRecord* PlayOffMatch(int group, int day, int match) const;

    uint16_t playoffGroups[kGroups][4] = {};
    CGameDate playoffDates[kPlayOffDays];
    uint16_t promoted[kGroups] = {};
    uint8_t playoffsDrawn = 0;
    uint32_t currentMatchday = CSpanishLeague::kNoMatchday;
    uint16_t heldClubIds[kHeldIds] = {};

private:
    int PlayOffDay(const CGameDate& date) const;
    // The days after the league: the draw, the play-off days, then the
    // promoted clubs.
    bool PlayPlayOffs(const CGameDate& date, bool prepareOnly);
    bool PlayPlayOffDay(int day, bool prepareOnly);

    uint16_t fileNumber = 0;
    std::unique_ptr<CMatchRecord[]> playoffMatches;
    CSwapFile m_swap{"LIG2B"};
};

// The 1999/2000 groups, in list order.
extern const uint16_t kSegundaBGroups[CSegundaDivisionB::kGroups][CSegundaDivisionB::kTeamsPerGroup];
