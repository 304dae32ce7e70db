/*
 * Collects football news into slots, one per league group, and turns stored events into headlines
 * and articles. Match play reaches AddEvent through a hook, PressIsNews decides whether an event
 * is worth keeping, and the slot of the first team's league group takes it. WeekPassed ages the
 * events and later drops them. The text functions build their words from the event alone through
 * PressWords and pick a wording from its numbers, so repeated calls choose the same one. The
 * global pool is created from the registry, so the competitions must be loaded before
 * CreatePressPool.
 */
#include "manager/club/PressPool.h"

#include <algorithm>
#include <cstdio>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"

// Null while no pool exists; FileMatchEvent then drops what it is given.
CPressPool* gPressPool = nullptr;

namespace {

// Indexed by injury type, in the same order as the table in InjuryTextOf; a change to one needs
// the same change in the other.
constexpr const char* kInjuryNames[kPressInjuryTypes] = {
    "a pulled muscle",
    "concussion",
    "a stomach bug",
    "flu",
    "a sprained ankle",
    "torn muscle fibres",
    "partial ligament damage",
    "a torn muscle",
    "a calf strain",
    "a strained neck",
    "a groin strain",
    "damaged knee cartilage",
    "a rupture of the Achilles tendon",
    "a broken nose",
    "a dislocated knee",
    "a broken leg",
    "torn ligaments",
    "cruciate knee ligament damage",
};

// League classes: 1 the top leagues, 2 the second, 3 the third, 0 any other.
struct LeagueClassRow {
    uint32_t league;
    uint32_t cls;
};
constexpr LeagueClassRow kLeagueClasses[] = {
    {1000, 1}, {1003, 1}, {1007, 1}, {1010, 1}, {1012, 1}, {1001, 2}, {1004, 2}, {1008, 2},
    {1011, 2}, {1013, 2}, {1002, 3}, {1005, 3}, {1006, 3}, {1009, 3},
};

// Player quality (the first four attributes) and fee that make a move news, by league class.
constexpr uint32_t kStarQuality[4] = {0, 324, 284, 264};
// Index 0 is never read, because StarQuality and StarFee refuse class 0 first. The quality limits
// are sums of four attributes, so 324 means an average of 81, 284 of 71 and 264 of 66.
constexpr float kStarFee[4] = {0, 1000, 500, 150};

// Id 0 stands for no team. The helpers below go through here and treat a null result as a club
// that meets no condition.
const CTeam* Team(uint32_t id)
{
    return id ? gTeamTable.FindById(id) : nullptr;
}

// Level 1 counts as top only when resultKinds is false, so the test for match results is stricter
// than the one for player news.
bool IsTopLevel(uint32_t team, bool resultKinds)
{
    const CTeam* t = Team(team);
    if (!t)
        return false;
    const uint32_t l = t->clubLevel;
    return l == 0 || l == 4 || l == 7 || l == 10 || (!resultKinds && l == 1);
}

// The league status of a team in a league, 1 the first; 0 otherwise.
int Position(uint32_t team)
{
    const CTeam* t = Team(team);
    if (!t || !t->inLeague || !gRegistry)
        return 0;
    CCompetition* league = gRegistry->Find(t->leagueId);
    return league ? league->GetTeamStatus(static_cast<uint16_t>(team)) : 0;
}

// The lower bound matters: Position returns 0 for a team without a league place, and that must not
// pass as a top rank.
bool InTopFive(uint32_t team)
{
    const int p = Position(team);
    return p >= 1 && p <= 5;
}

uint32_t LeagueClass(uint32_t team)
{
    const CTeam* t = Team(team);
    if (!t)
        return 0;
    for (const LeagueClassRow& row : kLeagueClasses)
        if (row.league == t->leagueId)
            return row.cls;
    return 0;
}

// An unknown player has quality 0, which is below every star limit in use.
uint32_t Quality(uint32_t player)
{
    const CPlayer* p = player ? gPlayerTable.FindById(player) : nullptr;
    return p ? p->SumFirstFourAttributes() : 0;
}

// The limit depends on the league class: a quality of 290 is news for a club of class 2 or 3 but
// not for one of class 1.
bool StarQuality(uint32_t team, uint32_t quality)
{
    const uint32_t c = LeagueClass(team);
    return c && quality >= kStarQuality[c];
}

bool StarFee(uint32_t team, float value)
{
    const uint32_t c = LeagueClass(team);
    return c && value >= kStarFee[c];
}

bool SameLevel(uint32_t team1, uint32_t team2)
{
    const CTeam* a = Team(team1);
    const CTeam* b = Team(team2);
    return a && b && a->clubLevel == b->clubLevel;
}

// Returns an empty text instead of null, because the result goes straight into a %s.
const char* TeamName(uint32_t id)
{
    const CTeam* t = Team(id);
    return t && t->name ? t->name : "";
}

const char* PlayerName(uint32_t id)
{
    const CPlayer* p = id ? gPlayerTable.FindById(id) : nullptr;
    return p && p->firstName ? p->firstName : "";
}

// Fits the hook's signature to AddEvent. Its address also tells FreePressPool and
// ExchangePressPool whether the installed hook is this one.
void FileMatchEvent(uint32_t competition, int kind, uint16_t team1, uint16_t team2, int player, int value, int a, int b)
{
    if (gPressPool)
        gPressPool->AddEvent(competition, static_cast<uint32_t>(kind), team1, team2, static_cast<uint32_t>(player),
                             static_cast<float>(value), static_cast<uint32_t>(a), static_cast<uint32_t>(b));
}

} // namespace

