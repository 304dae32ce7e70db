#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "manager/app/savegame/ClubSave.h"
#include "manager/app/savegame/DatabaseSave.h"
#include "manager/app/savegame/SaveStream.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/app/savegame/SavedGame.h"
#include "manager/club/Contract.h"
#include "pxlkit/core/NewOrThrow.h"
#include "support/ClubStateDump.h"
#include "support/SaveBytes.h"
#include "support/SaveStateDump.h"
#include "support/SeasonRun.h"

namespace {

using namespace save_bytes;

// The club layer needs the tables to resolve against: both are written.
std::vector<uint8_t> WriteBytes()
{
    CSaveWriter w;
    WriteDatabase(w);
    WriteClubs(w);
    return w.Data();
}

struct Read {
    std::unique_ptr<CSavedDatabase> database;
    std::unique_ptr<CSavedClubs> clubs;
};

Read ReadBytes(const std::vector<uint8_t>& bytes)
{
    CSaveReader r(bytes.data(), bytes.size());
    Read read;
    read.database = ReadDatabase(r);
    read.clubs = ReadClubs(r, *read.database, *gRegistry);
    if (!r.AtEnd())
        r.Fail("bytes left over");
    return read;
}

std::string State() { return club_dump::Clubs() + "\n" + save_dump::Database(); }

// A career whose manager, on his first turn, does what the club screens do:
// takes a loan, signs a coach off the job market, orders a car park, starts a
// scout search and bids for a listed player; he takes the first television
// offer he is made. Then the weeks run on.
class ClubSaveCareer : public SeasonRun {
protected:
    void PlayWeeks(uint32_t seed, int days)
    {
        StartCareer(seed, 301, [] {
            optCallUps = 1;
            optAssistMarket = 0;
        });
        // A member: the turns after PlayWeeks returns still ask it.
        acted = false;
        screens.onTurn = [this](CTeam* team, uint32_t, uint32_t) {
            if (!team || !team->humanClub)
                return;
            // The television screen's choice: the first offer, taken after the match.
            if (team->GetTvOffers() && !team->GetTvDeal())
                team->SetTvOfferChoice(0);
            if (acted)
                return;
            acted = true;
            team->SetLoan(0, 250000000.0f);
            team->SetLoanTerm(0, 2 * kWeeksPerSeason);

            const uint32_t job = kJobTacticalCoach;
            ASSERT_GT(gStaffMarket.jobs.count, int(job));
            const CEmployee& candidate = gStaffMarket.jobs.items[job].items[0];
            std::unique_ptr<CEmployee> member(NewOrThrow<CEmployee>());
            member->kind = candidate.kind, member->level = candidate.level, member->wage = candidate.wage;
            member->SetName(candidate.name);
            team->SackEmployee(job);
            team->SetEmployee(job, member.release());
            gStaffMarket.RemoveCandidate(job, 0);

            ASSERT_TRUE(team->stadiumWorks);
            team->stadiumWorks->parkingOrder = kParkingOrderBase;

            auto* search = NewOrThrow<CScoutSearch>();
            search->teamId = static_cast<uint16_t>(team->id);
            search->weeksLeft = 3;
            team->humanClub->SetScoutSearch(search);

            for (uint32_t i = 0; i < gTransferList.Count(); ++i) {
                CPlayer* p = gTransferList.GetPlayer(i);
                if (p->contract.teamId == team->id || p->GetContractYearsLeft() < 2)
                    continue;
                CContractTerms terms;
                terms.Generate(static_cast<uint16_t>(team->id), team->clubLevel, team->country, p->GetQuality(),
                               p->GetAge(), p->currentPosition + 1u);
                CClubOffer fee{};
                fee.Set(team->id, p->contract.clubFee, 0, 0);
                team->MakeOffer(*p, &terms, &fee, 1);
                break;
            }
        };
        RunDays(days);
        ASSERT_TRUE(acted);
    }

