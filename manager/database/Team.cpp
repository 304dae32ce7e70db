/*
 * Keeps the clubs of a career: their records, squads, tactics, badges and set-piece takers, and
 * the table that loads them. CTeamTable::Load resets and reads one slot per archive entry, builds
 * the id index, then hands the countries their club lists. CTeam::Read turns stadium, coach and
 * player ids into pointers, so those tables must be loaded first and must outlive the pointers.
 * AssignLeague comes later, since it needs the competition registry and rates the squad.
 * WriteTeamRecord produces the layout that Read takes in, and the two must change together.
 */
#include "manager/database/Team.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "manager/club/Contract.h"
#include "manager/club/ListSnapshot.h"
#include "manager/club/MarketList.h"
#include "manager/club/TeamSteps.h"
#include "manager/club/TransferLog.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Archive.h"
#include "manager/database/Coach.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/IdSearch.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/RecordReader.h"
#include "manager/database/Stadium.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/Memory.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/Surface.h"
#include "platform/FileSystem.h"

CTeamTable gTeamTable;

namespace {

// The career's working folder, made afresh by every load of the table.
constexpr const char* kWorkFolder = "save\\actual";

// The team record's form of a tactic: eleven blocks of twenty u16 groups of four.
constexpr uint32_t kInlineTacticSize = kTacticSlots * kTacticZones * 4 * 2;

constexpr float kTierBudgets[9] = {1e10f, 7e9f, 4e9f, 2e9f, 1.5e9f, 8e8f, 5e8f, 3e8f, 2e8f};

// Set-piece rows rank by these skills (1-based skill numbers).
constexpr int kSetPieceRowSkill[kSetPieceKinds] = {1, 4, 5, 2, 3};

constexpr const char* kMiniBadgeFolder = "dbdat\\miniesc\\";
constexpr const char* kNanoBadgeFolder = "dbdat\\nanoesc\\";
constexpr const char* kTinyBadgeFolder = "dbdat\\ridiesc\\";

bool LoadBadgeFile(CPxlSurface& surface, const char* folder, uint32_t teamId)
{
    char fileId[16];
    char fileName[64];
    // Team 7's mini badge, for example, is dbdat\miniesc\eq980007.bmp.
    std::snprintf(fileName, sizeof fileName, "%s%s.bmp", folder, FormatTeamFileId(teamId, fileId));
    return surface.Create(fileName, 0, 0, 8);
}

// The team's badge, else team 0's, which is kept whether it loads or not.
CPxlSurface* LoadBadge(const char* folder, uint32_t teamId)
{
    CPxlSurface* surface = new (std::nothrow) CPxlSurface();
    if (!surface)
        throw CPxlException("", kPxlErrorOutOfMemory);
    // The result of the second load is ignored on purpose: the caller gets a surface even when
    // neither file loads.
    if (!LoadBadgeFile(*surface, folder, teamId))
        LoadBadgeFile(*surface, folder, 0);
    return surface;
}

CPxlSurface* CachedBadge(CPxlSurface*& cache, const char* folder, uint32_t teamId)
{
    // Only a null cache leads to a load, so a badge whose files are missing is not looked for on
    // disk at each call.
    if (!cache)
        cache = LoadBadge(folder, teamId);
    return cache;
}

// By his whole status: an injury or a call-up keeps him out too, though the
// competition's own status byte stays 0.
bool IsAvailable(const CPlayer* p)
{
    const uint8_t status = p->GetStatus();
    return status == StatusNone || status == StatusYellowCard;
}

bool IsStarter(const CPlayer* p)
{
    return p->lineupSlot < 12;
}

} // namespace

CTeam::CTeam()
{
    // Reset frees before it sets anything, so the owned pointers must already be null when this
    // body runs.
    Reset(0);
}

CTeam::CTeam(uint32_t teamId)
{
    Reset(teamId);
}

CTeam::~CTeam()
{
    FreeOwned();
}

void CTeam::FreeOwned()
{
    FreeBadges();
    FreeCorrespondence();
    FreeStadiumWorks();
    // The human club belongs to the club simulation, which frees it before
    // the table lets a team go.
    MemFreeFun(namesBuffer);
    // name and shortName point into namesBuffer, so the three go null together; none may be used
    // after the free.
    namesBuffer = name = shortName = nullptr;
    listN.RemoveAll();
    listG.RemoveAll();
    tactics.RemoveAll();
    listD.RemoveAll();
    listC.RemoveAll();
    youthTeam.RemoveAll();
    squad.RemoveAll();
}

