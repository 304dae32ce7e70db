// The steps every club takes through a career: the new career, the season
// start, Sunday and Saturday. A human-managed club is told through its
// manager messages and books its money in its ledgers; a computer club only
// moves its cash and its rating.
#include "manager/club/TeamSteps.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "manager/club/ClubRecords.h"
#include "manager/club/Contract.h"
#include "manager/club/Correspondence.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/MarketList.h"
#include "manager/club/StadiumWorks.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"
#include "platform/Random.h"

namespace club_steps {

// Null for a club outside any league and while there is no registry, so callers test the result
// before using it.
CCompetition* LeagueOf(const CTeam& team)
{
    if (!team.inLeague || !gRegistry)
        return nullptr;
    return gRegistry->Find(team.leagueId);
}


bool BelowRetirementAge(const CPlayer& player)
{
    return player.GetAge() < player.GetRetirementAge();
}

bool InTrainingPlan(const CTeam& team, const CPlayer& player)
{
    return team.humanClub && team.humanClub->trainingPlan &&
           team.humanClub->trainingPlan->HasPlayer(&player, kTrainingAnySlot);
}

void LowerCase(char* text)
{
    for (; *text; ++text)
        *text = static_cast<char>(std::tolower(static_cast<unsigned char>(*text)));
}

// A computer club has no inbox, so its messages are dropped here and callers need not check for a
// human club.
void Post(CTeam& team, uint32_t id, uint32_t player, uint32_t teamId, uint32_t number, const char* first,
          const char* second)
{
    if (!team.humanClub)
        return;
    CManagerMessage message;
    message.Set(id, player, teamId, number, first, second);
    team.humanClub->PostMessage(message);
}

namespace {

constexpr uint32_t kPreSeasonCompetition = 8000;

// Neither the registry nor the date changes during a weekly pass. The clubs
// of a league mostly come one after another: its match day is kept.
struct WeekPassMemo {
    bool open = false;
    // The flag is separate from the pointer because null is also a valid answer worth keeping.
    bool friendlyKnown = false;
    CCompetition* friendly = nullptr;
    bool matchDayKnown = false;
    uint32_t matchDayLeague = 0;
    int matchDay = 0;
} gWeekPassMemo;

// A player's listing bit is set only with his entry on the list, so every
// listed player under contract with a club is an entry whose contract names
// it. Contracts do not change on a Sunday; a player put on a list by other
// than the club's own listing step redoes the reading.
struct SundayPassMemo {
    bool open = false;
    uint32_t additions = 0;
    std::bitset<0x10000> contracted;
    std::vector<uint16_t> marked;