// Changes nothing; it only judges an event by its kind. The meaning of a and b depends on that
// kind: goals of each side for a match, type and weeks for an injury, and for a suspension b is
// the number of matches.
bool PressIsNews(uint32_t kind, uint32_t competition, uint32_t team1, uint32_t team2, uint32_t player, float value,
                 uint32_t a, uint32_t b)
{
    switch (kind) {
    case 0:
    case 1:
    case 4:
        return true;
    case kPressResult: {
        if (competition == 5000 || competition == 5002)
            return true;
        // Each side's club at the top level or in its league's top five; the
        // table is asked only when the level does not settle it.
        const auto counts = [](uint32_t team) { return IsTopLevel(team, true) || InTopFive(team); };
        // Both clubs must count. A top club against a small one is not news as a result, but
        // AddEvent may still file it as a heavy defeat.
        return counts(team1) && counts(team2);
    }
    case kPressTransfer:
    case kPressInterest: {
        // The standing of team1, the buying club, is enough for a finished transfer. Mere interest
        // must pass the star tests below.
        if (kind == kPressTransfer && (IsTopLevel(team1, false) || InTopFive(team1)))
            return true;
        const uint32_t s = Quality(player);
        // Either club's league class can make the move news. A value of 600 is enough for class 2,
        // whose limit is 500, but not for class 1, whose limit is 1000.
        return StarQuality(team1, s) || StarQuality(team2, s) || StarFee(team1, value) || StarFee(team2, value);
    }
    case kPressInjury:
        // A star's injury needs at least five weeks. With a top level or top five club any injury
        // counts, however short.
        return (b >= 5 && StarQuality(team1, Quality(player))) || InTopFive(team1) || IsTopLevel(team1, false);
    case kPressSuspension: {
        if (IsTopLevel(team1, false))
            return true;
        const CTeam* t = Team(team1);
        return t && t->clubLevel <= 12 && b >= 3;
    }
    case kPressLoan: {
        if (IsTopLevel(team1, false) || IsTopLevel(team2, false) || InTopFive(team1) || InTopFive(team2))
            return true;
        const uint32_t s = Quality(player);
        return StarQuality(team1, s) || StarQuality(team2, s);
    }
    case kPressHeavyDefeat: {
        // Subtracts the smaller from the larger, since the values are unsigned and would wrap.
        const uint32_t d = a > b ? a - b : b - a;
        // A gap of four goals or five goals by either side is enough, so 4-0 and 5-1 both count. A
        // gap of exactly three, such as 3-0, counts only between clubs of the same level.
        return d > 3 || a > 4 || b > 4 || (SameLevel(team1, team2) && d >= 3);
    }
    default:
        return false;
    }
}