void CTeam::Reset(uint32_t teamId)
{
    // Must come first: the lines below overwrite owned pointers, and what they still held would be
    // lost.
    FreeOwned();
    id = teamId;
    stadium = nullptr;
    valueA = 0;
    coach = nullptr;
    country = 0;
    rating.Reset();
    valueB = 0;
    leagueId = kNoLeague;
    valueE = 0;
    previousLeagueId = kNoLeague;
    clubLevel = 0;
    currentTactic = 0;
    valueU = 0;
    inLeague = flagH = flagI = 0;
    std::memset(recordBytes, 0, sizeof recordBytes);
    leagueCountry = 0;
    recordByteJ = 0;
    stadiumWorks = nullptr;
    humanClub = nullptr;
    cashCopy = 100000000.0f;
    cash = 100000000.0;
    valueK = 1500;
    objectiveBonus = winBonus = 0;
    correspondence = nullptr;
    defensiveMarkingLine = 113;
    midfieldMarkingLine = 283;
    valueQ = 0;
    matchMinutes = 0;
    std::memset(setPieceTakers, 0, sizeof setPieceTakers);
    rivalId = partnerTeamId = 0;
    partnerFlag = 0;
    // The order starts as slots 1 to 11, not 0 to 10.
    for (int i = 0; i < 11; ++i)
        lineupOrder[i] = static_cast<uint8_t>(i + 1);
    std::memset(markingPairs, 0, sizeof markingPairs);
    passingStyle = 0;
}

void CTeam::ReleaseAll()
{
    FreeOwned();
}

void CTeam::FreeBadges()
{
    // Setting each pointer to null after the delete makes the next getter load the badge again,
    // under the id the team has by then.
    for (CPxlSurface** badge : {&miniBadge, &nanoBadge, &tinyBadge}) {
        delete *badge;
        *badge = nullptr;
    }
}

CPxlSurface* CTeam::GetMiniBadge()
{
    return CachedBadge(miniBadge, kMiniBadgeFolder, id);
}

CPxlSurface* CTeam::GetNanoBadge()
{
    return CachedBadge(nanoBadge, kNanoBadgeFolder, id);
}

CPxlSurface* CTeam::GetTinyBadge()
{
    return CachedBadge(tinyBadge, kTinyBadgeFolder, id);
}