    // The sum of both lists' addition counters serves as a version number: when it differs from
    // the stored one, an entry has come in since the last reading.
    static uint32_t Additions() { return gTransferList.additions + gLoanList.additions; }
    void Mark(uint16_t teamId)
    {
        // Each id goes into marked once, so Read can clear just the bits that were set instead of
        // all 65536.
        if (!contracted[teamId]) {
            contracted.set(teamId);
            marked.push_back(teamId);
        }
    }
    void Read()
    {
        for (uint16_t teamId : marked)
            contracted.reset(teamId);
        marked.clear();
        for (const CMarketList* list : {&gTransferList, &gLoanList})
            for (uint32_t i = 0; i < list->Count(); ++i)
                if (const CPlayer* p = list->GetPlayer(i))
                    Mark(p->contract.teamId);
        additions = Additions();
    }
} gSundayPassMemo;

} // namespace

// Reads both market lists once for the whole pass, so that each club's question is answered from a
// bit.
CSundayPass::CSundayPass()
{
    gSundayPassMemo.open = true;
    gSundayPassMemo.Read();
}

CSundayPass::~CSundayPass() { gSundayPassMemo.open = false; }

// The club's own listing step has put one of its contracted players on a
// list: one more entry, no new reading.
static void NoteOwnListing(const CPlayer& player, uint32_t additionsBefore)
{
    // If the counter had already moved before this listing, the memo was out of date. It is then
    // left alone, and the next MayHaveListedPlayers reads the lists again.
    SundayPassMemo& memo = gSundayPassMemo;
    if (!memo.open || memo.additions != additionsBefore)
        return;
    memo.Mark(player.contract.teamId);
    memo.additions = memo.Additions();
}

// False means the club has no listed player under contract; true means it may have one and its
// squad must be scanned. Outside a pass the answer is true for every club.
bool MayHaveListedPlayers(uint32_t teamId)
{
    SundayPassMemo& memo = gSundayPassMemo;
    if (!memo.open)
        return true;
    if (memo.additions != memo.Additions())
        memo.Read();
    return teamId < memo.contracted.size() && memo.contracted[teamId];
}

// The few lowest, which the best leave out, are kept in order as the sums come.
uint32_t BestFourFifthsQuality(const uint32_t* sums, int places, int n, uint64_t total)
{
    constexpr int kLocal = 64;
    if (n <= 0)
        return 0;
    // The best n * 8 / 10 are kept, at least one. For n = 25 that is k = 20 and m = 5 left out.
    // With sums 200, 240, 260, 280 and 300, k is 4: (1280 - 200) / 16 gives 67.
    const int k = std::max(8 * n / 10, 1);
    const int m = n - k;
    uint64_t lowest = 0;
    // The local array holds 64 sums, which is enough up to n = 320; from 321 on m is 65 or more
    // and a copy is partly sorted on the heap.
    if (m > kLocal) {
        std::vector<uint32_t> copy(sums, sums + places);
        // Empty places must go before the selection, since n and total do not count them.
        std::erase(copy, kEmptyPlaceSum);
        // This brings the m lowest to the front in no set order, which is enough for adding them
        // up.
        std::nth_element(copy.begin(), copy.begin() + m, copy.end());
        for (int i = 0; i < m; ++i)
            lowest += copy[static_cast<size_t>(i)];
    } else if (m > 0) {
        uint32_t low[kLocal];
        // Place j is free or may be overwritten. Larger sums move up one until the new one fits:
        // with 3, 7, 9 held, inserting 5 at j = 2 drops the 9 and leaves 3, 5, 7.
        const auto insert = [&low](int j, uint32_t sum) {
            for (; j > 0 && low[j - 1] > sum; --j)
                low[j] = low[j - 1];
            low[j] = sum;
        };
        int i = 0;
        // Fills the m places first, and i moves past empty places without raising held. It ends
        // inside the array as long as n counts the places that are not empty, because m is below
        // n.
        for (int held = 0; held < m; ++i)
            if (sums[i] != kEmptyPlaceSum)
                insert(held++, sums[i]);
        // An empty place's sum is above every other.
        for (; i < places; ++i)
            if (sums[i] < low[m - 1])
                insert(m - 1, sums[i]);
        for (int i = 0; i < m; ++i)
            lowest += low[i];
    }
    // Each sum covers four attributes, hence the 4 in the divisor. The result is rounded down.
    return static_cast<uint32_t>((total - lowest) / (4u * static_cast<uint32_t>(k)));
}

namespace {

constexpr int kRandomSampleComponents[] = {5, 8, 11, 12, 13, 14, 9, 6, 10};

// All bits set in the lane of each of those components.
alignas(16) constexpr std::array<uint8_t, 16> kRandomSampleLanes = [] {
    std::array<uint8_t, 16> lanes{};
    for (int component : kRandomSampleComponents)
        lanes[static_cast<size_t>(component)] = 0xFF;
    return lanes;
}();

} // namespace

// Gives nine rating components a random sample each. Both branches draw in the order of
// kRandomSampleComponents, so the random sequence is the same with and without SSE2.
void AddRandomSamples(CClubRating& rating)
{
#if defined(__SSE2__)
    // The nine running averages side by side, with all fifteen components in
    // the lanes and the others kept as they were.
    alignas(16) uint16_t samples[16] = {};
    // Scales a draw to a byte: 32767 gives 254 and 16384 gives 127. Components outside the list
    // keep sample 0, which the mask later throws away.
    for (int component : kRandomSampleComponents)
        samples[component] = static_cast<uint16_t>(plat::Rand() * 255 / 32768);
    // The byte copies below rely on this layout: one byte per value, then one per count, and
    // nothing else in the class.
    static_assert(sizeof(CClubRating) == 2 * CClubRating::kComponents && CClubRating::kComponents < 16);
    alignas(16) uint8_t bytes[32] = {}; // the values, then the counts from byte 15
    std::memcpy(bytes, &rating, sizeof(CClubRating));
    // The sixteenth lane here is byte 15, already the first count. Its mask byte is 0, so it is
    // written back as it was.
    const __m128i values = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i counts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + CClubRating::kComponents));
    const __m128i zero = _mm_setzero_si128();
    const __m128i sampled = _mm_load_si128(reinterpret_cast<const __m128i*>(kRandomSampleLanes.data()));
    // Eight lanes of 16 bits: n = the count after the sample, 1 after 255.
    const auto average = [zero](__m128i value, __m128i count, __m128i sample, __m128i& n) {
        // A count of 255 is taken as 0, so the average starts afresh from the new sample.
        // Otherwise value 100 with count 3 and sample 200 becomes (300 + 200) / 4 = 125 with count
        // 4.
        const __m128i before = _mm_andnot_si128(_mm_cmpeq_epi16(count, _mm_set1_epi16(255)), count);
        n = _mm_add_epi16(before, _mm_set1_epi16(1));
        // At most 255 * 254 + 255: no lane overflows.
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(value, before), sample);
        // In single floats the quotient is exact: every sum is below 2^16 and
        // every n below 2^8, so the rounding never reaches the next integer.
        const auto divide = [](__m128i a, __m128i b) {
            // The conversion cuts off the fraction, as integer division does.
            return _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(a), _mm_cvtepi32_ps(b)));
        };
        // The quotients are at most 255, so the signed narrowing to 16 bits changes none of them.
        return _mm_packs_epi32(divide(_mm_unpacklo_epi16(sum, zero), _mm_unpacklo_epi16(n, zero)),
                               divide(_mm_unpackhi_epi16(sum, zero), _mm_unpackhi_epi16(n, zero)));
    };
    __m128i nLow, nHigh;
    const __m128i low = average(_mm_unpacklo_epi8(values, zero), _mm_unpacklo_epi8(counts, zero),
                                _mm_load_si128(reinterpret_cast<const __m128i*>(samples)), nLow);
    const __m128i high = average(_mm_unpackhi_epi8(values, zero), _mm_unpackhi_epi8(counts, zero),
                                 _mm_load_si128(reinterpret_cast<const __m128i*>(samples + 8)), nHigh);
    // Takes the new bytes in the sampled lanes and the old ones elsewhere. This also discards the
    // counts raised in lanes that had no sample.
    const auto merge = [sampled](__m128i after, __m128i before) {
        return _mm_or_si128(_mm_and_si128(sampled, after), _mm_andnot_si128(sampled, before));
    };
    _mm_store_si128(reinterpret_cast<__m128i*>(bytes), merge(_mm_packus_epi16(low, high), values));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + CClubRating::kComponents),
                     merge(_mm_packus_epi16(nLow, nHigh), counts));
    std::memcpy(&rating, bytes, sizeof(CClubRating));
