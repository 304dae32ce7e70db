#pragma once
#include <cstdint>

#include "manager/competitions/engine/IdByteTable.h"
#include "manager/database/GameDate.h"
#include "pxlkit/core/Lista.h"

// A value held within [low, high]; low wins when the range is empty.
inline int ClampInt(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

class CMatchRecord;
class CPlayer;
class CMvWriteBinaryFile;
class CMvReadBinaryFile;
class CPxlWindow;
class CCompetitionScreen;
class CLeagueTablesScreen;
class CTableLegendWindow;

// Static descriptor of a competition class; the registry matches it against
// patterns of the same layout, 65535 meaning "any".
struct CCompetitionTypeRecord {
    uint16_t flags;
    uint16_t scope;
    uint16_t country;
    uint8_t isLeague;
    uint8_t isCup;
    uint8_t level;
};

// One entry of the hard-coded first-season fixture lists of the leagues.
struct CFixtureEntry {
    uint16_t home;
    uint16_t away;
    CGameDate date;

    CFixtureEntry(uint16_t homeTeam, uint16_t awayTeam, const CGameDate& when)
        : home(homeTeam), away(awayTeam), date(when) {}
};

struct CCompetitionColours {
    uint32_t rgb[14];
};

// The 121 operations every competition answers, in their fixed order. The
// class below declares them in exactly this order; the table documents it
// and lets tests hold the declaration to it.
struct CCompetitionSlot {
    const char* name;
    bool pure;
};

inline constexpr int kCompetitionSlotCount = 121;

inline constexpr CCompetitionSlot kCompetitionSlots[kCompetitionSlotCount] = {
    {"ExchangeParticipants", true},   {"~CCompetition", false},          {"GetTypeRecord", false},
    {"GetName", false},               {"GetNameText", false},            {"GetShortName", false},
    {"GetShortNameText", false},      {"GetGroupName", false},           {"GetRoundName", false},
    {"SwapOut", false},               {"ReservedA", false},              {"WriteSection", false},
    {"ReservedB", false},             {"ReadSection", false},            {"SetFileNumber", true},
    {"FindTeamMatch", true},          {"PlaysOnDate", true},             {"GetTeamCount", true},
    {"GetMemberTeamCount", false},    {"GetTeam", true},                 {"TakesPart", true},
    {"GetGroupCount", true},          {"GetMemberGroupCount", false},    {"GetGroupTeamCount", true},
    {"GetGroupRowCount", false},      {"GetGroupTeam", true},            {"IsTeamInGroup", true},
    {"ShowsMiniBadge", false},        {"FindTeamGroup", false},          {"GetTeamPlayerOfMonth", false},
    {"GetBestElevenPlayer", false},   {"ComputeBestEleven", false},      {"IsMatchDate", true},
    {"GetRoundDateCount", false},     {"GetRoundDate", false},           {"GetNonEuSigningLimit", false},
    {"GetNonEuSigningMessage", false}, {"GetNonEuPlayingLimit", false},  {"GetNonEuPlayingMessage", false},
    {"HasFixedSquadNumbers", false},  {"GetClubLevel", false},           {"GetBandText", true},
    {"GetPositionBand", false},       {"GetTeamPosition", false},        {"GetTeamPositionAt", false},
    {"IsForeignNationality", true},   {"IsForeignTeam", false},          {"IsForeignPlayer", false},
    {"IsForeignPlayerId", false},     {"Start", false},                  {"SwapIn", true},
    {"GetChampion", true},            {"GetRunnerUp", true},             {"OnIdle", false},
    {"IsBeforeStart", false},         {"IsAfterEnd", false},             {"GetFirstDate", true},
    {"GetLastDate", true},            {"PrepareDay", false},             {"PlayDay", true},
    {"PlayDayMatches", false},        {"IsObjectiveMet", false},         {"IsObjectiveAcceptable", false},
    {"GetTeamStatus", true},          {"GetStatusText", true},           {"RateResult", false},
    {"GetWeeklyRating", false},       {"GetRoundUnitName", false},       {"GetRoundUnitPluralName", false},
    {"GetArticle", false},            {"GetArticleAlt", false},          {"HasMatchdays", false},
    {"GetMatchdayCount", false},      {"GetGroupTeamPosition", false},   {"GetGroupTeamPositionAt", false},
    {"GetGroupTeamList", false},      {"GetGroupStandingsOrder", false}, {"GetGroupTeamPointsAt", false},
    {"GetMatchdayMatches", false},    {"GetMatchdayDate", false},        {"GetLastMatchdayBefore", false},
    {"IsMatchdayPlayed", false},      {"HasPlayedMatchday", false},      {"GetPlayed", true},
    {"GetWon", true},                 {"GetDrawn", true},                {"GetLost", true},
    {"GetGoalsFor", true},            {"GetGoalsAgainst", true},         {"GetRoundReached", false},
    {"GetMonthlyAwardTeam", false},   {"GetTeamPlayerOfSeason", false},  {"GetScorerAwardA", false},
    {"GetScorerAwardB", false},       {"GetManagerOfYearTeam", false},   {"GetParameterA", false},
    {"GetParameterB", false},         {"OnBooked", true},                {"OnSentOffSecondBooking", true},
    {"OnSentOffDirect", true},        {"OnCardsAfterMatch", true},       {"AppendStatus", false},
    {"OnEvent", false},               {"CreateScreen", false},           {"CreateTablesScreen", false},
    {"CreateLegendScreen", false},    {"HasLegend", false},              {"GetBadgeMediumPath", false},
    {"GetBadgeMiniPath", false},      {"GetPictureC", false},            {"GetPictureD", false},
    {"GetPictureE", false},           {"GetBadgeBigPath", false},        {"GetDrawBackgroundPath", false},
    {"GetCalendarPicturePath", false}, {"GetCalendarMiniPath", false},   {"GetCalendarBigPath", false},
    {"GetPictureK", false},           {"GetResultsPicturePath", false},  {"GetChampionBackgroundPath", false},
    {"GetColours", false},
};

inline constexpr uint32_t kBaseColours[14] = {
    0xC0C0C0, 0x505050, 0x505050, 0xC0C0C0, 0xC0C0C0, 0, 0x505050,
    0,        0x505050, 0,        0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0x505050,
};

// Every competition of a career. The registry owns the objects.
class CCompetition {
public:
    explicit CCompetition(const uint32_t& staticId);

    // Slot order: see kCompetitionSlots.
    /*   0 */ virtual bool ExchangeParticipants(uint32_t unused, bool collect, void** token) = 0;
    /*   1 */ virtual ~CCompetition();
    /*   2 */ virtual const CCompetitionTypeRecord* GetTypeRecord() const;
    /*   3 */ virtual char* GetName(char* buffer, uint32_t size) const;
    /*   4 */ virtual const char* GetNameText() const;
    /*   5 */ virtual char* GetShortName(char* buffer, uint32_t size) const;
    /*   6 */ virtual const char* GetShortNameText() const;
    /*   7 */ virtual char* GetGroupName(uint16_t group, char* buffer, uint32_t size) const;
    /*   8 */ virtual char* GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const;
    /*   9 */ virtual bool SwapOut();
    /*  10 */ virtual bool ReservedA(uint32_t unused);
    /*  11 */ virtual bool WriteSection(CMvWriteBinaryFile* file);
    /*  12 */ virtual bool ReservedB(uint32_t unused);
    /*  13 */ virtual bool ReadSection(CMvReadBinaryFile* file);
    /*  14 */ virtual uint16_t SetFileNumber(uint16_t number) = 0;
    /*  15 */ virtual bool FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team,
                                         char* roundName, uint32_t size) = 0;
    /*  16 */ virtual bool PlaysOnDate(const CGameDate* date, uint16_t team) = 0;
    /*  17 */ virtual int GetTeamCount() const = 0;
    /*  18 */ virtual int GetMemberTeamCount() const;
    /*  19 */ virtual uint16_t GetTeam(uint32_t index) const = 0;
    /*  20 */ virtual bool TakesPart(uint16_t team) const = 0;
    /*  21 */ virtual int GetGroupCount() const = 0;
    /*  22 */ virtual int GetMemberGroupCount() const;
    /*  23 */ virtual int GetGroupTeamCount(uint16_t group) const = 0;
    /*  24 */ virtual int GetGroupRowCount(uint16_t group) const;
    /*  25 */ virtual uint16_t GetGroupTeam(uint16_t group, uint32_t index) const = 0;
    /*  26 */ virtual bool IsTeamInGroup(uint16_t group, uint16_t team) const = 0;
    /*  27 */ virtual bool ShowsMiniBadge() const;
    /*  28 */ virtual int FindTeamGroup(uint16_t team) const;
    /*  29 */ virtual uint16_t GetTeamPlayerOfMonth(uint16_t group, uint16_t team, int month, int year);
    /*  30 */ virtual uint16_t GetBestElevenPlayer(uint32_t unused, uint32_t index) const;
    /*  31 */ virtual void ComputeBestEleven(uint16_t group);
    /*  32 */ virtual bool IsMatchDate(CGameDate date) const = 0;
    /*  33 */ virtual int GetRoundDateCount() const;
    /*  34 */ virtual CGameDate* GetRoundDate(int index);
    /*  35 */ virtual int GetNonEuSigningLimit() const;
    /*  36 */ virtual const char* GetNonEuSigningMessage() const;
    /*  37 */ virtual int GetNonEuPlayingLimit() const;
    /*  38 */ virtual const char* GetNonEuPlayingMessage() const;
    /*  39 */ virtual bool HasFixedSquadNumbers() const;
    /*  40 */ virtual int GetClubLevel(int quality) const;
    /*  41 */ virtual const char* GetBandText(int band) const = 0;
    /*  42 */ virtual int GetPositionBand(uint16_t team);
    /*  43 */ virtual int GetTeamPosition(uint16_t team);
    /*  44 */ virtual int GetTeamPositionAt(uint16_t team, int matchday);
    /*  45 */ virtual bool IsForeignNationality(uint16_t country) const = 0;
    /*  46 */ virtual bool IsForeignTeam(uint16_t team) const;
    /*  47 */ virtual bool IsForeignPlayer(const CPlayer* player) const;
    /*  48 */ virtual bool IsForeignPlayerId(uint16_t player) const;
    /*  49 */ virtual bool Start();
    /*  50 */ virtual bool SwapIn() = 0;
    /*  51 */ virtual uint16_t GetChampion() = 0;
    /*  52 */ virtual uint16_t GetRunnerUp() = 0;
    /*  53 */ virtual void OnIdle();
    /*  54 */ virtual bool IsBeforeStart(const CGameDate* date);
    /*  55 */ virtual bool IsAfterEnd(const CGameDate* date);
    /*  56 */ virtual CGameDate GetFirstDate() = 0;
    /*  57 */ virtual CGameDate GetLastDate() = 0;
    /*  58 */ virtual bool PrepareDay(const CGameDate* date);
    /*  59 */ virtual bool PlayDay(const CGameDate* date, bool prepareOnly) = 0;
    /*  60 */ virtual bool PlayDayMatches(const CGameDate* date);
    /*  61 */ virtual bool IsObjectiveMet(uint16_t team);
    /*  62 */ virtual bool IsObjectiveAcceptable(uint16_t team);
    /*  63 */ virtual int GetTeamStatus(uint16_t team) = 0;
    /*  64 */ virtual const char* GetStatusText(int status) const = 0;
    /*  65 */ virtual int RateResult(int ownLevel, int opponentLevel, uint16_t team);
    /*  66 */ virtual int GetWeeklyRating(uint16_t team, int clubLevel);
    /*  67 */ virtual const char* GetRoundUnitName(uint32_t unused) const;
    /*  68 */ virtual const char* GetRoundUnitPluralName(uint32_t unused) const;
    /*  69 */ virtual const char* GetArticle(uint32_t unused) const;
    /*  70 */ virtual const char* GetArticleAlt(uint32_t unused) const;
    /*  71 */ virtual bool HasMatchdays(uint16_t group);
    /*  72 */ virtual int GetMatchdayCount(uint16_t group);
    /*  73 */ virtual int GetGroupTeamPosition(uint16_t group, uint16_t team);
    /*  74 */ virtual int GetGroupTeamPositionAt(uint16_t group, uint16_t team, int matchday);
    /*  75 */ virtual void GetGroupTeamList(uint16_t group, CLista<uint16_t>& list);
    /*  76 */ virtual void GetGroupStandingsOrder(uint16_t group, CLista<uint16_t>& list, int matchday);
    /*  77 */ virtual int GetGroupTeamPointsAt(uint16_t group, uint16_t team, int matchday);
    /*  78 */ virtual void GetMatchdayMatches(uint16_t group, CLista<CMatchRecord*>& list, int matchday);
    /*  79 */ virtual CGameDate GetMatchdayDate(uint16_t group, int matchday);
    /*  80 */ virtual int GetLastMatchdayBefore(uint16_t group, const CGameDate* date);
    /*  81 */ virtual bool IsMatchdayPlayed(int group, int matchday);
    /*  82 */ virtual bool HasPlayedMatchday(int group);
    /*  83 */ virtual int GetPlayed(uint16_t team) = 0;
    /*  84 */ virtual int GetWon(uint16_t team) = 0;
    /*  85 */ virtual int GetDrawn(uint16_t team) = 0;
    /*  86 */ virtual int GetLost(uint16_t team) = 0;
    /*  87 */ virtual int GetGoalsFor(uint16_t team) = 0;
    /*  88 */ virtual int GetGoalsAgainst(uint16_t team) = 0;
    /*  89 */ virtual int GetRoundReached(uint16_t team);
    /*  90 */ virtual uint16_t GetMonthlyAwardTeam(uint16_t group, int month, int year);
    /*  91 */ virtual uint16_t GetTeamPlayerOfSeason(uint16_t group, uint16_t team);
    /*  92 */ virtual uint16_t GetScorerAwardA(uint16_t group, const CGameDate* date);
    /*  93 */ virtual uint16_t GetScorerAwardB(uint16_t group, const CGameDate* date);
    /*  94 */ virtual uint16_t GetManagerOfYearTeam(uint16_t group, uint32_t unused, int year);
    /*  95 */ virtual int GetParameterA() const;
    /*  96 */ virtual int GetParameterB() const;
    /*  97 */ virtual void OnBooked(CPlayer* player) = 0;
    /*  98 */ virtual void OnSentOffSecondBooking(CPlayer* player) = 0;
    /*  99 */ virtual void OnSentOffDirect(CPlayer* player) = 0;
    /* 100 */ virtual void OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals) = 0;
    /* 101 */ virtual void AppendStatus(char* text, uint32_t a, uint32_t b);
    /* 102 */ virtual void OnEvent(uint32_t value);
    /* 103 */ virtual CCompetitionScreen* CreateScreen(uint32_t value);
    /* 104 */ virtual CLeagueTablesScreen* CreateTablesScreen(uint32_t value);
    /* 105 */ virtual CTableLegendWindow* CreateLegendScreen(uint32_t value);
    /* 106 */ virtual bool HasLegend(uint32_t value) const;
    /* 107 */ virtual const char* GetBadgeMediumPath(uint32_t value) const;
    /* 108 */ virtual const char* GetBadgeMiniPath(uint32_t value) const;
    /* 109 */ virtual const char* GetPictureC(uint32_t value) const;
    /* 110 */ virtual const char* GetPictureD(uint32_t value) const;
    /* 111 */ virtual const char* GetPictureE(uint32_t value) const;
    /* 112 */ virtual const char* GetBadgeBigPath(uint32_t value) const;
    /* 113 */ virtual const char* GetDrawBackgroundPath(uint32_t value) const;
    /* 114 */ virtual const char* GetCalendarPicturePath(uint32_t value) const;
    /* 115 */ virtual const char* GetCalendarMiniPath(uint32_t value) const;
    /* 116 */ virtual const char* GetCalendarBigPath(uint32_t value) const;
    /* 117 */ virtual const char* GetPictureK(uint32_t value) const;
    /* 118 */ virtual const char* GetResultsPicturePath(uint32_t value) const;
    /* 119 */ virtual const char* GetChampionBackgroundPath(uint32_t value) const;
    /* 120 */ virtual CCompetitionColours* GetColours(CCompetitionColours* out) const;

    // Not one of the slots: false while the competition has nothing to save
    // (not yet drawn or arranged): its WriteSection then writes nothing and a
    // load makes it afresh. While true, WriteSection must write it.
    virtual bool HasSavedState() const;
    // Not one of the slots: after the season change has moved the season's
    // offset on (SeasonDate), the competition takes its fixed dates again and
    // rebuilds what it counts from them. Nothing for one without fixed dates.
    virtual void RedateSeason();
    // Not one of the slots: the records of the competition's final as it
    // keeps them: the final (the first match of a replayed one) or a
    // two-legged final's first leg, then its second leg. Null for none.
    virtual void GetFinalRecords(const CMatchRecord*& first, const CMatchRecord*& second) const;
    // Not one of the slots: the season's top scorer of the group (with his
    // goals) or, for `keeper`, its best goalkeeper (with the goals he let
    // in). 0 and a value of 0 for none, and in a competition without them.
    virtual uint16_t GetSeasonAwardPlayer(uint16_t group, bool keeper, int32_t& value);
    // Not one of the slots: the matches the club has played this season
    // after a league's last matchday (promotion play-offs, deciding matches)
    // or a cup's qualifier for a European place, which GetPlayed leaves out
    // so that the table and the history line keep the competition's own
    // count. 0 in a competition without them.
    virtual int GetSeasonEndPlayed(uint16_t team);
    // The first record of a list of records; null for an empty one.
    template <class List> static const CMatchRecord* FirstRecord(const List& list)
    {
        return list.count > 0 ? &list.items[0] : nullptr;
    }

    uint32_t GetId() const { return id; }

    CCompetition(const CCompetition&) = delete;
    CCompetition& operator=(const CCompetition&) = delete;

