// FULL LEAGUES switched during a career: the competitions keep the class the
// career began with, and every later save loads and goes on as the career
// that never stopped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/app/savegame/SavedGame.h"
#include "manager/database/GameConfig.h"
#include "support/LiveSave.h"
#include "support/SaveBytes.h"
#include "support/SeasonRun.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct SwitchCase {
    const char* what;
    std::vector<uint8_t> switched; // FULL LEAGUES as each of the first turns leaves it
    bool inTurn;                   // saved in the next turn, else after that turn's day
};

const SwitchCase kSwitchCases[] = {
    {"switched off, saved in a turn of a later day", {0}, true},
    {"switched off, saved between two days", {0}, false},
    {"switched off, on and off again, saved in a turn", {0, 1, 0}, true},
    {"left on, then switched off, saved between two days", {1, 0}, false},
};

class LeagueForms : public SeasonRun {};

TEST_F(LeagueForms, EverySaveAfterFullLeaguesIsSwitchedLoadsAndGoesOnAsTheUnbrokenCareer)
{
    constexpr int kTurnsAfterTheSave = 3;
    for (const SwitchCase& c : kSwitchCases) {
        SCOPED_TRACE(c.what);
        const int saveTurn = static_cast<int>(c.switched.size()) + 1;
        const int checkTurn = saveTurn + kTurnsAfterTheSave;
        Bytes saved, unbroken;
        {
            world::CHeadlessCareer run;
            run.career.keepDayStartSave = true;
            int turn = 0;
            run.screens.onTurn = [&](CTeam*, uint32_t, uint32_t) {
                ++turn;
                // As the switch of GAME OPTIONS sets it.
                if (turn < saveTurn)
                    optFullLeagues = c.switched[static_cast<size_t>(turn - 1)];
                if (turn == saveTurn && c.inTurn)
                    saved = SaveCareerToBytes(run.career);
                if (turn == checkTurn)
                    unbroken = LiveSaveBody(run.screens);
            };
            ASSERT_TRUE(run.Start(71, 301, [] { optFullLeagues = 1; }));
            for (int day = 0; day < 200 && unbroken.empty(); ++day) {
                run.RunDay();
                if (!c.inTurn && turn == saveTurn && saved.empty())
                    saved = SaveCareerToBytes(run.career);
            }
            run.career.EndCareer();
        }
        world::LoadTables();
        ASSERT_FALSE(saved.empty());
        ASSERT_FALSE(unbroken.empty());
        std::string error;
        EXPECT_TRUE(SaveReadsBack(saved, error)) << error;

        // The file as this program writes it, and as format 4 (which names no
        // class) wrote it.
        for (const uint32_t version : {5u, 4u}) {
            SCOPED_TRACE("format " + std::to_string(version));
            const Bytes file = version == 5 ? saved : save_bytes::AsFormat(saved, version);
            Bytes loaded;
            {
                world::CHeadlessCareer run;
                run.screens.humanTeam = 301;
                run.career.keepDayStartSave = true;
                int turn = c.inTurn ? saveTurn - 1 : saveTurn;
                run.screens.onTurn = [&](CTeam*, uint32_t, uint32_t) {
                    if (++turn == checkTurn)
                        loaded = LiveSaveBody(run.screens);
                };
                ASSERT_TRUE(LoadCareerFromBytes(run.career, file.data(), file.size(), error)) << error;
                for (int day = 0; day < 200 && loaded.empty(); ++day)
                    run.RunDay();
                run.career.EndCareer();
            }
            world::LoadTables();
            EXPECT_EQ(save_bytes::Difference(loaded, unbroken), "") << "the loaded career's state differs";
        }
    }
}

} // namespace