// Reads one record front to back; the cursor is shared, so a skipped field still has to be stepped
// over in its place. The reader stays bad after the first failure and later reads give 0, which
// lets the code run on and test Good() near the end. The id is not in the record and must be set
// by Reset before, as the older tactic choice and the players' team ids use it.
bool CTeam::Read(CMvReadBinaryFile& file)
{
    CRecordReader in(file);
    in.Skip(36);
    const uint16_t namesSize = in.U16();
    const uint16_t version = in.U16();
    in.Skip(1);
    const uint8_t kind = in.U8();

    // Both names share one buffer, back to back. With namesSize 20 and a first name of 9
    // characters, used becomes 10, shortName starts at offset 10 and has 10 bytes of room.
    MemFreeFun(namesBuffer);
    namesBuffer = static_cast<char*>(MemAllocFun(namesSize));
    name = namesBuffer;
    uint32_t used = in.Name(namesBuffer, namesSize);
    stadium = gStadiumTable.FindById(in.U16());
    country = in.U8();
    // Clubs of country 45 are grouped with league country 30, which GetQuality tests, while
    // country itself stays 45.
    leagueCountry = country == 45 ? 30 : country;
    shortName = namesBuffer + used;
    used += in.Name(shortName, namesSize - used);
    valueB = in.U16();

    // Only a record of kind 0 carries this block. For other kinds the cursor is already at the
    // tactic, and the money, rival and other fields keep their Reset values.
    if (kind == 0) {
        valueA = in.U32();
        in.SkipText();
        const uint32_t money1 = in.U32();
        const uint32_t money2 = in.U32();
        // In 64 bits: a u32 number of millions overflows 32-bit pesetas.
        const double money = static_cast<double>(std::max(money1, money2)) * 1000000.0;
        cash = money;
        cashCopy = static_cast<float>(money);
        in.SkipText();
        in.SkipText();
        rivalId = in.U16();
        // A national team cannot be a rival. Rivals with an unknown id are cleared later by
        // CTeamTable::Load, when the other teams are there to be searched.
        if (rivalId >= kFirstNationalTeamId)
            rivalId = 0;
        recordByteJ = in.U8();
        // A value outside 1 to 4 is replaced by a random one, so two loads of the same record can
        // differ here.
        if (country == 22 && (recordByteJ < 1 || recordByteJ > 4))
            recordByteJ = static_cast<uint8_t>(RandomBelow(4) + 1);
        in.Skip(81);
        // The length of this part depends on the version: a count byte with three bytes per entry
        // from 700, so a count of 5 skips 15, then a fixed 42 or 34 bytes, and nothing below 505.
        // A wrong length here would shift every field after it.
        if (version >= 700)
            in.Skip(in.U8() * 3u);
        else if (version >= 515)
            in.Skip(42);
        else if (version >= 505)
            in.Skip(34);
    }

    currentTactic = 0;
    // Slot 0 has to exist before either branch below fills it.
    ResizeTactics(1);
    if (version >= 700) {
        // ReadInline runs its own reader over the same file, so its failure is unknown to this one
        // until Fail passes it on.
        if (!in.Need(kInlineTacticSize) || !tactics.items[0].ReadInline(file))
            in.Fail();
    } else {
        in.Skip(176);
        // Older records get a preset picked by id: team 12 takes (12 + 1) % 10 = 3, the 4-4-2. The
        // answer is not checked; without the preset file the slot keeps its empty positions.
        LoadPresetTactic((id + 1) % 10, 0);
    }
    // Comes after both branches because loading a preset names the slot after its formation.
    tactics.items[0].SetName("NORMAL");

    for (uint8_t& b : recordBytes)
        b = in.U8();
    const uint8_t coachCount = in.U8();
    uint32_t coachId = 0;
    // The ids must be read one by one to move the cursor, but only the last one is kept as the
    // coach.
    for (uint8_t i = 0; i < coachCount; ++i)
        coachId = in.U32();
    coach = coachCount ? gCoachTable.FindById(coachId) : nullptr;

    const uint8_t squadCount = in.U8();
    // Sized for the full count first, so the loop can store by index. Entries of another kind or
    // with an unknown player id leave no gap, because found moves only on a hit, and the second
    // SetSize cuts the list to the players found.
    squad.SetSize(squadCount);
    int found = 0;
    for (uint8_t i = 0; i < squadCount; ++i) {
        const uint8_t entryKind = in.U8();
        const uint32_t playerId = in.U32();
        if (entryKind != 0 || !in.Good())
            continue;
        if (CPlayer* player = gPlayerTable.FindById(playerId))
            squad.items[found++] = player;
    }
    squad.SetSize(found);

    // The test stands before the players' team ids are written, so a rejected record leaves no
    // player pointing at this team.
    if (!in.Good()) {
        squad.RemoveAll();
        return false;
    }
    // Only a good record claims its players.
    for (int i = 0; i < squad.count; ++i)
        squad.items[i]->teamId = squad.items[i]->homeTeamId = static_cast<uint16_t>(id);
    // Gives back what the two names did not use. Resizing may move the buffer, so both pointers
    // are set again: names of 9 and 4 characters use 15 bytes, and shortName lies at offset 10.
    if (used < namesSize) {
        const size_t nameLength = std::strlen(namesBuffer) + 1;
        ResizeMemFun(namesBuffer, static_cast<int32_t>(used ? used : 1));
        name = namesBuffer;
        shortName = namesBuffer + (nameLength < used ? nameLength : 0);
    }
    return true;
}

namespace {

constexpr uint32_t kPreSeasonCompetition = 8000;

// The pre-season competition when it is registered, else the last one registered.
uint32_t SpecialTeamLeague()
{
    if (!gRegistry || gRegistry->Count() == 0)
        return kNoLeague;
    if (gRegistry->Exists(kPreSeasonCompetition))
        return kPreSeasonCompetition;
    return gRegistry->items.items[gRegistry->Count() - 1]->GetId();
}

} // namespace

// Finds the team's league among the registered competitions and sets its level from the squad's
// quality. The registry and the squads must be filled before the call. The first league the team
// takes part in wins; without one, the first non-league competition of country 0 that has the team
// is used, and failing that the special teams' one.
void CTeam::AssignLeague()
{
    inLeague = 0;
    uint32_t level = 0;
    // These three ids skip the search. The first national team id gets level 0, the other two the
    // lowest level.
    if (id == kFreeTransferTeamId || id == kYouthTeamId || id == kFirstNationalTeamId) {
        leagueId = SpecialTeamLeague();
        level = id == kFirstNationalTeamId ? 0 : kLowestClubLevel;
    } else {
        uint32_t fallback = kNoLeague;
        bool found = false;
        const int count = gRegistry ? gRegistry->Count() : 0;
        for (int i = 0; i < count && !found; ++i) {
            CCompetition* c = gRegistry->items.items[i];
            const CCompetitionTypeRecord* type = c->GetTypeRecord();
            if (!type || !c->TakesPart(static_cast<uint16_t>(id)))
                continue;
            if (type->isLeague) {
                leagueId = c->GetId();
                inLeague = 1;
                // When this holds, GetClubLevel is asked with 99 in place of the squad's quality.
                // It needs flagI, a year from 2000 on and the same league as in previousLeagueId.
                const bool staysUp = flagI && gCurrentDate.year >= 2000 && previousLeagueId == leagueId;
                level = static_cast<uint32_t>(c->GetClubLevel(staysUp ? 99 : static_cast<int>(GetQuality())));
                found = true;
            } else if (type->country == 0 && fallback == kNoLeague) {
                // Only noted, without ending the loop, because a league found further on takes
                // precedence.
                fallback = c->GetId();
            }
        }
        if (!found) {
            leagueId = fallback != kNoLeague ? fallback : SpecialTeamLeague();
            level = QualityToLevel(GetQuality());
        }
    }
    // The human manager's level adjustment comes with the human club.
    clubLevel = level > kLowestClubLevel ? kLowestClubLevel : level;
}