#else
    for (int component : kRandomSampleComponents)
        rating.AddSample(component, plat::Rand() * 255 / 32768);
#endif
}

// Within a week pass the match day of the last league asked for is remembered. Clubs of the same
// league that follow one another share one lookup, and a change of league replaces it.
int LeagueMatchDay(const CTeam& team)
{
    WeekPassMemo& memo = gWeekPassMemo;
    if (memo.matchDayKnown && memo.matchDayLeague == team.leagueId)
        return memo.matchDay;
    const int md = team.GetLeagueMatchDay();
    // Outside a pass nothing is stored, since the date or registry could change before the next
    // call.
    if (memo.open) {
        memo.matchDayKnown = true;
        memo.matchDayLeague = team.leagueId;
        memo.matchDay = md;
    }
    return md;
}

// Starts from an empty memo, so nothing from an earlier pass can answer in this one.
CWeekPass::CWeekPass() { gWeekPassMemo = WeekPassMemo{.open = true}; }

// Forgetting everything here also drops the competition pointer, which must not outlive the pass.
CWeekPass::~CWeekPass() { gWeekPassMemo = WeekPassMemo{}; }

CCompetition* FriendlyCompetition()
{
    if (gWeekPassMemo.friendlyKnown)
        return gWeekPassMemo.friendly;
    CCompetition* friendly = gRegistry ? gRegistry->Find(kPreSeasonCompetition) : nullptr;
    // The id is checked again, as a search may hand back another competition. If it does not
    // match, the last competition of the registry is used instead.
    if ((!friendly || friendly->GetId() != kPreSeasonCompetition) && gRegistry && gRegistry->Count() > 0)
        friendly = gRegistry->items.items[gRegistry->Count() - 1];
    if (gWeekPassMemo.open) {
        gWeekPassMemo.friendlyKnown = true;
        gWeekPassMemo.friendly = friendly;
    }
    return friendly;
}

} // namespace club_steps

using namespace club_steps;

namespace {

constexpr uint32_t kEuropeanCups[] = {5000, 5002, 5003};

// The result counts only if the competition found really carries the requested id. A missing
// registry or cup means no.
bool TakesPartIn(uint32_t competition, uint32_t team)
{
    CCompetition* c = gRegistry ? gRegistry->Find(competition) : nullptr;
    return c && c->GetId() == competition && c->TakesPart(static_cast<uint16_t>(team));
}

bool HasOfferFrom(const CPlayer& player, uint32_t team)
{
    return const_cast<CPlayer&>(player).FindClubOffer(team) != nullptr;
}

bool UnderContractWith(const CPlayer& player, uint32_t team) { return player.contract.teamId == team; }

void Sample(CTeam& team, int component, int value) { team.rating.AddSample(component, value); }

// quality - 10 < sum / 4 < quality + 10, as one comparison.
bool NearQuality(uint32_t sum, uint32_t quality) { return sum / 4 + 9 - quality <= 18u; }

// A squad's players and their sums of the four main attributes, as a step
// left them; on the stack for a squad of the usual size.
class UpdatedSquad {
public:
    static constexpr int kLocal = 64;
    // The sums run on past the last place to a whole step of four.
    static constexpr int kPastEnd = 3;
    // These point into the object's own arrays or into its vectors. A member-wise copy would point
    // into the source, which is why copying is deleted.
    CPlayer** players = localPlayers;
    uint32_t* sums = localSums;
    // The places of the trained players and their sums after the update.
    uint32_t* trained = localTrained;
    int trainedCount = 0;
    int count = 0;

    explicit UpdatedSquad(int n) : count(n > 0 ? n : 0)
    {
        if (count > kLocal) {
            heapPlayers.resize(static_cast<size_t>(count));
            // One block serves both arrays: count + 3 sums, then two numbers for each player who
            // may be trained, 3 * count + 3 in all.
            heapSums.resize(static_cast<size_t>(3 * count + kPastEnd));
            players = heapPlayers.data();
            sums = heapSums.data();
            trained = sums + count + kPastEnd;
        }
    }
    // A number of places rounded up to whole steps of four.
    static int Padded(int places) { return (places + 3) & ~3; }
    void NoteTrained(int i, uint32_t sum)
    {
        // Stored as pairs: the place at the even index, the new sum right after it.
        trained[2 * trainedCount] = static_cast<uint32_t>(i);
        trained[2 * trainedCount + 1] = sum;
        ++trainedCount;
    }
    // The sums before the update become those after it.
    void ApplyTrained()
    {
        for (int j = 0; j < trainedCount; ++j)
            sums[trained[2 * j]] = trained[2 * j + 1];
    }
    UpdatedSquad(const UpdatedSquad&) = delete;
    UpdatedSquad& operator=(const UpdatedSquad&) = delete;