// ---- the pool ----

CPressPool::CPressPool()
{
    // Without a registry the pool has no slots, so AddEvent finds no place and stores nothing.
    if (!gRegistry)
        return;
    for (int i = 0; i < gRegistry->items.count; ++i) {
        CCompetition* c = gRegistry->items.items[i];
        if (!c->GetTypeRecord()->isLeague)
            continue;
        const int groups = c->GetGroupCount();
        // Each group of a league gets its own slot, which keeps the news of parallel groups apart.
        for (int g = 0; g < groups; ++g) {
            CPressSlot* slot = slots.AddNew();
            slot->competition = c->GetId();
            slot->group = static_cast<uint32_t>(g);
        }
    }
}

void CPressPool::AddEvent(uint32_t competition, uint32_t kind, uint32_t team1, uint32_t team2, uint32_t player,
                          float value, uint32_t a, uint32_t b)
{
    // A result that fails as a result gets a second chance as a heavy defeat: 4-0 between two
    // small clubs is filed that way. A result that passes the first test keeps its kind, whatever
    // the score.
    if (!PressIsNews(kind, competition, team1, team2, player, value, a, b)) {
        if (kind != kPressResult || !PressIsNews(kPressHeavyDefeat, competition, team1, team2, player, value, a, b))
            return;
        kind = kPressHeavyDefeat;
    }
    // The slot is chosen by the league of team1, not by the event's competition. A cup match thus
    // appears in the news of that club's league, while the event still carries the cup's id for
    // its text.
    const CTeam* t = Team(team1);
    if (!t || !t->inLeague || !gRegistry)
        return;
    CCompetition* league = gRegistry->Find(t->leagueId);
    if (!league)
        return;
    const int index =
        FindEvent(t->leagueId, static_cast<uint32_t>(league->FindTeamGroup(static_cast<uint16_t>(team1))), nullptr);
    if (index < 0)
        return;
    CPressSlot& slot = slots.items[index];
    uint32_t place = 0;
    // Fresh events come first, ordered by rising kind, and aged ones follow. The new event stops
    // before the first aged one or the first of its own or a higher kind. With fresh kinds 2 and 5
    // and an aged 3, a new 5 goes to index 1, ahead of the old 5.
    while (place < kPressSlotEvents && !slot.events[place].aged && slot.events[place].kind < kind)
        ++place;
    // All places hold fresh events of lower kinds, which take precedence, so the new one is
    // dropped.
    if (place == kPressSlotEvents)
        return;
    // Moves from the back so that no event is overwritten before it is copied. In a full slot the
    // last event falls out.
    for (uint32_t i = std::min(slot.count, kPressSlotEvents - 1); i > place; --i)
        slot.events[i] = slot.events[i - 1];
    CPressEvent& e = slot.events[place];
    // The place may still hold the event just moved up; the reset clears its old fields, the aged
    // flag among them.
    e = CPressEvent();
    e.kind = kind;
    e.competition = competition;
    e.date = gCurrentDate;
    e.team1 = team1;
    e.team2 = team2;
    e.player = player;
    e.a = static_cast<uint16_t>(a);
    e.b = static_cast<uint16_t>(b);
    e.value = value;
    slot.count = std::min(slot.count + 1, kPressSlotEvents);
}

// An event lasts until the second call after it was filed: the first call marks it aged, the next
// one drops it.
void CPressPool::WeekPassed()
{
    for (int s = 0; s < slots.count; ++s) {
        CPressSlot& slot = slots.items[s];
        uint32_t kept = 0;
        for (uint32_t i = 0; i < slot.count; ++i) {
            if (slot.events[i].aged)
                continue;
            // Copies first and marks the copy. Since kept never passes i, no event still to be
            // checked is overwritten.
            slot.events[kept] = slot.events[i];
            slot.events[kept++].aged = 1;
        }
        // Clears the places behind the kept events, so that none of the dropped ones remain there.
        for (uint32_t i = kept; i < kPressSlotEvents; ++i)
            slot.events[i] = CPressEvent();
        slot.count = kept;
    }
}