// The mean of the players' first four attributes, or 0 for an empty squad. Outside league country
// 30 the whole squad counts: two players with sums 300 and 340 give 640 / 8 = 80.
uint32_t CTeam::GetQuality() const
{
    const int n = squad.count;
    if (n == 0)
        return 0;
    if (leagueCountry != 30) {
        uint64_t total = 0;
        for (int i = 0; i < n; ++i)
            total += squad.items[i]->SumFirstFourAttributes();
        return static_cast<uint32_t>(total / (4u * n));
    }
    // Each sum is worked out once here and serves both the total and the helper, which gets the
    // two together.
    const CListSnapshot<uint32_t> sums(squad.items, n, [](const CPlayer* p) { return p->SumFirstFourAttributes(); });
    uint64_t total = 0;
    for (int i = 0; i < n; ++i)
        total += sums.items[i];
    return club_steps::BestFourFifthsQuality(sums.items, n, n, total);
}

uint32_t CTeam::GetFormBonus(const CPlayer& player) const
{
    uint32_t bonus = 0;
    // Both bonuses below divide by the squad size, so an empty squad has to leave first.
    if (squad.count == 0)
        return 0;
    const uint32_t size = static_cast<uint32_t>(squad.count);
    // A win bonus is judged per player, against a larger divisor the higher the club's level. With
    // 66,000,000 for 22 players each gets 3,000,000, which at level 2 is one step and adds 2; the
    // result is capped at 8.
    if (winBonus >= 1000000) {
        const uint32_t divisor = clubLevel == 0   ? 5000000
                                 : clubLevel == 1 ? 4000000
                                 : clubLevel == 2 ? 3000000
                                 : clubLevel == 3 ? 2000000
                                                  : 1000000;
        bonus = winBonus / size / divisor * 2;
        if (bonus > 8)
            bonus = 8;
    }
    if (objectiveBonus >= 1000000) {
        // The objective bonus is weighed against the player's own wage. At 1,000,000 a head, a
        // yearly wage of 3,000,000 adds 8, one of 6,000,000 adds 4 and one of 8,000,000 nothing.
        // With the win bonus the sum cannot pass 16.
        const double a = objectiveBonus / size;
        const double wage = player.contract.yearlyWage;
        if (wage < 4 * a)
            bonus += 8;
        else if (wage < 8 * a)
            bonus += 4;
    }
    // The incentive employee's effect comes with the human club's staff.
    return bonus;
}

float CTeam::GetTierBudget() const
{
    // Levels beyond the nine in the table get 100,000,000 rather than reading past its end.
    return clubLevel < 9 ? kTierBudgets[clubLevel] : 1e8f;
}

// Fills each set-piece row with the squad's five best players for that row's skill, or with null
// where the squad is too small.
void CTeam::RankSetPieceTakers(bool keep)
{
    // A human-managed team is not ranked anew here unless optAssistTeam is set. Going by the test,
    // keep does not hold the rows still: when it is true, the ranking below runs for any team.
    if (IsHumanManaged() && !optAssistTeam && !keep) {
        for (auto& row : setPieceTakers)
            for (int place = 0; place < kSetPieceTakers - 1; ++place)
                if (!row[place]) {
                    std::memmove(&row[place], &row[place + 1], sizeof(CPlayer*) * (kSetPieceTakers - 1 - place));
                    row[kSetPieceTakers - 1] = nullptr;
                }
        return;
    }
    // A row keeps its five best keys, best first: the skill above the squad
    // place plus one, so that the later of equal skills ranks first and no key
    // is 0, the empty place.
    CPlayer* const* const items = squad.items;
    const uint64_t count = static_cast<uint64_t>(std::max(squad.count, 0));
    for (int r = 0; r < kSetPieceKinds; ++r) {
        const int skill = kSetPieceRowSkill[r] - 1;
        uint64_t row[kSetPieceTakers] = {};
        for (uint64_t place = 1; place <= count; ++place) {
            // Skill 80 at place 3 gives 80 * 2^32 + 3 and loses to skill 80 at place 7, while any
            // 81 beats both.
            const uint64_t key = uint64_t{items[place - 1]->setPieceSkills[skill]} << 32 | place;
            // A key below the fifth best cannot enter the row, which spares most of the shifting
            // in a large squad.
            if (key < row[kSetPieceTakers - 1])
                continue;
            // Smaller keys move down one place until the new one fits, and the former fifth drops
            // out.
            int k = kSetPieceTakers - 1;
            for (; k > 0 && row[k - 1] < key; --k)
                row[k] = row[k - 1];
            row[k] = key;
        }
        for (int k = 0; k < kSetPieceTakers; ++k) {
            // The cast cuts off the skill in the upper half and leaves the squad place, where 0
            // marks an empty entry.
            const uint32_t place = static_cast<uint32_t>(row[k]);
            setPieceTakers[r][k] = place ? items[place - 1] : nullptr;
        }
    }
}