protected:
    // Copies text with its terminator when it fits; null otherwise.
    static char* CopyText(const char* text, char* buffer, uint32_t size);

public:
    CIdByteTable teamBytes;
    uint16_t bestEleven[11] = {};
    uint32_t id;
};

// Appends " TAG = value" to a status text.
void AppendStatusTag(char* text, const char* tag, int value);

// The Valdoria Cup's stage lives in its own class; that class installs this
// reader so that the manager-of-the-year rule can ask it.
using CupStageReader = int (*)(const CCompetition* cup);
void SetValdoriaCupStageReader(CupStageReader reader);

inline constexpr uint32_t kValdoriaCupId = 5002;
// The national leagues and the Spanish cup, by id.
inline constexpr uint32_t kPrimeraId = 1000, kSegundaId = 1001, kSegundaBId = 1002;
inline constexpr uint32_t kPremierLeagueId = 1003;
inline constexpr uint32_t kSerieAId = 1007, kSerieBId = 1008, kSerieC1Id = 1009;
inline constexpr uint32_t kDivision1Id = 1010, kDivision2Id = 1011;
inline constexpr uint32_t kBundesliga1Id = 1012, kBundesliga2Id = 1013;
inline constexpr uint32_t kCopaId = 3000;
inline constexpr int kValdoriaCupFinished = 8;