// Returns the index of the slot, not of an event, or -1 when the competition and group have none.
// The count is optional and is set to 0 on failure, so a caller can loop on it without another
// test.
int CPressPool::FindEvent(uint32_t competition, uint32_t group, uint32_t* count) const
{
    for (int s = 0; s < slots.count; ++s) {
        if (slots.items[s].competition == competition && slots.items[s].group == group) {
            if (count)
                *count = slots.items[s].count;
            return s;
        }
    }
    if (count)
        *count = 0;
    return -1;
}

// The pointer leads into the slot itself. A later AddEvent or WeekPassed may move another event
// into that place, so do not keep it across those calls.
const CPressEvent* CPressPool::GetEvent(uint32_t competition, uint32_t group, uint32_t n) const
{
    uint32_t count = 0;
    const int s = FindEvent(competition, group, &count);
    return s >= 0 && n < count ? &slots.items[s].events[n] : nullptr;
}

// ---- texts ----

char* PressInjuryName(char* buffer, size_t size, uint32_t type)
{
    std::snprintf(buffer, size, "%s", type < kPressInjuryTypes ? kInjuryNames[type] : "");
    return buffer;
}

// Only 1 takes the singular; 0 gives "0 weeks".
char* PressWeeksText(char* buffer, size_t size, int n)
{
    std::snprintf(buffer, size, n == 1 ? "%d week" : "%d weeks", n);
    return buffer;
}

char* PressMatchesText(char* buffer, size_t size, int n)
{
    std::snprintf(buffer, size, n == 1 ? "%d match" : "%d matches", n);
    return buffer;
}

// A missing registry, competition or name gives an empty text.
char* PressCompetitionName(char* buffer, size_t size, uint32_t competition)
{
    const CCompetition* c = gRegistry ? gRegistry->Find(competition) : nullptr;
    const char* name = c ? c->GetNameText() : nullptr;
    std::snprintf(buffer, size, "%s", name ? name : "");
    return buffer;
}

namespace {

// The names and numbers an event's texts are made of.
struct PressWords {
    // Held by reference, so the event must outlive this object. The headline and article functions
    // keep it only for the length of one call.
    const CPressEvent& e;
    const char* team1;
    const char* team2;
    const char* player;
    int a;
    int b;
    int d;
    // False for a level score as well, in which case Winner() names team2. A text for draws must
    // therefore be chosen before asking for a winner.
    bool firstWon; // team1 the winner
    char competition[64];
    char fee[64];

    // The goal difference is taken as larger minus smaller. Its parity later chooses between two
    // wordings, so it must not be negative.
    explicit PressWords(const CPressEvent& event)
        : e(event), team1(TeamName(event.team1)), team2(TeamName(event.team2)), player(PlayerName(event.player)),
          a(event.a), b(event.b), d(event.a > event.b ? event.a - event.b : event.b - event.a),
          firstWon(event.a > event.b)
    {
        PressCompetitionName(competition, sizeof competition, event.competition);
        FormatMoneyMillions(fee, event.value);
    }
    const char* Winner() const { return firstWon ? team1 : team2; }
    const char* Loser() const { return firstWon ? team2 : team1; }
};

// Injury types by the texts they take.
enum InjuryText { kSetback, kConcussion, kStomachBug, kFlu, kSufferedSetback, kScare, kNoText };

// Maps the injury types to a few texts: a pulled muscle and a sprained ankle share kSetback. A
// type past the table gives kNoText, for which both text functions return false.
InjuryText InjuryTextOf(uint32_t type)
{
    constexpr InjuryText kByType[kPressInjuryTypes] = {
        kSetback, kConcussion,     kStomachBug, kFlu,     kSetback,        kSetback,        kSetback,
        kSetback, kSetback,        kSetback,    kSetback, kSufferedSetback, kScare,         kSufferedSetback,
        kSetback, kSufferedSetback, kSufferedSetback, kScare,
    };
    return type < kPressInjuryTypes ? kByType[type] : kNoText;
}

} // namespace