CPlayer* CTeam::GetPlayer(int index) const
{
    return index >= 0 && index < squad.count ? squad.items[index] : nullptr;
}

CPlayer* CTeam::GetYouthPlayer(int index) const
{
    return index >= 0 && index < youthTeam.count ? youthTeam.items[index] : nullptr;
}

CPlayer* CTeam::FindPlayerById(uint32_t playerId) const
{
    // The squad is searched before the youth team, so a player of the first team is the one
    // returned if an id stands in both.
    for (int i = 0; i < squad.count; ++i)
        if (squad.items[i]->id == playerId)
            return squad.items[i];
    for (int i = 0; i < youthTeam.count; ++i)
        if (youthTeam.items[i]->id == playerId)
            return youthTeam.items[i];
    return nullptr;
}

bool CTeam::SquadHasPlayer(const CPlayer* player) const
{
    // Compares pointers, not ids: another object with the same id does not count.
    return std::find(squad.items, squad.items + squad.count, player) != squad.items + squad.count;
}

bool CTeam::YouthTeamHasPlayer(const CPlayer* player) const
{
    return std::find(youthTeam.items, youthTeam.items + youthTeam.count, player) !=
           youthTeam.items + youthTeam.count;
}

CPlayer* CTeam::FindPlayerBySlot(uint8_t slot) const
{
    for (int i = 0; i < squad.count; ++i)
        if (squad.items[i]->lineupSlot == slot)
            return squad.items[i];
    return nullptr;
}

CPlayer* CTeam::FindPlayerBySecondSlot(uint8_t slot) const
{
    for (int i = 0; i < squad.count; ++i)
        if (squad.items[i]->secondSlot == slot)
            return squad.items[i];
    return nullptr;
}

uint32_t CTeam::CountPlayersOfGroup(uint8_t group) const
{
    uint32_t n = 0;
    for (int i = 0; i < squad.count; ++i)
        n += squad.items[i]->positionGroup == group;
    return n;
}

CPlayer* CTeam::GetPlayerOfGroup(uint8_t group, uint32_t n) const
{
    // n counts from 0 and goes down only on a player of the group, because the group test comes
    // first; n = 2 gives the third such player.
    for (int i = 0; i < squad.count; ++i)
        if (squad.items[i]->positionGroup == group && n-- == 0)
            return squad.items[i];
    return nullptr;
}

uint32_t CTeam::StartersStrength() const
{
    uint32_t sum = 0;
    for (int i = 0; i < squad.count; ++i) {
        const CPlayer* p = squad.items[i];
        // Each average is truncated before it is added: two starters with sums of 303 count 75 +
        // 75 = 150. Unavailable starters add nothing, so the strength falls with each one.
        if (IsStarter(p) && IsAvailable(p))
            sum += p->SumFirstFourAttributes() / 4;
    }
    return sum;
}

bool CTeam::HasUnavailableStarter() const
{
    // Unlike HasBannedStarter, this goes by GetStatus and so also counts injuries and call-ups.
    for (int i = 0; i < squad.count; ++i)
        if (IsStarter(squad.items[i]) && !IsAvailable(squad.items[i]))
            return true;
    return false;
}

bool CTeam::HasAvailableSubstitute() const
{
    for (int i = 0; i < squad.count; ++i)
        if (!IsStarter(squad.items[i]) && IsAvailable(squad.items[i]))
            return true;
    return false;
}

bool CTeam::HasInjuredStarter() const
{
    for (int i = 0; i < squad.count; ++i)
        if (IsStarter(squad.items[i]) && squad.items[i]->injury.weeksLeft != 0)
            return true;
    return false;
}

bool CTeam::HasBannedStarter() const
{
    for (int i = 0; i < squad.count; ++i) {
        const CPlayer* p = squad.items[i];
        // Reads the status field itself instead of GetStatus, so that a starter who is only
        // injured or called up does not count as banned.
        if (IsStarter(p) && p->status != StatusNone && p->status != StatusYellowCard)
            return true;
    }
    return false;
}