    // Whether the squad still holds the same players in the same places.
    bool Holds(const CLista<CPlayer*>& squad) const
    {
        // False for a count of 0, so a human club, which passes 0, always takes the recount at the
        // end of ProcessWeek.
        return count > 0 && squad.count == count && std::equal(players, players + count, squad.items);
    }

    // The weekly update of the players in items (count places), noting each
    // one and his sum before it (an empty place's apart); the sum of those
    // sums. The update moves no player between squads.
    // Apart from the weekly step, whose values would take the registers.
    template <bool kSetsForm>
    [[gnu::noinline]] uint64_t Update(CPlayer* const* items, int form, int& empty)
    {
        CPlayer** const out = players;
        uint32_t* const before = sums;
        const int n = count;
        uint64_t total = 0;
        for (int i = 0; i < n; ++i) {
            CPlayer* p = items[i];
            out[i] = p;
            if (!p) [[unlikely]] {
                before[i] = kEmptyPlaceSum; // never near any quality
                ++empty;
                continue;
            }
            const uint32_t sum = SumOfFirstFour(*p);
            total += sum;
            before[i] = sum;
            // The form is set before WeeklyUpdate runs, the same order as for a human club's
            // players.
            if (kSetsForm)
                p->SetFormB(form);
            // Training is the one step of the update that moves an attribute.
            if (p->WeeklyUpdate() && p->trainingFlag)
                NoteTrained(i, SumOfFirstFour(*p));
        }
        static_assert(kPastEnd == 3);
        // CountNear reads up to the next multiple of four: with 25 players it also reads places
        // 25, 26 and 27. They must hold the empty mark or leftover stack values would be counted.
        before[n] = before[n + 1] = before[n + 2] = kEmptyPlaceSum;
        return total;
    }

    // The players near the quality (an empty place is not). Four at a time up
    // to the padding: a squad is a couple of dozen, a wider step would leave
    // most to a tail.
    int CountNear(uint32_t quality) const
    {
        int near = 0;
        const int padded = Padded(count);
#if defined(__clang__)
#pragma clang loop vectorize_width(4) interleave_count(1)
#endif
        // The unsigned comparison in NearQuality checks both ends at once. For quality 70,
        // averages 61 to 79 give 0 to 18 and count; 60 wraps round to a huge number and does not.
        for (int i = 0; i < padded; ++i)
            near += NearQuality(sums[i], quality);
        return near;
    }

private:
    CPlayer* localPlayers[kLocal];
    uint32_t localSums[kLocal + kPastEnd];
    uint32_t localTrained[2 * kLocal];
    std::vector<CPlayer*> heapPlayers;
    std::vector<uint32_t> heapSums;
};

} // namespace

// ---- new career ----

void CTeam::StartCareer()
{
    // Comes first, since the league decides below whether shirt numbers are fixed and which cash
    // rule applies.
    AssignLeague();
    const CCompetition* league = LeagueOf(*this);
    const bool fixed = league && league->HasFixedSquadNumbers();

    for (int i = 0; i < squad.count; ++i) {
        CPlayer* p = squad.items[i];
        if (!p)
            continue;
        // Slots 1-11 fill lineupOrder with the player's position counted from 1; slots beyond 11
        // have no entry there.
        if (p->secondSlot >= 1 && p->secondSlot <= 11)
            lineupOrder[p->secondSlot - 1] = static_cast<uint8_t>(p->currentPosition + 1);
        p->StartCareer(*this);
        p->contract.Generate(static_cast<uint16_t>(id), clubLevel, country, p->GetQuality(), p->GetAge(),
                             p->currentPosition + 1u);
        if (!fixed)
            p->shirtNumber = p->secondSlot;
    }

    const float budget = GetTierBudget();
    double newCash = cashCopy;
    // Rich league clubs are cut back: from level 7 to 75-84 million, at levels 4 to 6 to the
    // budget less 0 to 200 million. With a budget of 300 million, a level 5 club holding 700
    // million ends between 100 and 300 million.
    if (inLeague && clubLevel >= 4 && cashCopy > 2 * budget) {
        if (clubLevel >= 7)
            newCash = (75.0 + RandomBelow(10)) * 1000000.0;
        else
            newCash = double(budget) - double(RandomBelow(11)) * 20000000.0;
    } else if (inLeague) {
        // Other league clubs are topped up when below 75 million, to 90-100% of the budget; above
        // that they keep their cash.
        if (cashCopy < 75000000.0f)
            newCash = (100.0 - RandomBelow(11)) * budget * 0.01;
    } else {
        // Outside a league the budget is a floor: a club with more keeps it.
        if (budget > cashCopy)
            newCash = budget;
        if (stadium) {
            // The extra places become part of the capacity and are then zeroed, so they cannot be
            // added a second time.
            stadium->capacity += stadium->extraCapacity;
            stadium->extraCapacity = 0;
        }
    }
    // Both cash fields are written from the same value and must stay in step.
    cashCopy = static_cast<float>(newCash);
    cash = newCash;

    // StartSeason takes the last entry of this list as the previous league, so a new career must
    // begin with it empty.
    listD.RemoveAll();
    RankSetPieceTakers(false);
    if (CHumanManager* manager = GetHumanManager(); manager && manager->careerRecords)
        manager->careerRecords->Reset();
}

