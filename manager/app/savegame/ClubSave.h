#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "manager/club/CallUpCalendar.h"
#include "manager/club/HumanManager.h"
#include "manager/club/MarketList.h"
#include "manager/club/Staff.h"
#include "manager/club/TransferLog.h"

class CCompetitionRegistry;
class CSaveReader;
class CSaveWriter;
class CHumanClub;
class CPressPool;
class CTeam;
struct CSavedDatabase;

// The club layer of a saved game: the human managers and their clubs, the
// market lists, the staff market, the transfer log, the press pool and the
// call-up calendar. Reading fills these fresh objects and attaches each club's
// own parts (human club, stadium works, correspondence) to the fresh teams;
// the globals change only in SwapInClubs.
struct CSavedClubs {
    CHumanManagerList managers;
    CMarketList transferList;
    CMarketList loanList;
    CStaffMarket staffMarket;
    CTransferLog transferLog;
    uint32_t transferLogSortKey = kLogSortDate;
    bool transferLogDescending = false;
    CPressPool* pressPool = nullptr; // owned; null outside a career
    CCallUpCalendar callUpCalendar;
    // Owned: the fresh human clubs (attached to the fresh teams) until the
    // swap, the career's previous ones after it. The team table never frees them.
    std::vector<CHumanClub*> humanClubs;
    // The tables the clubs were read against (the previous ones after the swap).
    CSavedDatabase* database = nullptr;
    // The fresh team records: at the swap, the other table is the previous one.
    const CTeam* freshTeams = nullptr;
    // Room reserved at reading for the previous clubs, so that the swap allocates nothing.
    std::vector<CHumanClub*> previousClubs;

    CSavedClubs() = default;
    ~CSavedClubs();
    CSavedClubs(const CSavedClubs&) = delete;
    CSavedClubs& operator=(const CSavedClubs&) = delete;
};

// Writes the club layer of the running career from the globals; changes nothing.
void WriteClubs(CSaveWriter& out);

// Reads what WriteClubs wrote into fresh objects, resolving every id against
// the fresh tables and the competitions read before them (an id that names
// nothing is a CSaveError). The globals are not touched; on a throw
// everything read so far is freed, the parts attached to fresh teams with them.
std::unique_ptr<CSavedClubs> ReadClubs(CSaveReader& in, CSavedDatabase& fresh,
                                       const CCompetitionRegistry& competitions);

// Swaps the fresh club layer in for the globals; run together with
// SwapInDatabase (in either order). Afterwards the struct holds the previous
// state and frees it with itself. Throws nothing.
void SwapInClubs(CSavedClubs& clubs);