bool CTeam::HasStarterOnCallUp() const
{
    for (int i = 0; i < squad.count; ++i) {
        const CPlayer* p = squad.items[i];
        // A starter without a call-up has a null pointer here, so the order of the tests matters.
        if (IsStarter(p) && p->callUp && p->callUp->IsDueWithinWeek(gCurrentDate))
            return true;
    }
    return false;
}

namespace {

CCompetition* LeagueOf(const CTeam& team)
{
    // leagueId alone is not enough: AssignLeague also stores a fallback competition in it and then
    // leaves inLeague at 0.
    if (!team.inLeague || !gRegistry)
        return nullptr;
    return gRegistry->Find(team.leagueId);
}

} // namespace

bool CTeam::IsLeagueObjectiveMet() const
{
    CCompetition* league = LeagueOf(*this);
    // A team without a league counts as having met its objective, while the two queries below
    // answer 0 for it.
    return !league || league->IsObjectiveMet(static_cast<uint16_t>(id));
}

int CTeam::QueryLeagueStanding() const
{
    CCompetition* league = LeagueOf(*this);
    return league ? league->GetTeamPosition(static_cast<uint16_t>(id)) : 0;
}

int CTeam::GetLeaguePositionBand() const
{
    CCompetition* league = LeagueOf(*this);
    return league ? league->GetPositionBand(static_cast<uint16_t>(id)) : 0;
}

const char* CTeam::GetStadiumName() const
{
    return stadium ? stadium->name : "";
}

uint32_t CTeam::GetStadiumCapacity() const
{
    return stadium ? stadium->GetUsableCapacity() : 0;
}

CTactic* CTeam::GetTactic(uint32_t index) const
{
    // index must be below tactics.count, as there is no null answer for a missing slot.
    return &tactics.items[index];
}

void CTeam::ResizeTactics(int n)
{
    const int old = tactics.count;
    tactics.SetSize(n);
    // Only slots added by this call are marked; when n is not above the old count the loop does
    // nothing.
    for (int i = old; i < n; ++i)
        tactics.items[i].slotMark = 2;
}

bool CTeam::LoadPresetTactic(uint32_t preset, uint32_t slot)
{
    if (preset >= static_cast<uint32_t>(kTacticPresets) || slot >= GetTacticSlotLimit())
        return false;
    // The list grows to reach the slot before the file is read, so it stays longer even when the
    // preset cannot be loaded and the answer is false.
    if (static_cast<int>(slot) >= tactics.count)
        ResizeTactics(static_cast<int>(slot) + 1);
    return LoadTacticPreset(static_cast<int>(preset), tactics.items[slot]);
}

uint32_t CTeam::GetPlayerZone(const CPlayer* player) const
{
    // Returns 0 for a player outside the eleven or a current tactic that does not exist, else 1, 2
    // or 3 for defender, midfielder and forward. Slots count from 1 and positions from 0, so slot
    // 1 is positions[0].
    if (player->lineupSlot > 11 || player->lineupSlot < 1 || static_cast<int>(currentTactic) >= tactics.count)
        return 0;
    const CTacticPosition& p = tactics.items[currentTactic].positions[player->lineupSlot - 1];
    if (p.IsDefender())
        return 1;
    return p.IsMidfielder() ? 2 : 3;
}

namespace {

// Switches to the slot with the highest score. If none scores above the current one, the fallback
// preset is loaded over the current slot, replacing its positions and name. With scores 8, 8 and 6
// and slot 0 current, the tie does not switch and slot 0 is overwritten.
template <class Score>
void SelectBestTactic(CTeam& team, Score score, uint32_t fallbackPreset)
{
    uint32_t best = team.currentTactic;
    // Scores are never negative, so -1 lets any existing slot beat a current tactic that is out of
    // range.
    int bestScore = static_cast<int>(best) < team.tactics.count ? score(team.tactics.items[best]) : -1;
    const uint32_t slots = team.GetTacticSlotLimit();
    for (uint32_t s = 0; s < slots && static_cast<int>(s) < team.tactics.count; ++s) {
        const int value = score(team.tactics.items[s]);
        if (value > bestScore) {
            best = s;
            bestScore = value;
        }
    }
    if (best != team.currentTactic)
        team.currentTactic = best;
    else
        team.LoadPresetTactic(fallbackPreset, team.currentTactic);
}

} // namespace

void CTeam::SelectMostAttackingTactic()
{
    // Preset 0 is the 3-4-3; the defensive choice below falls back on preset 5, the 5-4-1.
    SelectBestTactic(*this, [](const CTactic& t) { return t.AttackingScore(); }, 0);
}