// Returns false and leaves an empty text for a kind or injury type without a headline. With size 0
// it returns before touching the buffer.
bool CPressPool::Headline(const CPressEvent& event, char* buffer, size_t size)
{
    if (size == 0)
        return false;
    buffer[0] = 0;
    const PressWords w(event);
    char matches[32];
    switch (event.kind) {
    case kPressFinalWon:
        // The difference only picks the wording: 3-1 gives the "once again Champions" line, 2-1
        // the one naming the competition.
        if (w.d % 2 == 0)
            std::snprintf(buffer, size, "%s once again Champions", w.Winner());
        else
            std::snprintf(buffer, size, "%s %s winners", w.Winner(), w.competition);
        return true;
    case kPressResult:
        // Draws come first because neither Winner() nor Loser() has a meaning for them.
        if (w.a == w.b)
            std::snprintf(buffer, size, "%s and %s all square", w.team1, w.team2);
        else if (w.d % 2 == 0)
            std::snprintf(buffer, size, "%s lose to %s", w.Loser(), w.Winner());
        else
            std::snprintf(buffer, size, "%s beat %s", w.Winner(), w.Loser());
        return true;
    case kPressTransfer:
        // WriteArticle uses the same sum and remainder, so headline and article tell the same
        // variant. Ids 10, 4 and 6 add up to 20, leave 2 and take the default. Here team1 buys and
        // team2 sells.
        switch ((event.player + event.team1 + event.team2) % 3) {
        case 0: std::snprintf(buffer, size, "%s heading for %s", w.player, w.team1); break;
        case 1: std::snprintf(buffer, size, "%s show %s exit door.", w.team2, w.player); break;
        default: std::snprintf(buffer, size, "%s in switch!", w.player); break;
        }
        return true;
    case kPressInjury:
        switch (InjuryTextOf(event.a)) {
        case kSetback: std::snprintf(buffer, size, "%s in injury setback", w.player); return true;
        case kConcussion: std::snprintf(buffer, size, "%s suffers concussion", w.player); return true;
        case kStomachBug: std::snprintf(buffer, size, "%s out with a stomach bug", w.player); return true;
        case kFlu: std::snprintf(buffer, size, "%s out with flu", w.player); return true;
        case kSufferedSetback: std::snprintf(buffer, size, "%s suffers setback", w.player); return true;
        case kScare: std::snprintf(buffer, size, "%s in injury scare", w.player); return true;
        case kNoText: return false;
        }
        return false;
    case kPressSuspension:
        std::snprintf(buffer, size, "%s suspended for %s", w.player, PressMatchesText(matches, sizeof matches, w.b));
        return true;
    case kPressInterest:
        // Leaves out team2, unlike the transfer case; WriteArticle must keep the same sum for the
        // two texts to match.
        switch ((event.player + event.team1) % 3) {
        case 0: std::snprintf(buffer, size, "%s keen on %s", w.team1, w.player); break;
        case 1: std::snprintf(buffer, size, "%s set to join %s", w.player, w.team1); break;
        default: std::snprintf(buffer, size, "%s set to sign", w.player); break;
        }
        return true;
    case kPressLoan:
        // In a loan team1 lends the player and team2 receives him, the reverse of a transfer.
        if ((event.player + event.team2) % 2 == 0)
            std::snprintf(buffer, size, "%s signed on loan", w.player);
        else
            std::snprintf(buffer, size, "%s in loan switch to %s", w.player, w.team2);
        return true;
    case kPressHeavyDefeat:
        // The loser of a heavy defeat is the side that conceded more.
        if (w.d % 2 == 0)
            std::snprintf(buffer, size, "%s suffer massive defeat", w.Loser());
        else
            std::snprintf(buffer, size, "%s suffer shocker", w.Loser());
        return true;
    default:
        return false;
    }
}