// ---- season start ----

void CTeam::StartSeason()
{
    const int year = gCurrentDate.year;
    rating.Reset();
    // Must be saved before AssignLeague can replace the league id.
    previousLeagueId = leagueId;
    if (year >= 2000 || optVirtualMode)
        AssignLeague();
    CCompetition* league = LeagueOf(*this);
    // Taken after the league is assigned, so it is the position in the new season's league; 0
    // without one.
    valueE = league ? static_cast<uint32_t>(league->GetTeamPosition(static_cast<uint16_t>(id))) : 0;
    valueQ = 0;
    matchMinutes = 0;
    StartSeasonFinances();

    // In 1999 the players just start their season. Contract reviews, promotion and the notices
    // that depend on last season are skipped.
    if (year == 1999) {
        for (int i = 0; i < squad.count; ++i)
            if (CPlayer* p = squad.items[i])
                p->StartSeason();
    } else {
        // The low 16 bits of the last entry are the previous league's id. An empty list leaves
        // prev null, and the club then counts as neither promoted nor relegated.
        const CCompetition* prev =
            listD.count && gRegistry ? gRegistry->Find(listD.items[listD.count - 1] & 0xFFFF) : nullptr;
        bool relegated = false;
        bool promoted = false;
        if (league && prev) {
            // A higher level number is a lower division: going from level 1 to level 2 is
            // relegation. Equal levels set neither flag.
            relegated = league->GetTypeRecord()->level > prev->GetTypeRecord()->level;
            promoted = league->GetTypeRecord()->level < prev->GetTypeRecord()->level;
        }
        for (uint32_t cup : kEuropeanCups)
            if (TakesPartIn(cup, id))
                flagH = 1;
        // Quality is read once, before any contract changes, so every player is judged against the
        // same figure.
        const uint32_t teamQuality = GetQuality();
        uint32_t own = CountOwnPlayers();
        for (int i = 0; i < squad.count; ++i) {
            CPlayer* p = squad.items[i];
            if (!p)
                continue;
            // The fee is worked out again from this season's quality and age, except where a
            // buy-out clause or a pending offer exists.
            if (!(p->contract.clauseFlags & kClauseBuyOut) && !p->pendingOffer)
                p->contract.clubFee = ClubFee(clubLevel, p->GetQuality(), p->GetAge());
            // A false result lowers the count of own players at once, so the next player's
            // decision already sees the smaller number.
            if (!p->SeasonStartContract(humanClub != nullptr, own, teamQuality, relegated, promoted || flagI,
                                        flagH != 0))
                --own;
            p->StartSeason();
        }
        for (int i = 0; i < youthTeam.count; ++i) {
            CPlayer* p = youthTeam.items[i];
            if (!p)
                continue;
            // With contract assistance on, a youth player whose contract has run out is offered a
            // copy of his present terms.
            if (optAssistContracts && p->GetContractYearsLeft() == 0) {
                const CContractTerms again(p->contract);
                MakeOffer(*p, &again, nullptr, 0);
            }
            p->StartSeason();
        }
        // Runs after both loops, so the offers just made to youth players are in place.
        ProcessNegotiations(true);

        if (humanClub) {
            if (year >= 2001 && league && league->HasFixedSquadNumbers())
                Post(*this, 1161);
            // Without a previous competition on record a change cannot be told.
            if (prev && league != prev) {
                CHumanManager* manager = GetHumanManager();
                // A manager's value is raised to at least the figure from GetClubLevel(0) after a
                // change without relegation, and lowered to at most the one from GetClubLevel(99)
                // after relegation. A value already past that bound stays.
                if (optKeepDismissedManagers && manager && league) {
                    if (!relegated) {
                        const uint32_t v = RemainingOfTwelve(static_cast<uint32_t>(league->GetClubLevel(0)));
                        if (manager->levelValue < v)
                            manager->levelValue = v;
                    } else {
                        const uint32_t v = RemainingOfTwelve(static_cast<uint32_t>(league->GetClubLevel(99)));
                        if (manager->levelValue > v)
                            manager->levelValue = v;
                    }
                }
                // The club is told when its ground is too small for the new league: under 25000
                // places at level 1 or under 9000 at level 2. Closed seats suppress the notice.
                if (!relegated && league && stadiumWorks && !stadiumWorks->seatsClosed) {
                    const CCompetitionTypeRecord* type = league->GetTypeRecord();
                    const uint32_t level = type ? type->level : 0;
                    const uint32_t seats = GetStadiumCapacity();
                    if ((level == 1 && seats < 25000) || (level == 2 && seats < 9000))
                        Post(*this, 9003);
                }
            }
        }
    }

    if (humanClub)
        humanClub->StartSeason(*this);
    else if (id <= kFirstNationalTeamId)
        ManageMarketListings();

    if (humanClub) {
        if (CHumanManager* manager = GetHumanManager(); manager && manager->seasonRecords) {
            manager->seasonRecords->Reset();
            manager->seasonRecords->InitFromTeam(*this);
        }
        int made = 0;
        // The limit is drawn again at every test. Four rounds always run; after that each test may
        // end the loop, and at nine it must, since the limit is at most 4 + 5. Rounds also count
        // when there are no boards.
        while (made < 4 + plat::Rand() % 6) {
            const int side = plat::Rand() % 4;
            if (humanClub->sponsorBoards)
                humanClub->sponsorBoards->AddOffer(static_cast<uint32_t>(side), *this);
            ++made;
        }
    }
    listN.RemoveAll();
}