    bool acted = false;
};

// Everything the club layer holds comes back field for field; writing and
// reading change nothing, the swap brings the saved state back, and the
// previous one goes with the struct.
TEST_F(ClubSaveCareer, APlayedClubComesBackFieldForField)
{
    PlayWeeks(5, 120);
    const CTeam* team = HumanTeam();
    ASSERT_TRUE(team && team->humanClub && team->stadiumWorks && team->correspondence);
    const CHumanClub& club = *team->humanClub;
    EXPECT_GT(club.loanTermLeft[0], 0u);
    EXPECT_TRUE(club.staff[kJobTacticalCoach] && club.scoutSearch && club.sponsorBoards && club.trainingPlan);
    EXPECT_TRUE(team->stadiumWorks->underWay[kUnderWayParking] || team->stadiumWorks->carParks[0] > 0);
    EXPECT_TRUE(club.tvDeal);
    EXPECT_GT(club.inboxes.Count(), 0u);
    EXPECT_GT(gTransferList.Count(), 0u);
    EXPECT_GT(gTransferLog.entries.count, 0);
    EXPECT_TRUE(gPressPool);
    EXPECT_TRUE(gCallUpCalendar.GetFirst());

    const std::string before = State();
    const std::vector<uint8_t> bytes = WriteBytes();
    EXPECT_EQ(club_dump::FirstDifference(State(), before), "");
    {
        Read read = ReadBytes(bytes);
        EXPECT_EQ(club_dump::FirstDifference(State(), before), ""); // reading touched nothing

        RunDays(9);
        const std::string movedOn = State();
        ASSERT_NE(movedOn, before);

        SwapInDatabase(*read.database);
        SwapInClubs(*read.clubs);
        EXPECT_EQ(club_dump::FirstDifference(State(), before), "");
        EXPECT_EQ(WriteBytes(), bytes);
        // The moved-on clubs are off their teams and owned by the struct.
        EXPECT_EQ(read.clubs->humanClubs.size(), 1u);
        for (uint32_t i = 0; i < read.database->teams.count; ++i)
            EXPECT_FALSE(read.database->teams.records[i].humanClub);
    }
    // The loaded career plays on.
    RunDays(9);
    EXPECT_TRUE(HumanTeam()->humanClub);
}

// A career of a hundred seasons and their dismissals: every line is saved
// and comes back, and the whole saved game is written and read.
TEST_F(ClubSaveCareer, AHundredSeasonsOfHistoryAndTheirDismissalsAreSavedAndRead)
{
    PlayWeeks(8, 40);
    CHumanManager* manager = gHumanManagers.Get(0);
    ASSERT_NE(manager, nullptr);
    for (int season = 0; season < 200; ++season)
        manager->RecordSeason();
    ASSERT_GT(manager->history.items[0]->results.count, 0);
    const std::string before = State();
    const std::vector<uint8_t> bytes = WriteBytes();
    Read read = ReadBytes(bytes);
    SwapInDatabase(*read.database);
    SwapInClubs(*read.clubs);
    EXPECT_EQ(club_dump::FirstDifference(State(), before), "");
    EXPECT_EQ(gHumanManagers.Get(0)->GetSeasonCount(), 200u);

    const std::vector<uint8_t> game = SaveCareerToBytes(career);
    std::string error;
    EXPECT_TRUE(LoadCareerFromBytes(career, game.data(), game.size(), error)) << error;
    EXPECT_EQ(gHumanManagers.Get(0)->GetSeasonCount(), 200u);
}

// The swap works from either side of the database's.
TEST_F(ClubSaveCareer, ClubsSwapBeforeTheTablesToo)
{
    PlayWeeks(8, 40);
    const std::string before = State();
    const std::vector<uint8_t> bytes = WriteBytes();
    Read read = ReadBytes(bytes);
    RunDays(7);
    SwapInClubs(*read.clubs);
    SwapInDatabase(*read.database);
    EXPECT_EQ(club_dump::FirstDifference(State(), before), "");
    EXPECT_EQ(read.clubs->humanClubs.size(), 1u);
}

// Spoiled club sections are refused, naming the fault, and nothing in memory
// changes; fresh objects read so far are freed (the sanitizer build checks).
TEST_F(ClubSaveCareer, SpoiledClubSectionsAreRefusedWithoutTouchingTheCareer)
{
    PlayWeeks(5, 60);
    const std::vector<uint8_t> good = WriteBytes();
    const std::string before = State();
    const uint32_t teamId = HumanTeam()->id;

    const size_t market = SectionAt(good, "MKTL") + 8; // room, used, additions, then the ids
    ASSERT_GT(Get32(good, market + 4), 1u);
    const size_t parts = SectionAt(good, "TMCL") + 8;  // count, then team id, parts, ...
    const size_t call = SectionEnd(good, "CALL") - 4;  // the current date's index
    const std::vector<BadCase> cases = {
        {"listed player who is not saved", [market](auto& b) { Put32(b, market + 12, 0x00FFFFF0); },
         "player 16777200 is not in the player table"},
        {"market list out of order", [market](auto& b) { Put32(b, market + 16, Get32(b, market + 12)); },
         "out of order"},
        {"market list fuller than its room", [market](auto& b) { Put32(b, market, 0); }, "in room for"},
        {"club parts of a team that is not saved", [parts](auto& b) { Put32(b, parts + 4, 0x7FFFFFF0); },
         "is not in the team table"},
        {"club parts of unknown kind", [parts](auto& b) { b[parts + 8] |= 0x80; }, "with parts"},
        {"human club of a manager who is not saved",
         [parts, teamId](auto& b) {
             // The human team's entry: its id, then parts with a human club and works.
             size_t at = parts + 4;
             while (at + 10 < b.size() && !(Get32(b, at) == teamId && (b[at + 4] & 3) == 3))
                 ++at;
             Put32(b, at + 4 + 1 + 1, 7); // past the team id, the parts and the works' link
         },
         "names manager 7 of 1"},
        {"call-up date that is not in the calendar", [call](auto& b) { Put32(b, call, 100000); },
         "is not in it"},
        {"manager of a team that is not saved",
         [](auto& b) { Put32(b, SectionAt(b, "HMGR") + 12 + 2 + std::strlen("HEADLESS"), 9800); },
         "the manager of team 9800"},
        {"managers section missing", [](auto& b) { b[SectionAt(b, "HMGR") + 3] = 'X'; }, "HMGR"},
    };
    ExpectRefused(good, cases, [](const std::vector<uint8_t>& bytes) { ReadBytes(bytes); });
    // Cut anywhere in the club layer, the file is refused.
    const size_t first = SectionAt(good, "HMGR");
    for (size_t cut = first; cut < good.size(); cut += (good.size() - first) / 211 + 1) {
        const std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<long>(cut));
        EXPECT_THROW(ReadBytes(bytes), CSaveError) << cut;
    }
    EXPECT_EQ(club_dump::FirstDifference(State(), before), "");
    EXPECT_EQ(WriteBytes(), good);
}

} // namespace