void CTeam::SelectMostDefensiveTactic()
{
    SelectBestTactic(*this, [](const CTactic& t) { return t.DefensiveScore(); }, 5);
}

char* FormatTeamFileId(uint32_t id, char* buffer)
{
    // Four digits are a minimum, not a limit: 45 gives eq980045, and the largest id needs 14
    // characters and a terminator, so the buffer must hold 15.
    std::sprintf(buffer, "eq98%04u", id);
    return buffer;
}

const char* TeamNameOfPrefix(bool capital, bool needed)
{
    if (!needed)
        return "";
    return capital ? "Of " : "of ";
}

// --- the table ---------------------------------------------------------------

CTeamTable::~CTeamTable()
{
    Free();
    further.RemoveAll();
}

void CTeamTable::Free()
{
    dayContinue = 0;
    // The market lists and the transfer log are shared by the running career, so a detached table
    // must not clear them; the same holds for the working folder below.
    if (!m_detached) {
        gTransferList.Clear();
        gLoanList.Clear();
        gTransferLog.Clear();
    }
    further.RemoveAll();
    if (!m_detached)
        RemoveFolder(kWorkFolder);
    // Deleting the array runs each team's destructor, which frees its names, badges and lists. The
    // index describes these records and is cleared with them.
    delete[] records;
    records = nullptr;
    count = 0;
    index.Clear();
}

// Replaces the table by the archive's teams and also refreshes the country lists and the working
// folder, even when the archive cannot be opened. Bad records are skipped and reported in the
// result, while the good ones stay.
CLoadResult CTeamTable::Load()
{
    Free();
    CLista<uint32_t> countryLists[256];

    char archiveName[64];
    std::snprintf(archiveName, sizeof archiveName, kTeamArchiveFormat, kDatabaseSet);
    const char* problem = nullptr;
    CLoadResult result;
    if (CQvxArchive* archive = OpenArchive(archiveName, &problem)) {
        uint32_t skipped = 0;
        uint32_t firstSkipped = 0;
        const int entries = archive->entries.count;
        // There is room for each entry, though count covers only the good ones; code that walks
        // the table must stop at count.
        records = new CTeam[entries > 0 ? entries : 1];
        for (int e = 0; e < entries; ++e) {
            const CQvxEntry& entry = archive->entries.items[e];
            // Left out by option, so these two are not reported as skipped records.
            if (!optExtraTeams && (entry.id == kExtraTeamA || entry.id == kExtraTeamB))
                continue;
            CMvReadBinaryFile reader;
            CTeam& slot = records[count];
            if (reader.OpenMemory(entry.data, entry.size))
                slot.Reset(entry.id);
            // On failure count stays, and the next entry resets and reuses the slot: good, bad,
            // good fills records 0 and 1.
            if (!reader.start || !slot.Read(reader)) {
                if (skipped++ == 0)
                    firstSkipped = entry.id;
                continue;
            }
            ++count;
            // National teams and the two extra teams stay in the table but out of their country's
            // list, as in CountCountryClubs.
            if (slot.id < kFirstNationalTeamId && slot.id != kExtraTeamA && slot.id != kExtraTeamB)
                countryLists[slot.country].Add(slot.id);
        }
        if (count < static_cast<uint32_t>(entries))
            records[count].Reset(0); // a half-read last slot keeps nothing
        index.Build(records, static_cast<int>(count), [](const CTeam& t) { return t.id; });
        // Has to follow the index, which FindById uses, and the full loop, since a rival may stand
        // later in the archive.
        for (uint32_t i = 0; i < count; ++i)
            if (records[i].rivalId && !FindById(records[i].rivalId))
                records[i].rivalId = 0;
        result = SkippedRecords(archiveName, skipped, firstSkipped);
    } else {
        result = CLoadResult::Failed(archiveName, problem);
    }
    // Every country of the name table gets its list, and so does any code a club uses beyond it.
    int last = static_cast<int>(gCountryTable.GetCount()) - 1;
    // Looks down from 255 for the highest code in use. If the name table ends at 89 and a club has
    // code 120, last becomes 120 and the loop stops.
    for (int code = 255; code > last; --code)
        if (countryLists[code].count)
            last = code;
    for (int code = last; code >= 0; --code)
        gCountryTable.SetTeamList(static_cast<uint32_t>(code), countryLists[code]);
    for (auto& list : countryLists)
        list.RemoveAll();

    if (!plat::DirectoryExists(kWorkFolder)) {
        // The parent folder has to exist before the folder inside it can be made.
        plat::CreateDirectory("save");
        plat::CreateDirectory(kWorkFolder);
    } else {
        DeleteFolderFiles(kWorkFolder);
    }
    return result;
}

// The index is built from the records as they stand, so it has to be built again after their ids,
// order or count change.
void CTeamTable::RebuildIndex()
{
    index.Build(records, static_cast<int>(count), [](const CTeam& t) { return t.id; });
}

