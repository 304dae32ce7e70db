/*
 * Looks up competitions in the registry and asks whether their end has passed on the current date,
 * or whether a league can already make its season-end legend. The checks keep no state and don't
 * call each other. A competition the career lacks never holds a check back, and the full-leagues
 * option decides which cups count and whether the first divisions are looked at.
 */
#include "manager/screens/competitions/season/SeasonEndChecks.h"

#include <cstdint>

#include "manager/app/frame/CompetitionScreen.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"

namespace {

constexpr int kMonday = 0;

// The cups, supercups and European competitions the championships wait for.
// The French supercup and the Inter Club Cup are not among them.
constexpr uint32_t kCupsFullLeagues[] = {3005, 4004, 3003, 4002, 3000, 4000, 3001,
                                         3002, 4001, 3004, 5002, 6001, 5000, 5003};
constexpr uint32_t kCupsSimplifiedLeagues[] = {3001, 3002, 4001, 5002, 6001, 5000, 5003};
// The first divisions.
constexpr uint32_t kTopLeagues[] = {1000, 1003, 1007, 1010, 1012};

template <size_t N> bool AllEnded(const uint32_t (&ids)[N])
{
    for (uint32_t id : ids) {
        // A cup the career lacks has nothing left to play.
        CCompetition* cup = RegisteredById(id);
        if (cup && !cup->IsAfterEnd(&gCurrentDate))
            return false;
    }
    return true;
}

} // namespace

bool AllCupsEnded()
{
    // On other weekdays the answer is false before a single cup is looked up, even if all of them
    // have ended.
    if (gCurrentDate.GetWeekday() != kMonday)
        return false;
    return optFullLeagues ? AllEnded(kCupsFullLeagues) : AllEnded(kCupsSimplifiedLeagues);
}

bool AllLeagueTablesDecided()
{
    if (!gRegistry)
        return true;
    for (int i = 0; i < gRegistry->Count(); ++i) {
        CCompetition* league = gRegistry->items.items[i];
        const CCompetitionTypeRecord* type = league ? league->GetTypeRecord() : nullptr;
        if (!type || type->isLeague != 1 || type->isCup != 0)
            continue;
        for (int group = 0; group < league->GetGroupCount(); ++group) {
            if (!league->HasLegend(static_cast<uint32_t>(group)))
                continue;
            // The legend is made only to learn whether the league can make it. A null ends the
            // check with false; otherwise the window is released at once, so none outlives the
            // call.
            CTableLegendWindow* legend = league->CreateLegendScreen(static_cast<uint32_t>(group));
            if (!legend)
                return false;
            CTableLegendWindow::Release(legend);
        }
    }
    return true;
}

bool TopLeaguesEnded()
{
    if (!optFullLeagues)
        return true;
    for (uint32_t id : kTopLeagues) {
        CCompetition* league = RegisteredById(id);
        if (league && !league->IsAfterEnd(&gCurrentDate))
            return false;
    }
    return true;
}