// ---- Sunday ----

void CTeam::ProcessSunday()
{
    StartLedgerWeek();
    if ((gTeamTable.dayContinue || optOffSeasonTurns) && !humanClub && id <= kFirstNationalTeamId)
        ManageMarketListings();
    // Threads about a player who no longer exists, or with player id 0, are closed so that none
    // refers to a missing record.
    if (id < kFirstNationalTeamId && correspondence) {
        for (uint32_t slot = 0; slot < kThreadSlots; ++slot) {
            // Read in place: closing the last thread frees the slots.
            const CCorrespondence* thread = correspondence ? correspondence[slot] : nullptr;
            if (thread && (thread->playerId == 0 || !gPlayerTable.FindById(thread->playerId)))
                CloseThreadSlot(slot);
        }
    }
}

// ---- market listings of a computer club ----

void CTeam::ManageMarketListings()
{
    if (optAssistMarket)
        return;
    uint32_t t = 0;
    uint32_t l = 0;
    // When the pass already knows the club has nobody listed, the scan is skipped and both counts
    // rightly stay 0.
    const int scanned = MayHaveListedPlayers(id) ? squad.count : 0;
    for (int i = 0; i < scanned; ++i) {
        const CPlayer* p = squad.items[i];
        // Few are listed: the listing first.
        if (!p || !(p->IsTransferListed() || p->IsLoanListed()) || !UnderContractWith(*p, id))
            continue;
        // A player on both lists counts as transfer listed only.
        if (p->IsTransferListed())
            ++t;
        else
            ++l;
    }
    const uint32_t n = static_cast<uint32_t>(squad.count);

    // At least 18 places are needed, which also keeps n - 16 positive for the draw below. The
    // chance grows with the square of the squad: 25 places give 1250 in 3600, or 1250 in 2500 for
    // country 30.
    if (gTransferList.Count() < kMarketListRoom && gLoanList.Count() < kMarketListRoom && n > t + 17 && t < 2 && l < 2 && RandomBelow(leagueCountry == 30 ? 2500 : 3600) < 2 * n * n) {
        // Picks a slot from 16 to n - 1, so 16-24 in a squad of 25; slots 1-15 are not put up.
        CPlayer* p = FindPlayerBySlot(static_cast<uint8_t>(16 + RandomBelow(n - 16)));
        if (p && UnderContractWith(*p, id) && !p->pendingOffer && p->GetContractYearsLeft() > 1 &&
            (optFixedAges || BelowRetirementAge(*p)) && p->GetStatus() == 0) {
            // Read before the listing, so that NoteOwnListing can tell this one entry from
            // additions made earlier.
            const uint32_t additions = SundayPassMemo::Additions();
            // Players of 25 and over are put up for transfer, younger ones for loan.
            if (p->GetAge() >= 25)
                p->SetTransferListed(true);
            else
                p->SetLoanListed(true);
            NoteOwnListing(*p, additions);
        }
        // Once the draw has succeeded the step ends here, even if the chosen player did not
        // qualify, so no one is taken off a list in the same call.
        return;
    }
    // The more players listed, the likelier one comes off: with 25 places, one listed player gives
    // 24 chances in 50, two give 74 in 100.
    if (RandomBelow(50 * t) > n) {
        CPlayer* p = gTransferList.GetTeamPlayer(RandomBelow(t), id);
        // A player who has offers stays listed unless he is in the first eleven slots.
        if (p && (p->clubOffers.count == 0 || p->lineupSlot <= 11))
            p->SetTransferListed(false);
    }
    if (RandomBelow(50 * l) > n) {
        CPlayer* p = gLoanList.GetTeamPlayer(RandomBelow(l), id);
        if (p && (p->clubOffers.count == 0 || p->lineupSlot <= 11))
            p->SetLoanListed(false);
    }
}

// ---- Saturday ----