void CTeamTable::Swap(CTeamTable& other)
{
    // Exchanges pointers and counts without copying a team, so a CTeam pointer stays good but now
    // belongs to the other table. The index must go along with its records.
    std::swap(records, other.records);
    std::swap(count, other.count);
    std::swap(dayContinue, other.dayContinue);
    std::swap(saturdayCursor, other.saturdayCursor);
    std::swap(further.items, other.further.items);
    std::swap(further.count, other.further.count);
    std::swap(matchDays.items, other.matchDays.items);
    std::swap(matchDays.count, other.matchDays.count);
    std::swap(index, other.index);
}

const char* CTeamTable::GetTeamName(uint32_t teamId) const
{
    const CTeam* team = FindById(teamId);
    return team && team->name ? team->name : "";
}

bool CTeamTable::AreRivals(uint32_t teamA, uint32_t teamB) const
{
    // A rivalId of 0 means no rival, so an id of 0 would otherwise match any club without one.
    if (teamA == 0 || teamB == 0)
        return false;
    const CTeam* a = FindById(teamA);
    const CTeam* b = FindById(teamB);
    if (!a || !b)
        return false;
    // One side naming the other is enough.
    return a->rivalId == teamB || b->rivalId == teamA;
}

int32_t CTeamTable::CountCountryClubs(uint8_t country) const
{
    // A code beyond the country table's lists (0xFFFFFFFF) has no list yet.
    const uint32_t held = gCountryTable.GetTeamCount(country);
    if (held != 0xFFFFFFFF && held > 0)
        return static_cast<int32_t>(held);
    CLista<uint32_t> clubs;
    // Stops at the first national team, which relies on the records standing in ascending id
    // order.
    for (uint32_t i = 0; i < count && records[i].id < kFirstNationalTeamId; ++i) {
        const CTeam& team = records[i];
        if (team.id != kExtraTeamA && team.id != kExtraTeamB && team.country == country)
            clubs.Add(team.id);
    }
    // Stores the list, so the next call for a country with clubs is answered by the test above.
    gCountryTable.SetTeamList(country, clubs);
    return clubs.count;
}

uint32_t CTeamTable::GetCountryClub(uint8_t country, uint32_t n) const
{
    return gCountryTable.GetTeamId(country, n);
}

// --- writing -----------------------------------------------------------------

bool WriteTeamRecord(CMvWriteBinaryFile& file, const CTeamRecordData& data)
{
    static const uint8_t zeros[81] = {};
    // Counts both terminators, as Read needs: names of 9 and 4 characters give 15.
    const size_t namesSize = std::strlen(data.name) + 1 + std::strlen(data.shortName) + 1;
    bool ok = file.Write(zeros, 36) == 36;
    ok &= file.WriteWORD(static_cast<uint16_t>(namesSize)) == 2;
    // The version must be one that Read treats as 700 or later, because the count byte and the
    // inline tactic below exist only in that layout.
    ok &= file.WriteWORD(kTeamRecordVersion) == 2;
    ok &= file.WriteByte(0) == 1;
    ok &= file.WriteByte(0) == 1; // full record
    file.Encode(data.name);
    ok &= file.WriteWORD(data.stadiumId) == 2;
    ok &= file.WriteByte(data.country) == 1;
    file.Encode(data.shortName);
    ok &= file.WriteWORD(data.valueB) == 2;
    ok &= file.WriteDWORD(data.valueA) == 4;
    // An empty text keeps the place of a field that Read steps over with SkipText, as do the two
    // below.
    file.Encode("");
    ok &= file.WriteDWORD(data.money1) == 4;
    ok &= file.WriteDWORD(data.money2) == 4;
    file.Encode("");
    file.Encode("");
    ok &= file.WriteWORD(data.rivalId) == 2;
    ok &= file.WriteByte(data.recordByteJ) == 1;
    ok &= file.Write(zeros, 81) == 81;
    ok &= file.WriteByte(0) == 1; // no three-byte entries
    ok &= data.tactic->WriteInline(file);
    ok &= file.Write(data.recordBytes, 7) == 7;
    // Without a coach the count is 0 and no id follows; Read then leaves the coach null.
    ok &= file.WriteByte(data.coachId ? 1 : 0) == 1;
    if (data.coachId)
        ok &= file.WriteDWORD(data.coachId) == 4;
    ok &= file.WriteByte(data.squadCount) == 1;
    for (uint8_t i = 0; i < data.squadCount; ++i) {
        // Read takes only entries of kind 0 into the squad.
        ok &= file.WriteByte(0) == 1;
        ok &= file.WriteDWORD(data.squadIds[i]) == 4;
    }
    return ok;
}