// Follows Headline: the same kinds are covered, the same numbers choose the variant, and a false
// result comes with an empty text. A changed choice in one function needs the same change in the
// other.
bool CPressPool::WriteArticle(const CPressEvent& event, char* buffer, size_t size)
{
    if (size == 0)
        return false;
    buffer[0] = 0;
    const PressWords w(event);
    char weeks[32], injury[64], matches[32], rest[32];
    // Prepared for all kinds although only the injury texts use them; for other kinds a and b are
    // not an injury type and weeks, and these two texts go unread.
    PressWeeksText(weeks, sizeof weeks, w.b);
    PressInjuryName(injury, sizeof injury, event.a);
    switch (event.kind) {
    case kPressFinalWon:
        // Tests for odd where Headline tests for even, but the split is the same: an even
        // difference takes the second wording here and the first one there.
        if (w.d % 2 == 1)
            std::snprintf(buffer, size,
                          "%s overcame %s, %d-%d, in the %s final. %s were the better side, showing superior "
                          "finishing on the day.",
                          w.Winner(), w.Loser(), w.a, w.b, w.competition, w.Winner());
        else
            std::snprintf(buffer, size,
                          "%s won %d-%d against %s in the %s final. It was an enjoyable occassion for the side.",
                          w.Winner(), w.a, w.b, w.Loser(), w.competition);
        return true;
    case kPressResult:
        if (w.a == w.b)
            std::snprintf(buffer, size,
                          "%s and %s drew %d - %d, in a %s match. Neither team were able to enforce their "
                          "superiority.",
                          w.team1, w.team2, w.a, w.b, w.competition);
        else if (w.d % 2 == 1)
            std::snprintf(buffer, size,
                          "%s recorded a %d-%d victory against %s in a %s game. %s showed the better finishing on "
                          "the day, and will be pleased with the victory.",
                          w.Winner(), w.a, w.b, w.Loser(), w.competition, w.Winner());
        else
            std::snprintf(buffer, size,
                          "%s chalked up a %d-%d victory against %s in a %s match. It was a welcome victory for the "
                          "winners.",
                          w.Winner(), w.a, w.b, w.Loser(), w.competition);
        return true;
    case kPressTransfer:
        switch ((event.player + event.team1 + event.team2) % 3) {
        case 0:
            std::snprintf(buffer, size,
                          "%s have signed %s, for %s. The %s player's transfer was confirmed in a press conference "
                          "this morning.",
                          w.team1, w.player, w.fee, w.team2);
            break;
        case 1:
            std::snprintf(buffer, size,
                          "%s have finalised the sale of %s, who will join %s. %s will pay %s for the transfer. %s "
                          "is looking forward to meeting his new teammates",
                          w.team2, w.player, w.team1, w.team1, w.fee, w.player);
            break;
        default:
            std::snprintf(buffer, size,
                          "%s have completed the deal to sign %s. The player will join his new club from %s, and is "
                          "delighted with the move.",
                          w.team1, w.player, w.team2);
            break;
        }
        return true;
    case kPressInjury:
        switch (InjuryTextOf(event.a)) {
        case kSetback:
            // Training resumes two weeks before the return: 6 weeks out gives 4 weeks. With 2
            // weeks or fewer the full time is used, so the text never says 0 weeks for a 2-week
            // injury. The rest buffer is separate because weeks is printed in the same sentence.
            std::snprintf(buffer, size,
                          "%s will not play for %s due to %s. The player is set to begin rehabilitation shortly, and "
                          "hopes that in %s he will be able to resume training.",
                          w.player, weeks, injury, PressWeeksText(rest, sizeof rest, w.b > 2 ? w.b - 2 : w.b));
            return true;
        case kConcussion:
            std::snprintf(buffer, size,
                          "%s has suffered concussion, and will be out for %s. %s's doctor, after putting the player "
                          "through various tests, has confirmed that the injury is not as serious as first thought.",
                          w.player, weeks, w.team1);
            return true;
        case kStomachBug:
            std::snprintf(buffer, size,
                          "%s, who has a stomach bug, will be out for %s. The player, according to the %s doctors, "
                          "will need complete rest, and therefore will be unable to participate in any training "
                          "exercises.",
                          w.player, weeks, w.team1);
            return true;
        case kFlu:
            std::snprintf(buffer, size,
                          "%s will be out for %s, as he is currently suffering from flu. It is hoped he will return "
                          "to fitness fairly soon.",
                          w.player, weeks);
            return true;
        case kSufferedSetback:
            std::snprintf(buffer, size,
                          "%s has suffered %s, which will rule him out for %s. %s's Club Doctor says that the player "
                          "will not need an operation.",
                          w.player, injury, weeks, w.team1);
            return true;
        case kScare:
            std::snprintf(buffer, size,
                          "%s's doctor has today confirmed the worst fears about the injury to %s. The player has "
                          "been diagnosed as having a %s, will be operated on in the next few hours, and has been "
                          "ruled out of action for %s.",
                          w.team1, w.player, injury, weeks);
            return true;
        case kNoText:
            return false;
        }
        return false;
    case kPressSuspension:
        // PressMatchesText returns the buffer it fills, and arguments are evaluated before the
        // call, so the text is complete when it is printed.
        std::snprintf(buffer, size,
                      "%s has been suspended for %s as a result of the red card he received in the %s - %s game.",
                      w.player, PressMatchesText(matches, sizeof matches, w.b), w.team1, w.team2);
        return true;
    case kPressInterest:
        // Same remainder as in Headline, so a "keen on" headline goes with the article about an
        // offer, and "set to sign" with the one about an agreed fee.
        switch ((event.player + event.team1) % 3) {
        case 0:
            std::snprintf(buffer, size,
                          "%s are showing a great deal of interest in %s player %s. Both clubs have confirmed that "
                          "an offer has been tabled for %s pounds.",
                          w.team1, w.team2, w.player, w.fee);
            break;
        case 1:
            std::snprintf(buffer, size,
                          "%s's agent has today confirmed the interest from %s for the %s player. %s are prepared "
                          "to pay around %s for his signature.",
                          w.player, w.team1, w.team2, w.team1, w.fee);
            break;
        default:
            std::snprintf(buffer, size,
                          "%s looks almost certain to become a %s player later today. Both clubs have agreed a fee "
                          "and it remains for the personal details to be agreed.",
                          w.player, w.team1);
            break;
        }
        return true;
    case kPressLoan:
        // An odd sum takes the first wording here and the second in Headline, so the pairs stay
        // fixed.
        if ((event.player + event.team2) % 2 == 1)
            std::snprintf(buffer, size, "%s have agreed to allow %s to join %s on loan.", w.team1, w.player, w.team2);
        else
            std::snprintf(buffer, size,
                          "%s has been loaned out from %s, signing to play for %s, after a deal was agreed between "
                          "the two clubs.",
                          w.player, w.team1, w.team2);
        return true;
    case kPressHeavyDefeat:
        if (w.d % 2 == 1)
            std::snprintf(buffer, size,
                          "%s were hammered by %s, %d-%d. %s had no answer throughout the game, and they really need "
                          "to hope it was just one of those days.",
                          w.Loser(), w.Winner(), w.a, w.b, w.Loser());
        else
            std::snprintf(buffer, size,
                          "%s suffered a humiliating defeat. %s could have no complaints, as they were clearly "
                          "played of the park by the superior team on the day",
                          w.Loser(), w.Loser());
        return true;
    default:
        return false;
    }
}

// ---- the career's pool ----

void CreatePressPool()
{
    // Frees the former pool first, so calling this twice does not leak. The hook is set last, when
    // the pool it files into exists.
    FreePressPool();
    gPressPool = new CPressPool;
    gMatchPlayHooks.pressEvent = FileMatchEvent;
}

void FreePressPool()
{
    delete gPressPool;
    gPressPool = nullptr;
    // Removes the hook only if it is the one installed here, so a hook set by other code survives.
    if (gMatchPlayHooks.pressEvent == FileMatchEvent)
        gMatchPlayHooks.pressEvent = nullptr;
}

// Swaps pools without deleting either: the caller takes over the old one, and the new one belongs
// to the global until it is freed or exchanged again. Passing null leaves no pool and takes the
// hook away, if it is this one.
CPressPool* ExchangePressPool(CPressPool* pool)
{
    CPressPool* old = gPressPool;
    gPressPool = pool;
    if (pool)
        gMatchPlayHooks.pressEvent = FileMatchEvent;
    else if (gMatchPlayHooks.pressEvent == FileMatchEvent)
        gMatchPlayHooks.pressEvent = nullptr;
    return old;
}