void CTeam::ProcessWeek()
{
    CCompetition* league = LeagueOf(*this);
    // The match day only matters with a league: most clubs play in none.
    const int md = league || humanClub ? LeagueMatchDay(*this) : 0;
    // 99 is the neutral rating, used without a league, when the day does not continue and through
    // match day 8.
    const int w = (league && gTeamTable.dayContinue && md > 8)
                      ? league->GetWeeklyRating(static_cast<uint16_t>(id), static_cast<int>(clubLevel))
                      : 99;
    const uint32_t week = gWeekCounter % kWeeksPerSeason;
    uint32_t quality = 0;
    // Empty for a human club, whose players are updated one by one below.
    UpdatedSquad updated(humanClub ? 0 : squad.count);

    if (humanClub) {
        quality = GetQuality();
        CHumanClub& club = *humanClub;
        // The week's money must be booked before its balance is read.
        BookWeeklyFinances();
        const double balance = club.GetWeekBalance(week);
        // A positive balance and an improvement on last week give 128 each, and both together are
        // capped to 255. Week 0 has no week before it and counts as an improvement.
        int s = balance > 0 ? 128 : 0;
        if (week == 0 || club.GetWeekBalance(week - 1) < balance)
            s += 128;
        Sample(*this, 11, std::min(s, 255));

        uint32_t positionCounts[kPositionCount] = {};
        for (int i = 0; i < squad.count; ++i) {
            CPlayer* p = squad.items[i];
            if (!p)
                continue;
            const uint32_t q = p->GetQuality();
            if (q > quality + 8)
                Sample(*this, 10, p->insuranceGroup * 85);
            p->SetFormB(w);
            for (uint8_t code : p->positions)
                if (code < kPositionCount)
                    ++positionCounts[code];
            // Injury and fitness are noted before the update changes them; the notices below
            // depend on the difference.
            const bool wasInjured = p->injury.weeksLeft != 0;
            const uint8_t fitnessBefore = p->fitness;
            p->WeeklyUpdate();
            if (p->injury.weeksLeft == 0) {
                if (wasInjured) {
                    // Messages about the injury are taken out of the inboxes before the recovery
                    // is announced, so the two do not stand side by side.
                    for (uint32_t gone : {3002u, 3004u, 1036u, 1056u})
                        club.inboxes.RemoveByIdAndParam(gone, p->id);
                    Post(*this, 3003, p->id);
                    if (!optVirtualMode && p->fitness < 50 && !InTrainingPlan(*this, *p))
                        Post(*this, 3001, p->id);
                }
                // Reserves whose fitness has risen to 90 or more are pointed out, but just in even
                // weeks and for even player ids, which thins out the messages.
                if (!optAssistTeam && p->secondSlot > 11 && p->fitness > fitnessBefore &&
                    p->fitness >= 90 && week % 2 == 0 && p->id % 2 == 0)
                    Post(*this, 2002, p->id);
            } else {
                Sample(*this, 6, p->injury.treatment == 0 ? 255 : 0);
            }
            if (!optAssistContracts && UnderContractWith(*p, id) && p->GetContractYearsLeft() == 1 &&
                !p->pendingOffer && !HasOfferFrom(*p, id) && BelowRetirementAge(*p)) {
                // In the last contract year a reminder may come on match day 14, at even odds for
                // a player of the squad's quality, and on day 24, when such a player or a better
                // one is certain to get it. After day 28 every odd match day brings the stronger
                // notice.
                if (md == 14) {
                    if (RandomBelow(2 * quality) < q)
                        Post(*this, 1065, p->id);
                } else if (md == 24) {
                    if (RandomBelow(quality) < q)
                        Post(*this, 1065, p->id);
                } else if (md > 28 && md % 2 == 1) {
                    Post(*this, 6007, p->id);
                }
            }
            // An unhappy player who is not up for transfer complains in one week out of four on
            // average. The message depends on whether his quality is below 85 and still fits the
            // club's level.
            if (!optAssistMarket && p->happiness == 0 && !p->IsTransferListed() &&
                RandomBelow(100) < 25) {
                if (q < 85 && QualityToLevel(q) >= clubLevel)
                    Post(*this, 1375, p->id);
                else
                    Post(*this, 1374, p->id);
            }
        }

        // From week 7, every seventh week, looks for positions that a single player covers. The
        // first player with fit 0 for the position and at least 4 below the squad's quality is
        // named, one per position.
        if (!optAssistMarket && week > 6 && week % 7 == 0) {
            for (uint32_t code = 0; code < kPositionCount; ++code) {
                if (positionCounts[code] != 1)
                    continue;
                for (int i = 0; i < squad.count; ++i) {
                    const CPlayer* p = squad.items[i];
                    if (p && p->GetPositionFit(code + 1) == 0 && p->GetQuality() + 4 <= quality) {
                        char name[64];
                        std::snprintf(name, sizeof(name), "%s", kPositions[code].name);
                        LowerCase(name);
                        Post(*this, 6009, p->id, 0, code, name);
                        break;
                    }
                }
            }
        }

        if (gTeamTable.dayContinue) {
            const uint32_t c = club.GetCompetitionCount(leagueId);
            // Holds at counts 12, 16 and so on up to 36, so the club hears about its objectives
            // every fourth match.
            if (c > 8 && c % 4 == 0 && c < 37) {
                if (w < 70 && club.objectiveFailures != 0)
                    Post(*this, 4001);
                else if (w == 99 && club.objectiveFailures == 0)
                    Post(*this, 4008);
            }
        }

        for (int i = 0; i < youthTeam.count; ++i) {
            CPlayer* p = youthTeam.items[i];
            if (!p)
                continue;
            p->WeeklyUpdate();
            // A youth player back near his initial form ends his training: the flag is cleared and
            // the manager told, so this happens once per training spell.
            if (p->trainingFlag && p->IsNearInitialForm()) {
                Sample(*this, 9, 0);
                p->trainingFlag = 0;
                Post(*this, 1025, p->id);
            } else {
                Sample(*this, 9, p->trainingFlag ? 255 : 0);
            }
        }

        if (gTeamTable.dayContinue) {
            const struct {
                CPlayerSearch* search;
                uint32_t foundNotice, emptyNotice;
            } searches[] = {{club.scoutSearch, 1039, 1041}, {club.youthSearch, 1040, 1042}};
            for (const auto& s : searches) {
                if (!s.search)
                    continue;
                // Noted before the tick, so the result is announced in the week the search runs
                // out and not again in later weeks.
                const bool running = s.search->weeksLeft != 0;
                s.search->WeeklyTick();
                if (running && s.search->weeksLeft == 0)
                    Post(*this, s.search->found.count ? s.foundNotice : s.emptyNotice);
            }
        }

        club.ProcessWeek(*this);
        if (club.trainingPlan)
            Sample(*this, 5, club.trainingPlan->WeeklyReview(*this));

        uint32_t staffSum = 0;
        for (const CEmployee* e : club.staff) {
            if (!e)
                continue;
            const uint32_t v = e->level;
            // Each member is measured against the squad: level 5 with quality 70 gives 12750 / 70
            // = 182, and ten times the level above the quality gives the full 255. The quality
            // test avoids a division by zero.
            if (10 * v > quality)
                staffSum += 255;
            else if (quality != 0)
                staffSum += v * 2550 / quality;
        }
        // Divided by the number of posts, not of members, so every vacant post pulls the sample
        // down.
        Sample(*this, 8, static_cast<int>(staffSum / kJobKinds));
    } else {
        if (id <= kFirstNationalTeamId && !inLeague && gTeamTable.dayContinue && !optVirtualMode) {
            // The friendly is played with the global current competition switched over; both
            // globals are put back afterwards for the code that follows.
            CCompetition* const savedCompetition = gCurrentCompetition;
            const uint32_t savedId = *gCurrentCompetitionId;
            CCompetition* friendly = FriendlyCompetition();
            gCurrentCompetition = friendly;
            *gCurrentCompetitionId = friendly ? friendly->GetId() : 0;
            PlayFriendly();
            ++valueQ;
            gCurrentCompetition = savedCompetition;
            *gCurrentCompetitionId = savedId;
        }
        // One pass: the sums before the update give the club's quality (the
        // English clubs' best four fifths are sorted out apart), the sums
        // after it are kept for the count of players near that quality.
        const bool english = leagueCountry == 30;
        int empty = 0;
        // Clubs outside a league get no new form; the choice is made once here instead of per
        // player.
        const uint64_t total = inLeague ? updated.Update<true>(squad.items, w, empty)
                                        : updated.Update<false>(squad.items, w, empty);
        const int places = updated.count;
        // The English average leaves empty places out of its count. The other divides by all
        // places, so an empty one lowers the quality.
        if (english)
            quality = BestFourFifthsQuality(updated.sums, places, places - empty, total);
        else if (updated.count > 0)
            quality = static_cast<uint32_t>(total / (4u * static_cast<uint32_t>(updated.count)));
        // Must wait until the quality has been taken from the sums before training; the count at
        // the end needs the new ones.
        updated.ApplyTrained();
        if (gTeamTable.dayContinue || optOffSeasonTurns) {
            ReviewOwnOffers();
            MarketMoves();
        }
        // A computer club has no events to rate, so chance fills components such as 5, 6 and 8 to
        // 11, which a human club earns above.
        AddRandomSamples(rating);
    }

    ProcessNegotiations(false);
    if (league) {
        const int pos = league->GetTeamPosition(static_cast<uint16_t>(id));
        const int n = league->GetTeamCount();
        // Position 0 gives 255 and the last place 0; position 10 of 20 gives 255 - 134 = 121. A
        // league of one club takes 255 and avoids dividing by zero. Twice the club level is then
        // added, capped at 255.
        const uint8_t v = n > 1 ? static_cast<uint8_t>(255 - pos * 255 / (n - 1)) : 255;
        Sample(*this, 1, std::min<int>(255, v + 2 * static_cast<int>(clubLevel)));
    }
    if (squad.count > 0) {
        int count = 0;
        // Market moves and negotiations may have changed the squad since the update. If so, the
        // kept sums no longer match the places and are worked out again from the players.
        if (updated.Holds(squad)) {
            count = updated.CountNear(quality);
        } else {
            for (int i = 0; i < squad.count; ++i) {
                const CPlayer* p = squad.items[i];
                count += p && NearQuality(p->SumFirstFourAttributes(), quality);
            }
        }
        // The share of the squad near its own quality, scaled to 255: 11 of 22 give 127. Empty
        // places count in the divisor.
        Sample(*this, 2, 255 * count / squad.count);
    }
}
