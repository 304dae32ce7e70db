#include "manager/screens/competitions/ScreenObjectCreators.h"

#include <array>
#include <cstdint>

#include "manager/competitions/engine/CompetitionScreens.h"

namespace {

struct CompetitionScreenEntry {
    uint32_t competition;
    CompetitionScreenCreator create;
};

// The screen object of each competition whose views are built; the cup
// round, final and league views join here as they come.
constexpr std::array<CompetitionScreenEntry, 0> kCompetitionScreens{};

} // namespace

void RegisterCompetitionScreenObjects()
{
    for (const CompetitionScreenEntry& entry : kCompetitionScreens)
        SetCompetitionScreenCreator(entry.competition, entry.create);
}
